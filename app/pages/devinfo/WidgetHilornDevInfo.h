// The information page of the Hilorn card: the Belorn page with one decimal in the rate and the
// encoder help link.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetHilornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetHilornDevInfo(QWidget *parent, const QString &deviceKey);
};
