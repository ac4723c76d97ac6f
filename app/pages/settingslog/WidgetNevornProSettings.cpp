// The NevornPro settings page: the settings core with the NevornPro row.
#include "pages/settingslog/WidgetNevornProSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Supplies the NevornPro page with its constant rows and makes the class available through the
// page registration. The constructor gives both rows to the shared base, which has to be complete
// before the page is finished in the constructor body. The layout is the shared debug-log
// geometry, taken here without adjustment.
constexpr SettingsRow kNevornProRow = { .model = "NevornPro",
    .type = CORV_DEVICE_NEVORNPRO,
    .productId = "07ca1553",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestNevornProFW,
    .fwButton = "btnNevornProFWUpdate",
    .geometry = SettingsGeometries::kDebugLog,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "NevornPro",
    .feedbackFromLabel = true };

using Rec = debuglog::RecordingRow;

// Positional values, where the inline names are the only guide to the flags. The third time is
// 10000 while the first two are 13000, so the three can't be treated as one setting.
constexpr debuglog::RecordingRow kNevornProRecording
    = { "NevornPro", CORV_DEVICE_NEVORNPRO, debuglog::LogLayout::PerFileStamp, 0x1553, 13000, 13000,
          10000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ true, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kNevornProPage
    = { &kNevornProRecording, P::Label::ApMainSub, P::Link::None };

} // namespace

WidgetNevornProSettings::WidgetNevornProSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kNevornProRow, kNevornProPage, parent, deviceKey)
{
    // Stays in the body: during base construction a virtual call would still resolve to the base.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORNPRO, PageRole::Settings, WidgetNevornProSettings,
    new WidgetNevornProSettings(parent, args.deviceKey));
