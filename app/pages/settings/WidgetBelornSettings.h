// The Belorn settings page: the settings core with the Belorn row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetBelornSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetBelornSettings(QWidget *parent, const QString &deviceKey);
};
