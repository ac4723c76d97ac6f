// The Kelorn settings page: the settings core with the Kelorn row.
#include "pages/settingslog/WidgetKelornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// No feedbackFromLabel is given, so the field keeps its default. The product id ends in 0531,
// which the recording row repeats as 0x0531; a change to one needs the same change to the other.
constexpr SettingsRow kKelornRow = { .model = "Kelorn",
    .type = CORV_DEVICE_KELORN,
    .productId = "07ca0531",
    .form = R::Form::Log,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMainSubThird,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestKelornFW,
    .fwButton = "btnKelornFWUpdate",
    .geometry = SettingsGeometries::kDebugLog,
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "Kelorn" };

using Rec = debuglog::RecordingRow;

// Uses PerReadStamp together with stopProcessCheck and cancelCdc, where the PerFileStamp rows have
// both flags off. The three equal numbers are separate fields, so changing one does not change the
// others.
constexpr debuglog::RecordingRow kKelornRecording
    = { "Kelorn", CORV_DEVICE_KELORN, debuglog::LogLayout::PerReadStamp, 0x0531, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::Level0Connect,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

// Holds the address of the recording row, which is valid in a constant expression because that row
// has static storage.
constexpr RecordingPageRow kKelornPage = { &kKelornRecording, P::Label::Core, P::Link::None };

} // namespace

WidgetKelornSettings::WidgetKelornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kKelornRow, kKelornPage, parent, deviceKey)
{
    // Kept in the most derived constructor: during a base constructor, virtual calls would not
    // reach overrides in classes further down.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_KELORN, PageRole::Settings, WidgetKelornSettings,
    new WidgetKelornSettings(parent, args.deviceKey));
