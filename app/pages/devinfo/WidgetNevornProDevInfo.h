// The information page of the NevornPro capture card: the KelornV2 page with the multi-channel
// switch behind a firmware gate that depends on the system's region.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetNevornProDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetNevornProDevInfo(QWidget *parent, const QString &deviceKey);
};
