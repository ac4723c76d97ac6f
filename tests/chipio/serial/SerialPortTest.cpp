// Serial ports on pseudo-terminal pairs: settings entry, naming, line controls, transfer.
#include "ports/CSerialDevice.h"
#include "ports/CSerialPort.h"
#include "ports/CSerialRtkPort.h"
#include "PtyPeer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

namespace {

// Copies the nested settings out of a report. Use it only on reports that have a serialport entry,
// because the pointer is dereferenced directly.
AArray entryOf(const AArray &a)
{
    return *a["serialport"].array();
}

// Flat settings for the peer's terminal, without the serialport wrapper; setParam accepts both
// forms.
AArray onPty(const PtyPeer &peer)
{
    AArray s;
    s.insert("port-name", peer.path().c_str());
    s.insert("baudrate", 115200);
    return s;
}

// Empty on purpose: it only carries the port type into the typed tests.
template <typename Port> class SerialPortTest : public ::testing::Test
{
};

using PortTypes = ::testing::Types<CSerialPort, CSerialRtkPort>;
// Runs each typed test once per port class, so both must behave alike in everything checked there.
TYPED_TEST_SUITE(SerialPortTest, PortTypes);

TYPED_TEST(SerialPortTest, EmptyNameAndBadRateAreReplacedOnlyForTheCall)
{
    TypeParam port;
    AArray s;
    s.insert("port-name", "");
    s.insert("baudrate", 0);
    port.setParam(s);
    // An empty name falls back to COM1 and a rate of 0 to 112500, which is a different number from
    // the 115200 used in onPty.
    EXPECT_EQ(port.getPortName(), "COM1");
    EXPECT_EQ(port.getBaudrate(), 112500u);
    const AArray stored = entryOf(port.getParam());
    // getParam reports what the device holds; the raw entry keeps what was given.
    EXPECT_EQ(stored["baudrate"].toInt(), 112500);
    EXPECT_EQ(stored["port-name"].toString(), "COM1");
}

TYPED_TEST(SerialPortTest, LineParametersGetTheirDefaultsStored)
{
    struct Case
    {
        const char *key;
        // False leaves the key out, so the missing key and the negative value are tested
        // separately.
        bool given;
        int value;
        int stored;
    };
    // A negative value is replaced by the default, 8 for datasize and 0 for the others, while a
    // valid one is kept. For datasize and stopbit a missing key gives the same default.
    const Case cases[] = {
        { "datasize", false, 0, 8 },
        { "datasize", true, -1, 8 },
        { "datasize", true, 7, 7 },
        { "stopbit", false, 0, 0 },
        { "stopbit", true, -3, 0 },
        { "stopbit", true, 2, 2 },
        { "paritybit", true, -1, 0 },
        { "paritybit", true, 2, 2 },
        { "flowctrl", true, -1, 0 },
        { "flowctrl", true, 1, 1 },
    };
    for (const Case &c : cases) {
        // A new port per case, since settings merge and would otherwise leak into the next one.
        TypeParam port;
        AArray s;
        if (c.given)
            s.insert(c.key, c.value);
        port.setParam(s);
        // The stored entry is what the port's parameters hold before the report.
        const AArray reported = entryOf(port.getParam());
        EXPECT_EQ(reported[c.key].toInt(), c.stored) << c.key << " " << c.value;
    }
}

TYPED_TEST(SerialPortTest, SettingsMergeIntoTheEntry)
{
    TypeParam port;
    AArray first;
    first.insert("baudrate", 57600);
    port.setParam(first);
    AArray wrapped;
    AArray second;
    second.insert("paritybit", 2);
    // The first settings were flat and these are wrapped, yet both end up in the same entry. The
    // rate is not repeated here and must still be 57600 afterwards.
    wrapped.insert("serialport", second);
    port.setParam(wrapped);
    EXPECT_EQ(port.getBaudrate(), 57600u);
    EXPECT_EQ(entryOf(port.getParam())["paritybit"].toInt(), 2);
}

TYPED_TEST(SerialPortTest, PortNumbering)
{
    TypeParam port;
    port.setPort(7);
    EXPECT_EQ(port.getPortName(), "COM7");
    EXPECT_EQ(port.getPort(), 7);
    // The number comes from a COM name: COM12 gives 12, while a device path and a name without
    // digits both give 0.
    const std::pair<const char *, int> names[]
        = { { "COM12", 12 }, { "/dev/ttyUSB0", 0 }, { "COMX", 0 } };
    for (const auto &[name, number] : names) {
        AArray s;
        s.insert("port-name", name);
        port.setParam(s);
        EXPECT_EQ(port.getPort(), number) << name;
    }
}

TYPED_TEST(SerialPortTest, MovesBytesWithoutWaiting)
{
    PtyPeer peer;
    ASSERT_TRUE(peer.ok());
    TypeParam port;
    port.setParam(onPty(peer));
    ASSERT_TRUE(port.open());
    EXPECT_TRUE(port.isOpen());

    unsigned char buf[64];
    QElapsedTimer t;
    t.start();
    // With nothing to read the call returns 0 at once; the limit of 100 ms leaves room for a slow
    // machine.
    EXPECT_EQ(port.read(buf, sizeof buf), 0);
    EXPECT_LT(t.elapsed(), 100);

    // The zero and 0xFF would be lost or changed if the data were treated as text or went through
    // terminal processing.
    const unsigned char hello[] = { 'h', 'i', 0x00, 0xFF };
    EXPECT_EQ(port.write(hello, sizeof hello), int(sizeof hello));
    EXPECT_TRUE(peer.waitFor([](const std::string &s) { return s.size() == 4; }));
    EXPECT_EQ(peer.received(), std::string("hi\0\xFF", 4));

    peer.say("abc");
    int got = 0;
    // The peer's bytes arrive with some delay and read does not wait, so this polls for about 200
    // ms at most. Asking for two bytes leaves the c unread.
    for (int i = 0; i < 200 && got == 0; ++i) {
        got = port.read(buf, 2);
        if (got == 0)
            QThread::msleep(1);
    }
    ASSERT_EQ(got, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buf), 2), "ab");

    peer.say("zzz");
    // Gives the new bytes time to arrive; otherwise they could turn up after the purge and fail
    // the check. The purge must also remove the c left over from before.
    QThread::msleep(20);
    port.purgeBuffer(CPort::PurgeAll);
    EXPECT_EQ(port.read(buf, sizeof buf), 0);

    EXPECT_TRUE(port.close());
    EXPECT_FALSE(port.isOpen());
    // Reading a closed port gives 0, the same as an empty one, so isOpen is needed to tell them
    // apart.
    EXPECT_EQ(port.read(buf, sizeof buf), 0);
}

TYPED_TEST(SerialPortTest, OpenOfAMissingDeviceFails)
{
    TypeParam port;
    AArray s;
    s.insert("port-name", "/dev/nonexistent-tavrin-port");
    port.setParam(s);
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    const unsigned char b = 1;
    // Writing without an open device reports 0 bytes instead of an error value.
    EXPECT_EQ(port.write(&b, 1), 0);
}

TYPED_TEST(SerialPortTest, DefaultRateOpensAPty)
{
    PtyPeer peer;
    ASSERT_TRUE(peer.ok());
    TypeParam port;
    // No baudrate is given, so the open has to work with the port's own default.
    AArray s;
    s.insert("port-name", peer.path().c_str());
    port.setParam(s);
    EXPECT_TRUE(port.open());
}

TEST(SerialPortControls, RtsControlIsHardwareFlow)
{
    CSerialPort port;
    // RTS control is kept as the flow control setting, so switching it on shows up as flowctrl 1.
    port.setRTSControl(true);
    EXPECT_TRUE(port.getRTSControl());
    // Without a settings entry the report lands at the top level.
    EXPECT_EQ(port.getParam()["flowctrl"].toInt(), 1);
    port.setRTSControl(false);
    EXPECT_FALSE(port.getRTSControl());
    // Snapshot from before the break: a line break is a momentary action and must not change the
    // stored settings.
    const AArray before = port.getParam();
    port.setCommBreak(true);
    EXPECT_TRUE(port.getParam() == before);
}

TEST(SerialPortControls, ListingCountsTheNames)
{
    CSerialPort port;
    // The leftover name shows that the list is replaced, not appended to. How many ports exist
    // depends on the machine, so only the returned count is compared with the list.
    std::vector<std::string> names { "stale" };
    const int n = port.getPorts(names);
    EXPECT_EQ(n, int(names.size()));
    for (const std::string &name : names)
        EXPECT_NE(name, "stale");
}

} // namespace
