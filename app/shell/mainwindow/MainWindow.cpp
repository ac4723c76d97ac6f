// The main window: frameless frame, interface languages, page sets by model and device detection.
#include "shell/mainwindow/MainWindow.h"
#include "ui/AccessibleNames.h"

#include "catalog/DevicePage.h"
#include "catalog/ModelCatalog.h"
#include "catalog/PageFactory.h"
#include "dialogs/DlgDeviceDeleteTutorial.h"
#include "dialogs/DlgDeviceRenameTutorial.h"
#include "dialogs/DlgNoDeviceMessageBox.h"
#include "dialogs/DlgSoftwareServiceNotice.h"
#include "dialogs/DlgUEImproveMessageBox.h"
#include "dialogs/NoticeGate.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "services/sysinfo/SystemCountryCode.h"
#include "services/web/NetworkManager.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/mainwindow/QuitSignals.h"
#include "ui/FirstPaintGate.h"
#include "ui/ModalBox.h"
#include "ui/PageRetirement.h"
#include "ui/PointerState.h"

#include "wybplatform/Delays.h"
#include "wybsdk/WybDeviceManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QUuid>
#include <QVBoxLayout>
#include <QWindow>

namespace {

using wyb::platform::Delays;

// Waits of the start-up and detection, in milliseconds before scaling.
constexpr int kPollMs = 500;
constexpr int kNoDeviceBoxDelayMs = 1000;
constexpr int kCloseDelayMs = 100;
constexpr int kMaskHideDelayMs = 2000;
constexpr int kRedetectDelayMs = 1000;
constexpr int kNoDeviceAfterRedetectMs = 200;
constexpr int kNoticeDelayMs = 2000;
// Quiet time after the last hot-plug event before the devices are looked at again: the video and
// audio functions of one device arrive one after the other (the device list waits as long).
constexpr int kHotplugDebounceMs = 2500;
// Polls without a device before the no-device box is asked for (the fourth miss asks).
constexpr int kMissesBeforeBox = 2;

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// The multi-port card's function on its second USB-C connection: attached alone, the card cannot
// be used and the user is asked to connect the first connection instead.
const char *const kYadornSecondPortPid = "07ca7502";

// The application's version, reported to the analytics service once a day.
constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 1;
constexpr int kVersionPatch = 17;

constexpr std::array<const char *, 10> kLanguageFiles
    = { ":/languages/language_en_US.qm", ":/languages/language_zh_TW.qm",
          ":/languages/language_ja_JP.qm", ":/languages/language_zh_CN.qm",
          ":/languages/language_de_DE.qm", ":/languages/language_es_ES.qm",
          ":/languages/language_ru_RU.qm", ":/languages/language_fr_FR.qm",
          ":/languages/language_ko_KR.qm", ":/languages/language_th_TH.qm" };

// Qt's own catalogues of the same languages, for the texts of Qt's own dialogs (the file
// chooser): Qt ships none for Thai, whose Qt texts stay English.
constexpr std::array<const char *, 10> kQtCatalogues = { "qtbase_en", "qtbase_zh_TW", "qtbase_ja",
    "qtbase_zh_CN", "qtbase_de", "qtbase_es", "qtbase_ru", "qtbase_fr", "qtbase_ko", nullptr };

const ModelEntry *modelOf(int type)
{
    return ModelCatalog::find(type);
}

PageSet pageSetOf(int type)
{
    const ModelEntry *entry = modelOf(type);
    return entry ? entry->pages : PageSet::BarOnly;
}

void connectSettingsSignals(DevicePage *page, SettingsSignals set, MainWindow *window)
{
    if (!page || set == SettingsSignals::None)
        return;
    QObject::connect(page, &DevicePage::notifyUpgradeTip, window, &MainWindow::onUpgradeTip,
        Qt::UniqueConnection);
    QObject::connect(page, &DevicePage::notifyUpgradeApp, window, &MainWindow::on_btnClose_clicked,
        Qt::UniqueConnection);
    QObject::connect(page, &DevicePage::notifyTranslateUpdate, window,
        &MainWindow::onTranslateUpdate, Qt::UniqueConnection);
    if (set == SettingsSignals::B) {
        QObject::connect(page, &DevicePage::notifyDebugState, window, &MainWindow::onDebugState,
            Qt::UniqueConnection);
        QObject::connect(page, &DevicePage::notifyCdcState, window, &MainWindow::onCdcState,
            Qt::UniqueConnection);
    }
}

QString windowButtonStyle(const char *name)
{
    const QString base
        = QStringLiteral(":/images/component_btn_window_%1_").arg(QLatin1String(name));
    return QStringLiteral("QPushButton{border-image:url(%1n.svg);color:white;border:none;}"
                          "QPushButton:hover{border-image:url(%1m.svg);}"
                          "QPushButton:disabled{border-image:url(%1d.svg);}"
                          "QPushButton:pressed{border-image:url(%1c.svg);}")
        .arg(base);
}

// Retires a page or bar: cut off from the window at once, its windows ended as the user declining
// them would, and deleted once the loops that ran over them have returned (see PageRetirement).
void retire(QWidget *widget, QObject *window)
{
    widget->disconnect(window);
    PageRetirement::retire(widget);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Work of the pages that the first window does not show waits until it has painted.
    new FirstPaintGate(this);
    for (auto &translator : m_translators)
        translator = new QTranslator(this);
    m_qtTranslator = new QTranslator(this);

    setupUi();
    setFixedSize(kWindowWidth, kWindowHeight);
    // A normal top-level window (taskbar entry, minimise) without the system frame.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Tavrin"));

    resetDebugMode();
    initLanguage();
    initUi();
    initData();
    // When the SDK start returned without waiting.
    stylePictures();

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] {
            repaint();
            move(1, 1);
        });
    }

    const QString version
        = QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch);
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(QStringLiteral("AppVersion"),
        QMap<QString, QString> { { QStringLiteral("Result"), version } });
}

MainWindow::~MainWindow()
{
    stopWatchingHotplug();
}

void MainWindow::setupUi()
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(kWindowWidth, kWindowHeight);
    setStyleSheet(QString());

    auto &ui = m_ui;
    ui.centralWidget = new QWidget(this);
    ui.centralWidget->setObjectName(QStringLiteral("centralWidget"));

    ui.widgetTaskbar = new QWidget(ui.centralWidget);
    ui.widgetTaskbar->setObjectName(QStringLiteral("widgetTaskbar"));
    ui.widgetTaskbar->setGeometry(0, 159, 174, 416);
    ui.widgetTaskbar->setStyleSheet(QStringLiteral("background:#00000000;"));
    auto *taskbarLayout = new QVBoxLayout(ui.widgetTaskbar);
    taskbarLayout->setObjectName(QStringLiteral("verticalLayout_2"));

    ui.widgetContent = new QWidget(ui.centralWidget);
    ui.widgetContent->setObjectName(QStringLiteral("widgetContent"));
    ui.widgetContent->setGeometry(174, 45, 614, 554);
    ui.widgetContent->setStyleSheet(QStringLiteral("background:#00000000;"));
    auto *contentLayout = new QHBoxLayout(ui.widgetContent);
    contentLayout->setObjectName(QStringLiteral("horizontalLayout_2"));

    ui.btnCorvaneLogo = new QPushButton(ui.centralWidget);
    ui.btnCorvaneLogo->setObjectName(QStringLiteral("btnCorvaneLogo"));
    ui.btnCorvaneLogo->setGeometry(50, 50, 78, 78);
    ui.btnCorvaneLogo->setCursor(Qt::PointingHandCursor);
    ui.btnCorvaneLogo->setFocusPolicy(Qt::NoFocus);

    ui.widgetTitleBar = new QWidget(ui.centralWidget);
    ui.widgetTitleBar->setObjectName(QStringLiteral("widgetTitleBar"));
    ui.widgetTitleBar->setGeometry(0, 0, 800, 36);
    ui.widgetTitleBar->setStyleSheet(QStringLiteral("background:#00000000;"));

    ui.labelAppName = new QLabel(ui.widgetTitleBar);
    ui.labelAppName->setObjectName(QStringLiteral("labelAppName"));
    ui.labelAppName->setGeometry(0, 0, 800, 36);
    ui.labelAppName->setStyleSheet(QStringLiteral("color:rgb(255,255,255);\nfont-size:12px;"));
    ui.labelAppName->setAlignment(Qt::AlignCenter);

    ui.btnMinimum = new QPushButton(ui.widgetTitleBar);
    ui.btnMinimum->setObjectName(QStringLiteral("btnMinimum"));
    ui.btnMinimum->setGeometry(728, 0, 24, 24);
    ui.btnMinimum->setFocusPolicy(Qt::NoFocus);

    ui.btnClose = new QPushButton(ui.widgetTitleBar);
    ui.btnClose->setObjectName(QStringLiteral("btnClose"));
    ui.btnClose->setGeometry(764, 0, 24, 24);
    ui.btnClose->setFocusPolicy(Qt::NoFocus);

    ui.bg = new QLabel(ui.centralWidget);
    ui.bg->setObjectName(QStringLiteral("bg"));
    ui.bg->setGeometry(0, 0, 800, 600);

    ui.bgMask = new QLabel(ui.centralWidget);
    ui.bgMask->setObjectName(QStringLiteral("bgMask"));
    ui.bgMask->setGeometry(0, 42, 800, 558);
    ui.bgMask->setStyleSheet(QStringLiteral("background-color:rgba(20,20,20,50%)"));

    setCentralWidget(ui.centralWidget);

    // The dimming layer lies over everything below the title bar.
    ui.bg->raise();
    ui.widgetContent->raise();
    ui.widgetTaskbar->raise();
    ui.widgetTitleBar->raise();
    ui.btnCorvaneLogo->raise();
    ui.bgMask->raise();

    retranslateUi();
    connect(ui.btnClose, &QPushButton::clicked, this, &MainWindow::on_btnClose_clicked);
    connect(ui.btnMinimum, &QPushButton::clicked, this, &MainWindow::on_btnMinimum_clicked);
    connect(ui.btnCorvaneLogo, &QPushButton::clicked, this, &MainWindow::on_btnCorvaneLogo_clicked);
}

void MainWindow::stylePictures()
{
    if (m_picturesStyled)
        return;
    m_picturesStyled = true;
    m_ui.btnCorvaneLogo->setStyleSheet(QStringLiteral(
        "QPushButton{background-image:url(:/images/jorv_icon.png);"
        "background-repeat:no-repeat;border:none;}"
        "QToolTip{background-color:rgb(38,38,38);color:rgba(153, 153, 153, 1);font-size:13px;"
        "border:1px solid #999999;padding:3px;}"));
    m_ui.bg->setStyleSheet(
        QStringLiteral("QWidget{\nbackground-image: url(:/images/mainpage_bg.png);\n}"));
}

void MainWindow::warmFirstPaintPictures()
{
    // The title bar's buttons and the device strip's scroll buttons are drawn at the first paint
    // whatever the devices are. Decoded now, while the SDK settles, into the pixmap cache where
    // their style sheets' loads find them; the first vector picture also loads the image
    // plug-in that draws them all.
    static constexpr std::array<const char *, 4> kPictures = {
        ":/images/component_btn_window_close_n.svg",
        ":/images/component_btn_window_minimum_n.svg",
        ":/images/component_btn_back_n.svg",
        ":/images/component_btn_next_n.svg",
    };
    for (const char *path : kPictures)
        (void)QPixmap(QLatin1String(path));
}

void MainWindow::retranslateUi()
{
    // The product name is the same in every language.
    setWindowTitle(QStringLiteral("Tavrin"));
    m_ui.labelAppName->setText(QStringLiteral("Tavrin"));
    m_ui.btnCorvaneLogo->setToolTip(tr("CORVANE_OFFICIAL_WEBSITE"));
    AccessibleNames::refresh(this);
}

void MainWindow::initLanguage()
{
    for (size_t i = 0; i < m_translators.size(); ++i) {
        // A missing file leaves that language empty: its texts fall back to English.
        if (!m_translators[i]->load(QString::fromLatin1(kLanguageFiles[i])))
            qWarning() << "Cannot load translation" << kLanguageFiles[i];
    }
    // English lies under every other language, so a text missing from one shows in English
    // rather than as its key.
    QCoreApplication::installTranslator(m_translators[0]);
    if (CommonSettingManager::getInstance()->getFirstExecuteProgram()) {
        setLanguageFile();
        return;
    }
    installLanguage(CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex());
}

void MainWindow::setLanguageFile()
{
    const int index = languageIndexForCountryCode(getSystemCountryCode());
    CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(index);
    installLanguage(index);
}

void MainWindow::installLanguage(int index)
{
    if (index < 1 || index > 9)
        index = 0;
    if (index != 0) {
        // Removed first so that switching back and forth does not stack copies; the language
        // installed last is consulted first.
        QCoreApplication::removeTranslator(m_translators[static_cast<size_t>(index)]);
        QCoreApplication::installTranslator(m_translators[static_cast<size_t>(index)]);
    } else {
        for (size_t i = 1; i < m_translators.size(); ++i)
            QCoreApplication::removeTranslator(m_translators[i]);
    }
    installQtCatalogue(index);
    retranslateUi();
}

void MainWindow::installQtCatalogue(int index)
{
    // Each change replaces the previous language's catalogue; without one, Qt's English shows.
    QCoreApplication::removeTranslator(m_qtTranslator);
    const char *name = kQtCatalogues[static_cast<size_t>(index)];
    if (!name)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (m_qtTranslator->load(QLatin1String(name), folder))
        QCoreApplication::installTranslator(m_qtTranslator);
    else
        qWarning() << "Cannot load Qt's translation" << name << "from" << folder;
}

void MainWindow::initUi()
{
    m_taskbarContainer = m_ui.widgetTaskbar;
    m_contentArea = m_ui.widgetContent;
    m_stackedWidget = new QStackedWidget(m_contentArea);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidgetContent"));

    // A minimised window comes back when the user activates the application; a hidden or closed
    // one stays as it is.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive && isMinimized())
            showNormal();
    });

    m_ui.btnClose->move(16, 0);
    m_ui.btnMinimum->move(48, 0);
    m_ui.btnClose->setStyleSheet(windowButtonStyle("close"));
    m_ui.btnMinimum->setStyleSheet(windowButtonStyle("minimum"));
}

void MainWindow::initData()
{
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    if (settings->getAgreeUecImprovement() && settings->getUserId().isEmpty())
        settings->updateUserId(QUuid::createUuid().toString(QUuid::WithBraces));

    // The SDK start leaves the GUI thread idle while the SDK settles. Work the first window
    // needs whatever the first device is happens meanwhile instead of before or after it: the
    // background and the logo are decoded as their style sheets are set (the first picture also
    // loads the image-format plug-ins), and the font database, which the first page's texts are
    // measured with, is read.
    QTimer::singleShot(0, this, [this] {
        stylePictures();
        (void)QFontMetrics(QApplication::font()).height();
        warmFirstPaintPictures();
        PageFactory::instance().warmUp();
    });
    UtilityToolSdkManager *sdk = UtilityToolSdkManager::getInstance();
    // A start that failed or hangs leaves the device lists empty; the detection below then
    // ends in the no-device box, whose Detect finds the devices of a start that returns late
    // and whose Close leaves, rather than in a window that stays dimmed for good.
    if (!sdk->initSdk())
        qDebug() << "SDK Init fail";

    if (activeFirstDevice()) {
        m_ui.bgMask->hide();
    } else {
        m_ui.bgMask->show();
        if (!m_pollTimer) {
            m_pollTimer = new QTimer(this);
            connect(m_pollTimer, &QTimer::timeout, this, &MainWindow::initDeviceList);
            m_pollTimer->start(Delays::scaledMs(kPollMs));
        }
    }

    const bool notices = settings->getFirstExecuteProgram() || settings->getEndofServiceNotice();
    if (notices && !sdk->getDeviceList().isEmpty()) {
        // From now on the first page's checks may answer; a box of theirs waits for the notices.
        NoticeGate::instance().hold(this);
        QTimer::singleShot(
            Delays::scaledMs(kNoticeDelayMs), this, &MainWindow::showUEIandEndofServiceNotice);
    }
}

void MainWindow::watchHotplug()
{
    // Registered with the first detection the SDK can answer; a start that returns late is
    // watched from the first detection after it.
    if (m_deviceList || m_hotplugHandle > 0 || !UtilityToolSdkManager::sdkUsable())
        return;
    m_hotplugDebounce = new QTimer(this);
    m_hotplugDebounce->setSingleShot(true);
    connect(m_hotplugDebounce, &QTimer::timeout, this, &MainWindow::updateDeviceList);
    m_hotplugHandle = WYBSDK::Device::Manager::WybDeviceManager::registerHotplugCallback(
        &MainWindow::deviceCB, this);
}

void MainWindow::stopWatchingHotplug()
{
    // After deregistration returns the SDK runs no callback with the window as its context.
    if (m_hotplugHandle > 0)
        WYBSDK::Device::Manager::WybDeviceManager::deregisterHotplugCallback(m_hotplugHandle);
    m_hotplugHandle = 0;
    if (m_hotplugDebounce) {
        m_hotplugDebounce->stop();
        m_hotplugDebounce->deleteLater();
        m_hotplugDebounce = nullptr;
    }
}

void MainWindow::deviceCB(WYBSDK::Device::WybDeviceType type, WYBSDK::Device::WybDeviceEvent event,
    const char *id, void *context)
{
    Q_UNUSED(type);
    Q_UNUSED(event);
    Q_UNUSED(id);
    // Runs under the SDK's callback lock on its notification thread: only post to the window.
    auto *window = static_cast<MainWindow *>(context);
    QMetaObject::invokeMethod(
        window, [window] { window->onHotplugNotice(); }, Qt::QueuedConnection);
}

void MainWindow::onHotplugNotice()
{
    // The device list may have taken over since the event was posted.
    if (m_hotplugDebounce && m_hotplugHandle > 0)
        m_hotplugDebounce->start(Delays::scaledMs(kHotplugDebounceMs));
}

void MainWindow::removeDevicePages()
{
    if (!m_stackedWidget)
        return;
    for (int i = m_stackedWidget->count() - 1; i >= 1; --i) {
        QWidget *page = m_stackedWidget->widget(i);
        m_stackedWidget->removeWidget(page);
        retire(page, this);
    }
}

bool MainWindow::activeFirstDevice()
{
    watchHotplug();
    removeDevicePages();
    const QMap<QString, CORV_DEVICE_TYPE> devices
        = UtilityToolSdkManager::getInstance()->getDeviceList();
    if (devices.isEmpty())
        return false;

    if (m_noDeviceBox) {
        // Also ends a box that still waits for the first-start notices: it never shows.
        m_closedByDetection = true;
        m_noDeviceBox->reject();
    }
    const auto first = devices.constBegin();
    if (modelOf(first.value()))
        switchTaskbar(first.value(), first.key());
    m_stackedWidget->setCurrentIndex(0);
    return true;
}

void MainWindow::resetDebugMode()
{
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    const QStringList serials = settings->getDebugSerial();
    for (const QString &serial : serials)
        settings->updateDebugMode(serial, false);
    // Every write is flushed to the disk before it returns; with nothing stored there is nothing
    // to empty, and the window comes up without waiting for the disk.
    if (!serials.isEmpty())
        settings->updateDebugSerial({});
}

void MainWindow::switchTaskbar(CORV_DEVICE_TYPE type, QString deviceId)
{
    removeDevicePages();
    if (m_currentTaskbar) {
        retire(m_currentTaskbar, this);
        m_currentTaskbar = nullptr;
    }
    m_currentType = type;
    if (!modelOf(type))
        return;

    DevicePage *bar = PageFactory::instance().createPage(type, PageRole::Bar, m_taskbarContainer);
    if (bar) {
        bar->setGeometry(0, 0, m_taskbarContainer->width(), m_taskbarContainer->height());
        bar->show();
        connect(bar, &DevicePage::taskbarClicked, this, &MainWindow::switchContent,
            Qt::UniqueConnection);
        m_currentTaskbar = bar;
    }

    if (pageSetOf(type) != PageSet::BarOnly)
        addContent(type, deviceId);
}

void MainWindow::ensureDeviceList()
{
    if (m_deviceList)
        return;
    m_deviceList = new WidgetDeviceList(m_contentArea);
    m_deviceList->setGeometry(m_stackedWidget->geometry());
    m_stackedWidget->insertWidget(0, m_deviceList);
    connect(
        m_deviceList, &WidgetDeviceList::onCorvDeviceChanged, this, &MainWindow::corvDeviceChanged);
    connect(m_deviceList, &WidgetDeviceList::onCorvDeviceInsertorRemove, this,
        &MainWindow::updateDeviceList);
    // From now on the list reports arrivals and removals.
    stopWatchingHotplug();
}

void MainWindow::connectTutorials()
{
    connect(m_deviceList, &WidgetDeviceList::notifyRenameDevice, this,
        &MainWindow::showDeviceRenameTutorial, Qt::UniqueConnection);
    connect(m_deviceList, &WidgetDeviceList::notifyDeleteDevice, this,
        &MainWindow::showDeviceDeleteTutorial, Qt::UniqueConnection);
}

void MainWindow::addContent(CORV_DEVICE_TYPE type, const QString &deviceId)
{
    const ModelEntry *entry = modelOf(type);
    if (!entry || entry->pages == PageSet::BarOnly)
        return;
    m_stackedWidget->setGeometry(0, 0, m_contentArea->width(), m_contentArea->height());

    const bool created = !m_deviceList;
    ensureDeviceList();
    // Only the NevornG2's information page asks the application to quit (after its old-firmware
    // tip), and the list relays that request only when that model built it.
    if (created && entry->info.exitApp) {
        connect(
            m_deviceList, &WidgetDeviceList::notifyExitApp, this, &MainWindow::on_btnClose_clicked);
    }
    if (entry->tutorials)
        connectTutorials();

    const PageFactory &factory = PageFactory::instance();
    const PageArgs args { deviceId, {} };
    DevicePage *second = nullptr;
    DevicePage *settings = nullptr;
    switch (entry->pages) {
    case PageSet::LightingSettings:
        second = factory.createPage(type, PageRole::Lighting, m_stackedWidget, args);
        if (second) {
            connect(second, &DevicePage::notifyCdcState, this, &MainWindow::onCdcState,
                Qt::UniqueConnection);
        }
        settings = factory.createPage(type, PageRole::Settings, m_stackedWidget, args);
        break;
    case PageSet::PerformanceSettings:
        second = factory.createPage(type, PageRole::Performance, m_stackedWidget);
        settings = factory.createPage(type, PageRole::Settings, m_stackedWidget, args);
        break;
    case PageSet::Settings:
        second = settings = factory.createPage(type, PageRole::Settings, m_stackedWidget, args);
        break;
    case PageSet::BarOnly:
        return;
    }
    connectSettingsSignals(settings, entry->settingsSignals, this);

    const QRect pageGeometry = m_stackedWidget->geometry();
    auto place = [this, &pageGeometry](DevicePage *page, int index) {
        if (!page)
            return;
        page->setGeometry(pageGeometry);
        m_stackedWidget->insertWidget(index, page);
    };
    place(second, 1);
    if (settings != second)
        place(settings, 2);
}

DevicePage *MainWindow::currentSettingsPage() const
{
    if (!m_stackedWidget)
        return nullptr;
    const PageSet pages = pageSetOf(m_currentType);
    if (pages == PageSet::BarOnly)
        return nullptr;
    const int index = pages == PageSet::Settings ? 1 : 2;
    return index < m_stackedWidget->count()
        ? qobject_cast<DevicePage *>(m_stackedWidget->widget(index))
        : nullptr;
}

void MainWindow::switchContent(int index)
{
    m_stackedWidget->setCurrentIndex(index);
}

void MainWindow::corvDeviceChanged(CORV_DEVICE_TYPE type, QString deviceId)
{
    switchTaskbar(type, deviceId);
}

void MainWindow::onUpgradeTip(bool show)
{
    if (m_currentTaskbar)
        m_currentTaskbar->showFWUpgardeTip(show);
}

void MainWindow::onTranslateUpdate()
{
    installLanguage(CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex());
    if (m_currentTaskbar)
        m_currentTaskbar->updateTranslate();
    if (m_deviceList)
        m_deviceList->updateTranslate();
    if (pageSetOf(m_currentType) == PageSet::BarOnly)
        return;
    for (int i = 1; i < m_stackedWidget->count(); ++i) {
        if (auto *page = qobject_cast<DevicePage *>(m_stackedWidget->widget(i)))
            page->updateTranslate();
    }
}

void MainWindow::onDebugState(QString serial, bool enable)
{
    if (m_deviceList)
        m_deviceList->updateDebugState();
    m_debugSerials.append(serial);
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    settings->updateDebugMode(serial, enable);
    settings->updateDebugSerial(m_debugSerials);
}

void MainWindow::onCdcState(CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state)
{
    if (m_deviceList)
        m_deviceList->updateCdcState(type, state);
}

void MainWindow::initDeviceList()
{
    if (activeFirstDevice()) {
        m_missCount = 0;
        m_pollTimer->stop();
        m_pollTimer->deleteLater();
        m_pollTimer = nullptr;
        m_ui.bgMask->hide();
        return;
    }
    if (m_missCount > kMissesBeforeBox) {
        m_missCount = 0;
        m_pollTimer->stop();
        m_pollTimer->deleteLater();
        m_pollTimer = nullptr;
        m_ui.bgMask->show();
        showNoDeviceDialog();
        return;
    }
    ++m_missCount;
}

void MainWindow::showNoDeviceDialog()
{
    // A tutorial may ask the user to unplug the device: it is not interrupted.
    if (m_renameTutorial && !m_renameTutorial->isHidden())
        return;
    if (m_deleteTutorial && !m_deleteTutorial->isHidden())
        return;
    // One box at a time, also while one is scheduled but not yet open.
    if (m_noDeviceBox || m_noDeviceBoxPending)
        return;

    UtilityToolSdkManager *sdk = UtilityToolSdkManager::getInstance();
    sdk->removeDeviceController();
    sdk->removeVeskDeviceController();

    m_noDeviceBoxPending = true;
    QTimer::singleShot(Delays::scaledMs(kNoDeviceBoxDelayMs), this, &MainWindow::openNoDeviceBox);
}

void MainWindow::openNoDeviceBox()
{
    m_noDeviceBoxPending = false;
    UtilityToolSdkManager *sdk = UtilityToolSdkManager::getInstance();
    // A device that arrived during the wait has had its page set built already: a box now would
    // tell the user that nothing is attached.
    if (m_noDeviceBox || !sdk->getDeviceList().isEmpty())
        return;
    const bool onlySecondPort = sdk->checkDeviceByPid(QString::fromLatin1(kYadornSecondPortPid));

    auto *box = new DlgNoDeviceMessageBox(m_contentArea);
    m_noDeviceBox = box;
    box->setContentMessage(
        onlySecondPort ? tr("LAB_Yadorn_ONLY_PLUGIN_C2") : tr("LAB_DETECT_OR_CLOSE"));
    // Modal like a box run with exec(), but answered through its signal: at a first start it
    // waits for the notices, and a box that waits in a nested loop of its own would hold the
    // notices' loops beneath it until it is answered.
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QDialog::finished, this, [this, box](int result) {
        box->deleteLater();
        if (m_noDeviceBox == box)
            noDeviceBoxDone(result);
    });
    NoticeGate::instance().show(box);
}

void MainWindow::noDeviceBoxDone(int result)
{
    m_noDeviceBox = nullptr;
    if (result == 1) {
        updateDeviceList();
        return;
    }
    if (!m_closedByDetection)
        QTimer::singleShot(Delays::scaledMs(kCloseDelayMs), this, &MainWindow::on_btnClose_clicked);
    m_closedByDetection = false;
}

void MainWindow::updateDeviceList()
{
    if (activeFirstDevice()) {
        QTimer::singleShot(Delays::scaledMs(kMaskHideDelayMs), m_ui.bgMask, &QWidget::hide);
        return;
    }
    m_ui.bgMask->show();
    QTimer::singleShot(Delays::scaledMs(kRedetectDelayMs), this, [this] {
        if (!activeFirstDevice())
            QTimer::singleShot(
                Delays::scaledMs(kNoDeviceAfterRedetectMs), this, &MainWindow::showNoDeviceDialog);
    });
}

template <class Box> bool MainWindow::answeredByUser()
{
    const QPointer<MainWindow> self(this);
    ModalBox<Box> box(this);
    bool answered = false;
    // Only the box's own ending (its buttons, Escape, the window manager's close) reports it
    // finished; the end of its loop by the application's quit, or its going, does not. An
    // answer counts while the window still shows and no quit signal has come in.
    QObject::connect(box.get(), &QDialog::finished, box.get(),
        [self, &answered] { answered = self && self->isVisible() && !QuitSignals::received(); });
    return !box.exec(this).gone() && answered;
}

void MainWindow::showUEIandEndofServiceNotice()
{
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    const QPointer<MainWindow> self(this);
    // The application is ending: the window has gone or been closed (by any road: a quit signal
    // closes it), or a quit signal has come in that the event loop has not acted on yet. No box
    // opens then.
    const auto ending = [self] { return !self || !self->isVisible() || QuitSignals::received(); };
    // However this ends, the boxes that waited for the notices open after them; when the
    // application is ending they never open, nor does any box asked for after them.
    const auto release = qScopeGuard([&ending] {
        if (ending())
            NoticeGate::instance().shut();
        else
            NoticeGate::instance().done();
    });
    // A close that reached the application while the GUI thread was busy is handled first: Qt
    // drops a window manager's close of a window that a modal box blocks, so once the notice
    // shows, that close would be lost. A window closed before its notices came due shows none:
    // they stay due for the next start.
    QCoreApplication::processEvents();
    if (ending())
        return;
    // Each setting changes only when the user has answered its box (see answeredByUser): a box
    // that the application's end closed, or that went with the window, stays due for the next
    // start. Both boxes belong to the window, so they open centred over it and stay above it;
    // the window (and with it a child box) may go while one is open.
    if (settings->getFirstExecuteProgram()) {
        if (answeredByUser<DlgUEImproveMessageBox>())
            settings->updateFirstExecuteProgram(false);
        if (ending())
            return;
        // Opening the box withdrew the consent; the page's switch shows what the box left.
        if (DevicePage *page = currentSettingsPage())
            page->updateUEImprovement();
    }
    if (settings->getEndofServiceNotice() && answeredByUser<DlgSoftwareServiceNotice>())
        settings->updateEndofServiceNotice(false);
}

void MainWindow::showDeviceRenameTutorial(QString pid)
{
    if (!m_renameTutorial) {
        m_renameTutorial = new DlgDeviceRenameTutorial(this, pid);
        connect(m_renameTutorial, &DlgDeviceRenameTutorial::notifyClose, this, [this] {
            m_renameTutorial->hide();
            if (UtilityToolSdkManager::getInstance()->getDeviceList().isEmpty())
                showNoDeviceDialog();
        });
    }
    m_renameTutorial->updatePid(pid);
    m_renameTutorial->updateTranslate();
    m_renameTutorial->resetCurrentStack();
    m_renameTutorial->activateWindow();
    m_renameTutorial->raise();
    m_renameTutorial->show();
}

void MainWindow::showDeviceDeleteTutorial(QString pid)
{
    if (!m_deleteTutorial) {
        m_deleteTutorial = new DlgDeviceDeleteTutorial(this, pid);
        connect(m_deleteTutorial, &DlgDeviceDeleteTutorial::notifyClose, this, [this] {
            m_deleteTutorial->hide();
            if (UtilityToolSdkManager::getInstance()->getDeviceList().isEmpty())
                showNoDeviceDialog();
        });
    }
    m_deleteTutorial->updatePid(pid);
    m_deleteTutorial->updateTranslate();
    m_deleteTutorial->resetCurrentStack();
    m_deleteTutorial->activateWindow();
    m_deleteTutorial->raise();
    m_deleteTutorial->show();
}

void MainWindow::on_btnClose_clicked()
{
    // Only the window closes here; as the last window this ends the event loop. The controllers
    // are closed and the SDK shut down after the window has gone with its pages, whose device
    // workers run until then (ApplicationEntry::run): a window closed by any other road ends
    // the same way.
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The last window's close only posts the end of the event loop, and a window shown before
    // that is handled takes the end back: a notice or box whose timer comes due in the same
    // moment would keep the application running with its window gone. Closing the main window
    // ends the application outright.
    QCoreApplication::quit();
}

void MainWindow::on_btnMinimum_clicked()
{
    showMinimized();
}

void MainWindow::on_btnCorvaneLogo_clicked()
{
    NetworkManager network;
    network.openUrlCorvane();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (!m_ui.widgetTitleBar || !m_ui.widgetTitleBar->geometry().contains(pos)) {
        m_dragFrom.reset();
        m_manualDrag = false;
        QMainWindow::mousePressEvent(event);
        return;
    }
    // A double click comes after the press of its second click, which has decided already.
    if (event->type() == QEvent::MouseButtonDblClick)
        return;
    m_dragFrom.reset();
    m_manualDrag = false;
    if (event->button() != Qt::LeftButton)
        return;
    // The window system moves the window where it can (Wayland allows nothing else), from the
    // point it is given: started here, from the pressed point, the move keeps that point under
    // the pointer for the whole drag, the way the pointer went while this press waited included.
    // A click ends the move at once, as the button comes up. A window manager told to move the
    // window when the button is already up stays in the move until the next click, so a press
    // handled after its release (the window was busy) starts nothing, and neither do the moves
    // handled after it.
    if (PointerState::leftButtonUp())
        return;
    QWindow *handle = windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // Otherwise the window follows the pointer itself once the pointer has gone some way with the
    // button held, so a click moves nothing.
    m_dragFrom = pos;
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton)) {
        m_dragFrom.reset();
        m_manualDrag = false;
        QMainWindow::mouseMoveEvent(event);
        return;
    }
    const QPoint offset = event->position().toPoint() - *m_dragFrom;
    if (m_manualDrag) {
        if (m_ui.widgetTitleBar && m_ui.widgetTitleBar->underMouse())
            move(pos() + offset);
        return;
    }
    if (offset.manhattanLength() < QApplication::startDragDistance())
        return;
    // The first move puts the pressed point under the pointer, so the way the pointer went before
    // the drag began is not lost.
    m_manualDrag = true;
    move(pos() + offset);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragFrom.reset();
    m_manualDrag = false;
    QMainWindow::mouseReleaseEvent(event);
}
