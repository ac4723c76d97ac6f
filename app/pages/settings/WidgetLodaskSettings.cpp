// The Lodask settings page: the settings core with the Lodask row.
#include "pages/settings/WidgetLodaskSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kLodaskRow = { "Lodask", CORV_DEVICE_LODASK, "07ca1113", R::Form::V1,
    R::Lookup::Tested, R::Version::Ap, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestLodaskFW, "btnLodaskFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 870, 760, 110, 370, 380, 115, 0, 0, 535, 170, 136, 735, 830 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Lodask", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetLodaskSettings::WidgetLodaskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kLodaskRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_LODASK, PageRole::Settings, WidgetLodaskSettings,
    new WidgetLodaskSettings(parent, args.deviceKey));
