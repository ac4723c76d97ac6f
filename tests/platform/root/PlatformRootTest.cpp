// The composition root's desktop services follow the environment of each call: the
// application locator its XDG data folders, the archiver its extractor program.
#include "wybplatform/AppLocator.h"
#include "wybplatform/Archiver.h"
#include "wybplatform/Platform.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using wyb::platform::Archiver;
using wyb::platform::Platform;

// A failed open ends only this helper, since ASSERT_TRUE returns from the enclosing function; the
// calling test is marked failed but runs on. The file is closed, and so flushed, when f goes out
// of scope.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PlatformRoot, LocatorReadsTheDataFoldersAtEachLookup)
{
    QTemporaryDir first, second;
    write(second.filePath("applications/tavrin-root-test.desktop"), "[Desktop Entry]\n");
    {
        ScopedEnv home("XDG_DATA_HOME", first.path());
        // Both variables name the empty folder, so the lookup can't find the entry through either.
        ScopedEnv dirs("XDG_DATA_DIRS", first.path());
        EXPECT_FALSE(Platform::appLocator().locate("tavrin-root-test", "").found());
    }
    ScopedEnv home("XDG_DATA_HOME", second.path());
    // A folder list kept from the first lookup would still name the empty folder and fail here.
    EXPECT_EQ(Platform::appLocator().locate("tavrin-root-test", "").desktopFile,
              second.filePath("applications/tavrin-root-test.desktop"));
}

TEST(PlatformRoot, ArchiverRunsTheExtractorNamedAtEachCall)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    write(archive, "not really a zip");
    {
        ScopedEnv tool("TAVRIN_UNZIP_PROGRAM", dir.filePath("no-such-extractor"));
        EXPECT_TRUE(Platform::archiver().entries(archive).isEmpty());
    }
    const QString script = dir.filePath("lister");
    // The script ignores its arguments and prints one name. The archive holds plain text, so
    // "inside.txt" can only come from this script.
    write(script, "#!/bin/sh\necho inside.txt\n");
    // A file created through QFile has no execute bit, and without it the script couldn't be
    // started.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ScopedEnv tool("TAVRIN_UNZIP_PROGRAM", script);
    EXPECT_EQ(Platform::archiver().entries(archive), QStringList { "inside.txt" });
}

} // namespace
