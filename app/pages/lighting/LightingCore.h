// The lighting page of every card with LEDs: effect, colour (presets, custom slots, palette),
// speed and brightness, sent to the card through its controller and kept as a JSON record in
// the settings file. The generation row decides what differs between the models.
#pragma once

#include "LightingForm.h"
#include "LightingGeneration.h"
#include "LightingRecord.h"

#include "catalog/CommonDefine.h"
#include "catalog/DevicePage.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <array>
#include <memory>

class QButtonGroup;
class NevornG2RgbThread;

class LightingCore : public DevicePage
{
    Q_OBJECT

public:
    enum Kind { Effect = 0, Colour = 1, Speed = 2, Brightness = 3 };

    LightingCore(QWidget *parent, QString deviceKey, const lighting::Generation &generation);
    ~LightingCore() override;

    // The senders: nothing more reaches the card.
    void stopWork() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    const lighting::Generation &generation() const { return m_generation; }
    // Test views of the state.
    int effectId() const { return m_record.effectId; }
    std::array<int, 3> colour() const { return { m_red, m_green, m_blue }; }
    int speed() const { return m_record.speed; }
    int brightness() const { return m_record.brightness; }
    bool isLive() const { return m_controller != nullptr && m_effectGroup != nullptr; }
    bool isRefreshing() const { return m_refreshing; }

public slots:
    void updateTranslate() override;
    // Selects an effect as if its button was clicked; an id without a button is refused.
    void updateLedEffect(int effectId);
    QString loadLedLight();

protected:
    // One LED command to the card; the synchronous pages send through here. Returns the
    // controller's status (-12 without a controller).
    virtual int sendLed(Kind kind, const std::array<int, 3> &values);
    // Reads the effect running on the card into `effectId`; a status, 0 on success.
    virtual int readLedEffect(int &effectId);

private:
    void deferredStart();
    void initLightEffectUi();
    void initLightContral();
    void initLightEffectData();
    void showRecord();
    void redrawCustomSlots();
    void updateLedLight();
    void updateLedEffectUi();
    void saveLedLight();

    void onControlType(int type);
    void onEffectClicked(int id);
    void onColourClicked(int id);
    void onDeleteColour();
    void onResetDefault();
    void onSpeedMoved(int position);
    void onBrightnessMoved(int position);
    void refreshPreview();
    void pickOnPalette(QEvent *event);
    void uncheckColours();
    void setAddSlot(int slot, bool withTooltip);
    QString text(const char *key) const;
    void analytics(const QString &event, const QString &result);

    // Controller refresh of the threaded page: probe, then timer-driven reopen attempts.
    WYBSDK::Device::Controller::WybWYBDeviceController *lookUpController();
    int probe();
    void startRefresh();
    void reopenAttempt();
    void finishRefresh(bool ok);
    void handToThreads();

    const lighting::Generation &m_generation;
    lighting::LightingForm m_form;
    QButtonGroup *m_effectGroup = nullptr;
    QButtonGroup *m_colorGroup = nullptr;
    lighting::Record m_record;
    int m_red = 0;
    int m_green = 152;
    int m_blue = 255;
    int m_moveCount = 0;
    QPoint m_paletteCenter { 90, 90 };
    int m_paletteRadius = 90;
    WYBSDK::Device::Controller::WybWYBDeviceController *m_controller = nullptr;
    QString m_deviceKey;
    QString m_hardwareId;
    std::array<bool, 4> m_pending {};
    std::array<NevornG2RgbThread *, 4> m_threads {};
    bool m_firstUpdate = true;
    bool m_refreshing = false;
    int m_attempt = 0;
};
