// The page bar of the MedornG2; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetMedornG2Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetMedornG2Taskbar(QWidget *parent = nullptr);
};
