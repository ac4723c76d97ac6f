// Register access to the Sunplus camera chip over the webcam's extension unit.
#include "camerachip/SunplusCamera.h"

#include "wybplatform/Platform.h"
#include "wybplatform/UsbHost.h"
#include "wybplatform/UsbRegistry.h"
#include "wybplatform/UvcDescriptors.h"

#include <cerrno>

using wyb::platform::Platform;
using wyb::platform::UsbDevice;

namespace {

// Finds a webcam, identifies its camera chip and gives access to the chip's registers. A register
// access takes two control transfers, the address to one selector and then the data byte through
// the other, both sent to the unit and interface in the index that initialisation left behind. An
// init call therefore has to come before register access, and ending the session frees everything
// until the next init. SunplusCamera owns the core, the core owns the extension unit object, and
// the opened interface is shared between the two.
constexpr std::uint16_t kAddressSelector = 0x0200;
constexpr std::uint16_t kDataSelector = 0x0300;

int statusOf(int transferred)
{
    return transferred < 0 ? transferred : 0;
}

VideoControlInterfacePtr openFirst(
    bool (*match)(const wyb::platform::UsbDeviceRecord &, std::uint32_t, std::uint32_t),
    std::uint32_t a, std::uint32_t b)
{
    for (const auto &record : Platform::usbRegistry().devices()) {
        if (!match(record, a, b))
            continue;
        std::unique_ptr<UsbDevice> device;
        // A match that cannot be opened ends the search with null; later matches are not tried.
        if (Platform::usbHost().open(record.locationId, device) != 0 || !device)
            return nullptr;
        // The first matching device decides, whatever its interface.
        return getControlInferaceWithDeviceInterface(std::move(device));
    }
    return nullptr;
}

} // namespace

// ---- extunit ----------------------------------------------------------------------------

int extunit::XU_SET_DEV(VideoControlInterfacePtr interface)
{
    m_interface = std::move(interface);
    return 0;
}

int extunit::XU_SET_WINDEX(std::uint16_t wIndex)
{
    m_wIndex = wIndex;
    return 0;
}

int extunit::request(std::uint8_t requestType, std::uint8_t code, std::uint16_t wValue,
    std::uint16_t length, std::uint8_t *data)
{
    if (!m_interface || !m_interface->device)
        return -ENODEV;
    return m_interface->device->controlTransfer(
        requestType, code, wValue, static_cast<std::uint16_t>(m_wIndex), data, length);
}

int extunit::XU_GET_LEN(std::uint16_t wValue, std::uint32_t &length)
{
    // The length is little-endian: bytes 04 00 give 4, 00 10 give 0x1000. The caller's value is
    // left alone when the request fails.
    std::uint8_t answer[2] = {};
    const int result = request(
        wyb::platform::kUsbClassInterfaceIn, wyb::platform::kUvcGetLen, wValue, 2, answer);
    if (result < 0)
        return result;
    length = static_cast<std::uint32_t>(answer[0] | (answer[1] << 8));
    return 0;
}

int extunit::XU_GET_CUR(std::uint16_t wValue, std::uint16_t length, std::uint8_t *data)
{
    return statusOf(request(
        wyb::platform::kUsbClassInterfaceIn, wyb::platform::kUvcGetCur, wValue, length, data));
}

int extunit::XU_SET_CUR(std::uint16_t wValue, std::uint16_t length, std::uint8_t *data)
{
    return statusOf(request(
        wyb::platform::kUsbClassInterfaceOut, wyb::platform::kUvcSetCur, wValue, length, data));
}

// ---- core -------------------------------------------------------------------------------

core::~core()
{
    delete registerUnit;
}

int core::Register_Write(std::uint16_t address, std::uint8_t value)
{
    if (!registerUnit)
        return -ENODEV;
    // The address goes out low byte first: 0x0510 is sent as 10 05.
    std::uint8_t buffer[4] = { static_cast<std::uint8_t>(address & 0xff),
        static_cast<std::uint8_t>(address >> 8), 0, 0 };
    registerUnit->XU_SET_CUR(kAddressSelector, 2, buffer);
    buffer[0] = value;
    buffer[1] = 0;
    return registerUnit->XU_SET_CUR(kDataSelector, 1, buffer);
}

int core::Register_Read(std::uint16_t address, std::uint8_t &value)
{
    if (!registerUnit)
        return -ENODEV;
    std::uint8_t buffer[4] = { static_cast<std::uint8_t>(address & 0xff),
        static_cast<std::uint8_t>(address >> 8), 0, 0 };
    // The address has to be set before the data read, which names no register itself; two
    // interleaved accesses on one camera would mix up their registers.
    registerUnit->XU_SET_CUR(kAddressSelector, 2, buffer);
    const int status = registerUnit->XU_GET_CUR(kDataSelector, 1, buffer);
    // The buffer still holds the address after a failed read: that is no register value.
    if (status >= 0)
        value = buffer[0];
    return status;
}

// Reads four sensor bytes once per initialisation; the type picks two of the addresses. It answers
// 1 for a type without listed addresses, such as 104, 110 or 111. A failed read leaves the flag
// unset, so a later call starts over.
int core::getDefaultSensorInit()
{
    const int type = registerUnit ? registerUnit->asicType() : 0;
    if (type == 0)
        return 1;
    if (sensorInitRead == 1)
        return 0;
    std::uint16_t a = 0;
    std::uint16_t b = 0;
    switch (type) {
    case 105:
        a = 0x006B;
        b = 0x006C;
        break;
    case 106:
        a = 0x04AD;
        b = 0x04AC;
        break;
    case 107:
        a = 0x04E5;
        b = 0x04E4;
        break;
    case 108:
        a = 0x002A;
        b = 0x002B;
        break;
    case 109:
        a = 0x0113;
        b = 0x0112;
        break;
    default:
        return 1;
    }
    const std::pair<std::uint16_t, int> reads[]
        = { { 0x2600, 0 }, { a, 2 }, { b, 1 }, { 0x2604, 3 } };
    int status = 0;
    // The pairs name address and slot; a lands in slot 2 and b in slot 1, so for type 105 slot 1
    // holds the byte at 0x006C.
    for (const auto &[address, entry] : reads) {
        status = Register_Read(address, sensorInit[entry].bytes[0]);
        if (status < 0)
            return status;
    }
    sensorInitRead = 1;
    return status;
}

// ---- SunplusCamera ----------------------------------------------------------------------

SunplusCamera::SunplusCamera()
    : m_core(new core)
{
}

SunplusCamera::~SunplusCamera()
{
    delete m_core;
}

void SunplusCamera::ensureCore()
{
    if (!m_core)
        m_core = new core;
    if (!m_core->registerUnit)
        m_core->registerUnit = new extunit;
}

int SunplusCamera::asicType() const
{
    return m_core && m_core->registerUnit ? m_core->registerUnit->asicType() : -1;
}

int SunplusCamera::SunplusCamera_Init(int vendorId, int productId)
{
    ensureCore();
    return initAttached(vendorId, productId);
}

// Common tail of the init calls: 0 on success, 1 without an interface, -2 when neither unit
// answers as expected, -1 when the chip stays unclassified. With an id of 0 the interface already
// in the core is used.
int SunplusCamera::initAttached(int vendorId, int productId)
{
    if (vendorId != 0 && productId != 0)
        m_core->interface = initWithVidPid(
            static_cast<std::uint32_t>(vendorId), static_cast<std::uint32_t>(productId));
    if (!m_core->interface)
        return 1;
    extunit *unit = m_core->registerUnit;
    unit->XU_SET_DEV(m_core->interface);

    const int interfaceNumber = m_core->interface->interfaceNumber & 0xff;
    bool found = false;
    for (const int unitId : { 3, 4 }) {
        // Unit in the high byte, interface number in the low one: unit 3 on interface 1 gives
        // 0x0301.
        const int wIndex = (unitId << 8) | interfaceNumber;
        // The probes also leave this index set in the unit object, and the break keeps it for the
        // register accesses that follow. Both accepted forms need 0x0200 with 2 bytes and 0x0300
        // with 1 byte, the address and data selectors.
        if (FindXU_ByID(unit, wIndex, 0x1700, 0x1000) && FindXU_ByID(unit, wIndex, 0x0200, 2)
            && FindXU_ByID(unit, wIndex, 0x0300, 1)) {
            found = true;
            break;
        }
        FindXU_ByID(unit, wIndex, 0x0A00, 64);
        if (FindXU_ByID(unit, wIndex, 0x0200, 2) && FindXU_ByID(unit, wIndex, 0x0300, 1)) {
            FindXU_ByID(unit, wIndex, 0x0400, 2);
            found = true;
            break;
        }
    }
    if (!found)
        return -2;

    unit->setAsicType(extunit::kAsicUnclassified);
    // A failed read keeps the 1, whose high nibble is 0 and which is odd, so it ends in the last
    // branch and needs the extra probes to become 111.
    std::uint8_t chipId = 1;
    GetASICRegister(0x20FF, chipId);
    const int nibble = chipId >> 4;
    int type = extunit::kAsicUnclassified;
    if (nibble == 0x8) {
        type = 104;
    } else if (nibble == 0xA) {
        std::uint8_t second = 0;
        GetASICRegister(0x20D0, second);
        type = second == 0x10 ? 108 : 105;
    } else if (nibble == 0xB) {
        type = 106;
    } else if (nibble == 0xC || nibble == 0xE) {
        type = 107;
    } else if (nibble == 0xD) {
        type = 109;
    } else if (chipId % 2 == 0 || chipId == 0x0F) {
        // Covers what the nibble tests left over: 0x90 is even and gives 110, while 0x91 goes on
        // to the last branch.
        type = 110;
    } else {
        std::uint8_t first = 0;
        std::uint8_t second = 0;
        GetASICRegister(0x041B, first);
        GetASICRegister(0x04D2, second);
        // The length request is sent only when the two register values and the chip id have not
        // settled it.
        std::uint32_t length = 0;
        if ((first == 0x0D && second == 0x08) || chipId == 0x1F
            || (unit->XU_GET_LEN(0x1100, length) >= 0 && length == 4))
            type = 111;
    }
    unit->setAsicType(type);
    if (type == extunit::kAsicUnclassified)
        return -1;
    // The cached bytes may belong to another chip; with the flag still 1 the call below would
    // return without reading.
    m_core->sensorInitRead = 0;
    for (auto &entry : m_core->sensorInit)
        entry = {};
    // Its result is dropped, so types without sensor addresses still initialise with 0.
    m_core->getDefaultSensorInit();
    return 0;
}

// A null interface replaces the earlier one and makes initAttached answer 1.
int SunplusCamera::SunplusCamera_Init(VideoControlInterfacePtr interface)
{
    ensureCore();
    m_core->interface = std::move(interface);
    if (m_core->interface)
        m_core->registerUnit->XU_SET_DEV(m_core->interface);
    return initAttached(0, 0);
}

int SunplusCamera::SunplusCamera_Init(unsigned locationId)
{
    ensureCore();
    m_core->interface = initWithLocationID(locationId);
    if (!m_core->interface)
        return 1;
    return initAttached(0, 0);
}

// Tries the listed devices until one initialises; on failure the result is that of the last device
// tried, or 1 for an empty list.
int SunplusCamera::SunplusCamera_Init()
{
    ensureCore();
    int result = 1;
    for (const auto &entry : getDeviceList()) {
        result = initAttached(entry.vendorId, entry.productId);
        if (result == 0)
            break;
    }
    return result;
}

int SunplusCamera::SunplusCamera_UnInit()
{
    // Deleting the core also deletes its unit object; register calls answer -1 from here until the
    // next init.
    delete m_core;
    m_core = nullptr;
    return 0;
}

int SunplusCamera::GetASICRegister(std::uint16_t address, std::uint8_t &value)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    return m_core->Register_Read(address, value);
}

int SunplusCamera::SetASICRegister(std::uint16_t address, std::uint8_t value)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    return m_core->Register_Write(address, value);
}

int SunplusCamera::GetVersion()
{
    return 0;
}

// ---- lookups ----------------------------------------------------------------------------

std::vector<_devList> getDeviceList()
{
    std::vector<_devList> list;
    for (const auto &record : Platform::usbRegistry().devices())
        list.push_back({ record.vendorId, record.productId, record.locationId });
    return list;
}

VideoControlInterfacePtr initWithVidPid(std::uint32_t vendorId, std::uint32_t productId)
{
    return openFirst([](const wyb::platform::UsbDeviceRecord &r, std::uint32_t vid,
                         std::uint32_t pid) { return r.vendorId == vid && r.productId == pid; },
        vendorId, productId);
}

VideoControlInterfacePtr initWithLocationID(std::uint32_t locationId)
{
    return openFirst([](const wyb::platform::UsbDeviceRecord &r, std::uint32_t location,
                         std::uint32_t) { return r.locationId == location; },
        locationId, 0);
}

// Takes over the device: without a VideoControl interface in its descriptors it is destroyed on
// return.
VideoControlInterfacePtr getControlInferaceWithDeviceInterface(std::unique_ptr<UsbDevice> device)
{
    if (!device)
        return nullptr;
    const auto descriptors = device->configurationDescriptors();
    const auto location
        = wyb::platform::findVideoControlInterface(descriptors.data(), descriptors.size());
    if (!location.found)
        return nullptr;
    auto interface = std::make_shared<VideoControlInterface>();
    interface->device = std::move(device);
    interface->interfaceNumber = location.interfaceNumber;
    return interface;
}

bool FindXU_ByID(extunit *unit, int wIndex, std::uint16_t wValue, std::uint32_t expected)
{
    // The index is changed even when the check then fails, so the last probe decides where later
    // requests go.
    unit->XU_SET_WINDEX(static_cast<std::uint16_t>(wIndex));
    std::uint32_t length = 0;
    return unit->XU_GET_LEN(wValue, length) >= 0 && length == expected;
}
