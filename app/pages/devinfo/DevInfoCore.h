// The information page core of the USB capture cards: the input signal lines, the poll, the
// debug-channel pause and the sections (HDCP, VRR, audio channels, multi-channel, USB speed)
// as a model's row selects them. Each model's page is a thin subclass naming its row.
#pragma once

#include "core/CommonDefine.h"
#include "core/DevicePage.h"
#include "pages/devinfo/DevInfoRow.h"

#include "wybsdk/WybDeviceStateInfo.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class DeviceStateWorker;
class DlgMultiDeviceMessageBox;
class JasornTaskThread;
class LamornTaskThread;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTimer;

// Thread-bound (GUI thread). The controller is borrowed from the SDK bridge, which keeps every
// controller it handed out alive (a closed one answers -12), so the worker and the task threads
// may hold it across a re-fetch. The device list reaches the page through `DevicePage`. Delayed
// steps are single shots bound to the page; code after a modal box checks that the page still
// exists.
class DevInfoCore : public DevicePage
{
    Q_OBJECT

public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;
    using StateInfo = WYBSDK::Device::Controller::WybDeviceStateInfo;

    ~DevInfoCore() override;

    // The signal lines as the pages show them ("N/A" without a signal or a known rate).
    static QString videoText(const StateInfo &state);
    static QString audioText(const StateInfo &state);
    // The video line as a row writes it: without "/ SDR" when the row has no HDR field, and the
    // rate with one decimal ("59.9", "60.0") instead of two with ".00" cut.
    static QString videoText(const StateInfo &state, bool hdrField, bool oneDecimal);

    // Levels in the card's units by slider position.
    static const std::array<int, 21> hdmiVolumeTable;
    static const std::array<int, 21> headphoneVolumeTable;
    static const std::array<int, 21> lineinVolumeTable;
    static const std::array<int, 11> micVolumeTable;

    const DevInfoRow &row() const { return m_row; }
    int runningMinimumHeight() const { return m_minimumHeight; }
    JasornTaskThread *headphoneThread() const { return m_headphoneThread; }

public slots:
    void updateTranslate() override;
    void updateDeviceState(DEVICE_CDC_STATE state) override;
    void stopMonitorDeviceState() override;
    void queryOccupyName();
    void onNotifyDeviceState();
    void queryOccupyNameByPid(QString pid);

protected:
    DevInfoCore(const DevInfoRow &row, QWidget *parent, const QString &deviceKey,
        const QString &secondKey = QString());
    // Called by each model's constructor once the object is of the model's class, so the texts
    // come from the model's own translation context.
    void finishPage();

public:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
private:
    struct Section
    {
        QWidget *title = nullptr;
        QCheckBox *expandDown = nullptr;
        QWidget *body = nullptr;
        QCheckBox *collapse = nullptr;
        int delta = 0;
    };
    struct Form;

    QString tr2(const char *key) const;

    // Form.
    void setupForm();
    void buildBlocksForm();
    void buildSectionsForm();
    Section &addSection(const char *name, const char *iconName, const char *lineName,
        const char *titleName, int bodyHeight, int delta, bool fixedBody = false);
    void buildInputBody(QWidget *body, int top);
    void buildHdcpBody(QWidget *body, int top, const char *captionName, const char *rowLayout);
    void buildVrrBody(QWidget *body);
    void buildAudioBody(QWidget *body);
    void buildMultiBody(QWidget *body);
    void buildUsbBody(QWidget *body);
    void retranslateForm();

    // Core.
    void updateDeviceController();
    void initUi();
    void initOccupancy();
    void setContentMinimum();
    void showState(const StateInfo &state);

    // HDCP and VRR.
    void initHdcpData();
    void updateHdcpData(int index);
    void initVRRData();
    void updateVRRData();

    // Audio channels.
    void initData();
    void updateConnectedState();
    void updateAudioMuteStatus();
    void updateAudioVolumeStatus();
    void sendGaV4AudioVolume(const QString &event, int value);
    void onSliderMoved(QSlider *slider, int position);
    void onHdmiMuteToggled(bool mute);
    void handControllerToThreads();
    bool anySliderDown() const;

    // Multi-channel, USB speed, old firmware.
    void initMultiAudioData();
    void updateMultiAudioData();
    void onMultiChannelToggled(bool checked);
    void initUsbData();
    void changeUsbSpeed(int speed);
    void checkOldVersion(const QString &version);
    void showOldFirmwareReminder();
    void startPoll();

    // The serial-class card: the HDCP block after a delayed, single lookup.
    void delayedLookup();

    // Headphone section (the Jasorn card).
    void buildHeadphoneBody(QWidget *body);
    void initHeadphone();
    void onHeadphoneVolume(int value);
    void onHeadphoneMute(bool mute);

    // Encoder quality and recording codec.
    void buildQualityBody(QWidget *body);
    void initQuality();
    void showQuality(int quality);
    void onCodecChosen(int index);
    void onQualityChosen(int index);
    void setLearnMore();

    // The multi-port card: four function rows, the source mode, the multi-device notice.
    void buildMultiPortInput(QWidget *body);
    void buildSourceModeBody(QWidget *body);
    void buildOccupyBody(QWidget *body);
    void initMultiPortData();
    void initSorceMode();
    void pollMultiPort();
    void setupSourceMode(int mode);
    void updateMultiPortControllers();

    const DevInfoRow &m_row;
    Form *ui = nullptr;
    std::vector<Section> m_sections;
    std::array<LamornTaskThread *, 4> m_threads {}; // HDMI, line-in, headphone, microphone
    DeviceStateWorker *m_worker = nullptr;
    Controller *deviceController = nullptr;
    QString deviceKey;
    QString modelId;
    int m_minimumHeight = 0;
    QTimer *monitorTimer = nullptr;
    const char *m_multiNoteKey = nullptr; // the region's firmware note (region gate)
    JasornTaskThread *m_headphoneThread = nullptr;

    // The multi-port card's function B, its notice and the pending source-mode choice.
    Controller *controllerB = nullptr;
    DeviceStateWorker *m_workerB = nullptr;
    QString deviceKeyB;
    QString modelIdB;
    QPointer<DlgMultiDeviceMessageBox> m_notice;
    bool m_sourceModeChanged = false;

    bool sliderBusy = false;
    bool videoPresent = false;
    bool controllerConnected = false;
    bool headsetConnected = false;
    bool hdmiMute = false;
    bool lineinMute = false;
    int hdmiVolumeIndex = 20;
    int lineinVolumeIndex = 20;
    bool closeLinein = false;
    bool multiChannelSource = false;
};
