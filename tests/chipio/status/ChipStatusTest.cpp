// Chip status: detecting which code answers and moving the chip to firmware, boot
// code or ROM code, against a scripted chip whose consoles answer over a
// pseudo-terminal and whose resets really move it (and restore the mark register).
#include "instance/CIoInstance.h"
#include "protocols/CProtocol.h"
#include "resets/CReset.h"
#include "MemoryProtocol.h"
#include "PtyPeer.h"

#include <wybplatform/Delays.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks how an I/O instance finds out which code a chip is running and moves it to another. The
// chip's condition is one number owned by Bench: the pseudo-terminal peer reads it to choose a
// prompt, and StatusChip changes it when a reset or connection takes effect. Tests call
// currentStatus or move, then compare that number with the selected status, the recorded connect
// values and the register writes.
constexpr unsigned int kOriginal = 0x12345678;
constexpr unsigned int kWatchdogFirst = 0x18060100;
constexpr unsigned int kWatchdogLast = 0x1806013C;
constexpr unsigned int kWatchdogCountRegister = 0x18062210;
constexpr int kSilent = 15;

// The chip's code: 0 firmware (answers stop), 1 boot code and 2 ROM code (answer
// their console prompts), 15 nothing at all. A watchdog trigger boots the firmware;
// a boot or ROM connection lands in the code the instance selected. Either restores
// the mark register, as a real reset does.
class StatusChip : public MemoryProtocol
{
public:
    explicit StatusChip(std::atomic<int> &state)
        : m_state(state)
    {
        setWord(CReset::kMarkRegister, kOriginal);
    }

    // Bytes made up only of carriage returns are nudges for a prompt and leave the chip where it
    // is. Anything else counts as a watchdog trigger and lands in the firmware, as
    // "s18062204\r000000ff\r" does.
    bool sendBytes(unsigned char *data, unsigned int length) override
    {
        const std::string bytes(reinterpret_cast<char *>(data), length);
        sent.push_back(bytes);
        if (bytes.find_first_not_of('\r') != std::string::npos)
            land(0);
        return CProtocol::sendBytes(data, length);
    }
    // Takes the connect value only from a set that holds both try_count and enable-timeout;
    // connect() later records it.
    void setParam(const AArray &param) override
    {
        if (param.is_set("try_count") && param.is_set("enable-timeout"))
            m_lastTry = param["try_count"].toInt();
        CProtocol::setParam(param);
    }
    bool connect() override
    {
        // Recorded before the refusal check, so a connection the chip does not answer is listed
        // too.
        connectValues.push_back(uint32_t(m_lastTry));
        if (!connectAnswers)
            return false;
        land(setStatus());
        return true;
    }
    bool isConnect(bool) override { return m_state == 1 || m_state == 2; }
    // Only running firmware can be stopped, but every attempt is counted, which lets a test see
    // that the firmware was asked.
    bool stop(bool) override
    {
        ++stops;
        m_stopped = m_state == 0;
        return m_stopped;
    }

    std::vector<std::string> sent;
    std::vector<uint32_t> connectValues;
    bool connectAnswers = true;
    bool resets = true; // false: the chip ignores every reset
    unsigned int original = kOriginal;

private:
    // The new state and the restored mark register go together, so a marker that vanished means a
    // reset took place. With resets off neither changes and the marker stays in the register.
    void land(int status)
    {
        if (!resets)
            return;
        m_state = status;
        setWord(CReset::kMarkRegister, original);
    }

    std::atomic<int> &m_state;
    int m_lastTry = 0;
};

struct Bench
{
    explicit Bench(int initial)
        : state(initial)
        , peer([this](std::string &inbox) {
            // A prompt is sent only after a carriage return, and the inbox is emptied each time,
            // so one nudge is not answered twice.
            const bool nudged = inbox.find('\r') != std::string::npos;
            inbox.clear();
            if (!nudged)
                return std::string();
            if (state == 1)
                return std::string("\r\nRealtek> ");
            if (state == 2)
                return std::string("\r\nd/g/c> ");
            return std::string();
        })
        , io("status")
    {
        wyb::platform::Delays::setScale(0.01);
        io._SetConnectType(0);
        io.setCommPort(peer.path().c_str());
        // The pointer is kept to inspect the chip after it has been handed to the instance; Bench
        // does not delete it.
        chip = new StatusChip(state);
        io.adoptProtocol(chip);
        io._Connect();
    }

    bool move(const std::string &options, std::string *out = nullptr)
    {
        // Failure messages go to standard output, so it is captured around the call and handed
        // back on request.
        testing::internal::CaptureStdout();
        const bool r = io.connectToSetStatus(options.c_str());
        const std::string text = testing::internal::GetCapturedStdout();
        if (out)
            *out = text;
        return r;
    }
    std::vector<MemoryProtocol::Access> writesTo(unsigned int first, unsigned int last) const
    {
        std::vector<MemoryProtocol::Access> out;
        for (const MemoryProtocol::Access &a : chip->writes())
            if (a.address >= first && a.address <= last)
                out.push_back(a);
        return out;
    }

    // Declared first so that it exists before the peer and the chip refer to it and is destroyed
    // after both.
    std::atomic<int> state;
    PtyPeer peer;
    CIoInstance io;
    StatusChip *chip = nullptr;
};

TEST(ChipStatus, CurrentStatusFindsTheCodeThatAnswers)
{
    struct Case
    {
        int chip;
        int detected;
        int selectedAfter;
    };
    // When nothing answers, detection reports 15, but the selected status is left at ROM code (2),
    // not at 15.
    const Case cases[] = {
        { 0, 0, 0 },
        { 1, 1, 1 },
        { 2, 2, 2 },
        { kSilent, 15, 2 },
    };
    for (const Case &c : cases) {
        Bench b(c.chip);
        ASSERT_TRUE(b.peer.ok());
        EXPECT_EQ(b.io.currentStatus(), c.detected) << "chip " << c.chip;
        EXPECT_EQ(b.io._GetSetStatus(), c.selectedAfter) << "chip " << c.chip;
        EXPECT_EQ(b.chip->stops, 1) << "the firmware is always asked first";
    }
}

TEST(ChipStatus, MovesTheChipByTargetAndResetType)
{
    struct Case
    {
        int chip;
        const char *options;
        int target;
        std::vector<uint32_t> connects; // connect values handed to boot/ROM connections
        std::string trigger;            // last bytes sent, when the reset sends any
        bool clearsWatchdog;
        unsigned int watchdogCount;     // 0: the watchdog is not started
        const char *curStatus;
    };
    // The low 16 bits of the long connect values carry a time: 5000 gives 0x1388, no timeout gives
    // 0x00C8 (200), and por with 100 gives 0x07D0 (2000). The top digit follows the reset type: 9
    // immediate, 2 overflow, 3 por. With no reset type, or with watchdog, the value is a plain 10.
    // Names are matched in either case, with or without the space.
    const Case cases[] = {
        { 0, "{}", 2, { 10 }, "", false, 0, "ROS" },
        { 0, R"({"desStatus": "ROM code", "resetType": "immediate"})", 2, { 0x9DD200C8 }, "",
            true, 0, "ROS" },
        { 0, R"({"desStatus": "BOOT CODE", "resetType": "Immediate", "timeout": 5000})", 1,
            { 0x9DD21388 }, "", true, 0, "ROS" },
        { 1, R"({"desStatus": "U2R", "resetType": "OverFlow"})", 2, { 0x2DD200C8 }, "", true,
            1026000, "BOOT code" },
        { 2, R"({"desStatus": "ros", "resetType": "overflow", "timeout": 20})", 0, {},
            "s18062204\r000000ff\r", false, 1350000, "ROM code" },
        { 0, R"({"resetType": "por", "desStatus": "bootcode", "timeout": 100})", 1,
            { 0x3DD207D0 }, "", false, 0, "ROS" },
        { 1, R"({"resetType": "watchdog", "desStatus": "romcode"})", 2, { 10 }, "", false, 0,
            "BOOT code" },
    };
    for (const Case &c : cases) {
        Bench b(c.chip);
        EXPECT_TRUE(b.move(c.options)) << c.options;
        EXPECT_EQ(b.io._GetSetStatus(), c.target) << c.options;
        EXPECT_EQ(b.state.load(), c.target) << "the chip landed in the target: " << c.options;
        EXPECT_EQ(b.chip->connectValues, c.connects) << c.options;
        // Only the move to firmware ends with bytes sent to trigger it; boot and ROM code are
        // reached by connecting.
        if (!c.trigger.empty()) {
            EXPECT_EQ(b.chip->sent.back(), c.trigger) << c.options;
        }
        // The range holds (0x3C / 4) + 1 = 16 words, and each must be written with four zero
        // bytes.
        const auto cleared = b.writesTo(kWatchdogFirst, kWatchdogLast);
        EXPECT_EQ(cleared.size(), c.clearsWatchdog ? 16u : 0u) << c.options;
        for (const MemoryProtocol::Access &a : cleared)
            EXPECT_EQ(a.bytes, std::vector<unsigned char>(4, 0)) << c.options;
        if (c.watchdogCount) {
            EXPECT_EQ(b.chip->word(kWatchdogCountRegister), c.watchdogCount) << c.options;
        } else {
            // Looks for the absence of any write, since a count of zero in the register would not
            // prove that.
            EXPECT_TRUE(b.writesTo(kWatchdogCountRegister, kWatchdogCountRegister).empty())
                << c.options;
        }
        // The protocol is told where the chip was before the move, and gets romPhyAddr only when
        // it started in ROM code.
        const AArray handed = b.chip->connectStatusParam();
        EXPECT_EQ(handed["curStatus"].toString(), c.curStatus) << c.options;
        EXPECT_EQ(handed.is_set("romPhyAddr"), c.chip == 2) << c.options;
    }
}

TEST(ChipStatus, MarkerDiffersFromWhatTheRegisterHeld)
{
    struct Case
    {
        unsigned int original;
        std::vector<unsigned char> marker;
    };
    // The marker is all ones unless the register already held that, in which case the lowest bit
    // is cleared. Without a difference, the register getting its old value back could not be told
    // from the marker still standing.
    const Case cases[] = {
        { 0xFFFFFFFF, { 0xFF, 0xFF, 0xFF, 0xFE } },
        { 0x00000000, { 0xFF, 0xFF, 0xFF, 0xFF } },
        { 0xFFFFFFFE, { 0xFF, 0xFF, 0xFF, 0xFF } },
    };
    for (const Case &c : cases) {
        Bench b(0);
        // Both are needed: setWord sets what is read before the marker is written, while original
        // is what a reset puts back.
        b.chip->original = c.original;
        b.chip->setWord(CReset::kMarkRegister, c.original);
        EXPECT_TRUE(b.move(R"({"resetType": "immediate"})")) << std::hex << c.original;
        const auto marks = b.writesTo(CReset::kMarkRegister, CReset::kMarkRegister);
        ASSERT_FALSE(marks.empty());
        EXPECT_EQ(marks.front().bytes, c.marker) << std::hex << c.original;
    }
}

TEST(ChipStatus, ASilentChipIsReachedOnlyByTheHardwareReset)
{
    // No console or firmware answers, so curStatus is handed over empty and the connection itself
    // has to bring the chip to boot code.
    Bench b(kSilent);
    EXPECT_TRUE(b.move(R"({"desStatus": "BOOT code", "timeout": 500})"));
    EXPECT_EQ(b.state.load(), 1);
    EXPECT_EQ(b.chip->connectStatusParam()["curStatus"].toString(), "");
}

TEST(ChipStatus, FailuresStopTheMoveWithTheirMessage)
{
    struct Case
    {
        int chip;
        const char *options;
        std::function<void(StatusChip &)> fault;
        const char *message; // empty: a silent failure
    };
    // The messages are compared as literal text, so changing their wording or spelling in the code
    // fails these cases. In the last case the chip ignores the reset, and the false result is the
    // only sign of it.
    const Case cases[] = {
        { kSilent, R"({"resetType": "POR"})", {}, "not suppport current status!\n" },
        { kSilent, R"({"resetType": "overflow"})", {}, "not suppport current status!\n" },
        { kSilent, R"({"timeout": 30})", [](StatusChip &c) { c.connectAnswers = false; },
            "connect romcode fail by hw reset!\n" },
        { 0, "{}", [](StatusChip &c) { c.failReads.insert(CReset::kMarkRegister); },
            "read WDOG interrupt fail\n" },
        { 0, "{}", [](StatusChip &c) { c.failWrites.insert(CReset::kMarkRegister); },
            "write WDOG interrupt fail\n" },
        { 0, R"({"resetType": "immediate"})",
            [](StatusChip &c) { c.failWrites.insert(kWatchdogFirst + 4); },
            "clear WDOG regs fail\n" },
        { 1, R"({"resetType": "overflow"})",
            [](StatusChip &c) { c.failWrites.insert(kWatchdogCountRegister); },
            "init wdog fail!\n" },
        { 0, R"({"resetType": "immediate", "timeout": 20})",
            [](StatusChip &c) { c.resets = false; }, "" },
    };
    for (const Case &c : cases) {
        Bench b(c.chip);
        // Faults are set after Bench has connected, so they strike during the move and not during
        // the set-up.
        if (c.fault)
            c.fault(*b.chip);
        std::string out;
        EXPECT_FALSE(b.move(c.options, &out)) << c.options;
        if (*c.message) {
            EXPECT_NE(out.find(c.message), std::string::npos) << c.options << " said: " << out;
        }
    }

    // The clearing ends at the first failed word: the fourteen after it stay untouched.
    Bench partial(0);
    partial.chip->failWrites.insert(kWatchdogFirst + 4);
    EXPECT_FALSE(partial.move(R"({"resetType": "immediate"})"));
    // The log also holds the refused write, hence two entries: 0x18060100, which worked, and
    // 0x18060104, which failed.
    EXPECT_EQ(partial.writesTo(kWatchdogFirst, kWatchdogLast).size(), 2u);
}

} // namespace
