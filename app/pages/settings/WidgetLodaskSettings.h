// The Lodask settings page: the settings core with the Lodask row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetLodaskSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetLodaskSettings(QWidget *parent, const QString &deviceKey);
};
