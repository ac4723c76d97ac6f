// The Yadorn settings page: the settings core with the Yadorn row.
#include "pages/settingslog/WidgetYadornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kYadornRow = { "Yadorn", CORV_DEVICE_YADORN, "31de6946", R::Form::Log,
    R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestYadornFW, "btnYadornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140, /*faqY*/ 70 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Yadorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::MultiPort };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kYadornRecording
    = { "Yadorn", CORV_DEVICE_YADORN, debuglog::LogLayout::Tagged, 0, 15000, 15000, 15000,
          /*stopProcessCheck*/ true, /*emitsSignals*/ false, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ false, Rec::Resume::Never, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kYadornPage
    = { &kYadornRecording, P::Label::ApMainThirdReread, P::Link::None };

} // namespace

WidgetYadornSettings::WidgetYadornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kYadornRow, kYadornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_YADORN, PageRole::Settings, WidgetYadornSettings,
    new WidgetYadornSettings(parent, args.deviceKey));
