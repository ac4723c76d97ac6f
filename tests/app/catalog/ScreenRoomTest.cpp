// Every dialog and box of the window on a laptop screen (1366 x 768) and on a large one. The
// fixed forms cannot be dragged or resized: on the laptop every control of each must be within
// reach, and where a form fits its screen nothing of it may change.
#include "EveryForm.h"
#include "SimSdk.h"
#include "debuglog/DlgReportLog.h"
#include "support/DlgFeedback.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using apptest::SimSdkEnvironment;

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

namespace {

QScreen *screenSized(int width, int height)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().size() == QSize(width, height))
            return screen;
    }
    return nullptr;
}

QScreen *laptop()
{
    return screenSized(1366, 768);
}

QScreen *large()
{
    return screenSized(2560, 1440);
}

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// Every form the window can show, and the dialogs its pages open beside them.
QList<QPair<QString, apptest::FormMaker>> everyFormAndDialog()
{
    auto forms = apptest::everyForm();
    forms.append({ QStringLiteral("DlgReportLog"), [] {
                      return new DlgReportLog(
                          nullptr, QStringLiteral("Nevorn"), QStringLiteral("ttyACM0"));
                  } });
    for (bool debugLog : { false, true }) {
        forms.append({ QStringLiteral("DlgFeedback, debug log %1").arg(debugLog), [debugLog] {
                          return new DlgFeedback(nullptr, QStringLiteral("Jasorn"),
                              QStringLiteral("ttyACM0"), QStringLiteral("1.0.0.10"), debugLog);
                      } });
    }
    return forms;
}

// The main window's stand-in on `screen`: the dialogs open over it, as over the main window.
class Host
{
public:
    explicit Host(QScreen *screen)
    {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(
            QRect(screen->availableGeometry().topLeft() + QPoint(100, 80), QSize(800, 600)));
        window.show();
    }
    // Shows `dialog` over the window.
    void open(QWidget *dialog)
    {
        dialog->setParent(&window, dialog->windowFlags());
        dialog->show();
        QCoreApplication::processEvents();
    }
    QWidget window;
};

// The controls the user sees in `dialog`, the disabled ones too: Apply waits for a change.
QList<QWidget *> controls(QWidget *dialog)
{
    QList<QWidget *> found;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QLineEdit *>(w);
        if (control && w->window() == dialog && w->isVisible() && !w->rect().isEmpty())
            found << w;
    }
    return found;
}

// Scrolls the scroll areas around `w`, the innermost first, until it shows: what the user does
// with the wheel or the scroll bar.
void bringIntoView(QWidget *w, QWidget *dialog)
{
    for (QWidget *p = w->parentWidget(); p && p != dialog; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (area && area->widget() && area->widget()->isAncestorOf(w))
            area->ensureWidgetVisible(w, 0, 0);
    }
}

QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The part of `w` that its parents leave to be seen, on the desktop.
QRect shownPart(const QWidget *w)
{
    QRect shown = globalRect(w);
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        shown &= globalRect(p);
        if (p->isWindow())
            break;
    }
    return shown;
}

QList<QWidget *> childWidgets(QWidget *dialog)
{
    QList<QWidget *> children;
    for (QWidget *w : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow())
            children << w;
    }
    return children;
}

} // namespace

// Each control shows on the laptop, once scrolled to, as much of it as it shows on the large
// screen (a few lie partly under their parent's edge by design), and all of that in the room.
TEST(ScreenRoom, EveryControlOfEveryDialogIsWithinReachOnALaptop)
{
    QScreen *screen = laptop();
    ASSERT_TRUE(screen && large()) << "the offscreen platform did not read the screens file";
    const QRect room = screen->availableGeometry();
    Host onLaptop(screen);
    Host onLarge(large());
    int dialogs = 0;
    for (const auto &[name, make] : everyFormAndDialog()) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> form(make());
        if (!qobject_cast<QDialog *>(form.get()))
            continue;
        ++dialogs;
        std::unique_ptr<QWidget> reference(make());
        onLarge.open(reference.get());
        onLaptop.open(form.get());
        EXPECT_TRUE(room.contains(form->frameGeometry())) << text(form->frameGeometry());
        const QList<QWidget *> seen = controls(reference.get());
        const QList<QWidget *> reached = controls(form.get());
        ASSERT_EQ(reached.size(), seen.size());
        QStringList outOfReach;
        for (int i = 0; i < reached.size(); ++i) {
            QWidget *control = reached.at(i);
            ASSERT_EQ(control->objectName(), seen.at(i)->objectName());
            bringIntoView(seen.at(i), reference.get());
            bringIntoView(control, form.get());
            const QRect shown = shownPart(control);
            if (shown.size() != shownPart(seen.at(i)).size() || !room.contains(shown))
                outOfReach << QStringLiteral("%1 at %2")
                                  .arg(control->objectName(),
                                      QString::fromStdString(text(globalRect(control))));
        }
        EXPECT_TRUE(outOfReach.isEmpty())
            << "out of reach: " << outOfReach.join(QStringLiteral(", ")).toStdString();
        form->hide();
        reference->hide();
    }
    EXPECT_GT(dialogs, 30);
}

TEST(ScreenRoom, DialogsKeepTheirFormWhereTheyFit)
{
    QScreen *screen = large();
    ASSERT_TRUE(screen) << "the offscreen platform did not read the screens file";
    Host host(screen);
    for (const auto &[name, make] : everyFormAndDialog()) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> form(make());
        if (!qobject_cast<QDialog *>(form.get()))
            continue;
        // A dialog that reads its card off the GUI thread (the Jasorn's mode) settles its form
        // when the read ends.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        const QSize size = form->size();
        const QList<QWidget *> children = childWidgets(form.get());
        QList<QRect> places;
        for (QWidget *child : children)
            places << child->geometry();
        host.open(form.get());
        // The HDCP popup gives up the room under its text when it shows, on any screen.
        if (name != QLatin1String("DlgHdcpInfo"))
            EXPECT_EQ(form->size(), size);
        ASSERT_EQ(childWidgets(form.get()), children);
        // A layout places its children only when the dialog shows.
        for (int i = 0; i < children.size() && !form->layout(); ++i)
            EXPECT_EQ(children.at(i)->geometry(), places.at(i))
                << children.at(i)->objectName().toStdString();
        EXPECT_TRUE(screen->availableGeometry().contains(form->frameGeometry()))
            << text(form->frameGeometry());
        form->hide();
    }
}

// The tallest forms scroll on the laptop, drawn inside the scroll area as on the large screen.
TEST(ScreenRoom, TallEdidFormsLookTheSameInsideTheirScrollArea)
{
    ASSERT_TRUE(laptop() && large()) << "the offscreen platform did not read the screens file";
    Host onLaptop(laptop());
    Host onLarge(large());
    for (CORV_DEVICE_TYPE type : { CORV_DEVICE_YADORN, CORV_DEVICE_BELORNG2 }) {
        SCOPED_TRACE(type);
        const QString key = UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
        std::unique_ptr<QWidget> tall(createEdidDialog(type, nullptr, key));
        std::unique_ptr<QWidget> fits(createEdidDialog(type, nullptr, key));
        ASSERT_TRUE(tall && fits);
        onLaptop.open(tall.get());
        onLarge.open(fits.get());
        auto *area = tall->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(area && area->widget());
        EXPECT_EQ(tall->height(), laptop()->availableGeometry().height());
        EXPECT_EQ(fits->size(), QSize(658, type == CORV_DEVICE_YADORN ? 946 : 964));
        EXPECT_EQ(area->widget()->size(), fits->size());
        EXPECT_EQ(area->widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32),
            fits->grab().toImage().convertToFormat(QImage::Format_ARGB32));
    }
}
