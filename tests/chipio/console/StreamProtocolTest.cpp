// Console collection, command retries and answer parsing of the stream protocol,
// against a scripted peer on a pseudo-terminal.
#include "instance/CIoClock.h"
#include "ports/CSerialRtkPort.h"
#include "protocols/CStreamProtocol.h"
#include "PtyPeer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

// The base with a prompt and no register access of its own.
class ConsoleProtocol : public CStreamProtocol
{
public:
    explicit ConsoleProtocol(CPort *port, std::string prompt = "p/s/c>")
        : CStreamProtocol(port)
    {
        // The prompt is what getResponse() waits for when it gets no pattern; one test passes an
        // empty one to reach the refusal.
        m_prompt = std::move(prompt);
        m_name = "ROS";
    }
    bool readBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override { return false; }
    bool writeBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override
    {
        return false;
    }
};

struct Console
{
    // The peer is declared before the port, so its path exists when the port opens it and the port
    // is gone before the terminal closes. Without a handler the peer just records, and the tests
    // speak through say().
    explicit Console(PtyPeer::Handler h = {})
        : peer(std::move(h))
    {
        AArray s;
        s.insert("port-name", peer.path().c_str());
        s.insert("baudrate", 115200);
        port.setParam(s);
        port.open();
    }
    PtyPeer peer;
    CSerialRtkPort port;
};

TEST(StreamGetResponse, NulBytesBecomeDotsAndStillMatch)
{
    Console c;
    ASSERT_TRUE(c.port.isOpen());
    ConsoleProtocol p(&c.port);
    // The length is given because the text holds a zero byte and would otherwise end after "ab".
    // The pattern escapes its dot, so it matches only if the zero really became a dot.
    c.peer.say(std::string("ab\0cd\r\n", 7));
    std::string response;
    ASSERT_TRUE(p.getResponse(response, 2000, "ab\\.cd"));
    EXPECT_EQ(response.substr(0, 5), "ab.cd");
}

// With an empty pattern the wait ends at the prompt. The response includes the prompt itself, in
// the case the peer used.
TEST(StreamGetResponse, PromptIsFoundInAnyCaseAndTheAnswerKeepsItsCase)
{
    Console c;
    ConsoleProtocol p(&c.port);
    c.peer.say("Hello\r\nP/S/C>");
    std::string response;
    ASSERT_TRUE(p.getResponse(response, 2000, ""));
    EXPECT_EQ(response, "Hello\r\nP/S/C>");
}

// Without a pattern or a prompt there is nothing to wait for, so the call fails with code 2. The
// old response text is cleared even so.
TEST(StreamGetResponse, NoPatternAndNoPromptIsRefused)
{
    Console c;
    ConsoleProtocol p(&c.port, "");
    std::string response = "old";
    EXPECT_FALSE(p.getResponse(response, 100, ""));
    EXPECT_EQ(p.error().code, 2);
    EXPECT_EQ(p.error().detail, "prompt is empty");
    EXPECT_TRUE(response.empty());
}

// On a time-out the text received so far is kept in the error's answer.
TEST(StreamGetResponse, SilentPeerTimesOutWithWhatCame)
{
    Console c;
    ConsoleProtocol p(&c.port);
    c.peer.say("partial");
    std::string response;
    QElapsedTimer t;
    t.start();
    // 5 s of protocol time; the wait scale keeps the suite fast.
    EXPECT_FALSE(p.getResponse(response, 5000, "never"));
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(p.error().code, 10);
    EXPECT_EQ(p.error().answer(), "partial");
}

TEST(StreamGetResponse, CaptureFormConvertsGroups)
{
    Console c;
    ConsoleProtocol p(&c.port);
    // 24 is the full literal with its closing zero: 18 characters, a zero, "junk" and the
    // terminator. The number form follows the text, 0x40 being read as hex and 12 as decimal.
    c.peer.say(std::string("size=0x40 count=12\0junk", 24));
    unsigned int values[2] = {};
    ASSERT_TRUE(p.getResponse("size=(0x[0-9a-f]+) count=(\\d+)", values, 2, 2000));
    EXPECT_EQ(values[0], 0x40u);
    EXPECT_EQ(values[1], 12u);

    c.peer.say("count=7");
    unsigned int one[2] = { 99, 99 };
    // The optional group captures nothing and is skipped, so 7 lands in the first slot and the
    // second keeps its 99.
    ASSERT_TRUE(p.getResponse("(x)?count=(\\d+)", one, 2, 2000));
    // An empty first capture leaves its slot to the second.
    EXPECT_EQ(one[0], 7u);
    EXPECT_EQ(one[1], 99u);

    // Asking for three values from a pattern without groups throws a C string instead of returning
    // false with an error.
    EXPECT_THROW(p.getResponse("x", values, 3, 10), const char *);
}

TEST(StreamSendAndAccept, ThreeAttemptsOfTheAttemptTimeoutThenFailure)
{
    // A plain int suffices although the handler counts on the peer's thread. The peer appends and
    // handles input under one lock, and waitFor() reads under the same lock, so once 30 bytes are
    // visible (3 attempts of 10) the counting is finished.
    int commands = 0;
    Console c([&commands](std::string &in) {
        for (char ch : in)
            commands += ch == '\r';
        in.clear();
        return std::string();
    });
    ConsoleProtocol p(&c.port);
    p.setStopped(true);
    std::string response;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(p.SendAndAcceptBytes("p00000000\r", response, "never"));
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_TRUE(c.peer.waitFor([](const std::string &s) { return s.size() >= 30; }));
    EXPECT_EQ(commands, 3);
    EXPECT_EQ(p.error().code, 10);
    // The error holds the command once, not once per attempt.
    EXPECT_EQ(p.error().sendCommands(), "p00000000\r");
}

// A protocol that was not marked as stopped refuses with code 9. When stopped but given zero
// attempts, it returns true and sends nothing; settle() comes first so that bytes still unread
// cannot be missed.
TEST(StreamSendAndAccept, RefusedWhileRunningAndTrueWithoutAttempts)
{
    Console c;
    ConsoleProtocol p(&c.port);
    std::string response;
    EXPECT_FALSE(p.SendAndAcceptBytes("x\r", response, ""));
    EXPECT_EQ(p.error().code, 9);

    p.setStopped(true);
    AArray none;
    none.insert("try_count", 0);
    p.setParam(none);
    EXPECT_TRUE(p.SendAndAcceptBytes("x\r", response, ""));
    ASSERT_TRUE(c.peer.settle());
    EXPECT_TRUE(c.peer.received().empty());
}

TEST(StreamParse, AddressAndValue)
{
    ConsoleProtocol p(nullptr);
    // Eight to ten characters admit an address with or without its 0x prefix. The leading lazy
    // part skips junk before the answer, and the match ignores case, as the "P" row shows.
    const std::string read = R"(.*?p\s+([xX0-9A-Fa-f]{8,10})\s+([xX0-9A-Fa-f]{8,10}))";
    struct Case
    {
        std::string response;
        bool ok;
        unsigned int address;
        unsigned int value;
    };
    const Case cases[] = {
        { "p b8001000 0000abcd", true, 0xB8001000, 0xABCD },
        { "junk\r\nP 0x18000004 0x00000010\r\np/s/c>", true, 0x18000004, 0x10 },
        // Only a lower-case x is seen as a prefix; the conversion stops at the X.
        { "p 0X18000004 00000001", true, 0, 1 },
        { "no answer", false, 0, 0 },
    };
    for (const Case &c : cases) {
        unsigned int values[2] = {};
        EXPECT_EQ(p.parseResponse(c.response, read, values), c.ok) << c.response;
        if (c.ok) {
            EXPECT_EQ(values[0], c.address) << c.response;
            EXPECT_EQ(values[1], c.value) << c.response;
        } else {
            EXPECT_EQ(p.error().code, 18);
            EXPECT_EQ(
                p.error().detail, "The response is :\"no answer\". And Regex is \"" + read + "\"");
        }
    }
}

// The head fills the first two slots and each further item takes one more. With room for three,
// only the first of six items is stored and the guard in the fourth slot survives. Numbers are
// read as hex without a prefix here, so "10" gives 0x10.
TEST(StreamParse, DataItemsStopAtTheCallersCapacity)
{
    ConsoleProtocol p(nullptr);
    const std::string head = R"(d\s+(\w+)\s+(\w+))";
    const std::string item = R"(\s+(\w+))";
    unsigned int values[4] = { 0, 0, 0, 0xEEEEEEEE };
    ASSERT_TRUE(p.parseResponse("d 10 20 1 2 3 4 5 6", head, item, values, 3));
    EXPECT_EQ(values[0], 0x10u);
    EXPECT_EQ(values[1], 0x20u);
    EXPECT_EQ(values[2], 1u);
    EXPECT_EQ(values[3], 0xEEEEEEEEu);

    unsigned int all[8] = {};
    ASSERT_TRUE(p.parseResponse("d 10 20 1 2 3", head, item, all, 8));
    EXPECT_EQ(all[4], 3u);

    // The head matches, but no data item follows, and that counts as a failed parse.
    EXPECT_FALSE(p.parseResponse("d 10 20 ;", head, item, all, 8));
    EXPECT_EQ(p.error().code, 18);
}

// An empty match does not move the search forward, so repeating it from the same place would never
// end. The call must return, and it still reports success because the head matched.
TEST(StreamParse, DataPatternMatchingNothingDoesNotLoop)
{
    ConsoleProtocol p(nullptr);
    unsigned int values[8] = {};
    EXPECT_TRUE(p.parseResponse("d 1 2 rest", R"(d\s+(\w+)\s+(\w+))", "()", values, 8));
}

} // namespace
