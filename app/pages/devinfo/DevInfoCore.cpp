// The information page core of the USB capture cards.
#include "pages/devinfo/DevInfoCore.h"
#include "core/AccessibleNames.h"

#include "core/analytics/AnalyticsNames.h"
#include "core/analytics/DelegateGoogleAnalyticsV4.h"
#include "core/mainwindow/SystemCountryCode.h"
#include "core/sdk/DeviceStateWorker.h"
#include "core/sdk/UtilityToolSdkManager.h"
#include "core/settings/CommonSettingManager.h"
#include "core/settings/ServiceSettings.h"
#include "core/web/NetworkManager.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgTipOldVersionMessageBox.h"
#include "pages/devinfo/JasornTaskThread.h"
#include "pages/devinfo/LamornTaskThread.h"

#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/ProcessList.h"
#include "wybplatform/UrlOpener.h"
#include "wybsdk/WybString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

using namespace WYBSDK::Device::Controller;
using wyb::platform::Delays;
using WYBSDK::WybString;

namespace {

constexpr int kPollMs = 3500;
constexpr int kUsbReconnectMs = 7000;
constexpr int kOldFirmwareDelayMs = 1000;
constexpr int kDolbySendMs = 300;
constexpr int kDolbyReattachMs = 13000;
constexpr int kSerialLookupMs = 500;
const QString kOldFirmware = QStringLiteral("1.0.4.3");
const QString kDolbyMinimumFirmware = QStringLiteral("1.0.8.0");
const QString kRecordingApp = QStringLiteral("Telvaro Express");
const QString kErrorIcon = QStringLiteral(":/images/component_input_error.svg");
const QString kSuccessIcon = QStringLiteral(":/images/component_link_success_icon.png");

const char *const kCaption = "color:rgba(255,255,255,180);font-size:13px;";
const char *const kShaded
    = "color:rgba(255,255,255,180);font-size:13px;background-color:rgba(0,0,0,80);";
const char *const kTitle = "color:#ffffff;font-size:14px;";
const char *const kGrey = "color:rgba(153,153,153,1);font-size:13px;";
const char *const kRule = "background-color:rgb(220,34,38);";
const char *const kIcon = "background-image:url(:/images/component_icon_topic.png);";
const char *const kRadio
    = "QRadioButton{color:rgba(255,255,255,180);font-size:13px;}"
      "QRadioButton::indicator{width:16px;height:16px;}"
      "QRadioButton::indicator:checked{image:url(:/images/component_radio_on.png);}"
      "QRadioButton::indicator:unchecked{image:url(:/images/component_radio_off.png);}";
const char *const kExpandBar = "QCheckBox{background:transparent;padding-left:542px;}"
                               "QCheckBox::indicator{width:24px;height:24px;"
                               "image:url(:/images/component_btn_dropdown_c.png);}";
const char *const kCollapse = "QCheckBox::indicator{width:24px;height:24px;"
                              "image:url(:/images/component_btn_dropdown_back_c.png);}";
const char *const kCombo
    = "QComboBox{background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:13px;"
      "border:1px solid #777777;border-radius:3px;padding-left:9px;}"
      "QComboBox:disabled{color:#5E5E5E;}"
      "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;"
      "width:22px;height:22px;border:none;}"
      "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);}"
      "QComboBox QAbstractItemView{background-color:rgb(30,30,30);color:#a1a1a1;outline:0;}"
      "QComboBox QAbstractItemView::item{height:22px;}"
      "QComboBox QAbstractItemView::item:selected{background-color:rgb(41,41,41);"
      "color:#ffffff;}";
const char *const kHelpButton
    = "QPushButton{border:none;background-image:url(:/images/ic_help_n.svg);}"
      "QPushButton:hover{background-image:url(:/images/ic_help_h.svg);}"
      "QPushButton:disabled{background-image:url(:/images/ic_help_d.svg);}"
      "QPushButton:pressed{background-image:url(:/images/ic_help_p.svg);}";
const char *const kRefreshButton
    = "QPushButton{border:none;background-position:center;background-repeat:no-repeat;"
      "background-image:url(:/images/component_btn_refresh_n.svg);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_refresh_m.svg);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_refresh_c.svg);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_refresh_d.svg);}";
const char *const kInfoButton
    = "QPushButton{border:none;background-image:url(:/images/ic_info_n.svg);"
      "background-repeat:no-repeat;background-position:center;}"
      "QToolTip{background-color:rgb(38,38,38);color:rgba(153,153,153,1);font-size:13px;"
      "border:1px solid #999999;padding:10px;}";
const char *const kSlider
    = "QSlider::groove:horizontal{height:14px;background:transparent;}"
      "QSlider::handle:horizontal{width:12px;height:18px;margin:-2px 0;"
      "image:url(:/images/ic_slider_arrow_n.svg);}"
      "QSlider::handle:horizontal:hover{image:url(:/images/ic_slider_arrow_h.svg);}"
      "QSlider::handle:horizontal:pressed{image:url(:/images/ic_slider_arrow_c.svg);}"
      "QSlider::handle:horizontal:disabled{image:url(:/images/ic_slider_arrow_d.png);}";
const char *const kSwitch = "QCheckBox{color:#a1a1a1;font-size:13px;}"
                            "QCheckBox:disabled{color:rgba(255,255,255,80);}"
                            "QCheckBox::indicator{width:40px;height:24px;}"
                            "QCheckBox::indicator:unchecked{image:url(:/images/switch_on_p.svg);}"
                            "QCheckBox::indicator:checked{image:url(:/images/switch_off_p.svg);}"
                            "QCheckBox::indicator:disabled{image:url(:/images/switch_off_n.svg);}";
const char *const kMultiText = "QLabel{color:rgba(255,255,255,180);font-size:13px;}"
                               "QLabel:disabled{color:rgba(255,255,255,80);}";
const char *const kRemoveBox
    = "QCheckBox::indicator{width:22px;height:22px;"
      "image:url(:/images/component_checkbox_unselect_n.png);}"
      "QCheckBox::indicator:hover{image:url(:/images/component_checkbox_unselect_m.png);}"
      "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_selected_n.png);}";
const char *const kPageStyle
    = "QScrollBar:vertical{width:8px;background:rgba(0,0,0,10%);border-radius:4px;margin:0;}"
      "QScrollBar::handle:vertical{background:rgba(131,131,131,1);min-height:25px;"
      "border-radius:4px;}"
      "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:10px;"
      "background:transparent;}"
      "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"
      "QMenu{background-color:rgb(27,29,29);color:rgb(161,161,161);}"
      "QMenu::item:enabled{color:#FFFFFF;}"
      "QMenu::item:enabled:selected{color:#ffaa00;background-color:rgb(41,41,41);}";

// A mute box's pictures: the channel's speaker in three states, crossed out when checked.
QString muteStyle(const char *picture)
{
    return QStringLiteral(
        "QCheckBox::indicator{width:30px;height:30px;}"
        "QCheckBox::indicator:unchecked{image:url(:/images/%1_p.svg);}"
        "QCheckBox::indicator:unchecked:hover{image:url(:/images/%1_h.svg);}"
        "QCheckBox::indicator:unchecked:disabled{image:url(:/images/%1_d.svg);}"
        "QCheckBox::indicator:checked{image:url(:/images/%1_mute_p.svg);}"
        "QCheckBox::indicator:checked:hover{image:url(:/images/%1_mute_h.svg);}"
        "QCheckBox::indicator:checked:disabled{image:url(:/images/%1_mute_d.svg);}")
        .arg(QLatin1String(picture));
}

template <class W> W *make(QWidget *parent, const char *name, const QRect &geometry = {})
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    if (geometry.isValid())
        widget->setGeometry(geometry);
    return widget;
}

QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const char *style,
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = make<QLabel>(parent, name, geometry);
    l->setStyleSheet(QLatin1String(style));
    l->setAlignment(align);
    return l;
}

QFrame *rule(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *line = make<QFrame>(parent, name, geometry);
    line->setFrameShape(QFrame::NoFrame);
    line->setStyleSheet(QLatin1String(kRule));
    return line;
}

QHBoxLayout *rowLayout(QWidget *parent, const char *name)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The help link inside a translated sentence, in the link colour of the forms.
QString helpLink(const QString &address, const QString &word)
{
    return QStringLiteral("<span><style type=\"text/css\">a{color:#009de6;}</style>"
                          "<a href=%1>%2</a></span>")
        .arg(address, word);
}

QString hdcpHelpAddress()
{
    return ServiceSettings::webSiteBaseUrl() + QStringLiteral("/BVqe80");
}

QString vrrHelpAddress()
{
    return ServiceSettings::webSiteBaseUrl() + QStringLiteral("/tw/support/faq/1jBZ4P27");
}

// Rich-text labels hand their links to the desktop seam, not to QDesktopServices directly.
void openLinksOutside(QLabel *l)
{
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setOpenExternalLinks(false);
    l->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(l, &QLabel::linkActivated, l,
        [](const QString &link) { wyb::platform::Platform::urlOpener().openUrl(QUrl(link)); });
}

template <std::size_t N> int positionOf(const std::array<int, N> &table, int level)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == level)
            return int(i);
    }
    return -1;
}

void analytics(const QString &event, const QString &key, const QString &value)
{
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(event, { { key, value } });
}

QString hdcpSourceValue(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("iPhone/iPad/Android");
    case 2:
        return QStringLiteral("Switch/Xbox Series X | S");
    case 3:
        return QStringLiteral("Other");
    default:
        return QStringLiteral("PS4/PS5(Default)");
    }
}

void setCheckedQuietly(QAbstractButton *button, bool checked)
{
    const bool blocked = button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(blocked);
}

void setPixmapOf(QLabel *l, const QString &picture)
{
    l->setPixmap(QPixmap(picture));
}

} // namespace

const std::array<int, 21> DevInfoCore::hdmiVolumeTable = { -63, -46, -38, -32, -28, -25, -22, -19,
    -17, -15, -13, -11, -9, -7, -6, -5, -4, -3, -2, -1, 0 };
const std::array<int, 21> DevInfoCore::headphoneVolumeTable = { -50, -46, -38, -32, -28, -25, -22,
    -19, -17, -15, -13, -11, -9, -7, -6, -5, -4, -3, -2, -1, 0 };
const std::array<int, 21> DevInfoCore::lineinVolumeTable
    = { -17625, -16500, -15000, -13500, -12000, -10500, -9000, -7500, -6750, -6000, -5250, -4500,
          -3750, -3000, -2250, -1875, -1500, -1125, -750, -375, 0 };
const std::array<int, 11> DevInfoCore::micVolumeTable = { 1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 30 };

// Pointers to the widgets of the form (the widgets are children of the page) and the keys of
// their static texts, so the form can be re-texted in another language.
struct DevInfoCore::Form
{
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *video = nullptr;
    QLabel *audio = nullptr;
    QLabel *label_14 = nullptr;
    QWidget *widgetOccupy = nullptr;
    QLabel *lblOccupied = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btnRefresh = nullptr;
    // HDCP
    QComboBox *cbSourceDevice = nullptr;
    QLabel *lblHdcpInfo = nullptr;
    QRadioButton *rbHDCPOn = nullptr;
    QRadioButton *rbHDCPOff = nullptr;
    // VRR
    QRadioButton *rbVRROn = nullptr;
    QRadioButton *rbVRROff = nullptr;
    QLabel *lblVRRInfo = nullptr;
    // Audio
    QLabel *imgHdmiStatus = nullptr;
    QLabel *imgHeadphoneOutStatus = nullptr;
    QLabel *imgLineinStatus = nullptr;
    QCheckBox *ckbClosePcLinein = nullptr;
    QLabel *lblCloseLinein = nullptr;
    QPushButton *tipClosePclinein = nullptr;
    QLabel *lblHdmiLinein = nullptr;
    QCheckBox *ckbHdmiMute = nullptr;
    QSlider *sliderHdmi = nullptr;
    QLabel *lblMultiChannelInfo = nullptr;
    QCheckBox *ckbHeadphoneMute = nullptr;
    QSlider *sliderHeadphone = nullptr;
    QCheckBox *ckbMicMute = nullptr;
    QSlider *sliderMic = nullptr;
    // Multi-channel
    QWidget *widgetMultiAudioMethod = nullptr;
    QCheckBox *ckbMultiAudio = nullptr;
    QLabel *imgFwVersion = nullptr;
    QLabel *lblMultiAudioInfo1 = nullptr;
    QLabel *imgHdmiVersion = nullptr;
    QLabel *lblMultiAudioInfo2 = nullptr;
    // USB speed
    QRadioButton *rbUsb5G = nullptr;
    QRadioButton *rbUsb10G = nullptr;
    // Encoder quality and codec
    QComboBox *cbPcFreeQuality = nullptr;
    QComboBox *cbCompressionFormat = nullptr;
    QLabel *lblHelp = nullptr;
    // Multi-port card: per function the input, video and audio labels
    std::array<QLabel *, 4> hdmi {};
    std::array<QLabel *, 4> videos {};
    std::array<QLabel *, 4> audios {};
    std::array<QRadioButton *, 3> sourceModes {};
    QSpacerItem *occupySpacer = nullptr;

    std::vector<std::pair<QWidget *, const char *>> texts;
    std::vector<std::pair<QWidget *, const char *>> toolTips;

    void text(QWidget *widget, const char *key) { texts.emplace_back(widget, key); }
    void toolTip(QWidget *widget, const char *key) { toolTips.emplace_back(widget, key); }
};

DevInfoCore::DevInfoCore(
    const DevInfoRow &row, QWidget *parent, const QString &key, const QString &secondKey)
    : QWidget(parent)
    , m_row(row)
    , ui(new Form)
    , deviceKey(key)
    , modelId(QLatin1String(row.modelId))
    , m_minimumHeight(row.minimumHeight)
    , deviceKeyB(secondKey)
    , modelIdB(QStringLiteral("07ca7501"))
{
}

DevInfoCore::~DevInfoCore()
{
    if (m_notice) {
        m_notice->hide();
        m_notice->close();
        m_notice->deleteLater();
    }
    for (LamornTaskThread *thread : m_threads) {
        if (thread)
            thread->stop();
    }
    if (m_headphoneThread)
        m_headphoneThread->stop();
    if (monitorTimer)
        monitorTimer->stop();
    delete m_worker; // waits for a poll in progress, which the SDK bounds
    m_worker = nullptr;
    delete m_workerB;
    m_workerB = nullptr;
    delete ui;
}

QString DevInfoCore::tr2(const char *key) const
{
    return QCoreApplication::translate(metaObject()->className(), key);
}

// ---------------------------------------------------------------------------------------------
// Construction

void DevInfoCore::finishPage()
{
    setObjectName(QLatin1String(metaObject()->className()));
    setupForm();

    if (m_row.layout == DevInfoRow::Layout::HdcpOnly) {
        // The serial-class card shares its port with the other cards' controllers: the lookup
        // waits until the page is up and closes them first. Bound to the page, so a page gone
        // within the delay never touches the SDK.
        QTimer::singleShot(
            Delays::scaledMs(kSerialLookupMs), Qt::PreciseTimer, this, &DevInfoCore::delayedLookup);
        return;
    }
    if (m_row.multiPort) {
        updateMultiPortControllers();
        if (deviceController) {
            initUi();
            initMultiPortData();
            initHdcpData();
            initSorceMode();
        }
        m_worker = new DeviceStateWorker(this);
        m_worker->supportSourceModeDevice(true);
        m_worker->setupController(deviceController);
        m_worker->start(QThread::InheritPriority);
        m_workerB = new DeviceStateWorker(this);
        m_workerB->setupController(controllerB);
        m_workerB->start(QThread::InheritPriority);
        monitorTimer = new QTimer(this);
        connect(monitorTimer, &QTimer::timeout, this, &DevInfoCore::onNotifyDeviceState);
        startPoll();
        return;
    }
    if (m_row.headphone)
        m_headphoneThread = new JasornTaskThread(this);

    const bool worker = m_row.poll == DevInfoRow::Poll::Worker;
    if (m_row.audio) {
        for (QSlider *slider : { ui->sliderHdmi, ui->sliderHeadphone, ui->sliderMic })
            slider->installEventFilter(this);
        ui->cbSourceDevice->installEventFilter(this);
        for (auto &thread : m_threads)
            thread = new LamornTaskThread(this);
    }
    // Pages with audio or the firmware-region gate build the worker before the lookup.
    if (worker && (m_row.audio || m_row.multiChannel == DevInfoRow::MultiChannel::RegionGate)) {
        m_worker = new DeviceStateWorker(this);
        m_worker->supportDolbyDevice(m_row.multiChannel == DevInfoRow::MultiChannel::WorkerGate);
    }

    updateDeviceController();

    if (deviceController) {
        if (m_row.audio) {
            handControllerToThreads();
            m_worker->setupController(deviceController);
            m_worker->start(QThread::InheritPriority);
        }
        if (m_row.usbSpeed) {
            WybString version;
            deviceController->getAPVersion(version);
            checkOldVersion(QString::fromUtf8(version.getString()));
        }
        if (m_row.layout == DevInfoRow::Layout::Blocks) {
            initOccupancy();
        } else {
            initUi();
        }
        if (m_row.audio)
            initData();
        if (m_row.headphone)
            initHeadphone();
        if (m_row.multiChannel == DevInfoRow::MultiChannel::RegionGate)
            initMultiAudioData();
        initHdcpData();
        if (m_row.quality != DevInfoRow::Quality::None)
            initQuality();
        if (m_row.vrr)
            initVRRData();
        if (m_row.multiChannel == DevInfoRow::MultiChannel::WorkerGate)
            initMultiAudioData();
        if (m_row.usbSpeed)
            initUsbData();
    } else if (m_row.vrr) {
        updateVRRData(); // the suggestion and its link show also on a page without its card
    }

    if (worker && !m_worker)
        m_worker = new DeviceStateWorker(this);
    if (worker && m_row.workerFirstPollAlways) {
        m_worker->setupController(deviceController);
        m_worker->start(QThread::InheritPriority);
    }

    monitorTimer = new QTimer(this);
    connect(monitorTimer, &QTimer::timeout, this, &DevInfoCore::onNotifyDeviceState);
    startPoll();
    switch (m_row.wheel) {
    case DevInfoRow::Wheel::Default:
        if (worker && !m_row.audio)
            ui->cbSourceDevice->installEventFilter(this);
        break;
    case DevInfoRow::Wheel::Controls:
        for (QWidget *w : std::initializer_list<QWidget *> {
                 ui->sliderHeadphone, ui->cbSourceDevice, ui->cbPcFreeQuality }) {
            if (w)
                w->installEventFilter(this);
        }
        break;
    case DevInfoRow::Wheel::None:
        break;
    }
}

void DevInfoCore::startPoll()
{
    monitorTimer->start(Delays::scaledMs(kPollMs));
}

void DevInfoCore::updateDeviceController()
{
    if (m_row.multiPort) {
        updateMultiPortControllers();
        return;
    }
    deviceController = UtilityToolSdkManager::getInstance()->getDeviceController(
        modelId, deviceKey, QLatin1String(m_row.nameFilter));
    modelId = modelId.split(QStringLiteral("#{")).first();
}

void DevInfoCore::handControllerToThreads()
{
    for (LamornTaskThread *thread : m_threads) {
        if (thread)
            thread->setupController(deviceController);
    }
}

void DevInfoCore::setContentMinimum()
{
    ui->scrollAreaWidgetContents->setMinimumHeight(m_minimumHeight);
}

void DevInfoCore::initOccupancy()
{
    if (m_row.hideOccupancy) {
        ui->label_14->hide();
        ui->widgetOccupy->hide();
    }
    ui->btnHelp->hide();
    connect(ui->btnHelp, &QPushButton::clicked, this, [] {
        NetworkManager network;
        network.openUrlCorvaneOccupied();
    });
    // The occupying program cannot be named here; the button has nothing to refresh.
    connect(ui->btnRefresh, &QPushButton::clicked, this, [] {});
}

void DevInfoCore::initUi()
{
    setContentMinimum();
    for (Section &section : m_sections) {
        Section *s = &section;
        connect(s->collapse, &QCheckBox::clicked, this, [this, s] {
            s->body->hide();
            s->expandDown->show();
            m_minimumHeight -= s->delta;
            setContentMinimum();
        });
        connect(s->expandDown, &QCheckBox::clicked, this, [this, s] {
            s->body->show();
            s->expandDown->hide();
            m_minimumHeight += s->delta;
            setContentMinimum();
        });
        s->expandDown->hide();
    }
    if (m_row.multiPort)
        return; // the occupied-program section is its own, and hidden (initMultiPortData)
    if (m_row.hideOccupancy) {
        ui->label_14->hide();
        ui->widgetOccupy->hide();
    }
    ui->btnHelp->hide();
    connect(ui->btnHelp, &QPushButton::clicked, this, [] {
        NetworkManager network;
        network.openUrlCorvaneOccupied();
    });
    if (m_row.audio) {
        connect(ui->btnRefresh, &QPushButton::clicked, this, &DevInfoCore::queryOccupyName);
        queryOccupyName();
    } else {
        connect(ui->btnRefresh, &QPushButton::clicked, this, [] {});
    }
}

void DevInfoCore::queryOccupyName()
{
    // Only the audio pages name the occupant, and even they cannot tell which program it is.
    if (!m_row.audio)
        return;
    ui->lblOccupied->setText(tr2("LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC"));
    ui->btnHelp->setVisible(true);
}

// ---------------------------------------------------------------------------------------------
// Poll

QString DevInfoCore::videoText(const StateInfo &state)
{
    return videoText(state, true, false);
}

QString DevInfoCore::videoText(const StateInfo &state, bool hdrField, bool oneDecimal)
{
    if (state.width == 0 || state.height == 0)
        return QStringLiteral("N/A");
    const QString range = state.dynamicRange == 2 ? QStringLiteral("HDR") : QStringLiteral("SDR");
    QString depth;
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

bool DevInfoCore::anySliderDown() const
{
    return m_row.audio
        && (ui->sliderHdmi->isSliderDown() || ui->sliderHeadphone->isSliderDown()
            || ui->sliderMic->isSliderDown());
}

void DevInfoCore::onNotifyDeviceState()
{
    if (m_row.multiPort) {
        pollMultiPort();
        return;
    }
    if (m_row.poll != DevInfoRow::Poll::Worker) {
        if (!deviceController)
            return;
        StateInfo state;
        if (deviceController->getDeviceState(state) != 0) {
            if (m_row.poll == DevInfoRow::Poll::DirectRefetch)
                updateDeviceController();
            return;
        }
        showState(state);
        return;
    }

    // A level being dragged must not jump back under the user's hand. Only a held slider
    // counts: a click on the groove or a key changes the value without a release to follow.
    sliderBusy = anySliderDown();
    if (sliderBusy)
        return;
    if (!deviceController) {
        updateDeviceController();
        return;
    }
    if (!m_worker->isValidController())
        updateDeviceController();
    m_worker->setupController(deviceController);
    if (m_row.audio)
        handControllerToThreads();
    m_worker->start(QThread::InheritPriority);
    showState(m_worker->getDeviceState());
}

void DevInfoCore::showState(const StateInfo &state)
{
    if (m_row.audio) {
        multiChannelSource = state.compressedAudio;
        controllerConnected = state.lineInConnected;
        headsetConnected = state.headsetConnected;
        videoPresent = state.width > 0 && state.height > 0;
    }
    const QString video = videoText(state, m_row.hdrField, m_row.fpsOneDecimal);
    ui->video->setText(video);
    ui->audio->setText(
        m_row.audioFollowsVideo && video == QLatin1String("N/A") ? video : audioText(state));
    if (m_row.headphone) {
        ui->ckbHeadphoneMute->setEnabled(state.headphoneConnected);
        ui->sliderHeadphone->setEnabled(state.headphoneConnected);
    }
    if (m_row.audio) {
        updateConnectedState();
        updateAudioMuteStatus();
        updateAudioVolumeStatus();
    }
    if (m_row.multiChannel == DevInfoRow::MultiChannel::WorkerGate)
        updateMultiAudioData();
}

void DevInfoCore::updateDeviceState(DEVICE_CDC_STATE state)
{
    if (!m_row.debugChannel)
        return;
    switch (state) {
    case DEVICE_CDC_ON:
    case DEVICE_CDC_OFF:
        updateDeviceController();
        if (m_row.audio)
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
    if (monitorTimer)
        monitorTimer->stop();
}

bool DevInfoCore::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel
        && (watched == ui->cbSourceDevice || watched == ui->sliderHdmi
            || watched == ui->sliderHeadphone || watched == ui->sliderMic
            || watched == ui->cbPcFreeQuality)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DevInfoCore::updateTranslate()
{
    const QString video = ui->video ? ui->video->text() : QString();
    const QString audio = ui->audio ? ui->audio->text() : QString();
    QStringList multiPortTexts;
    if (m_row.multiPort) {
        for (int i = 0; i < 2; ++i)
            multiPortTexts << ui->videos[i]->text() << ui->audios[i]->text();
    }
    const int index = ui->cbSourceDevice->currentIndex();
    const int quality = ui->cbPcFreeQuality ? ui->cbPcFreeQuality->currentIndex() : -1;
    const int codec = ui->cbCompressionFormat ? ui->cbCompressionFormat->currentIndex() : -1;
    // The retranslation selects the combos' first items; a language change writes nothing.
    const QSignalBlocker blockQuality(ui->cbPcFreeQuality);
    const QSignalBlocker blockCodec(ui->cbCompressionFormat);
    retranslateForm();
    ui->cbSourceDevice->setCurrentIndex(index);
    if (ui->cbPcFreeQuality)
        ui->cbPcFreeQuality->setCurrentIndex(quality);
    if (ui->cbCompressionFormat)
        ui->cbCompressionFormat->setCurrentIndex(codec);
    if (m_row.learnMore)
        setLearnMore();
    updateHdcpData(index);
    if (m_row.vrr)
        updateVRRData();
    if (ui->video) {
        ui->video->setText(video);
        ui->audio->setText(audio);
    }
    if (m_row.multiPort) {
        for (int i = 0; i < 2; ++i) {
            ui->videos[i]->setText(multiPortTexts.at(2 * i));
            ui->audios[i]->setText(multiPortTexts.at(2 * i + 1));
        }
        if (m_notice)
            m_notice->updateTranslate();
    }
    if (m_row.multiChannel == DevInfoRow::MultiChannel::RegionGate && m_multiNoteKey)
        ui->lblMultiAudioInfo1->setText(tr2(m_multiNoteKey));
    queryOccupyName();
}

// ---------------------------------------------------------------------------------------------
// HDCP and VRR

void DevInfoCore::initHdcpData()
{
    updateHdcpData(0);
    ui->cbSourceDevice->setView(new QListView(ui->cbSourceDevice));
    connect(
        ui->cbSourceDevice, &QComboBox::currentIndexChanged, this, &DevInfoCore::updateHdcpData);
    bool on = false;
    deviceController->getHDCPMode(on); // a failed read leaves Off, the safe guess
    (on ? ui->rbHDCPOn : ui->rbHDCPOff)->setChecked(true);
    const auto send = [this](bool enable) {
        // Without a device there is nothing to switch, and nothing to report either.
        if (!deviceController)
            return;
        deviceController->setHDCPMode(enable);
        analytics(Analytics::HdcpDetection, QStringLiteral("Result"),
            enable ? QStringLiteral("On") : QStringLiteral("Off"));
    };
    connect(ui->rbHDCPOn, &QRadioButton::clicked, this, [send] { send(true); });
    connect(ui->rbHDCPOff, &QRadioButton::clicked, this, [send] { send(false); });
}

void DevInfoCore::updateHdcpData(int index)
{
    static const char *const suggestions[]
        = { "LAB_PS4_PS5_SUGGESTION", "LAB_IPHONE_IPAD_ANDROID_SUGGESTION",
              "LAB_XBOX_SWITCH_SUGGESTION", "LAB_OTHER_DEVICE_SUGGESTION" };
    static const char *const onKeys[]
        = { "LAB_ON", "LAB_ON", "LAB_ON_SUGGESTION", "LAB_ON_SUGGESTION" };
    static const char *const offKeys[] = { "LAB_OFF", "LAB_OFF_SUGGESTION", "LAB_OFF", "LAB_OFF" };
    if (index >= 0 && index < 4) {
        const QString link = helpLink(hdcpHelpAddress(), QStringLiteral("HDCP"));
        ui->rbHDCPOn->setText(tr2(onKeys[index]));
        ui->rbHDCPOff->setText(tr2(offKeys[index]));
        ui->lblHdcpInfo->setText(tr2(suggestions[index]).arg(link));
    }
    const QString source = hdcpSourceValue(index);
    analytics(Analytics::HdcpVideoAudioSource, QStringLiteral("Result"), source);
    analytics(Analytics::HdcpXSource, QStringLiteral("Result"),
        source + QStringLiteral(" X ")
            + (ui->rbHDCPOn->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF")));
}

void DevInfoCore::initVRRData()
{
    updateVRRData();
    bool on = true;
    // A card without the mode (-2) keeps the form's Enable, the card's own default.
    deviceController->getVRRFollowMode(on);
    (on ? ui->rbVRROn : ui->rbVRROff)->setChecked(true);
    const auto send = [this](bool enable) {
        if (deviceController)
            deviceController->setVRRFollowMode(enable);
        analytics(Analytics::VRRDetection, QStringLiteral("Result"),
            enable ? QStringLiteral("On") : QStringLiteral("Off"));
    };
    connect(ui->rbVRROn, &QRadioButton::clicked, this, [send] { send(true); });
    connect(ui->rbVRROff, &QRadioButton::clicked, this, [send] { send(false); });
}

void DevInfoCore::updateVRRData()
{
    ui->lblVRRInfo->setText(
        tr2("LAB_VRR_SUGGESTION").arg(helpLink(vrrHelpAddress(), QStringLiteral("FAQ"))));
}

// ---------------------------------------------------------------------------------------------
// Audio channels

void DevInfoCore::initData()
{
    auto *hdmi = m_threads[0];
    auto *linein = m_threads[1];
    auto *headphone = m_threads[2];
    auto *mic = m_threads[3];
    Controller *c = deviceController;

    onNotifyDeviceState();
    updateAudioMuteStatus();
    ui->sliderHdmi->setRange(0, 20);
    closeLinein = CommonSettingManager::getInstance()->getClosePcLinein(deviceKey);
    c->getHDMIVolumeMute(hdmiMute);
    hdmi->updateHdmiMute(hdmiMute);
    c->getLineInVolumeMute(lineinMute);
    linein->updateLineinMute(lineinMute, closeLinein);

    int level = 0;
    c->getLineInVolume(level);
    linein->updateLineinVolume(level);
    lineinVolumeIndex = positionOf(lineinVolumeTable, level);
    level = 0;
    c->getHDMIVolume(level);
    hdmi->updateHdmiVolume(level);
    hdmiVolumeIndex = positionOf(hdmiVolumeTable, level);
    // A level the page cannot show is corrected to the top position.
    if (lineinVolumeIndex < 0) {
        lineinVolumeIndex = 20;
        linein->updateLineinVolume(0);
        linein->startRequest();
    }
    if (hdmiVolumeIndex < 0) {
        hdmiVolumeIndex = 20;
        hdmi->updateHdmiVolume(0);
        hdmi->startRequest();
    }
    ui->sliderHdmi->setValue(controllerConnected ? lineinVolumeIndex : hdmiVolumeIndex);
    sendGaV4AudioVolume(Analytics::HdmiInVolume, hdmiVolumeTable[hdmiVolumeIndex]);
    sendGaV4AudioVolume(Analytics::LineInVolume, lineinVolumeTable[lineinVolumeIndex]);
    connect(ui->sliderHdmi, &QSlider::valueChanged, this,
        [this](int p) { onSliderMoved(ui->sliderHdmi, p); });
    connect(ui->ckbHdmiMute, &QCheckBox::toggled, this, &DevInfoCore::onHdmiMuteToggled);

    ui->sliderHeadphone->setRange(0, 20);
    level = 0;
    c->getHeadphoneVolume(level);
    headphone->updateHeadphoneVolume(level);
    int position = positionOf(headphoneVolumeTable, level);
    if (position < 0) {
        headphone->updateHeadphoneVolume(0);
        headphone->startRequest();
        position = 20;
    }
    ui->sliderHeadphone->setValue(position);
    sendGaV4AudioVolume(Analytics::HeadphoneVolume, level);
    connect(ui->sliderHeadphone, &QSlider::valueChanged, this,
        [this](int p) { onSliderMoved(ui->sliderHeadphone, p); });
    bool mute = false;
    c->getHeadphoneVolumeMute(mute);
    setCheckedQuietly(ui->ckbHeadphoneMute, mute);
    headphone->updateHeadphoneMute(mute);
    connect(ui->ckbHeadphoneMute, &QCheckBox::toggled, this, [headphone](bool s) {
        headphone->updateHeadphoneMute(s);
        headphone->startRequest();
    });

    ui->sliderMic->setRange(0, 10);
    level = 19;
    c->getMicVolume(level);
    mic->updateMicVolume(level);
    position = positionOf(micVolumeTable, level);
    if (position < 0) {
        mic->updateMicVolume(19);
        mic->startRequest();
        position = 6;
    }
    {
        const bool blocked = ui->sliderMic->blockSignals(true);
        ui->sliderMic->setValue(position);
        ui->sliderMic->blockSignals(blocked);
    }
    sendGaV4AudioVolume(Analytics::MicVolume, level);
    connect(ui->sliderMic, &QSlider::valueChanged, this,
        [this](int p) { onSliderMoved(ui->sliderMic, p); });
    mute = false;
    c->getMicVolumeMute(mute);
    setCheckedQuietly(ui->ckbMicMute, mute);
    mic->updateMicMute(mute);
    connect(ui->ckbMicMute, &QCheckBox::toggled, this, [mic](bool s) {
        mic->updateMicMute(s);
        mic->startRequest();
    });
    for (QSlider *slider : { ui->sliderHdmi, ui->sliderHeadphone, ui->sliderMic })
        connect(slider, &QSlider::sliderReleased, this, [this] { sliderBusy = false; });

    ui->ckbClosePcLinein->setChecked(closeLinein);
    connect(ui->ckbClosePcLinein, &QCheckBox::toggled, this, [this, linein](bool s) {
        CommonSettingManager::getInstance()->updateClosePcLinein(deviceKey, s);
        closeLinein = s;
        linein->updateLineinMute(lineinMute, closeLinein);
        linein->startRequest();
    });

    // The remove-duplicate row is not offered; the panel moves up into its room.
    ui->ckbClosePcLinein->hide();
    ui->lblCloseLinein->hide();
    ui->tipClosePclinein->hide();
    ui->label_14->hide();
    ui->widgetOccupy->hide();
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
        if (auto *w = findChild<QWidget *>(QLatin1String(name)))
            w->move(position);
    }
}

void DevInfoCore::onSliderMoved(QSlider *slider, int p)
{
    // Busy only while the handle is held: a groove click or a key has no release to clear it.
    sliderBusy = slider->isSliderDown();
    QCheckBox *muteBox = nullptr;
    if (slider == ui->sliderHdmi) {
        if (controllerConnected) {
            lineinVolumeIndex = p;
            m_threads[1]->updateLineinVolume(lineinVolumeTable[p]);
            m_threads[1]->startRequest();
        } else {
            hdmiVolumeIndex = p;
            m_threads[0]->updateHdmiVolume(hdmiVolumeTable[p]);
            m_threads[0]->startRequest();
        }
        muteBox = ui->ckbHdmiMute;
    } else if (slider == ui->sliderHeadphone) {
        m_threads[2]->updateHeadphoneVolume(headphoneVolumeTable[p]);
        m_threads[2]->startRequest();
        muteBox = ui->ckbHeadphoneMute;
    } else {
        m_threads[3]->updateMicVolume(micVolumeTable[p]);
        m_threads[3]->startRequest();
        muteBox = ui->ckbMicMute;
    }
    if (p == slider->minimum())
        muteBox->setChecked(true);
    else if (muteBox->isChecked())
        muteBox->setChecked(false);
}

void DevInfoCore::onHdmiMuteToggled(bool s)
{
    if (controllerConnected) {
        lineinMute = s;
        m_threads[1]->updateLineinMute(s, closeLinein);
        m_threads[1]->startRequest();
    } else if (videoPresent) {
        hdmiMute = s;
        m_threads[0]->updateHdmiMute(s);
        m_threads[0]->startRequest();
    }
}

void DevInfoCore::updateConnectedState()
{
    if (!videoPresent) {
        setPixmapOf(ui->imgHdmiStatus, QStringLiteral(":/images/port_hdmi_d.png"));
        ui->imgHdmiStatus->setToolTip(tr2("LAB_HDMI_NOT_EXIST"));
    } else {
        setPixmapOf(ui->imgHdmiStatus,
            controllerConnected ? QStringLiteral(":/images/port_hdmi_mute.png")
                                : QStringLiteral(":/images/port_hdmi_on.png"));
        ui->imgHdmiStatus->setToolTip(tr2("LAB_HDMI_EXIST"));
    }
    setPixmapOf(ui->imgHeadphoneOutStatus,
        headsetConnected ? QStringLiteral(":/images/port_mic_on.png")
                         : QStringLiteral(":/images/port_mic_d.png"));
    ui->imgHeadphoneOutStatus->setToolTip(
        tr2(headsetConnected ? "LAB_HEADSET_EXIST" : "LAB_HEADSET_NOT_EXIST"));
    setPixmapOf(ui->imgLineinStatus,
        controllerConnected ? QStringLiteral(":/images/port_ctrler_on.png")
                            : QStringLiteral(":/images/port_ctrler_d.png"));
    ui->imgLineinStatus->setToolTip(tr2(controllerConnected ? "LAB_LR_EXIST" : "LAB_LR_NOT_EXIST"));

    bool rowEnabled = false;
    bool note = false;
    const char *caption = "LAB_HDMI_LR_IN";
    if (controllerConnected) {
        rowEnabled = true;
        caption = "LAB_LR_IN";
    } else if (videoPresent) {
        rowEnabled = !multiChannelSource;
        note = multiChannelSource;
        caption = "LAB_HDMI_IN";
    }
    ui->ckbHdmiMute->setEnabled(rowEnabled);
    ui->sliderHdmi->setEnabled(rowEnabled);
    ui->lblMultiChannelInfo->setVisible(note);
    ui->lblHdmiLinein->setText(tr2(caption));
    for (QWidget *w : std::initializer_list<QWidget *> {
             ui->ckbHeadphoneMute, ui->sliderHeadphone, ui->ckbMicMute, ui->sliderMic })
        w->setEnabled(headsetConnected);
}

void DevInfoCore::updateAudioMuteStatus()
{
    QScrollBar *bar = ui->scrollArea->verticalScrollBar();
    const int position = bar->value();
    if (controllerConnected)
        setCheckedQuietly(ui->ckbHdmiMute, lineinMute);
    else if (videoPresent)
        setCheckedQuietly(ui->ckbHdmiMute, hdmiMute);
    bar->setValue(position);
}

void DevInfoCore::updateAudioVolumeStatus()
{
    int position = -1;
    if (controllerConnected)
        position = lineinVolumeIndex;
    else if (videoPresent)
        position = hdmiVolumeIndex;
    if (position < 0)
        return;
    const bool blocked = ui->sliderHdmi->blockSignals(true);
    ui->sliderHdmi->setValue(position);
    ui->sliderHdmi->blockSignals(blocked);
}

void DevInfoCore::sendGaV4AudioVolume(const QString &event, int value)
{
    analytics(event, QStringLiteral("Value"), QString::fromLatin1(m_row.analyticsValue).arg(value));
}

// ---------------------------------------------------------------------------------------------
// Multi-channel

void DevInfoCore::initMultiAudioData()
{
    if (m_row.multiChannel == DevInfoRow::MultiChannel::RegionGate) {
        WybString version;
        deviceController->getAPVersion(version);
        const int firmware
            = DeviceStateWorker::versionToVerionNumber(QString::fromUtf8(version.getString()));
        const bool china = getSystemCountryCode() == QLatin1String("cn");
        m_multiNoteKey = china ? "LAB_MULTI_AUDIO_INFO_4" : "LAB_MULTI_AUDIO_INFO_3";
        const int threshold = DeviceStateWorker::versionToVerionNumber(
            china ? QStringLiteral("1.161.2.0") : QStringLiteral("1.1.2.0"));
        ui->lblMultiAudioInfo1->setText(tr2(m_multiNoteKey));
        const bool pass = firmware >= threshold;
        ui->widgetMultiAudioMethod->setEnabled(pass);
        ui->lblMultiAudioInfo1->setEnabled(pass);
        setPixmapOf(ui->imgFwVersion, pass ? kSuccessIcon : kErrorIcon);
        if (pass) {
            bool dolby = ui->ckbMultiAudio->isChecked();
            // A failed read keeps the form's state; the switch then shows what it showed.
            deviceController->getDolbyDevice(dolby);
            setCheckedQuietly(ui->ckbMultiAudio, dolby);
        }
    } else {
        updateMultiAudioData();
    }
    connect(ui->ckbMultiAudio, &QCheckBox::toggled, this, &DevInfoCore::onMultiChannelToggled);
}

void DevInfoCore::updateMultiAudioData()
{
    const int firmware = DeviceStateWorker::versionToVerionNumber(m_worker->getAPVersion());
    const bool firmwareOk
        = firmware >= DeviceStateWorker::versionToVerionNumber(kDolbyMinimumFirmware);
    const bool hdmiOk = m_worker->getHDMIVersion() != WybHDMIVersion14;
    const bool pass = firmwareOk && hdmiOk;
    ui->widgetMultiAudioMethod->setEnabled(pass);
    ui->lblMultiAudioInfo1->setEnabled(pass);
    ui->lblMultiAudioInfo2->setEnabled(pass);
    setPixmapOf(ui->imgFwVersion, firmwareOk ? kSuccessIcon : kErrorIcon);
    setPixmapOf(ui->imgHdmiVersion, hdmiOk ? kSuccessIcon : kErrorIcon);
    if (pass)
        setCheckedQuietly(ui->ckbMultiAudio, m_worker->getDolbyDevice());
}

void DevInfoCore::onMultiChannelToggled(bool checked)
{
    const QString processes = wyb::platform::Platform::processList().report();
    if (processes.contains(kRecordingApp)) {
        setCheckedQuietly(ui->ckbMultiAudio, !checked);
        QPointer<DevInfoCore> self(this);
        QPointer<DlgTipMessageBox> box = new DlgTipMessageBox(this);
        box->raise();
        box->showCloseTelvaroMessage(kRecordingApp);
        box->exec();
        if (self && box)
            box->deleteLater();
        return;
    }
    emit notifyMultiChannelChanged();
    auto *wait = new DlgDebugMessageBox(this);
    wait->activateWindow();
    wait->raise();
    wait->show();
    monitorTimer->stop();
    QTimer::singleShot(Delays::scaledMs(kDolbySendMs), Qt::PreciseTimer, this, [this, checked] {
        if (deviceController)
            deviceController->setDolbyDevice(checked);
    });
    QPointer<DlgDebugMessageBox> box(wait);
    QTimer::singleShot(
        Delays::scaledMs(kDolbyReattachMs), Qt::CoarseTimer, this, [this, box, checked] {
            if (box) {
                box->close();
                box->deleteLater();
            }
            updateDeviceController();
            if (m_row.multiChannel == DevInfoRow::MultiChannel::WorkerGate) {
                handControllerToThreads();
                m_worker->setDolbyDevice(checked);
            } else {
                m_worker->setupController(deviceController);
            }
            startPoll();
        });
}

// ---------------------------------------------------------------------------------------------
// USB speed and old firmware

void DevInfoCore::initUsbData()
{
    WybUSBForceSpeed speed = WybUSBForceSpeed1;
    if (deviceController->getForceSpeed(speed) == 0 && speed == WybUSBForceSpeed3)
        ui->rbUsb10G->setChecked(true);
    else
        ui->rbUsb5G->setChecked(true);
    connect(ui->rbUsb5G, &QRadioButton::clicked, this, [this] { changeUsbSpeed(1); });
    connect(ui->rbUsb10G, &QRadioButton::clicked, this, [this] { changeUsbSpeed(3); });
}

void DevInfoCore::changeUsbSpeed(int speed)
{
    emit notifyChangedUsbSpeed();
    if (deviceController)
        deviceController->setForceSpeed(static_cast<WybUSBForceSpeed>(speed));
    QPointer<DlgDebugMessageBox> box = new DlgDebugMessageBox(this);
    QTimer::singleShot(Delays::scaledMs(kUsbReconnectMs), this, [this, box] {
        if (box) {
            box->close();
            box->deleteLater();
        }
        updateDeviceController();
        handControllerToThreads();
        startPoll();
    });
    box->activateWindow();
    box->raise();
    // Nothing of the page is touched after the box: the page may have gone with its device
    // while the box ran, taking the box and the pending re-fetch with it.
    box->exec();
}

void DevInfoCore::checkOldVersion(const QString &version)
{
    if (version != kOldFirmware)
        return;
    QTimer::singleShot(
        Delays::scaledMs(kOldFirmwareDelayMs), this, &DevInfoCore::showOldFirmwareReminder);
}

void DevInfoCore::showOldFirmwareReminder()
{
    QPointer<DevInfoCore> self(this);
    QPointer<DlgTipOldVersionMessageBox> box = new DlgTipOldVersionMessageBox(this);
    box->activateWindow();
    box->raise();
    box->exec();
    if (!self)
        return; // the page went with its device while the reminder was up
    if (box)
        box->deleteLater();
    emit notifyExitApp();
}

// ---------------------------------------------------------------------------------------------
// Form

DevInfoCore::Section &DevInfoCore::addSection(const char *name, const char *iconName,
    const char *lineName, const char *titleName, int bodyHeight, int delta, bool fixedBody)
{
    QWidget *contents = ui->scrollAreaWidgetContents;
    Section s;
    s.delta = delta;
    const QByteArray n(name);
    s.title = make<QWidget>(contents, QByteArray("widget" + n + "Title").constData());
    s.title->setMinimumSize(566, 24);
    label(s.title, iconName, QRect(0, 0, 24, 24), kIcon);
    rule(s.title, lineName, QRect(0, 23, 566, 1));
    auto *title = label(s.title, titleName, QRect(24, 0, 501, 24), kTitle);
    Q_UNUSED(title);
    s.expandDown = make<QCheckBox>(contents, QByteArray("ckbExpandDown" + n).constData());
    s.expandDown->setMinimumSize(566, 24);
    s.expandDown->setMaximumHeight(24);
    s.expandDown->setStyleSheet(QLatin1String(kExpandBar));
    s.expandDown->setFocusPolicy(Qt::NoFocus);
    s.body = make<QWidget>(contents, QByteArray("widget" + n).constData());
    s.body->setMinimumSize(566, bodyHeight);
    if (fixedBody)
        s.body->setMaximumHeight(bodyHeight);
    s.collapse
        = make<QCheckBox>(s.body, QByteArray("ckbExpand" + n).constData(), QRect(542, 0, 24, 24));
    s.collapse->setChecked(true);
    s.collapse->setStyleSheet(QLatin1String(kCollapse));
    s.collapse->setFocusPolicy(Qt::NoFocus);
    ui->verticalLayout->addWidget(s.title);
    ui->verticalLayout->addWidget(s.expandDown);
    ui->verticalLayout->addWidget(s.body);
    ui->verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_sections.push_back(s);
    return m_sections.back();
}

void DevInfoCore::setupForm()
{
    resize(614, 432);
    setStyleSheet(QLatin1String(kPageStyle));
    ui->scrollArea = make<QScrollArea>(this, "scrollArea", QRect(12, 12, 585, 408));
    ui->scrollArea->setWidgetResizable(true);
    ui->scrollArea->setFrameShape(QFrame::NoFrame);
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{margin:0px;padding:0px;border:0px;background:transparent;}"));
    ui->scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents{background:transparent;}"));
    if (m_row.layout == DevInfoRow::Layout::Sections)
        buildSectionsForm();
    else
        buildBlocksForm();
    ui->scrollArea->setWidget(ui->scrollAreaWidgetContents);
    ui->scrollArea->viewport()->setAutoFillBackground(false);
    retranslateForm();
}

void DevInfoCore::buildBlocksForm()
{
    QWidget *contents = ui->scrollAreaWidgetContents;
    contents->setMinimumHeight(m_row.formHeight);
    int hdcpTop = 0;
    if (m_row.layout == DevInfoRow::Layout::Blocks) {
        auto *input = make<QWidget>(
            contents, "widgetCurrentlUsedInfo", QRect(0, 0, 566, m_row.blockInputHeight));
        label(input, "label_9", QRect(0, 0, 24, 24), kIcon);
        ui->text(label(input, "label_10", QRect(24, 0, 542, 24), kTitle), "LAB_CURRENT_INFO");
        rule(input, "line_2", QRect(0, 24, 566, 1));
        buildInputBody(input, 30);
        // A 78 px input block ends where the occupied-program row begins, so the row is never
        // seen; hidden, it also stays out of what a screen reader announces.
        if (ui->label_14->y() >= m_row.blockInputHeight) {
            ui->label_14->hide();
            ui->widgetOccupy->hide();
        }
        hdcpTop = m_row.blockHdcpTop;
    }

    auto *hdcp = make<QWidget>(contents, "widgetHDCP", QRect(0, hdcpTop, 566, 184));
    label(hdcp, "label", QRect(0, 0, 24, 24), kIcon);
    label(hdcp, "label_2", QRect(24, 0, 542, 24), kTitle)->setText(QStringLiteral("HDCP"));
    rule(hdcp, "line", QRect(0, 24, 566, 1));
    buildHdcpBody(hdcp, 47, "label_36", "horizontalLayout_2");
}

void DevInfoCore::buildSectionsForm()
{
    QWidget *contents = ui->scrollAreaWidgetContents;
    contents->setMinimumHeight(m_row.formHeight);
    if (m_row.fixedMaximum)
        contents->setMaximumHeight(m_row.formHeight);
    ui->verticalLayout = new QVBoxLayout(contents);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout->setSpacing(0);

    if (m_row.multiPort) {
        Section &input
            = addSection("CurrentlUsedInfo", "label_7", "lineCurrentUsedInfo", "label_8", 102, 102);
        ui->text(input.title->findChild<QLabel *>(QStringLiteral("label_8")), "LAB_CURRENT_INFO");
        buildMultiPortInput(input.body);
        input.collapse->raise();
        Section &source = addSection("Source", "label_30", "lineSourceMode", "label_31", 44, 44);
        ui->text(source.title->findChild<QLabel *>(QStringLiteral("label_31")), "LAB_SOURCE_MODE");
        buildSourceModeBody(source.body);
        source.collapse->raise();
        Section &occupy = addSection("Occupy", "label_23", "lineOccupy", "label_24", 102, 78);
        occupy.body->setObjectName(QStringLiteral("widgetOccupyInfo"));
        ui->text(occupy.title->findChild<QLabel *>(QStringLiteral("label_24")),
            "LAB_VIDEO_OCCUPIED_AP_IFO");
        buildOccupyBody(occupy.body);
        occupy.collapse->raise();
        ui->occupySpacer
            = ui->verticalLayout->itemAt(ui->verticalLayout->count() - 1)->spacerItem();
    } else {
        Section &input
            = addSection("CurrentlUsedInfo", "label_7", "lineCurrentUsedInfo", "label_8", 78, 54);
        ui->text(input.title->findChild<QLabel *>(QStringLiteral("label_8")), "LAB_CURRENT_INFO");
        buildInputBody(input.body, 6);
        input.collapse->raise();
    }
    if (m_row.headphone) {
        Section &audio
            = addSection("AudioSetting", "label_9", "lineAudioSetting", "label_10", 84, 60);
        ui->text(audio.title->findChild<QLabel *>(QStringLiteral("label_10")),
            "LAB_DEVICE_AUDIO_SETTING");
        buildHeadphoneBody(audio.body);
        audio.collapse->raise();
    }

    const bool audioNames = m_row.audio;
    if (m_row.audio) {
        Section &audio
            = addSection("AudioSetting", "label_9", "lineAudioSetting", "label_10", 419, 395);
        ui->text(audio.title->findChild<QLabel *>(QStringLiteral("label_10")),
            "LAB_DEVICE_AUDIO_SETTING");
        buildAudioBody(audio.body);
        audio.collapse->raise();
    }
    if (m_row.multiChannel != DevInfoRow::MultiChannel::None) {
        const bool g2 = m_row.multiChannel == DevInfoRow::MultiChannel::WorkerGate;
        Section &multi = addSection("MultiAudio", g2 ? "label_26" : "label_28", "lineMultiAudio",
            g2 ? "label_27" : "label_29", 100, 66, true);
        ui->text(multi.title->findChild<QLabel *>(QLatin1String(g2 ? "label_27" : "label_29")),
            "LAB_MULTI_CHANNEL_SETTINGS");
        buildMultiBody(multi.body);
        multi.collapse->raise();
    }

    Section &hdcp = addSection("Hdcp", "label_16", "lineCurrentUsedInfo_3", "label_18", 161, 137);
    hdcp.title->findChild<QLabel *>(QStringLiteral("label_18"))->setText(QStringLiteral("HDCP"));
    auto *info = make<QPushButton>(hdcp.title, "btnHdcpInfo", QRect(542, 0, 24, 24));
    info->setStyleSheet(QLatin1String(kInfoButton));
    info->setFocusPolicy(Qt::NoFocus);
    ui->toolTip(info, "LAB_HDCP_FUNCTION_INFO");
    buildHdcpBody(hdcp.body, 14, "label_37", "horizontalLayout_3");
    hdcp.collapse->raise();

    if (m_row.quality != DevInfoRow::Quality::None) {
        Section &quality = addSection("Quality", "label_22", "lineCurrentUsedInfo_6", "label_23",
            m_row.qualityBodyHeight, m_row.qualityDelta, true);
        ui->text(
            quality.title->findChild<QLabel *>(QStringLiteral("label_23")), m_row.qualityTitleKey);
        buildQualityBody(quality.body);
        quality.collapse->raise();
    }
    if (m_row.vrr) {
        Section &vrr = addSection("VRR", audioNames ? "label_24" : "label_22",
            audioNames ? "lineCurrentUsedInfo_7" : "lineVRR", audioNames ? "label_25" : "label_23",
            101, 77);
        ui->text(
            vrr.title->findChild<QLabel *>(QLatin1String(audioNames ? "label_25" : "label_23")),
            "LAB_VRR_ADJUSTMENT");
        buildVrrBody(vrr.body);
        vrr.collapse->raise();
    }
    if (m_row.usbSpeed) {
        Section &usb = addSection("Usb", "label_22", "lineCurrentUsedInfo_6", "label_23", 52, 28);
        ui->text(usb.title->findChild<QLabel *>(QStringLiteral("label_23")), "LAB_EXPERIMENTS");
        buildUsbBody(usb.body);
        usb.collapse->raise();
    }
    ui->verticalLayout->addStretch(1);
}

void DevInfoCore::buildInputBody(QWidget *body, int top)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ui->text(
        label(body, "label_11", QRect(0, top, 188, 24), kCaption, right), "LAB_VIDEO_SIGNAL_INFO");
    ui->video = label(body, m_row.videoLabel, QRect(212, top, 354, 24), kCaption);
    ui->text(label(body, "label_12", QRect(0, top + 24, 188, 24), kShaded, right),
        "LAB_AUDIO_SIGNAL_INFO");
    label(body, "label_13", QRect(188, top + 24, 24, 24), kShaded);
    ui->audio = label(body, m_row.audioLabel, QRect(212, top + 24, 354, 24), kShaded);
    ui->label_14 = label(body, "label_14", QRect(0, top + 48, 188, 24), kCaption, right);
    ui->text(ui->label_14, "LAB_VIDEO_OCCUPIED_AP_IFO");
    ui->widgetOccupy = make<QWidget>(body, "widgetOccupy", QRect(212, top + 48, 354, 24));
    auto *row = rowLayout(ui->widgetOccupy,
        m_row.layout == DevInfoRow::Layout::Blocks ? "horizontalLayout_3" : "horizontalLayout_4");
    ui->lblOccupied = make<QLabel>(ui->widgetOccupy, "lblOccupied");
    ui->lblOccupied->setStyleSheet(QLatin1String(kCaption));
    ui->text(ui->lblOccupied, "LAB_NO_VIDEO_OCCUPIED");
    row->addWidget(ui->lblOccupied);
    row->addSpacing(18);
    ui->btnHelp = make<QPushButton>(ui->widgetOccupy, "btnHelp");
    ui->btnHelp->setFixedSize(24, 24);
    ui->btnHelp->setFocusPolicy(Qt::NoFocus);
    ui->btnHelp->setStyleSheet(QLatin1String(kHelpButton));
    ui->toolTip(ui->btnHelp, "LAB_VIDEO_OCCUPIED_TOOL_TIP");
    row->addWidget(ui->btnHelp);
    row->addSpacing(18);
    ui->btnRefresh = make<QPushButton>(ui->widgetOccupy, "btnRefresh");
    ui->btnRefresh->setFixedSize(20, 20);
    ui->btnRefresh->setStyleSheet(QLatin1String(kRefreshButton));
    ui->btnRefresh->setProperty("cssClass", QStringLiteral("restorebtn00"));
    row->addWidget(ui->btnRefresh);
    row->addStretch(1);
}

void DevInfoCore::buildHdcpBody(
    QWidget *body, int top, const char *captionName, const char *rowLayoutName)
{
    // The rows sit 14 px below the block's top on the sectioned forms and under the title
    // line on the block forms; the suggestion and the switch keep their distance below.
    const bool blocks = m_row.layout != DevInfoRow::Layout::Sections;
    auto *source
        = make<QWidget>(body, "widgetSourceDevice", QRect(24, top, blocks ? 566 : 518, 26));
    auto *sourceRow = rowLayout(source, rowLayoutName);
    auto *caption = make<QLabel>(source, captionName);
    caption->setStyleSheet(QLatin1String(kCaption));
    ui->text(caption, "LAB_VIDEO_AUDIO_SOURCE_DEVICE");
    sourceRow->addWidget(caption);
    sourceRow->addSpacing(20);
    ui->cbSourceDevice = make<QComboBox>(source, "cbSourceDevice");
    ui->cbSourceDevice->setMinimumSize(225, 26);
    ui->cbSourceDevice->setFocusPolicy(Qt::NoFocus);
    ui->cbSourceDevice->setFrame(false);
    ui->cbSourceDevice->setStyleSheet(QLatin1String(kCombo));
    for (int i = 0; i < 4; ++i)
        ui->cbSourceDevice->addItem(QString());
    sourceRow->addWidget(ui->cbSourceDevice);
    sourceRow->addStretch(1);

    ui->lblHdcpInfo = make<QLabel>(body, "lblHdcpInfo", QRect(24, blocks ? 88 : 65, 518, 60));
    ui->lblHdcpInfo->setStyleSheet(QStringLiteral("color:#ffffff;font-size:13px;"));
    openLinksOutside(ui->lblHdcpInfo);

    auto *setting
        = make<QWidget>(body, "widgetHDCPSetting", QRect(24, blocks ? 160 : 137, 541, 24));
    setting->setStyleSheet(QLatin1String(kRadio));
    auto *settingRow = rowLayout(setting, "horizontalLayout");
    ui->text(label(setting, "label_3", {}, kGrey, Qt::AlignRight | Qt::AlignVCenter),
        "LAB_SOFTWARE_SETTING");
    settingRow->addWidget(setting->findChild<QLabel *>(QStringLiteral("label_3")));
    settingRow->addSpacing(60);
    ui->rbHDCPOn = make<QRadioButton>(setting, "rbHDCPOn");
    ui->rbHDCPOn->setFocusPolicy(Qt::NoFocus);
    settingRow->addWidget(ui->rbHDCPOn);
    settingRow->addSpacing(60);
    ui->rbHDCPOff = make<QRadioButton>(setting, "rbHDCPOff");
    ui->rbHDCPOff->setFocusPolicy(Qt::NoFocus);
    (m_row.formHdcpOn ? ui->rbHDCPOn : ui->rbHDCPOff)->setChecked(true);
    settingRow->addWidget(ui->rbHDCPOff);
    settingRow->addStretch(1);

    if (blocks) {
        auto *info = make<QPushButton>(body, "btnHdcpInfo", QRect(542, 0, 24, 24));
        info->setStyleSheet(QLatin1String(kInfoButton));
        info->setFocusPolicy(Qt::NoFocus);
        ui->toolTip(info, "LAB_HDCP_FUNCTION_INFO");
    }
}

void DevInfoCore::buildVrrBody(QWidget *body)
{
    const bool audioNames = m_row.audio;
    auto *setting = make<QWidget>(body, "widgetVRRSetting", QRect(24, 14, 541, 24));
    setting->setStyleSheet(QLatin1String(kRadio));
    auto *row = rowLayout(setting, audioNames ? "horizontalLayout_9" : "horizontalLayout_7");
    auto *caption = label(
        setting, audioNames ? "label_15" : "label_5", {}, kGrey, Qt::AlignRight | Qt::AlignVCenter);
    ui->text(caption, "LAB_AUTO_VRR");
    row->addWidget(caption);
    row->addSpacing(60);
    ui->rbVRROn = make<QRadioButton>(setting, "rbVRROn");
    ui->rbVRROn->setFocusPolicy(Qt::NoFocus);
    ui->rbVRROn->setChecked(true);
    ui->text(ui->rbVRROn, "LAB_ON");
    row->addWidget(ui->rbVRROn);
    row->addSpacing(60);
    ui->rbVRROff = make<QRadioButton>(setting, "rbVRROff");
    ui->rbVRROff->setFocusPolicy(Qt::NoFocus);
    ui->text(ui->rbVRROff, "LAB_OFF");
    row->addWidget(ui->rbVRROff);
    row->addStretch(1);
    ui->lblVRRInfo = make<QLabel>(body, "lblVRRInfo", QRect(24, 65, 518, 24));
    ui->lblVRRInfo->setStyleSheet(QStringLiteral("color:#ffffff;font-size:13px;"));
    ui->lblVRRInfo->setScaledContents(true);
    openLinksOutside(ui->lblVRRInfo);
    if (audioNames)
        ui->text(ui->lblVRRInfo, "LAB_VRR_SUGGESTION");
}

void DevInfoCore::buildAudioBody(QWidget *body)
{
    auto *board = label(body, "bgAudioBoard", QRect(0, 13, 187, 87), "");
    setPixmapOf(board, QStringLiteral(":/images/device_audio_status_board.svg"));
    auto *status
        = label(body, "lblDeviceAudioStatus", QRect(3, 14, 181, 40), kCaption, Qt::AlignCenter);
    status->setWordWrap(true);
    ui->text(status, "LAB_DEVICE_AUDIO_STATUS");
    ui->imgHdmiStatus = label(body, "imgHdmiStatus", QRect(10, 55, 45, 40), "");
    setPixmapOf(ui->imgHdmiStatus, QStringLiteral(":/images/port_hdmi_d.png"));
    ui->imgHeadphoneOutStatus = label(body, "imgHeadphoneOutStatus", QRect(71, 55, 45, 40), "");
    setPixmapOf(ui->imgHeadphoneOutStatus, QStringLiteral(":/images/port_mic_d.png"));
    ui->imgLineinStatus = label(body, "imgLineinStatus", QRect(132, 55, 45, 40), "");
    setPixmapOf(ui->imgLineinStatus, QStringLiteral(":/images/port_ctrler_d.png"));
    label(body, "bgDeviceVolumn", QRect(197, 13, 341, 403), "background-color:#262626;");

    ui->ckbClosePcLinein = make<QCheckBox>(body, "ckbClosePcLinein", QRect(272, 30, 165, 46));
    ui->ckbClosePcLinein->setText(
        QString(m_row.closeLineinSpaces, QLatin1Char(' ')) + QStringLiteral("11"));
    ui->ckbClosePcLinein->setStyleSheet(QLatin1String(kRemoveBox));
    ui->ckbClosePcLinein->setFocusPolicy(Qt::NoFocus);
    ui->lblCloseLinein = label(body, "lblCloseLinein", QRect(301, 30, 136, 46),
        "color:rgba(153,153,153,1);font-size:12px;");
    ui->text(ui->lblCloseLinein, "LAB_CLOSE_PC_LINE_IN_CONTANT");
    ui->tipClosePclinein = make<QPushButton>(body, "tipClosePclinein", QRect(442, 41, 24, 24));
    ui->tipClosePclinein->setStyleSheet(QLatin1String(kInfoButton));
    ui->toolTip(ui->tipClosePclinein, "LAB_DUAL_VOICE_TOOLTIP");

    auto picture = [body](const char *name, const QRect &r, const char *image) {
        auto *l = label(body, name, r, "");
        l->setPixmap(QPixmap(QLatin1String(image)));
        return l;
    };
    auto channel = [&](const char *muteName, const char *muteImage, const char *sliderName,
                       const char *trackName, int y) {
        auto *track = picture(
            trackName, QRect(321, y + 12, 160, 14), ":/images/sliderbar_style1_basemap_c.svg");
        Q_UNUSED(track);
        auto *mute = make<QCheckBox>(body, muteName, QRect(277, y, 30, 30));
        mute->setStyleSheet(muteStyle(muteImage));
        mute->setFocusPolicy(Qt::NoFocus);
        auto *slider = make<QSlider>(body, sliderName, QRect(316, y + 4, 170, 18));
        slider->setOrientation(Qt::Horizontal);
        slider->setMaximum(20);
        slider->setValue(10);
        slider->setStyleSheet(QLatin1String(kSlider));
        return std::make_pair(mute, slider);
    };
    const auto grey = "color:rgba(153,153,153,1);font-size:13px;";
    picture("imgHdmi", QRect(208, 84, 48, 48), ":/images/ic_hdmi_controller_input.svg");
    ui->lblHdmiLinein = label(body, "lblHdmiLinein", QRect(277, 99, 281, 17), grey);
    ui->text(ui->lblHdmiLinein, "LAB_HDMI_LR_IN");
    std::tie(ui->ckbHdmiMute, ui->sliderHdmi)
        = channel("ckbHdmiMute", "ic_hdmi_volume", "sliderHdmi", "bgSliderHdmi", 122);
    ui->lblMultiChannelInfo = label(body, "lblMultiChannelInfo",
        QRect(277, m_row.multiChannelInfoY, 251, m_row.multiChannelInfoHeight),
        "color:rgb(220,34,38);font-size:13px;");
    ui->lblMultiChannelInfo->setWordWrap(true);
    ui->text(ui->lblMultiChannelInfo, "LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME");
    auto *line = make<QFrame>(body, "line_1", QRect(208, 205, 320, 1));
    line->setStyleSheet(QStringLiteral("background-color:rgba(153,153,153,1);"));
    picture("imgMicHeadphone", QRect(208, 219, 48, 48), ":/images/ic_headset_type.svg");
    ui->text(label(body, "lblHeadsetType", QRect(277, 234, 231, 17), grey), "LAB_HEADSET_TYPE");
    ui->text(label(body, "lblHeadsetphones", QRect(277, 269, 231, 17), grey), "LAB_HEADPHONE");
    std::tie(ui->ckbHeadphoneMute, ui->sliderHeadphone) = channel(
        "ckbHeadphoneMute", "ic_headsetphones", "sliderHeadphone", "bgSliderHeadphone", 294);
    ui->text(label(body, "lblMicphone", QRect(277, 343, 231, 17), grey), "LAB_MICPHONE");
    std::tie(ui->ckbMicMute, ui->sliderMic)
        = channel("ckbMicMute", "ic_micphone", "sliderMic", "bgSliderMic", 368);
}

void DevInfoCore::buildMultiBody(QWidget *body)
{
    const bool g2 = m_row.multiChannel == DevInfoRow::MultiChannel::WorkerGate;
    ui->widgetMultiAudioMethod
        = make<QWidget>(body, "widgetMultiAudioMethod", QRect(24, 14, 541, 30));
    ui->widgetMultiAudioMethod->setFixedHeight(30);
    auto *row = rowLayout(ui->widgetMultiAudioMethod, "horizontalLayout_26");
    auto *caption = make<QLabel>(ui->widgetMultiAudioMethod, "label_45");
    caption->setFixedSize(150, 24);
    caption->setStyleSheet(QLatin1String(kMultiText));
    ui->text(caption, "LAB_MULTI_CHANNEL");
    row->addWidget(caption);
    ui->ckbMultiAudio = make<QCheckBox>(ui->widgetMultiAudioMethod, "ckbMultiAudio");
    ui->ckbMultiAudio->setMaximumSize(300, 24);
    ui->ckbMultiAudio->setFocusPolicy(Qt::NoFocus);
    ui->ckbMultiAudio->setChecked(true);
    ui->ckbMultiAudio->setStyleSheet(QLatin1String(kSwitch));
    ui->text(ui->ckbMultiAudio, "LAB_ENABLE");
    row->addWidget(ui->ckbMultiAudio);
    row->addStretch(1);

    auto requirement = [&](const char *rowName, const char *layoutName, int y, const char *iconName,
                           const char *textName, const char *key) {
        auto *w = make<QWidget>(body, rowName, QRect(145, y, 415, 24));
        w->setFixedHeight(24);
        auto *l = rowLayout(w, layoutName);
        auto *icon = make<QLabel>(w, iconName);
        icon->setMinimumSize(24, 24);
        icon->setMaximumSize(24, 24);
        icon->setScaledContents(true);
        icon->setAlignment(Qt::AlignCenter);
        setPixmapOf(icon, kSuccessIcon);
        l->addWidget(icon);
        l->addSpacing(5);
        auto *text = make<QLabel>(w, textName);
        text->setMinimumSize(380, 24);
        text->setMaximumHeight(24);
        text->setWordWrap(true);
        text->setStyleSheet(QLatin1String(kMultiText));
        if (key)
            ui->text(text, key);
        l->addWidget(text);
        l->addStretch(1);
        return std::make_pair(icon, text);
    };
    std::tie(ui->imgFwVersion, ui->lblMultiAudioInfo1)
        = requirement("widgetFWVersion", "horizontalLayout_2", 46, "imgFwVersion",
            "lblMultiAudioInfo1", g2 ? "LAB_MULTI_AUDIO_INFO_1" : "LAB_MULTI_AUDIO_INFO_3");
    if (g2) {
        std::tie(ui->imgHdmiVersion, ui->lblMultiAudioInfo2)
            = requirement("widgetHdmiVersion", "horizontalLayout_5", 72, "imgHdmiVersion",
                "lblMultiAudioInfo2", "LAB_MULTI_AUDIO_INFO_2");
    }
}

void DevInfoCore::buildUsbBody(QWidget *body)
{
    auto *setting = make<QWidget>(body, "widgetUsbSetting", QRect(24, 14, 541, 24));
    setting->setStyleSheet(QLatin1String(kRadio));
    auto *row = rowLayout(setting, "horizontalLayout_7");
    auto *caption = label(setting, "label_5", {}, kGrey, Qt::AlignRight | Qt::AlignVCenter);
    ui->text(caption, "LAB_USB_BETA");
    row->addWidget(caption);
    row->addSpacing(60);
    ui->rbUsb5G = make<QRadioButton>(setting, "rbUsb5G");
    ui->rbUsb5G->setFocusPolicy(Qt::NoFocus);
    ui->rbUsb5G->setChecked(true);
    ui->text(ui->rbUsb5G, "LAB_USB_5G");
    row->addWidget(ui->rbUsb5G);
    row->addSpacing(60);
    ui->rbUsb10G = make<QRadioButton>(setting, "rbUsb10G");
    ui->rbUsb10G->setFocusPolicy(Qt::NoFocus);
    ui->text(ui->rbUsb10G, "LAB_USB_10G");
    row->addWidget(ui->rbUsb10G);
    row->addStretch(1);
}

void DevInfoCore::retranslateForm()
{
    setWindowTitle(tr2("Form"));
    for (const auto &[widget, key] : ui->texts) {
        if (auto *l = qobject_cast<QLabel *>(widget))
            l->setText(tr2(key));
        else if (auto *b = qobject_cast<QAbstractButton *>(widget))
            b->setText(tr2(key));
    }
    for (const auto &[widget, key] : ui->toolTips)
        widget->setToolTip(tr2(key));
    if (ui->video) {
        ui->video->setText(QStringLiteral("N/A"));
        ui->audio->setText(QStringLiteral("N/A"));
    }
    for (int i = 0; i < 4 && m_row.multiPort; ++i) {
        ui->hdmi[i]->setText(QStringLiteral("HDMI-A"));
        ui->videos[i]->setText(QStringLiteral("N/A"));
        ui->audios[i]->setText(QStringLiteral("N/A"));
    }
    if (ui->cbPcFreeQuality) {
        static const char *const qualities[] = { "LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL" };
        const bool h264 = m_row.quality == DevInfoRow::Quality::H264;
        for (int i = 0; i < ui->cbPcFreeQuality->count(); ++i)
            ui->cbPcFreeQuality->setItemText(i, tr2(qualities[h264 ? i + 1 : i]));
        ui->cbPcFreeQuality->setCurrentIndex(0);
    }
    if (ui->cbCompressionFormat)
        ui->cbCompressionFormat->setCurrentIndex(0);
    if (ui->lblHelp)
        ui->lblHelp->clear();
    ui->rbHDCPOn->setText(QString());
    ui->rbHDCPOff->setText(QString());
    ui->lblHdcpInfo->setText(QString());
    static const char *const items[]
        = { "LAB_PS4_PS5", "LAB_IPHONE_IPAD_ANDROID", "LAB_XBOX_SWITCH", "LAB_OTHER" };
    for (int i = 0; i < 4; ++i)
        ui->cbSourceDevice->setItemText(i, tr2(items[i]));
    // The form's retranslation ends on the first item, as a freshly built form does.
    ui->cbSourceDevice->setCurrentIndex(0);
    AccessibleNames::refresh(this);
}

// ---------------------------------------------------------------------------------------------
// The serial-class card

void DevInfoCore::delayedLookup()
{
    auto *bridge = UtilityToolSdkManager::getInstance();
    bridge->removeDeviceController();
    // The path the bridge writes back is not kept: there is no second lookup.
    QString id = modelId;
    deviceController = bridge->getDeviceController(id, deviceKey, QString());
    if (deviceController)
        initHdcpData();
}

// ---------------------------------------------------------------------------------------------
// Headphone section

void DevInfoCore::buildHeadphoneBody(QWidget *body)
{
    ui->text(label(body, "lblHeadsetphones", QRect(24, 14, 311, 17),
                 "color:rgba(153,153,153,1);font-size:13px;"),
        "LAB_HEADPHONE");
    auto *track = label(body, "bgSliderHeadphone", QRect(80, 65, 210, 14), "");
    track->setPixmap(QPixmap(QStringLiteral(":/images/sliderbar_style1_basemap_c.svg")));
    track->setScaledContents(true);
    ui->ckbHeadphoneMute = make<QCheckBox>(body, "ckbHeadphoneMute", QRect(24, 50, 30, 30));
    ui->ckbHeadphoneMute->setStyleSheet(muteStyle("ic_headsetphones"));
    ui->ckbHeadphoneMute->setFocusPolicy(Qt::NoFocus);
    ui->sliderHeadphone = make<QSlider>(body, "sliderHeadphone", QRect(75, 57, 220, 18));
    ui->sliderHeadphone->setOrientation(Qt::Horizontal);
    ui->sliderHeadphone->setRange(0, 20);
    ui->sliderHeadphone->setPageStep(1);
    ui->sliderHeadphone->setValue(10);
    ui->sliderHeadphone->setStyleSheet(QLatin1String(kSlider));
    ui->sliderHeadphone->raise();
}

void DevInfoCore::initHeadphone()
{
    onNotifyDeviceState();
    int minimum = 0, maximum = 0, step = 0, volume = 0;
    const bool range = deviceController->getHeadphoneVolumeRange(minimum, maximum, step) == 0;
    const bool level = deviceController->getHeadphoneVolume(volume) == 0;
    {
        const QSignalBlocker block(ui->sliderHeadphone);
        if (range) {
            ui->sliderHeadphone->setRange(minimum, maximum);
            ui->sliderHeadphone->setSingleStep(step);
        }
        if (level)
            ui->sliderHeadphone->setValue(volume);
    }
    connect(ui->sliderHeadphone, &QSlider::valueChanged, this, &DevInfoCore::onHeadphoneVolume);
    bool mute = false;
    if (deviceController->getHeadphoneVolumeMute(mute) == 0)
        setCheckedQuietly(ui->ckbHeadphoneMute, mute);
    connect(ui->ckbHeadphoneMute, &QCheckBox::toggled, this, &DevInfoCore::onHeadphoneMute);
}

// The slider's minimum means muted: reaching it mutes, leaving it unmutes.
void DevInfoCore::onHeadphoneVolume(int value)
{
    m_headphoneThread->setupController(deviceController);
    m_headphoneThread->updateHeadphoneVolume(value);
    const bool atMinimum = value == ui->sliderHeadphone->minimum();
    if (atMinimum && !ui->ckbHeadphoneMute->isChecked())
        ui->ckbHeadphoneMute->setChecked(true);
    else if (!atMinimum && ui->ckbHeadphoneMute->isChecked())
        ui->ckbHeadphoneMute->setChecked(false);
    m_headphoneThread->startRequest();
}

void DevInfoCore::onHeadphoneMute(bool mute)
{
    m_headphoneThread->setupController(deviceController);
    m_headphoneThread->updateHeadphoneVolume(ui->sliderHeadphone->value());
    m_headphoneThread->updateHeadphoneVolumeMute(mute);
    m_headphoneThread->startRequest();
}

// ---------------------------------------------------------------------------------------------
// Encoder quality and recording codec

void DevInfoCore::buildQualityBody(QWidget *body)
{
    const bool codec = m_row.quality == DevInfoRow::Quality::CodecAndQuality;
    auto comboRow = [&](const char *rowName, const char *layoutName, int y, const char *captionName,
                        const char *key, const char *comboName) {
        auto *w = make<QWidget>(body, rowName, QRect(24, y, 541, 36));
        auto *l = rowLayout(w, layoutName);
        auto *caption = make<QLabel>(w, captionName);
        caption->setStyleSheet(QLatin1String(kCaption));
        ui->text(caption, key);
        l->addWidget(caption);
        l->addSpacing(20);
        auto *combo = make<QComboBox>(w, comboName);
        combo->setMinimumSize(150, 26);
        combo->setFocusPolicy(Qt::NoFocus);
        combo->setFrame(false);
        combo->setStyleSheet(QLatin1String(kCombo));
        l->addWidget(combo);
        l->addStretch(1);
        return combo;
    };
    ui->cbPcFreeQuality = comboRow("widgetQualitySetting", "horizontalLayout_7", 14, "label_15",
        "LAB_IMG_QUALITY", "cbPcFreeQuality");
    for (int i = 0; i < (codec ? 3 : 2); ++i)
        ui->cbPcFreeQuality->addItem(QString());
    if (codec) {
        ui->cbCompressionFormat = comboRow("widgetCompressionFormat", "horizontalLayout_8", 60,
            "label_17", "LAB_COMPRESS_FORMAT", "cbCompressionFormat");
        ui->cbCompressionFormat->addItem(QStringLiteral("H.264"));
        ui->cbCompressionFormat->addItem(QStringLiteral("H.265"));
    }
    auto *note = make<QLabel>(body, "lblHdcpInfo_2", QRect(24, codec ? 106 : 60, 541, 40));
    note->setStyleSheet(QStringLiteral("color:#ffffff;font-size:13px;"));
    openLinksOutside(note);
    ui->text(note, "LAB_SAME_VIDEO_SOURCE");
    if (m_row.learnMore) {
        ui->lblHelp = make<QLabel>(body, "lblHelp", QRect(24, codec ? 156 : 110, 501, 28));
        ui->lblHelp->setFixedHeight(28);
        ui->lblHelp->setCursor(Qt::PointingHandCursor);
        ui->lblHelp->setStyleSheet(QLatin1String(kCaption));
        openLinksOutside(ui->lblHelp);
    }
}

void DevInfoCore::setLearnMore()
{
    ui->lblHelp->setText(helpLink(
        ServiceSettings::webSiteBaseUrl() + QStringLiteral("/McmV2I"), tr2("LAB_LEARN_MORE")));
}

// Quality 1 Normal, 2 Good, 3 Best; the H.264-only pages offer Good and Normal.
void DevInfoCore::showQuality(int quality)
{
    const QSignalBlocker block(ui->cbPcFreeQuality);
    if (m_row.quality == DevInfoRow::Quality::H264)
        ui->cbPcFreeQuality->setCurrentIndex(quality == 1 ? 1 : 0);
    else
        ui->cbPcFreeQuality->setCurrentIndex(quality == 1 ? 2 : quality == 2 ? 1 : 0);
}

void DevInfoCore::initQuality()
{
    using namespace WYBSDK::Device::Controller;
    ui->cbPcFreeQuality->setView(new QListView(ui->cbPcFreeQuality));
    if (m_row.quality == DevInfoRow::Quality::H264) {
        WybEncodeQuality quality = WybEncodeQuality(0);
        deviceController->getH264EncodingQuality(quality); // a failed read shows Good
        showQuality(quality);
    } else {
        ui->cbCompressionFormat->setView(new QListView(ui->cbCompressionFormat));
        auto codec = WYBSDK::WybMediaCodec(0);
        if (deviceController->getRecordCodec(codec) == 0
            && (codec == WYBSDK::WybMediaCodec::H264 || codec == WYBSDK::WybMediaCodec::H265)) {
            const bool h265 = codec == WYBSDK::WybMediaCodec::H265;
            {
                const QSignalBlocker block(ui->cbCompressionFormat);
                ui->cbCompressionFormat->setCurrentIndex(h265 ? 1 : 0);
            }
            WybEncodeQuality quality = WybEncodeQuality(0);
            if (h265)
                deviceController->getH265EncodingQuality(quality);
            else
                deviceController->getH264EncodingQuality(quality);
            showQuality(quality);
        }
        connect(ui->cbCompressionFormat, &QComboBox::currentIndexChanged, this,
            &DevInfoCore::onCodecChosen);
    }
    connect(
        ui->cbPcFreeQuality, &QComboBox::currentIndexChanged, this, &DevInfoCore::onQualityChosen);
    if (m_row.learnMore)
        setLearnMore();
}

void DevInfoCore::onCodecChosen(int index)
{
    using namespace WYBSDK::Device::Controller;
    if ((index != 0 && index != 1) || !deviceController)
        return;
    deviceController->setRecordCodec(
        index == 1 ? WYBSDK::WybMediaCodec::H265 : WYBSDK::WybMediaCodec::H264);
    // Each codec keeps its own quality on the card; the combo shows the chosen codec's.
    WybEncodeQuality quality = WybEncodeQuality(0);
    const int status = index == 1 ? deviceController->getH265EncodingQuality(quality)
                                  : deviceController->getH264EncodingQuality(quality);
    if (status == 0)
        showQuality(quality);
}

void DevInfoCore::onQualityChosen(int index)
{
    using namespace WYBSDK::Device::Controller;
    if (!deviceController || index < 0)
        return;
    if (m_row.quality == DevInfoRow::Quality::H264) {
        deviceController->setH264EncodingQuality(WybEncodeQuality(index == 1 ? 1 : 2));
        return;
    }
    const auto quality = WybEncodeQuality(3 - index);
    if (ui->cbCompressionFormat->currentIndex() == 1)
        deviceController->setH265EncodingQuality(quality);
    else
        deviceController->setH264EncodingQuality(quality);
}

// ---------------------------------------------------------------------------------------------
// The multi-port card

void DevInfoCore::buildMultiPortInput(QWidget *body)
{
    static const char *const captions[] = { "label_11", "label_12", "label_15", "label_19" };
    static const char *const captionKeys[] = { "USB C1-1", "USB C1-2", "USB C2-1", "USB C2-2" };
    static const char *const separators[] = { "label", "label_2", "label_4", "label_5" };
    static const char letters[] = { 'A', 'B', 'C', 'D' };
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < 4; ++i) {
        const int y = 6 + 24 * i;
        const char *style = i >= 2 ? kShaded : kCaption;
        ui->text(label(body, captions[i], QRect(0, y, 130, 24), style, right), captionKeys[i]);
        const QByteArray letter(1, letters[i]);
        ui->hdmi[i] = label(body, QByteArray("labelYadornHdmi" + letter).constData(),
            QRect(130, y, 58, 24), style, right);
        auto *row = make<QWidget>(
            body, QByteArray("widget" + letter).constData(), QRect(212, y, 354, 24));
        if (i >= 2)
            row->setStyleSheet(QLatin1String(kShaded));
        auto *layout = rowLayout(row, QByteArray("horizontalLayout" + letter).constData());
        ui->videos[i]
            = label(row, QByteArray("labelYadornVideoFormat" + letter).constData(), {}, style);
        layout->addWidget(ui->videos[i]);
        auto *separator = label(row, separators[i], {}, style, Qt::AlignCenter);
        separator->setFixedSize(13, 24);
        separator->setText(QStringLiteral("|"));
        layout->addWidget(separator);
        ui->audios[i]
            = label(row, QByteArray("labelYadornAudioFormat" + letter).constData(), {}, style);
        layout->addWidget(ui->audios[i]);
        layout->addStretch(1);
    }
    label(body, "label_17", QRect(188, 54, 24, 24), kShaded);
    label(body, "label_20", QRect(188, 78, 24, 24), kShaded);
}

void DevInfoCore::buildSourceModeBody(QWidget *body)
{
    auto *setting = make<QWidget>(body, "widgetSourceSetting", QRect(24, 14, 541, 24));
    setting->setStyleSheet(QLatin1String(kRadio));
    auto *row = rowLayout(setting, "horizontalLayout_6");
    auto *caption = label(setting, "label_6", {}, kGrey, Qt::AlignRight | Qt::AlignVCenter);
    ui->text(caption, "LAB_SOURCE_MODE_SETTING");
    row->addWidget(caption);
    row->addSpacing(60);
    static const char *const buttons[] = { "rbSourceAA", "rbSourceBB", "rbSourceAB" };
    static const char *const infos[] = { "lblAAInfo", "lblBBInfo", "lblABInfo" };
    static const char *const tips[]
        = { "LAB_AA_MODE_INFO", "LAB_BB_MODE_INFO", "LAB_AB_MODE_INFO" };
    static const char *const captions[] = { "AA", "BB", "AB" };
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            row->addSpacing(20);
        ui->sourceModes[i] = make<QRadioButton>(setting, buttons[i]);
        ui->sourceModes[i]->setMinimumSize(54, 24);
        ui->sourceModes[i]->setFocusPolicy(Qt::NoFocus);
        ui->sourceModes[i]->setText(QLatin1String(captions[i]));
        row->addWidget(ui->sourceModes[i]);
        auto *info = make<QLabel>(setting, infos[i]);
        info->setFixedSize(24, 24);
        info->setPixmap(QPixmap(QStringLiteral(":/images/ic_info_n.svg")));
        info->setStyleSheet(QStringLiteral(
            "QToolTip{background-color:rgb(38,38,38);color:rgba(153,153,153,1);font-size:13px;"
            "border:1px solid #999999;padding:10px;}"));
        ui->toolTip(info, tips[i]);
        row->addWidget(info);
    }
    ui->sourceModes[0]->setChecked(true);
    row->addWidget(make<QLabel>(setting, "label_13"));
    row->addStretch(1);
}

void DevInfoCore::buildOccupyBody(QWidget *body)
{
    static const char *const captions[] = { "label_28", "label_34", "label_42", "label_29" };
    static const char *const ports[] = { "label_36", "label_35", "label_41", "label_38" };
    static const char *const portTexts[] = { "C1-1", "C1-2", "C2-1", "C2-2" };
    static const char letters[] = { 'A', 'B', 'C', 'D' };
    const char *small = "color:rgba(255,255,255,180);font-size:12px;";
    const char *smallShaded
        = "color:rgba(255,255,255,180);font-size:12px;background-color:rgba(0,0,0,80);";
    for (int i = 0; i < 4; ++i) {
        const int y = 6 + 24 * i;
        const char *style = i >= 2 ? smallShaded : small;
        ui->text(label(body, captions[i], QRect(0, y, 150, 24), style,
                     Qt::AlignRight | Qt::AlignVCenter),
            "LAB_VIDEO_OCCUPIED_AP_IFO");
        label(body, ports[i], QRect(150, y, 38, 24), style)->setText(QLatin1String(portTexts[i]));
        const QByteArray letter(1, letters[i]);
        auto *row = make<QWidget>(
            body, QByteArray("widgetOccupy" + letter).constData(), QRect(212, y, 354, 24));
        auto *layout = rowLayout(row, QByteArray("horizontalLayoutOccupy" + letter).constData());
        auto *occupied = make<QLabel>(row, QByteArray("lblOccupied" + letter).constData());
        occupied->setStyleSheet(QLatin1String(kCaption));
        ui->text(occupied, "LAB_NO_VIDEO_OCCUPIED");
        layout->addWidget(occupied);
        layout->addSpacing(18);
        auto *help = make<QPushButton>(row, QByteArray("btnHelp" + letter).constData());
        help->setFixedSize(24, 24);
        help->setFocusPolicy(Qt::NoFocus);
        help->setStyleSheet(QLatin1String(kHelpButton));
        ui->toolTip(help, "LAB_VIDEO_OCCUPIED_TOOL_TIP");
        layout->addWidget(help);
        layout->addSpacing(18);
        auto *refresh = make<QPushButton>(row, QByteArray("btnRefresh" + letter).constData());
        refresh->setFixedSize(20, 20);
        refresh->setFocusPolicy(Qt::NoFocus);
        refresh->setStyleSheet(QLatin1String(kRefreshButton));
        refresh->setProperty("cssClass", QStringLiteral("restorebtn00"));
        layout->addWidget(refresh);
        layout->addStretch(1);
    }
    label(body, "label_27", QRect(188, 54, 24, 24), kShaded);
    label(body, "label_32", QRect(188, 78, 24, 24), kShaded);
}

void DevInfoCore::updateMultiPortControllers()
{
    auto *bridge = UtilityToolSdkManager::getInstance();
    deviceController = bridge->getYadornDeviceController(modelId, deviceKey);
    modelId = modelId.split(QStringLiteral("#{")).first();
    controllerB = bridge->getYadornDeviceController(modelIdB, deviceKeyB);
    modelIdB = modelIdB.split(QStringLiteral("#{")).first();
}

void DevInfoCore::initMultiPortData()
{
    // The occupying programs cannot be named here: the section never shows.
    findChild<QWidget *>(QStringLiteral("widgetOccupyTitle"))->hide();
    findChild<QWidget *>(QStringLiteral("ckbExpandDownOccupy"))->hide();
    findChild<QWidget *>(QStringLiteral("widgetOccupyInfo"))->hide();
    ui->occupySpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    ui->verticalLayout->invalidate();
    auto *helpA = findChild<QPushButton *>(QStringLiteral("btnHelpA"));
    helpA->hide();
    connect(helpA, &QPushButton::clicked, this, [] {
        NetworkManager network;
        network.openUrlCorvaneOccupied();
    });
    static const char letters[] = { 'A', 'B', 'C', 'D' };
    const QString filters[] = { QStringLiteral("31de6946"), QStringLiteral("07ca7501"),
        QStringLiteral("07ca7502"), QStringLiteral("07ca7503") };
    for (int i = 0; i < 4; ++i) {
        auto *refresh
            = findChild<QPushButton *>(QStringLiteral("btnRefresh") + QLatin1Char(letters[i]));
        const QString filter = filters[i];
        connect(
            refresh, &QPushButton::clicked, this, [this, filter] { queryOccupyNameByPid(filter); });
        queryOccupyNameByPid(filter);
    }
}

void DevInfoCore::queryOccupyNameByPid(QString pid)
{
    Q_UNUSED(pid); // the occupying program cannot be named on this platform
}

void DevInfoCore::initSorceMode()
{
    using namespace WYBSDK::Device::Controller;
    WybYadornSourceMode mode = WybYadornSourceModeAllA;
    if (deviceController->getYadornSourceMode(mode) == 0 && mode >= 0 && mode < 3)
        ui->sourceModes[mode]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        connect(ui->sourceModes[i], &QRadioButton::clicked, this, [this, i] {
            if (!deviceController)
                return;
            deviceController->setYadornSourceMode(WybYadornSourceMode(i));
            m_sourceModeChanged = true;
        });
    }
}

void DevInfoCore::pollMultiPort()
{
    if (!m_notice) {
        m_notice = new DlgMultiDeviceMessageBox(this);
        m_notice->setWindowModality(Qt::ApplicationModal);
    }
    auto *bridge = UtilityToolSdkManager::getInstance();
    if (bridge->getYadornDeviceCount() >= 2) {
        // Nothing is read while two cards are attached; closing the notice brings it back.
        if (m_notice->isHidden()) {
            m_notice->activateWindow();
            m_notice->raise();
            m_notice->show();
        }
        return;
    }
    if (m_notice->isVisible())
        m_notice->close();
    if (!deviceController) {
        updateDeviceController();
        return;
    }
    if (!m_worker->isValidController())
        updateDeviceController();
    m_worker->setupController(deviceController);
    m_worker->start(QThread::InheritPriority);
    // The worker hands out the last completed poll as one snapshot, never a half-written one.
    const StateInfo a = m_worker->getDeviceState();
    ui->videos[0]->setText(videoText(a));
    ui->audios[0]->setText(audioText(a));
    if (!controllerB) {
        updateDeviceController();
        return;
    }
    if (!m_workerB->isValidController())
        updateDeviceController();
    m_workerB->setupController(controllerB);
    m_workerB->start(QThread::InheritPriority);
    const StateInfo b = m_workerB->getDeviceState();
    ui->videos[1]->setText(videoText(b));
    ui->audios[1]->setText(audioText(b));
    const int mode = m_worker->getYadornSourceMode();
    if (!m_sourceModeChanged && mode >= 0 && mode < 3)
        setCheckedQuietly(ui->sourceModes[mode], true);
    m_sourceModeChanged = false;
    setupSourceMode(mode);
}

void DevInfoCore::setupSourceMode(int mode)
{
    auto *bridge = UtilityToolSdkManager::getInstance();
    const QString hdmiA = QStringLiteral("HDMI-A");
    const QString hdmiB = QStringLiteral("HDMI-B");
    const QString videoA = ui->videos[0]->text(), audioA = ui->audios[0]->text();
    const QString videoB = ui->videos[1]->text(), audioB = ui->audios[1]->text();
    if (bridge->checkDeviceByPid(modelId))
        ui->hdmi[0]->setText(mode == 1 ? hdmiB : hdmiA);
    if (bridge->checkDeviceByPid(modelIdB))
        ui->hdmi[1]->setText(mode == 0 ? hdmiA : hdmiB);
    const auto row = [&](int i, const QString &filter, bool fromB) {
        const bool present = bridge->checkDeviceByPid(filter);
        const QString na = QStringLiteral("N/A");
        ui->hdmi[i]->setText(present ? (fromB ? hdmiB : hdmiA) : na);
        ui->videos[i]->setText(present ? (fromB ? videoB : videoA) : na);
        ui->audios[i]->setText(present ? (fromB ? audioB : audioA) : na);
    };
    row(2, QStringLiteral("07ca7502"), mode == 1);
    row(3, QStringLiteral("07ca7503"), mode != 0);
}
