// Tavrin application entry: the arguments go to Qt and nowhere else.
#include "services/sdk/UtilityToolSdkManager.h"
#include "shell/mainwindow/ApplicationEntry.h"
#include "shell/mainwindow/QuitSignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // First, before any thread starts: a log-out's signal during the start-up takes the same
    // road out as one that comes later.
    QuitSignals::install();
    // The SDK's start (the media framework, its plug-in registry, the device scan) needs no Qt
    // application and takes longer than building the window, so it begins first, on a helper
    // thread, and its settle time runs while the window is built. A second copy, which only
    // shows its warning, starts nothing.
    ApplicationEntry::InstanceLock instance = ApplicationEntry::takeInstanceLock();
    if (instance.held)
        UtilityToolSdkManager::beginSdkStart();
    QApplication app(argc, argv);
    const ApplicationEntry::Outcome outcome = ApplicationEntry::run(std::move(instance));
    ApplicationEntry::leaveIfSdkStillStarting(outcome);
    return outcome.code;
}
