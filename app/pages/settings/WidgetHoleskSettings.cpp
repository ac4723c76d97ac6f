// The Holesk settings page: the settings core with the Holesk row.
#include "pages/settings/WidgetHoleskSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V1 row with a firmware request and button. It shares form, geometry and re-read mode
// with the Hilorn row, but its version mode is Ap, not ApMain.
constexpr SettingsRow kHoleskRow = { .model = "Holesk",
    .type = CORV_DEVICE_HOLESK,
    .productId = "07ca513a",
    .form = R::Form::V1,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Ap,
    .reRead = R::ReRead::OnceOnZeros,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestHoleskFW,
    .fwButton = "btnHoleskFWUpdate",
    .geometry = SettingsGeometries::kFirmwareCheck,
    .feedbackModel = "Holesk" };

} // namespace

WidgetHoleskSettings::WidgetHoleskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kHoleskRow, parent, deviceKey)
{
    // Kept out of the core's constructor, during which this class does not exist yet for virtual
    // calls.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_HOLESK, PageRole::Settings, WidgetHoleskSettings,
    new WidgetHoleskSettings(parent, args.deviceKey));
