// Model lookups by device record or hardware ids, and small per-model facts.
//
// Thread-safety: reentrant; reads the model table, which is read-only once loaded.
#pragma once

#include "wybsdk/WYBProduct.h"
#include "wybsdk/WybDeviceEnums.h"
#include "wybsdk/WybSampleRate.h"

namespace WYBSDK {
namespace Device {
struct WybDevice;
}

namespace Utility {

// The model of a listed device, from the ids in its identifier: USB and Thunderbolt records by
// vendor and product id, PCI records by vendor, device and subsystem id. Unknown when the
// identifier does not parse, the transport is another one or the table has no such record.
Device::WYBProduct getProduct(const Device::WybDevice &device);

// The model of a USB key; Unknown when the table has none.
Device::WYBProduct getProduct(Device::WybTransportType transport, int vendorId, int productId);

// The model of a PCI key; Unknown when the table has none.
Device::WYBProduct getProduct(
    Device::WybTransportType transport, int vendorId, int deviceId, int subsystemId);

// True for the models driven through the scaler chip (the records with isRTKChip).
bool isRTKDevice(Device::WYBProduct product);

// The rate in Hz of a reported sample-rate code; 0 for a code without a rate.
int getSampleRate(Device::Controller::WybSampleRate sampleRate);

} // namespace Utility
} // namespace WYBSDK
