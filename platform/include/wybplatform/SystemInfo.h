// Facts about the computer: processor, memory, model, graphics, battery, system name.
#pragma once

#include <QString>
#include <QStringList>

namespace wyb::platform {

// Reentrant: implementations read the system afresh on every call.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;
    virtual QString cpuBrand() const = 0;     // e.g. "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"
    virtual QString cpuArch() const = 0;      // machine name, e.g. "x86_64"
    virtual QString memoryBytes() const = 0;  // decimal byte count; empty when unknown
    virtual QStringList gpuNames() const = 0; // one name per display controller
    virtual bool hasBattery() const = 0;
    virtual QString osPrettyName() const = 0;
    // "Label: value" lines: "Model Identifier", "Processor Name", "Processor Speed",
    // "Memory", one per line.
    virtual QString hardwareReport() const = 0;
    // One "Chipset Model: <name>" line per display controller.
    virtual QString displaysReport() const = 0;
};

} // namespace wyb::platform
