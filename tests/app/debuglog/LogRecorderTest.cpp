// Device debug log files: layouts byte for byte, rotation, retention, unique names, Cancel.
#include "debuglog/LogRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using debuglog::LogLayout;
using debuglog::LogRecorder;

namespace {

// What a card's debug port sent, chunk by chunk, as a readyRead delivers it.
const QList<QByteArray> kSent = {
    QByteArray("boot\n\r ok\tdone\n\r"),
    QByteArray("\n\r\n\rhdmi lock 1080p60\n"),
    QByteArray("\n  fps\t60\r\n"),
};

// Gives the stamp "[03/07 09:05:04]" and the file name part "20260307_090504" that the tests
// expect.
const QDateTime kTime(QDate(2026, 3, 7), QTime(9, 5, 4));

// A file that cannot be opened fails the test here, so a missing log is not mistaken for an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class LogRecorderTest : public ::testing::Test
{
protected:
    // Tests of rotation pass a limit of a few bytes; the others keep the recorder's own limit.
    LogRecorder::Options options(LogLayout layout, qint64 limit = LogRecorder::kSizeLimit)
    {
        LogRecorder::Options o;
        o.prefix = QStringLiteral("NevornG2");
        o.layout = layout;
        o.baseFolder = m_dir.path();
        o.sizeLimit = limit;
        // The clock reads the fixture's member on each call, so the recorder must not outlive the
        // fixture.
        o.clock = [this] { return m_now; };
        return o;
    }
    // Must agree with the prefix in options() and the port name the tests set, since the recorder
    // joins the two with an underscore to name its folder.
    QString folder() const { return m_dir.filePath(QStringLiteral("NevornG2_ttyACM0")); }
    void makeLog(const QString &name, int minutesAgo, const QByteArray &text = "old")
    {
        QDir().mkpath(folder());
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.flush(); // a later flush would move the modification time to now
        // Ages count back from the real time, not from m_now, because a file the recorder starts
        // gets its modification time from the system. An age of 70 minutes is 4200 seconds back.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
            QFileDevice::FileModificationTime));
    }

    QTemporaryDir m_dir;
    QDateTime m_now = kTime;
};

TEST_F(LogRecorderTest, EachLayoutWritesTheSentChunksByteForByte)
{
    const QByteArray stamp = "[03/07 09:05:04]";
    const QByteArray tag = "\xE3\x80\x8CUVC C2-1\xE3\x80\x8D ";
    // The second chunk shows the difference between the layouts: the first keeps its "\n\r\n\r" as
    // sent, PerReadStamp drops it altogether, and Tagged folds it to one line end, which leaves an
    // empty line after the stamp.
    struct Case
    {
        LogLayout layout;
        QByteArray expected;
    } cases[] = {
        { LogLayout::PerFileStamp, stamp + "\n" + kSent[0] + kSent[1] + kSent[2] },
        { LogLayout::PerReadStamp,
            "\n" + stamp
                + "\nboot\nok"
                  "done\n"
                + "\n" + stamp + "\nhdmi lock 1080p60\n" + "\n" + stamp + "\n fps60\r\n" },
        { LogLayout::Tagged,
            "\n" + tag + stamp
                + "\nboot\nok"
                  "done\n"
                + "\n" + tag + stamp + "\n\nhdmi lock 1080p60\n" + "\n" + tag + stamp
                + "\n\n fps60\r\n" },
    };
    for (const Case &c : cases) {
        LogRecorder recorder(options(c.layout));
        recorder.setPortName(QStringLiteral("ttyACM0"));
        ASSERT_TRUE(recorder.startFile());
        // The tag is handed over for every layout, but only the Tagged one may show it in the
        // file.
        for (const QByteArray &chunk : kSent)
            recorder.write(chunk, QString::fromUtf8(tag));
        recorder.closeFile();
        EXPECT_EQ(readAll(recorder.currentFile()), c.expected) << int(c.layout);
        EXPECT_EQ(QFileInfo(recorder.currentFile()).fileName(),
            QStringLiteral("NevornG2_20260307_090504.log"));
        // The clock stands still, so a log left here would make the next layout's file take a
        // numbered name and fail the name check above.
        ASSERT_TRUE(recorder.removeFolder());
    }
}

TEST_F(LogRecorderTest, CleaningFoldsLineEndsAndDropsTabs)
{
    // In the last case each "\n\r" folds to "\n", the tab goes, one space after a line end goes,
    // and the leading line end is dropped. "\r\n" is left alone, even at the start, and of two
    // spaces after a line end one stays.
    struct Case
    {
        QByteArray in;
        bool dropLeading;
        QByteArray out;
    } cases[] = {
        { "a\n\rb\tc", true, "a\nbc" },
        { "\n\r\n\rx", true, "x" },
        { "\n\r\n\rx", false, "\nx" },
        { "\r\nx", true, "\r\nx" },
        { "a\n  b", true, "a\n b" },
        { "\n", true, "" },
        { "\n\r\n\rabc\n\r\tdef\n xyz", true, "abc\ndef\nxyz" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(LogRecorder::clean(c.in, c.dropLeading), c.out) << c.in.toStdString();
}

TEST_F(LogRecorderTest, BytesThatAreNotUtf8ArriveAsReplacementCharacters)
{
    LogRecorder recorder(options(LogLayout::PerFileStamp));
    recorder.setPortName(QStringLiteral("ttyACM0"));
    ASSERT_TRUE(recorder.startFile());
    // The byte 0xFF cannot occur in UTF-8, so it becomes U+FFFD, which is written as the three
    // bytes EF BF BD; its neighbours stay as they were.
    recorder.write(QByteArray("a\xFFz"));
    recorder.closeFile();
    EXPECT_TRUE(readAll(recorder.currentFile()).endsWith("a\xEF\xBF\xBDz"));
}

TEST_F(LogRecorderTest, RotatesOnlyPastTheLimitAndLosesNothing)
{
    const int limit = 40;
    LogRecorder recorder(options(LogLayout::PerFileStamp, limit));
    recorder.setPortName(QStringLiteral("ttyACM0"));
    ASSERT_TRUE(recorder.startFile());
    const QString first = recorder.currentFile();
    // The stamp line is 17 bytes; 23 more make exactly the limit: the file continues.
    recorder.write(QByteArray(23, 'a'));
    // The size is read while the log is still open, so this also requires that write() does not
    // hold bytes back until the file is closed.
    EXPECT_EQ(QFileInfo(first).size(), limit);
    EXPECT_EQ(recorder.currentFile(), first);
    // One byte more crosses it: that byte stays, the next chunk starts a new file.
    recorder.write("b");
    // The switch happens inside the write that crossed the limit: the current file is already
    // another one before "next" is written.
    const QString second = recorder.currentFile();
    EXPECT_NE(second, first);
    EXPECT_EQ(QFileInfo(first).size(), limit + 1);
    recorder.write("next");
    recorder.closeFile();
    EXPECT_EQ(readAll(second), "[03/07 09:05:04]\nnext");
    EXPECT_EQ(readAll(first), "[03/07 09:05:04]\n" + QByteArray(23, 'a') + "b");
    // The files are listed in the order they were started, the rotated one first.
    EXPECT_EQ(recorder.recordingFiles(), (QStringList { first, second }));
}

TEST_F(LogRecorderTest, KeepsTheNewestFourLogsWhenAFileStarts)
{
    // The ages run from 70 minutes for old0 down to 10 for old6, so keeping four leaves old3 to
    // old6.
    for (int i = 0; i < 7; ++i)
        makeLog(QStringLiteral("NevornG2_old%1.log").arg(i), 70 - i * 10);
    // Older than all the logs, yet it must survive: retention counts and deletes only logs.
    makeLog(QStringLiteral("usb_tree.txt"), 500);
    LogRecorder recorder(options(LogLayout::PerReadStamp));
    recorder.setPortName(QStringLiteral("ttyACM0"));
    ASSERT_TRUE(recorder.startFile());
    const QStringList left = QDir(folder()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left,
        (QStringList { QStringLiteral("NevornG2_20260307_090504.log"),
            QStringLiteral("NevornG2_old3.log"), QStringLiteral("NevornG2_old4.log"),
            QStringLiteral("NevornG2_old5.log"), QStringLiteral("NevornG2_old6.log"),
            QStringLiteral("usb_tree.txt") }));

    // With four logs nothing goes: five after the new file.
    LogRecorder again(options(LogLayout::PerReadStamp));
    again.setPortName(QStringLiteral("ttyACM0"));
    // Brings the folder back to the four old logs, so the next start finds exactly the number that
    // may stay.
    QDir(folder()).remove(QStringLiteral("NevornG2_20260307_090504.log"));
    ASSERT_TRUE(again.startFile());
    EXPECT_EQ(QDir(folder()).entryList({ QStringLiteral("*.log") }, QDir::Files).size(), 5);
}

TEST_F(LogRecorderTest, FilesStartedInOneSecondDoNotOverwriteEachOther)
{
    LogRecorder recorder(options(LogLayout::PerFileStamp));
    recorder.setPortName(QStringLiteral("ttyACM0"));
    ASSERT_TRUE(recorder.startFile());
    recorder.write("first");
    const QString first = recorder.currentFile();
    // Started without closing the first file and within the same frozen second, so the plain name
    // is taken and the new file gets "_2".
    ASSERT_TRUE(recorder.startFile());
    recorder.write("second");
    recorder.closeFile();
    EXPECT_NE(recorder.currentFile(), first);
    EXPECT_TRUE(recorder.currentFile().endsWith(QLatin1String("_2.log")));
    EXPECT_EQ(readAll(first), "[03/07 09:05:04]\nfirst");
    EXPECT_EQ(readAll(recorder.currentFile()), "[03/07 09:05:04]\nsecond");
}

TEST_F(LogRecorderTest, CancelDeletesOnlyThisRecordingsFiles)
{
    makeLog(QStringLiteral("NevornG2_20250101_000000.log"), 5, "kept from a stopped recording");
    // The limit of 10 lies below the 17 bytes of the stamp line, so each write rotates: the first
    // file and one more for each of the two writes make three.
    LogRecorder recorder(options(LogLayout::PerFileStamp, 10));
    recorder.setPortName(QStringLiteral("ttyACM0"));
    recorder.beginRecording();
    ASSERT_TRUE(recorder.startFile());
    recorder.write("rotates this one");
    recorder.write("and this");
    ASSERT_EQ(recorder.recordingFiles().size(), 3);
    // Also deletes the file that is still open. The older log keeps the folder from being empty,
    // so the folder stays.
    recorder.removeRecordingFiles();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files),
        QStringList { QStringLiteral("NevornG2_20250101_000000.log") });

    // A folder holding nothing else goes with the files.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    recorder.beginRecording();
    ASSERT_TRUE(recorder.startFile());
    recorder.removeRecordingFiles();
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(LogRecorderTest, APortNameThatLeavesTheBaseFolderNamesNoFolder)
{
    // These names hold a path separator or are a relative folder themselves. The recorder must
    // refuse them as a whole, not shorten them to something usable.
    for (const char *name : { "../x", "a/b", "..", "." }) {
        LogRecorder recorder(options(LogLayout::PerReadStamp));
        recorder.setPortName(QString::fromLatin1(name));
        EXPECT_TRUE(recorder.folderPath().isEmpty()) << name;
        EXPECT_FALSE(recorder.startFile()) << name;
        // removeFolder deletes a folder together with its logs, so without a valid folder name it
        // must do nothing and answer false.
        EXPECT_FALSE(recorder.removeFolder()) << name;
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(LogRecorderTest, WritesNothingWhileNoFileIsOpen)
{
    LogRecorder recorder(options(LogLayout::PerReadStamp));
    recorder.setPortName(QStringLiteral("ttyACM0"));
    // Without startFile the chunk is dropped, and writing alone must not create the folder either.
    recorder.write("lost");
    EXPECT_FALSE(QDir(folder()).exists());
}

} // namespace
