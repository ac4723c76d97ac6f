// Device side of CSerialPort: owns the serial device, opens and closes it with
// banners, moves bytes and records them while recording is on.
#pragma once

#include "chips/AArray.h"
#include "ports/CPort.h"

#include <QObject>

#include <memory>

class CSerialDevice;

// Thread-bound: used by its CSerialPort's caller only.
class CSerialPortQt : public QObject
{
public:
    CSerialPortQt();
    ~CSerialPortQt() override;

    // Created on first use.
    CSerialDevice *port();
    bool open();
    bool close();
    int read(unsigned char *buffer, unsigned int length);
    int write(const unsigned char *data, unsigned int length);
    void clear(CPort::PurgeMode mode);
    int connect(AArray);
    void setRecordLog(bool on) { m_record = on; }
    bool recordEnabled() const { return m_record; }
    virtual void waitResponse(long) { }
    virtual void suspendResponse(bool) { }

private:
    std::unique_ptr<CSerialDevice> m_port;
    bool m_record = false;
};
