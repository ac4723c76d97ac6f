// The Sitorn information page: the core with the Sitorn row.
#include "pages/devinfo/WidgetSitornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Describes a worker-polled card to the shared page core and registers the page under its device
// id. The row sets both Poll::Worker and workerFirstPollAlways. Members it does not name, such as
// nameFilter, keep the defaults of DevInfoRow.
constexpr DevInfoRow kSitornRow = { .model = "Sitorn",
    .modelId = "vid_07ca&pid_0571",
    .videoLabel = "labelSitornVideoFormat",
    .audioLabel = "labelSitornAudioFormat",
    .poll = DevInfoRow::Poll::Worker,
    .layout = DevInfoRow::Layout::Blocks,
    .debugChannel = true,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = true,
    .minimumHeight = 400,
    .formHeight = 400,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "",
    .hideOccupancy = false,
    .wheel = DevInfoRow::Wheel::None };

} // namespace

// The row has static storage, so it outlives each page built from it.
WidgetSitornDevInfo::WidgetSitornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kSitornRow, parent, deviceKey)
{
    // Comes after the core's constructor has returned, when the object already has this class's
    // type.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_SITORN, PageRole::DevInfo, WidgetSitornDevInfo,
    new WidgetSitornDevInfo(parent, args.deviceKey));
