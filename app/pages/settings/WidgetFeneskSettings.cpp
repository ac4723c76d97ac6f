// The Fenesk settings page: the settings core with the Fenesk row.
#include "pages/settings/WidgetFeneskSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V1 row with a firmware request and button. It pairs the version mode
// UsbVideoDottedLabel with feedbackFromLabel, a flag the other rows of these plain pages leave at
// its default.
constexpr SettingsRow kFeneskRow = { .model = "Fenesk",
    .type = CORV_DEVICE_FENESK,
    .productId = "07ca315a",
    .form = R::Form::V1,
    .lookup = R::Lookup::Tested,
    .version = R::Version::UsbVideoDottedLabel,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestFeneskFW,
    .fwButton = "btnFeneskFWUpdate",
    .geometry = SettingsGeometries::kFirmwareCheck,
    .feedbackModel = "Fenesk",
    .feedbackFromLabel = true };

} // namespace

// The row has static storage, so it outlives each page built from it.
WidgetFeneskSettings::WidgetFeneskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kFeneskRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_FENESK, PageRole::Settings, WidgetFeneskSettings,
    new WidgetFeneskSettings(parent, args.deviceKey));
