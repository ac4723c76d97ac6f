// The BelornG2 information page: the core with the BelornG2 row.
#include "pages/devinfo/WidgetBelornG2DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Selects worker polling and collapsible sections through a constant row, which the constructor
// passes to the core before finishing the page. The row stops at analyticsValue, so the wheel and
// quality fields keep the defaults of DevInfoRow.
constexpr DevInfoRow kBelornG2Row = { .model = "BelornG2",
    .modelId = "07ca3112",
    .videoLabel = "lblBelornG2VideoFormat",
    .audioLabel = "labelBelornG2AudioFormat",
    .poll = DevInfoRow::Poll::Worker,
    .layout = DevInfoRow::Layout::Sections,
    .debugChannel = true,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = true,
    .minimumHeight = 380,
    .formHeight = 380,
    .fixedMaximum = true,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "BelornG2 (%1)" };

} // namespace

// The row has static storage, so it outlives the page however the core holds it.
WidgetBelornG2DevInfo::WidgetBelornG2DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kBelornG2Row, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_BELORNG2, PageRole::DevInfo, WidgetBelornG2DevInfo,
    new WidgetBelornG2DevInfo(parent, args.deviceKey));
