// Port of connect type 6: AT frames to the scaler chip through extension unit 4.
#pragma once

#include "ports/CPort.h"
#include "ports/QextUVCPort.h"

#include <memory>

// Thread-bound: one caller at a time (the I/O instance serialises AT exchanges
// across processes with its device lock).
class CUVCExtensionPort : public CPort
{
public:
    CUVCExtensionPort() = default;
    ~CUVCExtensionPort() override;

    void setParam(const AArray &param) override;
    AArray getParam() override;
    bool open() override;
    bool close() override;
    // A card pulled out closes its port, so a protocol waiting for an answer gives up at once.
    bool isOpen() override { return m_open && port()->isOpen(); }
    int read(unsigned char *buffer, unsigned int length) override;
    int extraRead(unsigned char *buffer, unsigned int length) override;
    int extraI2CRead(unsigned char *buffer, unsigned int length) override;
    int write(const unsigned char *data, unsigned int length) override;
    int extraWrite(const unsigned char *data, unsigned int length) override;
    int extraI2CWrite(const unsigned char *data, unsigned int length) override;
    void purgeBuffer(PurgeMode mode) override;
    int connect(AArray) override;
    int beginExchange() override;
    void endExchange() override;
    void _startLog() override { m_record = true; }
    void _stopLog() override { m_record = false; }
    virtual void setPortInfo(const QextUVCDeviceInfo &info);
    virtual QextUVCDeviceInfo getPortInfo();

    QextUVCPort *port();
    bool recordEnabled() const { return m_record; }

private:
    std::string nameText();
    int extraWriteOn(bool i2c, const unsigned char *data, unsigned int length);
    int recordRead(int n, const unsigned char *buffer);

    std::unique_ptr<QextUVCPort> m_port;
    bool m_record = false;
};
