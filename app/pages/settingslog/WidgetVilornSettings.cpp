// The Vilorn settings page: the settings core with the Vilorn row.
#include "pages/settingslog/WidgetVilornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kVilornRow = { "Vilorn", CORV_DEVICE_VILORN, "vid_07ca&pid_0575",
    R::Form::Log, R::Lookup::Tested, R::Version::ApMainSubThird, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestVilornFW, "btnVilornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1300, 1190, 110, 370, 380, 115, 650, 73, 755, 396, 343, 1155, 1260 },
    R::ProcessCheck::Telvaro4OrOstrelle, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "Vilorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kVilornRecording
    = { "Vilorn", CORV_DEVICE_VILORN, debuglog::LogLayout::PerReadStamp, 0x0575, 13000, 13000,
          13000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true,
          /*readOnlyPort*/ true };

constexpr RecordingPageRow kVilornPage = { &kVilornRecording, P::Label::Core, P::Link::Rows };

} // namespace

WidgetVilornSettings::WidgetVilornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kVilornRow, kVilornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_VILORN, PageRole::Settings, WidgetVilornSettings,
    new WidgetVilornSettings(parent, args.deviceKey));
