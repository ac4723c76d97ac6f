// A stand-in card for the EDID dialogs: holds the EDID state the calls read and write and
// records every call, so tests drive the rows whose controller cannot be opened here.
#pragma once

#include "pages/edid/EdidCard.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <utility>

namespace edidtest {

using edid::Timing;
using edid::TimingList;

// What one setTimings call gave the card, kept as one value so that a reader never sees the
// timings of one call beside the size of another.
struct TimingsWrite
{
    TimingList active;
    int width = -1, height = -1;
    TimingList preferred;
};

// The calls a card took, in order. Some dialogs read their card on a worker thread while the
// test looks at the record from the GUI thread, so it is written and read under a lock, as the
// real controller serialises its calls.
class CallLog
{
public:
    CallLog &operator<<(const QString &call)
    {
        const QMutexLocker hold(&m_lock);
        m_calls << call;
        return *this;
    }
    operator QStringList() const
    {
        const QMutexLocker hold(&m_lock);
        return m_calls;
    }
    qsizetype count(const QString &call) const
    {
        const QMutexLocker hold(&m_lock);
        return m_calls.count(call);
    }
    bool contains(const QString &call) const
    {
        const QMutexLocker hold(&m_lock);
        return m_calls.contains(call);
    }
    QString value(qsizetype i) const
    {
        const QMutexLocker hold(&m_lock);
        return m_calls.value(i);
    }
    template <typename Separator> QString join(const Separator &separator) const
    {
        const QMutexLocker hold(&m_lock);
        return m_calls.join(separator);
    }

private:
    mutable QMutex m_lock;
    QStringList m_calls;
};

// A piece of the card's state that its calls write on a worker thread while the test sets it
// up or reads it on the GUI thread: every access goes under a lock, and a read answers a copy.
// What one call writes is one such piece, so a read sees the whole of one call.
template <typename T> class Guarded
{
public:
    Guarded &operator=(T value)
    {
        const QMutexLocker hold(&m_lock);
        m_value = std::move(value);
        return *this;
    }
    T value() const
    {
        const QMutexLocker hold(&m_lock);
        return m_value;
    }
    operator T() const { return value(); }
    // Runs `change` on the value under the lock and answers what it answers.
    template <typename Change> auto update(Change &&change)
    {
        const QMutexLocker hold(&m_lock);
        return change(m_value);
    }

private:
    mutable QMutex m_lock;
    T m_value {};
};

class FakeEdidCard : public edid::EdidCard
{
public:
    Guarded<QList<Timing>> active;
    QList<Timing> supported;
    QList<Timing> extra;
    QList<Timing> preferred;
    int width = 60, height = 34;
    bool vrr = false;
    int mode = 0;
    int hdmi = 1;
    QString apVersion = QStringLiteral("1.0.0.1");
    QByteArray image = QByteArray(256, '\0');
    int exportStatus = 0, importStatus = 0, setStatus = 0;
    // A failed read answers its status and, as the SDK does, may leave its outputs half set.
    int supportedStatus = 0, timingsStatus = 0, versionStatus = 0;
    // Active reads answer this list first (a card that is slow to report), then `active`.
    Guarded<QList<QList<Timing>>> firstActiveReads;
    Guarded<Timing> forced;
    // The source locks onto a forced timing when it is among these.
    QList<Timing> locksAt;
    // What the card reports after an import (a custom EDID's two timings), when not empty.
    QList<Timing> activeAfterImport;

    CallLog calls;
    Guarded<TimingsWrite> lastSet;
    Guarded<QByteArray> lastImport;
    Guarded<QStringList> burns;

    static void append(TimingList &list, const QList<Timing> &from)
    {
        for (const Timing &t : from)
            list.pushBack(t);
    }

    int getSupportedTimings(TimingList &s, TimingList &e) override
    {
        calls << QStringLiteral("getSupported");
        if (supportedStatus != 0)
            return supportedStatus;
        append(s, supported);
        append(e, extra);
        return 0;
    }
    int getTimings(TimingList &a, int &w, int &h, bool &v, TimingList &p) override
    {
        calls << QStringLiteral("getTimings");
        if (timingsStatus != 0) {
            w = 0;
            h = 0;
            return timingsStatus;
        }
        append(a, firstActiveReads.update([this](QList<QList<Timing>> &reads) {
            return reads.isEmpty() ? active.value() : reads.takeFirst();
        }));
        w = width;
        h = height;
        v = vrr;
        append(p, preferred);
        return 0;
    }
    int setTimings(TimingList &a, int w, int h, TimingList p) override
    {
        calls << QStringLiteral("setTimings");
        lastSet = TimingsWrite { a, w, h, std::move(p) };
        return setStatus;
    }
    int restoreTimings() override
    {
        calls << QStringLiteral("restore");
        return 0;
    }
    int setTimingForce(Timing &t) override
    {
        calls << QStringLiteral("force %1").arg(edid::timingText(t));
        forced = t;
        active = { t, t };
        return 0;
    }
    int getTimingForce(Timing &t) override
    {
        t = forced;
        return 0;
    }
    int getSplitterMode(edid::WybEDIDSplitterMode &m) override
    {
        m = static_cast<edid::WybEDIDSplitterMode>(mode);
        return 0;
    }
    int setSplitterMode(edid::WybEDIDSplitterMode m) override
    {
        calls << QStringLiteral("setMode %1").arg(int(m));
        mode = m;
        return 0;
    }
    int getHdmiVersion(edid::WybHDMIVersion &v) override
    {
        v = static_cast<edid::WybHDMIVersion>(hdmi);
        return 0;
    }
    int setHdmiVersion(edid::WybHDMIVersion v) override
    {
        calls << QStringLiteral("setHdmi %1").arg(int(v));
        hdmi = v;
        return 0;
    }
    int burnUsbDescription(const QString &path, int speed, int index) override
    {
        calls << QStringLiteral("burn %1").arg(index);
        burns.update([&](QStringList &list) {
            list << QStringLiteral("%1|%2|%3").arg(path).arg(speed).arg(index);
        });
        return 0;
    }
    int getApVersion(QString &v) override
    {
        if (versionStatus != 0)
            return versionStatus;
        v = apVersion;
        return 0;
    }
    int getDeviceState(edid::WybDeviceStateInfo &s) override
    {
        s = edid::WybDeviceStateInfo();
        const Timing now = forced;
        for (const Timing &t : locksAt) {
            if (edid::sameTiming(t, now)) {
                s.signalDetected = true;
                s.width = t.resolution.width;
                s.height = t.resolution.height;
                s.frameRate = static_cast<int>(t.frameRate.numerator) * 100;
            }
        }
        return 0;
    }
    int getEdidSize(unsigned long &size) override
    {
        size = static_cast<unsigned long>(image.size());
        return 0;
    }
    int importEdid(unsigned char *data, unsigned long size) override
    {
        calls << QStringLiteral("import");
        lastImport = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
        // A card that refuses the EDID keeps the one it had.
        if (importStatus != 0)
            return importStatus;
        if (!activeAfterImport.isEmpty()) {
            active = activeAfterImport;
            forced = activeAfterImport.first();
        }
        return importStatus;
    }
    int exportEdid(unsigned char *data, unsigned long size) override
    {
        calls << QStringLiteral("export");
        if (exportStatus != 0)
            return exportStatus;
        memcpy(data, image.constData(), size);
        return 0;
    }
};

} // namespace edidtest
