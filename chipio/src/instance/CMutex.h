// Lock shared between processes by a text key, and the process-wide registry
// that hands out one lock object per key.
#pragma once

#include <QMap>
#include <QString>

#include <memory>

namespace wyb::platform {
class NamedLock;
}

// Not reentrant: a second lock() on a held key waits, in this thread or any
// other, in this process or another. The registry itself is not synchronised:
// callers serialise instance() and destory().
class CMutex
{
public:
    explicit CMutex(const QString &key);
    ~CMutex();
    CMutex(const CMutex &) = delete;
    CMutex &operator=(const CMutex &) = delete;

    void setKey(const QString &key);
    QString key() const { return m_key; }
    bool lock();
    bool unlock();
    QString lastErr() const;
    void setErr(const QString &text);
    void freeHandle();

    static CMutex *instance(const QString &key);
    static void destory(const QString &key);

private:
    QString m_key;
    QString m_err;
    std::unique_ptr<wyb::platform::NamedLock> m_lock;
    QString m_lockErr;
};
