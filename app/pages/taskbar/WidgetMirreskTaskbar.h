// The page bar of the Mirresk; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetMirreskTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetMirreskTaskbar(QWidget *parent = nullptr);
};
