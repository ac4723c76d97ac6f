// Links and files reach the desktop through one opener: xdg-open with an argument list, the
// file manager's D-Bus interface with the folder as fallback, and a fake that tests install.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "RecordingUrlOpener.h"
#include "linux/XdgUrlOpener.h"
#include "wybplatform/Platform.h"

using namespace wyb::platform;

namespace {

bool createEmpty(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A stand-in for xdg-open that writes its arguments, one per line, to a file.
class FakeOpenProgram
{
public:
    FakeOpenProgram()
    {
        program = dir.filePath("open");
        log = dir.filePath("log");
        QFile script(program);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + log + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The detached opener runs on its own; wait for its line.
    QStringList lines(int expected) const
    {
        for (int i = 0; i < 100; ++i) {
            QFile file(log);
            if (file.open(QIODevice::ReadOnly)) {
                const QStringList all
                    = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
                if (all.size() >= expected)
                    return all;
            }
            QThread::msleep(20);
        }
        return {};
    }
    QTemporaryDir dir;
    QString program;
    QString log;
};

} // namespace

TEST(XdgUrlOpenerTest, OpensOnlyWebLinksAndExistingFiles)
{
    FakeOpenProgram fake;
    XdgUrlOpener opener(fake.program);
    EXPECT_FALSE(opener.openUrl(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(opener.openUrl(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(opener.openFile(fake.dir.filePath("missing.txt")));
    EXPECT_FALSE(opener.revealFile(fake.dir.filePath("missing.txt")));

    ASSERT_TRUE(opener.openUrl(QUrl("https://example.com/a b?x=$(id)")));
    const QString odd = fake.dir.filePath("log \"one\" $HOME `id`.txt");
    ASSERT_TRUE(createEmpty(odd));
    ASSERT_TRUE(opener.openFile(odd));
    const QStringList lines = fake.lines(2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), "https://example.com/a%20b?x=$(id)");
    EXPECT_EQ(QUrl(lines.at(1)).toLocalFile(), odd);
}

TEST(XdgUrlOpenerTest, RevealOpensTheFolderWithoutAFileManager)
{
    // No session bus: ShowItems cannot be asked, so the folder is opened instead.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavrin-bus");
    FakeOpenProgram fake;
    XdgUrlOpener opener(fake.program);
    const QString path = fake.dir.filePath("setup.zip");
    ASSERT_TRUE(createEmpty(path));
    ASSERT_TRUE(opener.revealFile(path));
    const QStringList lines = fake.lines(1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(QUrl(lines.at(0)).toLocalFile(), QDir(fake.dir.path()).absolutePath());
}

TEST(RecordingUrlOpenerTest, InstallsItselfWhileAlive)
{
    UrlOpener *real = &Platform::urlOpener();
    {
        RecordingUrlOpener fake;
        EXPECT_EQ(&Platform::urlOpener(), &fake);
        EXPECT_TRUE(Platform::urlOpener().openUrl(QUrl("https://example.com")));
        fake.setResult(false);
        EXPECT_FALSE(Platform::urlOpener().revealFile("/tmp/x.zip"));
        EXPECT_EQ(fake.targets(RecordingUrlOpener::Action::OpenUrl),
            QStringList { "https://example.com" });
        EXPECT_EQ(
            fake.targets(RecordingUrlOpener::Action::RevealFile), QStringList { "/tmp/x.zip" });
    }
    EXPECT_EQ(&Platform::urlOpener(), real);
}
