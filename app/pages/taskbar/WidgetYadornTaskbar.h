// The page bar of the Yadorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetYadornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetYadornTaskbar(QWidget *parent = nullptr);
};
