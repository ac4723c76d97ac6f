// The model table: its identities, the shape of every record and the lookup rules.
#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybProductUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

using namespace WYBSDK::Device;
using WYBSDK::Device::Controller::WybSampleRate;
namespace Utility = WYBSDK::Utility;

namespace {

using I = WYBDeviceInfo;
using Flag = bool WYBDeviceInfo::*;

// Every feature flag of a record (hasXU apart).
const Flag kAllFlags[] = {
    &I::supportDeviceState,
    &I::supportColorSpace,
    &I::supportColorDepth,
    &I::supportDynamicRange,
    &I::supportHDCPContent,
    &I::reservedState,
    &I::supportSampleRate,
    &I::supportSignalStatus,
    &I::supportStatusBits,
    &I::supportRTC,
    &I::supportLEDControlType,
    &I::supportDynamicLighting,
    &I::supportLEDPattern,
    &I::supportLED,
    &I::supportH264Quality,
    &I::supportH265Quality,
    &I::supportMJPEGQuality,
    &I::supportHDCP,
    &I::supportHDRToSDR,
    &I::supportRecordCodec,
    &I::supportRecording,
    &I::supportAPControl,
    &I::supportMainVersion,
    &I::supportSubVersion,
    &I::supportThirdVersion,
    &I::supportAPVersion,
    &I::supportDriverVersion,
    &I::supportVolumeControl,
    &I::supportHDMIVolume,
    &I::supportLineInVolume,
    &I::supportMicVolume,
    &I::supportHeadphoneVolume,
    &I::supportHDMIVolumeMute,
    &I::supportLineInVolumeMute,
    &I::supportMicVolumeMute,
    &I::supportHeadphoneVolumeMute,
    &I::supportColorRange,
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
    &I::supportLinkMode,
    &I::supportVRR,
    &I::supportAWBParameters,
    &I::supportAINRLevel,
    &I::supportAutoFramingPosition,
    &I::supportFactoryReset,
    &I::supportBeamforming,
    &I::supportWBStatus,
    &I::reservedCapability,
    &I::isRTKChip,
    &I::supportEDIDDetailedTimings,
    &I::supportEDIDSplitterMode,
    &I::supportEDIDExport,
    &I::supportEDIDImport,
    &I::supportDebugState,
    &I::supportDebugLevel,
    &I::supportDebugConnect,
    &I::support4K144,
    &I::supportDolbyOutput,
    &I::supportDolbyDevice,
    &I::supportUSBDescription,
    &I::supportCompressedAudio,
    &I::supportHDMIVersion,
    &I::supportHDMI21,
    &I::supportVRRFollowMode,
    &I::supportForceSpeed,
    &I::supportSuffixName,
    &I::supportSourceMode,
};

int countFlags(const WYBDeviceInfo &info)
{
    return static_cast<int>(
        std::count_if(std::begin(kAllFlags), std::end(kAllFlags), [&](Flag f) { return info.*f; }));
}

void ensureLoaded()
{
    if (gWYBDevices.empty())
        WYBDeviceInfo::loadWYBDeviceInfo();
}

struct Row
{
    WYBProduct product;
    WybTransportType transport;
    int id; // USB product id, or PCI subsystem id
    int xu; // -1: no extension unit
    int thirdOffset;
    int thirdLength;
    int flagCount;
};

constexpr auto USB = WybTransportType::USB;
constexpr auto PCI = WybTransportType::PCI;
using P = WYBProduct;

// Table order matters: lookups take the first match.
const Row kRows[] = {
    { P::Hilorn, USB, 0x1513, 3, 26, 4, 21 },
    { P::Hilorn, USB, 0x3513, 3, 26, 4, 21 },
    { P::Fesorn, USB, 0x1510, 3, 26, 4, 21 },
    { P::Belorn, USB, 0x1311, 3, 26, 4, 14 },
    { P::Belorn, USB, 0x3311, 3, 26, 4, 14 },
    { P::Nevorn, USB, 0x0553, 3, 26, 2, 19 },
    { P::Kelorn, USB, 0x0531, 3, 26, 2, 22 },
    { P::KelornV2, USB, 0x1531, -1, 0, 0, 29 },
    { P::Darresk, USB, 0x313A, -1, 0, 0, 0 },
    { P::Bolesk, USB, 0x310B, -1, 0, 0, 0 },
    { P::Fenesk, USB, 0x315A, -1, 0, 0, 0 },
    { P::DarreskL, USB, 0x313E, -1, 0, 0, 0 },
    { P::DarreskR, USB, 0x313D, -1, 0, 0, 0 },
    { P::Holesk, USB, 0x513A, 4, 0, 0, 1 },
    { P::Holesk, USB, 0x513B, 4, 0, 0, 1 },
    { P::UsbProduct0110, USB, 0x0110, 4, 0, 0, 6 },
    { P::UsbProduct0111, USB, 0x0111, 4, 0, 0, 5 },
    { P::Lodask, USB, 0x1113, 3, 26, 2, 13 },
    { P::LodaskG2, USB, 0x2113, -1, 0, 0, 19 },
    { P::Mirresk, USB, 0x513D, 6, 26, 4, 13 },
    { P::MedornG2, USB, 0x3551, 3, 0, 0, 13 },
    { P::UsbProduct511D, USB, 0x511D, 6, 26, 4, 19 },
    { P::UsbProduct3110, USB, 0x3110, 6, 26, 4, 18 },
    { P::NevornG2, USB, 0x2553, -1, 5, 2, 39 },
    { P::Vilorn, USB, 0x0575, -1, 5, 2, 32 },
    { P::Lamorn, USB, 0x0535, -1, 5, 2, 35 },
    { P::NevornPro, USB, 0x1553, -1, 0, 0, 28 },
    { P::BelornG2, USB, 0x3112, -1, 0, 0, 22 },
    { P::Sitorn, USB, 0x0571, -1, 0, 0, 19 },
    { P::Jasorn, USB, 0x1515, 5, 25, 6, 24 },
    { P::Tevorn, PCI, 0x57301461, -1, 0, 0, 14 },
    { P::RalornD, PCI, 0x57001461, -1, 0, 0, 14 },
    { P::DavornPro, USB, 0x3132, -1, 0, 0, 2 },
    { P::Davorn, USB, 0x3131, -1, 0, 0, 1 },
    { P::Yadorn, USB, 0x7500, 3, 0, 5, 16 },
    { P::Yadorn, USB, 0x7501, 3, 0, 5, 16 },
    { P::Yadorn, USB, 0x7502, 3, 0, 0, 10 },
    { P::Yadorn, USB, 0x7503, 3, 0, 0, 10 },
};

const WYBDeviceInfo *firstOf(WYBProduct product)
{
    const auto it = std::find_if(gWYBDevices.begin(), gWYBDevices.end(),
        [&](const WYBDeviceInfo &r) { return r.product == product; });
    return it == gWYBDevices.end() ? nullptr : &*it;
}

} // namespace

TEST(WYBDeviceInfo, DefaultRecordIsEmpty)
{
    const WYBDeviceInfo info;
    EXPECT_EQ(info.product, WYBProduct::Unknown);
    EXPECT_EQ(info.transport, WybTransportType::Unknown);
    EXPECT_FALSE(info.hasXU);
    EXPECT_EQ(countFlags(info), 0);
    EXPECT_EQ(info.usbVendorId | info.usbProductId | info.pciVendorId | info.pciDeviceId
            | info.pciSubsystemId | info.thirdVersionOffset | info.thirdVersionLength,
        0);
}

TEST(WYBDeviceInfo, TableHoldsEveryModelInOrder)
{
    ensureLoaded();
    ASSERT_EQ(gWYBDevices.size(), std::size(kRows));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        const Row &row = kRows[i];
        const WYBDeviceInfo &r = gWYBDevices[i];
        EXPECT_EQ(r.product, row.product);
        EXPECT_EQ(r.transport, row.transport);
        if (row.transport == USB) {
            EXPECT_EQ(r.usbVendorId, 0x07CA);
            EXPECT_EQ(r.usbProductId, row.id);
            EXPECT_EQ(r.pciVendorId | r.pciDeviceId | r.pciSubsystemId, 0);
        } else {
            EXPECT_EQ(r.pciVendorId, 0x1461);
            EXPECT_EQ(r.pciDeviceId, 0x0054);
            EXPECT_EQ(r.pciSubsystemId, row.id);
            EXPECT_EQ(r.usbVendorId | r.usbProductId, 0);
        }
        EXPECT_EQ(r.hasXU, row.xu >= 0);
        if (row.xu >= 0) {
            EXPECT_EQ(r.xuUnitId, row.xu);
        }
        EXPECT_EQ(r.thirdVersionOffset, row.thirdOffset);
        EXPECT_EQ(r.thirdVersionLength, row.thirdLength);
        EXPECT_EQ(r.fourthVersionOffset, 0);
        EXPECT_EQ(r.fourthVersionLength, 0);
        EXPECT_EQ(countFlags(r), row.flagCount);
        // Flags that tie to other fields of the record.
        EXPECT_FALSE(r.reservedState);
        EXPECT_EQ(r.reservedCapability, r.product == WYBProduct::Mirresk);
        EXPECT_EQ(r.supportThirdVersion, r.thirdVersionLength > 0);
        EXPECT_EQ(Utility::isRTKDevice(r.product), r.isRTKChip);
        EXPECT_FALSE(r.isRTKChip && r.hasXU);
    }
}

TEST(WYBDeviceInfo, UsbLookupCopiesTheRecord)
{
    ensureLoaded();
    struct Case
    {
        int productId;
        WYBProduct product;
        int xu;
        bool hdcp;
        bool edidTimings;
        int thirdOffset, thirdLength;
    };
    const Case cases[] = {
        { 0x513A, P::Holesk, 4, false, false, 0, 0 },
        { 0x513B, P::Holesk, 4, false, false, 0, 0 },
        { 0x7500, P::Yadorn, 3, true, true, 0, 5 },
        { 0x7501, P::Yadorn, 3, true, true, 0, 5 },
        { 0x7502, P::Yadorn, 3, false, false, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.productId);
        WYBDeviceInfo info;
        ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, c.productId, info), 0);
        EXPECT_EQ(info.product, c.product);
        EXPECT_TRUE(info.hasXU);
        EXPECT_EQ(info.xuUnitId, c.xu);
        EXPECT_EQ(info.supportHDCP, c.hdcp);
        EXPECT_EQ(info.supportEDIDDetailedTimings, c.edidTimings);
        EXPECT_EQ(info.thirdVersionOffset, c.thirdOffset);
        EXPECT_EQ(info.thirdVersionLength, c.thirdLength);
        EXPECT_EQ(Utility::getProduct(USB, 0x07CA, c.productId), c.product);
    }

    // The caller's copy is its own.
    WYBDeviceInfo info;
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x1513, info), 0);
    info.supportHDCP = false;
    WYBDeviceInfo again;
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x1513, again), 0);
    EXPECT_TRUE(again.supportHDCP);
}

TEST(WYBDeviceInfo, LookupMissesLeaveTheRecordUntouched)
{
    ensureLoaded();
    struct Case
    {
        const char *what;
        WybTransportType transport;
        int vendor, product;
    };
    const Case cases[] = {
        { "unknown product", USB, 0x07CA, 0x9999 },
        { "other vendor", USB, 0x046D, 0x1513 },
        { "thunderbolt has no records", WybTransportType::Thunderbolt, 0x07CA, 0x1513 },
        { "USB key against PCI records", USB, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WYBDeviceInfo info;
        info.product = WYBProduct::UnlistedProduct;
        EXPECT_EQ(WYBDeviceInfo::getWYBDevice(c.transport, c.vendor, c.product, info), -2);
        EXPECT_EQ(info.product, WYBProduct::UnlistedProduct);
        EXPECT_EQ(Utility::getProduct(c.transport, c.vendor, c.product), WYBProduct::Unknown);
    }
}

TEST(WYBDeviceInfo, PciLookupIsBySubsystem)
{
    ensureLoaded();
    struct Case
    {
        int subsystem;
        std::optional<WYBProduct> product;
    };
    const Case cases[] = {
        { (0x5730 << 16) | 0x1461, P::Tevorn },
        { (0x5700 << 16) | 0x1461, P::RalornD },
        { (0x5710 << 16) | 0x1461, std::nullopt },
        { (0x1461 << 16) | 0x5730, std::nullopt }, // halves swapped
        { 0, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.subsystem);
        WYBDeviceInfo info;
        const int rc = WYBDeviceInfo::getWYBDevice(PCI, 0x1461, 0x0054, c.subsystem, info);
        if (c.product) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(info.product, *c.product);
            EXPECT_EQ(info.transport, PCI);
        } else {
            EXPECT_EQ(rc, -2);
            EXPECT_EQ(info.product, WYBProduct::Unknown);
        }
        EXPECT_EQ(Utility::getProduct(PCI, 0x1461, 0x0054, c.subsystem),
            c.product.value_or(WYBProduct::Unknown));
    }
    // A PCI key never matches on another transport.
    WYBDeviceInfo info;
    EXPECT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x1461, 0x0054, (0x5730 << 16) | 0x1461, info), -2);
}

TEST(WYBDeviceInfo, FirstMatchWins)
{
    ensureLoaded();
    const std::vector<WYBDeviceInfo> saved = gWYBDevices;
    WYBDeviceInfo shadow = gWYBDevices.front();
    shadow.product = WYBProduct::UnlistedProduct;
    gWYBDevices.push_back(shadow);
    WYBDeviceInfo pciShadow;
    pciShadow.transport = PCI;
    pciShadow.pciVendorId = 0x1461;
    pciShadow.pciDeviceId = 0x0054;
    pciShadow.pciSubsystemId = (0x5730 << 16) | 0x1461;
    pciShadow.product = WYBProduct::UnlistedProduct;
    gWYBDevices.push_back(pciShadow);

    WYBDeviceInfo info;
    EXPECT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x1513, info), 0);
    EXPECT_EQ(info.product, WYBProduct::Hilorn);
    EXPECT_EQ(WYBDeviceInfo::getWYBDevice(PCI, 0x1461, 0x0054, (0x5730 << 16) | 0x1461, info), 0);
    EXPECT_EQ(info.product, WYBProduct::Tevorn);

    // With the real record gone the later one is found.
    gWYBDevices.erase(gWYBDevices.begin());
    EXPECT_EQ(Utility::getProduct(USB, 0x07CA, 0x1513), WYBProduct::UnlistedProduct);
    gWYBDevices = saved;
}

TEST(WYBDeviceInfo, WebcamsWithoutExtensionUnitOfferNothing)
{
    ensureLoaded();
    for (WYBProduct p : { P::Darresk, P::Bolesk, P::Fenesk, P::DarreskL, P::DarreskR }) {
        const WYBDeviceInfo *r = firstOf(p);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(countFlags(*r), 0);
        EXPECT_FALSE(r->hasXU);
    }
}

TEST(WYBDeviceInfo, TwoWebcamsDifferOnlyInBeamforming)
{
    ensureLoaded();
    WYBDeviceInfo a, b;
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x511D, a), 0);
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x3110, b), 0);
    for (Flag f : kAllFlags) {
        if (f == &I::supportBeamforming) {
            EXPECT_TRUE(a.*f);
            EXPECT_FALSE(b.*f);
        } else {
            EXPECT_EQ(a.*f, b.*f);
        }
    }
}

TEST(WYBDeviceInfo, RtkProductsAndSampleRates)
{
    for (int v : { -1, 0, 19, 24, 34, 1000 })
        EXPECT_FALSE(Utility::isRTKDevice(static_cast<WYBProduct>(v))) << v;
    for (WYBProduct p : { P::LodaskG2, P::BelornG2, P::KelornV2, P::Lamorn, P::NevornG2,
             P::NevornPro, P::Sitorn, P::Vilorn })
        EXPECT_TRUE(Utility::isRTKDevice(p));

    const std::array<std::pair<int, int>, 6> rates
        = { { { 0, 0 }, { 1, 32000 }, { 2, 44100 }, { 3, 48000 }, { 4, 0 }, { -1, 0 } } };
    for (const auto &[code, hz] : rates)
        EXPECT_EQ(Utility::getSampleRate(static_cast<WybSampleRate>(code)), hz) << code;
}
