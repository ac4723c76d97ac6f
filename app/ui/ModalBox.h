// Runs a box's own event loop over a page or dialog that may be deleted while the box waits.
#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>
#include <utility>

// Thread-bound (GUI thread).
//
// A box run with exec() waits in an event loop of its own, and everything else keeps running
// under it: a device can go (its page is deleted with the page's dialogs and every box parented
// to them), a page can be rebuilt, the window can close. So, for every box or dialog that the
// application runs with exec():
//
//  - it is made through ModalBox, or, when a page keeps it as a member, run through runModal().
//    Never as a stack object: a stack box deleted with its parent is destroyed a second time
//    when its scope ends;
//  - when the run answers nothing, what the box stood on has gone: the caller returns at once,
//    touching nothing of its own and sending nothing to the device;
//  - it is not run from inside a signal after which Qt goes on with the widget that sent it
//    (a check box's toggled(), a list's currentIndexChanged()): such a slot is connected
//    queued. A button's clicked() is safe: Qt looks whether the button is still there.
//
//     ModalBox<DlgTipMessageBox> box(this);
//     box->showCloseApplicationsMessage(message);
//     if (!box.exec(this))
//         return;

// Runs `box` (on the heap, parented to what it belongs to) modally. Answers its result, or
// nothing when the box or `standsOn`, the object the caller goes on with, was deleted meanwhile.
[[nodiscard]] std::optional<int> runModal(QDialog *box, const QObject *standsOn);

// A box made for one run: a child of `parent`, so it goes with the page or dialog it belongs to,
// and deleted when this goes out of scope unless it has gone already.
template <class Box> class ModalBox
{
public:
    template <class... Args>
    explicit ModalBox(QWidget *parent, Args &&...args)
        : m_box(new Box(parent, std::forward<Args>(args)...))
    {
    }
    ~ModalBox() { delete m_box.data(); }
    ModalBox(const ModalBox &) = delete;
    ModalBox &operator=(const ModalBox &) = delete;

    Box *operator->() const { return m_box.data(); }
    Box *get() const { return m_box.data(); }

    // The box's result, or nothing when the box or `standsOn` went while it waited.
    [[nodiscard]] std::optional<int> exec(const QObject *standsOn)
    {
        if (!m_box)
            return std::nullopt;
        return runModal(m_box.data(), standsOn);
    }

private:
    QPointer<Box> m_box;
};
