// Records at start-up which optional modules and graphics back ends are available.
#pragma once

#include "wybsdk/WybGraphicsAPI.h"
#include "wybsdk/WybModule.h"

#include <vector>

typedef struct _GstRegistry GstRegistry;

namespace WYBSDK {

// Written only during WybCore::init; read by clients after it returned. The tables are never
// destroyed: the start may still write them while exit() runs the static destructors.
class SDKModule
{
public:
    static void init();
    // Keeps the tables: they describe the platform, not a session.
    static void deinit();
    static void updateSupportedModules();
    static void updateSupportedGraphicsAPI();
    static bool isSupported(GstRegistry *registry, const char *elementName);

    static std::vector<WybModule> &mModules;
    static std::vector<Graph::WybGraphicsAPI> &mGraphAPIs;
};

} // namespace WYBSDK
