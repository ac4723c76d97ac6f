// A page taken away while a window of it runs a loop of its own, the window made on a stack frame
// that the page's deletion would pull away (as Qt makes its chooser's questions and context
// menus): the loops end as the user declining them would, the page outlives them and goes once
// they returned.
#include "ui/PageRetirement.h"
#include "ui/DelayedStep.h"
#include "ui/ModalBox.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs a loop on a window of the stack, a child of `over`, the way Qt's own widgets do; answers
// what the loop answered (0 for a menu that chose nothing, 1 for one that chose).
using StackLoop = std::function<int(QWidget *over)>;

int stackMessageBox(QWidget *over)
{
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Export"),
        QStringLiteral("card.bin already exists. Do you want to replace it?"),
        QMessageBox::Yes | QMessageBox::No, over);
    question.setObjectName(QStringLiteral("innermost"));
    return question.exec() == QMessageBox::Yes ? 1 : 0;
}

int stackMenu(QWidget *over)
{
    QMenu menu(over);
    menu.setObjectName(QStringLiteral("innermost"));
    menu.addAction(QStringLiteral("Scroll here"));
    return menu.exec(over->mapToGlobal(QPoint(5, 5))) ? 1 : 0;
}

// The innermost window of a case, once it shows.
QWidget *innermostShowing()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("innermost") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Something of a page that runs work of its own: counts the retirement's stops.
class Worker : public QObject, public PageWork
{
public:
    using QObject::QObject;
    void stopWork() override { ++stops; }
    int stops = 0;
};

struct Scene
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<QWidget> page = new QWidget(window.get());
};

// The box a static function of Qt's shows over `page`, once it shows.
QDialog *staticBoxShowing(const QWidget *page)
{
    auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    return modal && modal->isVisible() && modal->parentWidget() == page ? modal : nullptr;
}

} // namespace

TEST(PageRetirement, LoopsOverThePageEndUnansweredAndThePageGoesAfterThem)
{
    struct Case
    {
        const char *what;
        StackLoop loop;
        bool underADialog; // the loop runs over a dialog of the page, itself in a loop
    };
    const Case cases[] = {
        { "a message box of the stack over the page", stackMessageBox, false },
        { "a message box of the stack over a dialog of the page", stackMessageBox, true },
        { "a menu of the stack over a dialog of the page", stackMenu, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.window->show();
        QPointer<QDialog> dialog;
        int answer = -1;
        bool pageThereWhenTheLoopReturned = false;
        bool dialogShowingWhenTheLoopReturned = true;
        ModalAnswer dialogAnswer = ModalAnswer::ended(QDialog::Accepted);

        // The device goes while the innermost window waits.
        QTimer unplug;
        QObject::connect(&unplug, &QTimer::timeout, [&] {
            if (innermostShowing()) {
                unplug.stop();
                PageRetirement::retire(scene.page);
                EXPECT_TRUE(PageRetirement::isRetired(
                    dialog ? static_cast<QObject *>(dialog) : scene.page.data()));
            }
        });
        unplug.start(5);

        QTimer::singleShot(0, scene.page, [&] {
            QWidget *over = scene.page;
            if (c.underADialog) {
                dialog = new QDialog(scene.page);
                QTimer::singleShot(0, dialog, [&] {
                    answer = c.loop(dialog);
                    pageThereWhenTheLoopReturned = !scene.page.isNull();
                    dialogShowingWhenTheLoopReturned = dialog && dialog->isVisible();
                });
                dialogAnswer = runModal(dialog, scene.page);
                return;
            }
            answer = c.loop(over);
            pageThereWhenTheLoopReturned = !scene.page.isNull();
        });

        ASSERT_TRUE(QTest::qWaitFor([&] { return scene.page.isNull(); }, 10000))
            << "the page never went";
        EXPECT_EQ(answer, 0) << "the loop ended with an answer nobody gave";
        EXPECT_TRUE(pageThereWhenTheLoopReturned) << "the page went under the loop";
        if (c.underADialog) {
            EXPECT_FALSE(dialogShowingWhenTheLoopReturned) << "the dialog outlived the question";
            EXPECT_TRUE(dialogAnswer.gone()) << "the dialog's caller would go on";
            EXPECT_TRUE(dialog.isNull());
        }
        EXPECT_EQ(innermostShowing(), nullptr);
    }
}

TEST(PageRetirement, QtsOwnBoxesOverARetiredPageAnswerAsTheUserDecliningThem)
{
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;
    using StaticBox = Button (*)(QWidget *, const QString &, const QString &, Buttons, Button);
    struct Case
    {
        const char *what;
        StaticBox box;
        Buttons buttons;
        Button defaultButton;
        Button declined; // what the user's Escape, No or Cancel answers
    };
    // The button sets Qt's file chooser asks with (delete, write-protected, replace: Yes and No
    // with No the default; not found: OK alone), and the other common sets.
    const Case cases[] = {
        { "warning, Yes No (the chooser's delete question)", &QMessageBox::warning,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No },
        { "warning, OK (the chooser's not-found box)", &QMessageBox::warning, QMessageBox::Ok,
            QMessageBox::NoButton, QMessageBox::Ok },
        { "question, Yes No", &QMessageBox::question, QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Yes, QMessageBox::No },
        { "question, Save Discard Cancel", &QMessageBox::question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
            QMessageBox::Cancel },
        { "information, OK", &QMessageBox::information, QMessageBox::Ok, QMessageBox::NoButton,
            QMessageBox::Ok },
        { "critical, OK Cancel", &QMessageBox::critical, QMessageBox::Ok | QMessageBox::Cancel,
            QMessageBox::Ok, QMessageBox::Cancel },
    };
    const auto retireWhenABoxShows = [](Scene &scene, QTimer &unplug) {
        QObject::connect(&unplug, &QTimer::timeout, [&] {
            if (staticBoxShowing(scene.page)) {
                unplug.stop();
                PageRetirement::retire(scene.page);
            }
        });
        unplug.start(5);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.window->show();
        QTimer unplug;
        retireWhenABoxShows(scene, unplug);
        const Button answer = c.box(scene.page, QStringLiteral("Delete"),
            QStringLiteral("Are you sure you want to delete 'card.bin'?"), c.buttons,
            c.defaultButton);
        EXPECT_EQ(answer, c.declined);
        EXPECT_FALSE(scene.page.isNull()) << "the page went under the box";
    }
    {
        SCOPED_TRACE("an input dialog");
        Scene scene;
        scene.window->show();
        QTimer unplug;
        retireWhenABoxShows(scene, unplug);
        bool ok = true;
        const QString text = QInputDialog::getText(scene.page, QStringLiteral("New Folder"),
            QStringLiteral("Name:"), QLineEdit::Normal, QStringLiteral("captures"), &ok);
        EXPECT_FALSE(ok) << "the input dialog was not cancelled";
        EXPECT_TRUE(text.isEmpty());
    }
}

TEST(PageRetirement, APageWithNoWindowShowingGoesWithTheNextTurnOfTheLoop)
{
    Scene scene;
    scene.window->show();
    PageRetirement::retire(scene.page);
    EXPECT_FALSE(scene.page.isNull()) << "deleted at once, under whatever called";
    EXPECT_FALSE(scene.page->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(scene.page.isNull());
}

TEST(PageRetirement, ABoxOverARetiredPageIsNeverShown)
{
    Scene scene;
    auto *section = new QWidget(scene.page);
    PageRetirement::retire(scene.page);
    ASSERT_TRUE(PageRetirement::isRetired(section));
    EXPECT_FALSE(PageRetirement::isRetired(scene.window.get()));
    ModalBox<QDialog> box(section);
    bool shown = false;
    QTimer::singleShot(0, box.get(), [&] {
        shown = box->isVisible();
        box->reject();
    });
    EXPECT_TRUE(box.exec(section).gone());
    EXPECT_FALSE(shown);
}

// The page is retired while a window of it shows and a loop that is not the page's runs above it
// (a box of the window, opened over the page's form): the page waits for that loop before it
// goes, but nothing of it runs from the retirement on.
TEST(PageRetirement, APageRetiredUnderAnotherLoopStopsAtOnceAndGoesAfterIt)
{
    Scene scene;
    scene.window->show();
    auto *form = new QDialog(scene.page);
    form->show();
    auto *worker = new Worker(form);
    int ticks = 0;
    auto *poll = new QTimer(scene.page);
    QObject::connect(poll, &QTimer::timeout, [&] { ++ticks; });
    poll->start(100);
    bool stepRan = false;
    runAfter(150, scene.page, [&] { stepRan = true; });
    bool queuedCallRan = false;

    int ticksAtRetirement = -1;
    int stopsAtRetirement = -1;
    bool pageThereWhenTheLoopReturned = false;
    auto *other = new QDialog(scene.window.get());
    QTimer::singleShot(0, other, [&] {
        PageRetirement::retire(scene.page);
        ticksAtRetirement = ticks;
        stopsAtRetirement = worker->stops;
        QMetaObject::invokeMethod(
            scene.page, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
        poll->start(100); // started again by code of the page that still runs
        QTimer::singleShot(1000, other, [&] {
            pageThereWhenTheLoopReturned = !scene.page.isNull();
            other->reject();
        });
    });
    other->exec();
    delete other;

    EXPECT_EQ(stopsAtRetirement, 1) << "the page's work was not stopped at its retirement";
    EXPECT_EQ(ticks, ticksAtRetirement) << "the page's timer went on after its retirement";
    EXPECT_FALSE(stepRan) << "the page's delayed step ran after its retirement";
    EXPECT_FALSE(queuedCallRan) << "a call queued to the retired page ran";
    EXPECT_TRUE(pageThereWhenTheLoopReturned) << "the page went under the loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene.page.isNull(); }, 10000));
}

namespace {

// An object that sees every look at its properties, as the retirement's filter looks at the
// receiver of a timer event and at each of its ancestors: QObject::property() asks the object for
// its meta-object first. Qt itself asks the receiver too, so the looks are counted on its parent.
class Watched : public QObject
{
public:
    const QMetaObject *metaObject() const override
    {
        ++looks;
        return &QObject::staticMetaObject;
    }
    mutable int looks = 0;
};

class Ticking : public QObject
{
public:
    using QObject::QObject;
    void timerEvent(QTimerEvent *) override { ++ticks; }
    int ticks = 0;
};

} // namespace

// Once the retired pages are gone, the filter has none to look for: the application's timers and
// queued calls are delivered unlooked at again, for the rest of the session.
TEST(PageRetirement, OnceTheRetiredPagesAreGoneNoEventIsLookedAt)
{
    {
        Scene scene;
        scene.window->show();
        PageRetirement::retire(scene.page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene.page.isNull(); }, 10000));
    }
    Watched watched;
    auto *ticking = new Ticking(&watched);
    const int timer = ticking->startTimer(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticking->ticks >= 3; }, 10000));
    ticking->killTimer(timer);
    EXPECT_EQ(watched.looks, 0) << "the filter still looks at every timer event";
}

// A dialog over the page that deletes itself on close, opened and waited for in a loop of its
// frame's own (exec() would keep it for the frame anyway): declining it must leave its deletion to
// that frame and to its page, never to a deferred delete that may run while the frame still uses
// it (or one made on the stack).
TEST(PageRetirement, ADeclinedDialogThatDeletesOnCloseIsLeftToItsFrame)
{
    Scene scene;
    scene.window->show();
    QPointer<QDialog> dialog = new QDialog(scene.page);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    bool thereWhenItsLoopReturned = false;
    QTimer::singleShot(0, scene.page, [&] {
        QEventLoop loop;
        QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, dialog, [&] { PageRetirement::retire(scene.page); });
        dialog->open();
        loop.exec();
        // Still inside the frame that waited for it: a deferred delete run now pulls it away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        thereWhenItsLoopReturned = !dialog.isNull();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene.page.isNull(); }, 10000));
    EXPECT_TRUE(thereWhenItsLoopReturned) << "the declined dialog deleted itself";
    EXPECT_TRUE(dialog.isNull()) << "the dialog outlived its page";
}
