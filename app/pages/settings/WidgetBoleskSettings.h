// The Bolesk settings page: the settings core with the Bolesk row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetBoleskSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetBoleskSettings(QWidget *parent, const QString &deviceKey);
};
