// The Sitorn settings page: the settings core with the Sitorn row.
#include "pages/settingslog/WidgetSitornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Defines the Sitorn page through constant rows, one of them with its own layout, and registers
// the class that uses them. The page row joins the recording row to the label and link choices,
// and the constructor hands it to the shared base beside the settings row. In the layout each
// block ends above the next: help starts at 730 and is 396 high, so it ends at 1126, before uecY
// at 1131.
constexpr SettingsRow kSitornRow = { .model = "Sitorn",
    .type = CORV_DEVICE_SITORN,
    .productId = "vid_07ca&pid_0571",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMain,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestSitornFW,
    .fwButton = "btnSitornFWUpdate",
    .geometry = { .contentHeight = 1276,
        .minimumHeight = 1276,
        .shiftUp = 110,
        .softwareHeight = 370,
        .hardwareY = 380,
        .hardwareHeight = 115,
        .troubleY = 628,
        .troubleHeight = 73,
        .helpY = 730,
        .helpHeight = 396,
        .feedbackY = 343,
        .uecY = 1131,
        .copyrightY = 1230 },
    .processCheck = R::ProcessCheck::Telvaro4OrOstrelle,
    .edidRelay = true,
    .feedbackModel = "Sitorn" };

using Rec = debuglog::RecordingRow;

// Sets the two trailing port flags, which shorter rows leave at their defaults. They can only be
// given after the full list of earlier values, because the row is filled by position.
constexpr debuglog::RecordingRow kSitornRecording
    = { "Sitorn", CORV_DEVICE_SITORN, debuglog::LogLayout::PerReadStamp, 0x0571, 13000, 13000,
          13000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::StoredFlag, /*refetchBeforeSwitch*/ false,
          /*readOnlyPort*/ true, /*portAnyName*/ true };

constexpr RecordingPageRow kSitornPage = { &kSitornRecording, P::Label::Core, P::Link::Details };

} // namespace

WidgetSitornSettings::WidgetSitornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kSitornRow, kSitornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_SITORN, PageRole::Settings, WidgetSitornSettings,
    new WidgetSitornSettings(parent, args.deviceKey));
