// The VarondG2 settings page: the settings core with the VarondG2 row.
#include "pages/settings/WidgetVarondG2Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kVarondG2Row = { "VarondG2", CORV_DEVICE_VARONDG2, "VarondG2", R::Form::V1,
    R::Lookup::Dropped, R::Version::UsbAudioTwoPart, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestVarondG2, "btnVarondG2FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 860, 740, 110, 370, 380, 115, 0, 0, 525, 170, 136, 720, 810 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "VarondG2", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetVarondG2Settings::WidgetVarondG2Settings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kVarondG2Row, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_VARONDG2, PageRole::Settings, WidgetVarondG2Settings,
    new WidgetVarondG2Settings(parent, args.deviceKey));
