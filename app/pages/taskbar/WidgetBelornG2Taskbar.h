// The page bar of the BelornG2; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetBelornG2Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetBelornG2Taskbar(QWidget *parent = nullptr);
};
