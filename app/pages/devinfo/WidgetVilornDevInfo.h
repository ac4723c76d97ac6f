// The information page of the Vilorn card: the PCIe card's input through a state worker, the HDCP
// section and the VRR follow mode, in collapsible sections.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetVilornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetVilornDevInfo(QWidget *parent, const QString &deviceKey);
};
