// Simulated LED companion of three scaler-chip cards: report id 0x75; feature command 0x10
// queries (dynamic lighting, version) answered by a 65-byte input report, feature command
// 0x20 sets the effect, output command 0x30 the colour.
#pragma once

#include "SimHidFunction.h"

#include <array>

namespace wyb::platform::sim {

struct SimLedEffect
{
    std::uint8_t code = 0;
    std::uint8_t speedByte = 0;
    std::uint8_t directionByte = 0;
    std::uint8_t brightnessByte = 0;
    int effects = 0;         // effect reports received
    std::array<std::uint8_t, 3> color{};
    int colors = 0;          // colour reports received
};

// Thread-safe (see the base). Hangs on the card (its own ids: 07CA:F535, 07CA:D553 or
// 07CA:E575 for the cards 0x0535, 0x2553 and 0x0575).
class SimHidLedCompanion : public SimHidFunction
{
public:
    SimHidLedCompanion(std::uint16_t productId, std::uint16_t usagePage = 0xFF72);

    static void setupModel(SimUsbDevice &device);

    SimLedEffect effect() const;
    void setDynamicLighting(bool on);
    // The 65-byte answer of the version query (byte 0 is the report id 0x75).
    void setVersionAnswer(std::array<std::uint8_t, 65> answer);

protected:
    int output(const std::uint8_t *data, std::size_t length) override;
    int setFeature(const std::uint8_t *data, std::size_t length) override;
    int getInput(std::uint8_t *data, std::size_t length) override;

private:
    SimLedEffect m_effect;
    bool m_dynamic = true;
    std::array<std::uint8_t, 65> m_version{};
    std::array<std::uint8_t, 65> m_input{};
    bool m_inputValid = false;
};

} // namespace wyb::platform::sim
