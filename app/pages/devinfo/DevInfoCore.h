// The information page core of the USB capture cards: the input signal lines, the poll, the
// debug-channel pause and the sections (HDCP, VRR, audio channels, multi-channel, USB speed)
// as a model's row selects them. Each model's page is a thin subclass naming its row.
#pragma once

#include "core/CommonDefine.h"
#include "pages/devinfo/DevInfoRow.h"

#include "wybsdk/WybDeviceStateInfo.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class DeviceStateWorker;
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
// may hold it across a re-fetch. The device list reaches the public slots and the signals by
// name. Delayed steps are single shots bound to the page; code after a modal box checks that
// the page still exists.
class DevInfoCore : public QWidget
{
    Q_OBJECT

public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;
    using StateInfo = WYBSDK::Device::Controller::WybDeviceStateInfo;

    ~DevInfoCore() override;

    // The signal lines as the pages show them ("N/A" without a signal or a known rate).
    static QString videoText(const StateInfo &state);
    static QString audioText(const StateInfo &state);

    // Levels in the card's units by slider position.
    static const std::array<int, 21> hdmiVolumeTable;
    static const std::array<int, 21> headphoneVolumeTable;
    static const std::array<int, 21> lineinVolumeTable;
    static const std::array<int, 11> micVolumeTable;

    const DevInfoRow &row() const { return m_row; }
    int runningMinimumHeight() const { return m_minimumHeight; }

public slots:
    void updateTranslate();
    void updateDeviceState(DEVICE_CDC_STATE state);
    void stopMonitorDeviceState();
    void queryOccupyName();
    void onNotifyDeviceState();

signals:
    void notifyExitApp();
    void notifyChangedUsbSpeed();
    void notifyMultiChannelChanged();

protected:
    DevInfoCore(const DevInfoRow &row, QWidget *parent, const QString &deviceKey);
    // Called by each model's constructor once the object is of the model's class, so the texts
    // come from the model's own translation context.
    void finishPage();

    bool eventFilter(QObject *watched, QEvent *event) override;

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
