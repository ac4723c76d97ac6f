// The NevornG2 settings page: the settings core with the NevornG2 row.
#include "pages/settingslog/WidgetNevornG2Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kNevornG2Row = { "NevornG2", CORV_DEVICE_NEVORNG2, "07ca2553", R::Form::Log,
    R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestNevornG2FW, "btnNevornG2FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140, /*faqY*/ 70 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::WithBracket, /*edidBound*/ "1.0.6.7",
    /*edidRelay*/ true, "NevornG2", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kNevornG2Recording
    = { "NevornG2", CORV_DEVICE_NEVORNG2, debuglog::LogLayout::PerReadStamp, 0x2553, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kNevornG2Page
    = { &kNevornG2Recording, P::Label::ApMainSubOptThird, P::Link::None };

} // namespace

WidgetNevornG2Settings::WidgetNevornG2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kNevornG2Row, kNevornG2Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORNG2, PageRole::Settings, WidgetNevornG2Settings,
    new WidgetNevornG2Settings(parent, args.deviceKey));
