// Simulated HID EDID bridge of the two cards whose HID firmware relays transfers to the
// registers and the EDID port of their HDMI bridge chip.
#pragma once

#include "SimHidFunction.h"

#include <array>
#include <set>

namespace wyb::platform::sim {

// Report layout: output report 263 bytes (report id 0, then operation, selector, I2C address,
// register or offset, length high, length low, 256 data bytes); operation 0xAA transfers,
// 0xA6 latches the answer of the transfer before it into the input report, 0xC0 queries the
// card's table of offerable descriptors (selector 0x20 count, 0x21 descriptor by index).
//
// Registers modelled: 0x0E access control (bit 7 enables EDID port writes), 0x11/0x12 the
// single-byte EDID read-back, 0x17 command register (writing 1 sets the ready bit 2), 0x20
// restore control (bit 5 rising restores the factory EDID). Thread-safe (see the base).
class SimHidEdidBridge : public SimHidFunction
{
public:
    SimHidEdidBridge(std::uint16_t vendorId, std::uint16_t productId, std::wstring serialNumber);

    // Attaches a bridge to the cards with product id 0x0553 or 0x0531.
    static void setupModel(SimUsbDevice &device);

    std::array<std::uint8_t, 256> edid() const;
    void setEdid(const std::array<std::uint8_t, 256> &edid);
    void setFactoryEdid(const std::array<std::uint8_t, 256> &edid);
    void setSupportedDescriptors(std::vector<std::array<std::uint8_t, 18>> descriptors);
    // Descriptor queries of these indices fail.
    void setUndeliverable(std::set<int> indices);
    // EDID port writes are acknowledged but not stored (a write that never verifies).
    void setDropEdidWrites(bool drop);
    std::uint8_t registerValue(std::uint8_t reg) const;
    void setRegister(std::uint8_t reg, std::uint8_t value);
    int restoreCount() const;
    // The EDID port writes received (offset, length) in order.
    std::vector<std::pair<int, int>> edidWrites() const;

    // A plausible 256-byte EDID: the descriptors fill slots 0 and 1 of the base block (a
    // display name fills an unused one) and then the CTA extension; checksums are correct.
    static std::array<std::uint8_t, 256> sampleEdid(
        const std::vector<std::array<std::uint8_t, 18>> &descriptors, bool vrr = false);

protected:
    int output(const std::uint8_t *data, std::size_t length) override;
    int getInput(std::uint8_t *data, std::size_t length) override;

private:
    void writeRegister(std::uint8_t reg, std::uint8_t value);
    std::uint8_t readRegister(std::uint8_t reg) const;

    std::array<std::uint8_t, 256> m_edid{};
    std::array<std::uint8_t, 256> m_factory{};
    std::array<std::uint8_t, 256> m_registers{};
    std::vector<std::array<std::uint8_t, 18>> m_descriptors;
    std::set<int> m_undeliverable;
    bool m_dropWrites = false;
    bool m_commandMode = false;
    int m_restores = 0;
    std::vector<std::pair<int, int>> m_edidWrites;
    std::array<std::uint8_t, 256> m_answer{};
    bool m_answerValid = false;
    std::array<std::uint8_t, 263> m_input{};
    bool m_inputValid = false;
};

} // namespace wyb::platform::sim
