// The NevornPro mobile/tablet resolution box.
#include "dialogs/DlgCustomEDIDMessageBox.h"

#include "dialogs/BoxRows.h"
#include "ui/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr char kRedTip[] = "color:" TAVRIN_ACCENT ";font-size:12px;background:#00000000;";
// The order is the row order: entry 0 is the timing whose result showEDIDState_1() sets, entry 2
// the one of showEDIDState_3(). These names are shown as they stand, without translation.
constexpr const char *kTimings[3] = { "1920x1080P@120", "1920x1080P@144", "2560x1440P@120" };
} // namespace

DlgCustomEDIDMessageBox::DlgCustomEDIDMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::customEdid(), parent)
{
    m_state = new QWidget(contentArea());
    m_state->setObjectName(QStringLiteral("widgetEDIDState"));
    m_state->setGeometry(20, 125, 406, 145);
    QLabel *tip = addLabel(
        m_state, "lblTip", QRect(0, 0, 406, 30), kRedTip, Qt::AlignLeft | Qt::AlignTop, true);
    for (int i = 0; i < 3; ++i) {
        auto *rowWidget = new QWidget(m_state);
        rowWidget->setObjectName(QStringLiteral("widget%1").arg(i + 1));
        // The rows start at y = 35, 60 and 85. The last one ends at 109, just above the warning
        // line at 114.
        rowWidget->setGeometry(0, 35 + 25 * i, 300, 24);
        auto *layout = new QHBoxLayout(rowWidget);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        // Row 0 gives `lblEDID_1` and `lblEDIDState_1`. The arrays are named locals so that
        // constData() stays valid for the addLabel() calls.
        const QByteArray name = QByteArray("lblEDID_") + QByteArray::number(i + 1);
        const QByteArray stateName = QByteArray("lblEDIDState_") + QByteArray::number(i + 1);
        QLabel *timing = addLabel(rowWidget, name.constData(), {}, FrameStyle::kMessage,
            Qt::AlignLeft | Qt::AlignVCenter, true);
        timing->setText(QString::fromLatin1(kTimings[i]));
        m_rows[i] = addLabel(rowWidget, stateName.constData(), {}, FrameStyle::kMessage,
            Qt::AlignLeft | Qt::AlignVCenter, true);
        layout->addWidget(timing);
        layout->addWidget(m_rows[i]);
    }
    m_warning = addLabel(
        m_state, "lblWarning", QRect(0, 114, 406, 30), kRedTip, Qt::AlignLeft | Qt::AlignTop, true);
    finishFrame();
    // No step changes this line, so it is set once here and appears whenever the state area is
    // shown.
    tip->setText(text("LAB_CHECKING_INFO_1"));

    QPushButton *stop = button("btnStop");
    connect(stop, &QPushButton::clicked, this, [this, stop] {
        // Disabled before the signal goes out, so a second click cannot report another stop while
        // the first is being handled.
        stop->setEnabled(false);
        emit notifyStop();
    });
}

// Sets the visibility of the state area and of all three buttons each time, so a step does not
// depend on which one came before. Stop always ends up hidden, so a caller that wants it must call
// showEDIDStop() after the step. The warning and the row results are not touched.
void DlgCustomEDIDMessageBox::step(
    const char *titleKey, const char *messageKey, bool stateArea, bool ok, bool cancel)
{
    titleLabel()->setText(text(titleKey));
    messageLabel()->setText(text(messageKey));
    m_state->setVisible(stateArea);
    button("btnOk")->setVisible(ok);
    button("btnCancle")->setVisible(cancel);
    button("btnStop")->hide();
}

void DlgCustomEDIDMessageBox::showEDIDChanged()
{
    step("LAB_DO_AGREE", "LAB_DO_AGREE_INFO", false, true, true);
}

// Starts the check with neither OK nor Cancel. It clears a warning left from an earlier run and
// re-enables Stop, which remains hidden until showEDIDStop(). Old row results stay until
// clearEDIDState().
void DlgCustomEDIDMessageBox::showEDIDLocked()
{
    step("LAB_CHECKING", "LAB_CHECKING_INFO", true, false, false);
    m_warning->clear();
    button("btnStop")->setEnabled(true);
}

void DlgCustomEDIDMessageBox::showEDIDManual()
{
    step("LAB_WAITING_MSG", "LAB_CHECKING_INFO_2", false, false, false);
}

void DlgCustomEDIDMessageBox::showEDIDRelpy()
{
    step("LAB_RESTORE", "LAB_DEFAULT_RES", false, true, false);
}

void DlgCustomEDIDMessageBox::showEDIDFail()
{
    step("LAB_CHANGE_FAIL", "LAB_CHANGE_FAIL_INFO", false, true, false);
}

void DlgCustomEDIDMessageBox::showEDIDLockedWarning()
{
    // Brings the state area back even if the last step hid it.
    m_state->show();
    m_warning->setText(text("LAB_CHECKING_INFO_3"));
}

void DlgCustomEDIDMessageBox::hideEDIDLockedWarning()
{
    m_state->show();
    m_warning->clear();
}

void DlgCustomEDIDMessageBox::showEDIDStop()
{
    QPushButton *stop = button("btnStop");
    stop->setEnabled(true);
    stop->setText(text("LAB_RECORD_ERROR_STOP"));
    stop->show();
}

// Changes only the text and visibility. Stop is normally disabled already by its own click
// handler; this call does not disable it.
void DlgCustomEDIDMessageBox::showEDIDStopping()
{
    QPushButton *stop = button("btnStop");
    stop->setText(text("LAB_PLEASE_WAIT"));
    stop->show();
}

// `row` must be 0 to 2 and is not checked; the three public slots for the timings pass fixed
// values.
void DlgCustomEDIDMessageBox::showState(int row, const QString &state)
{
    m_state->show();
    m_rows[row]->setText(state);
}

void DlgCustomEDIDMessageBox::showEDIDState_1(QString state)
{
    showState(0, state);
}

void DlgCustomEDIDMessageBox::showEDIDState_2(QString state)
{
    showState(1, state);
}

void DlgCustomEDIDMessageBox::showEDIDState_3(QString state)
{
    showState(2, state);
}

// Empties only the results; the timing names and the warning stay.
void DlgCustomEDIDMessageBox::clearEDIDState()
{
    for (QLabel *row : m_rows) {
        row->clear();
    }
}
