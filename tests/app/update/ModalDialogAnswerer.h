// Answers the modal dialogs that code under test runs with exec(), and records which ran.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// Watches for a new active modal dialog while it lives. The first queued answer whose type
// fits is applied to it; a dialog without an answer is rejected, so no test hangs in exec().
// GUI thread only.
class ModalDialogAnswerer
{
public:
    ModalDialogAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    template <typename Dialog> void onNext(std::function<void(Dialog *)> answer)
    {
        m_answers.append([answer](QDialog *dialog) {
            auto *typed = qobject_cast<Dialog *>(dialog);
            if (!typed)
                return false;
            answer(typed);
            return true;
        });
    }

    // Class names of the modal dialogs seen, in order.
    QStringList seen() const { return m_seen; }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        m_seen.append(QString::fromLatin1(dialog->metaObject()->className()));
        for (int i = 0; i < m_answers.size(); ++i) {
            if (m_answers[i](dialog)) {
                m_answers.removeAt(i);
                return;
            }
        }
        dialog->reject();
    }

    QTimer m_timer;
    QPointer<QDialog> m_last;
    QList<std::function<bool(QDialog *)>> m_answers;
    QStringList m_seen;
};
