// Scenario files build the devices they describe and refuse malformed ones.
#include <gtest/gtest.h>

#include "sim/SimMakerFirmware.h"
#include "sim/SimModelRegistry.h"
#include "sim/SimScalerChip.h"
#include "sim/SimScenario.h"
#include "sim/SimUsbBus.h"

#include "wybplatform/ScalerChipCommands.h"

#include <QString>

#include <algorithm>

#include <cstdlib>

using namespace wyb::platform;
using namespace wyb::platform::sim;

namespace {

// Loads scenario JSON, inline or from the source tree, into SimUsbBus objects and compares the
// result with what the text asked for. A load returns the number of devices, or -1 with an error
// message for a refused document. The tests then take devices from the bus and read their ids,
// units, stored control values and the firmware objects behind their unit handlers. The buses are
// local and not installed into the platform, so no test has to uninstall one. The shipped files
// are found through TAVRIN_SOURCE_DIR, which must name the source root.
QString shippedScenario(const char *file)
{
    return QString::fromLocal8Bit(std::getenv("TAVRIN_SOURCE_DIR"))
        + QStringLiteral("/tools/scenarios/") + QLatin1String(file);
}

TEST(SimScenarioTest, BuildsDevicesWithUnitsControlsAndState)
{
    // Ids appear both as hexadecimal strings and as plain numbers, so both spellings are covered.
    // The null camera terminal asks for a device without one, where leaving the key out would not
    // state that.
    const QByteArray json = R"({"devices": [
        {"name": "Cam", "vendorId": "0x07ca", "productId": 4883, "bcdDevice": "0x0200",
         "serialNumber": "X1", "speed": 5000, "bus": 3, "ports": [2, 1],
         "cameraTerminal": null,
         "processingUnit": {"id": 5, "controls": "0x0001"},
         "extensionUnits": [{"id": 4, "guid": "{a9c7a0e4-1b6a-4b0b-8d9f-6e2a11c2f0d1}", "controls": "0x0003"}],
         "controls": [{"unit": 4, "selector": 1, "cur": "01 02 03"}],
         "state": {"signal": true}}]})";
    SimUsbBus bus;
    QString error;
    ASSERT_EQ(SimScenario::loadJson(json, bus, &error), 1) << qPrintable(error);
    const auto device = bus.devices().front();
    EXPECT_EQ(device->vendorId(), 0x07ca);
    EXPECT_EQ(device->productId(), 4883);
    // The bus number fills the top byte and each port of the chain takes one hex digit after it:
    // bus 3 with ports 2 and 1 gives 0x03, 2, 1, then zeros.
    EXPECT_EQ(device->locationId(), 0x03210000u);
    EXPECT_TRUE(device->description().scenario.value("state").toObject().value("signal").toBool());
    const auto &units = device->units();
    ASSERT_NE(findUvcUnit(units, 5), nullptr);
    EXPECT_EQ(findUvcUnit(units, 5)->kind, UvcUnitKind::Processing);
    EXPECT_EQ(findUvcUnit(units, 1), nullptr) << "no camera terminal";
    ASSERT_NE(findUvcUnit(units, 4), nullptr);
    // The mask 0x0003 is kept low byte first, and bit 0 stands for selector 1, so selectors 1 and
    // 2 are reachable.
    EXPECT_EQ(findUvcUnit(units, 4)->controls, (std::vector<std::uint8_t>{0x03, 0x00}));
    // The first field, a9c7a0e4, is stored as e4 a0 c7 a9.
    EXPECT_EQ(findUvcUnit(units, 4)->guid[0], 0xe4) << "first GUID field is little-endian on the wire";
    EXPECT_EQ(device->current(4, 1), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(SimScenarioTest, RefusesMalformedDocuments)
{
    // The general entries fail on text that is not JSON, a missing device list, an id above 16
    // bits, a port of zero, an extension unit without an id, a value that is not hex, and a list
    // element that is not an object.
    const char *bad[] = {
        "not json",
        R"({"nodevices": []})",
        R"([{"vendorId": "0x1ffff"}])",
        R"([{"vendorId": 1, "ports": [1, 0]}])",
        R"([{"vendorId": 1, "extensionUnits": [{"controls": "0x01"}]}])",
        R"([{"vendorId": 1, "controls": [{"unit": 3, "selector": 1, "cur": "0g"}]}])",
        R"([1])",
        // The Jasorn's firmware: four hex parts of one or two digits, exactly 128 EDID bytes,
        // and neither on another model, whose firmware would ignore them.
        R"([{"vendorId": "0x07ca", "productId": "0x1515", "firmwareVersion": "1.0.1"}])",
        R"([{"vendorId": "0x07ca", "productId": "0x1515", "firmwareVersion": "1.0.1.100"}])",
        R"([{"vendorId": "0x07ca", "productId": "0x1515", "firmwareVersion": "1.0.1.g"}])",
        R"([{"vendorId": "0x07ca", "productId": "0x1515", "firmwareVersion": 1016}])",
        R"([{"vendorId": "0x07ca", "productId": "0x1515", "presentedEdid": "00ff"}])",
        R"([{"vendorId": "0x07ca", "productId": "0x1513", "firmwareVersion": "1.0.1.16"}])",
        // A scaler-chip card's: three or four decimal parts, and no source EDID.
        R"([{"productId": "0x2553", "scalerChip": true, "firmwareVersion": "1.0"}])",
        R"([{"productId": "0x2553", "scalerChip": true, "firmwareVersion": "1.0.9.0.1"}])",
        R"([{"productId": "0x2553", "scalerChip": true, "firmwareVersion": "1.0.a.0"}])",
        R"([{"productId": "0x2553", "scalerChip": true, "firmwareVersion": "AP 1.0.9.0"}])",
        R"([{"productId": "0x2553", "scalerChip": true, "firmwareVersion": "1..9.0"}])",
        R"([{"productId": "0x2553", "scalerChip": true, "firmwareVersion": "1.1000.9.0"}])",
        R"([{"productId": "0x2553", "scalerChip": true, "firmwareVersion": 1090}])",
        R"([{"productId": "0x2553", "scalerChip": true, "presentedEdid": "00ff"}])",
    };
    for (const char *text : bad) {
        // A fresh bus and error string for each text keep one case from affecting the next, so a
        // message found below belongs to this text.
        SimUsbBus bus;
        QString error;
        EXPECT_EQ(SimScenario::loadJson(text, bus, &error), -1) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

// The shipped Jasorn scenario gives the card's firmware version, which the card prints in
// hexadecimal, and the EDID its source presents, which the card's EDID block copies as it is.
TEST(SimScenarioTest, JasornTakesItsFirmwareVersionAndPresentedEdid)
{
    SimUsbBus bus;
    QString error;
    ASSERT_EQ(SimScenario::loadFile(shippedScenario("jasorn-no-timing.json"), bus, &error), 1)
        << qPrintable(error);
    const auto device = bus.devices().front();
    // The cast gives null when unit 5 has no handler or one of another type, and the assertion
    // then ends the test before the pointer is used.
    const auto firmware = std::dynamic_pointer_cast<SimMakerFirmware>(device->unitHandler(5));
    ASSERT_TRUE(firmware);
    const std::vector<std::uint8_t> version = firmware->block(SimMakerFirmware::kVersion);
    // The version sits in bytes 14 to 17 of the block. Its last part is 0x16, or 22; reading the
    // digits "16" as decimal would have given 0x10.
    EXPECT_EQ(std::vector<std::uint8_t>(version.begin() + 14, version.begin() + 18),
        (std::vector<std::uint8_t> { 0x01, 0x00, 0x01, 0x16 }));
    const std::vector<std::uint8_t> edid = firmware->presentedEdid();
    ASSERT_EQ(edid, device->description().presentedEdid);
    const std::vector<std::uint8_t> block = firmware->block(SimMakerFirmware::kEdid);
    // Bytes 22 to 149 are the 128 EDID bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 22, block.begin() + 150), edid);
    unsigned sum = 0;
    for (std::uint8_t byte : edid)
        sum += byte;
    // An EDID block's last byte is chosen so that all 128 bytes add up to a multiple of 256.
    EXPECT_EQ(sum % 256, 0u) << "the shipped EDID's checksum";
}

// The shipped multi-channel scenario gives each scaler-chip card the firmware version its chip
// answers as the customer-version text.
TEST(SimScenarioTest, ScalerChipCardsTakeTheirFirmwareVersion)
{
    SimUsbBus bus;
    QString error;
    ASSERT_EQ(SimScenario::loadFile(shippedScenario("multi-channel.json"), bus, &error), 2)
        << qPrintable(error);
    // One local list supplies both ends of the search and the end it is checked against, since
    // iterators compare only within the same container.
    const auto devices = bus.devices();
    const std::pair<std::uint16_t, std::string> expected[]
        = { { 0x2553, "1.0.9.0" }, { 0x1553, "1.161.2.0" } };
    for (const auto &[productId, version] : expected) {
        SCOPED_TRACE(productId);
        const auto it = std::find_if(devices.begin(), devices.end(),
            [productId = productId](const auto &d) { return d->productId() == productId; });
        ASSERT_NE(it, devices.end());
        const auto chip
            = std::dynamic_pointer_cast<SimScalerChip>((*it)->unitHandler(SimScalerChip::kUnit));
        ASSERT_TRUE(chip);
        const auto record = chip->state().features.value(scaler::kGetCustomerVersion);
        ASSERT_EQ(record.size(), 128u);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(record.data())), version);
    }
}

TEST(SimScenarioTest, ModelSetupsRunOnEveryCreatedDevice)
{
    static int seen = 0;
    // The static initializer adds the setup once, and the setup remains registered after this
    // test. The counter is static too, so the lambda reaches it without a capture. The vendor
    // check leaves out devices that other tests create.
    static const int registered = SimModelRegistry::add([](SimUsbDevice &device) {
        if (device.vendorId() == 0x4242)
            ++seen;
    });
    (void)registered;
    SimUsbBus bus;
    ASSERT_EQ(SimScenario::loadJson(R"([{"vendorId": "0x4242", "ports": [1]},
                                        {"vendorId": "0x4242", "ports": [2]},
                                        {"vendorId": "0x4243", "ports": [3]}])", bus), 3);
    // Three devices load, but the one with vendor 0x4243 does not match the filter, so the count
    // is two.
    EXPECT_EQ(seen, 2);
}

} // namespace
