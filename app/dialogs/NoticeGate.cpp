// Boxes asked for during the first-start notices open after them.
#include "dialogs/NoticeGate.h"

#include <utility>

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
    const QList<QPointer<QWidget>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<QWidget> &box : waiting) {
        if (box)
            box->show();
    }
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
