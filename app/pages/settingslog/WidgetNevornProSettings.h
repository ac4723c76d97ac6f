// The NevornPro settings page: the settings core with the NevornPro row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetNevornProSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetNevornProSettings(QWidget *parent, const QString &deviceKey);
};
