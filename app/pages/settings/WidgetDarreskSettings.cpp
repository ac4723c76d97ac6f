// The Darresk settings page: the settings core with the Darresk row.
#include "pages/settings/WidgetDarreskSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kDarreskRow = { "Darresk", CORV_DEVICE_DARRESK, "07ca313a", R::Form::V2,
    R::Lookup::Dropped, R::Version::UsbVideoZeroDotted, R::ReRead::None, R::FwGate::None, nullptr,
    nullptr, /*ownAppCheck*/ false, /*naAfterTranslate*/ false,
    { 816, 700, 110, 370, 380, 81, 0, 0, 479, 170, 136, 676, 766 }, R::ProcessCheck::None,
    R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Darresk", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetDarreskSettings::WidgetDarreskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDarreskRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DARRESK, PageRole::Settings, WidgetDarreskSettings,
    new WidgetDarreskSettings(parent, args.deviceKey));
