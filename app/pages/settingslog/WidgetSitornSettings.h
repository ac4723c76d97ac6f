// The Sitorn settings page: the settings core with the Sitorn row, debug-log recording and PCIe
// details.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetSitornSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetSitornSettings(QWidget *parent, const QString &deviceKey);
};
