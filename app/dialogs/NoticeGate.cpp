// Boxes asked for during the first-start notices open after them, one at a time.
#include "dialogs/NoticeGate.h"

#include <QDialog>
#include <QEvent>

NoticeGate &NoticeGate::instance()
{
    static NoticeGate gate;
    return gate;
}

void NoticeGate::hold(QObject *owner)
{
    m_owner = owner;
    m_shut = false;
}

void NoticeGate::done()
{
    m_owner = nullptr;
    if (m_current.isNull())
        showNext();
}

void NoticeGate::shut()
{
    m_owner = nullptr;
    m_shut = true;
    while (!m_waiting.isEmpty()) {
        if (const QPointer<QWidget> box = m_waiting.takeFirst())
            cancel(box);
    }
}

void NoticeGate::show(QWidget *box)
{
    if (!box || m_shut)
        return;
    if (!held() || box == m_current) {
        box->show();
        return;
    }
    if (m_waiting.contains(box))
        return; // asked for again while it waits: it keeps its place
    m_waiting.append(box);
    // Ended while it waits, it leaves the queue and never shows: closed (which a box that never
    // showed reports only by its close event), or answered through done(), accept() or reject().
    box->installEventFilter(this);
    if (auto *dialog = qobject_cast<QDialog *>(box))
        connect(dialog, &QDialog::finished, this, [this, box] { cancel(box); });
}

void NoticeGate::cancel(QWidget *box)
{
    box->removeEventFilter(this);
    disconnect(box, nullptr, this, nullptr);
    m_waiting.removeAll(box);
}

void NoticeGate::showNext()
{
    while (!m_waiting.isEmpty()) {
        const QPointer<QWidget> box = m_waiting.takeFirst();
        if (!box)
            continue;
        disconnect(box, nullptr, this, nullptr);
        if (!m_waiting.isEmpty()) {
            // Others wait behind this one: they follow when it is closed or gone.
            m_current = box;
            connect(box, &QObject::destroyed, this, &NoticeGate::showNext, Qt::QueuedConnection);
        } else {
            box->removeEventFilter(this);
        }
        box->show();
        return;
    }
}

bool NoticeGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_current) {
        if (event->type() == QEvent::Hide) {
            m_current->removeEventFilter(this);
            disconnect(m_current, &QObject::destroyed, this, nullptr);
            m_current = nullptr;
            showNext();
        }
    } else if (event->type() == QEvent::Close) {
        cancel(static_cast<QWidget *>(watched));
    }
    return QObject::eventFilter(watched, event);
}
