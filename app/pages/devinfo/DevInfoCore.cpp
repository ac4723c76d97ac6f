// The information page core of the USB capture cards.
#include "pages/devinfo/DevInfoCore.h"

#include "pages/devinfo/sections/AudioChannelsSection.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "pages/devinfo/sections/HdcpSection.h"
#include "pages/devinfo/sections/HeadphoneSection.h"
#include "pages/devinfo/sections/InputSection.h"
#include "pages/devinfo/sections/MultiChannelSection.h"
#include "pages/devinfo/sections/MultiPortSection.h"
#include "pages/devinfo/sections/QualitySection.h"
#include "pages/devinfo/sections/UsbSpeedSection.h"
#include "pages/devinfo/sections/VrrSection.h"
#include "services/sdk/DeviceStateWorker.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "ui/AccessibleNames.h"
#include "ui/DelayedStep.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include "wybplatform/Delays.h"
#include "wybsdk/WybString.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using wyb::platform::Delays;

namespace {

// Both delays go through Delays::scaledMs() where they are used, so the real interval may differ
// from these figures.
constexpr int kPollMs = 3500;
constexpr int kSerialLookupMs = 500;

} // namespace

// Entries rise from the quietest step to 0, one for each of the positions 0 to 20. The size is
// part of the type, so an entry left out still compiles and leaves an extra 0 at the end.
const std::array<int, 21> DevInfoCore::hdmiVolumeTable = { -63, -46, -38, -32, -28, -25, -22, -19,
    -17, -15, -13, -11, -9, -7, -6, -5, -4, -3, -2, -1, 0 };
// Differs from the HDMI table in its first entry alone: -50 here, -63 there.
const std::array<int, 21> DevInfoCore::headphoneVolumeTable = { -50, -46, -38, -32, -28, -25, -22,
    -19, -17, -15, -13, -11, -9, -7, -6, -5, -4, -3, -2, -1, 0 };
// Each entry is a multiple of 375, and the steps narrow towards the top: 1500 between most of the
// low positions, 750 in the middle, 375 over the last six entries.
const std::array<int, 21> DevInfoCore::lineinVolumeTable
    = { -17625, -16500, -15000, -13500, -12000, -10500, -9000, -7500, -6750, -6000, -5250, -4500,
          -3750, -3000, -2250, -1875, -1500, -1125, -750, -375, 0 };
// Eleven positions, unlike the 21 of the other tables. The steps are 3 up to 28, and the last one
// is 2 so that the table ends at 30.
const std::array<int, 11> DevInfoCore::micVolumeTable = { 1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 30 };

// Stores its arguments and builds no widget. The form and the device lookup belong to
// finishPage(), because during this constructor metaObject() does not yet report the derived class
// whose name the page takes.
DevInfoCore::DevInfoCore(
    const DevInfoRow &row, QWidget *parent, const QString &key, const QString &secondKey)
    : DevicePage(parent)
    , m_ctx(row, *this, *this, key)
    , m_modelId(QLatin1String(row.modelId))
    , m_secondKey(secondKey)
    , m_minimumHeight(row.minimumHeight)
{
}

DevInfoCore::~DevInfoCore()
{
    // The threads and the timer must be quiet before anything they use is freed.
    stopWork();
    // The worker is also a child of the page, but Qt would delete it only after the members of
    // this class, the context among them, are gone. Deleting it here takes it out of the child
    // list, so it is not deleted twice. A page without a worker passes null, which delete accepts.
    delete m_ctx.worker;
    m_ctx.worker = nullptr;
    // The sections borrow the context, which goes with this object: none may outlive it.
    qDeleteAll(m_parts);
}

// May run on a page in any stage and more than once: each part is tested first, since which ones
// exist depends on the row and on how far finishPage() came.
void DevInfoCore::stopWork()
{
    if (m_multiPort)
        m_multiPort->stop();
    if (m_audio)
        m_audio->stop();
    if (m_headphone)
        m_headphone->stop();
    if (monitorTimer)
        monitorTimer->stop();
    if (m_ctx.worker)
        m_ctx.worker->stop(); // waits for a poll in progress, which the SDK bounds
}

JasornTaskThread *DevInfoCore::headphoneThread() const
{
    return m_headphone ? m_headphone->thread() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Construction

void DevInfoCore::finishPage()
{
    const DevInfoRow &row = m_ctx.row;
    // The name of the most derived class, so finishPage() has to be called once that class's
    // constructor is running, not from this one.
    setObjectName(QLatin1String(metaObject()->className()));
    // Creates the sections as well, so the tests of m_multiPort, m_audio and the others below are
    // meaningful only after it.
    setupForm();

    if (row.layout == DevInfoRow::Layout::HdcpOnly) {
        // The serial-class card shares its port with the other cards' controllers: the lookup
        // waits until the page is up and closes them first. Bound to the page, so a page gone
        // within the delay (or retired) never touches the SDK.
        runAfter(
            Delays::scaledMs(kSerialLookupMs), this, [this] { delayedLookup(); }, Qt::PreciseTimer);
        // This layout gets neither a worker nor a poll timer, so monitorTimer stays null for the
        // life of the page.
        return;
    }
    if (m_multiPort) {
        finishMultiPortPage();
        return;
    }

    const bool worker = row.poll == DevInfoRow::Poll::Worker;
    if (m_audio) {
        for (QSlider *slider : m_audio->sliders())
            keepWheel(slider);
        keepWheel(m_hdcp->sourceCombo());
    }
    // Pages with audio or the firmware-region gate build the worker before the lookup.
    if (worker && (m_audio || row.multiChannel == DevInfoRow::MultiChannel::RegionGate)) {
        m_ctx.worker = new DeviceStateWorker(this);
        m_ctx.worker->supportDolbyDevice(row.multiChannel == DevInfoRow::MultiChannel::WorkerGate);
    }

    // The lookup comes before the sections' device reads and decides whether they run at all. The
    // page is finished either way, and a worker page without a card looks again on later polls.
    updateDeviceController();

    if (m_ctx.controller) {
        initControllerSections();
    } else if (m_vrr) {
        m_vrr->update(); // the suggestion and its link show also on a page without its card
    }

    // The remaining worker pages get theirs here, after the lookup. The test keeps the worker that
    // an audio or region-gate page already has.
    if (worker && !m_ctx.worker)
        m_ctx.worker = new DeviceStateWorker(this);
    // Runs even without a controller, in which case the worker is handed null. Where
    // initControllerSections() has already started the worker and it still runs, start() has no
    // effect.
    if (worker && row.workerFirstPollAlways) {
        m_ctx.worker->setupController(m_ctx.controller);
        m_ctx.worker->start(QThread::InheritPriority);
    }

    // The timer comes last, so its first tick finds the sections and the worker in place.
    createPoll();
    keepRowWheel(worker);
}

// The multi-port card: both functions' controllers and workers, the source mode.
void DevInfoCore::finishMultiPortPage()
{
    m_multiPort->lookUp();
    if (m_ctx.controller) {
        initSections();
        m_multiPort->initOccupancy(m_layout, m_occupySpacer);
        m_hdcp->init();
        m_multiPort->initSourceMode();
    }
    // Unlike the sections above, the worker is built and started whether or not the lookup found
    // the card.
    m_ctx.worker = new DeviceStateWorker(this);
    m_ctx.worker->supportSourceModeDevice(true);
    m_ctx.worker->setupController(m_ctx.controller);
    m_ctx.worker->start(QThread::InheritPriority);
    m_multiPort->startSecondWorker();
    createPoll();
}

// Where the row keeps the mouse wheel from changing a control.
void DevInfoCore::keepRowWheel(bool worker)
{
    switch (m_ctx.row.wheel) {
    // Pages with audio had their sliders and source list registered in finishPage(), before the
    // lookup, so they are left out here.
    case DevInfoRow::Wheel::Default:
        if (worker && !m_audio)
            keepWheel(m_hdcp->sourceCombo());
        break;
    case DevInfoRow::Wheel::Controls:
        // keepWheel() ignores null, so a page that lacks the headphone or quality section needs no
        // branch of its own.
        keepWheel(m_headphone ? m_headphone->slider() : nullptr);
        keepWheel(m_hdcp->sourceCombo());
        keepWheel(m_quality ? m_quality->qualityCombo() : nullptr);
        break;
    // Adds nothing here, but does not undo what finishPage() registered for an audio page.
    case DevInfoRow::Wheel::None:
        break;
    }
}

// The sections' device reads, in the order the card expects them once its controller is found.
void DevInfoCore::initControllerSections()
{
    const DevInfoRow &row = m_ctx.row;
    if (m_audio) {
        // The section's threads and the worker receive the controller before the worker starts, so
        // its first run already has one to read from.
        handControllerToThreads();
        m_ctx.worker->setupController(m_ctx.controller);
        m_ctx.worker->start(QThread::InheritPriority);
    }
    // The version check goes ahead of the section's own init() at the end of this method.
    if (m_usb) {
        WYBSDK::WybString version;
        m_ctx.controller->getAPVersion(version);
        m_usb->checkOldVersion(QString::fromUtf8(version.getString()));
    }
    // The blocks layout has fixed geometry and no sections that open and close, so it has nothing
    // for initSections() to connect.
    if (row.layout == DevInfoRow::Layout::Blocks)
        m_input->initBlocks();
    else
        initSections();
    if (m_audio) {
        // One poll step by hand before the section's init(): the timer does not exist yet, and its
        // first tick would come a full interval after createPoll().
        onNotifyDeviceState();
        m_audio->init();
        m_input->hideOccupancyRow();
    }
    if (m_headphone) {
        onNotifyDeviceState();
        m_headphone->init();
    }
    // The multi-channel section is set up at one of two places, depending on its gate: here,
    // before HDCP, for the region gate, or after the quality and VRR sections for the worker gate.
    // A row has one gate, so init() runs once at most.
    if (row.multiChannel == DevInfoRow::MultiChannel::RegionGate)
        m_multiChannel->init();
    m_hdcp->init();
    if (m_quality)
        m_quality->init();
    if (m_vrr)
        m_vrr->init();
    if (row.multiChannel == DevInfoRow::MultiChannel::WorkerGate)
        m_multiChannel->init();
    if (m_usb)
        m_usb->init();
}

void DevInfoCore::createPoll()
{
    monitorTimer = new QTimer(this);
    connect(monitorTimer, &QTimer::timeout, this, &DevInfoCore::onNotifyDeviceState);
    startPoll();
}

void DevInfoCore::startPoll()
{
    // Starting a running timer restarts it, so the next tick is a full interval away from this
    // call.
    monitorTimer->start(Delays::scaledMs(kPollMs));
}

void DevInfoCore::pausePoll()
{
    monitorTimer->stop();
}

void DevInfoCore::updateDeviceController()
{
    if (m_multiPort) {
        m_multiPort->lookUp();
        return;
    }
    // The bridge may write the path of the device it found back into m_modelId, and the next
    // lookup then searches with that text instead of the row's model id.
    m_ctx.controller = UtilityToolSdkManager::getInstance()->getDeviceController(
        m_modelId, m_ctx.deviceKey, QLatin1String(m_ctx.row.nameFilter));
    // Keeps the part before the first "#{", so that the suffix does not take part in the next
    // lookup: "abc#{def}" becomes "abc". A text without that mark stays as it is.
    m_modelId = m_modelId.split(QStringLiteral("#{")).first();
}

void DevInfoCore::handControllerToThreads()
{
    if (m_audio)
        m_audio->handController();
}

void DevInfoCore::setContentMinimum()
{
    m_contents->setMinimumHeight(m_minimumHeight);
}

// The sections open and close; the content's minimum height follows.
void DevInfoCore::initSections()
{
    // Call once, after all sections have been added: a second call would connect the boxes again
    // and move the minimum height twice for each click.
    setContentMinimum();
    for (Section &section : m_sections) {
        // The handlers keep this pointer for as long as the page lives, so the elements of
        // m_sections must not move from here on.
        Section *s = &section;
        // clicked() is not emitted by setChecked(), so setting a box from code leaves the section
        // and the height alone.
        connect(s->collapse, &QCheckBox::clicked, this, [this, s] {
            s->body->hide();
            s->expandDown->show();
            // The minimum shrinks by what closing saves, not by the whole body, because the 24 px
            // bar appears in its place. For HDCP the body is 161 and the delta 137, and 161 - 24 =
            // 137. Opening adds the same amount, so the two cancel out.
            m_minimumHeight -= s->delta;
            setContentMinimum();
        });
        connect(s->expandDown, &QCheckBox::clicked, this, [this, s] {
            s->body->show();
            s->expandDown->hide();
            m_minimumHeight += s->delta;
            setContentMinimum();
        });
        // Sections start open, and the bar is shown only while its section is closed.
        s->expandDown->hide();
    }
    if (m_input)
        m_input->initSections(); // the multi-port card's occupied-program section is its own
}

void DevInfoCore::keepWheel(QWidget *widget)
{
    if (!widget)
        return;
    widget->installEventFilter(this);
    // Registering a widget twice is harmless: Qt keeps one entry per filter object, and the search
    // keeps the list free of duplicates.
    if (std::find(m_wheelKept.begin(), m_wheelKept.end(), widget) == m_wheelKept.end())
        m_wheelKept.push_back(widget);
}

void DevInfoCore::queryOccupyName()
{
    if (m_input)
        m_input->queryOccupyName();
}

void DevInfoCore::queryOccupyNameByPid(QString pid)
{
    if (m_multiPort)
        m_multiPort->queryOccupyNameByPid(pid);
}

// ---------------------------------------------------------------------------------------------
// Poll

QString DevInfoCore::videoText(const StateInfo &state)
{
    return videoText(state, true, false);
}

QString DevInfoCore::videoText(const StateInfo &state, bool hdrField, bool oneDecimal)
{
    // A zero in either dimension means there is no picture to describe, so the remaining fields
    // are not looked at.
    if (state.width == 0 || state.height == 0)
        return QStringLiteral("N/A");
    // Every value other than 2 reads as SDR.
    const QString range = state.dynamicRange == 2 ? QStringLiteral("HDR") : QStringLiteral("SDR");
    QString depth;
    // A code outside 1 to 5 leaves the text empty, and the formats below then drop the whole bit
    // field.
    switch (state.colorDepth) {
    case 1:
        depth = QStringLiteral("6");
        break;
    case 2:
        depth = QStringLiteral("8");
        break;
    case 3:
        depth = QStringLiteral("10");
        break;
    case 4:
        depth = QStringLiteral("12");
        break;
    case 5:
        depth = QStringLiteral("16");
        break;
    default:
        break;
    }
    // The rate comes in hundredths. With two decimals 5994 gives "59.94" and 6000 gives "60.00",
    // shortened to "60". With one decimal they give "59.9" and "60.0"; the shortening belongs to
    // the two-decimal branch only.
    const QString fps = oneDecimal ? QString::number(state.frameRate / 100.0, 'f', 1)
                                   : QString::number(state.frameRate / 100.0, 'f', 2)
                                         .replace(QStringLiteral(".00"), QString());
    const QString scan = state.progressive ? QStringLiteral("p") : QStringLiteral("i");
    if (!hdrField) {
        if (!depth.isEmpty()) {
            return QStringLiteral("%1x%2%5 / %3 Hz(FPS) / %4 bit")
                .arg(QString::number(state.width), QString::number(state.height), fps, depth, scan);
        }
        return QStringLiteral("%1x%2%4 / %3 Hz(FPS)")
            .arg(QString::number(state.width), QString::number(state.height), fps, scan);
    }
    // The place markers are not in reading order: %5, the scan letter, follows the height
    // directly. Width 3840, height 2160, rate 6000, depth code 3, progressive and range 2 give
    // "3840x2160p / 60 Hz(FPS) / 10 bit / HDR".
    if (!depth.isEmpty()) {
        return QStringLiteral("%1x%2%5 / %3 Hz(FPS) / %4 bit / %6")
            .arg(QString::number(state.width), QString::number(state.height), fps, depth, scan,
                range);
    }
    return QStringLiteral("%1x%2%4 / %3 Hz(FPS) / %5")
        .arg(QString::number(state.width), QString::number(state.height), fps, scan, range);
}

QString DevInfoCore::audioText(const StateInfo &state)
{
    switch (state.sampleRate) {
    case 3:
        return QStringLiteral("48 kHz");
    case 2:
        return QStringLiteral("44.1 kHz");
    case 1:
        return QStringLiteral("32 kHz");
    default:
        return QStringLiteral("N/A");
    }
}

void DevInfoCore::onNotifyDeviceState()
{
    // The multi-port section has two controllers to serve and runs its own poll step, so nothing
    // below applies to it.
    if (m_multiPort) {
        m_multiPort->poll();
        return;
    }
    Controller *controller = m_ctx.controller;
    if (m_ctx.row.poll != DevInfoRow::Poll::Worker) {
        if (!controller)
            return;
        StateInfo state;
        // The GUI thread never waits for the card: another call may hold it for seconds (the
        // EDID dialog's read). A busy card keeps the state shown until the next tick.
        const int status = controller->tryGetDeviceState(state);
        if (status == UtilityToolSdkManager::kCardBusy)
            return;
        // A failed read leaves the shown state alone. Rows of the refetch kind look the card up
        // again, and the new controller is read on the next tick, not on this one.
        if (status != 0) {
            if (m_ctx.row.poll == DevInfoRow::Poll::DirectRefetch)
                updateDeviceController();
            return;
        }
        showState(state);
        return;
    }

    // A level being dragged must not jump back under the user's hand. Only a held slider
    // counts: a click on the groove or a key changes the value without a release to follow.
    if (m_audio && m_audio->anySliderDown())
        return;
    // A page without its card spends the tick on the lookup. If the card is found, the worker gets
    // it on the next tick.
    if (!controller) {
        updateDeviceController();
        return;
    }
    // The lookup has to come before the hand-over, so that the worker and the audio threads
    // receive the renewed controller and not the one reported invalid.
    if (!m_ctx.worker->isValidController())
        updateDeviceController();
    m_ctx.worker->setupController(m_ctx.controller);
    handControllerToThreads();
    // Does nothing while the previous poll is still running, so a slow card does not pile up
    // polls.
    m_ctx.worker->start(QThread::InheritPriority);
    // start() does not wait for the thread, so the state shown here may still be that of an
    // earlier poll.
    showState(m_ctx.worker->getDeviceState());
}

void DevInfoCore::showState(const StateInfo &state)
{
    for (DevInfoSection *part : m_parts)
        part->showState(state);
}

// Polling rests while the debug channel is being switched. Once it is on or off, the controller is
// looked up again and handed on before the timer restarts, so no tick uses the old one.
void DevInfoCore::updateDeviceState(DEVICE_CDC_STATE state)
{
    if (!m_ctx.row.debugChannel)
        return;
    switch (state) {
    case DEVICE_CDC_ON:
    case DEVICE_CDC_OFF:
        updateDeviceController();
        handControllerToThreads();
        startPoll();
        break;
    case DEVICE_CDC_SWITCH_ON_STARTED:
    case DEVICE_CDC_SWITCH_OFF_STARTED:
        monitorTimer->stop();
        break;
    }
}

void DevInfoCore::stopMonitorDeviceState()
{
    // The timer exists only after createPoll(), which the HDCP-only page never calls.
    if (monitorTimer)
        monitorTimer->stop();
}

bool DevInfoCore::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel
        && std::find(m_wheelKept.begin(), m_wheelKept.end(), watched) != m_wheelKept.end()) {
        // Returning true ends the event here, so the control does not change its value. Other
        // events of the same widget pass through.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DevInfoCore::applyStaticTexts()
{
    setWindowTitle(m_ctx.tr("Form"));
    // The form's builders register each widget with its text key in the context, which is why a
    // language change needs no list of widgets here. QLabel and QAbstractButton share no
    // setText(), hence the two casts; a widget of another kind is skipped.
    for (const auto &[widget, key] : m_ctx.texts) {
        if (auto *l = qobject_cast<QLabel *>(widget))
            l->setText(m_ctx.tr(key));
        else if (auto *b = qobject_cast<QAbstractButton *>(widget))
            b->setText(m_ctx.tr(key));
    }
    for (const auto &[widget, key] : m_ctx.toolTips)
        widget->setToolTip(m_ctx.tr(key));
    for (const auto &[widget, key] : m_ctx.names)
        widget->setAccessibleName(m_ctx.tr(key));
}

// Differs from retranslateForm() in one call: the sections are asked to retranslate() here and to
// resetTexts() there. The accessible names are refreshed last, after the texts have changed.
void DevInfoCore::updateTranslate()
{
    applyStaticTexts();
    for (DevInfoSection *part : m_parts)
        part->retranslate();
    AccessibleNames::refresh(this);
}

void DevInfoCore::retranslateForm()
{
    applyStaticTexts();
    for (DevInfoSection *part : m_parts)
        part->resetTexts();
    AccessibleNames::refresh(this);
}

// ---------------------------------------------------------------------------------------------
// Form

DevInfoCore::Section &DevInfoCore::addSection(const char *name, const char *iconName,
    const char *lineName, const char *titleName, int bodyHeight, int delta, bool fixedBody)
{
    // A section takes four places in the column: title row, expand bar, body and a 20 px gap. The
    // bar and the body stand in for each other, while the title stays in view. `delta` is the
    // height that closing the body saves, which initSections() applies.
    Section s;
    s.delta = delta;
    const QByteArray n(name);
    s.title = FormKit::make<QWidget>(m_contents, QByteArray("widget" + n + "Title").constData());
    s.title->setMinimumSize(566, 24);
    FormKit::label(s.title, iconName, QRect(0, 0, 24, 24), Palette::kTopicIcon);
    FormKit::rule(s.title, lineName, QRect(0, 23, 566, 1));
    FormKit::label(s.title, titleName, QRect(24, 0, 501, 24), DevInfoStyle::kTitle);
    s.expandDown
        = FormKit::control<QCheckBox>(m_contents, QByteArray("ckbExpandDown" + n).constData());
    s.expandDown->setMinimumSize(566, 24);
    s.expandDown->setMaximumHeight(24);
    s.expandDown->setStyleSheet(QLatin1String(DevInfoStyle::kExpandBar));
    s.body = FormKit::make<QWidget>(m_contents, QByteArray("widget" + n).constData());
    s.body->setMinimumSize(566, bodyHeight);
    if (fixedBody)
        s.body->setMaximumHeight(bodyHeight);
    // The collapse box is a child of the body and disappears with it, so the way back has to be
    // the expand bar, which belongs to the content.
    s.collapse = FormKit::control<QCheckBox>(s.body, QByteArray("ckbExpand" + n).constData(),
        QRect(542, 0, 24, 24), DevInfoStyle::kCollapse);
    s.collapse->setChecked(true);
    m_layout->addWidget(s.title);
    m_layout->addWidget(s.expandDown);
    m_layout->addWidget(s.body);
    m_layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_sections.push_back(s);
    // The callers finish with this reference before adding the next section, which may move the
    // elements.
    return m_sections.back();
}

QLabel *DevInfoCore::titleLabel(const Section &section, const char *name, const char *key)
{
    // The search stays within this section's title, so object names repeated in other sections,
    // such as label_23, do not get in the way.
    auto *title = section.title->findChild<QLabel *>(QLatin1String(name));
    // Without a key the label is not registered for translation and keeps the text the caller
    // sets, as the HDCP title does.
    if (key)
        m_ctx.text(title, key);
    return title;
}

// The sections the row names, in the form's order.
void DevInfoCore::composeSections()
{
    const DevInfoRow &row = m_ctx.row;
    // Hands the pointer back with its own type for the member, while m_parts holds it as a plain
    // section. The order of the calls is the order in which the sections later receive states and
    // texts.
    const auto add = [this](auto *part) {
        m_parts.push_back(part);
        return part;
    };
    // The multi-port section takes the place of the input section, so m_input is null on that page
    // and its users test for it.
    if (row.multiPort)
        m_multiPort = add(new MultiPortSection(m_ctx, m_secondKey));
    else if (row.layout != DevInfoRow::Layout::HdcpOnly)
        m_input = add(new InputSection(m_ctx));
    const bool sections = row.layout == DevInfoRow::Layout::Sections;
    if (sections && row.headphone)
        m_headphone = add(new HeadphoneSection(m_ctx));
    if (sections && row.audio)
        m_audio = add(new AudioChannelsSection(m_ctx));
    if (sections && row.multiChannel != DevInfoRow::MultiChannel::None) {
        m_multiChannel = add(new MultiChannelSection(m_ctx));
        connect(m_multiChannel, &MultiChannelSection::changed, this,
            &DevInfoCore::notifyMultiChannelChanged);
    }
    // The one section that every row gets, which is why m_hdcp is used without a test.
    m_hdcp = add(new HdcpSection(m_ctx));
    if (sections && row.quality != DevInfoRow::Quality::None)
        m_quality = add(new QualitySection(m_ctx));
    if (sections && row.vrr)
        m_vrr = add(new VrrSection(m_ctx));
    if (sections && row.usbSpeed) {
        m_usb = add(new UsbSpeedSection(m_ctx));
        connect(m_usb, &UsbSpeedSection::speedChanged, this, &DevInfoCore::notifyChangedUsbSpeed);
        connect(m_usb, &UsbSpeedSection::exitApp, this, &DevInfoCore::notifyExitApp);
    }
}

void DevInfoCore::setupForm()
{
    resize(614, 432);
    setStyleSheet(QLatin1String(DevInfoStyle::kPageStyle));
    auto *scrollArea = FormKit::make<QScrollArea>(this, "scrollArea", QRect(12, 12, 585, 408));
    m_ctx.scrollArea = scrollArea;
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{margin:0px;padding:0px;border:0px;background:transparent;}"));
    // Created without a parent; setWidget() below hands it to the scroll area, which then owns it.
    m_contents = FormKit::make<QWidget>(nullptr, "scrollAreaWidgetContents");
    m_contents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background:transparent;}"));
    // Before the form is built, because the builders place only the sections that exist by then.
    composeSections();
    if (m_ctx.row.layout == DevInfoRow::Layout::Sections)
        buildSectionsForm();
    else
        buildBlocksForm();
    scrollArea->setWidget(m_contents);
    scrollArea->viewport()->setAutoFillBackground(false);
    retranslateForm();
}

void DevInfoCore::buildBlocksForm()
{
    const DevInfoRow &row = m_ctx.row;
    m_contents->setMinimumHeight(row.formHeight);
    // Without the input block the HDCP block moves up to the top of the content.
    int hdcpTop = 0;
    if (row.layout == DevInfoRow::Layout::Blocks) {
        auto *input = FormKit::make<QWidget>(
            m_contents, "widgetCurrentlUsedInfo", QRect(0, 0, 566, row.blockInputHeight));
        FormKit::label(input, "label_9", QRect(0, 0, 24, 24), Palette::kTopicIcon);
        m_ctx.text(FormKit::label(input, "label_10", QRect(24, 0, 542, 24), DevInfoStyle::kTitle),
            "LAB_CURRENT_INFO");
        FormKit::rule(input, "line_2", QRect(0, 24, 566, 1));
        m_input->build(input, 30);
        hdcpTop = row.blockHdcpTop;
    }

    auto *hdcp = FormKit::make<QWidget>(m_contents, "widgetHDCP", QRect(0, hdcpTop, 566, 184));
    FormKit::label(hdcp, "label", QRect(0, 0, 24, 24), Palette::kTopicIcon);
    FormKit::label(hdcp, "label_2", QRect(24, 0, 542, 24), DevInfoStyle::kTitle)
        ->setText(QStringLiteral("HDCP"));
    FormKit::rule(hdcp, "line", QRect(0, 24, 566, 1));
    m_hdcp->build(hdcp, 47, "label_36", "horizontalLayout_2");
}

void DevInfoCore::buildSectionsForm()
{
    const DevInfoRow &row = m_ctx.row;
    m_contents->setMinimumHeight(row.formHeight);
    if (row.fixedMaximum)
        m_contents->setMaximumHeight(row.formHeight);
    m_layout = new QVBoxLayout(m_contents);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    if (m_multiPort) {
        Section &input
            = addSection("CurrentlUsedInfo", "label_7", "lineCurrentUsedInfo", "label_8", 102, 102);
        titleLabel(input, "label_8", "LAB_CURRENT_INFO");
        m_multiPort->buildInput(input.body);
        // The box was created before the section's own widgets and would lie beneath them, so it
        // is raised once the body is filled. The same holds for each section below.
        input.collapse->raise();
        Section &source = addSection("Source", "label_30", "lineSourceMode", "label_31", 44, 44);
        titleLabel(source, "label_31", "LAB_SOURCE_MODE");
        m_multiPort->buildSourceMode(source.body);
        source.collapse->raise();
        Section &occupy = addSection("Occupy", "label_23", "lineOccupy", "label_24", 102, 78);
        occupy.body->setObjectName(QStringLiteral("widgetOccupyInfo"));
        titleLabel(occupy, "label_24", "LAB_VIDEO_OCCUPIED_AP_IFO");
        m_multiPort->buildOccupy(occupy.body);
        occupy.collapse->raise();
        // The gap that addSection() has just put behind this section, so it must be taken before
        // the next one is added. It survives the end of this method, where the last gap is
        // deleted, because the HDCP section always follows with a gap of its own.
        m_occupySpacer = m_layout->itemAt(m_layout->count() - 1)->spacerItem();
    } else {
        Section &input
            = addSection("CurrentlUsedInfo", "label_7", "lineCurrentUsedInfo", "label_8", 78, 54);
        titleLabel(input, "label_8", "LAB_CURRENT_INFO");
        m_input->build(input.body, 6);
        input.collapse->raise();
    }
    if (m_headphone) {
        Section &audio
            = addSection("AudioSetting", "label_9", "lineAudioSetting", "label_10", 84, 60);
        titleLabel(audio, "label_10", "LAB_DEVICE_AUDIO_SETTING");
        m_headphone->build(audio.body);
        audio.collapse->raise();
    }

    // The audio pages' form numbers its objects further on.
    const bool audioNames = row.audio;
    if (m_audio) {
        Section &audio
            = addSection("AudioSetting", "label_9", "lineAudioSetting", "label_10", 419, 395);
        titleLabel(audio, "label_10", "LAB_DEVICE_AUDIO_SETTING");
        m_audio->build(audio.body);
        audio.collapse->raise();
    }
    if (m_multiChannel) {
        // Picks object names only; the section's layout is the same for both gates.
        const bool g2 = row.multiChannel == DevInfoRow::MultiChannel::WorkerGate;
        Section &multi = addSection("MultiAudio", g2 ? "label_26" : "label_28", "lineMultiAudio",
            g2 ? "label_27" : "label_29", 100, 66, true);
        titleLabel(multi, g2 ? "label_27" : "label_29", "LAB_MULTI_CHANNEL_SETTINGS");
        m_multiChannel->build(multi.body);
        multi.collapse->raise();
    }

    Section &hdcp = addSection("Hdcp", "label_16", "lineCurrentUsedInfo_3", "label_18", 161, 137);
    titleLabel(hdcp, "label_18", nullptr)->setText(QStringLiteral("HDCP"));
    m_hdcp->addInfoButton(hdcp.title);
    m_hdcp->build(hdcp.body, 14, "label_37", "horizontalLayout_3");
    hdcp.collapse->raise();

    if (m_quality) {
        Section &quality = addSection("Quality", "label_22", "lineCurrentUsedInfo_6", "label_23",
            row.qualityBodyHeight, row.qualityDelta, true);
        titleLabel(quality, "label_23", row.qualityTitleKey);
        m_quality->build(quality.body);
        quality.collapse->raise();
    }
    if (m_vrr) {
        Section &vrr = addSection("VRR", audioNames ? "label_24" : "label_22",
            audioNames ? "lineCurrentUsedInfo_7" : "lineVRR", audioNames ? "label_25" : "label_23",
            101, 77);
        titleLabel(vrr, audioNames ? "label_25" : "label_23", "LAB_VRR_ADJUSTMENT");
        m_vrr->build(vrr.body);
        vrr.collapse->raise();
    }
    if (m_usb) {
        Section &usb = addSection("Usb", "label_22", "lineCurrentUsedInfo_6", "label_23", 52, 28);
        titleLabel(usb, "label_23", "LAB_EXPERIMENTS");
        m_usb->build(usb.body);
        usb.collapse->raise();
    }
    // The column ends in a spacer that gives way, not in another gap: a fixed gap under the
    // last section would take its 20 px from the sections above whenever the content is held
    // to less than the open sections and their gaps need.
    delete m_layout->takeAt(m_layout->count() - 1);
    // Expanding lets this last item take up spare height, so the sections above stay together at
    // the top.
    m_layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// ---------------------------------------------------------------------------------------------
// The serial-class card

void DevInfoCore::delayedLookup()
{
    // Closes the controller that is open now, which has to happen before the lookup because the
    // cards share the port.
    auto *bridge = UtilityToolSdkManager::getInstance();
    bridge->removeDeviceController();
    // The path the bridge writes back is not kept: there is no second lookup.
    QString id = m_modelId;
    m_ctx.controller = bridge->getDeviceController(id, m_ctx.deviceKey, QString());
    // Without a card the section is left as the form built it. This page has no poll, so no later
    // tick tries again.
    if (m_ctx.controller)
        m_hdcp->init();
}
