// The information page of the Belorn card: the input read on the GUI thread, the HDCP section and
// the H.264 encoder quality.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetBelornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetBelornDevInfo(QWidget *parent, const QString &deviceKey);
};
