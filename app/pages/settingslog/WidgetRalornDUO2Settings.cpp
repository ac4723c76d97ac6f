// The RalornDUO2 settings page: the settings core with the RalornDUO2 row.
#include "pages/settingslog/WidgetRalornDUO2Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Sets up the page for the second DUO entry, again from constant rows given to the shared base.
// Since productId is the same as for the first entry, the name filter ending in 2 has to stay
// distinct. The button name and device type differ as well, and the type must match the one
// registered below.
constexpr SettingsRow kRalornDUO2Row = { .model = "RalornDUO2",
    .type = CORV_DEVICE_RALORNDUO2,
    .productId = "subsys_57001461",
    .form = R::Form::V3,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestRalorndDriver,
    .fwButton = "btnRalornDUO2FWUpdate",
    .geometry = SettingsGeometries::kTroubleshooting,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "RalornDUO2",
    .nameFilter = "Trevallo DUO - 2" };

// No recording row here either; the base still gets a page row for the label and link choices.
constexpr RecordingPageRow kRalornDUO2Page = { nullptr, P::Label::DriverAp, P::Link::None };

} // namespace

WidgetRalornDUO2Settings::WidgetRalornDUO2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kRalornDUO2Row, kRalornDUO2Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO2, PageRole::Settings, WidgetRalornDUO2Settings,
    new WidgetRalornDUO2Settings(parent, args.deviceKey));
