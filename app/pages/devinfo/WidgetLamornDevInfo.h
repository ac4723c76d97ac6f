// The information page of the Lamorn capture card: input, four audio channels, HDCP, VRR and the
// USB speed.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetLamornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetLamornDevInfo(QWidget *parent, const QString &deviceKey);
};
