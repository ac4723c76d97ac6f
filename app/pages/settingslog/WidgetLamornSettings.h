// The Lamorn settings page: the settings core with the Lamorn row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetLamornSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetLamornSettings(QWidget *parent, const QString &deviceKey);
};
