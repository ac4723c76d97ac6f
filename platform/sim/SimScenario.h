// Scenario files: a JSON list of simulated devices and their state, loaded by
// TAVRIN_SIMULATE=<file>. The document is an array of device objects or an object
// with a "devices" array. A device object:
//
//   { "name": "Capture 4K", "manufacturer": "Maker", "serialNumber": "A1B2",
//     "kind": "usb",                        // free text for discovery: "usb", "pci", ...
//     "vendorId": "0x07ca", "productId": "0x1513", "bcdDevice": "0x0100",
//     "speed": 5000, "bus": 2, "ports": [1, 3],
//     "cameraTerminal": { "id": 1, "controls": "0x00000a" },   // null: none
//     "processingUnit": { "id": 2, "controls": "0x175b" },     // null: none
//     "extensionUnits": [ { "id": 3, "guid": "<36-char GUID>", "controls": "0xffffff" } ],
//     "controls": [ { "unit": 3, "selector": 10, "info": 3, "cur": "00112233",
//                     "min": "...", "max": "...", "res": "...", "def": "..." } ],
//     "state": { ... },                     // model state, read by firmware setups
//     "firmwareVersion": "1.0.1.16",        // the Jasorn: its application version, four
//                                           // parts of one or two hex digits; a card with
//                                           // "scalerChip": true: the version its chip
//                                           // answers, three or four decimal parts
//     "presentedEdid": "00ffffffffffff00..." }  // the Jasorn only: the 128-byte EDID its
//                                           // source presents (one without a detailed
//                                           // timing makes the card's timing read fail)
//
// Numbers are JSON numbers or "0x" hex texts. A bmControls text gives its bytes
// little-endian (its digit count fixes the size); an array of byte values works
// too. Control values are hex byte strings in wire order. Unknown keys are kept in
// the device's scenario object for the model setups (SimModelRegistry).
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "SimUsbDevice.h"

namespace wyb::platform::sim {

class SimUsbBus;

// Reentrant.
class SimScenario
{
public:
    // Adds the scenario's devices to the bus. Answers the number of devices added,
    // or -1 with error set when the file cannot be read or is not a scenario.
    static int loadFile(const QString &path, SimUsbBus &bus, QString *error = nullptr);
    static int loadJson(const QByteArray &json, SimUsbBus &bus, QString *error = nullptr);

    // One device object; false with error set when a field is malformed.
    static bool parseDevice(const QJsonObject &object, SimDeviceDescription &description,
                            QString *error = nullptr);
    // Applies the "controls" array of a device object to a built device.
    static bool applyControls(const QJsonObject &object, SimUsbDevice &device, QString *error = nullptr);
};

} // namespace wyb::platform::sim
