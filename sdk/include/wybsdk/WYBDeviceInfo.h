// Model record of one hardware identity of the maker's devices, and the built-in model table.
//
// Thread-safety: the table is filled once, during SDK start-up or the device manager's first
// creation, before any device is opened; afterwards it is read-only and any thread may look
// records up. The lookups hand out copies. Loading is not guarded: the two loaders must not run
// at the same time (the SDK start-up runs before any other SDK call).
#pragma once

#include "wybsdk/WYBProduct.h"
#include "wybsdk/WybDeviceEnums.h"

#include <cstdint>
#include <vector>

namespace WYBSDK {
namespace Device {

struct WYBDeviceInfo
{
    WYBProduct product = WYBProduct::Unknown;
    WybTransportType transport = WybTransportType::Unknown; // the table uses USB and PCI only
    int32_t usbVendorId = 0;
    int32_t usbProductId = 0;
    int32_t pciVendorId = 0;
    int32_t pciDeviceId = 0;
    // Subsystem device id in the high 16 bits, subsystem vendor id in the low 16 bits.
    int32_t pciSubsystemId = 0;
    bool hasXU = false;
    // Meaningful only when hasXU is set. Zero otherwise, so that copying a record never reads an
    // indeterminate value.
    int32_t xuUnitId = 0;

    bool supportDeviceState = false;
    bool supportColorSpace = false;
    bool supportColorDepth = false;
    bool supportDynamicRange = false;
    bool supportHDCPContent = false;
    bool reservedState = false;
    bool supportSampleRate = false;
    bool supportSignalStatus = false;
    bool supportStatusBits = false;
    bool supportRTC = false;
    bool supportLEDControlType = false;
    bool supportDynamicLighting = false;
    bool supportLEDPattern = false;
    bool supportLED = false;
    bool supportH264Quality = false;
    bool supportH265Quality = false;
    bool supportMJPEGQuality = false;
    bool supportHDCP = false;
    bool supportHDRToSDR = false;
    bool supportRecordCodec = false;
    bool supportRecording = false;
    bool supportAPControl = false;
    bool supportMainVersion = false;
    bool supportSubVersion = false;
    bool supportThirdVersion = false;

    // Where the third and fourth firmware version bytes lie in the device's version block.
    int32_t thirdVersionOffset = 0;
    int32_t thirdVersionLength = 0;
    int32_t fourthVersionOffset = 0;
    int32_t fourthVersionLength = 0;

    bool supportAPVersion = false;
    bool supportDriverVersion = false;
    bool supportVolumeControl = false;
    bool supportHDMIVolume = false;
    bool supportLineInVolume = false;
    bool supportMicVolume = false;
    bool supportHeadphoneVolume = false;
    bool supportHDMIVolumeMute = false;
    bool supportLineInVolumeMute = false;
    bool supportMicVolumeMute = false;
    bool supportHeadphoneVolumeMute = false;
    bool supportColorRange = false;
    bool supportKrestelStatus = false;
    bool supportPreviewState = false;
    bool supportVideoInfo = false;
    bool supportAutoFraming = false;
    bool supportHDRMode = false;
    bool support3DNR = false;
    bool supportFaceAutoFocus = false;
    bool supportActiveNoiseReduction = false;
    bool supportHorizontalMirror = false;
    bool supportVerticalMirror = false;
    bool supportLinkMode = false;
    bool supportVRR = false;
    bool supportAWBParameters = false;
    bool supportAINRLevel = false;
    bool supportAutoFramingPosition = false;
    bool supportFactoryReset = false;
    bool supportBeamforming = false;
    bool supportWBStatus = false;
    bool reservedCapability = false;
    bool isRTKChip = false;
    bool supportEDIDDetailedTimings = false;
    bool supportEDIDSplitterMode = false;
    bool supportEDIDExport = false;
    bool supportEDIDImport = false;
    bool supportDebugState = false;
    bool supportDebugLevel = false;
    bool supportDebugConnect = false;
    bool support4K144 = false;
    bool supportDolbyOutput = false;
    bool supportDolbyDevice = false;
    bool supportUSBDescription = false;
    bool supportCompressedAudio = false;
    bool supportHDMIVersion = false;
    bool supportHDMI21 = false;
    bool supportVRRFollowMode = false;
    bool supportForceSpeed = false;
    bool supportSuffixName = false;
    bool supportSourceMode = false;

    // Appends the built-in records to gWYBDevices in table order. It does not clear the list:
    // callers load only when the list is empty.
    static void loadWYBDeviceInfo();

    // First record whose transport, USB vendor id and product id equal the key: 0 and a copy in
    // info; -2 when none matches (info untouched).
    static int getWYBDevice(
        WybTransportType transport, int vendorId, int productId, WYBDeviceInfo &info);

    // The same over the PCI key (vendor id, device id, 32-bit subsystem id).
    static int getWYBDevice(WybTransportType transport, int vendorId, int deviceId, int subsystemId,
        WYBDeviceInfo &info);
};

// The SDK's one ordered model table. Every lookup takes the first match, so order matters. The
// list itself is never destroyed: the SDK's start may still fill it while exit() runs the
// static destructors.
extern std::vector<WYBDeviceInfo> &gWYBDevices;

} // namespace Device
} // namespace WYBSDK
