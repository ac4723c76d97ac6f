// The page bar of the Holesk; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetHoleskTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetHoleskTaskbar(QWidget *parent = nullptr);
};
