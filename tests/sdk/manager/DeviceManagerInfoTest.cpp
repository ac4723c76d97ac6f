// The device manager's information records, identity rules, callback table and log lines,
// against the simulated bus.
#include "ManagerSimFixture.h"
#include "device/manager/DeviceManager.h"
#include "device/manager/LinuxDeviceManager.h"

#include "core/DriverDetachTracker.h"
#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbBus.h"
#include "wybplatform/DeviceIdentity.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UsbHost.h"

#include "wybsdk/GstHelper.h"
#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybDeviceIdentifier.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybLogger.h"
#include "wybsdk/WybToString.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;
using namespace wyb::platform::sim;

namespace {

// Describes a device of the maker on one port. The port gives it its name and its place on the
// bus. No serial number is set, so the location serves as its unique id unless a test fills one
// in.
SimDeviceDescription usbDevice(std::uint16_t productId, int port)
{
    SimDeviceDescription d;
    d.name = "Cam " + std::to_string(port);
    d.vendorId = 0x07CA;
    d.productId = productId;
    d.ports = { port };
    d.scenario["kind"] = QStringLiteral("usb");
    return d;
}

// A USB device with an audio input and no video function.
SimDeviceDescription audioOnly(int port, const char *name, std::vector<std::pair<int, int>> formats)
{
    SimDeviceDescription d = usbDevice(0x1513, port);
    d.hasVideoControl = false;
    QJsonObject audio;
    audio["name"] = QString::fromUtf8(name);
    // With no formats the key is left out altogether, which is not the same as describing an input
    // with an empty list.
    if (!formats.empty()) {
        QJsonArray list;
        for (const auto &[rate, channels] : formats) {
            QJsonObject f;
            f["rate"] = rate;
            f["channels"] = channels;
            list.append(f);
        }
        audio["formats"] = list;
    }
    d.scenario["audio"] = audio;
    // The empty list goes together with the cleared video control flag above, so both parts of the
    // description say that there is no video.
    d.scenario["video"] = QJsonArray();
    return d;
}

// Adds to the simulated bus a log capture: while the log runs, every line goes through a sink into
// `lines`, where count and dump look for it.
class ManagerInfo : public managertest::ManagerSimFixture
{
protected:
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it is removed while `lines` still exists,
        // also when a failed assertion made the test leave early.
        stopLog();
        ManagerSimFixture::TearDown();
    }

    // Puts a device on the bus. When this happens matters: the manager finds devices attached
    // before its first use in its opening scan, while later ones come to it as arrivals. A refused
    // add is recorded as a failure, but the device is returned all the same.
    std::shared_ptr<SimUsbDevice> attach(SimDeviceDescription d)
    {
        auto device = SimUsbDevice::create(std::move(d));
        EXPECT_EQ(bus->add(device), 0);
        return device;
    }

    // Looks a record up by the location in its path. The first call also brings the manager to
    // life through instance(), so a test that wants its devices in the opening scan attaches them
    // all before calling this.
    static WybVideoSourceDevice videoAt(std::uint32_t location)
    {
        for (const auto &video : DeviceManager::instance()->getVideoDeviceList()) {
            std::uint32_t at = 0;
            if (WYBSDK::Utility::parseVideoLocationID(video.path.getString(), at) == 0
                && at == location)
                return video;
        }
        ADD_FAILURE() << "no video record at location " << location;
        return {};
    }

    void startLog()
    {
        // The sink is set before the logger starts, so the first lines are caught too. It locks
        // because lines may be written by threads other than the test's.
        WYBSDK::Log::Logger::setOutputSink([this](const std::string &line) {
            std::lock_guard<std::mutex> guard(linesLock);
            lines.push_back(line);
        });
        WYBSDK::Log::Logger::start(
            WYBSDK::Log::WybLogLevel::DEBUG, WYBSDK::Log::WybLogType::REALTIME, "");
    }

    void stopLog()
    {
        // Stops the logger before its sink is taken away, the reverse of startLog. TearDown calls
        // this for every test, so it also runs when the log was never started or is already
        // stopped.
        WYBSDK::Log::Logger::stop(true);
        WYBSDK::Log::Logger::setOutputSink(nullptr);
    }

    // Lines written under "module:function:" whose text ends with `text`.
    int count(const std::string &moduleFunction, const std::string &text)
    {
        std::lock_guard<std::mutex> guard(linesLock);
        int found = 0;
        for (const auto &line : lines) {
            // The space in front and the colon behind make the name match as a whole: a search for
            // getVideoSourceDevice does not count the lines of getVideoSourceDeviceList.
            const auto at = line.find(" " + moduleFunction + ":");
            // The length is compared first. For a line shorter than the text the subtraction would
            // wrap round to a huge position, and compare would throw.
            if (at != std::string::npos && line.size() >= text.size()
                && line.compare(line.size() - text.size(), text.size(), text) == 0)
                ++found;
        }
        return found;
    }

    // Joins the captured lines for a failure message. It takes the lock itself, as count does, so
    // neither may be called with the lock held.
    std::string dump()
    {
        std::lock_guard<std::mutex> guard(linesLock);
        std::string all;
        for (const auto &line : lines)
            all += line + "\n";
        return all;
    }

    std::mutex linesLock;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(ManagerInfo, UsbInformationCarriesVersionTextAndSpeed)
{
    struct Case
    {
        std::uint16_t bcdDevice;
        int speedMbps;
        const char *version;
        WybUSBTransferSpeed speed;
    };
    // The version is the device's 16-bit release number written in hexadecimal: the high byte
    // without a leading zero, a point, then the low byte in two digits. So 0x0105 gives 1.05 and
    // 0x0A0B gives a.0b in lower case. Each row also takes a different bus speed.
    const Case cases[] = {
        { 0x0105, 480, "1.05", WybUSBTransferSpeed::High },
        { 0x1000, 10000, "10.00", WybUSBTransferSpeed::SuperPlus },
        { 0x0A0B, 12, "a.0b", WybUSBTransferSpeed::Full },
        { 0x0100, 5000, "1.00", WybUSBTransferSpeed::Super },
        { 0x1234, 1, "12.34", WybUSBTransferSpeed::Low },
    };
    std::vector<std::uint32_t> locations;
    int port = 1;
    for (const Case &c : cases) {
        SimDeviceDescription d = usbDevice(0x1513, port++);
        d.bcdDevice = c.bcdDevice;
        d.speedMbps = c.speedMbps;
        // All devices are attached before the first lookup. The locations are kept in the order of
        // the table, so one index serves both in the loop below.
        locations.push_back(attach(d)->locationId());
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].version);
        const WybVideoSourceDevice video = videoAt(locations[i]);
        WybUSBDeviceInfo info {};
        ASSERT_EQ(WybDeviceManager::getUSBDeviceInfo(
                      video.id.getString(), WybDeviceType::VideoSource, info),
            0);
        EXPECT_EQ(info.vid, 0x07CA);
        EXPECT_EQ(info.pid, 0x1513);
        EXPECT_STREQ(info.version.getString(), cases[i].version);
        EXPECT_EQ(info.transferSpeed, cases[i].speed);
        // These devices have no serial number, so the unique id is their formatted location.
        EXPECT_EQ(
            std::string(info.uniqueId.getString()), wyb::platform::formatLocationId(locations[i]));

        // The simple form never reaches the registry and leaves the other fields alone.
        WybUSBDeviceInfo full {};
        // Low and "keep" are marks that a full answer would replace: no device here has that
        // version, and most have another speed. Finding both unchanged shows that the simple form,
        // chosen by the last argument, did not write them.
        full.transferSpeed = WybUSBTransferSpeed::Low;
        full.version.setString("keep");
        ASSERT_EQ(DeviceManager::instance()->getUSBInfo(
                      video.id.getString(), WybDeviceType::VideoSource, full, true),
            0);
        EXPECT_EQ(full.transferSpeed, WybUSBTransferSpeed::Low);
        EXPECT_STREQ(full.version.getString(), "keep");
    }
}

TEST_F(ManagerInfo, PciInformationOfUsbAndPciFunctions)
{
    const auto webcam = attach(usbDevice(0x1513, 2));

    SimDeviceDescription card;
    card.name = "Card";
    card.kind = "pci";
    card.busNumber = 9;
    card.vendorId = 0x1461;
    card.productId = 0x0054;
    card.ports = { 5 };
    // The card's numbers appear twice, as plain fields of the description and as text in this
    // object, which adds the subsystem, the slot and the link.
    QJsonObject pci;
    pci["vendorId"] = QStringLiteral("0x1461");
    pci["deviceId"] = QStringLiteral("0x0054");
    pci["subsystemId"] = QStringLiteral("0x57001461");
    pci["slot"] = QStringLiteral("0000:03:00.0");
    pci["linkSpeed"] = 2;
    pci["linkWidth"] = 1;
    pci["maxLinkSpeed"] = 3;
    pci["maxLinkWidth"] = 4;
    card.scenario["pci"] = pci;
    card.scenario["kind"] = QStringLiteral("pci");
    attach(card);

    const WybVideoSourceDevice usb = videoAt(webcam->locationId());
    WybPCIDeviceInfo info {};
    // All four link fields start at 77, a value that no expected result has. Starting from zero, a
    // field left alone would look the same as one set to zero.
    info.currentLinkSpeed = info.currentLinkWidth = info.maxLinkSpeed = info.maxLinkWidth = 77;
    ASSERT_EQ(
        WybDeviceManager::getPCIDeviceInfo(usb.id.getString(), WybDeviceType::VideoSource, info),
        0);
    // For a USB function the vendor and device are its USB vendor and product numbers, and the
    // subsystem is 0.
    EXPECT_EQ(info.vendor, 0x07CA);
    EXPECT_EQ(info.device, 0x1513);
    EXPECT_EQ(info.subsystem, 0);
    EXPECT_EQ(info.currentLinkSpeed, 77); // a USB function has no link of its own
    EXPECT_EQ(info.maxLinkWidth, 77);

    WybVideoSourceDevice pciVideo;
    // The card is picked out by its transport, since it is the one PCI function attached. The
    // assertion after the loop stops the test if the list held none.
    for (const auto &video : DeviceManager::instance()->getVideoDeviceList()) {
        if (video.transport == WybTransportType::PCI)
            pciVideo = video;
    }
    ASSERT_EQ(pciVideo.transport, WybTransportType::PCI);
    WybPCIDeviceInfo link {};
    ASSERT_EQ(WybDeviceManager::getPCIDeviceInfo(
                  pciVideo.id.getString(), WybDeviceType::VideoSource, link),
        0);
    EXPECT_EQ(link.vendor, 0x1461);
    EXPECT_EQ(link.device, 0x0054);
    // Compared as an unsigned number, so all 32 bits of 0x57001461 count whatever the sign of the
    // field's type.
    EXPECT_EQ(static_cast<std::uint32_t>(link.subsystem), 0x57001461u);
    EXPECT_EQ(link.currentLinkSpeed, 2);
    EXPECT_EQ(link.currentLinkWidth, 1);
    EXPECT_EQ(link.maxLinkSpeed, 3);
    EXPECT_EQ(link.maxLinkWidth, 4);

    // USB information is refused for the card's function.
    WybUSBDeviceInfo usbInfo {};
    EXPECT_EQ(WybDeviceManager::getUSBDeviceInfo(
                  pciVideo.id.getString(), WybDeviceType::VideoSource, usbInfo),
        -10);
}

TEST_F(ManagerInfo, AudioSourcesAreFoundBySerialOrByLocation)
{
    // The five formats give two capabilities. 48000 with 2 channels opens the first, its
    // repetition adds nothing, 44100 with 1 opens the second, the zero rate is dropped, and 48000
    // with 1 joins the first. The channel counts of the first are then 2 and 1, in order of
    // appearance.
    SimDeviceDescription withSerial
        = audioOnly(3, "Mic", { { 48000, 2 }, { 48000, 2 }, { 44100, 1 }, { 0, 2 }, { 48000, 1 } });
    // The serial number contains a hyphen, the character that also separates the parts of an
    // identifier, so the lookup has to cope with one inside the last part.
    withSerial.serialNumber = "AB-12";
    withSerial.bcdDevice = 0x0207;
    attach(withSerial);

    // This input has no serial number, so it has to be found by its location. Its release number
    // differs from the other's, which makes a mix-up of the two visible.
    SimDeviceDescription withoutSerial = audioOnly(4, "Mic 2", {});
    withoutSerial.bcdDevice = 0x0301;
    attach(withoutSerial);

    const auto sources = DeviceManager::instance()->getAudioDeviceList();
    ASSERT_EQ(sources.size(), 2u);
    // Versions are gathered by display name because the test does not rely on the order of the
    // list. A name that is missing reads as an empty string below and fails the comparison.
    std::map<std::string, std::string> versionByName;
    for (const auto &source : sources) {
        WybUSBDeviceInfo info {};
        ASSERT_EQ(WybDeviceManager::getUSBDeviceInfo(
                      source.id.getString(), WybDeviceType::AudioSource, info),
            0);
        versionByName[source.displayName.getString()] = info.version.getString();
        bool available = false;
        EXPECT_EQ(WybDeviceManager::isDeviceAvailable(
                      source.id.getString(), WybDeviceType::AudioSource, available),
            0);
        EXPECT_TRUE(available);
        if (std::string(source.displayName.getString()) == "Mic") {
            // Equal rates merge their channel counts; a rate of 0 is skipped.
            ASSERT_EQ(source.capabilities.size(), 2u);
            EXPECT_EQ(source.capabilities.at(0).sampleRate, 48000);
            ASSERT_EQ(source.capabilities.at(0).channels.size(), 2u);
            EXPECT_EQ(source.capabilities.at(0).channels.at(0), 2);
            EXPECT_EQ(source.capabilities.at(0).channels.at(1), 1);
            EXPECT_EQ(source.capabilities.at(1).sampleRate, 44100);
            ASSERT_EQ(source.capabilities.at(1).channels.size(), 1u);
        }
    }
    EXPECT_EQ(versionByName["Mic"], "2.07");
    EXPECT_EQ(versionByName["Mic 2"], "3.01");
}

TEST_F(ManagerInfo, ContainerOfTheSecondWebcamIdentityIsTheFirsts)
{
    // Product 0x513B is 20795 in decimal. Its container identifier carries 20794, which is 0x513A,
    // the first identity of the same webcam.
    const auto second = attach(usbDevice(0x513B, 6));
    const auto other = attach(usbDevice(0x1513, 7));
    // Cuts out the text between the first and the second hyphen. In "1994-20795-..." they stand at
    // positions 4 and 10, so 10 - 4 - 1 = 5 characters are taken: 20795.
    const auto decodedPid = [](const WYBSDK::WybString &text) {
        const std::string plain = WYBSDK::Utility::decodeBase64(text.getString());
        return plain.substr(
            plain.find('-') + 1, plain.find('-', plain.find('-') + 1) - plain.find('-') - 1);
    };
    const WybVideoSourceDevice webcam = videoAt(second->locationId());
    EXPECT_EQ(decodedPid(webcam.id), "20795");
    EXPECT_EQ(decodedPid(webcam.containerId), "20794");
    const WybVideoSourceDevice card = videoAt(other->locationId());
    // The control case: for another product the container keeps the device's own product number,
    // so the replacement above is not applied to all.
    EXPECT_EQ(decodedPid(card.id), decodedPid(card.containerId));
}

TEST_F(ManagerInfo, WebcamSerialNumberIsItsUniqueId)
{
    SimDeviceDescription d = usbDevice(0x1513, 8);
    d.serialNumber = "SN0042";
    const auto device = attach(d);
    const WybVideoSourceDevice video = videoAt(device->locationId());
    std::string unique;
    // Both identifiers are parsed, since each has to carry the serial number. With it in place of
    // the location, nothing in the identifier depends on the port in use.
    ASSERT_EQ(WYBSDK::Utility::parseVideoDeviceUniqueID(video.containerId.getString(), unique), 0);
    EXPECT_EQ(unique, "SN0042");
    ASSERT_EQ(WYBSDK::Utility::parseVideoDeviceUniqueID(video.id.getString(), unique), 0);
    EXPECT_EQ(unique, "SN0042");
}

namespace {

// Needs no lock, because the test calls onNotifyDeviceChanges itself and reads the list straight
// after.
std::vector<int> gCalls;

// One function serves all the registrations, and the number behind the context pointer tells which
// of them was called.
void first(WybDeviceType, WybDeviceEvent, const char *, void *context)
{
    gCalls.push_back(*static_cast<int *>(context));
}

} // namespace

TEST_F(ManagerInfo, CallbackHandlesCountUpAndFanOutInHandleOrder)
{
    DeviceManager *manager = DeviceManager::instance();
    int one = 1, two = 2, three = 3;
    // Handles start at 1 in a fresh manager, and the fixture gives every test one.
    EXPECT_EQ(manager->registerHotPlugCallback(&first, &one), 1);
    EXPECT_EQ(manager->registerHotPlugCallback(&first, &two), 2);
    manager->deregisterHotPlugCallback(1);
    manager->deregisterHotPlugCallback(99); // never issued: ignored
    // The new handle is 3, although 1 has been given back. As numbers are not reused, a handle
    // kept too long cannot remove somebody else's callback.
    EXPECT_EQ(manager->registerHotPlugCallback(&first, &three), 3);
    gCalls.clear();
    // The notification is made directly, without any device. The callback under handle 1 must stay
    // silent, and 2 has to be called before 3.
    manager->onNotifyDeviceChanges(WybDeviceType::VideoSource, WybDeviceEvent::Arrived, "id");
    EXPECT_EQ(gCalls, (std::vector<int> { 2, 3 }));
}

TEST_F(ManagerInfo, FacadeLinesCarryTheOperationAndTheRecordTexts)
{
    const auto device = attach(usbDevice(0x1513, 9));
    // The manager is created before the log starts, so the lines of its first scan are not among
    // those counted below.
    DeviceManager::instance();
    startLog();

    WYBSDK::WybList<WybVideoSourceDevice> list;
    // The facade appends to the list it is given and does not clear it: two placeholders and one
    // webcam make 3, and the webcam is at index 2.
    WybVideoSourceDevice placeholder;
    placeholder.displayName.setString("already there");
    list.pushBack(placeholder);
    list.pushBack(placeholder);
    WybDeviceManager::getVideoSourceDeviceList(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_STREQ(list.at(0).displayName.getString(), "already there");
    EXPECT_STREQ(list.at(1).displayName.getString(), "already there");

    const std::string op = "WybDeviceManager:getVideoSourceDeviceList";
    EXPECT_EQ(count(op, "Enter"), 1);
    EXPECT_EQ(count(op, "Device List:"), 1);
    EXPECT_EQ(count(op, WYBSDK::Utility::toString(list.at(2))), 1);
    EXPECT_EQ(count(op, "Leave"), 1);

    WybVideoSourceDevice out;
    // A null identifier is answered with -10. It is logged twice, once as the value received and
    // once as the reason for the refusal.
    EXPECT_EQ(WybDeviceManager::getVideoSourceDevice(nullptr, out), -10);
    EXPECT_EQ(count("WybDeviceManager:getVideoSourceDevice", "Device id: NULL"), 1);
    EXPECT_EQ(count("WybDeviceManager:getVideoSourceDevice", "Device id can not be null"), 1);
    (void)device;

    // The platform part writes under its own module name.
    static_cast<LinuxDeviceManager *>(DeviceManager::instance())
        ->onDeviceArrived(WybDeviceType::Serial, "x");
    // The platform part logs under the module name MacDeviceManager on Linux as well. Anyone who
    // searches or changes these lines has to go by that text.
    EXPECT_EQ(
        count("MacDeviceManager:onDeviceArrived", "Device Type [UNKNOWN] is not supported."), 1);
}

TEST_F(ManagerInfo, AvailabilityFollowsWhetherAnotherProgramHoldsTheNode)
{
    SimDeviceDescription busy = usbDevice(0x1513, 10);
    busy.scenario["busy"] = true;
    const auto held = attach(busy);
    const auto idle = attach(usbDevice(0x1513, 11));
    struct Case
    {
        std::uint32_t location;
        bool available;
    };
    for (const Case &c :
        { Case { held->locationId(), false }, Case { idle->locationId(), true } }) {
        const WybVideoSourceDevice video = videoAt(c.location);
        // Starts at the opposite of the expected answer, so a call that returns 0 without writing
        // its result fails the row.
        bool available = !c.available;
        EXPECT_EQ(WybDeviceManager::isDeviceAvailable(
                      video.id.getString(), WybDeviceType::VideoSource, available),
            0);
        EXPECT_EQ(available, c.available);
    }
    // Types the check does not serve never reach the platform.
    bool untouched = true;
    const WybVideoSourceDevice video = videoAt(idle->locationId());
    // The identifier belongs to a listed webcam, so the refusal with -4 comes from the type alone.
    EXPECT_EQ(
        WybDeviceManager::isDeviceAvailable(video.id.getString(), WybDeviceType::Serial, untouched),
        -4);
    EXPECT_TRUE(untouched);
}

// A webcam that reports its own preview state with a given byte 0 of that block.
SimDeviceDescription webcam(std::uint16_t productId, int port)
{
    SimDeviceDescription d = usbDevice(productId, port);
    SimExtensionUnit xu;
    // The unit's id depends on vendor and product. The tests that fetch the firmware later use
    // this same id, either from the description or by another call to unitIdFor.
    xu.id = SimMakerFirmware::unitIdFor(0x07CA, productId);
    xu.controls = SimMakerFirmware::extensionControls();
    d.extensionUnits.push_back(xu);
    return d;
}

TEST_F(ManagerInfo, WebcamsThatReportTheirPreviewStateAreJudgedByIt)
{
    // The busy node disagrees with the preview state in every row, so an answer from the
    // wrong test shows.
    struct Case
    {
        std::uint16_t productId;
        std::uint8_t previewByte;
        bool nodeBusy;
        bool available;
    };
    // Each product has two rows. A first byte other than zero (0x01, 0x02 and 0xFF are tried)
    // means the preview is running and the webcam is taken, even with a free node. A zero byte
    // means it is available, even with a busy one.
    const Case cases[] = {
        { 0x3110, 0x01, false, false },
        { 0x3110, 0x00, true, true },
        { 0x513D, 0x02, false, false },
        { 0x513D, 0x00, true, true },
        { 0x511D, 0xFF, false, false },
        { 0x511D, 0x00, true, true },
    };
    // The manager lists the bus at its first call, so every webcam is attached before it.
    std::vector<std::shared_ptr<SimUsbDevice>> devices;
    int port = 2;
    for (const Case &c : cases) {
        // A product appears twice in the table, so the port is what tells the two webcams apart,
        // both on the bus and in videoAt.
        SimDeviceDescription d = webcam(c.productId, port++);
        d.scenario["busy"] = c.nodeBusy;
        devices.push_back(attach(d));
        const auto firmware = std::dynamic_pointer_cast<SimMakerFirmware>(
            devices.back()->unitHandler(d.extensionUnits[0].id));
        // If the unit's handler were not the maker's firmware, the cast would give null and the
        // next line would use it, hence the assertion.
        ASSERT_TRUE(firmware) << std::hex << c.productId;
        firmware->setBlock(SimMakerFirmware::kPreview, { c.previewByte, 0, 0, 0 });
    }
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const Case &c = cases[i];
        // Device i belongs to row i, because the loop above attached them in the order of the
        // table.
        const WybVideoSourceDevice video = videoAt(devices[i]->locationId());
        bool available = !c.available;
        EXPECT_EQ(WybDeviceManager::isDeviceAvailable(
                      video.id.getString(), WybDeviceType::VideoSource, available),
            0)
            << std::hex << c.productId;
        EXPECT_EQ(available, c.available)
            << std::hex << c.productId << " preview " << int(c.previewByte);
    }
}

TEST_F(ManagerInfo, PreviewStateTestPassesOnTheControllersFailure)
{
    // A webcam unplugged after it was listed cannot be opened by the controller; one whose
    // preview block is empty cannot be read.
    const auto unplugged = attach(webcam(0x513D, 2));
    const auto unreadable = attach(webcam(0x511D, 3));
    const auto firmware = std::dynamic_pointer_cast<SimMakerFirmware>(
        unreadable->unitHandler(SimMakerFirmware::unitIdFor(0x07CA, 0x511D)));
    ASSERT_TRUE(firmware);
    // An empty block makes the read itself fail, while the webcam can still be opened. The two
    // devices thus fail at different steps of the same check.
    firmware->setBlock(SimMakerFirmware::kPreview, {});
    // Both records are fetched while both webcams are still on the bus. The removal follows, so
    // the identifier stays usable after the device has gone.
    const WybVideoSourceDevice gone = videoAt(unplugged->locationId());
    const WybVideoSourceDevice broken = videoAt(unreadable->locationId());
    // Its removal event is held back: the manager still lists it, as it does in the moment
    // between a real unplug and the event, so the call reaches the controller's open.
    ASSERT_TRUE(bus->remove(unplugged, false));
    // Started only now, so that each warning counted below comes from the two availability calls.
    startLog();
    struct Case
    {
        // Holds a reference to a record declared outside the loop, which lives until the test
        // ends.
        const WybVideoSourceDevice &video;
        const char *warning;
    };
    for (const Case &c : { Case { gone, "Failed to open device" },
             Case { broken, "Failed to get preview state" } }) {
        // Starts at true and must stay so: on failure the caller's variable is left as it was, and
        // the status alone tells of the failure.
        bool available = true;
        const int32_t status = WybDeviceManager::isDeviceAvailable(
            c.video.id.getString(), WybDeviceType::VideoSource, available);
        EXPECT_LT(status, 0) << c.warning;
        // The busy probe answers with a negative status too, so being below zero is not proof
        // enough. Ruling out -16 shows that the preview test was the one that ran.
        EXPECT_NE(status, -16) << c.warning << ": the busy probe's status, the wrong test ran";
        EXPECT_TRUE(available) << c.warning;
        // The warning has to appear exactly once, under the platform module's name. The message
        // adds the whole captured log, since a missing line is hard to trace otherwise.
        EXPECT_EQ(count("MacDeviceManager:isDeviceAvailable", c.warning), 1)
            << c.warning << " status " << status << "\n"
            << dump();
    }
}

namespace {

// The context of the callback below. Events are added by the thread that reports them while the
// test reads them, so both sides take the lock.
struct Seen
{
    std::mutex lock;
    std::vector<std::tuple<WybDeviceType, WybDeviceEvent, std::string>> events;
};

// Stores each event with its own copy of the identifier, so that it can be compared after the
// device and its record are gone.
void remember(WybDeviceType type, WybDeviceEvent event, const char *id, void *context)
{
    auto *seen = static_cast<Seen *>(context);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->events.emplace_back(type, event, id);
}

std::size_t eventCount(Seen &seen)
{
    std::lock_guard<std::mutex> guard(seen.lock);
    return seen.events.size();
}

// Waits about 3 seconds at most (300 steps of 10 ms) for at least `wanted` events. eventCount
// takes the lock at each step, so the caller must not hold it. Tests that forbid extra events
// check the exact number afterwards.
bool waitForEvents(Seen &seen, std::size_t wanted)
{
    for (int i = 0; i < 300 && eventCount(seen) < wanted; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return eventCount(seen) >= wanted;
}

} // namespace

TEST_F(ManagerInfo, SerialControlPortComesAndGoesUnderOneId)
{
    Seen seen;
    // The handle is 1 because this is the first registration in a fresh manager.
    ASSERT_EQ(WybDeviceManager::registerHotplugCallback(&remember, &seen), 1);
    WYBSDK::WybList<WybSerialDevice> before;
    WybDeviceManager::getSerialDeviceList(before);
    EXPECT_EQ(before.size(), 0u);

    // A serial adapter of another maker is never listed and reports nothing.
    SimDeviceDescription foreign = usbDevice(0x3131, 12);
    // Like the card's port further down, this adapter has product 0x3131 and a serial port. The
    // different vendor is what must keep it out.
    foreign.vendorId = 0x1234;
    foreign.serialNumber = "F1";
    foreign.hasVideoControl = false;
    foreign.scenario["serialPort"] = true;
    const auto adapter = attach(foreign);

    SimDeviceDescription port = usbDevice(0x3131, 13);
    port.serialNumber = "DV01";
    port.hasVideoControl = false;
    port.scenario["serialPort"] = true;
    const auto card = attach(port);
    // The foreign adapter was attached first, so an event for it would be in the list as well. The
    // exact count at the end would then fail.
    ASSERT_TRUE(waitForEvents(seen, 1));

    const auto listed = DeviceManager::instance()->getSerialDeviceList();
    ASSERT_EQ(listed.size(), 1u);
    // The identifier is saved while the port is listed, because both events are compared with it
    // after the port has gone.
    const std::string id = listed[0].id.getString();
    EXPECT_EQ(WYBSDK::Utility::decodeBase64(id), "1994-12593-DV01");
    EXPECT_EQ(listed[0].type, WybDeviceType::Serial);
    EXPECT_EQ(listed[0].transport, WybTransportType::USB);
    EXPECT_FALSE(listed[0].builtIn);

    ASSERT_TRUE(bus->remove(card));
    ASSERT_TRUE(waitForEvents(seen, 2));
    ASSERT_TRUE(bus->remove(adapter));
    // Gives a late or unwanted event, such as one for the adapter's removal, time to arrive before
    // the number of events is fixed at two.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(DeviceManager::instance()->getSerialDeviceList().empty());
    std::lock_guard<std::mutex> guard(seen.lock);
    ASSERT_EQ(seen.events.size(), 2u);
    EXPECT_EQ(seen.events[0], std::make_tuple(WybDeviceType::Serial, WybDeviceEvent::Arrived, id));
    EXPECT_EQ(seen.events[1], std::make_tuple(WybDeviceType::Serial, WybDeviceEvent::Removed, id));
}

TEST_F(ManagerInfo, CaptureCardArrivalReportsItsVideoAndAudioFunctionsOnceEach)
{
    Seen seen;
    WybDeviceManager::registerHotplugCallback(&remember, &seen);
    WYBSDK::WybList<WybVideoSourceDevice> none;
    // Lists the empty bus first, so that the card attached in the loop is a real arrival for the
    // manager and not part of its first scan.
    WybDeviceManager::getVideoSourceDeviceList(none);

    // Whether or not the provider announces the audio input itself, the card's two functions
    // arrive and leave once each.
    for (const bool announced : { true, false }) {
        SCOPED_TRACE(announced ? "audio announced" : "audio found by the video arrival");
        {
            // The second round starts with an empty record, which lets both rounds expect the same
            // totals: two events after the arrival and four after the removal.
            std::lock_guard<std::mutex> guard(seen.lock);
            seen.events.clear();
        }
        SimDeviceDescription card = usbDevice(0x1513, 14);
        QJsonObject audio;
        audio["name"] = QStringLiteral("Card Audio");
        // Chooses how the manager learns of the audio input: from the provider's own message, or
        // from the scan that the video arrival sets off.
        audio["announced"] = announced;
        card.scenario["audio"] = audio;
        const auto device = attach(card);
        ASSERT_TRUE(waitForEvents(seen, 2));

        const auto videos = DeviceManager::instance()->getVideoDeviceList();
        const auto audios = DeviceManager::instance()->getAudioDeviceList();
        ASSERT_EQ(videos.size(), 1u);
        ASSERT_EQ(audios.size(), 1u);
        // A set, because the order in which the two functions arrive is not fixed. The identifiers
        // come from the manager's lists, which ties each event to a listed record.
        const std::set<std::tuple<WybDeviceType, WybDeviceEvent, std::string>> arrivals {
            { WybDeviceType::VideoSource, WybDeviceEvent::Arrived, videos[0].id.getString() },
            { WybDeviceType::AudioSource, WybDeviceEvent::Arrived, audios[0].id.getString() }
        };
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        {
            std::lock_guard<std::mutex> guard(seen.lock);
            // The number is checked before the sets are compared, since a set folds equal events
            // into one and would hide a duplicate.
            ASSERT_EQ(seen.events.size(), 2u);
            EXPECT_EQ(std::set(seen.events.begin(), seen.events.end()), arrivals);
        }

        // The record is gone from its list by the time the removal is reported.
        ASSERT_TRUE(bus->remove(device));
        // The arrivals have not been cleared, so two arrivals and two removals make four.
        ASSERT_TRUE(waitForEvents(seen, 4));
        EXPECT_TRUE(DeviceManager::instance()->getVideoDeviceList().empty());
        EXPECT_TRUE(DeviceManager::instance()->getAudioDeviceList().empty());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(eventCount(seen), 4u);
    }
}

TEST_F(ManagerInfo, InputsThatOnlyAProbeFindsFollowTheirSoundCards)
{
    // With no sound server, no provider posts these inputs: the manager hears of them only
    // through their sound cards coming and going. A microphone has nothing else to announce
    // it; a card's sound may register after its video arrival has been scanned.
    struct Case
    {
        const char *name;
        SimDeviceDescription device;
        bool soundCardLater;
    };
    SimDeviceDescription microphone = audioOnly(15, "USB Microphone", {});
    SimDeviceDescription card = usbDevice(0x1513, 16);
    for (SimDeviceDescription *d : { &microphone, &card }) {
        // Reads the audio object, changes it and stores it back. The microphone's description
        // already has one. The card's does not, so it starts from an empty object and gains its
        // audio input here.
        QJsonObject audio = d->scenario["audio"].toObject();
        audio["announced"] = false;
        d->scenario["audio"] = audio;
    }
    // The rows copy the descriptions, so the table is built after the loop that marks both inputs
    // as not announced.
    const Case cases[] = { { "microphone plugged after start", microphone, false },
        { "card whose sound registers after its video's scan", card, true } };

    Seen seen;
    WybDeviceManager::registerHotplugCallback(&remember, &seen);
    DeviceManager *manager = DeviceManager::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard<std::mutex> guard(seen.lock);
            seen.events.clear();
        }
        const auto device = SimUsbDevice::create(c.device);
        // The second argument decides whether the sound card registers together with the device.
        // For the late row it is false, and registerSoundCard does it further down.
        ASSERT_EQ(bus->add(device, !c.soundCardLater), 0);
        // The microphone brings a single event, its audio input. The card brings its video first,
        // and the number is raised to 2 once its sound has been registered.
        std::size_t expected = 1;
        if (c.soundCardLater) {
            ASSERT_TRUE(waitForEvents(seen, expected)) << "the video did not arrive";
            // An input listed already at this point would mean that the video's scan had found it,
            // and the row would not test the sound card's own arrival.
            ASSERT_TRUE(manager->getAudioDeviceList().empty()) << "the sound came too early";
            bus->registerSoundCard(device);
            ++expected;
        }
        ASSERT_TRUE(waitForEvents(seen, expected));
        const auto videos = manager->getVideoDeviceList();
        const auto audios = manager->getAudioDeviceList();
        ASSERT_EQ(audios.size(), 1u);
        std::set<std::tuple<WybDeviceType, WybDeviceEvent, std::string>> events {
            { WybDeviceType::AudioSource, WybDeviceEvent::Arrived, audios[0].id.getString() }
        };
        for (const auto &video : videos)
            events.emplace(
                WybDeviceType::VideoSource, WybDeviceEvent::Arrived, video.id.getString());
        // Shows that the lists hold just the expected functions: no video for the microphone, and
        // one video with one audio input for the card.
        EXPECT_EQ(events.size(), expected);

        ASSERT_TRUE(bus->remove(device));
        ASSERT_TRUE(waitForEvents(seen, 2 * expected));
        EXPECT_TRUE(manager->getVideoDeviceList().empty());
        EXPECT_TRUE(manager->getAudioDeviceList().empty());
        // Goes over a copy while it adds to the original, so the new removal entries are not
        // visited in turn. Every arrival gets one removal with the same type and identifier.
        for (const auto &[type, event, id] : std::set(events))
            events.emplace(type, WybDeviceEvent::Removed, id);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::lock_guard<std::mutex> guard(seen.lock);
        // Counts the stored events themselves, because the set comparison that follows cannot see
        // an event that was reported twice.
        EXPECT_EQ(seen.events.size(), 2 * expected) << "a change was reported twice";
        EXPECT_EQ(std::set(seen.events.begin(), seen.events.end()), events);
    }
}

TEST_F(ManagerInfo, IdentifierLengthDecidesWhetherAWebcamIsListed)
{
    // "1994-5395-" and the serial number: 189 bytes encode to 252 characters and pass,
    // 190 bytes to 256 and the device is left out.
    const auto passes = attach([] {
        SimDeviceDescription d = usbDevice(0x1513, 1);
        // Base64 turns three bytes into four characters. The prefix has 10 bytes, so 10 + 179 =
        // 189 bytes make 63 full groups, or 252 characters. One more byte opens a 64th group,
        // which padding fills up to 256.
        d.serialNumber = std::string(179, 'a');
        return d;
    }());
    const auto refused = attach([] {
        SimDeviceDescription d = usbDevice(0x1513, 2);
        d.serialNumber = std::string(180, 'b');
        return d;
    }());
    const auto videos = DeviceManager::instance()->getVideoDeviceList();
    // The webcam that is too long is left out on its own; the other one on the bus is still
    // listed.
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(std::string(videos[0].id.getString()).size(), 252u);
    EXPECT_EQ(WYBSDK::Utility::decodeBase64(videos[0].id.getString()),
        "1994-5395-" + std::string(179, 'a'));
    (void)passes;
    (void)refused;
}

TEST_F(ManagerInfo, InputWithoutDescribedStreamFormatsIsListedFromItsCaps)
{
    SimDeviceDescription d = audioOnly(15, "Board Input", { { 44100, 1 }, { 48000, 2 } });
    // toObject gives a copy, so the changed object has to be stored back into the scenario to have
    // an effect.
    QJsonObject audio = d.scenario["audio"].toObject();
    audio["streamFormats"] = false;
    d.scenario["audio"] = audio;
    attach(d);

    const auto sources = DeviceManager::instance()->getAudioDeviceList();
    ASSERT_EQ(sources.size(), 1u);
    // The first caps structure makes the one capability, in the SDK's capture format.
    ASSERT_EQ(sources[0].capabilities.size(), 1u);
    // The values are those of the first format, 44100 with 1 channel. The second, 48000 with 2,
    // must not appear as another capability or as another channel count.
    EXPECT_EQ(sources[0].capabilities.at(0).sampleRate, 44100);
    EXPECT_EQ(sources[0].capabilities.at(0).format, WYBSDK::Utility::getAudioCaptureFormat());
    ASSERT_EQ(sources[0].capabilities.at(0).channels.size(), 1u);
    EXPECT_EQ(sources[0].capabilities.at(0).channels.at(0), 1);
}

TEST_F(ManagerInfo, AudioCapsGiveTheirRateAndChannelsAsValuesListsOrRanges)
{
    struct Case
    {
        const char *caps;
        bool ok;
        int rate;
        // An empty list in a row that succeeds stands for a range without a useful upper end. In
        // rows that fail, neither the rate nor the channels are compared.
        std::vector<int> channels;
    };
    // Where the rate is a choice, the value nearest to 48000 wins. The range 8000 to 32000 gives
    // its upper end, 32000. Of 44100 and 96000 the first is nearer, 3900 away against 48000. In
    // the list that begins with 96000 the exact 48000 is taken, so the order does not matter.
    // Channels keep all their values. A missing rate, a missing channel count or a rate that is
    // text makes the parser refuse.
    const Case cases[] = {
        { "audio/x-raw, rate=(int)44100, channels=(int)1", true, 44100, { 1 } },
        // The on-board cards of the ALSA provider: ranges, fixated nearest to 48 kHz.
        { "audio/x-raw, rate=(int)[ 4000, 384000 ], channels=(int)[ 1, 2 ]", true, 48000,
            { 1, 2 } },
        { "audio/x-raw, rate=(int)[ 8000, 32000 ], channels=(int)2", true, 32000, { 2 } },
        { "audio/x-raw, rate=(int){ 44100, 96000 }, channels=(int){ 2, 6 }", true, 44100,
            { 2, 6 } },
        { "audio/x-raw, rate=(int){ 96000, 48000 }, channels=(int)[ 1, 2147483647 ]", true, 48000,
            {} },
        { "audio/x-raw, channels=(int)2", false, 0, {} },
        { "audio/x-raw, rate=(int)48000", false, 48000, {} },
        { "audio/x-raw, rate=(string)fast, channels=(int)2", false, 0, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caps);
        GstStructure *structure = gst_structure_from_string(c.caps, nullptr);
        ASSERT_NE(structure, nullptr);
        WybAudioDeviceCapability capability;
        EXPECT_EQ(
            DeviceManager::instance()->parseAudioDeviceCapability(structure, capability), c.ok);
        // The test owns the structure and frees it before the row can end early. The check above
        // does not leave the loop when it fails, so this line is still reached.
        gst_structure_free(structure);
        if (!c.ok)
            continue;
        EXPECT_EQ(capability.sampleRate, c.rate);
        if (c.channels.empty()) {
            // An unbounded range is cut at a sane channel count.
            EXPECT_EQ(capability.channels.size(), 32u);
            continue;
        }
        // Asserted, because the loop below reads as many entries as the row expects.
        ASSERT_EQ(capability.channels.size(), c.channels.size());
        for (std::size_t i = 0; i < c.channels.size(); ++i)
            EXPECT_EQ(capability.channels.at(i), c.channels[i]);
    }
}

TEST_F(ManagerInfo, PropertyParserGivesFixedVirtualIdsAndEachReadersWarning)
{
    // These strings are starting points that the rows extend or cut short. Video properties have
    // names that begin with "device.", while audio properties go without that prefix, so the two
    // types cannot share one string.
    const std::string usbVideo
        = "device.transport=(int)1970496032, device.built-in=(boolean)false, "
          "device.uid=(string)\"0x01100000\"";
    const std::string virtualVideo
        = "device.transport=(int)1986622068, device.built-in=(boolean)false, "
          "device.uid=(string)\"virtual#video9\", device.locationId=(string)\"0x00000009\"";
    const std::string virtualAudio = "transport=(guint64)1986622068, built-in=(boolean)false, "
                                     "uid=(string)\"virtual#card5\", device=(int)5";
    // The one audio model uid that gives a virtual input fixed numbers, 1994 and 1. It is taken
    // from the manager's constant, so the test follows a change of that text.
    const std::string tindrel
        = std::string("model-uid=(string)\"") + LinuxDeviceManager::kVirtualAudioModelUid + "\"";
    struct Case
    {
        WybDeviceType type;
        std::string props;
        bool ok;
        int vid, pid;
        std::vector<std::string> warnings;
    };
    // Virtual devices get through with partial information: product 0x0002 keeps its numbers,
    // while 0x0003 or a missing vendor becomes 0 and 0. A USB device with a missing number is
    // refused. A refused row expects two warnings in order, first from the reader that found the
    // gap and then from the step that needed its value.
    const std::vector<Case> cases = {
        { WybDeviceType::VideoSource,
            virtualVideo
                + ", device.vendor.id=(string)\"0x07ca\", device.product.id=(string)\"0x0002\"",
            true, 1994, 2, {} },
        { WybDeviceType::VideoSource,
            virtualVideo
                + ", device.vendor.id=(string)\"0x07ca\", device.product.id=(string)\"0x0003\"",
            true, 0, 0, {} },
        { WybDeviceType::VideoSource, virtualVideo, true, 0, 0, { "Failed to query vendor id." } },
        { WybDeviceType::AudioSource, virtualAudio + ", " + tindrel, true, 1994, 1, {} },
        { WybDeviceType::AudioSource, virtualAudio + ", model-uid=(string)\"audio:07ca:0001\"",
            true, 0, 0, {} },
        { WybDeviceType::VideoSource, "device.built-in=(boolean)false", false, 0, 0,
            { "Failed to query transport type.", "Failed to get transport type." } },
        { WybDeviceType::AudioSource, "transport=(guint64)1970496032", false, 0, 0,
            { "Failed to query built-in.", "Failed to get built-in." } },
        { WybDeviceType::VideoSource, usbVideo + ", device.vendor.id=(string)\"0x07ca\"", false, 0,
            0, { "Failed to query product id.", "Failed to get vid and pid." } },
        { WybDeviceType::AudioSource, "transport=(guint64)1970496032, built-in=(boolean)false",
            false, 0, 0, { "Failed to get model-uid.", "Failed to get vid and pid." } },
        { WybDeviceType::AudioSource,
            "transport=(guint64)1970496032, built-in=(boolean)false, "
            "model-uid=(string)\"07ca:1513\"",
            false, 0, 0,
            { "Failed to parse VID and PID due to invalid Model UID.",
                "Failed to get vid and pid." } },
        { WybDeviceType::VideoSource,
            usbVideo
                + ", device.vendor.id=(string)\"0x07ca\", device.product.id=(string)\"0x1513\"",
            false, 0, 0, { "Failed to get location id", "Failed to get device path." } },
        { WybDeviceType::AudioSource, virtualAudio.substr(0, virtualAudio.find(", uid=")), false, 0,
            0, { "Failed to get uid.", "Failed to get device path." } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.props);
        // The text form of a structure has to begin with a name, so one is put in front of the
        // properties.
        GstStructure *props
            = gst_structure_from_string(("wyb-device, " + c.props).c_str(), nullptr);
        ASSERT_NE(props, nullptr);
        // Emptied while no log is running, so that the warnings gathered below belong to this row
        // alone.
        lines.clear();
        startLog();
        WybDevice record;
        EXPECT_EQ(LinuxDeviceManager::parseDeviceProperties(props, c.type, record), c.ok);
        // With the logger stopped and the sink gone nothing adds to `lines` any more, so the loop
        // below can read it without the lock.
        stopLog();
        gst_structure_free(props);

        std::vector<std::string> warnings;
        for (const std::string &line : lines) {
            // Keeps the warnings of the platform module and drops other levels and modules, which
            // are not part of what the rows expect.
            const auto at = line.find(" MacDeviceManager:");
            if (line.find("WARNING") == std::string::npos || at == std::string::npos)
                continue;
            // `at` points to the space before the module name. The search starts one character
            // later and finds the space after "MacDeviceManager:function:", behind which the
            // message begins.
            const auto text = line.find(' ', at + 1);
            warnings.push_back(line.substr(text + 1));
        }
        EXPECT_EQ(warnings, c.warnings);
        if (!c.ok)
            continue;
        // Starts at -1, since 0 is a valid expected number here. The numbers are read back from
        // the finished identifier, the form in which users of the SDK get them.
        int vid = -1, pid = -1;
        ASSERT_EQ(WYBSDK::Utility::parseVIDAndPID(record.id.getString(), vid, pid), 0);
        EXPECT_EQ(vid, c.vid);
        EXPECT_EQ(pid, c.pid);
    }
}

TEST_F(ManagerInfo, TheSdksOwnDriverDetachIsNoRemovalButAnUnplugDuringItIs)
{
    Seen seen;
    WybDeviceManager::registerHotplugCallback(&remember, &seen);
    WYBSDK::WybList<WybVideoSourceDevice> none;
    WybDeviceManager::getVideoSourceDeviceList(none);
    const auto card = attach(usbDevice(0x1513, 14));
    ASSERT_TRUE(waitForEvents(seen, 1));
    // The tracker's settle window is asked for and not written as a fixed number, so the wait
    // further down stays long enough if the window changes.
    const auto settled = wyb::platform::DriverDetachTracker::settleWindow();
    {
        std::lock_guard<std::mutex> guard(seen.lock);
        // The card's own arrival is dropped, and the count after the detach can be compared with
        // zero.
        seen.events.clear();
    }

    // Declared outside both blocks because each run below works on this opened device, which must
    // outlive them.
    std::unique_ptr<wyb::platform::UsbDevice> opened;
    ASSERT_EQ(wyb::platform::Platform::usbHost().open(card->locationId(), opened), 0);
    {
        // The driver is off for as long as the run object lives: the constructor detaches it and
        // the end of the block gives it back, as the two driverDetached checks show.
        wyb::platform::UsbRawRun run(*opened);
        ASSERT_EQ(run.status(), 0);
        EXPECT_TRUE(card->driverDetached());
        // Keeps the driver off for a while, so that the detach has time to be noticed and wrongly
        // reported.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    EXPECT_FALSE(card->driverDetached());
    // Waits for the whole settle window and 300 ms more. A removal that was merely held back would
    // have been reported by then.
    std::this_thread::sleep_for(settled + std::chrono::milliseconds(300));
    EXPECT_EQ(eventCount(seen), 0u) << "the detach and reattach were reported";
    EXPECT_EQ(DeviceManager::instance()->getVideoDeviceList().size(), 1u);

    // Unplugged while the driver is off: the removal arrives once the run has settled.
    {
        // Same detach as before, but the card leaves the bus while the run is alive. The end of
        // the block then finds no card to give the driver back to, and the absence must be
        // reported.
        wyb::platform::UsbRawRun run(*opened);
        ASSERT_EQ(run.status(), 0);
        ASSERT_TRUE(bus->remove(card));
    }
    ASSERT_TRUE(waitForEvents(seen, 1));
    std::lock_guard<std::mutex> guard(seen.lock);
    // Exactly one event: the detach and the unplug must not be counted as two removals, and no
    // arrival may come between them.
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(std::get<1>(seen.events[0]), WybDeviceEvent::Removed);
    EXPECT_TRUE(DeviceManager::instance()->getVideoDeviceList().empty());
}
