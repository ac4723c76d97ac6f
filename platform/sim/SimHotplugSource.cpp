// Simulated hot-plug; see the header for threading.
#include "SimHotplugSource.h"

#include "SimDiscoveryModel.h"
#include "SimNodeTable.h"
#include "SimSerialPortCatalog.h"
#include "SimUsbBus.h"

namespace wyb::platform::sim {

// Merges two sources of hot-plug notices into one queue, which delivers them to the handler: the
// device monitor, and the active bus for serial ports and sound cards. start wires the sources to
// the queue and stop undoes it. m_facts is declared before m_devices because the monitor is
// constructed from it.
SimHotplugSource::SimHotplugSource() : m_devices(m_facts) {}

SimHotplugSource::~SimHotplugSource()
{
    stop();
}

bool SimHotplugSource::start(Handler handler)
{
    stop();
    m_facts.prepareProviders();
    // The queue starts before the monitor and the bus subscriptions, since both post into it.
    m_queue.start(std::move(handler));
    const bool devices = m_devices.start([this](HotplugNotice notice) { m_queue.post(std::move(notice)); });
    m_bus = SimUsbBus::active();
    if (m_bus) {
        m_token = m_bus->subscribe([this](const std::shared_ptr<SimUsbDevice> &device, bool arrived) {
            if (!SimDiscoveryModel::of(*device).hasSerialPort)
                return;
            auto &catalog = SimSerialPortCatalog::shared();
            // Looked up before the release below, so a removal notice can still name the port.
            const std::string path = catalog.portPath(device->locationId());
            if (path.empty())
                return;
            if (!arrived)
                catalog.release(device->locationId());
            m_queue.post({HotplugKind::Serial, arrived ? HotplugEvent::Arrived : HotplugEvent::Removed, path});
        });
        m_soundCardToken = m_bus->subscribeSoundCards(
            [this](const std::shared_ptr<SimUsbDevice> &device, bool registered) {
                const int card = SimNodeTable::instance().soundCard(device->locationId());
                m_queue.post({ HotplugKind::SoundCard,
                    registered ? HotplugEvent::Arrived : HotplugEvent::Removed,
                    "card" + std::to_string(card) });
            });
    }
    return devices;
}

void SimHotplugSource::stop()
{
    // The sources go before the queue they post to. Clearing the bus and tokens makes a second
    // stop harmless.
    if (m_bus && m_token)
        m_bus->unsubscribe(m_token);
    if (m_bus && m_soundCardToken)
        m_bus->unsubscribeSoundCards(m_soundCardToken);
    m_bus.reset();
    m_token = 0;
    m_soundCardToken = 0;
    m_devices.stop();
    m_queue.stop();
}

} // namespace wyb::platform::sim
