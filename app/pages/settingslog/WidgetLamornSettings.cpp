// The Lamorn settings page: the settings core with the Lamorn row.
#include "pages/settingslog/WidgetLamornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kLamornRow = { "Lamorn", CORV_DEVICE_LAMORN, "07ca0535", R::Form::Log,
    R::Lookup::Tested, R::Version::ApMainSubThird, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestLamornFW, "btnLamornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "Lamorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kLamornRecording
    = { "Lamorn", CORV_DEVICE_LAMORN, debuglog::LogLayout::PerReadStamp, 0x0535, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kLamornPage = { &kLamornRecording, P::Label::Core, P::Link::None };

} // namespace

WidgetLamornSettings::WidgetLamornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kLamornRow, kLamornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_LAMORN, PageRole::Settings, WidgetLamornSettings,
    new WidgetLamornSettings(parent, args.deviceKey));
