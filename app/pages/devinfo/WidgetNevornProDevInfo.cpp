// The NevornPro information page: the core with the NevornPro row.
#include "pages/devinfo/WidgetNevornProDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

constexpr DevInfoRow kNevornProRow = { "NevornPro", "07ca1553", "lblNevornProVideoFormat",
    "labelNevornProAudioFormat", DevInfoRow::Poll::Worker, DevInfoRow::Layout::Sections,
    /*debugChannel*/ true, /*audio*/ false, DevInfoRow::MultiChannel::RegionGate, /*vrr*/ true,
    /*usbSpeed*/ false, /*workerFirstPollAlways*/ true, 614, 710, true, 0, 0, 0, "" };

} // namespace

WidgetNevornProDevInfo::WidgetNevornProDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kNevornProRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORNPRO, PageRole::DevInfo, WidgetNevornProDevInfo,
    new WidgetNevornProDevInfo(parent, args.deviceKey));
