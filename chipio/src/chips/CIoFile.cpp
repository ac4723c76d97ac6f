// Chip table records, loading and queries.
#include "chips/CIoFile.h"

#include "chips/Json.h"
#include "util/RtUtil.h"

#include <QDebug>
#include <QFileInfo>

#include <cstring>

namespace {

// A name's position is its index in CChipStatus::protocols, and kStatusColumn refers to these
// positions, so reorder neither alone. Names are compared literally, so the spellings must stay
// identical to the table's column names.
const char *const kProtocolColumns[15] = {
    "ros_protocol",     "bootcode_protocol",    "romcode_protocol",     "fpga_protocol",
    "qc_protocol",      "hif_protocol",         "i2c_fpga_protocl",     "u2r_protocol",
    "standby_u2r_protocol", "console_protocol", "standby_protocol",     "hw_protect",
    "Status_BRIDGE_TX_U2R", "Status_BRIDGE_RX_U2R", "Status_BRIDGE_StandBy_U2R",
};

// Column of CChipStatus::protocols that serves each chip status 0..14.
const int kStatusColumn[15] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 7, 8, 7, 12, 13, 14};

// Here the position is the connect status number itself, with no translation table between.
// Inserting a name in the middle would shift every later status.
const char *const kConnectStatusKeys[15] = {
    "ros",     "bootcode", "romcode", "FPAG_via_Pacific", "QC_code", "hif",
    "FPGA_via_I2C", "console", "standby_mode", "u2r", "standby_u2r", "U2R_for_FPGA",
    "u2r_tx", "u2r_rx", "standby_u2r_rx_tx",
};

// The position is the connect type number that isActiveConnectType uses as its index.
const char *const kConnectTypeKeys[13] = {
    "Serial", "I2C", "Parallel_I2C", "RTL_Proxy_I2C", "Simulation", "FTDI_I2C", "USB_UVC_EX",
    "DDC", "HOST_IF", "Network", "Modbus_RS232", "Modbus_RS485", "USB_RTK_VCOM",
};

// N is deduced from the array, so the search bound follows the table's size. Matching is exact and
// case-sensitive, and -1 means unknown, so callers check the sign before indexing.
template <size_t N> int indexOf(const char *const (&keys)[N], const std::string &key)
{
    for (size_t i = 0; i < N; ++i)
        if (key == keys[i])
            return int(i);
    return -1;
}

// Only text keys are returned; entries of a row stored under integer keys are ignored by the
// record constructors.
std::vector<std::string> keysOf(const AArray &row)
{
    std::vector<std::string> keys;
    row.get_str_keys(keys);
    return keys;
}

// A row of flags per column name, with its id and chip name; unknown columns are reported
// and skipped.
template <size_t N>
void readFlagRow(const AArray &row, const char *const (&keys)[N], const char *label, int32_t &id,
                 std::string &chipName, int32_t (&flags)[N])
{
    for (const std::string &k : keysOf(row)) {
        if (k == "id") {
            id = row[k].toInt();
        } else if (k == "chip_name") {
            chipName = row[k].toString();
        } else {
            const int col = indexOf(keys, k);
            if (col < 0) {
                qWarning() << QStringLiteral("%1:'%2' has not been implemented!")
                                  .arg(QLatin1String(label), QString::fromStdString(k));
                continue;
            }
            // col is below N, and flags has the same N by its parameter type, so a name table and
            // flag array of different lengths do not compile.
            flags[col] = row[k].toInt();
        }
    }
}

// The register, mask and value columns of the identification and reset rows are
// written in hexadecimal without a prefix (a value may list several numbers; the
// first one counts). Read them as such rather than as decimals, which would give 0.
int64_t hexColumn(const AArray::Value &v)
{
    // Only the part before the first space is kept: "1A 2B" becomes "1A" and is handed on as
    // "0x1A". Text that is empty or starts with a space leaves just "0x".
    std::string text = v.toString();
    const size_t blank = text.find(' ');
    if (blank != std::string::npos)
        text.erase(blank);
    return int64_t(rt::str2int(("0x" + text).c_str()));
}

// Throws a const char*, the same type the Value conversions throw, so one handler covers both.
// Records that call this are strict about column names, whereas the status and type tables warn
// and carry on.
[[noreturn]] void unknownKey() { throw "not implement"; }

// Replaces one table with the rows of the section called name. Record appears in no parameter and
// cannot be deduced, so callers spell out both template arguments.
template <typename Map, typename Record> void loadSection(Map &map, const AArray &doc, const char *name)
{
    // Clearing comes before the section check, so a document without this section leaves the table
    // empty rather than holding rows from an earlier load.
    map.clear();
    // doc is const, so indexing yields a temporary copy. The local keeps that copy alive while
    // rows refers to the array inside it; row below does the same for one record.
    const AArray::Value section = doc[name];
    if (!section.is_array())
        return;
    const AArray &rows = *section.array();
    // Only integer keys are visited, so rows stored under text keys are not loaded.
    for (size_t i = 0; i < rows.count_int(); ++i) {
        const AArray::Value row = rows[int(i)];
        if (!row.is_array())
            continue;
        // The constructor may throw on a bad column. The exception leaves the loop, and the rows
        // added before it stay in the map.
        Record record(*row.array());
        map.emplace(record.id, record); // the first row with an id wins
    }
}

} // namespace

CChipStatus::CChipStatus(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        if (k == "id") {
            id = row[k].toInt();
        } else if (k == "chip_name") {
            chip_name = row[k].toString();
        } else {
            const int col = indexOf(kProtocolColumns, k);
            if (col < 0) {
                qWarning() << QStringLiteral("Protocol:'%1' has not been implemented!")
                                  .arg(QString::fromStdString(k));
                continue;
            }
            const int v = row[k].toInt();
            // Values from 0 to 36 are kept and everything else becomes 37, the same result
            // getProtocol gives for an unknown chip or status. So 36 stays 36, while -1 and 40
            // both become 37.
            protocols[col] = (v < 0 || v > 36) ? 37 : v;
        }
    }
}

// Unlike the protocol columns, flags are stored as read, without a range check; the queries treat
// any non-zero number as active.
CConnectStatus::CConnectStatus(const AArray &row)
{
    readFlagRow(row, kConnectStatusKeys, "Connect status", id, chip_name, flags);
}

CConnectType::CConnectType(const AArray &row)
{
    readFlagRow(row, kConnectTypeKeys, "Connect type", id, chip_name, flags);
}

// Apart from id, the fields are row ids in the detail tables, which the getters at the end
// resolve. They are not checked here, so a chip may name a row that does not exist.
CChipInfo::CChipInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        // Converted before the name is looked at, so a value that cannot become an int throws the
        // conversion message even under an unknown column.
        const int v = row[k].toInt();
        if (k == "id") id = v;
        else if (k == "chip_id_info") chip_id_info = v;
        else if (k == "reset_info") reset_info = v;
        else if (k == "i2c_info") i2c_info = v;
        else if (k == "ros_info") ros_info = v;
        else if (k == "bootcode_info") bootcode_info = v;
        else if (k == "romcode_info") romcode_info = v;
        else if (k == "rbus_info") rbus_info = v;
        else unknownKey();
    }
}

// One row mixes notations: id and enable are read as ordinary integers, while register, value and
// mask go through hexColumn.
CChipIdInfo::CChipIdInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        if (k == "id") id = row[k].toInt();
        else if (k == "enable") enable = row[k].toInt() != 0;
        else if (k == "register") reg = hexColumn(row[k]);
        else if (k == "value") value = hexColumn(row[k]);
        else if (k == "mask") mask = hexColumn(row[k]);
        else unknownKey();
    }
}

// The addresses use toInt, not hexColumn, so unprefixed hexadecimal is not expected in these
// columns.
CI2cInfo::CI2cInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        if (k == "id") id = row[k].toInt();
        else if (k == "slave_addr") slave_addr = row[k].toInt();
        else if (k == "device_addr") device_addr = row[k].toInt();
        else if (k == "cmd_max_len") cmd_max_len = row[k].toInt();
        else unknownKey();
    }
}

CRbusInfo::CRbusInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        if (k == "id") id = row[k].toInt();
        else if (k == "addr_bits") addr_bits = row[k].toUint();
        else if (k == "data_bits") data_bits = row[k].toInt();
        else if (k == "port_addr") port_addr = row[k].toInt();
        else if (k == "port_data") port_data = row[k].toInt();
        else unknownKey();
    }
}

CResetInfo::CResetInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        // The casts differ per column: register is cut to its low 32 bits, while value is assigned
        // as hexColumn returns it.
        if (k == "id") id = row[k].toInt();
        else if (k == "enable") enable = row[k].toInt() != 0;
        else if (k == "register") reg = uint32_t(hexColumn(row[k]));
        else if (k == "value") value = hexColumn(row[k]);
        else unknownKey();
    }
}

CRomInfo::CRomInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        // The mask keeps the low byte, so 321 (0x141) is stored as 65 (0x41) and -1 as 255.
        if (k == "id") id = row[k].toInt();
        else if (k == "ctrl_code") ctrl_code = uint8_t(row[k].toInt() & 0xFF);
        else unknownKey();
    }
}

CRosInfo::CRosInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        if (k == "id") id = row[k].toInt();
        else if (k == "i2c_enable") i2c_enable = row[k].toInt() != 0;
        else if (k == "fw_stop_enable") fw_stop_enable = row[k].toInt() != 0;
        else unknownKey();
    }
}

CBootInfo::CBootInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        if (k == "id") id = row[k].toInt();
        else if (k == "ctrl_code") ctrl_code = uint8_t(row[k].toInt() & 0xFF);
        else if (k == "ack_string") ack_string = row[k].toString();
        else unknownKey();
    }
}

CProtocolInfo::CProtocolInfo(const AArray &row)
{
    for (const std::string &k : keysOf(row)) {
        // detect_order stays plain text; it is neither split nor checked at this point.
        if (k == "id") id = row[k].toInt();
        else if (k == "name") name = row[k].toString();
        else if (k == "detect_order") detect_order = row[k].toString();
        else unknownKey();
    }
}

// Each of these loaders replaces just its own table, so they can be called separately and in any
// order. The string is the section's key in the document and must match it exactly.
void CIoFile::initChipsStatus(const AArray &d) { loadSection<decltype(chip_status), CChipStatus>(chip_status, d, "chip_status"); }
void CIoFile::initConnectStatus(const AArray &d) { loadSection<decltype(connect_status), CConnectStatus>(connect_status, d, "connect_status"); }
void CIoFile::initConnectType(const AArray &d) { loadSection<decltype(connect_type), CConnectType>(connect_type, d, "connect_type"); }
void CIoFile::initChipsInfo(const AArray &d) { loadSection<decltype(chip_info), CChipInfo>(chip_info, d, "chip_info"); }
void CIoFile::initBootInfos(const AArray &d) { loadSection<decltype(bootcode_info), CBootInfo>(bootcode_info, d, "bootcode_info"); }
void CIoFile::initChipsIdInfo(const AArray &d) { loadSection<decltype(chip_id_info), CChipIdInfo>(chip_id_info, d, "chip_id_info"); }
void CIoFile::initI2CInfos(const AArray &d) { loadSection<decltype(i2c_info), CI2cInfo>(i2c_info, d, "i2c_info"); }
void CIoFile::initProtocolInfos(const AArray &d) { loadSection<decltype(protocol_info), CProtocolInfo>(protocol_info, d, "protocol_info"); }
void CIoFile::initRbusInfos(const AArray &d) { loadSection<decltype(rbus_info), CRbusInfo>(rbus_info, d, "rbus_info"); }
void CIoFile::initResetInfos(const AArray &d) { loadSection<decltype(reset_info), CResetInfo>(reset_info, d, "reset_info"); }
void CIoFile::initRomInfos(const AArray &d) { loadSection<decltype(romcode_info), CRomInfo>(romcode_info, d, "romcode_info"); }
void CIoFile::initRosInfos(const AArray &d) { loadSection<decltype(ros_info), CRosInfo>(ros_info, d, "ros_info"); }

// Picks the protocol for a chip, connect type and connect status. The fixed answers come first and
// ignore the chip, so they hold even for one that is not in the table.
int CIoFile::getProtocol(int chip, int type, int status) const
{
    if (type == 10 || type == 11)
        return 34;
    // These three exceptions apply to status 0 only; with any other status the same types fall
    // through to the chip's row.
    if (status == 0 && type == 3)
        return 26;
    if (status == 0 && type == 4)
        return 14;
    if (status == 0 && type == 5)
        return 27;
    auto it = chip_status.find(chip);
    // The range test guards both 15-entry arrays used below, so it must stay ahead of the lookup.
    if (it == chip_status.end() || status < 0 || status > 14)
        return 37;
    // Status numbers and columns differ from 7 on: status 7 reads column 9 (console_protocol), and
    // statuses 9 and 11 share column 7 (u2r_protocol). No status maps to column 11 (hw_protect).
    return it->second.protocols[kStatusColumn[status]];
}

bool CIoFile::isActiveConnectStatus(int chip, int status) const
{
    auto it = connect_status.find(chip);
    if (it == connect_status.end() || status < 0 || status > 14)
        return false;
    // The status indexes flags directly, because kConnectStatusKeys is already in status order;
    // kStatusColumn must not be applied here.
    return it->second.flags[status] != 0;
}

bool CIoFile::isActiveConnectType(int chip, int type) const
{
    auto it = connect_type.find(chip);
    if (it == connect_type.end())
        return false;
    // Only Serial, USB_UVC_EX and USB_RTK_VCOM can be active. For any other type the result is
    // false even if the chip's row sets its flag, which also keeps out-of-range numbers away from
    // the array.
    if (type == 0 || type == 6 || type == 12)
        return it->second.flags[type] != 0;
    return false;
}

CChipInfo CIoFile::getChipInfo() const
{
    auto it = chip_info.find(m_chip);
    // An unknown chip yields a default record, whose ids the detail getters then look up like any
    // others.
    return it == chip_info.end() ? CChipInfo() : it->second;
}

namespace {
// Returns a copy, so the result outlives a reload of the table. A missing id gives a default
// record, which the caller cannot tell from a stored row with the same contents.
template <typename Map> typename Map::mapped_type detail(const Map &map, int id)
{
    auto it = map.find(id);
    return it == map.end() ? typename Map::mapped_type() : it->second;
}
} // namespace

// Two lookups in a row: m_chip finds the chip's row, and the id in it selects the detail row. A
// chip whose chip_id_info is 3 gets the row with id 3, and several chips may share it.
CChipIdInfo CIoFile::getChipIdInfo() const { return detail(chip_id_info, getChipInfo().chip_id_info); }
CI2cInfo CIoFile::getI2cInfo() const { return detail(i2c_info, getChipInfo().i2c_info); }
CRbusInfo CIoFile::getRbusInfo() const { return detail(rbus_info, getChipInfo().rbus_info); }
CResetInfo CIoFile::getResetInfo() const { return detail(reset_info, getChipInfo().reset_info); }
CRomInfo CIoFile::getRomInfo() const { return detail(romcode_info, getChipInfo().romcode_info); }
CRosInfo CIoFile::getRosInfo() const { return detail(ros_info, getChipInfo().ros_info); }
CBootInfo CIoFile::getBootInfo() const { return detail(bootcode_info, getChipInfo().bootcode_info); }
// The exception among these getters: the row is chosen by the current protocol, not by an id in
// the chip's row.
CProtocolInfo CIoFile::getProtocolInfo() const { return detail(protocol_info, getCurrentProtocol()); }

bool CIoJson::load(const std::string &source)
{
    if (source.empty())
        return false;
    const QString name = QString::fromUtf8(source.c_str());
    // source may be a file name or the JSON text itself. An existing file wins; anything else is
    // decoded as text, so a mistyped path ends up in the JSON decoder.
    const AArray doc = QFileInfo::exists(name) ? json_decode_file(name) : json_decode(name);
    // Ids are resolved only when queried, so the order of these calls does not matter for links
    // between tables. If one throws, the tables before it are already replaced and those after it
    // keep their previous rows.
    initChipsStatus(doc);
    initConnectStatus(doc);
    initConnectType(doc);
    initChipsInfo(doc);
    initBootInfos(doc);
    initChipsIdInfo(doc);
    initI2CInfos(doc);
    initProtocolInfos(doc);
    initRbusInfos(doc);
    initResetInfos(doc);
    initRomInfos(doc);
    initRosInfos(doc);
    // True means that no loader threw, not that rows were found; absent sections simply leave
    // their tables empty.
    return true;
}
