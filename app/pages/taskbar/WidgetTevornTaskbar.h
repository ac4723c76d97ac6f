// The page bar of the Tevorn; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetTevornTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetTevornTaskbar(QWidget *parent = nullptr);
};
