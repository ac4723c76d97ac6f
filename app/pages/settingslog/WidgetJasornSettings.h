// The Jasorn settings page: the settings core with the Jasorn row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetJasornSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetJasornSettings(QWidget *parent, const QString &deviceKey);
};
