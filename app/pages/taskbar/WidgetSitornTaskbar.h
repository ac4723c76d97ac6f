// The page bar of the Sitorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetSitornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetSitornTaskbar(QWidget *parent = nullptr);
};
