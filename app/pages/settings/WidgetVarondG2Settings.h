// The VarondG2 settings page: the settings core with the VarondG2 row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetVarondG2Settings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetVarondG2Settings(QWidget *parent, const QString &deviceKey);
};
