// The NevornG2 information page: the core with the NevornG2 row.
#include "pages/devinfo/WidgetNevornG2DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

constexpr DevInfoRow kNevornG2Row = { "NevornG2", "07ca2553", "labelNevornG2VideoFormat",
    "labelNevornG2AudioFormat", DevInfoRow::Poll::Worker, DevInfoRow::Layout::Sections,
    /*debugChannel*/ true, /*audio*/ true, DevInfoRow::MultiChannel::WorkerGate, /*vrr*/ true,
    /*usbSpeed*/ true, /*workerFirstPollAlways*/ false, 1172, 1320, false, 98, 162, 34,
    "NevornG2 (%1)" };

} // namespace

WidgetNevornG2DevInfo::WidgetNevornG2DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kNevornG2Row, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORNG2, PageRole::DevInfo, WidgetNevornG2DevInfo,
    new WidgetNevornG2DevInfo(parent, args.deviceKey));
