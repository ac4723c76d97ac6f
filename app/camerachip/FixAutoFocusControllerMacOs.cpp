// The autofocus fix: the focus register 0x0510 of the DarreskR's camera chip.
#include "camerachip/FixAutoFocusControllerMacOs.h"

#include "camerachip/SunplusCamera.h"
#include "wybplatform/Delays.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <memory>

namespace {

// Reads and sets the camera's focus mode through one chip register. An operation takes the mutex,
// opens the camera afresh, reads the register, for a mode change waits until the chip is idle and
// writes the new mode, and then releases the camera. The asynchronous forms run the same blocking
// operation in Qt's thread pool and post the result back to the application's thread.
constexpr int kVendorId = 0x07CA;
constexpr int kProductId = 0x313D;
constexpr std::chrono::milliseconds kBusyPass { 500 };

bool busy(std::uint8_t value)
{
    return value == 0x21 || value == 0x11;
}

// A camera for one operation: found and initialised at the start, released at the end.
std::unique_ptr<SunplusCamera> openCamera()
{
    auto camera = std::make_unique<SunplusCamera>();
    // The result of the init is not needed: without a webcam the register calls that follow answer
    // a negative status.
    camera->SunplusCamera_Init(kVendorId, kProductId);
    return camera;
}

} // namespace

// The object is never deleted, so the `this` that queued work captures stays valid.
FixAutoFocusControllerMacOs *FixAutoFocusControllerMacOs::singleton()
{
    // Created on first use and kept to the end of the process.
    static FixAutoFocusControllerMacOs *instance = new FixAutoFocusControllerMacOs;
    return instance;
}

int FixAutoFocusControllerMacOs::getCurrentState(int &state)
{
    // Held for the whole operation, so two threads do not open the webcam at once; a caller can
    // wait out another's busy passes here.
    const std::lock_guard<std::mutex> lock(m_operation);
    qInfo() << "getCurrentState"
            << "[FixAutoFocusControllerMacOs] +";
    auto camera = openCamera();
    std::uint8_t value = 0;
    const int status = camera->GetASICRegister(kFocusRegister, value);
    if (status >= 0) {
        state = value;
        qInfo() << "getCurrentState"
                << "[FixAutoFocusControllerMacOs] GetASICRegister OK " << value;
    } else {
        qInfo() << "getCurrentState"
                << "[FixAutoFocusControllerMacOs] GetASICRegister failed" << status;
    }
    camera->SunplusCamera_UnInit();
    qInfo() << "getCurrentState"
            << "[FixAutoFocusControllerMacOs] -";
    return status >= 0 ? kOk : kUnreachable;
}

int FixAutoFocusControllerMacOs::setMode(const char *name, int value, const char *doneText)
{
    const std::lock_guard<std::mutex> lock(m_operation);
    qInfo() << name << "[FixAutoFocusControllerMacOs] +";
    auto camera = openCamera();
    int result = kOk;
    std::uint8_t state = 0;
    if (camera->GetASICRegister(kFocusRegister, state) < 0) {
        // Nothing was read: writing blind could cut a focus run short.
        result = kUnreachable;
    } else {
        int passes = 0;
        // At most 20 passes of 500 ms, about 10 s plus the reads. A pass reads first and sleeps
        // after, so there is a pause between finding the chip idle and writing.
        while (busy(state) && passes < kMaxBusyPasses) {
            qInfo() << name << "[FixAutoFocusControllerMacOs] result = " << state;
            if (camera->GetASICRegister(kFocusRegister, state) < 0) {
                result = kUnreachable;
                break;
            }
            wyb::platform::Delays::sleep(kBusyPass);
            ++passes;
        }
        // The loop can end by a failed read with the last busy value still in `state`; testing the
        // result first keeps that kUnreachable from turning into kStillBusy.
        if (result == kOk && busy(state))
            result = kStillBusy;
        qInfo() << name << "[FixAutoFocusControllerMacOs] result = " << state;
        if (result == kOk) {
            if (camera->SetASICRegister(kFocusRegister, static_cast<std::uint8_t>(value)) < 0)
                result = kUnreachable;
            else
                qInfo() << name << doneText;
        }
    }
    // Reached on every path, failures included, so the webcam is released before the lock is.
    camera->SunplusCamera_UnInit();
    qInfo() << name << "[FixAutoFocusControllerMacOs] -";
    return result;
}

int FixAutoFocusControllerMacOs::setOnceAutoFocusMode()
{
    return setMode("setOnceAutoFocusMode", kOnce,
        "[FixAutoFocusControllerMacOs] [SetASICRegister][setOnceAutoFocusMode]");
}

int FixAutoFocusControllerMacOs::setContinueAutoFocusMode()
{
    return setMode("setContinueAutoFocusMode", kContinuous,
        "[FixAutoFocusControllerMacOs] [SetASICRegister][setContinueAutoFocusMode]");
}

void FixAutoFocusControllerMacOs::runAsync(
    QObject *context, std::function<int()> work, std::function<void(int)> done)
{
    // The guard is only read on the GUI thread, where the context lives and dies.
    auto guard = std::make_shared<QPointer<QObject>>(context);
    // The worker copies only the shared pointer, not the QPointer inside. The result is queued to
    // the application object, so `done` runs on its thread, and is dropped if the context has died
    // or `done` is empty.
    QThreadPool::globalInstance()->start([guard, work = std::move(work), done = std::move(done)] {
        const int result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, result] {
                if (*guard && done)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

void FixAutoFocusControllerMacOs::setOnceAutoFocusModeAsync(
    QObject *context, std::function<void(int)> done)
{
    runAsync(
        context, [this] { return setOnceAutoFocusMode(); }, std::move(done));
}

void FixAutoFocusControllerMacOs::setContinueAutoFocusModeAsync(
    QObject *context, std::function<void(int)> done)
{
    runAsync(
        context, [this] { return setContinueAutoFocusMode(); }, std::move(done));
}
