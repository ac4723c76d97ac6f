// Named cross-process lock over the platform's NamedLock.
#include "instance/CMutex.h"

#include <wybplatform/NamedLock.h>

#include <cstring>
#include <iostream>

namespace {

// Owns the lock objects; they go only through destory(). Never destroyed itself: the I/O
// instances, which are static too, call destory() from their destructors at exit, possibly
// after a function-local registry would already be gone.
QMap<QString, CMutex *> &registry()
{
    static auto *p_insts = new QMap<QString, CMutex *>;
    return *p_insts;
}

} // namespace

CMutex::CMutex(const QString &key) { setKey(key); }

CMutex::~CMutex() { freeHandle(); }

void CMutex::setKey(const QString &key)
{
    if (key == m_key && (m_lock || key.isEmpty()))
        return;
    m_lock.reset();
    m_key.clear();
    setErr(QString());
    if (!key.isEmpty()) {
        m_lock = wyb::platform::NamedLock::create(key.toStdString());
        m_key = key;
    }
}

bool CMutex::lock()
{
    if (!m_lock)
        return false;
    const int rc = m_lock->lock();
    m_lockErr = rc == 0 ? QString() : QString::fromLocal8Bit(std::strerror(-rc));
    return rc == 0;
}

bool CMutex::unlock()
{
    if (!m_lock)
        return false;
    const int rc = m_lock->unlock();
    m_lockErr = rc == 0 ? QString() : QString::fromLocal8Bit(std::strerror(-rc));
    return rc == 0;
}

QString CMutex::lastErr() const { return m_lock ? m_lockErr : QString(); }

void CMutex::setErr(const QString &text)
{
    m_err = text;
    std::cout << text.toUtf8().constData() << std::endl;
}

void CMutex::freeHandle()
{
    m_lock.reset();
    m_key.clear();
}

CMutex *CMutex::instance(const QString &key)
{
    auto &map = registry();
    auto it = map.find(key);
    if (it != map.end())
        return it.value();
    auto *m = new CMutex(key);
    map.insert(key, m);
    return m;
}

void CMutex::destory(const QString &key)
{
    auto &map = registry();
    if (key.isEmpty()) {
        qDeleteAll(map);
        map.clear();
        return;
    }
    auto it = map.find(key);
    if (it == map.end())
        return;
    delete it.value();
    map.erase(it);
}
