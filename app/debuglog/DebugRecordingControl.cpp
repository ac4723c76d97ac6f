// Debug-log recording control; thread-bound.
#include "DebugRecordingControl.h"

#include "debuglog/DlgReportLog.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgTipMessageBox.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/settings/CommonSettingManager.h"
#include "ui/ModalBox.h"

#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/ProcessList.h"

#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace debuglog {

namespace {

// Takes a card in and out of debug mode and records its serial output, with the differences
// between models read from a RecordingRow. start(), stop() and cancel() share one pattern: set the
// widgets, store the flag, show a wait box, arm a timed wait and switch the card; a matching
// handler finishes the work when that wait ends. A row with product id 0 is switched function by
// function through a timer-driven loop instead of one call. bind() has to run first, as it
// supplies the widgets and connects the buttons.
constexpr int kSwitchPauseMs = 150; // between a read that did not show the target and a write
constexpr int kSwitchBudgetMs = 3000; // per function, before the loop gives up on it

QList<DebugPortSpec> specsOf(const RecordingRow &row)
{
    if (row.productId == 0)
        return DebugRecordingControl::multiPortSpecs();
    // The tag stays empty and namesFolder keeps its default of true, so the single port both names
    // the folder and starts the log file.
    DebugPortSpec spec;
    spec.productId = row.productId;
    spec.failMessage = QStringLiteral("port not open");
    spec.readOnly = row.readOnlyPort;
    spec.anyName = row.portAnyName;
    if (row.layout == LogLayout::PerFileStamp)
        spec.openMessage = QStringLiteral("port is open");
    return { spec };
}

LogRecorder::Options optionsOf(const RecordingRow &row, LogRecorder::Options options)
{
    // The row's prefix and layout replace whatever the caller put in the options; the other
    // options pass through unchanged.
    options.prefix = QString::fromLatin1(row.prefix);
    options.layout = row.layout;
    return options;
}

} // namespace

QList<DebugPortSpec> DebugRecordingControl::multiPortSpecs()
{
    auto spec = [](int productId, const char *label, const char *name, bool namesFolder,
                    const char *fail) {
        DebugPortSpec s;
        s.productId = productId;
        // For the first entry this gives the tag "「UVC C1-1」 ", with a trailing space that
        // separates it from the data.
        s.tag = QStringLiteral("\u300C%1\u300D ").arg(QLatin1String(label));
        s.openMessage = QStringLiteral("%1 port is open").arg(QLatin1String(name));
        s.failMessage = QString::fromLatin1(fail);
        s.namesFolder = namesFolder;
        return s;
    };
    // Only the first entry names the folder, so the log file starts when port A opens and not with
    // any of the others.
    return { spec(0x7500, "UVC C1-1", "A", true, "A port not open"),
        spec(0x7501, "UVC C1-2", "B", false, "B port not open"),
        spec(0x7502, "UVC C2-1", "C", false, "C port not open"),
        spec(0x7503, "UVC C2-2", "D", false, "D port not open"),
        spec(0xA750, "MCU", "MCU", false, "m_serialPortMcu port not open") };
}

// The row and the device are kept by reference, so both must outlive this object. The recorder is
// built from the row here, which fixes its port list for the control's whole life.
DebugRecordingControl::DebugRecordingControl(const RecordingRow &row, QWidget *page,
    const QString &deviceKey, DebugDevice &device, std::function<QString(const char *)> translate,
    LogRecorder::Options logOptions)
    : QObject(page)
    , m_row(row)
    , m_page(page)
    , m_deviceKey(deviceKey)
    , m_device(device)
    , m_translate(std::move(translate))
    , m_recorder(optionsOf(row, std::move(logOptions)), specsOf(row))
{
}

DebugRecordingControl::~DebugRecordingControl()
{
    // Inside a destructor this virtual call runs this class's version, even if a subclass
    // overrides it.
    stopWork();
    if (m_waitBox)
        m_waitBox->deleteLater();
}

void DebugRecordingControl::stopWork()
{
    // The card stays in debug mode; the next page built for it resumes the recording.
    m_recorder.close();
}

void DebugRecordingControl::bind(const Widgets &widgets)
{
    // Call this once per control: a second call with the same buttons would connect them again and
    // run every click twice.
    m_widgets = widgets;
    connect(m_widgets.start, &QPushButton::clicked, this, &DebugRecordingControl::start);
    connect(m_widgets.stop, &QPushButton::clicked, this, &DebugRecordingControl::stop);
    connect(m_widgets.cancel, &QPushButton::clicked, this, &DebugRecordingControl::cancel);
    connect(m_widgets.reportInfo, &QPushButton::clicked, this, &DebugRecordingControl::showReport);
    connect(
        m_widgets.reportDelete, &QPushButton::clicked, this, &DebugRecordingControl::removeReport);
    setState(State::Idle);
}

// Idle shows the recording row with Start visible and Cancel disabled. Recording swaps Start for
// Stop, enables Cancel, shows the message and blocks feedback. Stopped hides the whole row and
// shows the report row instead.
void DebugRecordingControl::setState(State state)
{
    m_state = state;
    const bool recording = state == State::Recording;
    if (m_widgets.recording)
        m_widgets.recording->setVisible(state != State::Stopped);
    if (m_widgets.report)
        m_widgets.report->setVisible(state == State::Stopped);
    if (m_widgets.start)
        m_widgets.start->setVisible(!recording);
    if (m_widgets.stop)
        m_widgets.stop->setVisible(recording);
    if (m_widgets.cancel)
        m_widgets.cancel->setEnabled(recording);
    if (m_widgets.message)
        m_widgets.message->setVisible(recording);
    if (m_widgets.feedback)
        m_widgets.feedback->setEnabled(!recording);
}

// The states run in pairs: 0 when a start begins and 1 when its wait ends, whether or not a port
// was found; 2 when a stop or cancel begins and 3 when that wait ends. Rows with emitsSignals off
// send none of them.
void DebugRecordingControl::emitCdc(int state)
{
    if (m_row.emitsSignals)
        emit notifyCdcState(m_row.type, static_cast<DEVICE_CDC_STATE>(state));
}

void DebugRecordingControl::showWaitBox()
{
    // A wait that a newer press overtook ends with nobody to close its box: close it now.
    closeWaitBox();
    m_waitBox = new DlgDebugMessageBox(m_page);
    m_waitBox->activateWindow();
    m_waitBox->raise();
    m_waitBox->show();
}

void DebugRecordingControl::closeWaitBox()
{
    if (!m_waitBox)
        return;
    m_waitBox->close();
    m_waitBox->deleteLater();
    // The QPointer clears itself only once the box is really destroyed, later in the event loop,
    // so it is cleared by hand to make a second call do nothing.
    m_waitBox = nullptr;
}

void DebugRecordingControl::startWait(int ms, void (DebugRecordingControl::*end)())
{
    if (m_waitTimer)
        m_waitTimer->deleteLater();
    // Each wait takes a new number and its timer remembers it. If Start took 1 and Stop is pressed
    // during the wait, the number becomes 2; should the old timer still fire, it finds 1 != 2 and
    // onSwitchedOn() does not run.
    const int generation = ++m_generation;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer, generation, end] {
        timer->deleteLater();
        if (generation != m_generation)
            return; // a later press took over
        // Cleared before the end handler runs, so waiting() is already false for anything the
        // handler shows or emits, and the wait box is gone before a further box can appear.
        m_waitTimer = nullptr;
        closeWaitBox();
        (this->*end)();
        emit waitEnded();
    });
    m_waitTimer = timer;
    timer->start(wyb::platform::Delays::scaledMs(ms));
}

void DebugRecordingControl::start()
{
    {
        // The box object ends with this block, before the wait box is shown.
        ModalBox<DlgTipMessageBox> tip(m_page);
        tip->activateWindow();
        tip->raise();
        tip->showCloseApplicationsMessage(m_translate("LAB_CLOSE_ZOSK_AND_OBS"));
        // However it is closed, the start goes on, unless the page went with its device.
        if (tip.exec(this).gone())
            return;
    }
    // The recording state is shown before any port is open; onSwitchedOn() takes it back to Idle
    // if no log file could be started.
    setState(State::Recording);
    emitCdc(0);
    if (m_row.emitsSignals)
        emit notifyDebugState(m_deviceKey, true);
    showWaitBox();
    // The wait is armed before the card is switched, so time spent in the device calls below
    // counts towards it.
    startWait(m_row.startWaitMs, &DebugRecordingControl::onSwitchedOn);
    // resume() reads this stored flag for rows with Resume::StoredFlag, which is how a page built
    // later knows that a recording was on.
    CommonSettingManager::getInstance()->updateDebugMode(m_deviceKey, true);
    if (m_row.productId == 0) {
        switchFunctions(true);
    } else {
        if (m_row.refetchBeforeSwitch)
            m_device.refetch();
        m_device.setDebugState(true);
    }
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        QStringLiteral("EnableDebugModeCount"), {});
}

void DebugRecordingControl::onSwitchedOn()
{
    // The order matters: the controller is fetched again first because the card may have relinked,
    // the serial is then read through it, and open() uses that serial to choose the ports.
    m_device.refetch();
    m_recorder.setCardSerial(m_device.cardSerial());
    m_recorder.open();
    // Success is judged by the log file, not by the number of open ports. On the multi-port card,
    // B could open while A does not; no file is started then, and the start counts as failed.
    if (!m_recorder.log().isOpen()) {
        // No port came back (or no file could be made): the recording did not start. Say so
        // and switch the card back, rather than show "Recording has started..." for nothing.
        m_recorder.close();
        emitCdc(1);
        setState(State::Idle);
        CommonSettingManager::getInstance()->updateDebugMode(m_deviceKey, false);
        if (m_row.emitsSignals)
            emit notifyDebugState(m_deviceKey, false);
        if (m_row.productId == 0) {
            switchFunctions(false);
        } else {
            m_device.setDebugState(false);
        }
        auto *tip = new DlgTipMessageBox(m_page);
        // This box is shown without waiting for an answer, so it lives on the heap and deletes
        // itself when closed, and noPort() goes out at once.
        tip->setAttribute(Qt::WA_DeleteOnClose);
        tip->showCloseApplicationsMessage(m_translate("LAB_DEBUG_PORT_NOT_FOUND"));
        tip->show();
        emit noPort();
        return;
    }
    // These calls come after the recorder has opened, so what the card sends once connected finds
    // an open log file.
    switch (m_row.afterOn) {
    case RecordingRow::OnCalls::None:
        break;
    case RecordingRow::OnCalls::Level0Connect:
        m_device.setDebugLevel(0);
        m_device.setDebugConnect(true);
        break;
    case RecordingRow::OnCalls::Level1Connect:
        m_device.setDebugLevel(1);
        m_device.setDebugConnect(true);
        break;
    }
    emitCdc(1);
}

bool DebugRecordingControl::recordingApplicationRunning()
{
    const QString processes = wyb::platform::Platform::processList().report();
    // The name is searched for in the whole process report, so any entry containing this text
    // counts as a match.
    if (!processes.contains(QLatin1String("Telvaro Express")))
        return false;
    ModalBox<DlgTipMessageBox> tip(m_page);
    tip->activateWindow();
    tip->raise();
    tip->showCloseTelvaroMessage(QStringLiteral("Telvaro Express"));
    (void)tip.exec(this); // the recording goes on either way
    // True makes stop() return straight away, so the recording's state, ports and stored flag stay
    // as they were.
    return true;
}

void DebugRecordingControl::stop()
{
    if (m_row.stopProcessCheck && recordingApplicationRunning())
        return; // the recording goes on
    setState(State::Stopped);
    CommonSettingManager::getInstance()->updateDebugMode(m_deviceKey, false);
    emitCdc(2);
    if (m_row.emitsSignals)
        emit notifyDebugState(m_deviceKey, false);
    showWaitBox();
    startWait(m_row.stopWaitMs, &DebugRecordingControl::onSwitchedOff);
    if (m_row.productId == 0) {
        switchFunctions(false);
    } else {
        if (m_row.refetchBeforeSwitch)
            m_device.refetch();
        if (m_row.stopConnectFirst)
            m_device.setDebugConnect(false);
        m_device.setDebugState(false);
    }
    // The ports close in this same call, not at the end of the wait. On the multi-port card switch
    // steps may still be pending; they go through the device and do not need these ports.
    m_recorder.close();
}

void DebugRecordingControl::onSwitchedOff()
{
    // The controller is fetched again before state 3 is announced, so a listener that reacts to it
    // meets a refreshed device.
    m_device.refetch();
    emitCdc(3);
}

void DebugRecordingControl::cancel()
{
    // Cancel goes back to Idle rather than Stopped, so no error report is offered for this
    // recording.
    setState(State::Idle);
    CommonSettingManager::getInstance()->updateDebugMode(m_deviceKey, false);
    if (m_row.cancelCdc)
        emitCdc(2);
    if (m_row.emitsSignals)
        emit notifyDebugState(m_deviceKey, false);
    showWaitBox();
    startWait(m_row.cancelWaitMs, &DebugRecordingControl::onCancelled);
    if (m_row.productId == 0) {
        switchFunctions(false);
    } else {
        if (m_row.refetchBeforeSwitch)
            m_device.refetch();
        m_device.setDebugState(false);
        if (m_row.cancelConnectOff)
            m_device.setDebugConnect(false);
    }
    // The log file is closed now, but its files are deleted only in onCancelled(), once the wait
    // is over.
    m_recorder.close();
}

void DebugRecordingControl::onCancelled()
{
    m_device.refetch();
    // For these rows the switch-off is sent a second time, now through the controller fetched
    // after the wait.
    if (m_row.cancelEndSwitchOff) {
        m_device.setDebugState(false);
        m_device.setDebugConnect(false);
    }
    if (m_row.cancelCdc)
        emitCdc(3);
    // Only this recording's files go: logs of earlier, stopped recordings stay for the report.
    m_recorder.log().removeRecordingFiles();
}

void DebugRecordingControl::resume()
{
    bool on = false;
    switch (m_row.resume) {
    case RecordingRow::Resume::Never:
        return;
    case RecordingRow::Resume::StoredFlag:
        on = CommonSettingManager::getInstance()->getDebugMode(m_deviceKey);
        break;
    case RecordingRow::Resume::CardState:
        // A failed read counts as not recording, whatever the call left in the flag.
        if (!m_device.getDebugState(on))
            on = false;
        break;
    }
    if (!on)
        return;
    // The card is already in debug mode, so there is no wait box, no timed wait and no notice to
    // the main window; the ports are opened directly.
    setState(State::Recording);
    m_recorder.setCardSerial(m_device.cardSerial());
    m_recorder.open();
    // Only rows that asked the card itself send the level and connect again; rows resumed from the
    // stored flag just reopen the ports.
    if (m_row.resume == RecordingRow::Resume::CardState) {
        m_device.setDebugLevel(0);
        m_device.setDebugConnect(true);
    }
}

void DebugRecordingControl::showReport()
{
    auto *dialog = new DlgReportLog(m_page, QString::fromLatin1(m_row.prefix), portName());
    dialog->raise();
    dialog->activateWindow();
    dialog->show();
}

void DebugRecordingControl::removeReport()
{
    m_recorder.log().removeFolder();
    // Swapping the two rows is enough here: Stopped already left Start visible, Stop hidden,
    // Cancel disabled and feedback enabled, exactly as Idle has them.
    if (m_widgets.recording)
        m_widgets.recording->show();
    if (m_widgets.report)
        m_widgets.report->hide();
    m_state = State::Idle;
}

// The multi-port card's functions are switched one after another: read, and while the state
// is not the target, write it (a pause before each write), until one write succeeded or the
// function's time is up. Timer steps keep the event loop running without nesting it.
void DebugRecordingControl::switchFunctions(bool on)
{
    // A pause left over from an earlier run is stopped first, so that its write cannot fire in the
    // middle of the new run. This matters when Stop follows Start quickly.
    if (m_switchTimer)
        m_switchTimer->stop();
    // A count of 0 makes the first switchStep() end without touching the card.
    m_switchCount = m_device.refetchFunctions();
    m_switchIndex = 0;
    m_switchTarget = on;
    m_switchStarted = QDateTime::currentMSecsSinceEpoch();
    if (!m_switchTimer) {
        m_switchTimer = new QTimer(this);
        m_switchTimer->setSingleShot(true);
        connect(m_switchTimer, &QTimer::timeout, this, &DebugRecordingControl::switchStep);
    }
    switchStep();
}

void DebugRecordingControl::switchStep()
{
    while (m_switchIndex < m_switchCount) {
        // Starting from the opposite of the target means a failed read looks like a function still
        // to be switched, which leads to a write instead of a skip.
        bool state = !m_switchTarget;
        m_device.getFunctionDebugState(m_switchIndex, state); // a failed read keeps the flag
        const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - m_switchStarted;
        // The state is tested before the time, so a function that reaches the target late still
        // counts as switched. The clock restarts for each function.
        if (state == m_switchTarget) {
            ++m_switchIndex;
            m_switchStarted = QDateTime::currentMSecsSinceEpoch();
            continue;
        }
        // With unscaled delays, punctual timers and instant calls, failing writes happen at 150,
        // 300 and so on up to 3150 ms: the read at 3000 ms is not yet over the budget, while the
        // one at 3150 ms gives up and moves on.
        if (elapsed > wyb::platform::Delays::scaledMs(kSwitchBudgetMs)) {
            qDebug() << "Failed to set debug state: Timeout";
            ++m_switchIndex;
            m_switchStarted = QDateTime::currentMSecsSinceEpoch();
            continue;
        }
        // The write follows a pause; a write that succeeds ends this function.
        disconnect(m_switchTimer, &QTimer::timeout, this, nullptr);
        // One timer serves both kinds of step. For a single timeout this handler stands in for
        // switchStep(), and it restores the normal connection before doing anything else, so the
        // early return leaves the timer ready for use.
        connect(m_switchTimer, &QTimer::timeout, this, [this] {
            disconnect(m_switchTimer, &QTimer::timeout, this, nullptr);
            connect(m_switchTimer, &QTimer::timeout, this, &DebugRecordingControl::switchStep);
            if (m_switchIndex >= m_switchCount)
                return;
            // A write that reports success is not read back; the loop moves to the next function.
            // After a failed one, switchStep() reads the same function again and its time keeps
            // running.
            if (m_device.setFunctionDebugState(m_switchIndex, m_switchTarget) == 0) {
                ++m_switchIndex;
                m_switchStarted = QDateTime::currentMSecsSinceEpoch();
            }
            switchStep();
        });
        m_switchTimer->start(wyb::platform::Delays::scaledMs(kSwitchPauseMs));
        // Returning here hands control to the event loop; the timeout picks the work up at the
        // same m_switchIndex.
        return;
    }
}

} // namespace debuglog
