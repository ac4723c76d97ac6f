// The device list: the strip of attached devices above the shown device's information page.
#pragma once

#include "catalog/CommonDefine.h"
#include "catalog/DevicePage.h"
#include "services/sysinfo/CollectSystemInfo.h"

#include "wybsdk/WybDeviceEnums.h"

#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTimer;
class WidgetDeviceListCell;
struct InfoPageLinks;

// Thread-bound to the GUI thread, except deviceCB, which the SDK calls on its notification
// thread and which only posts to the list.
class WidgetDeviceList : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetDeviceList(QWidget *parent = nullptr);
    ~WidgetDeviceList() override;

    // Hot-plug callback registered with the SDK; `context` is the list.
    static void deviceCB(WYBSDK::Device::WybDeviceType type, WYBSDK::Device::WybDeviceEvent event,
        const char *id, void *context);

    // A settings page switches a device's debug mode: hot-plug events are held back for 12 s.
    void updateDebugState();
    // Forwarded to the current information page where its model has the member.
    void updateTranslate();
    void updateCdcState(CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);

    // Replaces the information page by the page of `type` for the device `key`.
    void switchDevInfo(CORV_DEVICE_TYPE type, QString key);
    void stopMonitorPolling();
    // Rebuilds the strip from the device map.
    void updateDeviceListUi();
    void sendGaV4CaptureCardModel();

    // What the list shows now: the device map, the shown device and its page.
    QMap<QString, CORV_DEVICE_TYPE> deviceMap() const { return m_deviceMap; }
    QString currentKey() const { return m_currentKey; }
    CORV_DEVICE_TYPE currentType() const { return m_currentType; }
    DevicePage *currentPage() const { return m_currentPage; }
    bool isBusy() const { return m_busy; }
    // How long a removal notice that has come still waits out its debounce, in milliseconds;
    // -1 while none waits.
    int removalDueInMs() const;

signals:
    void onCorvDeviceChanged(CORV_DEVICE_TYPE type, QString deviceId);
    void onCorvDeviceInsertorRemove();
    void notifyExitApp();
    void notifyRenameDevice(QString pid);
    void notifyDeleteDevice(QString pid);
    void notifyUpgradeFW();

private slots:
    void onListViewSelected(QModelIndex index);
    void onDeviceInsert();
    void onDeviceRemove();
    void onUpgradeFW();
    void onExitApp();
    void onChangedUsbSpeed();
    void onMultiChannelChanged();

private:
    void setupUi();
    void initUi();
    void initData();
    void initUEC();
    void notice(bool arrived);
    void handleInsert();
    void handleRemove();
    void openBusyWindow(int milliseconds, const char *endLine);
    void endBusyWindow();
    void selectDevice(const QString &key);
    void renameDevice(WidgetDeviceListCell *cell, const QString &key, CORV_DEVICE_TYPE type,
        const QString &suffix);
    QList<WidgetDeviceListCell *> cells() const;
    // The catalogue links of the shown page; nullptr without a page.
    const InfoPageLinks *currentLinks() const;

    QListWidget *m_listWidgetDeviceList = nullptr;
    QWidget *m_widgetDeviceInfo = nullptr;
    QPushButton *m_btnPosBack = nullptr;
    QPushButton *m_btnPosNext = nullptr;
    QPointer<DevicePage> m_currentPage;
    QMap<QString, CORV_DEVICE_TYPE> m_deviceMap;
    CORV_DEVICE_TYPE m_currentType = CORV_DEVICE_UNKNOWN;
    QString m_currentKey;
    int m_hotplugHandle = 0;

    // Debounce: one pending handling; the kind of the last notification decides which.
    QTimer *m_debounce = nullptr;
    bool m_pendingInsert = false;

    // Busy windows overlap into one that lasts until the latest end; a notification dropped
    // meanwhile is replayed once when it ends, so no arrival or removal is missed.
    QTimer *m_busyTimer = nullptr;
    bool m_busy = false;
    const char *m_busyEndLine = nullptr;
    bool m_droppedWhileBusy = false;
    bool m_droppedInsert = false;

    CollectSystemInfo m_collectSystemInfo;
    bool m_consent = false;
};
