// The image-control page of a webcam: reads the camera's standard controls once when built,
// shows them in the page's units, writes every change at once and resets a section on request.
// What differs between the seven models is a row of WebcamModel; the classes in WebcamPages.h
// only name the row.
#pragma once

#include "catalog/DevicePage.h"
#include "pages/webcam/WebcamModel.h"

#include <QVector>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace WYBSDK::Device::Controller {
class WybDeviceController;
class WybWYBDeviceController;
} // namespace WYBSDK::Device::Controller

// Thread-bound (GUI thread). Every camera call is synchronous; a controller the bridge did not
// find is never called: the controls then show their fallback values and write nothing.
class WebcamPageCore : public DevicePage
{
    Q_OBJECT

public:
    ~WebcamPageCore() override;

    const webcam::WebcamModel &model() const { return m_model; }
    int minimumContentsHeight() const { return m_minHeight; }

    // True while a focus change waits for the camera chip.
    bool chipBusy() const { return m_chipBusy; }

public slots:
    void updateTranslate() override;
    void queryOccupyName();

protected:
    WebcamPageCore(QWidget *parent, const QString &deviceKey, int type);
    // Builds the form and reads the camera; the subclasses call it from their constructors so
    // that the texts are looked up in the subclass's own translation context.
    void build();

private:
    struct Text
    {
        QObject *target;
        // AccessibleName: what a screen reader calls a control without a caption of its own.
        enum Kind { Label, ToolTip, Title, ButtonText, AccessibleName } kind;
        const char *key; // null: no text
    };
    struct ComboTexts
    {
        QComboBox *combo;
        QVector<const char *> keys;
    };

    QString text(const char *key) const;
    void setupForm();
    void retranslateForm();
    void applyText(const Text &entry);
    // Puts the text of `key` (none when null) on a label or button whose text follows the
    // camera's state, so that a language change renews the text it shows.
    void showText(QObject *target, const char *key);
    QWidget *addSection(const webcam::Section &section, const char *titleLabel,
        const char *iconLabel, const char *line, const char *titleKey, const char *restore,
        bool breakVariant);
    QWidget *sliderRow(QWidget *parent, const webcam::SliderControl &control, const char *rowName,
        const char *nameLabel, const char *key, bool dimmable, int labelMax);
    QComboBox *makeCombo(
        QWidget *parent, const char *name, QVector<const char *> keys, int minWidth, int maxWidth);
    QCheckBox *makeSwitch(QWidget *parent, const char *name, const char *style);
    QLabel *makeLabel(QWidget *parent, const char *name, const char *key, const char *style);
    void buildGeneral(QWidget *content);
    void buildAdvance(QWidget *content);
    void buildFocus(QWidget *content);
    void buildAiFraming(QWidget *content);
    void buildNoiseReduction(QWidget *content);

    void initUi();
    void initAiFraming();
    void initVideoGeneral();
    void initVideoAdvance();
    void initVideoFocus();
    void initNoiseReduction();
    void initSlider(const webcam::SliderControl &control);
    void writeSlider(const webcam::SliderControl &control, int sliderValue);
    int writeOrRevert(QSlider *bar, int setting, const webcam::ValueMap &map, int sliderValue);
    void showValue(const webcam::SliderControl &control, int sliderValue);
    void nudge(QSlider *slider);
    void resetSliders(const QVector<webcam::SliderControl> &rows, webcam::ControlId first,
        webcam::ControlId last);
    void resetAdvance();
    void onExposureMode(int index);
    void onExposureEffect(int index);
    void onFocusMode(int index);
    void setChipBusy(bool busy);
    void onFraming(bool checked);
    void onDetect();
    void onNoiseReductionSwitch(bool checked);
    void showDetectionStatus();

    // Camera calls; each does nothing when its controller is missing.
    int getValue(int setting, int &value);
    int setValue(int setting, int value);
    int getMode(int setting);
    void setMode(int setting, int mode);

    QSlider *slider(const char *name) const;
    QLabel *label(const char *name) const;
    QWidget *widget(const char *name) const;

    const webcam::WebcamModel &m_model;
    WYBSDK::Device::Controller::WybDeviceController *m_controller = nullptr;
    WYBSDK::Device::Controller::WybWYBDeviceController *m_wybController = nullptr;
    QString m_deviceKey;
    QString m_pid;
    int m_minHeight = 0;
    bool m_chipBusy = false;

    QWidget *m_contents = nullptr;
    QComboBox *m_exposureEffect = nullptr;
    QComboBox *m_antiFlicker = nullptr;
    QComboBox *m_focusMode = nullptr;
    QComboBox *m_sensitivity = nullptr;
    QComboBox *m_noiseLevel = nullptr;
    QCheckBox *m_whiteBalanceAuto = nullptr;
    QCheckBox *m_framing = nullptr;
    QCheckBox *m_reminder = nullptr;
    QCheckBox *m_audioNoise = nullptr;
    QSlider *m_focus = nullptr;
    QPushButton *m_refocus = nullptr;
    QPushButton *m_detect = nullptr;
    QLabel *m_effectInfo = nullptr;
    QVector<Text> m_texts;
    QVector<ComboTexts> m_comboTexts;
    // The slider rows, whose captions are fitted again after every language change.
    QList<QWidget *> m_sliderRows;
    // The rows as built: range-scaled rows carry the camera's scale here.
    QVector<webcam::SliderControl> m_general;
    QVector<webcam::SliderControl> m_advanced;
    QVector<webcam::ControlId> m_unscaled; // range-scaled rows whose range could not be read
};
