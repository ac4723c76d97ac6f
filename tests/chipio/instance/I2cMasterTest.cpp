// I2C transactions through the chip's I2C master controller, against an emulated
// controller behind the register bus.
#include "instance/CIoClock.h"
#include "instance/CIoInstance.h"
#include "MemoryProtocol.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <deque>

namespace {

// The emulated controller compares addresses with this base and Bench hands the same value to the
// instance. If the two differed, the controller would behave like plain memory and nothing would
// be queued.
constexpr unsigned int kBase = 0x18080000;

// Records every word queued to the data/command register and answers reads from a
// byte queue; the transmit FIFO reads empty unless told otherwise.
class I2cController : public MemoryProtocol
{
public:
    // Whole words are kept, flag bits above the data byte included, so tests can check the flags
    // as well as the bytes.
    std::vector<unsigned int> queued;
    std::deque<unsigned char> device; // bytes the target device sends back
    bool txStuck = false;
    bool rxSilent = false;

    // Refreshes the register's word just before the base class reads it, so status registers look
    // live although they are stored in ordinary memory.
    bool readBytes(
        unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode mode) override
    {
        if (address == kBase + 0x170)
            setWord(address, txStuck ? 0 : 0x4);
        if (address == kBase + 0x178)
            setWord(address, rxSilent ? 0 : unsigned(std::min<size_t>(m_rx.size(), 8)));
        // Reading this register consumes a byte: the front of the queue is put in place and then
        // removed, so a second read gives the next one, or 0 when none is left.
        if (address == kBase + 0x110) {
            setWord(address, m_rx.empty() ? 0 : m_rx.front());
            if (!m_rx.empty())
                m_rx.pop_front();
        }
        return MemoryProtocol::readBytes(address, buffer, length, mode);
    }
    bool writeBytes(
        unsigned int address, unsigned char *data, unsigned int length, OPT_Mode mode) override
    {
        if (address == kBase + 0x110 && length == 4) {
            // The bytes arrive most significant first: 00 00 05 00 becomes 0x500.
            const unsigned int v = unsigned(data[0]) << 24 | unsigned(data[1]) << 16
                | unsigned(data[2]) << 8 | data[3];
            queued.push_back(v);
            // Bit 8 marks a read command, and each one moves one byte from the device to the
            // receive queue. 0x500 has the bit set, while 0x211 is a data byte with another flag
            // and fetches nothing. With device empty no byte follows.
            if ((v & 0x100) && !device.empty()) {
                m_rx.push_back(device.front());
                device.pop_front();
            }
        }
        return MemoryProtocol::writeBytes(address, data, length, mode);
    }

private:
    std::deque<unsigned char> m_rx;
};

// Connects an instance to the emulated controller. The raw chip pointer is borrowed: io has
// adopted the object and Bench does not delete it, so chip must not be used after io is gone or
// has taken another protocol.
struct Bench
{
    Bench()
        : io("i2c")
    {
        chip = new I2cController;
        io.adoptProtocol(chip);
        I2C_SETTING s;
        s.masterId = 2;
        s.deviceId = 0x50;
        s.baseAddress = kBase;
        io._Set_i2c_Settings(s);
    }
    CIoInstance io;
    I2cController *chip;
};

TEST(I2cMaster, SettingsRoundTripAndDefaults)
{
    Bench b;
    const I2C_SETTING s = b.io._Get_i2c_Settings();
    EXPECT_EQ(s.masterId, 2);
    EXPECT_EQ(s.deviceId, 0x50);
    EXPECT_EQ(s.baseAddress, kBase);

    // No settings are given to this instance, so the values below are its defaults.
    CIoInstance bare("bare");
    bare.adoptProtocol(new MemoryProtocol);
    const I2C_SETTING d = bare._Get_i2c_Settings();
    EXPECT_EQ(d.deviceId, 0x30);
    EXPECT_EQ(d.subAddressLength, 4);
    EXPECT_EQ(d.sum, 4u);
}

TEST(I2cMaster, WriteQueuesAddressThenDataWithStop)
{
    struct Case
    {
        unsigned char mode;
        unsigned int reg;
        unsigned int value;
        std::vector<unsigned int> queued;
    };
    // The high digit of the mode is the number of address bytes and the low digit the number of
    // data bytes, both sent low byte first. Mode 0x21 sends 0x1234 as 34 12 and then 5A, and the
    // last data byte carries the stop flag 0x200, which makes it 0x25A.
    const Case cases[] = {
        { 0x44, 0x00001000, 0x11223344, { 0x00, 0x10, 0x00, 0x00, 0x44, 0x33, 0x22, 0x211 } },
        { 0x21, 0x1234, 0x5A, { 0x34, 0x12, 0x25A } },
        { 0x42, 0xA0B0C0D0, 0xBEEF, { 0xD0, 0xC0, 0xB0, 0xA0, 0xEF, 0x2BE } },
    };
    for (const Case &c : cases) {
        // A new bench for each case, because queued keeps growing over the life of the controller.
        Bench b;
        unsigned int v = c.value;
        ASSERT_TRUE(b.io._I2C4ByteModeWrite(c.reg, &v, 1, c.mode)) << int(c.mode);
        EXPECT_EQ(b.chip->queued, c.queued) << int(c.mode);
    }
}

TEST(I2cMaster, ReadQueuesCommandsAndAssemblesValues)
{
    Bench b;
    b.chip->device = { 0xCD, 0xAB };
    // Starting with all bits set shows that a two-byte read also clears the upper half of the
    // result.
    unsigned int v = 0xFFFFFFFF;
    ASSERT_TRUE(b.io._I2C4ByteModeRead(0x0010, &v, 1, 0x22));
    // After the two address bytes comes one read command per data byte: the first adds 0x400 to
    // the read bit 0x100, the last adds 0x200. The bytes CD AB are joined low byte first to
    // 0xABCD.
    EXPECT_EQ(b.chip->queued, (std::vector<unsigned int> { 0x10, 0x00, 0x500, 0x300 }));
    EXPECT_EQ(v, 0xABCDu);

    Bench three;
    three.chip->device = { 1, 2, 3 };
    unsigned int values[3] = {};
    ASSERT_TRUE(three.io._I2C4ByteModeRead(0x20, values, 3, 0x21));
    // Three one-byte values need three commands, and the middle one carries the read bit alone.
    EXPECT_EQ(three.chip->queued, (std::vector<unsigned int> { 0x20, 0x00, 0x500, 0x100, 0x300 }));
    EXPECT_EQ(values[0], 1u);
    EXPECT_EQ(values[2], 3u);

    Bench lone;
    lone.chip->device = { 9 };
    unsigned int one = 0;
    ASSERT_TRUE(lone.io._I2C4ByteModeRead(0x30, &one, 1, 0x21));
    EXPECT_EQ(lone.chip->queued.back(), 0x500u);
}

TEST(I2cMaster, StuckControllerTimesOut)
{
    Bench rx;
    // The receive count stays at 0, so the wait for data has to give up by itself, return false
    // and record the error.
    rx.chip->rxSilent = true;
    unsigned int v = 0;
    EXPECT_FALSE(rx.io._I2C4ByteModeRead(0x10, &v, 1, 0x44));
    EXPECT_EQ(rx.io.error().code, 10);
    EXPECT_EQ(rx.io.error().message, "Slave Send Data TimeOut");

    Bench tx;
    tx.chip->txStuck = true;
    EXPECT_FALSE(tx.io._I2C4ByteModeWrite(0x10, &v, 1, 0x44));
    EXPECT_EQ(tx.io.error().message, "I2C Write Data TimeOut");
}

TEST(I2cMaster, SetUpRunsTheControllerScriptsFirst)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    // The scripts are looked up in the current directory, so the test moves to an empty one and
    // goes back after the set-up has run.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Bench b;
    EXPECT_FALSE(b.io._I2CInitSetting()); // no scripts yet
    // A missing script must stop the set-up before any register is touched.
    EXPECT_TRUE(b.chip->writes().empty());
    for (const char *name : { "i2c2_clk.db", "ps_i2c2.db" }) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("# clock and pins\n0x18000010 0x1\n"));
    }
    ASSERT_TRUE(b.io._I2CInitSetting());
    QDir::setCurrent(old);
    const auto w = b.chip->writes();
    // Each script holds a comment and one register write, which makes two writes, followed by
    // seven to the controller. The ASSERT also protects the indexed access below.
    ASSERT_EQ(w.size(), 2u + 7u);
    EXPECT_EQ(w[0].address, 0x18000010u);
    EXPECT_EQ(w[2].address, kBase + 0x16C);
    EXPECT_EQ(b.chip->word(kBase + 0x104), 0x50u);
    EXPECT_EQ(b.chip->word(kBase + 0x114), 60u);
    // The controller part begins and ends at this same register, which is left at 1, with the
    // device address and the other settings written in between.
    EXPECT_EQ(w.back().address, kBase + 0x16C);
    EXPECT_EQ(b.chip->word(kBase + 0x16C), 1u);
}

TEST(I2cMaster, ByteArrayHelpers)
{
    CIoInstance io("bytes");
    unsigned int bytes[4] = {};
    io.intToIntArray(0x11223344, bytes, 4);
    EXPECT_EQ(bytes[0], 0x44u);
    EXPECT_EQ(bytes[3], 0x11u);
    EXPECT_EQ(io.intArrayToInt(bytes), 0x11223344u);
    // The first element has a bit above its low byte. It must not reach the result: 0x144 counts
    // as 0x44.
    unsigned int wide[4] = { 0x144, 0x33, 0x22, 0x11 };
    EXPECT_EQ(io.intArrayToInt(wide), 0x11223344u);
}

} // namespace
