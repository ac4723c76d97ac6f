// The information page of the RalornDUO1 card: input 1 of the dual-input PCIe card, matched by the
// input's name.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetRalornDUO1DevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetRalornDUO1DevInfo(QWidget *parent, const QString &deviceKey);
};
