// The information page of the Sitorn card: the PCIe card's input through a state worker and the
// HDCP section, in fixed blocks.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetSitornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetSitornDevInfo(QWidget *parent, const QString &deviceKey);
};
