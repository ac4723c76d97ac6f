// The page bar of the LodaskG2; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetLodaskG2Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetLodaskG2Taskbar(QWidget *parent = nullptr);
};
