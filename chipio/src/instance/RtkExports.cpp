// The rtk_ functions: one process-wide I/O instance, device selection, port and
// AT commands. Exceptions of the inner layers end here.
#include "chipio/chipio.h"

#include "chips/CBurnMethod.h"
#include "instance/CIoInstance.h"
#include "chips/Json.h"

#include <QRegularExpression>

#include <cstring>

namespace {

// Adding and removing the instance must use the same name, so both go through this constant.
constexpr const char *kInstanceName = "fsdfjwovpxodce";

// Set by rtk_initialize and cleared by the last rtk_uninitialize; the functions in between test it
// before use. Neither this pointer nor the count below has a lock here, so callers serialise
// initialisation and shutdown against other calls.
CIoInstance *gIo = nullptr;
int gIoRefCnt = 0;
char sCurDev[512];

// Runs f and turns any exception into onThrow, so that none crosses into the caller. The return
// type is that of f, which is why the lambdas spell out int and cast the result codes to it.
template <typename F> auto guarded(F f, decltype(f()) onThrow) -> decltype(f())
{
    try {
        return f();
    } catch (...) {
        return onThrow;
    }
}

bool sameText(const AArray::Value &v, const QString &text)
{
    return v.is_string() && v.toQString().compare(text, Qt::CaseInsensitive) == 0;
}

// Stores the whole list entry, encoded as JSON, as the device id; rtk_getCurrentDeviceName decodes
// the id again to find the name. An entry without a serial number is refused and the earlier
// selection stays.
int selectMatch(const AArray &match)
{
    if (!match.is_set("usb-serialNum") || match["usb-serialNum"].toString().empty())
        return RTK_NO_DEVICE;
    gIo->setUsbDeviceId(json_encode(match).toUtf8().constData());
    return RTK_OK;
}

AArray deviceList() { return json_decode(QString::fromStdString(gIo->getUsbDeviceList())); }

// Common answer of the burn and rescue functions, which ignore their arguments. A missing instance
// is reported before a missing burn method.
int burnNeedsKit()
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return CBurnMethod::instance(QStringLiteral("image")) ? RTK_KIT_FAILED : RTK_NO_BURN_METHOD;
}

} // namespace


int rtk_initialize()
{
    return guarded(
        []() -> int {
            if (gIo) {
                // Each further successful call only adds a reference, and needs its own
                // rtk_uninitialize.
                if (++gIoRefCnt < 0)
                    gIoRefCnt = 1;
                return RTK_OK;
            }
            // The count stays 0 until setup succeeds, so the rtk_uninitialize calls below skip the
            // reference branch and remove the half-built instance at once.
            gIoRefCnt = 0;
            gIo = CIoInstance::addIo(kInstanceName);
            if (!gIo) {
                rtk_uninitialize();
                return RTK_INIT_FAILED;
            }
            if (!gIo->create_comm(54, "", "", "")) {
                rtk_uninitialize();
                return RTK_INIT_FAILED;
            }
            gIoRefCnt = 1;
            return RTK_OK;
        },
        int(RTK_INIT_FAILED));
}

int rtk_uninitialize()
{
    CBurnMethod::destory(QString());
    // After two initialisations the count is 2: the first call lowers it to 1 and returns, the
    // second reaches 0 and removes the instance.
    if (gIoRefCnt > 0 && --gIoRefCnt > 0)
        return RTK_OK;
    CIoInstance::removeIo(kInstanceName);
    gIo = nullptr;
    gIoRefCnt = 0;
    return RTK_OK;
}

// With force set, the instance goes at once, however many references remain. Unlike
// rtk_uninitialize, this leaves the burn methods alone.
int rtk_uninitialize_ex(bool force)
{
    if (!force && gIoRefCnt > 0 && --gIoRefCnt > 0)
        return RTK_OK;
    CIoInstance::removeIo(kInstanceName);
    gIo = nullptr;
    gIoRefCnt = 0;
    return RTK_OK;
}

int rtk_setUVCExtension()
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return guarded(
        []() -> int {
            gIo->_SetConnectType(Connect_USB_UVC_EX);
            gIo->_SetSetStatusOption(Status_ROS);
            return int(RTK_OK);
        },
        int(RTK_INIT_FAILED));
}

int rtk_setCurrentDevice(const char *name)
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return guarded(
        [name]() -> int {
            const QString wanted = QString::fromUtf8(name ? name : "");
            // Takes the digits after the first "port" that has any, in any letter case:
            // "usbPort12x" gives 12. Without a match the port is -1, which switches the port test
            // off.
            static const QRegularExpression portPattern(
                QStringLiteral("^.*?PORT(\\d+).*$"), QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = portPattern.match(wanted);
            const int port = m.hasMatch() ? m.captured(1).toInt() : -1;
            const AArray list = deviceList();
            for (size_t i = 0; i < list.count_int(); ++i) {
                const AArray::Value element = list[int(i)];
                if (!element.is_array())
                    continue;
                const AArray &e = *element.array();
                // An entry matches by serial number, port or name, and list order decides between
                // entries: a port match in the first beats a serial match in the second. A null or
                // empty name takes the first entry that is an array.
                const bool hit = wanted.isEmpty() || sameText(e["usb-serialNum"], wanted)
                                 || (port >= 0 && e.is_set("usb-port")
                                     && e["usb-port"].toInt() == port)
                                 || sameText(e["usb-name"], wanted);
                if (hit)
                    return selectMatch(e);
            }
            return int(RTK_NO_DEVICE);
        },
        int(RTK_NO_DEVICE));
}

// Every criterion given must hold, unlike the alternatives in rtk_setCurrentDevice. A null or
// empty string and a negative id match anything, while 0 is compared as a real id. With vid 1234,
// pid -1 and no strings, the first entry of vendor 1234 is selected.
int rtk_setDevice(const char *serial, const char *name, int vid, int pid)
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return guarded(
        [=]() -> int {
            const QString s = QString::fromUtf8(serial ? serial : "");
            const QString n = QString::fromUtf8(name ? name : "");
            const AArray list = deviceList();
            for (size_t i = 0; i < list.count_int(); ++i) {
                const AArray::Value element = list[int(i)];
                if (!element.is_array())
                    continue;
                const AArray &e = *element.array();
                if (!s.isEmpty() && !sameText(e["usb-serialNum"], s))
                    continue;
                if (!n.isEmpty() && !sameText(e["usb-name"], n))
                    continue;
                if (vid >= 0 && e["usb-vid"].toInt() != vid)
                    continue;
                if (pid >= 0 && e["usb-pid"].toInt() != pid)
                    continue;
                return selectMatch(e);
            }
            return int(RTK_NO_DEVICE);
        },
        int(RTK_NO_DEVICE));
}

// The result points to one static buffer that the next call overwrites, so callers copy it if they
// keep it and must not free it. With no instance, no name or an exception before copying, it is an
// empty string.
const char *rtk_getCurrentDeviceName()
{
    std::memset(sCurDev, 0, sizeof sCurDev);
    guarded(
        []() -> int {
            const std::string id = gIo ? gIo->getUsbDeviceId() : std::string();
            const AArray a = json_decode(QString::fromUtf8(id.c_str()));
            if (!a.is_set("usb-name"))
                return 0;
            const QString name = a["usb-name"].toQString();
            // At most 511 units are copied, so the last byte keeps the zero from memset and ends
            // the string.
            for (int i = 0; i < name.size() && i < int(sizeof sCurDev) - 1; ++i) {
                const ushort unit = name.at(i).unicode();
                // One byte per code unit; a unit beyond Latin-1 ends the name.
                sCurDev[i] = unit > 255 ? '\0' : char(unit);
            }
            return 0;
        },
        0);
    return sCurDev;
}

int rtk_openPort()
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return guarded(
        []() -> int {
            // An open port counts as success and is not connected a second time.
            if (gIo->_IsConnect() > 0)
                return int(RTK_OK);
            return gIo->_Connect() > 0 ? int(RTK_OK) : int(RTK_CONNECT_FAILED);
        },
        int(RTK_CONNECT_FAILED));
}

int rtk_closePort()
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    // Closing a port that is not open succeeds, and so does a disconnect that throws.
    return guarded(
        []() -> int {
            if (gIo->_IsConnect() > 0)
                gIo->_Disconnect();
            return int(RTK_OK);
        },
        int(RTK_OK));
}

int rtk_isOpen()
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return gIo->_IsConnect() > 0 ? RTK_OK : RTK_NOT_CONNECTED;
}

// A missing instance gives -2 here and an exception -1; any other value comes straight from
// _sendATCommand.
int rtk_sendATCommandEx(unsigned int command, unsigned char *data, unsigned char *reply,
                        unsigned short length, int type, unsigned int replyCapacity)
{
    if (!gIo)
        return -2;
    return guarded(
        [=]() -> int {
            return gIo->_sendATCommand(command, data, reply, length, ENUM_AT_COMMAND_TPYE(type),
                                       replyCapacity);
        },
        -1);
}

// This form has no parameter for the reply size and passes the default capacity; callers with
// another buffer size use rtk_sendATCommandEx.
int rtk_sendATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                      unsigned short length, int type)
{
    return rtk_sendATCommandEx(command, data, reply, length, type, kDefaultAtReplyCapacity);
}

int rtk_sendI2CATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                         unsigned short length, int type)
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return guarded(
        [=]() -> int {
            return gIo->sendI2CATCommand(command, data, reply, length, ENUM_AT_COMMAND_TPYE(type));
        },
        -1);
}

int rtk_enterDebugMode()
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return gIo->_StopByMode(nullptr, true) ? RTK_OK : RTK_STOP_FAILED;
}

int rtk_exitDebugMode()
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    // The outcome of leaving debug mode is not reported: RTK_OK only means that the call returned.
    gIo->_RunByMode(nullptr);
    return RTK_OK;
}

int rtk_readRbus(unsigned int address, unsigned int *value)
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    // A burst of one word, so value must have room for a single unsigned int.
    return gIo->_BurstReadWord(address, value, 1, OPT_MODE_ADDR32_DATA32) ? RTK_OK
                                                                          : RTK_READ_FAILED;
}

int rtk_writeRbus(unsigned int address, unsigned int value)
{
    if (!gIo)
        return RTK_NOT_INITIALISED;
    return gIo->_BurstWriteWord(address, &value, 1, OPT_MODE_ADDR32_DATA32) ? RTK_OK
                                                                            : RTK_WRITE_FAILED;
}

int rtk_rescueReadRbus(unsigned int, unsigned int *) { return burnNeedsKit(); }
int rtk_rescueWriteRbus(unsigned int, unsigned int) { return burnNeedsKit(); }

void rtk_enableLog(int flags)
{
    if (!gIo)
        return;
    guarded(
        [flags]() -> int {
            // Bit 0 alone decides: flags 3 turns logging on, 2 turns it off. Comparing with the
            // current state keeps a repeated "on" from clearing a log that is already being
            // recorded.
            const bool on = flags & 1;
            if (on && !gIo->isRecording()) {
                gIo->ClearLog();
                gIo->StartUltraLog(false);
            } else if (!on && gIo->isRecording()) {
                gIo->EndUltraLog();
            }
            return 0;
        },
        0);
}

int rtk_burnToFlash(const char *, void *) { return burnNeedsKit(); }
int rtk_burnToFlashWithLog(const char *, void *, void *) { return burnNeedsKit(); }
int rtk_burnHDCP(const char *) { return burnNeedsKit(); }
int rtk_burnEDID(unsigned char *, unsigned int) { return burnNeedsKit(); }
int rtk_burnDPEDID(unsigned char *, unsigned int) { return burnNeedsKit(); }
int rtk_burnMultiFiles(int, void *, int, const char *, va_list) { return burnNeedsKit(); }
int rtk_readMultiFiles(int, void *, int, const char *, va_list) { return burnNeedsKit(); }
int rtk_burnUSBDesription(const char *, int, int) { return burnNeedsKit(); }

// Looks only for the burn method, so it can answer before rtk_initialize. The version buffer is
// left untouched.
int rtk_Get_Customer_version(const char *, unsigned char *)
{
    return CBurnMethod::instance(QStringLiteral("image")) ? RTK_KIT_FAILED : RTK_NO_BURN_METHOD;
}

void rtk_setBeforeBurnCallBack(void *) {}

int rtk_get_HDCP_Version_ByFile(unsigned char *source, unsigned short length,
                                unsigned char *version)
{
    // The last field starts at 3120 and takes 5 bytes, 3120 to 3124, hence the minimum length of
    // 3125. The three fields are packed into version at 0, 5 and 10, so the caller provides at
    // least 15 bytes; no terminator is added.
    static constexpr unsigned int kOffsets[3] = {32, 1056, 3120};
    if (!source || !version || length < 3125)
        return RTK_SOURCE_TOO_SHORT;
    for (int i = 0; i < 3; ++i)
        std::memcpy(version + 5 * i, source + kOffsets[i], 5);
    return RTK_OK;
}
