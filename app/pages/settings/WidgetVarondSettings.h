// The Varond settings page: the settings core with the Varond row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetVarondSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetVarondSettings(QWidget *parent, const QString &deviceKey);
};
