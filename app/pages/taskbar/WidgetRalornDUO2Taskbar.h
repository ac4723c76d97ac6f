// The page bar of the RalornDUO2; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetRalornDUO2Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetRalornDUO2Taskbar(QWidget *parent = nullptr);
};
