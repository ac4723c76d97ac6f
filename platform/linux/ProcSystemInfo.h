// SystemInfo from /proc, /sys and /etc/os-release below an injectable root.
#pragma once

#include "wybplatform/SystemInfo.h"

namespace wyb::platform {

// Reentrant.
class ProcSystemInfo : public SystemInfo
{
public:
    explicit ProcSystemInfo(QString root = QStringLiteral("/"));
    QString cpuBrand() const override;
    QString cpuArch() const override;
    // A decimal number of bytes as text, empty when unknown.
    QString memoryBytes() const override;
    QStringList gpuNames() const override;
    bool hasBattery() const override;
    QString osPrettyName() const override;
    // Lines whose value is unknown are left out, so the report may be empty.
    QString hardwareReport() const override;
    QString displaysReport() const override;

private:
    QString path(const QString &relative) const;
    QString readText(const QString &relative) const;
    QString cpuInfoValue(const QString &label) const;
    QString modelIdentifier() const;
    QString processorSpeed() const;
    // Expects lowercase hex ids without "0x"; always returns some name.
    QString pciName(const QString &vendor, const QString &device) const;
    // Ends in a slash once constructed; path() depends on it.
    QString m_root;
};

} // namespace wyb::platform
