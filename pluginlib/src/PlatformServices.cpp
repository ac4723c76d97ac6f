// The Linux implementations of the services; these have no simulated variant.
#include "PlatformServices.h"

#include "linux/InfoZipArchiver.h"
#include "linux/ProcSystemInfo.h"
#include "linux/XdgAppLocator.h"
#include "linux/XdgDesktopLauncher.h"

namespace Corvane {

std::unique_ptr<wyb::platform::AppLocator> PlatformServices::appLocator()
{
    return std::make_unique<wyb::platform::XdgAppLocator>();
}

std::unique_ptr<wyb::platform::DesktopLauncher> PlatformServices::desktopLauncher()
{
    return std::make_unique<wyb::platform::XdgDesktopLauncher>();
}

std::unique_ptr<wyb::platform::Archiver> PlatformServices::archiver()
{
    // Tests put a stand-in extractor here to get slow or failing extractions on demand.
    const QString program = qEnvironmentVariable("TAVRIN_UNZIP_PROGRAM");
    return std::make_unique<wyb::platform::InfoZipArchiver>(
        program.isEmpty() ? QStringLiteral("unzip") : program);
}

std::unique_ptr<wyb::platform::SystemInfo> PlatformServices::systemInfo()
{
    return std::make_unique<wyb::platform::ProcSystemInfo>();
}

} // namespace Corvane
