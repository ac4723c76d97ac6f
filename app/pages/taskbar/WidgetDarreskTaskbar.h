// The page bar of the Darresk; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetDarreskTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetDarreskTaskbar(QWidget *parent = nullptr);
};
