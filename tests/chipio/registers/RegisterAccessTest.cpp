// Register bursts, address rules, read-modify-write, watchdog and stop/run of the
// I/O instance over a recording register memory.
#include "instance/CIoInstance.h"
#include "MemoryProtocol.h"
#include "PtyPeer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the register functions of CIoInstance by what arrives at a MemoryProtocol underneath.
// Instance creates that protocol, hands it over for ownership and keeps a plain pointer, through
// which a test presets words, marks failing addresses and reads the log. The tests cover bursts,
// address changes, read-modify-write, the watchdog and stop and run. A test that counts accesses
// starts with a fresh Instance or clears the log first.
struct Instance
{
    Instance()
        : io("registers")
    {
        memory = new MemoryProtocol;
        io.adoptProtocol(memory);
    }
    CIoInstance io;
    MemoryProtocol *memory; // owned by io
};

TEST(RegisterAccess, WithoutProtocolReadsAreDeadAndReported)
{
    CIoInstance io("bare");
    testing::internal::CaptureStderr();
    EXPECT_EQ(io._ReadWord(0x18000000), 0xDEADDEADu);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "m_protocol is null");
    EXPECT_EQ(io.error().detail, "protocol is null");
    // A byte read without a protocol gives 255, not a piece of the 0xDEADDEAD filler that word
    // reads use.
    EXPECT_EQ(io._ReadByte(0x18000000, 0x41), 255);
    unsigned int w = 1;
    EXPECT_FALSE(io._BurstWriteWord(0, &w, 1, 0x44));
    // Without a protocol the flash read fails quietly; with one it throws, as
    // FlashBurstsAreNotImplemented shows.
    EXPECT_FALSE(io._BurstFlashRead(0, 0, nullptr, 0, 0x44));
}

TEST(RegisterAccess, WordBurstsChunkAndFillFailuresWithDead)
{
    Instance t;
    const unsigned int base = 0x18001000;
    t.memory->setWord(base + 256, 0xCAFEF00D);
    t.memory->failReads.insert(base);
    // 65 words are 260 bytes, which travel as one chunk of 256 and one of 4. The first is marked
    // to fail.
    std::vector<unsigned int> words(65, 0);
    // A failed read chunk does not end the burst: the second is still fetched, and the overall
    // result is false.
    EXPECT_FALSE(t.io._BurstReadWord(base, words.data(), 65, 0x23));
    ASSERT_EQ(t.memory->log.size(), 2u);
    EXPECT_EQ(t.memory->log[0].length, 256u);
    EXPECT_EQ(t.memory->log[0].mode, 0x44); // the legacy word mode is upgraded
    EXPECT_EQ(t.memory->log[1].address, base + 256);
    EXPECT_EQ(t.memory->log[1].length, 4u);
    // The failed chunk covers 256 / 4 = 64 words, and the word after them comes from the second
    // chunk.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(words[size_t(i)], 0xDEADDEADu) << i;
    EXPECT_EQ(words[64], 0xCAFEF00Du);
}

TEST(RegisterAccess, WordWritesAreBigEndianAndStopAtTheFirstFailure)
{
    Instance t;
    unsigned int none = 0;
    // A count of zero succeeds without an access.
    EXPECT_TRUE(t.io._BurstWriteWord(0x100, &none, 0, 0x44));
    EXPECT_TRUE(t.memory->log.empty());
    unsigned int w = 0x11223344;
    ASSERT_TRUE(t.io._BurstWriteWord(0x100, &w, 1, 0x44));
    EXPECT_EQ(t.memory->log[0].bytes, (std::vector<unsigned char> { 0x11, 0x22, 0x33, 0x44 }));

    std::vector<unsigned int> many(130, 7);
    t.memory->log.clear();
    // 130 words are 520 bytes, sent as 256, 256 and 8. The second chunk starts at 0x300 and is the
    // one refused; unlike a read, the burst ends there.
    t.memory->failWrites.insert(0x200 + 256);
    EXPECT_FALSE(t.io._BurstWriteWord(0x200, many.data(), 130, 0x44));
    EXPECT_EQ(t.memory->log.size(), 2u); // the third chunk is never sent
}

TEST(RegisterAccess, HalfWordsSwapAndFailWithDead)
{
    Instance t;
    unsigned short v = 0x1234;
    ASSERT_TRUE(t.io._BurstWriteHalfWord(0x40, &v, 1, 0x44));
    EXPECT_EQ(t.memory->log[0].bytes, (std::vector<unsigned char> { 0x12, 0x34 }));
    unsigned short back = 0;
    ASSERT_TRUE(t.io._BurstReadHalfWord(0x40, &back, 1, 0x44));
    EXPECT_EQ(back, 0x1234);

    // 130 half-words make chunks of 128 and 2, so index 127 is the last one filled after the
    // failure and index 128 holds the 0 of unwritten memory.
    std::vector<unsigned short> values(130, 0);
    t.memory->failReads.insert(0x1000);
    EXPECT_FALSE(t.io._BurstReadHalfWord(0x1000, values.data(), 130, 0x44));
    EXPECT_EQ(values[0], 0xDEAD);
    EXPECT_EQ(values[127], 0xDEAD);
    EXPECT_EQ(values[128], 0x0000);
}

TEST(RegisterAccess, WriteByteFollowsTheModeBits)
{
    struct Case
    {
        unsigned char mode;
        std::vector<unsigned char> bytes; // empty: nothing written
    };
    // Mode 0x44 widens the byte to a word with the value in its last byte, 0x41 sends the byte as
    // it is, and 0x42 writes nothing.
    const Case cases[] = { { 0x44, { 0, 0, 0, 0x5A } }, { 0x41, { 0x5A } }, { 0x42, {} } };
    for (const Case &c : cases) {
        Instance t;
        t.io._WriteByte(0x10, 0x5A, c.mode);
        const auto w = t.memory->writes();
        if (c.bytes.empty()) {
            EXPECT_TRUE(w.empty()) << int(c.mode);
        } else {
            ASSERT_EQ(w.size(), 1u) << int(c.mode);
            EXPECT_EQ(w[0].bytes, c.bytes) << int(c.mode);
        }
    }
}

TEST(RegisterAccess, BridgeChipWindowOnChip49)
{
    Instance t;
    t.io._SetICType(49);
    unsigned char b = 0;
    ASSERT_TRUE(t.io._BurstReadByte(0xB8123456, &b, 1, 0x41));
    EXPECT_EQ(t.memory->log.back().address, 0xB8123456u); // initial bridge number 6
    // The bridge number replaces the digit after 0xB8, so 0xB8123456 becomes 0xB8323456 for reads
    // and writes alike.
    t.io.setBridgeChip(3);
    ASSERT_TRUE(t.io._BurstReadByte(0xB8123456, &b, 1, 0x41));
    EXPECT_EQ(t.memory->log.back().address, 0xB8323456u);
    ASSERT_TRUE(t.io._BurstWriteByte(0xB8123456, &b, 1, 0x41));
    EXPECT_EQ(t.memory->log.back().address, 0xB8323456u);
    const AArray before = t.io.params();
    // Setting the number that is already set must leave the parameters as they were.
    t.io.setBridgeChip(3);
    EXPECT_TRUE(t.io.params() == before);
}

TEST(RegisterAccess, ReadModifyWrite)
{
    struct Case
    {
        const char *what;
        unsigned int old;
        // Each row carries its own call, so functions with different arguments share one loop and
        // one check.
        std::function<bool(CIoInstance &)> op;
        unsigned int expected;
    };
    const unsigned int a = 0x18002000;
    // The part from 7 to 4 clears 0xF0 in 0x12345678 and puts 0xA there, giving 0x123456A8. The
    // full range 31 to 0 replaces the whole word, and BurstWriteBits takes its two bit numbers in
    // either order. The mask row keeps 0xF0F0F0F0 & 0xFF00FF00 = 0xF000F000 and then sets bit 0.
    const Case cases[] = {
        { "part 7..4", 0x12345678, [a](CIoInstance &io) { return io._rtd_part_outl(a, 7, 4, 0xA); },
            0x123456A8 },
        { "part 31..0", 0x12345678,
            [a](CIoInstance &io) { return io._rtd_part_outl(a, 31, 0, 0xCAFEBABE); }, 0xCAFEBABE },
        { "bits 8..15", 0xFFFFFFFF,
            [a](CIoInstance &io) { return io.BurstWriteBits(a, 8, 15, 0xAB, 0x44); }, 0xFFFFABFF },
        { "bits 15..8", 0xFFFFFFFF,
            [a](CIoInstance &io) { return io.BurstWriteBits(a, 15, 8, 0xAB, 0x44); }, 0xFFFFABFF },
        { "maskl", 0xF0F0F0F0, [a](CIoInstance &io) { return io._rtd_maskl(a, 0xFF00FF00, 0x1); },
            0xF000F001 },
    };
    for (const Case &c : cases) {
        Instance t;
        t.memory->setWord(a, c.old);
        ASSERT_TRUE(c.op(t.io)) << c.what;
        EXPECT_EQ(t.memory->word(a), c.expected) << c.what;
    }
    Instance failing;
    failing.memory->failReads.insert(a);
    EXPECT_FALSE(failing.io._rtd_maskl(a, 0, 0));
    // When the read fails nothing is written, so the filler for failed reads does not end up in
    // the register.
    EXPECT_TRUE(failing.memory->writes().empty());
}

TEST(RegisterAccess, WriteAndReadBack)
{
    Instance t;
    EXPECT_TRUE(t.io.writeAndReadRegister(0x30, 0x1234));
    t.memory->failWrites.insert(0x34);
    // The refused write leaves 0 in the memory, which differs from the value sent; that value is
    // also the filler of failed word reads.
    EXPECT_FALSE(t.io.writeAndReadRegister(0x34, 0xDEADDEAD));
}

TEST(RegisterAccess, UnitReverse)
{
    CIoInstance io("units");
    const struct
    {
        // Units are reversed in place one after another, and a rest shorter than a unit stays:
        // with 2, the fifth byte keeps its position. Size 0 and a unit longer than the data change
        // nothing.
        unsigned int unit;
        std::vector<unsigned char> out;
    } cases[] = { { 2, { 2, 1, 4, 3, 5 } }, { 0, { 1, 2, 3, 4, 5 } }, { 6, { 1, 2, 3, 4, 5 } },
        { 5, { 5, 4, 3, 2, 1 } } };
    for (const auto &c : cases) {
        std::vector<unsigned char> b { 1, 2, 3, 4, 5 };
        io.unitReverse(b.data(), 5, c.unit);
        EXPECT_EQ(b, c.out) << c.unit;
    }
}

TEST(RegisterAccess, Watchdog)
{
    // The two counts lie on either side of a limit: 0x11000000 gives 0xA5, and one more adds
    // 0x100000 to it.
    for (const auto &[count, value] :
        { std::pair<unsigned int, unsigned int> { 0x11000001, 0x1000A5 }, { 0x11000000, 0xA5 } }) {
        Instance t;
        ASSERT_TRUE(t.io.initWdog(count));
        EXPECT_EQ(t.memory->word(0x18062204), value);
        EXPECT_EQ(t.memory->word(0x18062208), 1u);
        EXPECT_EQ(t.memory->word(0x18062210), count);
    }
    Instance t;
    t.memory->failWrites.insert(0x18062208);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(t.io.initWdog(5));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Register Access fail!(0x18062208--"),
        std::string::npos);

    Instance w;
    w.memory->failWrites.insert(0x18060108);
    EXPECT_FALSE(w.io.clearWdgRegs());
    // The log includes refused writes, so the failing one at 0x18060108 is among the three.
    EXPECT_EQ(w.memory->writes().size(), 3u);
}

TEST(RegisterAccess, FlashBurstsAreNotImplemented)
{
    Instance t;
    unsigned char b[4];
    EXPECT_THROW(t.io._BurstFlashRead(0, 0, b, 4, 0x44), const char *);
    EXPECT_THROW(t.io._BurstFlashWrite_OpenProtected(), const char *);
}

TEST(RegisterAccess, StopAndRunTrackTheFirmwareStatus)
{
    // Declared before the instance, so the terminal outlasts the port that the stop opens on it.
    PtyPeer peer;
    ASSERT_TRUE(peer.ok());
    Instance t;
    t.io._SetConnectType(0);
    t.io.setCommPort(peer.path().c_str());
    // Just the address matters: it is kept in a static member, and the run with a null pointer
    // clears it.
    int handler = 0;
    ASSERT_TRUE(t.io._StopByMode(&handler, true));
    EXPECT_EQ(t.io._GetFwStatus(), 1);
    EXPECT_EQ(CIoInstance::m_appHandler, &handler);
    EXPECT_TRUE(t.io.port()->isOpen());
    EXPECT_TRUE(t.memory->stopMode());

    t.io._RunByMode(nullptr);
    EXPECT_EQ(t.io._GetFwStatus(), 2);
    EXPECT_EQ(CIoInstance::m_appHandler, nullptr);
    EXPECT_EQ(t.memory->runs, 1);
    EXPECT_FALSE(t.io.port()->isOpen()); // connect mode closes the port after a run

    t.memory->stopAnswers = false;
    EXPECT_FALSE(t.io._StopByMode(&handler, true));
    // A refused stop sets the status to 0; it does not stay at the 2 left by the run.
    EXPECT_EQ(t.io._GetFwStatus(), 0);
    EXPECT_EQ(t.memory->stops, 2);

    t.io._SetAutoMode(false);
    // The protocol would still refuse, so the true result shows that it was not asked.
    EXPECT_TRUE(t.io._StopByMode(nullptr, true));
    EXPECT_EQ(t.memory->stops, 2); // without auto mode the chip is not asked
}

TEST(RegisterAccess, StopWithoutAPortForTheConnectTypeFails)
{
    Instance t;
    t.io._SetConnectType(3);
    Para_RW settings;
    settings.slaveAddress = 0x54;
    testing::internal::CaptureStderr();
    // The memory protocol would agree to a stop, so the failure comes from the missing port.
    EXPECT_FALSE(t.io._Stop(&settings, true));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.io.error().message, "Please set connect type");
}

} // namespace
