// The page bar of the Lamorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetLamornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetLamornTaskbar(QWidget *parent = nullptr);
};
