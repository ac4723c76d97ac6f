// The information page of the NevornG2 capture card: the Lamorn page with the multi-channel (Dolby
// device) switch.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetNevornG2DevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetNevornG2DevInfo(QWidget *parent, const QString &deviceKey);
};
