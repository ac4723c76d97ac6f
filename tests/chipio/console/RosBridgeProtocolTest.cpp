// The firmware debug console: entering and leaving debug mode, register words
// read and written as "p" and "s" command lines, against a scripted console.
#include "instance/CIoClock.h"
#include "protocols/CRosBridgeProtocol.h"
#include "ports/CSerialRtkPort.h"
#include "PtyPeer.h"
#include "VirtualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>

namespace {

// A console that understands the break-in, "p", "s" and the escape. It answers on the
// peer's thread; the test reaches its registers and command log through the lock.
class ScriptedConsole
{
public:
    // The switches are atomic because a test flips them on its own thread while answer() reads
    // them on the peer's, and they are set without taking m_lock.
    std::atomic<bool> upperCasePrompt { false };
    std::atomic<bool> wrongEcho { false };
    std::atomic<bool> silent { false };

    std::vector<std::string> commands() const
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_commands;
    }
    unsigned int registerAt(unsigned int address) const
    {
        std::lock_guard<std::mutex> g(m_lock);
        const auto it = m_registers.find(address);
        // A register never written reads as 0, the same value the "p" command reports for it.
        return it == m_registers.end() ? 0 : it->second;
    }
    void setRegister(unsigned int address, unsigned int value)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_registers[address] = value;
    }

    // Eats commands from the front of the peer's inbox and gathers the replies until the inbox is
    // empty or holds an unfinished line. The peer calls it with its own lock held, so nothing in
    // here may call back into the peer.
    std::string answer(std::string &in)
    {
        std::lock_guard<std::mutex> g(m_lock);
        std::string out;
        const std::string prompt = upperCasePrompt ? "P/S/C>" : "p/s/c>";
        for (;;) {
            if (in.empty())
                return out;
            // Input is thrown away rather than kept, so commands sent during silence are neither
            // logged nor answered later.
            if (silent) {
                in.clear();
                return out;
            }
            // A whole run of break-in bytes gets a single prompt. If nothing else follows, the
            // search gives npos and the erase empties the inbox.
            if (in[0] == 0x11) {
                in.erase(0, in.find_first_not_of('\x11'));
                out += "\r\n" + prompt;
                continue;
            }
            if (in.rfind("\x1a\x1a\x1a\x1a", 0) == 0) {
                in.erase(0, 4);
                out += "Escape from debug mode\r\n";
                continue;
            }
            // A read line is 'p', eight hex digits and a carriage return, 10 characters in all.
            if (in[0] == 'p' && in.size() >= 10) {
                const unsigned int a = unsigned(std::stoul(in.substr(1, 8), nullptr, 16));
                m_commands.push_back(in.substr(0, 10));
                in.erase(0, 10);
                // Only the echoed address is shifted, 0x2000 becoming 0x2100; the value still
                // comes from the requested register.
                const unsigned int echo = wrongEcho ? a + 0x100 : a;
                out += line('p', echo, m_registers[a]) + prompt;
                continue;
            }
            // A write line is 's', eight address digits, a return, eight value digits and a
            // return: 1 + 8 + 1 + 8 + 1 = 19, with the value starting at index 10.
            if (in[0] == 's' && in.size() >= 19) {
                const unsigned int a = unsigned(std::stoul(in.substr(1, 8), nullptr, 16));
                const unsigned int v = unsigned(std::stoul(in.substr(10, 8), nullptr, 16));
                m_commands.push_back(in.substr(0, 19));
                in.erase(0, 19);
                m_registers[a] = v;
                out += line('s', a, v) + prompt;
                continue;
            }
            // The partial line stays in the inbox; the peer appends what arrives next and calls
            // again.
            if (in[0] == 'p' || in[0] == 's')
                return out; // wait for the rest of the line
            in.erase(0, 1);
        }
    }

private:
    static std::string line(char c, unsigned int a, unsigned int v)
    {
        // Gives the command's echo followed by the answer line, such as "p00001000" and then "p
        // 00001000 11223344". With the line ends that is 32 characters, well within the buffer.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%c%08x\r\n%c %08x %08x\r\n", c, a, c, a, v);
        return buf;
    }

    mutable std::mutex m_lock;
    std::map<unsigned int, unsigned int> m_registers;
    std::vector<std::string> m_commands;
};

// The console answers from another thread, which a loaded machine may not run for a while:
// the protocol's time-outs run on the unscaled steady clock, so an answer that comes is
// never missed, while the sleeps between polls stay scaled.
struct WallClockTimeouts
{
    WallClockTimeouts()
    {
        CIoClock::setSource([] {
            return int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                               .count());
        });
    }
    ~WallClockTimeouts() { CIoClock::setSource({}); }
};

struct Bridge
{
    // Member order matters. The clock is set before anything can wait on it, and the console
    // exists before the peer whose thread calls it. Destruction runs backwards, so the port goes
    // first and the peer joins its thread before the console disappears.
    Bridge()
        : peer([this](std::string &in) { return console.answer(in); })
    {
        AArray s;
        s.insert("port-name", peer.path().c_str());
        s.insert("baudrate", 115200);
        port.setParam(s);
        port.open();
    }
    WallClockTimeouts timeouts;
    ScriptedConsole console;
    PtyPeer peer;
    CSerialRtkPort port;
    CRosBridgeProtocol protocol { &port };
};

// Six bytes need two word reads, and the second word gives only its first two bytes, leaving the
// 0xEE guards alone. Words are laid out big-endian, so 0x11223344 becomes 11 22 33 44. The top bit
// of 0x80001000 is gone from the command, while 0xC0000010 is sent as it is.
TEST(RosBridge, StopReadWriteRun)
{
    Bridge b;
    ASSERT_TRUE(b.port.isOpen());
    EXPECT_EQ(b.protocol.name(), "ROS");
    EXPECT_EQ(b.protocol.prompt(), "p/s/c>");
    ASSERT_TRUE(b.protocol.stop(true));
    EXPECT_TRUE(b.protocol.stopped());

    b.console.setRegister(0x00001000, 0x11223344);
    b.console.setRegister(0x00001004, 0xAABBCCDD);
    unsigned char buf[8] = { 0, 0, 0, 0, 0, 0, 0xEE, 0xEE };
    ASSERT_TRUE(b.protocol.readBytes(0x80001000, buf, 6, OPT_Mode(0x44)));
    const unsigned char expected[8] = { 0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xEE, 0xEE };
    EXPECT_EQ(0, memcmp(buf, expected, 8));
    const auto reads = b.console.commands();
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0], "p00001000\r");
    EXPECT_EQ(reads[1], "p00001004\r");

    unsigned char data[4] = { 0x12, 0x34, 0x56, 0x78 };
    ASSERT_TRUE(b.protocol.writeBytes(0xC0000010, data, 4, OPT_Mode(0x44)));
    EXPECT_EQ(b.console.commands().back(), "sc0000010\r12345678\r");
    EXPECT_EQ(b.console.registerAt(0xC0000010), 0x12345678u);

    ASSERT_TRUE(b.protocol.run());
    EXPECT_FALSE(b.protocol.stopped());
    // Once run() has succeeded, register access is refused with code 9 until the chip is stopped
    // again.
    EXPECT_FALSE(b.protocol.readBytes(0x1000, buf, 4, OPT_Mode(0x44)));
    EXPECT_EQ(b.protocol.error().code, 9);
}

// From 0x80000000 up to 0xBFFFFFFF the low 29 bits are kept, so 0xB8001000 becomes 0x18001000.
// From 0xC0000000 the address passes unchanged, and both sides of that border are tested. This is
// arithmetic only, so no port is needed.
TEST(RosBridge, AddressWindow)
{
    CRosBridgeProtocol p(nullptr);
    const std::pair<unsigned int, unsigned int> cases[] = {
        { 0x80001000, 0x00001000 },
        { 0xB8001000, 0x18001000 },
        { 0x18001000, 0x18001000 },
        { 0xC0000000, 0xC0000000 },
        { 0xFFFFFFFC, 0xFFFFFFFC },
        { 0xBFFFFFFF, 0x1FFFFFFF },
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(p.adjustAddress(in), out) << std::hex << in;
}

// Twelve bytes are three words. All three commands reach the console although the first echo is
// already wrong, and the error detail still names the first address.
TEST(RosBridge, WrongEchoFailsButTheOtherWordsAreStillSent)
{
    Bridge b;
    ASSERT_TRUE(b.protocol.stop(true));
    b.console.wrongEcho = true;
    unsigned char buf[12] = {};
    EXPECT_FALSE(b.protocol.readBytes(0x2000, buf, 12, OPT_Mode(0x44)));
    EXPECT_EQ(b.console.commands().size(), 3u);
    EXPECT_EQ(b.protocol.error().code, 1);
    EXPECT_EQ(b.protocol.error().message, "read failed");
    EXPECT_NE(b.protocol.error().detail.find("Address(2100)of response is not equal writed "
                                             "address(2000)"),
        std::string::npos);
}

// Entering debug mode needs the prompt in its exact case, unlike getResponse() of the stream
// protocol, which finds it in any case.
TEST(RosBridge, UpperCasePromptDoesNotEnterDebugMode)
{
    Bridge b;
    b.console.upperCasePrompt = true;
    AArray once;
    once.insert("try_count", 0);
    b.protocol.setParam(once);
    EXPECT_FALSE(b.protocol.stop(true));
    EXPECT_FALSE(b.protocol.stopped());
    EXPECT_EQ(b.protocol.error().message, "Entry debug mode failed!");
}

// With try_count at 0, run() reports success and clears the stopped state without sending the
// escape bytes.
TEST(RosBridge, RunWithoutAttemptsReleasesTheChipQuietly)
{
    Bridge b;
    ASSERT_TRUE(b.protocol.stop(true));
    AArray none;
    none.insert("try_count", 0);
    b.protocol.setParam(none);
    EXPECT_TRUE(b.protocol.run());
    EXPECT_FALSE(b.protocol.stopped());
    // The tail of the break-in burst may still be on its way through the terminal; an escape
    // sequence is what releasing the chip would have sent.
    ASSERT_TRUE(b.peer.settle());
    EXPECT_EQ(b.peer.received().find('\x1a'), std::string::npos);
}

// Entering debug mode needs real time, because the console answers from another thread. The
// virtual clock is therefore installed only after the console has gone silent.
TEST(RosBridge, SilentConsoleTimesOutAndStops)
{
    Bridge b;
    ASSERT_TRUE(b.protocol.stop(true));
    b.console.silent = true;
    // Nothing answers from here on: the time-outs pass on device time, at once.
    VirtualTime deviceTime;
    CIoClock::setSource(deviceTime.chipClock());
    unsigned char buf[8] = {};
    EXPECT_FALSE(b.protocol.readBytes(0x3000, buf, 8, OPT_Mode(0x44)));
    EXPECT_EQ(b.protocol.error().code, 10);
    EXPECT_FALSE(b.protocol.run());
    // A failed escape leaves the protocol marked as stopped; the state changes only when run()
    // succeeds.
    EXPECT_TRUE(b.protocol.stopped());
    EXPECT_EQ(b.protocol.error().message, "Escape from debug mode failed!");
    // deviceTime was declared after the bridge and is destroyed before it, so its clock must be
    // dropped here. The bridge's own reset would come too late.
    CIoClock::setSource({});
}

} // namespace
