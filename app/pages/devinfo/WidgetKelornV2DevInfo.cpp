// The KelornV2 information page: the core with the KelornV2 row.
#include "pages/devinfo/WidgetKelornV2DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// The three open sections with their titles and 20 px gaps: 24 + 78 + 20, 24 + 161 + 20 and
// 24 + 101 + 20. A shorter content squeezes the gap under the HDCP section away and lays the
// VRR title over the HDCP switch row.
constexpr int kOpenHeight = 472;

constexpr DevInfoRow kKelornV2Row = { "KelornV2", "07ca1531", "lblKelornV2VideoFormat",
    "labelKelornV2AudioFormat", DevInfoRow::Poll::Worker, DevInfoRow::Layout::Sections,
    /*debugChannel*/ true, /*audio*/ false, DevInfoRow::MultiChannel::None, /*vrr*/ true,
    /*usbSpeed*/ false, /*workerFirstPollAlways*/ true, kOpenHeight, kOpenHeight, true, 0, 0, 0,
    "" };

} // namespace

WidgetKelornV2DevInfo::WidgetKelornV2DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kKelornV2Row, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_KELORNV2, PageRole::DevInfo, WidgetKelornV2DevInfo,
    new WidgetKelornV2DevInfo(parent, args.deviceKey));
