// Simulated scaler chip behind extension unit 4 of the scaler-chip cards: parses
// AT frames, answers the commands it knows from its state, and injects faults.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SimScalerFeatures.h"
#include "SimUnitHandler.h"
#include "SimUsbDevice.h"

namespace wyb::platform::sim {

// What the simulated chip knows. Other firmware models may add fields.
struct SimScalerChipState
{
    std::uint8_t ledByte = 0;
    std::uint8_t dolbyOff = 0;      // command 8 payload; command 9 answers it
    std::string deviceText = "Sim Scaler Chip"; // command 80
    std::string firmwareText = "FW 1.0.0";       // command 0
    std::vector<std::uint8_t> flash = std::vector<std::uint8_t>(4096); // command 101
    std::uint32_t flashFirst = 0x10000, flashSecond = 0x1000;          // command 100
    // Length of the reply to command 200 (a reply of any size, for long-form tests).
    std::uint16_t bulkReplyLength = 300;
    // The settings, signal and EDID state that the SDK's chip layer reads and writes.
    SimScalerFeatures features;
    // Every request frame the chip received, whole.
    std::vector<std::vector<std::uint8_t>> frames;
};

enum class SimScalerFault {
    None,
    BadLrc,        // the reply's check byte is wrong
    WrongTypeByte, // the reply starts with neither the request's byte 0 nor its complement
    Silence,       // no reply at all
    LateReply,     // the reply becomes pending only after lateReply
    ShortWrite,    // the frame request carries one byte less than asked
    ChipError,     // the chip refuses the command (complemented byte 0, code in byte 2)
};

// Thread-safe: runs under its device's lock; the state accessors lock too.
class SimScalerChip : public SimUnitHandler
{
public:
    static constexpr std::uint8_t kUnit = 4;

    // A card description with the chip's extension unit (selectors 1..4).
    static SimDeviceDescription describe(const std::string &serial, const std::string &name,
                                         std::uint16_t vendorId, std::uint16_t productId,
                                         std::vector<int> ports = {1});
    // Attaches a chip to the device's unit 4 and returns it.
    static std::shared_ptr<SimScalerChip> attach(SimUsbDevice &device);

    int handleRequest(SimUsbDevice &device, const SimControlRequest &request) override;

    // fault applies to the next `count` commands (-1: all of them).
    void setFault(SimScalerFault fault, int count = -1,
                  std::chrono::milliseconds lateReply = std::chrono::milliseconds(0));
    SimScalerChipState state() const;
    void setState(const SimScalerChipState &state);
    // Builds a reply frame (byte 0, length, payload, check byte) as the chip does.
    static std::vector<std::uint8_t> replyFrame(std::uint8_t first, const std::vector<std::uint8_t> &payload);
    static std::uint8_t lrc(const std::uint8_t *data, std::size_t size);

private:
    struct Pending
    {
        std::vector<std::uint8_t> bytes;
        std::chrono::steady_clock::time_point readyAt;
    };
    void takeFrames(std::vector<std::uint8_t> &incoming, Pending &pending, bool padded);
    std::vector<std::uint8_t> answer(const std::vector<std::uint8_t> &frame);
    int give(Pending &pending, const SimControlRequest &request, bool announceLength);

    mutable std::recursive_mutex m_lock;
    SimScalerChipState m_state;
    SimScalerFault m_fault = SimScalerFault::None;
    int m_faultCount = 0;
    std::chrono::milliseconds m_late{0};
    std::vector<std::uint8_t> m_incoming;
    Pending m_pending;      // selectors 1 and 2
    Pending m_extraPending; // selectors 3 and 4
};

} // namespace wyb::platform::sim
