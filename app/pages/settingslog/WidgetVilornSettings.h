// The Vilorn settings page: the settings core with the Vilorn row, debug-log recording and PCIe
// link.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetVilornSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetVilornSettings(QWidget *parent, const QString &deviceKey);
};
