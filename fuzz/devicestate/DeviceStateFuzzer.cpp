// Feeds arbitrary state blocks to the decoder. Input: product byte, flag byte, then the block.
#include "device/controller/DeviceStateParser.h"

#include <wybsdk/WYBDeviceInfo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string.h>

using WYBSDK::Device::WYBDeviceInfo;
using WYBSDK::Device::WYBProduct;
using WYBSDK::Device::Controller::DeviceStateParser;
using WYBSDK::Device::Controller::WybDeviceStateInfo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    WYBDeviceInfo model;
    model.product = static_cast<WYBProduct>(data[0] % 34);
    const uint8_t flags = data[1];
    model.supportColorSpace = flags & 0x01;
    model.supportColorDepth = flags & 0x02;
    model.supportDynamicRange = flags & 0x04;
    model.supportHDCPContent = flags & 0x08;
    model.supportSampleRate = flags & 0x10;
    model.supportSignalStatus = flags & 0x20;
    model.supportStatusBits = flags & 0x40;
    model.supportVRR = flags & 0x80;

    // An exact-size copy, so the sanitizer sees any read past the reported length.
    const size_t length = size - 2;
    std::unique_ptr<unsigned char[]> block(new unsigned char[length ? length : 1]);
    if (length)
        memcpy(block.get(), data + 2, length);
    WybDeviceStateInfo info;
    DeviceStateParser::parseDeviceState(length ? block.get() : nullptr, length, &model, info);
    return 0;
}
