// Port over a serial line of the computer: settings, line controls and the
// byte transfer of its CSerialPortQt.
#pragma once

#include "ports/CPort.h"

#include <memory>
#include <string>
#include <vector>

class CSerialPortQt;

// Thread-bound: one caller at a time; no thread or lock of its own.
class CSerialPort : public CPort
{
public:
    CSerialPort();
    ~CSerialPort() override;

    void setParam(const AArray &param) override;
    AArray getParam() override;
    bool open() override;
    bool close() override;
    int read(unsigned char *buffer, unsigned int length) override;
    int write(const unsigned char *data, unsigned int length) override;
    void purgeBuffer(PurgeMode mode) override;
    int getPorts(std::vector<std::string> &names) override;
    int connect(AArray param) override;
    void waitResponse(long ms) override;
    void suspendResponse(bool on) override;
    void _startLog() override;
    void _stopLog() override;

    virtual void setPort(int n);
    virtual int getPort();
    virtual std::string getPortName();
    virtual void setBaudrate(unsigned long rate);
    virtual unsigned int getBaudrate();
    virtual void setRTS(bool on);
    virtual bool getRTS();
    virtual void setRTSControl(bool on);
    virtual bool getRTSControl();
    virtual void setDTR(bool on);
    virtual bool getDTR();
    virtual bool getCTS();
    virtual bool getDSR();
    virtual void setCommBreak(bool) { }

    bool getDriverVersion(std::string &, std::string &) { return false; }
    static void avaliablePorts(std::vector<std::string> &names);
    CSerialPortQt *device() const { return m_device.get(); }

private:
    std::unique_ptr<CSerialPortQt> m_device;
    bool m_record = false;
    unsigned int m_defaultBaudrate;
};
