// The Tisond settings page: the settings core with the Tisond row.
#include "pages/settings/WidgetTisondSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V2 row without firmware request or button. Its productId is the text "MIC Tisond",
// prefix and blank included, so it cannot be replaced by the model name; the version mode is
// UsbAudioZeroDotted.
constexpr SettingsRow kTisondRow = { .model = "Tisond",
    .type = CORV_DEVICE_TISOND,
    .productId = "MIC Tisond",
    .form = R::Form::V2,
    .lookup = R::Lookup::Dropped,
    .version = R::Version::UsbAudioZeroDotted,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .geometry = SettingsGeometries::kVersionOnly,
    .feedbackModel = "Tisond" };

} // namespace

WidgetTisondSettings::WidgetTisondSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kTisondRow, parent, deviceKey)
{
    finishPage();
}

// Uses the same device constant as the row's .type.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_TISOND, PageRole::Settings, WidgetTisondSettings,
    new WidgetTisondSettings(parent, args.deviceKey));
