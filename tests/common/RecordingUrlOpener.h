// A UrlOpener for tests: records every request instead of starting a browser or file
// manager. Constructing one installs it as Platform::urlOpener(); destroying it restores
// the real opener.
#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "wybplatform/Platform.h"
#include "wybplatform/UrlOpener.h"

// Thread-safe.
class RecordingUrlOpener : public wyb::platform::UrlOpener
{
public:
    enum class Action { OpenUrl, RevealFile, OpenFile };
    struct Call
    {
        Action action;
        QString target; // the URL as given, or the file path as given
    };

    RecordingUrlOpener() { wyb::platform::Platform::installUrlOpener(this); }
    ~RecordingUrlOpener() override { wyb::platform::Platform::installUrlOpener(nullptr); }
    RecordingUrlOpener(const RecordingUrlOpener &) = delete;
    RecordingUrlOpener &operator=(const RecordingUrlOpener &) = delete;

    bool openUrl(const QUrl &url) override { return record(Action::OpenUrl, url.toString()); }
    bool revealFile(const QString &path) override { return record(Action::RevealFile, path); }
    bool openFile(const QString &path) override { return record(Action::OpenFile, path); }

    // What every later request answers (true until changed).
    void setResult(bool result)
    {
        QMutexLocker lock(&m_mutex);
        m_result = result;
    }
    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    // The targets of one kind of request, in order.
    QStringList targets(Action action) const
    {
        QMutexLocker lock(&m_mutex);
        QStringList result;
        for (const Call &call : m_calls) {
            if (call.action == action)
                result.append(call.target);
        }
        return result;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
    }

private:
    bool record(Action action, const QString &target)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append({ action, target });
        return m_result;
    }

    mutable QMutex m_mutex;
    QList<Call> m_calls;
    bool m_result = true;
};
