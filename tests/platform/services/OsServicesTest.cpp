// Desktop entries, system facts and the process list on fixture trees.
#include "linux/ProcProcessList.h"
#include "linux/ProcSystemInfo.h"
#include "linux/XdgAppLocator.h"
#include "linux/XdgDesktopLauncher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>

using namespace wyb::platform;

namespace {

QString sysroot()
{
    return qEnvironmentVariable("TAVRIN_FIXTURES") + "/platform/sysroot";
}

// Missing parent folders are created first, so a test can name nested paths straight inside an
// empty temporary folder.
void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(XdgDesktopLauncherTest, ExecLineSplitting)
{
    // Field codes such as %U and %f vanish, %% becomes one percent sign, and quotes group words,
    // with an escaped quote inside them kept as a plain one. An unterminated quote yields no words
    // at all, the same as an empty line.
    const struct
    {
        const char *exec;
        QStringList words;
    } cases[] = {
        {"tavrin %U", {"tavrin"}},
        {"\"/opt/My App/run\" --flag %f", {"/opt/My App/run", "--flag"}},
        {"sh -c \"echo \\\"hi\\\"\"", {"sh", "-c", "echo \"hi\""}},
        {"app --percent=100%%", {"app", "--percent=100%"}},
        {"app ; rm -rf ~", {"app", ";", "rm", "-rf", "~"}}, // no shell: plain words
        {"\"unterminated", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(XdgDesktopLauncher::splitExec(QString::fromUtf8(c.exec)), c.words) << c.exec;
}

TEST(XdgDesktopLauncherTest, LaunchRunsExecWithoutShell)
{
    QTemporaryDir temp;
    const QString marker = temp.filePath("a b;touched");
    // The Exec under [Other] comes first, so a reader that ignored group names would run false and
    // leave no marker. The quotes keep the marker path, with its space and semicolon, one argument
    // of touch.
    write(temp.filePath("x.desktop"), "[Other]\nExec=false\n[Desktop Entry]\nName=x\nExec=touch \""
                                          + marker.toUtf8() + "\"\n");
    XdgDesktopLauncher launcher;
    ASSERT_TRUE(launcher.launch(temp.filePath("x.desktop")));
    // launch can return before touch has made the file, so this polls for up to 300 x 10 ms, about
    // 3 seconds.
    for (int i = 0; i < 300 && !QFile::exists(marker); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(marker));
    write(temp.filePath("none.desktop"), "[Desktop Entry]\nName=x\n");
    EXPECT_FALSE(launcher.launch(temp.filePath("none.desktop")));
    EXPECT_FALSE(launcher.launch(temp.filePath("missing.desktop")));
}

TEST(XdgAppLocatorTest, FirstFolderWinsAndMetainfoByComponentId)
{
    QTemporaryDir temp;
    write(temp.filePath("user/applications/tavrin.desktop"), "[Desktop Entry]\n");
    write(temp.filePath("system/applications/tavrin.desktop"), "[Desktop Entry]\n");
    write(temp.filePath("system/metainfo/io.tavrin.Tavrin.metainfo.xml"), "<component/>");
    write(temp.filePath("system/appdata/other.appdata.xml"), "<component/>");
    write(temp.filePath("system/applications/other.desktop"), "[Desktop Entry]\n");
    // The order of the folders is their precedence: both hold tavrin.desktop and the user copy
    // must win. The metainfo is only under system, and is found there although the desktop file
    // came from user.
    const XdgAppLocator locator({temp.filePath("user"), temp.filePath("system")});

    AppLocation found = locator.locate("tavrin", "io.tavrin.Tavrin");
    EXPECT_EQ(found.desktopFile, temp.filePath("user/applications/tavrin.desktop"));
    EXPECT_EQ(found.metainfoFile, temp.filePath("system/metainfo/io.tavrin.Tavrin.metainfo.xml"));
    // With an empty component id the metadata is still found by the desktop id, here in the
    // appdata folder.
    EXPECT_EQ(locator.locate("other", "").metainfoFile,
              temp.filePath("system/appdata/other.appdata.xml"));
    EXPECT_FALSE(locator.locate("absent", "").found());
    EXPECT_FALSE(locator.locate("../user/applications/tavrin", "").found());
}

TEST(ProcSystemInfoTest, FactsAndReports)
{
    const ProcSystemInfo info(sysroot());
    EXPECT_EQ(info.cpuBrand(), "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
    EXPECT_EQ(info.cpuArch(), "x86_64");
    EXPECT_EQ(info.memoryBytes(), "16700547072");
    EXPECT_EQ(info.gpuNames(), (QStringList{"Intel Corporation device 0x3e92",
                                            "NVIDIA Corporation AD104 [GeForce RTX 4070]"}));
    EXPECT_TRUE(info.hasBattery());
    EXPECT_EQ(info.osPrettyName(), "Debian GNU/Linux 12 (bookworm)");
    // The 16700547072 bytes above are about 15.55 GiB, reported as 16 GB. The speed is 4.60 GHz,
    // not the 3.20 GHz inside the brand text.
    EXPECT_EQ(info.hardwareReport(), "Model Identifier: OptiPlex 7060\n"
                                     "Processor Name: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n"
                                     "Processor Speed: 4.60 GHz\n"
                                     "Memory: 16 GB\n");
    EXPECT_EQ(info.displaysReport(),
              "Chipset Model: Intel Corporation device 0x3e92\n"
              "Chipset Model: NVIDIA Corporation AD104 [GeForce RTX 4070]\n");

    QTemporaryDir empty;
    // A root without files gives empty strings and false, and the report then drops its labels
    // too.
    const ProcSystemInfo nothing(empty.path());
    EXPECT_EQ(nothing.cpuBrand(), "");
    EXPECT_EQ(nothing.memoryBytes(), "");
    EXPECT_FALSE(nothing.hasBattery());
    EXPECT_EQ(nothing.hardwareReport(), "");
}

TEST(ProcProcessListTest, CommandLinesAndKernelThreads)
{
    const ProcProcessList list(sysroot() + "/proc");
    const QList<ProcessEntry> entries = list.processes();
    // The checks below index entries 0 and 1, so a wrong size must end the test here. Pid 7 comes
    // before 42 in numeric order; sorted as text, 42 would come first.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).pid, 7);
    EXPECT_EQ(entries.at(0).arguments, QStringList{"[kworker/0:1]"});
    EXPECT_EQ(entries.at(1).arguments, (QStringList{"/usr/bin/obs", "--startvirtualcam"}));
    EXPECT_EQ(list.report(), "7 [kworker/0:1]\n42 /usr/bin/obs --startvirtualcam\n");
    EXPECT_FALSE(ProcProcessList().processes().isEmpty()); // the real /proc holds us at least
}

TEST(ProcProcessListTest, ListsARunningProgramByItsArguments)
{
    // A name no other program (nor a copy of this test running beside it) carries.
    const QString name = "tavrin-stand-in-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QProcess program;
    // exec -a gives sleep the unique name as its first argument and keeps bash's pid, so
    // processId() stays valid for the lookup.
    program.start("bash", { "-c", QString("exec -a '%1' sleep 60").arg(name) });
    ASSERT_TRUE(program.waitForStarted());
    const ProcProcessList list;
    // exec replaces bash's command line a moment after the start; wait for it generously.
    ProcessEntry found;
    for (int i = 0; i < 3000 && found.pid == 0; ++i) {
        for (const ProcessEntry &entry : list.processes()) {
            // The pid alone would already match while bash's own command line is showing, so the
            // name must match too.
            if (entry.pid == program.processId() && entry.arguments.value(0) == name)
                found = entry;
        }
        if (found.pid == 0)
            QThread::msleep(10);
    }
    EXPECT_EQ(found.arguments, (QStringList { name, "60" }));
    EXPECT_TRUE(list.report().contains(QString("%1 %2 60\n").arg(program.processId()).arg(name)));
    program.kill();
    // Waiting also reaps the killed child, so its /proc entry is gone before the same list object
    // reads the processes again.
    program.waitForFinished();
    for (const ProcessEntry &entry : list.processes())
        EXPECT_NE(entry.arguments.value(0), name) << "a finished program is no longer listed";
}
