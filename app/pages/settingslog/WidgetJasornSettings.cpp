// The Jasorn settings page: the settings core with the Jasorn row.
#include "pages/settingslog/WidgetJasornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// The geometry is spelled out here, and its sections stack: hardware ends at 380 + 115 = 495,
// trouble runs from 525 to 600 and help from 630 to 1010, with uecY at 1040. Each step leaves a
// gap of 30, so a taller section means moving the ones below it and raising contentHeight.
constexpr SettingsRow kJasornRow = { .model = "Jasorn",
    .type = CORV_DEVICE_JASORN,
    .productId = "07ca1515",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMainSubThird,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestJasornFW,
    .fwButton = "btnJasornFWUpdate",
    .geometry = { .contentHeight = 1170,
        .minimumHeight = 1050,
        .shiftUp = 110,
        .softwareHeight = 370,
        .hardwareY = 380,
        .hardwareHeight = 115,
        .troubleY = 525,
        .troubleHeight = 75,
        .helpY = 630,
        .helpHeight = 380,
        .feedbackY = 343,
        .uecY = 1040,
        .copyrightY = 1130,
        .faqHintX = 0 },
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidGate = R::EdidGate::Always,
    .edidBound = "1.0.0.10",
    .feedbackModel = "Jasorn",
    .feedbackFromLabel = true };

using Rec = debuglog::RecordingRow;

// Unlike the other recording rows here, this one sets both stopConnectFirst and cancelConnectOff,
// along with OnCalls::Level1Connect. The values are positional, so keep each beside its comment.
constexpr debuglog::RecordingRow kJasornRecording
    = { "Jasorn", CORV_DEVICE_JASORN, debuglog::LogLayout::PerFileStamp, 0x1515, 12000, 12000,
          12000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::Level1Connect,
          /*stopConnectFirst*/ true, /*cancelConnectOff*/ true, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ true, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

// Label::Core leaves the text to the version form in the settings row, here ApMainSubThird.
constexpr RecordingPageRow kJasornPage = { &kJasornRecording, P::Label::Core, P::Link::None };

} // namespace

WidgetJasornSettings::WidgetJasornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kJasornRow, kJasornPage, parent, deviceKey)
{
    // Runs after the base constructors, so any virtual call it makes reaches the
    // RecordingSettingsPage overrides.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_JASORN, PageRole::Settings, WidgetJasornSettings,
    new WidgetJasornSettings(parent, args.deviceKey));
