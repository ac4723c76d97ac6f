// One simulated USB device: identity, port chain, configuration descriptors built
// from a description, per (unit, selector) control stores, per-unit firmware
// handlers and fault injection.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QJsonObject>

#include "SimUnitHandler.h"
#include "wybplatform/UvcDescriptors.h"

namespace wyb::platform::sim {

struct SimExtensionUnit
{
    std::uint8_t id = 0;
    std::array<std::uint8_t, 16> guid{};
    std::vector<std::uint8_t> controls; // bmControls: bit n = selector n + 1
};

struct SimDeviceDescription
{
    std::string name;          // iProduct text
    std::string manufacturer;  // iManufacturer text
    std::string serialNumber;  // empty: the device has no serial number
    // Free text for the layers above (discovery): "usb" (default), "pci", ...
    std::string kind = "usb";
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t bcdDevice = 0x0100;
    int speedMbps = 480;
    int busNumber = 1;
    std::vector<int> ports{1};
    int deviceAddress = 0; // 0: the bus assigns one

    // Video control interface; without it the configuration holds no VC interface.
    bool hasVideoControl = true;
    bool hasCameraTerminal = true;
    std::uint8_t cameraTerminalId = 1;
    std::vector<std::uint8_t> cameraTerminalControls{0x0a, 0x00, 0x00}; // AE mode, exposure
    bool hasProcessingUnit = true;
    std::uint8_t processingUnitId = 2;
    std::vector<std::uint8_t> processingUnitControls{0x5b, 0x17}; // brightness .. WB auto
    std::vector<SimExtensionUnit> extensionUnits;

    // Replaces the built configuration descriptors when not empty (malformed blobs).
    std::vector<std::uint8_t> rawConfiguration;

    // The Jasorn's firmware, when the scenario gives it: its application version as the card
    // reports it (four bytes, which it prints in hexadecimal) and the 128-byte EDID its HDMI
    // source presents (empty: the firmware's own).
    std::optional<std::array<std::uint8_t, 4>> firmwareVersion;
    std::vector<std::uint8_t> presentedEdid;

    // The scenario object the device came from (model state for firmware handlers).
    QJsonObject scenario;
};

// One control: GET_LEN is the size of `cur`.
struct SimControl
{
    std::uint8_t info = 0x03; // GET and SET supported
    std::vector<std::uint8_t> cur, min, max, res, def;
    // Ranges of numeric camera-terminal and processing-unit controls are enforced
    // on SET_CUR (a stall with "out of range"); extension-unit blocks are not.
    bool checkRange = false;
};

struct SimFault
{
    enum class Kind {
        Stall,       // the device stalls; value = UVC request error code (1 not ready, 4 out of range, other)
        ShortGetLen, // GET_LEN answers `value` instead of the block length
        WrongLength, // the data stage moves `value` bytes instead of wLength
        Timeout,     // no answer: -ETIMEDOUT
        Unplug,      // the device leaves the bus during the request: -ENODEV
    };
    Kind kind = Kind::Stall;
    int unit = -1;     // -1 matches any
    int selector = -1; // -1 matches any
    int request = -1;  // -1 matches any request code
    int value = 0;
    int remaining = -1; // requests it applies to; -1 for ever
    int skip = 0; // matching requests that pass untouched first (a fault mid-operation)

    static SimFault stall(int uvcErrorCode = 6) { return {Kind::Stall, -1, -1, -1, uvcErrorCode, -1}; }
};

// Thread-safe: one recursive lock guards the stores, handlers and faults; handlers
// run under it.
class SimUsbDevice
{
public:
    // Builds the device and runs the setup functions of SimModelRegistry on it.
    static std::shared_ptr<SimUsbDevice> create(SimDeviceDescription description);

    explicit SimUsbDevice(SimDeviceDescription description);
    ~SimUsbDevice();

    const SimDeviceDescription &description() const { return m_description; }
    std::uint16_t vendorId() const { return m_description.vendorId; }
    std::uint16_t productId() const { return m_description.productId; }
    std::uint32_t locationId() const;
    int deviceAddress() const { return m_deviceAddress; }
    std::string sysfsName() const;
    bool connected() const { return m_connected.load(); }
    // Whether the device's sound card is registered, with its capture devices: what ALSA
    // lists and what udev's card notices follow. The bus registers and drops it.
    bool soundCardRegistered() const { return m_soundCard.load(); }

    // Configuration descriptors as UsbDevice::configurationDescriptors gives them.
    const std::vector<std::uint8_t> &configuration() const { return m_configuration; }
    // The 18-byte device descriptor.
    std::vector<std::uint8_t> deviceDescriptor() const;
    const std::vector<UvcUnit> &units() const { return m_units; }

    void setUnitHandler(std::uint8_t unit, std::shared_ptr<SimUnitHandler> handler);
    std::shared_ptr<SimUnitHandler> unitHandler(std::uint8_t unit) const;

    void setControl(std::uint8_t unit, std::uint8_t selector, SimControl control);
    std::optional<SimControl> control(std::uint8_t unit, std::uint8_t selector) const;
    // CUR bytes of a store; false when the store does not exist.
    bool setCurrent(std::uint8_t unit, std::uint8_t selector, std::vector<std::uint8_t> value);
    std::vector<std::uint8_t> current(std::uint8_t unit, std::uint8_t selector) const;

    void addFault(SimFault fault);
    void clearFaults();
    // Added to every request before it is answered (scaled by Delays).
    void setLatency(std::chrono::milliseconds latency);
    std::chrono::milliseconds latency() const;

    // uvcvideo's binding to the video-control interface. While bound, the uvcvideo rules
    // apply and each control's length is fixed at its first request (uvcvideo reads GET_LEN
    // once when it first meets the control); while detached, requests reach the firmware raw.
    // Binding again forgets the fixed lengths, as a fresh driver probe does.
    bool driverDetached() const;
    void setDriverDetached(bool detached);
    // How often the driver was detached since the device was built.
    int driverDetaches() const;

    // Answers one control transfer (without faults and logging: SimUsbBus::transfer
    // adds those). getLenOverride >= 0 replaces the answer of a GET_LEN.
    int process(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength,
                int getLenOverride = -1);

    // A fault matching the request, consumed; std::nullopt when none applies.
    std::optional<SimFault> takeFault(std::uint8_t bRequest, std::uint8_t unit, std::uint8_t selector);

private:
    friend class SimUsbBus;
    void setDeviceAddress(int address) { m_deviceAddress = address; }
    void setConnected(bool connected) { m_connected.store(connected); }
    // The previous state.
    bool exchangeSoundCard(bool registered) { return m_soundCard.exchange(registered); }
    void addDefaultControls();
    int lengthOf(std::uint8_t unit, std::uint8_t selector, int &length);
    int infoOf(std::uint8_t unit, std::uint8_t selector, int &info);
    int answer(const SimControlRequest &request);

    SimDeviceDescription m_description;
    std::vector<std::uint8_t> m_configuration;
    std::vector<UvcUnit> m_units;
    int m_deviceAddress = 0;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_soundCard { false };

    mutable std::recursive_mutex m_lock;
    std::map<std::uint8_t, std::shared_ptr<SimUnitHandler>> m_handlers;
    std::map<std::pair<std::uint8_t, std::uint8_t>, SimControl> m_controls;
    std::vector<SimFault> m_faults;
    std::chrono::milliseconds m_latency{0};
    bool m_detached = false;
    int m_detaches = 0;
    std::map<std::pair<std::uint8_t, std::uint8_t>, int> m_fixedLengths;
};

} // namespace wyb::platform::sim
