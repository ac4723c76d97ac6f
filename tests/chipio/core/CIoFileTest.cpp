// Chip table loaded from the embedded resource: protocol choice and details.
#include "CIoFile.h"

#include <gtest/gtest.h>

TEST(ChipTable, ProtocolChoice)
{
    CIoJson t;
    ASSERT_TRUE(t.load(":/json/io.json"));
    EXPECT_EQ(t.chipCount(), 38u);
    struct Case
    {
        int chip, type, status, protocol;
    } cases[] = {
        {54, 6, 0, 36},  {54, 6, 1, 37}, {54, 6, 2, 16}, {54, 10, 0, 34}, {99, 11, 5, 34},
        {54, 4, 0, 14},  {54, 3, 0, 26}, {54, 4, 1, 37}, {49, 6, 12, 31}, {49, 6, 13, 32},
        {49, 6, 14, 33}, {0, 6, 9, 25},  {0, 6, 11, 25}, {2, 6, 0, 37},   {54, 6, 15, 37},
    };
    for (const Case &c : cases)
        EXPECT_EQ(t.getProtocol(c.chip, c.type, c.status), c.protocol)
            << c.chip << "/" << c.type << "/" << c.status;
    EXPECT_FALSE(t.isActiveConnectStatus(54, 0));
    EXPECT_FALSE(t.isActiveConnectType(54, 6));
}

TEST(ChipTable, DetailsOfTheCurrentChip)
{
    CIoJson t;
    t.load(":/json/io.json");
    t.setCurrentChipId(54);
    const CRbusInfo rbus = t.getRbusInfo();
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

    t.setCurrentChipId(2);
    EXPECT_EQ(t.getChipInfo().rbus_info, -1);
    EXPECT_EQ(t.getRomInfo().ctrl_code, 255);
    EXPECT_EQ(t.getChipIdInfo().mask, 4294967295LL);
}

TEST(ChipTable, UnknownSourceLeavesAnEmptyTable)
{
    CIoJson t;
    EXPECT_FALSE(t.load(""));
    EXPECT_TRUE(t.load("/no/such/file.json"));
    EXPECT_EQ(t.getProtocol(54, 6, 0), 37);
}
