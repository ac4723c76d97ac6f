// The RalornDUO2 settings page: the settings core with the RalornDUO2 row.
#include "pages/settingslog/WidgetRalornDUO2Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kRalornDUO2Row = { "RalornDUO2", CORV_DEVICE_RALORNDUO2, "subsys_57001461",
    R::Form::V3, R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestRalorndDriver, "btnRalornDUO2FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 970, 850, 110, 370, 380, 115, 525, 73, 630, 170, 136, 830, 930 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "RalornDUO2", /*feedbackFromLabel*/ false,
    /*nameFilter*/ "Trevallo DUO - 2", R::Fetch::Video };

constexpr RecordingPageRow kRalornDUO2Page = { nullptr, P::Label::DriverAp, P::Link::None };

} // namespace

WidgetRalornDUO2Settings::WidgetRalornDUO2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kRalornDUO2Row, kRalornDUO2Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO2, PageRole::Settings, WidgetRalornDUO2Settings,
    new WidgetRalornDUO2Settings(parent, args.deviceKey));
