// The RalornDUO1 information page: the core with the RalornDUO1 row.
#include "pages/devinfo/WidgetRalornDUO1DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Configures the core for direct polling in fixed blocks and overrides several defaults at the end
// of the row: a name filter, audio that follows video, and its own block positions. The HDCP block
// starts at 98, which is 20 past the input height of 78, so a taller input block needs a matching
// change to blockHdcpTop.
constexpr DevInfoRow kRalornDUO1Row = { .model = "RalornDUO1",
    .modelId = "subsys_57001461",
    .videoLabel = "labelRalornDUO1VideoFormat",
    .audioLabel = "labelRalornDUO1AudioFormat",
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
    .nameFilter = "Trevallo DUO - 1",
    .hideOccupancy = false,
    .wheel = DevInfoRow::Wheel::None,
    .blockInputHeight = 78,
    .blockHdcpTop = 98 };

} // namespace

WidgetRalornDUO1DevInfo::WidgetRalornDUO1DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kRalornDUO1Row, parent, deviceKey)
{
    finishPage();
}

// The macro takes an expression that creates the page, so the constructor's parameter order
// matters here: parent first, then the device key.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO1, PageRole::DevInfo, WidgetRalornDUO1DevInfo,
    new WidgetRalornDUO1DevInfo(parent, args.deviceKey));
