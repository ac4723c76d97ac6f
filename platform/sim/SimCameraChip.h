// The Sunplus camera chip of a simulated webcam, on extension unit 3: selector 2 takes a
// register address (2 bytes, little-endian), selector 3 carries the register's data byte. It
// holds the chip id (0x20FF) and the focus register (0x0510), whose reads can be scripted to
// show the chip busy focusing (0x21, 0x11) before it settles.
//
// A scenario device gets it with "cameraChip": true (optionally "cameraChipId": <byte>). The
// chip carries a serial flash (SimSpiFlash; "cameraFlash": "<name>" picks the flash chip).
#pragma once

#include "SimCameraDownloadMode.h"
#include "SimSpiFlash.h"
#include "SimUnitHandler.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace wyb::platform::sim {

class SimCameraChip : public SimUnitHandler
{
public:
    static constexpr std::uint8_t kUnit = 3;
    // bmControls of the unit: selectors 2 to 0x1B.
    static std::vector<std::uint8_t> unitControls() { return { 0xFE, 0xFF, 0xFF, 0x07 }; }

    static std::shared_ptr<SimCameraChip> attach(SimUsbDevice &device, std::uint8_t chipId = 0xB2);
    // The chip of a device, or null.
    static std::shared_ptr<SimCameraChip> of(SimUsbDevice &device);

    int handleRequest(SimUsbDevice &device, const SimControlRequest &request) override;

    void setRegister(std::uint16_t address, std::uint8_t value);
    std::uint8_t registerValue(std::uint16_t address) const;
    // The next reads of the focus register answer these values, one each, before the register
    // itself answers again.
    void scriptFocusReads(std::vector<std::uint8_t> values);
    // Every write to a register, in order (address, value).
    std::vector<std::pair<std::uint16_t, std::uint8_t>> writes() const;
    void clearWrites();
    // The chip's download mode (firmware transfers).
    SimCameraDownloadMode &downloadMode() { return *m_downloadMode; }
    // The serial flash beside the chip.
    SimSpiFlash &flash() { return m_flash; }

private:
    mutable std::recursive_mutex m_lock;
    std::uint16_t m_address = 0;
    std::map<std::uint16_t, std::uint8_t> m_registers;
    std::deque<std::uint8_t> m_focusScript;
    std::vector<std::pair<std::uint16_t, std::uint8_t>> m_writes;
    std::unique_ptr<SimCameraDownloadMode> m_downloadMode;
    SimSpiFlash m_flash;
};

} // namespace wyb::platform::sim
