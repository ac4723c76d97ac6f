// Keeps the first-start notices first: boxes asked for while they are due wait for them.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Thread-bound (GUI thread), one per application. At a first start the consent box and the
// end-of-service notice open one after the other a moment after the window; a check that fails
// meanwhile (the network box of a page built at start-up) would open its box beside or under
// them. While the notices are due or open, such a box waits and opens when they are done,
// whichever answered first.
class NoticeGate
{
public:
    static NoticeGate &instance();

    // The notices of `owner` (the window that shows them) are due from now on, until done() is
    // called or the owner goes.
    void hold(QObject *owner);
    // The notices are over: the boxes that waited open now, in the order they were asked for.
    void done();
    bool held() const { return !m_owner.isNull(); }

    // Shows `box` now, or when the notices are done. A box deleted meanwhile is dropped.
    void show(QWidget *box);

private:
    QPointer<QObject> m_owner;
    QList<QPointer<QWidget>> m_waiting;
};
