// Backend of the scaler-chip cards: selection and lock, signal state, HDMI version and EDID,
// audio, LED, versions and settings.
#include "RTKDeviceController.h"

#include "core/SdkStatus.h"

#include "EdidTimingSlots.h"
#include "EdidTimingTable.h"
#include "ScalerChipApi.h"
#include "core/MacNamedMutex.h"

#include <chipio/chipio.h>
#include <wybplatform/Delays.h>
#include <wybplatform/HidTransport.h>
#include <wybplatform/Platform.h>
#include <wybplatform/ScalerChipCommands.h>
#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybEDIDUtility.h>
#include <wybsdk/WybLogger.h>
#include <wybsdk/WybProductUtility.h>

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace sc = wyb::platform::scaler;
using Chip = ScalerChipApi;

namespace {

// Handed to checkEdidBuffer together with __func__, so a rejected EDID buffer is logged under this
// module and the public method that received it.
const char *const MODULE_NAME = "RTKDeviceController";

// Gaps are in milliseconds before delay() scales them. A write is followed by twice the pause of a
// read, and the pause is a minimum spacing between chip commands, not a fixed sleep.
constexpr int kReadGap = 100;
constexpr int kWriteGap = 200;

// The card selected last in the chip layer, process-wide; read and written only while the
// named lock is held.
int currentVID = 0;
int currentPID = 0;
std::string currentSN;
// Set once Chip::initialize has succeeded and not cleared by closeDevice, so a failed start is
// tried again by the next openDevice while a successful one is not repeated in this process.
bool initialised = false;

// LED companion reports.
constexpr std::uint8_t kCompanionReport = 0x75;
constexpr std::size_t kCompanionFeature = 32;
// Two header bytes plus 20 colour triples: 2 + 20 * 3 = 62. sendLEDColor fills exactly this much,
// so the triple count and this size have to change together.
constexpr std::size_t kCompanionColor = 62;
// companionQuery passes this length to the transport whatever the caller supplied, so each answer
// buffer must be at least this big.
constexpr std::size_t kCompanionAnswer = 65;

// External MCU registers.
constexpr std::uint8_t kMcuLedByte = 26;
constexpr std::uint8_t kMcuLedControl = 27;

// Audio source mask bits.
constexpr int kSourceMic = 1;
// In every mixer mask a set bit lets the source through and a cleared bit mutes it. A mask of 7
// carries all three sources; muting HDMI turns it into 3.
constexpr int kSourceLineIn = 2;
constexpr int kSourceHdmi = 4;

using Dtd = EDIDDetailedTimingDescriptor;
using Type1 = DisplayIdTimingDescriptor;

WybEDIDDetailedTiming timing(int width, int height, unsigned rate)
{
    return edidTiming(width, height, rate);
}

// Ready-made 18-byte descriptors that the EDID editor copies into the chip's image.
const std::vector<Dtd> &supportedDTDs()
{
    // This table decides which timings setEDIDDetailedTimings and setEDIDDetailedTimingForce
    // accept: a size and rate without a row here is refused. It is a function static, so the row
    // pointers those methods keep while editing stay valid.
    static const std::vector<Dtd> table = {
        row(1920, 1080, 60, {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E}),
        row(1920, 1080, 120, {0x04, 0x74, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1E}),
        row(1920, 1080, 144, {0xFC, 0x7E, 0x80, 0x88, 0x70, 0x38, 0x12, 0x40, 0x18, 0x20, 0x35, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1E}),
        row(1920, 1080, 240, {0xA3, 0xD3, 0x80, 0x88, 0x70, 0x38, 0x12, 0x40, 0x18, 0x20, 0x35, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1C}),
        row(2560, 1080, 59, {0x44, 0x4D, 0x00, 0xB8, 0xA1, 0x38, 0x14, 0x40, 0xF8, 0x2C, 0x45, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1E}),
        row(2560, 1080, 60, {0x58, 0x4D, 0x00, 0xB8, 0xA1, 0x38, 0x14, 0x40, 0xF8, 0x2C, 0x45, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1E}),
        row(2560, 1080, 144, {0xF4, 0xB0, 0x00, 0xA0, 0xA0, 0x38, 0x4D, 0x40, 0x30, 0x20, 0x3A, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 59, {0xD2, 0x60, 0x00, 0x78, 0xA0, 0xA0, 0x67, 0x50, 0x08, 0x20, 0x98, 0x04, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1E}),
        row(2560, 1440, 60, {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 100, {0x5A, 0xA0, 0x00, 0xA0, 0xA0, 0xA0, 0x46, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 120, {0x6F, 0xC2, 0x00, 0xA0, 0xA0, 0xA0, 0x55, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 144, {0x9E, 0xE8, 0x00, 0x78, 0xA0, 0xA0, 0x67, 0x50, 0x08, 0x20, 0x98, 0x04, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1E}),
        row(3440, 1440, 60, {0xE7, 0x7C, 0x70, 0xA0, 0xD0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x3A, 0x00, 0x1D, 0x4E, 0x31, 0x00, 0x00, 0x1A}),
        row(3440, 1440, 100, {0x4E, 0xD4, 0x70, 0xA0, 0xD0, 0xA0, 0x46, 0x50, 0x30, 0x20, 0x3A, 0x00, 0x1D, 0x4E, 0x31, 0x00, 0x00, 0x1A}),
        row(3840, 2160, 60, {0x08, 0xE8, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x20, 0xC2, 0x31, 0x00, 0x00, 0x1E}),
    };
    return table;
}

// Ready-made 20-byte DisplayID type I timings; row 1 carries the preferred bit.
const std::vector<Type1> &supportedType1TDs()
{
    // Looked up for the single extra timing of setEDIDDetailedTimings. It holds more timings than
    // getSupportedEDIDDetailedTimings offers, for example 3440x1440 at 175. The preferred bit
    // stored in a row does not decide anything, because the editor sets that bit itself after
    // copying.
    static const std::vector<Type1> table = {
        row<20>(3840, 2160, 144, {0xA5, 0x08, 0x02, 0x04, 0xFF, 0x0E, 0x9F, 0x00, 0x2F, 0x00, 0x1F, 0x00, 0x6F, 0x08, 0x99, 0x00, 0x02, 0x80, 0x04, 0x00}),
        row<20>(2560, 1440, 144, {0x9D, 0xE8, 0x00, 0x84, 0xFF, 0x09, 0x77, 0x00, 0x07, 0x00, 0x1F, 0x00, 0x9F, 0x05, 0x66, 0x00, 0x18, 0x80, 0x07, 0x00}),
        row<20>(2560, 1440, 240, {0xCA, 0x9C, 0x01, 0x04, 0xFF, 0x09, 0x9F, 0x00, 0x2F, 0x80, 0x1F, 0x00, 0x9F, 0x05, 0xB2, 0x00, 0x02, 0x00, 0x04, 0x00}),
        row<20>(1920, 1080, 360, {0xB5, 0x7A, 0x01, 0x04, 0x7F, 0x07, 0x9F, 0x00, 0x2F, 0x80, 0x1F, 0x00, 0x37, 0x04, 0xD6, 0x00, 0x02, 0x00, 0x04, 0x00}),
        row<20>(1920, 1080, 144, {0xFB, 0x7E, 0x00, 0x04, 0x7F, 0x07, 0x87, 0x00, 0x17, 0x00, 0x1F, 0x00, 0x37, 0x04, 0x11, 0x00, 0x02, 0x80, 0x04, 0x00}),
        row<20>(3440, 1440, 120, {0x52, 0x01, 0x01, 0x06, 0x6F, 0x0D, 0x9F, 0x00, 0x2F, 0x80, 0x1F, 0x00, 0x9F, 0x05, 0x54, 0x00, 0x02, 0x00, 0x09, 0x00}),
        row<20>(2560, 1440, 120, {0x6E, 0xC2, 0x00, 0x04, 0xFF, 0x09, 0x9F, 0x00, 0x2F, 0x80, 0x1F, 0x00, 0x9F, 0x05, 0x54, 0x00, 0x02, 0x00, 0x04, 0x00}),
        row<20>(1920, 1080, 240, {0xA2, 0xD3, 0x00, 0x04, 0x7F, 0x07, 0x87, 0x00, 0x17, 0x00, 0x1F, 0x00, 0x37, 0x04, 0x11, 0x00, 0x02, 0x80, 0x04, 0x00}),
        row<20>(1920, 1080, 60, {0x01, 0x3A, 0x00, 0x04, 0x7F, 0x07, 0x17, 0x01, 0x57, 0x80, 0x2B, 0x00, 0x37, 0x04, 0x2C, 0x00, 0x03, 0x80, 0x04, 0x00}),
        row<20>(3440, 1440, 175, {0x8B, 0x81, 0x01, 0x06, 0x6F, 0x0D, 0x9F, 0x00, 0x2F, 0x80, 0x1F, 0x00, 0x9F, 0x05, 0x7E, 0x00, 0x02, 0x00, 0x09, 0x00}),
    };
    return table;
}

// Capabilities of LED patterns 14 to 29: colour, speed, brightness, direction.
constexpr bool kPatternCapabilities[16][4] = {
    {1, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 1}, {0, 1, 1, 0},
    {1, 1, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 0}, {0, 1, 1, 0},
    {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}, {0, 1, 1, 0},
};

// Low byte first, as the chip commands here expect. 384 becomes 0x80, 0x01 and -72 becomes 0xB8,
// 0xFF. Bits above the lowest 16 are dropped without notice, so callers must pass values that fit.
std::vector<std::uint8_t> le16(int value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF)};
}

// Four bytes, low byte first, with negative values in two's complement: -72 becomes 0xB8, 0xFF,
// 0xFF, 0xFF.
std::vector<std::uint8_t> le32(std::int64_t value)
{
    std::vector<std::uint8_t> bytes(4);
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Reads exactly four bytes, low byte first, so the buffer must hold that many. Each byte is
// widened to unsigned before its shift; otherwise a top byte of 0x80 or more would be shifted into
// the sign bit of an int.
std::uint32_t u32(const std::uint8_t *bytes)
{
    return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16)
        | (std::uint32_t(bytes[3]) << 24);
}

// The AT road for the firmware's own codes: open the port when the chip I/O library is not
// connected, then one command. 0 with the reply, the port's failure, or 10 when the command
// failed.
int atRoad(std::uint32_t command, const std::uint8_t *data, std::uint16_t length, std::uint8_t *reply)
{
    if (rtk_isOpen() != 0) {
        const int rc = Chip::openPort();
        if (rc != 0)
            return rc;
    }
    // Just a negative result counts as a failed command; zero and positive results both become 0.
    // Callers do not tell 10 from a port failure, they turn either one into their own status.
    return Chip::sendAT(command, data, length, reply) < 0 ? 10 : 0;
}

} // namespace

// Same open-then-send sequence as atRoad, but with a caller-chosen command type. It neither takes
// the named lock nor selects a card, so the command reaches whichever card the chip layer
// currently has selected. It returns 0, the port's failure, or 10 for a failed command.
int sendAT2Command(unsigned int command, unsigned char *data, unsigned char *reply,
                   unsigned short length, int type)
{
    if (rtk_isOpen() != 0) {
        const int rc = Chip::openPort();
        if (rc != 0)
            return rc;
    }
    return rtk_sendATCommand(command, data, reply, length, type) < 0 ? 10 : 0;
}

// Holds the named lock for a scope; empty (and false) when the backend was never opened.
class RTKDeviceController::Locked
{
public:
    // A null mutex is accepted, and then neither acquire nor release runs. Methods in this class
    // that need another locking method call it before taking this lock or after leaving its scope,
    // never inside it; keep to that when adding calls.
    explicit Locked(MacNamedMutex *lock) : m_lock(lock)
    {
        if (m_lock)
            m_lock->acquire();
    }
    ~Locked()
    {
        if (m_lock)
            m_lock->release();
    }
    // A copy would release the mutex a second time when it is destroyed, so copying is ruled out.
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;
    explicit operator bool() const { return m_lock != nullptr; }

private:
    // Borrowed from the controller, which has to keep the mutex alive until this scope ends.
    MacNamedMutex *m_lock;
};

// Flag and value share one 64-bit word: bit 32 says that a value is present and the low 32 bits
// hold it. One load therefore yields a matching pair, and a cached 0, stored as 0x100000000, stays
// distinct from an empty cache. On a miss the output is left untouched.
bool RTKDeviceController::Cached::get(int &value) const
{
    const std::int64_t word = m_word.load();
    if (!(word & (std::int64_t(1) << 32)))
        return false;
    // The low half goes back through a 32-bit signed type to restore the sign: 0xFFFFFFEE reads as
    // -18.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(word & 0xFFFFFFFF));
    return true;
}

void RTKDeviceController::Cached::set(int value)
{
    // The cast to unsigned keeps the sign bits of a negative value out of the upper half, so -18
    // is stored as 0x1FFFFFFEE: the presence flag above the 32 value bits.
    m_word.store((std::int64_t(1) << 32) | static_cast<std::uint32_t>(value));
}

void RTKDeviceController::Cached::invalidate()
{
    m_word.store(0);
}

RTKDeviceController::RTKDeviceController(const WYBDeviceInfo &info) : WYBDeviceControllerBase(info)
{
}

RTKDeviceController::~RTKDeviceController() = default;

std::int64_t RTKDeviceController::nowMs() const
{
    // A steady clock: a wall clock set back would stretch a gap without bound.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sleeps for what is left of the gap since the previous call, then restarts the clock. With a
// scaled gap of 100 ms, a call 30 ms after the last one sleeps 70 ms, and a call after 150 ms does
// not sleep. Time spent inside a chip command thus counts towards the gap that follows it.
void RTKDeviceController::delay(int gapMs)
{
    const std::int64_t gap = wyb::platform::Delays::scaledMs(gapMs);
    const std::int64_t elapsed = nowMs() - m_clock;
    if (elapsed >= 0 && elapsed < gap)
        std::this_thread::sleep_for(std::chrono::milliseconds(gap - elapsed));
    // Taken again after the sleep, so the next gap starts at the end of this one and consecutive
    // calls add up, as getDeviceState relies on for its quiet time.
    m_clock = nowMs();
}

bool RTKDeviceController::isHDMI21() const
{
    return deviceInfo().supportHDMI21;
}

// Picks the road for the LED byte in getLED and setLED: these two products use firmware AT
// commands, the others a register of the external MCU.
bool RTKDeviceController::usesLEDCommands() const
{
    return deviceInfo().product == WYBProduct::BelornG2 || deviceInfo().product == WYBProduct::LodaskG2;
}

// ---------------------------------------------------------------------------------------------
// Opening, selection, closing

int RTKDeviceController::openDevice(const WybDevice &device)
{
    // The mutex is created on the first opening and kept for later ones. Until then m_lock is
    // null, which the methods that test their Locked object report as a missing device.
    if (!m_lock)
        m_lock = std::make_unique<MacNamedMutex>(RTK_SDK_LOCK_NAME);
    Locked locked(m_lock.get());
    // Parsed before the chip layer is touched, so a malformed identifier ends the call without
    // initialising anything or marking the controller as opened.
    const int rc = Utility::parseVIDAndPID(device.id.getString(), m_vendorId, m_productId);
    if (rc != 0)
        return rc;
    if (!initialised) {
        if (Chip::initialize() != 0)
            return kFailed;
        initialised = true;
    }
    const WYBProduct product = Utility::getProduct(device);
    // The companion HID device is looked for on three products, and just when the model supports
    // LED patterns. For other cards m_companion is not set here, and the pattern methods answer
    // kNoCompanion.
    if (deviceInfo().supportLEDPattern
        && (product == WYBProduct::Lamorn || product == WYBProduct::NevornG2
            || product == WYBProduct::Vilorn)) {
        // The last branch needs no test of its own: the condition above has already narrowed the
        // product to three, so what remains is Vilorn.
        const std::uint16_t companion = product == WYBProduct::Lamorn ? 0xF535
            : product == WYBProduct::NevornG2                        ? 0xD553
                                                                     : 0xE575;
        auto &transport = wyb::platform::Platform::hidTransport();
        // The first interface with one of the two usage pages is taken and the search stops.
        // Finding none is not an error: the card still opens, and just the companion operations
        // are refused later.
        for (const auto &entry : transport.enumerate(0x07CA, companion)) {
            if (entry.usagePage == 0xFF72 || entry.usagePage == 0xFF01) {
                m_companion = transport.openPath(entry.path);
                break;
            }
        }
    }
    // Gains and masks remembered from an earlier session may no longer match the card, so the
    // first read of each after opening has to ask the chip again.
    for (Cached *cache : {&m_hdmiGain, &m_lineInGain, &m_micGain, &m_headphoneGain, &m_uacOut2Mask,
                          &m_i2sOutMask, &m_dacHeadphoneMask})
        cache->invalidate();
    // These fields are this object's own record of the LED effect and are not read from the card.
    // Until a pattern is set, getLEDPattern reports -1; the other defaults are what sendLEDEffect
    // transmits if the speed, say, is changed first.
    m_ledPattern = -1;
    m_ledCode = 0;
    m_ledSpeed = 0;
    m_ledDirection = false;
    m_ledBrightness = 8;
    m_clock = nowMs();
    // Opening does not open the chip port. This flag lets reopenDevice select the card and open
    // its port on the first operation that needs it.
    m_opened = true;
    return 0;
}

// Makes this controller's card the selected one and must run with the named lock held, since it
// reads and changes the process-wide selection. Methods that talk to the chip call it first,
// because another controller may have moved the selection since their last command.
int RTKDeviceController::reopenDevice()
{
    if (!m_opened)
        return kDeviceNotFound;
    // The serial number is part of the comparison so that two cards of the same model, with equal
    // vendor and product numbers, are still told apart.
    if (currentVID == m_vendorId && currentPID == m_productId && currentSN == m_serial)
        return 0;
    // Another card may own the port; its result does not matter, the selection below does.
    (void)Chip::closePort();
    delay(kReadGap);
    // The result is kept and tested after the pause, so the chip layer gets its gap on the failing
    // path as well.
    const int selected = Chip::setDevice(m_serial.c_str(), nullptr, m_vendorId, m_productId);
    delay(kReadGap);
    if (selected != 0)
        return kDeviceNotFound;
    const int opened = Chip::openPort();
    delay(kReadGap);
    if (opened != 0)
        return kDeviceNotFound;
    // Recorded after both selecting and opening have succeeded, so a failed attempt is not
    // mistaken for a finished selection of this card by the next call.
    currentVID = m_vendorId;
    currentPID = m_productId;
    currentSN = m_serial;
    return 0;
}

void RTKDeviceController::closeDevice()
{
    Locked locked(m_lock.get());
    // The companion is a separate HID device, independent of the chip port, so it is released even
    // when this card is not the selected one.
    m_companion.reset();
    if (!locked)
        return;
    // The chip layer has one open port for the card selected last. It is closed only if that is
    // this card; otherwise closing one controller would cut off another that is in use.
    if (currentVID == m_vendorId && currentPID == m_productId && currentSN == m_serial) {
        (void)Chip::closePort();
        // Emptying the selection forces the next reopenDevice, from whichever controller, to go
        // through selecting and opening again instead of taking the shortcut.
        currentVID = 0;
        currentPID = 0;
        currentSN.clear();
        m_opened = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Input signal state

int RTKDeviceController::getDeviceState(WybDeviceStateInfo &info)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    const WYBDeviceInfo &model = deviceInfo();
    // Stays 2 while the signal is being read and becomes 0 near the end, so a caller that gets an
    // error from one of the reads up to that point also sees a state other than 0.
    info.deviceState = 2;

    // Remains 0 when the model has no line-in, and the connection flag then reads false without a
    // chip command.
    std::uint8_t lineIn = 0;
    if (model.supportLineInVolume) {
        if (Chip::read(sc::kGetGpio, {1, 2}, &lineIn, 1) != 0)
            return kFailed;
        delay(kReadGap);
    }
    // One pin is read for both the headset and the headphone flag, so the two always agree here.
    // Either headphone or microphone support is enough reason to ask for it.
    std::uint8_t headset = 0;
    if (model.supportHeadphoneVolume || model.supportMicVolume) {
        if (Chip::read(sc::kGetGpio, {1, 0}, &headset, 1) != 0)
            return kFailed;
        delay(kReadGap);
    }
    info.lineInConnected = lineIn == 1;
    info.headsetConnected = headset == 1;
    info.headphoneConnected = headset == 1;

    // Quiet time before the receiver is asked: it answers stale timings right after other
    // commands.
    for (int i = 0; i < 6; ++i)
        delay(kReadGap);

    std::uint8_t stable[4] = {};
    const int stableRc = Chip::read(sc::kGetVideoStable, {}, stable, sizeof stable);
    delay(kReadGap);
    if (stableRc != 0)
        return kFailed;
    std::uint8_t timingInfo[40] = {};
    // Raw timing is requested only for a stable picture. Otherwise the buffer stays zero and the
    // code below yields width 0, height 0, frame rate 0 and no signal, while the call itself still
    // succeeds.
    if (u32(stable) == 1) {
        const int rc = Chip::read(sc::kGetRawTimingInfo, {}, timingInfo, sizeof timingInfo);
        delay(kReadGap);
        if (rc != 0)
            return kFailed;
    }

    // For an interlaced signal the chip reports the lines of one field, so the height is doubled
    // further down: 540 lines become 1080.
    const bool interlaced = timingInfo[0] & 0x01;
    const int vertical = timingInfo[6] | (timingInfo[7] << 8);
    const int horizontal = timingInfo[8] | (timingInfo[9] << 8);
    const int frequency = timingInfo[14] | (timingInfo[15] << 8);
    info.width = horizontal;
    info.height = interlaced ? 2 * vertical : vertical;
    info.signalDetected = horizontal != 0 && vertical != 0;
    info.progressive = !interlaced;
    // The frequency is in hundredths of a hertz. Values just below 30, 60 and 24 Hz snap to the
    // fractional rates, so 5992 becomes 5994. The rest rounds to whole hertz: 5998 gives 59.98 +
    // 0.5, cut to 60, hence 6000, and 14399 gives 14400.
    if (frequency >= 2901 && frequency <= 2998)
        info.frameRate = 2997;
    else if (frequency >= 5901 && frequency <= 5997)
        info.frameRate = 5994;
    else if (frequency >= 2301 && frequency <= 2399)
        info.frameRate = 2398;
    else
        info.frameRate = static_cast<int>(frequency / 100.0 + 0.5) * 100;

    if (model.supportColorSpace) {
        // Bytes 25 and 26 refine the result for some values of byte 27. With byte 27 at 0, byte 25
        // at 0 and byte 26 at 2 the result is 2; with byte 25 non-zero instead it is 4. A byte 27
        // above 7 leaves the caller's colorSpace unchanged.
        const int a = timingInfo[25];
        const int b = timingInfo[26];
        switch (timingInfo[27]) {
        case 0: info.colorSpace = a == 0 ? (b == 2 ? 2 : 1) : (b == 2 ? 4 : 3); break;
        case 1: info.colorSpace = b == 2 ? 9 : 5; break;
        case 2: info.colorSpace = b == 2 ? 10 : 6; break;
        case 3: info.colorSpace = 7; break;
        case 4: info.colorSpace = 8; break;
        case 5: info.colorSpace = 11; break;
        case 6: info.colorSpace = 12; break;
        case 7: info.colorSpace = 13; break;
        default: break;
        }
    } else {
        info.colorSpace = 0;
    }
    // 1 is the answer for models without VRR support and for raw values other than 1 and 2, which
    // map to 2 and 3.
    info.vrrType = 1;
    if (model.supportVRR)
        info.vrrType = timingInfo[1] == 1 ? 2 : timingInfo[1] == 2 ? 3 : 1;
    // The && binds tighter than the conditional, so a model without HDCP support reports 1
    // whatever the timing byte says.
    info.hdcpContent = model.supportHDCPContent && (timingInfo[29] == 1 || timingInfo[29] == 2) ? 2 : 1;
    if (model.supportColorDepth) {
        // Indexed by the raw depth code: 0 gives 2, 3 gives 5 and 4 gives 1. A code above 4 would
        // run past the table, so it is skipped and the caller's colorDepth stays as it was.
        static const int kDepth[5] = {2, 3, 4, 5, 1};
        if (timingInfo[24] <= 4)
            info.colorDepth = kDepth[timingInfo[24]];
    } else {
        info.colorDepth = 0;
    }
    if (model.supportDynamicRange) {
        // Code 0 reports 1 and code 16 reports 2. Another code is logged and reported as 0, the
        // same value a model without dynamic-range support gets.
        const int code = timingInfo[18];
        if (code == 0) {
            info.dynamicRange = 1;
        } else if (code == 16) {
            info.dynamicRange = 2;
        } else {
            info.dynamicRange = 0;
            WYB_LOG_WARNING("Only support HDR 10. [Dynamic Range: %d]", code);
        }
    } else {
        info.dynamicRange = 0;
    }
    info.reserved = 0;

    info.sampleRate = 0;
    if (model.supportSampleRate) {
        std::uint8_t type = 0;
        if (Chip::read(sc::kGetAudioSamplingRate, {}, &type, 1) != 0)
            return kFailed;
        delay(kReadGap);
        // The chip's codes 1, 4 and 7 become 1, 2 and 3. Other codes fall back to 0, as for a
        // model that does not report a sample rate.
        info.sampleRate = type == 1 ? 1 : type == 4 ? 2 : type == 7 ? 3 : 0;
    }
    // Set before the audio format is asked for, so models without compressed-audio support can
    // return right below with a complete result.
    info.deviceState = 0;
    info.compressedAudio = false;
    if (!model.supportCompressedAudio)
        return 0;
    std::uint8_t format = 0;
    if (Chip::read(sc::kGetAudioFormat, {}, &format, 1) != 0)
        return kFailed;
    delay(kReadGap);
    info.compressedAudio = format == 20;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// HDMI version, EDID mode, EDID image

int RTKDeviceController::getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions)
{
    // Entries are appended from the highest version down, and the list is not cleared first. The
    // answer rests on the model data alone, so no lock or chip command is needed.
    if (isHDMI21()) {
        versions.pushBack(WybHDMIVersion21At144);
        versions.pushBack(WybHDMIVersion21At120);
    }
    versions.pushBack(WybHDMIVersion20);
    versions.pushBack(WybHDMIVersion14);
    return 0;
}

int RTKDeviceController::getHDMIVersion(WybHDMIVersion &version)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // The HDMI version is not stored as such: it follows from which default EDID table the chip
    // uses. setHDMIVersion writes the same index, so the tables below must stay its inverse.
    std::uint8_t index = 0;
    if (Chip::read(sc::kGetDefaultEdidTable, {}, &index, 1) != 0)
        return kFailed;
    delay(kReadGap);
    // Indexes 0 to 2 are the Dolby tables, 3 is the single HDMI 1.4 table and 4 to 6 are the
    // tables without Dolby. Index 5 therefore reads as 2.1 at 120, just as index 1 does.
    static const WybHDMIVersion kHdmi21[7] = {WybHDMIVersion21At144, WybHDMIVersion21At120,
        WybHDMIVersion20, WybHDMIVersion14, WybHDMIVersion21At144, WybHDMIVersion21At120,
        WybHDMIVersion20};
    // On the other cards 0 and 1 are the Dolby tables for 2.0 and 1.4, and 2 and 3 the same
    // versions without Dolby.
    static const WybHDMIVersion kOthers[4] = {WybHDMIVersion20, WybHDMIVersion14, WybHDMIVersion20,
                                              WybHDMIVersion14};
    // An index outside the table leaves version untouched while the call still returns 0. Callers
    // in this class preset it to HDMI 1.4 and so continue with that version.
    if (isHDMI21() && index < 7)
        version = kHdmi21[index];
    else if (!isHDMI21() && index < 4)
        version = kOthers[index];
    return 0;
}

int RTKDeviceController::setHDMIVersion(const WybHDMIVersion &version)
{
    // Read before the lock is taken below, because getDolbyDevice takes the same lock itself.
    bool dolby = true;
    // A failed read counts as the Dolby table, which every source accepts.
    (void)getDolbyDevice(dolby);
    // Stays -1 for a version this card does not have, such as 2.1 on a card without HDMI 2.1. That
    // is refused before the card is touched.
    int index = -1;
    if (isHDMI21()) {
        switch (version) {
        case WybHDMIVersion14: index = 3; break;
        case WybHDMIVersion20: index = dolby ? 2 : 6; break;
        case WybHDMIVersion21At120: index = dolby ? 1 : 5; break;
        case WybHDMIVersion21At144: index = dolby ? 0 : 4; break;
        default: break;
        }
    } else if (version == WybHDMIVersion14) {
        index = dolby ? 1 : 3;
    } else if (version == WybHDMIVersion20) {
        index = dolby ? 0 : 2;
    }
    if (index < 0)
        return kInvalidArgument;

    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    if (Chip::write(sc::kSetDefaultEdidTable, {static_cast<std::uint8_t>(index)}) != 0)
        return kFailed;
    // The table change gets its full write gap before the restart is requested. Changing the
    // version therefore always restarts the chip, and the result of the restart command does not
    // affect the return value.
    delay(kWriteGap);
    // The chip restarts with the new table and cannot answer the reboot command itself.
    (void)Chip::write(sc::kReboot, {});
    return 0;
}

int RTKDeviceController::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t code = 0;
    if (Chip::read(sc::kGetEdidMode, {}, &code, 1) != 0)
        return kRequestFailed;
    // An unexpected code is reported as the unknown mode with a successful return, not as an
    // error.
    mode = code == 0 ? WybEDIDSplitterModeInternal
        : code == 1  ? WybEDIDSplitterModeCopy
        : code == 4  ? WybEDIDSplitterModeMerge
                     : WybEDIDSplitterModeUnknown;
    delay(kReadGap);
    return 0;
}

int RTKDeviceController::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    if (mode < 0 || mode > 2)
        return kInvalidArgument;
    // The mode itself indexes this table, so it mirrors getEDIDSplitterMode just as long as Merge
    // is 0, Copy is 1 and Internal is 2. The range test above keeps the index inside the three
    // entries.
    static const std::uint8_t kCodes[3] = {4, 1, 0};
    if (Chip::write(sc::kSetEdidMode, {kCodes[mode]}) != 0)
        return kRequestFailed;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::getEDIDSize(unsigned long &size)
{
    WybHDMIVersion version = WybHDMIVersion14;
    const int rc = getHDMIVersion(version);
    if (rc != 0)
        return rc;
    // Three 128-byte blocks for 2.1 at 144, two for every other version. The EDID editors use this
    // size to decide whether there is a DisplayID part to look at.
    size = version == WybHDMIVersion21At144 ? 384 : 256;
    return 0;
}

int RTKDeviceController::getEDID(unsigned char *buffer, int length)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // The image belongs to one default table, so the active index is fetched first and sent along.
    // What is read is thus the EDID of the HDMI version in force.
    std::uint8_t index = 0;
    int rc = Chip::read(sc::kGetDefaultEdidTable, {}, &index, 1);
    if (rc != 0)
        return rc;
    delay(kReadGap);
    // The length travels low byte first: 256 is sent as 0x00, 0x01. The buffer must hold length
    // bytes.
    const auto count = le16(length);
    rc = Chip::read(sc::kGetEdidTable, {index, count[0], count[1]}, buffer,
                    static_cast<std::size_t>(length));
    if (rc != 0)
        return rc;
    delay(kReadGap);
    return 0;
}

int RTKDeviceController::setEDID(unsigned char *buffer, int length)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t index = 0;
    int rc = Chip::read(sc::kGetDefaultEdidTable, {}, &index, 1);
    if (rc != 0)
        return rc;
    delay(kReadGap);
    const auto count = le16(length);
    // The payload is the table index, the length low byte first, then the image: 259 bytes for a
    // 256-byte EDID. The image is stored as given, so a method that edits it has to correct the
    // checksums before calling.
    std::vector<std::uint8_t> payload = {index, count[0], count[1]};
    payload.insert(payload.end(), buffer, buffer + length);
    rc = Chip::write(sc::kSetEdidTable, payload);
    if (rc != 0)
        return rc;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::importEDID(unsigned char *buffer, unsigned long size)
{
    // A null buffer is answered before the card is asked for its EDID size.
    if (!buffer)
        return checkEdidBuffer(buffer, size, 0, MODULE_NAME, __func__);
    // The right size depends on the active HDMI version, so an image exported at 2.1 at 144 (384
    // bytes) does not match after a switch to 2.0, where 256 bytes are expected.
    unsigned long expected = 0;
    if (const int rc = getEDIDSize(expected); rc != kOk)
        return rc;
    if (const int rc = checkEdidBuffer(buffer, size, expected, MODULE_NAME, __func__); rc != kOk)
        return rc;
    if (setEDID(buffer, static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to set EDID");
        return kRequestFailed;
    }
    return 0;
}

int RTKDeviceController::exportEDID(unsigned char *buffer, unsigned long size)
{
    if (!buffer)
        return checkEdidBuffer(buffer, size, 0, MODULE_NAME, __func__);
    unsigned long expected = 0;
    if (const int rc = getEDIDSize(expected); rc != kOk)
        return rc;
    if (const int rc = checkEdidBuffer(buffer, size, expected, MODULE_NAME, __func__); rc != kOk)
        return rc;
    // The specific chip or selection error is folded into kRequestFailed; the log line marks the
    // step that failed.
    if (getEDID(buffer, static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to get EDID");
        return kRequestFailed;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// EDID timing tables and editing

int RTKDeviceController::getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
                                                         WybList<WybEDIDDetailedTiming> &extra)
{
    WybHDMIVersion version = WybHDMIVersion14;
    if (getHDMIVersion(version) != 0)
        return kFailed;
    timings.clear();
    std::vector<WybEDIDDetailedTiming> list;
    switch (version) {
    case WybHDMIVersion14:
        list = {timing(1920, 1080, 60), timing(1920, 1080, 120), timing(1920, 1080, 144),
                timing(2560, 1080, 59), timing(2560, 1080, 60), timing(2560, 1440, 60),
                timing(3440, 1440, 60)};
        break;
    case WybHDMIVersion20:
    case WybHDMIVersion21At120:
        list = {timing(1920, 1080, 120), timing(1920, 1080, 144), timing(1920, 1080, 240),
                timing(2560, 1080, 144), timing(2560, 1440, 60), timing(2560, 1440, 100),
                timing(2560, 1440, 120), timing(2560, 1440, 144), timing(3440, 1440, 60),
                timing(3440, 1440, 100), timing(3840, 2160, 60)};
        // This product does not offer the two 100 Hz timings at HDMI 2.0. std::erase removes them
        // by value, which takes the list from eleven entries to nine; at 2.1 at 120 the full list
        // stays.
        if (version == WybHDMIVersion20 && deviceInfo().product == WYBProduct::LodaskG2) {
            std::erase(list, timing(2560, 1440, 100));
            std::erase(list, timing(3440, 1440, 100));
        }
        break;
    case WybHDMIVersion21At144:
        list = {timing(1920, 1080, 120), timing(1920, 1080, 240), timing(2560, 1080, 144),
                timing(2560, 1440, 60), timing(2560, 1440, 100), timing(3440, 1440, 60),
                timing(3440, 1440, 100), timing(2560, 1440, 120), timing(3840, 2160, 60)};
        // Offered separately because these timings go into the DisplayID section, which is edited
        // just in the 384-byte image of this version. 1920x1080 and 2560x1440 at 144 therefore
        // appear here and not in the main list.
        for (const auto &t : {timing(1920, 1080, 144), timing(1920, 1080, 360), timing(2560, 1440, 144),
                              timing(2560, 1440, 240), timing(3440, 1440, 120), timing(3840, 2160, 144)})
            extra.pushBack(t);
        break;
    default:
        break;
    }
    for (const auto &t : list)
        timings.pushBack(t);
    return 0;
}

int RTKDeviceController::restoreEDIDDetailedTimings()
{
    WybHDMIVersion version = WybHDMIVersion14;
    const int rc = getHDMIVersion(version);
    if (rc != 0)
        return rc;
    WybList<WybEDIDDetailedTiming> list;
    WybList<WybEDIDDetailedTiming> preferred;
    // Four defaults are written for each version. setEDIDDetailedTimings insists on one timing per
    // slot in the image, so the number of entries must match the card's slot count.
    if (version == WybHDMIVersion14) {
        for (const auto &t : {timing(1920, 1080, 60), timing(2560, 1440, 60), timing(2560, 1080, 60),
                              timing(1920, 1080, 144)})
            list.pushBack(t);
    } else if (version >= WybHDMIVersion20 && version <= WybHDMIVersion21At144) {
        for (const auto &t : {timing(3840, 2160, 60), timing(2560, 1440, 60), timing(1920, 1080, 240),
                              timing(2560, 1440, 120)})
            list.pushBack(t);
    }
    if (version == WybHDMIVersion21At144)
        preferred.pushBack(timing(2560, 1440, 144));
    // The -1 values leave the stored screen size alone. An empty preferred list means no DisplayID
    // timing is marked as preferred.
    return setEDIDDetailedTimings(list, -1, -1, preferred);
}

int RTKDeviceController::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings,
                                                int width, int height,
                                                WybList<WybEDIDDetailedTiming> extra)
{
    // At most one extra timing is accepted, because it becomes the one preferred entry of the
    // DisplayID section.
    if (extra.size() > 1)
        return kInvalidArgument;
    // All requested timings are resolved to ready-made rows before the card is read, so one
    // unsupported entry refuses the whole request with the EDID unchanged.
    std::vector<const Dtd *> rows;
    for (unsigned long i = 0; i < timings.size(); ++i) {
        const Dtd *found = findRow(supportedDTDs(), timings.at(i));
        if (!found) {
            WYB_LOG_WARNING("Unspported detailed timing");
            return kInvalidArgument;
        }
        rows.push_back(found);
    }
    const Type1 *preferredRow = nullptr;
    if (extra.size() == 1) {
        preferredRow = findRow(supportedType1TDs(), extra.at(0));
        if (!preferredRow) {
            WYB_LOG_WARNING("Unspported DID timing detailed");
            return kInvalidArgument;
        }
    }

    unsigned long size = 0;
    int rc = getEDIDSize(size);
    if (rc != 0)
        return rc;
    std::vector<std::uint8_t> edid(size, 0);
    if (getEDID(edid.data(), static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to get EDID");
        return kRequestFailed;
    }
    // The slots are looked for in the first two blocks. An empty timing list skips the count
    // check, which allows a call that changes just the screen size or the preferred timing;
    // otherwise four slots need exactly four timings.
    const auto timingSlots = edidTimingSlots(edid.data(), 256);
    if (!rows.empty() && timingSlots.size() != rows.size()) {
        WYB_LOG_WARNING("EDID count is wrong");
        return kInvalidArgument;
    }
    // The k-th timing goes into the k-th slot, so the caller's order becomes the order in the
    // EDID. Each descriptor is replaced whole, all 18 bytes.
    for (std::size_t k = 0; k < rows.size(); ++k)
        std::memcpy(&edid[std::size_t(timingSlots[k].offset)], rows[k]->descriptor, 18);
    // Bytes 21 and 22 are the EDID's screen width and height in centimetres. A negative argument
    // means keep the stored value; a single byte is written, so sizes from 0 to 255 fit.
    if (width >= 0)
        edid[21] = static_cast<std::uint8_t>(width);
    if (height >= 0)
        edid[22] = static_cast<std::uint8_t>(height);

    if (size > 256) {
        bool placed = false;
        // Up to five DisplayID slots are visited. A slot that cannot be located or parsed is
        // logged and passed over, and the others are still handled.
        for (int slot = 0; slot < 5; ++slot) {
            int offset = 0;
            if (Utility::getType1TimingDetailedOffset(edid.data(), static_cast<int>(size), slot, offset) != 0) {
                WYB_LOG_WARNING("Failed to get type 1 timing detailed offset");
                continue;
            }
            int w = 0;
            int h = 0;
            int rate = 0;
            bool isPreferred = false;
            if (Utility::parseDIDType1TimingDetailed(&edid[std::size_t(offset)], w, h, rate, isPreferred) != 0) {
                WYB_LOG_WARNING("Failed to parse type 1 timing detailed descriptior");
                continue;
            }
            // The preferred bit is cleared in every slot that parses, before the wanted one is
            // marked, so no older preference survives. Without an extra timing the section ends up
            // with no preferred entry among them.
            Utility::clearDIDType1TimingDetailedPreferred(&edid[std::size_t(offset)]);
            // Matched on width, height and rate. Once placed is set, a second slot with the same
            // timing stays unmarked, which keeps the preference unique.
            if (preferredRow && !placed && preferredRow->timing == timing(w, h, static_cast<unsigned>(rate))) {
                Utility::setDIDType1TimingDetailedPreferred(&edid[std::size_t(offset)]);
                placed = true;
            }
        }
        // When no slot already holds the wanted timing, slot 0 is overwritten with the table row
        // and marked. Asking for 3440x1440 at 175 on an image without it thus gives up whatever
        // slot 0 held.
        if (preferredRow && !placed) {
            int offset = 0;
            if (Utility::getType1TimingDetailedOffset(edid.data(), static_cast<int>(size), 0, offset) != 0) {
                // Nothing holds the wanted timing and there is no slot to put it in: the
                // request cannot be met, so nothing is stored.
                WYB_LOG_WARNING("Failed to get type 1 timing detailed offset");
                return kInvalidArgument;
            }
            std::memcpy(&edid[std::size_t(offset)], preferredRow->descriptor, 20);
            Utility::setDIDType1TimingDetailedPreferred(&edid[std::size_t(offset)]);
        }
        // Fails only when the card's own section claims more bytes than its block holds; no
        // checksum place exists then, and the image goes back with the section as it came.
        (void)Utility::DIDSectionChecksum(edid.data(), static_cast<int>(size));
    }
    // Has to follow all edits and the section checksum as well, since that checksum is itself a
    // byte inside an EDID block and counts towards the block's sum.
    Utility::EDIDBlockChecksum(edid.data(), static_cast<int>(size));
    if (setEDID(edid.data(), static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to set EDID");
        return kRequestFailed;
    }
    return 0;
}

int RTKDeviceController::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width,
                                                int &height, bool &vrr,
                                                WybList<WybEDIDDetailedTiming> &extra)
{
    unsigned long size = 0;
    const int rc = getEDIDSize(size);
    if (rc != 0)
        return rc;
    std::vector<std::uint8_t> edid(size, 0);
    if (getEDID(edid.data(), static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to get EDID");
        return kRequestFailed;
    }
    vrr = Utility::isExistVRR(edid.data(), 256);
    timings.clear();
    for (const EdidTimingSlot &slot : edidTimingSlots(edid.data(), 256))
        timings.pushBack(slot.timing);
    width = edid[21];
    height = edid[22];
    // Just entries marked as preferred are added to extra, so the result mirrors what
    // setEDIDDetailedTimings takes there. Slots that cannot be located or parsed are skipped
    // silently.
    if (size > 256) {
        for (int slot = 0; slot < 5; ++slot) {
            int offset = 0;
            if (Utility::getType1TimingDetailedOffset(edid.data(), static_cast<int>(size), slot, offset) != 0)
                continue;
            int w = 0;
            int h = 0;
            int rate = 0;
            bool isPreferred = false;
            if (Utility::parseDIDType1TimingDetailed(&edid[std::size_t(offset)], w, h, rate, isPreferred) == 0
                && isPreferred)
                extra.pushBack(timing(w, h, static_cast<unsigned>(rate)));
        }
    }
    return 0;
}

int RTKDeviceController::setEDIDDetailedTimingForce(const WybEDIDDetailedTiming &wanted)
{
    // Checked first so that an unsupported timing is refused without reading or writing the card.
    const Dtd *found = findRow(supportedDTDs(), wanted);
    if (!found) {
        WYB_LOG_WARNING("Unspported detailed timing");
        return kInvalidArgument;
    }
    unsigned long size = 0;
    int rc = getEDIDSize(size);
    if (rc != 0)
        return rc;
    std::vector<std::uint8_t> edid(size, 0);
    if (getEDID(edid.data(), static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to get EDID");
        return kRequestFailed;
    }
    // Forcing is limited to images with exactly two timing slots. Any other layout is refused with
    // its own status, so a caller can tell it from a failed transfer.
    if (edidTimingSlots(edid.data(), 256).size() != 2) {
        WYB_LOG_WARNING("EDID is wrong");
        return kForceRefused;
    }
    // The same descriptor goes into both places, leaving the source one choice. The numbers 0 and
    // 2 are those of getDetailedTimingOffset. If either cannot be found the method returns before
    // setEDID, so a half-edited image never reaches the card.
    for (const int slot : {0, 2}) {
        int offset = 0;
        rc = Utility::getDetailedTimingOffset(edid.data(), 256, slot, offset);
        if (rc != 0)
            return rc;
        std::memcpy(&edid[std::size_t(offset)], found->descriptor, 18);
    }
    // The copied descriptors change the block contents, so the checksums must be renewed before
    // the image is stored.
    Utility::EDIDBlockChecksum(edid.data(), static_cast<int>(size));
    if (setEDID(edid.data(), static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to set EDID");
        return kRequestFailed;
    }
    return 0;
}

int RTKDeviceController::getEDIDDetailedTimingForce(WybEDIDDetailedTiming &forced)
{
    unsigned long size = 0;
    int rc = getEDIDSize(size);
    if (rc != 0)
        return rc;
    std::vector<std::uint8_t> edid(size, 0);
    if (getEDID(edid.data(), static_cast<int>(size)) != 0) {
        WYB_LOG_WARNING("Failed to get EDID");
        return kRequestFailed;
    }
    if (edidTimingSlots(edid.data(), 256).size() != 2) {
        WYB_LOG_WARNING("EDID is wrong");
        return kForceRefused;
    }
    // Reading slot 0 is enough, because setEDIDDetailedTimingForce writes the same descriptor to
    // both slots.
    int offset = 0;
    rc = Utility::getDetailedTimingOffset(edid.data(), 256, 0, offset);
    if (rc != 0)
        return rc;
    int w = 0;
    int h = 0;
    int rate = 0;
    rc = Utility::parseEDIDDetailedTimingDescriptor(&edid[std::size_t(offset)], w, h, rate);
    if (rc != 0)
        return rc;
    forced = timing(w, h, static_cast<unsigned>(rate));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Audio

int RTKDeviceController::getHDMIVolumeRange(int &min, int &max, int &step)
{
    // The range methods tell a caller which values make sense; they need no card, and the setters
    // pass their argument on without comparing it to these limits.
    min = -72;
    max = 30;
    step = 1;
    return 0;
}

int RTKDeviceController::getLineInVolumeRange(int &min, int &max, int &step)
{
    // Both ends fit a signed 16-bit number, which matters because the line-in gain is written as
    // two bytes.
    min = -10000;
    max = 10000;
    step = 1;
    return 0;
}

int RTKDeviceController::getMicVolumeRange(int &min, int &max, int &step)
{
    min = -18;
    max = 52;
    step = 1;
    return 0;
}

int RTKDeviceController::getHeadphoneVolumeRange(int &min, int &max, int &step)
{
    min = -50;
    max = 12;
    step = 1;
    return 0;
}

int RTKDeviceController::readGain(Cached &cache, std::uint32_t command, int &volume)
{
    // A cached gain is returned without the lock and without selecting the card, so repeated reads
    // cost no chip command or pause. A miss goes to the chip once and fills the cache.
    if (cache.get(volume))
        return 0;
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t bytes[2] = {};
    if (Chip::read(command, {}, bytes, sizeof bytes) != 0)
        return kRequestFailed;
    delay(kReadGap);
    // The two bytes form a signed 16-bit value, low byte first: 0xB8, 0xFF is 0xFFB8, which reads
    // as -72. Without the cast it would come out as 65464.
    const int value = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    cache.set(value);
    volume = value;
    return 0;
}

// Shared by the four gain setters. asInt selects the width the command takes: four bytes for the
// HDMI and microphone gains, two for line-in and headphone. The read commands answer with two
// bytes in all four cases.
int RTKDeviceController::writeGain(Cached &cache, std::uint32_t command, int volume, bool asInt)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    if (Chip::write(command, asInt ? le32(volume) : le16(volume)) != 0)
        return kRequestFailed;
    delay(kWriteGap);
    // Updated after the chip accepted the value, so a failed write leaves the earlier cached gain
    // in place.
    cache.set(volume);
    return 0;
}

// Getter and setter of each gain share one cache, so after a successful set the next get returns
// the new value without asking the chip.
int RTKDeviceController::getHDMIVolume(int &volume) { return readGain(m_hdmiGain, sc::kGetHdmiGain, volume); }
int RTKDeviceController::setHDMIVolume(const int &volume) { return writeGain(m_hdmiGain, sc::kSetHdmiGain, volume, true); }
int RTKDeviceController::getLineInVolume(int &volume) { return readGain(m_lineInGain, sc::kGetAuxInGain, volume); }
int RTKDeviceController::setLineInVolume(const int &volume) { return writeGain(m_lineInGain, sc::kSetAuxInGain, volume, false); }
int RTKDeviceController::getMicVolume(int &volume) { return readGain(m_micGain, sc::kGetAdcGain, volume); }
int RTKDeviceController::setMicVolume(const int &volume) { return writeGain(m_micGain, sc::kSetAdcGain, volume, true); }
int RTKDeviceController::getHeadphoneVolume(int &volume) { return readGain(m_headphoneGain, sc::kGetHpOutGain, volume); }
int RTKDeviceController::setHeadphoneVolume(const int &volume) { return writeGain(m_headphoneGain, sc::kSetHpOutGain, volume, false); }

// Called with the lock held and the card selected.
int RTKDeviceController::readMask(Cached &cache, std::uint8_t mixer, int &mask)
{
    if (cache.get(mask))
        return 0;
    std::uint8_t bytes[2] = {};
    if (Chip::read(sc::kGetMixerSource, {mixer}, bytes, sizeof bytes) != 0)
        return kRequestFailed;
    delay(kReadGap);
    // Unlike the gains this is a set of bits, so the 16-bit value is kept unsigned.
    mask = bytes[0] | (bytes[1] << 8);
    cache.set(mask);
    return 0;
}

int RTKDeviceController::writeMask(Cached &cache, std::uint8_t mixer, int mask)
{
    cache.set(mask);
    // The command takes the mixer number followed by the complete mask, low byte first. The whole
    // source set is replaced, which is why setMaskBit starts from the current mask.
    const auto bytes = le16(mask);
    if (Chip::write(sc::kSetMixerSource, {mixer, bytes[0], bytes[1]}) != 0)
        return kRequestFailed;
    delay(kWriteGap);
    return 0;
}

// Changes one source and keeps the others: switching line-in on turns a mask of 5 into 7, and
// switching it off again gives 5. The lock must be held and the card selected, as for readMask and
// writeMask. A failed read stops before anything is written.
int RTKDeviceController::setMaskBit(Cached &cache, std::uint8_t mixer, int bit, bool on)
{
    int mask = 0;
    const int rc = readMask(cache, mixer, mask);
    if (rc != 0)
        return rc;
    return writeMask(cache, mixer, on ? (mask | bit) : (mask & ~bit));
}

int RTKDeviceController::getHDMIVolumeMute(bool &mute)
{
    int mask = 0;
    // The lock and card selection are needed just when the mask is not cached yet.
    if (!m_uacOut2Mask.get(mask)) {
        Locked locked(m_lock.get());
        const int selected = reopenDevice();
        if (selected != 0)
            return selected;
        const int rc = readMask(m_uacOut2Mask, sc::kMixerUacOut2, mask);
        if (rc != 0)
            return rc;
    }
    // Muted means that the source's bit is missing from the mask. The USB mixer alone is asked,
    // since setHDMIVolumeMute puts the same state into both mixers.
    mute = !(mask & kSourceHdmi);
    return 0;
}

int RTKDeviceController::setHDMIVolumeMute(const bool &mute)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // HDMI sound reaches the USB stream and the headphone output through separate mixers, so both
    // need the change. An error on the first returns before the second is touched.
    const int rc = setMaskBit(m_uacOut2Mask, sc::kMixerUacOut2, kSourceHdmi, !mute);
    if (rc != 0)
        return rc;
    return setMaskBit(m_dacHeadphoneMask, sc::kMixerDacHeadphone, kSourceHdmi, !mute);
}

int RTKDeviceController::getLineInVolumeMute(bool &mute)
{
    int mask = 0;
    // The headphone mixer is the one to ask, because its line-in bit follows the first flag of
    // setLineInVolumeMute alone. The bit on the USB stream is also cleared by the second flag and
    // could not tell the two apart.
    if (!m_dacHeadphoneMask.get(mask)) {
        Locked locked(m_lock.get());
        const int selected = reopenDevice();
        if (selected != 0)
            return selected;
        const int rc = readMask(m_dacHeadphoneMask, sc::kMixerDacHeadphone, mask);
        if (rc != 0)
            return rc;
    }
    mute = !(mask & kSourceLineIn);
    return 0;
}

int RTKDeviceController::setLineInVolumeMute(const bool &computerMute, const bool &headphoneMute)
{
    // The first flag silences the line-in everywhere, the second only on the USB stream.
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // With computerMute false and headphoneMute true, the bit is cleared here but set in the
    // headphone mixer below, so line-in stays audible in the headphones. With computerMute true
    // both bits are cleared.
    const int rc = setMaskBit(m_uacOut2Mask, sc::kMixerUacOut2, kSourceLineIn,
                              !computerMute && !headphoneMute);
    if (rc != 0)
        return rc;
    return setMaskBit(m_dacHeadphoneMask, sc::kMixerDacHeadphone, kSourceLineIn, !computerMute);
}

int RTKDeviceController::getMicVolumeMute(bool &mute)
{
    int mask = 0;
    if (!m_uacOut2Mask.get(mask)) {
        Locked locked(m_lock.get());
        const int selected = reopenDevice();
        if (selected != 0)
            return selected;
        const int rc = readMask(m_uacOut2Mask, sc::kMixerUacOut2, mask);
        if (rc != 0)
            return rc;
    }
    mute = !(mask & kSourceMic);
    return 0;
}

int RTKDeviceController::setMicVolumeMute(const bool &mute)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    int mask = 0;
    int rc = readMask(m_uacOut2Mask, sc::kMixerUacOut2, mask);
    if (rc != 0)
        return rc;
    if (writeMask(m_uacOut2Mask, sc::kMixerUacOut2, mute ? (mask & ~kSourceMic) : (mask | kSourceMic)) != 0)
        return kFailed;
    // The microphone goes to the USB stream and the I2S output, so these two masks change and the
    // headphone mixer is left alone.
    return setMaskBit(m_i2sOutMask, sc::kMixerI2sOut, kSourceMic, !mute);
}

int RTKDeviceController::getHeadphoneVolumeMute(bool &mute)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // The headphone output has a mute command of its own instead of a mixer bit. The state is not
    // cached, so every call asks the chip, and just the value 1 counts as muted.
    std::uint8_t value = 0;
    if (Chip::read(sc::kGetDacHpMute, {}, &value, 1) != 0)
        return kFailed;
    delay(kReadGap);
    mute = value == 1;
    return 0;
}

int RTKDeviceController::setHeadphoneVolumeMute(const bool &mute)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    if (Chip::write(sc::kSetDacHpMute, {static_cast<std::uint8_t>(mute ? 1 : 0)}) != 0)
        return kFailed;
    delay(kWriteGap);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// LED

int RTKDeviceController::readMcu(std::uint8_t reg, std::uint8_t &value)
{
    // Returns the chip layer's result unchanged and does not pause. The caller holds the lock, has
    // selected the card and calls delay() afterwards. writeMcu works on the same terms.
    return Chip::read(sc::kGetExternalMcu, {3, 53, reg}, &value, 1);
}

int RTKDeviceController::writeMcu(std::uint8_t reg, std::uint8_t value)
{
    return Chip::write(sc::kSendExternalMcu, {3, 53, reg, value});
}

// Guards every method that uses the companion, since the senders below use m_companion without
// testing it. The caller's name is passed in so that the warning shows the public method and not
// this helper.
bool RTKDeviceController::companionOpened(const char *caller) const
{
    if (m_companion)
        return true;
    WYB_LOG_AS_FUNCTION(caller, ::WYBSDK::Log::WybLogLevel::WARNING, "HID device is not opened.");
    return false;
}

int RTKDeviceController::sendLEDEffect()
{
    // The report always carries the complete effect, so changing one property resends the pattern
    // code, speed, direction and brightness remembered in the fields. The rest of the 32 bytes
    // stays zero.
    std::uint8_t report[kCompanionFeature] = {kCompanionReport, 0x20, 0x00};
    report[3] = static_cast<std::uint8_t>(m_ledCode);
    report[4] = static_cast<std::uint8_t>(2 - m_ledSpeed);
    // The device counts the other way round: speeds 2 to -2 are sent as 0 to 4. Brightness is
    // inverted too, with 8 sent as 0 and 0 sent as 8, so values outside the advertised ranges
    // would wrap in the byte.
    report[5] = m_ledDirection ? 0 : 1;
    report[6] = static_cast<std::uint8_t>(8 - m_ledBrightness);
    report[7] = 0x01;
    if (m_companion->sendFeatureReport(report, sizeof report) < 0) {
        // Logged as the companion's effect operation, whichever setter sent it.
        WYB_LOG_AS_FUNCTION("setLED", WYBSDK::Log::WybLogLevel::WARNING, "Failed to send feature");
        return kRequestFailed;
    }
    return 0;
}

int RTKDeviceController::sendLEDColor(int red, int green, int blue)
{
    std::uint8_t report[kCompanionColor] = {kCompanionReport, 0x30};
    // The same colour is repeated in all 20 triples, which fill bytes 2 to 61, the last being 4 +
    // 3 * 19 = 61. One byte per channel is sent, so 0 to 255 is the usable range.
    for (std::size_t i = 0; i < 20; ++i) {
        report[2 + 3 * i] = static_cast<std::uint8_t>(red);
        report[3 + 3 * i] = static_cast<std::uint8_t>(green);
        report[4 + 3 * i] = static_cast<std::uint8_t>(blue);
    }
    if (m_companion->write(report, sizeof report) < 0) {
        WYB_LOG_AS_FUNCTION("setLEDColor", WYBSDK::Log::WybLogLevel::WARNING, "Failed to send report");
        return kRequestFailed;
    }
    return 0;
}

int RTKDeviceController::companionQuery(std::uint8_t what, std::uint8_t *answer, const char *caller)
{
    // A query takes two steps: a feature report names what is wanted, then an input report brings
    // the answer. The lock has to cover both, or another query could slip in between and change
    // the answer.
    std::uint8_t report[kCompanionFeature] = {kCompanionReport, 0x10, what};
    if (m_companion->sendFeatureReport(report, sizeof report) < 0) {
        WYB_LOG_AS_FUNCTION(caller, WYBSDK::Log::WybLogLevel::WARNING, "Failed to send feature");
        return kRequestFailed;
    }
    // The report number goes into the first byte before the read, to tell the transport which
    // report to fetch. Data positions in the answer are counted with this byte included.
    answer[0] = kCompanionReport;
    if (m_companion->getInputReport(answer, kCompanionAnswer) < 0) {
        WYB_LOG_AS_FUNCTION(caller, WYBSDK::Log::WybLogLevel::WARNING, "Failed to get report");
        return kRequestFailed;
    }
    return 0;
}

int RTKDeviceController::getLEDControlType(WybLEDControlType &type)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t value = 0;
    if (readMcu(kMcuLedControl, value) != 0)
        return kFailed;
    delay(kReadGap);
    // Values 0 to 2 are the known control types; anything higher becomes the unknown type and is
    // not cast to an enumerator that does not exist.
    type = value < 3 ? static_cast<WybLEDControlType>(value) : WybLEDControlTypeUnknown;
    return 0;
}

int RTKDeviceController::setLEDControlType(const WybLEDControlType &type)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    if (type < 0 || type > 2)
        return kInvalidArgument;
    if (writeMcu(kMcuLedControl, static_cast<std::uint8_t>(type)) != 0)
        return kFailed;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::getDynamicLighting(bool &enabled)
{
    Locked locked(m_lock.get());
    // This state comes from the companion alone, so the chip port is neither selected nor opened.
    // The other companion methods do the same and take just the lock.
    if (!companionOpened(__func__))
        return kNoCompanion;
    std::uint8_t answer[kCompanionAnswer] = {};
    const int rc = companionQuery(0x04, answer, __func__);
    if (rc != 0)
        return rc;
    // Byte 2 of the answer carries the state, and 2 is the value that means enabled; other values
    // read as off.
    enabled = answer[2] == 2;
    return 0;
}

int RTKDeviceController::getSupportedLEDPattern(WybList<WybLEDPattern> &patterns)
{
    // Seventeen patterns: 11 and the run from 14 to 29. setLEDPattern accepts the same set, so
    // both must be changed together.
    patterns.pushBack(static_cast<WybLEDPattern>(11));
    for (int p = 14; p <= 29; ++p)
        patterns.pushBack(static_cast<WybLEDPattern>(p));
    return 0;
}

int RTKDeviceController::getLEDPattern(WybLEDPattern &pattern)
{
    // Answers from this object's own record and does not ask the device, so a pattern chosen by
    // another program is not seen. Before the first setLEDPattern the value is -1.
    pattern = static_cast<WybLEDPattern>(m_ledPattern);
    return 0;
}

int RTKDeviceController::setLEDPattern(const WybLEDPattern &pattern)
{
    const int p = pattern;
    if (p != 11 && (p < 14 || p > 29))
        return kNotSupported;
    Locked locked(m_lock.get());
    if (!companionOpened(__func__))
        return kNoCompanion;
    // Translates the pattern number into the companion's code: 11 becomes 0, 14 becomes 1 and 29
    // becomes 16.
    m_ledCode = p == 11 ? 0 : p - 13;
    m_ledPattern = p;
    return sendLEDEffect();
}

int RTKDeviceController::getLEDPatternCapability(const WybLEDPattern &pattern, bool &color, bool &speed,
                                                 bool &brightness, bool &direction)
{
    const int p = pattern;
    // known also protects the table index, because the && skips the lookup for patterns outside 14
    // to 29. Those, 11 included, report no capabilities and still return 0. Pattern 20 uses row 6
    // and supports all four.
    const bool known = p >= 14 && p <= 29;
    color = known && kPatternCapabilities[p - 14][0];
    speed = known && kPatternCapabilities[p - 14][1];
    brightness = known && kPatternCapabilities[p - 14][2];
    direction = known && kPatternCapabilities[p - 14][3];
    return 0;
}

int RTKDeviceController::getLEDPatternSpeedRange(int &min, int &max, int &step)
{
    // sendLEDEffect relies on these limits: it sends 2 minus the speed, which stays between 0 and
    // 4 for this range.
    min = -2;
    max = 2;
    step = 1;
    return 0;
}

int RTKDeviceController::getLEDPatternBrightnessRange(int &min, int &max, int &step)
{
    min = 0;
    max = 8;
    step = 1;
    return 0;
}

int RTKDeviceController::setLEDPatternColor(int &red, int &green, int &blue)
{
    Locked locked(m_lock.get());
    if (!companionOpened(__func__))
        return kNoCompanion;
    // The colour travels in its own report and is followed by the effect report with the
    // remembered settings. If the colour cannot be sent, the effect is not sent either. The colour
    // is not remembered, and the three arguments are not changed.
    const int rc = sendLEDColor(red, green, blue);
    if (rc != 0)
        return rc;
    return sendLEDEffect();
}

int RTKDeviceController::setLEDPatternSpeed(const int &speed)
{
    Locked locked(m_lock.get());
    if (!companionOpened(__func__))
        return kNoCompanion;
    // Storing the speed is enough to change it: sendLEDEffect builds the report from the fields,
    // so pattern, brightness and direction keep their last values.
    m_ledSpeed = speed;
    return sendLEDEffect();
}

int RTKDeviceController::setLEDPatternBrightness(const int &brightness)
{
    Locked locked(m_lock.get());
    if (!companionOpened(__func__))
        return kNoCompanion;
    m_ledBrightness = brightness;
    return sendLEDEffect();
}

int RTKDeviceController::setLEDPatternDirection(const bool &direction)
{
    Locked locked(m_lock.get());
    if (!companionOpened(__func__))
        return kNoCompanion;
    m_ledDirection = direction;
    return sendLEDEffect();
}

int RTKDeviceController::getLED(unsigned char &value)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    int rc = 0;
    // Both roads deliver the same single byte. value is written just after a successful read, so
    // the caller's variable survives a failure, and either road's error becomes kRequestFailed.
    if (usesLEDCommands()) {
        std::uint8_t reply[ScalerChipApi::kReplySize] = {};
        rc = atRoad(sc::kGetLedByte, nullptr, 0, reply);
        if (rc == 0)
            value = reply[0];
    } else {
        std::uint8_t byte = 0;
        rc = readMcu(kMcuLedByte, byte);
        if (rc == 0)
            value = byte;
    }
    if (rc != 0) {
        WYB_LOG_WARNING("Failed to get LED.");
        return kRequestFailed;
    }
    delay(kReadGap);
    return 0;
}

int RTKDeviceController::setLED(const unsigned char &value)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    int rc = 0;
    if (usesLEDCommands()) {
        std::uint8_t reply[ScalerChipApi::kReplySize] = {};
        const std::uint8_t byte = value;
        // The reply is not used, but the AT call expects a buffer of the chip layer's reply size
        // even for a set command.
        rc = atRoad(sc::kSetLedByte, &byte, 1, reply);
    } else {
        rc = writeMcu(kMcuLedByte, value);
    }
    if (rc != 0) {
        WYB_LOG_WARNING("Failed to set LED.");
        return kRequestFailed;
    }
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::getLamornLED(unsigned char &value)
{
    return getLED(value);
}

// ---------------------------------------------------------------------------------------------
// Versions and HDCP

int RTKDeviceController::getMainVersion(std::string &version)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // One byte longer than the 256 requested and zero-filled, so the text is terminated even when
    // the chip fills all of its part.
    char text[257] = {};
    if (Chip::read(sc::kGetSystemInfo, {}, text, 256, false) != 0)
        return kVersionFailed;
    delay(kReadGap);
    version = text;
    return 0;
}

int RTKDeviceController::getSubVersion(std::string &version)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t parts[4] = {};
    for (std::uint8_t i = 0; i < 4; ++i) {
        // A register that does not answer shows as 0 in its place.
        if (readMcu(static_cast<std::uint8_t>(4 + i), parts[i]) != 0)
            parts[i] = 0;
        delay(kReadGap);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    version = text;
    return 0;
}

int RTKDeviceController::getThirdVersion(std::string &version, int offset, int length)
{
    Locked locked(m_lock.get());
    if (!companionOpened(__func__))
        return kNoCompanion;
    std::uint8_t answer[kCompanionAnswer] = {};
    const int rc = companionQuery(0x00, answer, __func__);
    if (rc != 0)
        return rc;
    // Only positions inside the 65-byte answer are read.
    std::string text;
    // Positions count from the report number at index 0. With offset 3 and length 3, bytes 1, 2
    // and 10 give 1.2.10. A range running past the answer is cut short, and a negative offset
    // gives an empty text with a successful return.
    for (int i = 0; i < length && offset >= 0 && offset + i < int(kCompanionAnswer); ++i) {
        if (!text.empty())
            text += ".";
        text += std::to_string(answer[offset + i]);
    }
    version = text;
    return 0;
}

int RTKDeviceController::getAPVersion(std::string &version)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // As in getMainVersion, the extra zero byte terminates a record that uses all 128 bytes.
    char record[129] = {};
    if (Chip::read(sc::kGetCustomerVersion, {}, record, 128, false) != 0)
        return kVersionFailed;
    delay(kReadGap);
    version = record;
    return 0;
}

int RTKDeviceController::setHDCPMode(const bool &enabled)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    if (Chip::write(sc::kSetHdcp, {static_cast<std::uint8_t>(enabled ? 1 : 0)}) != 0)
        return kFailed;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::getHDCPMode(bool &enabled)
{
    return readFlag(sc::kGetHdcp, 1, false, enabled);
}

// ---------------------------------------------------------------------------------------------
// Flash and USB settings

int RTKDeviceController::readFlag(std::uint32_t command, std::size_t size, bool equalsOne, bool &enabled)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // Four bytes is the largest answer supported, so size must not exceed 4. With size 4 they form
    // one number, low byte first; with another size just the first byte counts.
    std::uint8_t bytes[4] = {};
    if (Chip::read(command, {}, bytes, size) != 0)
        return kFailed;
    delay(kReadGap);
    const std::uint32_t value = size == 4 ? u32(bytes) : bytes[0];
    // The two readings differ for values above 1: an answer of 2 is off when equalsOne is set and
    // on when it is not.
    enabled = equalsOne ? value == 1 : value != 0;
    return 0;
}

int RTKDeviceController::writeFlag(std::uint32_t command, bool enabled)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // Always sends a single byte, even for settings whose getter reads four. A command that takes
    // a four-byte value, as in set4K144, cannot go through here.
    if (Chip::write(command, {static_cast<std::uint8_t>(enabled ? 1 : 0)}) != 0)
        return kFailed;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::readProprietary(std::uint8_t *record)
{
    // The 32-byte record is shared: byte 3 holds the link mode, byte 16 the length of the suffix
    // name and bytes 17 to 24 its text. The chip stores it as a whole, so a setter has to read it
    // first and change just its own bytes, or it would wipe the other setting.
    return Chip::read(sc::kGetCustomerProprietary, {}, record, 32) == 0 ? 0 : kRequestFailed;
}

int RTKDeviceController::getLinkMode(WybLinkMode &mode)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t record[32] = {};
    if (readProprietary(record) != 0)
        return kRequestFailed;
    delay(kReadGap);
    mode = static_cast<WybLinkMode>(record[3] != 0 ? 1 : 0);
    return 0;
}

int RTKDeviceController::setLinkMode(const WybLinkMode &mode)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t record[32] = {};
    if (readProprietary(record) != 0)
        return kRequestFailed;
    // Any mode other than 0 is stored as 1, matching getLinkMode, which reads every non-zero byte
    // as 1. The remaining 31 bytes go back as they were read.
    record[3] = mode != 0 ? 1 : 0;
    if (Chip::write(sc::kSetCustomerProprietary, std::vector<std::uint8_t>(record, record + 32)) != 0)
        return kRequestFailed;
    // The chip restarts and cannot answer the reboot command itself.
    (void)Chip::write(sc::kReboot, {});
    return 0;
}

int RTKDeviceController::getSuffixName(WybU16String &name)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t record[32] = {};
    if (readProprietary(record) != 0)
        return kRequestFailed;
    delay(kReadGap);
    // The field holds at most four code units; a longer stored length is cut to the field.
    std::size_t units = record[16] / 2u;
    if (units > 4)
        units = 4;
    // One unit more than the field can hold and zero-filled, so the text passed to setString is
    // always terminated.
    char16_t text[5] = {};
    // The stored length counts bytes and each UTF-16 unit takes two, low byte first. A length byte
    // of 4 followed by 0x41, 0x00, 0x42, 0x00 gives the two units of "AB".
    for (std::size_t i = 0; i < units; ++i)
        text[i] = static_cast<char16_t>(record[17 + 2 * i] | (record[18 + 2 * i] << 8));
    name.setString(text);
    return 0;
}

int RTKDeviceController::setSuffixName(const WybU16String &name)
{
    const unsigned long units = name.size();
    // The field has room for four UTF-16 units, so longer names are refused, not cut. A character
    // outside the basic plane uses two of them.
    if (name.isEmpty() || units > 4)
        return kInvalidArgument;
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t record[32] = {};
    if (readProprietary(record) != 0)
        return kRequestFailed;
    delay(kReadGap);
    const char16_t *text = name.getString();
    // The length is stored in bytes, so three units are written as 6. Bytes behind a shorter new
    // name keep their old contents, which getSuffixName ignores because it stops at this length.
    record[16] = static_cast<std::uint8_t>(2 * units);
    for (unsigned long i = 0; i < units; ++i) {
        record[17 + 2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
        record[18 + 2 * i] = static_cast<std::uint8_t>(text[i] >> 8);
    }
    // Every stored name raises this byte by one, and the cast lets it wrap from 255 to 0.
    record[31] = static_cast<std::uint8_t>(record[31] + 1);
    if (Chip::write(sc::kSetCustomerProprietary, std::vector<std::uint8_t>(record, record + 32)) != 0)
        return kRequestFailed;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::burnUsbDescription(const WybString &path, const WybUSBDescription &description,
                                            int index)
{
    if (path.isEmpty())
        return kInvalidArgument;
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // The descriptor set travels in one command; a file that cannot be read or does not fit
    // is a failed burn, never a partial one.
    QFile file(QString::fromUtf8(path.getString()));
    constexpr qint64 kMaxFile = 400;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFile)
        return kFailed;
    const QByteArray bytes = file.readAll();
    // A read that ends early returns fewer bytes than the file size; this catches it before
    // anything is sent to the chip.
    if (bytes.size() != file.size())
        return kFailed;
    // The command expects the speed, then the index, each as four bytes low byte first, and then
    // the file contents. The largest payload is 8 + 400 = 408 bytes.
    std::vector<std::uint8_t> payload = le32(description.speed);
    const auto indexBytes = le32(index);
    payload.insert(payload.end(), indexBytes.begin(), indexBytes.end());
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    if (Chip::write(sc::kBurnUsbDescription, payload) != 0)
        return kFailed;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::get4K144(bool &enabled)
{
    // The setting is the number of the active USB description, and 1 is the one with 4K at 144.
    // Just the value 1 counts as on; another index reads as off.
    return readFlag(sc::kGetUsbDescriptionIndex, 4, true, enabled);
}

int RTKDeviceController::set4K144(const bool &enabled)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // The index is sent as four bytes, which is why this does not use writeFlag.
    if (Chip::write(sc::kSetUsbDescriptionIndex, le32(enabled ? 1 : 0)) != 0)
        return kFailed;
    delay(kWriteGap);
    return 0;
}

// The getters pass what differs between the commands: the answer's size and whether just 1 or any
// non-zero value means on. The debug state needs exactly 1, while Dolby output and HDR to SDR
// accept every non-zero value.
int RTKDeviceController::getDolbyOutput(bool &enabled) { return readFlag(sc::kGetNonPcm, 1, false, enabled); }
int RTKDeviceController::setDolbyOutput(const bool &enabled) { return writeFlag(sc::kSetNonPcm, enabled); }
int RTKDeviceController::getDebugState(bool &enabled) { return readFlag(sc::kGetCdc, 4, true, enabled); }
int RTKDeviceController::setDebugState(const bool &enabled) { return writeFlag(sc::kSetCdc, enabled); }
int RTKDeviceController::getHDRToSDR(bool &enabled) { return readFlag(sc::kGetHdr2Sdr, 4, false, enabled); }
int RTKDeviceController::setHDRToSDR(const bool &enabled) { return writeFlag(sc::kSetHdr2Sdr, enabled); }
int RTKDeviceController::setVRRFollowMode(const bool &enabled) { return writeFlag(sc::kSetVrrFollow, enabled); }

int RTKDeviceController::getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t record[29] = {};
    if (Chip::read(sc::kGetHdrMetadata, {}, record, sizeof record) != 0)
        return kFailed;
    delay(kReadGap);
    int values[12];
    // Twelve 16-bit values, low byte first, follow five leading bytes: 5 + 12 * 2 = 29, the size
    // of the record. The last one uses bytes 27 and 28.
    for (int i = 0; i < 12; ++i)
        values[i] = record[5 + 2 * i] | (record[6 + 2 * i] << 8);
    // The primaries arrive in the order green, blue, red, so the indexes must not be rearranged to
    // the usual red, green, blue. The numbers are passed on in the units the chip sends.
    metadata.greenX = values[0];
    metadata.greenY = values[1];
    metadata.blueX = values[2];
    metadata.blueY = values[3];
    metadata.redX = values[4];
    metadata.redY = values[5];
    metadata.whitePointX = values[6];
    metadata.whitePointY = values[7];
    metadata.maxDisplayMasteringLuminance = values[8];
    metadata.minDisplayMasteringLuminance = values[9];
    metadata.maxCLL = values[10];
    metadata.maxFALL = values[11];
    return 0;
}

int RTKDeviceController::getVRRFollowMode(bool &enabled)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t cable[4] = {};
    const int cableRc = Chip::read(sc::kGetCableConnect, {}, cable, 4);
    delay(kReadGap);
    if (cableRc != 0)
        return kFailed;
    // Stays 0, which reads as off, when a cable is connected but the video is not stable. Without
    // a cable, or with stable video, the chip is asked for the follow mode.
    std::uint8_t mode = 0;
    if (u32(cable) == 1) {
        std::uint8_t stable[4] = {};
        const int stableRc = Chip::read(sc::kGetVideoStable, {}, stable, 4);
        delay(kReadGap);
        if (stableRc != 0)
            return kFailed;
        // With a cable but no stable video the chip's answer would be stale: report off.
        if (u32(stable) == 1 && Chip::read(sc::kGetVrrFollow, {}, &mode, 1) != 0)
            return kFailed;
    } else if (Chip::read(sc::kGetVrrFollow, {}, &mode, 1) != 0) {
        return kFailed;
    }
    delay(kReadGap);
    enabled = mode == 1;
    return 0;
}

int RTKDeviceController::getForceSpeed(WybUSBForceSpeed &speed)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    std::uint8_t bytes[4] = {};
    if (Chip::read(sc::kGetForceSpeed, {}, bytes, 4) != 0)
        return kFailed;
    delay(kReadGap);
    // A number above 3 has no matching force speed; the caller's variable then keeps its value
    // although the call returns 0.
    if (u32(bytes) <= 3)
        speed = static_cast<WybUSBForceSpeed>(u32(bytes));
    return 0;
}

int RTKDeviceController::setForceSpeed(const WybUSBForceSpeed &speed)
{
    Locked locked(m_lock.get());
    const int selected = reopenDevice();
    if (selected != 0)
        return selected;
    // A speed outside 1 to 3 is not refused but sent as 0, the same as asking for 0 directly.
    const int value = speed >= 1 && speed <= 3 ? static_cast<int>(speed) : 0;
    if (Chip::write(sc::kSetForceSpeed, le32(value)) != 0)
        return kFailed;
    delay(kWriteGap);
    return 0;
}

int RTKDeviceController::getDolbyDevice(bool &enabled)
{
    Locked locked(m_lock.get());
    if (!locked)
        return kDeviceNotFound;
    std::uint8_t reply[ScalerChipApi::kReplySize] = {};
    if (atRoad(sc::kGetDolbyDevice, nullptr, 0, reply) != 0) {
        WYB_LOG_WARNING("Failed to get dolby device.");
        return kRequestFailed;
    }
    // The firmware's byte is inverted: 0 means Dolby is on and any other value that it is off.
    // setDolbyDevice writes 0 for on and 1 for off to match.
    enabled = reply[0] == 0;
    delay(kReadGap);
    return 0;
}

int RTKDeviceController::setDolbyDevice(const bool &enabled)
{
    // The version is read before the flag changes, as it has to be applied again afterwards. If it
    // cannot be read, the method ends with the Dolby flag unchanged.
    WybHDMIVersion version = WybHDMIVersion14;
    int rc = getHDMIVersion(version);
    if (rc != 0)
        return rc;
    delay(kReadGap);
    {
        // The braces end the lock before setHDMIVersion runs, since that method and the
        // getDolbyDevice call inside it take the lock themselves.
        Locked locked(m_lock.get());
        if (!locked)
            return kDeviceNotFound;
        std::uint8_t reply[ScalerChipApi::kReplySize] = {};
        const std::uint8_t byte = enabled ? 0 : 1;
        if (atRoad(sc::kSetDolbyDevice, &byte, 1, reply) != 0) {
            WYB_LOG_WARNING("Failed to set dolby device.");
            return kRequestFailed;
        }
        delay(kWriteGap);
    }
    // Applying the version again picks the default EDID table that matches the new flag.
    rc = setHDMIVersion(version);
    // At this point the new flag is already stored, so an error here means that the flag changed
    // but the matching EDID table may not have been selected. On success the chip has been told to
    // restart, as with every version change.
    if (rc != 0)
        return rc;
    delay(kWriteGap);
    return 0;
}

} // namespace WYBSDK::Device::Controller
