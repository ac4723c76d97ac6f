// The Kelorn settings page: the settings core with the Kelorn row.
#include "pages/settingslog/WidgetKelornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kKelornRow = { "Kelorn", CORV_DEVICE_KELORN, "07ca0531", R::Form::Log,
    R::Lookup::Tested, R::Version::ApMainSubThird, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestKelornFW, "btnKelornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "Kelorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kKelornRecording
    = { "Kelorn", CORV_DEVICE_KELORN, debuglog::LogLayout::PerReadStamp, 0x0531, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::Level0Connect,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kKelornPage = { &kKelornRecording, P::Label::Core, P::Link::None };

} // namespace

WidgetKelornSettings::WidgetKelornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kKelornRow, kKelornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_KELORN, PageRole::Settings, WidgetKelornSettings,
    new WidgetKelornSettings(parent, args.deviceKey));
