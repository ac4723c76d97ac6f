// What the EDID dialogs ask of a card: the EDID calls of its SDK controller. The dialogs talk to
// this interface so that the cards whose controller cannot be opened here (the PCIe cards) can
// be driven by a stand-in.
#pragma once

#include "pages/edid/EdidTimings.h"
#include "wybsdk/WybControllerTypes.h"
#include "wybsdk/WybDeviceStateInfo.h"

#include <QString>

#include <memory>

namespace WYBSDK::Device::Controller {
class WybWYBDeviceController;
}

namespace edid {

using WYBSDK::Device::Controller::WybDeviceStateInfo;
using WYBSDK::Device::Controller::WybEDIDSplitterMode;
using WYBSDK::Device::Controller::WybHDMIVersion;

// Every call returns the controller's status (0 success). Called on the GUI thread, or on a pool
// thread (runOffGuiThread) while the dialog holds its inputs; the SDK controller serialises its
// calls.
class EdidCard
{
public:
    virtual ~EdidCard() = default;
    virtual int getSupportedTimings(TimingList &supported, TimingList &extra) = 0;
    virtual int getTimings(
        TimingList &active, int &width, int &height, bool &vrr, TimingList &preferred)
        = 0;
    virtual int setTimings(TimingList &active, int width, int height, TimingList preferred) = 0;
    virtual int restoreTimings() = 0;
    virtual int setTimingForce(Timing &timing) = 0;
    virtual int getTimingForce(Timing &timing) = 0;
    virtual int getSplitterMode(WybEDIDSplitterMode &mode) = 0;
    virtual int setSplitterMode(WybEDIDSplitterMode mode) = 0;
    virtual int getHdmiVersion(WybHDMIVersion &version) = 0;
    virtual int setHdmiVersion(WybHDMIVersion version) = 0;
    virtual int burnUsbDescription(const QString &path, int speed, int index) = 0;
    virtual int getApVersion(QString &version) = 0;
    virtual int getDeviceState(WybDeviceStateInfo &state) = 0;
    virtual int getEdidSize(unsigned long &size) = 0;
    virtual int importEdid(unsigned char *data, unsigned long size) = 0;
    virtual int exportEdid(unsigned char *data, unsigned long size) = 0;
    // Gives up the calls in flight, for a dialog that will not use their results: a call that
    // waits on the card answers at once. Any thread. A stand-in card has nothing to give up.
    virtual void cancelWaits() { }
};

// The card behind an SDK controller owned by the SDK bridge.
class ControllerEdidCard : public EdidCard
{
public:
    explicit ControllerEdidCard(WYBSDK::Device::Controller::WybWYBDeviceController *controller);
    WYBSDK::Device::Controller::WybWYBDeviceController *controller() const { return m_controller; }

    int getSupportedTimings(TimingList &supported, TimingList &extra) override;
    int getTimings(
        TimingList &active, int &width, int &height, bool &vrr, TimingList &preferred) override;
    int setTimings(TimingList &active, int width, int height, TimingList preferred) override;
    int restoreTimings() override;
    int setTimingForce(Timing &timing) override;
    int getTimingForce(Timing &timing) override;
    int getSplitterMode(WybEDIDSplitterMode &mode) override;
    int setSplitterMode(WybEDIDSplitterMode mode) override;
    int getHdmiVersion(WybHDMIVersion &version) override;
    int setHdmiVersion(WybHDMIVersion version) override;
    int burnUsbDescription(const QString &path, int speed, int index) override;
    int getApVersion(QString &version) override;
    int getDeviceState(WybDeviceStateInfo &state) override;
    int getEdidSize(unsigned long &size) override;
    int importEdid(unsigned char *data, unsigned long size) override;
    int exportEdid(unsigned char *data, unsigned long size) override;
    void cancelWaits() override;

private:
    WYBSDK::Device::Controller::WybWYBDeviceController *m_controller;
};

} // namespace edid
