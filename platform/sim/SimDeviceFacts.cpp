// Facts of simulated devices; reentrant.
#include "SimDeviceFacts.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>

#include "linux/LinuxDeviceFacts.h"
#include "SimDeviceProvider.h"
#include "SimDiscoveryModel.h"
#include "SimNodeTable.h"
#include "SimUsbBus.h"
#include "wybplatform/DeviceIdentity.h"

namespace wyb::platform::sim {

namespace {

// Answers what a simulated device is, for callers that hold either provider properties or a PCI
// unique id. Video and audio queries turn the device path or ALSA card number into a bus location
// through the node table, find the device on the active bus and fill the facts from a freshly
// built discovery model. The PCI queries go the other way and compare the given id with the one
// each card on the bus would get. Both directions build ids with the same helper, so they match. A
// failed query returns -ENOENT and leaves the caller's output untouched.
std::string pciUniqueId(const SimDiscoveryModel &model, int index)
{
    std::string id = pciVideoUniqueId(model.pciVendor, model.pciDevice, model.pciSubsystem, model.pciSlot);
    // Function 0 has the bare id and later ones a suffix, so the second function's id ends in
    // ":1". The lookup in pciModel relies on this form.
    if (index > 0)
        id += ":" + std::to_string(index);
    return id;
}

// The simulated PCI card one of whose video functions has the unique id `uniqueId`.
std::optional<SimDiscoveryModel> pciModel(const std::string &uniqueId)
{
    const auto bus = SimUsbBus::active();
    if (!bus || uniqueId.rfind("pci#", 0) != 0)
        return std::nullopt;
    for (const auto &device : bus->devices()) {
        SimDiscoveryModel model = SimDiscoveryModel::of(*device);
        if (!model.pci)
            continue;
        const std::string base = pciUniqueId(model, 0);
        // The ":" is part of the prefix test, so an id that merely begins with the same text as
        // this card's base does not match.
        if (uniqueId == base || uniqueId.rfind(base + ":", 0) == 0)
            return model;
    }
    return std::nullopt;
}

} // namespace

void SimDeviceFacts::prepareProviders()
{
    SimDeviceProvider::registerProvider();
}

int SimDeviceFacts::videoFacts(const ProviderProperties &properties, VideoFacts &facts) const
{
    const auto it = properties.find("device.path");
    std::uint32_t location = 0;
    int index = 0;
    // The end test has to come first, as the lookup reads the iterator. A successful lookup fills
    // both `location` and `index`.
    if (it == properties.end() || !SimNodeTable::instance().videoFunction(it->second, location, index))
        return -ENOENT;
    const auto bus = SimUsbBus::active();
    const auto device = bus ? bus->find(location) : nullptr;
    if (!device)
        return -ENOENT;
    const SimDiscoveryModel model = SimDiscoveryModel::of(*device);
    // The index comes from the node table but the list from the scenario, so it is checked before
    // it is used as a subscript below.
    if (index < 0 || static_cast<std::size_t>(index) >= model.video.size())
        return -ENOENT;
    VideoFacts result;
    result.node = it->second;
    result.builtIn = model.builtIn;
    result.hasIds = true;
    if (model.pci) {
        result.attachment = DeviceAttachment::Pci;
        result.vendorId = model.pciVendor;
        result.productId = model.pciDevice;
        result.pciSubsystem = model.pciSubsystem;
        result.locationId = location;
        result.uniqueId = pciUniqueId(model, index);
    } else {
        result.attachment = DeviceAttachment::Usb;
        result.vendorId = device->vendorId();
        result.productId = device->productId();
        result.locationId = location;
        VideoFunctionIdentity identity;
        identity.locationId = location;
        identity.vendorId = device->vendorId();
        identity.productId = device->productId();
        // Only functions after the first carry an interface number in their identity. The first is
        // identified by location and ids alone.
        if (index > 0)
            identity.secondNodeInterface = model.video[static_cast<std::size_t>(index)].interfaceNumber;
        result.uniqueId = usbVideoUniqueId(identity);
    }
    facts = std::move(result);
    return 0;
}

int SimDeviceFacts::audioFacts(const ProviderProperties &properties, AudioFacts &facts) const
{
    const auto it = properties.find("alsa.card");
    int card = -1;
    std::uint32_t location = 0;
    if (it == properties.end())
        return -ENOENT;
    // The whole text has to be a number: "2" is card 2, while "2a" stops before the end and an
    // empty text gives an error, and both are refused.
    const auto [end, error] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), card);
    if (error != std::errc() || end != it->second.data() + it->second.size()
        || !SimNodeTable::instance().cardLocation(card, location))
        return -ENOENT;
    const auto bus = SimUsbBus::active();
    const auto device = bus ? bus->find(location) : nullptr;
    if (!device)
        return -ENOENT;
    const SimDiscoveryModel model = SimDiscoveryModel::of(*device);
    // The device can be on the bus while its scenario gives it no audio.
    if (!model.hasAudio)
        return -ENOENT;
    AudioFacts result;
    result.card = card;
    result.builtIn = model.builtIn;
    result.hasIds = true;
    if (model.pci) {
        result.attachment = DeviceAttachment::Pci;
        result.vendorId = model.pciVendor;
        result.productId = model.pciDevice;
        // Built on the id of function 0 with the card number added, so it differs from the ids of
        // the card's video functions: card 2 ends in "#card2".
        result.uniqueId = pciUniqueId(model, 0) + "#card" + std::to_string(card);
    } else {
        result.attachment = DeviceAttachment::Usb;
        result.vendorId = device->vendorId();
        result.productId = device->productId();
        result.locationId = location;
        result.uniqueId = LinuxDeviceFacts::usbAudioUniqueId(result.vendorId, result.productId,
                                                             device->description().serialNumber, location);
    }
    facts = std::move(result);
    return 0;
}

int SimDeviceFacts::pciLink(const std::string &uniqueId, PciLinkFacts &link) const
{
    const auto model = pciModel(uniqueId);
    if (!model)
        return -ENOENT;
    link = model->link;
    return 0;
}

int SimDeviceFacts::pciDriverVersion(const std::string &uniqueId, std::string &version) const
{
    const auto model = pciModel(uniqueId);
    // An empty version means the scenario names none, and is reported as not found instead of as
    // an empty success.
    if (!model || model->pciDriverVersion.empty())
        return -ENOENT;
    version = model->pciDriverVersion;
    return 0;
}

} // namespace wyb::platform::sim
