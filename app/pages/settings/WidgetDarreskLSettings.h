// The DarreskL settings page: the settings core with the DarreskL row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetDarreskLSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetDarreskLSettings(QWidget *parent, const QString &deviceKey);
};
