// Extension point of the device simulator: per-model firmware answers requests to
// one unit of one simulated device.
//
// How to use it: derive from SimUnitHandler, answer the requests your firmware
// knows in handleRequest() and return kNotHandled for the rest (they then fall
// through to the device's generic INFO/LEN/MIN/MAX/RES/DEF/CUR stores). Register
// it with SimUsbDevice::setUnitHandler(unitId, handler); to attach it to every
// simulated device of a model (also those a scenario file creates), register a
// setup function once with SimModelRegistry::add() that looks at the device's
// vendor/product id and calls setUnitHandler.
//
//   class MyFirmware : public SimUnitHandler {
//       int handleRequest(SimUsbDevice &device, const SimControlRequest &r) override {
//           if (r.selector != 10) return kNotHandled;
//           if (r.request == kUvcGetLen) return putLength(r, 64);
//           if (r.request == kUvcGetInfo) { r.data[0] = 0x03; return 1; }
//           ...   // GET_CUR: fill r.data[0 .. r.length), return r.length
//       }
//   };
//
// The uvcvideo rules (allowed request codes, bmControls bit of the selector, size
// equal to GET_LEN, GET_LEN 2 bytes, GET_INFO 1 byte) are checked before the
// handler sees a request, with the GET_LEN and GET_INFO answers of the handler
// itself, so a handler only models the firmware. Fault injection and the request
// log are applied around it.
#pragma once

#include <cerrno>
#include <cstdint>

#include "wybplatform/UsbHost.h"

namespace wyb::platform::sim {

class SimUsbDevice;

struct SimControlRequest
{
    std::uint8_t request = 0; // kUvcSetCur or one of the kUvcGet* codes
    std::uint8_t unit = 0;
    std::uint8_t selector = 0;
    std::uint8_t *data = nullptr; // `length` bytes: to fill for a GET, sent bytes for SET_CUR
    std::uint16_t length = 0;
};

// Called with the device's lock held, on the thread that sends the request:
// a handler may read and change its device's stores, but must not add or remove
// devices of the bus from inside handleRequest.
class SimUnitHandler
{
public:
    static constexpr int kNotHandled = -100000;

    virtual ~SimUnitHandler() = default;

    // Bytes transferred (normally request.length), kNotHandled to fall through to
    // the generic stores, or -errno for a failure: -EBUSY (device not ready),
    // -ERANGE (value out of range), -EPIPE (any other stall), -ETIMEDOUT.
    virtual int handleRequest(SimUsbDevice &device, const SimControlRequest &request) = 0;

protected:
    // Writes a GET_LEN answer (little-endian) and answers 2.
    static int putLength(const SimControlRequest &request, std::uint16_t length)
    {
        if (request.length < 2)
            return -ENOBUFS;
        request.data[0] = static_cast<std::uint8_t>(length & 0xff);
        request.data[1] = static_cast<std::uint8_t>(length >> 8);
        return 2;
    }
};

} // namespace wyb::platform::sim
