// The device list on the simulated all-models bus: the strip, hot-plug with its debounce and busy
// windows, the delayed row selection and the rename of a cell model.
#include "LoopbackHttpServer.h"
#include "SimSdk.h"

#include "catalog/DevicePage.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/devicelist/DlgDeviceRename.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/devicelist/WidgetDeviceListCell.h"
#include "ui/AccessibleNames.h"

#include "wybplatform/Delays.h"
#include "wybsdk/WybDeviceManager.h"

#include <QAccessible>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using apptest::SimSdkEnvironment;
using wyb::platform::Delays;

namespace {

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

UtilityToolSdkManager *bridge()
{
    return UtilityToolSdkManager::getInstance();
}

// The bound is on a wait for what is due, not a measure of speed: a loaded machine under a
// sanitizer takes seconds for a hot-plug to pass through the SDK.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QTest::qWait(5);
    return done();
}

// The simulated device behind a listed video key.
std::shared_ptr<wyb::platform::sim::SimUsbDevice> simDeviceOf(const QString &key)
{
    WYBSDK::WybList<WYBSDK::Device::WybVideoSourceDevice> videos;
    WYBSDK::Device::Manager::WybDeviceManager::getVideoSourceDeviceList(videos);
    for (unsigned long i = 0; i < videos.size(); ++i) {
        if (QString::fromUtf8(videos.at(i).id.getString()) != key)
            continue;
        const auto pid = QRegularExpression(QStringLiteral("pid_([0-9a-f]{4})"))
                             .match(QString::fromUtf8(videos.at(i).path.getString()));
        return apptest::simDevice(static_cast<std::uint16_t>(pid.captured(1).toUInt(nullptr, 16)));
    }
    return nullptr;
}

QListWidget *strip(WidgetDeviceList &list)
{
    return list.findChild<QListWidget *>(QStringLiteral("listWidgetDeviceList"));
}

QString keyOfRow(WidgetDeviceList &list, int row)
{
    return strip(list)->item(row)->data(Qt::WhatsThisRole).toString();
}

WidgetDeviceListCell *cellOf(WidgetDeviceList &list, CORV_DEVICE_TYPE type)
{
    QListWidget *s = strip(list);
    const QString key = list.deviceMap().key(type);
    for (int row = 0; row < s->count(); ++row) {
        if (keyOfRow(list, row) == key)
            return qobject_cast<WidgetDeviceListCell *>(s->itemWidget(s->item(row)));
    }
    return nullptr;
}

// Each test restores the time scale of the test run and the attached devices.
class DeviceList : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Delays::setScale(m_scale);
        for (const auto &device : m_removed)
            SimSdkEnvironment::bus->add(device);
        waitFor([] { return bridge()->getDeviceList().size() == m_fullSize; });
    }

    void detach(const QString &key)
    {
        auto device = simDeviceOf(key);
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(SimSdkEnvironment::bus->remove(device));
        m_removed.push_back(device);
        ASSERT_TRUE(waitFor([&] { return !bridge()->getDeviceList().contains(key); }));
    }

    void reattachAll(int expectedSize)
    {
        for (const auto &device : m_removed)
            ASSERT_EQ(SimSdkEnvironment::bus->add(device), 0);
        m_removed.clear();
        ASSERT_TRUE(waitFor([&] { return bridge()->getDeviceList().size() == expectedSize; }));
    }

    static void SetUpTestSuite() { m_fullSize = bridge()->getDeviceList().size(); }

    const double m_scale = Delays::scale();
    std::vector<std::shared_ptr<wyb::platform::sim::SimUsbDevice>> m_removed;
    static inline qsizetype m_fullSize = 0;
};

} // namespace

TEST_F(DeviceList, ShowsEveryModelInKeyOrderWithPictureAndName)
{
    WidgetDeviceList list;
    const auto devices = bridge()->getDeviceList();
    ASSERT_GE(devices.size(), 30);
    QListWidget *s = strip(list);
    ASSERT_EQ(s->count(), devices.size());
    QStringList modelTexts;
    for (int row = 0; row < s->count(); ++row) {
        const QString key = devices.keys().at(row);
        SCOPED_TRACE(CorvModels::modelName(devices.value(key)).toStdString());
        EXPECT_EQ(keyOfRow(list, row), key);
        QListWidgetItem *item = s->item(row);
        if (auto *cell = qobject_cast<WidgetDeviceListCell *>(s->itemWidget(item))) {
            auto *picture = cell->findChild<QLabel *>(QStringLiteral("imgDevice"));
            EXPECT_FALSE(picture->pixmap().isNull());
            modelTexts << cell->findChild<QLabel *>(QStringLiteral("lblDeviceType"))->text();
            EXPECT_EQ(cell->findChild<QLabel *>(QStringLiteral("lblDeviceName"))->text(),
                bridge()->getDeviceNameById(key));
            continue;
        }
        const QIcon icon = item->data(Qt::DecorationRole).value<QIcon>();
        EXPECT_FALSE(icon.pixmap(QSize(103, 75)).isNull());
        const QStringList lines = item->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3);
        modelTexts << lines.at(1).trimmed();
        EXPECT_FALSE(lines.at(2).trimmed().isEmpty()); // the product name
    }
    // Models attached twice are numbered per model; models sharing a code are not.
    EXPECT_TRUE(modelTexts.contains(QStringLiteral("Belorn")));
    EXPECT_TRUE(modelTexts.contains(QStringLiteral("Belorn_1")));
    EXPECT_EQ(modelTexts.count(QStringLiteral("RalornD")), 2);
    EXPECT_EQ(modelTexts.count(QStringLiteral("Kelorn")), 2);
    EXPECT_EQ(modelTexts.count(QStringLiteral("DarreskD")), 2);

    // The first device is shown: its row is current and its page fills the information area.
    EXPECT_EQ(list.currentKey(), devices.firstKey());
    EXPECT_EQ(s->currentRow(), 0);
    ASSERT_NE(list.currentPage(), nullptr);
    EXPECT_EQ(list.currentPage()->objectName(),
        QStringLiteral("Widget%1DevInfo").arg(CorvModels::modelName(devices.first())));
    EXPECT_EQ(list.currentPage()->size(), QSize(614, 432));
    EXPECT_TRUE(list.findChild<QPushButton *>(QStringLiteral("btnPosNext"))->isVisibleTo(&list));
}

// Between the scroll buttons the strip shows whole entries only, also after scrolling, and each
// button moves it by one entry.
TEST_F(DeviceList, StripShowsWholeEntriesAndScrollsByEntries)
{
    WidgetDeviceList list;
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QListWidget *s = strip(list);
    ASSERT_GE(s->count(), 4);
    EXPECT_EQ(s->geometry(), QRect(24, 0, 566, 75));
    // Rows wholly in view; a row partly in view fails the test.
    auto wholeRowsInView = [&] {
        QList<int> rows;
        const QRect view = s->viewport()->rect();
        for (int row = 0; row < s->count(); ++row) {
            const QRect entry = s->visualItemRect(s->item(row));
            if (view.contains(entry))
                rows << row;
            else
                EXPECT_FALSE(view.intersects(entry)) << "row " << row << " is cut off";
        }
        return rows;
    };
    EXPECT_EQ(wholeRowsInView(), QList<int>({ 0, 1 }));
    // The viewport ends at the scroll button's edge or before it.
    EXPECT_LE(s->viewport()->mapTo(&list, QPoint(s->viewport()->width(), 0)).x(), 590);

    auto *next = list.findChild<QPushButton *>(QStringLiteral("btnPosNext"));
    auto *back = list.findChild<QPushButton *>(QStringLiteral("btnPosBack"));
    next->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(wholeRowsInView(), QList<int>({ 1, 2 }));
    next->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(wholeRowsInView(), QList<int>({ 2, 3 }));
    back->click();
    back->click();
    back->click(); // not before the first entry
    QCoreApplication::processEvents();
    EXPECT_EQ(wholeRowsInView(), QList<int>({ 0, 1 }));
}

TEST_F(DeviceList, FollowsARemovalAndAnArrivalAfterTheDebounce)
{
    Delays::setScale(0.1); // a 250 ms debounce
    WidgetDeviceList list;
    QSignalSpy changed(&list, &WidgetDeviceList::onCorvDeviceInsertorRemove);
    const qsizetype size = list.deviceMap().size();
    const QString shown = list.currentKey();
    // When the list followed, counted from the removal: a lower bound, which a loaded machine
    // only lengthens. (A check that the list still shows the device once the bus has dropped it
    // would race the debounce when the machine is slow to come back to the test.)
    QElapsedTimer sinceRemoval;
    qint64 followedAfterMs = -1;
    QObject::connect(&list, &WidgetDeviceList::onCorvDeviceInsertorRemove, &list, [&] {
        if (followedAfterMs < 0)
            followedAfterMs = sinceRemoval.elapsed();
    });

    sinceRemoval.start();
    detach(shown);
    ASSERT_TRUE(waitFor([&] { return strip(list)->count() == size - 1; }));
    EXPECT_EQ(changed.count(), 1);
    // Not before the debounce (less the early firing a coarse timer allows).
    EXPECT_GE(followedAfterMs, Delays::scaledMs(2500) * 9 / 10);
    EXPECT_FALSE(list.deviceMap().contains(shown));
    EXPECT_EQ(list.currentKey(), list.deviceMap().firstKey());
    EXPECT_EQ(strip(list)->currentRow(), 0);

    // An arrival while another device is shown keeps the shown page and adds the row.
    const QString next = list.currentKey();
    reattachAll(static_cast<int>(size));
    ASSERT_TRUE(waitFor([&] { return strip(list)->count() == size; }));
    EXPECT_EQ(list.currentKey(), next);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DeviceList, ReplaysOneRefreshForEventsDroppedInABusyWindow)
{
    // The windows run at real time, so that a window ended at the earlier end falls well short
    // of the bound below on an idle machine; a loaded one only lengthens what is measured.
    Delays::setScale(1.0);
    WidgetDeviceList list;
    const qsizetype size = list.deviceMap().size();
    QElapsedTimer sinceOpened;
    sinceOpened.start();
    // USB speed change (6500 ms) and, a moment later, a debug-mode switch (12000 ms): busy
    // lasts until the later end.
    QMetaObject::invokeMethod(&list, "onChangedUsbSpeed");
    list.updateDebugState();
    ASSERT_TRUE(list.isBusy());
    const QString removed = list.deviceMap().key(CORV_DEVICE_BOLESK);
    detach(removed);
    bool followedWhileBusy = false;
    ASSERT_TRUE(waitFor([&] {
        if (!list.isBusy())
            return true;
        followedWhileBusy = followedWhileBusy || strip(list)->count() != size;
        return false;
    }));
    // Not before the later end (less the early firing a coarse timer allows).
    EXPECT_GE(sinceOpened.elapsed(), Delays::scaledMs(12000) * 9 / 10);
    EXPECT_FALSE(followedWhileBusy); // dropped while busy
    ASSERT_TRUE(waitFor([&] { return strip(list)->count() == size - 1; }));
    EXPECT_FALSE(list.deviceMap().contains(removed));
}

TEST_F(DeviceList, SelectsTheClickedDeviceAfterItsDelayAndOnlyWhileItIsAttached)
{
    Delays::setScale(0.1);
    WidgetDeviceList list;
    QSignalSpy selected(&list, &WidgetDeviceList::onCorvDeviceChanged);
    const QString clicked = keyOfRow(list, 2);
    QMetaObject::invokeMethod(
        &list, "onListViewSelected", Q_ARG(QModelIndex, strip(list)->model()->index(2, 0)));
    EXPECT_EQ(selected.count(), 0);
    ASSERT_TRUE(waitFor([&] { return selected.count() == 1; }));
    EXPECT_EQ(selected.at(0).at(1).toString(), clicked);
    EXPECT_EQ(selected.at(0).at(0).value<CORV_DEVICE_TYPE>(), list.deviceMap().value(clicked));
    EXPECT_EQ(list.currentKey(), clicked);

    // A device that leaves between the click and the selection is not selected.
    Delays::setScale(1.0);
    const QString leaving = keyOfRow(list, 3);
    QMetaObject::invokeMethod(
        &list, "onListViewSelected", Q_ARG(QModelIndex, strip(list)->model()->index(3, 0)));
    detach(leaving);
    QTest::qWait(400);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(list.currentKey(), clicked);
    ASSERT_NE(list.currentPage(), nullptr);
    EXPECT_TRUE(list.currentPage()->isVisibleTo(&list));
}

// A screen reader's press on a strip entry behind a modal dialog (an EDID dialog opened from a
// settings page) switches no device, as the mouse cannot there; once the dialog has closed, the
// same press switches as a click does.
TEST_F(DeviceList, AReadersPressBehindAModalDialogSwitchesNoDevice)
{
    Delays::setScale(0.1);
    AccessibleNames::install();
    WidgetDeviceList list;
    list.show();
    QSignalSpy selected(&list, &WidgetDeviceList::onCorvDeviceChanged);
    int row = 0;
    while (row < strip(list)->count() && keyOfRow(list, row) == list.currentKey())
        ++row;
    ASSERT_LT(row, strip(list)->count());
    const QString shown = list.currentKey();
    const QString pressed = keyOfRow(list, row);
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(strip(list))->child(row);
    ASSERT_TRUE(entry && entry->actionInterface());
    ASSERT_EQ(entry->role(), QAccessible::ListItem);

    QDialog dialog(&list);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_NE(strip(list)->currentRow(), row);
    QTest::qWait(3 * Delays::scaledMs(300)); // three times the delay a click waits
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(list.currentKey().toStdString(), shown.toStdString());

    dialog.close();
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitFor([&] { return selected.count() == 1; }));
    EXPECT_EQ(list.currentKey().toStdString(), pressed.toStdString());
}

// The entries drawn by a cell come up unselected, with the picture, text colour and edit button
// of that state, and take the selected state when their device becomes the current one.
TEST_F(DeviceList, CellsStartUnselectedAndTakeTheSelectedStateWhenCurrent)
{
    Delays::setScale(0.1);
    WidgetDeviceList list;
    struct CellCase
    {
        CORV_DEVICE_TYPE type;
        const char *selectedPicture;
        const char *unselectedPicture;
    };
    const CellCase cases[] = {
        { CORV_DEVICE_KELORNV2, ":/images/img_kelorn_c.png", ":/images/img_kelorn_n.png" },
        { CORV_DEVICE_LAMORN, ":/images/img_lamorn_c.png", ":/images/img_lamorn_n.png" },
    };
    const auto shows = [](WidgetDeviceListCell *cell, const char *picture, bool selected) {
        const QImage shown
            = cell->findChild<QLabel *>(QStringLiteral("imgDevice"))->pixmap().toImage();
        const QString style
            = cell->findChild<QLabel *>(QStringLiteral("lblDeviceType"))->styleSheet();
        return !shown.isNull() && shown == QPixmap(QLatin1String(picture)).toImage()
            && style.contains(QLatin1String(selected ? "rgb(255,255,255)" : "rgb(90,90,90)"))
            && cell->findChild<QPushButton *>(QStringLiteral("btnEditDeviceName"))->isEnabled()
            == selected;
    };
    for (const CellCase &c : cases) {
        SCOPED_TRACE(CorvModels::modelName(c.type).toStdString());
        WidgetDeviceListCell *cell = cellOf(list, c.type);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(list.currentKey(), list.deviceMap().key(c.type));
        EXPECT_TRUE(shows(cell, c.unselectedPicture, false));
    }

    const QString key = list.deviceMap().key(CORV_DEVICE_KELORNV2);
    int row = 0;
    while (row < strip(list)->count() && keyOfRow(list, row) != key)
        ++row;
    QMetaObject::invokeMethod(
        &list, "onListViewSelected", Q_ARG(QModelIndex, strip(list)->model()->index(row, 0)));
    ASSERT_TRUE(waitFor([&] { return list.currentKey() == key; }));
    EXPECT_TRUE(shows(cellOf(list, CORV_DEVICE_KELORNV2), cases[0].selectedPicture, true));
    EXPECT_TRUE(shows(cellOf(list, CORV_DEVICE_LAMORN), cases[1].unselectedPicture, false));
}

TEST_F(DeviceList, RenamesTheCellsOwnDeviceAndRevertsTheLabelOnFailure)
{
    WidgetDeviceList list;
    QSignalSpy renamed(&list, &WidgetDeviceList::notifyRenameDevice);
    WidgetDeviceListCell *cell = cellOf(list, CORV_DEVICE_KELORNV2);
    ASSERT_NE(cell, nullptr);
    auto *name = cell->findChild<QLabel *>(QStringLiteral("lblDeviceName"));
    auto *dialog = cell->findChild<DlgDeviceRename *>();
    ASSERT_NE(dialog, nullptr);
    auto confirm = [&](const QString &suffix) {
        dialog->setupDeviceInfo(QStringLiteral("Kelorn"), suffix);
        dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    };

    // Another capture card is the open one: the suffix must still reach the KelornV2.
    QString nevornId = QStringLiteral("07ca0553");
    ASSERT_NE(bridge()->getDeviceController(
                  nevornId, list.deviceMap().key(CORV_DEVICE_NEVORN), QString()),
        nullptr);
    confirm(QStringLiteral("AB"));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), QStringLiteral("PID_1531"));
    EXPECT_EQ(name->text(), QStringLiteral("Kelorn-AB"));
    QString kelornId = QStringLiteral("07ca1531");
    auto *kelorn = bridge()->getDeviceController(
        kelornId, list.deviceMap().key(CORV_DEVICE_KELORNV2), QString());
    ASSERT_NE(kelorn, nullptr);
    WYBSDK::WybU16String suffix;
    ASSERT_EQ(kelorn->getSuffixName(suffix), 0);
    EXPECT_EQ(QString::fromUtf16(suffix.getString()), QStringLiteral("AB"));

    // A device that refuses the suffix: the label shows the name it had.
    auto device = simDeviceOf(list.deviceMap().key(CORV_DEVICE_KELORNV2));
    ASSERT_NE(device, nullptr);
    device->addFault(wyb::platform::sim::SimFault::stall());
    confirm(QStringLiteral("CD"));
    device->clearFaults();
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(name->text(), QStringLiteral("Kelorn-AB"));
    bridge()->removeDeviceController();
}

// An information page's signals reach the list only where the model's row links them: a quit
// request is relayed, a USB speed, HDCP, multi-channel or link-mode change opens a busy window.
TEST_F(DeviceList, RelaysOnlyTheInformationPageSignalsItsModelLinks)
{
    Delays::setScale(0.001);
    using Emit = void (*)(DevicePage *);
    const struct
    {
        const char *name;
        Emit emitIt;
        bool busy; // opens a busy window (else: relays a quit request)
    } pageSignals[] = {
        { "exit", [](DevicePage *p) { emit p->notifyExitApp(); }, false },
        { "usb speed", [](DevicePage *p) { emit p->notifyChangedUsbSpeed(); }, true },
        { "multi-channel", [](DevicePage *p) { emit p->notifyMultiChannelChanged(); }, true },
        { "hdcp", [](DevicePage *p) { emit p->notifyHdcpChanged(); }, true },
        { "link mode", [](DevicePage *p) { emit p->notifyLinkModeChanged(); }, true },
    };
    const struct
    {
        CORV_DEVICE_TYPE type;
        std::array<bool, 5> linked; // in the order of `pageSignals`
    } models[] = {
        { CORV_DEVICE_NEVORNG2, { true, true, true, false, false } },
        { CORV_DEVICE_NEVORNPRO, { false, false, true, false, false } },
        { CORV_DEVICE_MEDORNG2, { false, false, false, true, false } },
        { CORV_DEVICE_LODASKG2, { false, false, false, false, true } },
        { CORV_DEVICE_HOLESK, { false, false, false, false, false } },
    };
    WidgetDeviceList list;
    QSignalSpy quits(&list, &WidgetDeviceList::notifyExitApp);
    for (const auto &m : models) {
        SCOPED_TRACE(CorvModels::modelName(m.type).toStdString());
        const QString key = list.deviceMap().key(m.type);
        ASSERT_FALSE(key.isEmpty());
        list.switchDevInfo(m.type, key);
        ASSERT_NE(list.currentPage(), nullptr);
        for (size_t i = 0; i < std::size(pageSignals); ++i) {
            SCOPED_TRACE(pageSignals[i].name);
            ASSERT_TRUE(waitFor([&] { return !list.isBusy(); }));
            quits.clear();
            pageSignals[i].emitIt(list.currentPage());
            if (pageSignals[i].busy) {
                EXPECT_EQ(list.isBusy(), m.linked[i]);
            } else {
                EXPECT_EQ(quits.count(), m.linked[i] ? 1 : 0);
            }
        }
    }
}

TEST_F(DeviceList, StopsHearingHotplugOnceDestroyed)
{
    Delays::setScale(0.01);
    {
        WidgetDeviceList list;
    }
    // A callback still registered would post to the destroyed list (caught by the sanitizer).
    detach(bridge()->getDeviceList().firstKey());
    reattachAll(static_cast<int>(m_fullSize));
    QTest::qWait(50);
}

// The description of the computer goes out as "SystemInfoPC" at start, once the collector is done,
// and only with the user's consent; the country goes with "User".
TEST_F(DeviceList, OffersTheComputersDescriptionOnlyWithConsent)
{
    LoopbackHttpServer server;
    LoopbackHttpServer::Route accepted;
    accepted.status = 204;
    server.setRoute("/mp/collect", accepted);
    qputenv("TAVRIN_ANALYTICS_URL", server.baseUrl().toUtf8());
    qputenv("TAVRIN_ANALYTICS_MEASUREMENT_ID", "G-TEST000001");
    qputenv("TAVRIN_ANALYTICS_API_SECRET", "abcdefghij_KLMNOPQR-12");
    Delays::setScale(0.01);
    CommonSettingManager *settings = CommonSettingManager::getInstance();

    // The names of the events posted while a list is built and a while after.
    auto postedEvents = [&](bool agree) {
        settings->updateFirstExecuteProgram(false);
        settings->updateAgreeUecImprovement(agree);
        settings->updateGaV4OneDayEvents({});
        DelegateGoogleAnalyticsV4::deleteInstance();
        const qsizetype before = server.requests().size();
        QMap<QString, QJsonObject> events;
        {
            WidgetDeviceList list;
            // With consent the three start events come; without, a while of several send ticks
            // shows that none does.
            if (agree) {
                // Other events (the HDCP ones) may come first: wait for the description itself.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        const auto requests = server.requests();
                        for (qsizetype i = before; i < requests.size(); ++i) {
                            if (requests.at(i).body.contains("\"SystemInfoPC\""))
                                return true;
                        }
                        return false;
                    },
                    20000));
            }
            QTest::qWait(300);
        }
        const auto requests = server.requests();
        for (qsizetype i = before; i < requests.size(); ++i) {
            const QJsonObject event = QJsonDocument::fromJson(requests.at(i).body)
                                          .object()
                                          .value(QStringLiteral("events"))
                                          .toArray()
                                          .first()
                                          .toObject();
            events.insert(event.value(QStringLiteral("name")).toString(),
                event.value(QStringLiteral("params")).toObject());
        }
        return events;
    };

    const QMap<QString, QJsonObject> agreed = postedEvents(true);
    ASSERT_TRUE(agreed.contains(QStringLiteral("SystemInfoPC")))
        << agreed.keys().join(' ').toStdString();
    const QJsonObject info = agreed.value(QStringLiteral("SystemInfoPC"));
    EXPECT_EQ(info.value(QStringLiteral("Platform")).toString(), QStringLiteral("Linux Platform"));
    EXPECT_FALSE(info.value(QStringLiteral("CPU")).toString().isEmpty());
    EXPECT_FALSE(info.value(QStringLiteral("SystemLanguage")).toString().isEmpty());
    EXPECT_TRUE(agreed.contains(QStringLiteral("User")));
    EXPECT_TRUE(agreed.contains(QStringLiteral("CaptureCardModel")));

    EXPECT_TRUE(postedEvents(false).isEmpty());

    DelegateGoogleAnalyticsV4::deleteInstance();
    qunsetenv("TAVRIN_ANALYTICS_URL");
    qunsetenv("TAVRIN_ANALYTICS_MEASUREMENT_ID");
    qunsetenv("TAVRIN_ANALYTICS_API_SECRET");
}
