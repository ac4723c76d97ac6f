// Runs a box's own event loop over a page or dialog that may be deleted while the box waits.
#pragma once

#include <QDialog>
#include <QPointer>

#include <cstddef>
#include <optional>
#include <utility>

// Thread-bound (GUI thread).
//
// A box run with exec() waits in an event loop of its own, and everything else keeps running
// under it: a device can go (its page is taken away with the page's dialogs and every box
// parented to them), a page can be rebuilt, the window can close.
//
// A page taken away with its device goes through PageRetirement: its windows are dismissed,
// innermost first, which ends their loops, and the page is deleted only once every loop that ran
// above them has returned. That covers every loop run over a page's windows, whoever runs it: the
// boxes below, and the loops Qt runs inside its own widgets with a box or menu on its own stack,
// which no code of ours can guard (the file chooser's replace, not-found and delete questions and
// its list's menu, a spin box's or scroll bar's context menu, any static QMessageBox or
// QInputDialog). A loop that runs over the main window rather than a page (a local QEventLoop, a
// box of the window) still sees the page deleted under it. So, for every box or dialog that the
// application runs with exec():
//
//  - it is made through ModalBox, or, when a page keeps it as a member, run through runModal().
//    Never as a stack object: a stack box deleted with its parent is destroyed a second time
//    when its scope ends;
//  - when the run's answer is gone(), what the box stood on has gone or been taken away: the
//    caller returns at once, touching nothing of its own and sending nothing to the device;
//  - it is not run from inside a signal after which Qt goes on with the widget that sent it
//    (a check box's toggled(), a list's currentIndexChanged()): such a slot is connected
//    queued. A button's clicked() is safe: Qt looks whether the button is still there;
//  - a switch or choice whose change asks first, or runs a box, acts on the user's click
//    (clicked(bool)), not on a queued toggled(): it then acts once per change the user makes.
//    Clicks that arrive while a modal box is up (the second half of a double click) are the
//    box's, and the box's answer decides what the switch shows. A box that is not modal (a wait
//    box) takes no click: the second half reaches the switch, which then takes no change until
//    its change has ended, and shows the device's state after. A queued toggled() would let both
//    halves of a double click flip the switch before the first slot ran, and the second slot
//    would run inside the first one's box, leaving the switch showing the opposite of the card.
//
//     ModalBox<DlgTipMessageBox> box(this);
//     box->showCloseApplicationsMessage(message);
//     if (box.exec(this).gone())
//         return;

// What a box's run answers: how the box ended, or that it (or what the caller goes on with) went
// while it waited. It deliberately has no conversion to bool and no comparison with a result
// code: "if (box.exec(this))" would read as "accepted" to any Qt programmer while it could only
// mean "still there", so neither compiles. Ask what is meant.
class [[nodiscard]] ModalAnswer
{
public:
    static ModalAnswer ended(int result) { return ModalAnswer(result); }
    static ModalAnswer wentMeanwhile() { return ModalAnswer(std::nullopt); }

    // The box, or what the caller goes on with, was deleted while the box waited: the caller
    // returns at once.
    bool gone() const { return !m_result.has_value(); }
    // How the box ended (QDialog::done's code). Only meaningful when the answer is not gone().
    int result() const
    {
        Q_ASSERT(m_result.has_value());
        return m_result.value_or(QDialog::Rejected);
    }
    // The box ended with `code`; false when it ended otherwise or went.
    bool endedWith(int code) const { return m_result == code; }
    bool accepted() const { return endedWith(QDialog::Accepted); }

private:
    explicit ModalAnswer(std::optional<int> result)
        : m_result(result)
    {
    }
    std::optional<int> m_result;
};

// Runs `box` (on the heap, parented to what it belongs to) modally. `standsOn` is the object the
// caller goes on with after the run (usually `this`); the answer is gone() when the box or
// `standsOn` was deleted meanwhile. A run always names what it stands on.
ModalAnswer runModal(QDialog *box, const QObject *standsOn);
ModalAnswer runModal(QDialog *box, std::nullptr_t) = delete;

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

    // The box's answer, gone() when the box or `standsOn` went while it waited.
    ModalAnswer exec(const QObject *standsOn)
    {
        if (!m_box)
            return ModalAnswer::wentMeanwhile();
        return runModal(m_box.data(), standsOn);
    }
    ModalAnswer exec(std::nullptr_t) = delete;

private:
    QPointer<Box> m_box;
};
