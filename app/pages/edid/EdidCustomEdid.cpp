// The NevornPro's phone / tablet mode: a custom EDID with one forced timing, chosen by hand or
// found by a detection run that forces each candidate and keeps those the source locks onto.
#include "pages/edid/EdidDialogCore.h"

#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/settings/CommonSettingManager.h"
#include "ui/DelayedStep.h"
#include "ui/FormKit.h"
#include "ui/ModalBox.h"
#include "wybplatform/Delays.h"
#include "wybplatform/Paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace edid;
using wyb::platform::Delays;

namespace {

// The timings of the phone / tablet mode. Detection can keep the first three; 2560x1440 at 144 is
// for manual choice only.
const Timing kFhd120 = makeTiming(1920, 1080, 120);
const Timing kFhd144 = makeTiming(1920, 1080, 144);
const Timing kQhd120 = makeTiming(2560, 1440, 120);
const Timing kQhd144 = makeTiming(2560, 1440, 144);

// Tells whether a timing may be listed: 2560x1440 at 144 passes when automatic is false and is
// dropped when it is true.
bool offered(const Timing &t, bool automatic)
{
    return sameTiming(t, kFhd120) || sameTiming(t, kFhd144) || sameTiming(t, kQhd120)
        || (!automatic && sameTiming(t, kQhd144));
}

constexpr int kTickMs = 3500;
constexpr int kTickLimit = 19;

void sendMode(const QString &value)
{
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        Analytics::MobileTabletMode, { { Analytics::Value, value } });
}

} // namespace

// Cuts the timings read from the card down to those of the phone / tablet mode, and acts only when
// exactly two are active. The first-load flag is used up even when the method returns early.
void EdidDialogCore::narrowCustomTimings()
{
    const bool firstLoad = m_firstLoad;
    m_firstLoad = false;
    if (m_currentEdid.size() != 2)
        return;
    const bool automatic = CommonSettingManager::getInstance()->isCustomEDIDAuto();
    // Two equal timings become one. A single active timing is how initCustomFps() and
    // runImportStep() recognise the custom EDID.
    if (sameTiming(m_currentEdid.at(0), m_currentEdid.at(1)))
        m_currentEdid.erase(1);
    // Runs backwards so that erasing does not shift entries still to be visited. The test comes
    // before the decrement, so the unsigned index is safe for an empty list as well.
    for (unsigned long i = m_supportEdid.size(); i-- > 0;) {
        if (!offered(m_supportEdid.at(i), automatic))
            m_supportEdid.erase(i);
    }
    // Only the first load in automatic mode is limited to the stored results; later loads keep all
    // the candidates so that a new run can test them again.
    if (!(firstLoad && automatic))
        return;
    const QStringList stored = CommonSettingManager::getInstance()->getCustomEDID();
    for (unsigned long i = m_supportEdid.size(); i-- > 0;) {
        const Timing t = m_supportEdid.at(i);
        bool keep = false;
        for (const QString &entry : stored) {
            // Entries have the form updateEDIDFinish() writes, such as "1920.1080.120": width,
            // height and frame rate numerator. One with fewer than three parts matches nothing,
            // and an empty store removes every candidate.
            const QStringList parts = entry.split(QLatin1Char('.'));
            if (parts.size() >= 3 && parts.at(0).toInt() == t.resolution.width
                && parts.at(1).toInt() == t.resolution.height
                && parts.at(2).toUInt() == t.frameRate.numerator) {
                keep = true;
                break;
            }
        }
        if (!keep)
            m_supportEdid.erase(i);
    }
}

// Enables the controls of one mode and disables those of the other. It reads rbAuto for the
// re-check button, so the radio buttons must be set before the call.
void EdidDialogCore::setMobileControls(bool on)
{
    m_ui.widgetMergeCopy->setEnabled(!on);
    m_ui.widgetMonitorSize->setEnabled(!on);
    m_ui.cbHdmiVersion->setEnabled(!on);
    m_ui.rbAuto->setEnabled(on);
    m_ui.rbManual->setEnabled(on);
    m_ui.btnReChecking->setEnabled(on && m_ui.rbAuto->isChecked());
    m_ui.btnEDIDDefault->setEnabled(!on);
}

// Can run more than once: the box and timers are made only the first time, and the widget
// connections are dropped before they are made again, so that one click does not run its handler
// twice.
void EdidDialogCore::initCustomFps()
{
    if (!m_customEdidBox) {
        m_customEdidBox = new DlgCustomEDIDMessageBox(this);
        connect(m_customEdidBox, &DlgCustomEDIDMessageBox::notifyStop, this,
            &EdidDialogCore::onStopDetection);
    }
    if (!m_lockedTimer) {
        m_lockedTimer = new QTimer(this);
        connect(m_lockedTimer, &QTimer::timeout, this, &EdidDialogCore::onLockedDetailedTiming);
    }
    if (!m_importTimer) {
        m_importTimer = new QTimer(this);
        m_importTimer->setSingleShot(true);
        connect(m_importTimer, &QTimer::timeout, this, &EdidDialogCore::runImportStep);
    }
    const bool automatic = CommonSettingManager::getInstance()->isCustomEDIDAuto();
    m_ui.ckbMobileMode->setChecked(false);
    (automatic ? m_ui.rbAuto : m_ui.rbManual)->setChecked(true);
    setMobileControls(false);
    // The switch follows the card, not a stored setting: one active timing means the custom EDID
    // is loaded.
    if (m_currentEdid.size() == 1) {
        m_ui.ckbMobileMode->setChecked(true);
        setMobileControls(true);
    }
    disconnect(m_ui.ckbMobileMode, nullptr, this, nullptr);
    disconnect(m_ui.rbAuto, nullptr, this, nullptr);
    disconnect(m_ui.rbManual, nullptr, this, nullptr);
    disconnect(m_ui.btnReChecking, nullptr, this, nullptr);
    // The user's click, not toggled(): turning the switch on may ask first, and the question's
    // loop must see the switch as the user left it (see ui/ModalBox.h).
    connect(m_ui.ckbMobileMode, &QCheckBox::clicked, this, &EdidDialogCore::onMobileClicked);
    connect(m_ui.rbAuto, &QRadioButton::clicked, this, &EdidDialogCore::onAutoClicked);
    connect(m_ui.rbManual, &QRadioButton::clicked, this, &EdidDialogCore::onManualClicked);
    connect(m_ui.btnReChecking, &QPushButton::clicked, this, &EdidDialogCore::startDetection);
}

void EdidDialogCore::scheduleImport(const QString &file, int delayMs)
{
    // One pending import: a second toggle replaces the first, so the card ends with the EDID
    // that matches the switch.
    m_pendingImportFile = file;
    m_importTimer->start(Delays::scaledMs(delayMs));
}

// Turning the mode off schedules the default EDID. Turning it on first brings the card to the
// required splitter mode and HDMI version, after asking the user, and then schedules the custom
// EDID; runImportStep() does the import in both cases.
void EdidDialogCore::onMobileClicked(bool on)
{
    if (!on) {
        setMobileControls(false);
        CommonSettingManager::getInstance()->updateCustomEDIDAuto(false);
        m_ui.rbManual->blockSignals(true);
        m_ui.rbManual->setChecked(true);
        m_ui.rbManual->blockSignals(false);
        m_ui.btnReChecking->setEnabled(false);
        scheduleImport(QLatin1String("nevornpro_default_2.0_edid.bin"), 300);
        return;
    }
    // Results of an earlier run must not count in the one that runImportStep() may start, as that
    // path does not pass through startDetection().
    m_lockedEdid.clear();
    int delay = 300;
    WybEDIDSplitterMode mode = WYBSDK::Device::Controller::WybEDIDSplitterModeUnknown;
    // -1 cannot pass the test below, so a version that stays unread leads to the question rather
    // than being taken as right.
    WybHDMIVersion version = static_cast<WybHDMIVersion>(-1);
    m_card->getSplitterMode(mode);
    m_card->getHdmiVersion(version);
    if (!(mode == 2 && version == 1)) {
        m_customEdidBox->showEDIDChanged();
        const ModalAnswer answer = runModal(m_customEdidBox, this);
        // The dialog may no longer exist here, so no member is touched after this answer.
        if (answer.gone())
            return;
        if (!answer.accepted()) {
            // On a refusal only the switch has to go back, because the other controls have not
            // been changed yet.
            m_ui.ckbMobileMode->blockSignals(true);
            m_ui.ckbMobileMode->setChecked(false);
            m_ui.ckbMobileMode->blockSignals(false);
            return;
        }
        m_ui.rbLocal->click();
        // setCurrentIndex() emits nothing when the index is already 0. Blocking the signal and
        // emitting it by hand runs the handlers exactly once in either case.
        m_ui.cbHdmiVersion->blockSignals(true);
        m_ui.cbHdmiVersion->setCurrentIndex(0);
        m_ui.cbHdmiVersion->blockSignals(false);
        emit m_ui.cbHdmiVersion->currentIndexChanged(0);
        // The import now waits 13 s instead of 0.3 s, so that it comes well after the changes just
        // made.
        delay = 13000;
    }
    const bool automatic = m_ui.rbAuto->isChecked();
    // The box is due after 150 ms and the import after 300 ms at the earliest, so the box is up
    // before runImportStep() updates or closes it. The automatic choice is the one at the time of
    // the click.
    runAfter(Delays::scaledMs(150), this, [this, automatic] {
        if (automatic) {
            m_customEdidBox->clearEDIDState();
            m_customEdidBox->showEDIDLocked();
            m_customEdidBox->show();
            m_customEdidBox->showEDIDState_1(text("LAB_CHECKING"));
        } else {
            m_customEdidBox->showEDIDManual();
            m_customEdidBox->show();
        }
    });
    setMobileControls(true);
    scheduleImport(QLatin1String("nevornpro_custom_2.0_edid.bin"), delay);
}

void EdidDialogCore::runImportStep()
{
    const QString name = m_pendingImportFile;
    // The file name is the only record of the direction: "custom" in it means the mode is being
    // turned on.
    const bool turningOn = name.contains(QLatin1String("custom"));
    fetchCard();
    if (!m_card)
        return;
    QFile file(wyb::platform::Paths::usbDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        // Without the file the card keeps its EDID.
        keepCardMode(!turningOn, text("LAB_EDID_FILE_MISSING"));
        return;
    }
    unsigned long size = 0;
    int status = m_card->getEdidSize(size);
    if (status == 0) {
        // The buffer has the size the card reports and starts as zeros. With a size of 256 and a
        // file of 128 bytes, the last 128 stay zero; a longer file is cut off at 256.
        QByteArray bytes(static_cast<qsizetype>(size), '\0');
        const QByteArray read = file.read(static_cast<qint64>(size));
        bytes.replace(0, read.size(), read);
        status = m_card->importEdid(reinterpret_cast<unsigned char *>(bytes.data()), size);
    }
    file.close();
    // The timings are read again after a failed import too, since the failure branch below judges
    // the mode by m_currentEdid.
    initEdidData();
    initMonitorSize();
    initPreferResolution();
    if (status != 0) {
        // The card refused the EDID and keeps the one it had, which the re-read shows: a custom
        // EDID reads as its one forced timing. No detection runs on an EDID the card lacks.
        keepCardMode(m_currentEdid.size() == 1, text("LAB_EDID_APPLY_FAIL"));
        return;
    }
    QString value = QStringLiteral("Manual");
    // The widgets are read now, not when the import was scheduled, so the user's latest choice
    // decides whether a run starts. The box then gets its stop button state and the timer drives
    // the run.
    if (m_ui.ckbMobileMode->isChecked() && m_ui.rbAuto->isChecked()) {
        m_customEdidBox->showEDIDStop();
        m_lockedTimer->start(Delays::scaledMs(kTickMs));
        value = QStringLiteral("Auto");
    } else {
        m_customEdidBox->close();
    }
    sendMode(value);
}

// Brings the switch and its controls in line with the EDID the card still has, then shows the
// failure. When the custom file is missing, for example, on is false and the switch goes back off.
void EdidDialogCore::keepCardMode(bool on, const QString &failure)
{
    m_customEdidBox->close();
    FormKit::setCheckedQuietly(m_ui.ckbMobileMode, on);
    setMobileControls(on);
    showFailure(failure);
}

void EdidDialogCore::onAutoClicked()
{
    // narrowCustomTimings() goes by this stored setting and not by the radio button, so it is
    // written before the run begins.
    CommonSettingManager::getInstance()->updateCustomEDIDAuto(true);
    m_ui.btnReChecking->setEnabled(true);
    startDetection();
    sendMode(QStringLiteral("Auto"));
}

void EdidDialogCore::onManualClicked()
{
    CommonSettingManager::getInstance()->updateCustomEDIDAuto(false);
    m_ui.btnReChecking->setEnabled(false);
    initEdidData();
    sendMode(QStringLiteral("Manual"));
}

// Starts a run on the EDID already loaded. Tick count and index are not reset here:
// failDetection() and updateEDIDFinish() clear them when a run ends.
void EdidDialogCore::startDetection()
{
    m_lockedEdid.clear();
    initEdidData();
    m_customEdidBox->clearEDIDState();
    m_customEdidBox->showEDIDLocked();
    m_customEdidBox->show();
    if (m_currentEdid.size() > 0)
        updateEDIDState(m_currentEdid.at(0), text("LAB_CHECKING"));
    m_customEdidBox->showEDIDStop();
    m_lockedTimer->start(Delays::scaledMs(kTickMs));
}

// Writes a text into the box line of one of the three detectable timings. Any other timing,
// 2560x1440 at 144 included, has no line and is ignored.
void EdidDialogCore::updateEDIDState(const Timing &timing, const QString &text)
{
    if (sameTiming(timing, kFhd120))
        m_customEdidBox->showEDIDState_1(text);
    else if (sameTiming(timing, kFhd144))
        m_customEdidBox->showEDIDState_2(text);
    else if (sameTiming(timing, kQhd120))
        m_customEdidBox->showEDIDState_3(text);
}

void EdidDialogCore::failDetection()
{
    m_lockedTick = 0;
    m_lockedIndex = 0;
    // The timer must stop before the box opens, because the box's own event loop would go on
    // delivering ticks.
    m_lockedTimer->stop();
    m_customEdidBox->close();
    m_customEdidBox->showEDIDFail();
    if (!runModal(m_customEdidBox, this).gone())
        done(QDialog::Accepted);
}

// One step of a run: it judges the timing forced now against the signal the card reports, then
// forces the next candidate for a later tick to judge. With three candidates and a signal each
// time, ticks 1, 3 and 5 judge one each and the last ends the run.
void EdidDialogCore::onLockedDetailedTiming()
{
    ++m_lockedTick;
    if (m_lockedTick % 2 == 0)
        return;
    fetchCard();
    if (!m_card) {
        failDetection();
        return;
    }
    // Candidates: the active timing first (unless it is the manual-only one), then the rest.
    if (m_currentEdid.size() > 0) {
        // With 1920x1080 at 144 active, the list 1080p120, 1080p144, 1440p120 becomes 1080p144,
        // 1080p120, 1440p120. Repeating this on later ticks gives the same order, so m_lockedIndex
        // keeps its meaning.
        const Timing first = m_currentEdid.at(0);
        for (unsigned long i = m_supportEdid.size(); i-- > 0;) {
            if (sameTiming(m_supportEdid.at(i), first))
                m_supportEdid.erase(i);
        }
        if (!sameTiming(first, kQhd144)) {
            TimingList rebuilt;
            rebuilt.pushBack(first);
            for (unsigned long i = 0; i < m_supportEdid.size(); ++i)
                rebuilt.pushBack(m_supportEdid.at(i));
            m_supportEdid = rebuilt;
        }
    }
    Timing forced;
    WybDeviceStateInfo state;
    // A failed read is replaced by a default value, so that nothing half filled is judged below.
    if (m_card->getTimingForce(forced) != 0)
        forced = Timing();
    if (m_card->getDeviceState(state) != 0)
        state = WybDeviceStateInfo();
    // The run ends at the failure box: nothing of this tick goes on after it.
    if (m_lockedTick >= kTickLimit) {
        failDetection();
        return;
    }
    // The reported rate is divided by 100 to compare with the numerator: 12000 gives 120, and
    // anything under 100 counts as no signal.
    const bool signal = state.width != 0 && state.height != 0 && state.frameRate / 100 != 0;
    if (signal) {
        m_customEdidBox->hideEDIDLockedWarning();
    } else {
        // Two working ticks in a row without a signal only wait, the second with a warning. The
        // third goes on, so the timing is marked as failed and the run can move forward.
        ++m_lockedMiss;
        if (m_lockedMiss == 2)
            m_customEdidBox->showEDIDLockedWarning();
        if (m_lockedMiss < 3)
            return;
    }
    m_lockedMiss = 0;
    const bool match = state.signalDetected && forced.resolution.width == state.width
        && forced.resolution.height == state.height
        && static_cast<int>(forced.frameRate.numerator) == state.frameRate / 100
        && !sameTiming(forced, kQhd144);
    if (match && !containsTiming(m_lockedEdid, forced)) {
        m_lockedEdid.pushBack(forced);
        updateEDIDState(forced, QStringLiteral("O"));
    } else {
        updateEDIDState(forced, QStringLiteral("X"));
    }
    // The signed count matters for an empty list: count - 1 is then -1 and the run finishes, where
    // an unsigned size would wrap to a huge number.
    const int count = static_cast<int>(m_supportEdid.size());
    // A run restarted after the candidates changed can find its index past the end.
    if (m_lockedIndex >= count - 1) {
        updateEDIDFinish();
        return;
    }
    // A detectable timing has now been judged, so the index moves on. The manual-only timing
    // leaves it alone, so the candidate at the current index is forced next. With any other
    // timing, nothing is forced and the next working tick tries again.
    if (sameTiming(forced, kFhd120) || sameTiming(forced, kFhd144) || sameTiming(forced, kQhd120)) {
        ++m_lockedIndex;
    } else if (!sameTiming(forced, kQhd144)) {
        updateEDIDState(
            m_supportEdid.at(static_cast<unsigned long>(m_lockedIndex)), text("LAB_CHECKING"));
        return;
    }
    // A local copy, because setTimingForce() takes a non-const reference.
    Timing next = m_supportEdid.at(static_cast<unsigned long>(m_lockedIndex));
    m_card->setTimingForce(next);
    updateEDIDState(next, text("LAB_CHECKING"));
}

// Stopping keeps what has been found so far. The timer stops first, so no tick can change the
// results during the half second before updateEDIDFinish().
void EdidDialogCore::onStopDetection()
{
    m_lockedTimer->stop();
    m_customEdidBox->showEDIDStopping();
    runAfter(Delays::scaledMs(500), this, [this] { updateEDIDFinish(); });
}

// Ends a run. Without a locked timing the user is told and the mode is turned off; otherwise the
// locked timings become the whole list of choices, are stored for the next first load, and the
// first of them is forced on the card.
void EdidDialogCore::updateEDIDFinish()
{
    m_lockedTick = 0;
    m_lockedIndex = 0;
    m_lockedTimer->stop();
    m_currentEdid.clear();
    m_supportEdid.clear();
    if (m_lockedEdid.size() == 0) {
        m_customEdidBox->close();
        m_customEdidBox->showEDIDRelpy();
        // The switch goes off as if the user had turned it: only when it is still on.
        if (!runModal(m_customEdidBox, this).gone() && m_ui.ckbMobileMode->isChecked()) {
            // setChecked() does not emit clicked(), so the handler that restores the default EDID
            // has to be called directly.
            m_ui.ckbMobileMode->setChecked(false);
            onMobileClicked(false);
        }
        return;
    }
    QStringList stored;
    for (unsigned long i = 0; i < m_lockedEdid.size(); ++i) {
        const Timing t = m_lockedEdid.at(i);
        stored << QStringLiteral("%1.%2.%3")
                      .arg(t.resolution.width)
                      .arg(t.resolution.height)
                      .arg(t.frameRate.numerator);
        m_supportEdid.pushBack(t);
    }
    // The timing locked first becomes the active one, here and on the card below.
    m_currentEdid.pushBack(m_lockedEdid.at(0));
    CommonSettingManager::getInstance()->updateCustomEDID(stored);
    Timing first = m_lockedEdid.at(0);
    m_card->setTimingForce(first);
    wybList2QList();
    filterExtEDID();
    updateCurrentEDID();
    updateSupportEDID();
    m_selectedSlot = 0;
    for (int i = 0; i < 5; ++i)
        m_ui.btnExtEDID[i]->setChecked(i == 0);
    m_ui.btnEDIDApply->setEnabled(false);
    m_ui.btnEDIDSwitch->setEnabled(false);
    initPreferResolution();
    // The result stays visible for 3 s before scaling. The QPointer keeps the delayed close from
    // reaching a box deleted in the meantime.
    QPointer<DlgCustomEDIDMessageBox> box(m_customEdidBox);
    runAfter(Delays::scaledMs(3000), this, [box] {
        if (box)
            box->close();
    });
}
