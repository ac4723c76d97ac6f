// The Yadorn settings page: the settings core with the Yadorn row, debug-log recording.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetYadornSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetYadornSettings(QWidget *parent, const QString &deviceKey);
};
