// The multi-channel section of the information page.
#include "pages/devinfo/sections/MultiChannelSection.h"

#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgTipMessageBox.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/sdk/DeviceStateWorker.h"
#include "services/sysinfo/SystemCountryCode.h"
#include "ui/DelayedStep.h"
#include "ui/FormKit.h"
#include "ui/ModalBox.h"

#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/ProcessList.h"
#include "wybsdk/WybString.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <tuple>

using wyb::platform::Delays;
using namespace WYBSDK::Device::Controller;

namespace {

// Shows the multi-channel audio switch with the requirements that gate it, and writes the user's
// choice to the card. The context's row picks one of two gates: the region gate compares the
// card's firmware once in init(), while the worker gate is evaluated again in update() at each
// showState(). A click starts a timed sequence: polling pauses, the write goes out, and later the
// controller is fetched again, the switch is set and polling resumes. m_changing spans that
// sequence and keeps further clicks and update() from disturbing the switch. build() must run
// first, as the other methods use its widgets.
constexpr int kDolbySendMs = 300;
// Both delays are counted from the click, not from each other: before scaling, the write goes out
// at 300 ms and the reattach step runs at 13000 ms, which leaves the card about 12.7 s to restart.
constexpr int kDolbyReattachMs = 13000;
// Used by the worker gate only; the region gate picks its own threshold in init().
const QString kDolbyMinimumFirmware = QStringLiteral("1.0.8.0");
const QString kRecordingApp = QStringLiteral("Telvaro Express");
const QString kErrorIcon = QStringLiteral(":/images/component_input_error.svg");
const QString kSuccessIcon = QStringLiteral(":/images/component_link_success_icon.png");

} // namespace

void MultiChannelSection::build(QWidget *body)
{
    const bool g2 = m_ctx.row.multiChannel == DevInfoRow::MultiChannel::WorkerGate;
    m_method = FormKit::make<QWidget>(body, "widgetMultiAudioMethod", QRect(24, 14, 541, 30));
    m_method->setFixedHeight(30);
    auto *row = FormKit::rowLayout(m_method, "horizontalLayout_26");
    auto *caption = FormKit::make<QLabel>(m_method, "label_45");
    caption->setFixedSize(150, 24);
    caption->setStyleSheet(QLatin1String(DevInfoStyle::kMultiText));
    m_ctx.text(caption, "LAB_MULTI_CHANNEL");
    row->addWidget(caption);
    m_switch = FormKit::make<QCheckBox>(m_method, "ckbMultiAudio");
    m_switch->setMaximumSize(300, 24);
    m_switch->setFocusPolicy(Qt::NoFocus);
    // A starting value only. It stays visible if the gate fails or the card's state cannot be
    // read.
    m_switch->setChecked(true);
    m_switch->setStyleSheet(QLatin1String(DevInfoStyle::kSwitch));
    m_ctx.text(m_switch, "LAB_ENABLE");
    row->addWidget(m_switch);
    row->addStretch(1);

    // Builds one requirement row at height y and returns its icon and note. The icon starts as a
    // success mark and means nothing until a gate has been evaluated.
    auto requirement = [&](const char *rowName, const char *layoutName, int y, const char *iconName,
                           const char *textName, const char *key) {
        auto *w = FormKit::make<QWidget>(body, rowName, QRect(145, y, 415, 24));
        w->setFixedHeight(24);
        auto *l = FormKit::rowLayout(w, layoutName);
        auto *icon = FormKit::make<QLabel>(w, iconName);
        icon->setMinimumSize(24, 24);
        icon->setMaximumSize(24, 24);
        icon->setScaledContents(true);
        icon->setAlignment(Qt::AlignCenter);
        FormKit::setPicture(icon, kSuccessIcon);
        l->addWidget(icon);
        l->addSpacing(5);
        auto *text = FormKit::make<QLabel>(w, textName);
        text->setMinimumSize(380, 24);
        text->setMaximumHeight(24);
        text->setWordWrap(true);
        text->setStyleSheet(QLatin1String(DevInfoStyle::kMultiText));
        if (key)
            m_ctx.text(text, key);
        l->addWidget(text);
        l->addStretch(1);
        return std::make_pair(icon, text);
    };
    std::tie(m_firmwareIcon, m_firmwareNote)
        = requirement("widgetFWVersion", "horizontalLayout_2", 46, "imgFwVersion",
            "lblMultiAudioInfo1", g2 ? "LAB_MULTI_AUDIO_INFO_1" : "LAB_MULTI_AUDIO_INFO_3");
    // With the region gate there is no HDMI row and both pointers stay null. fitNotes() checks for
    // that; update() does not, so it may run for the worker gate only.
    if (g2) {
        std::tie(m_hdmiIcon, m_hdmiNote) = requirement("widgetHdmiVersion", "horizontalLayout_5",
            72, "imgHdmiVersion", "lblMultiAudioInfo2", "LAB_MULTI_AUDIO_INFO_2");
    }
}

void MultiChannelSection::init()
{
    if (m_ctx.row.multiChannel == DevInfoRow::MultiChannel::RegionGate) {
        WYBSDK::WybString version;
        controller()->getAPVersion(version);
        const int firmware
            = DeviceStateWorker::versionToVerionNumber(QString::fromUtf8(version.getString()));
        const bool china = getSystemCountryCode() == QLatin1String("cn");
        // Kept in a member because retranslate() has to set the same region's note again.
        m_noteKey = china ? "LAB_MULTI_AUDIO_INFO_4" : "LAB_MULTI_AUDIO_INFO_3";
        const int threshold = DeviceStateWorker::versionToVerionNumber(
            china ? QStringLiteral("1.161.2.0") : QStringLiteral("1.1.2.0"));
        m_firmwareNote->setText(tr2(m_noteKey));
        fitNotes();
        const bool pass = firmware >= threshold;
        // Disabling the parent also disables the switch inside it, so below the threshold no click
        // reaches onClicked().
        m_method->setEnabled(pass);
        m_firmwareNote->setEnabled(pass);
        FormKit::setPicture(m_firmwareIcon, pass ? kSuccessIcon : kErrorIcon);
        if (pass) {
            bool dolby = m_switch->isChecked();
            // A failed read keeps the form's state; the switch then shows what it showed.
            controller()->getDolbyDevice(dolby);
            FormKit::setCheckedQuietly(m_switch, dolby);
        }
    } else {
        update();
    }
    // The user's click, not toggled(): the change may run a box, whose loop must see the switch
    // as the user left it (see ui/ModalBox.h).
    connect(m_switch, &QCheckBox::clicked, this, &MultiChannelSection::onClicked);
}

// Each requirement gets its own icon, but the switch needs both. With sufficient firmware and
// WybHDMIVersion14 reported, the firmware icon shows success, the HDMI icon an error, and the row
// is disabled.
void MultiChannelSection::update()
{
    DeviceStateWorker *worker = m_ctx.worker;
    const int firmware = DeviceStateWorker::versionToVerionNumber(worker->getAPVersion());
    const bool firmwareOk
        = firmware >= DeviceStateWorker::versionToVerionNumber(kDolbyMinimumFirmware);
    const bool hdmiOk = worker->getHDMIVersion() != WybHDMIVersion14;
    const bool pass = firmwareOk && hdmiOk;
    m_method->setEnabled(pass);
    m_firmwareNote->setEnabled(pass);
    m_hdmiNote->setEnabled(pass);
    FormKit::setPicture(m_firmwareIcon, firmwareOk ? kSuccessIcon : kErrorIcon);
    FormKit::setPicture(m_hdmiIcon, hdmiOk ? kSuccessIcon : kErrorIcon);
    // During a change the switch shows the user's choice until the card is back.
    if (pass && !m_changing)
        FormKit::setCheckedQuietly(m_switch, worker->getDolbyDevice());
}

void MultiChannelSection::showState(const StateInfo &state)
{
    Q_UNUSED(state); // the worker holds the versions the gate reads
    if (m_ctx.row.multiChannel == DevInfoRow::MultiChannel::WorkerGate)
        update();
}

void MultiChannelSection::resetTexts()
{
    fitNotes();
}

void MultiChannelSection::retranslate()
{
    // The text registered in build() is the LAB_MULTI_AUDIO_INFO_3 note, which is wrong for the
    // "cn" region, so the note chosen by init() is set over it. Before init() the key is null and
    // nothing is replaced.
    if (m_ctx.row.multiChannel == DevInfoRow::MultiChannel::RegionGate && m_noteKey)
        m_firmwareNote->setText(tr2(m_noteKey));
    fitNotes();
}

void MultiChannelSection::fitNotes()
{
    for (QLabel *note : { m_firmwareNote, m_hdmiNote }) {
        if (note)
            FormKit::fitWrapped(note);
    }
}

// Qt has already toggled the switch when this runs, so `checked` is the new state and !checked the
// one to go back to. The method returns before the card is written; the two delayed steps do the
// rest.
void MultiChannelSection::onClicked(bool checked)
{
    // One change at a time. The write re-applies the HDMI version, which restarts the card, and
    // the wait box is not modal: a click meanwhile (the second half of a double click) reaches
    // the switch and would write to a card that is restarting. It is undone here; the reattach
    // shows what the card has.
    if (m_changing) {
        FormKit::setCheckedQuietly(m_switch, !checked);
        return;
    }
    const QString processes = wyb::platform::Platform::processList().report();
    // Checked before m_changing is set and polling is paused, so a refusal has only the switch to
    // undo.
    if (processes.contains(kRecordingApp)) {
        FormKit::setCheckedQuietly(m_switch, !checked);
        ModalBox<DlgTipMessageBox> box(&m_ctx.page);
        box->raise();
        box->showCloseTelvaroMessage(kRecordingApp);
        (void)box.exec(this); // the switch is back already, whatever became of the page
        return;
    }
    m_changing = true;
    // Stays false if the write finds no controller or returns an error, which the reattach step
    // then takes as "nothing changed".
    m_written = false;
    emit changed();
    auto *wait = new DlgDebugMessageBox(&m_ctx.page);
    wait->activateWindow();
    wait->raise();
    wait->show();
    // Keeps polls off the card while it restarts. The resumePoll() at the end of the reattach step
    // is its counterpart.
    m_ctx.host.pausePoll();
    runAfter(
        Delays::scaledMs(kDolbySendMs), this,
        [this, checked] { m_written = controller() && controller()->setDolbyDevice(checked) == 0; },
        Qt::PreciseTimer);
    // The box is a child of the page and may be gone when the step runs; the QPointer is then null
    // and the closing is skipped.
    QPointer<DlgDebugMessageBox> box(wait);
    runAfter(Delays::scaledMs(kDolbyReattachMs), this, [this, box, checked] {
        if (box) {
            box->close();
            box->deleteLater();
        }
        // Has to come before the read below, which goes through controller().
        m_ctx.host.refetchController();
        // The card's own answer once it is back; without one, what the write's status says.
        bool read = false;
        // Example: the user switches on and the write returned 0, but the read fails: `on` is
        // true. Had the write failed too, `on` would be false, the state before the click.
        const bool on = controller() && controller()->getDolbyDevice(read) == 0
            ? read
            : (m_written ? checked : !checked);
        if (m_ctx.row.multiChannel == DevInfoRow::MultiChannel::WorkerGate) {
            m_ctx.host.handControllerToThreads();
            // Gives the worker the new state as well, since update() sets the switch from the
            // worker's value.
            m_ctx.worker->setDolbyDevice(on);
        } else {
            m_ctx.worker->setupController(controller());
        }
        FormKit::setCheckedQuietly(m_switch, on);
        m_changing = false;
        m_ctx.host.resumePoll();
    });
}
