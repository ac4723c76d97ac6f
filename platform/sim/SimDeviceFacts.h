// Device facts of simulated devices, named exactly as the Linux side names real ones.
#pragma once

#include "wybplatform/DeviceFacts.h"

namespace wyb::platform::sim {

// Reentrant: reads the active bus on every call.
class SimDeviceFacts : public DeviceFacts
{
public:
    void prepareProviders() override;

    int videoFacts(const ProviderProperties &properties, VideoFacts &facts) const override;
    int audioFacts(const ProviderProperties &properties, AudioFacts &facts) const override;
    int pciLink(const std::string &uniqueId, PciLinkFacts &link) const override;
    int pciDriverVersion(const std::string &uniqueId, std::string &version) const override;
};

} // namespace wyb::platform::sim
