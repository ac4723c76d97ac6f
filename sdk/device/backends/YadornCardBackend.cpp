// Backend of the multi-port card's video functions.
#include "YadornCardBackend.h"

#include "ExtensionBlock.h"
#include "YadornDeviceController.h"
#include "core/SdkStatus.h"
#include "device/controller/ExtensionLayout.h"

#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;
using namespace Layout;

namespace {

// The extension-unit road is the controller implementation's own; its log readers know this
// module name.
const char *const MODULE_NAME = "WYBDeviceControllerImpl";

} // namespace

// The HID controller is kept by reference, so it must outlive this object; info and xu go to the
// base class, and the debug and version methods reach them through xu() and deviceInfo(). The
// HDCP, HDMI, EDID and source-mode overrides hand their arguments to the controller and return its
// code as it is.
YadornCardBackend::YadornCardBackend(
    const WYBDeviceInfo &info, UVC::XUControl &xu, YadornDeviceController &mcu)
    : ExtensionUnitBackend(info, xu)
    , m_mcu(mcu)
{
}

int YadornCardBackend::getHDCPMode(bool &enabled)
{
    return m_mcu.getHDCPMode(enabled);
}

int YadornCardBackend::setHDCPMode(const bool &enabled)
{
    return m_mcu.setHDCPMode(enabled);
}

int YadornCardBackend::getHDMIVersion(WybHDMIVersion &version)
{
    return m_mcu.getHDMIVersion(version);
}

int YadornCardBackend::setHDMIVersion(const WybHDMIVersion &version)
{
    return m_mcu.setHDMIVersion(version);
}

int YadornCardBackend::getSupportedEDIDDetailedTimings(
    WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra)
{
    return m_mcu.getSupportedEDIDDetailedTimings(timings, extra);
}

int YadornCardBackend::restoreEDIDDetailedTimings()
{
    return m_mcu.restoreEDIDDetailedTimings();
}

// The controller refuses more than four timings, or one without a known descriptor, with
// kInvalidArgument, and it does not use the extra list.
int YadornCardBackend::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings,
    int width, int height, WybList<WybEDIDDetailedTiming> extra)
{
    return m_mcu.setEDIDDetailedTimings(timings, width, height, extra);
}

int YadornCardBackend::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width,
    int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &extra)
{
    return m_mcu.getEDIDDetailedTimings(timings, width, height, vrr, extra);
}

int YadornCardBackend::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    return m_mcu.getEDIDSplitterMode(mode);
}

int YadornCardBackend::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    return m_mcu.setEDIDSplitterMode(mode);
}

int YadornCardBackend::getYadornSourceMode(WybYadornSourceMode &mode)
{
    return m_mcu.getYadornSourceMode(mode);
}

int YadornCardBackend::setYadornSourceMode(const WybYadornSourceMode &mode)
{
    return m_mcu.setYadornSourceMode(mode);
}

// The 9339 part's state: the card reports it in the debug-connect byte.
int YadornCardBackend::getDebugState(bool &enabled)
{
    // Only the 9339 part is asked, so this does not tell whether the microcontroller followed the
    // last setDebugState.
    return readDebugNibble(kSettingsDebugConnect, enabled, __func__);
}

int YadornCardBackend::setDebugState(const bool &enabled)
{
    // A failure of the microcontroller's channel must not keep the 9339 part's from switching.
    if (m_mcu.setDebugState(enabled) != kOk)
        WYB_LOG_WARNING("Failed to set mcu debug state.");
    ExtensionBlock block;
    // The current block is fetched first so that the bytes not changed below go back as they were
    // read. Index + 1 is the byte count needed for the debug-connect byte to exist.
    const int rc = readSettingsBlock(&xu(), kSelectorSettings, kSettingsDebugConnect + 1, block,
        __func__, "Failed to get 9339 extension.");
    if (rc != kOk)
        return rc;
    // The command byte and its value travel in the same write. The code returned is the extension
    // unit's alone; a failure on the HID side is only logged.
    block[kSettingsCommand3] = kCommand3DebugConnect;
    block[kSettingsDebugConnect] = enabled ? 1 : 0;
    return writeExtensionBlock(
        xu(), kSelectorSettings, block, "Failed to set 9339 debug state.", __func__);
}

bool YadornCardBackend::thirdInBlock() const
{
    return !deviceInfo().supportThirdVersion;
}

int YadornCardBackend::readThirdVersion(ExtensionBlock &, std::string &third)
{
    // The block is not needed here, and the two zeros fill parameters the controller ignores.
    return m_mcu.getThirdVersion(third, 0, 0);
}

} // namespace WYBSDK::Device::Controller
