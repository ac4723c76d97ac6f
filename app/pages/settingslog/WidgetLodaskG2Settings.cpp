// The LodaskG2 settings page: the settings core with the LodaskG2 row.
#include "pages/settingslog/WidgetLodaskG2Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Describes one card's settings page as constant data and registers a page class that hands this
// data to the shared base. The constructor passes the settings row and the page row, which in turn
// points to the recording row, and then finishes the page. The device type appears in the settings
// row, the recording row and the registration, and has the same value in each.
constexpr SettingsRow kLodaskG2Row = { .model = "LodaskG2",
    .type = CORV_DEVICE_LODASKG2,
    .productId = "07ca2113",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMain,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestLodaskG2FW,
    .fwButton = "btnLodaskG2FWUpdate",
    .geometry = SettingsGeometries::faqAt(SettingsGeometries::kDebugLog, 70),
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "LodaskG2" };

using Rec = debuglog::RecordingRow;

// Filled by position, so two neighbouring numbers or flags can be swapped without a compile error;
// 0x2113 repeats the last four digits of productId.
constexpr debuglog::RecordingRow kLodaskG2Recording
    = { "LodaskG2", CORV_DEVICE_LODASKG2, debuglog::LogLayout::PerReadStamp, 0x2113, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kLodaskG2Page = { &kLodaskG2Recording, P::Label::Core, P::Link::None };

} // namespace

WidgetLodaskG2Settings::WidgetLodaskG2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kLodaskG2Row, kLodaskG2Page, parent, deviceKey)
{
    // Runs once the base is built, when virtual calls already reach this class.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_LODASKG2, PageRole::Settings, WidgetLodaskG2Settings,
    new WidgetLodaskG2Settings(parent, args.deviceKey));
