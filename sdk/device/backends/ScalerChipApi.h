// Our layer in place of the scaler-chip maker's SDK library: card selection and the chip's
// feature commands, carried as AT commands through the chip I/O library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace WYBSDK::Device::Controller {

// Results: 0 success; non-zero failure (the chip I/O library's code for the port functions,
// -13 for a command that failed, was refused, answered short, or is one of our layer's own
// codes while a real chip is attached).
//
// Thread-safety: not locked. The chip I/O library keeps one process-wide instance, so every
// caller holds the scaler-chip backends' named lock around its calls.
class ScalerChipApi
{
public:
    static int initialize();
    // Selects the card by serial text (empty: any), vendor and product id.
    static int setDevice(const char *serial, const char *name, int vendorId, int productId);
    static int openPort();
    static int closePort();

    // One AT command (frame type 2) through the chip I/O library: the number of reply bytes
    // copied into reply (which holds 512 bytes), or a negative value.
    static int sendAT(std::uint32_t command, const std::uint8_t *data, std::uint16_t length,
                      std::uint8_t *reply);

    // A command of our layer that answers `size` value bytes; a shorter answer fails, so no
    // caller reads bytes the chip did not send. With exact false, fewer bytes are fine (texts)
    // and the rest of `out` is zeroed.
    static int read(std::uint32_t command, const std::vector<std::uint8_t> &parameters,
                    void *out, std::size_t size, bool exact = true);
    static int write(std::uint32_t command, const std::vector<std::uint8_t> &payload);

    static constexpr std::size_t kReplySize = 512;
};

} // namespace WYBSDK::Device::Controller
