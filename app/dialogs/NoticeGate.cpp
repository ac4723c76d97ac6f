// Boxes asked for during the first-start notices open after them, one at a time.
#include "dialogs/NoticeGate.h"

#include <QEvent>

NoticeGate &NoticeGate::instance()
{
    static NoticeGate gate;
    return gate;
}

void NoticeGate::hold(QObject *owner)
{
    m_owner = owner;
}

void NoticeGate::done()
{
    m_owner = nullptr;
    if (m_current.isNull())
        showNext();
}

void NoticeGate::show(QWidget *box)
{
    if (!box)
        return;
    if (held())
        m_waiting.append(box);
    else
        box->show();
}

void NoticeGate::showNext()
{
    while (!m_waiting.isEmpty()) {
        const QPointer<QWidget> box = m_waiting.takeFirst();
        if (!box)
            continue;
        if (!m_waiting.isEmpty()) {
            // Others wait behind this one: they follow when it is closed or gone.
            m_current = box;
            box->installEventFilter(this);
            connect(box, &QObject::destroyed, this, &NoticeGate::showNext, Qt::QueuedConnection);
        }
        box->show();
        return;
    }
}

bool NoticeGate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_current) {
        m_current->removeEventFilter(this);
        disconnect(m_current, &QObject::destroyed, this, nullptr);
        m_current = nullptr;
        showNext();
    }
    return QObject::eventFilter(watched, event);
}
