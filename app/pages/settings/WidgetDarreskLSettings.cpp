// The DarreskL settings page: the settings core with the DarreskL row.
#include "pages/settings/WidgetDarreskLSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kDarreskLRow = { "DarreskL", CORV_DEVICE_DARRESKL, "07ca313e", R::Form::V2,
    R::Lookup::Dropped, R::Version::UsbVideoDotted, R::ReRead::None, R::FwGate::None, nullptr,
    nullptr, /*ownAppCheck*/ false, /*naAfterTranslate*/ false,
    { 816, 700, 110, 370, 380, 81, 0, 0, 479, 170, 136, 676, 766 }, R::ProcessCheck::None,
    R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "DarreskD (L)", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetDarreskLSettings::WidgetDarreskLSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDarreskLRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DARRESKL, PageRole::Settings, WidgetDarreskLSettings,
    new WidgetDarreskLSettings(parent, args.deviceKey));
