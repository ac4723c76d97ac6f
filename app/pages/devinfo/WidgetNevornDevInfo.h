// The information page of the Nevorn capture card: the Kelorn page, fetching its controller again
// after a failed read and deaf to the debug channel.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetNevornDevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetNevornDevInfo(QWidget *parent, const QString &deviceKey);
};
