// The LodaskG2 settings page: the settings core with the LodaskG2 row.
#include "pages/settingslog/WidgetLodaskG2Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kLodaskG2Row = { "LodaskG2", CORV_DEVICE_LODASKG2, "07ca2113", R::Form::Log,
    R::Lookup::Tested, R::Version::ApMain, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestLodaskG2FW, "btnLodaskG2FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1183, 1083, 110, 370, 380, 115, 525, 73, 630, 396, 343, 1040, 1140, /*faqY*/ 70 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "LodaskG2", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

using Rec = debuglog::RecordingRow;

constexpr debuglog::RecordingRow kLodaskG2Recording
    = { "LodaskG2", CORV_DEVICE_LODASKG2, debuglog::LogLayout::PerReadStamp, 0x2113, 13000, 13000,
          13000, /*stopProcessCheck*/ true, /*emitsSignals*/ true, Rec::OnCalls::None,
          /*stopConnectFirst*/ false, /*cancelConnectOff*/ false, /*cancelCdc*/ true,
          /*cancelEndSwitchOff*/ false, Rec::Resume::CardState, /*refetchBeforeSwitch*/ true };

constexpr RecordingPageRow kLodaskG2Page = { &kLodaskG2Recording, P::Label::Core, P::Link::None };

} // namespace

WidgetLodaskG2Settings::WidgetLodaskG2Settings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kLodaskG2Row, kLodaskG2Page, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_LODASKG2, PageRole::Settings, WidgetLodaskG2Settings,
    new WidgetLodaskG2Settings(parent, args.deviceKey));
