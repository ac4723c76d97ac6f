// The two EDID dialogs whose EDID mode depends on the card's firmware: the MedornG2's (the mode
// alone) and the Jasorn's (the mode, one preferred timing and the screen size).
#pragma once

#include "pages/edid/EdidCard.h"

#include <QDialog>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class DlgDebugMessageBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace edid {
// The firmware gates: true when `version` is at least `threshold` (dotted versions of three or
// four parts; anything else counts as 0).
bool firmwareAtLeast(const QString &version, const QString &threshold);
}

// Thread-bound to the GUI thread. Both buttons close with Rejected; a mode click writes at once.
class DlgMedornG2Hdmi : public QDialog
{
    Q_OBJECT

public:
    DlgMedornG2Hdmi(QWidget *parent, QString deviceKey);
    // Drives `card` instead of asking the SDK bridge (null: no card).
    DlgMedornG2Hdmi(QWidget *parent, QString deviceKey, std::unique_ptr<edid::EdidCard> card);
    ~DlgMedornG2Hdmi() override;

    QWidget *widgetMergeCopy = nullptr;
    QRadioButton *rbMerge = nullptr;
    QRadioButton *rbLocal = nullptr;
    QLabel *labMedornG2InternalInfo = nullptr;
    QFrame *line_6 = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnCloseDialog = nullptr;

private:
    void build();
    void initEdidMode();
    QString m_deviceKey;
    std::unique_ptr<edid::EdidCard> m_card;
};

// Thread-bound to the GUI thread. Never accepts itself: it ends with Rejected when closed.
class DlgJasornHdmi : public QDialog
{
    Q_OBJECT

public:
    DlgJasornHdmi(QWidget *parent, QString deviceKey);
    DlgJasornHdmi(QWidget *parent, QString deviceKey, std::unique_ptr<edid::EdidCard> card);
    ~DlgJasornHdmi() override;

    QWidget *widgetMergeCopy = nullptr;
    QRadioButton *rbMerge = nullptr;
    QRadioButton *rbCopy = nullptr;
    QRadioButton *rbLocal = nullptr;
    QLabel *labJasornInternalInfo = nullptr;
    QFrame *line_6 = nullptr;
    QWidget *widgeHdmiResolution = nullptr;
    QComboBox *cbMonitorSize = nullptr;
    QLineEdit *edScreenW = nullptr;
    QLineEdit *edScreenH = nullptr;
    QComboBox *cbResolution = nullptr;
    QPushButton *btnPreferDefault = nullptr;
    QPushButton *btnEDIDApply = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnCloseDialog = nullptr;

public slots:
    // The dialog's end gives up the card's calls still in flight for it.
    void done(int result) override;

private:
    void build();
    void start();
    void initUi();
    // Reads the firmware version and the EDID mode off the GUI thread (the card may still be
    // busy), shows them, then starts the load of the timings. Until the version is known the
    // form is laid out as for a firmware that runs the modes, with the mode row held; a version
    // that could not be read leaves it so.
    void initEdidMode();
    void showEdidMode(bool gateOpen, int status, edid::WybEDIDSplitterMode mode);
    // Places the notice and the resolution area for a firmware below (or at) the gate.
    void layOutGate(bool open);
    // Reads the card's timings off the GUI thread, the inputs held meanwhile. When the read
    // ends:
    // - a good read shows the timings, marks the card's own and frees the form, then picks the
    //   screen size when asked (or when no size had been read before);
    // - a read that failed with the card still there gives the form back (the mode row where
    //   the firmware allows it, the size, the list and Restore) so that the user can ask again;
    //   it shows only what this read gave (the selectable timings, none picked), nothing of an
    //   earlier read or an unapplied pick and no size, and Apply stays held until a timing is
    //   picked;
    // - a read that was given up, or whose card was closed or went, changes nothing: its
    //   dialog is going. Nothing happens at all once the dialog has ended.
    void initPreferResolution(bool thenSelectScreenSize);
    // Fills the timing list and marks the row of the active timing; without one, the first row
    // shows (a read's own list) or none does (`markNoneUnmatched`).
    void fillTimingList(const edid::TimingList &supported, bool markNoneUnmatched);
    void showTimings(
        const edid::TimingList &supported, const edid::TimingList &current, int width, int height);
    void showFailedRead(bool supportedRead, const edid::TimingList &supported);
    // Enables Apply when `ok` and there is a timing to write: the card takes a size only
    // together with a timing.
    void allowApply(bool ok);
    // Holds (or frees) every input that writes to the card.
    void holdInputs(bool held);
    void selectScreenSize();
    void showWaitBox();
    // Shows the please-wait box for `ms`, then runs `then`; with `announcesRead` the box stays
    // until the read it announces has ended too.
    void holdWaitBox(int ms, bool announcesRead, std::function<void()> then = {});
    void closeWaitBoxWhenDue();
    // Runs `work` on the card off the GUI thread, then `done` here unless the dialog has gone.
    void runOnCard(std::function<void()> work, std::function<void()> done);
    void giveUpCard();
    void onModeClicked(int mode);
    void onMonitorSizeChanged(int index);
    void onSizeEdited(QLineEdit *field, const QString &text);
    void onApply();
    void onRestore();
    QString text(const char *key) const;

    QString m_deviceKey;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    edid::TimingList m_currentEdid;
    edid::TimingList m_supportEdid;
    // Shared with a read that runs off the GUI thread, which may outlive the dialog.
    std::shared_ptr<edid::EdidCard> m_card;
    bool m_modeOpen = false; // the firmware runs the EDID modes
    bool m_reading = false; // a read of the card's timings runs
    bool m_sizeRead = false; // m_screenWidth and m_screenHeight came from the card
    int m_cardJobs = 0; // calls on the card running off the GUI thread
    // Set once the dialog has ended: the calls still to come on the card are skipped. Shared
    // with those calls, which may outlive the dialog.
    std::shared_ptr<std::atomic<bool>> m_ended = std::make_shared<std::atomic<bool>>(false);
    DlgDebugMessageBox *m_waitBox = nullptr;
    int m_boxTimers = 0; // please-wait box timers running
    bool m_boxAwaitsRead = false; // the box announces a read that has not ended
};
