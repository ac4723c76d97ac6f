// The Tevorn settings page: the settings core with the Tevorn row.
#include "pages/settingslog/WidgetTevornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;
using P = RecordingPageRow;

// Defines the Tevorn page from a settings row with its own layout and a page row without
// recording, and registers it. The constructor gives both to the shared base before it finishes
// the page. Heights and positions depend on each other: help runs from 728 to 898, above uecY at
// 928, and minimumHeight is contentHeight less shiftUp, 1068 - 110 = 958.
constexpr SettingsRow kTevornRow = { .model = "Tevorn",
    .type = CORV_DEVICE_TEVORN,
    .productId = "ven_1461&dev_0054",
    .form = R::Form::V3,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Custom,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestTevornDriver,
    .fwButton = "btnTevornFWUpdate",
    .geometry = { .contentHeight = 1068,
        .minimumHeight = 958,
        .shiftUp = 110,
        .softwareHeight = 370,
        .hardwareY = 380,
        .hardwareHeight = 115,
        .troubleY = 623,
        .troubleHeight = 73,
        .helpY = 728,
        .helpHeight = 170,
        .feedbackY = 136,
        .uecY = 928,
        .copyrightY = 1028 },
    .processCheck = R::ProcessCheck::TelvaroExpress,
    .edidRelay = true,
    .feedbackModel = "Tevorn" };

// A null recording row together with the details link: the two choices are independent of each
// other.
constexpr RecordingPageRow kTevornPage = { nullptr, P::Label::Driver, P::Link::Details };

} // namespace

WidgetTevornSettings::WidgetTevornSettings(QWidget *parent, const QString &deviceKey)
    : RecordingSettingsPage(kTevornRow, kTevornPage, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_TEVORN, PageRole::Settings, WidgetTevornSettings,
    new WidgetTevornSettings(parent, args.deviceKey));
