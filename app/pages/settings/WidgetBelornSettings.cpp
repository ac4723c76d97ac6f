// The Belorn settings page: the settings core with the Belorn row.
#include "pages/settings/WidgetBelornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kBelornRow = { "Belorn", CORV_DEVICE_BELORN, "311", R::Form::V1,
    R::Lookup::Tested, R::Version::ApMain, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestBelornFW, "btnBelornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 870, 760, 110, 370, 380, 115, 0, 0, 535, 170, 136, 735, 830 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Belorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetBelornSettings::WidgetBelornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kBelornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_BELORN, PageRole::Settings, WidgetBelornSettings,
    new WidgetBelornSettings(parent, args.deviceKey));
