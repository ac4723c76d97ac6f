// Port over the chip's USB virtual serial line: settings and unbuffered transfer,
// no line controls.
#pragma once

#include "ports/CPort.h"

#include <memory>
#include <string>
#include <vector>

class CSerialDevice;

// Thread-bound: one caller at a time; no thread or lock of its own.
class CSerialRtkPort : public CPort
{
public:
    CSerialRtkPort();
    ~CSerialRtkPort() override;

    void setParam(const AArray &param) override;
    AArray getParam() override;
    bool open() override;
    bool close() override;
    int read(unsigned char *buffer, unsigned int length) override;
    int write(const unsigned char *data, unsigned int length) override;
    void purgeBuffer(PurgeMode mode) override;
    int getPorts(std::vector<std::string> &names) override;
    int connect(AArray param) override;
    void _startLog() override { m_record = true; }
    void _stopLog() override { m_record = false; }

    virtual void setPort(int n);
    virtual int getPort();
    virtual std::string getPortName();
    virtual void setBaudrate(unsigned long rate);
    virtual unsigned int getBaudrate();

    // Created on first use.
    CSerialDevice *port();
    bool recordEnabled() const { return m_record; }
    static void avaliablePorts(std::vector<std::string> &names);

private:
    std::unique_ptr<CSerialDevice> m_port;
    bool m_record = false;
    unsigned int m_defaultBaudrate;
};
