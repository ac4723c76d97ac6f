// Device identifier texts: the Base64 codec and the parsers that read ids, names and locations
// back out of a device's id, containerId and path.
//
// Thread-safety: reentrant; no state.
//
// Identifiers are Base64 of decimal fields joined by "-" ("vendor-product-uniqueId", for PCI
// "vendor-device-subsystem"); paths join two values with "&&" (a video source's unique id and
// its USB location in hex; an audio device's number and its unique id). Empty pieces never count.
// The parsers never throw: an identifier that is not Base64, has too few fields or a field that
// is not a number answers -5; such a path answers -6. Outputs are untouched on failure.
#pragma once

#include <cstdint>
#include <string>

namespace WYBSDK {
namespace Utility {

// RFC 4648 Base64 with "=" padding; empty in, empty out.
std::string encodeBase64(const std::string &text);

// Decodes Base64. Throws std::invalid_argument("The base64 text is not devisible by 4") when the
// length is not a multiple of 4; any character outside the alphabet, bytes above 0x7F included,
// counts as 0.
std::string decodeBase64(const std::string &text);

// Vendor and product id: the first two fields. 0 or -5.
int parseVIDAndPID(const std::string &id, int &vendorId, int &productId);

// PCI vendor, device and 32-bit subsystem id: the first three fields. 0 or -5.
int parseVenAndDevAndSubsys(const std::string &id, int &vendorId, int &deviceId, int &subsystemId);

// The third field of an identifier whose decoded text is printable ASCII. 0 or -5.
int parseDeviceSerialNumber(const std::string &id, std::string &serialNumber);

// True when the text is not empty and holds only characters from space to tilde.
bool isPrintable(const std::string &text);

// The third field of an identifier: the unique id up to its first "-". 0 or -5.
int parseVideoDeviceUniqueID(const std::string &id, std::string &uniqueId);

// The unique id of a video path (its first part). 0, or -6 unless the path has two parts.
int parseVideoUID(const std::string &path, std::string &uniqueId);

// The USB location id of a video path (its second part, hex, "0x" optional). 0 or -6.
int parseVideoLocationID(const std::string &path, uint32_t &locationId);

// The unique id of an audio path (its second part). 0, or -6 unless the path has two parts.
int parseAudioUID(const std::string &path, std::string &uniqueId);

// The audio device number of an audio path (its first part, decimal). 0 or -6.
int parseAudioDeviceIndex(const std::string &path, int &index);

// True for the maker's capture cards whose video the system's own UVC source serves on older
// system versions (major 11 or lower, or not read yet).
bool isWYBUVCSRC(int vendorId, int productId);

} // namespace Utility
} // namespace WYBSDK
