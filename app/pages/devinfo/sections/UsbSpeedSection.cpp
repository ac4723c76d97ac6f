// The USB speed section of the information page.
#include "pages/devinfo/sections/UsbSpeedSection.h"

#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgTipOldVersionMessageBox.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "ui/DelayedStep.h"
#include "ui/FormKit.h"
#include "ui/ModalBox.h"
#include "ui/Palette.h"

#include "wybplatform/Delays.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

using wyb::platform::Delays;
using namespace WYBSDK::Device::Controller;

namespace {

// How long the wait box stays up after a speed change before the controller is fetched again;
// Delays::scaledMs() is applied to it first.
constexpr int kUsbReconnectMs = 7000;
constexpr int kOldFirmwareDelayMs = 1000;
const QString kOldFirmware = QStringLiteral("1.0.4.3");

} // namespace

// Starts with 5G checked, which init() replaces once the card's forced speed is known.
void UsbSpeedSection::build(QWidget *body)
{
    auto *row = choiceRow(body, "widgetUsbSetting", QRect(24, 14, 541, 24), "horizontalLayout_7",
        "label_5", "LAB_USB_BETA");
    m_usb5G = choice(row, "rbUsb5G", "LAB_USB_5G");
    m_usb5G->setChecked(true);
    row->addSpacing(60);
    m_usb10G = choice(row, "rbUsb10G", "LAB_USB_10G");
    row->addStretch(1);
}

void UsbSpeedSection::resetTexts()
{
    FormKit::fitRow(m_usb5G->parentWidget());
}

void UsbSpeedSection::init()
{
    // 10G is shown only when the read succeeds and reports WybUSBForceSpeed3. A failed read or any
    // other speed shows 5G.
    WybUSBForceSpeed speed = WybUSBForceSpeed1;
    if (controller()->getForceSpeed(speed) == 0 && speed == WybUSBForceSpeed3)
        m_usb10G->setChecked(true);
    else
        m_usb5G->setChecked(true);
    // clicked() is not emitted by setChecked(), so showing the card's speed above never sends it
    // back to the card.
    connect(m_usb5G, &QRadioButton::clicked, this, [this] { change(1); });
    connect(m_usb10G, &QRadioButton::clicked, this, [this] { change(3); });
}

// The speed is the number behind WybUSBForceSpeed, 1 for 5G and 3 for 10G, and is cast without a
// check.
void UsbSpeedSection::change(int speed)
{
    emit speedChanged();
    if (controller())
        controller()->setForceSpeed(static_cast<WybUSBForceSpeed>(speed));
    ModalBox<DlgDebugMessageBox> box(&m_ctx.page);
    // The timer can fire after the box has gone, so it holds the box through a QPointer and closes
    // it only if it still exists.
    const QPointer<DlgDebugMessageBox> shown(box.get());
    runAfter(Delays::scaledMs(kUsbReconnectMs), this, [this, shown] {
        if (shown)
            shown->close();
        // The order matters: the threads must receive the newly fetched controller, and polling
        // resumes only after that.
        m_ctx.host.refetchController();
        m_ctx.host.handControllerToThreads();
        m_ctx.host.resumePoll();
    });
    box->activateWindow();
    box->raise();
    // The re-fetch above ends the wait; nothing follows it here.
    (void)box.exec(this);
}

void UsbSpeedSection::checkOldVersion(const QString &version)
{
    if (version != kOldFirmware)
        return;
    runAfter(Delays::scaledMs(kOldFirmwareDelayMs), this, [this] { showOldFirmwareReminder(); });
}

void UsbSpeedSection::showOldFirmwareReminder()
{
    ModalBox<DlgTipOldVersionMessageBox> box(&m_ctx.page);
    box->activateWindow();
    box->raise();
    if (box.exec(this).gone())
        return; // the page went with its device while the reminder was up
    emit exitApp();
}
