// The page bar of the Hilorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetHilornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetHilornTaskbar(QWidget *parent = nullptr);
};
