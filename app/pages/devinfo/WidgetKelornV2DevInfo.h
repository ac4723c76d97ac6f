// The information page of the KelornV2 capture card: input, HDCP and VRR in collapsible sections,
// polled by a worker.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetKelornV2DevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetKelornV2DevInfo(QWidget *parent, const QString &deviceKey);
};
