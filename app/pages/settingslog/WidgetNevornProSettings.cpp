// The NevornPro settings page: the settings core with the NevornPro row.
#include "pages/settingslog/WidgetNevornProSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kNevornProRow = { "NevornPro", CORV_DEVICE_NEVORNPRO, "07ca1553",
    R::Form::Log, R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestNevornProFW, "btnNevornProFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "NevornPro", /*feedbackFromLabel*/ true, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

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
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORNPRO, PageRole::Settings, WidgetNevornProSettings,
    new WidgetNevornProSettings(parent, args.deviceKey));
