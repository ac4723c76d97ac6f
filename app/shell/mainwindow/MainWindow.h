// The application's only top-level window: frame, languages, the selected model's page set and
// the detection of attached devices.
#pragma once

#include "catalog/CommonDefine.h"
#include "catalog/DevicePage.h"

#include "wybsdk/WybDeviceEnums.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QMouseEvent;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTranslator;
class DlgNoDeviceMessageBox;
class DlgDeviceRenameTutorial;
class DlgDeviceDeleteTutorial;
class WidgetDeviceList;

// Thread-bound: GUI thread. Every delay is a single shot bound to the window, so a pending one is
// dropped with it; code after a nested event loop (the modal boxes) checks that the window and
// the box still exist.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Loads the ten translators and installs the stored language, or at the first start the one
    // of the system's country code.
    void initLanguage();
    // First start: stores the language of the system's country code and installs it.
    void setLanguageFile();
    void initUi();
    void initData();
    // Builds the page set of the device map's first device; false when the map is empty.
    bool activeFirstDevice();
    // Reports every debug mode switched on in the previous run as off again.
    void resetDebugMode();

    // Hot-plug callback of the window while it has no device list; `context` is the window.
    static void deviceCB(WYBSDK::Device::WybDeviceType type, WYBSDK::Device::WybDeviceEvent event,
        const char *id, void *context);

public slots:
    void switchTaskbar(CORV_DEVICE_TYPE type, QString deviceId);
    void switchContent(int index);
    void corvDeviceChanged(CORV_DEVICE_TYPE type, QString deviceId);
    void onUpgradeTip(bool show);
    void onTranslateUpdate();
    void onDebugState(QString serial, bool enable);
    void onCdcState(CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);

    void initDeviceList();
    void showNoDeviceDialog();
    void updateDeviceList();
    // The first start's consent box, then the end-of-service notice, each while it is due; each
    // is no longer due once the user has answered it. Nothing opens once the application ends.
    void showUEIandEndofServiceNotice();
    void showDeviceRenameTutorial(QString pid);
    void showDeviceDeleteTutorial(QString pid);

    void on_btnClose_clicked();
    void on_btnMinimum_clicked();
    void on_btnCorvaneLogo_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The widgets of the form, children of the window.
    struct Form
    {
        QWidget *centralWidget = nullptr;
        QWidget *widgetTaskbar = nullptr;
        QWidget *widgetContent = nullptr;
        QPushButton *btnCorvaneLogo = nullptr;
        QWidget *widgetTitleBar = nullptr;
        QLabel *labelAppName = nullptr;
        QPushButton *btnMinimum = nullptr;
        QPushButton *btnClose = nullptr;
        QLabel *bg = nullptr;
        QLabel *bgMask = nullptr;
    };

    void setupUi();
    // Sets the style sheets that carry the background and the logo; once.
    void stylePictures();
    void warmFirstPaintPictures();
    void retranslateUi();
    void installLanguage(int index);
    // Installs Qt's own catalogue of the language, where Qt has one.
    void installQtCatalogue(int index);
    // Builds the device list (once) and the model's pages at stack indices 1 and 2.
    void addContent(CORV_DEVICE_TYPE type, const QString &deviceId);
    void removeDevicePages();
    void ensureDeviceList();
    void connectTutorials();
    void openNoDeviceBox();
    void noDeviceBoxDone(int result);
    // Hot-plug events reach the window through the device list; until a page builder has made
    // the list (no device at start, or a bar-only PCIe card first) the window listens itself.
    void watchHotplug();
    void stopWatchingHotplug();
    void onHotplugNotice();
    // The settings page of the current page set, when it is in the stack.
    DevicePage *currentSettingsPage() const;
    // Runs a first-start box of the window; true when the user answered it (its buttons,
    // Escape or the window manager's close), false when it ended with the application (a quit
    // signal, the window's close) or went with the window.
    template <class Box> bool answeredByUser();

    Form m_ui;
    std::array<QTranslator *, 10> m_translators {};
    QTranslator *m_qtTranslator = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_taskbarContainer = nullptr;
    QWidget *m_contentArea = nullptr;
    QPointer<DevicePage> m_currentTaskbar;
    QPointer<DlgNoDeviceMessageBox> m_noDeviceBox;
    // Where the left button went down on the title bar, in the window, while it is held and the
    // window system did not take the move over.
    std::optional<QPoint> m_dragFrom;
    // True while the window drags itself: the window system did not take the move over.
    bool m_manualDrag = false;
    CORV_DEVICE_TYPE m_currentType = CORV_DEVICE_UNKNOWN;
    WidgetDeviceList *m_deviceList = nullptr;
    QList<QString> m_debugSerials;
    QTimer *m_pollTimer = nullptr;
    int m_missCount = 0;
    // Set when detection closes the open no-device box, read when it has been answered.
    bool m_closedByDetection = false;
    // A no-device box is scheduled but not yet open: a second request must not open another.
    bool m_noDeviceBoxPending = false;
    bool m_picturesStyled = false;
    // The window's own hot-plug registration and its debounce, while there is no device list.
    int m_hotplugHandle = 0;
    QTimer *m_hotplugDebounce = nullptr;
    DlgDeviceRenameTutorial *m_renameTutorial = nullptr;
    DlgDeviceDeleteTutorial *m_deleteTutorial = nullptr;
};
