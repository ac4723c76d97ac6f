// The page bar of the Vilorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetVilornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetVilornTaskbar(QWidget *parent = nullptr);
};
