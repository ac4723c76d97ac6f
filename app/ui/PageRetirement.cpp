// Takes a device's page away without pulling it from under an event loop that runs over it.
#include "ui/PageRetirement.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr char kRetiredProperty[] = "tavrinRetired";
// How often a retired page whose windows ran loops looks whether those loops have returned.
constexpr int kLoopsReturnedPollMs = 10;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

int depthOf(const QWidget *widget)
{
    int depth = 0;
    for (const QObject *up = widget->parent(); up; up = up->parent())
        ++depth;
    return depth;
}

// Knows from which loop level every window showing was shown, and deletes retired pages once the
// loops above their windows have returned. One per application, its child.
class RetirementDesk : public QObject
{
public:
    explicit RetirementDesk(QCoreApplication *application)
        : QObject(application)
    {
        m_poll.setInterval(kLoopsReturnedPollMs);
        connect(&m_poll, &QTimer::timeout, this, &RetirementDesk::reap);
        application->installEventFilter(this);
    }

    static RetirementDesk *instance() { return s_instance.data(); }
    static void start()
    {
        if (!s_instance)
            s_instance = new RetirementDesk(QCoreApplication::instance());
    }

    // The loop level a window was shown from; the current one for a window shown before the
    // watch began (none in the application, which starts it with QCoreApplication).
    int shownFrom(const QWidget *window) const { return m_shownFrom.value(window, loopLevel()); }

    // A page retired now: until it is deleted, no timer event and no queued call reaches it.
    void hold(QWidget *page)
    {
        m_retired.append(page);
        // By identity: a widget says it is destroyed before the pointers to it are cleared, so
        // a search for cleared pointers would find none and keep the filter looking for ever.
        connect(page, &QObject::destroyed, this, [this, page] {
            m_retired.removeIf(
                [page](const QPointer<QWidget> &held) { return held.isNull() || held == page; });
        });
    }

    void deleteWaitingPages()
    {
        m_poll.stop();
        m_pending.clear();
        const QList<QPointer<QWidget>> retired = m_retired;
        for (const QPointer<QWidget> &page : retired)
            delete page.data();
    }

    void deleteWhenLoopsReturnTo(QWidget *page, int level)
    {
        m_pending.append({ page, level });
        if (!m_poll.isActive())
            m_poll.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Timer || type == QEvent::MetaCall) && !m_retired.isEmpty()
            && PageRetirement::isRetired(watched)) {
            return true; // a retired page's timer, delayed step or worker's result
        }
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow()) {
                if (type == QEvent::Show)
                    m_shownFrom.insert(widget, loopLevel());
                else
                    m_shownFrom.remove(widget);
            }
        }
        return false;
    }

private:
    struct Pending
    {
        QPointer<QWidget> page;
        int level;
    };

    void reap()
    {
        const int now = loopLevel();
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (!it->page) {
                it = m_pending.erase(it);
            } else if (now <= it->level) {
                // From the loop the page's first window was shown from: the deferred delete runs
                // in this loop, never in one that might still start above a window of the page.
                it->page->deleteLater();
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
        if (m_pending.isEmpty())
            m_poll.stop();
    }

    static inline QPointer<RetirementDesk> s_instance;
    QHash<const QWidget *, int> m_shownFrom;
    QList<Pending> m_pending;
    QList<QPointer<QWidget>> m_retired; // until deleted
    QTimer m_poll;
};

// Stops what the page runs: its timers, then the work of each of its objects, innermost first.
void stopWorkOf(QWidget *page)
{
    const QList<QTimer *> timers = page->findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
    // Depth first, each object before its children: backwards, children come first. A stop may
    // delete objects further on.
    QList<QPointer<QObject>> objects { page };
    for (QObject *object : page->findChildren<QObject *>())
        objects.append(object);
    for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
        if (auto *work = dynamic_cast<PageWork *>(it->data()))
            work->stopWork();
    }
}

void startRetirementDesk()
{
    RetirementDesk::start();
}

// Ends a window's loop as the user declining it would, so whatever runs it does what it does on
// "No": a message box answers its escape button, as Escape would (a rejected QMessageBox answers
// no button at all, and Qt's chooser deletes a file unless it hears "No"); any other dialog is
// rejected, as its Cancel would (which also ends a desktop chooser's wait, answers an input dialog
// "cancelled" and lets a dialog give up the work it runs for the device); a menu or popup is
// hidden, choosing nothing.
//
// The escape button is whatever Qt makes it: the one the box was given, else its only button,
// else its Cancel (a rejecting button: Cancel, Close, Abort), else its No. No box of the
// application has a destructive escape button, so declining never confirms anything.
void decline(QWidget *window)
{
    // A dialog must not delete itself on the way, whether closed or rejected: it may be made on
    // a stack frame, and it goes with its page.
    if (qobject_cast<QDialog *>(window))
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        box->close();
        if (!box->isVisible())
            return;
        // A box with no escape button ignores the close; rejecting it is all that is left.
    }
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->hide();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startRetirementDesk)

void PageRetirement::retire(QWidget *page)
{
    if (!page || isRetired(page))
        return;
    page->setProperty(kRetiredProperty, true);
    page->hide();
    if (RetirementDesk *desk = RetirementDesk::instance())
        desk->hold(page);
    stopWorkOf(page);

    // Every window of the page that shows, innermost first: a question a chooser asks goes before
    // the chooser, which goes before its dialog, so each loop returns to a frame whose window has
    // gone already and nothing in between shows again.
    QList<QPointer<QWidget>> windows;
    const QList<QWidget *> children = page->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->isWindow() && child->isVisible())
            windows.append(child);
    }
    std::stable_sort(
        windows.begin(), windows.end(), [](const QPointer<QWidget> &a, const QPointer<QWidget> &b) {
            return depthOf(a) > depthOf(b);
        });
    RetirementDesk *desk = RetirementDesk::instance();
    int firstShownFrom = loopLevel();
    for (const QPointer<QWidget> &window : windows) {
        if (!window)
            continue; // went with a window hidden before it
        if (desk)
            firstShownFrom = std::min(firstShownFrom, desk->shownFrom(window));
        decline(window);
    }

    if (windows.isEmpty() || !desk) {
        page->deleteLater();
        return;
    }
    desk->deleteWhenLoopsReturnTo(page, firstShownFrom);
}

void PageRetirement::deleteWaitingPages()
{
    if (RetirementDesk *desk = RetirementDesk::instance())
        desk->deleteWaitingPages();
}

bool PageRetirement::isRetired(const QObject *object)
{
    for (const QObject *up = object; up; up = up->parent()) {
        if (up->property(kRetiredProperty).toBool())
            return true;
    }
    return false;
}
