// The information page of the LodaskG2 card: the core page under the LodaskG2 filter.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetLodaskG2DevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetLodaskG2DevInfo(QWidget *parent, const QString &deviceKey);
};
