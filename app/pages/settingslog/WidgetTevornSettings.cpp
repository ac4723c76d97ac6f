// The Tevorn settings page: the settings core with the Tevorn row.
#include "pages/settingslog/WidgetTevornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

constexpr SettingsRow kTevornRow = { "Tevorn", CORV_DEVICE_TEVORN, "ven_1461&dev_0054", R::Form::V3,
    R::Lookup::Tested, R::Version::Custom, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestTevornDriver, "btnTevornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false,
    { 1068, 958, 110, 370, 380, 115, 623, 73, 728, 170, 136, 928, 1028 },
    R::ProcessCheck::TelvaroExpress, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ true, "Tevorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

constexpr RecordingPageRow kTevornPage = { nullptr, P::Label::Driver, P::Link::Details };

} // namespace

WidgetTevornSettings::WidgetTevornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kTevornRow, kTevornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_TEVORN, PageRole::Settings, WidgetTevornSettings,
    new WidgetTevornSettings(parent, args.deviceKey));
