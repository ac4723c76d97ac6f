// Helpers of the EDID dialog tests: answering the modal boxes a dialog raises and waiting for
// its end.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace edidtest {

// Ends every modal box that comes up with `result`, and keeps the class names it answered.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(int result, QDialog *ignore = nullptr)
        : m_result(result)
        , m_ignore(ignore)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (box && box != m_ignore && box->isVisible()) {
                seen << QString::fromLatin1(box->metaObject()->className());
                box->done(m_result);
            }
        });
        m_timer.start(5);
    }
    QStringList seen;

private:
    int m_result;
    QPointer<QDialog> m_ignore;
    QTimer m_timer;
};

// Records how a dialog ended: -1 while it runs.
struct Ending
{
    explicit Ending(QDialog *dialog)
    {
        QObject::connect(dialog, &QDialog::finished, dialog, [this](int r) { result = r; });
    }
    int result = -1;
};

} // namespace edidtest
