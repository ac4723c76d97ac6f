// What the simulated scaler chip keeps for the SDK's chip layer: signal, EDID tables and
// images, gains and mixers, external MCU registers, versions, HDCP, flash record and USB
// settings, answered through the command codes of ScalerChipCommands.h.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wyb::platform::sim {

// A plain value inside SimScalerChipState (copied in and out by the chip's accessors).
class SimScalerFeatures
{
public:
    SimScalerFeatures();

    // Answers one command; false when the command is not one of the layer's (the chip then
    // refuses it). A refused command (see `refused`) answers true with `refuse` set.
    bool answer(std::uint32_t command, const std::vector<std::uint8_t> &data,
                std::vector<std::uint8_t> &reply, bool &refuse);

    // The value bytes a "get" command answers (parameterised commands: see key()).
    std::vector<std::uint8_t> value(std::uint32_t getCommand, std::uint32_t parameter = 0) const;
    void setValue(std::uint32_t getCommand, std::vector<std::uint8_t> bytes, std::uint32_t parameter = 0);
    // Convenience for small numbers: little-endian in the command's value size.
    void setNumber(std::uint32_t getCommand, std::int64_t number, std::uint32_t parameter = 0);
    std::int64_t number(std::uint32_t getCommand, std::uint32_t parameter = 0) const;

    std::array<std::vector<std::uint8_t>, 7> edidTables; // by default-table index
    std::array<std::uint8_t, 256> mcuRegisters{};
    std::vector<std::uint8_t> burnedDescription;
    int burnedSpeed = -1;
    int burnedIndex = -1;
    int reboots = 0;
    std::set<std::uint32_t> refused; // commands the chip refuses
    std::vector<std::uint32_t> commands; // every layer command received, in order

private:
    static std::uint64_t key(std::uint32_t getCommand, std::uint32_t parameter);
    std::map<std::uint64_t, std::vector<std::uint8_t>> m_values;
};

} // namespace wyb::platform::sim
