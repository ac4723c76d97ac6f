// The model table: its identities, the shape of every record and the lookup rules.
#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybProductUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace WYBSDK::Device;
using WYBSDK::Device::Controller::WybSampleRate;
namespace Utility = WYBSDK::Utility;

namespace {

using I = WYBDeviceInfo;
using Flag = bool WYBDeviceInfo::*;

// Every feature flag of a record (hasXU apart), with its name.
struct NamedFlag
{
    // A pointer to member rather than a value, so one entry can be applied to whichever record is
    // at hand with `info.*flag`.
    Flag flag;
    // Spelled exactly like the member, because the expected lists in kRows hold these strings and
    // are compared with them.
    const char *name;
};

// The one argument gives both the member pointer and, through `#name`, its text, so the two cannot
// drift apart. A misspelled or removed member stops the build instead of failing a test at run
// time.
#define WYB_FLAG(name)                                                                             \
    NamedFlag                                                                                      \
    {                                                                                              \
        &I::name, #name                                                                            \
    }
// The order here is part of the checks: flagsSet walks this array from the front, and its result
// is compared element by element with the lists in kRows. Moving an entry means reordering each
// list that has it. A flag left out here goes unseen by flagsSet, so no comparison of flag lists
// would notice its value.
const NamedFlag kAllFlags[] = {
    WYB_FLAG(supportDeviceState),
    WYB_FLAG(supportColorSpace),
    WYB_FLAG(supportColorDepth),
    WYB_FLAG(supportDynamicRange),
    WYB_FLAG(supportHDCPContent),
    WYB_FLAG(reservedState),
    WYB_FLAG(supportSampleRate),
    WYB_FLAG(supportSignalStatus),
    WYB_FLAG(supportStatusBits),
    WYB_FLAG(supportRTC),
    WYB_FLAG(supportLEDControlType),
    WYB_FLAG(supportDynamicLighting),
    WYB_FLAG(supportLEDPattern),
    WYB_FLAG(supportLED),
    WYB_FLAG(supportH264Quality),
    WYB_FLAG(supportH265Quality),
    WYB_FLAG(supportMJPEGQuality),
    WYB_FLAG(supportHDCP),
    WYB_FLAG(supportHDRToSDR),
    WYB_FLAG(supportRecordCodec),
    WYB_FLAG(supportRecording),
    WYB_FLAG(supportAPControl),
    WYB_FLAG(supportMainVersion),
    WYB_FLAG(supportSubVersion),
    WYB_FLAG(supportThirdVersion),
    WYB_FLAG(supportAPVersion),
    WYB_FLAG(supportDriverVersion),
    WYB_FLAG(supportVolumeControl),
    WYB_FLAG(supportHDMIVolume),
    WYB_FLAG(supportLineInVolume),
    WYB_FLAG(supportMicVolume),
    WYB_FLAG(supportHeadphoneVolume),
    WYB_FLAG(supportHDMIVolumeMute),
    WYB_FLAG(supportLineInVolumeMute),
    WYB_FLAG(supportMicVolumeMute),
    WYB_FLAG(supportHeadphoneVolumeMute),
    WYB_FLAG(supportColorRange),
    WYB_FLAG(supportKrestelStatus),
    WYB_FLAG(supportPreviewState),
    WYB_FLAG(supportVideoInfo),
    WYB_FLAG(supportAutoFraming),
    WYB_FLAG(supportHDRMode),
    WYB_FLAG(support3DNR),
    WYB_FLAG(supportFaceAutoFocus),
    WYB_FLAG(supportActiveNoiseReduction),
    WYB_FLAG(supportHorizontalMirror),
    WYB_FLAG(supportVerticalMirror),
    WYB_FLAG(supportLinkMode),
    WYB_FLAG(supportVRR),
    WYB_FLAG(supportAWBParameters),
    WYB_FLAG(supportAINRLevel),
    WYB_FLAG(supportAutoFramingPosition),
    WYB_FLAG(supportFactoryReset),
    WYB_FLAG(supportBeamforming),
    WYB_FLAG(supportWBStatus),
    WYB_FLAG(reservedCapability),
    WYB_FLAG(isRTKChip),
    WYB_FLAG(supportEDIDDetailedTimings),
    WYB_FLAG(supportEDIDSplitterMode),
    WYB_FLAG(supportEDIDExport),
    WYB_FLAG(supportEDIDImport),
    WYB_FLAG(supportDebugState),
    WYB_FLAG(supportDebugLevel),
    WYB_FLAG(supportDebugConnect),
    WYB_FLAG(support4K144),
    WYB_FLAG(supportDolbyOutput),
    WYB_FLAG(supportDolbyDevice),
    WYB_FLAG(supportUSBDescription),
    WYB_FLAG(supportCompressedAudio),
    WYB_FLAG(supportHDMIVersion),
    WYB_FLAG(supportHDMI21),
    WYB_FLAG(supportVRRFollowMode),
    WYB_FLAG(supportForceSpeed),
    WYB_FLAG(supportSuffixName),
    WYB_FLAG(supportSourceMode),
};
#undef WYB_FLAG

// The names of the flags a record sets, in declaration order.
std::vector<std::string> flagsSet(const WYBDeviceInfo &info)
{
    // Turns the flags into text, so that a mismatch prints as two readable lists of names instead
    // of one bare true or false.
    std::vector<std::string> names;
    for (const NamedFlag &f : kAllFlags) {
        // Applies the stored member pointer to this record. For Davorn 0x3131 only
        // supportAPVersion is true, so the result is a single name.
        if (info.*f.flag)
            names.push_back(f.name);
    }
    return names;
}

// Called first by the tests that read the table, so each can run alone or in any order. It looks
// only at whether the table is empty: a table that a test has changed is not loaded again, so a
// test that edits it has to put it back itself.
void ensureLoaded()
{
    if (gWYBDevices.empty())
        WYBDeviceInfo::loadWYBDeviceInfo();
}

// The expected content of one record, written independently of the SDK's own table. The row at
// index i is held against gWYBDevices[i].
struct Row
{
    // Not unique among the rows: Hilorn, Belorn, Holesk and Yadorn each appear under more than one
    // id, so a product alone does not name a record.
    WYBProduct product;
    WybTransportType transport;
    int id; // USB product id, or PCI subsystem id
    int xu; // -1: no extension unit
    // Meaningful only together with thirdLength. Offset 0 does not mean absent: Yadorn 0x7500 has
    // offset 0 with length 5.
    int thirdOffset;
    // Zero goes with a record that does not set supportThirdVersion. TableHoldsEveryModelInOrder
    // checks that the flag and the length agree.
    int thirdLength;
    std::vector<std::string> flags; // every flag the record sets, in declaration order
};

// Short names that keep each row of the table, and the lookups further down, on one line.
constexpr auto USB = WybTransportType::USB;
constexpr auto PCI = WybTransportType::PCI;
using P = WYBProduct;

// Shared by Hilorn 0x1513, Hilorn 0x3513, Fesorn 0x1510.
const std::vector<std::string> kFesornHilornFlags = { "supportDeviceState", "supportColorSpace",
    "supportHDCPContent", "supportSampleRate", "supportSignalStatus", "supportStatusBits",
    "supportRTC", "supportLED", "supportH264Quality", "supportMJPEGQuality", "supportHDCP",
    "supportMainVersion", "supportSubVersion", "supportThirdVersion", "supportAPVersion",
    "supportVolumeControl", "supportHDMIVolume", "supportLineInVolume", "supportMicVolume",
    "supportHeadphoneVolume", "supportColorRange" };

// Shared by Belorn 0x1311, Belorn 0x3311.
const std::vector<std::string> kBelornFlags = { "supportDeviceState", "supportColorSpace",
    "supportHDCPContent", "supportSampleRate", "supportSignalStatus", "supportRTC", "supportLED",
    "supportH264Quality", "supportHDCP", "supportMainVersion", "supportSubVersion",
    "supportThirdVersion", "supportAPVersion", "supportColorRange" };

// Shared by Holesk 0x513A, Holesk 0x513B, Davorn 0x3131.
const std::vector<std::string> kApVersionOnlyFlags = { "supportAPVersion" };

// Shared by Tevorn 0x57301461, RalornD 0x57001461.
const std::vector<std::string> kPciCardFlags
    = { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
          "supportSampleRate", "supportLEDPattern", "supportHDCP", "supportHDRToSDR",
          "supportAPVersion", "supportDriverVersion", "supportEDIDDetailedTimings",
          "supportEDIDSplitterMode", "supportEDIDExport", "supportEDIDImport" };

// Shared by Yadorn 0x7500, Yadorn 0x7501.
const std::vector<std::string> kYadornEdidFlags = { "supportDeviceState", "supportColorDepth",
    "supportDynamicRange", "supportHDCPContent", "supportSampleRate", "supportHDCP",
    "supportHDRToSDR", "supportMainVersion", "supportThirdVersion", "supportAPVersion",
    "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportDebugState",
    "supportDebugConnect", "supportHDMIVersion", "supportSourceMode" };

// Shared by Yadorn 0x7502, Yadorn 0x7503.
const std::vector<std::string> kYadornPlainFlags = { "supportDeviceState", "supportColorDepth",
    "supportDynamicRange", "supportHDCPContent", "supportSampleRate", "supportHDRToSDR",
    "supportMainVersion", "supportAPVersion", "supportDebugState", "supportDebugConnect" };

// Table order matters: lookups take the first match.
const Row kRows[] = {
    { P::Hilorn, USB, 0x1513, 3, 26, 4, kFesornHilornFlags },
    { P::Hilorn, USB, 0x3513, 3, 26, 4, kFesornHilornFlags },
    { P::Fesorn, USB, 0x1510, 3, 26, 4, kFesornHilornFlags },
    { P::Belorn, USB, 0x1311, 3, 26, 4, kBelornFlags },
    { P::Belorn, USB, 0x3311, 3, 26, 4, kBelornFlags },
    { P::Nevorn, USB, 0x0553, 3, 26, 2,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportSignalStatus", "supportLED",
            "supportHDCP", "supportHDRToSDR", "supportMainVersion", "supportSubVersion",
            "supportThirdVersion", "supportAPVersion", "supportColorRange", "supportVRR",
            "supportEDIDDetailedTimings", "supportEDIDExport", "supportEDIDImport" } },
    { P::Kelorn, USB, 0x0531, 3, 26, 2,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportSignalStatus", "supportLED",
            "supportHDCP", "supportHDRToSDR", "supportMainVersion", "supportSubVersion",
            "supportThirdVersion", "supportAPVersion", "supportColorRange", "supportVRR",
            "supportEDIDDetailedTimings", "supportEDIDExport", "supportEDIDImport",
            "supportDebugState", "supportDebugLevel", "supportDebugConnect" } },
    { P::KelornV2, USB, 0x1531, -1, 0, 0,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportLED", "supportHDCP",
            "supportHDRToSDR", "supportMainVersion", "supportSubVersion", "supportAPVersion",
            "supportHDMIVolume", "supportHDMIVolumeMute", "supportVRR", "isRTKChip",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportEDIDExport",
            "supportEDIDImport", "supportDebugState", "supportDolbyOutput", "supportDolbyDevice",
            "supportUSBDescription", "supportCompressedAudio", "supportHDMIVersion",
            "supportVRRFollowMode", "supportForceSpeed", "supportSuffixName" } },
    { P::Darresk, USB, 0x313A, -1, 0, 0, {} },
    { P::Bolesk, USB, 0x310B, -1, 0, 0, {} },
    { P::Fenesk, USB, 0x315A, -1, 0, 0, {} },
    { P::DarreskL, USB, 0x313E, -1, 0, 0, {} },
    { P::DarreskR, USB, 0x313D, -1, 0, 0, {} },
    { P::Holesk, USB, 0x513A, 4, 0, 0, kApVersionOnlyFlags },
    { P::Holesk, USB, 0x513B, 4, 0, 0, kApVersionOnlyFlags },
    { P::UsbProduct0110, USB, 0x0110, 4, 0, 0,
        { "supportDeviceState", "supportSignalStatus", "supportHDCP", "supportMainVersion",
            "supportSubVersion", "supportAPVersion" } },
    { P::UsbProduct0111, USB, 0x0111, 4, 0, 0,
        { "supportDeviceState", "supportSignalStatus", "supportMainVersion", "supportSubVersion",
            "supportAPVersion" } },
    { P::Lodask, USB, 0x1113, 3, 26, 2,
        { "supportDeviceState", "supportColorDepth", "supportDynamicRange", "supportHDCPContent",
            "supportSampleRate", "supportSignalStatus", "supportLED", "supportHDCP",
            "supportHDRToSDR", "supportMainVersion", "supportSubVersion", "supportThirdVersion",
            "supportAPVersion" } },
    { P::LodaskG2, USB, 0x2113, -1, 0, 0,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportLED", "supportHDCP",
            "supportMainVersion", "supportAPVersion", "supportLinkMode", "isRTKChip",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportEDIDExport",
            "supportEDIDImport", "supportDebugState", "supportUSBDescription",
            "supportHDMIVersion" } },
    { P::Mirresk, USB, 0x513D, 6, 26, 4,
        { "supportMainVersion", "supportSubVersion", "supportThirdVersion", "supportAPVersion",
            "supportPreviewState", "supportVideoInfo", "supportAutoFraming", "supportHDRMode",
            "support3DNR", "supportFaceAutoFocus", "supportActiveNoiseReduction", "supportWBStatus",
            "reservedCapability" } },
    { P::MedornG2, USB, 0x3551, 3, 0, 0,
        { "supportDeviceState", "supportColorDepth", "supportDynamicRange", "supportHDCPContent",
            "supportSampleRate", "supportLED", "supportHDCP", "supportHDRToSDR",
            "supportSubVersion", "supportAPVersion", "supportLinkMode", "supportVRR",
            "supportEDIDSplitterMode" } },
    { P::UsbProduct511D, USB, 0x511D, 6, 26, 4,
        { "supportMainVersion", "supportSubVersion", "supportThirdVersion", "supportAPVersion",
            "supportKrestelStatus", "supportPreviewState", "supportVideoInfo", "supportAutoFraming",
            "supportHDRMode", "support3DNR", "supportFaceAutoFocus", "supportActiveNoiseReduction",
            "supportHorizontalMirror", "supportVerticalMirror", "supportAWBParameters",
            "supportAINRLevel", "supportAutoFramingPosition", "supportFactoryReset",
            "supportBeamforming" } },
    { P::UsbProduct3110, USB, 0x3110, 6, 26, 4,
        { "supportMainVersion", "supportSubVersion", "supportThirdVersion", "supportAPVersion",
            "supportKrestelStatus", "supportPreviewState", "supportVideoInfo", "supportAutoFraming",
            "supportHDRMode", "support3DNR", "supportFaceAutoFocus", "supportActiveNoiseReduction",
            "supportHorizontalMirror", "supportVerticalMirror", "supportAWBParameters",
            "supportAINRLevel", "supportAutoFramingPosition", "supportFactoryReset" } },
    { P::NevornG2, USB, 0x2553, -1, 5, 2,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportLEDControlType",
            "supportDynamicLighting", "supportLEDPattern", "supportHDCP", "supportHDRToSDR",
            "supportMainVersion", "supportSubVersion", "supportThirdVersion", "supportAPVersion",
            "supportHDMIVolume", "supportLineInVolume", "supportMicVolume",
            "supportHeadphoneVolume", "supportHDMIVolumeMute", "supportLineInVolumeMute",
            "supportMicVolumeMute", "supportHeadphoneVolumeMute", "supportVRR", "isRTKChip",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportEDIDExport",
            "supportEDIDImport", "supportDebugState", "support4K144", "supportDolbyOutput",
            "supportDolbyDevice", "supportUSBDescription", "supportCompressedAudio",
            "supportHDMIVersion", "supportHDMI21", "supportVRRFollowMode", "supportForceSpeed" } },
    { P::Vilorn, USB, 0x0575, -1, 5, 2,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportLEDControlType",
            "supportDynamicLighting", "supportLEDPattern", "supportHDCP", "supportHDRToSDR",
            "supportMainVersion", "supportSubVersion", "supportThirdVersion", "supportAPVersion",
            "supportHDMIVolume", "supportHDMIVolumeMute", "supportVRR", "isRTKChip",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportEDIDExport",
            "supportEDIDImport", "supportDebugState", "support4K144", "supportDolbyOutput",
            "supportUSBDescription", "supportCompressedAudio", "supportHDMIVersion",
            "supportHDMI21", "supportVRRFollowMode", "supportForceSpeed" } },
    { P::Lamorn, USB, 0x0535, -1, 5, 2,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportLEDPattern", "supportHDCP",
            "supportHDRToSDR", "supportMainVersion", "supportSubVersion", "supportThirdVersion",
            "supportAPVersion", "supportHDMIVolume", "supportLineInVolume", "supportMicVolume",
            "supportHeadphoneVolume", "supportHDMIVolumeMute", "supportLineInVolumeMute",
            "supportMicVolumeMute", "supportHeadphoneVolumeMute", "supportVRR", "isRTKChip",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportEDIDExport",
            "supportEDIDImport", "supportDebugState", "supportUSBDescription",
            "supportCompressedAudio", "supportHDMIVersion", "supportHDMI21", "supportVRRFollowMode",
            "supportForceSpeed", "supportSuffixName" } },
    { P::NevornPro, USB, 0x1553, -1, 0, 0,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportLED", "supportHDCP",
            "supportHDRToSDR", "supportMainVersion", "supportSubVersion", "supportAPVersion",
            "supportHDMIVolume", "supportHDMIVolumeMute", "supportVRR", "isRTKChip",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportEDIDExport",
            "supportEDIDImport", "supportDebugState", "supportDolbyOutput", "supportDolbyDevice",
            "supportUSBDescription", "supportCompressedAudio", "supportHDMIVersion",
            "supportVRRFollowMode", "supportForceSpeed" } },
    { P::BelornG2, USB, 0x3112, -1, 0, 0,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportLED", "supportHDCP",
            "supportHDRToSDR", "supportMainVersion", "supportSubVersion", "supportAPVersion",
            "supportHDMIVolume", "supportHDMIVolumeMute", "isRTKChip", "supportEDIDDetailedTimings",
            "supportEDIDSplitterMode", "supportEDIDExport", "supportEDIDImport",
            "supportDebugState", "supportUSBDescription", "supportHDMIVersion" } },
    { P::Sitorn, USB, 0x0571, -1, 0, 0,
        { "supportDeviceState", "supportColorSpace", "supportColorDepth", "supportDynamicRange",
            "supportHDCPContent", "supportSampleRate", "supportHDCP", "supportMainVersion",
            "supportAPVersion", "supportHDMIVolume", "supportHDMIVolumeMute", "isRTKChip",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportEDIDExport",
            "supportEDIDImport", "supportDebugState", "supportUSBDescription",
            "supportHDMIVersion" } },
    { P::Jasorn, USB, 0x1515, 5, 25, 6,
        { "supportDeviceState", "supportColorSpace", "supportHDCPContent", "supportSampleRate",
            "supportSignalStatus", "supportRTC", "supportLEDPattern", "supportH264Quality",
            "supportH265Quality", "supportHDCP", "supportRecordCodec", "supportRecording",
            "supportAPControl", "supportMainVersion", "supportSubVersion", "supportThirdVersion",
            "supportAPVersion", "supportHeadphoneVolume", "supportHeadphoneVolumeMute",
            "supportEDIDDetailedTimings", "supportEDIDSplitterMode", "supportDebugState",
            "supportDebugLevel", "supportDebugConnect" } },
    { P::Tevorn, PCI, 0x57301461, -1, 0, 0, kPciCardFlags },
    { P::RalornD, PCI, 0x57001461, -1, 0, 0, kPciCardFlags },
    { P::DavornPro, USB, 0x3132, -1, 0, 0, { "supportHDCP", "supportAPVersion" } },
    { P::Davorn, USB, 0x3131, -1, 0, 0, kApVersionOnlyFlags },
    { P::Yadorn, USB, 0x7500, 3, 0, 5, kYadornEdidFlags },
    { P::Yadorn, USB, 0x7501, 3, 0, 5, kYadornEdidFlags },
    { P::Yadorn, USB, 0x7502, 3, 0, 0, kYadornPlainFlags },
    { P::Yadorn, USB, 0x7503, 3, 0, 0, kYadornPlainFlags },
};

// Finds a record by model instead of by id. Where a model has several records the earliest one is
// returned, so Yadorn gives 0x7500. The pointer refers into gWYBDevices itself and must not be
// kept across a push_back, an erase or an assignment to that vector.
const WYBDeviceInfo *firstOf(WYBProduct product)
{
    // A linear search from the front, which is what makes the result the first record of the model
    // in table order.
    const auto it = std::find_if(gWYBDevices.begin(), gWYBDevices.end(),
        [&](const WYBDeviceInfo &r) { return r.product == product; });
    // `&*it` turns the iterator into a plain pointer. The end iterator must not be dereferenced,
    // so a missing model becomes nullptr before that can happen, and the caller has to test for
    // it.
    return it == gWYBDevices.end() ? nullptr : &*it;
}

} // namespace

// The other tests lean on these defaults: a record declared without an initializer starts as
// Unknown with its flags off, so whatever it holds after a lookup came from that lookup.
TEST(WYBDeviceInfo, DefaultRecordIsEmpty)
{
    // A const object with no initializer compiles only while the class supplies its own starting
    // values, through a constructor or member initializers.
    const WYBDeviceInfo info;
    EXPECT_EQ(info.product, WYBProduct::Unknown);
    EXPECT_EQ(info.transport, WybTransportType::Unknown);
    EXPECT_FALSE(info.hasXU);
    EXPECT_EQ(flagsSet(info), std::vector<std::string> {});
    // The OR of these integers is zero only if each of them is zero, so one check covers all
    // seven. A single stray bit, say a product id of 1, would make the result 1.
    EXPECT_EQ(info.usbVendorId | info.usbProductId | info.pciVendorId | info.pciDeviceId
            | info.pciSubsystemId | info.thirdVersionOffset | info.thirdVersionLength,
        0);
}

// Compares the loaded table with kRows position by position, then checks rules that tie fields of
// one record to each other. A new model therefore needs a row at the same position as its record.
TEST(WYBDeviceInfo, TableHoldsEveryModelInOrder)
{
    ensureLoaded();
    // An ASSERT, because the loop indexes gWYBDevices with positions taken from kRows. A shorter
    // table would be read past its end, and a longer one would hold records that are never
    // compared.
    ASSERT_EQ(gWYBDevices.size(), std::size(kRows));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        // Adds the position, counted from 1, to each failure inside the loop. The EXPECT lines are
        // the same for every row, so without it a failure would not tell which record is wrong.
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        const Row &row = kRows[i];
        const WYBDeviceInfo &r = gWYBDevices[i];
        EXPECT_EQ(r.product, row.product);
        EXPECT_EQ(r.transport, row.transport);
        // The two transports use separate id fields. Each branch checks its own key and also that
        // the other transport's fields stay zero. A row that is not USB is taken to be PCI.
        if (row.transport == USB) {
            EXPECT_EQ(r.usbVendorId, 0x07CA);
            EXPECT_EQ(r.usbProductId, row.id);
            // Zero only if all three PCI ids are zero, so a USB record carries no part of a PCI
            // key.
            EXPECT_EQ(r.pciVendorId | r.pciDeviceId | r.pciSubsystemId, 0);
        } else {
            EXPECT_EQ(r.pciVendorId, 0x1461);
            EXPECT_EQ(r.pciDeviceId, 0x0054);
            // PCI records share vendor 0x1461 and device 0x0054, so the subsystem id is the only
            // part of the key that tells them apart.
            EXPECT_EQ(r.pciSubsystemId, row.id);
            EXPECT_EQ(r.usbVendorId | r.usbProductId, 0);
        }
        // A row with -1, such as KelornV2, expects false; a row with 3, such as Nevorn, expects
        // true.
        EXPECT_EQ(r.hasXU, row.xu >= 0);
        // The unit id is compared only where a unit exists. The -1 in a row is this test's own
        // mark for none, not a value expected in the record.
        if (row.xu >= 0) {
            EXPECT_EQ(r.xuUnitId, row.xu);
        }
        EXPECT_EQ(r.thirdVersionOffset, row.thirdOffset);
        EXPECT_EQ(r.thirdVersionLength, row.thirdLength);
        // No row has a column for the fourth version fields, because the expected value is zero
        // throughout the table. A model that uses them would need a new column in Row.
        EXPECT_EQ(r.fourthVersionOffset, 0);
        EXPECT_EQ(r.fourthVersionLength, 0);
        // Whole lists are compared, so a missing flag, an extra flag and a name out of order in
        // the row each fail here.
        EXPECT_EQ(flagsSet(r), row.flags);
        // Flags that tie to other fields of the record.
        EXPECT_FALSE(r.reservedState);
        // Both sides are booleans: the flag has to be set on Mirresk and clear on every other
        // product.
        EXPECT_EQ(r.reservedCapability, r.product == WYBProduct::Mirresk);
        // Ties the flag to the length and not to the offset. Yadorn 0x7500 passes with length 5 at
        // offset 0, and Yadorn 0x7502 passes with length 0 and the flag clear.
        EXPECT_EQ(r.supportThirdVersion, r.thirdVersionLength > 0);
        // isRTKDevice is asked by product while isRTKChip is stored per record. The two answers
        // must agree, so a change to one side needs the same change on the other.
        EXPECT_EQ(Utility::isRTKDevice(r.product), r.isRTKChip);
        // The two exclude each other, but a record may have neither: Darresk has no extension unit
        // and no RTK flag.
        EXPECT_FALSE(r.isRTKChip && r.hasXU);
    }
}

// Looks up models that have several USB ids and checks that the record found belongs to the id
// asked for, then that the caller can change the result without touching the table.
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
    // Yadorn shows why the id matters: 0x7500 and 0x7502 are the same product, yet only the first
    // has HDCP and EDID timings. A lookup that settled on the product's first record would fail
    // the last two cases.
    const Case cases[] = {
        { 0x513A, P::Holesk, 4, false, false, 0, 0 },
        { 0x513B, P::Holesk, 4, false, false, 0, 0 },
        { 0x7500, P::Yadorn, 3, true, true, 0, 5 },
        { 0x7501, P::Yadorn, 3, true, true, 0, 5 },
        { 0x7502, P::Yadorn, 3, false, false, 0, 0 },
    };
    for (const Case &c : cases) {
        // The id is an int, so the trace prints it in decimal: 0x513A appears as 20794.
        SCOPED_TRACE(c.productId);
        // Declared inside the loop so that each case starts from an empty record and cannot pass
        // on values left by the case before.
        WYBDeviceInfo info;
        // An ASSERT, because after a miss the record holds only defaults and the checks below
        // would report those instead of the real cause.
        ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, c.productId, info), 0);
        EXPECT_EQ(info.product, c.product);
        EXPECT_TRUE(info.hasXU);
        EXPECT_EQ(info.xuUnitId, c.xu);
        EXPECT_EQ(info.supportHDCP, c.hdcp);
        EXPECT_EQ(info.supportEDIDDetailedTimings, c.edidTimings);
        EXPECT_EQ(info.thirdVersionOffset, c.thirdOffset);
        EXPECT_EQ(info.thirdVersionLength, c.thirdLength);
        // getProduct takes the same key but returns just the model, so both ways of asking must
        // lead to the same record.
        EXPECT_EQ(Utility::getProduct(USB, 0x07CA, c.productId), c.product);
    }

    // The caller's copy is its own.
    WYBDeviceInfo info;
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x1513, info), 0);
    // Hilorn 0x1513 has supportHDCP set in the table. Clearing it here and reading true from a
    // second lookup shows that the write stayed in this copy.
    info.supportHDCP = false;
    WYBDeviceInfo again;
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x1513, again), 0);
    EXPECT_TRUE(again.supportHDCP);
}

// Covers the result code for a miss, -2, and the promise that the caller's record keeps what it
// held before the call.
TEST(WYBDeviceInfo, LookupMissesLeaveTheRecordUntouched)
{
    ensureLoaded();
    struct Case
    {
        const char *what;
        WybTransportType transport;
        int vendor, product;
    };
    // The second and third cases each change one part of a key that does match, USB 0x07CA 0x1513.
    // The last relies on PCI records having zero in both USB fields: a search that compared the
    // ids but not the transport would find one of them for 0, 0.
    const Case cases[] = {
        { "unknown product", USB, 0x07CA, 0x9999 },
        { "other vendor", USB, 0x046D, 0x1513 },
        { "thunderbolt has no records", WybTransportType::Thunderbolt, 0x07CA, 0x1513 },
        { "USB key against PCI records", USB, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WYBDeviceInfo info;
        // A marker that differs from the default and belongs to no record in the table. It would
        // be lost if the lookup either reset the record or copied one in, whereas a record left at
        // Unknown could not show a reset.
        info.product = WYBProduct::UnlistedProduct;
        EXPECT_EQ(WYBDeviceInfo::getWYBDevice(c.transport, c.vendor, c.product, info), -2);
        EXPECT_EQ(info.product, WYBProduct::UnlistedProduct);
        // The function has no result code, so a miss shows as Unknown.
        EXPECT_EQ(Utility::getProduct(c.transport, c.vendor, c.product), WYBProduct::Unknown);
    }
}

// Keeps vendor and device constant and varies only the subsystem id, so a hit or a miss is decided
// by that value alone.
TEST(WYBDeviceInfo, PciLookupIsBySubsystem)
{
    ensureLoaded();
    struct Case
    {
        int subsystem;
        // Empty means that the lookup is expected to miss, which keeps such cases apart from a
        // found product.
        std::optional<WYBProduct> product;
    };
    // The high half is shifted up by 16 bits and the low half is ORed in: 0x5730 and 0x1461 give
    // 0x57301461, the id in Tevorn's row. The misses include a neighbouring high half, 0x5710, and
    // zero.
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
        // This overload takes the subsystem id as well. The result is kept in a variable because
        // both branches below check it.
        const int rc = WYBDeviceInfo::getWYBDevice(PCI, 0x1461, 0x0054, c.subsystem, info);
        if (c.product) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(info.product, *c.product);
            EXPECT_EQ(info.transport, PCI);
        } else {
            EXPECT_EQ(rc, -2);
            // The record was declared empty just above, so Unknown here means that the miss put no
            // product into it.
            EXPECT_EQ(info.product, WYBProduct::Unknown);
        }
        // Runs for hits and misses alike: value_or gives the product if the case has one and
        // Unknown if not.
        EXPECT_EQ(Utility::getProduct(PCI, 0x1461, 0x0054, c.subsystem),
            c.product.value_or(WYBProduct::Unknown));
    }
    // A PCI key never matches on another transport.
    WYBDeviceInfo info;
    // The same four numbers gave Tevorn with PCI above, so the transport is the only difference
    // that can cause the miss.
    EXPECT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x1461, 0x0054, (0x5730 << 16) | 0x1461, info), -2);
}

// Adds a second record for a USB key and for a PCI key at the end of the table and checks that the
// earlier ones still win. It edits the global table that the other tests read, so it has to
// restore it at the end.
TEST(WYBDeviceInfo, FirstMatchWins)
{
    ensureLoaded();
    // A full copy, taken before the first change, since ensureLoaded would not reload a table that
    // still has records.
    const std::vector<WYBDeviceInfo> saved = gWYBDevices;
    // Copied from the first record, Hilorn 0x1513, so it has the same lookup key. Only the product
    // is changed, which lets the result tell the two apart.
    WYBDeviceInfo shadow = gWYBDevices.front();
    shadow.product = WYBProduct::UnlistedProduct;
    gWYBDevices.push_back(shadow);
    // Built by hand with just the transport and the ids that a PCI lookup needs. Its key is that
    // of Tevorn.
    WYBDeviceInfo pciShadow;
    pciShadow.transport = PCI;
    pciShadow.pciVendorId = 0x1461;
    pciShadow.pciDeviceId = 0x0054;
    pciShadow.pciSubsystemId = (0x5730 << 16) | 0x1461;
    pciShadow.product = WYBProduct::UnlistedProduct;
    gWYBDevices.push_back(pciShadow);

    WYBDeviceInfo info;
    // Two records now match this key, the first and one near the end. Hilorn in the result means
    // that the search stopped at the front.
    EXPECT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x1513, info), 0);
    EXPECT_EQ(info.product, WYBProduct::Hilorn);
    EXPECT_EQ(WYBDeviceInfo::getWYBDevice(PCI, 0x1461, 0x0054, (0x5730 << 16) | 0x1461, info), 0);
    EXPECT_EQ(info.product, WYBProduct::Tevorn);

    // With the real record gone the later one is found.
    gWYBDevices.erase(gWYBDevices.begin());
    // Shows that the added record could be found all along and was only hidden by the earlier one.
    // Without this step the checks above would also pass if added records were ignored.
    EXPECT_EQ(Utility::getProduct(USB, 0x07CA, 0x1513), WYBProduct::UnlistedProduct);
    // Must be reached for the sake of later tests. The checks in this test are EXPECT and not
    // ASSERT for that reason to hold: a failed ASSERT would return at once and leave the edited
    // table behind.
    gWYBDevices = saved;
}

// Selects the records by model through firstOf, so it holds wherever they stand in the table.
TEST(WYBDeviceInfo, WebcamsWithoutExtensionUnitOfferNothing)
{
    ensureLoaded();
    for (WYBProduct p : { P::Darresk, P::Bolesk, P::Fenesk, P::DarreskL, P::DarreskR }) {
        const WYBDeviceInfo *r = firstOf(p);
        // Stops before the dereference below if the model has no record.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(flagsSet(*r), std::vector<std::string> {});
        EXPECT_FALSE(r->hasXU);
    }
}

// Pins down how close 0x511D and 0x3110 are: a feature flag given to one must be given to the
// other as well, with beamforming as the single exception. Only the flags are compared, not the
// ids or version fields.
TEST(WYBDeviceInfo, TwoWebcamsDifferOnlyInBeamforming)
{
    ensureLoaded();
    WYBDeviceInfo a, b;
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x511D, a), 0);
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(USB, 0x07CA, 0x3110, b), 0);
    for (const NamedFlag &f : kAllFlags) {
        // Member pointers compare equal when they name the same member, so the exception is picked
        // out without comparing strings.
        if (f.flag == &I::supportBeamforming) {
            EXPECT_TRUE(a.*f.flag);
            EXPECT_FALSE(b.*f.flag);
        } else {
            // The flag's name is added to the message, since the values alone would print only as
            // true and false.
            EXPECT_EQ(a.*f.flag, b.*f.flag) << f.name;
        }
    }
}

// Checks two helpers by direct calls. It does not call ensureLoaded, as the expected answers are
// fixed and not read from the table.
TEST(WYBDeviceInfo, RtkProductsAndSampleRates)
{
    // Mixes values outside the numbered models, -1, 34 and 1000, with listed ones that are not
    // RTK: 0 is Unknown, 19 is UnlistedProduct and 24 is Yadorn. 34 is one past the highest number
    // in ProductNumbersAreFixed.
    for (int v : { -1, 0, 19, 24, 34, 1000 })
        EXPECT_FALSE(Utility::isRTKDevice(static_cast<WYBProduct>(v))) << v;
    // The same models whose rows in kRows carry isRTKChip. A new RTK model belongs in both places.
    for (WYBProduct p : { P::LodaskG2, P::BelornG2, P::KelornV2, P::Lamorn, P::NevornG2,
             P::NevornPro, P::Sitorn, P::Vilorn })
        EXPECT_TRUE(Utility::isRTKDevice(p));

    // Codes 1 to 3 stand for real rates. The codes just outside that range, 0 and 4, and the
    // negative one must give 0 Hz, so a caller can take 0 as no known rate.
    const std::array<std::pair<int, int>, 6> rates
        = { { { 0, 0 }, { 1, 32000 }, { 2, 44100 }, { 3, 48000 }, { 4, 0 }, { -1, 0 } } };
    // The code is printed with a failure, because several codes share the expected value 0.
    for (const auto &[code, hz] : rates)
        EXPECT_EQ(Utility::getSampleRate(static_cast<WybSampleRate>(code)), hz) << code;
}

// The expected numbers are written out by hand and not derived from the enum, so an enumerator
// inserted in the middle that shifts the later ones fails here.
TEST(WYBDeviceInfo, ProductNumbersAreFixed)
{
    // The numbers belong to the SDK's interface: a caller may keep a model as a plain
    // integer, so each model keeps its own and none is renumbered.
    struct Case
    {
        WYBProduct product;
        int number;
    };
    // The numbers run from 0 to 33 without a gap. UnlistedProduct has its number, 19, although no
    // row of kRows uses it. A model missing from this list is not checked, so a new one needs a
    // line here with a number not yet taken.
    const Case cases[] = {
        { P::Unknown, 0 },
        { P::UsbProduct0110, 1 },
        { P::UsbProduct0111, 2 },
        { P::Lodask, 3 },
        { P::LodaskG2, 4 },
        { P::Davorn, 5 },
        { P::DavornPro, 6 },
        { P::Belorn, 7 },
        { P::BelornG2, 8 },
        { P::Fesorn, 9 },
        { P::Hilorn, 10 },
        { P::Jasorn, 11 },
        { P::Kelorn, 12 },
        { P::KelornV2, 13 },
        { P::Lamorn, 14 },
        { P::MedornG2, 15 },
        { P::Nevorn, 16 },
        { P::NevornG2, 17 },
        { P::NevornPro, 18 },
        { P::UnlistedProduct, 19 },
        { P::RalornD, 20 },
        { P::Sitorn, 21 },
        { P::Tevorn, 22 },
        { P::Vilorn, 23 },
        { P::Yadorn, 24 },
        { P::UsbProduct511D, 25 },
        { P::UsbProduct3110, 26 },
        { P::Bolesk, 27 },
        { P::Darresk, 28 },
        { P::DarreskL, 29 },
        { P::DarreskR, 30 },
        { P::Fenesk, 31 },
        { P::Holesk, 32 },
        { P::Mirresk, 33 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(static_cast<int>(c.product), c.number);
}
