// The Nevorn settings page: the settings core with the Nevorn row.
#include "pages/settings/WidgetNevornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kNevornRow = { "Nevorn", CORV_DEVICE_NEVORN, "07ca0553", R::Form::V3,
    R::Lookup::Tested, R::Version::ApMainSubThird, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestNevornFW, "btnNevornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 970, 850, 110, 370, 380, 115, 525, 73, 630, 170, 136, 830, 930 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "Nevorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetNevornSettings::WidgetNevornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kNevornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORN, PageRole::Settings, WidgetNevornSettings,
    new WidgetNevornSettings(parent, args.deviceKey));
