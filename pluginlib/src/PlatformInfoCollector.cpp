// Computer facts through the platform layer's SystemInfo; graphics details are fixed here.
#include "pluginlib/PlatformInfoCollector.h"

#include "PlatformInfoText.h"
#include "wybplatform/Platform.h"
#include "wybplatform/SystemInfo.h"

#include <QThread>

using Corvane::PlatformInfoText;
using wyb::platform::Platform;

// Answers questions about the computer by asking the platform layer for text and cutting or
// converting it with PlatformInfoText. Nothing is kept here, so each of those questions queries
// the platform layer anew. Graphics details other than the adapter name, the battery and the clock
// speed are constants. Line breaks are stripped from the processor texts so that they stay on one
// line.
QString PlatformInfoCollector::GetCpuName()
{
    return Platform::systemInfo().cpuBrand().remove(QLatin1Char('\n'));
}

QString PlatformInfoCollector::GetCpuArch()
{
    return Platform::systemInfo().cpuArch().remove(QLatin1Char('\n'));
}

bool PlatformInfoCollector::IsRunWithRosetta()
{
    // No binary translation layer exists on this platform.
    return false;
}

// Text that is no number arrives at the caller as -1.0, so test for a negative size before showing
// it.
double PlatformInfoCollector::GetMemorySize()
{
    return PlatformInfoText::memoryGiB(Platform::systemInfo().memoryBytes());
}

// Without the label in the report the caller gets the entire report, not an empty string.
QString PlatformInfoCollector::GetMotherBoard()
{
    return PlatformInfoText::valueAfter(Platform::systemInfo().hardwareReport(),
                                        QStringLiteral("Model Identifier: "));
}

// Takes the first label only; further adapters in the report are not returned.
QString PlatformInfoCollector::GetVgaName()
{
    return PlatformInfoText::valueAfter(Platform::systemInfo().displaysReport(),
                                        QStringLiteral("Chipset Model: "));
}

QStringList PlatformInfoCollector::GetAllVgaInfo()
{
    return {};
}

bool PlatformInfoCollector::GetBatteryAvaliable()
{
    return false;
}

// Counts logical processors, so a machine with 4 cores and two threads per core gives 8.
int PlatformInfoCollector::getCpuCoreNumber()
{
    return QThread::idealThreadCount();
}

double PlatformInfoCollector::getCpuClockSpeed()
{
    return 0.0;
}

QJsonObject PlatformInfoCollector::collectVgaInfo()
{
    QJsonObject info;
    info.insert(QStringLiteral("listDisplayCardName"), QString());
    info.insert(QStringLiteral("bDisplayCardNvidia"), false);
    info.insert(QStringLiteral("bDisplayCardAmd"), false);
    info.insert(QStringLiteral("bDisplayCardIntel"), false);
    info.insert(QStringLiteral("bSupportRtx"), false);
    info.insert(QStringLiteral("bSupportArc"), false);
    info.insert(QStringLiteral("nvidiaRamSizeGb"), 0);
    info.insert(QStringLiteral("amdRamSizeGb"), 0);
    info.insert(QStringLiteral("intelRamSizeGb"), 0);
    return info;
}
