// Chip table: per chip the protocol of each chip status, the offered statuses and
// connect types, and the chip's details; loaded once and then only queried.
#pragma once

#include "chips/AArray.h"
#include "chips/ChipTypes.h"

#include <map>
#include <string>

// Keeps the chip table in memory as one map per kind of record and answers queries from it. A
// record can be built from one AArray row, and a default-built one carries values that stand for
// no entry, such as id -1 and protocol 37. CIoFile also holds a selection of chip, connect type
// and chip status: getCurrentProtocol() answers for that selection, while getProtocol() takes its
// own arguments. The selection therefore has to be set before such a query, as CIoInstance does
// when it picks a protocol. Loading is left to a subclass, here CIoJson, and must come first.
struct CChipStatus
{
    int32_t id = -1;
    std::string chip_name;
    // ros, bootcode, romcode, fpga, qc, hif, i2c_fpga, u2r, standby_u2r, console,
    // standby, hw_protect, BRIDGE_TX_U2R, BRIDGE_RX_U2R, BRIDGE_StandBy_U2R
    int32_t protocols[15] = {37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37};
    CChipStatus() = default;
    explicit CChipStatus(const AArray &row);
};

struct CConnectStatus
{
    int32_t id = -1;
    std::string chip_name;
    // Indexed by chip status 0..14.
    int32_t flags[15] = {};
    CConnectStatus() = default;
    explicit CConnectStatus(const AArray &row);
};

struct CConnectType
{
    int32_t id = -1;
    std::string chip_name;
    // Indexed by connect type 0..12.
    int32_t flags[13] = {};
    CConnectType() = default;
    explicit CConnectType(const AArray &row);
};

struct CChipInfo
{
    // Each reference starts at -1, the same value a default-built detail record has as its id, so
    // an unset reference is distinct from row number 0.
    int32_t id = -1, chip_id_info = -1, reset_info = -1, i2c_info = -1, ros_info = -1,
            bootcode_info = -1, romcode_info = -1, rbus_info = -1;
    CChipInfo() = default;
    explicit CChipInfo(const AArray &row);
};

struct CChipIdInfo
{
    int32_t id = -1;
    bool enable = false;
    int64_t reg = 0;
    int64_t value = 0;
    // 4294967295 is 0xFFFFFFFF, all 32 bits set, so by default no bit is masked out. It does not
    // fit int32_t, hence the 64-bit type.
    int64_t mask = 4294967295LL;
    CChipIdInfo() = default;
    explicit CChipIdInfo(const AArray &row);
};

struct CI2cInfo
{
    int32_t id = -1;
    int64_t slave_addr = 0;
    int64_t device_addr = 0;
    int32_t cmd_max_len = 0;
    CI2cInfo() = default;
    explicit CI2cInfo(const AArray &row);
};

struct CRbusInfo
{
    int32_t id = -1;
    uint32_t addr_bits = 0;
    int32_t data_bits = 0;
    int64_t port_addr = 0;
    int64_t port_data = 0;
    CRbusInfo() = default;
    explicit CRbusInfo(const AArray &row);
};

struct CResetInfo
{
    int32_t id = -1;
    bool enable = false;
    uint32_t reg = 0;
    int64_t value = 0;
    CResetInfo() = default;
    explicit CResetInfo(const AArray &row);
};

struct CRomInfo
{
    int32_t id = -1;
    // Starts at 255, unlike the 0 in CBootInfo; CIoInstance::updateParam() copies it to the
    // control-code of the rom parameters.
    uint8_t ctrl_code = 255;
    CRomInfo() = default;
    explicit CRomInfo(const AArray &row);
};

struct CRosInfo
{
    int32_t id = -1;
    bool i2c_enable = false;
    bool fw_stop_enable = false;
    CRosInfo() = default;
    explicit CRosInfo(const AArray &row);
};

struct CBootInfo
{
    int32_t id = -1;
    uint8_t ctrl_code = 0;
    // CIoInstance::updateParam() hands this on as ack in the boot parameters.
    std::string ack_string;
    CBootInfo() = default;
    explicit CBootInfo(const AArray &row);
};

struct CProtocolInfo
{
    int32_t id = -1;
    std::string name;
    std::string detect_order;
    CProtocolInfo() = default;
    explicit CProtocolInfo(const AArray &row);
};

// Reentrant for queries once loaded; load() and the setters are not thread-safe.
class CIoFile
{
public:
    // Virtual because a CIoJson may be deleted through a CIoFile pointer.
    virtual ~CIoFile() = default;
    virtual bool load(const std::string &source) = 0;

    void setCurrentChipId(int chip) { m_chip = chip; }
    void setConnectType(COMM_CONNECTTYPE type) { m_connectType = type; }
    void setChipStatus(RTK_ChipStatus status) { m_chipStatus = status; }
    int currentChipId() const { return m_chip; }

    int getProtocol(int chip, int type, int status) const;
    // A result above 36 makes CIoInstance::updateProtocol() keep the protocol it has.
    int getCurrentProtocol() const { return getProtocol(m_chip, m_connectType, m_chipStatus); }
    bool isActiveConnectStatus(int chip, int status) const;
    bool isActiveConnectType(int chip, int type) const;
    CChipInfo getChipInfo() const;
    CChipIdInfo getChipIdInfo() const;
    CI2cInfo getI2cInfo() const;
    CRbusInfo getRbusInfo() const;
    CResetInfo getResetInfo() const;
    CRomInfo getRomInfo() const;
    CRosInfo getRosInfo() const;
    CBootInfo getBootInfo() const;
    CProtocolInfo getProtocolInfo() const;

    void initChipsStatus(const AArray &doc);
    void initConnectStatus(const AArray &doc);
    void initConnectType(const AArray &doc);
    void initChipsInfo(const AArray &doc);
    void initBootInfos(const AArray &doc);
    void initChipsIdInfo(const AArray &doc);
    void initI2CInfos(const AArray &doc);
    void initProtocolInfos(const AArray &doc);
    void initRbusInfos(const AArray &doc);
    void initResetInfos(const AArray &doc);
    void initRomInfos(const AArray &doc);
    void initRosInfos(const AArray &doc);

    // Counts the rows of chip_status alone; the other maps may differ in size.
    size_t chipCount() const { return chip_status.size(); }

protected:
    std::map<int, CChipStatus> chip_status;
    std::map<int, CConnectStatus> connect_status;
    std::map<int, CConnectType> connect_type;
    std::map<int, CChipInfo> chip_info;
    std::map<int, CChipIdInfo> chip_id_info;
    std::map<int, CI2cInfo> i2c_info;
    std::map<int, CRbusInfo> rbus_info;
    std::map<int, CResetInfo> reset_info;
    std::map<int, CRomInfo> romcode_info;
    std::map<int, CRosInfo> ros_info;
    std::map<int, CBootInfo> bootcode_info;
    std::map<int, CProtocolInfo> protocol_info;
    int m_chip = -1;
    // 13 here and 15 below are one past the last index of the connect type flags and of the
    // protocols array, so the initial selection names no column.
    int m_connectType = 13;
    int m_chipStatus = 15;
};

// The chip table read from a JSON file or text (the embedded ":/json/io.json").
class CIoJson : public CIoFile
{
public:
    bool load(const std::string &source) override;
};
