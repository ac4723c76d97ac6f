// The information page of the RalornDUO2 card: input 2 of the dual-input PCIe card, matched by the
// input's name.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetRalornDUO2DevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetRalornDUO2DevInfo(QWidget *parent, const QString &deviceKey);
};
