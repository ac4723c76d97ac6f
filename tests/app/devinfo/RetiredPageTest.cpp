// An information page taken away while a window of it shows and a loop that is not its own runs
// above it (a box of the device list, of the window): the page waits for that loop before it is
// deleted, but its work stops at once. Its device, unplugged and plugged back meanwhile, is read
// by no one until a new page is made for it; then the new page reads it.
#include "SimFirmware.h"
#include "SimSdk.h"

#include "catalog/PageFactory.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "pages/devinfo/DevInfoCore.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "ui/PageRetirement.h"

#include "wybplatform/Delays.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using apptest::SimSdkEnvironment;
using wyb::platform::Delays;

namespace {

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

constexpr std::uint16_t kLodask = 0x1113;
constexpr std::uint16_t kNevornG2 = 0x2553;
constexpr int kWaitMs = 30000;
// How long the retired page is watched once its device is back: longer than its poll and than
// the multi-channel switch's reattach, at the case's time scale.
constexpr int kWatchMs = 2500;

QString keyOf(CORV_DEVICE_TYPE type)
{
    return UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
}

// The requests that reached the device at `location` from the log's entry `from` on.
std::size_t requestsTo(std::uint32_t location, std::size_t from)
{
    const std::vector<wyb::platform::sim::SimRequestRecord> log
        = SimSdkEnvironment::bus->requestLog();
    std::size_t count = 0;
    for (std::size_t i = from; i < log.size(); ++i)
        count += log[i].locationId == location ? 1 : 0;
    return count;
}

DevInfoCore *makePage(CORV_DEVICE_TYPE type)
{
    PageArgs args;
    args.deviceKey = keyOf(type);
    QWidget *page = PageFactory::instance().create(type, PageRole::DevInfo, nullptr, args);
    return qobject_cast<DevInfoCore *>(page);
}

// A window of the page that shows, not modal, as a wait box or the feedback form does.
bool showAWindowOf(DevInfoCore *page)
{
    auto *form = new QDialog(page);
    form->show();
    return true;
}

// The multi-channel switch clicked: its wait box shows while the card restarts, and once the
// card is due back the page looks its controller up again, reads the card and polls again.
bool switchMultiChannel(DevInfoCore *page)
{
    auto *multi = page->findChild<QCheckBox *>(QStringLiteral("ckbMultiAudio"));
    if (!multi || !QTest::qWaitFor([&] { return multi->isEnabled(); }, kWaitMs))
        return false;
    multi->click();
    return QTest::qWaitFor(
        [&] {
            auto *wait = page->findChild<DlgDebugMessageBox *>();
            return wait && wait->isVisible();
        },
        kWaitMs);
}

void multiChannelFirmware(std::uint16_t productId)
{
    auto device = apptest::simDevice(productId);
    ASSERT_TRUE(device && apptest::setFirmwareVersion(*device, "1.0.9.0"));
    UtilityToolSdkManager::getInstance()->removeDeviceController();
}

struct Case
{
    const char *name;
    CORV_DEVICE_TYPE type;
    std::uint16_t productId;
    std::function<bool(DevInfoCore *)> showWindow;
    bool multiChannelFirmware = false;
};

} // namespace

TEST(RetiredPage, ReadsNoDeviceOnceRetiredNotEvenItsOwnPluggedBack)
{
    const Case cases[] = {
        { "the poll of a page that looks its controller up again", CORV_DEVICE_LODASK, kLodask,
            showAWindowOf },
        { "the multi-channel switch's reattach", CORV_DEVICE_NEVORNG2, kNevornG2,
            switchMultiChannel, true },
    };
    const double scale = Delays::scale();
    Delays::setScale(0.1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.multiChannelFirmware)
            ASSERT_NO_FATAL_FAILURE(multiChannelFirmware(c.productId));
        const auto device = apptest::simDevice(c.productId);
        ASSERT_TRUE(device);
        const std::uint32_t location = device->locationId();
        const QString key = keyOf(c.type);
        ASSERT_FALSE(key.isEmpty());
        QPointer<DevInfoCore> page = makePage(c.type);
        ASSERT_TRUE(page);
        page->show();
        const std::size_t made = SimSdkEnvironment::bus->requestLog().size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(location, made) > 0; }, kWaitMs))
            << "the page never read its card";
        ASSERT_TRUE(c.showWindow(page));

        // A box that is not the page's runs its loop; meanwhile the page is retired and its
        // card goes and comes back.
        std::size_t readsOnceBack = 0;
        bool backAgain = false;
        bool pageWaitedForTheLoop = false;
        auto *other = new QDialog;
        QTimer::singleShot(0, other, [&] {
            PageRetirement::retire(page);
            SimSdkEnvironment::bus->remove(device);
            const bool gone = QTest::qWaitFor(
                [&] {
                    return !UtilityToolSdkManager::getInstance()->getDeviceList().contains(key);
                },
                kWaitMs);
            SimSdkEnvironment::bus->add(device);
            backAgain = gone
                && QTest::qWaitFor(
                    [&] {
                        return UtilityToolSdkManager::getInstance()->getDeviceList().contains(key);
                    },
                    kWaitMs);
            const std::size_t back = SimSdkEnvironment::bus->requestLog().size();
            QTest::qWait(kWatchMs);
            readsOnceBack = requestsTo(location, back);
            pageWaitedForTheLoop = !page.isNull();
            other->reject();
        });
        other->exec();
        delete other;
        ASSERT_TRUE(backAgain) << "the card did not go and come back";
        EXPECT_TRUE(pageWaitedForTheLoop) << "the page went under the loop";
        EXPECT_EQ(readsOnceBack, 0u) << "the retired page read its card plugged back";
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, kWaitMs));

        // The card answers: a page made for it now reads it.
        const std::size_t before = SimSdkEnvironment::bus->requestLog().size();
        std::unique_ptr<DevInfoCore> fresh(makePage(c.type));
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(QTest::qWaitFor([&] { return requestsTo(location, before) > 0; }, kWaitMs))
            << "the new page never read the card";
    }
    Delays::setScale(scale);
}
