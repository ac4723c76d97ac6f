// Boxes over their dialogs with a window manager on the display: where the box really lands on
// the screen, as the X server has it, and whether it has the keyboard.
#include "dialogs/DlgEDIDMessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// A bound on what is due, not a measure of speed.
constexpr int kBoundMs = 20000;

// The window's place on the screen as the X server reports it (xwininfo), whatever the
// toolkit believes.
QRect onScreen(const QWidget &window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
        { QStringLiteral("-id"), QString::number(window.winId()) });
    if (!xwininfo.waitForFinished(kBoundMs))
        return {};
    const QString info = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    auto field = [&info](const char *name) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return re.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
        field("Height"));
}

} // namespace

// A frameless dialog of an EDID dialog's size is opened over the window, again and again, and a
// box it asks for once it is on the screen lands centred over it, with the keyboard. (Toolkit
// and window manager race over a new window's position: centred by what the toolkit read back,
// the box could land beside its dialog.)
TEST(BoxPlacement, ABoxLandsCentredOverWhereItsDialogReallyIs)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display with a window manager";
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kBoundMs));

    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE(run);
        QDialog dialog(&window);
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.resize(658, 450);
        QRect dialogPlace, boxPlace;
        bool focused = false;
        QTimer::singleShot(0, &dialog, [&] {
            // The user asks once the dialog is on the screen.
            if (!QTest::qWaitForWindowExposed(&dialog, kBoundMs)) {
                dialog.done(0);
                return;
            }
            QPointer<DlgEDIDMessageBox> box = new DlgEDIDMessageBox(&dialog);
            QTimer::singleShot(0, box, [&, box] {
                if (QTest::qWaitForWindowExposed(box, kBoundMs)) {
                    dialogPlace = onScreen(dialog);
                    boxPlace = onScreen(*box);
                    focused = QTest::qWaitFor(
                        [box] { return box && QApplication::activeWindow() == box; }, kBoundMs);
                }
                if (box)
                    box->done(0);
            });
            QTimer::singleShot(kBoundMs * 2, box, [box] { box->done(0); });
            box->exec();
            delete box.data();
            dialog.done(0);
        });
        dialog.exec();
        ASSERT_FALSE(dialogPlace.isEmpty());
        ASSERT_FALSE(boxPlace.isEmpty());
        const QPoint off = boxPlace.center() - dialogPlace.center();
        EXPECT_LE(off.manhattanLength(), 2)
            << "box at " << boxPlace.x() << "," << boxPlace.y() << ", dialog at "
            << dialogPlace.x() << "," << dialogPlace.y();
        EXPECT_TRUE(focused) << "the box does not have the keyboard";
    }
}
