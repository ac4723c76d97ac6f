// The KelornV2 settings page: the settings core with the KelornV2 row.
#include "pages/settingslog/WidgetKelornV2Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// The model is "KelornV2" but feedbackModel is "Kelorn", the same text the Kelorn page uses, so
// the feedback name alone does not tell the two pages apart.
constexpr SettingsRow kKelornV2Row = { .model = "KelornV2",
    .type = CORV_DEVICE_KELORNV2,
    .productId = "07ca1531",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestKelornV2FW,
    .fwButton = "btnKelornV2FWUpdate",
    .geometry = SettingsGeometries::kDebugLog,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "Kelorn",
    .feedbackFromLabel = true };

using Rec = debuglog::RecordingRow;

// The name is "Kelorn" here too, so the device type and 0x1531 are what set this row apart from
// the Kelorn one. The layout, numbers and flags equal those of the BelornG2 row, not the Kelorn
// row.
constexpr debuglog::RecordingRow kKelornV2Recording
    = { "Kelorn", CORV_DEVICE_KELORNV2, debuglog::LogLayout::PerFileStamp, 0x1531, 13000, 13000,
          10000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ true, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

// ApMainSub puts the AP version first and the main and sub versions in brackets, in place of the
// core's form.
constexpr RecordingPageRow kKelornV2Page
    = { &kKelornV2Recording, P::Label::ApMainSub, P::Link::None };

} // namespace

WidgetKelornV2Settings::WidgetKelornV2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kKelornV2Row, kKelornV2Page, parent, deviceKey)
{
    finishPage();
}

// Registers under the V2 device type; using the Kelorn type here would disagree with both rows
// above.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_KELORNV2, PageRole::Settings, WidgetKelornV2Settings,
    new WidgetKelornV2Settings(parent, args.deviceKey));
