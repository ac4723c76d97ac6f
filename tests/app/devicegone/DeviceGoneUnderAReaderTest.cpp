// A screen reader reads the window while the shown devices go one after another, each time with
// the settings page up and its no-network box open: the window takes the device's pages away and
// builds the next device's, and the reader, answered between any two events the window handles,
// asks every node it reaches for its parent, children, place and texts. No event is handled while
// a page is being built or taken away, so the reader only meets pages the window has placed; the
// next device's settings page still tells the offline user so, as the page that went did. The run
// is in a process of its own: the SDK shuts down once per process.
#include "AppRun.h"
#include "OwnProcess.h"
#include "Scenarios.h"

#include "catalog/DevicePage.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "pages/settings/SettingsPageCore.h"
#include "shell/mainwindow/MainWindow.h"
#include "ui/PageRetirement.h"

#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using wyb::platform::sim::SimUsbBus;

// A bound on a phase that never ends on a loaded machine under a sanitizer, not a measure of speed.
constexpr int kPhaseMs = 120000;
// Models whose settings pages check the firmware by themselves when they are built.
const QStringList kModels { QStringLiteral("Kelorn"), QStringLiteral("Jasorn"),
    QStringLiteral("Nevorn") };

QStackedWidget *pagesOf(MainWindow *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetContent"));
}

// The settings page the window has placed for its device, if any.
SettingsPageCore *placedSettingsPage(MainWindow *window)
{
    QStackedWidget *pages = pagesOf(window);
    for (int i = 1; pages && i < pages->count(); ++i) {
        if (auto *page = qobject_cast<SettingsPageCore *>(pages->widget(i)))
            return page;
    }
    return nullptr;
}

// The model of a settings page, from its class ("WidgetKelornSettings").
QString modelOf(const QWidget *page)
{
    return QString::fromLatin1(page->metaObject()->className())
        .remove(QStringLiteral("Widget"))
        .remove(QStringLiteral("Settings"));
}

QString noNetworkText()
{
    DlgNetworkMessageBox box;
    box.showNoNetworkMessage();
    return box.messageLabel()->text();
}

// The page's open box that tells the user the network cannot be reached.
bool tellsOffline(QWidget *page)
{
    for (auto *box : page->findChildren<DlgNetworkMessageBox *>()) {
        if (box->isVisible() && box->messageLabel()->text() == noNetworkText())
            return true;
    }
    return false;
}

// Reads the shown windows as a screen reader does, as fast as it can: a request is answered
// between any two events the application handles, inside a nested event loop too. It reads the
// pages the window builds as they come, as a reader told of their widgets' creation would.
class ScreenReader
{
public:
    explicit ScreenReader(QStackedWidget *pages)
        : m_pages(pages)
    {
        QObject::connect(&m_tick, &QTimer::timeout, [this] { read(); });
        m_tick.start(0);
    }

    // The pages met while the window was building them, by class.
    const QStringList &unplacedPages() const { return m_unplaced; }

private:
    void read()
    {
        if (m_pages) {
            const auto children = m_pages->findChildren<DevicePage *>(Qt::FindDirectChildrenOnly);
            for (DevicePage *page : children) {
                if (m_pages->indexOf(page) >= 0 || PageRetirement::isRetired(page))
                    continue;
                const QString name = QString::fromLatin1(page->metaObject()->className());
                if (!m_unplaced.contains(name))
                    m_unplaced << name;
                walk(QAccessible::queryAccessibleInterface(page), 0);
            }
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                walk(QAccessible::queryAccessibleInterface(window), 0);
        }
    }

    void walk(QAccessibleInterface *node, int depth)
    {
        if (!node || !node->isValid() || depth > 64)
            return;
        (void)node->parent();
        (void)node->role();
        (void)node->state();
        (void)node->rect();
        (void)node->text(QAccessible::Name);
        (void)node->text(QAccessible::Description);
        (void)node->text(QAccessible::Value);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    }

    QPointer<QStackedWidget> m_pages;
    QTimer m_tick;
    QStringList m_unplaced;
};

void unplugEachShownDevice(MainWindow *window)
{
    const std::shared_ptr<SimUsbBus> bus = SimUsbBus::active();
    ASSERT_TRUE(bus);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            SettingsPageCore *page = placedSettingsPage(window);
            return page && tellsOffline(page);
        },
        kPhaseMs))
        << "the first device's settings page did not tell the user the network is down";

    ScreenReader reader(pagesOf(window));
    QStringList gone;
    for (int left = kModels.size(); left > 1; --left) {
        SettingsPageCore *shown = placedSettingsPage(window);
        ASSERT_TRUE(shown);
        window->switchContent(pagesOf(window)->indexOf(shown));
        const QString model = modelOf(shown);
        std::shared_ptr<wyb::platform::sim::SimUsbDevice> device;
        for (const auto &candidate : bus->devices()) {
            if (candidate->description().name == model.toStdString())
                device = candidate;
        }
        ASSERT_TRUE(device) << "the scenario holds no " << model.toStdString();
        ASSERT_TRUE(bus->remove(device));
        gone << model;
        // The next device's settings page, built after the removal, tells the user as well.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                SettingsPageCore *page = placedSettingsPage(window);
                return page && !gone.contains(modelOf(page)) && tellsOffline(page);
            },
            kPhaseMs))
            << "no settings page told the user the network is down after " << model.toStdString()
            << " went";
    }
    EXPECT_TRUE(reader.unplacedPages().isEmpty())
        << "the reader met pages the window was still building: "
        << reader.unplacedPages().join(QStringLiteral(", ")).toStdString();
}

TEST(DeviceGoneUnderAReader, EveryPageTheReaderMeetsIsWhole)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        QProcessEnvironment env = e2e::scenarioEnvironment(e2e::scenarioOf(dir, kModels));
        env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        e2e::runInOwnProcess(env);
        return;
    }
    QAccessible::setActive(true);
    e2e::markNoticesShown();
    const int code = e2e::runApplication(unplugEachShownDevice);
    EXPECT_EQ(code, 0);
}

} // namespace
