// The page bar of the Nevorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetNevornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetNevornTaskbar(QWidget *parent = nullptr);
};
