// Chip resets and the console nudge: the bytes each reset sends, the connect values
// it hands the boot and ROM connections, and the confirmation through the mark
// register; the instance is connected over a pseudo-terminal.
#include "resets/CHwReset.h"
#include "instance/CIoInstance.h"
#include "ports/CPort.h"
#include "resets/CReset.h"
#include "MemoryProtocol.h"
#include "PtyPeer.h"

#include <gtest/gtest.h>

#include <QThread>

#include <memory>

namespace {

// Stored in the mark register and also given to the reset as the original value; finding it again
// after the reset is the confirmation.
constexpr unsigned int kOriginal = 0x12345678;

// Replaces the chip: register access comes from MemoryProtocol, while sent bytes and connect
// values are recorded for the tests.
class ResetProtocol : public MemoryProtocol
{
public:
    std::vector<std::string> sent;
    std::vector<int> connectValues;
    bool connectAnswers = true;

    // Stores the bytes with their length, since the frames contain zeros, and then calls the
    // CProtocol version directly, past MemoryProtocol.
    bool sendBytes(unsigned char *data, unsigned int length) override
    {
        sent.emplace_back(reinterpret_cast<char *>(data), length);
        return CProtocol::sendBytes(data, length);
    }
    // Only a parameter set holding both keys is taken as a connect setting; others pass through
    // and leave the last value in place.
    void setParam(const AArray &param) override
    {
        if (param.is_set("try_count") && param.is_set("enable-timeout"))
            m_lastTry = param["try_count"].toInt();
        CProtocol::setParam(param);
    }
    bool connect() override
    {
        // Records the value set most recently, so setParam must come before connect; without one
        // the entry is 0.
        connectValues.push_back(m_lastTry);
        return connectAnswers;
    }
    bool isConnect(bool) override { return true; }

private:
    int m_lastTry = 0;
};

// Members are destroyed in reverse order, so the peer outlives the instance that is connected to
// it.
struct Bench
{
    Bench()
        : io("reset")
    {
        io._SetConnectType(0);
        io.setCommPort(peer.path().c_str());
        chip = new ResetProtocol;
        // The instance takes the protocol over. The bench keeps a bare pointer for inspection and
        // never deletes it.
        io.adoptProtocol(chip);
        io._Connect();
        chip->setWord(CReset::kMarkRegister, kOriginal); // the reset happened
    }
    // Builds a fresh reset for each call on the same connected instance. A null status leaves
    // curStatus out altogether instead of passing an empty text.
    bool run(ENUM_RESET_TYPE type, const char *status, RTK_ChipStatus target, unsigned wait,
        AArray extra = AArray())
    {
        AArray p = extra;
        if (status)
            p.insert("curStatus", status);
        std::unique_ptr<CReset> r(CReset::factory(type, p));
        r->setIo(&io);
        // Equals what the constructor put into the mark register, so the confirmation succeeds
        // unless a test changes that register.
        r->setOriginalValue(kOriginal);
        return r->reset(target, wait);
    }
    PtyPeer peer;
    CIoInstance io;
    ResetProtocol *chip;
};

TEST(Reset, Factory)
{
    AArray p;
    // A type outside the known ones gives a null pointer, which callers have to check.
    EXPECT_EQ(CReset::factory(ENUM_RESET_TYPE(4), p), nullptr);
    std::unique_ptr<CReset> hw(CReset::factory(Reset_HW, p));
    EXPECT_NE(dynamic_cast<CHwReset *>(hw.get()), nullptr);
    EXPECT_EQ(CReset::statusIndex("BOOTCODE"), 1);
    EXPECT_EQ(CReset::statusIndex("Standby U2R(RX/TX)"), 14);
    // Unrecognised text maps to 15, the index after the last status checked above.
    EXPECT_EQ(CReset::statusIndex("something"), 15);
}

TEST(Reset, WatchdogTriggersTowardsTheFirmware)
{
    struct Case
    {
        ENUM_RESET_TYPE type;
        const char *status;
        // Passed as romPhyAddr. For ROM code it selects the address form: true gives 18062204,
        // false gives b8062204.
        bool romPhysical;
        std::string bytes; // empty: nothing sent
    };
    // The status picks the format and the type picks the value: 0x800000A5 for immediate, 0xFF for
    // overflow. The ROS frame is D1, the count 08, four address bytes, four value bytes and a
    // checksum that brings the sum to 0 modulo 256: the first ten add up to 0x2E2, so the last is
    // 0x1E. Its length is given because the literal contains zeros.
    const Case cases[] = {
        { Reset_Immediate, "ROS", true,
            std::string("\xD1\x08\xB8\x06\x22\x04\x80\x00\x00\xA5\x1E", 11) },
        { Reset_OverFlow, "bootcode", true, "mw.l 0x18062204 0x000000ff 1\r" },
        { Reset_OverFlow, "ROM code", false, "sb8062204\r000000ff\r" },
        { Reset_Immediate, "romcode", true, "s18062204\r800000a5\r" },
        { Reset_OverFlow, "HIF", true, "" },
    };
    for (const Case &c : cases) {
        Bench b;
        AArray extra;
        extra.insert("romPhyAddr", c.romPhysical);
        EXPECT_TRUE(b.run(c.type, c.status, RTK_ChipStatus(0), 100, extra)) << c.status;
        if (c.bytes.empty())
            EXPECT_TRUE(b.chip->sent.empty()) << c.status;
        else
            EXPECT_EQ(b.chip->sent, std::vector<std::string> { c.bytes }) << c.status;
        EXPECT_EQ(b.chip->stops, 1) << c.status; // the firmware is stopped after the wait
    }
}

TEST(Reset, ConnectValues)
{
    struct Case
    {
        ENUM_RESET_TYPE type;
        const char *status;
        int target;
        unsigned int wait;
        uint32_t value;
    };
    // The low 16 bits carry the time: 0 becomes 0x00C8 (200), 5000 is 0x1388, and the power-on
    // wait of 500 towards target 1 is raised to 0x07D0 (2000). 70000 is 0x11170 and keeps only
    // 0x1170. In the upper half only the first hex digit changes with type and status. The hif
    // case expects a plain 0.
    const Case cases[] = {
        { Reset_Immediate, "ROS", 2, 0, 0x9DD200C8 },
        { Reset_Immediate, "bootcode", 2, 0, 0xADD200C8 },
        { Reset_OverFlow, "hif", 2, 0, 0 },
        { Reset_OverFlow, "ROM code", 1, 5000, 0x0DD21388 },
        { Reset_POR, "ROS", 1, 500, 0x3DD207D0 },
        { Reset_POR, "ROS", 1, 70000, 0x3DD21170 },
        { Reset_POR, "bootcode", 2, 0, 0x3DD200C8 },
    };
    for (const Case &c : cases) {
        Bench b;
        b.io._SetSetStatusOption(2); // ROM connections are only made in ROM-code status
        EXPECT_TRUE(b.run(c.type, c.status, RTK_ChipStatus(c.target), c.wait)) << c.status;
        ASSERT_EQ(b.chip->connectValues.size(), 1u) << c.status;
        // Recorded as int, where values such as 0x9DD200C8 are negative, so the cast is needed for
        // the comparison.
        EXPECT_EQ(uint32_t(b.chip->connectValues[0]), c.value) << c.status;
    }
}

TEST(Reset, PowerOnWriteTowardsTheFirmware)
{
    AArray reg;
    // Given as 0x18001234 but sent as 0xB8001234 in both formats below.
    reg.insert("reg", 0x18001234);
    reg.insert("regValue", 1);
    Bench frame;
    EXPECT_TRUE(frame.run(Reset_POR, "ROS", RTK_ChipStatus(0), 10, reg));
    EXPECT_EQ(frame.chip->sent[0], std::string("\xD1\x08\xB8\x00\x12\x34\x00\x00\x00\x01\x28", 11));
    Bench text;
    EXPECT_TRUE(text.run(Reset_POR, "BOOT code", RTK_ChipStatus(0), 10, reg));
    EXPECT_EQ(text.chip->sent[0], "mw.l 0xb8001234 0x00000001 1\r");
    Bench rom;
    // In ROM code a power-on write is refused before anything is sent.
    EXPECT_FALSE(rom.run(Reset_POR, "romcode", RTK_ChipStatus(0), 10, reg));
    EXPECT_TRUE(rom.chip->sent.empty());
    Bench missing;
    // Without reg and regValue there is nothing to write, so the reset fails.
    EXPECT_FALSE(missing.run(Reset_POR, "ROS", RTK_ChipStatus(0), 10));
}

TEST(Reset, ConfirmationAndRefusals)
{
    Bench marker;
    marker.chip->setWord(CReset::kMarkRegister, 0xA5A5A5A5); // the marker survived
    EXPECT_FALSE(marker.run(Reset_Immediate, "ROS", RTK_ChipStatus(0), 10));

    Bench unreadable;
    // A mark register that cannot be read counts as no confirmation, not as success.
    unreadable.chip->failReads.insert(CReset::kMarkRegister);
    EXPECT_FALSE(unreadable.run(Reset_Immediate, "ROS", RTK_ChipStatus(0), 10));

    Bench b;
    EXPECT_FALSE(b.run(Reset_Immediate, nullptr, RTK_ChipStatus(0), 10)); // no curStatus
    EXPECT_FALSE(b.run(Reset_Immediate, "ROS", RTK_ChipStatus(5), 10)); // unknown target

    // Never given a port or protocol, so reset has to refuse before it uses either.
    CIoInstance idle("idle");
    AArray p;
    p.insert("curStatus", "ROS");
    std::unique_ptr<CReset> r(CReset::factory(Reset_Immediate, p));
    r->setIo(&idle);
    EXPECT_FALSE(r->reset(RTK_ChipStatus(0), 10)); // not connected
}

TEST(Reset, HardwareResetHoldsRtsLowThenStops)
{
    Bench b;
    EXPECT_TRUE(b.run(Reset_HW, "ROS", RTK_ChipStatus(0), 300));
    // RTS is still low once the reset has returned.
    EXPECT_FALSE(b.io._GetRTS());
    EXPECT_EQ(b.chip->stops, 1);

    Bench boot;
    // Connect is refused every time, so the reset must try again and still end in failure.
    boot.chip->connectAnswers = false;
    EXPECT_FALSE(boot.run(Reset_HW, "ROS", RTK_ChipStatus(1), 100));
    EXPECT_GE(boot.chip->connectValues.size(), 2u); // retried after a reconnect
}

TEST(Reset, ConsoleNudge)
{
    Bench b;
    // The prompt arrives in two pieces, with a colour sequence in front and a byte outside ASCII
    // that lines up with the dot in the pattern. Matching has to ignore case, skip the sequence
    // and join the pieces. The text is sent before connectReset is called, so input that is
    // already waiting must count.
    b.peer.say("\x1b[0mbo");
    QThread::msleep(5);
    b.peer.say("ot\xC3>");
    EXPECT_TRUE(b.io.connectReset(RTK_ChipStatus(0), "BOOT.>"));
    // The first bytes to reach the console are two carriage returns.
    EXPECT_TRUE(b.peer.waitFor([](const std::string &s) { return s.find("\r\r") == 0; }));

    Bench empty;
    // With no text to wait for the call succeeds although the console stays silent, even for
    // status 7.
    EXPECT_TRUE(empty.io.connectReset(RTK_ChipStatus(7), ""));

    Bench silent;
    // A console that never answers must end in failure, not in an endless wait.
    EXPECT_FALSE(silent.io.connectReset(RTK_ChipStatus(0), "never"));
}

} // namespace
