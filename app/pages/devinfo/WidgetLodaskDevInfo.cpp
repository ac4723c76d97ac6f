// The Lodask information page: the core with the Lodask row.
#include "pages/devinfo/WidgetLodaskDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Chooses direct polling with a refetch and the fixed block layout through a constant row, which
// the constructor gives to the core before finishing the page.
constexpr DevInfoRow kLodaskRow = { .model = "Lodask",
    .modelId = "07ca1113",
    .videoLabel = "labelLodaskVideoFormat",
    .audioLabel = "labelLodaskAudioFormat",
    .poll = DevInfoRow::Poll::DirectRefetch,
    .layout = DevInfoRow::Layout::Blocks,
    .debugChannel = false,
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
    .wheel = DevInfoRow::Wheel::None };

} // namespace

// The device key goes straight to the core, and this class keeps no copy of it.
WidgetLodaskDevInfo::WidgetLodaskDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kLodaskRow, parent, deviceKey)
{
    finishPage();
}

// The row is a compile-time constant, so it is ready even if a page is registered or created
// during static initialisation.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_LODASK, PageRole::DevInfo, WidgetLodaskDevInfo,
    new WidgetLodaskDevInfo(parent, args.deviceKey));
