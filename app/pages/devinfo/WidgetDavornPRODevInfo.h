// The information page of the DavornPRO card: the HDCP section alone, after a delayed lookup that
// first closes the other cards' controllers.
#pragma once

#include "pages/devinfo/DevInfoCore.h"

// Thread-bound (GUI thread). Its texts live in its own translation context.
class WidgetDavornPRODevInfo : public DevInfoCore
{
    Q_OBJECT

public:
    WidgetDavornPRODevInfo(QWidget *parent, const QString &deviceKey);
};
