// The page bar of the NevornPro; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetNevornProTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetNevornProTaskbar(QWidget *parent = nullptr);
};
