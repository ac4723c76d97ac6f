// Controller implementation: open/close, routing of every maker feature and the byte layouts
// of the maker's extension-unit blocks.
#include "WYBDeviceControllerImpl.h"

#include "core/SdkStatus.h"

#include "ExtensionLayout.h"
#include "WYBDeviceControllerBase.h"
#include "device/backends/DavornDeviceController.h"
#include "device/backends/DavornProDeviceController.h"
#include "device/backends/EDIDController.h"
#include "device/backends/EdidBridgeCardBackend.h"
#include "device/backends/ExtensionBlock.h"
#include "device/backends/ExtensionUnitBackend.h"
#include "device/backends/JasornBackend.h"
#include "device/backends/RTKDeviceController.h"
#include "device/backends/YadornCardBackend.h"
#include "device/backends/YadornDeviceController.h"

#include "DeviceStateParser.h"
#include "device/uvc/LinuxXUControl.h"

#include <wybplatform/Delays.h>
#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybEDIDUtility.h>
#include <wybsdk/WybHDRUtility.h>
#include <wybsdk/WybLogger.h>

#include <algorithm>
#include <cstdio>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

// IMPL_LOG picks this name up where it is expanded, so the constant has to be visible at every use
// of the macros below.
const char *const MODULE_NAME = "WYBDeviceControllerImpl";

// Like WYB_LOG, but with the operation's name given explicitly, so shared helpers log under
// the name of the feature that called them.
#define IMPL_LOG(level, function, ...)                                                           \
    do {                                                                                         \
        if (static_cast<int>(level) <= static_cast<int>(::WYBSDK::Log::Logger::getLogLevel()))              \
            ::WYBSDK::Log::Logger::writeFormatted(level, MODULE_NAME, function, __LINE__, __VA_ARGS__);    \
    } while (0)
// The level test runs before the arguments are evaluated, so a filtered message costs no
// formatting. The line number logged is that of the place using the macro, while the function name
// is the one handed in.
#define LOG_WARN(function, ...) IMPL_LOG(::WYBSDK::Log::WybLogLevel::WARNING, function, __VA_ARGS__)
#define LOG_DEBUG(function, ...) IMPL_LOG(::WYBSDK::Log::WybLogLevel::DEBUG, function, __VA_ARGS__)

using namespace Layout;

constexpr WybMediaCodec kCodecH264 = WybMediaCodec::H264;
constexpr WybMediaCodec kCodecH265 = WybMediaCodec::H265;

// The platform class is named only here; the rest of the controller works through the interface
// pointer it receives and owns.
std::unique_ptr<UVC::XUControl> createXUControl()
{
    return std::make_unique<UVC::LinuxXUControl>();
}

// Device codes of the encoder quality nibble: 0 best, 1 good, anything else normal.
WybEncodeQuality qualityFromCode(unsigned code)
{
    // Reading is tolerant: a nibble of 7 comes back as normal, and writing that quality again
    // stores 2.
    if (code == 0)
        return WybEncodeQualityBest;
    if (code == 1)
        return WybEncodeQualityGood;
    return WybEncodeQualityNormal;
}

// The reverse of qualityFromCode for the three known qualities. Any other enumeration value falls
// through to code 0, which is best.
unsigned char codeFromQuality(WybEncodeQuality quality)
{
    if (quality == WybEncodeQualityNormal)
        return 2;
    if (quality == WybEncodeQualityGood)
        return 1;
    return 0;
}

// The bit index has to be 0 to 7, as the result is cut back to one byte. With 0x05, switching bit
// 1 on gives 0x07, and switching bit 0 off gives 0x04; the other bits stay.
void setBit(unsigned char &byte, int bit, bool on)
{
    byte = static_cast<unsigned char>(on ? (byte | (1u << bit)) : (byte & ~(1u << bit)));
}

// A rectangle takes six bytes, each coordinate having 12 bits: a low byte of its own and a nibble
// in a byte shared with its partner. Bytes 0x80 0x38 0x47 give x = 0x780 = 1920 and y = 0x438 =
// 1080. The second three bytes hold width and height in the same form.
WybRect unpackRect(const unsigned char *p)
{
    WybRect rect;
    rect.x = p[0] | ((p[2] & 0x0F) << 8);
    rect.y = p[1] | ((p[2] >> 4) << 8);
    rect.width = p[3] | ((p[5] & 0x0F) << 8);
    rect.height = p[4] | ((p[5] >> 4) << 8);
    return rect;
}

// The mirror of unpackRect, with six bytes written at p. Only values from 0 to 4095 survive the 12
// bits: 5000 is 0x1388 and would be read back as 0x388 = 904.
void packRect(const WybRect &rect, unsigned char *p)
{
    p[0] = static_cast<unsigned char>(rect.x & 0xFF);
    p[1] = static_cast<unsigned char>(rect.y & 0xFF);
    // The first value of a pair goes into the low nibble and the second into the high one.
    // Swapping them would exchange the upper bits of x and y for every position above 255.
    p[2] = static_cast<unsigned char>((((rect.y >> 8) & 0x0F) << 4) | ((rect.x >> 8) & 0x0F));
    p[3] = static_cast<unsigned char>(rect.width & 0xFF);
    p[4] = static_cast<unsigned char>(rect.height & 0xFF);
    p[5] = static_cast<unsigned char>((((rect.height >> 8) & 0x0F) << 4)
                                      | ((rect.width >> 8) & 0x0F));
}

} // namespace

// Only the description of the device is stored. Until openDevice() succeeds, the feature calls
// answer kNotOpened.
WYBDeviceControllerImpl::WYBDeviceControllerImpl(const WybDevice &device) : device(device)
{
}

// The argument is not read; the controller starts with a default-constructed device description.
WYBDeviceControllerImpl::WYBDeviceControllerImpl(const char *) : device()
{
}

// This is valid for a controller that was not opened or was closed already, because releaseAll
// tests the pointers it closes through.
WYBDeviceControllerImpl::~WYBDeviceControllerImpl()
{
    closeDevice();
}

// The lock is returned by value and lives as long as the caller's variable. Its mutex is
// recursive, which the nested calls need: opening an EDID bridge calls isVRRSupported, which locks
// again and calls getAPVersion, which locks a third time.
WYBDeviceControllerImpl::CallLock WYBDeviceControllerImpl::lockCall()
{
    return CallLock(m_callMutex);
}

bool WYBDeviceControllerImpl::checkOpened(const char *function)
{
    // The model record is set before the paths are opened, so calls made during the opening itself
    // pass this test. The closing counter makes calls that were queued behind a close fail at
    // once. Callers hold the call lock, since the record is replaced and reset under it.
    if (deviceInfo && m_closing.load() == 0)
        return true;
    LOG_WARN(function, "Device is not opened");
    return false;
}

// An unsupported feature is logged at debug level, while a closed device is logged as a warning by
// checkOpened.
bool WYBDeviceControllerImpl::checkSupported(bool supported, const char *function)
{
    if (supported)
        return true;
    LOG_DEBUG(function, "Not supported.");
    return false;
}

// ---------------------------------------------------------------------------------------------
// Open and close

int WYBDeviceControllerImpl::openDevice()
{
    // Held for the whole opening, so no feature call of another thread sees a half-built set of
    // backends.
    auto lock = lockCall();
    if (deviceInfo) {
        // The first opening stays intact: tearing it down here would pull the extension unit
        // and the volume thread from under the other users of this controller.
        LOG_WARN(__func__, "WYBDevice is already opend");
        return kAlreadyOpened;
    }

    int rc = kOk;
    int vendorId = 0;
    int productId = 0;
    // The record stays local until the model is identified, so an id that cannot be parsed or a
    // model that is not known leaves the controller closed with nothing to undo.
    auto info = std::make_unique<WYBDeviceInfo>();
    const std::string id = device.id.getString();

    // The transport decides how the id text is read: vendor and product for USB and Thunderbolt,
    // vendor, device and subsystem for PCI. A parse failure keeps its own code.
    switch (device.transport) {
    case WybTransportType::USB:
    case WybTransportType::Thunderbolt:
        rc = Utility::parseVIDAndPID(id, vendorId, productId);
        if (rc != kOk)
            return rc;
        rc = WYBDeviceInfo::getWYBDevice(device.transport, vendorId, productId, *info);
        // Whatever code the lookup gives, the caller sees "not supported", which sets an unknown
        // model apart from an id that could not be parsed.
        if (rc != kOk)
            return kNotSupported;
        break;
    case WybTransportType::PCI: {
        int pciVendor = 0;
        int pciDevice = 0;
        int subsystem = 0;
        rc = Utility::parseVenAndDevAndSubsys(id, pciVendor, pciDevice, subsystem);
        if (rc != kOk)
            return rc;
        rc = WYBDeviceInfo::getWYBDevice(device.transport, pciVendor, pciDevice, subsystem, *info);
        if (rc != kOk)
            return kNotSupported;
        // A PCI card is accepted as a video source only, and two products are refused even then.
        if (device.type != WybDeviceType::VideoSource || info->product == WYBProduct::RalornD
            || info->product == WYBProduct::Tevorn)
            return kNotSupported;
        // A PCI card gets its model record but no extension unit, backend or route. Checks that
        // need only the record then work, while a supported routed feature ends at the null-object
        // test in dispatch with kNotOpened.
        deviceInfo = std::move(info);
        return kOk;
    }
    default:
        return kNotSupported;
    }

    // Has to come before openPaths, which dereferences the record and, through isVRRSupported,
    // makes calls that require an opened controller.
    deviceInfo = std::move(info);
    rc = openPaths(vendorId, productId);
    // openPaths stops at its first failure and leaves what it built so far. Releasing all of it
    // also clears the model record, so a later openDevice() starts afresh instead of answering
    // kAlreadyOpened.
    if (rc != kOk)
        releaseAll();
    return rc;
}

// Opens the main road to the device first, then builds the side controllers, chooses the backend,
// opens the side controllers and finally the volumes. On an error it returns without cleaning up,
// which is left to openDevice. The vendor and product ids are needed just for the EDID bridge.
int WYBDeviceControllerImpl::openPaths(int vendorId, int productId)
{
    const WYBDeviceInfo &info = *deviceInfo;
    int rc = kOk;
    // A serial device other than this product gets no backend. The opening can still succeed, but
    // the route then stays null and supported routed calls answer kNotOpened.
    if (device.type == WybDeviceType::Serial) {
        if (info.product == WYBProduct::Davorn) {
            backend = std::make_unique<DavornDeviceController>(info);
            rc = backend->openDevice(device);
        }
    } else if (device.type == WybDeviceType::VideoSource) {
        // The first match wins, so a model with an extension unit takes that road even if it is
        // also marked as an RTK chip. A chip backend and an extension unit are therefore not
        // created together.
        if (info.hasXU) {
            xuControl = createXUControl();
            rc = xuControl->openDevice(device);
        } else if (info.isRTKChip) {
            backend = std::make_unique<RTKDeviceController>(info);
            rc = backend->openDevice(device);
        } else if (info.product == WYBProduct::DavornPro) {
            backend = std::make_unique<DavornProDeviceController>(info);
            rc = backend->openDevice(device);
        }
    } else {
        return kNotSupported;
    }
    if (rc != kOk)
        return rc;

    // The side controllers are made before they open, so that the backend over them is chosen
    // first: opening the EDID bridge asks the firmware version through that backend.
    std::string serial;
    // The record is still needed at this point only for construction; the HID device is opened
    // further down, after the backend over it exists.
    if (info.product == WYBProduct::Yadorn)
        yadornController = std::make_unique<YadornDeviceController>(info);
    // These two product ids get the separate EDID controller. It is opened by vendor, product and
    // serial number, so an id without a readable serial number makes the whole opening fail.
    if (info.usbProductId == 0x0553 || info.usbProductId == 0x0531) {
        rc = Utility::parseDeviceSerialNumber(device.id.getString(), serial);
        if (rc != kOk)
            return rc;
        edidController = std::make_unique<EDIDController>();
    }
    chooseBackend();

    if (yadornController) {
        // A failure here undoes the extension unit as well, through openDevice: the card is not
        // left open with only one of its two roads.
        rc = yadornController->openDevice(device);
        if (rc != kOk) {
            LOG_WARN("openDevice", "Failed to open hid device");
            return rc;
        }
    }
    if (edidController) {
        // The last argument is computed before the call. For the product whose refresh support
        // depends on firmware, it reads the AP version through the route, so both the model record
        // and the route have to be set by now.
        rc = edidController->openDevice(vendorId, productId, serial, isVRRSupported());
        if (rc != kOk) {
            LOG_WARN("openDevice", "Failed to open hid device");
            return rc;
        }
    }

    // Volume control is served by an extension-unit backend only, so a model that claims it
    // without one is refused as a whole.
    if (info.supportVolumeControl && !xuBackend)
        return kNotSupported;
    // The result of opening the volumes becomes the result of the opening, so a volume failure
    // also closes the device again.
    return xuBackend ? xuBackend->openVolumes() : kOk;
}

// The one object every routed feature call goes to: a chip or serial-class backend, or the
// extension-unit road of the card's family (the multi-port card's with its HID controller).
void WYBDeviceControllerImpl::chooseBackend()
{
    const WYBDeviceInfo &info = *deviceInfo;
    if (xuControl) {
        // The order is a precedence: a side controller, if one was made, decides before the
        // product does, and the plain extension-unit backend is the last choice. The unit and the
        // side controllers are passed by reference and stay owned by this class, so they have to
        // outlive the backend; releaseAll keeps to that.
        if (yadornController)
            xuBackend = std::make_unique<YadornCardBackend>(info, *xuControl, *yadornController);
        else if (edidController)
            xuBackend = std::make_unique<EdidBridgeCardBackend>(info, *xuControl, *edidController);
        else if (info.product == WYBProduct::Jasorn)
            xuBackend = std::make_unique<JasornBackend>(info, *xuControl);
        else
            xuBackend = std::make_unique<ExtensionUnitBackend>(info, *xuControl);
        // The backend shares the controller's wait bookkeeping, so cancelWaits() and closeDevice()
        // can end a wait that takes place inside the backend.
        xuBackend->setCallWaits(&m_waits);
    }
    // A plain pointer without ownership. At most one of the two objects exists, and with neither
    // the route is null, which callers test before use.
    route = backend ? backend.get() : xuBackend.get();
}

void WYBDeviceControllerImpl::closeDevice()
{
    // Marked before the cancel: a call that enters after the cancel takes a ticket the cancel
    // does not reach, and if it got the controller before this close it would start a wait of
    // its own (seconds for a card's EDID copy) and hold the close for it. It answers as on a
    // closed controller instead.
    ++m_closing;
    // Cancelled before the lock is requested, because the call that holds the lock may be the one
    // that is waiting. With the order reversed, closing would last until that wait had run its
    // full time.
    m_waits.cancel();
    auto lock = lockCall();
    releaseAll();
    // A counter and not a flag, so that with two overlapping closes the first to finish does not
    // reopen the gate for queued calls while the second is still pending. It is lowered with the
    // lock still held, after the model record is gone.
    --m_closing;
}

// Takes no lock on purpose: the call to be cancelled may be holding it, and waiting for it would
// defeat the cancel. The device stays open.
void WYBDeviceControllerImpl::cancelWaits()
{
    m_waits.cancel();
}

// Needs the call lock, and copes with any partly opened state since it tests what it closes. The
// order matters: users go before what they use, so the extension-unit backend is destroyed ahead
// of the unit and the side controllers.
void WYBDeviceControllerImpl::releaseAll()
{
    // The route points into one of the backends destroyed below, so it is cleared first and cannot
    // dangle.
    route = nullptr;
    // Releasing the extension-unit backend stops its volume writer before the unit closes.
    xuBackend.reset();
    // The unit is closed only after its backend is gone, since the backend was built on a
    // reference to it.
    if (xuControl) {
        xuControl->closeDevice();
        xuControl.reset();
    }
    if (backend) {
        backend->closeDevice();
        backend.reset();
    }
    edidController.reset();
    deviceInfo.reset();
    // Closed last; the backend that was built on it has been destroyed at the top of this method.
    if (yadornController) {
        yadornController->closeDevice();
        yadornController.reset();
    }
}

// Answers false for a closed controller or for a version that cannot be read, so false does not
// prove that the hardware lacks the feature. It is also called from openPaths, before the opening
// is complete.
bool WYBDeviceControllerImpl::isVRRSupported()
{
    auto lock = lockCall();
    if (!deviceInfo || !deviceInfo->supportVRR)
        return false;
    // For the other products the model flag alone decides. Only this one goes on to compare its
    // firmware version.
    if (deviceInfo->product != WYBProduct::Nevorn)
        return true;
    std::string ap;
    if (getAPVersion(ap) != kOk)
        return false;
    // Variable refresh came with AP firmware 1.5.11.0.
    const int minimum[4] = {1, 5, 11, 0};
    std::vector<int> parts;
    std::size_t start = 0;
    // Splits the text at its dots. The condition admits start == size, which occurs after a
    // trailing dot: the search then finds nothing, the piece is empty and the loop ends.
    while (start <= ap.size()) {
        const std::size_t dot = ap.find('.', start);
        // Without a further dot the count is npos, which makes substr take the rest of the text.
        const std::string piece = ap.substr(start, dot == std::string::npos ? dot : dot - start);
        // Empty pieces are skipped and not counted, so "1.5.11.0." still yields four parts.
        if (!piece.empty()) {
            // Nine digits at most keep std::stoi within int, as 999999999 is below 2147483647. The
            // digit test rules out signs, spaces and letters, so the conversion cannot throw.
            if (piece.size() > 9
                || !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            parts.push_back(std::stoi(piece));
        }
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    // A text with three or five numbers has no defined order against the minimum and counts as
    // unsupported.
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (parts[i] != minimum[i])
            return parts[i] > minimum[i];
    }
    // All four parts are equal, so the minimum version itself qualifies.
    return true;
}

// ---------------------------------------------------------------------------------------------
// Block access

int WYBDeviceControllerImpl::getExtension(bool supported, int selector, int &size,
                                          unsigned char *&buffer)
{
    // Support is tested before the unit is used. The lock covers this one read; a caller that
    // reads, changes and writes back has to hold the lock around the whole sequence.
    auto lock = lockCall();
    if (!supported) {
        LOG_DEBUG("getExtension", "Not supported.");
        return kNotSupported;
    }
    return fetchExtension(xuControl.get(), selector, size, buffer);
}

// Fetches a whole block and guarantees at least `needed` bytes on success. The callers depend on
// that and index up to needed - 1 without a check of their own.
int WYBDeviceControllerImpl::readBlock(bool supported, int selector, std::size_t needed,
                                       Block &block, const char *function)
{
    int size = 0;
    unsigned char *buffer = nullptr;
    const int rc = getExtension(supported, selector, size, buffer);
    if (rc != kOk)
        return rc;
    // Handed over before the length test, so a block that turns out too short is in the caller's
    // object as well and is not left as a bare pointer.
    block.adopt(buffer, size);
    if (static_cast<std::size_t>(size) < needed) {
        LOG_WARN(function, "Extension block too short. [Selector: %d Size: %d Needed: %zu]",
                 selector, size, needed);
        return kRequestFailed;
    }
    return kOk;
}

// readBlock plus a general warning. With silentNotSupported the warning is dropped for
// kNotSupported only, so that a getter for an optional feature does not fill the log; real read
// failures are still reported.
int WYBDeviceControllerImpl::readSettings(bool supported, int selector, std::size_t needed,
                                          Block &block, bool silentNotSupported,
                                          const char *function)
{
    const int rc = readBlock(supported, selector, needed, block, function);
    if (rc != kOk && !(silentNotSupported && rc == kNotSupported))
        LOG_WARN(function, "Failed to get extension.");
    return rc;
}

int WYBDeviceControllerImpl::writeBlock(int selector, Block &block)
{
    return xuControl->setXU(selector, block.data(), block.size());
}

// The unit is dereferenced without a test. The callers here have each read a block through the
// same unit just before, under the same lock.
int WYBDeviceControllerImpl::writeChecked(int selector, Block &block, const char *failText,
                                          const char *function)
{
    return writeExtensionBlock(*xuControl, selector, block, failText, function);
}

// Asks for byte + 1 bytes so that the index is covered. With a byte of 0x0A, bit 3 reads as true
// and bit 2 as false; the caller's value is untouched on failure.
int WYBDeviceControllerImpl::readFeatureBit(bool supported, int selector, int byte, int bit,
                                            bool &value, const char *function)
{
    Block block;
    const int rc = readSettings(supported, selector, static_cast<std::size_t>(byte) + 1, block,
                                false, function);
    if (rc != kOk)
        return rc;
    value = (block[byte] >> bit) & 1;
    return kOk;
}

// The unit takes whole blocks, so one bit is changed by reading the block, altering the bit and
// writing everything back. The caller must hold the call lock throughout, or a change made by
// another thread between read and write would be lost.
int WYBDeviceControllerImpl::writeFeatureBit(bool supported, int selector, int byte, int bit,
                                             bool value, const char *failText,
                                             const char *function)
{
    Block block;
    const int rc = readSettings(supported, selector, static_cast<std::size_t>(byte) + 1, block,
                                false, function);
    if (rc != kOk)
        return rc;
    setBit(block[byte], bit, value);
    return writeChecked(selector, block, failText, function);
}

// Writes a two-byte query to the request block and reads the device's answer at once.
int WYBDeviceControllerImpl::requestAnswer(bool supported, unsigned char command,
                                           unsigned char subCommand, std::size_t needed,
                                           Block &answer, const char *queryFailText,
                                           const char *function)
{
    // Tested here because readSettings is later called with support already granted. Nothing is
    // sent to a device that lacks the feature.
    if (!supported) {
        LOG_WARN(function, "Not supported.");
        return kNotSupported;
    }
    const int rc = sendRequest(command, subCommand, needed, queryFailText, function);
    if (rc != kOk)
        return rc;
    // The answer appears in the same block the query was written to, so query and read have to
    // stay under one lock; a second query in between would replace the answer.
    return readSettings(true, kSelectorRequest, needed, answer, false, function);
}

// Sends a two-byte query without reading anything back. requestAnswer adds the reading; starting
// the colour checker uses this method alone.
int WYBDeviceControllerImpl::sendRequest(unsigned char command, unsigned char subCommand,
                                         std::size_t needed, const char *failText,
                                         const char *function)
{
    if (!xuControl) {
        LOG_WARN(function, "Device is not opened.");
        return kNotOpened;
    }
    // The device reports the size of its request block. A successful call with a size of zero,
    // below zero or above kMaxBlockLength is turned into a failure, so the allocation below stays
    // bounded.
    int size = 0;
    int rc = xuControl->getXUSize(kSelectorRequest, size);
    if (rc == kOk && (size <= 0 || size > kMaxBlockLength))
        rc = kRequestFailed;
    if (rc != kOk) {
        LOG_WARN(function, "Failed to get extension size");
        return rc;
    }
    // A request block too short for the answer would leave the device holding a query that
    // nobody reads; refuse before anything is sent.
    if (static_cast<std::size_t>(size) < std::max<std::size_t>(needed, 2)) {
        LOG_WARN(function, "Extension block too short. [Selector: %d Size: %d Needed: %zu]",
                 kSelectorRequest, size, needed);
        return kRequestFailed;
    }
    // The write covers the full block size, with zeros after the two query bytes. The size test
    // above has required at least two bytes, even for a smaller `needed`, so both assignments are
    // in range.
    std::vector<unsigned char> query(static_cast<std::size_t>(size), 0);
    query[0] = command;
    query[1] = subCommand;
    rc = xuControl->setXU(kSelectorRequest, query.data(), size);
    if (rc != kOk)
        LOG_WARN(function, "%s", failText);
    return rc;
}

// Routing of the features that one backend object serves: the chip or serial-class backend
// alone (Target::Backend), or the object chosen at open, whichever road it takes
// (Target::Chosen). A failure of the chip or serial-class backend is logged here with
// `backendFailText`, since those backends log under their own names; the other roads log
// their own failures.
template <typename Call>
int WYBDeviceControllerImpl::dispatch(Target target, const Requirement &supported,
    const char *function, Call &&call, const char *backendFailText)
{
    // Taken before the call waits for the controller, so that a cancel while it waits counts.
    const CallWaits::Ticket ticket = m_waits.enter();
    // Taken after the ticket and kept until the backend call returns, so backends run one call at
    // a time and need no lock of their own.
    auto lock = lockCall();
    // Declared after the lock, so it is destroyed before the lock is released and the next call
    // does not meet this call's ticket.
    const CallWaits::Scope scope(m_waits, ticket);
    if (!checkOpened(function))
        return kNotOpened;
    // A requirement is either a pointer to a flag of the model record or a small function over it;
    // both are evaluated on the opened model. The open test has to come first because the record
    // is dereferenced here.
    if (!checkSupported(supported(*deviceInfo), function))
        return kNotSupported;
    // With Target::Backend the object is null on an extension-unit card. Such a card then answers
    // kNotOpened for a backend-only feature, even if its flag is set.
    WYBDeviceControllerBase *object = target == Target::Backend ? backend.get() : route;
    if (!object) {
        LOG_WARN(function, "Device is not opened.");
        return kNotOpened;
    }
    const int rc = call(*object);
    // Comparing the object with the backend, and not looking at the target, keeps the rule right
    // for Target::Chosen too, where the route may or may not be the chip backend.
    if (rc != kOk && backendFailText && object == backend.get())
        LOG_WARN(function, "%s", backendFailText);
    return rc;
}

template <typename Call>
int WYBDeviceControllerImpl::backendOnly(
    const Requirement &supported, const char *function, Call &&call, const char *failText)
{
    // Without a failure text the pointer is null, and a failed call returns its code with no extra
    // warning.
    return dispatch(Target::Backend, supported, function, std::forward<Call>(call), failText);
}

// ---------------------------------------------------------------------------------------------
// Device state

int WYBDeviceControllerImpl::getDeviceState(WybDeviceStateInfo &info)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportDeviceState, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getDeviceState(info); },
        "Failed to get device state");
}

int WYBDeviceControllerImpl::tryGetDeviceState(WybDeviceStateInfo &info)
{
    // Meant for callers that must not block: if another thread is inside the controller, the
    // answer is kBusy at once. The lock stays held while getDeviceState runs, so nobody can slip
    // in between the test and the call.
    const CallLock lock(m_callMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return kBusy;
    return getDeviceState(info); // the call mutex is recursive
}

// ---------------------------------------------------------------------------------------------
// LED

int WYBDeviceControllerImpl::getLEDControlType(WybLEDControlType &type)
{
    return backendOnly(&WYBDeviceInfo::supportLEDControlType, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.getLEDControlType(type); });
}

int WYBDeviceControllerImpl::setLEDControlType(const WybLEDControlType &type)
{
    return backendOnly(&WYBDeviceInfo::supportLEDControlType, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.setLEDControlType(type); });
}

int WYBDeviceControllerImpl::getDynamicLighting(bool &enabled)
{
    return backendOnly(&WYBDeviceInfo::supportDynamicLighting, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.getDynamicLighting(enabled); });
}

int WYBDeviceControllerImpl::getSupportedLEDPattern(WybList<WybLEDPattern> &patterns)
{
    // Listing, reading and setting patterns follow the chosen route, so extension-unit cards can
    // serve them. The capability, range, colour, speed, brightness and direction calls below go to
    // the chip or serial-class backend only, although they test the same model flag.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLEDPattern, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getSupportedLEDPattern(patterns); });
}

int WYBDeviceControllerImpl::getLEDPattern(WybLEDPattern &pattern)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLEDPattern, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getLEDPattern(pattern); });
}

int WYBDeviceControllerImpl::setLEDPattern(const WybLEDPattern &pattern)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLEDPattern, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setLEDPattern(pattern); });
}

int WYBDeviceControllerImpl::getLEDPatternCapability(const WybLEDPattern &pattern, bool &color,
                                                     bool &speed, bool &brightness,
                                                     bool &direction)
{
    return backendOnly(&WYBDeviceInfo::supportLEDPattern, __func__, [&](WYBDeviceControllerBase &b) {
        return b.getLEDPatternCapability(pattern, color, speed, brightness, direction);
    });
}

int WYBDeviceControllerImpl::getLEDPatternSpeedRange(int &min, int &max, int &step)
{
    return backendOnly(&WYBDeviceInfo::supportLEDPattern, __func__, [&](WYBDeviceControllerBase &b) {
        return b.getLEDPatternSpeedRange(min, max, step);
    });
}

int WYBDeviceControllerImpl::getLEDPatternBrightnessRange(int &min, int &max, int &step)
{
    return backendOnly(&WYBDeviceInfo::supportLEDPattern, __func__, [&](WYBDeviceControllerBase &b) {
        return b.getLEDPatternBrightnessRange(min, max, step);
    });
}

int WYBDeviceControllerImpl::setLEDPatternColor(int &red, int &green, int &blue)
{
    // The three references lead to the caller's own variables, so whatever the backend changes in
    // them is visible to the caller.
    return backendOnly(&WYBDeviceInfo::supportLEDPattern, __func__, [&](WYBDeviceControllerBase &b) {
        return b.setLEDPatternColor(red, green, blue);
    });
}

int WYBDeviceControllerImpl::setLEDPatternSpeed(const int &speed)
{
    return backendOnly(&WYBDeviceInfo::supportLEDPattern, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.setLEDPatternSpeed(speed); });
}

int WYBDeviceControllerImpl::setLEDPatternBrightness(const int &brightness)
{
    return backendOnly(&WYBDeviceInfo::supportLEDPattern, __func__, [&](WYBDeviceControllerBase &b) {
        return b.setLEDPatternBrightness(brightness);
    });
}

int WYBDeviceControllerImpl::setLEDPatternDirection(const bool &direction)
{
    return backendOnly(&WYBDeviceInfo::supportLEDPattern, __func__, [&](WYBDeviceControllerBase &b) {
        return b.setLEDPatternDirection(direction);
    });
}

int WYBDeviceControllerImpl::getLED(WybLED &led)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportLED, __func__, [&](WYBDeviceControllerBase &b) {
            // The backend fills a local byte, which keeps the caller's value intact on failure. A
            // mode above kMaxLedMode is still a success, reported as WybLEDUnknown.
            unsigned char value = 0;
            const int rc = b.getLED(value);
            if (rc == kOk)
                led = value <= kMaxLedMode ? static_cast<WybLED>(value) : WybLEDUnknown;
            return rc;
        });
}

int WYBDeviceControllerImpl::setLED(const WybLED &led)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportLED, __func__, [&](WYBDeviceControllerBase &b) {
            // Sits inside the routed call, so the open and support tests come first: a bad value
            // on a closed controller answers kNotOpened, not kInvalidArgument. The test also makes
            // the cast to a byte lossless at the lower end.
            if (led < 0 || led > kMaxLedMode) {
                LOG_WARN(__func__, "Unknown LED value.");
                return kInvalidArgument;
            }
            return b.setLED(static_cast<unsigned char>(led));
        });
}

int WYBDeviceControllerImpl::getLamornLED(WybLamornLED &led)
{
    return backendOnly([](const WYBDeviceInfo &i) { return i.product == WYBProduct::Lamorn; },
        __func__,
        [&](WYBDeviceControllerBase &b) {
            // Read into a local byte so that only listed codes become enumeration values. A code
            // such as 6 yields the unknown value with kOk, because the read itself succeeded.
            unsigned char value = 0;
            const int rc = b.getLamornLED(value);
            if (rc != kOk)
                return rc;
            switch (value) {
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 12:
            case 18:
                led = static_cast<WybLamornLED>(value);
                break;
            default:
                led = WybLamornLEDUnknown;
            }
            return kOk;
        });
}

int WYBDeviceControllerImpl::getJasornSupportedLEDPattern(WybList<WybLEDPattern> &patterns)
{
    // Answered from the backend's static table, so it needs no opened device and takes no lock.
    JasornBackend::appendPatterns(patterns);
    return kOk;
}

WybLEDPattern WYBDeviceControllerImpl::getJasornLEDPattern(unsigned char value)
{
    // Together with getJasornLEDIndex this exposes the backend's own mapping between device byte
    // and pattern, so there is one place to change it. Neither touches the device.
    return JasornBackend::patternOf(value);
}

unsigned char WYBDeviceControllerImpl::getJasornLEDIndex(WybLEDPattern pattern)
{
    return JasornBackend::indexOf(pattern);
}

// ---------------------------------------------------------------------------------------------
// General settings

int WYBDeviceControllerImpl::getRTCDateTime(WybRTCDateTime &dateTime)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    // The length requested covers the six clock bytes, which lie in a row from kSettingsClock in
    // the order year to second.
    const int rc = readSettings(deviceInfo->supportRTC, kSelectorSettings, kSettingsClock + 6,
                                block, false, __func__);
    if (rc != kOk)
        return rc;
    // Every field is the plain byte from the device, so the year is in the range 0 to 255 and not
    // a full calendar year.
    dateTime.year = block[kSettingsClock];
    dateTime.month = block[kSettingsClock + 1];
    dateTime.day = block[kSettingsClock + 2];
    dateTime.hour = block[kSettingsClock + 3];
    dateTime.minute = block[kSettingsClock + 4];
    dateTime.second = block[kSettingsClock + 5];
    return kOk;
}

int WYBDeviceControllerImpl::setRTCDateTime(const WybRTCDateTime &dateTime)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportRTC, kSelectorSettings, kSettingsClock + 6,
                                block, false, __func__);
    if (rc != kOk)
        return rc;
    // The whole settings block is written back. The command byte goes with the new clock values,
    // and the bytes not named here return as they were read.
    block[kSettingsCommand1] = kCommandClock;
    const int fields[6] = {dateTime.year, dateTime.month,  dateTime.day,
                           dateTime.hour, dateTime.minute, dateTime.second};
    // Each field keeps its low eight bits: 24 stays 24, but 2024 becomes 232. The year therefore
    // has to be passed in the same one-byte form that getRTCDateTime returns.
    for (int i = 0; i < 6; ++i)
        block[kSettingsClock + i] = static_cast<unsigned char>(fields[i] & 0xFF);
    return writeChecked(kSelectorSettings, block, "Failed to set RTC.", __func__);
}

// The shared reader of the encoder qualities. The flag is a pointer to a member of the model
// record, so each feature names its own support flag, byte and half of that byte. An unsupported
// model is answered without a warning.
int WYBDeviceControllerImpl::readQuality(Flag flag, int byte, bool highNibble,
                                         WybEncodeQuality &quality, const char *function)
{
    auto lock = lockCall();
    if (!checkOpened(function))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo.get()->*flag, kSelectorSettings,
                                static_cast<std::size_t>(byte) + 1, block, true, function);
    if (rc != kOk)
        return rc;
    // With a byte of 0x12 the high nibble gives 1, good, and the low nibble gives 2, normal.
    quality = qualityFromCode(highNibble ? block[byte] >> 4 : block[byte] & 0x0F);
    return kOk;
}

// The counterpart of readQuality, as a read-modify-write under one lock. Here an unsupported model
// is logged as a warning, since a change was asked for and not made.
int WYBDeviceControllerImpl::writeQuality(Flag flag, int byte, bool highNibble,
                                          WybEncodeQuality quality, const char *failText,
                                          const char *function)
{
    auto lock = lockCall();
    if (!checkOpened(function))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo.get()->*flag, kSelectorSettings,
                                static_cast<std::size_t>(byte) + 1, block, false, function);
    if (rc != kOk)
        return rc;
    const unsigned code = codeFromQuality(quality);
    block[kSettingsCommand1] = kCommandEncoder;
    // The other nibble is kept because it can belong to another encoder: setting the high half of
    // 0x12 to best gives 0x02 and leaves the low half at 2.
    block[byte] = static_cast<unsigned char>(highNibble ? (code << 4) | (block[byte] & 0x0F)
                                                        : (block[byte] & 0xF0) | code);
    return writeChecked(kSelectorSettings, block, failText, function);
}

int WYBDeviceControllerImpl::getH264EncodingQuality(WybEncodeQuality &quality)
{
    // H.264 and MJPEG share one byte, H.264 in the high nibble and MJPEG in the low one. H.265
    // uses the high nibble of a byte of its own.
    return readQuality(&WYBDeviceInfo::supportH264Quality, kSettingsQuality, true, quality, __func__);
}

int WYBDeviceControllerImpl::setH264EncodingQuality(const WybEncodeQuality &quality)
{
    return writeQuality(&WYBDeviceInfo::supportH264Quality, kSettingsQuality, true, quality,
                        "Failed to set h264 encode quality.", __func__);
}

int WYBDeviceControllerImpl::getH265EncodingQuality(WybEncodeQuality &quality)
{
    return readQuality(&WYBDeviceInfo::supportH265Quality, kSettingsH265Quality, true, quality, __func__);
}

int WYBDeviceControllerImpl::setH265EncodingQuality(const WybEncodeQuality &quality)
{
    return writeQuality(&WYBDeviceInfo::supportH265Quality, kSettingsH265Quality, true, quality,
                        "Failed to set h265 encode quality.", __func__);
}

int WYBDeviceControllerImpl::getMJPEGEncodingQuality(WybEncodeQuality &quality)
{
    return readQuality(&WYBDeviceInfo::supportMJPEGQuality, kSettingsQuality, false, quality, __func__);
}

int WYBDeviceControllerImpl::setMJPEGEncodingQuality(const WybEncodeQuality &quality)
{
    return writeQuality(&WYBDeviceInfo::supportMJPEGQuality, kSettingsQuality, false, quality,
                        "Failed to set mjpeg encode quality.", __func__);
}

int WYBDeviceControllerImpl::getHDCPMode(bool &enabled)
{
    // The HDCP, HDR-to-SDR and HDR metadata calls can be served by either kind of backend. The
    // text at the end is logged only when the chip or serial-class backend fails.
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportHDCP, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHDCPMode(enabled); },
        "Failed to get HDCP mode");
}

int WYBDeviceControllerImpl::setHDCPMode(const bool &enabled)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportHDCP, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setHDCPMode(enabled); },
        "Failed to set HDCP mode.");
}

int WYBDeviceControllerImpl::getHDRToSDR(bool &enabled)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportHDRToSDR, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHDRToSDR(enabled); },
        "Failed to get HDR to SDR state.");
}

int WYBDeviceControllerImpl::setHDRToSDR(const bool &enabled)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportHDRToSDR, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setHDRToSDR(enabled); },
        "Failed to set HDR to SDR state.");
}

int WYBDeviceControllerImpl::getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata)
{
    // There is no separate flag for the metadata: a model that supports the HDR-to-SDR conversion
    // is taken to supply them.
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportHDRToSDR, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHDRMetadata(metadata); },
        "Failed to get HDR metadata.");
}

int WYBDeviceControllerImpl::getRecordCodec(WybMediaCodec &codec)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportRecordCodec, kSelectorCodec,
                                kCodecByte + 1, block, true, __func__);
    if (rc != kOk)
        return rc;
    // Only the value 1 means H.265; every other byte is reported as H.264.
    codec = block[kCodecByte] == 1 ? kCodecH265 : kCodecH264;
    return kOk;
}

int WYBDeviceControllerImpl::setRecordCodec(const WybMediaCodec &codec)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportRecordCodec, kSelectorCodec,
                                kCodecByte + 1, block, false, __func__);
    if (rc != kOk)
        return rc;
    // The codec is checked after the block was read but before anything is written, so an
    // unsuitable codec changes nothing on the device. An unsupported model is reported ahead of a
    // bad codec.
    if (codec == kCodecH265) {
        block[kCodecByte] = 1;
    } else if (codec == kCodecH264) {
        block[kCodecByte] = 0;
    } else {
        LOG_WARN(__func__, "Invalid record codec.");
        return kInvalidArgument;
    }
    return writeChecked(kSelectorCodec, block, "Failed to set record codec.", __func__);
}

// Despite the name, passing false stops the recording. Both directions write the same byte with
// two different codes.
int WYBDeviceControllerImpl::startRecording(const bool &start)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportRecording, kSelectorSettings,
                                kSettingsRecording + 1, block, false, __func__);
    if (rc != kOk)
        return rc;
    // This command value is shared between HDR and recording, so the recording byte is what tells
    // the device to start or stop.
    block[kSettingsCommand2] = kCommand2HdrOrRecording;
    block[kSettingsRecording] = start ? kRecordingStart : kRecordingStop;
    return writeChecked(kSelectorSettings, block, "Failed to start recording.", __func__);
}

int WYBDeviceControllerImpl::setAPControl(const bool &enabled)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportAPControl, kSelectorSettings,
                                kSettingsFlag2 + 1, block, false, __func__);
    if (rc != kOk)
        return rc;
    // Command byte and flag go out in a single write with the rest of the settings block as it was
    // just read.
    block[kSettingsCommand2] = kCommand2APControl;
    block[kSettingsFlag2] = enabled ? 1 : 0;
    return writeChecked(kSelectorSettings, block, "Failed to AP control.", __func__);
}

int WYBDeviceControllerImpl::getAPControl(bool &enabled)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportAPControl, kSelectorSettings,
                                kSettingsFlag2 + 1, block, false, __func__);
    if (rc != kOk)
        return rc;
    // Any value but 1 counts as switched off, matching the setter, which stores 1 or 0.
    enabled = block[kSettingsFlag2] == 1;
    return kOk;
}

// ---------------------------------------------------------------------------------------------
// HDMI version and USB descriptors

int WYBDeviceControllerImpl::burnUsbDescription(const WybString &path,
                                                const WybUSBDescription &description, int index)
{
    // Serial-class and chip backends only. The path, description and index are passed on
    // unchecked, so their validation belongs to the backend.
    return backendOnly(
        &WYBDeviceInfo::supportUSBDescription, __func__,
        [&](WYBDeviceControllerBase &b) { return b.burnUsbDescription(path, description, index); },
        "Failed to burn usb description.");
}

int WYBDeviceControllerImpl::getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions)
{
    // Listing the versions is limited to the chip or serial-class backend, while setting and
    // reading the current one follow the chosen route. On an extension-unit card the latter two
    // can work although the list is not available.
    return backendOnly(&WYBDeviceInfo::supportHDMIVersion, __func__, [&](WYBDeviceControllerBase &b) {
        return b.getSupportedHDMIVersion(versions);
    });
}

int WYBDeviceControllerImpl::setHDMIVersion(WybHDMIVersion version)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHDMIVersion, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setHDMIVersion(version); });
}

int WYBDeviceControllerImpl::getHDMIVersion(WybHDMIVersion &version)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHDMIVersion, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHDMIVersion(version); });
}

// ---------------------------------------------------------------------------------------------
// EDID

int WYBDeviceControllerImpl::getSupportedEDIDDetailedTimings(
    WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra)
{
    // The EDID calls differ in where they may go: the timing lists, the splitter mode, import and
    // export follow the chosen route, while the forced timing below is for the chip or
    // serial-class backend alone.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDDetailedTimings, __func__,
        [&](WYBDeviceControllerBase &b) {
            return b.getSupportedEDIDDetailedTimings(timings, extra);
        });
}

int WYBDeviceControllerImpl::restoreEDIDDetailedTimings()
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDDetailedTimings, __func__,
        [&](WYBDeviceControllerBase &b) { return b.restoreEDIDDetailedTimings(); });
}

int WYBDeviceControllerImpl::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings,
                                                    int width, int height,
                                                    WybList<WybEDIDDetailedTiming> extra)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDDetailedTimings, __func__,
        [&](WYBDeviceControllerBase &b) {
            // Passing the second list to the backend by value copies it once more, so neither
            // layer can alter what the caller holds.
            return b.setEDIDDetailedTimings(timings, width, height, extra);
        });
}

int WYBDeviceControllerImpl::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
                                                    int &width, int &height, bool &vrr,
                                                    WybList<WybEDIDDetailedTiming> &extra)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDDetailedTimings, __func__,
        [&](WYBDeviceControllerBase &b) {
            return b.getEDIDDetailedTimings(timings, width, height, vrr, extra);
        });
}

int WYBDeviceControllerImpl::setEDIDDetailedTimingForce(const WybEDIDDetailedTiming &timing)
{
    // Guarded by the same flag as the timing lists, but with a narrower target: a card on the
    // extension-unit road answers kNotOpened here even when the lists work.
    return backendOnly(&WYBDeviceInfo::supportEDIDDetailedTimings, __func__, [&](WYBDeviceControllerBase &b) {
        return b.setEDIDDetailedTimingForce(timing);
    });
}

int WYBDeviceControllerImpl::getEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing)
{
    return backendOnly(&WYBDeviceInfo::supportEDIDDetailedTimings, __func__, [&](WYBDeviceControllerBase &b) {
        return b.getEDIDDetailedTimingForce(timing);
    });
}

int WYBDeviceControllerImpl::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDSplitterMode, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getEDIDSplitterMode(mode); });
}

int WYBDeviceControllerImpl::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDSplitterMode, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setEDIDSplitterMode(mode); });
}

int WYBDeviceControllerImpl::getEDIDSize(unsigned long &size)
{
    // The size is part of exporting and shares its flag, so a model that can only import does not
    // answer it.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDExport, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getEDIDSize(size); });
}

int WYBDeviceControllerImpl::importEDID(unsigned char *buffer, unsigned long size)
{
    // Buffer and size are forwarded as given. The buffer stays the caller's and must remain valid
    // until the call returns; the lambda holds references, which is fine because it runs before
    // dispatch returns.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDImport, __func__,
        [&](WYBDeviceControllerBase &b) { return b.importEDID(buffer, size); });
}

int WYBDeviceControllerImpl::exportEDID(unsigned char *buffer, unsigned long size)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportEDIDExport, __func__,
        [&](WYBDeviceControllerBase &b) { return b.exportEDID(buffer, size); });
}

// ---------------------------------------------------------------------------------------------
// Firmware versions

// A text is read once and then answered from the cache, which outlives reopening.
int WYBDeviceControllerImpl::readVersionText(std::string Version::*cache, Requirement requirement,
    std::string &out, const char *failText, const char *function)
{
    // Unlike the routed features this does not pass through dispatch, because a cached text must
    // be found before a backend is needed. The same order of tests is kept: opened, supported,
    // then route.
    auto lock = lockCall();
    if (!checkOpened(function))
        return kNotOpened;
    if (!checkSupported(requirement(*deviceInfo), function))
        return kNotSupported;
    std::string &text = version.*cache;
    // An empty cache entry means that the text is still unknown. As this follows the open test, a
    // closed controller answers kNotOpened even for a version it has already read.
    if (!text.empty()) {
        out = text;
        return kOk;
    }
    if (!route) {
        LOG_WARN(function, "Device is not opened.");
        return kNotOpened;
    }
    // The backend receives the entire cache, so one read may fill several texts and spare later
    // calls the device. `text` refers to the entry being filled, which is why it can be copied out
    // right after. A failure is logged by the backend and tried again on the next call.
    const int rc = route->readVersion(cache, version, failText, function);
    if (rc != kOk)
        return rc;
    out = text;
    return kOk;
}

int WYBDeviceControllerImpl::getMainVersion(std::string &text)
{
    // The member pointer names the cache entry and, inside readVersion, also selects the getter,
    // so the two cannot drift apart.
    return readVersionText(&Version::main, &WYBDeviceInfo::supportMainVersion, text,
        "Failed to get main version", __func__);
}

int WYBDeviceControllerImpl::getSubVersion(std::string &text)
{
    return readVersionText(&Version::sub, &WYBDeviceInfo::supportSubVersion, text,
        "Failed to get sub version", __func__);
}

int WYBDeviceControllerImpl::getThirdVersion(std::string &text)
{
    // A recorded length of zero means that the model has no such text, so the length doubles as
    // the support flag. The fourth version follows the same rule.
    return readVersionText(
        &Version::third, [](const WYBDeviceInfo &i) { return i.thirdVersionLength != 0; }, text,
        "Failed to get third version", __func__);
}

int WYBDeviceControllerImpl::getFourthVersion(std::string &text)
{
    return readVersionText(
        &Version::fourth, [](const WYBDeviceInfo &i) { return i.fourthVersionLength != 0; }, text,
        "Failed to get fourth version", __func__);
}

int WYBDeviceControllerImpl::getAPVersion(std::string &text)
{
    // isVRRSupported depends on this text, also during opening, and profits from the cache when
    // called repeatedly.
    return readVersionText(
        &Version::ap, &WYBDeviceInfo::supportAPVersion, text, "Failed to get ap version", __func__);
}

int WYBDeviceControllerImpl::getDriverVersion(std::string &text)
{
    return readVersionText(&Version::driver, &WYBDeviceInfo::supportDriverVersion, text,
        "Failed to get driver version", __func__);
}

// ---------------------------------------------------------------------------------------------
// Audio

int WYBDeviceControllerImpl::getHDMIVolumeRange(int &min, int &max, int &step)
{
    // The volume calls come in groups of range, level and mute for each input or output. Range and
    // level share one support flag, and mute has its own, so a model may offer a volume without a
    // mute.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHDMIVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHDMIVolumeRange(min, max, step); });
}

int WYBDeviceControllerImpl::getLineInVolumeRange(int &min, int &max, int &step)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLineInVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getLineInVolumeRange(min, max, step); });
}

int WYBDeviceControllerImpl::getMicVolumeRange(int &min, int &max, int &step)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportMicVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getMicVolumeRange(min, max, step); });
}

int WYBDeviceControllerImpl::getHeadphoneVolumeRange(int &min, int &max, int &step)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHeadphoneVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHeadphoneVolumeRange(min, max, step); });
}

int WYBDeviceControllerImpl::getHDMIVolume(int &volume)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHDMIVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHDMIVolume(volume); });
}

int WYBDeviceControllerImpl::setHDMIVolume(const int &volume)
{
    // The value is passed on without a range check here; callers should keep to the limits that
    // getHDMIVolumeRange reports.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHDMIVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setHDMIVolume(volume); });
}

int WYBDeviceControllerImpl::getLineInVolume(int &volume)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLineInVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getLineInVolume(volume); });
}

int WYBDeviceControllerImpl::setLineInVolume(const int &volume)
{
    // Line-in has its own flag, so a model may accept this call and still refuse the HDMI,
    // microphone or headphone volume.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLineInVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setLineInVolume(volume); });
}

int WYBDeviceControllerImpl::getMicVolume(int &volume)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportMicVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getMicVolume(volume); });
}

int WYBDeviceControllerImpl::setMicVolume(const int &volume)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportMicVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setMicVolume(volume); });
}

int WYBDeviceControllerImpl::getHeadphoneVolume(int &volume)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHeadphoneVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHeadphoneVolume(volume); });
}

int WYBDeviceControllerImpl::setHeadphoneVolume(const int &volume)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHeadphoneVolume, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setHeadphoneVolume(volume); });
}

int WYBDeviceControllerImpl::getHDMIVolumeMute(bool &mute)
{
    // Tested against the mute flag and not the volume flag, so success of getHDMIVolume says
    // nothing about this call.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHDMIVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHDMIVolumeMute(mute); });
}

int WYBDeviceControllerImpl::setHDMIVolumeMute(const bool &mute)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHDMIVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setHDMIVolumeMute(mute); });
}

int WYBDeviceControllerImpl::getLineInVolumeMute(bool &mute)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLineInVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getLineInVolumeMute(mute); });
}

int WYBDeviceControllerImpl::setLineInVolumeMute(const bool &computerMute,
                                                 const bool &headphoneMute)
{
    // Two states are set at once, for the computer and for the headphones, while
    // getLineInVolumeMute reads back a single one.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportLineInVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) {
            return b.setLineInVolumeMute(computerMute, headphoneMute);
        });
}

int WYBDeviceControllerImpl::getMicVolumeMute(bool &mute)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportMicVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getMicVolumeMute(mute); });
}

int WYBDeviceControllerImpl::setMicVolumeMute(const bool &mute)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportMicVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setMicVolumeMute(mute); });
}

int WYBDeviceControllerImpl::getHeadphoneVolumeMute(bool &mute)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHeadphoneVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getHeadphoneVolumeMute(mute); });
}

int WYBDeviceControllerImpl::setHeadphoneVolumeMute(const bool &mute)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportHeadphoneVolumeMute, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setHeadphoneVolumeMute(mute); });
}

// ---------------------------------------------------------------------------------------------
// Colour range, noise reduction, preview and video information

int WYBDeviceControllerImpl::getColorRange(WybColorRange &range)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportColorRange, kSelectorColorRange, 1, block, true,
                                __func__);
    if (rc != kOk)
        return rc;
    // Values 0 and 1 are cast directly; all larger ones are folded into WybColorRange2, so the
    // caller always gets a defined enumerator.
    range = block[0] <= 1 ? static_cast<WybColorRange>(block[0]) : WybColorRange2;
    return kOk;
}

int WYBDeviceControllerImpl::setColorRange(const WybColorRange &range)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportColorRange, kSelectorColorRange, 1, block,
                                false, __func__);
    if (rc != kOk)
        return rc;
    // Applies the same folding as the getter: anything other than 0 or 1 is sent as 2.
    const unsigned char value = range == 0 || range == 1 ? static_cast<unsigned char>(range) : 2;
    // An unchanged value is not written, which spares the device a needless setting; the call
    // still reports success.
    if (block[0] == value)
        return kOk;
    block[0] = value;
    return writeChecked(kSelectorColorRange, block, "Failed to set color range.", __func__);
}

int WYBDeviceControllerImpl::getHoleskNoiseReductionMode(WybHoleskNR &mode)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->product == WYBProduct::Holesk, kSelectorNoiseReduction,
                                1, block, false, __func__);
    if (rc != kOk)
        return rc;
    // Modes 0 to 2 pass through and larger bytes become the last mode, the same limit the setter
    // uses.
    mode = block[0] <= 2 ? static_cast<WybHoleskNR>(block[0]) : WybHoleskNR3;
    return kOk;
}

int WYBDeviceControllerImpl::setHoleskNoiseReductionMode(const WybHoleskNR &mode)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->product == WYBProduct::Holesk, kSelectorNoiseReduction,
                                1, block, false, __func__);
    if (rc != kOk)
        return rc;
    // The cast to unsigned makes one comparison cover both ends: -1 turns into 4294967295 and is
    // stored as 3, like any value above 3.
    const unsigned char value =
        static_cast<uint32_t>(mode) >= 3 ? 3 : static_cast<unsigned char>(mode);
    if (block[0] == value)
        return kOk;
    block[0] = value;
    return writeChecked(kSelectorNoiseReduction, block, "Failed to set noise reduction mode.",
                        __func__);
}

int WYBDeviceControllerImpl::getPreviewState(bool &streaming)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportPreviewState, kSelectorPreview, 1, block, false,
                                __func__);
    if (rc != kOk)
        return rc;
    // Any non-zero byte means that the preview is running; getVideoInfo uses the same byte to
    // decide whether there is anything to decode.
    streaming = block[0] != 0;
    return kOk;
}

int WYBDeviceControllerImpl::getVideoInfo(WybVideoFormat &format, WybResolution &resolution,
                                          WybFrameRate &frameRate)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    int rc = readSettings(deviceInfo->supportVideoInfo, kSelectorPreview, 3, block, false,
                          __func__);
    if (rc != kOk)
        return rc;
    // With no stream the following bytes are not decoded, and the outputs stay as the caller
    // passed them.
    if (block[0] == 0)
        return kNoVideo;
    // Byte 1 carries the format; byte 2 carries resolution and frame rate in its two halves.
    // Outputs are filled one after another, so a frame rate that cannot be decoded returns
    // kDecodeFailed with format and resolution already set.
    if (parseVideoInfo(block[1], format) != kOk) {
        LOG_WARN(__func__, "Failed to get video format.");
        return kDecodeFailed;
    }
    if (parseVideoInfo(block[2], resolution) != kOk) {
        LOG_WARN(__func__, "Failed to get video resolution.");
        return kDecodeFailed;
    }
    if (parseVideoInfo(block[2], frameRate) != kOk) {
        LOG_WARN(__func__, "Failed to get video frame rate.");
        return kDecodeFailed;
    }
    return kOk;
}

int WYBDeviceControllerImpl::parseVideoInfo(unsigned char value, WybVideoFormat &format)
{
    // The overloads of parseVideoInfo differ only in the type of their output, which selects the
    // bits used. Here it is the low three, so a byte that carries other flags above them can be
    // passed whole, as getKrestelStatus does.
    const unsigned code = value & 0x07;
    if (code >= std::size(kVideoFormats)) {
        LOG_WARN(__func__, "Failed to get video format. [Value: %d]", static_cast<int>(code));
        return kDecodeFailed;
    }
    format = static_cast<WybVideoFormat>(kVideoFormats[code]);
    return kOk;
}

int WYBDeviceControllerImpl::parseVideoInfo(unsigned char value, WybResolution &resolution)
{
    // The high nibble is the index into the resolution table: a byte of 0x23 selects entry 2 here
    // and entry 3 of the frame rates. The bound is tested first, since a nibble can reach 15
    // whatever the table's length.
    const unsigned code = value >> 4;
    if (code >= std::size(kVideoResolutions)) {
        LOG_WARN(__func__, "Failed to get video resolution. [Value: %d]", static_cast<int>(code));
        return kDecodeFailed;
    }
    resolution = WybResolution(kVideoResolutions[code][0], kVideoResolutions[code][1]);
    return kOk;
}

int WYBDeviceControllerImpl::parseVideoInfo(unsigned char value, WybFrameRate &frameRate)
{
    const unsigned code = value & 0x0F;
    if (code >= std::size(kVideoFrameRates)) {
        LOG_WARN(__func__, "Failed to get video frame rate. [Value: %d]", static_cast<int>(code));
        return kDecodeFailed;
    }
    // The table holds whole frames per second, expressed as a fraction with denominator 1.
    frameRate = WybFrameRate(kVideoFrameRates[code], 1u);
    return kOk;
}

// ---------------------------------------------------------------------------------------------
// Camera features

int WYBDeviceControllerImpl::cameraBitGet(Flag flag, int selector, int byte, int bit,
                                          bool &value, const char *function)
{
    // The lock is taken here and covers the nested read. All single-bit camera features go through
    // this method and cameraBitSet, and differ only in flag, selector, byte and bit.
    auto lock = lockCall();
    if (!checkOpened(function))
        return kNotOpened;
    return readFeatureBit(deviceInfo.get()->*flag, selector, byte, bit, value, function);
}

int WYBDeviceControllerImpl::cameraBitSet(Flag flag, int selector, int byte, int bit,
                                          bool value, const char *failText, const char *function)
{
    // Held from the read to the write inside writeFeatureBit, so two threads that switch different
    // bits of one byte cannot undo each other.
    auto lock = lockCall();
    if (!checkOpened(function))
        return kNotOpened;
    return writeFeatureBit(deviceInfo.get()->*flag, selector, byte, bit, value, failText, function);
}

int WYBDeviceControllerImpl::getAutoFramingMode(bool &enabled)
{
    // Auto framing, its on-screen display, HDR, 3D noise reduction and face focus are separate
    // bits of byte 0 in the camera block. Using the same bit constant in getter and setter is what
    // keeps the pairs consistent.
    return cameraBitGet(&WYBDeviceInfo::supportAutoFraming, kSelectorCamera, 0, kCameraAutoFramingBit,
                        enabled, __func__);
}

int WYBDeviceControllerImpl::setAutoFramingMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportAutoFraming, kSelectorCamera, 0, kCameraAutoFramingBit,
                        enabled, "Failed to set auto framing mode.", __func__);
}

int WYBDeviceControllerImpl::getAutoFramingStatus(WybAFStatus &status)
{
    // The status has a block of its own, where bit 0 of byte 0 tells running from paused. The
    // local flag keeps the caller's status unchanged if the read fails.
    bool running = false;
    const int rc = cameraBitGet(&WYBDeviceInfo::supportAutoFraming, kSelectorFramingStatus, 0, 0, running,
                                __func__);
    if (rc == kOk)
        status = running ? WybAFStatusRunning : WybAFStatusPaused;
    return rc;
}

int WYBDeviceControllerImpl::setAutoFramingStatus(const WybAFStatus &status)
{
    // Any non-zero status sets the bit, and zero clears it.
    return cameraBitSet(&WYBDeviceInfo::supportAutoFraming, kSelectorFramingStatus, 0, 0, status != 0,
                        "Failed to set auto framing mode status.", __func__);
}

int WYBDeviceControllerImpl::getAutoFramingOSDMode(bool &enabled)
{
    return cameraBitGet(&WYBDeviceInfo::supportAutoFraming, kSelectorCamera, 0, kCameraOsdBit, enabled,
                        __func__);
}

int WYBDeviceControllerImpl::setAutoFramingOSDMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportAutoFraming, kSelectorCamera, 0, kCameraOsdBit, enabled,
                        "Failed to set auto framing osd mode.", __func__);
}

int WYBDeviceControllerImpl::getAutoFramingSensitivity(WybAFSensitivity &sensitivity)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    // The sensitivity lies in a byte of its own, so the full camera block is required and not just
    // byte 0.
    const int rc = readSettings(deviceInfo->supportAutoFraming, kSelectorCamera,
                                kCameraBlockLength, block, false, __func__);
    if (rc != kOk)
        return rc;
    const unsigned char value = block[kCameraSensitivity];
    // Values 0 to 4 are passed on and anything above is reported as 5, which keeps the result
    // within 0 to 5.
    sensitivity = static_cast<WybAFSensitivity>(value <= 4 ? value : 5);
    return kOk;
}

int WYBDeviceControllerImpl::setAutoFramingSensitivity(const WybAFSensitivity &sensitivity)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportAutoFraming, kSelectorCamera,
                                kCameraBlockLength, block, false, __func__);
    if (rc != kOk)
        return rc;
    // Levels from 3 upwards are accepted only on models with the Krestel status feature. The test
    // stands before the write, so a refused level changes nothing on the device.
    if (!deviceInfo->supportKrestelStatus && sensitivity >= 3) {
        LOG_WARN(__func__, "Sensitivity is not supported");
        return kInvalidArgument;
    }
    if (sensitivity >= 0 && sensitivity <= 5)
        block[kCameraSensitivity] = static_cast<unsigned char>(sensitivity);
    return writeChecked(kSelectorCamera, block, "Failed to set auto framing sensitivity.",
                        __func__);
}

int WYBDeviceControllerImpl::getHDRMode(bool &enabled)
{
    // HDR mode has its own support flag although its bit shares byte 0 with auto framing; a model
    // may offer one without the other.
    return cameraBitGet(&WYBDeviceInfo::supportHDRMode, kSelectorCamera, 0, kCameraHdrBit, enabled,
                        __func__);
}

int WYBDeviceControllerImpl::setHDRMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportHDRMode, kSelectorCamera, 0, kCameraHdrBit, enabled,
                        "Failed to set hdr mode.", __func__);
}

int WYBDeviceControllerImpl::get3DNRMode(bool &enabled)
{
    return cameraBitGet(&WYBDeviceInfo::support3DNR, kSelectorCamera, 0, kCamera3dnrBit, enabled, __func__);
}

int WYBDeviceControllerImpl::set3DNRMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::support3DNR, kSelectorCamera, 0, kCamera3dnrBit, enabled,
                        "Failed to set 3d noise reduction mode.", __func__);
}

int WYBDeviceControllerImpl::getFaceAutoFocusMode(bool &enabled)
{
    return cameraBitGet(&WYBDeviceInfo::supportFaceAutoFocus, kSelectorCamera, 0, kCameraFaceFocusBit,
                        enabled, __func__);
}

int WYBDeviceControllerImpl::setFaceAutoFocusMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportFaceAutoFocus, kSelectorCamera, 0, kCameraFaceFocusBit,
                        enabled, "Failed to set face auto focus mode.", __func__);
}

int WYBDeviceControllerImpl::getActiveNoiseReductionMode(bool &enabled)
{
    // Active noise reduction, both mirror modes and beamforming share one byte, which despite its
    // name holds picture bits too. Writing one of them keeps the others, because the byte is read
    // first.
    return cameraBitGet(&WYBDeviceInfo::supportActiveNoiseReduction, kSelectorCamera, kCameraAudioByte,
                        kCameraAnrBit, enabled, __func__);
}

int WYBDeviceControllerImpl::setActiveNoiseReductionMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportActiveNoiseReduction, kSelectorCamera, kCameraAudioByte,
                        kCameraAnrBit, enabled, "Failed to set active noise reduction mode.",
                        __func__);
}

int WYBDeviceControllerImpl::getHorizontalMirrorMode(bool &enabled)
{
    // The two mirror directions have separate flags and bits, so they can be combined freely.
    return cameraBitGet(&WYBDeviceInfo::supportHorizontalMirror, kSelectorCamera, kCameraAudioByte,
                        kCameraHMirrorBit, enabled, __func__);
}

int WYBDeviceControllerImpl::setHorizontalMirrorMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportHorizontalMirror, kSelectorCamera, kCameraAudioByte,
                        kCameraHMirrorBit, enabled, "Failed to set horizontal mirror mode.",
                        __func__);
}

int WYBDeviceControllerImpl::getVerticalMirrorMode(bool &enabled)
{
    return cameraBitGet(&WYBDeviceInfo::supportVerticalMirror, kSelectorCamera, kCameraAudioByte,
                        kCameraVMirrorBit, enabled, __func__);
}

int WYBDeviceControllerImpl::setVerticalMirrorMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportVerticalMirror, kSelectorCamera, kCameraAudioByte,
                        kCameraVMirrorBit, enabled, "Failed to set vertical mirror mode.",
                        __func__);
}

int WYBDeviceControllerImpl::getAutoFramingLastPausedPosition(WybRect &rect)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    // One framing query returns both rectangles, the current and the last paused one; this method
    // and getAutoFramingPosition differ only in the offset they unpack.
    const int rc = requestAnswer(deviceInfo->supportAutoFramingPosition, kRequestQuery,
                                 kQueryFraming, kFramingAnswerLength, answer,
                                 "Failed to set Auto framing query flag", __func__);
    if (rc != kOk)
        return rc;
    // Six bytes are read from this offset. The answer length required above has to cover them,
    // because unpackRect does no bounds check.
    rect = unpackRect(&answer[kFramingPausedRect]);
    return kOk;
}

int WYBDeviceControllerImpl::getAutoFramingPosition(WybRect &rect)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    const int rc = requestAnswer(deviceInfo->supportAutoFramingPosition, kRequestQuery,
                                 kQueryFraming, kFramingAnswerLength, answer,
                                 "Failed to set Auto framing query flag", __func__);
    if (rc != kOk)
        return rc;
    rect = unpackRect(&answer[kFramingCurrentRect]);
    return kOk;
}

int WYBDeviceControllerImpl::setAutoFramingPosition(const WybRect &rect)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    // The current answer is fetched first even though a new position is to be set: it serves as
    // the template for the change command, so fields not touched here are sent back unaltered.
    const int rc = requestAnswer(deviceInfo->supportAutoFramingPosition, kRequestQuery,
                                 kQueryFraming, kFramingAnswerLength, answer,
                                 "Failed to set Auto framing query flag", __func__);
    if (rc != kOk)
        return rc;
    // Replacing byte 0 turns the device's answer into a change command for the same block. Only
    // the current rectangle is overwritten, and each coordinate is cut to 12 bits by packRect.
    answer[0] = kChangeFraming;
    packRect(rect, &answer[kFramingCurrentRect]);
    return writeChecked(kSelectorRequest, answer, "Failed to set auto framing parameters.",
                        __func__);
}

int WYBDeviceControllerImpl::getAWBParameters(int &first, int &second)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    const int rc = requestAnswer(deviceInfo->supportAWBParameters, kRequestQuery, kQueryAwb,
                                 kAwbAnswerLength, answer, "Failed to set AWB query flag",
                                 __func__);
    if (rc != kOk)
        return rc;
    // Each parameter is a single byte, so both results lie between 0 and 255.
    first = answer[kAwbFirst];
    second = answer[kAwbSecond];
    return kOk;
}

int WYBDeviceControllerImpl::setAWBParameters(const int &first, const int &second)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    const int rc = requestAnswer(deviceInfo->supportAWBParameters, kRequestQuery, kQueryAwb,
                                 kAwbAnswerLength, answer, "Failed to set AWB query flag",
                                 __func__);
    if (rc != kOk)
        return rc;
    // As with the framing position, the answer just read becomes the change command. Only the low
    // eight bits of each parameter are stored, so 256 would arrive as 0.
    answer[0] = kChangeAwb;
    answer[kAwbSecond] = static_cast<unsigned char>(second & 0xFF);
    answer[kAwbFirst] = static_cast<unsigned char>(first & 0xFF);
    return writeChecked(kSelectorRequest, answer, "Failed to set AWB parameters.", __func__);
}

int WYBDeviceControllerImpl::getAINRLevelRange(WybSettingRange<int> &range)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    if (!deviceInfo->supportAINRLevel) {
        LOG_WARN(__func__, "Not supported.");
        return kNotSupported;
    }
    // Fixed limits, not read from the device: levels 0 to 8 in steps of 1, with 5 as the default.
    // An opened controller is still required, because support depends on the model.
    range.min = 0;
    range.max = 8;
    range.defaultValue = 5;
    range.step = 1;
    return kOk;
}

int WYBDeviceControllerImpl::getAINRLevel(int &level)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    const int rc = requestAnswer(deviceInfo->supportAINRLevel, kRequestQuery, kQueryAinr,
                                 kAinrAnswerLength, answer, "Failed to set AINR query flag",
                                 __func__);
    if (rc != kOk)
        return rc;
    // The byte is returned as it stands and is not compared with the limits of getAINRLevelRange.
    level = answer[kAinrLevel];
    return kOk;
}

int WYBDeviceControllerImpl::setAINRLevel(const int &level)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    const int rc = requestAnswer(deviceInfo->supportAINRLevel, kRequestQuery, kQueryAinr,
                                 kAinrAnswerLength, answer, "Failed to set AINR query flag",
                                 __func__);
    if (rc != kOk)
        return rc;
    answer[0] = kChangeAinr;
    // The level is cut to one byte and not checked against the range, so callers should first keep
    // it within 0 to 8.
    answer[kAinrLevel] = static_cast<unsigned char>(level & 0xFF);
    return writeChecked(kSelectorRequest, answer, "Failed to set AI NR level.", __func__);
}

// ---------------------------------------------------------------------------------------------
// Microphone, colour checker, link and maintenance

int WYBDeviceControllerImpl::getBeamformingMode(bool &enabled)
{
    // Beamforming is a microphone setting but lives in the camera block, in the byte it shares
    // with noise reduction and the mirror bits.
    return cameraBitGet(&WYBDeviceInfo::supportBeamforming, kSelectorCamera, kCameraAudioByte,
                        kCameraBeamformingBit, enabled, __func__);
}

int WYBDeviceControllerImpl::setBeamformingMode(const bool &enabled)
{
    return cameraBitSet(&WYBDeviceInfo::supportBeamforming, kSelectorCamera, kCameraAudioByte,
                        kCameraBeamformingBit, enabled, "Failed to set beamforming mode.",
                        __func__);
}

int WYBDeviceControllerImpl::getWBStatus(WybWBStatus &status, int &value)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    const int rc = requestAnswer(deviceInfo->supportWBStatus, kRequestStatus, kStatusWhiteBalance,
                                 kStatusAnswerLength, answer, "Failed to set xu", __func__);
    if (rc != kOk)
        return rc;
    // Any non-zero first byte selects the second status value, and the number is returned in
    // either case.
    status = answer[0] != 0 ? WybWBStatus1 : WybWBStatus0;
    // The number is sent low byte first: 0x88 followed by 0x13 gives 0x1388 = 5000.
    value = answer[1] | (answer[2] << 8);
    return kOk;
}

int WYBDeviceControllerImpl::startColorCheckerAWB()
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    // Tested explicitly because sendRequest knows nothing about model flags; requestAnswer would
    // otherwise do this.
    if (!deviceInfo->supportWBStatus) {
        LOG_WARN(__func__, "Not supported.");
        return kNotSupported;
    }
    // Only starts the process and returns without an answer; the outcome is asked for with
    // getColorCheckerAWBStatus. The 2 is the length of the query itself.
    return sendRequest(kRequestStart, kStartColorChecker, 2, "Failed to set xu", __func__);
}

int WYBDeviceControllerImpl::getColorCheckerAWBStatus(WybColorCheckerAWBStatus &status, int &value)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block answer;
    const int rc = requestAnswer(deviceInfo->supportWBStatus, kRequestStatus, kStatusColorChecker,
                                 kStatusAnswerLength, answer, "Failed to set xu", __func__);
    if (rc != kOk)
        return rc;
    // The number is used only when the first byte is exactly 1. Otherwise it is set to 0, so the
    // caller does not see bytes that have no meaning in that state.
    if (answer[0] == 1) {
        status = WybColorCheckerAWBStatus1;
        value = answer[1] | (answer[2] << 8);
    } else {
        status = WybColorCheckerAWBStatus0;
        value = 0;
    }
    return kOk;
}

int WYBDeviceControllerImpl::getLinkMode(WybLinkMode &mode)
{
    // Follows the chosen route, so a chip backend or an extension-unit card can answer; a failure
    // of the former is logged here.
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportLinkMode, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getLinkMode(mode); },
        "Failed to get link mode.");
}

int WYBDeviceControllerImpl::setLinkMode(const WybLinkMode &mode)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportLinkMode, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setLinkMode(mode); },
        "Failed to set link mode.");
}

int WYBDeviceControllerImpl::getKrestelStatus(WybKrestelStatus &status)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportKrestelStatus, kSelectorKrestel,
                                kKrestelBlockLength, block, false, __func__);
    if (rc != kOk)
        return rc;
    // Eight 12-bit values are packed as four pairs of three bytes. Bytes 0x10 0x20 0x31 give 0x110
    // = 272 for the first value and 0x320 = 800 for the second: its upper bits are the high
    // nibble, already worth 16 each, times 16 again.
    for (int pair = 0; pair < 4; ++pair) {
        const unsigned char *p = &block[pair * 3];
        status.pairValues[pair * 2] = p[0] + 256 * (p[2] & 0x0F);
        status.pairValues[pair * 2 + 1] = p[1] + 16 * (p[2] & 0xF0);
    }
    // One byte holds the video format in its low three bits, the presence of video in bit 3, and a
    // flag and a mode in bits 4 and 5.
    const unsigned char flags = block[kKrestelFlags];
    status.statusFlag = (flags >> 4) & 1;
    status.statusMode = (flags >> 5) & 1;
    status.videoPresent = (flags >> 3) & 1;
    if (status.videoPresent) {
        // A code outside a table leaves that field as the caller held it.
        (void)parseVideoInfo(flags, status.videoFormat);
        (void)parseVideoInfo(block[kKrestelVideo], status.resolution);
        (void)parseVideoInfo(block[kKrestelVideo], status.frameRate);
    } else {
        // Without video the three fields are set to zero values, so the caller does not keep
        // details of an earlier stream. The frame rate is 0 over 1, which avoids a zero
        // denominator.
        status.videoFormat = static_cast<WybVideoFormat>(0);
        status.resolution = WybResolution(0, 0);
        status.frameRate = WybFrameRate(0u, 1u);
    }
    return kOk;
}

int WYBDeviceControllerImpl::factoryReset()
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readSettings(deviceInfo->supportFactoryReset, kSelectorCamera, 1, block, false,
                                __func__);
    if (rc != kOk)
        return rc;
    // The block is read first because it is written back whole; only byte 0 is changed.
    block[0] = 1;
    return writeChecked(kSelectorCamera, block, "Failed to do factory reset.", __func__);
}

// ---------------------------------------------------------------------------------------------
// Debug channel and card options

int WYBDeviceControllerImpl::getDebugState(bool &enabled)
{
    // The debug state is routed to a backend, while debug level and debug connect below are bytes
    // of the settings block that this class reads and writes itself.
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportDebugState, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getDebugState(enabled); },
        "Failed to get debug state.");
}

int WYBDeviceControllerImpl::setDebugState(const bool &enabled)
{
    return dispatch(
        Target::Chosen, &WYBDeviceInfo::supportDebugState, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setDebugState(enabled); },
        "Failed to set debug state.");
}

int WYBDeviceControllerImpl::getDebugLevel(WybDebugLevel &level)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    // Uses readBlock and not readSettings, so the general failure message appears at debug level
    // instead of as a warning.
    const int rc = readBlock(deviceInfo->supportDebugLevel, kSelectorSettings, kSettingsDebug + 1,
                             block, __func__);
    if (rc != kOk) {
        LOG_DEBUG(__func__, "Failed to get extension.");
        return rc;
    }
    // The high nibble holds the level, with 1 and 2 as the known codes. For any other code the
    // caller's variable keeps its value although kOk is returned, so it should be initialised
    // beforehand.
    const unsigned code = block[kSettingsDebug] >> 4;
    if (code == 1)
        level = WybDebugLevel0;
    else if (code == 2)
        level = WybDebugLevel1;
    return kOk;
}

int WYBDeviceControllerImpl::setDebugLevel(const WybDebugLevel &level)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readBlock(deviceInfo->supportDebugLevel, kSelectorSettings, kSettingsDebug + 1,
                             block, __func__);
    if (rc != kOk) {
        LOG_DEBUG(__func__, "Failed to get extension.");
        return rc;
    }
    // The reverse of the getter: the two known levels become 1 and 2, and every other level is
    // stored as 0.
    const unsigned code = level == WybDebugLevel0 ? 1 : level == WybDebugLevel1 ? 2 : 0;
    // The low nibble of the byte is kept: changing 0x15 to the second level gives 0x25.
    block[kSettingsDebug] = static_cast<unsigned char>((code << 4) | (block[kSettingsDebug] & 0x0F));
    block[kSettingsCommand3] = kCommand3Debug;
    return writeChecked(kSelectorSettings, block, "Failed to set debug level.", __func__);
}

int WYBDeviceControllerImpl::getDebugConnect(bool &connected)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readBlock(deviceInfo->supportDebugConnect, kSelectorSettings,
                             kSettingsDebugConnect + 1, block, __func__);
    if (rc != kOk) {
        LOG_DEBUG(__func__, "Failed to get extension.");
        return rc;
    }
    // Only the value 1 counts as connected, as written by setDebugConnect.
    connected = block[kSettingsDebugConnect] == 1;
    return kOk;
}

int WYBDeviceControllerImpl::setDebugConnect(const bool &connected)
{
    auto lock = lockCall();
    if (!checkOpened(__func__))
        return kNotOpened;
    Block block;
    const int rc = readBlock(deviceInfo->supportDebugConnect, kSelectorSettings,
                             kSettingsDebugConnect + 1, block, __func__);
    if (rc != kOk) {
        LOG_DEBUG(__func__, "Failed to get extension.");
        return rc;
    }
    // Debug connect and debug level use the same command byte with different codes, so each write
    // concerns one of them; a combined change takes two calls.
    block[kSettingsCommand3] = kCommand3DebugConnect;
    block[kSettingsDebugConnect] = connected ? 1 : 0;
    return writeChecked(kSelectorSettings, block, "Failed to set debug connect.", __func__);
}

int WYBDeviceControllerImpl::get4K144(bool &enabled)
{
    // From here to the suffix name the options exist on chip or serial-class backends only. An
    // extension-unit card that carried one of these flags would answer kNotOpened.
    return backendOnly(
        &WYBDeviceInfo::support4K144, __func__,
        [&](WYBDeviceControllerBase &b) { return b.get4K144(enabled); }, "Failed to get 4K144.");
}

int WYBDeviceControllerImpl::set4K144(const bool &enabled)
{
    return backendOnly(
        &WYBDeviceInfo::support4K144, __func__,
        [&](WYBDeviceControllerBase &b) { return b.set4K144(enabled); }, "Failed to set 4K144.");
}

int WYBDeviceControllerImpl::getDolbyOutput(bool &enabled)
{
    return backendOnly(
        &WYBDeviceInfo::supportDolbyOutput, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getDolbyOutput(enabled); },
        "Failed to get dolby output.");
}

int WYBDeviceControllerImpl::setDolbyOutput(const bool &enabled)
{
    return backendOnly(
        &WYBDeviceInfo::supportDolbyOutput, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setDolbyOutput(enabled); },
        "Failed to set dolby output.");
}

int WYBDeviceControllerImpl::getDolbyDevice(bool &enabled)
{
    return backendOnly(
        &WYBDeviceInfo::supportDolbyDevice, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getDolbyDevice(enabled); },
        "Failed to get dolby device.");
}

int WYBDeviceControllerImpl::setDolbyDevice(const bool &enabled)
{
    return backendOnly(
        &WYBDeviceInfo::supportDolbyDevice, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setDolbyDevice(enabled); },
        "Failed to set dolby device.");
}

int WYBDeviceControllerImpl::getVRRFollowMode(bool &enabled)
{
    // No failure text is given, so a failure of the backend is returned without a further warning
    // from here. The same holds for the USB speed and the suffix name.
    return backendOnly(&WYBDeviceInfo::supportVRRFollowMode, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.getVRRFollowMode(enabled); });
}

int WYBDeviceControllerImpl::setVRRFollowMode(const bool &enabled)
{
    return backendOnly(&WYBDeviceInfo::supportVRRFollowMode, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.setVRRFollowMode(enabled); });
}

int WYBDeviceControllerImpl::getForceSpeed(WybUSBForceSpeed &speed)
{
    return backendOnly(&WYBDeviceInfo::supportForceSpeed, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.getForceSpeed(speed); });
}

int WYBDeviceControllerImpl::setForceSpeed(const WybUSBForceSpeed &speed)
{
    return backendOnly(&WYBDeviceInfo::supportForceSpeed, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.setForceSpeed(speed); });
}

int WYBDeviceControllerImpl::getSuffixName(WybU16String &name)
{
    return backendOnly(&WYBDeviceInfo::supportSuffixName, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.getSuffixName(name); });
}

int WYBDeviceControllerImpl::setSuffixName(const WybU16String &name)
{
    return backendOnly(&WYBDeviceInfo::supportSuffixName, __func__,
                       [&](WYBDeviceControllerBase &b) { return b.setSuffixName(name); });
}

int WYBDeviceControllerImpl::getYadornSourceMode(WybYadornSourceMode &mode)
{
    // Follows the chosen route, as this card is driven through the extension-unit road together
    // with its HID controller.
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportSourceMode, __func__,
        [&](WYBDeviceControllerBase &b) { return b.getYadornSourceMode(mode); });
}

int WYBDeviceControllerImpl::setYadornSourceMode(const WybYadornSourceMode &mode)
{
    return dispatch(Target::Chosen, &WYBDeviceInfo::supportSourceMode, __func__,
        [&](WYBDeviceControllerBase &b) { return b.setYadornSourceMode(mode); });
}

} // namespace WYBSDK::Device::Controller
