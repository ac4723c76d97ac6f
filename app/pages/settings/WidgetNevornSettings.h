// The Nevorn settings page: the settings core with the Nevorn row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetNevornSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetNevornSettings(QWidget *parent, const QString &deviceKey);
};
