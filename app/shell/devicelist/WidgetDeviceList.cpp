// Device list: hot-plug handling, the strip of entries and the information page of the shown
// device.
#include "shell/devicelist/WidgetDeviceList.h"
#include "ui/AccessibleNames.h"

#include "catalog/DevicePage.h"
#include "catalog/ModelCatalog.h"
#include "catalog/PageFactory.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/devicelist/WidgetDeviceListCell.h"
#include "ui/ItemWidgetList.h"
#include "ui/PageRetirement.h"
#include "ui/Palette.h"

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
    // The strip's row icon hands this engine only three paths. Nothing is read here, so building a
    // row costs no decoding.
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
    // Answers without touching the files. Asking m_icon instead would make an entry that has not
    // been drawn yet look as if it had no picture.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("StripIconEngine"); }
    // The copy starts from the three paths, not from m_icon, so a copied icon loads its pictures
    // for itself on first use.
    QIconEngine *clone() const override
    {
        return new StripIconEngine(m_normal, m_selected, m_disabled);
    }

private:
    // Painting, size queries and pixmap requests come through here, so whichever is first adds the
    // three files. Once they are in, later calls return the same m_icon.
    const QIcon &icon()
    {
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

// These four are unscaled lengths. Each passes through Delays::scaledMs() before it reaches a
// timer, so a comparison with a timer's remaining time needs the scaled value too.
constexpr int kDebounceMs = 2500;
constexpr int kUsbSpeedWindowMs = 6500;
constexpr int kRelinkWindowMs = 12000;
constexpr int kSelectDelayMs = 300;
// Used both as the size hint of the rows and for the pitch in fitWholeEntries(). If the two
// differed, the viewport would no longer end at the edge of an entry.
const QSize kEntrySize(265, 65);

// Returns the territory's name as text, such as "Germany", not a two-letter code.
QString systemCountryName()
{
    return QLocale::territoryToString(QLocale::system().territory());
}

// The horizontal bar has zero height, so it is not seen, but it still has to work: the two scroll
// buttons move the strip by setting its value.
const char *const kStripStyle
    = "QListWidget{border:none;background:transparent;color:rgb(90,90,90);font-size:12px;}"
      "QListWidget::item:selected{background:transparent;color:rgb(255,255,255);}"
      "QListWidget::item:hover{background:transparent;color:rgb(255,255,255);"
      "border:1px solid " TAVRIN_ACCENT_HEX ";border-radius:2px;}"
      "QScrollBar:horizontal{height:0px;}"
      "QScrollBar::handle:horizontal{width:5px;background:" TAVRIN_ACCENT ";}"
      "QScrollBar:vertical{width:5px;background:white;}"
      "QScrollBar::handle:vertical{height:5px;background:" TAVRIN_ACCENT ";}";

// The strip shows whole entries only: its viewport ends after the last entry that fits, so no
// entry is cut off beside the scroll button, and it scrolls by whole entries.
class DeviceStrip : public ItemWidgetList
{
public:
    explicit DeviceStrip(QWidget *parent)
        : ItemWidgetList(parent)
    {
        // Makes one step of the horizontal bar one entry, the unit in which scrollBy() in initUi()
        // counts.
        setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        // A long product name takes a second line rather than being cut short.
        setWordWrap(true);
        setTextElideMode(Qt::ElideNone);
    }

    // Entries sit `spacing` apart and from the edges; call again when the spacing changes.
    void fitWholeEntries()
    {
        // Example: at width 566 with spacing 1 the pitch is 266, (566 - 1) / 266 gives 2 whole
        // entries, and the right margin is 566 - (2 * 266 + 1) = 33. A strip narrower than one
        // entry still counts one, and its margin stops at 0.
        const int pitch = kEntrySize.width() + spacing();
        const int whole = qMax(1, (width() - spacing()) / pitch);
        setViewportMargins(0, 0, qMax(0, width() - (whole * pitch + spacing())), 0);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The margin is derived from the widget's own width, which margins do not change. Were it
        // taken from the viewport, every new margin would alter the input of the next calculation.
        fitWholeEntries();
        ItemWidgetList::resizeEvent(event);
    }
};

// Builds a button owned by `parent`. The single arg() call fills all three %1 places, so `image`
// is the base name the states share: "component_btn_back" leads to component_btn_back_n, _m on
// hover and _c while pressed.
QPushButton *scrollButton(QWidget *parent, const char *name, const char *image, int x)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 25, 24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton{background-image:url(:/images/%1_n.svg);color:white;"
                       "border:none;font-size:11px;}"
                       "QPushButton:hover{background-image:url(:/images/%1_m.svg);}"
                       "QPushButton:pressed{background-image:url(:/images/%1_c.svg);}")
            .arg(QLatin1String(image)));
    return button;
}

} // namespace

// The order matters: setupUi() creates the widgets, initUi() connects them and creates the timers,
// and only then may initData() show a page and fill the strip. initUEC() needs none of these.
WidgetDeviceList::WidgetDeviceList(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    initUi();
    initData();
    initUEC();
}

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

    // The member is a plain QListWidget pointer, but updateDeviceListUi() casts it to DeviceStrip
    // without a check, so the object created here has to stay a DeviceStrip.
    m_listWidgetDeviceList = new DeviceStrip(this);
    m_listWidgetDeviceList->setObjectName(QStringLiteral("listWidgetDeviceList"));
    // The strip spans x 24 to 590. The 24-pixel scroll buttons at 0 and 590 fill the rest of the
    // width of 614, so a change to one of these numbers affects the others.
    m_listWidgetDeviceList->setGeometry(24, 0, 566, 75);
    m_listWidgetDeviceList->setFocusPolicy(Qt::NoFocus);
    m_listWidgetDeviceList->setSpacing(0);
    m_listWidgetDeviceList->setStyleSheet(QLatin1String(kStripStyle));

    m_widgetDeviceInfo = new QWidget(this);
    m_widgetDeviceInfo->setObjectName(QStringLiteral("widgetDeviceInfo"));
    m_widgetDeviceInfo->setGeometry(0, 99, 614, 432);

    m_btnPosBack = scrollButton(this, "btnPosBack", "component_btn_back", 0);
    m_btnPosNext = scrollButton(this, "btnPosNext", "component_btn_next", 590);
}

void WidgetDeviceList::initUi()
{
    m_listWidgetDeviceList->setFlow(QListView::LeftToRight);
    m_listWidgetDeviceList->setWrapping(false);
    connect(
        m_listWidgetDeviceList, &QListWidget::clicked, this, &WidgetDeviceList::onListViewSelected);
    // The strip scrolls by entries: a click moves it by one whole entry.
    auto scrollBy = [this](int entries) {
        QScrollBar *bar = m_listWidgetDeviceList->horizontalScrollBar();
        bar->setValue(bar->value() + entries); // the scroll bar keeps the value in its range
    };
    connect(m_btnPosBack, &QPushButton::clicked, this, [scrollBy] { scrollBy(-1); });
    connect(m_btnPosNext, &QPushButton::clicked, this, [scrollBy] { scrollBy(1); });

    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    // The kind is read when the timer fires, so the latest notice decides and not the one that
    // first started the wait.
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
    // Registered before the devices are read: a device that arrives in between is then still
    // announced. Its notice is queued, so it is handled after construction, once the event loop
    // runs.
    m_hotplugHandle = WybDeviceManager::registerHotplugCallback(&WidgetDeviceList::deviceCB, this);
    m_deviceMap = UtilityToolSdkManager::getInstance()->getDeviceList();
    // The page comes before the strip because switchDevInfo() sets m_currentKey, which
    // updateDeviceListUi() uses to pick the selected row.
    if (!m_deviceMap.isEmpty())
        switchDevInfo(m_deviceMap.first(), m_deviceMap.firstKey());
    updateDeviceListUi();
}

void WidgetDeviceList::initUEC()
{
    // Without consent neither the computer's description is collected nor the country event sent
    // from here.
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
    // Started only after `done` is connected, so the end of the collection cannot pass unnoticed.
    m_collectSystemInfo.exec();
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        QStringLiteral("User"), { { QStringLiteral("Country"), systemCountryName() } });
}

// `context` has to be the list passed at registration. The device id is only logged: the handlers
// read the whole device list again, so several events can be folded into one handling.
void WidgetDeviceList::deviceCB(
    WybDeviceType type, WybDeviceEvent event, const char *id, void *context)
{
    Q_UNUSED(type);
    // Any event other than Arrived is treated as a removal.
    const bool arrived = event == WybDeviceEvent::Arrived;
    qDebug() << (arrived ? "device insert" : "device remove") << (id ? id : "");
    // Runs under the SDK's callback lock on its notification thread: only post to the list.
    auto *list = static_cast<WidgetDeviceList *>(context);
    // The slots are looked up by name at run time, so renaming one means changing the string here
    // as well; the compiler would not notice. Queuing moves the work to the GUI thread, and Qt
    // discards a call still queued when the list is destroyed.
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

// Each notice restarts the debounce, so a burst ends in one handling. Unscaled example: a removal
// at 0 ms and an arrival at 1000 ms lead to a single handleInsert() at 3500 ms. During a busy
// window no timer starts; only the kind of the latest notice is kept for endBusyWindow().
void WidgetDeviceList::notice(bool arrived)
{
    if (m_busy) {
        m_droppedWhileBusy = true;
        m_droppedInsert = arrived;
        return;
    }
    m_pendingInsert = arrived;
    m_debounce->start(wyb::platform::Delays::scaledMs(kDebounceMs));
}

// A pending insert also gives -1, because the one timer serves both kinds and m_pendingInsert
// tells them apart.
int WidgetDeviceList::removalDueInMs() const
{
    if (!m_debounce || !m_debounce->isActive() || m_pendingInsert)
        return -1;
    return m_debounce->remainingTime();
}

// Example: with A shown, plugging in B makes two devices, so `decide` is false and A's page stays.
// If A was swapped for B within one debounce, the map holds only B, A's key is not in it, and the
// page switches to B.
void WidgetDeviceList::handleInsert()
{
    m_deviceMap = UtilityToolSdkManager::getInstance()->getDeviceList();
    // With one device, or none shown, the shown device must be the attached one; with several
    // attached the user's choice stays.
    const bool decide = m_deviceMap.size() == 1 || m_currentKey.isEmpty();
    if (decide && !m_deviceMap.contains(m_currentKey)) {
        emit onCorvDeviceInsertorRemove();
        if (!m_deviceMap.isEmpty())
            switchDevInfo(m_deviceMap.first(), m_deviceMap.firstKey());
    }
    updateDeviceListUi();
}

// Three outcomes: no device left, the shown device gone while others remain, or another device
// gone. In the last case the page is left alone and only the strip is rebuilt.
void WidgetDeviceList::handleRemove()
{
    m_deviceMap = UtilityToolSdkManager::getInstance()->getDeviceList();
    if (m_deviceMap.isEmpty()) {
        // The last page stays visible with its polling stopped until a device comes back.
        stopMonitorPolling();
        // The empty key makes the next arrival count as "none shown", so handleInsert() builds a
        // new page even when the same device returns. It is cleared before the signal, so a
        // directly connected receiver that asks currentKey() gets the empty key.
        m_currentKey.clear();
        emit onCorvDeviceInsertorRemove();
    } else if (!m_deviceMap.contains(m_currentKey)) {
        stopMonitorPolling();
        emit onCorvDeviceInsertorRemove();
        switchDevInfo(m_deviceMap.first(), m_deviceMap.firstKey());
    }
    updateDeviceListUi();
}

// Until the window ends, notice() stores hot-plug events instead of handling them. `endLine` is
// kept as a bare pointer and logged later, so it must outlive the window; the callers pass string
// literals.
void WidgetDeviceList::openBusyWindow(int milliseconds, const char *endLine)
{
    const int wait = wyb::platform::Delays::scaledMs(milliseconds);
    m_busy = true;
    // A window may be extended but not shortened. Unscaled example: with 9000 ms left, a request
    // for 6500 ms changes nothing; with 4000 ms left, the timer restarts at 6500 ms and takes over
    // the new log line.
    if (!m_busyTimer->isActive() || m_busyTimer->remainingTime() < wait) {
        m_busyEndLine = endLine;
        m_busyTimer->start(wait);
    }
}

void WidgetDeviceList::endBusyWindow()
{
    // Cleared before the replay below; otherwise notice() would store the event again instead of
    // starting the debounce. The replay waits out a full debounce from this point.
    m_busy = false;
    qDebug() << m_busyEndLine;
    if (m_droppedWhileBusy) {
        m_droppedWhileBusy = false;
        notice(m_droppedInsert);
    }
}

// switchDevInfo() also connects a page's HDCP change to this slot, so both kinds of change hold
// events back equally long.
void WidgetDeviceList::onChangedUsbSpeed()
{
    qDebug() << "Enter onChangedUsbSpeed()";
    openBusyWindow(kUsbSpeedWindowMs, "Exit onChangedUsbSpeed()");
}

// Also the target of a page's link mode change; see switchDevInfo().
void WidgetDeviceList::onMultiChannelChanged()
{
    qDebug() << "Enter onMultiChannelChanged()";
    openBusyWindow(kRelinkWindowMs, "Exit onMultiChannelChanged()");
}

void WidgetDeviceList::updateDebugState()
{
    openBusyWindow(kRelinkWindowMs, "Enter updateDebugState()");
}

void WidgetDeviceList::onExitApp()
{
    emit notifyExitApp();
}

void WidgetDeviceList::onUpgradeFW()
{
    emit notifyUpgradeFW();
}

// Rows drawn by the icon engine have no item widget, so they fail the cast and are left out. The
// result may therefore be shorter than the strip, and an index into it is not a row number. The
// pointers hold only until the next rebuild.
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
    QListWidgetItem *item = m_listWidgetDeviceList->item(index.row());
    if (!item)
        return;
    // The key is taken now: the strip may be rebuilt before the selection is carried out.
    const QString key = item->data(Qt::WhatsThisRole).toString();
    // Polling stops before the wait, while m_currentPage is still the old page. selectDevice()
    // then builds a new page, for the clicked device or again for the shown one if the clicked one
    // has left.
    stopMonitorPolling();
    QPointer<DlgNetworkMessageBox> waiting = new DlgNetworkMessageBox(this);
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    waiting->showWaitingMessage();
    waiting->show();
    for (WidgetDeviceListCell *cell : cells())
        cell->isDeviceSelected(false);
    // The delay lets the event loop show the waiting box before the page is built. With the list
    // as context the call is dropped if the list goes first. `waiting` is a QPointer because the
    // box deletes itself on closing and may be gone by then.
    QTimer::singleShot(wyb::platform::Delays::scaledMs(kSelectDelayMs), this, [this, key, waiting] {
        selectDevice(key);
        if (waiting)
            waiting->close();
    });
}

void WidgetDeviceList::selectDevice(const QString &key)
{
    // Asks the SDK manager again instead of using m_deviceMap, which can lag behind by the
    // debounce or a busy window.
    const auto attached = UtilityToolSdkManager::getInstance()->getDeviceList();
    if (!attached.contains(key)) {
        // The clicked device left in the meantime; the hot-plug handling rebuilds the strip.
        // The shown device's page gets its polling back.
        if (attached.contains(m_currentKey))
            switchDevInfo(m_currentType, m_currentKey);
        // The click cleared the highlight of the cells; the rebuild selects the shown device's row
        // again.
        updateDeviceListUi();
        return;
    }
    const CORV_DEVICE_TYPE type = attached.value(key);
    const ModelEntry *entry = ModelCatalog::find(type);
    // Only models with a cell widget need this. For the other rows the list widget's own selection
    // switches picture and text colour.
    if (entry && entry->strip.cellPid) {
        for (int row = 0; row < m_listWidgetDeviceList->count(); ++row) {
            QListWidgetItem *item = m_listWidgetDeviceList->item(row);
            auto *cell
                = qobject_cast<WidgetDeviceListCell *>(m_listWidgetDeviceList->itemWidget(item));
            if (cell && item->data(Qt::WhatsThisRole).toString() == key)
                cell->isDeviceSelected(true);
        }
    }
    // Sent before the switch, so a directly connected receiver still finds the previous device in
    // currentKey() and currentPage().
    emit onCorvDeviceChanged(type, key);
    switchDevInfo(type, key);
}

void WidgetDeviceList::updateDeviceListUi()
{
    // Removes the rows together with their cell widgets, so no cell pointer may be kept across a
    // rebuild.
    m_listWidgetDeviceList->clear();
    m_listWidgetDeviceList->setSpacing(1);
    // The spacing has just changed and a resize need not follow, so the margin is worked out again
    // here.
    static_cast<DeviceStrip *>(m_listWidgetDeviceList)->fitWholeEntries();
    std::array<int, CORV_DEVICE_COUNT> counters {};
    for (auto it = m_deviceMap.constBegin(); it != m_deviceMap.constEnd(); ++it) {
        const int type = it.value();
        const ModelEntry *entry = ModelCatalog::find(type);
        if (!entry)
            continue;
        const StripEntry &row = entry->strip;
        int &counter = counters[static_cast<size_t>(type)];
        // Numbers devices of one type in the key order of the map: for a code "AB" the first shows
        // "AB", the second "AB_1", the third "AB_2". The cell cuts this number off again before it
        // opens the rename dialog.
        const QString modelText = counter == 0
            ? QLatin1String(row.code)
            : QStringLiteral("%1_%2").arg(QLatin1String(row.code)).arg(counter);
        ++counter;
        auto *item = new QListWidgetItem();
        item->setData(Qt::SizeHintRole, kEntrySize);
        item->setData(Qt::WhatsThisRole, it.key());
        if (row.cellPid) {
            const QString key = it.key();
            const auto model = static_cast<CORV_DEVICE_TYPE>(type);
            // Entries start unselected; the current one is selected below.
            const QString deviceName = UtilityToolSdkManager::getInstance()->getDeviceNameById(key);
            auto *cell = new WidgetDeviceListCell(this, QLatin1String(row.normal),
                QLatin1String(row.selected), modelText, deviceName, false);
            // The raw `cell` pointer is usable in the handler because the cell itself is the
            // sender, and the connection ends with it. Key and model are copied, since the map may
            // have changed by the time of a rename.
            connect(cell, &WidgetDeviceListCell::notifyDeviceNameChanged, this,
                [this, cell, key, model](
                    const QString &suffix) { renameDevice(cell, key, model, suffix); });
            connect(cell, &WidgetDeviceListCell::notifyDeviceDeleted, this,
                [this, row] { emit notifyDeleteDevice(QLatin1String(row.cellPid)); });
            // The row has to be in the list before setItemWidget() can attach a widget to it.
            m_listWidgetDeviceList->insertItem(m_listWidgetDeviceList->count(), item);
            m_listWidgetDeviceList->setItemWidget(item, cell);
            continue;
        }
        // QIcon takes ownership of the engine.
        const QIcon icon(new StripIconEngine(
            QLatin1String(row.normal), QLatin1String(row.selected), QLatin1String(row.disabled)));
        item->setData(Qt::DecorationRole, icon);
        // The leading line break leaves the first line empty and so moves the top-aligned text
        // down beside the picture.
        item->setData(Qt::DisplayRole,
            QStringLiteral("\n %1\n %2").arg(modelText, QLatin1String(row.productName)));
        item->setData(Qt::TextAlignmentRole, int(Qt::AlignTop));
        m_listWidgetDeviceList->insertItem(m_listWidgetDeviceList->count(), item);
    }
    m_listWidgetDeviceList->setIconSize(QSize(103, 75));
    for (int row = 0; row < m_listWidgetDeviceList->count(); ++row) {
        QListWidgetItem *item = m_listWidgetDeviceList->item(row);
        if (item->data(Qt::WhatsThisRole).toString().indexOf(m_currentKey) == -1)
            continue;
        m_listWidgetDeviceList->setCurrentRow(row);
        if (auto *cell
            = qobject_cast<WidgetDeviceListCell *>(m_listWidgetDeviceList->itemWidget(item)))
            cell->isDeviceSelected(true);
    }
    sendGaV4CaptureCardModel();
    // Two entries fit at the strip's width of 566, so the buttons appear from the third device on.
    const bool scrollable = m_deviceMap.size() > 2;
    m_btnPosBack->setVisible(scrollable);
    m_btnPosNext->setVisible(scrollable);
}

// The cell already shows the new name when this runs. Every failure therefore has to call
// revertDeviceName(), or the strip would show a name the device did not take.
void WidgetDeviceList::renameDevice(
    WidgetDeviceListCell *cell, const QString &key, CORV_DEVICE_TYPE type, const QString &suffix)
{
    WYBSDK::WybU16String name;
    name.setString(reinterpret_cast<const char16_t *>(suffix.utf16()));
    const ModelEntry *entry = ModelCatalog::find(type);
    if (!entry || !entry->strip.cellPid) {
        cell->revertDeviceName();
        return;
    }
    // The suffix goes to the renamed device itself, whichever capture card is open now.
    QString hardwareId = QLatin1String(entry->strip.cellHardwareId);
    WybWYBDeviceController *controller
        = UtilityToolSdkManager::getInstance()->getDeviceController(hardwareId, key, QString());
    // A missing controller is turned into a nonzero status, so it takes the same way back as a
    // refusal by the device.
    const int status = controller ? controller->setSuffixName(name) : -11;
    if (status != 0) {
        cell->revertDeviceName();
        return;
    }
    emit notifyRenameDevice(QLatin1String(entry->strip.cellPid));
}

void WidgetDeviceList::sendGaV4CaptureCardModel()
{
    const QString country = systemCountryName();
    for (auto it = m_deviceMap.constBegin(); it != m_deviceMap.constEnd(); ++it) {
        const ModelEntry *entry = ModelCatalog::find(it.value());
        const QString model = entry ? QLatin1String(entry->analyticsName) : QString();
        // The two-argument arg() fills both places in one pass, so a percent sign inside the model
        // name is not read as a placeholder.
        DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(Analytics::CaptureCardModel,
            { { Analytics::Result, QStringLiteral("%1 (%2)").arg(model, country) } });
    }
}

// Builds a new page even when `key` is already shown; selectDevice() relies on this to restart a
// page whose polling was stopped. `key` is taken by value, so passing m_currentKey itself is fine.
void WidgetDeviceList::switchDevInfo(CORV_DEVICE_TYPE type, QString key)
{
    if (m_currentPage) {
        // Deleted later: the page may be the sender of the signal that led here, or a window of
        // it may run a loop of its own.
        QWidget *old = m_currentPage;
        // Cleared first, so anything that asks for the current page while the old one is being
        // hidden and detached gets nullptr.
        m_currentPage = nullptr;
        old->hide();
        old->setParent(nullptr);
        // From here a late signal of the old page can no longer open a busy window or ask the
        // application to exit.
        old->disconnect(this);
        PageRetirement::retire(old);
    }
    // Set even when no page can be made below. The device then counts as shown, while
    // currentLinks() returns nullptr because there is no page.
    m_currentKey = key;
    m_currentType = type;
    const ModelEntry *entry = ModelCatalog::find(type);
    if (!entry)
        return;
    PageArgs args { key, QString() };
    // Some models have a second function with an id of its own, and their page receives both keys.
    // For the others secondKey stays empty.
    if (entry->hardware.secondFunctionPid)
        args.secondKey = UtilityToolSdkManager::getInstance()->getDeviceIdByPid(
            QLatin1String(entry->hardware.secondFunctionPid));
    DevicePage *page
        = PageFactory::instance().createPage(type, PageRole::DevInfo, m_widgetDeviceInfo, args);
    if (!page)
        return;
    // The catalogue entry decides which signals of the page are connected; signals it does not
    // list have no effect here.
    const InfoPageLinks &links = entry->info;
    if (links.exitApp)
        connect(page, &DevicePage::notifyExitApp, this, &WidgetDeviceList::onExitApp);
    if (links.usbSpeed)
        connect(
            page, &DevicePage::notifyChangedUsbSpeed, this, &WidgetDeviceList::onChangedUsbSpeed);
    if (links.multiChannel)
        connect(page, &DevicePage::notifyMultiChannelChanged, this,
            &WidgetDeviceList::onMultiChannelChanged);
    if (links.hdcpChanged)
        connect(page, &DevicePage::notifyHdcpChanged, this, &WidgetDeviceList::onChangedUsbSpeed);
    if (links.linkModeChanged)
        connect(page, &DevicePage::notifyLinkModeChanged, this,
            &WidgetDeviceList::onMultiChannelChanged);
    page->setGeometry(0, 0, m_widgetDeviceInfo->width(), m_widgetDeviceInfo->height());
    page->show();
    m_currentPage = page;
}

// m_currentType outlives its page, so the page is checked too. Callers rely on this: a result
// other than nullptr means m_currentPage may be used.
const InfoPageLinks *WidgetDeviceList::currentLinks() const
{
    const ModelEntry *entry = ModelCatalog::find(m_currentType);
    return entry && m_currentPage ? &entry->info : nullptr;
}

void WidgetDeviceList::stopMonitorPolling()
{
    const InfoPageLinks *links = currentLinks();
    if (links && links->stop)
        m_currentPage->stopMonitorDeviceState();
}

// Texts set through tr() do not follow a language change by themselves, so title, page and cells
// are set again. Plain rows hold only catalogue texts and are not touched.
void WidgetDeviceList::updateTranslate()
{
    setWindowTitle(tr("Form"));
    const InfoPageLinks *links = currentLinks();
    if (links && links->translate)
        m_currentPage->updateTranslate();
    for (WidgetDeviceListCell *cell : cells())
        cell->retranslateUi();
    AccessibleNames::refresh(this);
}

void WidgetDeviceList::updateCdcState(CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state)
{
    Q_UNUSED(type); // the state concerns the shown device
    const InfoPageLinks *links = currentLinks();
    if (links && links->state)
        m_currentPage->updateDeviceState(state);
}
