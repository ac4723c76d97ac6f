/*
 * Passes the EDID dialogs' requests on to the SDK controller and hands its status codes back
 * unchanged. Most calls go straight through with the caller's own lists and buffers; only the USB
 * description and the AP version need converting between QString and the SDK's UTF-8 strings. The
 * one piece of state is the controller pointer, which is used without a null check.
 */
#include "pages/edid/EdidCard.h"

#include "wybsdk/WybString.h"
#include "wybsdk/WybWYBDeviceController.h"

namespace edid {

// The pointer is neither checked nor deleted here: it must be valid before the first call and
// outlive this object.
ControllerEdidCard::ControllerEdidCard(
    WYBSDK::Device::Controller::WybWYBDeviceController *controller)
    : m_controller(controller)
{
}

int ControllerEdidCard::getSupportedTimings(TimingList &supported, TimingList &extra)
{
    return m_controller->getSupportedEDIDDetailedTimings(supported, extra);
}

int ControllerEdidCard::getTimings(
    TimingList &active, int &width, int &height, bool &vrr, TimingList &preferred)
{
    return m_controller->getEDIDDetailedTimings(active, width, height, vrr, preferred);
}

// Takes no VRR flag, although getTimings() reports one. The preferred list is a copy, so the
// caller's own stays as it was.
int ControllerEdidCard::setTimings(TimingList &active, int width, int height, TimingList preferred)
{
    return m_controller->setEDIDDetailedTimings(active, width, height, preferred);
}

int ControllerEdidCard::restoreTimings()
{
    return m_controller->restoreEDIDDetailedTimings();
}

int ControllerEdidCard::setTimingForce(Timing &timing)
{
    return m_controller->setEDIDDetailedTimingForce(timing);
}

int ControllerEdidCard::getTimingForce(Timing &timing)
{
    return m_controller->getEDIDDetailedTimingForce(timing);
}

int ControllerEdidCard::getSplitterMode(WybEDIDSplitterMode &mode)
{
    return m_controller->getEDIDSplitterMode(mode);
}

int ControllerEdidCard::setSplitterMode(WybEDIDSplitterMode mode)
{
    return m_controller->setEDIDSplitterMode(mode);
}

int ControllerEdidCard::getHdmiVersion(WybHDMIVersion &version)
{
    return m_controller->getHDMIVersion(version);
}

int ControllerEdidCard::setHdmiVersion(WybHDMIVersion version)
{
    return m_controller->setHDMIVersion(version);
}

int ControllerEdidCard::burnUsbDescription(const QString &path, int speed, int index)
{
    // The path reaches the SDK as UTF-8. Only the speed is set in the description; its other
    // fields keep the values they were constructed with.
    WYBSDK::WybString text;
    text.setString(path.toUtf8().constData());
    WYBSDK::Device::Controller::WybUSBDescription description;
    description.speed = speed;
    return m_controller->burnUsbDescription(text, description, index);
}

int ControllerEdidCard::getApVersion(QString &version)
{
    WYBSDK::WybString text;
    const int status = m_controller->getAPVersion(text);
    // The version is overwritten even when the call failed, so callers must look at the status
    // before using it.
    version = QString::fromUtf8(text.getString());
    return status;
}

int ControllerEdidCard::getDeviceState(WybDeviceStateInfo &state)
{
    return m_controller->getDeviceState(state);
}

int ControllerEdidCard::getEdidSize(unsigned long &size)
{
    return m_controller->getEDIDSize(size);
}

// The buffer must hold at least size bytes, as nothing is checked here.
// EdidDialogCore::runImportStep() sizes its buffer with getEdidSize() first.
int ControllerEdidCard::importEdid(unsigned char *data, unsigned long size)
{
    return m_controller->importEDID(data, size);
}

int ControllerEdidCard::exportEdid(unsigned char *data, unsigned long size)
{
    return m_controller->exportEDID(data, size);
}

void ControllerEdidCard::cancelWaits()
{
    m_controller->cancelWaits();
}

} // namespace edid
