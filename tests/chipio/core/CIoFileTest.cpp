// Chip table loaded from the embedded resource: every chip row, protocol choice and details.
#include "chips/CIoFile.h"

#include <gtest/gtest.h>

#include <set>

TEST(ChipTable, ProtocolChoice)
{
    CIoJson t;
    ASSERT_TRUE(t.load(":/json/io.json"));
    EXPECT_EQ(t.chipCount(), 38u);
    struct Case
    {
        // The connect type can outrank the chip's row: chip 54 in status 0 gives 36 for type 6,
        // but 14, 26 and 34 for types 4, 3 and 10. Type 11 gives 34 even for chip 99, which has no
        // row. For type 6, a chip without a row (2) or a status past the known ones (15) falls
        // back to 37.
        int chip, type, status, protocol;
    } cases[] = {
        {54, 6, 0, 36},  {54, 6, 1, 37}, {54, 6, 2, 16}, {54, 10, 0, 34}, {99, 11, 5, 34},
        {54, 4, 0, 14},  {54, 3, 0, 26}, {54, 4, 1, 37}, {49, 6, 12, 31}, {49, 6, 13, 32},
        {49, 6, 14, 33}, {0, 6, 9, 25},  {0, 6, 11, 25}, {2, 6, 0, 37},   {54, 6, 15, 37},
    };
    for (const Case &c : cases)
        EXPECT_EQ(t.getProtocol(c.chip, c.type, c.status), c.protocol)
            << c.chip << "/" << c.type << "/" << c.status;
    // These answers do not follow from getProtocol: chip 54 with type 6 and status 0 has protocol
    // 36, yet both queries say false.
    EXPECT_FALSE(t.isActiveConnectStatus(54, 0));
    EXPECT_FALSE(t.isActiveConnectType(54, 6));
}

TEST(ChipTable, DetailsOfTheCurrentChip)
{
    CIoJson t;
    t.load(":/json/io.json");
    // The detail getters take no chip argument and answer for the chip set here, so this call must
    // come before them.
    t.setCurrentChipId(54);
    const CRbusInfo rbus = t.getRbusInfo();
    // The detail records are reached through indexes in the chip's row. Chip 54 has rbusInfo 0 in
    // the table below, which is the id found here.
    EXPECT_EQ(rbus.id, 0);
    EXPECT_EQ(rbus.addr_bits, 32u);
    EXPECT_EQ(rbus.port_data, 65525);
    const CBootInfo boot = t.getBootInfo();
    EXPECT_EQ(boot.ctrl_code, 27);
    EXPECT_EQ(boot.ack_string, "Realtek>");
    EXPECT_EQ(t.getRomInfo().ctrl_code, 129);
    EXPECT_TRUE(t.getRosInfo().fw_stop_enable);
    EXPECT_EQ(t.getI2cInfo().cmd_max_len, 256);
    // Hexadecimal columns are read as hexadecimal.
    EXPECT_EQ(t.getResetInfo().reg, 0xb801b6f0u);
    EXPECT_EQ(t.getChipIdInfo().value, 0x63630000);

    // Chip 2 has no row. The getters must then give their defaults and not the details left over
    // from chip 54.
    t.setCurrentChipId(2);
    EXPECT_EQ(t.getChipInfo().rbus_info, -1);
    EXPECT_EQ(t.getRomInfo().ctrl_code, 255);
    // The default mask has all 32 bits set. It is compared as a 64-bit number, so a mask that had
    // turned into -1 through a signed 32-bit value would fail.
    EXPECT_EQ(t.getChipIdInfo().mask, 4294967295LL);
}

TEST(ChipTable, UnknownSourceLeavesAnEmptyTable)
{
    CIoJson t;
    EXPECT_FALSE(t.load(""));
    // A path that cannot be read still returns true, while an empty one returns false. A true
    // result is therefore no proof that rows were loaded; chipCount() tells more.
    EXPECT_TRUE(t.load("/no/such/file.json"));
    // With the real table this lookup gives 36, so 37 shows that no row is present.
    EXPECT_EQ(t.getProtocol(54, 6, 0), 37);
}

namespace {

// The chip table's row type with its rows in reach, to read the columns no query answers.
struct OpenChipTable : CIoJson
{
    using CIoFile::chip_status;
};

// Chip status values that select the columns of a row.
enum Status {
    // These numbers go straight to getProtocol as the status argument, so they have to follow the
    // table's numbering and cannot be reordered freely.
    Ros = 0,
    Boot = 1,
    Rom = 2,
    Fpga = 3,
    Qc = 4,
    Hif = 5,
    I2cFpga = 6,
    Console = 7,
    Standby = 8,
    U2r = 9,
    StandbyU2r = 10,
    U2rFpga = 11,
    BridgeTx = 12,
    BridgeRx = 13,
    BridgeStandby = 14
};
// Types such as 3, 4 and 10 give chip 54 a protocol of their own in status 0, which would hide the
// cell under test.
constexpr int kUvcExtension = 6; // a connect type that takes every protocol from the row
// An index into the stored row, not a status. Status 11 is U2rFpga and gives 25 for chip 0, while
// column 11 of that row holds 0.
constexpr int kHwProtectColumn = 11;
// A cell of -1 (no protocol) is read as the table's "not found" protocol.
constexpr int kNo = 37;

} // namespace

TEST(ChipTable, EveryChipRowHoldsItsProtocolsAndDetails)
{
    struct Row
    {
        int id;
        const char *name;
        // The first four are compared with what getProtocol returns and hwProtect with the stored
        // cell itself. Chips 49 and 54 expect kNo there too, so the replacement of -1 has already
        // happened in the stored row.
        int ros, bootcode, romcode, qc, hwProtect;
        // Indexes of detail records, which chips may share: 11, 13, 15, 17 and 22 all use chip id
        // record 4.
        int chipIdInfo, resetInfo, i2cInfo, rosInfo, bootcodeInfo, romcodeInfo, rbusInfo;
    };
    // Read chip 10 as an example: protocols 0, 1, 2 and 0 for ros, bootcode, romcode and qc,
    // hwProtect 0, then records 3, 2, 0, 0, 1, 0 and 1 in the order of the fields above. The ids
    // have gaps, so a position in this list is not a chip id.
    const Row rows[] = {
        { 0, "atlantic", 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 1, "pacific", 8, 1, 2, 0, 0, 1, 1, 1, 0, 0, 0, 0 },
        { 3, "darwin", 7, 4, 5, 4, 0, 2, 1, 0, 1, 1, 1, 0 },
        { 10, "sparrow", 0, 1, 2, 0, 0, 3, 2, 0, 0, 1, 0, 1 },
        { 11, "millet", 6, 6, 6, 6, 1, 4, 3, 2, 0, 1, 0, 2 },
        { 12, "macarthur", 7, 4, 5, 4, 0, 5, 4, 0, 2, 1, 1, 0 },
        { 13, "millet2", 6, 6, 6, 6, 1, 4, 3, 2, 0, 1, 0, 2 },
        { 14, "pacificprime", 9, 1, 2, 0, 0, 6, 5, 0, 0, 0, 0, 0 },
        { 15, "millet3", 6, 6, 6, 6, 1, 4, 3, 3, 0, 1, 0, 2 },
        { 16, "saturn", 7, 4, 10, 1, 0, 5, 4, 0, 0, 1, 1, 0 },
        { 17, "millet2plus", 6, 6, 6, 6, 0, 4, 3, 4, 0, 1, 0, 2 },
        { 18, "nike", 7, 4, 11, 4, 0, 7, 4, 0, 0, 1, 1, 0 },
        { 19, "magellan", 7, 13, 12, 13, 0, 8, 6, 0, 2, 1, 1, 0 },
        { 20, "macarthur2", 14, 4, 12, 4, 0, 9, 6, 0, 2, 1, 1, 0 },
        { 21, "sirius", 14, 13, 12, 13, 0, 10, 6, 0, 3, 1, 1, 0 },
        { 22, "millet4", 6, 6, 6, 6, 1, 4, 3, 5, 0, 1, 0, 2 },
        { 23, "macarthur3", 14, 13, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 25, "macarthur2plus", 14, 4, 12, 4, 0, 9, 6, 0, 2, 1, 1, 0 },
        { 26, "macarthur3plus", 14, 13, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 27, "magellan2", 14, 13, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 28, "merlin", 14, 21, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 29, "macarthur4", 14, 13, 22, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 30, "merlin2", 14, 21, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 32, "macarthur5", 14, 21, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 34, "merlin3", 14, 21, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 38, "macarthur6", 14, 21, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 39, "merlin4", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 40, "macarthur6plus", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 45, "h5x", 14, 21, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 46, "merlin5", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 47, "macarthur7plus", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 48, "merlin6", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 49, "bridge", 30, kNo, 16, kNo, kNo, 11, 6, 0, 2, 1, 1, 0 },
        { 50, "mark2", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 51, "merlin7", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 52, "h5c2", 14, kNo, 12, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 53, "macarthur8plus", 14, 21, 16, 13, 0, 11, 6, 0, 2, 1, 1, 0 },
        { 54, "dante", 36, kNo, 16, kNo, kNo, 11, 6, 0, 2, 1, 1, 0 },
    };
    OpenChipTable t;
    ASSERT_TRUE(t.load(":/json/io.json"));
    // Collects the expected ids so that the loop at the end can run the comparison the other way
    // round and catch rows that were added to the resource but not here.
    std::set<int> ids;
    for (const Row &r : rows) {
        // The checks below fail with bare numbers; this adds the chip to their messages.
        SCOPED_TRACE(testing::Message() << "chip " << r.id << " " << r.name);
        ids.insert(r.id);
        // Must be an ASSERT: the at() calls below would throw on a missing row. It ends the whole
        // test, so later chips are not checked after such a failure.
        ASSERT_EQ(t.chip_status.count(r.id), 1u);
        EXPECT_EQ(t.chip_status.at(r.id).chip_name, r.name);
        EXPECT_EQ(t.chip_status.at(r.id).protocols[kHwProtectColumn], r.hwProtect);
        const auto protocol
            = [&](int status) { return t.getProtocol(r.id, kUvcExtension, status); };
        EXPECT_EQ(protocol(Ros), r.ros);
        EXPECT_EQ(protocol(Boot), r.bootcode);
        EXPECT_EQ(protocol(Rom), r.romcode);
        EXPECT_EQ(protocol(Qc), r.qc);
        // The columns that differ only for the bridge and the chip this library opens.
        const bool bridge = r.id == 49;
        // True for every row but 49 and 54. Those two have no console, FPGA or HIF protocol and
        // expect kNo in the four checks below.
        const bool plain = !bridge && r.id != 54;
        EXPECT_EQ(protocol(Console), plain ? 23 : kNo);
        EXPECT_EQ(protocol(Fpga), plain ? 3 : kNo);
        EXPECT_EQ(protocol(Hif), plain ? 15 : kNo);
        EXPECT_EQ(protocol(I2cFpga), plain ? 3 : kNo);
        EXPECT_EQ(protocol(Standby), 24);
        // The condition groups as (bridge || r.id == 52) ? kNo : 29, so chips 49 and 52 have no
        // protocol here while 54 still expects 29.
        EXPECT_EQ(protocol(StandbyU2r), bridge || r.id == 52 ? kNo : 29);
        EXPECT_EQ(protocol(U2r), bridge ? kNo : 25);
        EXPECT_EQ(protocol(U2rFpga), bridge ? kNo : 25);
        EXPECT_EQ(protocol(BridgeTx), bridge ? 31 : kNo);
        EXPECT_EQ(protocol(BridgeRx), bridge ? 32 : kNo);
        EXPECT_EQ(protocol(BridgeStandby), bridge ? 33 : kNo);

        // getProtocol was given the chip id, but getChipInfo reads the current chip, so it has to
        // be switched for each row.
        t.setCurrentChipId(r.id);
        const CChipInfo info = t.getChipInfo();
        EXPECT_EQ(info.id, r.id);
        EXPECT_EQ(info.chip_id_info, r.chipIdInfo);
        EXPECT_EQ(info.reset_info, r.resetInfo);
        EXPECT_EQ(info.i2c_info, r.i2cInfo);
        EXPECT_EQ(info.ros_info, r.rosInfo);
        EXPECT_EQ(info.bootcode_info, r.bootcodeInfo);
        EXPECT_EQ(info.romcode_info, r.romcodeInfo);
        EXPECT_EQ(info.rbus_info, r.rbusInfo);
    }
    // No chip beyond the rows above.
    for (const auto &[id, row] : t.chip_status)
        EXPECT_TRUE(ids.count(id)) << "unexpected chip " << id << " " << row.chip_name;
}
