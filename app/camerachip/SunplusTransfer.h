// Helpers the flash and download-mode procedures of the camera chip share: progress channels,
// pauses, checksums, and the gate that every public transfer passes first.
#pragma once

#include "camerachip/MultiChipBootBlock.h"
#include "camerachip/SunplusCamera.h"

#include <cstdint>
#include <memory>

namespace sunplus {

// The three progress channels of one procedure; each may be absent.
struct Progress
{
    std::uint8_t *stage = nullptr;
    std::uint8_t *percent = nullptr;
    const FirmwareProgress *callback = nullptr;

    void setStage(std::uint8_t value) const
    {
        if (stage)
            *stage = value;
    }
    void setPercent(unsigned value) const
    {
        if (percent)
            *percent = static_cast<std::uint8_t>(value);
    }
    // The callback gets the value cut to 8 bits, as the percent byte does.
    void report(unsigned value) const
    {
        if (callback && *callback)
            (*callback)(value & 0xff);
    }
    void fail() const
    {
        setStage(kStageFailed);
        report(100);
    }
};

inline std::uint16_t selector(std::uint8_t id)
{
    return static_cast<std::uint16_t>(id << 8);
}

// A 32-bit value as the chip's address selectors take it: little-endian.
struct Le32
{
    explicit Le32(std::uint32_t value)
        : bytes { static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24) }
    {
    }
    std::uint8_t bytes[4];
};

// Pauses of the chip's procedures; seconds are scaled by Delays, sub-millisecond pauses are
// short enough to take as they are.
void pauseMicroseconds(unsigned microseconds);
void pauseMilliseconds(unsigned milliseconds);

// 8-bit XOR of the bytes.
std::uint8_t xorChecksum(const std::uint8_t *data, std::size_t length);

// The 27-byte sequence that unlocks a multi-chip device's download mode (selector 0x18).
inline constexpr std::size_t kUnlockLength = 27;
extern const std::uint8_t kDownloadUnlock[kUnlockLength];

// Holds the webcam on the raw road for one public transfer: refuses while another program
// streams from it, and while a driver is bound unless the caller confirmed the disconnect.
class TransferGate
{
public:
    // 0 when the transfer may go on; kTransferStreaming, kTransferNotConfirmed or the run's
    // -errno otherwise (nothing held then).
    int open(const VideoControlInterfacePtr &interface, bool confirmed);
    ~TransferGate();

private:
    // Kept alive for the run: the procedures reopen the chip and drop their own interface.
    VideoControlInterfacePtr m_interface;
    bool m_running = false;
};

} // namespace sunplus
