// Finds the video control interface in raw USB configuration descriptors and
// lists its units. Bounds-checked: malformed descriptors end the walk and are
// never read past their end or past the buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wyb::platform {

inline constexpr std::uint8_t kUsbDescInterface = 0x04;
inline constexpr std::uint8_t kUsbDescCsInterface = 0x24;
inline constexpr std::uint8_t kUsbClassVideo = 0x0E;
inline constexpr std::uint8_t kUsbSubclassVideoControl = 0x01;

inline constexpr std::uint8_t kUvcVcHeader = 0x01;
inline constexpr std::uint8_t kUvcVcInputTerminal = 0x02;
inline constexpr std::uint8_t kUvcVcOutputTerminal = 0x03;
inline constexpr std::uint8_t kUvcVcSelectorUnit = 0x04;
inline constexpr std::uint8_t kUvcVcProcessingUnit = 0x05;
inline constexpr std::uint8_t kUvcVcExtensionUnit = 0x06;

inline constexpr std::uint16_t kUvcIttCamera = 0x0201;

// Where the class-specific descriptors of the first video control interface lie.
struct VideoControlLocation
{
    bool found = false;
    int interfaceNumber = -1;
    // Offset of the first class-specific descriptor after the interface
    // descriptor (the VC header on a sound device) and the number of bytes up to
    // the next interface descriptor or the end of the buffer.
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The first interface descriptor of class video, subclass video control (any
// protocol and alternate setting) and its class-specific block.
VideoControlLocation findVideoControlInterface(const std::uint8_t *data, std::size_t size);

enum class UvcUnitKind { CameraTerminal, InputTerminal, OutputTerminal, Selector, Processing, Extension };

struct UvcUnit
{
    UvcUnitKind kind = UvcUnitKind::Extension;
    std::uint8_t id = 0;
    std::vector<std::uint8_t> controls;  // bmControls as the descriptor holds them
    std::array<std::uint8_t, 16> guid{}; // extension units only
};

// Every terminal and unit of the video control interface, in descriptor order.
// Empty when the descriptors hold none or are malformed before the first one.
std::vector<UvcUnit> parseVideoControlUnits(const std::uint8_t *data, std::size_t size);

// The unit with that id, or nullptr.
const UvcUnit *findUvcUnit(const std::vector<UvcUnit> &units, std::uint8_t id);

// Bit n of a bmControls bitmap (little-endian, bit 0 = first byte's lowest bit);
// false beyond its length.
bool uvcControlBit(const std::vector<std::uint8_t> &controls, unsigned bit);

} // namespace wyb::platform
