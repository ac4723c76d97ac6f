// Direct access to the Sunplus camera chip of the maker's webcams: the chip's registers are
// read and written through two controls of a vendor extension unit (unit 3 or 4) on the
// webcam's video-control interface. The requests go through the platform's UsbHost as UVC
// class requests, the road uvcvideo serves while another program streams.
//
// Results are ints, as the callers expect: 0 success, a negative -errno of the failed request,
// or the documented small codes of each operation. Nothing throws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wyb::platform {
class UsbDevice;
}

// One attached USB device as the registry lists it.
struct _devList
{
    std::int32_t vendorId = 0;
    std::int32_t productId = 0;
    std::uint32_t locationId = 0;
};

// The first video-control interface of one opened webcam.
struct VideoControlInterface
{
    std::unique_ptr<wyb::platform::UsbDevice> device;
    int interfaceNumber = 0;
};
using VideoControlInterfacePtr = std::shared_ptr<VideoControlInterface>;

// One extension unit: the raw UVC class requests on one interface.
class extunit
{
public:
    static constexpr int kAsicUnclassified = 100;

    int XU_SET_DEV(VideoControlInterfacePtr interface);
    int XU_SET_WINDEX(std::uint16_t wIndex);
    // GET_LEN, 2 bytes read little-endian into `length`; left as it was on failure.
    int XU_GET_LEN(std::uint16_t wValue, std::uint32_t &length);
    int XU_GET_CUR(std::uint16_t wValue, std::uint16_t length, std::uint8_t *data);
    int XU_SET_CUR(std::uint16_t wValue, std::uint16_t length, std::uint8_t *data);

    std::uint32_t wIndex() const { return m_wIndex; }
    int asicType() const { return m_asicType; }
    void setAsicType(int type) { m_asicType = type; }
    const VideoControlInterfacePtr &interface() const { return m_interface; }

private:
    int request(std::uint8_t requestType, std::uint8_t code, std::uint16_t wValue,
        std::uint16_t length, std::uint8_t *data);

    std::uint32_t m_wIndex = 0;
    int m_asicType = kAsicUnclassified;
    VideoControlInterfacePtr m_interface;
};

// The register protocol over one extension unit.
class core
{
public:
    core() = default;
    ~core();
    core(const core &) = delete;
    core &operator=(const core &) = delete;

    // SET_CUR of the address on selector 2, then SET_CUR of the value on selector 3. The
    // status of the second request.
    int Register_Write(std::uint16_t address, std::uint8_t value);
    // SET_CUR of the address on selector 2, then GET_CUR of selector 3. `value` receives the
    // register only when the read succeeded; a failed read leaves it as the caller set it.
    int Register_Read(std::uint16_t address, std::uint8_t &value);
    // Reads the sensor registers of the chip's type once per initialisation: 0, 1 for a type
    // without them, or the first failed read's status.
    int getDefaultSensorInit();

    struct SensorEntry
    {
        std::uint8_t bytes[5] = {};
    };

    extunit *registerUnit = nullptr; // owned
    VideoControlInterfacePtr interface;
    std::int32_t sensorInitRead = 0;
    SensorEntry sensorInit[4];
};

class SunplusCamera
{
public:
    SunplusCamera();
    ~SunplusCamera();
    SunplusCamera(const SunplusCamera &) = delete;
    SunplusCamera &operator=(const SunplusCamera &) = delete;

    // 0 ready; 1 no video-control interface; -2 no extension unit; -1 chip not recognised.
    int SunplusCamera_Init(int vendorId, int productId);
    int SunplusCamera_Init(VideoControlInterfacePtr interface);
    int SunplusCamera_Init(unsigned locationId);
    int SunplusCamera_Init();
    int SunplusCamera_UnInit();
    // -1 without an interface, else the register read's status.
    int GetASICRegister(std::uint16_t address, std::uint8_t &value);
    int SetASICRegister(std::uint16_t address, std::uint8_t value);
    int GetVersion();

    // The chip's classification (100 when not recognised), or -1 without a core.
    int asicType() const;
    core *chipCore() const { return m_core; }

private:
    void ensureCore();
    int initAttached(int vendorId, int productId);

    core *m_core = nullptr;
};

std::vector<_devList> getDeviceList();
VideoControlInterfacePtr initWithVidPid(std::uint32_t vendorId, std::uint32_t productId);
VideoControlInterfacePtr initWithLocationID(std::uint32_t locationId);
VideoControlInterfacePtr getControlInferaceWithDeviceInterface(
    std::unique_ptr<wyb::platform::UsbDevice> device);
// True when a GET_LEN on that wIndex and wValue succeeds with exactly the expected length.
bool FindXU_ByID(extunit *unit, int wIndex, std::uint16_t wValue, std::uint32_t expected);
