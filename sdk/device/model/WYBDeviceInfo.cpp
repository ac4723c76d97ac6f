// The built-in table of the maker's device models and its lookups: the one place that says
// which identity is which model and what each model offers.
#include "wybsdk/WYBDeviceInfo.h"

#include "core/SdkStatus.h"

#include <initializer_list>
#include <utility>

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Device {

std::vector<WYBDeviceInfo> gWYBDevices;

namespace {

using I = WYBDeviceInfo;
using Flag = bool WYBDeviceInfo::*;
using Flags = std::initializer_list<Flag>;

constexpr int kVendor = 0x07CA;
constexpr int kPciVendor = 0x1461;
constexpr int kNoXU = -1;

WYBDeviceInfo withFlags(WYBDeviceInfo info, Flags flags)
{
    for (Flag flag : flags)
        info.*flag = true;
    return info;
}

// A USB record of the maker's vendor id. xu is the extension unit id or kNoXU; third names where
// the third firmware version bytes lie ({0, 0} where the model has none).
WYBDeviceInfo usb(WYBProduct product, int productId, int xu, std::pair<int, int> third, Flags flags)
{
    WYBDeviceInfo info;
    info.product = product;
    info.transport = WybTransportType::USB;
    info.usbVendorId = kVendor;
    info.usbProductId = productId;
    if (xu != kNoXU) {
        info.hasXU = true;
        info.xuUnitId = xu;
    }
    info.thirdVersionOffset = third.first;
    info.thirdVersionLength = third.second;
    return withFlags(info, flags);
}

// A PCI record; the subsystem id carries the subsystem device id in its high 16 bits and the
// subsystem vendor id in its low 16 bits.
WYBDeviceInfo pci(
    WYBProduct product, int deviceId, int subsystemDevice, int subsystemVendor, Flags flags)
{
    WYBDeviceInfo info;
    info.product = product;
    info.transport = WybTransportType::PCI;
    info.pciVendorId = kPciVendor;
    info.pciDeviceId = deviceId;
    info.pciSubsystemId = static_cast<int32_t>(
        (static_cast<uint32_t>(subsystemDevice) << 16) | static_cast<uint32_t>(subsystemVendor));
    return withFlags(info, flags);
}

constexpr std::pair<int, int> kNoThird { 0, 0 };

} // namespace

void WYBDeviceInfo::loadWYBDeviceInfo()
{
    using P = WYBProduct;

    const Flags hilorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportSignalStatus,
        &I::supportStatusBits,
        &I::supportRTC,
        &I::supportLED,
        &I::supportH264Quality,
        &I::supportMJPEGQuality,
        &I::supportHDCP,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportVolumeControl,
        &I::supportHDMIVolume,
        &I::supportLineInVolume,
        &I::supportMicVolume,
        &I::supportHeadphoneVolume,
        &I::supportColorRange,
    };
    const Flags belorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportSignalStatus,
        &I::supportRTC,
        &I::supportLED,
        &I::supportH264Quality,
        &I::supportHDCP,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportColorRange,
    };
    const Flags nevorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportSignalStatus,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportColorRange,
        &I::supportVRR,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
    };
    const Flags kelorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportSignalStatus,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportColorRange,
        &I::supportVRR,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::supportDebugLevel,
        &I::supportDebugConnect,
    };
    const Flags kelornV2 = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportAPVersion,
        &I::supportHDMIVolume,
        &I::supportHDMIVolumeMute,
        &I::supportVRR,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::supportDolbyOutput,
        &I::supportDolbyDevice,
        &I::supportUSBDescription,
        &I::supportCompressedAudio,
        &I::supportHDMIVersion,
        &I::supportVRRFollowMode,
        &I::supportForceSpeed,
        &I::supportSuffixName,
    };
    const Flags holesk = { &I::supportAPVersion };
    const Flags lodask = {
        &I::supportDeviceState,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportSignalStatus,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
    };
    const Flags lodaskG2 = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportMainVersion,
        &I::supportAPVersion,
        &I::supportLinkMode,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::supportUSBDescription,
        &I::supportHDMIVersion,
    };
    const Flags mirresk = {
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportPreviewState,
        &I::supportVideoInfo,
        &I::supportAutoFraming,
        &I::supportHDRMode,
        &I::support3DNR,
        &I::supportFaceAutoFocus,
        &I::supportActiveNoiseReduction,
        &I::supportWBStatus,
        &I::reservedCapability,
    };
    const Flags medornG2 = {
        &I::supportDeviceState,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportSubVersion,
        &I::supportAPVersion,
        &I::supportLinkMode,
        &I::supportVRR,
        &I::supportEDIDSplitterMode,
    };
    const Flags webcam3110 = {
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportKrestelStatus,
        &I::supportPreviewState,
        &I::supportVideoInfo,
        &I::supportAutoFraming,
        &I::supportHDRMode,
        &I::support3DNR,
        &I::supportFaceAutoFocus,
        &I::supportActiveNoiseReduction,
        &I::supportHorizontalMirror,
        &I::supportVerticalMirror,
        &I::supportAWBParameters,
        &I::supportAINRLevel,
        &I::supportAutoFramingPosition,
        &I::supportFactoryReset,
    };
    const Flags nevornG2 = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLEDControlType,
        &I::supportDynamicLighting,
        &I::supportLEDPattern,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportHDMIVolume,
        &I::supportLineInVolume,
        &I::supportMicVolume,
        &I::supportHeadphoneVolume,
        &I::supportHDMIVolumeMute,
        &I::supportLineInVolumeMute,
        &I::supportMicVolumeMute,
        &I::supportHeadphoneVolumeMute,
        &I::supportVRR,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::support4K144,
        &I::supportDolbyOutput,
        &I::supportDolbyDevice,
        &I::supportUSBDescription,
        &I::supportCompressedAudio,
        &I::supportHDMIVersion,
        &I::supportHDMI21,
        &I::supportVRRFollowMode,
        &I::supportForceSpeed,
    };
    const Flags vilorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLEDControlType,
        &I::supportDynamicLighting,
        &I::supportLEDPattern,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportHDMIVolume,
        &I::supportHDMIVolumeMute,
        &I::supportVRR,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::support4K144,
        &I::supportDolbyOutput,
        &I::supportUSBDescription,
        &I::supportCompressedAudio,
        &I::supportHDMIVersion,
        &I::supportHDMI21,
        &I::supportVRRFollowMode,
        &I::supportForceSpeed,
    };
    const Flags lamorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLEDPattern,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportHDMIVolume,
        &I::supportLineInVolume,
        &I::supportMicVolume,
        &I::supportHeadphoneVolume,
        &I::supportHDMIVolumeMute,
        &I::supportLineInVolumeMute,
        &I::supportMicVolumeMute,
        &I::supportHeadphoneVolumeMute,
        &I::supportVRR,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::supportUSBDescription,
        &I::supportCompressedAudio,
        &I::supportHDMIVersion,
        &I::supportHDMI21,
        &I::supportVRRFollowMode,
        &I::supportForceSpeed,
        &I::supportSuffixName,
    };
    const Flags nevornPro = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportAPVersion,
        &I::supportHDMIVolume,
        &I::supportHDMIVolumeMute,
        &I::supportVRR,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::supportDolbyOutput,
        &I::supportDolbyDevice,
        &I::supportUSBDescription,
        &I::supportCompressedAudio,
        &I::supportHDMIVersion,
        &I::supportVRRFollowMode,
        &I::supportForceSpeed,
    };
    const Flags belornG2 = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportLED,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportAPVersion,
        &I::supportHDMIVolume,
        &I::supportHDMIVolumeMute,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::supportUSBDescription,
        &I::supportHDMIVersion,
    };
    const Flags sitorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportHDCP,
        &I::supportMainVersion,
        &I::supportAPVersion,
        &I::supportHDMIVolume,
        &I::supportHDMIVolumeMute,
        &I::isRTKChip,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
        &I::supportDebugState,
        &I::supportUSBDescription,
        &I::supportHDMIVersion,
    };
    const Flags jasorn = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportSignalStatus,
        &I::supportRTC,
        &I::supportLEDPattern,
        &I::supportH264Quality,
        &I::supportH265Quality,
        &I::supportHDCP,
        &I::supportRecordCodec,
        &I::supportRecording,
        &I::supportAPControl,
        &I::supportMainVersion,
        &I::supportSubVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportHeadphoneVolume,
        &I::supportHeadphoneVolumeMute,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportDebugState,
        &I::supportDebugLevel,
        &I::supportDebugConnect,
    };
    const Flags pcieCard = {
        &I::supportDeviceState,
        &I::supportColorSpace,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportSampleRate,
        &I::supportLEDPattern,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportAPVersion,
        &I::supportDriverVersion,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportEDIDExport,
        &I::supportEDIDImport,
    };
    const Flags davornPro = { &I::supportHDCP, &I::supportAPVersion };
    const Flags davorn = { &I::supportAPVersion };
    // The first two video functions of the multi-port card carry HDCP, EDID timings and the
    // third version; the other two only mirror the input state.
    const Flags yadornMain = {
        &I::supportDeviceState,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportHDCP,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportThirdVersion,
        &I::supportAPVersion,
        &I::supportEDIDDetailedTimings,
        &I::supportEDIDSplitterMode,
        &I::supportDebugState,
        &I::supportDebugConnect,
        &I::supportHDMIVersion,
        &I::supportSourceMode,
    };
    const Flags yadornAux = {
        &I::supportDeviceState,
        &I::supportColorDepth,
        &I::supportDynamicRange,
        &I::supportHDCPContent,
        &I::supportSampleRate,
        &I::supportHDRToSDR,
        &I::supportMainVersion,
        &I::supportAPVersion,
        &I::supportDebugState,
        &I::supportDebugConnect,
    };
    const Flags none = {};

    std::vector<WYBDeviceInfo> &t = gWYBDevices;
    t.push_back(usb(P::Hilorn, 0x1513, 3, { 26, 4 }, hilorn));
    t.push_back(usb(P::Hilorn, 0x3513, 3, { 26, 4 }, hilorn));
    t.push_back(usb(P::Fesorn, 0x1510, 3, { 26, 4 }, hilorn));
    t.push_back(usb(P::Belorn, 0x1311, 3, { 26, 4 }, belorn));
    t.push_back(usb(P::Belorn, 0x3311, 3, { 26, 4 }, belorn));
    t.push_back(usb(P::Nevorn, 0x0553, 3, { 26, 2 }, nevorn));
    t.push_back(usb(P::Kelorn, 0x0531, 3, { 26, 2 }, kelorn));
    t.push_back(usb(P::KelornV2, 0x1531, kNoXU, kNoThird, kelornV2));
    t.push_back(usb(P::Darresk, 0x313A, kNoXU, kNoThird, none));
    t.push_back(usb(P::Bolesk, 0x310B, kNoXU, kNoThird, none));
    t.push_back(usb(P::Fenesk, 0x315A, kNoXU, kNoThird, none));
    t.push_back(usb(P::DarreskL, 0x313E, kNoXU, kNoThird, none));
    t.push_back(usb(P::DarreskR, 0x313D, kNoXU, kNoThird, none));
    t.push_back(usb(P::Holesk, 0x513A, 4, kNoThird, holesk));
    t.push_back(usb(P::Holesk, 0x513B, 4, kNoThird, holesk));
    t.push_back(usb(P::UsbProduct0110, 0x0110, 4, kNoThird,
        { &I::supportDeviceState, &I::supportSignalStatus, &I::supportHDCP, &I::supportMainVersion,
            &I::supportSubVersion, &I::supportAPVersion }));
    t.push_back(usb(P::UsbProduct0111, 0x0111, 4, kNoThird,
        { &I::supportDeviceState, &I::supportSignalStatus, &I::supportMainVersion,
            &I::supportSubVersion, &I::supportAPVersion }));
    t.push_back(usb(P::Lodask, 0x1113, 3, { 26, 2 }, lodask));
    t.push_back(usb(P::LodaskG2, 0x2113, kNoXU, kNoThird, lodaskG2));
    t.push_back(usb(P::Mirresk, 0x513D, 6, { 26, 4 }, mirresk));
    t.push_back(usb(P::MedornG2, 0x3551, 3, kNoThird, medornG2));
    t.push_back(withFlags(
        usb(P::UsbProduct511D, 0x511D, 6, { 26, 4 }, webcam3110), { &I::supportBeamforming }));
    t.push_back(usb(P::UsbProduct3110, 0x3110, 6, { 26, 4 }, webcam3110));
    t.push_back(usb(P::NevornG2, 0x2553, kNoXU, { 5, 2 }, nevornG2));
    t.push_back(usb(P::Vilorn, 0x0575, kNoXU, { 5, 2 }, vilorn));
    t.push_back(usb(P::Lamorn, 0x0535, kNoXU, { 5, 2 }, lamorn));
    t.push_back(usb(P::NevornPro, 0x1553, kNoXU, kNoThird, nevornPro));
    t.push_back(usb(P::BelornG2, 0x3112, kNoXU, kNoThird, belornG2));
    t.push_back(usb(P::Sitorn, 0x0571, kNoXU, kNoThird, sitorn));
    t.push_back(usb(P::Jasorn, 0x1515, 5, { 25, 6 }, jasorn));
    t.push_back(pci(P::Tevorn, 0x0054, 0x5730, kPciVendor, pcieCard));
    t.push_back(pci(P::RalornD, 0x0054, 0x5700, kPciVendor, pcieCard));
    t.push_back(usb(P::DavornPro, 0x3132, kNoXU, kNoThird, davornPro));
    t.push_back(usb(P::Davorn, 0x3131, kNoXU, kNoThird, davorn));
    t.push_back(usb(P::Yadorn, 0x7500, 3, { 0, 5 }, yadornMain));
    t.push_back(usb(P::Yadorn, 0x7501, 3, { 0, 5 }, yadornMain));
    t.push_back(usb(P::Yadorn, 0x7502, 3, kNoThird, yadornAux));
    t.push_back(usb(P::Yadorn, 0x7503, 3, kNoThird, yadornAux));
}

int WYBDeviceInfo::getWYBDevice(
    WybTransportType transport, int vendorId, int productId, WYBDeviceInfo &info)
{
    for (const WYBDeviceInfo &record : gWYBDevices) {
        if (record.transport == transport && record.usbVendorId == vendorId
            && record.usbProductId == productId) {
            info = record;
            return 0;
        }
    }
    return kNotSupported;
}

int WYBDeviceInfo::getWYBDevice(
    WybTransportType transport, int vendorId, int deviceId, int subsystemId, WYBDeviceInfo &info)
{
    for (const WYBDeviceInfo &record : gWYBDevices) {
        if (record.transport == transport && record.pciVendorId == vendorId
            && record.pciDeviceId == deviceId && record.pciSubsystemId == subsystemId) {
            info = record;
            return 0;
        }
    }
    return kNotSupported;
}

} // namespace Device
} // namespace WYBSDK
