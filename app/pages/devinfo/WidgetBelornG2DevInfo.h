// The information page of the BelornG2 card: the core page: the input signal through a state worker
// and the HDCP section.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetBelornG2DevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetBelornG2DevInfo(QWidget *parent, const QString &deviceKey);
};
