// Descriptor layouts of a simulated UVC device.
#include "SimDescriptorBuilder.h"

#include "SimUsbDevice.h"

namespace wyb::platform::sim {

namespace {

// Serialises a simulated device's description into the little-endian byte layout USB descriptors
// have on the wire. The device descriptor is written front to back. The configuration needs more
// care: the unit descriptors go into a buffer of their own first, because the video control header
// placed before them carries their total length, and the configuration's own length is patched in
// at the end. While the units are written, `source` holds the id of the last one, which links
// terminal, processing unit, extension units and output into one chain.
void put16(std::vector<std::uint8_t> &out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    // The low half goes first, so 48000000 (0x02DC6C00) comes out as 00 6C DC 02.
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

std::uint8_t freeOutputTerminalId(const SimDeviceDescription &d)
{
    // Takes the lowest id from 7 up that no written unit uses: with extension units 7 and 8 the
    // result is 9. The camera terminal and processing unit ids count only when the device has
    // those units. If 7 to 254 are all taken, the result is 255.
    for (int id = 7; id < 255; ++id) {
        bool used = (d.hasCameraTerminal && d.cameraTerminalId == id)
                    || (d.hasProcessingUnit && d.processingUnitId == id);
        for (const SimExtensionUnit &xu : d.extensionUnits)
            used = used || xu.id == id;
        if (!used)
            return static_cast<std::uint8_t>(id);
    }
    return 255;
}

} // namespace

std::vector<std::uint8_t> SimDescriptorBuilder::deviceDescriptor(const SimDeviceDescription &d)
{
    std::vector<std::uint8_t> out{18, 0x01};
    // The speed test is repeated for the packet size below, and the two must agree: from USB 3 on
    // that byte is an exponent (9 means 2^9 = 512 bytes), while before it is the size itself, 64.
    put16(out, d.speedMbps >= 5000 ? 0x0320 : 0x0200);
    // Miscellaneous class with interface association, as UVC devices declare.
    out.insert(out.end(), {0xEF, 0x02, 0x01, static_cast<std::uint8_t>(d.speedMbps >= 5000 ? 9 : 64)});
    put16(out, d.vendorId);
    put16(out, d.productId);
    put16(out, d.bcdDevice);
    // The string indexes are fixed at 1, 2 and 3, and 0 means no string. A device with a name but
    // no manufacturer still has its name at index 2. The closing 1 is the number of
    // configurations.
    out.insert(out.end(), {static_cast<std::uint8_t>(d.manufacturer.empty() ? 0 : 1),
                           static_cast<std::uint8_t>(d.name.empty() ? 0 : 2),
                           static_cast<std::uint8_t>(d.serialNumber.empty() ? 0 : 3), 1});
    return out;
}

std::vector<std::uint8_t> SimDescriptorBuilder::configuration(const SimDeviceDescription &d)
{
    // A raw configuration is returned byte for byte, so the other fields of the description have
    // no effect on it.
    if (!d.rawConfiguration.empty())
        return d.rawConfiguration;

    // Bytes 2 and 3 (total length) and byte 4 (interface count) are placeholders that each path
    // below fills in before returning.
    std::vector<std::uint8_t> out{9, 0x02, 0, 0, 0, 1, 0, 0x80, 250};
    if (!d.hasVideoControl) {
        // A vendor-specific interface only.
        out.insert(out.end(), {9, 0x04, 0, 0, 0, 0xFF, 0, 0, 0});
        // Two descriptors of 9 bytes make 18, so the high length byte can stay 0.
        out[2] = static_cast<std::uint8_t>(out.size());
        out[4] = 1;
        return out;
    }
    out[4] = 2; // interfaces
    out.insert(out.end(), {8, 0x0B, 0, 2, 0x0E, 0x03, 0x00, 0}); // interface association
    out.insert(out.end(), {9, 0x04, 0, 0, 1, 0x0E, 0x01, 0x00, 0}); // VC interface, one endpoint

    std::vector<std::uint8_t> units;
    std::uint8_t source = 0;
    if (d.hasCameraTerminal) {
        const auto n = static_cast<std::uint8_t>(d.cameraTerminalControls.size());
        // 15 is the fixed part of the descriptor and the control bitmap adds its n bytes: three
        // control bytes give a length of 18. A field added below has to be counted here too.
        units.insert(units.end(), {static_cast<std::uint8_t>(15 + n), 0x24, 0x02, d.cameraTerminalId});
        put16(units, 0x0201); // camera
        units.push_back(0);   // bAssocTerminal
        units.push_back(0);   // iTerminal
        put16(units, 0);      // wObjectiveFocalLengthMin
        put16(units, 0);      // wObjectiveFocalLengthMax
        put16(units, 0);      // wOcularFocalLength
        units.push_back(n);
        units.insert(units.end(), d.cameraTerminalControls.begin(), d.cameraTerminalControls.end());
        source = d.cameraTerminalId;
    }
    if (d.hasProcessingUnit) {
        const auto n = static_cast<std::uint8_t>(d.processingUnitControls.size());
        // 10 fixed bytes plus the bitmap. `source` is the camera terminal's id, or 0 when the
        // device has none.
        units.insert(units.end(), {static_cast<std::uint8_t>(10 + n), 0x24, 0x05, d.processingUnitId, source});
        put16(units, 0x4000); // wMaxMultiplier
        units.push_back(n);
        units.insert(units.end(), d.processingUnitControls.begin(), d.processingUnitControls.end());
        units.push_back(0); // iProcessing
        units.push_back(0); // bmVideoStandards
        source = d.processingUnitId;
    }
    for (const SimExtensionUnit &xu : d.extensionUnits) {
        const auto n = static_cast<std::uint8_t>(xu.controls.size());
        std::uint8_t bits = 0;
        // Counts the controls the unit offers, which is the number of set bits and not of bytes:
        // controls {0x03, 0x01} give bits = 3 but n = 2.
        for (std::uint8_t byte : xu.controls)
            bits = static_cast<std::uint8_t>(bits + __builtin_popcount(byte));
        units.insert(units.end(), {static_cast<std::uint8_t>(24 + 1 + n), 0x24, 0x06, xu.id});
        units.insert(units.end(), xu.guid.begin(), xu.guid.end());
        units.push_back(bits);
        units.push_back(1); // bNrInPins
        units.push_back(source);
        units.push_back(n);
        units.insert(units.end(), xu.controls.begin(), xu.controls.end());
        units.push_back(0); // iExtension
        // Each unit takes its input from the one before, so the order of `extensionUnits` is the
        // order of the chain.
        source = xu.id;
    }
    // The same id is written again in the streaming interface's input header, which is how a host
    // ties the stream to this chain.
    const std::uint8_t outputId = freeOutputTerminalId(d);
    units.insert(units.end(), {9, 0x24, 0x03, outputId});
    put16(units, 0x0101); // USB streaming
    units.insert(units.end(), {0, source, 0});

    std::vector<std::uint8_t> header{13, 0x24, 0x01};
    put16(header, 0x0110);
    // Covers the 13-byte header and the units, but not the endpoint descriptors that follow. Units
    // of 18, 12 and 9 bytes give 13 + 39 = 52.
    put16(header, static_cast<unsigned>(13 + units.size()));
    put32(header, 48000000);
    header.push_back(1); // bInCollection
    header.push_back(1); // baInterfaceNr(1)
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), units.begin(), units.end());
    out.insert(out.end(), {7, 0x05, 0x83, 0x03, 16, 0, 8}); // interrupt endpoint
    out.insert(out.end(), {5, 0x25, 0x03, 16, 0});         // CS endpoint

    // Streaming interface, alternate 0, with an input header and no formats.
    out.insert(out.end(), {9, 0x04, 1, 0, 1, 0x0E, 0x02, 0x00, 0});
    // The header's own 13 bytes are also its total length, as no format descriptors follow it.
    out.insert(out.end(), {13, 0x24, 0x01, 0, 13, 0, 0x81, 0, outputId, 0, 0, 0, 0});
    out.insert(out.end(), {7, 0x05, 0x81, 0x02});
    put16(out, 512);
    out.push_back(0);

    // The length covers the whole configuration, so it can be set only after the last append.
    out[2] = static_cast<std::uint8_t>(out.size() & 0xff);
    out[3] = static_cast<std::uint8_t>(out.size() >> 8);
    return out;
}

} // namespace wyb::platform::sim
