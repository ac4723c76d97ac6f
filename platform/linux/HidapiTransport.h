// HidTransport over hidapi's hidraw backend.
#pragma once

#include "wybplatform/HidTransport.h"

#include <mutex>

namespace wyb::platform {

// Thread-safe: enumeration and opening are serialised (hidapi's enumeration keeps global
// state); opened devices are independent objects.
class HidapiTransport : public HidTransport
{
public:
    HidapiTransport();
    ~HidapiTransport() override;

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidDevice> open(std::uint16_t vendorId, std::uint16_t productId,
                                    const std::wstring *serialNumber) override;
    std::unique_ptr<HidDevice> openPath(const std::string &path) override;

private:
    bool ready();

    std::mutex m_lock;
    int m_initResult = -1;
    bool m_initTried = false;
};

} // namespace wyb::platform
