// The Darresk settings page: the settings core with the Darresk row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetDarreskSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetDarreskSettings(QWidget *parent, const QString &deviceKey);
};
