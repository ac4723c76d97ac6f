// The VarondG2 settings page: the settings core with the VarondG2 row.
#include "pages/settings/WidgetVarondG2Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V1 row with a firmware request and button, but with lookup mode Dropped where the
// other V1 rows of these pages have Tested. The version mode is UsbAudioTwoPart, and productId is
// the model name itself.
constexpr SettingsRow kVarondG2Row = { .model = "VarondG2",
    .type = CORV_DEVICE_VARONDG2,
    .productId = "VarondG2",
    .form = R::Form::V1,
    .lookup = R::Lookup::Dropped,
    .version = R::Version::UsbAudioTwoPart,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestVarondG2,
    .fwButton = "btnVarondG2FWUpdate",
    .geometry = SettingsGeometries::kFirmwareCheck,
    .feedbackModel = "VarondG2" };

} // namespace

WidgetVarondG2Settings::WidgetVarondG2Settings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kVarondG2Row, parent, deviceKey)
{
    // Last step of construction, once the core holds the row.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_VARONDG2, PageRole::Settings, WidgetVarondG2Settings,
    new WidgetVarondG2Settings(parent, args.deviceKey));
