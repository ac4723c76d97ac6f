// The page bar of the Bolesk; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetBoleskTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetBoleskTaskbar(QWidget *parent = nullptr);
};
