// Enumerations and small records shared by the chip table, the I/O instance and
// the protocols.
#pragma once

#include <cstdint>

// The software running on the chip; 15 means none.
enum RTK_ChipStatus : int32_t {
    Status_ROS = 0,
    Status_BOOTCODE = 1,
    Status_ROMCODE = 2,
    Status_FPGA_VIA_PACIFIC = 3,
    Status_QC_CODE = 4,
    Status_HIF = 5,
    Status_FPGA_VIA_I2C = 6,
    Status_CONSOLE = 7,
    Status_STANDBY = 8,
    Status_U2R = 9,
    Status_STANDBY_U2R = 10,
    Status_U2R_FOR_FPGA = 11,
    Status_U2R_TX = 12,
    Status_U2R_RX = 13,
    Status_STANDBY_U2R_RX_TX = 14,
    Status_NONE = 15,
};

// The transport between computer and chip; 13 means none.
enum COMM_CONNECTTYPE : int32_t {
    Connect_Serial = 0,
    Connect_I2C = 1,
    Connect_Parallel_I2C = 2,
    Connect_RTL_Proxy_I2C = 3,
    Connect_Simulation = 4,
    Connect_FTDI_I2C = 5,
    Connect_USB_UVC_EX = 6,
    Connect_DDC = 7,
    Connect_HOST_IF = 8,
    Connect_Network = 9,
    Connect_Modbus_RS232 = 10,
    Connect_Modbus_RS485 = 11,
    Connect_USB_RTK_VCOM = 12,
    Connect_NONE = 13,
};

// Protocol numbers 0 to 36; 37 means none.
enum RT_PROTOCOL : int32_t {
    Protocol_AT_COMMAND = 36,
    Protocol_NONE = 37,
};

// Frame type of an AT command: byte 0 of the frame is 0xA0 plus the type.
enum ENUM_AT_COMMAND_TPYE : int32_t {
    AT_COMMAND_TYPE_0 = 0,
    AT_COMMAND_TYPE_1 = 1,
    AT_COMMAND_TYPE_2 = 2,
};

// Access-mode byte of register bursts (0x44: 32-bit address, 4-byte data).
enum OPT_Mode : int32_t {
    OPT_MODE_ADDR32_DATA32 = 0x44,
};

// Types of the measurement and bandwidth operations the chip maker's protocols offer.
struct CBwInfo
{
    uint32_t values[8] = {};
};
struct McClientInfo
{
    uint32_t id = 0;
    uint32_t value = 0;
};
struct McMeasureExtraPara
{
    uint32_t value = 0;
};
enum ENUM_MC_MEASURE_QUERY : int32_t { MC_MEASURE_QUERY_ALL = 0 };
enum ENUM_SET_INFO_TYPE : int32_t { SET_INFO_TYPE_DEFAULT = 0 };
enum MEASUR_INTERVAL_SOURCE : int32_t { MEASUR_INTERVAL_DEFAULT = 0 };

// The reply buffer every AT caller of the system provides; replies longer than the
// caller's buffer are refused rather than copied past its end.
inline constexpr unsigned int kDefaultAtReplyCapacity = 512;
