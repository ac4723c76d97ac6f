// The KelornV2 settings page: the settings core with the KelornV2 row.
#include "pages/settingslog/WidgetKelornV2Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kKelornV2Row = { "KelornV2", CORV_DEVICE_KELORNV2, "07ca1531", R::Form::Log,
    R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestKelornV2FW, "btnKelornV2FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "Kelorn", /*feedbackFromLabel*/ true, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kKelornV2Recording
    = { "Kelorn", CORV_DEVICE_KELORNV2, debuglog::LogLayout::PerFileStamp, 0x1531, 13000, 13000,
          10000, /*stopProcessCheck*/ false, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ false,
          /*cancelEndSwitchOff*/ true, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kKelornV2Page
    = { &kKelornV2Recording, P::Label::ApMainSub, P::Link::None };

} // namespace

WidgetKelornV2Settings::WidgetKelornV2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kKelornV2Row, kKelornV2Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_KELORNV2, PageRole::Settings, WidgetKelornV2Settings,
    new WidgetKelornV2Settings(parent, args.deviceKey));
