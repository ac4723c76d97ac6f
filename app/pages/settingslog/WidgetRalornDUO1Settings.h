// The RalornDUO1 settings page: the settings core with the RalornDUO1 row, driver version.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetRalornDUO1Settings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetRalornDUO1Settings(QWidget *parent, const QString &deviceKey);
};
