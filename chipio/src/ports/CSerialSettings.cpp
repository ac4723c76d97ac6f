// Serial settings entry: merge, defaults and enumeration translation.
#include "ports/CSerialSettings.h"

namespace {

// A value of the wrong kind counts as missing rather than throwing out of a setter.
bool intOf(const AArray::Value &v, int &out)
{
    // Only numbers and strings get as far as the conversion. If that throws, out keeps its
    // previous value and the caller sees false.
    if (!v.is_number() && !v.is_string())
        return false;
    try {
        out = v.toInt();
        return true;
    } catch (...) {
        return false;
    }
}

int lineParameter(AArray &entry, const char *key, int fallback)
{
    int value = 0;
    // is_set has to come first, because element access would add the missing key. A negative
    // number counts as missing: "datasize" of -1 is overwritten with 8 in the entry. There is no
    // upper limit here, so 9 is returned as it is and applyDataBits then ignores it.
    if (!entry.is_set(key) || !intOf(entry[key], value) || value < 0) {
        entry[key] = AArray::Value(fallback);
        return fallback;
    }
    return value;
}

} // namespace

AArray &CSerialSettings::merge(AArray &param, const AArray &given)
{
    // Both shapes are accepted: settings nested under "serialport", or a flat array that is itself
    // the settings.
    const AArray settings = given.is_set("serialport") && given["serialport"].is_array()
        ? *given["serialport"].array()
        : given;
    // Merging onto the existing entry keeps earlier settings that the new ones do not mention.
    if (param.is_set("serialport") && param["serialport"].is_array())
        param["serialport"] = AArray::Value(array_merge(*param["serialport"].array(), settings));
    else
        param["serialport"] = AArray::Value(settings);
    // The reference points into param, which is how defaults written by read() end up in the
    // caller's stored settings.
    return *param["serialport"].array();
}

CSerialSettings::Values CSerialSettings::read(
    AArray &entry, unsigned int defaultBaudrate, bool withRts)
{
    Values v;
    // Element access adds a missing key with a null value, as the stored entry shows.
    AArray::Value &name = entry["port-name"];
    v.portName = name.is_string() ? name.toQString() : QString();
    if (v.portName.isEmpty())
        v.portName = QStringLiteral("COM1");
    int baud = 0;
    v.baudrate = entry.is_set("baudrate") && intOf(entry["baudrate"], baud) && baud > 0
        ? baud
        : int(defaultBaudrate);
    v.dataSize = lineParameter(entry, "datasize", 8);
    v.stopBit = lineParameter(entry, "stopbit", 0);
    v.parityBit = lineParameter(entry, "paritybit", 0);
    v.flowCtrl = lineParameter(entry, "flowctrl", 0);
    if (withRts) {
        AArray::Value &rts = entry["rts"];
        // Only a number can switch RTS on; a string such as "1" gives false.
        v.rts = rts.is_number() ? rts.toBool() : false;
    }
    return v;
}

void CSerialSettings::report(AArray &param, const QSerialPort &device)
{
    // Just the six keys below are written. Others in the target, such as "rts", keep their stored
    // value.
    AArray *target = param.is_set("serialport") && param["serialport"].is_array()
        ? param["serialport"].array()
        : &param;
    (*target)["baudrate"] = AArray::Value(int(device.baudRate()));
    (*target)["port-name"] = AArray::Value(device.portName().toUtf8().toStdString());
    (*target)["datasize"] = AArray::Value(int(device.dataBits()));
    (*target)["stopbit"] = AArray::Value(stopBitNumber(device.stopBits()));
    (*target)["paritybit"] = AArray::Value(parityNumber(device.parity()));
    (*target)["flowctrl"] = AArray::Value(flowNumber(device.flowControl()));
}

void CSerialSettings::applyDataBits(QSerialPort &device, int value)
{
    // QSerialPort's data bit enumerators equal the number of bits, so a cast is enough within 5 to
    // 8. Other values leave the device's setting unchanged.
    if (value >= 5 && value <= 8)
        device.setDataBits(QSerialPort::DataBits(value));
}

void CSerialSettings::applyStopBits(QSerialPort &device, int value)
{
    // A cast would not do here: the enumerator for one and a half stop bits is 3, while the entry
    // uses 1. The value serves as the index, so the order of the table is the numbering.
    static const QSerialPort::StopBits table[]
        = { QSerialPort::OneStop, QSerialPort::OneAndHalfStop, QSerialPort::TwoStop };
    if (value >= 0 && value < 3)
        device.setStopBits(table[value]);
}

void CSerialSettings::applyParity(QSerialPort &device, int value)
{
    // The order differs from QSerialPort's own, where odd is 3 and even is 2: entry value 1
    // selects OddParity and 2 selects EvenParity. Values outside 0 to 4 change nothing.
    static const QSerialPort::Parity table[] = { QSerialPort::NoParity, QSerialPort::OddParity,
        QSerialPort::EvenParity, QSerialPort::MarkParity, QSerialPort::SpaceParity };
    if (value >= 0 && value < 5)
        device.setParity(table[value]);
}

void CSerialSettings::applyFlowControl(QSerialPort &device, int value)
{
    static const QSerialPort::FlowControl table[] = { QSerialPort::NoFlowControl,
        QSerialPort::HardwareControl, QSerialPort::SoftwareControl };
    if (value >= 0 && value < 3)
        device.setFlowControl(table[value]);
}

int CSerialSettings::stopBitNumber(QSerialPort::StopBits bits)
{
    // Reverse of the table in applyStopBits, and the two must change together: 2 becomes TwoStop
    // and is reported as 2 again. One stop bit falls under the default.
    switch (bits) {
    case QSerialPort::OneAndHalfStop:
        return 1;
    case QSerialPort::TwoStop:
        return 2;
    default:
        return 0;
    }
}

int CSerialSettings::parityNumber(QSerialPort::Parity parity)
{
    // Reverse of the table in applyParity; a change to one needs the same change in the other, or
    // getParam would report a different number from the one that was set.
    switch (parity) {
    case QSerialPort::OddParity:
        return 1;
    case QSerialPort::EvenParity:
        return 2;
    case QSerialPort::MarkParity:
        return 3;
    case QSerialPort::SpaceParity:
        return 4;
    default:
        return 0;
    }
}

int CSerialSettings::flowNumber(QSerialPort::FlowControl flow)
{
    switch (flow) {
    case QSerialPort::HardwareControl:
        return 1;
    case QSerialPort::SoftwareControl:
        return 2;
    default:
        return 0;
    }
}
