// The information page of the Yadorn card: the multi-port card: four function rows, the source mode
// and the HDCP section, blocked by a notice while two cards are attached.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetYadornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetYadornDevInfo(QWidget *parent, const QString &deviceKey, const QString &secondKey);
};
