// The page bar of the Varond; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetVarondTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetVarondTaskbar(QWidget *parent = nullptr);
};
