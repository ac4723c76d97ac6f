// The information page core of the USB capture cards: the form with its collapsible sections,
// the input poll and the debug-channel pause. The sections a model's row names (input, HDCP,
// VRR, audio channels, headphone, multi-channel, encoder, USB speed, multi-port) own their
// widgets, slots and device calls. Each model's page is a thin subclass naming its row.
#pragma once

#include "catalog/CommonDefine.h"
#include "catalog/DevicePage.h"
#include "pages/devinfo/DevInfoRow.h"
#include "pages/devinfo/sections/DevInfoContext.h"
#include "pages/devinfo/sections/DevInfoHost.h"

#include "wybsdk/WybDeviceStateInfo.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <QString>

#include <array>
#include <vector>

class AudioChannelsSection;
class DevInfoSection;
class DeviceStateWorker;
class HdcpSection;
class HeadphoneSection;
class InputSection;
class JasornTaskThread;
class MultiChannelSection;
class MultiPortSection;
class QCheckBox;
class QLabel;
class QSpacerItem;
class QTimer;
class QVBoxLayout;
class QualitySection;
class UsbSpeedSection;
class VrrSection;

// Thread-bound (GUI thread). The controller is borrowed from the SDK bridge, which keeps every
// controller it handed out alive (a closed one answers -12), so the worker and the task threads
// may hold it across a re-fetch. The device list reaches the page through `DevicePage`. Delayed
// steps are single shots bound to the page's sections; code after a modal box checks that its
// section still exists.
class DevInfoCore : public DevicePage, private DevInfoHost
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

    const DevInfoRow &row() const { return m_ctx.row; }
    int runningMinimumHeight() const { return m_minimumHeight; }
    JasornTaskThread *headphoneThread() const;

    // The poll, the device-state workers and the sections' task threads.
    void stopWork() override;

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
    // The collapsible frame of a section: its title bar, the bar that opens it again, its body
    // with the box that closes it, and the height it takes while open.
    struct Section
    {
        QWidget *title = nullptr;
        QCheckBox *expandDown = nullptr;
        QWidget *body = nullptr;
        QCheckBox *collapse = nullptr;
        int delta = 0;
    };

    // Form.
    void setupForm();
    void composeSections();
    void buildBlocksForm();
    void buildSectionsForm();
    Section &addSection(const char *name, const char *iconName, const char *lineName,
        const char *titleName, int bodyHeight, int delta, bool fixedBody = false);
    // The title label of `section`, registered for the retranslation when `key` is given.
    QLabel *titleLabel(const Section &section, const char *name, const char *key);
    void applyStaticTexts();
    void retranslateForm();

    // Core.
    void updateDeviceController();
    void finishMultiPortPage();
    void keepRowWheel(bool worker);
    void initSections();
    void initControllerSections();
    void setContentMinimum();
    void showState(const StateInfo &state);
    void createPoll();
    void startPoll();
    void keepWheel(QWidget *widget);
    // The serial-class card: the HDCP block after a delayed, single lookup.
    void delayedLookup();

    // DevInfoHost
    void pausePoll() override;
    void resumePoll() override { startPoll(); }
    void refetchController() override { updateDeviceController(); }
    void handControllerToThreads() override;

    DevInfoContext m_ctx;
    QString m_modelId;
    QString m_secondKey; // the multi-port card's second function
    QWidget *m_contents = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QSpacerItem *m_occupySpacer = nullptr;
    std::vector<Section> m_sections;
    std::vector<DevInfoSection *> m_parts; // in the form's order, for the texts
    std::vector<QWidget *> m_wheelKept;
    int m_minimumHeight = 0;
    QTimer *monitorTimer = nullptr;

    InputSection *m_input = nullptr;
    MultiPortSection *m_multiPort = nullptr;
    HeadphoneSection *m_headphone = nullptr;
    AudioChannelsSection *m_audio = nullptr;
    MultiChannelSection *m_multiChannel = nullptr;
    HdcpSection *m_hdcp = nullptr;
    QualitySection *m_quality = nullptr;
    VrrSection *m_vrr = nullptr;
    UsbSpeedSection *m_usb = nullptr;
};
