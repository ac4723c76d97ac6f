// Model ids of the maker's devices, as the model table names them.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Device {

enum class WYBProduct : int32_t {
    Unknown = 0, // no model: the lookup failed
    UsbProduct0110 = 1, // USB capture device, PID 0x0110
    UsbProduct0111 = 2, // USB capture device, PID 0x0111
    Lodask = 3,
    LodaskG2 = 4,
    Davorn = 5, // capture card with a serial control port
    DavornPro = 6, // capture card with a serial control port
    Belorn = 7,
    BelornG2 = 8,
    Fesorn = 9,
    Hilorn = 10,
    Jasorn = 11,
    Kelorn = 12,
    KelornV2 = 13,
    Lamorn = 14,
    MedornG2 = 15,
    Nevorn = 16,
    NevornG2 = 17,
    NevornPro = 18,
    UnlistedProduct = 19, // an id with no record in the table
    RalornD = 20, // dual-input PCIe capture card
    Sitorn = 21,
    Tevorn = 22, // PCIe capture card
    Vilorn = 23,
    Yadorn = 24, // multi-port card with four video functions
    UsbProduct511D = 25, // USB webcam, PID 0x511D
    UsbProduct3110 = 26, // USB webcam, PID 0x3110
    Bolesk = 27,
    Darresk = 28,
    DarreskL = 29, // left half of the dual webcam
    DarreskR = 30, // right half of the dual webcam
    Fenesk = 31,
    Holesk = 32,
    Mirresk = 33,
};

} // namespace Device
} // namespace WYBSDK
