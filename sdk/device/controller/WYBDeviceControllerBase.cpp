// Default bodies of the backend interface: every feature answers "not supported".
#include "WYBDeviceControllerBase.h"

#include "core/SdkStatus.h"

#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

// A failed version read is reported under the controller's name, where its log readers look
// for it whichever backend answered.
const char *const MODULE_NAME = "WYBDeviceControllerImpl";

} // namespace

// The model record is copied into the backend, so deviceInfo() stays valid after the controller
// drops its own record; releaseAll in the controller resets the two separately.
WYBDeviceControllerBase::WYBDeviceControllerBase(const WYBDeviceInfo &info) : m_deviceInfo(info)
{
}

// Nothing is closed here. The controller calls closeDevice() on a chip or serial-class backend
// before destroying it, so a backend that holds a handle has to release it there or in its own
// destructor.
WYBDeviceControllerBase::~WYBDeviceControllerBase() = default;

// A backend that the controller opens itself has to override this: openPaths takes any result but
// kOk as a failed open, and openDevice then releases everything. Extension-unit backends do not
// take this path, as the controller opens their unit and not them.
int WYBDeviceControllerBase::openDevice(const WybDevice &device)
{
    return kNotSupported;
}

// Doing nothing is a valid close for a backend without a handle of its own. There is no result to
// report, so an override has to deal with its own failures.
void WYBDeviceControllerBase::closeDevice()
{
}

// Since the default leaves the structure as the caller passed it, the return code has to be tested
// before any field is read.
int WYBDeviceControllerBase::getDeviceState(WybDeviceStateInfo &info)
{
    return kNotSupported;
}

// The controller sends this call to the chip or serial-class backend alone, so an override in an
// extension-unit backend would not be reached through it.
int WYBDeviceControllerBase::getLEDControlType(WybLEDControlType &type)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLEDControlType(const WybLEDControlType &type)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getDynamicLighting(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getSupportedLEDPattern(WybList<WybLEDPattern> &patterns)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getLEDPattern(WybLEDPattern &pattern)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLEDPattern(const WybLEDPattern &pattern)
{
    return kNotSupported;
}

// An override has four flags to fill on success, because the controller hands the caller's own
// variables through and sets none of them beforehand.
int WYBDeviceControllerBase::getLEDPatternCapability(const WybLEDPattern &pattern, bool &color, bool &speed, bool &brightness, bool &direction)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getLEDPatternSpeedRange(int &min, int &max, int &step)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getLEDPatternBrightnessRange(int &min, int &max, int &step)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLEDPatternColor(int &red, int &green, int &blue)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLEDPatternSpeed(const int &speed)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLEDPatternBrightness(const int &brightness)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLEDPatternDirection(const bool &direction)
{
    return kNotSupported;
}

// An override returns the raw mode byte. The controller's getLED translates it and turns values
// above kMaxLedMode into WybLEDUnknown, so no range check is needed here.
int WYBDeviceControllerBase::getLED(unsigned char &value)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLED(const unsigned char &value)
{
    return kNotSupported;
}

// The raw code is passed up unchanged; the controller accepts 1 to 5, 12 and 18 and maps the rest
// to the unknown value.
int WYBDeviceControllerBase::getLamornLED(unsigned char &value)
{
    return kNotSupported;
}

// Through readVersion the string passed in is the controller's cache entry itself. An override
// should write it only on success: the cache treats any non-empty text as already read, so a
// partial text left by a failed read would be returned as the version on the next call.
int WYBDeviceControllerBase::getMainVersion(std::string &version)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getSubVersion(std::string &version)
{
    return kNotSupported;
}

// The offset and length come from the model's record by way of readVersion. The controller asks
// for this text only when the recorded length is not zero.
int WYBDeviceControllerBase::getThirdVersion(std::string &version, int offset, int length)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getFourthVersion(std::string &version, int offset, int length)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getAPVersion(std::string &version)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getDriverVersion(std::string &version)
{
    return kNotSupported;
}

// The member pointer serves as the key of the wanted text: it is compared with each field of
// FirmwareVersions in turn, and the matching getter writes straight into that field. A backend
// that overrides a single getter therefore gets caching and failure logging without overriding
// this method.
int WYBDeviceControllerBase::readVersion(std::string FirmwareVersions::*text,
    FirmwareVersions &versions, const char *failText, const char *function)
{
    const WYBDeviceInfo &info = deviceInfo();
    std::string &out = versions.*text;
    // Starting from "not supported" gives a defined answer when the pointer matches none of the
    // six fields.
    int rc = kNotSupported;
    if (text == &FirmwareVersions::main)
        rc = getMainVersion(out);
    else if (text == &FirmwareVersions::sub)
        rc = getSubVersion(out);
    else if (text == &FirmwareVersions::third)
        rc = getThirdVersion(out, info.thirdVersionOffset, info.thirdVersionLength);
    else if (text == &FirmwareVersions::fourth)
        rc = getFourthVersion(out, info.fourthVersionOffset, info.fourthVersionLength);
    else if (text == &FirmwareVersions::ap)
        rc = getAPVersion(out);
    else if (text == &FirmwareVersions::driver)
        rc = getDriverVersion(out);
    // Logged here and not in the controller, because readVersionText passes the failure on without
    // a message of its own. The text goes through "%s", so a percent sign in it is not taken as a
    // format.
    if (rc != kOk)
        WYB_LOG_AS_FUNCTION(function, ::WYBSDK::Log::WybLogLevel::WARNING, "%s", failText);
    return rc;
}

int WYBDeviceControllerBase::setHDCPMode(const bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHDCPMode(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setHDMIVersion(const WybHDMIVersion &version)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHDMIVersion(WybHDMIVersion &version)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::restoreEDIDDetailedTimings()
{
    return kNotSupported;
}

// The second list arrives by value, so an override may change it without touching the caller's
// object.
int WYBDeviceControllerBase::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height, WybList<WybEDIDDetailedTiming> extra)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &extra)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setEDIDDetailedTimingForce(const WybEDIDDetailedTiming &timing)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getEDIDSize(unsigned long &size)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::importEDID(unsigned char *buffer, unsigned long size)
{
    return kNotSupported;
}

// The buffer belongs to the caller, and the controller passes pointer and size on unchanged, so an
// override has to respect the size itself.
int WYBDeviceControllerBase::exportEDID(unsigned char *buffer, unsigned long size)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHDMIVolumeRange(int &min, int &max, int &step)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getLineInVolumeRange(int &min, int &max, int &step)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getMicVolumeRange(int &min, int &max, int &step)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHeadphoneVolumeRange(int &min, int &max, int &step)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHDMIVolume(int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setHDMIVolume(const int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getLineInVolume(int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLineInVolume(const int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getMicVolume(int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setMicVolume(const int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHeadphoneVolume(int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setHeadphoneVolume(const int &volume)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHDMIVolumeMute(bool &mute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setHDMIVolumeMute(const bool &mute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getLineInVolumeMute(bool &mute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLineInVolumeMute(const bool &computerMute, const bool &headphoneMute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getMicVolumeMute(bool &mute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setMicVolumeMute(const bool &mute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHeadphoneVolumeMute(bool &mute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setHeadphoneVolumeMute(const bool &mute)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getLinkMode(WybLinkMode &mode)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setLinkMode(const WybLinkMode &mode)
{
    return kNotSupported;
}

// On failure the controller adds a warning of its own, so an override only needs to log the
// details that it alone knows.
int WYBDeviceControllerBase::burnUsbDescription(const WybString &path, const WybUSBDescription &description, int index)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setDebugState(const bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getDebugState(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getHDRToSDR(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setHDRToSDR(const bool &enabled)
{
    return kNotSupported;
}

// The controller guards this call with the HDR-to-SDR flag of the model, not with a flag of its
// own.
int WYBDeviceControllerBase::getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::get4K144(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::set4K144(const bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getDolbyOutput(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setDolbyOutput(const bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getDolbyDevice(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setDolbyDevice(const bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getVRRFollowMode(bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setVRRFollowMode(const bool &enabled)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getForceSpeed(WybUSBForceSpeed &speed)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setForceSpeed(const WybUSBForceSpeed &speed)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getSuffixName(WybU16String &name)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setSuffixName(const WybU16String &name)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::getYadornSourceMode(WybYadornSourceMode &mode)
{
    return kNotSupported;
}

int WYBDeviceControllerBase::setYadornSourceMode(const WybYadornSourceMode &mode)
{
    return kNotSupported;
}

} // namespace WYBSDK::Device::Controller

// The lists of the controller's value types are instantiated here, inside the SDK, like every
// list that crosses the boundary.
#include "core/WybListImpl.h"

// An explicit instantiation emits the members of the list for this element type in this object
// file. It needs the template bodies from the include just above, which is why that include has to
// come first.
template class WYBSDK::WybList<WYBSDK::Device::Controller::WybLEDPattern>;
template class WYBSDK::WybList<WYBSDK::Device::Controller::WybHDMIVersion>;
