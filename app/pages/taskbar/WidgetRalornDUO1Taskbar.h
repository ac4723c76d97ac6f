// The page bar of the RalornDUO1; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetRalornDUO1Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetRalornDUO1Taskbar(QWidget *parent = nullptr);
};
