// The RalornDUO1 settings page: the settings core with the RalornDUO1 row.
#include "pages/settingslog/WidgetRalornDUO1Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kRalornDUO1Row = { "RalornDUO1", CORV_DEVICE_RALORNDUO1, "subsys_57001461",
    R::Form::V3, R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestRalorndDriver, "btnRalornDUO1FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 970, 850, 110, 370, 380, 115, 525, 73, 630, 170, 136, 830, 930 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "RalornDUO1", /*feedbackFromLabel*/ false,
    /*nameFilter*/ "Trevallo DUO - 1", R::Fetch::Video };

constexpr RecordingPageRow kRalornDUO1Page = { nullptr, P::Label::DriverAp, P::Link::None };

} // namespace

WidgetRalornDUO1Settings::WidgetRalornDUO1Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kRalornDUO1Row, kRalornDUO1Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO1, PageRole::Settings, WidgetRalornDUO1Settings,
    new WidgetRalornDUO1Settings(parent, args.deviceKey));
