// Stand-in RTKDeviceController: reaches no hardware yet.
#include "RTKDeviceController.h"

namespace WYBSDK::Device::Backend {

namespace {
constexpr int kUnreachable = -11;
}

RTKDeviceController::RTKDeviceController(const WYBDeviceInfo &info) : WYBDeviceControllerBase(info)
{
}

RTKDeviceController::~RTKDeviceController() = default;

int RTKDeviceController::openDevice(const WybDevice &device)
{
    return 0;
}

void RTKDeviceController::closeDevice()
{
}

int RTKDeviceController::getDeviceState(WybDeviceStateInfo &info)
{
    return kUnreachable;
}

int RTKDeviceController::getLEDControlType(WybLEDControlType &type)
{
    return kUnreachable;
}

int RTKDeviceController::setLEDControlType(const WybLEDControlType &type)
{
    return kUnreachable;
}

int RTKDeviceController::getDynamicLighting(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getSupportedLEDPattern(WybList<WybLEDPattern> &patterns)
{
    return kUnreachable;
}

int RTKDeviceController::getLEDPattern(WybLEDPattern &pattern)
{
    return kUnreachable;
}

int RTKDeviceController::setLEDPattern(const WybLEDPattern &pattern)
{
    return kUnreachable;
}

int RTKDeviceController::getLEDPatternCapability(const WybLEDPattern &pattern, bool &color, bool &speed, bool &brightness, bool &direction)
{
    return kUnreachable;
}

int RTKDeviceController::getLEDPatternSpeedRange(int &min, int &max, int &step)
{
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
    return kUnreachable;
}

int RTKDeviceController::setLEDPatternSpeed(const int &speed)
{
    return kUnreachable;
}

int RTKDeviceController::setLEDPatternBrightness(const int &brightness)
{
    return kUnreachable;
}

int RTKDeviceController::setLEDPatternDirection(const bool &direction)
{
    return kUnreachable;
}

int RTKDeviceController::getLED(unsigned char &value)
{
    return kUnreachable;
}

int RTKDeviceController::setLED(const unsigned char &value)
{
    return kUnreachable;
}

int RTKDeviceController::getLamornLED(unsigned char &value)
{
    return kUnreachable;
}

int RTKDeviceController::getMainVersion(std::string &version)
{
    return kUnreachable;
}

int RTKDeviceController::getSubVersion(std::string &version)
{
    return kUnreachable;
}

int RTKDeviceController::getThirdVersion(std::string &version, int offset, int length)
{
    return kUnreachable;
}

int RTKDeviceController::getAPVersion(std::string &version)
{
    return kUnreachable;
}

int RTKDeviceController::setHDCPMode(const bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getHDCPMode(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions)
{
    if (deviceInfo().supportHDMI21) {
        versions.pushBack(Controller::WybHDMIVersion21At144);
        versions.pushBack(Controller::WybHDMIVersion21At120);
    }
    versions.pushBack(Controller::WybHDMIVersion20);
    versions.pushBack(Controller::WybHDMIVersion14);
    return 0;
}

int RTKDeviceController::setHDMIVersion(const WybHDMIVersion &version)
{
    return kUnreachable;
}

int RTKDeviceController::getHDMIVersion(WybHDMIVersion &version)
{
    return kUnreachable;
}

int RTKDeviceController::getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra)
{
    return kUnreachable;
}

int RTKDeviceController::restoreEDIDDetailedTimings()
{
    return kUnreachable;
}

int RTKDeviceController::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height, WybList<WybEDIDDetailedTiming> extra)
{
    return kUnreachable;
}

int RTKDeviceController::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &extra)
{
    return kUnreachable;
}

int RTKDeviceController::setEDIDDetailedTimingForce(const WybEDIDDetailedTiming &timing)
{
    return kUnreachable;
}

int RTKDeviceController::getEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing)
{
    return kUnreachable;
}

int RTKDeviceController::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    return kUnreachable;
}

int RTKDeviceController::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    return kUnreachable;
}

int RTKDeviceController::getEDIDSize(unsigned long &size)
{
    return kUnreachable;
}

int RTKDeviceController::importEDID(unsigned char *buffer, unsigned long size)
{
    return kUnreachable;
}

int RTKDeviceController::exportEDID(unsigned char *buffer, unsigned long size)
{
    return kUnreachable;
}

int RTKDeviceController::getHDMIVolumeRange(int &min, int &max, int &step)
{
    min = -72;
    max = 30;
    step = 1;
    return 0;
}

int RTKDeviceController::getLineInVolumeRange(int &min, int &max, int &step)
{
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

int RTKDeviceController::getHDMIVolume(int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::setHDMIVolume(const int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::getLineInVolume(int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::setLineInVolume(const int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::getMicVolume(int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::setMicVolume(const int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::getHeadphoneVolume(int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::setHeadphoneVolume(const int &volume)
{
    return kUnreachable;
}

int RTKDeviceController::getHDMIVolumeMute(bool &mute)
{
    return kUnreachable;
}

int RTKDeviceController::setHDMIVolumeMute(const bool &mute)
{
    return kUnreachable;
}

int RTKDeviceController::getLineInVolumeMute(bool &mute)
{
    return kUnreachable;
}

int RTKDeviceController::setLineInVolumeMute(const bool &computerMute, const bool &headphoneMute)
{
    return kUnreachable;
}

int RTKDeviceController::getMicVolumeMute(bool &mute)
{
    return kUnreachable;
}

int RTKDeviceController::setMicVolumeMute(const bool &mute)
{
    return kUnreachable;
}

int RTKDeviceController::getHeadphoneVolumeMute(bool &mute)
{
    return kUnreachable;
}

int RTKDeviceController::setHeadphoneVolumeMute(const bool &mute)
{
    return kUnreachable;
}

int RTKDeviceController::getLinkMode(WybLinkMode &mode)
{
    return kUnreachable;
}

int RTKDeviceController::setLinkMode(const WybLinkMode &mode)
{
    return kUnreachable;
}

int RTKDeviceController::burnUsbDescription(const WybString &path, const WybUSBDescription &description, int index)
{
    return kUnreachable;
}

int RTKDeviceController::setDebugState(const bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getDebugState(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getHDRToSDR(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::setHDRToSDR(const bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata)
{
    return kUnreachable;
}

int RTKDeviceController::get4K144(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::set4K144(const bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getDolbyOutput(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::setDolbyOutput(const bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getDolbyDevice(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::setDolbyDevice(const bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getVRRFollowMode(bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::setVRRFollowMode(const bool &enabled)
{
    return kUnreachable;
}

int RTKDeviceController::getForceSpeed(WybUSBForceSpeed &speed)
{
    return kUnreachable;
}

int RTKDeviceController::setForceSpeed(const WybUSBForceSpeed &speed)
{
    return kUnreachable;
}

int RTKDeviceController::getSuffixName(WybU16String &name)
{
    return kUnreachable;
}

int RTKDeviceController::setSuffixName(const WybU16String &name)
{
    return kUnreachable;
}

} // namespace WYBSDK::Device::Backend
