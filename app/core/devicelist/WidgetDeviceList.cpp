// Device list: hot-plug handling, the strip of entries and the information page of the shown
// device.
#include "core/devicelist/WidgetDeviceList.h"
#include "core/AccessibleNames.h"

#include "core/PageFactory.h"
#include "core/analytics/DelegateGoogleAnalyticsV4.h"
#include "core/devicelist/WidgetDeviceListCell.h"
#include "core/sdk/UtilityToolSdkManager.h"
#include "core/settings/CommonSettingManager.h"
#include "dialogs/DlgNetworkMessageBox.h"

#include "wybplatform/Delays.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybU16String.h"

#include <QDebug>
#include <QIcon>
#include <QIconEngine>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <array>

using WYBSDK::Device::WybDeviceEvent;
using WYBSDK::Device::WybDeviceType;
using WYBSDK::Device::Manager::WybDeviceManager;

namespace {

// An entry's picture in its three modes, decoded when the strip first draws the entry: the
// strip shows a few entries at a time, and QIcon::addFile decodes every file at once.
class StripIconEngine : public QIconEngine
{
public:
    // Takes the paths only; icon() opens the files at the first paint or size query, so building
    // an entry decodes nothing.
    StripIconEngine(QString normal, QString selected, QString disabled)
        : m_normal(std::move(normal))
        , m_selected(std::move(selected))
        , m_disabled(std::move(disabled))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Answers without calling icon(), since asking the real icon would decode all three files just
    // for this test.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("StripIconEngine"); }
    QIconEngine *clone() const override
    {
        // The copy gets the paths but not the decoded pictures, so it decodes them again when it
        // is first used.
        return new StripIconEngine(m_normal, m_selected, m_disabled);
    }

private:
    const QIcon &icon()
    {
        // The null icon doubles as the mark for "not decoded yet"; later calls return the same
        // pictures.
        if (m_icon.isNull()) {
            m_icon.addFile(m_normal, QSize(), QIcon::Normal, QIcon::Off);
            m_icon.addFile(m_selected, QSize(), QIcon::Selected, QIcon::Off);
            m_icon.addFile(m_disabled, QSize(), QIcon::Disabled, QIcon::Off);
        }
        return m_icon;
    }

    QString m_normal;
    QString m_selected;
    QString m_disabled;
    QIcon m_icon;
};

// Quiet time after the last hot-plug notice before the devices are read again.
constexpr int kDebounceMs = 2500;
// This and the next value are the lengths of busy windows, in which hot-plug notices are held back
// instead of handled.
constexpr int kUsbSpeedWindowMs = 6500;
constexpr int kRelinkWindowMs = 12000;
// Pause between a click and the change of page, during which the waiting box is up.
constexpr int kSelectDelayMs = 300;
// The scroll step, the viewport margin and the rule for showing the scroll buttons all depend on
// this width: two entries fit the strip, a third does not.
const QSize kEntrySize(265, 65);

// What the strip shows of a model. Cell models (KelornV2, Lamorn) are drawn by an entry widget
// and use `normal` as the selected and `selected` as the unselected picture of that widget.
struct StripRow
{
    // Two models may share a code, as both RalornD rows do. Duplicates are numbered per model and
    // not per code, so such entries are told apart by their product name.
    const char *code;
    const char *normal;
    const char *selected;
    // Null for cell models, as is productName; updateDeviceListUi() finishes with those models
    // before it reads either.
    const char *disabled;
    const char *productName;
};

// clang-format off
constexpr std::array<StripRow, CORV_DEVICE_COUNT> kStrip = {{
    {"Nevorn", ":/images/slide_img_nevorn_unsel_n.png", ":/images/slide_img_nevorn_c.png", ":/images/slide_img_nevorn_unsel_d.png", "4K Pass-Through Capture Card"},
    {"Tevorn", ":/images/slide_img_tevorn_unsel_n.png", ":/images/slide_img_tevorn_c.png", ":/images/slide_img_tevorn_unsel_d.png", "PCIe 4K Capture Card"},
    {"RalornD", ":/images/slide_img_ralornd_unsel_n.png", ":/images/slide_img_ralornd_c.png", ":/images/slide_img_ralornd_unsel_d.png", "Trevallo DUO - 1"},
    {"RalornD", ":/images/slide_img_ralornd_unsel_n.png", ":/images/slide_img_ralornd_c.png", ":/images/slide_img_ralornd_unsel_d.png", "Trevallo DUO - 2"},
    {"NevornG2", ":/images/NevornG2_Utility_103x75_n.png", ":/images/NevornG2_Utility_103x75_c.png", ":/images/NevornG2_Utility_103x75_n.png", "4K HDR Pass-Through Capture Card"},
    {"Vilorn", ":/images/Vilorn_Utility_103x75_n.png", ":/images/Vilorn_Utility_103x75_c.png", ":/images/Vilorn_Utility_103x75_n.png", "4K HDR Internal Capture Card"},
    {"Sitorn", ":/images/Sitorn_Utility_103x75_n.png", ":/images/Sitorn_Utility_103x75_c.png", ":/images/Sitorn_Utility_103x75_n.png", "4K Internal Capture Card"},
    {"Kelorn", ":/images/img_kelorn_c.png", ":/images/img_kelorn_n.png", ":/images/img_kelorn_c.png", "Portable Capture Card"},
    {"Kelorn", ":/images/img_kelorn_c.png", ":/images/img_kelorn_n.png", nullptr, nullptr},
    {"Lamorn", ":/images/img_lamorn_c.png", ":/images/img_lamorn_n.png", nullptr, nullptr},
    {"DavornPRO", ":/images/Davorn_Utility_103x75_n.png", ":/images/Davorn_Utility_103x75_n.png", ":/images/Davorn_Utility_103x75_n.png", "Stand-Alone Recorder Pro"},
    {"Davorn", ":/images/Davorn_Utility_103x75_n.png", ":/images/Davorn_Utility_103x75_n.png", ":/images/Davorn_Utility_103x75_n.png", "Stand-Alone Recorder"},
    {"Jasorn", ":/images/img_jasorn_n.png", ":/images/img_jasorn_n.png", ":/images/img_jasorn_n.png", "4K Stand-Alone Recorder"},
    {"NevornPro", ":/images/Nevornpro.png", ":/images/Nevornpro.png", ":/images/Nevornpro.png", "4K60 Pass-Through Capture Card"},
    {"Belorn", ":/images/Belorn_disable.png", ":/images/Belorn.png", ":/images/Belorn_disable.png", "Mini Capture Card"},
    {"BelornG2", ":/images/BelornG2_disable.png", ":/images/BelornG2.png", ":/images/BelornG2_disable.png", "4K Mini Capture Card"},
    {"MedornG2", ":/images/MedornG2_disable.png", ":/images/MedornG2.png", ":/images/MedornG2_disable.png", "HD Capture Card"},
    {"Yadorn", ":/images/Yadorn_disable.png", ":/images/Yadorn.png", ":/images/Yadorn_disable.png", "Multi-Port Capture Card"},
    {"Lodask", ":/images/Lodask_disable.png", ":/images/Lodask.png", ":/images/Lodask_disable.png", "Streaming Capture Dock"},
    {"LodaskG2", ":/images/LodaskG2_disable.png", ":/images/LodaskG2.png", ":/images/LodaskG2_disable.png", "4K Streaming Capture Dock"},
    {"Holesk", ":/images/Holesk_disalbe.png", ":/images/Holesk.png", ":/images/Holesk_disalbe.png", "4K Webcam"},
    {"Mirresk", ":/images/Mirresk_disable.png", ":/images/Mirresk.png", ":/images/Mirresk_disable.png", "AI Framing Webcam"},
    {"Fenesk", ":/images/Fenesk_disalbe.png", ":/images/Fenesk.png", ":/images/Fenesk_disalbe.png", "Full HD Webcam"},
    {"Darresk", ":/images/Darresk_disable.png", ":/images/Darresk.png", ":/images/Darresk_disable.png", "Streaming Webcam"},
    {"Bolesk", ":/images/Bolesk_disable.png", ":/images/Bolesk.png", ":/images/Bolesk_disable.png", "Conference Webcam"},
    {"DarreskD", ":/images/DarreskD_disalbe.png", ":/images/DarreskD.png", ":/images/DarreskD_disalbe.png", "Dual Streaming Webcam(R)"},
    {"DarreskD", ":/images/DarreskD_disalbe.png", ":/images/DarreskD.png", ":/images/DarreskD_disalbe.png", "Dual Streaming Webcam(L)"},
    {"Hilorn", ":/images/Lodask_disable.png", ":/images/Lodask.png", ":/images/Lodask_disable.png", "4K Streaming Capture Dock"},
    {"Varond", ":/images/Varond_disable.png", ":/images/Varond.png", ":/images/Varond_disable.png", "USB Microphone"},
    {"Tisond", ":/images/Tisond_disalbe.png", ":/images/Tisond.png", ":/images/Tisond_disalbe.png", "Streaming Microphone"},
    {"VarondG2", ":/images/VarondG2_disable.png", ":/images/VarondG2.png", ":/images/VarondG2_disable.png", "USB Microphone G2"},
}};
// clang-format on

bool isCellModel(int type)
{
    // cellPid() and cellHardwareId() tell only these two models apart and answer with the Lamorn
    // id for anything else, so a model added here needs its own answer in both.
    return type == CORV_DEVICE_KELORNV2 || type == CORV_DEVICE_LAMORN;
}

// The identifier the main window's tutorials know a cell model by.
QString cellPid(int type)
{
    return type == CORV_DEVICE_KELORNV2 ? QStringLiteral("PID_1531") : QStringLiteral("PID_0535");
}

// The same product id as the bridge's request text ("07ca1531").
QString cellHardwareId(int type)
{
    return type == CORV_DEVICE_KELORNV2 ? QStringLiteral("07ca1531") : QStringLiteral("07ca0535");
}

// Which of the list's forwarders reach a model's information page, and which page signals the
// list listens to.
struct PageRow
{
    // A false flag keeps the list from making the call even if the page has the method. A true
    // flag on a page without it does no harm, because PageCalls looks the method up first.
    bool stop;
    bool translate;
    bool state;
    bool exitApp; // notifyExitApp() -> onExitApp()
    bool usbSpeed; // notifyChangedUsbSpeed() -> onChangedUsbSpeed()
    bool multiChannel; // notifyMultiChannelChanged() -> onMultiChannelChanged()
    // Shares the slot of the USB speed signal and so opens the shorter busy window, while the flag
    // below shares the multi-channel slot and opens the longer one.
    bool hdcpChanged; // notifyHdcpChanged() -> onChangedUsbSpeed()
    bool linkModeChanged; // notifyLinkModeChanged() -> onMultiChannelChanged()
};

// clang-format off
constexpr std::array<PageRow, CORV_DEVICE_COUNT> kPages = {{
    /* Nevorn     */ {true,  true,  false, false, false, false, false, false},
    /* Tevorn     */ {true,  true,  true,  false, false, false, false, false},
    /* RalornDUO1 */ {true,  true,  true,  false, false, false, false, false},
    /* RalornDUO2 */ {true,  true,  true,  false, false, false, false, false},
    /* NevornG2   */ {true,  true,  true,  true,  true,  true,  false, false},
    /* Vilorn     */ {true,  true,  true,  false, false, false, false, false},
    /* Sitorn     */ {true,  true,  true,  false, false, false, false, false},
    /* Kelorn     */ {true,  true,  true,  false, false, false, false, false},
    /* KelornV2   */ {true,  true,  true,  false, false, false, false, false},
    /* Lamorn     */ {true,  true,  true,  false, false, false, false, false},
    /* DavornPRO  */ {false, true,  false, false, false, false, false, false},
    /* Davorn     */ {false, false, false, false, false, false, false, false},
    /* Jasorn     */ {true,  true,  true,  false, false, false, false, false},
    /* NevornPro  */ {true,  true,  true,  false, false, true,  false, false},
    /* Belorn     */ {true,  true,  false, false, false, false, false, false},
    /* BelornG2   */ {true,  true,  true,  false, false, false, false, false},
    /* MedornG2   */ {true,  true,  false, false, false, false, true,  false},
    /* Yadorn     */ {false, true,  false, false, false, false, false, false},
    /* Lodask     */ {true,  true,  false, false, false, false, false, false},
    /* LodaskG2   */ {true,  true,  true,  false, false, false, false, true },
    /* Holesk     */ {false, true,  false, false, false, false, false, false},
    /* Mirresk    */ {false, true,  false, false, false, false, false, false},
    /* Fenesk     */ {false, true,  false, false, false, false, false, false},
    /* Darresk    */ {false, true,  false, false, false, false, false, false},
    /* Bolesk     */ {false, true,  false, false, false, false, false, false},
    /* DarreskR   */ {false, true,  false, false, false, false, false, false},
    /* DarreskL   */ {false, true,  false, false, false, false, false, false},
    /* Hilorn     */ {true,  true,  false, false, false, false, false, false},
    /* Varond     */ {false, false, false, false, false, false, false, false},
    /* Tisond     */ {false, false, false, false, false, false, false, false},
    /* VarondG2   */ {false, false, false, false, false, false, false, false},
}};
// clang-format on

const PageRow *pageRow(int type)
{
    // Callers must test for null: a type outside the table has no row and therefore gets no page
    // and no forwarded calls.
    if (type < 0 || type >= CORV_DEVICE_COUNT)
        return nullptr;
    return &kPages[static_cast<size_t>(type)];
}

// The model names the analytics service counts by.
QString analyticsModelName(int type)
{
    // Only the two DUO models are counted under a name that differs from modelName(), for example
    // "Ralorn DUO-1" instead of "RalornDUO1".
    switch (type) {
    case CORV_DEVICE_RALORNDUO1:
        return QStringLiteral("Ralorn DUO-1");
    case CORV_DEVICE_RALORNDUO2:
        return QStringLiteral("Ralorn DUO-2");
    default:
        return CorvModels::modelName(type);
    }
}

QString systemCountryName()
{
    // Comes from the region set in the system's locale, not from where the computer is.
    return QLocale::territoryToString(QLocale::system().territory());
}

const char *const kStripStyle
    = "QListWidget{border:none;background:transparent;color:rgb(90,90,90);font-size:12px;}"
      "QListWidget::item:selected{background:transparent;color:rgb(255,255,255);}"
      "QListWidget::item:hover{background:transparent;color:rgb(255,255,255);"
      "border:1px solid #DC2226;border-radius:2px;}"
      "QScrollBar:horizontal{height:0px;}"
      "QScrollBar::handle:horizontal{width:5px;background:rgb(220,34,38);}"
      "QScrollBar:vertical{width:5px;background:white;}"
      "QScrollBar::handle:vertical{height:5px;background:rgb(220,34,38);}";

// The strip shows whole entries only: its viewport ends after the last entry that fits, so no
// entry is cut off beside the scroll button, and it scrolls by whole entries.
class DeviceStrip : public QListWidget
{
public:
    explicit DeviceStrip(QWidget *parent)
        : QListWidget(parent)
    {
        // Makes one step of the scroll bar equal one entry, which the scroll buttons rely on when
        // they add 1 or -1 to its value.
        setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        // A long product name takes a second line rather than being cut short.
        setWordWrap(true);
        setTextElideMode(Qt::ElideNone);
    }

    // Entries sit `spacing` apart and from the edges; call again when the spacing changes.
    void fitWholeEntries()
    {
        // With a width of 566 and a spacing of 1 the pitch is 266, (566 - 1) / 266 gives 2 whole
        // entries, they take 2 * 266 + 1 = 533, and the remaining 33 become the right margin.
        const int pitch = kEntrySize.width() + spacing();
        // At least one entry is assumed even if the strip is narrower than that; the margin would
        // then be negative, which the qMax below prevents.
        const int whole = qMax(1, (width() - spacing()) / pitch);
        setViewportMargins(0, 0, qMax(0, width() - (whole * pitch + spacing())), 0);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The margin is worked out from the width of the list itself, which the margin does not
        // change. The viewport resize it causes therefore arrives at the same margin again and the
        // cycle ends.
        fitWholeEntries();
        QListWidget::resizeEvent(event);
    }
};

QPushButton *scrollButton(QWidget *parent, const char *name, const char *image, int x)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 25, 24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    // The single arg() call fills all three %1 places, so each image name needs an _n, an _m and
    // an _c picture.
    button->setStyleSheet(
        QStringLiteral("QPushButton{background-image:url(:/images/%1_n.svg);color:white;"
                       "border:none;font-size:11px;}"
                       "QPushButton:hover{background-image:url(:/images/%1_m.svg);}"
                       "QPushButton:pressed{background-image:url(:/images/%1_c.svg);}")
            .arg(QLatin1String(image)));
    return button;
}

} // namespace

// The order matters: initData() shows the first device and fills the strip, so it needs the
// widgets and timers from the two steps before it. From then on a hot-plug notice passes from
// deviceCB() through notice() and the debounce timer to handleInsert() or handleRemove(), while a
// click passes through onListViewSelected() to selectDevice(). Both paths meet in switchDevInfo(),
// which replaces the page.
WidgetDeviceList::WidgetDeviceList(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    initUi();
    initData();
    initUEC();
}

// Deregistering stops new posts from the SDK; calls that deviceCB() has already queued are
// discarded by Qt together with the receiver.
WidgetDeviceList::~WidgetDeviceList()
{
    // After this returns the SDK runs no callback with this list as its context: callbacks
    // run under the lock that deregistration takes.
    if (m_hotplugHandle > 0)
        WybDeviceManager::deregisterHotplugCallback(m_hotplugHandle);
}

void WidgetDeviceList::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WidgetDeviceList"));
    resize(614, 530);
    setWindowTitle(tr("Form"));

    // Must be a DeviceStrip, because updateDeviceListUi() casts the pointer back to that class
    // without a check.
    m_listWidgetDeviceList = new DeviceStrip(this);
    m_listWidgetDeviceList->setObjectName(QStringLiteral("listWidgetDeviceList"));
    // The strip spans 24 to 590, which leaves 24 pixels on each side of the 614 wide form for the
    // two scroll buttons.
    m_listWidgetDeviceList->setGeometry(24, 0, 566, 75);
    m_listWidgetDeviceList->setFocusPolicy(Qt::NoFocus);
    m_listWidgetDeviceList->setSpacing(0);
    m_listWidgetDeviceList->setStyleSheet(QLatin1String(kStripStyle));

    // Parent of each information page; switchDevInfo() sizes a new page to fill it.
    m_widgetDeviceInfo = new QWidget(this);
    m_widgetDeviceInfo->setObjectName(QStringLiteral("widgetDeviceInfo"));
    m_widgetDeviceInfo->setGeometry(0, 99, 614, 432);

    m_btnPosBack = scrollButton(this, "btnPosBack", "component_btn_back", 0);
    m_btnPosNext = scrollButton(this, "btnPosNext", "component_btn_next", 590);
}

void WidgetDeviceList::initUi()
{
    // One unwrapped row, so all entries lie along the horizontal scroll bar that the buttons move.
    m_listWidgetDeviceList->setFlow(QListView::LeftToRight);
    m_listWidgetDeviceList->setWrapping(false);
    connect(
        m_listWidgetDeviceList, &QListWidget::clicked, this, &WidgetDeviceList::onListViewSelected);
    // The strip scrolls by entries: a click moves it by one whole entry.
    auto scrollBy = [this](int entries) {
        // The style sheet gives this bar a height of 0, so it is not seen, but it still holds the
        // scroll position.
        QScrollBar *bar = m_listWidgetDeviceList->horizontalScrollBar();
        bar->setValue(bar->value() + entries); // the scroll bar keeps the value in its range
    };
    // scrollBy is captured by copy, since the local variable is gone by the time a button is
    // clicked.
    connect(m_btnPosBack, &QPushButton::clicked, this, [scrollBy] { scrollBy(-1); });
    connect(m_btnPosNext, &QPushButton::clicked, this, [scrollBy] { scrollBy(1); });

    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    // The last notice of a burst decides which handler runs. Both read the complete device list,
    // so the earlier notices need no replay.
    connect(m_debounce, &QTimer::timeout, this, [this] {
        if (m_pendingInsert)
            handleInsert();
        else
            handleRemove();
    });
    m_busyTimer = new QTimer(this);
    m_busyTimer->setSingleShot(true);
    connect(m_busyTimer, &QTimer::timeout, this, &WidgetDeviceList::endBusyWindow);
}

void WidgetDeviceList::initData()
{
    // Registered before the list is read: a device that arrives in between is then reported by a
    // queued notice instead of being missed.
    m_hotplugHandle = WybDeviceManager::registerHotplugCallback(&WidgetDeviceList::deviceCB, this);
    m_deviceMap = UtilityToolSdkManager::getInstance()->getDeviceList();
    // The map is ordered by key, so the device with the lowest key is shown first. The page is
    // chosen before the strip is built because the strip marks the entry of m_currentKey.
    if (!m_deviceMap.isEmpty())
        switchDevInfo(m_deviceMap.first(), m_deviceMap.firstKey());
    updateDeviceListUi();
}

void WidgetDeviceList::initUEC()
{
    // Without consent the method ends here, and the description of the computer is not even
    // collected.
    m_consent = CommonSettingManager::getInstance()->getAgreeUecImprovement();
    if (!m_consent)
        return;
    // The description of the computer is read off the GUI thread; it is offered once it is
    // complete.
    connect(&m_collectSystemInfo, &CollectSystemInfo::done, this, [this] {
        qDebug() << Q_FUNC_INFO;
        qDebug() << "Prepare to upload GA";
        DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
            m_collectSystemInfo.eventName(), m_collectSystemInfo.analyticsParams());
    });
    // Started only after done() is connected, so its result cannot arrive unheard.
    m_collectSystemInfo.exec();
    // The country does not wait for the collection and is offered at once.
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        QStringLiteral("User"), { { QStringLiteral("Country"), systemCountryName() } });
}

void WidgetDeviceList::deviceCB(
    WybDeviceType type, WybDeviceEvent event, const char *id, void *context)
{
    Q_UNUSED(type);
    const bool arrived = event == WybDeviceEvent::Arrived;
    qDebug() << (arrived ? "device insert" : "device remove") << (id ? id : "");
    // Runs under the SDK's callback lock on its notification thread: only post to the list.
    auto *list = static_cast<WidgetDeviceList *>(context);
    // The slots are found by name at run time, so renaming one breaks this call without a compile
    // error. The device id is not passed on, because the handlers read the whole list anyway.
    QMetaObject::invokeMethod(
        list, arrived ? "onDeviceInsert" : "onDeviceRemove", Qt::QueuedConnection);
}

void WidgetDeviceList::onDeviceInsert()
{
    qDebug() << "onDeviceInsert" << m_busy;
    notice(true);
}

void WidgetDeviceList::onDeviceRemove()
{
    qDebug() << "onDeviceRemove" << m_busy;
    notice(false);
}

// Common entry for both kinds of notice, also used by endBusyWindow() to replay one that was held
// back.
void WidgetDeviceList::notice(bool arrived)
{
    // Only new notices are held back here; a debounce that is already running still fires during
    // the window. Of several held notices just the last kind is kept.
    if (m_busy) {
        m_droppedWhileBusy = true;
        m_droppedInsert = arrived;
        return;
    }
    m_pendingInsert = arrived;
    // Starting a running timer restarts it. With an unscaled delay, notices at 0 and 2000 ms lead
    // to one handler call at 4500 ms.
    m_debounce->start(wyb::platform::Delays::scaledMs(kDebounceMs));
}

void WidgetDeviceList::handleInsert()
{
    // Read anew, since the map still shows the state before the notice.
    m_deviceMap = UtilityToolSdkManager::getInstance()->getDeviceList();
    // With one device, or none shown, the shown device must be the attached one; with several
    // attached the user's choice stays.
    const bool decide = m_deviceMap.size() == 1 || m_currentKey.isEmpty();
    // When the shown device is among the attached ones, its page is left alone and only the strip
    // is rebuilt. The signal goes out before the new page is made; if no device is attached after
    // all, no page follows it.
    if (decide && !m_deviceMap.contains(m_currentKey)) {
        emit onCorvDeviceInsertorRemove();
        if (!m_deviceMap.isEmpty())
            switchDevInfo(m_deviceMap.first(), m_deviceMap.firstKey());
    }
    updateDeviceListUi();
}

void WidgetDeviceList::handleRemove()
{
    // Three outcomes: nothing is left, the shown device is gone and another takes over, or some
    // other device left and only the strip changes.
    m_deviceMap = UtilityToolSdkManager::getInstance()->getDeviceList();
    if (m_deviceMap.isEmpty()) {
        // The last page stays visible with its polling stopped until a device comes back.
        stopMonitorPolling();
        // An empty key means that no device is shown, which makes handleInsert() pick a page for
        // the next arrival even if several devices come at once.
        m_currentKey.clear();
        emit onCorvDeviceInsertorRemove();
    } else if (!m_deviceMap.contains(m_currentKey)) {
        // The old page stops polling before listeners hear of the removal and before its page is
        // taken down.
        stopMonitorPolling();
        emit onCorvDeviceInsertorRemove();
        switchDevInfo(m_deviceMap.first(), m_deviceMap.firstKey());
    }
    updateDeviceListUi();
}

void WidgetDeviceList::openBusyWindow(int milliseconds, const char *endLine)
{
    const int wait = wyb::platform::Delays::scaledMs(milliseconds);
    m_busy = true;
    // A request can lengthen the window but never shorten it. With 10000 ms left, a request for
    // 6500 ms changes nothing; with 3000 ms left, the timer restarts at 6500. The logged line
    // belongs to the request that sets the end.
    if (!m_busyTimer->isActive() || m_busyTimer->remainingTime() < wait) {
        m_busyEndLine = endLine;
        m_busyTimer->start(wait);
    }
}

void WidgetDeviceList::endBusyWindow()
{
    // Cleared before the replay below, otherwise notice() would hold the same notice back again.
    m_busy = false;
    qDebug() << m_busyEndLine;
    if (m_droppedWhileBusy) {
        m_droppedWhileBusy = false;
        // Goes through the debounce like a fresh notice, so the devices are read only after that
        // further delay.
        notice(m_droppedInsert);
    }
}

// Connected by name in switchDevInfo(). A lone device that leaves and comes back under the same
// key within the window keeps its page, because the replayed notice finds it attached.
void WidgetDeviceList::onChangedUsbSpeed()
{
    qDebug() << "Enter onChangedUsbSpeed()";
    openBusyWindow(kUsbSpeedWindowMs, "Exit onChangedUsbSpeed()");
}

// Works like onChangedUsbSpeed() but with the longer window; it is reached from the multi-channel
// and the link mode signals.
void WidgetDeviceList::onMultiChannelChanged()
{
    qDebug() << "Enter onMultiChannelChanged()";
    openBusyWindow(kRelinkWindowMs, "Exit onMultiChannelChanged()");
}

void WidgetDeviceList::updateDebugState()
{
    openBusyWindow(kRelinkWindowMs, "Enter updateDebugState()");
}

// Passes the page's signal on as the list's own, so a listener connects once and is not affected
// when the page is replaced.
void WidgetDeviceList::onExitApp()
{
    emit notifyExitApp();
}

void WidgetDeviceList::onUpgradeFW()
{
    emit notifyUpgradeFW();
}

// Plain entries have no item widget, so the cast gives null and skips them. The pointers belong to
// the strip and must not be kept past the next updateDeviceListUi(), which clears it.
QList<WidgetDeviceListCell *> WidgetDeviceList::cells() const
{
    QList<WidgetDeviceListCell *> result;
    for (int row = 0; row < m_listWidgetDeviceList->count(); ++row) {
        if (auto *cell = qobject_cast<WidgetDeviceListCell *>(
                m_listWidgetDeviceList->itemWidget(m_listWidgetDeviceList->item(row))))
            result.append(cell);
    }
    return result;
}

void WidgetDeviceList::onListViewSelected(QModelIndex index)
{
    // An invalid index has row -1, for which there is no item.
    QListWidgetItem *item = m_listWidgetDeviceList->item(index.row());
    if (!item)
        return;
    // The key is taken now: the strip may be rebuilt before the selection is carried out.
    const QString key = item->data(Qt::WhatsThisRole).toString();
    // The old page stays visible while the box is up, but it no longer polls its device.
    stopMonitorPolling();
    // The box deletes itself on closing, which may happen before the timer fires; the QPointer is
    // then null and the lambda leaves it alone.
    QPointer<DlgNetworkMessageBox> waiting = new DlgNetworkMessageBox(this);
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    waiting->showWaitingMessage();
    waiting->show();
    for (WidgetDeviceListCell *cell : cells())
        cell->isDeviceSelected(false);
    // The pause returns control to the event loop, so the box can be painted before the page is
    // built on this same thread. With the list as context, the call is dropped if the list is
    // destroyed first.
    QTimer::singleShot(wyb::platform::Delays::scaledMs(kSelectDelayMs), this, [this, key, waiting] {
        selectDevice(key);
        if (waiting)
            waiting->close();
    });
}

void WidgetDeviceList::selectDevice(const QString &key)
{
    // Asks the SDK manager instead of using m_deviceMap, which can lag behind by the debounce time
    // or a busy window.
    const auto attached = UtilityToolSdkManager::getInstance()->getDeviceList();
    if (!attached.contains(key)) {
        // The clicked device left in the meantime; the hot-plug handling rebuilds the strip.
        // The shown device's page gets its polling back.
        if (attached.contains(m_currentKey))
            switchDevInfo(m_currentType, m_currentKey);
        // Also restores the selected look of the current cell, which the click had removed from
        // all cells.
        updateDeviceListUi();
        return;
    }
    const CORV_DEVICE_TYPE type = attached.value(key);
    // Only cells need this: their selected look is set by hand, while a plain entry follows the
    // selection of the list.
    if (isCellModel(type)) {
        for (int row = 0; row < m_listWidgetDeviceList->count(); ++row) {
            QListWidgetItem *item = m_listWidgetDeviceList->item(row);
            auto *cell
                = qobject_cast<WidgetDeviceListCell *>(m_listWidgetDeviceList->itemWidget(item));
            // Found by key rather than by the clicked row, as the strip may have been rebuilt
            // during the pause.
            if (cell && item->data(Qt::WhatsThisRole).toString() == key)
                cell->isDeviceSelected(true);
        }
    }
    // Sent while the old page is still the current one, and also when the clicked device was
    // already shown; its page is then built anew.
    emit onCorvDeviceChanged(type, key);
    switchDevInfo(type, key);
}

// Rebuilds the strip from m_deviceMap and marks the entry of m_currentKey, so both must be up to
// date before the call. It does not touch the information page.
void WidgetDeviceList::updateDeviceListUi()
{
    m_listWidgetDeviceList->clear();
    m_listWidgetDeviceList->setSpacing(1);
    // The spacing has just changed and with it the pitch, so the margin must be worked out again.
    static_cast<DeviceStrip *>(m_listWidgetDeviceList)->fitWholeEntries();
    // One counter for each model, all starting at zero.
    std::array<int, CORV_DEVICE_COUNT> counters {};
    for (auto it = m_deviceMap.constBegin(); it != m_deviceMap.constEnd(); ++it) {
        const int type = it.value();
        // An unknown type gets no entry, which also keeps the two array accesses below in range.
        if (type < 0 || type >= CORV_DEVICE_COUNT)
            continue;
        const StripRow &row = kStrip[static_cast<size_t>(type)];
        int &counter = counters[static_cast<size_t>(type)];
        // Three Belorn devices become "Belorn", "Belorn_1" and "Belorn_2". The numbers follow the
        // key order, so they can shift when one of the devices leaves.
        const QString modelText = counter == 0
            ? QLatin1String(row.code)
            : QStringLiteral("%1_%2").arg(QLatin1String(row.code)).arg(counter);
        ++counter;
        auto *item = new QListWidgetItem();
        item->setData(Qt::SizeHintRole, kEntrySize);
        // The role serves as storage for the device key, which the click handling and the
        // selection code read back from the item.
        item->setData(Qt::WhatsThisRole, it.key());
        if (isCellModel(type)) {
            // Copies for the lambdas below, which run long after the loop and its iterator are
            // gone.
            const QString key = it.key();
            const auto model = static_cast<CORV_DEVICE_TYPE>(type);
            // Entries start unselected; the current one is selected below.
            const QString deviceName = UtilityToolSdkManager::getInstance()->getDeviceNameById(key);
            auto *cell = new WidgetDeviceListCell(this, QLatin1String(row.normal),
                QLatin1String(row.selected), modelText, deviceName, false);
            // The entry draws no text of its own (its cell does): a screen reader reads the
            // cell's model and device name from the entry.
            item->setData(
                Qt::AccessibleTextRole, QStringLiteral("%1 %2").arg(modelText, deviceName));
            connect(cell, &WidgetDeviceListCell::notifyDeviceNameChanged, this,
                [this, cell, key, model](
                    const QString &suffix) { renameDevice(cell, key, model, suffix); });
            // Listeners get the product id of the model, not the key of the device.
            connect(cell, &WidgetDeviceListCell::notifyDeviceDeleted, this,
                [this, model] { emit notifyDeleteDevice(cellPid(model)); });
            // The item must be in the list before it can be given a widget.
            m_listWidgetDeviceList->insertItem(m_listWidgetDeviceList->count(), item);
            m_listWidgetDeviceList->setItemWidget(item, cell);
            continue;
        }
        // The QIcon takes ownership of the engine.
        const QIcon icon(new StripIconEngine(
            QLatin1String(row.normal), QLatin1String(row.selected), QLatin1String(row.disabled)));
        item->setData(Qt::DecorationRole, icon);
        // The text is aligned to the top, so the leading line break moves it down by one line.
        item->setData(Qt::DisplayRole,
            QStringLiteral("\n %1\n %2").arg(modelText, QLatin1String(row.productName)));
        item->setData(Qt::TextAlignmentRole, int(Qt::AlignTop));
        m_listWidgetDeviceList->insertItem(m_listWidgetDeviceList->count(), item);
    }
    m_listWidgetDeviceList->setIconSize(QSize(103, 75));
    for (int row = 0; row < m_listWidgetDeviceList->count(); ++row) {
        QListWidgetItem *item = m_listWidgetDeviceList->item(row);
        // Tests for containment, and an empty m_currentKey is contained in each key. The callers
        // keep it empty only while no device is attached, when there are no entries to match.
        if (item->data(Qt::WhatsThisRole).toString().indexOf(m_currentKey) == -1)
            continue;
        // Changes the current row without raising clicked(), so marking the entry does not start
        // another page change.
        m_listWidgetDeviceList->setCurrentRow(row);
        if (auto *cell
            = qobject_cast<WidgetDeviceListCell *>(m_listWidgetDeviceList->itemWidget(item)))
            cell->isDeviceSelected(true);
    }
    sendGaV4CaptureCardModel();
    // Two whole entries fit the strip, so scrolling is needed from the third device on.
    const bool scrollable = m_deviceMap.size() > 2;
    m_btnPosBack->setVisible(scrollable);
    m_btnPosNext->setVisible(scrollable);
}

void WidgetDeviceList::renameDevice(
    WidgetDeviceListCell *cell, const QString &key, CORV_DEVICE_TYPE type, const QString &suffix)
{
    WYBSDK::WybU16String name;
    // utf16() points into the string's own buffer; suffix stays alive and unchanged throughout
    // this call.
    name.setString(reinterpret_cast<const char16_t *>(suffix.utf16()));
    // The suffix goes to the renamed device itself, whichever capture card is open now.
    QString hardwareId = cellHardwareId(type);
    WybWYBDeviceController *controller
        = UtilityToolSdkManager::getInstance()->getDeviceController(hardwareId, key, QString());
    // A missing controller counts as a failure like any other non-zero status, and the cell then
    // goes back to its former name.
    const int status = controller ? controller->setSuffixName(name) : -11;
    if (status != 0) {
        cell->revertDeviceName();
        return;
    }
    // Sent only after the device has accepted the name.
    emit notifyRenameDevice(cellPid(type));
}

void WidgetDeviceList::sendGaV4CaptureCardModel()
{
    const QString country = systemCountryName();
    // One event for each attached device, with a result such as "Belorn (France)"; two devices of
    // one model are reported twice. As part of the strip's rebuild, this repeats after each
    // hot-plug.
    for (auto it = m_deviceMap.constBegin(); it != m_deviceMap.constEnd(); ++it) {
        DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
            QStringLiteral("CaptureCardModel"),
            { { QStringLiteral("Result"),
                QStringLiteral("%1 (%2)").arg(analyticsModelName(it.value()), country) } });
    }
}

void WidgetDeviceList::switchDevInfo(CORV_DEVICE_TYPE type, QString key)
{
    if (m_currentPage) {
        // Deleted later: the page may be the sender of the signal that led here.
        QWidget *old = m_currentPage;
        // Cleared before the teardown, so the forwarders no longer reach the old page, and it
        // stays null if no new page can be made.
        m_currentPage = nullptr;
        old->hide();
        // Takes the page out of the information area at once, although its deletion waits for the
        // event loop.
        old->setParent(nullptr);
        old->deleteLater();
    }
    // Recorded even when no page follows, since the strip and the hot-plug handlers go by the key.
    m_currentKey = key;
    m_currentType = type;
    const PageRow *row = pageRow(type);
    if (!row)
        return;
    PageArgs args { key, QString() };
    // This page works with two devices, so the id of the second is looked up by its product id.
    if (type == CORV_DEVICE_YADORN)
        args.secondKey
            = UtilityToolSdkManager::getInstance()->getDeviceIdByPid(QStringLiteral("07ca7501"));
    // Gives "WidgetBelornDevInfo" for Belorn. As the name is never empty, create() makes a blank
    // page under it when no maker is registered, and null can come only from a maker.
    const QString className = QStringLiteral("Widget%1DevInfo").arg(CorvModels::modelName(type));
    QWidget *page = PageFactory::instance().create(
        type, PageRole::DevInfo, m_widgetDeviceInfo, args, className);
    if (!page)
        return;
    // Connections are made anew for each page and end when the old page is deleted.
    if (row->exitApp)
        PageCalls::connectIfPresent(page, "notifyExitApp()", this, "onExitApp()");
    if (row->usbSpeed)
        PageCalls::connectIfPresent(page, "notifyChangedUsbSpeed()", this, "onChangedUsbSpeed()");
    if (row->multiChannel)
        PageCalls::connectIfPresent(
            page, "notifyMultiChannelChanged()", this, "onMultiChannelChanged()");
    if (row->hdcpChanged)
        PageCalls::connectIfPresent(page, "notifyHdcpChanged()", this, "onChangedUsbSpeed()");
    if (row->linkModeChanged)
        PageCalls::connectIfPresent(
            page, "notifyLinkModeChanged()", this, "onMultiChannelChanged()");
    // No layout manages the page, so it gets the size of its area here.
    page->setGeometry(0, 0, m_widgetDeviceInfo->width(), m_widgetDeviceInfo->height());
    page->show();
    // Set last, so the forwarders see the page only once it is connected and shown.
    m_currentPage = page;
}

// Goes by m_currentType, not by the key, so it still works when the shown device is no longer
// attached. The call is direct: the page's method has run when this returns.
void WidgetDeviceList::stopMonitorPolling()
{
    const PageRow *row = pageRow(m_currentType);
    if (row && row->stop && m_currentPage)
        PageCalls::invoke(m_currentPage, "stopMonitorDeviceState");
}

void WidgetDeviceList::updateTranslate()
{
    const PageRow *row = pageRow(m_currentType);
    if (row && row->translate && m_currentPage)
        PageCalls::invoke(m_currentPage, "updateTranslate");
    // Runs after the page has changed its texts, and also when there is no page to translate.
    AccessibleNames::refresh(this);
}

void WidgetDeviceList::updateCdcState(CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state)
{
    Q_UNUSED(type); // the state concerns the shown device
    const PageRow *row = pageRow(m_currentType);
    // The type name in Q_ARG becomes part of the signature looked up,
    // "updateDeviceState(DEVICE_CDC_STATE)"; a page that declares its parameter under another name
    // is not called.
    if (row && row->state && m_currentPage)
        PageCalls::invoke(m_currentPage, "updateDeviceState", Q_ARG(DEVICE_CDC_STATE, state));
}
