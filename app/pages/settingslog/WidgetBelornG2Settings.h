// The BelornG2 settings page: the settings core with the BelornG2 row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetBelornG2Settings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetBelornG2Settings(QWidget *parent, const QString &deviceKey);
};
