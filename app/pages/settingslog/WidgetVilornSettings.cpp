// The Vilorn settings page: the settings core with the Vilorn row.
#include "pages/settingslog/WidgetVilornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Defines the Vilorn page from constant rows with their own layout and registers its class.
// Control passes from the registered expression to the constructor, on to the shared base with
// both rows, and back for the final step. A changed block height means moving what lies below it:
// help ends at 755 + 396 = 1151, just above uecY at 1155, and minimumHeight is 1300 - 110 = 1190.
constexpr SettingsRow kVilornRow = { .model = "Vilorn",
    .type = CORV_DEVICE_VILORN,
    .productId = "vid_07ca&pid_0575",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMainSubThird,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestVilornFW,
    .fwButton = "btnVilornFWUpdate",
    .geometry = { .contentHeight = 1300,
        .minimumHeight = 1190,
        .shiftUp = 110,
        .softwareHeight = 370,
        .hardwareY = 380,
        .hardwareHeight = 115,
        .troubleY = 650,
        .troubleHeight = 73,
        .helpY = 755,
        .helpHeight = 396,
        .feedbackY = 343,
        .uecY = 1155,
        .copyrightY = 1260 },
    .processCheck = R::ProcessCheck::Telvaro4OrOstrelle,
    .edidRelay = true,
    .feedbackModel = "Vilorn" };

using Rec = debuglog::RecordingRow;

// The number 0x0575 matches pid_0575 in productId. The last two flags extend the positional list,
// so a value left out earlier would shift them.
constexpr debuglog::RecordingRow kVilornRecording
    = { "Vilorn", CORV_DEVICE_VILORN, debuglog::LogLayout::PerReadStamp, 0x0575, 13000, 13000,
          13000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true,
          /*readOnlyPort*/ true, /*portAnyName*/ true };

constexpr RecordingPageRow kVilornPage = { &kVilornRecording, P::Label::Core, P::Link::Rows };

} // namespace

WidgetVilornSettings::WidgetVilornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kVilornRow, kVilornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_VILORN, PageRole::Settings, WidgetVilornSettings,
    new WidgetVilornSettings(parent, args.deviceKey));
