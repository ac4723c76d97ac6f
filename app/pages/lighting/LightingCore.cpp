/*
 * Turns the user's choices of effect, colour, speed and brightness into LED commands and keeps
 * them in a stored record. The constructor only builds the widgets; after a delay deferredStart
 * looks up the controller, connects the handlers and loads the record. From then on a handler
 * stores its new value, marks it in m_pending and calls updateLedLight, which sends what is
 * marked, adapts the enabled areas to the effect and saves. Values are sent one by one with pauses
 * or handed to threads; the threaded way may first have to reopen the card from timers, while
 * marked values wait.
 */
#include "LightingCore.h"
#include "ui/AccessibleNames.h"

#include "NevornG2RgbThread.h"

#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "ui/ChosenButton.h"
#include "ui/DelayedStep.h"

#include <wybplatform/Delays.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

using namespace lighting;
using namespace WYBSDK::Device::Controller;

namespace {

// With a pause of 150 ms after each attempt, ten attempts ask for 1.5 s of waiting, before
// scaling, until a refresh gives up.
constexpr int kReopenAttempts = 10;
constexpr int kReopenPauseMs = 150;
// Rest after each synchronous command: an update with all four values marked asks for 4 x 50 = 200
// ms.
constexpr int kSendPauseMs = 50;

} // namespace

// The row is held by reference, so it must outlive the page. The widgets have to exist before
// updateTranslate writes to them and before the event filters go on; the two button groups stay
// null until deferredStart has found a controller.
LightingCore::LightingCore(QWidget *parent, QString deviceKey, const Generation &generation)
    : DevicePage(parent)
    , m_generation(generation)
    , m_record(Record::defaults(generation))
    , m_deviceKey(std::move(deviceKey))
    , m_hardwareId(generation.hardwareId)
{
    setObjectName(QString::fromLatin1(m_generation.pageClass));
    m_form.build(this, m_generation);
    updateTranslate();
    m_form.imgColorEditPalette->installEventFilter(this);
    m_form.imgColorDroper->installEventFilter(this);
    // One sender per Kind, with the Kind as its index. On the other pages the four pointers stay
    // null, which is why stopWork and deferredStart test each of them.
    if (m_generation.send == SendStrategy::Threads) {
        for (auto &thread : m_threads)
            thread = new NevornG2RgbThread(this);
    }
    runAfter(wyb::platform::Delays::scaledMs(m_generation.startDelayMs), this,
        [this] { deferredStart(); });
    m_form.sliderSpeed->installEventFilter(this);
    m_form.sliderBrightness->installEventFilter(this);
}

// The threads are children of the page, but deleting a child takes it off its parent's list, so
// the base class does not delete it again. On a page without senders the pointers are null and
// delete does nothing.
LightingCore::~LightingCore()
{
    // Stop the senders before the widgets they never touch, but before anything else goes.
    for (NevornG2RgbThread *thread : m_threads)
        delete thread;
}

void LightingCore::stopWork()
{
    for (NevornG2RgbThread *thread : m_threads) {
        if (thread)
            thread->stop();
    }
}

QString LightingCore::text(const char *key) const
{
    // The row names the context: during construction metaObject() is still the core's.
    return QCoreApplication::translate(m_generation.pageClass, key);
}

void LightingCore::analytics(const QString &event, const QString &result)
{
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        event, { { Analytics::Result, result } });
}

WybWYBDeviceController *LightingCore::lookUpController()
{
    // The result can be null, for example with no matching card; deferredStart then gives up and
    // probe counts it as a failure.
    return UtilityToolSdkManager::getInstance()->getDeviceController(
        m_hardwareId, m_deviceKey, m_generation.nameFilter);
}

// ---------------------------------------------------------------------------------------------
// Start

void LightingCore::deferredStart()
{
    m_controller = lookUpController();
    if (!m_controller)
        return; // inert for good: nothing connected, nothing sent
    for (NevornG2RgbThread *thread : m_threads) {
        if (thread)
            thread->setupController(m_controller);
    }
    // The groups and connections must be in place first: loading the record ends in showRecord,
    // which checks buttons through the groups. With a control type row the record is loaded only
    // if the card reports that its own lighting is on.
    initLightEffectUi();
    if (m_generation.controlTypeRow)
        initLightContral();
    else
        initLightEffectData();
}

void LightingCore::initLightEffectUi()
{
    m_effectGroup = new QButtonGroup(this);
    m_effectGroup->setExclusive(true);
    // The buttons were appended in the order of the row's effects, so the same index joins a
    // button to its effect. The group id is the effect's id, not the index, and is what
    // onEffectClicked receives.
    for (int i = 0; i < m_form.effectButtons.size(); ++i)
        m_effectGroup->addButton(m_form.effectButtons[i], m_generation.effects[std::size_t(i)].id);
    connect(m_effectGroup, &QButtonGroup::idClicked, this, &LightingCore::onEffectClicked);

    m_colorGroup = new QButtonGroup(this);
    m_colorGroup->setExclusive(true);
    // Here the id is the index itself: presets come first, custom slots from kFirstCustom on, and
    // the same number picks the colour in m_record.colours.
    for (int id = 0; id < kColourCount; ++id)
        m_colorGroup->addButton(m_form.colourButtons[id], id);
    connect(m_colorGroup, &QButtonGroup::idClicked, this, &LightingCore::onColourClicked);

    connect(m_form.sliderSpeed, &QSlider::valueChanged, this, &LightingCore::onSpeedMoved);
    connect(
        m_form.sliderBrightness, &QSlider::valueChanged, this, &LightingCore::onBrightnessMoved);

    // Accepts 0 to 255 without leading zeros: after "25" a "5" is taken but a "6" is refused. An
    // empty field can still occur while typing, and toInt then yields 0.
    auto *validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])$")),
        this);
    for (QLineEdit *edit : { m_form.edR, m_form.edG, m_form.edB }) {
        edit->setValidator(validator);
        connect(edit, &QLineEdit::textChanged, this, &LightingCore::refreshPreview);
    }
    connect(
        m_form.btnDeleteCustomColor, &QPushButton::clicked, this, &LightingCore::onDeleteColour);

    // The widgets connected below are built only for rows with a control type row.
    if (!m_generation.controlTypeRow)
        return;
    connect(m_form.btnDlSetting, &QPushButton::clicked, this, [this] {
        // No system lighting panel exists here; the overlay just gets out of the way.
        m_form.widgetDL->hide();
    });
    // The choice is taken from the checked state, so a screen reader's toggle action switches
    // the lighting as a click does.
    ChosenButton::connect(m_form.rbRgbThirdParty, this, [this] {
        m_form.widgetLightEffect->hide();
        if (m_controller)
            m_controller->setLEDControlType(WybLEDControlTypeThirdParty);
        analytics(Analytics::RgbModel, QStringLiteral("ThirdParty"));
    });
    ChosenButton::connect(m_form.rbRgbAuto, this, [this] {
        m_form.widgetLightEffect->show();
        // The mode is switched before initLightEffectData runs, because loading the record ends in
        // sending all four values to the card.
        if (m_controller)
            m_controller->setLEDControlType(WybLEDControlTypeOn);
        analytics(Analytics::RgbModel, QStringLiteral("Auto"));
        initLightEffectData();
    });
    ChosenButton::connect(m_form.rbRgbOff, this, [this] {
        m_form.widgetLightEffect->hide();
        if (m_controller)
            m_controller->setLEDControlType(WybLEDControlTypeOff);
        analytics(Analytics::RgbModel, QStringLiteral("Off"));
    });
    connect(m_form.btnResetDefault, &QPushButton::clicked, this, &LightingCore::onResetDefault);
}

void LightingCore::initLightContral()
{
    m_form.widgetDL->hide();
    // A failed read leaves the page as it is: the status says nothing about who drives the LEDs.
    WybLEDControlType type = WybLEDControlTypeUnknown;
    // If the read leaves the type at Unknown, onControlType falls into its default branch and the
    // radio buttons stay as they were built, with third party checked.
    if (m_controller)
        m_controller->getLEDControlType(type);
    onControlType(type);
}

void LightingCore::onControlType(int type)
{
    // Showing the card's state is no choice of the user's: nothing is sent back.
    const QSignalBlocker thirdParty(m_form.rbRgbThirdParty);
    // Checking one radio button unchecks another, so all three are blocked; otherwise the
    // ChosenButton handlers could send the mode straight back to the card.
    const QSignalBlocker on(m_form.rbRgbAuto);
    const QSignalBlocker off(m_form.rbRgbOff);
    switch (type) {
    case WybLEDControlTypeThirdParty:
        m_form.rbRgbThirdParty->setChecked(true);
        m_form.widgetLightEffect->hide();
        break;
    case WybLEDControlTypeOn:
        m_form.rbRgbAuto->setChecked(true);
        m_form.widgetLightEffect->show();
        initLightEffectData();
        break;
    case WybLEDControlTypeOff:
        m_form.rbRgbOff->setChecked(true);
        m_form.widgetLightEffect->hide();
        break;
    default:
        break;
    }
}

QString LightingCore::loadLedLight()
{
    // Cards whose row has a record name share one record; the others get one each under their
    // device key. saveLedLight must choose the name by the same rule, or a saved record would not
    // be found again.
    const QString name = m_generation.recordName.isEmpty() ? m_deviceKey : m_generation.recordName;
    return CommonSettingManager::getInstance()->getLedLightEffect(name);
}

void LightingCore::saveLedLight()
{
    const QString name = m_generation.recordName.isEmpty() ? m_deviceKey : m_generation.recordName;
    // Before the groups exist, or with no colour checked, the id passed on is -1.
    const int checked = m_colorGroup ? m_colorGroup->checkedId() : -1;
    CommonSettingManager::getInstance()->updateLedLightEffect(name, m_record.toText(checked));
}

void LightingCore::initLightEffectData()
{
    // Taken before fromText replaces the record: on a Card row this is the effect that stays when
    // the read fails, not the one just loaded.
    const int current = m_record.effectId;
    m_record = Record::fromText(loadLedLight(), m_generation);
    if (m_generation.effectSource == EffectSource::Card) {
        // The effect running on the card wins over the stored one; a failed read keeps ours.
        // One this page has no button for (set by another program) is kept: no button is
        // checked, every area stays usable and the card gets its own effect back.
        int effectId = current;
        readLedEffect(effectId);
        m_record.effectId = effectId;
    } else if (!m_generation.effect(m_record.effectId)) {
        // A damaged or newer record may name an effect this page has no button for; the page
        // then starts from its default effect rather than show none.
        m_record.effectId = m_generation.defaultEffect;
    }
    // The working colour is kept apart from the record's list, as the senders use m_red, m_green
    // and m_blue. It must be copied before showRecord, which sends it.
    const QColor chosen = m_record.colours[m_record.colourId];
    m_red = chosen.red();
    m_green = chosen.green();
    m_blue = chosen.blue();
    showRecord();
}

void LightingCore::showRecord()
{
    // Brings widgets and card in line with m_record. setChecked does not raise idClicked, so
    // neither group's handler runs here and the sending is left to the single update at the end.
    redrawCustomSlots();
    if (QAbstractButton *button = m_effectGroup->button(m_record.effectId))
        button->setChecked(true);
    m_colorGroup->button(m_record.colourId)->setChecked(true);

    // With signals on, setValue would call onSpeedMoved, which sends and saves on its own while
    // the brightness slider still shows its old position.
    m_form.sliderSpeed->blockSignals(true);
    m_form.sliderSpeed->setValue(m_record.speedPosition);
    analytics(Analytics::RgbSpeed, QString::number(m_record.speed));
    // Read back from the handle slider, so the track shows the position after it was limited to
    // the slider's range.
    m_form.bgSliderSpeed->setValue(m_form.sliderSpeed->value());
    m_form.sliderSpeed->blockSignals(false);

    m_form.sliderBrightness->blockSignals(true);
    m_form.sliderBrightness->setValue(m_record.brightnessPosition);
    analytics(Analytics::RgbBrightness, QString::number(m_record.brightness));
    m_form.bgSliderBrightness->setValue(m_record.brightnessPosition);
    m_form.sliderBrightness->blockSignals(false);

    // All four values are marked, so the card gets the complete record whatever it showed before.
    m_pending.fill(true);
    updateLedLight();
}

void LightingCore::setAddSlot(int slot, bool withTooltip)
{
    QAbstractButton *button = m_form.colourButtons[slot];
    // The style sheet is more than looks: onColourClicked and updateTranslate recognise the add
    // slot by comparing it with this very string.
    button->setStyleSheet(QLatin1String(kAddColourStyle));
    button->setToolTip(withTooltip ? text("LAB_ADD_COLOR") : QString());
}

void LightingCore::redrawCustomSlots()
{
    // First every custom slot becomes a plain one, then the add look goes to the one after the
    // last filled slot. With slots 10 to 12 filled it lands on 13; when the last slot is filled
    // too, no button gets it.
    for (int slot = kFirstCustom; slot < kColourCount; ++slot) {
        QAbstractButton *button = m_form.colourButtons[slot];
        button->setToolTip(QString());
        button->setStyleSheet(QLatin1String(kColourButtonStyle));
        QLabel *swatch = m_form.customSwatches[slot - kFirstCustom];
        swatch->clear();
        const QColor c = m_record.colours[slot];
        swatch->setStyleSheet(
            isEmptySlot(c) ? emptySwatchStyle() : filledSwatchStyle(c.red(), c.green(), c.blue()));
    }
    const int next = m_record.lastFilledSlot() + 1;
    if (next < kColourCount)
        setAddSlot(next, true);
}

// ---------------------------------------------------------------------------------------------
// Update sequence

int LightingCore::sendLed(Kind kind, const std::array<int, 3> &values)
{
    if (!m_controller)
        return -12;
    // Only a colour uses all three numbers; the other kinds read values[0] and ignore the rest.
    switch (kind) {
    case Effect:
        return m_controller->setLEDPattern(static_cast<WybLEDPattern>(values[0]));
    case Colour: {
        int red = values[0], green = values[1], blue = values[2];
        return m_controller->setLEDPatternColor(red, green, blue);
    }
    case Speed:
        return m_controller->setLEDPatternSpeed(values[0]);
    case Brightness:
        return m_controller->setLEDPatternBrightness(values[0]);
    }
    // Reached only with a value outside the four kinds.
    return -2;
}

void LightingCore::updateLedLight()
{
    if (m_generation.send == SendStrategy::Threads) {
        // The first update always goes through a refresh, later ones only when a reopen was
        // flagged. If the probe succeeds at once, startRefresh has already handed the values over
        // and cleared the marks, so the handToThreads below finds nothing to do.
        if (!m_refreshing
            && (UtilityToolSdkManager::getInstance()->getDeviceReopen() || m_firstUpdate))
            startRefresh();
        // While the channel is being reopened the values wait; the refresh hands them over.
        if (!m_refreshing)
            handToThreads();
    } else {
        // The rows follow the order of Kind, since the loop uses one number for the value, its
        // mark and the command. Effect goes first and brightness last.
        const std::array<std::array<int, 3>, 4> values = { { { m_record.effectId, 0, 0 },
            { m_red, m_green, m_blue }, { m_record.speed, 0, 0 }, { m_record.brightness, 0, 0 } } };
        for (int kind = Effect; kind <= Brightness; ++kind) {
            if (!m_pending[std::size_t(kind)])
                continue;
            sendLed(static_cast<Kind>(kind), values[std::size_t(kind)]);
            // The mark is cleared whatever status came back; the value goes out again on its next
            // change or when showRecord marks everything.
            m_pending[std::size_t(kind)] = false;
            wyb::platform::Delays::sleep(std::chrono::milliseconds(kSendPauseMs));
        }
    }
    updateLedEffectUi();
    saveLedLight();
    m_firstUpdate = false;
}

void LightingCore::handToThreads()
{
    // Needs the senders to exist, so it may run on threaded pages only. Values are read at this
    // moment: if speed changed three times during a refresh, the thread gets the last one once.
    if (m_pending[Effect])
        m_threads[Effect]->updatePattern(m_record.effectId);
    if (m_pending[Colour])
        m_threads[Colour]->updateColor(m_red, m_green, m_blue);
    if (m_pending[Speed])
        m_threads[Speed]->updateSpeed(m_record.speed);
    if (m_pending[Brightness])
        m_threads[Brightness]->updateBrightness(m_record.brightness);
    m_pending.fill(false);
}

int LightingCore::readLedEffect(int &effectId)
{
    if (!m_controller)
        return -12;
    // The call starts from the caller's id and writes back only on status 0, so a failed read
    // leaves effectId untouched.
    WybLEDPattern pattern = static_cast<WybLEDPattern>(effectId);
    const int status = m_controller->getLEDPattern(pattern);
    if (status == 0)
        effectId = pattern;
    return status;
}

int LightingCore::probe()
{
    // The effect is the cheapest command that proves the LED channel answers.
    return m_controller ? m_controller->setLEDPattern(static_cast<WybLEDPattern>(m_record.effectId))
                        : -12;
}

void LightingCore::startRefresh()
{
    // Tries the cheap way first: when a fresh lookup answers the probe, the refresh ends within
    // this call and no timer is started.
    m_controller = lookUpController();
    if (probe() == 0) {
        finishRefresh(true);
        return;
    }
    // Reopening takes seconds on a card that re-attaches; the attempts run from timers so
    // the window stays responsive.
    m_refreshing = true;
    // m_refreshing is set before the first attempt, so changes made between the timers only mark
    // their values and cannot start a second refresh.
    m_attempt = 0;
    reopenAttempt();
}

void LightingCore::reopenAttempt()
{
    // Counted at the start, so the tenth attempt runs with m_attempt at 10 and its failed probe
    // ends the chain. An attempt drops the open controllers, looks the card up again and probes
    // after a pause; a null lookup simply fails the probe.
    ++m_attempt;
    const auto type = static_cast<CORV_DEVICE_TYPE>(m_generation.deviceType);
    emit notifyCdcState(type, DEVICE_CDC_STATE(2));
    // The bridge closes its open controllers, so the lookup below opens the card afresh
    // instead of reporting a reopen of a cached one.
    UtilityToolSdkManager::getInstance()->removeDeviceController();
    emit notifyCdcState(type, DEVICE_CDC_STATE(3));
    m_controller = lookUpController();
    runAfter(wyb::platform::Delays::scaledMs(kReopenPauseMs), this, [this] {
        if (probe() == 0)
            finishRefresh(true);
        else if (m_attempt < kReopenAttempts)
            reopenAttempt();
        else
            finishRefresh(false);
    });
}

void LightingCore::finishRefresh(bool ok)
{
    if (ok) {
        // No null tests are needed: only the threaded branch of updateLedLight starts a refresh,
        // and a successful probe proves that m_controller is set.
        for (NevornG2RgbThread *thread : m_threads)
            thread->setupController(m_controller);
        UtilityToolSdkManager::getInstance()->setDeviceReopen(false);
    }
    // After ten failures the threads keep the controller they had and the reopen flag stays,
    // so the next change tries again when the bridge reported a reopen.
    m_refreshing = false;
    // Marked values are handed over after a failure as well, which also clears the marks.
    handToThreads();
}

void LightingCore::updateLedEffectUi()
{
    // Starts from everything enabled and then takes away what the effect does not use, so nothing
    // is left over from the previous effect. An id without a row entry leaves all areas usable.
    QWidget *areas[] = { m_form.widgetColorEdit, m_form.widgetColor, m_form.widgetCustomColor,
        m_form.widgetSpeed, m_form.widgetBrightness };
    for (QWidget *area : areas)
        area->setEnabled(true);
    // The ticks carry a plain style without a disabled rule, so their colour has to be switched by
    // hand.
    for (QFrame *tick : m_form.speedTicks + m_form.brightnessTicks)
        tick->setStyleSheet(QLatin1String(kTickOn));
    if (m_form.btnResetDefault)
        m_form.btnResetDefault->setEnabled(true);
    if (m_form.bgDisable)
        m_form.bgDisable->hide();

    const lighting::Effect *effect = m_generation.effect(m_record.effectId);
    if (!effect)
        return;
    if (!effect->colour) {
        m_form.widgetColorEdit->setEnabled(false);
        m_form.widgetColor->setEnabled(false);
        m_form.widgetCustomColor->setEnabled(false);
        // build makes bgDisable only together with the control type row, so a row that asks for
        // the cover must have both. Raising it puts it above the colour areas, which are its
        // siblings.
        if (m_generation.coverDisabledColours) {
            m_form.bgDisable->raise();
            m_form.bgDisable->show();
        }
    }
    if (!effect->speed) {
        m_form.widgetSpeed->setEnabled(false);
        for (QFrame *tick : m_form.speedTicks)
            tick->setStyleSheet(QLatin1String(kTickOff));
    }
    if (!effect->brightness) {
        m_form.widgetBrightness->setEnabled(false);
        for (QFrame *tick : m_form.brightnessTicks)
            tick->setStyleSheet(QLatin1String(kTickOff));
    }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void LightingCore::onEffectClicked(int id)
{
    const lighting::Effect *effect = m_generation.effect(id);
    if (!effect)
        return;
    m_effectGroup->button(id)->setChecked(true);
    m_record.effectId = id;
    m_pending[Effect] = true;
    updateLedLight();
    analytics(Analytics::RgbEffect, QString::fromLatin1(effect->name));
}

void LightingCore::updateLedEffect(int effectId)
{
    // The groups are still null until the delayed start has run, so an early call is dropped.
    if (!m_effectGroup || !m_generation.effect(effectId))
        return;
    QAbstractButton *button = m_effectGroup->button(effectId);
    if (m_generation.send == SendStrategy::Threads) {
        // The threaded page only shows the effect; nothing is sent.
        m_record.effectId = effectId;
        // Blocking the group, not the button, lets click() move the check mark while idClicked
        // stays silent and onEffectClicked does not run.
        const QSignalBlocker blocker(m_effectGroup);
        button->click();
        return;
    }
    m_record.effectId = effectId;
    // The click runs onEffectClicked, which sends and saves the effect.
    button->click();
}

void LightingCore::uncheckColours()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
    // moment.
    m_colorGroup->setExclusive(false);
    if (QAbstractButton *checked = m_colorGroup->checkedButton())
        checked->setChecked(false);
    m_colorGroup->setExclusive(true);
}

void LightingCore::onColourClicked(int id)
{
    QAbstractButton *button = m_colorGroup->button(id);
    // A click on the add slot first stores the colour of the three fields there and then goes on
    // as a click on a filled slot. For id 12 the swatch is number 2 of the custom row, and the add
    // look moves on to 13.
    if (button->styleSheet() == QLatin1String(kAddColourStyle)) {
        const QString r = m_form.edR->text();
        const QString g = m_form.edG->text();
        const QString b = m_form.edB->text();
        m_form.customSwatches[id - kFirstCustom]->setStyleSheet(filledSwatchStyle(r, g, b));
        m_red = r.toInt();
        m_green = g.toInt();
        m_blue = b.toInt();
        m_record.colours[id] = QColor(m_red, m_green, m_blue);
        button->setToolTip(QString());
        button->setStyleSheet(QLatin1String(kColourButtonStyle));
        if (id + 1 < kColourCount)
            setAddSlot(id + 1, true);
        analytics(Analytics::RgbCustomColor,
            QStringLiteral("%1, %2, %3").arg(m_red).arg(m_green).arg(m_blue));
    }
    button->setChecked(true);
    const QColor c = m_record.colours[id];
    m_red = c.red();
    m_green = c.green();
    m_blue = c.blue();
    m_form.btnDeleteCustomColor->setEnabled(false);
    if (id >= kFirstCustom) {
        // An empty slot cannot be chosen: its check mark is removed and the click ends without
        // marking or sending a colour.
        if (isEmptySlot(c)) {
            uncheckColours();
            return;
        }
        m_form.btnDeleteCustomColor->setEnabled(true);
    }
    m_pending[Colour] = true;
    updateLedLight();
}

void LightingCore::onDeleteColour()
{
    const int id = m_colorGroup->checkedId();
    if (id < kFirstCustom)
        return;
    // Removing and appending keeps the list's length and closes the gap, which the search for the
    // next free slot relies on. With 10 to 13 filled, deleting 11 moves 12 and 13 down to 11 and
    // 12, and 13 becomes the add slot.
    m_record.colours.removeAt(id);
    m_record.colours.append(emptySlotColour());
    uncheckColours();
    m_form.btnDeleteCustomColor->setEnabled(false);
    redrawCustomSlots();
    const int last = m_record.lastFilledSlot();
    // The click selects the last remaining custom colour, or the default preset if none is left,
    // and sends and saves it through onColourClicked.
    m_colorGroup->button(last >= kFirstCustom ? last : kDefaultColourId)->click();
}

void LightingCore::onResetDefault()
{
    // The effect and the custom colours are kept; colour, speed and brightness go back to their
    // defaults.
    m_red = 0;
    m_green = 152;
    m_blue = 255;
    m_record.speed = m_generation.defaultSpeed;
    m_record.brightness = m_generation.defaultBrightness;
    m_colorGroup->button(kDefaultColourId)->setChecked(true);
    m_form.btnDeleteCustomColor->setEnabled(false);
    const Record defaults = Record::defaults(m_generation);
    {
        // Blocked so that the two sliders do not each trigger an update; one call at the end sends
        // the three values together.
        const QSignalBlocker speedBlock(m_form.sliderSpeed);
        const QSignalBlocker brightBlock(m_form.sliderBrightness);
        m_form.sliderSpeed->setValue(defaults.speedPosition);
        m_form.bgSliderSpeed->setValue(defaults.speedPosition);
        m_form.sliderBrightness->setValue(defaults.brightnessPosition);
        m_form.bgSliderBrightness->setValue(defaults.brightnessPosition);
    }
    m_form.imgColorDroper->setGeometry(50, 145, 17, 17);
    m_form.edR->setText(QStringLiteral("0"));
    m_form.edG->setText(QStringLiteral("152"));
    m_form.edB->setText(QStringLiteral("255"));
    m_pending[Colour] = m_pending[Speed] = m_pending[Brightness] = true;
    updateLedLight();
}

void LightingCore::onSpeedMoved(int position)
{
    m_form.bgSliderSpeed->setValue(position);
    const auto &values = m_generation.speedValues;
    // A row without a table sends the slider position itself; otherwise the position is an index,
    // so the slider's range must stay within the table.
    m_record.speed = values.empty() ? position : values.at(std::size_t(position));
    m_pending[Speed] = true;
    updateLedLight();
}

void LightingCore::onBrightnessMoved(int position)
{
    m_form.bgSliderBrightness->setValue(position);
    // The slider runs from 0 to 4, so the table needs an entry for each of these five positions.
    m_record.brightness = m_generation.brightnessValues.at(std::size_t(position));
    m_pending[Brightness] = true;
    updateLedLight();
}

void LightingCore::refreshPreview()
{
    m_form.imgCustomDroperColor->setStyleSheet(
        previewStyle(m_form.edR->text(), m_form.edG->text(), m_form.edB->text()));
}

// ---------------------------------------------------------------------------------------------
// Palette and wheel lock

bool LightingCore::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_form.imgColorEditPalette
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseMove)) {
        pickOnPalette(event);
        return QWidget::eventFilter(watched, event);
    }
    // Swallowed so that scrolling over a slider does not change its value and send a command.
    if (type == QEvent::Wheel
        && (watched == m_form.sliderSpeed || watched == m_form.sliderBrightness))
        return true;
    return QWidget::eventFilter(watched, event);
}

void LightingCore::pickOnPalette(QEvent *event)
{
    // Moves the dropper and fills the three fields from the colour under it. Nothing is sent: the
    // colour reaches the card only once it is put into a custom slot.
    const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
    const int cx = m_paletteCenter.x();
    const int cy = m_paletteCenter.y();
    // Cut to whole pixels, so d is 0 only on the exact centre, where the event is ignored.
    const int d = int(std::sqrt(double((cx - p.x()) * (cx - p.x()) + (cy - p.y()) * (cy - p.y()))));
    if (d == 0)
        return;
    QPoint target = p;
    if (d > m_paletteRadius) {
        // Pulls a point outside the circle back to the rim along its line to the centre. For p =
        // (270, 90), d is 180 and x becomes 90 + 180 * 90 / 180 = 180, while y stays 90.
        target = QPoint(
            cx + (p.x() - cx) * m_paletteRadius / d, cy + (p.y() - cy) * m_paletteRadius / d);
    }
    m_form.imgColorDroper->setGeometry(target.x() - 9, target.y() - 9, 17, 17);
    // Drawing the palette for each move is costly, so a drag reads the colour on every fifth move;
    // press and release always read it.
    if (m_moveCount % 5 == 0 || event->type() != QEvent::MouseMove) {
        // A rim point can lie one pixel beyond the picture; read the picture's own edge then.
        QLabel *palette = m_form.imgColorEditPalette;
        const QPoint at(qBound(0, target.x(), palette->width() - 1),
            qBound(0, target.y(), palette->height() - 1));
        QPixmap pixel(1, 1);
        pixel.fill(Qt::black);
        // Draws only the one wanted pixel of the label, with its style sheet background, into the
        // pixmap. The black fill before it gives transparent spots a defined colour.
        palette->render(&pixel, QPoint(), QRegion(at.x(), at.y(), 1, 1));
        const QColor c = pixel.toImage().pixelColor(0, 0);
        m_form.edR->setText(QString::number(c.red()));
        m_form.edG->setText(QString::number(c.green()));
        m_form.edB->setText(QString::number(c.blue()));
        // Set directly as well, because the fields' textChanged reaches refreshPreview only after
        // initLightEffectUi has connected it.
        m_form.imgCustomDroperColor->setStyleSheet(previewStyle(
            QString::number(c.red()), QString::number(c.green()), QString::number(c.blue())));
        m_moveCount = 0;
    }
    ++m_moveCount;
}

// ---------------------------------------------------------------------------------------------
// Texts

void LightingCore::updateTranslate()
{
    m_form.heading->setText(text("LAB_LIGHT_CONTROL"));
    // These widgets exist only with a control type row.
    if (m_generation.controlTypeRow) {
        m_form.rbRgbThirdParty->setText(text("LAB_RADIO_BTN_THIRD"));
        m_form.rbRgbAuto->setText(text("LAB_RADIO_BTN_AUTO"));
        m_form.rbRgbOff->setText(text("LAB_RADIO_BTN_OFF"));
        m_form.infoIcon->setToolTip(text("LAB_THIRD_PARTY_SW_IFO"));
        m_form.effectHeading->setText(text("LAB_EFFECTS_LIGHT"));
        m_form.btnResetDefault->setText(text("LAB_BTN_FILTER_RESET_TO_DEFAULT"));
        m_form.lblTitle->setText(text("LAB_MAIN_LIGHT_CONTROL"));
        m_form.labelDownloadFileName->setText(text("LAB_PLZ_GO_WINDOWS_LIGHT_SETTING"));
        m_form.btnDlSetting->setText(text("LAB_BTN_GO_TO_SETTING"));
    }
    m_form.lblColor->setText(text("LAB_COLOR"));
    // The preset swatches differ only by their colour, which a screen reader cannot show: each
    // is named by it. The names are the core's, the same on every lighting page.
    static const char *const presetNames[kFirstCustom] = { "LAB_COLOR_RED", "LAB_COLOR_ORANGE",
        "LAB_COLOR_GREEN", "LAB_COLOR_MINT", "LAB_COLOR_CYAN", "LAB_COLOR_SKY_BLUE",
        "LAB_COLOR_BLUE", "LAB_COLOR_PURPLE", "LAB_COLOR_MAGENTA", "LAB_COLOR_PINK" };
    for (int i = 0; i < kFirstCustom; ++i) {
        m_form.colourButtons[i]->setAccessibleName(
            QCoreApplication::translate("LightingCore", presetNames[i]));
    }
    m_form.lblCustomColor->setText(text("LAB_CUSTOM_COLOR"));
    m_form.btnDeleteCustomColor->setToolTip(text("LAB_DELETE"));
    m_form.lblSpeed->setText(text("LAB_ADJUCT_SPEED"));
    m_form.lblBrightness->setText(text("LAB_ADJUCT_BRIGHTNESS"));
    for (int i = 0; i < m_form.effectButtons.size(); ++i) {
        const lighting::Effect &e = m_generation.effects[std::size_t(i)];
        m_form.effectButtons[i]->setText(text(e.textKey));
        // Stores the effect's name under a dynamic property named after its id, so id 3 gives a
        // property called "3".
        m_form.effectButtons[i]->setProperty(QByteArray::number(e.id), QString::fromLatin1(e.name));
    }
    m_form.rgbCaptions[0]->setText(QStringLiteral("R"));
    m_form.rgbCaptions[1]->setText(QStringLiteral("G"));
    m_form.rgbCaptions[2]->setText(QStringLiteral("B"));
    // A language change puts the fields (and with them the preview) back to the default colour.
    m_form.edR->setText(QStringLiteral("0"));
    m_form.edG->setText(QStringLiteral("152"));
    m_form.edB->setText(QStringLiteral("255"));
    // Called by hand, since setText raises no signal when the text is unchanged, and in the
    // constructor the fields are not connected yet.
    refreshPreview();
    m_form.colourButtons[kFirstCustom]->setToolTip(QString());
    for (int slot = kFirstCustom; slot < kColourCount; ++slot) {
        QAbstractButton *button = m_form.colourButtons[slot];
        if (button->styleSheet() == QLatin1String(kAddColourStyle))
            button->setToolTip(text("LAB_ADD_COLOR"));
    }
    AccessibleNames::refresh(this);
}
