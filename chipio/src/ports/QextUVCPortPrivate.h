// Device side of the extension-unit port: finds the card on the platform's USB
// host, opens it and moves AT frames through the vendor controls of unit 4.
#pragma once

#include "ports/QextUVCDeviceInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace wyb::platform {
class UsbDevice;
struct UsbDeviceRecord;
}

// Vendor controls of extension unit 4 (UVC class requests on the video control
// interface; wValue = selector << 8, wIndex = unit << 8 | interface):
//   selector 1  SET_CUR frame / GET_CUR pending reply (announced length)
//   selector 2  SET_CUR frame length / GET_CUR pending reply length (16-bit LE)
//   selector 3  extra data, GET_CUR of up to 1024 bytes
//   selector 4  extra I2C data, GET_CUR of up to 1024 bytes
//
// Thread-bound: one caller at a time uses a port.
class QextUVCPortPrivate
{
public:
    static constexpr int kUnit = 4;
    static constexpr int kFrameSelector = 1;
    static constexpr int kLengthSelector = 2;
    static constexpr int kExtraSelector = 3;
    static constexpr int kExtraI2CSelector = 4;
    static constexpr int kExtraReadSize = 1024;

    QextUVCPortPrivate();
    ~QextUVCPortPrivate();

    static QList<QextUVCDeviceInfo> findDevices(const QString &filter);
    static QextUVCDeviceInfo deviceInfo(const wyb::platform::UsbDeviceRecord &record);

    void setPortInfo(const QextUVCDeviceInfo &info);
    QextUVCDeviceInfo getPortInfo() const { return m_info; }
    void open();
    void close();
    bool isOpen() const { return m_open; }
    void clear() { m_buffer.clear(); }
    QString errorString() const { return m_error; }

    // A run of frames on the raw road: the video driver leaves the card once for the run.
    // 0 also when the port is closed (the transfers then fail on their own); -EBUSY while
    // another program streams from the card.
    int beginRun();
    void endRun();

    int read(unsigned char *buffer, unsigned int length);
    int extraRead(unsigned char *buffer, unsigned int length);
    int extraI2CRead(unsigned char *buffer, unsigned int length);
    int write(const unsigned char *data, unsigned int length);
    int extraWrite(const unsigned char *data, unsigned int length);
    int extraI2CWrite(const unsigned char *data, unsigned int length);

private:
    int control(bool in, int selector, unsigned char *data, unsigned int length);
    int fetch(int selector, unsigned int length);
    int handOut(unsigned char *buffer, unsigned int length);
    int extraWriteOn(int selector, const unsigned char *data, unsigned int length);
    int extraReadOn(int selector, unsigned char *buffer, unsigned int length);
    void reportWriteFailure(const char *what) const;
    void reportRunFailure(int status);

    QString m_error;
    QextUVCDeviceInfo m_info;
    bool m_open = false;
    QByteArray m_buffer;
    std::unique_ptr<wyb::platform::UsbDevice> m_device;
    int m_interface = 0;
    int m_runs = 0;
};
