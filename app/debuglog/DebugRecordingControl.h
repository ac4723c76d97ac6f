// Start, Stop and Cancel of a card's debug-log recording: the debug-mode switch, its waits,
// the notices to the main window and the recorder of the card's serial debug port(s).
#pragma once

#include "catalog/CommonDefine.h"
#include "debuglog/DebugPortRecorder.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "ui/PageRetirement.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace debuglog {

// What the control asks of the card; a page implements it over its controller (and tests
// over a fake that records the order of the calls).
class DebugDevice
{
public:
    virtual ~DebugDevice() = default;
    // Fetches the card's controller again (it may have relinked).
    virtual void refetch() = 0;
    // The card's debug port state; false when it cannot be read.
    virtual bool getDebugState(bool &on) = 0;
    virtual void setDebugState(bool on) = 0;
    virtual void setDebugLevel(int level) = 0;
    virtual void setDebugConnect(bool on) = 0;
    // Multi-port card: rebuilds the list of its video functions' controllers (their count),
    // and reads or switches one function's debug port (status 0 on success).
    virtual int refetchFunctions() { return 0; }
    virtual int getFunctionDebugState(int, bool &) { return -1; }
    virtual int setFunctionDebugState(int, bool) { return -1; }
    // USB serial number of the card, so only its own ports are recorded; empty: unknown.
    virtual QString cardSerial() { return {}; }
};

// What differs between the models' recordings.
struct RecordingRow
{
    enum class OnCalls { None, Level0Connect, Level1Connect }; // after the switch-on wait
    enum class Resume { CardState, StoredFlag, Never }; // a page built while recording

    const char *prefix; // folder and file prefix, and the report dialog's model prefix
    CORV_DEVICE_TYPE type;
    LogLayout layout;
    int productId; // the debug port's USB product id; 0 for the multi-port card
    int startWaitMs;
    int stopWaitMs;
    int cancelWaitMs;
    bool stopProcessCheck; // Stop first looks for the maker's recording application
    bool emitsSignals; // notifyCdcState/notifyDebugState (all but the multi-port card)
    OnCalls afterOn;
    bool stopConnectFirst; // Stop: setDebugConnect(false) before setDebugState(false)
    bool cancelConnectOff; // Cancel: setDebugConnect(false) after setDebugState(false)
    bool cancelCdc; // Cancel reports CDC states 2 and 3
    bool cancelEndSwitchOff; // end of the Cancel wait: setDebugState(false), setDebugConnect(false)
    Resume resume;
    bool refetchBeforeSwitch; // the handlers fetch the controller before setDebugState
    bool readOnlyPort = false; // the page only reads its debug port
    bool portAnyName = false; // the debug port is found by its product id alone
};

// Thread-bound (GUI thread). Lives as a child of its page; every wait is a single-shot timer
// bound to it, and a generation number makes the end of a wait that a later press overtook
// do nothing (a Stop during the switch-on wait is not followed by the port opening again).
class DebugRecordingControl : public QObject, public PageWork
{
    Q_OBJECT

public:
    enum class State { Idle, Recording, Stopped };

    struct Widgets
    {
        QPushButton *start = nullptr;
        QPushButton *stop = nullptr;
        QPushButton *cancel = nullptr;
        QPushButton *feedback = nullptr;
        QPushButton *reportInfo = nullptr;
        QPushButton *reportDelete = nullptr;
        QWidget *recording = nullptr; // holds start, stop, cancel
        QWidget *report = nullptr; // the error report row
        QLabel *message = nullptr; // "Recording has started..."
    };

    // `translate` looks a key up in the page's translation context.
    DebugRecordingControl(const RecordingRow &row, QWidget *page, const QString &deviceKey,
        DebugDevice &device, std::function<QString(const char *)> translate,
        LogRecorder::Options logOptions = {});
    ~DebugRecordingControl() override;
    // The page is retired: the ports close, as when it goes.
    void stopWork() override;

    // Connects the buttons and shows the idle state.
    void bind(const Widgets &widgets);
    // A page built while the card records: the recording state and the port opened at once.
    void resume();

    State state() const { return m_state; }
    bool waiting() const { return m_waitTimer != nullptr; }
    // The multi-port card's switch loop has a step pending.
    bool switching() const { return m_switchTimer && m_switchTimer->isActive(); }
    QString portName() const { return m_recorder.portName(); }
    bool reportOffered() const { return m_state == State::Stopped; }
    DebugPortRecorder &recorder() { return m_recorder; }

    // The ports of the multi-port card and their tags.
    static QList<DebugPortSpec> multiPortSpecs();

public slots:
    void start();
    void stop();
    void cancel();
    void showReport();
    void removeReport();

signals:
    void notifyDebugState(QString serial, bool enable);
    void notifyCdcState(CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
    // A wait ended (its box closed); tests wait for it.
    void waitEnded();
    // The switch-on wait found no port: the recording did not start.
    void noPort();

private:
    void setState(State state);
    void showWaitBox();
    void closeWaitBox();
    void startWait(int ms, void (DebugRecordingControl::*end)());
    void onSwitchedOn();
    void onSwitchedOff();
    void onCancelled();
    bool recordingApplicationRunning();
    void emitCdc(int state);
    void switchFunctions(bool on);
    void switchStep();

    const RecordingRow &m_row;
    QPointer<QWidget> m_page;
    QString m_deviceKey;
    DebugDevice &m_device;
    std::function<QString(const char *)> m_translate;
    DebugPortRecorder m_recorder;
    Widgets m_widgets;
    State m_state = State::Idle;
    int m_generation = 0;
    QPointer<QTimer> m_waitTimer;
    QPointer<DlgDebugMessageBox> m_waitBox;
    // The multi-port card's switch loop, one timer step at a time.
    QTimer *m_switchTimer = nullptr;
    int m_switchIndex = 0;
    int m_switchCount = 0;
    bool m_switchTarget = false;
    qint64 m_switchStarted = 0;
};

} // namespace debuglog
