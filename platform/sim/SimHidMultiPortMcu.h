// Simulated control microcontroller of the multi-port card (HID 07CA:A750): 65-byte feature
// reports that set and read the offered HDMI version, EDID splitter, HDCP detection, debug
// state, source mode, a version, and read and write the card's two EDID tables.
#pragma once

#include "SimHidFunction.h"

#include <array>

namespace wyb::platform::sim {

// Thread-safe (see the base). Hangs on the card's first video function (USB 07CA:7500).
class SimHidMultiPortMcu : public SimHidFunction
{
public:
    SimHidMultiPortMcu();

    static void setupModel(SimUsbDevice &device);

    // Raw bytes as the microcontroller keeps them (the report encodings).
    std::uint8_t hdmiByte() const;      // 0 HDMI 2.0, 1 HDMI 1.4
    void setHdmiByte(std::uint8_t value);
    std::uint8_t splitterByte() const;  // 0 internal, 1 copy, 2 merge
    void setSplitterByte(std::uint8_t value);
    std::uint8_t hdcpByte() const;
    void setHdcpByte(std::uint8_t value);
    std::uint8_t debugByte() const;
    std::uint8_t sourceByte() const;
    void setSourceByte(std::uint8_t value);
    void setVersion(std::array<std::uint8_t, 4> version);
    // Table 0 serves HDMI 2.0, table 1 HDMI 1.4.
    std::array<std::uint8_t, 256> edidTable(int table) const;
    void setEdidTable(int table, const std::array<std::uint8_t, 256> &edid);
    // Chunk acknowledgements: the first `polls` reads after a chunk answer "busy"; -1 never
    // acknowledges (a card unplugged mid-write).
    void setAckDelay(int polls);

protected:
    int setFeature(const std::uint8_t *data, std::size_t length) override;
    int getFeature(std::uint8_t *data, std::size_t length) override;

private:
    std::uint8_t m_hdmi = 0;
    std::uint8_t m_splitter = 0;
    std::uint8_t m_hdcp = 1;
    std::uint8_t m_debug = 0;
    std::uint8_t m_source = 2;
    std::array<std::uint8_t, 4> m_version{1, 0, 3, 7};
    std::array<std::array<std::uint8_t, 256>, 2> m_tables{};
    std::array<std::uint8_t, 65> m_answer{};
    std::array<std::uint8_t, 65> m_ack{};
    int m_ackDelay = 0;
    int m_pollsLeft = 0;
};

} // namespace wyb::platform::sim
