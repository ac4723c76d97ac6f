// Simulated USB device: generic UVC control behaviour with the rules uvcvideo
// enforces, so code that passes against it passes on real cards.
#include "SimUsbDevice.h"

#include <algorithm>
#include <cstring>

#include "SimDescriptorBuilder.h"
#include "SimModelRegistry.h"
#include "wybplatform/DeviceIdentity.h"

namespace wyb::platform::sim {

namespace {

// Standard camera-terminal and processing-unit controls: selector, bmControls
// bit, size and a plausible range. Values are little-endian; `isSigned` decides
// how the range check reads them.
struct StandardControl
{
    std::uint8_t selector;
    // Position in the unit's bmControls. It does not follow from the selector: focus auto is
    // selector 0x08 but bit 17, and backlight compensation is selector 0x01 but bit 8.
    unsigned bit;
    std::uint8_t size;
    bool isSigned;
    // Equal min and max mean that no range is known, and addDefaultControls() then leaves the
    // range check off.
    std::int64_t min, max, res, def;
};

// A unit gets only the rows whose bit is set in its own bmControls. The zero range of the pan/tilt
// row is a placeholder that addDefaultControls() replaces.
constexpr StandardControl kCameraTerminalControls[] = {
    {0x01, 0, 1, false, 0, 1, 1, 0},                  // scanning mode
    {0x02, 1, 1, false, 0, 0xff, 0x0b, 8},             // AE mode: RES = supported modes 1|2|8
    {0x03, 2, 1, false, 0, 1, 1, 0},                  // AE priority
    {0x04, 3, 4, false, 3, 2047, 1, 250},             // exposure time absolute
    {0x05, 4, 1, true, -1, 1, 1, 0},                  // exposure time relative
    {0x06, 5, 2, false, 0, 250, 5, 0},                // focus absolute
    {0x07, 6, 2, false, 0, 0, 0, 0},                  // focus relative
    {0x09, 7, 2, false, 0, 0, 0, 0},                  // iris absolute
    {0x0A, 8, 1, false, 0, 0, 0, 0},                  // iris relative
    {0x0B, 9, 2, false, 100, 500, 1, 100},            // zoom absolute
    {0x0C, 10, 3, false, 0, 0, 0, 0},                 // zoom relative
    {0x0D, 11, 8, true, 0, 0, 0, 0},                  // pan/tilt absolute (two 32-bit values)
    {0x0E, 12, 4, false, 0, 0, 0, 0},                 // pan/tilt relative
    {0x0F, 13, 2, true, 0, 0, 0, 0},                  // roll absolute
    {0x10, 14, 2, false, 0, 0, 0, 0},                 // roll relative
    {0x08, 17, 1, false, 0, 1, 1, 1},                 // focus auto
    {0x11, 18, 1, false, 0, 1, 1, 0},                 // privacy
};

// Selectors overlap with those of the camera terminal (0x02 is brightness here, AE mode there), so
// a lookup always needs the unit kind as well.
constexpr StandardControl kProcessingUnitControls[] = {
    {0x02, 0, 2, true, -64, 64, 1, 0},        // brightness
    {0x03, 1, 2, false, 0, 95, 1, 32},        // contrast
    {0x06, 2, 2, true, -2000, 2000, 1, 0},    // hue
    {0x07, 3, 2, false, 0, 100, 1, 64},       // saturation
    {0x08, 4, 2, false, 0, 7, 1, 2},          // sharpness
    {0x09, 5, 2, false, 100, 300, 1, 100},    // gamma
    {0x0A, 6, 2, false, 2800, 6500, 10, 4600},// white balance temperature
    {0x0C, 7, 4, false, 0, 0, 0, 0},          // white balance component
    {0x01, 8, 2, false, 0, 2, 1, 1},          // backlight compensation
    {0x04, 9, 2, false, 0, 100, 1, 0},        // gain
    {0x05, 10, 1, false, 0, 2, 1, 1},         // power line frequency
    {0x10, 11, 1, false, 0, 1, 1, 1},         // hue auto
    {0x0B, 12, 1, false, 0, 1, 1, 1},         // white balance temperature auto
    {0x0D, 13, 1, false, 0, 1, 1, 1},         // white balance component auto
    {0x0E, 14, 2, false, 0, 0, 0, 0},         // digital multiplier
    {0x0F, 15, 2, false, 0, 0, 0, 0},         // digital multiplier limit
    {0x11, 16, 1, false, 0, 0, 0, 0},         // analog video standard
    {0x12, 17, 1, false, 0, 0, 0, 0},         // analog video lock status
    {0x13, 18, 1, false, 0, 1, 1, 0},         // contrast auto
};

// Where a model's camera differs from the generic ranges above: the same control store, another
// range and default.
struct ModelRange
{
    std::uint16_t productId;
    UvcUnitKind kind;
    std::uint8_t selector;
    // These replace only the four numbers; size, bit and sign still come from the standard row.
    // Brightness stays a signed 16-bit value, which holds 0 to 255 without change.
    std::int64_t min, max, res, def;
};

// Rows of kModelRanges carry no vendor of their own: addDefaultControls() applies them only to
// devices with this vendor id.
constexpr std::uint16_t kMakerVendor = 0x07CA;

// The Mirresk webcam keeps its image controls, gain included, on a 0..255 scale around 128,
// its white balance from 2800 K to 7500 K and its manual focus from 0 to 380.
constexpr ModelRange kModelRanges[] = {
    {0x513D, UvcUnitKind::Processing, 0x02, 0, 255, 1, 128},        // brightness
    {0x513D, UvcUnitKind::Processing, 0x03, 0, 255, 1, 128},        // contrast
    {0x513D, UvcUnitKind::Processing, 0x06, 0, 255, 1, 128},        // hue
    {0x513D, UvcUnitKind::Processing, 0x07, 0, 255, 1, 128},        // saturation
    {0x513D, UvcUnitKind::Processing, 0x08, 0, 255, 1, 128},        // sharpness
    {0x513D, UvcUnitKind::Processing, 0x04, 0, 255, 1, 0},          // gain
    {0x513D, UvcUnitKind::Processing, 0x0A, 2800, 7500, 10, 5000},  // white balance temperature
    {0x513D, UvcUnitKind::CameraTerminal, 0x06, 0, 380, 1, 190},    // focus absolute
};

// Shifts the unsigned bit pattern, so negative values come out in two's complement cut to the
// size: -64 in two bytes is C0 FF. The size must not exceed 8, or the shift would pass the width
// of the value.
std::vector<std::uint8_t> littleEndian(std::int64_t value, std::size_t size)
{
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<std::uint8_t>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
    return out;
}

// The inverse of littleEndian(). For a signed value shorter than 8 bytes the top bit is copied
// upwards: C0 FF reads as 0xFFC0, bit 15 is set, and the result is -64 instead of 65472. A signed
// read needs at least one byte.
std::int64_t readValue(const std::uint8_t *data, std::size_t size, bool isSigned)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size && i < 8; ++i)
        value |= static_cast<std::uint64_t>(data[i]) << (8 * i);
    if (isSigned && size < 8 && (value >> (8 * size - 1)) & 1)
        value |= ~0ull << (8 * size);
    return static_cast<std::int64_t>(value);
}

// Answers null for a selector outside the tables and for other unit kinds. process() takes that as
// unreachable for a standard unit, and answer() as having no range to check.
const StandardControl *standardBySelector(UvcUnitKind kind, std::uint8_t selector)
{
    if (kind == UvcUnitKind::CameraTerminal) {
        for (const StandardControl &c : kCameraTerminalControls)
            if (c.selector == selector)
                return &c;
    } else if (kind == UvcUnitKind::Processing) {
        for (const StandardControl &c : kProcessingUnitControls)
            if (c.selector == selector)
                return &c;
    }
    return nullptr;
}

bool isGetRequest(std::uint8_t request)
{
    // Relies on the UVC GET codes being contiguous, from GET_CUR (0x81) to GET_DEF (0x87), with
    // GET_LEN and GET_INFO between them.
    return request >= kUvcGetCur && request <= kUvcGetDef;
}

} // namespace

// Model setup needs a finished device to attach its handlers to, so it runs after the constructor.
// A device constructed directly skips that step and answers from the generic stores alone.
std::shared_ptr<SimUsbDevice> SimUsbDevice::create(SimDeviceDescription description)
{
    auto device = std::make_shared<SimUsbDevice>(std::move(description));
    SimModelRegistry::apply(*device);
    return device;
}

SimUsbDevice::SimUsbDevice(SimDeviceDescription description)
    : m_description(std::move(description))
{
    // The units are parsed back from the built descriptor, so the controls the device answers
    // agree with what its descriptor announces. The default controls come last because they are
    // laid out from those units.
    m_configuration = SimDescriptorBuilder::configuration(m_description);
    m_units = parseVideoControlUnits(m_configuration.data(), m_configuration.size());
    m_deviceAddress = m_description.deviceAddress;
    addDefaultControls();
}

SimUsbDevice::~SimUsbDevice() = default;

std::uint32_t SimUsbDevice::locationId() const
{
    // Changes when the bus assigns a device address, so an id read before the device is attached
    // may not match later. The sysfs name uses only the bus number and ports.
    return usbLocationId(m_description.busNumber, m_description.ports, m_deviceAddress);
}

std::string SimUsbDevice::sysfsName() const
{
    return usbDeviceName(m_description.busNumber, m_description.ports);
}

std::vector<std::uint8_t> SimUsbDevice::deviceDescriptor() const
{
    return SimDescriptorBuilder::deviceDescriptor(m_description);
}

void SimUsbDevice::addDefaultControls()
{
    // Extension units get no default controls; they answer through a handler or through controls
    // placed with setControl().
    for (const UvcUnit &unit : m_units) {
        if (unit.kind != UvcUnitKind::CameraTerminal && unit.kind != UvcUnitKind::Processing)
            continue;
        const auto &table = unit.kind == UvcUnitKind::CameraTerminal
                                ? std::vector<StandardControl>(std::begin(kCameraTerminalControls),
                                                               std::end(kCameraTerminalControls))
                                : std::vector<StandardControl>(std::begin(kProcessingUnitControls),
                                                               std::end(kProcessingUnitControls));
        // A copy, so the model ranges below change this device only and not the shared table.
        for (StandardControl c : table) {
            if (!uvcControlBit(unit.controls, c.bit))
                continue;
            for (const ModelRange &r : kModelRanges) {
                // For a matching device, brightness goes from -64..64 with default 0 to 0..255
                // with default 128.
                if (m_description.vendorId == kMakerVendor && r.productId == m_description.productId
                    && r.kind == unit.kind && r.selector == c.selector) {
                    c.min = r.min;
                    c.max = r.max;
                    c.res = r.res;
                    c.def = r.def;
                }
            }
            SimControl control;
            control.cur = littleEndian(c.def, c.size);
            control.def = control.cur;
            control.min = littleEndian(c.min, c.size);
            control.max = littleEndian(c.max, c.size);
            control.res = littleEndian(c.res, c.size);
            // Pan/tilt is left out because its 8 bytes hold two numbers that cannot be compared as
            // one. AE mode is left out because its value is a set of mode bits; the size and unit
            // kind in the test keep brightness, which is also selector 0x02, in the check.
            control.checkRange = c.size <= 4 && c.min < c.max && !(c.selector == 0x02 && c.size == 1
                                                                    && unit.kind == UvcUnitKind::CameraTerminal);
            if (unit.kind == UvcUnitKind::CameraTerminal && c.selector == 0x0D) {
                // Pan and tilt, each -180..180 degrees in arc seconds.
                control.min = littleEndian(-648000, 4);
                auto minTilt = littleEndian(-648000, 4);
                control.min.insert(control.min.end(), minTilt.begin(), minTilt.end());
                control.max = littleEndian(648000, 4);
                auto maxTilt = littleEndian(648000, 4);
                control.max.insert(control.max.end(), maxTilt.begin(), maxTilt.end());
                control.res = {0x10, 0x0e, 0, 0, 0x10, 0x0e, 0, 0}; // 3600
            }
            m_controls[{unit.id, c.selector}] = std::move(control);
        }
    }
}

// Null takes the handler away and the unit goes back to the generic stores. Lengths already fixed
// for an extension unit survive a change of handler; they are forgotten when the driver rejoins.
void SimUsbDevice::setUnitHandler(std::uint8_t unit, std::shared_ptr<SimUnitHandler> handler)
{
    std::lock_guard guard(m_lock);
    if (handler)
        m_handlers[unit] = std::move(handler);
    else
        m_handlers.erase(unit);
}

std::shared_ptr<SimUnitHandler> SimUsbDevice::unitHandler(std::uint8_t unit) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_handlers.find(unit);
    return it == m_handlers.end() ? nullptr : it->second;
}

void SimUsbDevice::setControl(std::uint8_t unit, std::uint8_t selector, SimControl control)
{
    std::lock_guard guard(m_lock);
    m_controls[{unit, selector}] = std::move(control);
}

std::optional<SimControl> SimUsbDevice::control(std::uint8_t unit, std::uint8_t selector) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_controls.find({unit, selector});
    if (it == m_controls.end())
        return std::nullopt;
    return it->second;
}

// Skips the range and length rules that a SET_CUR request meets. A value of another size also
// changes what GET_LEN answers from the store, since that is the size of the current value.
bool SimUsbDevice::setCurrent(std::uint8_t unit, std::uint8_t selector, std::vector<std::uint8_t> value)
{
    std::lock_guard guard(m_lock);
    const auto it = m_controls.find({unit, selector});
    if (it == m_controls.end())
        return false;
    it->second.cur = std::move(value);
    return true;
}

// Empty both for a control that does not exist and for one that holds no bytes; control() tells
// the two apart.
std::vector<std::uint8_t> SimUsbDevice::current(std::uint8_t unit, std::uint8_t selector) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_controls.find({unit, selector});
    return it == m_controls.end() ? std::vector<std::uint8_t>() : it->second.cur;
}

void SimUsbDevice::addFault(SimFault fault)
{
    std::lock_guard guard(m_lock);
    m_faults.push_back(fault);
}

void SimUsbDevice::clearFaults()
{
    std::lock_guard guard(m_lock);
    m_faults.clear();
}

void SimUsbDevice::setLatency(std::chrono::milliseconds latency)
{
    std::lock_guard guard(m_lock);
    m_latency = latency;
}

std::chrono::milliseconds SimUsbDevice::latency() const
{
    std::lock_guard guard(m_lock);
    return m_latency;
}

bool SimUsbDevice::driverDetached() const
{
    std::lock_guard guard(m_lock);
    return m_detached;
}

void SimUsbDevice::setDriverDetached(bool detached)
{
    std::lock_guard guard(m_lock);
    // Counts changes from bound to detached only, so detaching twice in a row counts once.
    if (detached && !m_detached)
        ++m_detaches;
    // A driver that binds again reads the lengths afresh, so an extension control whose length
    // changed is seen with its new length from here on.
    if (!detached)
        m_fixedLengths.clear();
    m_detached = detached;
}

int SimUsbDevice::driverDetaches() const
{
    std::lock_guard guard(m_lock);
    return m_detaches;
}

// Takes the first fault, in the order they were added, that fits the request; a negative unit,
// selector or request fits any value. With skip 2 and remaining 1, two matching requests pass, the
// third gets the fault and the entry goes. An entry whose remaining count starts at 0 stays until
// clearFaults().
std::optional<SimFault> SimUsbDevice::takeFault(std::uint8_t bRequest, std::uint8_t unit,
                                                std::uint8_t selector)
{
    std::lock_guard guard(m_lock);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        SimFault &fault = *it;
        if ((fault.unit >= 0 && fault.unit != unit) || (fault.selector >= 0 && fault.selector != selector)
            || (fault.request >= 0 && fault.request != bRequest))
            continue;
        // A short GET_LEN only changes GET_LEN answers (lengthOf reads it there).
        if (fault.kind == SimFault::Kind::ShortGetLen && bRequest != kUvcGetLen)
            continue;
        // A fault that is still skipping does not end the search, so a later entry can hit this
        // same request.
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        // Copied first, because erasing the entry would leave the reference dangling.
        SimFault taken = fault;
        if (fault.remaining > 0 && --fault.remaining == 0)
            m_faults.erase(it);
        return taken;
    }
    return std::nullopt;
}

// Gives the length the driver expects of a control. It reads the faults and the fixed lengths
// without locking, so it must run with m_lock held, as it does from process().
int SimUsbDevice::lengthOf(std::uint8_t unit, std::uint8_t selector, int &length)
{
    // The fault is only read here, not used up. While one with value 8 is pending on a 64-byte
    // control, a bound driver refuses a 64-byte GET_CUR and lets an 8-byte one through.
    for (const SimFault &fault : m_faults) {
        if (fault.kind == SimFault::Kind::ShortGetLen && (fault.unit < 0 || fault.unit == unit)
            && (fault.selector < 0 || fault.selector == selector)) {
            length = fault.value;
            return 0;
        }
    }
    // Extension-unit lengths stay as the driver first read them; the standard units'
    // controls have their sizes from the class specification anyway.
    const UvcUnit *found = findUvcUnit(m_units, unit);
    const bool extension = found && found->kind == UvcUnitKind::Extension;
    if (extension) {
        const auto fixed = m_fixedLengths.find({ unit, selector });
        if (fixed != m_fixedLengths.end()) {
            length = fixed->second;
            return 0;
        }
    }
    std::uint8_t bytes[2] = {0, 0};
    // Asks the firmware as a real GET_LEN would, so a handler sees this request although the bus
    // logs no record for it.
    const int result = answer({kUvcGetLen, unit, selector, bytes, 2});
    if (result < 0)
        return result;
    if (result != 2)
        return -EPIPE;
    // Little-endian: bytes 00 10 make 4096.
    length = bytes[0] | (bytes[1] << 8);
    // Stored only after a good answer, so a control whose GET_LEN failed is asked again at the
    // next request.
    if (extension)
        m_fixedLengths[{ unit, selector }] = length;
    return 0;
}

// Bit 0 of the result allows GET requests and bit 1 allows SET_CUR. A handler that returns 0
// without writing the byte leaves both bits clear, and process() then refuses both directions.
int SimUsbDevice::infoOf(std::uint8_t unit, std::uint8_t selector, int &info)
{
    std::uint8_t byte = 0;
    const int result = answer({kUvcGetInfo, unit, selector, &byte, 1});
    if (result < 0)
        return result;
    info = byte;
    return 0;
}

// The unit's handler comes first and its result is passed on as it is, errors included. Only
// kNotHandled leads on to the stored control.
int SimUsbDevice::answer(const SimControlRequest &request)
{
    const auto handler = m_handlers.find(request.unit);
    if (handler != m_handlers.end()) {
        const int result = handler->second->handleRequest(*this, request);
        if (result != SimUnitHandler::kNotHandled)
            return result;
    }
    const auto it = m_controls.find({request.unit, request.selector});
    if (it == m_controls.end()) {
        // A selector the firmware does not know stalls; GET_INFO defaults to
        // GET and SET so handlers need not answer it.
        if (request.request == kUvcGetInfo) {
            // Allows both directions, but does not make an unknown selector usable: process()
            // needs a length first for the value requests of a bound driver, and GET_LEN stalls
            // below.
            request.data[0] = 0x03;
            return 1;
        }
        return -EPIPE;
    }
    SimControl &control = it->second;
    const std::vector<std::uint8_t> *source = nullptr;
    switch (request.request) {
    case kUvcGetLen: {
        const auto size = static_cast<std::uint16_t>(control.cur.size());
        request.data[0] = static_cast<std::uint8_t>(size & 0xff);
        request.data[1] = static_cast<std::uint8_t>(size >> 8);
        return 2;
    }
    case kUvcGetInfo:
        request.data[0] = control.info;
        return 1;
    case kUvcGetCur: source = &control.cur; break;
    case kUvcGetMin: source = &control.min; break;
    case kUvcGetMax: source = &control.max; break;
    case kUvcGetRes: source = &control.res; break;
    case kUvcGetDef: source = &control.def; break;
    case kUvcSetCur: {
        const UvcUnit *unit = findUvcUnit(m_units, request.unit);
        const StandardControl *standard = unit ? standardBySelector(unit->kind, request.selector) : nullptr;
        // Checks only when value, min and max have the same size, since the comparison reads all
        // three with the same width and sign; otherwise the value is stored unchecked. The limits
        // are inclusive: for exposure time, 3 and 2047 pass, while 2 gives -ERANGE and leaves the
        // current value as it was.
        if (control.checkRange && standard && request.length == control.cur.size()
            && control.min.size() == control.cur.size() && control.max.size() == control.cur.size()) {
            const std::int64_t value = readValue(request.data, request.length, standard->isSigned);
            const std::int64_t low = readValue(control.min.data(), control.min.size(), standard->isSigned);
            const std::int64_t high = readValue(control.max.data(), control.max.size(), standard->isSigned);
            if (value < low || value > high)
                return -ERANGE;
        }
        // The stored value takes the length of the request. A bound driver has already insisted on
        // the right length; with the driver detached, a write of another size changes what GET_LEN
        // answers next.
        control.cur.assign(request.data, request.data + request.length);
        return request.length;
    }
    default:
        return -EPIPE;
    }
    // An empty value means that the control does not support this request, so it stalls.
    if (source->empty())
        return -EPIPE;
    // Cleared first, so a request longer than the stored value ends in zeros: 2 stored bytes read
    // as 4 give the value and two zeros. A shorter request gets the leading bytes.
    std::memset(request.data, 0, request.length);
    std::memcpy(request.data, source->data(), std::min<std::size_t>(source->size(), request.length));
    return request.length;
}

// Checks from the outside in, and the first failure decides the errno: request type, buffer, unit
// and selector, the driver's rules, then the firmware. The lock is held throughout, so a handler
// that takes long holds up other callers of this device.
int SimUsbDevice::process(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                          std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength,
                          int getLenOverride)
{
    std::lock_guard guard(m_lock);
    // Only the high bytes count: wIndex 0x0300 names unit 3 and wValue 0x0A00 names selector 10.
    // The low bytes are ignored.
    const auto unitId = static_cast<std::uint8_t>(wIndex >> 8);
    const auto selector = static_cast<std::uint8_t>(wValue >> 8);
    const bool set = bRequest == kUvcSetCur;
    // Code and direction must agree: SET_CUR goes out, the GET codes come in, and any other pair
    // is refused.
    if (!(set && bmRequestType == kUsbClassInterfaceOut) && !(isGetRequest(bRequest) && bmRequestType == kUsbClassInterfaceIn))
        return -EINVAL;
    if (wLength > 0 && !data)
        return -EFAULT;

    const UvcUnit *unit = findUvcUnit(m_units, unitId);
    if (!unit)
        return -ENOENT;
    bool reachable = false;
    if (unit->kind == UvcUnitKind::Extension) {
        // Selectors count from 1 and bits from 0, so selector 10 needs bit 9. Selector 0 is turned
        // away before the subtraction, which would wrap to a huge bit number.
        reachable = selector >= 1 && uvcControlBit(unit->controls, selector - 1u);
    } else if (const StandardControl *standard = standardBySelector(unit->kind, selector)) {
        reachable = uvcControlBit(unit->controls, standard->bit);
    }
    if (!reachable)
        return -ENOENT;

    // With the driver detached nothing compares length or direction with the control: the request
    // goes to the firmware with whatever length the caller chose.
    if (!m_detached) {
        int expected = 0;
        if (bRequest == kUvcGetLen || bRequest == kUvcGetInfo) {
            // The driver may meet the control here first: its length is fixed from now on.
            // A failure shows in the request's own answer.
            if (unit->kind == UvcUnitKind::Extension
                && !m_fixedLengths.count({ unitId, selector })) {
                int fixed = 0;
                (void)lengthOf(unitId, selector, fixed);
            }
            expected = bRequest == kUvcGetLen ? 2 : 1;
        } else {
            // The length and info questions go to the firmware before the request itself, so a
            // handler can see three calls for one transfer, or two once an extension unit's length
            // is fixed.
            const int result = lengthOf(unitId, selector, expected);
            if (result < 0)
                return result;
            int info = 0;
            const int infoResult = infoOf(unitId, selector, info);
            if (infoResult < 0)
                return infoResult;
            // GET_MIN, GET_MAX, GET_RES and GET_DEF need the same bit as GET_CUR.
            if ((set && !(info & 0x02)) || (!set && !(info & 0x01)))
                return -EBADRQC;
        }
        // The length must match exactly: on a 64-byte control both 63 and 65 are refused, and the
        // request itself does not reach the firmware.
        if (wLength != expected)
            return -ENOBUFS;
    }

    // Comes after the driver's checks, so a request they refuse is still refused. The false length
    // goes only into this answer and is not kept in m_fixedLengths: an override of 0x0140 is
    // returned as 40 01.
    if (bRequest == kUvcGetLen && getLenOverride >= 0 && wLength >= 2) {
        data[0] = static_cast<std::uint8_t>(getLenOverride & 0xff);
        data[1] = static_cast<std::uint8_t>((getLenOverride >> 8) & 0xff);
        return 2;
    }
    return answer({bRequest, unitId, selector, data, wLength});
}

} // namespace wyb::platform::sim
