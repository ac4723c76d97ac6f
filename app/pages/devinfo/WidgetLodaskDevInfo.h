// The information page of the Lodask card: the input read on the GUI thread (a failed read looks
// the card up again) and the HDCP section, in fixed blocks.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetLodaskDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetLodaskDevInfo(QWidget *parent, const QString &deviceKey);
};
