// The page bar of the DavornPRO; its texts live in its own translation context.
#pragma once

#include "pages/taskbar/TaskbarCore.h"

// Thread-bound (GUI thread).
class WidgetDavornPROTaskbar : public TaskbarCore
{
    Q_OBJECT

public:
    explicit WidgetDavornPROTaskbar(QWidget *parent = nullptr);
};
