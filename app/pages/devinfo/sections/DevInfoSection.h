// One section of the information page: its widgets, slots and device calls.
#pragma once

#include "pages/devinfo/sections/DevInfoContext.h"

#include "wybsdk/WybDeviceStateInfo.h"

#include <QObject>
#include <QString>

// Thread-bound (GUI thread); a child of the page, so its timers and slots end with the page.
class QHBoxLayout;
class QRadioButton;

class DevInfoSection : public QObject
{
    Q_OBJECT

public:
    using Controller = DevInfoContext::Controller;
    using StateInfo = WYBSDK::Device::Controller::WybDeviceStateInfo;

    explicit DevInfoSection(DevInfoContext &context);

    // The texts that are not plain keys, as a freshly built form shows them.
    virtual void resetTexts() { }
    // A language change: the texts again, keeping what the section shows.
    virtual void retranslate() { resetTexts(); }
    // One poll's record of the input state.
    virtual void showState(const StateInfo &state) { Q_UNUSED(state); }

protected:
    QString tr2(const char *key) const { return m_ctx.tr(key); }
    Controller *controller() const { return m_ctx.controller; }
    static void analytics(const QString &event, const QString &key, const QString &value);
    // A row of choices: the grey caption with its text, then the choices 60 px after it.
    QHBoxLayout *choiceRow(QWidget *body, const char *name, const QRect &geometry,
        const char *layoutName, const char *captionName, const char *captionKey);
    // A choice of the row, with its text when `key` is given.
    QRadioButton *choice(QHBoxLayout *row, const char *name, const char *key = nullptr);

    DevInfoContext &m_ctx;
};
