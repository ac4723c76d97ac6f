// Questions about the computer the library runs on.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Stateless; reentrant. Nothing is logged or raised; unknown facts give empty answers.
class PlatformInfoCollector
{
public:
    static QString GetCpuName();
    static QString GetCpuArch();
    static bool IsRunWithRosetta();
    static double GetMemorySize();
    static QString GetMotherBoard();
    static QString GetVgaName();
    static QStringList GetAllVgaInfo();
    static bool GetBatteryAvaliable();
    static int getCpuCoreNumber();
    static double getCpuClockSpeed();
    static QJsonObject collectVgaInfo();
};
