// The RalornDUO2 information page: the core with the RalornDUO2 row.
#include "pages/devinfo/WidgetRalornDUO2DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Describes the second input of a dual-input card to the shared page core as constant data and
// registers the page under its own device id; the constructor only passes the row down and calls
// finishPage(), and the behaviour comes from DevInfoCore.
constexpr DevInfoRow kRalornDUO2Row = { .model = "RalornDUO2",
    .modelId = "subsys_57001461",
    .videoLabel = "labelRalornDUO2VideoFormat",
    .audioLabel = "labelRalornDUO2AudioFormat",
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
    .nameFilter = "Trevallo DUO - 2",
    .hideOccupancy = false,
    .wheel = DevInfoRow::Wheel::None,
    .blockInputHeight = 78,
    .blockHdcpTop = 98 };

} // namespace

WidgetRalornDUO2DevInfo::WidgetRalornDUO2DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kRalornDUO2Row, parent, deviceKey)
{
    // Runs in the derived constructor because only here do virtual calls and metaObject() answer
    // for this class instead of the core.
    finishPage();
}

// The last argument is the expression that creates the page, so it must match the constructor's
// signature.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO2, PageRole::DevInfo, WidgetRalornDUO2DevInfo,
    new WidgetRalornDUO2DevInfo(parent, args.deviceKey));
