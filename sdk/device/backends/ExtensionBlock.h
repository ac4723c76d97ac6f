// One extension-unit block read whole from the device, and the read and write of such blocks
// that every extension-unit feature shares.
#pragma once

#include "device/uvc/XUControl.h"

#include <cstddef>
#include <memory>

namespace WYBSDK::Device::Controller {

// One extension-unit block owned for the length of one call. Callers ask for the bytes they
// touch when reading, so every index below `size()` is inside the device-supplied block.
class ExtensionBlock
{
public:
    unsigned char &operator[](std::size_t index) { return m_data[index]; }
    unsigned char *data() { return m_data.get(); }
    int size() const { return m_size; }

    void adopt(unsigned char *buffer, int size)
    {
        m_data.reset(buffer);
        m_size = size;
    }

private:
    std::unique_ptr<unsigned char[]> m_data;
    int m_size = 0;
};

// Reads the block of `selector` (GET_LEN, then GET_CUR) into `block`; a block shorter than
// `needed` answers -13. Failures log `sizeText` or `readText` as a warning under the
// controller implementation's module and `function`; no extension unit answers -12.
int readExtensionBlock(UVC::XUControl *xu, int selector, std::size_t needed, ExtensionBlock &block,
    const char *sizeText, const char *readText, const char *function);

// GET_LEN, then GET_CUR of the block of `selector` into a new buffer that the caller releases
// with delete[]; nothing is handed out on failure. Logged as the controller's getExtension
// step.
int fetchExtension(UVC::XUControl *xu, int selector, int &size, unsigned char *&buffer);

// The read of a feature's settings block: fetchExtension, then the length check against
// `needed`; a failure logs `failText` under `function`.
int readSettingsBlock(UVC::XUControl *xu, int selector, std::size_t needed, ExtensionBlock &block,
    const char *function, const char *failText = "Failed to get extension.");

// Writes the whole block back to `selector` (SET_CUR); a failure logs `failText`.
int writeExtensionBlock(UVC::XUControl &xu, int selector, ExtensionBlock &block,
    const char *failText, const char *function);

} // namespace WYBSDK::Device::Controller
