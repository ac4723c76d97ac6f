// The information page of the Kelorn capture card: the input lines and HDCP, read on the GUI
// thread.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetKelornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetKelornDevInfo(QWidget *parent, const QString &deviceKey);
};
