// The Yadorn settings page: the settings core with the Yadorn row.
#include "pages/settingslog/WidgetYadornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Describes the Yadorn page as constant rows and registers the class that passes them to the
// shared base. This row picks the multi-port fetch and does not name edidRelay, which therefore
// keeps its struct default. The constructor must hand over the rows first and finish the page
// afterwards.
constexpr SettingsRow kYadornRow = { .model = "Yadorn",
    .type = CORV_DEVICE_YADORN,
    .productId = "31de6946",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestYadornFW,
    .fwButton = "btnYadornFWUpdate",
    .geometry = SettingsGeometries::faqAt(SettingsGeometries::kDebugLog, 70),
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .feedbackModel = "Yadorn",
    .fetch = R::Fetch::MultiPort };

using Rec = debuglog::RecordingRow;

// Unlike productId, the number after the layout is 0, so the two are not a pair here. The three
// times are 15000 each, and emitsSignals is off.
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

// The names parent and args are not declared here; they have to come from the macro's expansion.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_YADORN, PageRole::Settings, WidgetYadornSettings,
    new WidgetYadornSettings(parent, args.deviceKey));
