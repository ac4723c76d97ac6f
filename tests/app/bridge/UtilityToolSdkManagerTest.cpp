// The SDK bridge on the simulated all-models bus: every classification rule against the device
// of its model and no other, and the controller cache's reuse, replacement and closing.
#include "SimSdk.h"

#include "services/sdk/UtilityToolSdkManager.h"

#include "wybsdk/WybDeviceManager.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;
using WYBSDK::Device::Controller::WybDeviceStateInfo;
using apptest::SimSdkEnvironment;

namespace {

// The variable exists only for its initializer, which registers the environment before main runs.
// GoogleTest takes ownership of the object and deletes it, so nothing here may free it.
[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

UtilityToolSdkManager *bridge()
{
    return UtilityToolSdkManager::getInstance();
}

// What a device record is, in the terms of the scenario: "usb:<product id>" for a USB video
// function, "pci:<name>" for a PCI one, "audio:<name>", "serial".
QString describeVideo(const WybDevice &device)
{
    // The pattern is case-sensitive and expects lower-case hex, so a path containing
    // vid_07ca&pid_0553 becomes "usb:0553". A path without this vendor and product marker falls
    // through to the PCI form, which relies on the display name instead.
    const QString path = QString::fromUtf8(device.path.getString());
    const auto usb = QRegularExpression(QStringLiteral("vid_07ca&pid_([0-9a-f]{4})")).match(path);
    if (usb.hasMatch())
        return QStringLiteral("usb:") + usb.captured(1);
    return QStringLiteral("pci:") + QString::fromUtf8(device.displayName.getString());
}

// Every device of the scenario the application lists, with its model; every other device
// (unknown product ids, the Hilorn's 3513, the other multi-port functions, the cards' audio
// functions) must get no entry.
const std::map<QString, CORV_DEVICE_TYPE> kExpected = {
    { "usb:0553", CORV_DEVICE_NEVORN },
    { "pci:Tevorn", CORV_DEVICE_TEVORN },
    { "pci:Trevallo DUO - 1", CORV_DEVICE_RALORNDUO1 },
    { "pci:Trevallo DUO - 2", CORV_DEVICE_RALORNDUO2 },
    { "usb:2553", CORV_DEVICE_NEVORNG2 },
    { "usb:0575", CORV_DEVICE_VILORN },
    { "usb:0571", CORV_DEVICE_SITORN },
    { "usb:0531", CORV_DEVICE_KELORN },
    { "usb:1531", CORV_DEVICE_KELORNV2 },
    { "usb:0535", CORV_DEVICE_LAMORN },
    { "usb:3132", CORV_DEVICE_DAVORNPRO },
    { "serial", CORV_DEVICE_DAVORN },
    { "usb:1515", CORV_DEVICE_JASORN },
    { "usb:1553", CORV_DEVICE_NEVORNPRO },
    { "usb:1311", CORV_DEVICE_BELORN },
    { "usb:3311", CORV_DEVICE_BELORN },
    { "usb:3112", CORV_DEVICE_BELORNG2 },
    { "usb:3551", CORV_DEVICE_MEDORNG2 },
    { "usb:7500", CORV_DEVICE_YADORN },
    { "usb:1113", CORV_DEVICE_LODASK },
    { "usb:2113", CORV_DEVICE_LODASKG2 },
    { "usb:513a", CORV_DEVICE_HOLESK },
    { "usb:513d", CORV_DEVICE_MIRRESK },
    { "usb:315a", CORV_DEVICE_FENESK },
    { "usb:313a", CORV_DEVICE_DARRESK },
    { "usb:310b", CORV_DEVICE_BOLESK },
    { "usb:313d", CORV_DEVICE_DARRESKR },
    { "usb:313e", CORV_DEVICE_DARRESKL },
    { "audio:Corvane Varond", CORV_DEVICE_VAROND },
    { "audio:Ambrith MIC Tisond", CORV_DEVICE_TISOND },
    { "audio:Ronvelle VarondG2", CORV_DEVICE_VARONDG2 },
};

} // namespace

// Checks both directions: each device the SDK lists has the expected model or no entry, and each
// expected model was met. The bridge's list is keyed by device identifier, so the descriptions are
// collected under the same identifiers first.
TEST(SdkBridge, ClassifiesEveryModelOfTheScenarioAndNothingElse)
{
    const QMap<QString, CORV_DEVICE_TYPE> devices = bridge()->getDeviceList();
    // An identifier that occurs in more than one of the three SDK lists keeps the description
    // written last, in the order video, audio, serial.
    std::map<QString, QString> described; // identifier -> description
    WYBSDK::WybList<WybVideoSourceDevice> videos;
    WybDeviceManager::getVideoSourceDeviceList(videos);
    for (unsigned long i = 0; i < videos.size(); ++i)
        described[QString::fromUtf8(videos.at(i).id.getString())] = describeVideo(videos.at(i));
    WYBSDK::WybList<WybAudioSourceDevice> audios;
    WybDeviceManager::getAudioSourceDeviceList(audios);
    for (unsigned long i = 0; i < audios.size(); ++i)
        described[QString::fromUtf8(audios.at(i).id.getString())]
            = QStringLiteral("audio:") + QString::fromUtf8(audios.at(i).displayName.getString());
    WYBSDK::WybList<WybSerialDevice> serials;
    WybDeviceManager::getSerialDeviceList(serials);
    for (unsigned long i = 0; i < serials.size(); ++i)
        described[QString::fromUtf8(serials.at(i).id.getString())] = QStringLiteral("serial");

    std::set<QString> seen;
    for (const auto &[id, description] : described) {
        SCOPED_TRACE(description.toStdString());
        const auto expected = kExpected.find(description);
        if (expected == kExpected.end()) {
            // A device without an expected model must be absent from the bridge's list, not
            // present with some default type.
            EXPECT_FALSE(devices.contains(id));
            continue;
        }
        seen.insert(description);
        ASSERT_TRUE(devices.contains(id));
        EXPECT_EQ(devices.value(id), expected->second);
    }
    // The loop above visits only devices that exist, so a model missing from the bus would pass
    // unnoticed without this check.
    for (const auto &[description, type] : kExpected)
        EXPECT_TRUE(seen.count(description))
            << "not in the scenario: " << description.toStdString();
    // Equal counts rule out bridge entries whose identifier is in none of the three SDK lists, and
    // two listed devices that share one description, since the set holds that description once.
    EXPECT_EQ(static_cast<size_t>(devices.size()), seen.size());
    EXPECT_FALSE(devices.values().contains(CORV_DEVICE_HILORN));
}

// These lookups search for a piece of text such as "07ca7503" and also find functions that have no
// entry of their own in the device list. The upper-case spelling of the same id must not match.
TEST(SdkBridge, LooksUpTheMultiPortFunctionsByTheirIds)
{
    EXPECT_EQ(bridge()->getYadornDeviceCount(), 1);
    EXPECT_TRUE(bridge()->checkDeviceByPid(QStringLiteral("07ca7503")));
    EXPECT_FALSE(bridge()->checkDeviceByPid(QStringLiteral("07CA7503")));
    const QString second = bridge()->getDeviceIdByPid(QStringLiteral("07ca7501"));
    EXPECT_FALSE(second.isEmpty());
    EXPECT_EQ(bridge()->getDeviceNameById(second), QStringLiteral("Yadorn"));
    // Both DUO functions match this subsystem text, and the two lookups resolve the tie
    // differently: the name comes from the first function, the identifier below from the second.
    EXPECT_EQ(bridge()->getDeviceNameByPid(QStringLiteral("subsys_57001461")),
        QStringLiteral("Trevallo DUO - 1"));
    // Of two matching functions the later one in the SDK's list wins.
    EXPECT_EQ(bridge()->getDeviceIdByPid(QStringLiteral("subsys_57001461")),
        bridge()->getDeviceList().key(CORV_DEVICE_RALORNDUO2));
    EXPECT_EQ(bridge()->getDeviceIdByPid(QStringLiteral("07ca9999")), QString());
}

namespace {

// Reverse lookup from model to identifier. QMap::key gives the first key holding the value, so a
// model with two devices, such as CORV_DEVICE_BELORN, yields only one of them, and an absent model
// yields an empty string.
QString keyOf(CORV_DEVICE_TYPE type)
{
    return bridge()->getDeviceList().key(type);
}

} // namespace

TEST(SdkBridge, ReusesAPingedControllerAndClosesTheOldCardForANewOne)
{
    // The id is passed by reference and rewritten: it goes in as vendor and product digits and
    // comes back as the device path, so it must be a named variable.
    QString nevornId = QStringLiteral("07ca0553");
    WybWYBDeviceController *nevorn
        = bridge()->getDeviceController(nevornId, keyOf(CORV_DEVICE_NEVORN), QString());
    ASSERT_NE(nevorn, nullptr);
    EXPECT_TRUE(nevornId.contains(QLatin1String("vid_07ca&pid_0553"))); // now the full path
    EXPECT_EQ(bridge()->getCurrentDeviceController(), nevorn);

    // The path handed back finds the same device; the cached controller is only pinged.
    auto device = apptest::simDevice(0x0553);
    ASSERT_NE(device, nullptr);
    // Emptying the log first means that a request found in it afterwards was sent by the second
    // lookup, which shows that the cached controller was checked against the device and not just
    // returned.
    SimSdkEnvironment::bus->clearRequestLog();
    EXPECT_EQ(
        bridge()->getDeviceController(nevornId, keyOf(CORV_DEVICE_NEVORN), QString()), nevorn);
    EXPECT_FALSE(SimSdkEnvironment::bus->requestLog().empty());

    QString kelornId = QStringLiteral("07ca0531");
    WybWYBDeviceController *kelorn
        = bridge()->getDeviceController(kelornId, keyOf(CORV_DEVICE_KELORN), QString());
    ASSERT_NE(kelorn, nullptr);
    EXPECT_NE(kelorn, nevorn);
    EXPECT_EQ(bridge()->getCurrentDeviceController(), kelorn);
    WybDeviceStateInfo state;
    // The bridge closes the first card when it opens another. The old pointer must stay callable
    // and answer -12, because a caller may still hold it.
    EXPECT_EQ(nevorn->getDeviceState(state), -12); // closed, still safe to call
    EXPECT_EQ(kelorn->getDeviceState(state), 0);

    bridge()->removeDeviceController();
    EXPECT_EQ(bridge()->getCurrentDeviceController(), nullptr);
    EXPECT_EQ(kelorn->getDeviceState(state), -12);
}

TEST(SdkBridge, ReopensACardWhosePingFailedAndFlagsIt)
{
    // The bridge is one shared instance, so the flag is cleared first; a true value later can then
    // only come from the failed ping in this test.
    bridge()->setDeviceReopen(false);
    QString id = QStringLiteral("07ca0553");
    const QString key = keyOf(CORV_DEVICE_NEVORN);
    WybWYBDeviceController *first = bridge()->getDeviceController(id, key, QString());
    ASSERT_NE(first, nullptr);
    auto device = apptest::simDevice(0x0553);
    auto fault = wyb::platform::sim::SimFault::stall();
    // One stalled request is enough to fail the ping, while the requests that open the replacement
    // go through.
    fault.remaining = 1;
    device->addFault(fault);
    WybWYBDeviceController *second = bridge()->getDeviceController(id, key, QString());
    device->clearFaults();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(bridge()->getDeviceReopen());
    WybDeviceStateInfo state;
    // The first controller is called after its replacement, so the bridge must close it without
    // destroying it.
    EXPECT_EQ(first->getDeviceState(state), -12);
    EXPECT_EQ(bridge()->getDeviceController(id, key, QString()), second);
    // Puts the shared flag and the controller cache back for the tests that follow.
    bridge()->setDeviceReopen(false);
    bridge()->removeDeviceController();
}

TEST(SdkBridge, ReplacesAFailedMultiPortControllerInPlace)
{
    QString id = QStringLiteral("31de6946");
    const QString key = keyOf(CORV_DEVICE_YADORN);
    WybWYBDeviceController *first = bridge()->getYadornDeviceController(id, key);
    ASSERT_NE(first, nullptr);
    auto device = apptest::simDevice(0x7500);
    ASSERT_NE(device, nullptr);
    // The fault hits a single request, so the cached controller fails its check and the new one
    // can open.
    auto fault = wyb::platform::sim::SimFault::stall();
    fault.remaining = 1;
    device->addFault(fault);
    WybWYBDeviceController *second = bridge()->getYadornDeviceController(id, key);
    device->clearFaults();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    WybDeviceStateInfo state;
    // The failed controller was closed, not left open beside its replacement.
    EXPECT_EQ(first->getDeviceState(state), -12);
    // The replacement is what later requests get: no new controller per request.
    EXPECT_EQ(bridge()->getYadornDeviceController(id, key), second);
    EXPECT_EQ(bridge()->getYadornDeviceController(id, key), second);
    // Unlike the single-card path, replacing a multi-port controller leaves the reopen flag alone.
    // The check relies on the flag being false when the test starts.
    EXPECT_FALSE(bridge()->getDeviceReopen());

    // The same call that drops the current card also closes the multi-port controllers.
    bridge()->removeDeviceController();
    EXPECT_EQ(second->getDeviceState(state), -12);
}

TEST(SdkBridge, OpensTheSerialCardAndRefusesUnknownDevices)
{
    QString id = QStringLiteral("07ca3131");
    WybWYBDeviceController *davorn
        = bridge()->getDeviceController(id, keyOf(CORV_DEVICE_DAVORN), QString());
    ASSERT_NE(davorn, nullptr);
    EXPECT_EQ(bridge()->getCurrentDeviceController(), davorn);
    // For a serial card the rewritten id is a device node path, and the next call shows that this
    // path finds the same controller again.
    EXPECT_TRUE(id.startsWith(QLatin1String("/dev/")));
    EXPECT_EQ(bridge()->getDeviceController(id, keyOf(CORV_DEVICE_DAVORN), QString()), davorn);
    bridge()->removeDeviceController();

    QString unknown = QStringLiteral("07ca9999");
    EXPECT_EQ(
        bridge()->getDeviceController(unknown, QStringLiteral("nothing"), QString()), nullptr);
    // A refused request leaves the caller's id as it was, so it can be used for another attempt.
    EXPECT_EQ(unknown, QStringLiteral("07ca9999"));
    QString webcam = QStringLiteral("07ca513a");
    // The other requests in these tests pass an empty third argument; this one passes a text and
    // must get no controller.
    EXPECT_EQ(bridge()->getVeskDeviceController(
                  webcam, keyOf(CORV_DEVICE_HOLESK), QStringLiteral("filter")),
        nullptr);
}

// Webcams have their own controller slot, separate from the capture cards, with its own remove
// call. Repeating a request returns the same controller, and asking for another webcam closes the
// one before.
TEST(SdkBridge, KeepsOneWebcamControllerAndPingsItByAReadAndWriteBack)
{
    QString id = QStringLiteral("07ca513d");
    WybDeviceController *mirresk
        = bridge()->getVeskDeviceController(id, keyOf(CORV_DEVICE_MIRRESK), QString());
    ASSERT_NE(mirresk, nullptr);
    EXPECT_EQ(
        bridge()->getVeskDeviceController(id, keyOf(CORV_DEVICE_MIRRESK), QString()), mirresk);
    QString other = QStringLiteral("07ca315a");
    WybDeviceController *fenesk
        = bridge()->getVeskDeviceController(other, keyOf(CORV_DEVICE_FENESK), QString());
    ASSERT_NE(fenesk, nullptr);
    EXPECT_NE(fenesk, mirresk);
    int value = 0;
    // Only a non-zero status is required here: the replaced controller must refuse the read,
    // whichever code it gives.
    EXPECT_NE(mirresk->getValue(WYBSDK::Device::Controller::Brightness, value), 0);
    bridge()->removeVeskDeviceController();
}
