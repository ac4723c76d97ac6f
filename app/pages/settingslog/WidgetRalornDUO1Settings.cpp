// The RalornDUO1 settings page: the settings core with the RalornDUO1 row.
#include "pages/settingslog/WidgetRalornDUO1Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Sets up the page for the first of two DUO entries from constant rows and registers it. The
// second entry has the same productId and firmware request, so nameFilter, ending in 1 here, is
// what sets this match apart. The constructor passes the rows to the shared base and then finishes
// the page.
constexpr SettingsRow kRalornDUO1Row = { .model = "RalornDUO1",
    .type = CORV_DEVICE_RALORNDUO1,
    .productId = "subsys_57001461",
    .form = R::Form::V3,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestRalorndDriver,
    .fwButton = "btnRalornDUO1FWUpdate",
    .geometry = SettingsGeometries::kTroubleshooting,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "RalornDUO1",
    .nameFilter = "Trevallo DUO - 1" };

// The null pointer means that this page brings no recording row, although it uses the recording
// base class.
constexpr RecordingPageRow kRalornDUO1Page = { nullptr, P::Label::DriverAp, P::Link::None };

} // namespace

WidgetRalornDUO1Settings::WidgetRalornDUO1Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kRalornDUO1Row, kRalornDUO1Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO1, PageRole::Settings, WidgetRalornDUO1Settings,
    new WidgetRalornDUO1Settings(parent, args.deviceKey));
