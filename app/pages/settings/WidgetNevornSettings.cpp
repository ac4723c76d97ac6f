// The Nevorn settings page: the settings core with the Nevorn row.
#include "pages/settings/WidgetNevornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V3 row with a firmware request and button, the shared troubleshooting geometry and a
// process check. edidRelay is switched on here, and the version mode ApMainSubThird is not used by
// the other plain pages.
constexpr SettingsRow kNevornRow = { .model = "Nevorn",
    .type = CORV_DEVICE_NEVORN,
    .productId = "07ca0553",
    .form = R::Form::V3,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMainSubThird,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestNevornFW,
    .fwButton = "btnNevornFWUpdate",
    .geometry = SettingsGeometries::kTroubleshooting,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "Nevorn" };

} // namespace

WidgetNevornSettings::WidgetNevornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kNevornRow, parent, deviceKey)
{
    // Must follow the core's construction, so it stands in the body.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORN, PageRole::Settings, WidgetNevornSettings,
    new WidgetNevornSettings(parent, args.deviceKey));
