// The data folder: next to the executable's bin folder, or where TAVRIN_DATA_DIR points.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "wybplatform/Paths.h"

using namespace wyb::platform;

TEST(PathsTest, DataFolderFollowsTheExecutableOrTheOverride)
{
    // A null value means the variable was unset, an empty one that it was set to nothing; the
    // restore at the end keeps the two apart.
    const QByteArray saved = qgetenv("TAVRIN_DATA_DIR");
    qunsetenv("TAVRIN_DATA_DIR");
    const QString exeDir
        = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath();
    // cleanPath folds the "..", so /x/bin gives /x/share/tavrin.
    EXPECT_EQ(Paths::dataDir(), QDir::cleanPath(exeDir + "/../share/tavrin"));

    // The trailing slash must not survive into the paths built from it.
    qputenv("TAVRIN_DATA_DIR", "/opt/data/tavrin/");
    EXPECT_EQ(Paths::dataDir(), "/opt/data/tavrin");
    EXPECT_EQ(Paths::usbDir(), "/opt/data/tavrin/usb");
    EXPECT_EQ(Paths::dataFile("usb/edid.bin"), "/opt/data/tavrin/usb/edid.bin");
    if (saved.isNull())
        qunsetenv("TAVRIN_DATA_DIR");
    else
        qputenv("TAVRIN_DATA_DIR", saved);
}
