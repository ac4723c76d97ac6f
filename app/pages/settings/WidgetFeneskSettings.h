// The Fenesk settings page: the settings core with the Fenesk row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetFeneskSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetFeneskSettings(QWidget *parent, const QString &deviceKey);
};
