// The Sitorn settings page: the settings core with the Sitorn row.
#include "pages/settingslog/WidgetSitornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kSitornRow = { "Sitorn", CORV_DEVICE_SITORN, "vid_07ca&pid_0571",
    R::Form::Log, R::Lookup::Tested, R::Version::ApMain, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestSitornFW, "btnSitornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1276, 1276, 110, 370, 380, 115, 628, 73, 730, 396, 343, 1131, 1230 },
    R::ProcessCheck::Telvaro4OrOstrelle, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "Sitorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kSitornRecording
    = { "Sitorn", CORV_DEVICE_SITORN, debuglog::LogLayout::PerReadStamp, 0x0571, 13000, 13000,
          13000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::StoredFlag, /*refetchBeforeSwitch*/ false,
          /*readOnlyPort*/ true };

constexpr RecordingPageRow kSitornPage = { &kSitornRecording, P::Label::Core, P::Link::Details };

} // namespace

WidgetSitornSettings::WidgetSitornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kSitornRow, kSitornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_SITORN, PageRole::Settings, WidgetSitornSettings,
    new WidgetSitornSettings(parent, args.deviceKey));
