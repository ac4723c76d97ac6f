// The BelornG2 settings page: the settings core with the BelornG2 row.
#include "pages/settingslog/WidgetBelornG2Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Designated initialisers must follow the order in which SettingsRow declares its fields, and a
// field left out takes its default. Version::Custom goes with the ApMainSub label in the page row
// below, so change the two together.
constexpr SettingsRow kBelornG2Row = { .model = "BelornG2",
    .type = CORV_DEVICE_BELORNG2,
    .productId = "07ca3112",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestBelornG2FW,
    .fwButton = "btnBelornG2FWUpdate",
    .geometry = SettingsGeometries::kDebugLog,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "BelornG2",
    .feedbackFromLabel = true };

using Rec = debuglog::RecordingRow;

// Positional, so the order is the contract: the names in the comments are not checked, and two
// swapped numbers or flags would still compile. 0x3112 repeats the last four digits of productId
// "07ca3112".
constexpr debuglog::RecordingRow kBelornG2Recording
    = { "BelornG2", CORV_DEVICE_BELORNG2, debuglog::LogLayout::PerFileStamp, 0x3112, 13000, 13000,
          10000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ true, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

// With ApMainSub, versions 1.2, 3 and 4 would show as "1.2 (3 / 4)".
constexpr RecordingPageRow kBelornG2Page
    = { &kBelornG2Recording, P::Label::ApMainSub, P::Link::None };

} // namespace

// The base keeps the page row by reference, so both rows need static storage; a local row would
// dangle once the constructor returns.
WidgetBelornG2Settings::WidgetBelornG2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kBelornG2Row, kBelornG2Page, parent, deviceKey)
{
    finishPage();
}

// The device type must match the one in both rows above, as it is written out separately in each.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_BELORNG2, PageRole::Settings, WidgetBelornG2Settings,
    new WidgetBelornG2Settings(parent, args.deviceKey));
