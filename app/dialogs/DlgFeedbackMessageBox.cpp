// The message box of the feedback form.
#include "dialogs/DlgFeedbackMessageBox.h"

#include "dialogs/BoxRows.h"
#include "dialogs/DesktopOpen.h"
#include "dialogs/DialogLinks.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The box's answer that lets the feedback form go on (close itself).
constexpr int kLeave = -1;
} // namespace

DlgFeedbackMessageBox::DlgFeedbackMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::feedback(), parent)
{
    // Links in a label react to the mouse and keyboard only with these flags; takeLinks() then
    // receives the activations.
    messageLabel()->setTextInteractionFlags(Qt::TextBrowserInteraction);
    DesktopOpen::takeLinks(messageLabel());
    finishFrame();
}

void DlgFeedbackMessageBox::setType(MESSAGE_TYPE type)
{
    QPushButton *ok = button("btnOk");
    QPushButton *cancel = button("btnCancle");
    // Every type starts from the same state, both buttons hidden and the close button shown, and
    // its case brings back only what it needs.
    ok->hide();
    cancel->hide();
    closeButton()->show();

    const auto fill = [this](const char *icon, const char *titleKey, const QString &message) {
        setPicture(iconLabel(), QString::fromLatin1(icon));
        titleLabel()->setText(text(titleKey));
        messageLabel()->setText(message);
    };
    // All buttons share the row at y = 140. The question puts OK at 103 and Cancel at 193; a box
    // with a single button uses the place at 193.
    const auto place = [this](QPushButton *b, const char *key, int x) {
        b->setText(text(key));
        b->move(x, 140);
        b->show();
    };
    switch (type) {
    case MESSAGE_CLOSE_CONFIRM:
        fill(":/images/component_ic_info.png", "LAB_HINT", text("LAB_POPUP_CLOSE_CLEAR"));
        place(ok, "LAB_OK", 103);
        place(cancel, "LAB_CANCEL", 193);
        break;
    case MESSAGE_SENDING:
        fill(":/images/component_ic_info.png", "LAB_SEND_DATABASE", text("LAB_SENDING_DATA"));
        // With the close button gone too, this type offers nothing to click, and the handlers
        // connected below do nothing for it.
        closeButton()->hide();
        break;
    case MESSAGE_SEND_SUCCESS:
        fill(":/images/component_ic_done.png", "LAB_SEND_SUCCESS", text("LAB_DEAL_WITH_PROBLEM"));
        place(ok, "LAB_CLOSE", 193);
        break;
    case MESSAGE_SEND_FAILED: {
        // The shipped sentences carry no %1; a translation that does gets the link there.
        QString message = text("LAB_SEND_FAILED_BY_UNKNOWN");
        // QString::arg() on a text without a place marker logs a warning, so the link is built
        // only when there is somewhere to put it.
        if (message.contains(QLatin1String("%1"))) {
            message = message.arg(
                DialogLinks::linkFragment(DialogLinks::page("/gaming/support_faq/main"),
                    text("LAB_FEEDBACK_OFFICIAL_WEBSITE")));
        }
        fill(":/images/ic_failed.svg", "LAB_SEND_FAILED", message);
        place(ok, "LAB_OK", 193);
        break;
    }
    }

    // Both flags are captured by value, so the handlers keep the type of this call. For the
    // sending notice both are false.
    const bool question = type == MESSAGE_CLOSE_CONFIRM;
    const bool outcome = type == MESSAGE_SEND_SUCCESS || type == MESSAGE_SEND_FAILED;
    // OK ends the box with -1 rather than the usual 1, for the question as well as for the
    // outcomes.
    connect(ok, &QPushButton::clicked, this, [this, question, outcome] {
        if (question || outcome) {
            done(kLeave);
        }
    });
    // In the question, Cancel and the close button mean staying, so close() gives 0. After a
    // failed send, for example, the close button gives -1, the same as OK, because there is
    // nothing left to decide.
    const auto closeOrLeave = [this, question, outcome] {
        if (question) {
            close();
        } else if (outcome) {
            done(kLeave);
        }
    };
    connect(cancel, &QPushButton::clicked, this, closeOrLeave);
    connect(closeButton(), &QPushButton::clicked, this, closeOrLeave);
}
