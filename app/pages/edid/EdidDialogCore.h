// The EDID dialog of the capture cards: one core that every model's dialog class runs with its
// row of the model table (EdidModels.h).
#pragma once

#include "pages/edid/EdidCard.h"
#include "pages/edid/EdidForm.h"
#include "pages/edid/EdidModels.h"
#include "pages/edid/EdidTimings.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DlgCustomEDIDMessageBox;
class DlgHdmiInfo;
class DlgWaitingMessageBox;
class QTimer;

// Thread-bound to the GUI thread. Every deferred step has the dialog as its context, so a step
// still pending when the dialog is destroyed never runs.
//
// Result of exec(): Accepted once a device action (Apply, Restore Defaults, an HDMI version
// change, an EDID import, a failed detection run) has reached its end, so the opening page
// fetches a fresh controller; Rejected when the user closes the dialog.
class EdidDialogCore : public QDialog
{
    Q_OBJECT

public:
    // Asks the SDK bridge for the card's controller with the row's product key.
    EdidDialogCore(QWidget *parent, const QString &deviceKey, const edid::ModelRow &row);
    // Drives `card` instead (null: no card), for the cards whose controller cannot be opened
    // on this platform.
    EdidDialogCore(QWidget *parent, const QString &deviceKey, const edid::ModelRow &row,
        std::unique_ptr<edid::EdidCard> card);
    ~EdidDialogCore() override;

    const edid::ModelRow &row() const { return m_row; }
    edid::EdidForm *form() { return &m_ui; }
    bool hasCard() const { return m_card != nullptr; }
    // Whether the dialog has read the card as it opened (some rows do so a moment later): from
    // then on it shows the card's settings and its buttons answer.
    bool hasReadTheCard() const { return m_cardRead; }

    // Chooses the file of an import (save false) or an export (save true), starting in `folder`;
    // empty for cancel, and always empty once `parent` is deleted (the dialog goes with its
    // device), since the dialog then returns without touching itself. The default runs the
    // desktop's file chooser where it has one, else Qt's own, over the dialog.
    using FileChooser = std::function<QString(QWidget *parent, bool save, const QString &caption,
        const QString &folder, const QString &filter)>;
    static void setFileChooser(FileChooser chooser);

signals:
    void notifyDebugState();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The forms are taller than many laptop screens: there the form scrolls.
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void runInitSteps();
    QString text(const char *key) const;
    void fetchCard();

    void initUi();
    void initEdidMode();
    void initHdmiData();
    void initEdidData();
    void initMonitorSize();
    void initPreferResolution();

    void wybList2QList();
    void qList2WybList();
    void filterExtEDID();
    void updateCurrentEDID();
    void updateSupportEDID();
    void removAllExtEDID();
    void clearEdidChecked();
    void updatePreferEDID();
    bool sizeFieldsValid() const;

    void onSlotClicked(int slot);
    void onRowClicked(int row);
    void onSwap();
    void onPreferPicked(int index);
    void onMonitorSizeChanged(int index);
    void onSizeEdited(QLineEdit *field, const QString &text);
    void onModeClicked(int mode);
    void onHdmiVersionChanged(int row);
    void onApply();
    void onRestore();
    void onImport();
    void onExport();

    void writeTimings();
    // Waiting box, device call after 200 ms, close step after closeMs.
    void runAction(std::function<int()> call, int closeMs, bool accepts);
    // False when the dialog went while the box was open.
    bool showFailure(const QString &text);
    QStringList descriptorFiles(int row) const;

    // Phone / tablet custom EDID (NevornPro).
    void initCustomFps();
    void narrowCustomTimings();
    void setMobileControls(bool on);
    void onMobileClicked(bool on);
    // An import that did not happen: the box goes, the switch and its controls show `on` (what
    // the card has), and the failure is told.
    void keepCardMode(bool on, const QString &failure);
    void scheduleImport(const QString &file, int delayMs);
    void runImportStep();
    void onAutoClicked();
    void onManualClicked();
    void startDetection();
    void onLockedDetailedTiming();
    void onStopDetection();
    void updateEDIDFinish();
    void updateEDIDState(const edid::Timing &timing, const QString &text);
    void failDetection();

    const edid::ModelRow &m_row;
    QString m_deviceKey;
    int m_selectedSlot = -1;
    int m_selectedItem = -1;
    bool m_isVrr = false;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    DlgHdmiInfo *m_hdmiInfo = nullptr;
    std::unique_ptr<edid::EdidCard> m_card;
    // A card handed in by the caller is kept: there is no controller to fetch again.
    bool m_standIn = false;
    bool m_cardRead = false;
    edid::TimingList m_currentEdid;
    edid::TimingList m_supportEdid;
    edid::TimingList m_preferEdid;
    edid::TimingList m_preferCandidates;
    edid::TimingList m_extraSupportEdid;
    QList<edid::Timing> m_currentEdidList;
    QList<edid::Timing> m_supportEdidList;
    edid::EdidForm m_ui;

    DlgCustomEDIDMessageBox *m_customEdidBox = nullptr;
    QTimer *m_lockedTimer = nullptr;
    edid::TimingList m_lockedEdid;
    int m_lockedIndex = 0;
    int m_lockedTick = 0;
    int m_lockedMiss = 0;
    bool m_firstLoad = true;
    // The one import that is waiting to run: quick toggles replace it instead of adding one.
    QTimer *m_importTimer = nullptr;
    QString m_pendingImportFile;
};
