// The Jasorn settings page: the settings core with the Jasorn row.
#include "pages/settingslog/WidgetJasornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kJasornRow = { "Jasorn", CORV_DEVICE_JASORN, "07ca1515", R::Form::Log,
    R::Lookup::Tested, R::Version::ApMainSubThird, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestJasornFW, "btnJasornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1170, 1050, 110, 370, 380, 115, 525, 75, 630, 380, 343, 1040, 1130 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::Always, /*edidBound*/ "1.0.0.10",
    /*edidRelay*/ false, "Jasorn", /*feedbackFromLabel*/ true, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kJasornRecording
    = { "Jasorn", CORV_DEVICE_JASORN, debuglog::LogLayout::PerFileStamp, 0x1515, 12000, 12000,
          12000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::Level1Connect,
          /*stopConnectFirst*/ true, /*cancelConnectOff*/ true, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ true, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kJasornPage = { &kJasornRecording, P::Label::Core, P::Link::None };

} // namespace

WidgetJasornSettings::WidgetJasornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kJasornRow, kJasornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_JASORN, PageRole::Settings, WidgetJasornSettings,
    new WidgetJasornSettings(parent, args.deviceKey));
