// The input section of the information page.
#include "pages/devinfo/sections/InputSection.h"

#include "pages/devinfo/DevInfoCore.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/web/NetworkManager.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Shows the input's video signal, its audio signal and a row about the program occupying the
// video. build() has to come first, because the other methods use its widgets without a check.
// initBlocks() and initSections() both start with initHelp() and then wire the refresh button,
// which only initSections() can connect to queryOccupyName(). Captions are registered in m_ctx for
// retranslation, while the two signal values are written straight into their labels by showState()
// and resetTexts().
void InputSection::build(QWidget *body, int top)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    m_ctx.text(FormKit::label(body, "label_11", QRect(0, top, 188, 24), Palette::kText, right),
        "LAB_VIDEO_SIGNAL_INFO");
    m_video = FormKit::label(body, m_ctx.row.videoLabel, QRect(212, top, 354, 24), Palette::kText);
    m_ctx.text(
        FormKit::label(body, "label_12", QRect(0, top + 24, 188, 24), DevInfoStyle::kShaded, right),
        "LAB_AUDIO_SIGNAL_INFO");
    // This label has no text; it fills the gap between caption and value, from 188 to 188 + 24 =
    // 212, so the shaded band runs unbroken across the row.
    FormKit::label(body, "label_13", QRect(188, top + 24, 24, 24), DevInfoStyle::kShaded);
    m_audio = FormKit::label(
        body, m_ctx.row.audioLabel, QRect(212, top + 24, 354, 24), DevInfoStyle::kShaded);
    m_occupyCaption
        = FormKit::label(body, "label_14", QRect(0, top + 48, 188, 24), Palette::kText, right);
    m_ctx.text(m_occupyCaption, "LAB_VIDEO_OCCUPIED_AP_IFO");
    m_occupy = FormKit::make<QWidget>(body, "widgetOccupy", QRect(212, top + 48, 354, 24));
    auto *row = FormKit::rowLayout(m_occupy,
        m_ctx.row.layout == DevInfoRow::Layout::Blocks ? "horizontalLayout_3"
                                                       : "horizontalLayout_4");
    m_occupied = FormKit::make<QLabel>(m_occupy, "lblOccupied", {}, Palette::kText);
    m_ctx.text(m_occupied, "LAB_NO_VIDEO_OCCUPIED");
    row->addWidget(m_occupied);
    row->addSpacing(18);
    m_help = FormKit::make<QPushButton>(m_occupy, "btnHelp");
    m_help->setFixedSize(24, 24);
    m_help->setFocusPolicy(Qt::NoFocus);
    m_help->setStyleSheet(QLatin1String(DevInfoStyle::kHelpButton));
    m_ctx.toolTip(m_help, "LAB_VIDEO_OCCUPIED_TOOL_TIP");
    row->addWidget(m_help);
    row->addSpacing(18);
    m_refresh = FormKit::make<QPushButton>(m_occupy, "btnRefresh");
    m_refresh->setFixedSize(20, 20);
    m_refresh->setStyleSheet(QLatin1String(DevInfoStyle::kRefreshButton));
    m_refresh->setProperty("cssClass", QStringLiteral("restorebtn00"));
    // A glyph after the row's value: the reader is told what it does.
    m_ctx.accessibleName(m_refresh, "LAB_RE_CHECKING");
    row->addWidget(m_refresh);
    row->addStretch(1);
    // A 78 px input block ends where the occupied-program row begins, so the row is never seen;
    // hidden, it also stays out of what a screen reader announces.
    if (m_ctx.row.layout == DevInfoRow::Layout::Blocks
        && m_occupyCaption->y() >= m_ctx.row.blockInputHeight) {
        // For example, with a top of 30 the caption sits at 30 + 48 = 78, which already meets a
        // block height of 78.
        m_occupyCaption->hide();
        m_occupy->hide();
    }
}

void InputSection::initHelp()
{
    if (m_ctx.row.hideOccupancy)
        hideOccupancyRow();
    // The button stays hidden until queryOccupyName() shows it, which happens on audio pages
    // alone.
    m_help->hide();
    connect(m_help, &QPushButton::clicked, this, [] {
        NetworkManager network;
        network.openUrlCorvaneOccupied();
    });
}

void InputSection::initBlocks()
{
    initHelp();
    // The occupying program cannot be named here; the button has nothing to refresh.
    connect(m_refresh, &QPushButton::clicked, this, [] {});
}

void InputSection::initSections()
{
    initHelp();
    if (m_ctx.row.audio) {
        connect(m_refresh, &QPushButton::clicked, this, &InputSection::queryOccupyName);
        // The first query runs right away, so the row has its answer without a click on the
        // refresh button.
        queryOccupyName();
    } else {
        connect(m_refresh, &QPushButton::clicked, this, [] {});
    }
}

void InputSection::queryOccupyName()
{
    // Only the audio pages name the occupant, and even they cannot tell which program it is.
    if (!m_ctx.row.audio)
        return;
    // build() registered this label with LAB_NO_VIDEO_OCCUPIED, so setting the registered texts
    // again overwrites this one; retranslate() calls this method to put it back in the new
    // language.
    m_occupied->setText(tr2("LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC"));
    m_help->setVisible(true);
}

void InputSection::hideOccupancyRow()
{
    m_occupyCaption->hide();
    m_occupy->hide();
}

void InputSection::resetTexts()
{
    m_video->setText(QStringLiteral("N/A"));
    m_audio->setText(QStringLiteral("N/A"));
}

void InputSection::retranslate()
{
    // resetTexts() writes N/A into both labels, so the values are saved first and restored after;
    // otherwise a language change would blank them until the next poll.
    const QString video = m_video->text();
    const QString audio = m_audio->text();
    resetTexts();
    m_video->setText(video);
    m_audio->setText(audio);
    queryOccupyName();
}

void InputSection::showState(const StateInfo &state)
{
    const QString video
        = DevInfoCore::videoText(state, m_ctx.row.hdrField, m_ctx.row.fpsOneDecimal);
    m_video->setText(video);
    // Where audioFollowsVideo is set, a video text of N/A is shown for the audio too, whatever the
    // record says about audio. The comparison is with the text itself, so it depends on
    // videoText() returning exactly N/A, untranslated, when there is no signal to show.
    m_audio->setText(m_ctx.row.audioFollowsVideo && video == QLatin1String("N/A")
            ? video
            : DevInfoCore::audioText(state));
}
