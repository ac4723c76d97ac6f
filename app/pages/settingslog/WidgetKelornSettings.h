// The Kelorn settings page: the settings core with the Kelorn row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetKelornSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetKelornSettings(QWidget *parent, const QString &deviceKey);
};
