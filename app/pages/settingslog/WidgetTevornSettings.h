// The Tevorn settings page: the settings core with the Tevorn row, driver version and PCIe details.
#pragma once

#include "pages/settingslog/RecordingSettingsPage.h"

class WidgetTevornSettings : public RecordingSettingsPage
{
    Q_OBJECT

public:
    WidgetTevornSettings(QWidget *parent, const QString &deviceKey);
};
