// Discovery keys of simulated devices; reentrant.
#include "SimDiscoveryModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include "SimUsbDevice.h"

namespace wyb::platform::sim {

namespace {

// A JSON number or "0x" hex text within [0, max]; fallback otherwise.
std::uint32_t number(const QJsonValue &value, std::uint32_t max, std::uint32_t fallback)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The range is checked while the value is still a double, because casting one that does
        // not fit is undefined. With a max of 65535, 70000 gives the fallback, and 2.9 is cut to
        // 2.
        return d >= 0 && d <= max ? static_cast<std::uint32_t>(d) : fallback;
    }
    if (value.isString()) {
        bool ok = false;
        // Base 0 lets the prefix choose: "0x1f" and "31" both give 31, but a leading zero means
        // octal, so "010" is 8.
        const qulonglong parsed = value.toString().toULongLong(&ok, 0);
        return ok && parsed <= max ? static_cast<std::uint32_t>(parsed) : fallback;
    }
    return fallback;
}

} // namespace

// Reads the device's scenario anew on each call, so callers get their own copy of the model and
// nothing is cached. Missing keys and values of the wrong type fall back to defaults: a "busy"
// given as text counts as false.
SimDiscoveryModel SimDiscoveryModel::of(const SimUsbDevice &device)
{
    const SimDeviceDescription &d = device.description();
    const QJsonObject &o = d.scenario;
    SimDiscoveryModel m;
    m.pci = d.kind == "pci";
    m.builtIn = o.value(QLatin1String("builtIn")).toBool(false);
    m.busy = o.value(QLatin1String("busy")).toBool(false);
    m.hasSerialPort = o.value(QLatin1String("serialPort")).toBool(false);

    const QJsonValue video = o.value(QLatin1String("video"));
    // An array lists the functions, and an empty one means none. A missing key gives one function
    // named after the device, if it has video control or is a PCI card. Another value, such as
    // false, gives none.
    if (video.isArray()) {
        // A device lists a handful of functions at most; more is a broken scenario.
        for (const QJsonValue &entry : video.toArray()) {
            if (m.video.size() >= 8)
                break;
            const QJsonObject f = entry.toObject();
            SimVideoFunction function;
            function.name = f.value(QLatin1String("name")).toString(QString::fromStdString(d.name)).toStdString();
            // The default numbers run 0, 2, 4 and so on, leaving room for a control and a
            // streaming interface each. The size is read before the push, so it is this function's
            // own position.
            function.interfaceNumber = static_cast<int>(
                number(f.value(QLatin1String("interface")), 255, static_cast<std::uint32_t>(2 * m.video.size())));
            m.video.push_back(std::move(function));
        }
    } else if (video.isUndefined() && (d.hasVideoControl || m.pci)) {
        m.video.push_back({d.name, 0});
    }

    const QJsonValue audio = o.value(QLatin1String("audio"));
    if (audio.isObject()) {
        const QJsonObject a = audio.toObject();
        m.hasAudio = true;
        m.audioName = a.value(QLatin1String("name")).toString(QString::fromStdString(d.name)).toStdString();
        m.audioStreamFormats = a.value(QLatin1String("streamFormats")).toBool(true);
        // True unless the scenario says otherwise. False moves the input from the watching
        // provider to the one that can only be probed.
        m.audioAnnounced = a.value(QLatin1String("announced")).toBool(true);
        const QJsonValue formats = a.value(QLatin1String("formats"));
        // An array replaces the default format even when it is empty. Without one the input offers
        // 48 kHz stereo.
        if (formats.isArray()) {
            for (const QJsonValue &entry : formats.toArray()) {
                if (m.audioFormats.size() >= 64)
                    break;
                const QJsonObject f = entry.toObject();
                // A value out of range becomes 0 but the entry is kept: a rate of 800000 is above
                // the limit and is stored as 0.
                m.audioFormats.push_back({static_cast<double>(number(f.value(QLatin1String("rate")), 768000, 0)),
                                          static_cast<int>(number(f.value(QLatin1String("channels")), 64, 0))});
            }
        } else {
            m.audioFormats.push_back({48000.0, 2});
        }
    }

    if (m.pci) {
        const QJsonObject p = o.value(QLatin1String("pci")).toObject();
        // The ids default to the description's vendor and product ids, so a scenario needs these
        // keys only where the card's PCI ids differ.
        m.pciVendor = static_cast<std::uint16_t>(number(p.value(QLatin1String("vendorId")), 0xffff, d.vendorId));
        m.pciDevice = static_cast<std::uint16_t>(number(p.value(QLatin1String("deviceId")), 0xffff, d.productId));
        m.pciSubsystem = number(p.value(QLatin1String("subsystemId")), 0xffffffffu, 0);
        m.pciSlot = p.value(QLatin1String("slot")).toString(QStringLiteral("0000:03:00.0")).toStdString();
        // For the four link values 0 means unknown: a width of 128 is over the limit and reads the
        // same as one left out.
        m.link.currentSpeed = static_cast<int>(number(p.value(QLatin1String("linkSpeed")), 6, 0));
        m.link.currentWidth = static_cast<int>(number(p.value(QLatin1String("linkWidth")), 64, 0));
        m.link.maxSpeed = static_cast<int>(number(p.value(QLatin1String("maxLinkSpeed")), 6, 0));
        m.link.maxWidth = static_cast<int>(number(p.value(QLatin1String("maxLinkWidth")), 64, 0));
        // Stays empty when the key is missing, which SimDeviceFacts::pciDriverVersion reports as
        // -ENOENT.
        m.pciDriverVersion = p.value(QLatin1String("driverVersion")).toString().toStdString();
    }
    return m;
}

} // namespace wyb::platform::sim
