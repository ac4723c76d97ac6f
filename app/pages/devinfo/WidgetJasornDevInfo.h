// The information page of the Jasorn card: the input read on the GUI thread, the headphone output,
// the HDCP section and the recording codec with its encoder quality.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetJasornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetJasornDevInfo(QWidget *parent, const QString &deviceKey);
};
