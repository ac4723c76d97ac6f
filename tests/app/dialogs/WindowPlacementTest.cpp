// Where the application believes its windows are, against where the X server has them, with a
// reparenting window manager on the display: the EDID dialogs and the combo lists that open from
// them, the feedback form, a box over a dialog and a frameless main window, each opened again and
// again (the window manager's handling of a new window races the toolkit's reading of its place,
// so one opening proves little). On the simulated all-models bus.
#include "SimSdk.h"

#include "LoopbackHttpServer.h"
#include "ScopedTimeScale.h"
#include "X11Windows.h"
#include "catalog/PageFactory.h"
#include "pluginlib/ServiceConfig.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new apptest::SimSdkEnvironment);

// Bounds on what is due, not measures of speed. Once a window is on the screen, the
// application's idea of its place has that long to come right.
constexpr int kBoundMs = 30000;
constexpr int kSettleMs = 2000;
// How often each window is opened.
constexpr int kOpenings = 20;

using x11test::serverRect;
using x11test::x11;

// The window the X server has `window` belong to (its WM_TRANSIENT_FOR), 0 for none.
xcb_window_t transientFor(const QWidget &window)
{
    xcb_connection_t *c = x11();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c,
            xcb_get_property(c, false, static_cast<xcb_window_t>(window.winId()),
                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return 0;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// The child of the root window that holds `window`: the window manager's frame around it.
xcb_window_t outermost(xcb_window_t window)
{
    xcb_connection_t *c = x11();
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
        if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
}

// Whether the X server stacks `upper` above `lower` on the screen.
bool stackedAbove(const QWidget &upper, const QWidget &lower)
{
    xcb_connection_t *c = x11();
    const xcb_window_t top = outermost(static_cast<xcb_window_t>(upper.winId()));
    const xcb_window_t bottom = outermost(static_cast<xcb_window_t>(lower.winId()));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree)
        return false;
    // The root's children come bottom first.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    int topAt = -1, bottomAt = -1;
    for (int i = 0; i < count; ++i) {
        if (children[i] == top)
            topAt = i;
        if (children[i] == bottom)
            bottomAt = i;
    }
    return topAt > bottomAt && bottomAt >= 0;
}

// Notes a mouse press that reaches `window` or any of its widgets.
class PressSeen : public QObject
{
public:
    explicit PressSeen(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PressSeen() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && m_window) {
            auto *widget = qobject_cast<QWidget *>(watched);
            seen = seen || (widget && widget->window() == m_window)
                || watched == m_window->windowHandle();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

QString text(const QPoint &p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Empty where the application's every reading of the window's place (the widget's geometry,
// its window's, and where it maps its own corner to) is where the X server has the window;
// else what each says.
QString misplacement(const QWidget &window)
{
    const QRect server = serverRect(window);
    const QPoint widget = window.geometry().topLeft();
    const QPoint native = window.windowHandle() ? window.windowHandle()->position() : QPoint();
    const QPoint global = window.mapToGlobal(QPoint());
    if (!server.isEmpty() && widget == server.topLeft() && native == server.topLeft()
        && global == server.topLeft() && window.size() == server.size())
        return {};
    return QStringLiteral("X server %1 (%2x%3); Qt: widget %4, window %5, mapToGlobal %6")
        .arg(text(server.topLeft()))
        .arg(server.width())
        .arg(server.height())
        .arg(text(widget), text(native), text(global));
}

// What is wrong with the window's place once it is on the screen and had its moment to settle.
QString settledMisplacement(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window, kBoundMs))
        return QStringLiteral("never on the screen");
    QString wrong;
    if (QTest::qWaitFor([&] { return (wrong = misplacement(*window)).isEmpty(); }, kSettleMs))
        return {};
    return wrong;
}

QWidget *visibleWindow(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(className))
            return w;
    }
    return nullptr;
}

// Runs `open` (which may block in the window's own loop) and `check` on the window of
// `className` once it is up, then closes that window unless the check did. A window that never
// comes fails the test and ends every dialog, so nothing hangs.
void whileOpen(const std::function<void()> &open, const char *className,
    const std::function<void(QWidget *)> &check)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *window = visibleWindow(className);
        if (!window)
            return;
        poll.stop();
        seen = true;
        QPointer<QWidget> guard(window);
        check(window);
        if (!guard || !guard->isVisible())
            return; // the check closed it itself
        if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
            dialog->done(QDialog::Rejected);
        else
            guard->close();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        poll.stop();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (auto *dialog = qobject_cast<QDialog *>(*it))
                dialog->done(-99);
        }
    });
    poll.start();
    bound.start(kBoundMs);
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen || !bound.isActive(); }, kBoundMs) && seen)
        << "no " << className << " came up";
    // Windows closed here go before the next opening, as they do between the user's openings.
    QTest::qWait(0);
}

void click(QWidget *in, const char *name)
{
    auto *button = in->findChild<QAbstractButton *>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// The first combo box of `dialog` that the user can reach (scrolled to, on a short screen), or
// null.
QComboBox *reachableCombo(QWidget *dialog)
{
    const QRect screen = dialog->screen()->geometry();
    for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || !combo->isEnabled() || combo->count() == 0)
            continue;
        for (QWidget *w = combo->parentWidget(); w && w != dialog; w = w->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(w))
                area->ensureWidgetVisible(combo);
        }
        const QRect at(
            serverRect(*dialog).topLeft() + combo->mapTo(dialog, QPoint()), combo->size());
        if (screen.contains(at))
            return combo;
    }
    return nullptr;
}

// Opens the combo's list and says what is wrong with where it opened: the list's window must
// stand where the application believes, and touch its combo on the screen (below or above it,
// from its left edge).
// Notes the windows that get a ConfigureNotify a client sent (a window manager's, or the
// application's own place notice) while it is installed.
class SentNotices : public QAbstractNativeEventFilter
{
public:
    SentNotices() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~SentNotices() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        constexpr quint8 kSentEvent = 0x80;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (type == "xcb_generic_event_t"
            && event->response_type == (XCB_CONFIGURE_NOTIFY | kSentEvent))
            windows.insert(reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window);
        return false;
    }
    QSet<xcb_window_t> windows;
};

QString listMisplacement(QWidget *dialog, QComboBox *combo)
{
    const QRect comboOnScreen(
        serverRect(*dialog).topLeft() + combo->mapTo(dialog, QPoint()), combo->size());
    const SentNotices sent;
    combo->showPopup();
    QWidget *list = combo->view()->window();
    QString wrong = list == dialog ? QStringLiteral("the list opened inside the dialog")
                                   : settledMisplacement(list);
    // No window manager places or moves a list: nothing need tell it where it stands.
    if (list != dialog && sent.windows.contains(static_cast<xcb_window_t>(list->winId())))
        wrong += QStringLiteral(" the list was sent a place notice");
    const QRect listOnScreen = serverRect(*list);
    const bool besideItsCombo = std::abs(listOnScreen.left() - comboOnScreen.left()) <= 2
        && listOnScreen.top() <= comboOnScreen.bottom() + 2
        && listOnScreen.bottom() >= comboOnScreen.top() - 2;
    if (!besideItsCombo) {
        wrong += QStringLiteral(" list at %1 (%2x%3), its combo at %4 (%5x%6)")
                     .arg(text(listOnScreen.topLeft()))
                     .arg(listOnScreen.width())
                     .arg(listOnScreen.height())
                     .arg(text(comboOnScreen.topLeft()))
                     .arg(comboOnScreen.width())
                     .arg(comboOnScreen.height());
    }
    combo->hidePopup();
    return wrong;
}

QString keyOf(CORV_DEVICE_TYPE type)
{
    return UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
}

// The model's settings page as the window builds it, on screen.
std::unique_ptr<QWidget> settingsPage(CORV_DEVICE_TYPE type)
{
    PageArgs args;
    args.deviceKey = keyOf(type);
    std::unique_ptr<QWidget> page(
        PageFactory::instance().create(type, PageRole::Settings, nullptr, args));
    if (page)
        page->show();
    return page;
}

class WindowPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!x11())
            GTEST_SKIP() << "needs an X display with a window manager";
        LoopbackHttpServer::Route ok;
        ok.body = "ok";
        server.setRoute("/", ok);
        server.setSoftwareInfoReply("[]");
        qputenv("TAVRIN_PROBE_URL", server.baseUrl().toUtf8());
        qputenv("TAVRIN_API_URL", server.baseUrl().toUtf8());
        ASSERT_TRUE(Corvane::ServiceConfig::setSoftwareInfoUrl(
            server.baseUrl() + "/software/software_api.php"));
        CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(0);
    }
    void TearDown() override
    {
        qunsetenv("TAVRIN_PROBE_URL");
        qunsetenv("TAVRIN_API_URL");
        Corvane::ServiceConfig::reload();
    }

    LoopbackHttpServer server;
};

} // namespace

// Every model's EDID dialog, in turns, as its settings page opens it; in each opening a combo's
// list is opened too. Tall dialogs are fitted to the screen as they show, short ones are not.
TEST_F(WindowPlacementTest, EdidDialogsAndTheirListsAreWhereTheServerHasThem)
{
    struct Model
    {
        CORV_DEVICE_TYPE type;
        QByteArray dialog;
        std::unique_ptr<QWidget> page;
    };
    std::vector<Model> models;
    const PageFactory &factory = PageFactory::instance();
    for (int type = 0; type <= 30; ++type) {
        const QByteArray dialog = factory.className(type, PageRole::EdidDialog).toLatin1();
        if (dialog.isEmpty() || keyOf(static_cast<CORV_DEVICE_TYPE>(type)).isEmpty())
            continue;
        models.push_back({ static_cast<CORV_DEVICE_TYPE>(type), dialog, nullptr });
    }
    ASSERT_GE(models.size(), 2u);
    int lists = 0;
    for (int opening = 0; opening < std::max<int>(kOpenings, 2 * models.size()); ++opening) {
        Model &model = models[opening % models.size()];
        SCOPED_TRACE(model.dialog.toStdString() + ", opening " + std::to_string(opening));
        if (!model.page)
            model.page = settingsPage(model.type);
        ASSERT_TRUE(model.page);
        whileOpen([&] { click(model.page.get(), "btnVideoSetting"); }, model.dialog.constData(),
            [&](QWidget *dialog) {
                EXPECT_EQ(settledMisplacement(dialog).toStdString(), "");
                if (QComboBox *combo = reachableCombo(dialog)) {
                    SCOPED_TRACE(combo->objectName().toStdString());
                    ++lists;
                    EXPECT_EQ(listMisplacement(dialog, combo).toStdString(), "");
                }
            });
    }
    EXPECT_GT(lists, 0) << "no dialog had a combo to open";
}

// The feedback form, shown without a loop of its own, and a box that a dialog asks for.
TEST_F(WindowPlacementTest, TheFeedbackFormAndABoxOverADialogAreWhereTheServerHasThem)
{
    auto nevorn = settingsPage(CORV_DEVICE_NEVORN);
    ASSERT_TRUE(nevorn);
    for (int opening = 0; opening < kOpenings; ++opening) {
        SCOPED_TRACE("feedback form, opening " + std::to_string(opening));
        whileOpen([&] { click(nevorn.get(), "btnFeedback"); }, "DlgFeedback",
            [](QWidget *form) {
                EXPECT_EQ(settledMisplacement(form).toStdString(), "");
                // Gone before the next one, without the question its own closing asks.
                form->hide();
                form->deleteLater();
            });
    }

    auto kelorn = settingsPage(CORV_DEVICE_KELORN);
    ASSERT_TRUE(kelorn);
    for (int opening = 0; opening < kOpenings; ++opening) {
        SCOPED_TRACE("Restore Defaults box, opening " + std::to_string(opening));
        whileOpen([&] { click(kelorn.get(), "btnVideoSetting"); }, "DlgKelornHdmi",
            [](QWidget *dialog) {
                whileOpen([&] { click(dialog, "btnEDIDDefault"); }, "DlgEDIDMessageBox",
                    [](QWidget *box) { EXPECT_EQ(settledMisplacement(box).toStdString(), ""); });
            });
    }
}

// A frameless top-level window as the main window is one: placed by the window manager on its
// first showing, then shown again after hiding, and moved by the application.
TEST_F(WindowPlacementTest, AFramelessMainWindowIsWhereTheServerHasIt)
{
    for (int opening = 0; opening < kOpenings; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.setFixedSize(1000, 640);
        window.show();
        EXPECT_EQ(settledMisplacement(&window).toStdString(), "") << "first showing";
        window.hide();
        window.move(40 + 10 * opening, 30);
        window.show();
        EXPECT_EQ(settledMisplacement(&window).toStdString(), "") << "shown again, moved";
    }
}

// A box that belongs to a dialog stays above it for as long as it shows, also once the user has
// clicked the dialog, and stands centred over it: the Jasorn's please-wait box, which opens as
// its dialog is built, before the dialog is on the screen, and the NevornG2's apply notice,
// which opens over a dialog on the screen.
TEST_F(WindowPlacementTest, ABoxStaysAboveAndCentredOverTheDialogItBelongsTo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs xdotool to click like a user";
    // The boxes close themselves after seconds of their own, counted from their opening: those
    // are set at full length, to outlast the checks (which close the boxes), and the simulated
    // cards work at the tests' pace again right after.
    std::optional<ScopedTimeScale> fullLength;
    struct Case
    {
        CORV_DEVICE_TYPE type;
        const char *dialog;
        const char *box;
        const char *button; // what opens the box once the dialog shows; null: the dialog does
    };
    const Case cases[] = {
        { CORV_DEVICE_JASORN, "DlgJasornHdmi", "DlgDebugMessageBox", nullptr },
        { CORV_DEVICE_NEVORNG2, "DlgNevornG2Hdmi", "DlgWaitingMessageBox", "btnEDIDApply" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        const auto page = settingsPage(c.type);
        ASSERT_TRUE(page);
        whileOpen(
            [&] {
                if (!c.button) {
                    // The dialog opens the box as it is built, before its own loop runs.
                    fullLength.emplace(1.0);
                    QTimer::singleShot(0, page.get(), [&] { fullLength.reset(); });
                }
                click(page.get(), "btnVideoSetting");
            },
            c.dialog,
            [&](QWidget *dialog) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kBoundMs));
                if (c.button) {
                    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(c.button));
                    ASSERT_NE(button, nullptr);
                    button->setEnabled(true); // as a changed setting leaves it
                    fullLength.emplace(1.0);
                    button->click();
                    fullLength.reset();
                }
                QWidget *box = nullptr;
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return (box = visibleWindow(c.box)); }, kBoundMs));
                const QPointer<QWidget> guard(box);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(box, kBoundMs));
                EXPECT_EQ(transientFor(*box), static_cast<xcb_window_t>(dialog->winId()))
                    << "the box does not belong to its dialog for the window manager";

                QRect boxAt, dialogAt;
                const bool centred = QTest::qWaitFor(
                    [&] {
                        boxAt = serverRect(*box);
                        dialogAt = serverRect(*dialog);
                        return (boxAt.center() - dialogAt.center()).manhattanLength() <= 2;
                    },
                    kSettleMs);
                EXPECT_TRUE(centred) << "box at " << text(boxAt.topLeft()).toStdString()
                                     << ", its dialog at " << text(dialogAt.topLeft()).toStdString()
                                     << " (" << dialogAt.width() << "x" << dialogAt.height() << ")";

                // A click on the dialog's corner, beside the box: the window manager raises the
                // dialog, and the box is to be above it again once the click is handled.
                const QPoint spot = dialogAt.topLeft() + QPoint(8, 8);
                ASSERT_FALSE(boxAt.contains(spot));
                PressSeen press(dialog);
                QProcess::execute(QStringLiteral("xdotool"),
                    { QStringLiteral("mousemove"), QString::number(spot.x()),
                        QString::number(spot.y()), QStringLiteral("click"), QStringLiteral("1") });
                // Closed, the box would no longer say anything about its place.
                const auto boxShows = [&] { return guard && guard->isVisible(); };
                ASSERT_TRUE(QTest::qWaitFor([&] { return !boxShows() || press.seen; }, kBoundMs));
                ASSERT_TRUE(boxShows()) << "the box closed before the click reached its dialog";
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return boxShows() && stackedAbove(*guard, *dialog); }, kSettleMs))
                    << "the box went behind its dialog";
                EXPECT_FALSE(QTest::qWaitFor(
                    [&] { return boxShows() && !stackedAbove(*guard, *dialog); }, kSettleMs / 4))
                    << "the box went behind its dialog later";
                ASSERT_TRUE(boxShows()) << "the box closed before its place was checked";
                if (guard)
                    guard->close();
            });
    }
}
