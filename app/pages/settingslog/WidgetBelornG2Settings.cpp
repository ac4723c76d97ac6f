// The BelornG2 settings page: the settings core with the BelornG2 row.
#include "pages/settingslog/WidgetBelornG2Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kBelornG2Row = { "BelornG2", CORV_DEVICE_BELORNG2, "07ca3112", R::Form::Log,
    R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestBelornG2FW, "btnBelornG2FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "BelornG2", /*feedbackFromLabel*/ true, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kBelornG2Recording
    = { "BelornG2", CORV_DEVICE_BELORNG2, debuglog::LogLayout::PerFileStamp, 0x3112, 13000, 13000,
          10000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ true, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kBelornG2Page
    = { &kBelornG2Recording, P::Label::ApMainSub, P::Link::None };

} // namespace

WidgetBelornG2Settings::WidgetBelornG2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kBelornG2Row, kBelornG2Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_BELORNG2, PageRole::Settings, WidgetBelornG2Settings,
    new WidgetBelornG2Settings(parent, args.deviceKey));
