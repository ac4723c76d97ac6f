// The Tisond settings page: the settings core with the Tisond row.
#pragma once

#include "pages/settings/SettingsPageCore.h"

class WidgetTisondSettings : public SettingsPageCore
{
    Q_OBJECT

public:
    WidgetTisondSettings(QWidget *parent, const QString &deviceKey);
};
