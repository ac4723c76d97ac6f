// The Hilorn settings page: the settings core with the Hilorn row.
#include "pages/settings/WidgetHilornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V1 row with a firmware request and button. The version mode is ApMain and the re-read
// mode OnceOnZeros; the Holesk row shares the latter but reads with Ap, so the two must not be
// merged.
constexpr SettingsRow kHilornRow = { .model = "Hilorn",
    .type = CORV_DEVICE_HILORN,
    .productId = "07ca3513",
    .form = R::Form::V1,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMain,
    .reRead = R::ReRead::OnceOnZeros,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestHilornFW,
    .fwButton = "btnHilornFWUpdate",
    .geometry = SettingsGeometries::kFirmwareCheck,
    .feedbackModel = "Hilorn" };

} // namespace

WidgetHilornSettings::WidgetHilornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kHilornRow, parent, deviceKey)
{
    finishPage();
}

// parent and args are not declared here; the macro's expansion has to provide them.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_HILORN, PageRole::Settings, WidgetHilornSettings,
    new WidgetHilornSettings(parent, args.deviceKey));
