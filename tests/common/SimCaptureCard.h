// A plain simulated capture card for tests of device discovery: one video function and an
// audio input on a port of the simulated bus. The input is announced by a sound server, or
// found by probing only (as ALSA's provider finds it with no sound server).
#pragma once

#include "sim/SimUsbBus.h"

#include <QJsonObject>

#include <memory>
#include <string>
#include <vector>

inline std::shared_ptr<wyb::platform::sim::SimUsbDevice> simCaptureCard(
    int port, bool audioAnnounced = true)
{
    wyb::platform::sim::SimDeviceDescription d;
    d.name = "Card " + std::to_string(port);
    d.vendorId = 0x1234;
    d.productId = 0x5678;
    d.serialNumber = "SN" + std::to_string(port);
    d.ports = { port };
    d.scenario["audio"] = QJsonObject { { "announced", audioAnnounced } };
    return wyb::platform::sim::SimUsbDevice::create(d);
}

// One step of cards coming and going, as the provider sees it from the calling thread: by turns,
// a card's video node goes and comes back (a raw run's driver detach), then for as many steps the
// whole card is unplugged and replugged.
inline void simChurnCard(wyb::platform::sim::SimUsbBus &bus,
    const std::vector<std::shared_ptr<wyb::platform::sim::SimUsbDevice>> &cards, unsigned step)
{
    const auto &card = cards[step % cards.size()];
    if (step / cards.size() % 2 == 0) {
        bus.setDriverDetached(card, true);
        bus.setDriverDetached(card, false);
    } else {
        bus.remove(card);
        bus.add(card);
    }
}
