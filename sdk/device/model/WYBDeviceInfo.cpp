// The built-in table of the maker's device models and its lookups: the one place that says
// which identity is which model and what each model offers.
#include "wybsdk/WYBDeviceInfo.h"

#include "core/SdkStatus.h"

#include <array>
#include <cstddef>
#include <span>

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Device {

// Never destroyed, and the tables below are constant data: the SDK's start fills the list from
// them on its own thread, which goes on while exit() runs the static destructors.
std::vector<WYBDeviceInfo> &gWYBDevices = *new std::vector<WYBDeviceInfo>;

namespace {

using I = WYBDeviceInfo;
using P = WYBProduct;
using Flag = bool WYBDeviceInfo::*;
using FeatureSet = std::span<const Flag>;

// Vendor id given to every USB record. The rows leave it out, so a model under another USB vendor
// id would need a new field in the row type.
constexpr int kVendor = 0x07CA;
// Used twice for a PCI record: as the vendor id and as the low half of the subsystem id.
constexpr int kPciVendor = 0x1461;
// Marks a row without an extension unit. It is negative so that it cannot be mistaken for one of
// the unit ids in the table, which run from 3 to 6.
constexpr int kNoXU = -1;
constexpr WybTransportType kPci = WybTransportType::PCI;

// Builds, at compile time, a copy of a feature set with one flag added. The size N is deduced from
// the array, so the loop fills indexes 0 to N - 1 and the new flag lands at index N. For the 18
// flags of `kWebcam3110` the result holds 19, with the added one at index 18.
template <std::size_t N>
constexpr std::array<Flag, N + 1> withFeature(const Flag (&features)[N], Flag flag)
{
    std::array<Flag, N + 1> all {};
    for (std::size_t i = 0; i < N; ++i)
        all[i] = features[i];
    all[N] = flag;
    return all;
}

// What each family offers; several models share a set.
constexpr Flag kHilorn[] = {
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

// The `kHilorn` set without seven flags: status bits, MJPEG quality, volume control and the four
// separate volumes. The sets are written out in full, so a flag added to one does not reach its
// relatives.
constexpr Flag kBelorn[] = {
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

// Offers EDID timings, export and import but not the splitter mode, so one EDID flag must not be
// taken to imply the others.
constexpr Flag kNevorn[] = {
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

// `kNevorn` plus the three debug flags: state, level and connect. A change meant for both families
// has to be made in both lists.
constexpr Flag kKelorn[] = {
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

// Has no third version, and its row accordingly gives no place for one. Every set that carries
// `isRTKChip` is used only by rows without an extension unit; keep that in mind when adding the
// flag to a set whose row has one.
constexpr Flag kKelornV2[] = {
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

// A single flag still matters: an empty set stands for a model with no maker feature at all.
// `supportAPVersion` is in every set of this table, so the rows without it are just those that
// name no set.
constexpr Flag kHolesk[] = {
    &I::supportAPVersion,
};

// `kNevorn` without color space, color range, VRR and the three EDID flags.
constexpr Flag kLodask[] = {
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

// Not an extension of `kLodask`: it drops signal status, HDR to SDR and the sub and third
// versions, while adding link mode, EDID and debug state among others. Code that handles both
// models must test the flags, not assume that the later one offers more.
constexpr Flag kLodaskG2[] = {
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

// Has no `supportDeviceState` and none of the HDCP or EDID flags. Eleven of its thirteen flags are
// also in `kWebcam3110`; `supportWBStatus` and `reservedCapability` appear in this set alone.
constexpr Flag kMirresk[] = {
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

// Breaks two pairings that hold in the other sets: it has the sub version without the main
// version, and the EDID splitter mode without the detailed timings. Each of these flags therefore
// has to be tested by itself.
constexpr Flag kMedornG2[] = {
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

// Serves two models: directly for product 0x3110, and as the base from which `kUsbProduct511D` is
// built. A flag added here therefore reaches both.
constexpr Flag kWebcam3110[] = {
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

// Carries `supportLEDControlType`, `supportDynamicLighting` and `supportLEDPattern` in place of
// `supportLED`. No set holds both `supportLED` and `supportLEDPattern`, so a caller that tests
// only the first finds no LED support here.
constexpr Flag kNevornG2[] = {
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

// `kNevornG2` without seven flags: the volumes and mutes of line-in, microphone and headphone, and
// `supportDolbyDevice`. `supportDolbyOutput` stays, so the two Dolby flags are independent.
constexpr Flag kVilorn[] = {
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

// `kNevornG2` without LED control type, dynamic lighting, 4K144 and both Dolby flags, but with
// `supportSuffixName` added. It keeps HDMI 2.1, so that flag does not imply 4K144.
constexpr Flag kLamorn[] = {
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

// The same flags as `kKelornV2` except `supportSuffixName`.
constexpr Flag kNevornPro[] = {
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

// `kNevornPro` without VRR, VRR follow mode, both Dolby flags, compressed audio and force speed.
constexpr Flag kBelornG2[] = {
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

// `kBelornG2` without LED, HDR to SDR and the sub version. It names no LED flag of any kind.
constexpr Flag kSitorn[] = {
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

// The only set with recording, record codec, AP control and H.265 quality. Of the volumes it has
// only the headphone's, with its mute.
constexpr Flag kJasorn[] = {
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

// Shared by both PCI rows and the only set with `supportDriverVersion`. It has no main, sub or
// third version, and it offers HDCP without `supportHDCPContent`.
constexpr Flag kPcieCard[] = {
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

constexpr Flag kDavornPro[] = {
    &I::supportHDCP,
    &I::supportAPVersion,
};

// Same content as `kHolesk` but a separate list, so either family can gain a flag without changing
// the other.
constexpr Flag kDavorn[] = {
    &I::supportAPVersion,
};

// The first two video functions of the multi-port card carry HDCP, EDID timings and the
// third version; the other two only mirror the input state.
constexpr Flag kYadornMain[] = {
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

// `kYadornMain` without six flags: HDCP, third version, EDID timings, EDID splitter mode, HDMI
// version and source mode. The rows that use it must therefore give no place for a third version.
constexpr Flag kYadornAux[] = {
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

constexpr Flag kUsbProduct0110[] = {
    &I::supportDeviceState,
    &I::supportSignalStatus,
    &I::supportHDCP,
    &I::supportMainVersion,
    &I::supportSubVersion,
    &I::supportAPVersion,
};

// `kUsbProduct0110` without `supportHDCP`.
constexpr Flag kUsbProduct0111[] = {
    &I::supportDeviceState,
    &I::supportSignalStatus,
    &I::supportMainVersion,
    &I::supportSubVersion,
    &I::supportAPVersion,
};

// A named constant and not a call inside the table, because a row's `FeatureSet` only points at
// the flags; a temporary array would be gone once the table was built.
constexpr auto kUsbProduct511D = withFeature(kWebcam3110, &I::supportBeamforming);

// One model: its identity, where its extension unit and third firmware version lie, and what
// it offers.
// Where a version text lies in the device's version block.
struct VersionBytes
{
    // Offset 0 is a real position, so it cannot mean "none"; only the length can. The pair {0, 5}
    // covers bytes 0 to 4, and {26, 4} covers bytes 26 to 29.
    int offset = 0;
    int length = 0;
};

// The member order matters: the table uses designated initializers, which must follow the order of
// declaration. The defaults let a row name only what differs from a USB model with no extension
// unit, third version or features.
struct ModelRow
{
    WYBProduct product = WYBProduct::Unknown;
    // USB is the default, so only the PCI rows name a transport.
    WybTransportType transport = WybTransportType::USB;
    // USB product id of the maker's vendor id, or PCI device id of the maker's PCI vendor id.
    int id = 0;
    // PCI subsystem device id; the subsystem vendor id is the maker's PCI vendor id.
    int subsystem = 0;
    // Extension unit id, or kNoXU.
    int xu = kNoXU;
    // Goes together with the feature set: in the table a row gives a non-zero length exactly when
    // its set holds `supportThirdVersion`. Keep the two in step when adding a model.
    VersionBytes third {};
    // Empty for a model that offers no maker feature.
    FeatureSet features {};
};

// The model table in lookup order: every lookup takes the first match.
// clang-format off
constexpr ModelRow kModels[] = {
    {.product = P::Hilorn, .id = 0x1513, .xu = 3, .third = {26, 4}, .features = kHilorn},
    {.product = P::Hilorn, .id = 0x3513, .xu = 3, .third = {26, 4}, .features = kHilorn},
    {.product = P::Fesorn, .id = 0x1510, .xu = 3, .third = {26, 4}, .features = kHilorn},
    {.product = P::Belorn, .id = 0x1311, .xu = 3, .third = {26, 4}, .features = kBelorn},
    {.product = P::Belorn, .id = 0x3311, .xu = 3, .third = {26, 4}, .features = kBelorn},
    {.product = P::Nevorn, .id = 0x0553, .xu = 3, .third = {26, 2}, .features = kNevorn},
    {.product = P::Kelorn, .id = 0x0531, .xu = 3, .third = {26, 2}, .features = kKelorn},
    {.product = P::KelornV2, .id = 0x1531, .features = kKelornV2},
    {.product = P::Darresk, .id = 0x313A},
    {.product = P::Bolesk, .id = 0x310B},
    {.product = P::Fenesk, .id = 0x315A},
    {.product = P::DarreskL, .id = 0x313E},
    {.product = P::DarreskR, .id = 0x313D},
    {.product = P::Holesk, .id = 0x513A, .xu = 4, .features = kHolesk},
    {.product = P::Holesk, .id = 0x513B, .xu = 4, .features = kHolesk},
    {.product = P::UsbProduct0110, .id = 0x0110, .xu = 4, .features = kUsbProduct0110},
    {.product = P::UsbProduct0111, .id = 0x0111, .xu = 4, .features = kUsbProduct0111},
    {.product = P::Lodask, .id = 0x1113, .xu = 3, .third = {26, 2}, .features = kLodask},
    {.product = P::LodaskG2, .id = 0x2113, .features = kLodaskG2},
    {.product = P::Mirresk, .id = 0x513D, .xu = 6, .third = {26, 4}, .features = kMirresk},
    {.product = P::MedornG2, .id = 0x3551, .xu = 3, .features = kMedornG2},
    {.product = P::UsbProduct511D, .id = 0x511D, .xu = 6, .third = {26, 4}, .features = kUsbProduct511D},
    {.product = P::UsbProduct3110, .id = 0x3110, .xu = 6, .third = {26, 4}, .features = kWebcam3110},
    {.product = P::NevornG2, .id = 0x2553, .third = {5, 2}, .features = kNevornG2},
    {.product = P::Vilorn, .id = 0x0575, .third = {5, 2}, .features = kVilorn},
    {.product = P::Lamorn, .id = 0x0535, .third = {5, 2}, .features = kLamorn},
    {.product = P::NevornPro, .id = 0x1553, .features = kNevornPro},
    {.product = P::BelornG2, .id = 0x3112, .features = kBelornG2},
    {.product = P::Sitorn, .id = 0x0571, .features = kSitorn},
    {.product = P::Jasorn, .id = 0x1515, .xu = 5, .third = {25, 6}, .features = kJasorn},
    {.product = P::Tevorn, .transport = kPci, .id = 0x0054, .subsystem = 0x5730, .features = kPcieCard},
    {.product = P::RalornD, .transport = kPci, .id = 0x0054, .subsystem = 0x5700, .features = kPcieCard},
    {.product = P::DavornPro, .id = 0x3132, .features = kDavornPro},
    {.product = P::Davorn, .id = 0x3131, .features = kDavorn},
    {.product = P::Yadorn, .id = 0x7500, .xu = 3, .third = {0, 5}, .features = kYadornMain},
    {.product = P::Yadorn, .id = 0x7501, .xu = 3, .third = {0, 5}, .features = kYadornMain},
    {.product = P::Yadorn, .id = 0x7502, .xu = 3, .features = kYadornAux},
    {.product = P::Yadorn, .id = 0x7503, .xu = 3, .features = kYadornAux},
};
// clang-format on

WYBDeviceInfo recordOf(const ModelRow &row)
{
    WYBDeviceInfo info;
    info.product = row.product;
    info.transport = row.transport;
    // Only the ids of the row's own bus are filled; those of the other bus keep the record's
    // defaults. The extension unit and third version are copied on the USB branch alone, so giving
    // them in a PCI row would have no effect.
    if (row.transport == WybTransportType::PCI) {
        // For a row with subsystem 0x5730 the id packed below becomes 0x57301461. The shift is
        // done on an unsigned value so that a subsystem id of 0x8000 or more does not run into the
        // sign bit on the way.
        info.pciVendorId = kPciVendor;
        info.pciDeviceId = row.id;
        // Subsystem device id in the high 16 bits, subsystem vendor id in the low 16 bits.
        info.pciSubsystemId = static_cast<int32_t>(
            (static_cast<uint32_t>(row.subsystem) << 16) | static_cast<uint32_t>(kPciVendor));
    } else {
        info.usbVendorId = kVendor;
        info.usbProductId = row.id;
        // Without this test the marker -1 would be stored as if it were a unit id. A row with no
        // unit leaves both fields at their defaults, so readers should look at `hasXU` first.
        if (row.xu != kNoXU) {
            info.hasXU = true;
            info.xuUnitId = row.xu;
        }
        info.thirdVersionOffset = row.third.offset;
        info.thirdVersionLength = row.third.length;
    }
    // Each flag is a pointer to a bool member, so a feature is switched on by data and needs no
    // code here. The loop only sets true: order and repeats within a set make no difference,
    // unlisted features keep their default, and an empty set changes nothing.
    for (Flag flag : row.features)
        info.*flag = true;
    return info;
}

} // namespace

// Appends in table order, which is what gives the lookups their first-match order. It does not
// clear the list, so it is meant to run once; a second run would add every model again. It must be
// finished before a lookup starts, because growing the vector can move the records that a lookup
// is walking through.
void WYBDeviceInfo::loadWYBDeviceInfo()
{
    for (const ModelRow &row : kModels)
        gWYBDevices.push_back(recordOf(row));
}

// Finds a model by its USB ids in a linear scan. For USB, 0x07CA and 0x1513 it stops at the first
// row and yields Hilorn; 0x3513 has a row of its own for the same product.
int WYBDeviceInfo::getWYBDevice(
    WybTransportType transport, int vendorId, int productId, WYBDeviceInfo &info)
{
    for (const WYBDeviceInfo &record : gWYBDevices) {
        // The transport is compared as well, so a PCI record, whose USB ids were never filled in,
        // cannot answer a USB query.
        if (record.transport == transport && record.usbVendorId == vendorId
            && record.usbProductId == productId) {
            // The whole record is copied out, so the caller may keep or change it without
            // affecting the list.
            info = record;
            return 0;
        }
    }
    // Also the answer while the list is still empty, so it means "unknown model" only after the
    // load. `info` keeps what the caller had in it.
    return kNotSupported;
}

// The PCI form, told apart from the USB one by its extra argument. The subsystem id is needed
// because both PCI rows share device id 0x0054: 0x57301461 gives Tevorn and 0x57001461 gives
// RalornD.
int WYBDeviceInfo::getWYBDevice(
    WybTransportType transport, int vendorId, int deviceId, int subsystemId, WYBDeviceInfo &info)
{
    for (const WYBDeviceInfo &record : gWYBDevices) {
        // The subsystem id is compared as one packed value, so the caller has to pass both halves
        // combined in the same layout that `recordOf` uses; the bare 0x5730 matches nothing.
        if (record.transport == transport && record.pciVendorId == vendorId
            && record.pciDeviceId == deviceId && record.pciSubsystemId == subsystemId) {
            info = record;
            return 0;
        }
    }
    // No fallback to a match on vendor and device id alone: a card with a known device id but an
    // unlisted subsystem is not supported, and `info` is left unchanged.
    return kNotSupported;
}

} // namespace Device
} // namespace WYBSDK
