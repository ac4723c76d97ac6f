// The MedornG2 settings page: the settings core with the MedornG2 row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetMedornG2Settings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetMedornG2Settings(QWidget *parent, const QString &deviceKey);
};
