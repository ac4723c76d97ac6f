// Our layer in place of the scaler-chip maker's SDK library.
#include "ScalerChipApi.h"

#include "core/SdkStatus.h"

#include <chipio/chipio.h>
#include <wybplatform/Platform.h>

#include <cstring>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

// Passes calls on to the chip I/O library and turns command answers into this layer's results. The
// port functions return the library's own code, while read and write both go through sendAT, which
// refuses a command that the platform's scalerChipAnswers rejects. No state is kept here; a call
// works on its arguments and a local reply buffer.
constexpr int kFrameType = 2;

} // namespace

int ScalerChipApi::initialize()
{
    const int rc = rtk_initialize();
    if (rc != 0)
        return rc;
    return rtk_setUVCExtension();
}

int ScalerChipApi::setDevice(const char *serial, const char *name, int vendorId, int productId)
{
    return rtk_setDevice(serial, name, vendorId, productId);
}

int ScalerChipApi::openPort()
{
    return rtk_openPort();
}

int ScalerChipApi::closePort()
{
    return rtk_closePort();
}

int ScalerChipApi::sendAT(std::uint32_t command, const std::uint8_t *data, std::uint16_t length,
                          std::uint8_t *reply)
{
    // A real chip may read a code of our own layer as something else, so it is never sent one.
    if (!wyb::platform::Platform::scalerChipAnswers(command))
        return kRequestFailed;
    return rtk_sendATCommand(command, const_cast<std::uint8_t *>(data), reply, length, kFrameType);
}

int ScalerChipApi::read(std::uint32_t command, const std::vector<std::uint8_t> &parameters,
                        void *out, std::size_t size, bool exact)
{
    std::uint8_t reply[kReplySize] = {};
    const int got = sendAT(command, parameters.data(),
                           static_cast<std::uint16_t>(parameters.size()), reply);
    if (got < 0)
        return kRequestFailed;
    const auto count = static_cast<std::size_t>(got);
    // Checked before out is touched, so a failed read leaves the caller's buffer as it was; the
    // upper bound keeps the copy inside reply.
    if ((exact && count < size) || count > kReplySize)
        return kRequestFailed;
    std::memset(out, 0, size);
    // With size 8 and exact false, a 3-byte answer is followed by 5 zeros; a 12-byte answer is cut
    // to 8.
    std::memcpy(out, reply, count < size ? count : size);
    return 0;
}

int ScalerChipApi::write(std::uint32_t command, const std::vector<std::uint8_t> &payload)
{
    std::uint8_t reply[kReplySize] = {};
    return sendAT(command, payload.data(), static_cast<std::uint16_t>(payload.size()), reply) < 0
        ? kRequestFailed
        : 0;
}

} // namespace WYBSDK::Device::Controller
