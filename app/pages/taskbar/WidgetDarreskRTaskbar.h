// The page bar of the DarreskR; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetDarreskRTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetDarreskRTaskbar(QWidget *parent = nullptr);
};
