// HidTransport over hidapi's hidraw backend.
#include "HidapiTransport.h"

#include <hidapi.h>

namespace wyb::platform {

namespace {

// Owns one hid_device; closed when the object goes.
class HidapiDevice : public HidDevice
{
public:
    // Takes ownership of an already open handle. The destructor passes it to hid_close without a
    // check, so open() and openPath() test for null before they construct one.
    explicit HidapiDevice(hid_device *handle) : m_handle(handle) {}
    ~HidapiDevice() override { hid_close(m_handle); }

    // Two objects sharing one handle would close it twice.
    HidapiDevice(const HidapiDevice &) = delete;
    HidapiDevice &operator=(const HidapiDevice &) = delete;

    int write(const std::uint8_t *data, std::size_t length) override
    {
        return hid_write(m_handle, data, length);
    }
    int sendFeatureReport(const std::uint8_t *data, std::size_t length) override
    {
        return hid_send_feature_report(m_handle, data, length);
    }
    int getFeatureReport(std::uint8_t *data, std::size_t length) override
    {
        // The first byte of data must hold the wanted report id on entry; hidapi then fills the
        // buffer behind it.
        return hid_get_feature_report(m_handle, data, length);
    }
    int getInputReport(std::uint8_t *data, std::size_t length) override
    {
        return hid_get_input_report(m_handle, data, length);
    }

private:
    hid_device *m_handle;
};

} // namespace

HidapiTransport::HidapiTransport() = default;

HidapiTransport::~HidapiTransport()
{
    // hid_exit is left out on purpose: the transport lives until the process ends, and
    // devices other code still holds would be torn down under it.
}

bool HidapiTransport::ready()
{
    // The first result is kept for good: after a failed hid_init later calls answer false without
    // trying again. Both members are plain fields, so the caller must hold m_lock.
    if (!m_initTried) {
        m_initTried = true;
        m_initResult = hid_init();
    }
    return m_initResult == 0;
}

std::vector<HidDeviceInfo> HidapiTransport::enumerate(std::uint16_t vendorId,
                                                      std::uint16_t productId)
{
    std::lock_guard guard(m_lock);
    std::vector<HidDeviceInfo> found;
    // A failed initialisation looks the same to the caller as a bus without matching devices.
    if (!ready())
        return found;
    // hidapi takes a vendor or product id of 0 as a wildcard. A null list, for no match or a
    // failure, skips the loop.
    hid_device_info *list = hid_enumerate(vendorId, productId);
    for (const hid_device_info *entry = list; entry; entry = entry->next) {
        HidDeviceInfo info;
        // hidapi may leave the strings null, so an empty one stands in.
        info.path = entry->path ? entry->path : "";
        info.vendorId = entry->vendor_id;
        info.productId = entry->product_id;
        info.serialNumber = entry->serial_number ? entry->serial_number : L"";
        info.usagePage = entry->usage_page;
        info.usage = entry->usage;
        info.interfaceNumber = entry->interface_number;
        found.push_back(std::move(info));
    }
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<HidDevice> HidapiTransport::open(std::uint16_t vendorId, std::uint16_t productId,
                                                 const std::wstring *serialNumber)
{
    std::lock_guard guard(m_lock);
    if (!ready())
        return nullptr;
    // With a null serial number hidapi opens the first device that matches both ids.
    hid_device *handle = hid_open(vendorId, productId, serialNumber ? serialNumber->c_str() : nullptr);
    if (!handle)
        return nullptr;
    // The lock covers the opening only; reports on the returned device run without it.
    return std::make_unique<HidapiDevice>(handle);
}

std::unique_ptr<HidDevice> HidapiTransport::openPath(const std::string &path)
{
    std::lock_guard guard(m_lock);
    if (!ready())
        return nullptr;
    hid_device *handle = hid_open_path(path.c_str());
    if (!handle)
        return nullptr;
    return std::make_unique<HidapiDevice>(handle);
}

} // namespace wyb::platform
