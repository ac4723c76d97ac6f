// The page bar of the KelornV2; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetKelornV2Taskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetKelornV2Taskbar(QWidget *parent = nullptr);
};
