// The page bar of the Belorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetBelornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetBelornTaskbar(QWidget *parent = nullptr);
};
