// Simulated USB controller chip of the serial-class Pro card (HID 07CA:3132): 9-byte feature
// reports reading and writing xdata and SFR, reading and programming flash, erase and
// upgrade mode.
#pragma once

#include "SimHidFunction.h"

#include <array>
#include <vector>

namespace wyb::platform::sim {

// Thread-safe (see the base). Answers follow the report id of the request: with id 1 an
// answer byte sits one position earlier than with id 0.
class SimHidRegisterChip : public SimHidFunction
{
public:
    SimHidRegisterChip(std::uint16_t productId = 0x3132);

    static void setupModel(SimUsbDevice &device);

    std::uint8_t xdata(std::uint16_t address) const;
    void setXdata(std::uint16_t address, std::uint8_t value);
    std::uint8_t sfr(std::uint8_t address) const;
    std::vector<std::uint8_t> flash() const;
    void setFlash(std::uint32_t address, const std::vector<std::uint8_t> &bytes);
    // Sends carrying report id 0 fail (-1) while set: a HID layer that wants numbered reports.
    void setRefuseReportIdZero(bool refuse);

protected:
    int setFeature(const std::uint8_t *data, std::size_t length) override;
    int getFeature(std::uint8_t *data, std::size_t length) override;

private:
    std::vector<std::uint8_t> m_xdata;
    std::array<std::uint8_t, 256> m_sfr{};
    std::vector<std::uint8_t> m_flash;
    std::array<std::uint8_t, 9> m_answer{};
    std::uint32_t m_writeAddress = 0;
    std::uint32_t m_writeOffset = 0;
    bool m_refuseZero = false;
};

} // namespace wyb::platform::sim
