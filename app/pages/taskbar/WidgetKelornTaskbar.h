// The page bar of the Kelorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetKelornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetKelornTaskbar(QWidget *parent = nullptr);
};
