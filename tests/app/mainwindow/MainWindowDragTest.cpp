// Dragging the main window by its own title bar: the window moves only while the left button is
// held, with openbox on the display (whose move follows the pointer until the button comes up)
// and where the window drags itself. Each run of the application in a process of its own.
#define QTEST_QPA_MOUSE_HANDLING

#include "AppRun.h"
#include "OwnProcess.h"
#include "Scenarios.h"
#include "X11Windows.h"

#include "shell/mainwindow/MainWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A bound on what is due, not a measure of speed: a loaded machine under a sanitizer.
constexpr int kWaitMs = 60000;
// How long a window that must stay is watched after the pointer has moved.
constexpr int kQuietMs = 1500;
// A point of the title bar away from its buttons, in the window.
constexpr QPoint kTitleSpot(100, 18);

QString text(const QPoint &p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Notes the mouse events that reach the window or any of its widgets.
class MouseSeen : public QObject
{
public:
    explicit MouseSeen(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~MouseSeen() override { qApp->removeEventFilter(this); }
    bool pressed = false;
    bool movedHeld = false; // a move with the left button held
    bool released = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed = true;
            break;
        case QEvent::MouseMove:
            movedHeld
                = movedHeld || (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton);
            break;
        case QEvent::MouseButtonRelease:
            released = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_window;
};

// Where the X server has the window's corner on the screen now.
QPoint serverPlace(const QWidget &window)
{
    return x11test::serverRect(window).topLeft();
}

// Runs xdotool to its end; meanwhile the application handles nothing, as when it is busy.
void xdotoolWhileBusy(const QString &commands)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), commands.split(QLatin1Char(' '))), 0)
        << commands.toStdString();
}

// Runs xdotool while the application goes on handling its events.
void xdotool(const QString &commands)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), commands.split(QLatin1Char(' ')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, kWaitMs));
    ASSERT_EQ(tool.exitCode(), 0) << commands.toStdString();
}

// Whether the window is at `place` after it has been watched for a while.
bool staysAt(const QWidget &window, const QPoint &place)
{
    return !QTest::qWaitFor([&] { return serverPlace(window) != place; }, kQuietMs)
        && serverPlace(window) == place;
}

struct WindowManagerCase
{
    const char *name;
    // Pressed, moved and released while the application is busy: it handles all of it later.
    const char *whileBusy;
    // Else a press the application handles as it comes, then these moves of the pointer with
    // the button held (none: a click).
    std::vector<int> liveSteps;
};

const WindowManagerCase kWindowManagerCases[] = {
    { "a click handled after its release", "mousedown 1 mouseup 1", {} },
    { "a drag handled after its release",
        "mousedown 1 mousemove_relative 40 0 mousemove_relative 40 0 mouseup 1", {} },
    { "a click handled as it comes", nullptr, {} },
    { "a drag in small steps", nullptr, std::vector<int>(20, 10) },
    { "a drag in large steps", nullptr, { 50, 50, 50, 50 } },
};

// How far the window may stay behind the pointer: what the window manager rounds.
constexpr int kSlack = 2;

// One case on the shown window, which starts at `start`.
void dragUnderTheWindowManager(MainWindow *window, const WindowManagerCase &c, const QPoint &start)
{
    SCOPED_TRACE(c.name);
    window->move(start);
    ASSERT_TRUE(QTest::qWaitFor([&] { return serverPlace(*window) == start; }, kWaitMs))
        << "the window stands at " << text(serverPlace(*window)).toStdString();
    const QPoint spot = start + kTitleSpot;
    ASSERT_EQ(window->childAt(kTitleSpot), window->findChild<QWidget *>("labelAppName"));
    xdotool(QStringLiteral("mousemove %1 %2").arg(spot.x()).arg(spot.y()));
    QTest::qWait(100);

    MouseSeen seen(window);
    if (c.whileBusy) {
        xdotoolWhileBusy(QString::fromLatin1(c.whileBusy));
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.released; }, kWaitMs))
            << "the application never had the release";
        EXPECT_EQ(text(serverPlace(*window)).toStdString(), text(start).toStdString());
    } else {
        xdotool(QStringLiteral("mousedown 1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.pressed; }, kWaitMs));
        int pointerMoved = 0;
        for (std::size_t i = 0; i < c.liveSteps.size(); ++i) {
            xdotool(QStringLiteral("mousemove_relative %1 0 sleep 0.1").arg(c.liveSteps[i]));
            pointerMoved += c.liveSteps[i];
            // The first step once the application or the window manager has had it.
            if (i == 0) {
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return seen.movedHeld || serverPlace(*window) != start; }, kWaitMs));
            }
        }
        // The window keeps the pressed point under the pointer all the way.
        const auto followed = [&] {
            const QPoint moved = serverPlace(*window) - start;
            return moved.y() == 0 && moved.x() >= std::max(0, pointerMoved - kSlack)
                && moved.x() <= pointerMoved;
        };
        EXPECT_TRUE(QTest::qWaitFor(followed, kWaitMs))
            << "pointer moved " << pointerMoved << ", the window stands at "
            << text(serverPlace(*window)).toStdString();
        xdotool(QStringLiteral("mouseup 1"));
        QTest::qWait(200);
    }

    // The button is up: the pointer moves on, and the window stays where it is.
    const QPoint place = serverPlace(*window);
    xdotool(QStringLiteral("mousemove_relative 30 0 sleep 0.1 mousemove_relative 30 0 sleep 0.1 "
                           "mousemove_relative 30 0 sleep 0.1 mousemove_relative 30 0"));
    EXPECT_TRUE(staysAt(*window, place))
        << "the window followed the pointer with no button held: from " << text(place).toStdString()
        << " to " << text(serverPlace(*window)).toStdString();
    // A click ends whatever move the window manager is in, before the next case.
    xdotool(QStringLiteral("click 1"));
    QTest::qWait(200);
}

struct OwnDragCase
{
    const char *name;
    struct Step
    {
        QEvent::Type type;
        Qt::MouseButton button;
        QPoint pointer; // from the pressed point, on the screen
    };
    std::vector<Step> steps;
    QPoint moved; // the window's move at the end
};

const OwnDragCase kOwnDragCases[] = {
    { "a click",
        { { QEvent::MouseButtonPress, Qt::LeftButton, {} },
            { QEvent::MouseButtonRelease, Qt::LeftButton, {} } },
        {} },
    { "a click with the hand trembling",
        { { QEvent::MouseButtonPress, Qt::LeftButton, {} },
            { QEvent::MouseMove, Qt::LeftButton, { 3, 2 } },
            { QEvent::MouseButtonRelease, Qt::LeftButton, { 3, 2 } } },
        {} },
    { "a drag with the right button",
        { { QEvent::MouseButtonPress, Qt::RightButton, {} },
            { QEvent::MouseMove, Qt::RightButton, { 40, 0 } },
            { QEvent::MouseMove, Qt::RightButton, { 60, 25 } },
            { QEvent::MouseButtonRelease, Qt::RightButton, { 60, 25 } } },
        {} },
    { "a drag with the left button",
        { { QEvent::MouseButtonPress, Qt::LeftButton, {} },
            { QEvent::MouseMove, Qt::LeftButton, { 40, 0 } },
            { QEvent::MouseMove, Qt::LeftButton, { 60, 25 } },
            { QEvent::MouseButtonRelease, Qt::LeftButton, { 60, 25 } } },
        { 60, 25 } },
};

// One case on the shown window: the pointer's positions are on the screen, and each event is
// given in the window as it stands then.
void dragWithoutTheWindowSystem(MainWindow *window, const OwnDragCase &c)
{
    SCOPED_TRACE(c.name);
    const QPoint start(100, 60);
    window->move(start);
    ASSERT_EQ(window->pos(), start);
    QWindow *handle = window->windowHandle();
    const QPoint pressed = start + kTitleSpot;
    for (const OwnDragCase::Step &step : c.steps) {
        const QPoint at = handle->mapFromGlobal(pressed + step.pointer);
        switch (step.type) {
        case QEvent::MouseButtonPress:
            QTest::mousePress(handle, step.button, {}, at);
            break;
        case QEvent::MouseButtonRelease:
            QTest::mouseRelease(handle, step.button, {}, at);
            break;
        default:
            QTest::mouseMove(handle, at);
            break;
        }
    }
    QTest::qWait(0);
    EXPECT_EQ(text(window->pos() - start).toStdString(), text(c.moved).toStdString());
}

// Runs the application on one simulated card in a process of its own, `drive` once the window
// is on the screen.
void runOnACard(const QProcessEnvironment &extra, const std::function<void(MainWindow *)> &drive)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        QProcessEnvironment env = e2e::scenarioEnvironment(e2e::scenarioOf(dir, { "Jasorn" }));
        env.insert(extra);
        e2e::runInOwnProcess(env);
        return;
    }
    e2e::markNoticesShown();
    const int code = e2e::runApplication([&](MainWindow *window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs));
        drive(window);
    });
    EXPECT_EQ(code, 0);
}

} // namespace

TEST(MainWindowDragTest, UnderAWindowManagerTheWindowMovesOnlyWhileTheButtonIsHeld)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display with a window manager";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs xdotool to press and move like a user";
    runOnACard({}, [](MainWindow *window) {
        for (const WindowManagerCase &c : kWindowManagerCases)
            dragUnderTheWindowManager(window, c, QPoint(100, 60));
    });
}

TEST(MainWindowDragTest, WhereTheWindowDragsItselfItMovesOnlyWhileTheLeftButtonIsHeld)
{
    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    runOnACard(offscreen, [](MainWindow *window) {
        ASSERT_FALSE(window->windowHandle()->startSystemMove()) << "the platform moves windows";
        for (const OwnDragCase &c : kOwnDragCases)
            dragWithoutTheWindowSystem(window, c);
    });
}
