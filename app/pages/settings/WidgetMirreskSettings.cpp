// The Mirresk settings page: the settings core with the Mirresk row.
#include "pages/settings/WidgetMirreskSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kMirreskRow = { "Mirresk", CORV_DEVICE_MIRRESK, "07ca513d", R::Form::V2,
    R::Lookup::Kept, R::Version::Ap, R::ReRead::None, R::FwGate::None, nullptr, nullptr,
    /*ownAppCheck*/ false, /*naAfterTranslate*/ false,
    { 816, 700, 110, 370, 380, 81, 0, 0, 479, 170, 136, 676, 766 }, R::ProcessCheck::None,
    R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Mirresk", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetMirreskSettings::WidgetMirreskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kMirreskRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_MIRRESK, PageRole::Settings, WidgetMirreskSettings,
    new WidgetMirreskSettings(parent, args.deviceKey));
