// Headphone task thread of the Jasorn card.
#include "pages/devinfo/JasornTaskThread.h"

#include <QDebug>

namespace {

// The card needs this long to take a value before a read returns it.
constexpr int kSettleMs = 200;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

JasornTaskThread::JasornTaskThread(QObject *parent)
    : VolumeTaskThread("Headphone", parent)
{
}

JasornTaskThread::~JasornTaskThread()
{
    // Has to happen in this destructor: run() uses the atomics of this class, which no longer
    // exist when the base destructor runs.
    stop();
}

void JasornTaskThread::updateHeadphoneVolume(const int &volume)
{
    // The value is stored before the count goes up, because run() loads the two in the opposite
    // order. Counting first would let a pass pair the new count with the old volume and confirm an
    // outdated target.
    m_volume.store(volume);
    m_generation.fetch_add(1);
}

void JasornTaskThread::updateHeadphoneVolumeMute(bool mute)
{
    m_mute.store(mute);
    m_generation.fetch_add(1);
}

void JasornTaskThread::run()
{
    const auto finish = [this](bool confirmed) {
        m_confirmed.store(confirmed);
        QMutexLocker locker(&m_lock);
        m_running = false;
    };
    int passes = 0;
    while (!isInterruptionRequested()) {
        Controller *controller = m_controller.load();
        if (!controller)
            return finish(false);
        const quint64 generation = m_generation.load();
        const int volume = m_volume.load();
        const bool mute = m_mute.load();
        controller->setHeadphoneVolumeMute(mute);
        controller->setHeadphoneVolume(volume);
        // A pause cut short leaves the loop before the read-back, so the run ends as not
        // confirmed.
        if (!pause(kSettleMs))
            break;
        int readVolume = 0;
        bool readMute = false;
        controller->getHeadphoneVolume(readVolume);
        controller->getHeadphoneVolumeMute(readMute);
        qDebug().noquote() << "HeadphoneVolume" << readVolume << volume;
        qDebug().noquote() << "HeadphoneVolumeMute" << boolText(readMute) << boolText(mute);
        m_passes.fetch_add(1);
        ++passes;
        // A change during the pass is written by the next one, whatever this one read.
        const bool current = generation == m_generation.load();
        if (current && readVolume == volume && readMute == mute) {
            QMutexLocker locker(&m_lock);
            // Compared again under the lock that guards m_running, so a change counted since the
            // first compare gets another pass instead of ending the run.
            if (generation == m_generation.load()) {
                m_running = false;
                m_confirmed.store(true);
                return;
            }
            continue;
        }
        if (!current)
            passes = 0; // new targets get their own passes
        if (passes >= kMaxPasses) {
            qWarning().noquote() << "Headphone volume" << volume << "mute" << boolText(mute)
                                 << "not confirmed by the card after" << passes << "passes";
            // The limit ends the run only if the targets are still the ones just tried; a change
            // counted in the meantime starts again from zero passes.
            QMutexLocker locker(&m_lock);
            if (generation == m_generation.load()) {
                m_running = false;
                m_confirmed.store(false);
                return;
            }
            passes = 0;
        }
    }
    finish(false);
}
