// The NevornG2 settings page: the settings core with the NevornG2 row.
#include "pages/settingslog/WidgetNevornG2Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Holds the constant rows behind the NevornG2 page and registers the class that feeds them to the
// shared base. Data goes one way: the page row points to the recording row, and the constructor
// passes it on together with the settings row. Fields not named in the settings row keep the
// defaults of the struct, and the named ones must stay in declaration order to compile.
constexpr SettingsRow kNevornG2Row = { .model = "NevornG2",
    .type = CORV_DEVICE_NEVORNG2,
    .productId = "07ca2553",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestNevornG2FW,
    .fwButton = "btnNevornG2FWUpdate",
    .geometry = SettingsGeometries::faqAt(SettingsGeometries::kDebugLog, 70),
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidGate = R::EdidGate::WithBracket,
    .edidBound = "1.0.6.7",
    .edidRelay = true,
    .feedbackModel = "NevornG2" };

using Rec = debuglog::RecordingRow;

// The type and 0x2553 repeat what the settings row says in .type and at the end of .productId, so
// change them together.
constexpr debuglog::RecordingRow kNevornG2Recording
    = { "NevornG2", CORV_DEVICE_NEVORNG2, debuglog::LogLayout::PerReadStamp, 0x2553, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

// Needs the recording row declared above it, as its address is part of this constant.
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
