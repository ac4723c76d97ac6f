// The information page of the MedornG2 card: the input signal through a state worker and the HDCP
// section, in fixed blocks.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetMedornG2DevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetMedornG2DevInfo(QWidget *parent, const QString &deviceKey);
};
