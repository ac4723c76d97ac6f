// The Bolesk settings page: the settings core with the Bolesk row.
#include "pages/settings/WidgetBoleskSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kBoleskRow = { "Bolesk", CORV_DEVICE_BOLESK, "07ca310b", R::Form::V2,
    R::Lookup::Dropped, R::Version::UsbVideoZeroDotted, R::ReRead::None, R::FwGate::None, nullptr,
    nullptr, /*ownAppCheck*/ false, /*naAfterTranslate*/ false,
    { 816, 700, 110, 370, 380, 81, 0, 0, 479, 170, 136, 676, 766 }, R::ProcessCheck::None,
    R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Bolesk", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetBoleskSettings::WidgetBoleskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kBoleskRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_BOLESK, PageRole::Settings, WidgetBoleskSettings,
    new WidgetBoleskSettings(parent, args.deviceKey));
