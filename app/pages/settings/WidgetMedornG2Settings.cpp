// The MedornG2 settings page: the settings core with the MedornG2 row.
#include "pages/settings/WidgetMedornG2Settings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kMedornG2Row = { "MedornG2", CORV_DEVICE_MEDORNG2, "07ca3551", R::Form::V3,
    R::Lookup::Tested, R::Version::ApSub, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestMedornG2FW, "btnMedornG2FWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 970, 870, 110, 370, 380, 115, 525, 73, 635, 170, 136, 835, 930 },
    R::ProcessCheck::Telvaro4OrOstrelle, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "MedornG2", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetMedornG2Settings::WidgetMedornG2Settings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kMedornG2Row, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_MEDORNG2, PageRole::Settings, WidgetMedornG2Settings,
    new WidgetMedornG2Settings(parent, args.deviceKey));
