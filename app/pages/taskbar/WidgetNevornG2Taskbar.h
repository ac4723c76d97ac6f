// The page bar of the NevornG2; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetNevornG2Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetNevornG2Taskbar(QWidget *parent = nullptr);
};
