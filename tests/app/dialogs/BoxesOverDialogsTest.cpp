// What the user sees when a dialog asks for a box: each dialog opened the way the window opens it
// (modally, from its settings page), a real click on its button, then what is on the screen while
// that dialog is still open. On the simulated all-models bus, with the update service on loopback.
#include "SimSdk.h"

#include "LoopbackHttpServer.h"
#include "RecordingUrlOpener.h"
#include "ScopedTimeScale.h"
#include "catalog/PageFactory.h"
#include "pages/edid/EdidDialogCore.h"
#include "pages/edid/EdidForm.h"
#include "pages/edid/EdidGatedDialogs.h"
#include "pages/edid/EdidTimings.h"
#include "pages/settings/SettingsPageCore.h"
#include "pluginlib/ServiceConfig.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "services/sysinfo/SystemCountryCode.h"
#include "sim/SimHidEdidBridge.h"
#include "sim/SimHidFunction.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using apptest::SimSdkEnvironment;
using wyb::platform::sim::SimHidEdidBridge;
using wyb::platform::sim::SimHidFunction;

// The SDK on the all-models bus, and the texts as English users read them.
class EnglishSimEnvironment : public SimSdkEnvironment
{
public:
    void SetUp() override
    {
        SimSdkEnvironment::SetUp();
        static QTranslator translator;
        if (translator.load(QStringLiteral(":/languages/language_en_US.qm")))
            QCoreApplication::installTranslator(&translator);
    }
};

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new EnglishSimEnvironment);

// The time scale for the boxes that go by themselves (a wait box, an apply notice): they stay
// up for a second or more, long enough to be seen on a busy machine, where the tests' own
// scale would leave them 40 ms.
constexpr double kSlowerTime = 0.25;

// A bound on a step that never comes, not a measure of speed.
constexpr int kStepBoundMs = 30000;

QWidget *visibleWindow(const QString &className)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(className.toLatin1().constData()))
            return w;
    }
    return nullptr;
}

// A mouse click as the user makes it: handed to the window system at the button's place in its
// window, so it reaches whatever lies there, and nothing at all while a modal window blocks that
// window. The button must be there, visible and enabled.
void click(QAbstractButton *button)
{
    ASSERT_NE(button, nullptr);
    const std::string name = button->objectName().toStdString();
    ASSERT_TRUE(button->isVisible()) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    // A button below a scroll area's fold is scrolled to first, as the user scrolls to it.
    for (QWidget *w = button->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(button);
    }
    // The test screen is smaller than the tallest dialogs: the user moves the window until the
    // button is on the screen (a click beyond every screen reaches no window).
    const QRect screen = button->screen()->geometry();
    const QRect at(button->mapToGlobal(QPoint()), button->size());
    if (at.bottom() > screen.bottom())
        button->window()->move(button->window()->pos() - QPoint(0, at.bottom() - screen.bottom()));
    QWindow *window = button->window()->windowHandle();
    ASSERT_NE(window, nullptr) << name;
    QTest::mouseClick(window, Qt::LeftButton, {},
        button->window()->mapFromGlobal(button->mapToGlobal(button->rect().center())));
}

void clickOn(QWidget *in, const char *name)
{
    auto *button = in->findChild<QAbstractButton *>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    click(button);
}

// What was on the screen when a box came up.
struct Sighting
{
    bool seen = false;
    bool hostOpen = false; // the window that asked for the box was still open
    bool reachable = false; // no modal window above the box blocks it
    bool focused = false; // the box has the keyboard
    QString text; // what its labels said
    QString active; // the window that had the keyboard instead

    void expectOnScreen(const char *what) const
    {
        EXPECT_TRUE(seen) << what << ": the box never showed";
        EXPECT_TRUE(hostOpen) << what << ": the box showed only once its dialog had closed";
        EXPECT_TRUE(reachable) << what << ": a modal window lies over the box";
        EXPECT_TRUE(focused) << what << ": the box has no keyboard focus, " << active.toStdString()
                             << " has it";
    }
};

Sighting sight(QWidget *box, const QPointer<QWidget> &host)
{
    Sighting s;
    s.seen = box->isVisible();
    s.hostOpen = host && host->isVisible();
    QWidget *modal = QApplication::activeModalWidget();
    const bool modalBox = box->windowModality() != Qt::NonModal || box->isModal();
    // A modal box is the top modal window; a modeless one belongs to the modal window on top
    // (or nothing modal is open), since Qt blocks input to anything else.
    bool owned = !modal;
    for (QWidget *w = box; w && !owned; w = w->parentWidget())
        owned = w == modal;
    s.reachable = modalBox ? modal == box : owned;
    // The window system hands the keyboard over once it has the new window: a moment later.
    QPointer<QWidget> watched(box);
    s.focused = QTest::qWaitFor(
        [&] {
            return watched && QApplication::activeWindow() == watched
                && QGuiApplication::focusWindow() == watched->windowHandle();
        },
        kStepBoundMs);
    if (QWidget *other = QApplication::activeWindow())
        s.active = QString::fromLatin1(other->metaObject()->className());
    for (QLabel *label : box->findChildren<QLabel *>())
        s.text += label->text() + QLatin1Char('\n');
    return s;
}

// Runs its steps in order, each once a visible window of its class is up, from the event loop:
// a step may block in a nested run (a click that opens a modal box) while the next ones go on.
// A step that never comes ends every dialog, so the test fails instead of hanging.
class Script : public QObject
{
public:
    struct Step
    {
        const char *window;
        std::function<void(QWidget *)> act;
        // The step waits for this too (a box of a class that was already up for another reason
        // counts only once the click that asks for it is made).
        std::function<bool()> ready = {};
    };

    explicit Script(std::vector<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_poll, &QTimer::timeout, this, &Script::poll);
        m_poll.start(10);
        m_bound.setSingleShot(true);
        connect(&m_bound, &QTimer::timeout, this, &Script::giveUp);
        m_bound.start(kStepBoundMs);
    }

    bool done() const { return m_started == m_steps.size() && !m_gaveUp; }
    QString waitingFor() const
    {
        return m_next < m_steps.size() ? QLatin1String(m_steps[m_next].window) : QString();
    }
    bool waitDone()
    {
        return QTest::qWaitFor([this] { return done() || m_gaveUp; }, kStepBoundMs * 2) && done();
    }

private:
    void poll()
    {
        if (m_next >= m_steps.size())
            return;
        if (m_steps[m_next].ready && !m_steps[m_next].ready())
            return;
        QWidget *window = visibleWindow(QLatin1String(m_steps[m_next].window));
        if (!window)
            return;
        auto act = m_steps[m_next].act;
        ++m_next;
        m_bound.start(kStepBoundMs);
        QPointer<QWidget> guard(window);
        QTimer::singleShot(0, this, [this, act, guard] {
            ++m_started;
            if (guard)
                act(guard);
        });
    }

    void giveUp()
    {
        m_gaveUp = true;
        m_poll.stop();
        QStringList shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown << QString::fromLatin1(w->metaObject()->className());
        }
        ADD_FAILURE() << "no " << waitingFor().toStdString()
                      << " came up; on the screen: " << shown.join(", ").toStdString();
        // Newest first, hidden ones too: a box that never showed may still run its own loop.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (auto *dialog = qobject_cast<QDialog *>(*it))
                dialog->done(-99);
        }
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0; // the step whose window is awaited
    std::size_t m_started = 0; // steps whose action has begun
    bool m_gaveUp = false;
    QTimer m_poll;
    QTimer m_bound;
};

QString keyOf(CORV_DEVICE_TYPE type)
{
    return UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
}

// The model's settings page as the window builds it, on screen.
std::unique_ptr<QWidget> settingsPage(CORV_DEVICE_TYPE type, const QString &key)
{
    PageArgs args;
    args.deviceKey = key;
    std::unique_ptr<QWidget> page(
        PageFactory::instance().create(type, PageRole::Settings, nullptr, args));
    if (page)
        page->show();
    return page;
}

class BoxesOverDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoopbackHttpServer::Route ok;
        ok.body = "ok";
        server.setRoute("/", ok);
        server.setRoute("/api/v2/wyb/version/", ok);
        server.setSoftwareInfoReply("[]");
        qputenv("TAVRIN_PROBE_URL", server.baseUrl().toUtf8());
        qputenv("TAVRIN_API_URL", server.baseUrl().toUtf8());
        ASSERT_TRUE(Corvane::ServiceConfig::setSoftwareInfoUrl(
            server.baseUrl() + "/software/software_api.php"));
        CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(0);
    }
    void TearDown() override
    {
        EdidDialogCore::setFileChooser({});
        qunsetenv("TAVRIN_PROBE_URL");
        qunsetenv("TAVRIN_API_URL");
        Corvane::ServiceConfig::reload();
    }

    RecordingUrlOpener opener;
    LoopbackHttpServer server;
};

std::shared_ptr<SimHidEdidBridge> kelornBridge()
{
    auto device = apptest::simDevice(0x0531);
    return device ? SimHidFunction::find<SimHidEdidBridge>(*device) : nullptr;
}

} // namespace

// Restore Defaults on the Kelorn: the question comes up over the open dialog, and its OK puts
// the card's factory EDID back, byte for byte.
TEST_F(BoxesOverDialogsTest, KelornRestoreDefaultsAsksOverTheDialogAndRestoresTheFactoryEdid)
{
    auto bridge = kelornBridge();
    ASSERT_TRUE(bridge);
    const auto factory = bridge->edid();
    // Another EDID on the card: the first two detailed timings swapped (same checksum).
    auto changed = factory;
    std::swap_ranges(changed.begin() + 54, changed.begin() + 72, changed.begin() + 72);
    ASSERT_NE(changed, factory);
    bridge->setEdid(changed);

    const ScopedTimeScale slower(kSlowerTime);
    auto page = settingsPage(CORV_DEVICE_KELORN, keyOf(CORV_DEVICE_KELORN));
    ASSERT_TRUE(page);
    QPointer<QWidget> dialog;
    Sighting question, notice;
    Script script({
        { "DlgKelornHdmi",
            [&](QWidget *w) {
                dialog = w;
                clickOn(w, "btnEDIDDefault");
            } },
        { "DlgEDIDMessageBox",
            [&](QWidget *box) {
                question = sight(box, dialog);
                clickOn(box, "btnOk");
            } },
        { "DlgWaitingMessageBox", [&](QWidget *box) { notice = sight(box, dialog); } },
    });
    clickOn(page.get(), "btnVideoSetting"); // back when the dialog has ended
    ASSERT_TRUE(script.waitDone()) << script.waitingFor().toStdString();
    question.expectOnScreen("restore question");
    EXPECT_TRUE(question.text.contains("Do you want to restore the device's default settings?"))
        << question.text.toStdString();
    notice.expectOnScreen("restore notice");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog; }, kStepBoundMs));
    EXPECT_EQ(bridge->edid(), factory);
}

// Apply on the Kelorn: its notice comes up over the dialog, and the card presents the timings
// the user chose.
TEST_F(BoxesOverDialogsTest, KelornApplyShowsItsNoticeAndWritesTheChosenTimings)
{
    const ScopedTimeScale slower(kSlowerTime);
    auto page = settingsPage(CORV_DEVICE_KELORN, keyOf(CORV_DEVICE_KELORN));
    ASSERT_TRUE(page);
    QPointer<QWidget> dialog;
    QStringList chosen;
    Sighting notice;
    Script script({
        { "DlgKelornHdmi",
            [&](QWidget *w) {
                dialog = w;
                edid::EdidForm &ui = *qobject_cast<EdidDialogCore *>(w)->form();
                // Slot 2 takes the first timing the card offers beside its active ones.
                click(ui.btnExtEDID[1]);
                QListWidget *list = ui.listWidgetAllExtEDID;
                ASSERT_GT(list->count(), 0);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
                clickOn(w, "btnEDIDSwitch");
                for (QPushButton *slot : ui.btnExtEDID)
                    if (slot && slot->isVisible() && !slot->text().isEmpty())
                        chosen << slot->text();
                clickOn(w, "btnEDIDApply");
            } },
        { "DlgWaitingMessageBox", [&](QWidget *box) { notice = sight(box, dialog); } },
    });
    clickOn(page.get(), "btnVideoSetting");
    ASSERT_TRUE(script.waitDone()) << script.waitingFor().toStdString();
    notice.expectOnScreen("apply notice");
    EXPECT_TRUE(notice.text.contains("Applying this setting")) << notice.text.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog; }, kStepBoundMs));

    QString id = QStringLiteral("07ca0531");
    auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(
        id, keyOf(CORV_DEVICE_KELORN), {});
    ASSERT_NE(controller, nullptr);
    edid::TimingList active, preferred;
    int width = 0, height = 0;
    bool vrr = false;
    ASSERT_EQ(controller->getEDIDDetailedTimings(active, width, height, vrr, preferred), 0);
    QStringList written;
    for (unsigned long i = 0; i < active.size(); ++i)
        written << edid::timingText(active.at(i));
    ASSERT_GE(chosen.size(), 2);
    EXPECT_EQ(written.mid(0, chosen.size()), chosen);
}

namespace {

// Boxes the user asks for: the settings page it starts from, the window the page's button opens
// (none: the page asks itself), the click there that asks for the boxes, and how each is
// answered.
struct BoxCase
{
    struct Box
    {
        const char *window;
        std::function<void(QWidget *)> answer; // null: the box goes by itself
    };
    std::string what;
    CORV_DEVICE_TYPE type;
    QByteArray opener; // button of the settings page that opens the host
    QByteArray host; // class of the window the opener opens; empty: the page itself
    std::function<void(QWidget *)> trigger;
    std::vector<Box> boxes;
};

std::function<void(QWidget *)> clicking(const char *name)
{
    return [name](QWidget *w) { clickOn(w, name); };
}

// Whether a dialog shows what it read from the card as it opened: the Jasorn's opening wait box
// has gone and its read has ended (its inputs are held until then), and an EDID dialog has read
// the card (its buttons answer from then on).
bool hasReadTheCard(QWidget *dialog)
{
    if (visibleWindow(QStringLiteral("DlgDebugMessageBox")))
        return false;
    if (auto *jasorn = qobject_cast<DlgJasornHdmi *>(dialog))
        return jasorn->cbResolution->count() > 0 && jasorn->widgeHdmiResolution->isEnabled();
    auto *edidDialog = qobject_cast<EdidDialogCore *>(dialog);
    return !edidDialog || edidDialog->hasReadTheCard();
}

// Opens the case's page, then its host and boxes as a user would, and reports what was seen of
// each box.
std::vector<Sighting> walk(const BoxCase &c, const QString &key)
{
    std::vector<Sighting> seen(c.boxes.size());
    const bool goesByItself = std::any_of(
        c.boxes.begin(), c.boxes.end(), [](const BoxCase::Box &box) { return !box.answer; });
    const ScopedTimeScale scale(goesByItself ? kSlowerTime : wyb::platform::Delays::scale());
    auto page = settingsPage(c.type, key);
    if (!page) {
        ADD_FAILURE() << c.what << ": no settings page";
        return seen;
    }
    const bool hosted = !c.host.isEmpty();
    QPointer<QWidget> host = hosted ? nullptr : page.get();
    bool asked = false;
    const auto ask = [&c, &asked](QWidget *w) {
        asked = true; // first: the click may block in the box's own run
        c.trigger(w);
    };
    std::vector<Script::Step> steps;
    if (hosted) {
        steps.push_back({ c.host.constData(), [&host, ask](QWidget *w) {
                             host = w;
                             // The user clicks once the dialog shows what it read from the card.
                             EXPECT_TRUE(QTest::qWaitFor(
                                 [&host] { return !host || hasReadTheCard(host); }, kStepBoundMs))
                                 << "the dialog never showed the card's settings";
                             if (host)
                                 ask(w);
                         } });
    }
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
        const bool last = i + 1 == c.boxes.size();
        steps.push_back({ c.boxes[i].window,
            [&seen, &host, &c, i, last, hosted](QWidget *w) {
                seen[i] = sight(w, host);
                if (c.boxes[i].answer)
                    c.boxes[i].answer(w);
                // Then the dialog is left, as a user leaves it once the box has been seen.
                if (last && hosted) {
                    QTimer::singleShot(0, host, [host] {
                        if (host && host->isVisible())
                            host->close();
                    });
                }
            },
            [&asked] { return asked; } });
    }
    Script script(std::move(steps));
    if (hosted)
        clickOn(page.get(), c.opener.constData()); // back once a modal host has ended
    else
        ask(page.get());
    EXPECT_TRUE(script.waitDone())
        << c.what << ": waiting for " << script.waitingFor().toStdString();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !host || !host->isVisible() || !hosted; }, kStepBoundMs))
        << c.what;
    if (!hosted) {
        for (const BoxCase::Box &box : c.boxes) {
            if (QWidget *left = visibleWindow(QLatin1String(box.window)))
                left->close();
        }
    }
    return seen;
}

QByteArray offer(const QString &version)
{
    return QStringLiteral(R"([{"version":"%1","country":"%2","download_global":"https://g/%1.zip",)"
                          R"("download_ftp":"https://f/%1.zip","description":"notes"}])")
        .arg(version, getSystemCountryCode())
        .toUtf8();
}

} // namespace

TEST_F(BoxesOverDialogsTest, EveryBoxAskedForInsideADialogIsOnScreenWhileItIsOpen)
{
    std::vector<BoxCase> cases;
    // Restore Defaults in the EDID dialog of every model whose settings page opens one.
    const PageFactory &factory = PageFactory::instance();
    for (int type = 0; type <= 30; ++type) {
        const QByteArray dialog = factory.className(type, PageRole::EdidDialog).toLatin1();
        if (dialog.isEmpty() || dialog == "DlgMedornG2Hdmi") // its modes write at once, unasked
            continue;
        const bool jasorn = dialog == "DlgJasornHdmi";
        cases.push_back(
            { "Restore Defaults in " + dialog.toStdString(), static_cast<CORV_DEVICE_TYPE>(type),
                "btnVideoSetting", dialog, clicking(jasorn ? "btnPreferDefault" : "btnEDIDDefault"),
                { jasorn ? BoxCase::Box { "DlgDebugMessageBox", {} }
                         : BoxCase::Box { "DlgEDIDMessageBox", clicking("btnCancle") } } });
    }
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString damaged = scratch.filePath(QStringLiteral("damaged-edid.bin"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, '\x5a'));
    }
    EdidDialogCore::setFileChooser([damaged](QWidget *, bool, const QString &, const QString &,
                                       const QString &) { return damaged; });
    server.setSoftwareInfoReply(offer(QStringLiteral("99.0.0.0")));
    cases.insert(cases.end(),
        {
            { "Jasorn Copy Mode", CORV_DEVICE_JASORN, "btnVideoSetting", "DlgJasornHdmi",
                clicking("rbCopy"), { { "DlgDebugMessageBox", {} } } },
            { "NevornPro phone and tablet EDID", CORV_DEVICE_NEVORNPRO, "btnVideoSetting",
                "DlgNevornProHdmi", clicking("ckbMobileMode"),
                { { "DlgCustomEDIDMessageBox", clicking("btnCancle") } } },
            { "Kelorn import of a damaged file", CORV_DEVICE_KELORN, "btnVideoSetting",
                "DlgKelornHdmi", clicking("btnEDIDImport"),
                { { "DlgTipMessageBox", clicking("btnOk") } } },
            { "feedback Cancel", CORV_DEVICE_NEVORN, "btnFeedback", "DlgFeedback",
                clicking("btnCancel"), { { "DlgFeedbackMessageBox", clicking("btnOk") } } },
            { "firmware check with an offer, then its download", CORV_DEVICE_NEVORN, {}, {},
                clicking("btnNevornFWUpdate"),
                { { "DlgNewVersionMessageBox", clicking("btnOk") },
                    { "DlgDownloadMessageBox", clicking("btnClose") } } },
        });

    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.what);
        QString key = keyOf(c.type);
        ASSERT_FALSE(key.isEmpty()) << c.what << ": the scenario has no such device";
        const std::vector<Sighting> seen = walk(c, key);
        for (std::size_t i = 0; i < seen.size(); ++i)
            seen[i].expectOnScreen(c.boxes[i].window);
    }

    // Without an offer, the firmware check's answer box.
    server.setSoftwareInfoReply("[]");
    const BoxCase latest { "firmware check, latest version", CORV_DEVICE_NEVORN, {}, {},
        clicking("btnNevornFWUpdate"), { { "DlgNetworkMessageBox", clicking("btnOk") } } };
    walk(latest, keyOf(latest.type)).front().expectOnScreen("latest version");
}
