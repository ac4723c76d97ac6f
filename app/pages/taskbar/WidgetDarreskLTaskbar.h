// The page bar of the DarreskL; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetDarreskLTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetDarreskLTaskbar(QWidget *parent = nullptr);
};
