// An emulated machine for the Linux road: umockdev's sysfs, udev events and device-node
// handlers stand in for the kernel, so the real Linux platform code runs unchanged.
//
// The machine: a root hub with a maker capture card (video-control interface with camera
// terminal, processing unit and the maker's extension unit behind /dev/video0, a metadata node
// /dev/video1, a USB audio function with its /proc/asound stream file, a HID interface), the
// same model without a serial number, a serial control card on cdc_acm, and an on-board PCI
// sound card. The video nodes answer as uvcvideo does; the card's firmware is the simulator's,
// reached through those nodes only. Only the video nodes are emulated: the media framework's
// other device providers (sound cards, sound servers) are switched off for the whole program.
//
// The test program must run with umockdev's preload library; linking this fixture makes the
// program re-execute itself that way at start (the sanitizer runtime, when there is one,
// first in LD_PRELOAD). available() says whether that worked.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace wyb::platform::sim {
class SimUsbDevice;
}

namespace linuxroad {

// What one emulated video node knows. Thread-safe: the node's handler runs on umockdev's
// worker thread.
struct VideoNodeState
{
    std::mutex lock;
    std::shared_ptr<wyb::platform::sim::SimUsbDevice> firmware; // null for a metadata node
    bool metadata = false;
    bool streaming = false; // another program holds the buffers: REQBUFS answers EBUSY
    std::vector<unsigned long> requests;
    // The extension-unit queries that reached the firmware: (query, selector).
    std::vector<std::pair<std::uint8_t, std::uint8_t>> xuQueries;
};

class UmockdevMachine
{
public:
    static constexpr std::uint16_t kMakerVendor = 0x07CA;
    static constexpr std::uint16_t kCardProduct = 0x1513;
    static constexpr std::uint16_t kSerialCardProduct = 0x3131;
    static constexpr std::uint8_t kExtensionUnit = 3;
    static constexpr const char *kCardSerial = "CARD0001";

    // True when the program runs under umockdev's preload; otherwise tests skip, and why()
    // says what is missing.
    static bool available();
    static std::string why();

    UmockdevMachine();
    ~UmockdevMachine();
    UmockdevMachine(const UmockdevMachine &) = delete;
    UmockdevMachine &operator=(const UmockdevMachine &) = delete;

    // sysfs paths of the machine's devices.
    std::string cardPath() const { return m_card; }
    std::string plainCardPath() const { return m_plainCard; }
    std::string serialCardPath() const { return m_serialCard; }

    VideoNodeState &cardNode() { return *m_nodes.at(0); }
    VideoNodeState &plainCardNode() { return *m_nodes.at(2); }
    std::shared_ptr<wyb::platform::sim::SimUsbDevice> cardFirmware() const;

    // Hot-plug through udev events, as the kernel announces them.
    void plugSerialCard();
    void unplugSerialCard();
    // A second capture card, with a serial number, on port 5: of the model above unless another
    // product and its extension unit are given. Unplugged: its capture node, then the device.
    void plugSecondCard(std::uint16_t product = kCardProduct, std::uint8_t unit = kExtensionUnit);
    void unplugSecondCard();
    // uvcvideo unbound from the second card's video-control interface: its capture node goes,
    // the USB device and its interfaces stay.
    void unbindSecondCardDriver();
    VideoNodeState &secondCardNode() { return *m_nodes.at(m_secondCardNode); }
    std::shared_ptr<wyb::platform::sim::SimUsbDevice> secondCardFirmware() const
    {
        return m_nodes.at(m_secondCardNode)->firmware;
    }
    // A USB microphone on port 6 with sound card 2: the card's add event, its control and
    // capture nodes', then the change event udev's sound rules send on the card once they
    // are in place. Unplugged: the nodes' and the card's removal events.
    void plugMicrophone();
    void unplugMicrophone();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::string m_hub, m_card, m_plainCard, m_serialCard, m_serialTty, m_secondCard;
    std::string m_microphone, m_microphoneCard;
    std::vector<std::string> m_microphoneNodes;
    std::vector<std::shared_ptr<VideoNodeState>> m_nodes;
    std::size_t m_secondCardNode = 0;
};

} // namespace linuxroad
