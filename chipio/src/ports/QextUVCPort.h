// Facade of the extension-unit device layer; owns its private part.
#pragma once

#include "ports/QextUVCPortPrivate.h"

#include <memory>

// Thread-bound, like the port that owns it.
class QextUVCPort
{
public:
    // The private part exists from construction on, so the forwarding methods use d without a null
    // check.
    QextUVCPort() : d(std::make_unique<QextUVCPortPrivate>()) {}

    void open() { d->open(); }
    bool isOpen() const { return d->isOpen(); }
    void close() { d->close(); }
    void clear() { d->clear(); }
    void setPortInfo(const QextUVCDeviceInfo &info) { d->setPortInfo(info); }
    QextUVCDeviceInfo getPortInfo() const { return d->getPortInfo(); }
    int read(unsigned char *b, unsigned int n) { return d->read(b, n); }
    int extraRead(unsigned char *b, unsigned int n) { return d->extraRead(b, n); }
    int extraI2CRead(unsigned char *b, unsigned int n) { return d->extraI2CRead(b, n); }
    // Results pass through untranslated. CUVCExtensionPort::write relies on this, as it tells -1
    // and -2 apart to choose its error text.
    int write(const unsigned char *b, unsigned int n) { return d->write(b, n); }
    int extraWrite(const unsigned char *b, unsigned int n) { return d->extraWrite(b, n); }
    int extraI2CWrite(const unsigned char *b, unsigned int n) { return d->extraI2CWrite(b, n); }
    int beginRun() { return d->beginRun(); }
    void endRun() { d->endRun(); }
    QString errorString() const { return d->errorString(); }
    static QList<QextUVCDeviceInfo> findDevices(const QString &filter)
    {
        // Being static, the search needs neither an instance nor an open port.
        return QextUVCPortPrivate::findDevices(filter);
    }

private:
    // Sole owner of the private part, which goes away with the facade; it also makes the facade
    // non-copyable, so two facades cannot share one device layer.
    std::unique_ptr<QextUVCPortPrivate> d;
};
