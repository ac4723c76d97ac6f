// The Hilorn settings page: the settings core with the Hilorn row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetHilornSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetHilornSettings(QWidget *parent, const QString &deviceKey);
};
