// The RalornDUO2 settings page: the settings core with the RalornDUO2 row, driver version.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetRalornDUO2Settings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetRalornDUO2Settings(QWidget *parent, const QString &deviceKey);
};
