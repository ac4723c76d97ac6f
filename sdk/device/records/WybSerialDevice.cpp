// Construction and deep copying of a serial port record.
#include "wybsdk/WybSerialDevice.h"

namespace WYBSDK {
namespace Device {

WybSerialDevice::WybSerialDevice() { }

// Member-wise copies are deep: strings and lists copy their elements.
WybSerialDevice::WybSerialDevice(const WybSerialDevice &other) = default;
WybSerialDevice &WybSerialDevice::operator=(const WybSerialDevice &other) = default;
WybSerialDevice::~WybSerialDevice() = default;

} // namespace Device
} // namespace WYBSDK
