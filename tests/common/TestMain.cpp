// Test entry point: one Qt application object for the whole run, so tests can
// use QSignalSpy, timers and queued connections.
#include <gtest/gtest.h>

#ifdef TAVRIN_GUI_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Copies of one test program may run side by side (stress runs, two suites at once): each
// process works in folders of its own under the ones the test run names, so named locks,
// settings and data files of two copies never meet. Removed when the program ends.
std::vector<std::unique_ptr<QTemporaryDir>> isolateHomeFolders()
{
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    for (const char *name :
        { "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
        const QByteArray base = qgetenv(name);
        if (base.isEmpty())
            continue;
        auto folder = std::make_unique<QTemporaryDir>(QString::fromLocal8Bit(base) + "/run-XXXXXX");
        if (!folder->isValid())
            continue;
        qputenv(name, folder->path().toLocal8Bit());
        folders.push_back(std::move(folder));
    }
    return folders;
}

} // namespace

int main(int argc, char **argv)
{
    const auto homeFolders = isolateHomeFolders();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
