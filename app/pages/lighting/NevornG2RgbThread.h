// Sends one kind of LED setting (effect, colour, speed or brightness) to a card off the GUI
// thread: twice, 200 ms apart, because the card's LED companion may miss a single report.
#pragma once

#include "wybsdk/WybWYBDeviceController.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <array>

class NevornG2RgbThread : public QThread
{
    Q_OBJECT

public:
    enum Kind { Effect = 0, Colour = 1, Speed = 2, Brightness = 3 };

    explicit NevornG2RgbThread(QObject *parent = nullptr);
    // Stops a running send and waits for the thread.
    ~NevornG2RgbThread() override;
    // The same, for good: values handed over afterwards are never sent.
    void stop();

    // The controller later sends use; owned by the SDK bridge. Null sends nothing.
    void setupController(WYBSDK::Device::Controller::WybWYBDeviceController *controller);

    // Hand a value over and start the send. A value handed over while a send runs is kept
    // (newer ones replace it) and sent right after, so the newest value always reaches the card.
    void updatePattern(int pattern);
    void updateColor(int red, int green, int blue);
    void updateSpeed(int speed);
    void updateBrightness(int brightness);

    int kind() const;

protected:
    void run() override;

private:
    void handOver(Kind kind, std::array<int, 3> values);
    int send(WYBSDK::Device::Controller::WybWYBDeviceController *controller, Kind kind,
        std::array<int, 3> values);

    mutable QMutex m_lock;
    QWaitCondition m_wake;
    WYBSDK::Device::Controller::WybWYBDeviceController *m_controller = nullptr;
    Kind m_kind = Effect;
    std::array<int, 3> m_values {};
    bool m_pending = false; // a value waits to be sent
    bool m_active = false; // run() owns the pending values until it returns
    bool m_stopping = false;
};
