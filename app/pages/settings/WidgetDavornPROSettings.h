// The DavornPRO settings page: the settings core with the DavornPRO row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetDavornPROSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetDavornPROSettings(QWidget *parent, const QString &deviceKey);
};
