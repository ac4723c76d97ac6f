// Keeps the first-start notices first: boxes asked for while they are due wait for them.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Thread-bound (GUI thread), one per application. At a first start the consent box and the
// end-of-service notice open one after the other a moment after the window; a box that nobody
// asked for comes up meanwhile (the network box of a page built at start-up, the no-device box
// of a card unplugged, the multi-device notice) would open over them. While the notices are due
// or open, such a box waits; when they are done the waiting boxes open one at a time, in the
// order they were asked for, each when the one before it has gone, so a screen reader never
// finds two of them at once.
class NoticeGate : public QObject
{
    Q_OBJECT

public:
    static NoticeGate &instance();

    // The notices of `owner` (the window that shows them) are due from now on, until done() is
    // called or the owner goes. Opens a shut gate again.
    void hold(QObject *owner);
    // The notices are over: the boxes that waited open now, one after the other.
    void done();
    // The application is ending (a quit, or the window closed before its notices were done):
    // the boxes that wait never open, and neither does a box asked for from now on, until
    // notices are held again.
    void shut();
    bool isShut() const { return m_shut; }
    bool held() const { return !m_owner.isNull() || !m_current.isNull(); }

    // Shows `box` now, or when the notices and the boxes that waited before it are done. A box
    // ended meanwhile (closed, answered or deleted) is dropped; asked for again while it waits,
    // it keeps its place. While the gate is shut the box stays hidden.
    void show(QWidget *box);
    // Whether `box` waits for its turn.
    bool isWaiting(const QWidget *box) const { return m_waiting.contains(box); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNext();
    void cancel(QWidget *box);

    QPointer<QObject> m_owner;
    QPointer<QWidget> m_current; // the released box on the screen, while others still wait
    QList<QPointer<QWidget>> m_waiting;
    bool m_shut = false;
};
