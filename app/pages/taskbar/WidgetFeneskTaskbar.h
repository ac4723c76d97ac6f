// The page bar of the Fenesk; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetFeneskTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetFeneskTaskbar(QWidget *parent = nullptr);
};
