// The DarreskR settings page: the settings core with the DarreskR row.
#include "pages/settings/WidgetDarreskRSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kDarreskRRow = { "DarreskR", CORV_DEVICE_DARRESKR, "07ca313d", R::Form::V2,
    R::Lookup::Dropped, R::Version::UsbVideoDotted, R::ReRead::None, R::FwGate::None, nullptr,
    nullptr, /*ownAppCheck*/ false, /*naAfterTranslate*/ false,
    { 816, 700, 110, 370, 380, 81, 0, 0, 479, 170, 136, 676, 766 }, R::ProcessCheck::None,
    R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "DarreskD (R)", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetDarreskRSettings::WidgetDarreskRSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDarreskRRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DARRESKR, PageRole::Settings, WidgetDarreskRSettings,
    new WidgetDarreskRSettings(parent, args.deviceKey));
