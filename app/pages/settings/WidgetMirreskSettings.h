// The Mirresk settings page: the settings core with the Mirresk row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetMirreskSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetMirreskSettings(QWidget *parent, const QString &deviceKey);
};
