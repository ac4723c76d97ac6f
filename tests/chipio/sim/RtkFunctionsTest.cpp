// The exported functions drive a simulated card end to end.
#include "chipio/chipio.h"

#include "ScalerCardFixture.h"
#include "sim/SimNodeTable.h"

#include <QStringList>
#include <QtGlobal>

#include <cstring>

using wyb::platform::sim::SimScalerFault;

namespace {

// Drives the exported rtk_ functions against a simulated scaler card and checks their return
// codes, the reply bytes and what the chip recorded. Tests plug cards into the simulated bus with
// addCard; openCard then initialises the library, picks UVC extension access, selects the card and
// opens the port, in that order, before AT commands are sent. The functions take no handle, so the
// library's state is shared by the whole process. The destructor therefore forces it down whatever
// the reference count, and does so before the base destructor takes the bus away.
struct RtkFixture : ScalerCardFixture
{
    ~RtkFixture() override { rtk_uninitialize_ex(true); }

    // The serial alone picks the card: null and -1 leave the other criteria open. A failed
    // ASSERT_EQ returns only from this helper, so the calling test would go on without an open
    // port.
    void openCard(const char *serial)
    {
        ASSERT_EQ(rtk_initialize(), 0);
        ASSERT_EQ(rtk_setUVCExtension(), 0);
        ASSERT_EQ(rtk_setDevice(serial, nullptr, -1, -1), 0);
        ASSERT_EQ(rtk_openPort(), 0);
    }
};

} // namespace

TEST_F(RtkFixture, NothingWorksBeforeInitialise)
{
    unsigned char reply[512];
    // AT commands report failure with negative numbers because zero and above are reply lengths;
    // the other functions use positive error codes.
    EXPECT_EQ(rtk_sendATCommand(5, nullptr, reply, 0, 2), -2);
    EXPECT_EQ(rtk_isOpen(), 2);
    EXPECT_EQ(rtk_openPort(), 2);
    EXPECT_EQ(rtk_setCurrentDevice(""), 2);
    EXPECT_STREQ(rtk_getCurrentDeviceName(), "");
}

TEST_F(RtkFixture, ReferenceCountedLifecycle)
{
    ASSERT_EQ(rtk_initialize(), 0);
    ASSERT_EQ(rtk_initialize(), 0);
    // Two initialise calls need two releases: after the first the library is still up with its
    // port closed (3), after the second it is down (2).
    rtk_uninitialize();
    EXPECT_EQ(rtk_isOpen(), 3) << "one reference remains";
    rtk_uninitialize();
    EXPECT_EQ(rtk_isOpen(), 2);
    ASSERT_EQ(rtk_initialize(), 0);
    ASSERT_EQ(rtk_initialize(), 0);
    rtk_uninitialize_ex(true);
    EXPECT_EQ(rtk_isOpen(), 2);
}

TEST_F(RtkFixture, SelectsByNameSerialOrPort)
{
    addCard("SN-A", "First", 0x07CA, 0x1111, {1});
    addCard("SN-B", "Second \xE4\xB8\xAD", 0x07CA, 0x2222, {3});
    ASSERT_EQ(rtk_initialize(), 0);
    ASSERT_EQ(rtk_setUVCExtension(), 0);

    EXPECT_EQ(rtk_setCurrentDevice(""), 0);
    EXPECT_STREQ(rtk_getCurrentDeviceName(), "First");
    EXPECT_EQ(rtk_setCurrentDevice("card on port3"), 0);
    EXPECT_STREQ(rtk_getCurrentDeviceName(), "Second ") << "cut at the first unit above 255";
    // The serial is matched without regard to case: "sn-a" finds SN-A.
    EXPECT_EQ(rtk_setCurrentDevice("sn-a"), 0);
    EXPECT_STREQ(rtk_getCurrentDeviceName(), "First");
    EXPECT_EQ(rtk_setCurrentDevice("nobody"), 4);
    EXPECT_EQ(rtk_setDevice(nullptr, nullptr, 0x07CA, 0x2222), 0);
    EXPECT_STREQ(rtk_getCurrentDeviceName(), "Second ");
    // All given criteria must fit the same card. SN-A and product 0x2222 both exist here, but on
    // different cards.
    EXPECT_EQ(rtk_setDevice("SN-A", nullptr, -1, 0x2222), 4);
}

TEST_F(RtkFixture, NoCardMeansNoSelection)
{
    ASSERT_EQ(rtk_initialize(), 0);
    ASSERT_EQ(rtk_setUVCExtension(), 0);
    EXPECT_EQ(rtk_setDevice(nullptr, nullptr, -1, -1), 4);
    EXPECT_EQ(rtk_setCurrentDevice(""), 4);
}

TEST_F(RtkFixture, AtCommandsReachTheChip)
{
    auto chip = addCard("SN1", "Card", 0x07CA, 0x1234, {1});
    openCard("SN1");
    EXPECT_EQ(rtk_isOpen(), 0);

    unsigned char reply[512] = {};
    unsigned char led = 0x5A;
    EXPECT_EQ(rtk_sendATCommand(4, &led, reply, 1, 2), 0);
    EXPECT_EQ(chip->state().ledByte, 0x5A);
    EXPECT_EQ(rtk_sendATCommand(5, nullptr, reply, 0, 2), 1);
    EXPECT_EQ(reply[0], 0x5A);
    // The last byte brings the frame's sum to zero modulo 256: 0xA2 + 0x06 + 5 = 0xAD, and 0xAD +
    // 0x53 = 0x100.
    EXPECT_EQ(chip->state().frames.back(),
              (std::vector<std::uint8_t>{0xA2, 0x06, 0, 0, 5, 0, 0, 0, 0x53}));

    // The result counts four bytes ahead of the text plus the 15 characters of the name.
    EXPECT_EQ(rtk_sendATCommand(80, nullptr, reply, 0, 1), 4 + 15);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(reply) + 4, 15), "Sim Scaler Chip");

    EXPECT_EQ(rtk_sendATCommand(77, nullptr, reply, 0, 2), -1) << "unknown command is refused";

    auto state = chip->state();
    state.bulkReplyLength = 600;
    chip->setState(state);
    EXPECT_EQ(rtk_sendATCommand(200, nullptr, reply, 0, 0), -1) << "600 bytes do not fit 512";
    std::vector<unsigned char> big(1024);
    EXPECT_EQ(rtk_sendATCommandEx(200, nullptr, big.data(), 0, 0, 1024), 600);
    // The bulk reply carries each byte's offset modulo 256, so offset 599 holds 87.
    EXPECT_EQ(big[599], (unsigned char)599);

    EXPECT_EQ(rtk_closePort(), 0);
    EXPECT_EQ(rtk_isOpen(), 3);
    EXPECT_EQ(rtk_sendATCommand(5, nullptr, reply, 0, 2), -1);
}

namespace {

// Global because a Qt message handler is a plain function pointer and cannot capture a test's
// local list.
QStringList gWarnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        gWarnings << text;
}

} // namespace

TEST_F(RtkFixture, EachAtCommandDetachesTheVideoDriverOnceAndNeverWhileStreaming)
{
    auto chip = addCard("SN1", "Card", 0x07CA, 0x1234, { 1 });
    openCard("SN1");
    const auto &card = devices.back();
    unsigned char reply[512] = {};
    unsigned char led = 0x33;

    // The frame, its length handshake and the reply are one run: one detach, bound after.
    const int before = card->driverDetaches();
    ASSERT_EQ(rtk_sendATCommand(4, &led, reply, 1, 2), 0);
    EXPECT_EQ(card->driverDetaches(), before + 1);
    EXPECT_FALSE(card->driverDetached());
    EXPECT_EQ(chip->state().ledByte, 0x33);
    for (const auto &record : bus->requestLog())
        EXPECT_GE(record.result, 0) << "no request was refused on the way";

    // Another program streams from the card: nothing is sent, and the log says why.
    wyb::platform::sim::SimNodeTable::instance().setBusy(card->locationId(), true);
    const auto frames = chip->state().frames.size();
    gWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    led = 0x44;
    EXPECT_EQ(rtk_sendATCommand(4, &led, reply, 1, 2), -1);
    qInstallMessageHandler(previous);
    // The node table is one object for the process, so a busy mark left behind would reach later
    // tests.
    wyb::platform::sim::SimNodeTable::instance().setBusy(card->locationId(), false);
    EXPECT_EQ(chip->state().frames.size(), frames);
    EXPECT_EQ(chip->state().ledByte, 0x33);
    EXPECT_EQ(card->driverDetaches(), before + 1);
    ASSERT_EQ(gWarnings.size(), 1);
    EXPECT_TRUE(gWarnings[0].contains(QStringLiteral("in use by another program")))
        << gWarnings[0].toStdString();
}

TEST_F(RtkFixture, ChipFaults)
{
    auto chip = addCard("SN1", "Card", 0x07CA, 0x1234, {1});
    openCard("SN1");
    unsigned char reply[512];
    struct Case
    {
        SimScalerFault fault;
        int count;
        int result;
    } cases[] = {
        {SimScalerFault::BadLrc, 1, -1},       {SimScalerFault::WrongTypeByte, 3, -1},
        {SimScalerFault::WrongTypeByte, 1, 1}, {SimScalerFault::Silence, 3, -1},
        {SimScalerFault::Silence, 2, 1},       {SimScalerFault::ChipError, 1, -1},
        {SimScalerFault::ShortWrite, 1, -1},
    };
    // A wrong type byte or silence is retried up to three attempts: silence twice still gives the
    // one-byte reply, three times gives -1. A bad LRC, a chip error or a short write fails at its
    // first occurrence.
    for (const Case &c : cases) {
        chip->setFault(c.fault, c.count);
        EXPECT_EQ(rtk_sendATCommand(5, nullptr, reply, 0, 2), c.result)
            << int(c.fault) << "x" << c.count;
        // Clears faults the command did not use up, so that they cannot spill into the next case.
        chip->setFault(SimScalerFault::None, 0);
    }
    chip->setFault(SimScalerFault::LateReply, 1, std::chrono::milliseconds(500));
    EXPECT_EQ(rtk_sendATCommand(5, nullptr, reply, 0, 2), 1) << "within the 2 s deadline";
}

TEST_F(RtkFixture, OtherFunctionsReportTheirFailures)
{
    ASSERT_EQ(rtk_initialize(), 0);
    EXPECT_EQ(rtk_burnToFlash("/tmp/none.bin", nullptr), 16);
    EXPECT_EQ(rtk_readRbus(0x18000000, nullptr), 8);
    EXPECT_EQ(rtk_enterDebugMode(), 7);
    // Each image byte holds its offset modulo 256, which ties a version byte to its source: offset
    // 3124 gives 52. That offset needs 3125 bytes, so an image of 3124 is refused with 10.
    std::vector<unsigned char> image(3125);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (unsigned char)i;
    unsigned char version[15] = {};
    EXPECT_EQ(rtk_get_HDCP_Version_ByFile(image.data(), 3124, version), 10);
    EXPECT_EQ(rtk_get_HDCP_Version_ByFile(image.data(), 3125, version), 0);
    EXPECT_EQ(version[0], 32);
    EXPECT_EQ(version[5], (unsigned char)1056);
    EXPECT_EQ(version[14], (unsigned char)3124);
}
