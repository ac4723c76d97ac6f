// The page bar of the Davorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetDavornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetDavornTaskbar(QWidget *parent = nullptr);
};
