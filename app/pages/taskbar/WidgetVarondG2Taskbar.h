// The page bar of the VarondG2; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetVarondG2Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetVarondG2Taskbar(QWidget *parent = nullptr);
};
