// The page bar of the Jasorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetJasornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetJasornTaskbar(QWidget *parent = nullptr);
};
