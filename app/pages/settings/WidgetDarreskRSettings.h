// The DarreskR settings page: the settings core with the DarreskR row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetDarreskRSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetDarreskRSettings(QWidget *parent, const QString &deviceKey);
};
