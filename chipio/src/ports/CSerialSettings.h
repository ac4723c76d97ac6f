// The "serialport" settings entry shared by the serial ports: merging, defaults,
// and the numbering of data bits, stop bits, parity and flow control.
#pragma once

#include "chips/AArray.h"

#include <QSerialPort>
#include <QString>

// The numbers in the entry follow the classic serial-port library numbering
// (stop bits 0 = one, 1 = one and a half, 2 = two; parity 0 none, 1 odd, 2 even,
// 3 mark, 4 space; flow 0 off, 1 hardware, 2 XON/XOFF), which stored init files
// use; they are translated to QSerialPort's enumerations here.
// Reentrant: no shared state.
class CSerialSettings
{
public:
    static constexpr unsigned int kDefaultBaudrate = 112500;

    struct Values
    {
        QString portName;
        int baudrate = int(kDefaultBaudrate);
        int dataSize = 8;
        int stopBit = 0;
        int parityBit = 0;
        int flowCtrl = 0;
        bool rts = false;
    };

    // Merges the given settings (its "serialport" entry when it has one) into
    // param["serialport"] and returns that entry.
    static AArray &merge(AArray &param, const AArray &given);
    // Reads the entry: defaults of the line parameters are stored into it, a
    // missing or empty name and a non-positive rate are only replaced for the call.
    static Values read(AArray &entry, unsigned int defaultBaudrate, bool withRts);
    // Writes the device's current settings into param["serialport"] when present,
    // else at the top level.
    static void report(AArray &param, const QSerialPort &device);

    static void applyDataBits(QSerialPort &device, int value);
    static void applyStopBits(QSerialPort &device, int value);
    static void applyParity(QSerialPort &device, int value);
    static void applyFlowControl(QSerialPort &device, int value);

    static int stopBitNumber(QSerialPort::StopBits bits);
    static int parityNumber(QSerialPort::Parity parity);
    static int flowNumber(QSerialPort::FlowControl flow);
};
