// The NevornG2 settings page: the settings core with the NevornG2 row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetNevornG2Settings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetNevornG2Settings(QWidget *parent, const QString &deviceKey);
};
