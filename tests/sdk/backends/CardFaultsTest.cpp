// Every device family under the faults of a failing or departing card: transfers that time
// out, replies shorter than asked, and the card pulled out in the middle of an operation. A
// call must end, must not report a write the card never got, and must give up after a few
// failed transfers, which bounds its time on a real card: each costs at most its time-out.
#include "BackendFixture.h"

#include "instance/CIoClock.h"
#include "VirtualTime.h"
#include "device/backends/EDIDController.h"
#include "device/uvc/LinuxXUControl.h"
#include "device/uvc/UVCCameraControl.h"
#include "sim/SimHidEdidBridge.h"
#include "sim/SimHidLedCompanion.h"
#include "sim/SimHidMultiPortMcu.h"
#include "sim/SimHidRegisterChip.h"
#include "sim/SimMakerFirmware.h"
#include "sim/SimScalerChip.h"
#include "sim/SimUsbDevice.h"

#include <chipio/chipio.h>
#include <wybplatform/DeviceIdentity.h>
#include <wybplatform/ScalerChipCommands.h>
#include <wybsdk/WybDeviceIdentifier.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace backends_test;
using namespace wyb::platform::sim;
using namespace WYBSDK::Device::Controller;
namespace sc = wyb::platform::scaler;

namespace {

enum class Fault { Timeout, ShortReply, Unplug };

const char *name(Fault fault)
{
    switch (fault) {
    case Fault::Timeout:
        return "time-out";
    case Fault::ShortReply:
        return "short reply";
    case Fault::Unplug:
        return "unplug";
    }
    return "?";
}

// Transfers of the operation that pass before the fault strikes: at once, early, and late in
// the longer operations.
constexpr int kFaultPoints[] = { 0, 1, 2, 5, 20, 60 };

// A card that stops answering costs a call the time-outs of a few transfers, never a retry loop
// of them; one that answers short is given up on as soon, though a short answer costs no
// time-out; a removed card is given up on once a transfer finds it gone, not tried again and
// again. The failed transfers are counted in the simulator's logs rather than timed: a call's
// device time also counts the polls of its wait for the chip's named lock, which another program
// may hold for as long as the machine's load makes it, and a loop on short answers costs next to
// no time at all.
constexpr std::size_t kFailedTransfers = 4;

// What a short HID answer brings: the report id and nothing of the report.
constexpr std::size_t kShortReportBytes = 1;

// One family's card, opened and ready for the call under test.
struct Target
{
    std::shared_ptr<SimUsbDevice> device;
    std::function<int()> call; // 0 is success
    std::function<bool()> written; // the card holds what the call writes
    std::function<void(Fault, int)> inject;
    std::function<void()> release;
};

void injectUsb(const std::shared_ptr<SimUsbDevice> &device, Fault fault, int skip)
{
    SimFault f;
    f.remaining = -1;
    f.skip = skip;
    switch (fault) {
    case Fault::Timeout:
        f.kind = SimFault::Kind::Timeout;
        break;
    case Fault::ShortReply:
        f.kind = SimFault::Kind::WrongLength;
        f.value = 1;
        break;
    case Fault::Unplug:
        f.kind = SimFault::Kind::Unplug;
        f.remaining = 1;
        break;
    }
    device->addFault(f);
}

void injectHid(const std::shared_ptr<SimHidFunction> &function, Fault fault, int skip)
{
    if (fault == Fault::Unplug) {
        function->unplugAfter(skip);
        return;
    }
    for (const auto kind : { SimHidTransfer::Output, SimHidTransfer::SetFeature,
             SimHidTransfer::GetFeature, SimHidTransfer::GetInput }) {
        function->injectFault(kind,
            fault == Fault::Timeout ? SimHidFault::Timeout : SimHidFault::ShortReply, -1, skip,
            kShortReportBytes);
    }
}

// Every block the card's firmware keeps, to tell whether a write reached it.
std::vector<std::vector<std::uint8_t>> firmwareBlocks(const SimMakerFirmware &firmware)
{
    std::vector<std::vector<std::uint8_t>> blocks;
    for (int selector = 1; selector <= 32; ++selector)
        blocks.push_back(firmware.block(static_cast<std::uint8_t>(selector)));
    return blocks;
}

// Where the logs of a card stand: the bus's request log and the report log of each HID function.
struct LogMark
{
    std::size_t requests = 0;
    std::vector<std::size_t> reports;
};

LogMark markLogs(const SimUsbBus &bus, const SimUsbDevice &device)
{
    LogMark mark;
    mark.requests = bus.requestLog().size();
    for (const auto &function : SimHidFunction::functionsOf(device))
        mark.reports.push_back(function->log().size());
    return mark;
}

// The transfers to `device` since `mark` that failed or came back short: a request that timed
// out, found the card gone or moved fewer bytes than asked; a HID transfer that got no answer, or
// a report fetched with nothing but its id.
std::size_t failedTransfersSince(
    const SimUsbBus &bus, const SimUsbDevice &device, const LogMark &mark)
{
    std::size_t failed = 0;
    const auto requests = bus.requestLog();
    for (std::size_t i = mark.requests; i < requests.size(); ++i) {
        const SimRequestRecord &request = requests[i];
        if (request.locationId == device.locationId() && request.result < request.length)
            ++failed;
    }
    const auto functions = SimHidFunction::functionsOf(device);
    for (std::size_t f = 0; f < functions.size() && f < mark.reports.size(); ++f) {
        const auto reports = functions[f]->log();
        for (std::size_t i = mark.reports[f]; i < reports.size(); ++i) {
            const SimHidRecord &report = reports[i];
            const bool fetched = report.kind == SimHidTransfer::GetFeature
                || report.kind == SimHidTransfer::GetInput;
            if (report.result < 0
                || (fetched && report.result <= static_cast<int>(kShortReportBytes)))
                ++failed;
        }
    }
    return failed;
}

class CardFaultsTest : public BackendFixture
{
protected:
    SimCard scalerCard(std::uint16_t productId, std::shared_ptr<SimScalerChip> &chip)
    {
        SimCard card;
        card.device = SimUsbDevice::create(SimScalerChip::describe(
            "RT" + std::to_string(productId), "Scaler card", 0x07CA, productId, { 1 }));
        chip = SimScalerChip::attach(*card.device);
        EXPECT_EQ(m_bus->add(card.device), 0);
        wyb::platform::VideoFunctionIdentity function;
        function.locationId = card.device->locationId();
        function.vendorId = 0x07CA;
        function.productId = productId;
        const std::string uniqueId = wyb::platform::usbVideoUniqueId(function);
        card.record.type = WYBSDK::Device::WybDeviceType::VideoSource;
        card.record.transport = WYBSDK::Device::WybTransportType::USB;
        card.record.id.setString(
            WYBSDK::Utility::encodeBase64("1994-" + std::to_string(productId) + "-RT").c_str());
        card.record.path.setString(
            wyb::platform::videoDevicePath(uniqueId, card.device->locationId()).c_str());
        return card;
    }

    // Public-controller families: the controller stays open across the call.
    template <class Model>
    Target hidFamily(const SimCard &card, std::function<int(WybWYBDeviceController &)> call,
        std::function<bool(Model &)> written)
    {
        auto model = SimHidFunction::find<Model>(*card.device);
        EXPECT_TRUE(model);
        std::shared_ptr<WybWYBDeviceController> controller = openPublic(card);
        Target t;
        t.device = card.device;
        t.call = [controller, call] { return call(*controller); };
        t.written = [model, written] { return written(*model); };
        t.inject = [model](Fault f, int skip) { injectHid(model, f, skip); };
        return t;
    }

    std::vector<std::pair<const char *, std::function<Target()>>> families()
    {
        return {
            { "camera controls",
                [this] {
                    auto card = addCard(0x1513, 3);
                    auto camera = std::shared_ptr<WYBSDK::Device::UVC::UVCCameraControl>(
                        WYBSDK::Device::UVC::UVCCameraControl::initWithLocationID(
                            card.device->locationId()));
                    EXPECT_TRUE(camera);
                    Target t;
                    t.device = card.device;
                    t.call = [camera] { return camera && camera->setGain(3) ? 0 : -1; };
                    t.written = [device = card.device] {
                        const auto gain = device->current(2, 0x04);
                        return !gain.empty() && gain[0] == 3;
                    };
                    t.inject
                        = [device = card.device](Fault f, int skip) { injectUsb(device, f, skip); };
                    return t;
                } },
            { "extension-unit blocks",
                [this] {
                    auto card = addCard(0x1513, 3);
                    auto xu = std::make_shared<WYBSDK::Device::UVC::LinuxXUControl>();
                    EXPECT_EQ(xu->openDevice(card.record), 0);
                    constexpr int kSelector = SimMakerFirmware::kNoiseReduction;
                    auto wanted = std::make_shared<std::vector<std::uint8_t>>(
                        card.firmware->block(kSelector));
                    EXPECT_FALSE(wanted->empty());
                    if (!wanted->empty())
                        (*wanted)[0] ^= 0x01;
                    Target t;
                    t.device = card.device;
                    t.call = [xu, wanted] {
                        std::vector<unsigned char> copy(wanted->begin(), wanted->end());
                        int size = 0;
                        const int rc = xu->getXUSize(kSelector, size);
                        if (rc != 0)
                            return rc;
                        return xu->setXU(kSelector, copy.data(), size);
                    };
                    t.written = [firmware = card.firmware, wanted] {
                        return firmware->block(kSelector) == *wanted;
                    };
                    t.inject
                        = [device = card.device](Fault f, int skip) { injectUsb(device, f, skip); };
                    return t;
                } },
            { "capture-card controller",
                [this] {
                    auto card = addCard(0x1513, 3);
                    std::shared_ptr<WYBDeviceControllerImpl> controller = open(card);
                    bool hdcp = false;
                    EXPECT_EQ(controller->getHDCPMode(hdcp), 0);
                    const auto before = firmwareBlocks(*card.firmware);
                    Target t;
                    t.device = card.device;
                    t.call = [controller, hdcp] { return controller->setHDCPMode(!hdcp); };
                    t.written = [firmware = card.firmware, before] {
                        return firmwareBlocks(*firmware) != before;
                    };
                    t.inject
                        = [device = card.device](Fault f, int skip) { injectUsb(device, f, skip); };
                    return t;
                } },
            { "scaler chip through chip I/O",
                [this] {
                    std::shared_ptr<SimScalerChip> chip;
                    auto card = scalerCard(0x1234, chip);
                    EXPECT_EQ(rtk_initialize(), 0);
                    EXPECT_EQ(rtk_setUVCExtension(), 0);
                    EXPECT_EQ(rtk_setDevice("RT4660", nullptr, -1, -1), 0);
                    EXPECT_EQ(rtk_openPort(), 0);
                    Target t;
                    t.device = card.device;
                    t.call = [] {
                        unsigned char reply[512] = {};
                        unsigned char led = 0x5A;
                        return rtk_sendATCommand(4, &led, reply, 1, 2);
                    };
                    t.written = [chip] { return chip->state().ledByte == 0x5A; };
                    t.inject
                        = [device = card.device](Fault f, int skip) { injectUsb(device, f, skip); };
                    t.release = [] {
                        rtk_closePort();
                        rtk_uninitialize_ex(true);
                    };
                    return t;
                } },
            { "scaler chip through the SDK",
                [this] {
                    std::shared_ptr<SimScalerChip> chip;
                    auto card = scalerCard(0x0535, chip);
                    auto state = chip->state();
                    state.features.setNumber(sc::kGetDefaultEdidTable, 5);
                    chip->setState(state);
                    std::shared_ptr<WybWYBDeviceController> controller = openPublic(card);
                    Target t;
                    t.device = card.device;
                    t.call = [controller] {
                        return controller->setHDMIVersion(WybHDMIVersion21At144);
                    };
                    t.written = [chip] {
                        return chip->state().features.number(sc::kGetDefaultEdidTable) == 0;
                    };
                    t.inject
                        = [device = card.device](Fault f, int skip) { injectUsb(device, f, skip); };
                    return t;
                } },
            { "LED companion",
                [this] {
                    std::shared_ptr<SimScalerChip> chip;
                    auto card = scalerCard(0x2553, chip);
                    return hidFamily<SimHidLedCompanion>(
                        card, [](WybWYBDeviceController &c) { return c.setLEDPatternSpeed(1); },
                        [](SimHidLedCompanion &m) { return m.effect().speedByte == 1; });
                } },
            { "EDID bridge import",
                [this] {
                    auto card = addCard(0x0553, 3);
                    const auto image = SimHidEdidBridge::sampleEdid({}, true);
                    return hidFamily<SimHidEdidBridge>(
                        card,
                        [image](WybWYBDeviceController &c) {
                            auto copy = image;
                            return c.importEDID(copy.data(), 256);
                        },
                        [image](SimHidEdidBridge &m) { return m.edid() == image; });
                } },
            { "EDID bridge restore",
                [this] {
                    auto card = addCard(0x0553, 3);
                    auto bridge = SimHidFunction::find<SimHidEdidBridge>(*card.device);
                    bridge->setEdid(SimHidEdidBridge::sampleEdid({}, false));
                    return hidFamily<SimHidEdidBridge>(
                        card,
                        [](WybWYBDeviceController &c) { return c.restoreEDIDDetailedTimings(); },
                        [](SimHidEdidBridge &m) { return m.restoreCount() > 0; });
                } },
            { "multi-port controller",
                [this] {
                    auto card = addCard(0x7500, 3, 1);
                    return hidFamily<SimHidMultiPortMcu>(
                        card,
                        [](WybWYBDeviceController &c) {
                            return c.setYadornSourceMode(static_cast<WybYadornSourceMode>(1));
                        },
                        [](SimHidMultiPortMcu &m) { return m.sourceByte() == 1; });
                } },
            { "register chip",
                [this] {
                    auto card = addCard(0x3132, 0);
                    return hidFamily<SimHidRegisterChip>(
                        card, [](WybWYBDeviceController &c) { return c.setHDCPMode(true); },
                        [](SimHidRegisterChip &m) {
                            return m.xdata(0x611C) == 0xFF && m.xdata(0x611D) == 0x96;
                        });
                } },
        };
    }
};

TEST_F(CardFaultsTest, EveryFamilyEndsInBoundedTimeAndReportsNoWriteItDidNotMake)
{
    // The time-outs and the protocols' waits pass in device time, so the run takes no seconds.
    VirtualTime deviceTime;
    CIoClock::setSource(deviceTime.chipClock());
    for (const auto &[family, make] : families()) {
        for (const Fault fault : { Fault::Timeout, Fault::ShortReply, Fault::Unplug }) {
            for (const int skip : kFaultPoints) {
                SCOPED_TRACE(std::string(family) + ", " + name(fault) + " after "
                    + std::to_string(skip) + " transfers");
                Target target = make();
                ASSERT_TRUE(target.device);
                target.inject(fault, skip);
                const LogMark before = markLogs(*m_bus, *target.device);
                const int rc = target.call();
                if (rc == 0) {
                    EXPECT_TRUE(target.written()) << "success reported for a lost write";
                }
                EXPECT_LE(failedTransfersSince(*m_bus, *target.device, before), kFailedTransfers)
                    << "failed transfers in one call: a retry loop";
                if (target.release)
                    target.release();
                m_bus->clear();
            }
        }
    }
    CIoClock::setSource({});
}

} // namespace
