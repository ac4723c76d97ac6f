// Module and graphics back-end tables filled at SDK start-up.
#include "SDKModule.h"

#include "wybsdk/WYBDeviceInfo.h"

#include <gst/gst.h>

namespace WYBSDK {

namespace {

// The one optional module this platform provides.
constexpr WybModule kBaseModule = static_cast<WybModule>(0);

struct GraphicsProbe
{
    const char *elementName;
    Graph::WybGraphicsAPI api;
};

// Probed in this order; each back end is known by one element of its own.
const GraphicsProbe kGraphicsProbes[] = {
    {"wybvulkanmixer", Graph::WybGraphicsAPI::Vulkan},
    {"d3d11compositor", Graph::WybGraphicsAPI::D3D11},
    {"nvvidconv", Graph::WybGraphicsAPI::Nvidia},
    {"qtivtransform", Graph::WybGraphicsAPI::Qualcomm},
};

} // namespace

std::vector<WybModule> &SDKModule::mModules = *new std::vector<WybModule>;
std::vector<Graph::WybGraphicsAPI> &SDKModule::mGraphAPIs = *new std::vector<Graph::WybGraphicsAPI>;

void SDKModule::init()
{
    updateSupportedModules();
    updateSupportedGraphicsAPI();
    // The device manager loads the table too; loading only when empty keeps one copy of it.
    if (Device::gWYBDevices.empty())
        Device::WYBDeviceInfo::loadWYBDeviceInfo();
}

void SDKModule::deinit()
{
}

void SDKModule::updateSupportedModules()
{
    mModules.push_back(kBaseModule);
}

void SDKModule::updateSupportedGraphicsAPI()
{
    GstRegistry *registry = gst_registry_get();
    for (const GraphicsProbe &probe : kGraphicsProbes) {
        if (isSupported(registry, probe.elementName))
            mGraphAPIs.push_back(probe.api);
    }
}

bool SDKModule::isSupported(GstRegistry *registry, const char *elementName)
{
    if (!registry || !elementName)
        return false;
    GstPluginFeature *feature = gst_registry_lookup_feature(registry, elementName);
    if (!feature)
        return false;
    gst_object_unref(feature);
    return true;
}

} // namespace WYBSDK
