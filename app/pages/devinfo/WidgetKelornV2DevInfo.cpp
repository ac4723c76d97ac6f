// The KelornV2 information page: the core with the KelornV2 row.
#include "pages/devinfo/WidgetKelornV2DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

constexpr DevInfoRow kKelornV2Row = { "KelornV2", "07ca1531", "lblKelornV2VideoFormat",
    "labelKelornV2AudioFormat", DevInfoRow::Poll::Worker, DevInfoRow::Layout::Sections,
    /*debugChannel*/ true, /*audio*/ false, DevInfoRow::MultiChannel::None, /*vrr*/ true,
    /*usbSpeed*/ false, /*workerFirstPollAlways*/ true, 450, 450, true, 0, 0, 0, "" };

} // namespace

WidgetKelornV2DevInfo::WidgetKelornV2DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kKelornV2Row, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_KELORNV2, PageRole::DevInfo, WidgetKelornV2DevInfo,
    new WidgetKelornV2DevInfo(parent, args.deviceKey));
