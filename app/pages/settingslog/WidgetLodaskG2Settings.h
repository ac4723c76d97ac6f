// The LodaskG2 settings page: the settings core with the LodaskG2 row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetLodaskG2Settings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetLodaskG2Settings(QWidget *parent, const QString &deviceKey);
};
