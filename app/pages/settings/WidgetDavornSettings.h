// The Davorn settings page: the settings core with the Davorn row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetDavornSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetDavornSettings(QWidget *parent, const QString &deviceKey);
};
