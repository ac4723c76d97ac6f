// The Holesk settings page: the settings core with the Holesk row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetHoleskSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetHoleskSettings(QWidget *parent, const QString &deviceKey);
};
