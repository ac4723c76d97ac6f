// The information page of the Tevorn card: the PCIe card's input read on the GUI thread and the
// HDCP section, in fixed blocks.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetTevornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetTevornDevInfo(QWidget *parent, const QString &deviceKey);
};
