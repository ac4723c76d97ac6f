// Extension-unit port against the simulated card: listing, selection, requests.
#include "ScalerCardFixture.h"
#include "VirtualTime.h"
#include "instance/CIoClock.h"
#include "ports/CUVCExtensionPort.h"
#include "protocols/CRosRTD2801Protocol.h"

#include <wybplatform/UsbHost.h>

#include <cerrno>
#include <functional>
#include <string>
#include <utility>

using wyb::platform::sim::SimFault;
using wyb::platform::sim::SimRequestRecord;

namespace {

// Picks the requests to unit 4 with the given selector, in the order they were made. It covers all
// cards on the bus since the log was last cleared.
std::vector<SimRequestRecord> requestsTo(const std::shared_ptr<wyb::platform::sim::SimUsbBus> &bus,
                                         int selector)
{
    std::vector<SimRequestRecord> out;
    for (const SimRequestRecord &r : bus->requestLog())
        if (r.unit == 4 && r.selector == selector)
            out.push_back(r);
    return out;
}

// The three keys that together name a card; the serial number is compared without regard to case.
AArray selection(const char *serial, int vid, int pid)
{
    AArray a;
    a.insert("usb-serialNum", serial);
    a.insert("usb-vid", vid);
    a.insert("usb-pid", pid);
    return a;
}

} // namespace

TEST_F(ScalerCardFixture, ListsOnlyCompleteDevices)
{
    // With no usable card the list is not empty but holds one incomplete entry, so callers must
    // check isComplete and not the size.
    EXPECT_EQ(QextUVCPort::findDevices(QString()).size(), 1);
    EXPECT_FALSE(QextUVCPort::findDevices(QString()).first().isComplete());

    addCard("SN1", "Card", 0x07CA, 0x1234, {1, 3});
    // Has no serial number and therefore must not appear in the list.
    addCard("", "NoSerial", 0x07CA, 0x1235, {2});
    const auto list = QextUVCPort::findDevices(QString());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].serialNum, QStringLiteral("SN1"));
    // The last element of the port path {1, 3}; the location text spells out the whole path.
    EXPECT_EQ(list[0].port, 3);
    EXPECT_EQ(list[0].location, QStringLiteral("[BUS1]->Port1->Port3"));
    // Stays -1 even for a card that was found, so in a listing it does not mean missing.
    EXPECT_EQ(list[0].index, -1);
}

TEST_F(ScalerCardFixture, SelectsBySerialIgnoringCaseAndMergesLaterKeys)
{
    addCard("ABC1", "Card", 0x07CA, 0x1234, {1});
    CUVCExtensionPort port;
    // Found in spite of the different case, and the port then reports the card's own spelling.
    port.setParam(selection("abc1", 0x07CA, 0x1234));
    EXPECT_EQ(port.getPortInfo().serialNum, QStringLiteral("ABC1"));

    AArray rts;
    rts.insert("rts", true);
    // Carries no selection keys, so the card chosen before must stay chosen.
    port.setParam(rts);
    EXPECT_EQ(port.getPortInfo().serialNum, QStringLiteral("ABC1"));
    EXPECT_TRUE(port.open());
    // Opening an open port and closing a closed one both succeed.
    EXPECT_TRUE(port.open());
    EXPECT_TRUE(port.close());
    EXPECT_TRUE(port.close());

    CUVCExtensionPort other;
    other.setParam(selection("ZZZ", 0x07CA, 0x1234));
    EXPECT_EQ(other.getPortInfo().index, -1);
    // The failed selection shows up at open, with the reason in the error text.
    EXPECT_FALSE(other.open());
    EXPECT_TRUE(other.port()->errorString().contains(QStringLiteral("Fail to find")));
}

TEST_F(ScalerCardFixture, WriteSendsLengthThenFrameAndReadKeepsTheRest)
{
    auto chip = addCard("SN1", "Card", 0x07CA, 0x1234, {1});
    CUVCExtensionPort port;
    port.setParam(selection("SN1", 0x07CA, 0x1234));
    ASSERT_TRUE(port.open());

    std::vector<unsigned char> frame(300, 0);
    EXPECT_EQ(port.write(frame.data(), 300), 300);
    const auto lengths = requestsTo(bus, 2);
    ASSERT_EQ(lengths.size(), 1u);
    // 300 is 0x012C, sent low byte first on selector 2 before the frame itself goes out on
    // selector 1.
    EXPECT_EQ(lengths[0].data, (std::vector<std::uint8_t>{0x2C, 0x01}));
    ASSERT_EQ(requestsTo(bus, 1).size(), 1u);
    EXPECT_EQ(requestsTo(bus, 1)[0].length, 300);

    // A complete AT frame gets a reply of 6 bytes (LED byte query, one payload byte).
    unsigned char query[] = {0xA2, 0x06, 0, 0, 5, 0, 0, 0, 0x53};
    bus->clearRequestLog();
    port.purgeBuffer(CPort::PurgeAll);
    // The nine bytes add up to 0x100, so their low byte is 0, which completes the frame's
    // checksum.
    EXPECT_EQ(port.write(query, sizeof query), int(sizeof query));
    unsigned char buffer[16] = {};
    // The whole reply of 6 bytes is fetched here and 2 are kept. The next read takes one of them.
    // Asking for 16 with only one kept goes to the device, gets nothing and leaves that byte for
    // the last read.
    EXPECT_EQ(port.read(buffer, 4), 4);
    EXPECT_EQ(buffer[0], 0xA2);
    EXPECT_EQ(port.read(buffer, 1), 1) << "served from what was kept";
    EXPECT_EQ(port.read(buffer, 16), 0) << "the device has nothing new: the rest stays buffered";
    EXPECT_EQ(port.read(buffer, 1), 1);

    chip->setFault(wyb::platform::sim::SimScalerFault::ShortWrite, 1);
    // A short transfer is reported as 0, not as the number of bytes that did go through.
    EXPECT_EQ(port.write(query, sizeof query), 0);
    EXPECT_EQ(port.error().code, 5);
    EXPECT_NE(port.error().detail.find("Failed to write all the data to port 1,name 'Card'"),
              std::string::npos);
}

TEST_F(ScalerCardFixture, LongRepliesAreFetchedWhole)
{
    auto chip = addCard("SN1", "Card", 0x07CA, 0x1234, {1});
    auto state = chip->state();
    // Payload only: the reply adds 5 bytes around it, as in the 6 byte answer to the one byte
    // query, so 1500 is read as 1505.
    state.bulkReplyLength = 1500;
    chip->setState(state);
    CUVCExtensionPort port;
    port.setParam(selection("SN1", 0x07CA, 0x1234));
    ASSERT_TRUE(port.open());
    unsigned char query[] = {0xA0, 0x06, 0, 0, 200, 0, 0, 0, 0};
    // Makes the frame add up to 0 modulo 256: 0xA0 + 0x06 + 200 is 0x16E, so the last byte is
    // 0x92.
    query[8] = (unsigned char)(0u - (0xA0 + 0x06 + 200));
    ASSERT_EQ(port.write(query, sizeof query), int(sizeof query));
    std::vector<unsigned char> buffer(2000);
    // One read returns the whole reply although the caller's buffer is larger.
    EXPECT_EQ(port.read(buffer.data(), 2000), 1505);
}

// A card whose answer to the reply's length request fails (a stall, a time-out, a short answer)
// or that leaves during it will bring no reply. The exchange ends that try at once and sends the
// frame again or gives up: it asks for the length once per frame sent, never again and again
// until the reply's deadline, and no try waits out its budget for a reply.
TEST_F(ScalerCardFixture, AFailedReplyLengthEndsTheWaitForTheReply)
{
    // Program and simulated cards share this clock, so waits move virtual time forward and can be
    // measured exactly. It has to be installed before the protocol starts waiting.
    VirtualTime deviceTime;
    CIoClock::setSource(deviceTime.chipClock());
    constexpr int kLengthSelector = 2;
    constexpr int kFrameSelector = 1;
    // Waits allowed beside the time-outs the card costs: the pauses between tries, never a
    // reply budget (the AP tables' shortest is 500 ms).
    constexpr std::int64_t kPausesMs = 500;
    // What one timed-out request costs on the virtual clock; it is subtracted below because that
    // wait belongs to the card, not to the retry logic.
    constexpr int kUsbTimeoutMs = 1000;

    // Each entry turns its result into true for success, so one check fits all three; the AT
    // command signals failure with a negative number.
    const std::pair<const char *, std::function<bool(CRosRTD2801Protocol &)>> operations[] = {
        { "AT command",
            [](CRosRTD2801Protocol &p) {
                unsigned char payload[] = { 4, 0, 0, 0, 0x5A };
                unsigned char reply[512] = {};
                return p._sendATCommand(payload, sizeof payload, reply, AT_COMMAND_TYPE_2) >= 0;
            } },
        { "AP table read",
            [](CRosRTD2801Protocol &p) {
                unsigned char out[8] = {};
                return p.ReadAPTable(1, 0, 1, 5, 0, 0, out);
            } },
        { "AP table write",
            [](CRosRTD2801Protocol &p) {
                unsigned char data[4] = { 1, 2, 3, 4 };
                return p.WriteAPTable(1, 0, 1, 4, 0, 0, data, false);
            } },
    };
    const struct
    {
        const char *name;
        SimFault::Kind kind;
        int value;
    } faults[] = {
        { "stall", SimFault::Kind::Stall, 6 },
        { "time-out", SimFault::Kind::Timeout, 0 },
        { "short answer", SimFault::Kind::WrongLength, 1 },
        { "unplug", SimFault::Kind::Unplug, 0 },
    };

    // Gives every case its own serial number and port. Earlier cards stay on the bus, and a
    // repeated serial could select one that still carries a fault.
    int cardNumber = 0;
    for (const auto &[operation, run] : operations) {
        for (const auto &fault : faults) {
            SCOPED_TRACE(std::string(operation) + ", " + fault.name);
            const std::string serial = "SN" + std::to_string(++cardNumber);
            addCard(serial, "Card", 0x07CA, 0x1234, { cardNumber });
            const auto card = devices.back();
            CUVCExtensionPort port;
            port.setParam(selection(serial.c_str(), 0x07CA, 0x1234));
            ASSERT_TRUE(port.open());
            CRosRTD2801Protocol protocol(&port);
            protocol.setIgnoreStopRun(true);

            SimFault f;
            f.kind = fault.kind;
            f.unit = 4;
            // Only reads of the length on this selector fail. Sending the length and the frame
            // still works, so each try gets as far as waiting for its reply.
            f.selector = kLengthSelector;
            f.request = wyb::platform::kUvcGetCur;
            f.value = fault.value;
            // A card can leave only once, while the other faults have to stay in force so that
            // every retry meets them too.
            f.remaining = fault.kind == SimFault::Kind::Unplug ? 1 : -1;
            card->addFault(f);
            // Leaves out the requests made while opening, so the counts below belong to the
            // exchange alone.
            bus->clearRequestLog();
            const std::int64_t start = deviceTime.now();
            testing::internal::CaptureStdout();
            EXPECT_FALSE(run(protocol));
            testing::internal::GetCapturedStdout();
            const std::int64_t waited = deviceTime.now() - start;

            int lengthReads = 0;
            int framesSent = 0;
            int timedOut = 0;
            for (const SimRequestRecord &r : bus->requestLog()) {
                // The log covers the whole bus, so requests to other cards and units are left out
                // of the counts.
                if (r.locationId != card->locationId() || r.unit != 4)
                    continue;
                if (r.request == wyb::platform::kUvcGetCur && r.selector == kLengthSelector)
                    ++lengthReads;
                if (r.request == wyb::platform::kUvcSetCur && r.selector == kFrameSelector)
                    ++framesSent;
                if (r.result == -ETIMEDOUT)
                    ++timedOut;
            }
            // Without this the next check would also pass for a run that sent nothing at all.
            EXPECT_GE(framesSent, 1);
            EXPECT_LE(lengthReads, framesSent) << "the length asked again after it failed";
            // With three timed-out requests, for example, 3000 ms are taken off and the rest must
            // stay under 500 ms, which leaves no room for a reply budget.
            EXPECT_LT(waited - timedOut * kUsbTimeoutMs, kPausesMs)
                << "a try waited for a reply after its port failed";
        }
    }
    // The source is shared by the whole program while deviceTime ends with this test, so it has to
    // be reset before later tests use the clock.
    CIoClock::setSource({});
}
