// Volume task thread of the capture cards with four audio channels.
#include "pages/devinfo/LamornTaskThread.h"

#include <QDebug>

namespace {

// The card needs this long to take a value before a read returns it.
constexpr int kSettleMs = 200;
// Matching passes that confirm a request.
constexpr int kMatchesNeeded = 3;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

LamornTaskThread::LamornTaskThread(QObject *parent)
    : VolumeTaskThread("Volume", parent)
{
}

LamornTaskThread::~LamornTaskThread()
{
    // Stopped here and not left to the base class, because run() works on this class's request and
    // match count, which are destroyed before the base destructor runs.
    stop();
}

// The one path by which the setters alter the request. Value, channel, generation and match count
// change under a single lock, so run() cannot copy a half-made request. Fields that `apply` leaves
// alone keep their earlier values: updateHdmiVolume(10) followed by updateHdmiMute(true) raises
// the generation by two, and a pass then writes level 10 together with the mute.
template <class F> void LamornTaskThread::change(int type, F &&apply)
{
    QMutexLocker locker(&m_lock);
    apply(m_request);
    m_request.taskType = type;
    ++m_request.generation;
    m_matchCount = 0;
}

void LamornTaskThread::updateHdmiVolume(int level)
{
    change(Hdmi, [level](Request &r) { r.hdmiVolume = level; });
}

void LamornTaskThread::updateHdmiMute(bool mute)
{
    change(Hdmi, [mute](Request &r) { r.hdmiMute = mute; });
}

void LamornTaskThread::updateLineinVolume(int level)
{
    change(Linein, [level](Request &r) { r.lineinVolume = level; });
}

// Both flags travel in one request because the card takes them in one call. A later level change
// writes them again as they were last set here.
void LamornTaskThread::updateLineinMute(bool mute, bool removeFromComputer)
{
    change(Linein, [=](Request &r) {
        r.lineinMute = mute;
        r.closeLinein = removeFromComputer;
    });
}

void LamornTaskThread::updateHeadphoneVolume(int level)
{
    change(Headphone, [level](Request &r) { r.headphoneVolume = level; });
}

void LamornTaskThread::updateHeadphoneMute(bool mute)
{
    change(Headphone, [mute](Request &r) { r.headphoneMute = mute; });
}

void LamornTaskThread::updateMicVolume(int level)
{
    change(Mic, [level](Request &r) { r.micVolume = level; });
}

void LamornTaskThread::updateMicMute(bool mute)
{
    change(Mic, [mute](Request &r) { r.micMute = mute; });
}

int LamornTaskThread::taskType() const
{
    QMutexLocker locker(&m_lock);
    return m_request.taskType;
}

// Writes one channel's level and mute, waits, reads both back and repeats until enough passes
// match. There is no pass limit: without a match, the loop goes on until it is interrupted or the
// controller is gone.
void LamornTaskThread::run()
{
    int type;
    {
        QMutexLocker locker(&m_lock);
        type = m_request.taskType;
        // The check and the clearing of m_running share one lock, so a request cannot slip in
        // between them.
        if (type == None || !m_controller.load()) {
            m_running = false;
            return;
        }
    }
    // What the card reported last; a failed read keeps the previous pass's value.
    int readLevel = 0;
    bool readMute = false;
    // Without these flags, a request for level 0, unmuted, would match the starting values above
    // before the card had answered at all.
    bool levelRead = false, muteRead = false;

    while (!isInterruptionRequested()) {
        Request wanted;
        {
            QMutexLocker locker(&m_lock);
            // Copied so that the device calls and pauses below run without the lock; a setter on
            // another thread does not wait for them.
            wanted = m_request;
        }
        Controller *controller = m_controller.load();
        if (!controller)
            break; // the page has no device now; its next request after a fetch starts again

        int level = 0;
        bool mute = false;
        bool extraPause = false;
        const char *levelName = "";
        const char *muteName = "";
        bool wantedFirst = false;
        // Only 0 counts as a successful read, so -1 makes a channel without a case below leave the
        // last readings untouched.
        int ls = -1, ms = -1;
        switch (type) {
        case Hdmi:
            level = wanted.hdmiVolume;
            mute = wanted.hdmiMute;
            controller->setHDMIVolume(level);
            controller->setHDMIVolumeMute(mute);
            break;
        case Linein:
            level = wanted.lineinVolume;
            mute = wanted.lineinMute;
            controller->setLineInVolume(level);
            controller->setLineInVolumeMute(mute, wanted.closeLinein);
            break;
        case Mic:
            level = wanted.micVolume;
            mute = wanted.micMute;
            controller->setMicVolume(level);
            controller->setMicVolumeMute(mute);
            // Microphone and headphone passes pause a second time after the read-back, so a pass
            // takes at least 400 ms instead of 200, and the three matches at least 1.2 s instead
            // of 0.6.
            extraPause = true;
            break;
        case Headphone:
            level = wanted.headphoneVolume;
            mute = wanted.headphoneMute;
            controller->setHeadphoneVolume(level);
            controller->setHeadphoneVolumeMute(mute);
            extraPause = true;
            break;
        default:
            break;
        }
        if (!pause(kSettleMs))
            break;

        // The reads go into copies, taken over only when the call returns 0, so whatever a failed
        // call leaves in its argument does not reach the comparison.
        int gotLevel = readLevel;
        bool gotMute = readMute;
        switch (type) {
        case Hdmi:
            ls = controller->getHDMIVolume(gotLevel);
            ms = controller->getHDMIVolumeMute(gotMute);
            levelName = "Hdmi Volumee";
            muteName = "Hdmi Mute";
            break;
        case Linein:
            ls = controller->getLineInVolume(gotLevel);
            ms = controller->getLineInVolumeMute(gotMute);
            levelName = "Linein Volume";
            muteName = "Linein Mute";
            break;
        case Mic:
            ls = controller->getMicVolume(gotLevel);
            ms = controller->getMicVolumeMute(gotMute);
            levelName = "Mic Volume";
            muteName = "Mic Mute";
            wantedFirst = true;
            break;
        case Headphone:
            ls = controller->getHeadphoneVolume(gotLevel);
            ms = controller->getHeadphoneVolumeMute(gotMute);
            levelName = "Headphone Volume";
            muteName = "Headphone Mute";
            break;
        default:
            break;
        }
        if (ls == 0) {
            readLevel = gotLevel;
            levelRead = true;
        }
        if (ms == 0) {
            readMute = gotMute;
            muteRead = true;
        }
        // The microphone's trace has always named the wanted value first.
        if (wantedFirst) {
            qDebug().noquote() << levelName << level << readLevel;
            qDebug().noquote() << muteName << boolText(mute) << boolText(readMute);
        } else {
            qDebug().noquote() << levelName << readLevel << level;
            qDebug().noquote() << muteName << boolText(readMute) << boolText(mute);
        }
        m_passes.fetch_add(1);
        if (extraPause && !pause(kSettleMs))
            break;

        const bool match = levelRead && muteRead && readLevel == level && readMute == mute;
        // Held to the end of the pass, so no setter can get between the generation check and the
        // clearing of m_running. A change is either seen here or made after the run has already
        // been marked as ended.
        QMutexLocker locker(&m_lock);
        if (wanted.generation != m_request.generation)
            continue; // a newer request arrived during the pass; its count starts afresh
        // The count is tested before it goes up: 0 and 1 are below 2, so the third match ends the
        // run. A pass that does not match leaves the count as it is, so match, miss, match, match
        // also ends it.
        if (match && m_matchCount++ >= kMatchesNeeded - 1) {
            m_matchCount = 0;
            m_running = false;
            return;
        }
    }
    // Reached when the run stops without confirmation. The count is cleared so that matches from
    // this run do not count towards the next one.
    QMutexLocker locker(&m_lock);
    m_matchCount = 0;
    m_running = false;
}
