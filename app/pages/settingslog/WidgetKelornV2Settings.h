// The KelornV2 settings page: the settings core with the KelornV2 row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetKelornV2Settings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetKelornV2Settings(QWidget *parent, const QString &deviceKey);
};
