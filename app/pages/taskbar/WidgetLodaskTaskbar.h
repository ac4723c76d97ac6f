// The page bar of the Lodask; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetLodaskTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetLodaskTaskbar(QWidget *parent = nullptr);
};
