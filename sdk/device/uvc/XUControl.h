// Access to the blocks behind a UVC extension unit's selectors.
#pragma once

namespace WYBSDK::Device {
struct WybDevice;
}

namespace WYBSDK::Device::UVC {

// Block operations: selector 0..255; data a caller-owned buffer of at least
// length bytes; length 1..65535, normally what getXUSize reported, so a read or
// write always moves the whole block. Statuses: 0; -12 not open; -11 the device has gone;
// -13 the request failed or moved less than the block.
class XUControl
{
public:
    virtual ~XUControl() = default;
    virtual int openDevice(const WybDevice &device) = 0;
    virtual void closeDevice() = 0;
    virtual int getXUSize(int selector, int &size) = 0;
    virtual int getXU(int selector, unsigned char *data, int length) = 0;
    virtual int setXU(int selector, unsigned char *data, int length) = 0;
};

} // namespace WYBSDK::Device::UVC
