// The headphone section of the information page.
#include "pages/devinfo/sections/HeadphoneSection.h"

#include "pages/devinfo/JasornTaskThread.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QSlider>

// Ties a level slider to a mute box and passes both values to a task thread, which is a child of
// the page. build() makes the widgets; init() needs them and a current controller, and loads the
// card's values before it connects the slots, so loading sends nothing back. From then on
// onVolume() and onMute() hand the thread the current controller before each request, since a
// relink can replace it.
HeadphoneSection::HeadphoneSection(DevInfoContext &context)
    : DevInfoSection(context)
    , m_thread(new JasornTaskThread(&context.page))
{
}

void HeadphoneSection::build(QWidget *body)
{
    m_ctx.text(FormKit::label(body, "lblHeadsetphones", QRect(24, 14, 311, 17), Palette::kGreyText),
        "LAB_HEADPHONE");
    auto *track = FormKit::label(body, "bgSliderHeadphone", QRect(80, 65, 210, 14), "");
    track->setScaledContents(true);
    FormKit::setPicture(track, QStringLiteral(":/images/sliderbar_style1_basemap_c.svg"));
    m_mute = FormKit::control<QCheckBox>(body, "ckbHeadphoneMute", QRect(24, 50, 30, 30),
        DevInfoStyle::muteStyle("ic_headsetphones"));
    m_slider = FormKit::make<QSlider>(body, "sliderHeadphone", QRect(75, 57, 220, 18));
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setRange(0, 20);
    m_slider->setPageStep(1);
    m_slider->setValue(10);
    m_slider->setStyleSheet(QLatin1String(DevInfoStyle::kSlider));
    m_slider->raise();
}

void HeadphoneSection::init()
{
    int minimum = 0, maximum = 0, step = 0, volume = 0;
    const bool range = controller()->getHeadphoneVolumeRange(minimum, maximum, step) == 0;
    const bool level = controller()->getHeadphoneVolume(volume) == 0;
    {
        const QSignalBlocker block(m_slider);
        if (range) {
            m_slider->setRange(minimum, maximum);
            m_slider->setSingleStep(step);
        }
        // The level comes after the range because setValue() clamps: a level of 50 against the 0
        // to 20 from build() would end at 20. If the read fails, the slider is not moved here.
        if (level)
            m_slider->setValue(volume);
    }
    connect(m_slider, &QSlider::valueChanged, this, &HeadphoneSection::onVolume);
    bool mute = false;
    if (controller()->getHeadphoneVolumeMute(mute) == 0)
        FormKit::setCheckedQuietly(m_mute, mute);
    connect(m_mute, &QCheckBox::toggled, this, &HeadphoneSection::onMute);
}

void HeadphoneSection::stop()
{
    m_thread->stop();
}

void HeadphoneSection::showState(const StateInfo &state)
{
    m_mute->setEnabled(state.headphoneConnected);
    m_slider->setEnabled(state.headphoneConnected);
}

// The slider's minimum means muted: reaching it mutes, leaving it unmutes.
void HeadphoneSection::onVolume(int value)
{
    m_thread->setupController(controller());
    m_thread->updateHeadphoneVolume(value);
    const bool atMinimum = value == m_slider->minimum();
    // setChecked() runs onMute() at once, and that already hands over the level and the new mute
    // and starts a request; the startRequest() below then follows as a second one. The isChecked()
    // tests keep a move that does not cross the minimum from touching the box: 5 to 4 sends the
    // level alone, 1 to 0 with a minimum of 0 also mutes.
    if (atMinimum && !m_mute->isChecked())
        m_mute->setChecked(true);
    else if (!atMinimum && m_mute->isChecked())
        m_mute->setChecked(false);
    m_thread->startRequest();
}

void HeadphoneSection::onMute(bool mute)
{
    m_thread->setupController(controller());
    m_thread->updateHeadphoneVolume(m_slider->value());
    m_thread->updateHeadphoneVolumeMute(mute);
    m_thread->startRequest();
}
