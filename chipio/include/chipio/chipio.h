// Exported functions of the chip I/O library: select a scaler-chip card, open its
// extension-unit transport and exchange AT commands with the chip.
//
// Calling order for AT commands: rtk_initialize, rtk_setUVCExtension,
// rtk_setDevice or rtk_setCurrentDevice, rtk_openPort, rtk_sendATCommand...,
// rtk_closePort, rtk_uninitialize.
//
// Thread-safety: the library keeps one process-wide instance and takes no lock of
// its own; callers serialise their calls. AT commands to one card are serialised
// between processes by a named lock per card.
#pragma once

#include <cstdarg>

// Result codes.
enum RtkResult {
    RTK_OK = 0,
    RTK_INIT_FAILED = 1,
    RTK_NOT_INITIALISED = 2,
    RTK_NOT_CONNECTED = 3,
    RTK_NO_DEVICE = 4,
    RTK_CONNECT_FAILED = 5,
    RTK_STOP_FAILED = 7,
    RTK_READ_FAILED = 8,
    RTK_WRITE_FAILED = 9,
    RTK_SOURCE_TOO_SHORT = 10,
    RTK_KIT_FAILED = 11,
    RTK_NO_INPUT_FILE = 14,
    RTK_NO_BURN_METHOD = 16,
};

int rtk_initialize();
int rtk_uninitialize();
int rtk_uninitialize_ex(bool force);
int rtk_setUVCExtension();

int rtk_setCurrentDevice(const char *name);
int rtk_setDevice(const char *serial, const char *name, int vid, int pid);
// Valid until the next call; at most 511 bytes and always NUL-terminated.
const char *rtk_getCurrentDeviceName();

int rtk_openPort();
int rtk_closePort();
// 0 connected, 3 not connected, 2 not initialised.
int rtk_isOpen();

// One AT command: the reply payload is copied into reply, which must hold 512
// bytes; the result is the number of reply bytes, or negative on failure (-2 when
// the library is not initialised). A reply that does not fit fails.
int rtk_sendATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                      unsigned short length, int type);
// The same with the size of the caller's reply buffer.
int rtk_sendATCommandEx(unsigned int command, unsigned char *data, unsigned char *reply,
                        unsigned short length, int type, unsigned int replyCapacity);
int rtk_sendI2CATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                         unsigned short length, int type);

int rtk_enterDebugMode();
int rtk_exitDebugMode();
int rtk_readRbus(unsigned int address, unsigned int *value);
int rtk_writeRbus(unsigned int address, unsigned int value);
int rtk_rescueReadRbus(unsigned int address, unsigned int *value);
int rtk_rescueWriteRbus(unsigned int address, unsigned int value);

void rtk_enableLog(int flags);

int rtk_burnToFlash(const char *path, void *progress);
int rtk_burnToFlashWithLog(const char *path, void *progress, void *log);
int rtk_burnHDCP(const char *path);
int rtk_burnEDID(unsigned char *data, unsigned int length);
int rtk_burnDPEDID(unsigned char *data, unsigned int length);
int rtk_burnMultiFiles(int count, void *progress, int type, const char *file, va_list more);
int rtk_readMultiFiles(int count, void *progress, int type, const char *file, va_list more);
int rtk_Get_Customer_version(const char *path, unsigned char *version);
int rtk_burnUSBDesription(const char *path, int speed, int variant);
void rtk_setBeforeBurnCallBack(void *callback);
// version receives 15 bytes.
int rtk_get_HDCP_Version_ByFile(unsigned char *source, unsigned short length,
                                unsigned char *version);
