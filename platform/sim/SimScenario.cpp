// Scenario loading; every field is checked for type and range before use.
#include "SimScenario.h"

#include <algorithm>
#include <array>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QUuid>
#include <cctype>

#include "SimCameraChip.h"
#include "SimDebugPorts.h"
#include "SimMakerFirmware.h"
#include "SimScalerChip.h"
#include "SimUsbBus.h"

namespace wyb::platform::sim {

namespace {

// Checked against the file size before reading, so an oversized file is never loaded into memory.
constexpr qint64 kMaxScenarioBytes = 16 * 1024 * 1024;

// Takes a JSON number or a string, decimal or with 0x: "0x07CA" gives 1994. Both limits are
// inclusive, and out is written only on success, which readField() relies on to keep defaults.
bool readNumber(const QJsonValue &value, qint64 low, qint64 high, qint64 &out)
{
    qint64 number = 0;
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Refuses fractions: 1.5 becomes 1 in the cast and no longer compares equal.
        if (d != static_cast<double>(static_cast<qint64>(d)))
            return false;
        number = static_cast<qint64>(d);
    } else if (value.isString()) {
        bool ok = false;
        const QString text = value.toString().trimmed();
        number = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toLongLong(&ok, 16)
                                                                             : text.toLongLong(&ok, 10);
        if (!ok)
            return false;
    } else {
        // Booleans, null, arrays and objects are not numbers here.
        return false;
    }
    if (number < low || number > high)
        return false;
    out = number;
    return true;
}

bool readField(const QJsonObject &object, const char *key, qint64 low, qint64 high, qint64 &out,
               QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key is no error and leaves out as it was, so the caller puts the default there
    // beforehand. A required field needs its own check after the call.
    if (value.isUndefined())
        return true;
    if (!readNumber(value, low, high, out)) {
        if (error)
            *error = QStringLiteral("bad value of \"%1\"").arg(QLatin1String(key));
        return false;
    }
    return true;
}

// A bmControls bitmap: "0x..." (little-endian, size from the digit count) or an
// array of byte values.
bool readBitmap(const QJsonValue &value, std::vector<std::uint8_t> &out)
{
    // Cleared first, so a caller's default bitmap is replaced whole and not merged.
    out.clear();
    if (value.isArray()) {
        for (const QJsonValue &byte : value.toArray()) {
            qint64 b = 0;
            if (!readNumber(byte, 0, 255, b))
                return false;
            out.push_back(static_cast<std::uint8_t>(b));
        }
        return true;
    }
    if (!value.isString())
        return false;
    QString digits = value.toString().trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    // An empty string or a bare "0x" is a valid bitmap without any bytes.
    if (digits.isEmpty())
        return true;
    // 64 digits make 32 bytes, the longest bitmap accepted in string form.
    if (digits.size() > 64)
        return false;
    // Pads to whole bytes at the high end, which keeps the value: "0x123" becomes 0123 and is
    // stored as 23 01.
    if (digits.size() % 2)
        digits.prepend(QLatin1Char('0'));
    // Walks the digit pairs from the end, so the least significant byte comes out first.
    for (qsizetype i = digits.size(); i > 0; i -= 2) {
        bool ok = false;
        const uint byte = digits.mid(i - 2, 2).toUInt(&ok, 16);
        if (!ok)
            return false;
        out.push_back(static_cast<std::uint8_t>(byte));
    }
    return true;
}

// Bytes in wire order: "0a0b0c" (blanks allowed) or an array of byte values.
bool readBytes(const QJsonValue &value, std::vector<std::uint8_t> &out)
{
    out.clear();
    // Arrays list their bytes in the order they are stored for bitmaps as well, so the same reader
    // serves; only the string forms differ in order.
    if (value.isArray())
        return readBitmap(value, out);
    if (!value.isString())
        return false;
    QString text = value.toString();
    text.remove(QLatin1Char(' '));
    // Checked after the blanks are gone: whole bytes only, and at most 65535 of them.
    if (text.size() % 2 || text.size() > 2 * 65535)
        return false;
    // fromHex skips what is not a digit; a typo must not shift every byte after it.
    for (const QChar c : text) {
        // A character outside Latin-1 turns into 0 and is refused as well. The cast to unsigned
        // char matters because isxdigit is undefined for negative values.
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())))
            return false;
    }
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (bytes.size() * 2 != text.size())
        return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// Returns false so that a check can set the text and leave in one statement. A null error is
// allowed and drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// "1.0.1.16": the four version bytes as the card prints them, each in hexadecimal.
bool readHexVersion(const QJsonValue &value, std::array<std::uint8_t, 4> &out)
{
    // A value that is not a string converts to an empty one; the type test below refuses it. In
    // the example the last part, 16, is stored as 0x16, which is 22 in decimal.
    const QStringList parts = value.toString().split(QLatin1Char('.'));
    if (!value.isString() || parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint byte = parts[i].toUInt(&ok, 16);
        // toUInt accepts a leading plus sign, so that is ruled out separately. An empty part
        // already fails through ok.
        if (!ok || parts[i].size() > 2 || parts[i].startsWith(QLatin1Char('+')) || byte > 0xFF)
            return false;
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(byte);
    }
    return true;
}

// "1.0.9.0": a scaler chip's firmware version as the card answers it, dotted decimal parts as
// the application reads them. The chip's model setup takes it from the scenario object.
bool isDecimalVersion(const QJsonValue &value)
{
    // Three or four parts of one to three digits each. Unlike readHexVersion() there is no limit
    // of 255, so "1.0.999" passes.
    const QStringList parts = value.toString().split(QLatin1Char('.'));
    if (!value.isString() || parts.size() < 3 || parts.size() > 4)
        return false;
    for (const QString &part : parts) {
        // Compares with the ASCII digits directly, which leaves out signs, blanks and the digits
        // of other scripts.
        if (part.isEmpty() || part.size() > 3
            || !std::all_of(
                part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
    }
    return true;
}

// The firmware state: "firmwareVersion" on the Jasorn (with "presentedEdid") and on the
// scaler-chip cards. Refused on other models, whose firmware would silently ignore them.
bool readFirmware(const QJsonObject &o, SimDeviceDescription &d, QString *error)
{
    // Reads the ids from d, so parseDevice() must have stored vendorId and productId before
    // calling this.
    const bool jasorn = d.vendorId == 0x07CA && d.productId == SimMakerFirmware::kJasornProductId;
    const bool scalerChip = o.value(QLatin1String("scalerChip")).toBool();
    if (o.contains(QLatin1String("presentedEdid")) && !jasorn)
        return fail(error, QStringLiteral("\"presentedEdid\" is kept by the Jasorn only"));
    if (o.contains(QLatin1String("firmwareVersion"))) {
        const QJsonValue value = o.value(QLatin1String("firmwareVersion"));
        // The Jasorn test comes first: a card with those ids takes the hexadecimal form even if it
        // is also marked as a scaler chip.
        if (jasorn) {
            std::array<std::uint8_t, 4> version {};
            if (!readHexVersion(value, version))
                return fail(error, QStringLiteral("bad value of \"firmwareVersion\""));
            d.firmwareVersion = version;
        } else if (scalerChip) {
            // Only validated here; the text itself stays in the scenario object and
            // d.firmwareVersion is not changed.
            if (!isDecimalVersion(value))
                return fail(error, QStringLiteral("bad value of \"firmwareVersion\""));
        } else {
            return fail(error,
                QStringLiteral("\"firmwareVersion\" is kept by the Jasorn and the scaler-chip "
                               "cards only"));
        }
    }
    if (o.contains(QLatin1String("presentedEdid"))
        && (!readBytes(o.value(QLatin1String("presentedEdid")), d.presentedEdid)
            || d.presentedEdid.size() != SimMakerFirmware::kPresentedEdidLength))
        return fail(error, QStringLiteral("bad value of \"presentedEdid\": 128 bytes expected"));
    return true;
}

} // namespace

// Fills d from one JSON object. Missing optional keys keep the defaults of SimDeviceDescription.
// On failure d may be partly filled, so callers must not use it then.
bool SimScenario::parseDevice(const QJsonObject &o, SimDeviceDescription &d, QString *error)
{
    d = SimDeviceDescription();
    // The whole object travels with the description, so keys that are not parsed here can still be
    // looked up later.
    d.scenario = o;
    d.name = o.value(QLatin1String("name")).toString().toStdString();
    d.manufacturer = o.value(QLatin1String("manufacturer")).toString().toStdString();
    d.serialNumber = o.value(QLatin1String("serialNumber")).toString().toStdString();
    if (o.contains(QLatin1String("kind")))
        d.kind = o.value(QLatin1String("kind")).toString().toStdString();

    // These start from the description's own defaults because readField() leaves them alone when a
    // key is missing. Values are read as qint64 and range-checked before the narrowing casts
    // below.
    qint64 vid = 0, pid = 0, bcd = d.bcdDevice, speed = d.speedMbps, bus = d.busNumber, address = 0;
    if (!readField(o, "vendorId", 0, 0xffff, vid, error) || !readField(o, "productId", 0, 0xffff, pid, error)
        || !readField(o, "bcdDevice", 0, 0xffff, bcd, error) || !readField(o, "speed", 0, 100000, speed, error)
        || !readField(o, "bus", 1, 255, bus, error) || !readField(o, "deviceAddress", 0, 127, address, error))
        return false;
    d.vendorId = static_cast<std::uint16_t>(vid);
    d.productId = static_cast<std::uint16_t>(pid);
    d.bcdDevice = static_cast<std::uint16_t>(bcd);
    d.speedMbps = static_cast<int>(speed);
    d.busNumber = static_cast<int>(bus);
    d.deviceAddress = static_cast<int>(address);

    if (o.contains(QLatin1String("ports"))) {
        const QJsonValue ports = o.value(QLatin1String("ports"));
        // A port path has at most 7 entries.
        if (!ports.isArray() || ports.toArray().size() > 7)
            return fail(error, QStringLiteral("bad value of \"ports\""));
        // A given list replaces the default path completely, so an empty array leaves no ports.
        d.ports.clear();
        for (const QJsonValue &port : ports.toArray()) {
            qint64 p = 0;
            if (!readNumber(port, 1, 255, p))
                return fail(error, QStringLiteral("bad value of \"ports\""));
            d.ports.push_back(static_cast<int>(p));
        }
    }

    // The fallback applies to values that are not booleans: they count as true, and only a real
    // false switches video control off.
    if (o.contains(QLatin1String("videoControl")))
        d.hasVideoControl = o.value(QLatin1String("videoControl")).toBool(true);

    // Three cases: a missing key keeps the defaults, null removes the unit, and an object turns it
    // on and changes just the fields it names.
    const auto readUnit = [&](const char *key, bool &has, std::uint8_t &id, std::vector<std::uint8_t> &controls) {
        if (!o.contains(QLatin1String(key)))
            return true;
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isNull()) {
            has = false;
            return true;
        }
        if (!value.isObject())
            return fail(error, QStringLiteral("bad value of \"%1\"").arg(QLatin1String(key)));
        const QJsonObject unit = value.toObject();
        // Starts from the current id, so an object without "id" keeps it.
        qint64 unitId = id;
        if (!readField(unit, "id", 1, 255, unitId, error))
            return false;
        id = static_cast<std::uint8_t>(unitId);
        if (unit.contains(QLatin1String("controls")) && !readBitmap(unit.value(QLatin1String("controls")), controls))
            return fail(error, QStringLiteral("bad controls of \"%1\"").arg(QLatin1String(key)));
        has = true;
        return true;
    };
    if (!readUnit("cameraTerminal", d.hasCameraTerminal, d.cameraTerminalId, d.cameraTerminalControls)
        || !readUnit("processingUnit", d.hasProcessingUnit, d.processingUnitId, d.processingUnitControls))
        return false;

    const QJsonValue units = o.value(QLatin1String("extensionUnits"));
    if (!units.isUndefined()) {
        if (!units.isArray())
            return fail(error, QStringLiteral("bad value of \"extensionUnits\""));
        for (const QJsonValue &value : units.toArray()) {
            // An entry that is not an object becomes an empty one and is then refused for its
            // missing id.
            const QJsonObject unit = value.toObject();
            SimExtensionUnit xu;
            qint64 unitId = 0;
            // Ids in the file start at 1, so a 0 left here means the key was missing. fail() then
            // replaces any text readField() had set.
            if (!readField(unit, "id", 1, 255, unitId, error) || unitId == 0)
                return fail(error, QStringLiteral("extension unit without an id"));
            xu.id = static_cast<std::uint8_t>(unitId);
            if (unit.contains(QLatin1String("guid"))) {
                const QUuid guid = QUuid::fromString(unit.value(QLatin1String("guid")).toString());
                // fromString returns a null id for malformed text, so that is the failure test; a
                // GUID of all zeros is refused with it.
                if (guid.isNull())
                    return fail(error, QStringLiteral("bad extension unit guid"));
                // GUIDs travel in descriptors in their mixed-endian wire form.
                const QByteArray wire = guid.toRfc4122();
                // Reverses the bytes within the first three fields and keeps the last eight in
                // order: 00112233-4455-6677-8899-aabbccddeeff becomes 33 22 11 00 55 44 77 66 88
                // 99 aa bb cc dd ee ff.
                const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
                for (int i = 0; i < 16; ++i)
                    xu.guid[i] = static_cast<std::uint8_t>(wire[order[i]]);
            }
            // Without "controls" 32 bits are set, so the unit announces selectors 1 to 32.
            xu.controls = {0xff, 0xff, 0xff, 0xff};
            if (unit.contains(QLatin1String("controls")) && !readBitmap(unit.value(QLatin1String("controls")), xu.controls))
                return fail(error, QStringLiteral("bad controls of an extension unit"));
            d.extensionUnits.push_back(xu);
        }
    }
    // Placed after the ids are stored, since the model decides which firmware keys are allowed.
    if (!readFirmware(o, d, error))
        return false;

    // A webcam with a camera chip carries the chip's extension unit 3.
    if (o.value(QLatin1String("cameraChip")).toBool()
        && std::none_of(d.extensionUnits.begin(), d.extensionUnits.end(),
                        [](const SimExtensionUnit &xu) { return xu.id == SimCameraChip::kUnit; })) {
        // Added only if the scenario lists no unit with this id; a listed one keeps its own guid
        // and controls.
        SimExtensionUnit xu;
        xu.id = SimCameraChip::kUnit;
        xu.controls = SimCameraChip::unitControls();
        d.extensionUnits.push_back(xu);
    }
    // A scaler-chip card always carries the chip's extension unit (selectors 1 to 4); a
    // scenario that only marks the card as such gets it, or every AT frame would find no unit.
    if (o.value(QLatin1String("scalerChip")).toBool()
        && std::none_of(d.extensionUnits.begin(), d.extensionUnits.end(),
                        [](const SimExtensionUnit &xu) { return xu.id == SimScalerChip::kUnit; })) {
        SimExtensionUnit xu;
        xu.id = SimScalerChip::kUnit;
        // Bit 0 stands for selector 1, so 0x0F covers the four selectors.
        xu.controls = {0x0F, 0x00};
        d.extensionUnits.push_back(xu);
    }
    return true;
}

// Sets the initial control values of a device that parseDevice() has described. Entries are
// applied in order, so a later entry for the same unit and selector builds on the earlier one.
bool SimScenario::applyControls(const QJsonObject &object, SimUsbDevice &device, QString *error)
{
    const QJsonValue controls = object.value(QLatin1String("controls"));
    if (controls.isUndefined())
        return true;
    if (!controls.isArray())
        return fail(error, QStringLiteral("bad value of \"controls\""));
    for (const QJsonValue &value : controls.toArray()) {
        const QJsonObject c = value.toObject();
        // unit and selector are required and 0 marks them as missing. info is written every time:
        // an entry without it sets 3, even for a control that exists already.
        qint64 unit = 0, selector = 0, info = 3;
        if (!readField(c, "unit", 1, 255, unit, error) || !readField(c, "selector", 1, 255, selector, error)
            || !readField(c, "info", 0, 255, info, error) || unit == 0 || selector == 0)
            return fail(error, QStringLiteral("bad control entry"));
        SimControl control;
        // Starts from the control the device already has, so fields that the entry does not name
        // keep their values.
        if (const auto existing = device.control(static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(selector)))
            control = *existing;
        control.info = static_cast<std::uint8_t>(info);
        const std::pair<const char *, std::vector<std::uint8_t> *> fields[] = {
            {"cur", &control.cur}, {"min", &control.min}, {"max", &control.max},
            {"res", &control.res}, {"def", &control.def}};
        for (const auto &[key, target] : fields) {
            if (c.contains(QLatin1String(key)) && !readBytes(c.value(QLatin1String(key)), *target))
                return fail(error, QStringLiteral("bad \"%1\" of a control").arg(QLatin1String(key)));
        }
        // Stored only after all five fields have been read, so a bad field leaves this control
        // unchanged.
        device.setControl(static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(selector), std::move(control));
    }
    return true;
}

// Returns the number of devices added, or -1 with the error text set. Both a bare array and an
// object with a "devices" array are accepted; an empty list gives 0.
int SimScenario::loadJson(const QByteArray &json, SimUsbBus &bus, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull()) {
        fail(error, parseError.errorString());
        return -1;
    }
    QJsonArray list;
    if (document.isArray())
        list = document.array();
    else if (document.object().value(QLatin1String("devices")).isArray())
        list = document.object().value(QLatin1String("devices")).toArray();
    else {
        fail(error, QStringLiteral("no device list"));
        return -1;
    }
    // Cards described by a scenario behave as whole devices, relinks for debug mode included.
    SimDebugPorts::relinkOn(&bus);
    int added = 0;
    for (const QJsonValue &value : list) {
        if (!value.isObject()) {
            fail(error, QStringLiteral("a device entry is not an object"));
            return -1;
        }
        SimDeviceDescription description;
        if (!parseDevice(value.toObject(), description, error))
            return -1;
        // The description is moved away here, so the controls are read from the JSON value again.
        // They are applied before bus.add(), so the device joins the bus with its values in place.
        auto device = SimUsbDevice::create(std::move(description));
        if (!applyControls(value.toObject(), *device, error))
            return -1;
        // A failure ends the load at this entry. Devices added before it stay on the bus, so -1
        // does not mean that the bus is unchanged.
        if (bus.add(device) != 0) {
            fail(error, QStringLiteral("two devices at one location"));
            return -1;
        }
        ++added;
    }
    return added;
}

// Same result as loadJson(), with -1 also for a file that cannot be opened or is over the size
// limit.
int SimScenario::loadFile(const QString &path, SimUsbBus &bus, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return -1;
    }
    if (file.size() > kMaxScenarioBytes) {
        fail(error, QStringLiteral("scenario file too large"));
        return -1;
    }
    return loadJson(file.readAll(), bus, error);
}

} // namespace wyb::platform::sim
