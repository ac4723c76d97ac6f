// The audio section of the information page.
#include "pages/devinfo/sections/AudioChannelsSection.h"

#include "pages/devinfo/DevInfoCore.h"
#include "pages/devinfo/LamornTaskThread.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/settings/CommonSettingManager.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <utility>

namespace {

using Controller = DevInfoContext::Controller;

// How a channel is read, written and reported. A level the page cannot show is corrected to
// the fallback position; HDMI and line-in report the level the slider shows, the headset's
// channels the level read.
struct ChannelRow
{
    // Pointers to members, called on whatever controller() returns at the time. The result comes
    // back through the reference argument, so callers preset the variable.
    int (Controller::*readLevel)(int &);
    int (Controller::*readMute)(bool &);
    void (LamornTaskThread::*writeLevel)(int);
    // A plain function pointer, because the mute setters differ: only the line-in one takes the
    // remove flag. Lambdas without captures convert to this type and drop the flag for the others.
    void (*writeMute)(LamornTaskThread &thread, bool mute, bool removeFromComputer);
    // The pointer carries no length, so positions has to equal the number of levels in the table
    // behind it.
    const int *levels;
    int positions;
    int defaultLevel; // the level kept when the read fails
    // An index into levels, unlike defaultLevel, which is a level itself.
    int fallbackPosition;
    // Only a reference, so the string has to outlive this table.
    const QString &event;
    bool reportsShownLevel;
};

// Indexed by Channel, as are m_threads, m_mute, m_position and m_reported, so the order must
// follow that enum. The fallback is the top position, 20 of 0 to 20, for all but the microphone,
// which falls back to 6 of 0 to 10.
const ChannelRow kChannels[] = {
    { &Controller::getHDMIVolume, &Controller::getHDMIVolumeMute,
        &LamornTaskThread::updateHdmiVolume,
        [](LamornTaskThread &t, bool mute, bool) { t.updateHdmiMute(mute); },
        DevInfoCore::hdmiVolumeTable.data(), 21, 0, 20, Analytics::HdmiInVolume, true },
    { &Controller::getLineInVolume, &Controller::getLineInVolumeMute,
        &LamornTaskThread::updateLineinVolume,
        [](LamornTaskThread &t, bool mute, bool remove) { t.updateLineinMute(mute, remove); },
        DevInfoCore::lineinVolumeTable.data(), 21, 0, 20, Analytics::LineInVolume, true },
    { &Controller::getHeadphoneVolume, &Controller::getHeadphoneVolumeMute,
        &LamornTaskThread::updateHeadphoneVolume,
        [](LamornTaskThread &t, bool mute, bool) { t.updateHeadphoneMute(mute); },
        DevInfoCore::headphoneVolumeTable.data(), 21, 0, 20, Analytics::HeadphoneVolume, false },
    { &Controller::getMicVolume, &Controller::getMicVolumeMute, &LamornTaskThread::updateMicVolume,
        [](LamornTaskThread &t, bool mute, bool) { t.updateMicMute(mute); },
        DevInfoCore::micVolumeTable.data(), 11, 19, 6, Analytics::MicVolume, false },
};

// The form's level rows: the mute box with its speaker pictures, the slider and its track.
struct LevelRow
{
    const char *muteName;
    const char *muteImage;
    const char *sliderName;
    const char *trackName;
    // The top of the mute box; the slider sits 4 below it and the track 12 below. For 122 that
    // gives 126 and 134.
    int y;
};

// Indexed by Row, so the order must follow that enum.
const LevelRow kLevelRows[] = {
    { "ckbHdmiMute", "ic_hdmi_volume", "sliderHdmi", "bgSliderHdmi", 122 },
    { "ckbHeadphoneMute", "ic_headsetphones", "sliderHeadphone", "bgSliderHeadphone", 294 },
    { "ckbMicMute", "ic_micphone", "sliderMic", "bgSliderMic", 368 },
};

// Looks for an exact match, with no rounding to the nearest level. If a level occurs twice, the
// first position wins; a level not in the table gives -1, which callers must test before using it
// as an index.
int positionOf(const ChannelRow &channel, int level)
{
    for (int i = 0; i < channel.positions; ++i) {
        if (channel.levels[i] == level)
            return i;
    }
    return -1;
}

QLabel *picture(QWidget *body, const char *name, const QRect &geometry, const QString &image)
{
    auto *l = FormKit::label(body, name, geometry, "");
    FormKit::setPicture(l, image);
    return l;
}

} // namespace

AudioChannelsSection::AudioChannelsSection(DevInfoContext &context)
    : DevInfoSection(context)
{
    // One worker per channel, owned by the page through Qt's parent link. The workers get their
    // controller separately, through handController().
    for (auto &thread : m_threads)
        thread = new LamornTaskThread(&context.page);
}

// Creates the widgets at the form's own positions with placeholder values. No signal is connected
// yet, so the values set here reach no worker. init() later fills in the real state and moves most
// of the panel.
void AudioChannelsSection::build(QWidget *body)
{
    picture(body, "bgAudioBoard", QRect(0, 13, 187, 87),
        QStringLiteral(":/images/device_audio_status_board.svg"));
    auto *status = FormKit::label(
        body, "lblDeviceAudioStatus", QRect(3, 14, 181, 40), Palette::kText, Qt::AlignCenter);
    status->setWordWrap(true);
    m_ctx.text(status, "LAB_DEVICE_AUDIO_STATUS");
    m_hdmiStatus = picture(
        body, "imgHdmiStatus", QRect(10, 55, 45, 40), QStringLiteral(":/images/port_hdmi_d.png"));
    m_headsetStatus = picture(body, "imgHeadphoneOutStatus", QRect(71, 55, 45, 40),
        QStringLiteral(":/images/port_mic_d.png"));
    m_lineinStatus = picture(body, "imgLineinStatus", QRect(132, 55, 45, 40),
        QStringLiteral(":/images/port_ctrler_d.png"));
    FormKit::label(body, "bgDeviceVolumn", QRect(197, 13, 341, 403), "background-color:#262626;");

    m_closeLineinBox = FormKit::control<QCheckBox>(
        body, "ckbClosePcLinein", QRect(272, 30, 165, 46), DevInfoStyle::kRemoveBox);
    m_closeLineinBox->setText(
        QString(m_ctx.row.closeLineinSpaces, QLatin1Char(' ')) + QStringLiteral("11"));
    m_closeLineinText = FormKit::label(body, "lblCloseLinein", QRect(301, 30, 136, 46),
        "color:rgba(153,153,153,1);font-size:12px;");
    m_ctx.text(m_closeLineinText, "LAB_CLOSE_PC_LINE_IN_CONTANT");
    m_closeLineinTip = FormKit::make<QPushButton>(
        body, "tipClosePclinein", QRect(442, 41, 24, 24), DevInfoStyle::kInfoButton);
    m_ctx.toolTip(m_closeLineinTip, "LAB_DUAL_VOICE_TOOLTIP");

    // The track picture is created before the slider, because later siblings are drawn on top; the
    // other way round it would cover the handle.
    const auto levelRow = [&](Row row) {
        const LevelRow &r = kLevelRows[row];
        picture(body, r.trackName, QRect(321, r.y + 12, 160, 14),
            QStringLiteral(":/images/sliderbar_style1_basemap_c.svg"));
        m_muteBoxes[row] = FormKit::control<QCheckBox>(
            body, r.muteName, QRect(277, r.y, 30, 30), DevInfoStyle::muteStyle(r.muteImage));
        auto *slider = FormKit::make<QSlider>(body, r.sliderName, QRect(316, r.y + 4, 170, 18));
        slider->setOrientation(Qt::Horizontal);
        // A placeholder shared by the three rows; init() sets the real ranges, which are shorter
        // for the microphone.
        slider->setMaximum(20);
        slider->setValue(10);
        slider->setStyleSheet(QLatin1String(DevInfoStyle::kSlider));
        m_sliders[row] = slider;
    };
    picture(body, "imgHdmi", QRect(208, 84, 48, 48),
        QStringLiteral(":/images/ic_hdmi_controller_input.svg"));
    m_sourceCaption
        = FormKit::label(body, "lblHdmiLinein", QRect(277, 99, 281, 17), Palette::kGreyText);
    m_ctx.text(m_sourceCaption, "LAB_HDMI_LR_IN");
    // One row serves both HDMI and line-in; channelOf() decides which of them it stands for.
    levelRow(SourceRow);
    // Rows without the note leave it unplaced.
    const QRect note = m_ctx.row.multiChannelInfoHeight > 0
        ? QRect(277, m_ctx.row.multiChannelInfoY, 251, m_ctx.row.multiChannelInfoHeight)
        : QRect();
    m_multiChannelNote = FormKit::label(
        body, "lblMultiChannelInfo", note, "color:" TAVRIN_ACCENT ";font-size:13px;");
    m_multiChannelNote->setWordWrap(true);
    m_ctx.text(m_multiChannelNote, "LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME");
    FormKit::make<QFrame>(
        body, "line_1", QRect(208, 205, 320, 1), "background-color:rgba(153,153,153,1);");
    picture(body, "imgMicHeadphone", QRect(208, 219, 48, 48),
        QStringLiteral(":/images/ic_headset_type.svg"));
    m_ctx.text(FormKit::label(body, "lblHeadsetType", QRect(277, 234, 231, 17), Palette::kGreyText),
        "LAB_HEADSET_TYPE");
    m_ctx.text(
        FormKit::label(body, "lblHeadsetphones", QRect(277, 269, 231, 17), Palette::kGreyText),
        "LAB_HEADPHONE");
    levelRow(HeadphoneRow);
    m_ctx.text(FormKit::label(body, "lblMicphone", QRect(277, 343, 231, 17), Palette::kGreyText),
        "LAB_MICPHONE");
    levelRow(MicRow);
}

// Reads one channel and hands the values to its worker, so that the worker starts from the
// device's state. A request is started only if the level had to be corrected. For line-in the mute
// write also carries m_closeLinein, which must be loaded before this runs.
void AudioChannelsSection::readChannel(int channel)
{
    const ChannelRow &c = kChannels[channel];
    LamornTaskThread &thread = *m_threads[channel];
    bool mute = false;
    (controller()->*c.readMute)(mute);
    m_mute[channel] = mute;
    c.writeMute(thread, mute, m_closeLinein);
    // Preset, so there is a defined level to go on with if the read does not supply one.
    int level = c.defaultLevel;
    (controller()->*c.readLevel)(level);
    (thread.*c.writeLevel)(level);
    int position = positionOf(c, level);
    // A level the page cannot show is corrected to the fallback position.
    if (position < 0) {
        position = c.fallbackPosition;
        (thread.*c.writeLevel)(c.levels[position]);
        // The corrected level has to reach the device, or the slider would show something other
        // than what is set.
        thread.startRequest();
    }
    m_position[channel] = position;
    // For an HDMI level outside the table this reports the level at position 20; for the headset's
    // channels it reports the raw level, even after a correction.
    m_reported[channel] = c.reportsShownLevel ? c.levels[position] : level;
}

// Loads the stored setting, reads the channels, fills the controls and only then connects them.
// That order matters: connected earlier, filling the sliders would write the values straight back.
// Call it once after build(), since a second call would connect each signal twice.
void AudioChannelsSection::init()
{
    updateMuteStatus();
    // Must come before the loop, because readChannel() passes this flag on with the mute state.
    m_closeLinein = CommonSettingManager::getInstance()->getClosePcLinein(m_ctx.deviceKey);
    for (int channel = 0; channel < ChannelCount; ++channel)
        readChannel(channel);

    // The range comes before the value, since a slider clamps its value to the current range.
    // Positions 0 to 20 cover the 21 levels.
    m_sliders[SourceRow]->setRange(0, 20);
    m_sliders[SourceRow]->setValue(m_position[m_controllerConnected ? Linein : Hdmi]);
    m_sliders[HeadphoneRow]->setRange(0, 20);
    m_sliders[HeadphoneRow]->setValue(m_position[Headphone]);
    // The microphone has 11 levels. Slider positions index the table directly, so a larger maximum
    // would read past its end.
    m_sliders[MicRow]->setRange(0, 10);
    m_sliders[MicRow]->setValue(m_position[Mic]);
    FormKit::setCheckedQuietly(m_muteBoxes[HeadphoneRow], m_mute[Headphone]);
    FormKit::setCheckedQuietly(m_muteBoxes[MicRow], m_mute[Mic]);
    for (int channel = 0; channel < ChannelCount; ++channel) {
        analytics(kChannels[channel].event, QStringLiteral("Value"),
            QString::fromLatin1(m_ctx.row.analyticsValue).arg(m_reported[channel]));
    }

    for (int row = 0; row < RowCount; ++row) {
        // The row is captured by value, as the loop variable is gone by the time the signal fires.
        connect(m_sliders[row], &QSlider::valueChanged, this,
            [this, row](int p) { onSliderMoved(row, p); });
    }
    // The source row needs its own slot because its channel can change with each poll.
    connect(m_muteBoxes[SourceRow], &QCheckBox::toggled, this,
        &AudioChannelsSection::onSourceMuteToggled);
    // These two rows stay with one channel, so worker and mute writer can be looked up once and
    // captured.
    for (const auto &[row, channel] :
        { std::pair(HeadphoneRow, Headphone), std::pair(MicRow, Mic) }) {
        LamornTaskThread *thread = m_threads[channel];
        const auto writeMute = kChannels[channel].writeMute;
        connect(m_muteBoxes[row], &QCheckBox::toggled, this, [thread, writeMute](bool s) {
            writeMute(*thread, s, false);
            thread->startRequest();
        });
    }

    // Set before connecting, so that loading the setting does not save it again.
    m_closeLineinBox->setChecked(m_closeLinein);
    connect(m_closeLineinBox, &QCheckBox::toggled, this, [this](bool s) {
        CommonSettingManager::getInstance()->updateClosePcLinein(m_ctx.deviceKey, s);
        m_closeLinein = s;
        // The flag travels with the line-in mute write, so the current mute state is sent again
        // with the new flag.
        m_threads[Linein]->updateLineinMute(m_mute[Linein], m_closeLinein);
        m_threads[Linein]->startRequest();
    });

    // The remove-duplicate row is not offered; the panel moves up into its room.
    m_closeLineinBox->hide();
    m_closeLineinText->hide();
    m_closeLineinTip->hide();
    // Each y is the one from build() less 40, for example 122 to 82 for the HDMI mute box. The
    // exception is the note, which goes to a fixed 124 whatever the row's multiChannelInfoY says.
    // A change to the positions in build() has to be repeated here.
    static const std::pair<const char *, QPoint> moved[] = {
        { "imgHdmi", { 208, 44 } },
        { "lblHdmiLinein", { 277, 59 } },
        { "ckbHdmiMute", { 277, 82 } },
        { "sliderHdmi", { 316, 86 } },
        { "bgSliderHdmi", { 321, 94 } },
        { "lblMultiChannelInfo", { 277, 124 } },
        { "line_1", { 208, 165 } },
        { "imgMicHeadphone", { 208, 179 } },
        { "lblHeadsetType", { 277, 194 } },
        { "lblHeadsetphones", { 277, 229 } },
        { "ckbHeadphoneMute", { 277, 254 } },
        { "sliderHeadphone", { 316, 258 } },
        { "bgSliderHeadphone", { 321, 266 } },
        { "lblMicphone", { 277, 303 } },
        { "ckbMicMute", { 277, 328 } },
        { "sliderMic", { 316, 332 } },
        { "bgSliderMic", { 321, 340 } },
    };
    for (const auto &[name, position] : moved) {
        // Found by object name across the whole page, so the names must be unique there; a name
        // that is not found is skipped. move() keeps the size.
        if (auto *w = m_ctx.page.findChild<QWidget *>(QLatin1String(name)))
            w->move(position);
    }
}

// Hands over the controller that is current at this moment; if it is replaced, this has to run
// again.
void AudioChannelsSection::handController()
{
    for (LamornTaskThread *thread : m_threads)
        thread->setupController(controller());
}

void AudioChannelsSection::stop()
{
    for (LamornTaskThread *thread : m_threads)
        thread->stop();
}

// Counts only a handle held with the mouse; changes by keyboard or by code do not make it true.
bool AudioChannelsSection::anySliderDown() const
{
    for (QSlider *slider : m_sliders) {
        if (slider->isSliderDown())
            return true;
    }
    return false;
}

// Line-in takes the source row as soon as a controller is connected, even if video is present.
// Without either source the answer is still Hdmi, so callers that need a real source check for one
// first.
AudioChannelsSection::Channel AudioChannelsSection::channelOf(int row) const
{
    switch (row) {
    case SourceRow:
        return m_controllerConnected ? Linein : Hdmi;
    case HeadphoneRow:
        return Headphone;
    default:
        return Mic;
    }
}

// Sends the level for position p first and then brings the mute box into line: the minimum ticks
// it, any other position unticks it. The position is stored only for the source row, whose slider
// switches between two channels and is restored from it by updateVolumeStatus().
void AudioChannelsSection::onSliderMoved(int row, int p)
{
    const Channel channel = channelOf(row);
    if (row == SourceRow)
        m_position[channel] = p;
    (m_threads[channel]->*kChannels[channel].writeLevel)(kChannels[channel].levels[p]);
    m_threads[channel]->startRequest();
    QCheckBox *muteBox = m_muteBoxes[row];
    // Not done quietly: a real change fires toggled, whose handler sends the mute state. Moving
    // from 0 to 5 thus sends the level and then unmutes. A box already in the right state emits
    // nothing.
    if (p == m_sliders[row]->minimum())
        muteBox->setChecked(true);
    else if (muteBox->isChecked())
        muteBox->setChecked(false);
}

void AudioChannelsSection::onSourceMuteToggled(bool s)
{
    // With neither source connected there is no channel to mute, so the click is neither stored
    // nor sent.
    if (!m_controllerConnected && !m_videoPresent)
        return;
    const Channel channel = channelOf(SourceRow);
    m_mute[channel] = s;
    kChannels[channel].writeMute(*m_threads[channel], s, m_closeLinein);
    m_threads[channel]->startRequest();
}

// Takes over a poll result. The fields are set before the three updates because channelOf() and
// the updates read them; a changed m_controllerConnected switches the source row to the other
// channel's mute state and position.
void AudioChannelsSection::showState(const StateInfo &state)
{
    m_stateShown = true;
    m_multiChannelSource = state.compressedAudio;
    m_controllerConnected = state.lineInConnected;
    m_headsetConnected = state.headsetConnected;
    // Both sides must be positive, so 1920 by 0 counts as no video.
    m_videoPresent = state.width > 0 && state.height > 0;
    updateConnectedState();
    updateMuteStatus();
    updateVolumeStatus();
}

// The ports' tool tips and the source row's caption follow the last poll, and the page's own
// texts put the caption back to the form's: say them again in the new language, from the state
// already read, rather than leave them until the next poll.
void AudioChannelsSection::retranslate()
{
    // Before the first poll there is no state to describe, and the form's own caption stays.
    if (m_stateShown)
        updateConnectedState();
}

void AudioChannelsSection::updateConnectedState()
{
    if (!m_videoPresent) {
        FormKit::setPicture(m_hdmiStatus, QStringLiteral(":/images/port_hdmi_d.png"));
        m_hdmiStatus->setToolTip(tr2("LAB_HDMI_NOT_EXIST"));
    } else {
        // With a controller connected the HDMI port is drawn as muted, because line-in then holds
        // the source row.
        FormKit::setPicture(m_hdmiStatus,
            m_controllerConnected ? QStringLiteral(":/images/port_hdmi_mute.png")
                                  : QStringLiteral(":/images/port_hdmi_on.png"));
        m_hdmiStatus->setToolTip(tr2("LAB_HDMI_EXIST"));
    }
    FormKit::setPicture(m_headsetStatus,
        m_headsetConnected ? QStringLiteral(":/images/port_mic_on.png")
                           : QStringLiteral(":/images/port_mic_d.png"));
    m_headsetStatus->setToolTip(
        tr2(m_headsetConnected ? "LAB_HEADSET_EXIST" : "LAB_HEADSET_NOT_EXIST"));
    FormKit::setPicture(m_lineinStatus,
        m_controllerConnected ? QStringLiteral(":/images/port_ctrler_on.png")
                              : QStringLiteral(":/images/port_ctrler_d.png"));
    m_lineinStatus->setToolTip(tr2(m_controllerConnected ? "LAB_LR_EXIST" : "LAB_LR_NOT_EXIST"));

    // Decided in order: line-in, then video, then neither. Line-in enables the row whatever the
    // HDMI audio is. Video alone enables it unless the audio is compressed, in which case the row
    // is disabled and the note explains why. With neither, the row is disabled under the combined
    // caption.
    bool rowEnabled = false;
    bool note = false;
    const char *caption = "LAB_HDMI_LR_IN";
    if (m_controllerConnected) {
        rowEnabled = true;
        caption = "LAB_LR_IN";
    } else if (m_videoPresent) {
        rowEnabled = !m_multiChannelSource;
        note = m_multiChannelSource;
        caption = "LAB_HDMI_IN";
    }
    m_muteBoxes[SourceRow]->setEnabled(rowEnabled);
    m_sliders[SourceRow]->setEnabled(rowEnabled);
    m_multiChannelNote->setVisible(note);
    m_sourceCaption->setText(tr2(caption));
    // These rows depend on the headset alone, not on the source.
    for (int row : { HeadphoneRow, MicRow }) {
        m_muteBoxes[row]->setEnabled(m_headsetConnected);
        m_sliders[row]->setEnabled(m_headsetConnected);
    }
}

void AudioChannelsSection::updateMuteStatus()
{
    QScrollBar *bar = m_ctx.scrollArea->verticalScrollBar();
    // Saved and put back at the end, so that updating the box leaves the user's scroll position
    // alone.
    const int position = bar->value();
    // Set quietly, since a toggled signal would send the state just read back to the device.
    // Without a source the box keeps its last state.
    if (m_controllerConnected || m_videoPresent)
        FormKit::setCheckedQuietly(m_muteBoxes[SourceRow], m_mute[channelOf(SourceRow)]);
    bar->setValue(position);
}

void AudioChannelsSection::updateVolumeStatus()
{
    if (!m_controllerConnected && !m_videoPresent)
        return;
    // Without the blocker setValue() would run onSliderMoved(), which writes the level to the
    // device and can change the mute box. With HDMI at 12 and line-in at 20, connecting a
    // controller moves the slider to 20 and sends nothing.
    const QSignalBlocker block(m_sliders[SourceRow]);
    m_sliders[SourceRow]->setValue(m_position[channelOf(SourceRow)]);
}
