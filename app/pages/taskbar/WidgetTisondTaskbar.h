// The page bar of the Tisond; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetTisondTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetTisondTaskbar(QWidget *parent = nullptr);
};
