// The Lamorn settings page: the settings core with the Lamorn row.
#include "pages/settingslog/WidgetLamornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// ApMainSubThird is a form of the core, which is why the page row below can use Label::Core.
constexpr SettingsRow kLamornRow = { .model = "Lamorn",
    .type = CORV_DEVICE_LAMORN,
    .productId = "07ca0535",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMainSubThird,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestLamornFW,
    .fwButton = "btnLamornFWUpdate",
    .geometry = SettingsGeometries::kDebugLog,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "Lamorn" };

using Rec = debuglog::RecordingRow;

// Apart from the name, device type and id, this differs from the Kelorn recording row only in
// OnCalls, which is None here and Level0Connect there.
constexpr debuglog::RecordingRow kLamornRecording
    = { "Lamorn", CORV_DEVICE_LAMORN, debuglog::LogLayout::PerReadStamp, 0x0535, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kLamornPage = { &kLamornRecording, P::Label::Core, P::Link::None };

} // namespace

// Passes both rows on as references to constants in this file, so all pages of this class share
// them and none may change them.
WidgetLamornSettings::WidgetLamornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kLamornRow, kLamornPage, parent, deviceKey)
{
    finishPage();
}

// The expression builds a new page for the parent and device key it is given, so the rows are
// shared but the page is not.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_LAMORN, PageRole::Settings, WidgetLamornSettings,
    new WidgetLamornSettings(parent, args.deviceKey));
