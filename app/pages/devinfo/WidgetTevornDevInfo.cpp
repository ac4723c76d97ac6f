// The Tevorn information page: the core with the Tevorn row.
#include "pages/devinfo/WidgetTevornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Describes a directly polled card in the fixed-block layout to the shared page core and registers
// the page under its device id. Designated initializers must stay in the order in which DevInfoRow
// declares its members, or the row no longer compiles.
constexpr DevInfoRow kTevornRow = { .model = "Tevorn",
    .modelId = "ven_1461&dev_0054",
    .videoLabel = "labelTevornVideoFormat",
    .audioLabel = "labelTevornAudioFormat",
    .poll = DevInfoRow::Poll::Direct,
    .layout = DevInfoRow::Layout::Blocks,
    .debugChannel = true,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = false,
    .minimumHeight = 400,
    .formHeight = 400,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "",
    .fpsOneDecimal = true,
    .audioFollowsVideo = true,
    .nameFilter = "",
    .hideOccupancy = false,
    .wheel = DevInfoRow::Wheel::None,
    .blockInputHeight = 78,
    .blockHdcpTop = 98 };

} // namespace

// Only the row and the device key go to the core; the page adds no state of its own.
WidgetTevornDevInfo::WidgetTevornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kTevornRow, parent, deviceKey)
{
    // Kept out of the core's constructor, where the object would still count as a plain
    // DevInfoCore.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_TEVORN, PageRole::DevInfo, WidgetTevornDevInfo,
    new WidgetTevornDevInfo(parent, args.deviceKey));
