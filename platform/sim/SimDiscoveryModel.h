// What discovery sees of a simulated device: its video functions, audio input, serial port
// and PCI identity, read from the keys of its scenario object:
//
//   "video": [ { "name": "Capture - 1", "interface": 0 } ],  // default: one function named
//                                  // after the device when it has a video control interface
//   "audio": { "name": "Capture Audio", "formats": [ { "rate": 48000, "channels": 2 } ],
//              "streamFormats": false,  // formats only in the provider's caps, as a
//                                        // non-USB sound card gives them on Linux
//              "announced": false },     // no sound server announces it: a provider that
//                                        // can only be probed lists it (as ALSA's does)
//   "serialPort": true,            // a control port (a pseudo-terminal)
//   "builtIn": true,               // wired inside the computer
//   "busy": true,                  // its capture nodes are held by another program
//   "pci": { "vendorId": "0x1461", "deviceId": "0x0054", "subsystemId": "0x57001461",
//            "slot": "0000:03:00.0", "linkSpeed": 3, "linkWidth": 4,
//            "maxLinkSpeed": 3, "maxLinkWidth": 4,
//            "driverVersion": "1.3.0.12" }  // with "kind": "pci"; no version: no driver bound
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wybplatform/AudioFormats.h"
#include "wybplatform/DeviceFacts.h"

namespace wyb::platform::sim {

class SimUsbDevice;

struct SimVideoFunction
{
    std::string name;
    int interfaceNumber = 0;
};

// A value record; reentrant.
struct SimDiscoveryModel
{
    std::vector<SimVideoFunction> video;
    bool hasAudio = false;
    std::string audioName;
    std::vector<AudioStreamFormat> audioFormats;
    bool audioStreamFormats = true; // the system describes the input's stream formats
    bool audioAnnounced = true; // a watching provider posts the input's arrival and removal
    bool hasSerialPort = false;
    bool builtIn = false;
    bool busy = false;
    bool pci = false;
    std::uint16_t pciVendor = 0;
    std::uint16_t pciDevice = 0;
    std::uint32_t pciSubsystem = 0;
    std::string pciSlot;
    PciLinkFacts link;
    std::string pciDriverVersion; // of the bound driver; empty: none bound

    static SimDiscoveryModel of(const SimUsbDevice &device);
};

} // namespace wyb::platform::sim
