// Test fixture: one simulated maker device on its own bus and a controller implementation for it.
#include "ControllerFixture.h"

#include <wybplatform/DeviceIdentity.h>
#include <wybplatform/UsbHost.h>
#include <wybsdk/WYBDeviceInfo.h>
#include <wybsdk/WybDeviceIdentifier.h>

#include "sim/SimUsbDevice.h"

#include <string>

using namespace wyb::platform::sim;
using WYBSDK::Device::Controller::WYBDeviceControllerImpl;

// Gives each test a simulated USB bus, installed before the body runs and taken out afterwards.
// Cards are attached to that bus, and the record built for each is what a controller is
// constructed from. Requests the controller sends land in the bus log, which the query helpers
// filter for the tests to check.
void ControllerFixture::SetUp()
{
    // The model table is global, so only the first test to find it empty loads it.
    if (WYBSDK::Device::gWYBDevices.empty())
        WYBSDK::Device::WYBDeviceInfo::loadWYBDeviceInfo();
    m_bus = std::make_shared<SimUsbBus>();
    SimUsbBus::install(m_bus);
}

void ControllerFixture::TearDown()
{
    SimUsbBus::install(nullptr);
    m_bus.reset();
}

SimCard ControllerFixture::addCard(std::uint16_t productId, std::uint8_t unit, int port)
{
    SimDeviceDescription description;
    description.name = "Test card";
    description.vendorId = 0x07CA;
    description.productId = productId;
    description.serialNumber = "SN0001";
    description.ports = {port};
    if (unit != 0) {
        SimExtensionUnit xu;
        xu.id = unit;
        xu.controls = SimMakerFirmware::extensionControls();
        description.extensionUnits.push_back(xu);
    }
    SimCard card;
    card.device = SimUsbDevice::create(description);
    EXPECT_EQ(m_bus->add(card.device), 0);
    // The cast yields null when the unit's handler is not a SimMakerFirmware, so tests check
    // card.firmware before using it.
    card.firmware = std::dynamic_pointer_cast<SimMakerFirmware>(card.device->unitHandler(unit));

    wyb::platform::VideoFunctionIdentity function;
    function.locationId = card.device->locationId();
    function.vendorId = 0x07CA;
    function.productId = productId;
    const std::string uniqueId = wyb::platform::usbVideoUniqueId(function);
    card.record.type = WYBSDK::Device::WybDeviceType::VideoSource;
    card.record.transport = WYBSDK::Device::WybTransportType::USB;
    // The id holds vendor and product in decimal, then the serial: 0x07CA and 0x0531 give
    // "1994-1329-SN0001". The serial must equal description.serialNumber, since the EDID bridge is
    // looked up by it.
    card.record.id.setString(
        WYBSDK::Utility::encodeBase64("1994-" + std::to_string(productId) + "-SN0001").c_str());
    card.record.path.setString(
        wyb::platform::videoDevicePath(uniqueId, card.device->locationId()).c_str());
    return card;
}

std::unique_ptr<WYBDeviceControllerImpl> ControllerFixture::open(const SimCard &card)
{
    auto controller = std::make_unique<WYBDeviceControllerImpl>(card.record);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failed open the caller still gets the controller.
    EXPECT_EQ(controller->openDevice(), 0);
    // Drops the requests made while opening, so tests count only their own.
    clearLog();
    return controller;
}

std::vector<SimRequestRecord> ControllerFixture::requests(std::uint8_t request, int selector) const
{
    std::vector<SimRequestRecord> found;
    for (const SimRequestRecord &record : m_bus->requestLog()) {
        // A negative selector matches every selector.
        if (record.request == request && (selector < 0 || record.selector == selector))
            found.push_back(record);
    }
    return found;
}

std::vector<SimRequestRecord> ControllerFixture::writes(int selector) const
{
    return requests(wyb::platform::kUvcSetCur, selector);
}

std::vector<std::size_t> changedBytes(const std::vector<std::uint8_t> &before,
                                      const std::vector<std::uint8_t> &after)
{
    std::vector<std::size_t> changed;
    // Compares only the common length, so callers check sizes first; {1, 2, 3} against {1, 5, 3}
    // gives {1}.
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i])
            changed.push_back(i);
    }
    return changed;
}
