#include "NevornG2RgbThread.h"

#include <wybplatform/Delays.h>

#include <QDeadlineTimer>

using namespace WYBSDK::Device::Controller;

namespace {
constexpr int kRepeatGapMs = 200;
}

NevornG2RgbThread::NevornG2RgbThread(QObject *parent)
    : QThread(parent)
{
}

NevornG2RgbThread::~NevornG2RgbThread()
{
    stop();
}

void NevornG2RgbThread::stop()
{
    requestInterruption();
    {
        QMutexLocker locker(&m_lock);
        m_stopping = true;
        m_pending = false;
        m_wake.wakeAll();
    }
    quit();
    wait();
}

void NevornG2RgbThread::setupController(WybWYBDeviceController *controller)
{
    QMutexLocker locker(&m_lock);
    m_controller = controller;
}

void NevornG2RgbThread::updatePattern(int pattern)
{
    handOver(Effect, { pattern, 0, 0 });
}

void NevornG2RgbThread::updateColor(int red, int green, int blue)
{
    handOver(Colour, { red, green, blue });
}

void NevornG2RgbThread::updateSpeed(int speed)
{
    handOver(Speed, { speed, 0, 0 });
}

void NevornG2RgbThread::updateBrightness(int brightness)
{
    handOver(Brightness, { brightness, 0, 0 });
}

int NevornG2RgbThread::kind() const
{
    QMutexLocker locker(&m_lock);
    return m_kind;
}

void NevornG2RgbThread::handOver(Kind kind, std::array<int, 3> values)
{
    QMutexLocker locker(&m_lock);
    if (m_stopping)
        return;
    m_kind = kind;
    m_values = values;
    m_pending = true;
    if (m_active)
        return; // the running send picks the value up when it finishes
    m_active = true;
    locker.unlock();
    // run() may have returned a moment ago while the thread is still winding down; a start
    // then would be ignored, so wait for it first (brief: nothing is left to do there).
    wait();
    start();
}

void NevornG2RgbThread::run()
{
    QMutexLocker locker(&m_lock);
    while (m_pending && !m_stopping) {
        m_pending = false;
        const Kind kind = m_kind;
        const std::array<int, 3> values = m_values;
        WybWYBDeviceController *controller = m_controller;
        locker.unlock();
        send(controller, kind, values);
        locker.relock();
        // The gap waits on the condition so that destruction does not sit out the pause.
        const QDeadlineTimer gap(wyb::platform::Delays::scaledMs(kRepeatGapMs));
        while (!m_stopping && !gap.hasExpired())
            m_wake.wait(&m_lock, gap);
        if (m_stopping)
            break;
        locker.unlock();
        send(controller, kind, values);
        locker.relock();
    }
    m_active = false;
}

int NevornG2RgbThread::send(
    WybWYBDeviceController *controller, Kind kind, std::array<int, 3> values)
{
    if (!controller)
        return -12;
    switch (kind) {
    case Effect:
        return controller->setLEDPattern(static_cast<WybLEDPattern>(values[0]));
    case Colour:
        return controller->setLEDPatternColor(values[0], values[1], values[2]);
    case Speed:
        return controller->setLEDPatternSpeed(values[0]);
    case Brightness:
        return controller->setLEDPatternBrightness(values[0]);
    }
    return -2;
}
