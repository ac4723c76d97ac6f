// The new-version and download dialogs: texts, buttons and results, and a download run
// against the loopback server that finishes, fails and is retried, or is cancelled.
#include "update/DlgDownloadMessageBox.h"
#include "update/DlgNewVersionMessageBox.h"

#include "LoopbackHttpServer.h"
#include "RecordingUrlOpener.h"
#include "TranslationScope.h"
#include "dialogs/DlgOpenFailedMessageBox.h"
#include "pluginlib/ServiceConfig.h"
#include "update/DownloadManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks the widget up by object name at any depth below the parent. A missing widget is only
// recorded as a failure naming it; the null pointer is still returned, so a caller that
// dereferences the result at once ends the whole program.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Each row gets a dialog of its own, so no text carries over from the row before. In the last row
// the script's body has to go along with its tags: "alert(1)" may not turn up as text, and just
// "plain" remains.
TEST(DlgNewVersionMessageBox, ShowsVersionAndPlainReleaseNotes)
{
    const struct
    {
        const char *description;
        const char *shown;
    } cases[] = {
        { "<p>Fixes <b>audio</b> drift</p>", "Fixes audio drift" },
        { "", "" },
        { "<script>alert(1)</script>plain", "plain" },
    };
    for (const auto &c : cases) {
        DlgNewVersionMessageBox box;
        box.showNewVersionMessage("4.1.18", QString::fromUtf8(c.description));
        EXPECT_EQ(child<QLabel>(&box, "labelTitle")->text(), "Update Confirmation");
        EXPECT_EQ(child<QLabel>(&box, "labelMessage")->text(),
            "A new version is available. Would you like to update?\n\nVersion:4.1.18");
        const QString notes = child<QPlainTextEdit>(&box, "txtDescription")->toPlainText();
        EXPECT_EQ(notes.trimmed(), QString::fromUtf8(c.shown)) << c.description;
        EXPECT_FALSE(notes.contains('<')) << c.description;
    }
}

// Release notes keep their lines however the service writes them: as plain lines, as HTML whose
// only structure is its line ends, or with break and block elements of their own.
TEST(DlgNewVersionMessageBox, ReleaseNotesKeepTheirLines)
{
    // Expected texts use bare line feeds even where the input has CR LF pairs. In the paragraph
    // row the line end between the two elements must not add a blank line, and in the list row the
    // items come out as plain lines without bullet marks.
    const struct
    {
        const char *description;
        const char *shown;
    } cases[] = {
        { "1. Faster start\n2. Audio fix", "1. Faster start\n2. Audio fix" },
        { "1. Faster start\r\n2. Audio fix\r\n\r\nThanks",
            "1. Faster start\n2. Audio fix\n\nThanks" },
        { "<b>New</b>\n- Faster start\n- Audio fix", "New\n- Faster start\n- Audio fix" },
        { "Faster start<br>Audio fix", "Faster start\nAudio fix" },
        { "<p>Faster start</p>\n<p>Audio fix</p>", "Faster start\nAudio fix" },
        { "<ul>\n<li>Faster start</li>\n<li>Audio fix</li>\n</ul>", "Faster start\nAudio fix" },
    };
    for (const auto &c : cases) {
        DlgNewVersionMessageBox box;
        box.showNewVersionMessage("4.1.18", QString::fromUtf8(c.description));
        const QString notes = child<QPlainTextEdit>(&box, "txtDescription")->toPlainText();
        EXPECT_EQ(notes.trimmed(), QString::fromUtf8(c.shown)) << c.description;
    }
}

TEST(DlgNewVersionMessageBox, OkIsOneCancelAndCloseAreZero)
{
    const struct
    {
        const char *button;
        int result;
    } cases[] = { { "btnOk", 1 }, { "btnCancle", 0 }, { "btnClose", 0 } };
    for (const auto &c : cases) {
        DlgNewVersionMessageBox box;
        box.showNewVersionMessage("1.0", "");
        // The spy has to be connected before the click: click() runs the button's handlers before
        // it returns, and the signal is expected to be there by then, without the event loop
        // turning.
        QSignalSpy finished(&box, &QDialog::finished);
        box.show();
        child<QPushButton>(&box, c.button)->click();
        // Fatal on purpose of the next line, which indexes the first signal. Exactly one also
        // rules out a button that closes the dialog twice.
        ASSERT_EQ(finished.size(), 1) << c.button;
        EXPECT_EQ(finished[0][0].toInt(), c.result) << c.button;
        EXPECT_FALSE(box.isVisible()) << c.button;
    }
}

// Gives each test its own download folder, loopback server and recording opener. SetUp() turns two
// process-wide settings towards them, the XDG download folder and the content base URL, and
// TearDown() turns both back while the members are still alive.
class DlgDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The download folder follows the user's XDG setting; the config home is the test's own.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
        // Opening a QFile for writing does not create missing parent folders, so the config folder
        // has to exist first.
        QDir().mkpath(config);
        QFile dirs(config + "/user-dirs.dirs");
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write("XDG_DOWNLOAD_DIR=\"" + folder.path().toUtf8() + "\"\n");
        // Closing flushes the buffered line to disk; the check below has QStandardPaths read the
        // file back.
        dirs.close();
        // If the setting did not take hold, the test body is skipped, so no download can land in
        // some other folder.
        ASSERT_EQ(
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), folder.path());
        ASSERT_TRUE(Corvane::ServiceConfig::setContentBaseUrl(server.baseUrl() + "/"));
    }
    void TearDown() override
    {
        // Runs after a failed SetUp() too. The base URL is set through a static call and would
        // otherwise outlive this test's server.
        Corvane::ServiceConfig::reload();
        QFile::remove(
            QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/user-dirs.dirs");
    }

    QUrl url(const char *path) const { return QUrl(server.baseUrl() + path); }
    // Bare names, sorted by name. Hidden files are not listed, since QDir::Hidden is not asked
    // for.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }
    // The body goes out in pieces of 1000 bytes, so size and delay together set how long a
    // transfer lasts: 3000 bytes at 20 ms are three pieces, 200000 bytes at 100 ms are 200 pieces,
    // or about 20 seconds.
    static LoopbackHttpServer::Route slowBody(int bytes, int delayMs)
    {
        LoopbackHttpServer::Route route;
        route.body = QByteArray(bytes, 'p');
        route.contentType = "application/octet-stream";
        route.chunkBytes = 1000;
        route.chunkDelayMs = delayMs;
        return route;
    }

    // Declared first and so destroyed last: the folder is deleted after the server has gone.
    QTemporaryDir folder;
    LoopbackHttpServer server;
    RecordingUrlOpener opener;
};

TEST_F(DlgDownloadTest, FinishedDownloadIsRevealedNeverRun)
{
    server.setRoute("/cdn/installer-a.pkg", slowBody(3000, 20));
    // The second URL has no route on the server; the file name expected below shows that the first
    // one is fetched.
    DlgDownloadMessageBox box(nullptr, url("/cdn/installer-a.pkg"), url("/cdn/other.pkg"));
    box.isDownloadApp(true);
    QSignalSpy finished(&box, &QDialog::finished);
    box.show();
    EXPECT_EQ(child<QLabel>(&box, "lblDownloadStatus")->text(), "Downloading...");
    QPushButton *action = child<QPushButton>(&box, "btnCancel");
    EXPECT_EQ(action->text(), "Cancel");

    ASSERT_TRUE(QTest::qWaitFor([&] { return action->text() == "Install"; }, 20000));
    EXPECT_EQ(child<QLabel>(&box, "lblDownloadStatus")->text(), "Download Complete");
    EXPECT_EQ(child<QProgressBar>(&box, "progressBarPercent")->value(), 100);
    EXPECT_EQ(files(), QStringList("installer-a.pkg"));
    EXPECT_EQ(box.filePath(), folder.filePath("installer-a.pkg"));

    action->click();
    // wait() counts just the signals that arrive after it starts, so the dialog has to close in a
    // later turn of the event loop and not inside click().
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished[0][0].toInt(), 1);
    EXPECT_EQ(opener.targets(RecordingUrlOpener::Action::RevealFile),
        QStringList(folder.filePath("installer-a.pkg")));
    EXPECT_TRUE(opener.targets(RecordingUrlOpener::Action::OpenFile).isEmpty());
    EXPECT_TRUE(opener.targets(RecordingUrlOpener::Action::OpenUrl).isEmpty());
    EXPECT_EQ(box.findChild<DlgOpenFailedMessageBox *>(), nullptr);
}

TEST_F(DlgDownloadTest, RevealThatFailsKeepsTheDialogOpen)
{
    server.setRoute("/cdn/installer-r.pkg", slowBody(1000, 0));
    opener.setResult(false);
    DlgDownloadMessageBox box(nullptr, url("/cdn/installer-r.pkg"), url("/cdn/installer-r.pkg"));
    QSignalSpy finished(&box, &QDialog::finished);
    box.show();
    QPushButton *action = child<QPushButton>(&box, "btnCancel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return action->text() == "Install"; }, 20000));
    action->click();
    // A fixed pause, as there is no condition to wait for when the point is that the dialog does
    // not close.
    QTest::qWait(300);
    EXPECT_EQ(finished.size(), 0);
    EXPECT_TRUE(action->isEnabled());
    // The user learns the file manager did not come, and where the package is.
    auto *refused = box.findChild<DlgOpenFailedMessageBox *>();
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isVisible());
    EXPECT_EQ(refused->targetLabel()->text(), folder.filePath("installer-r.pkg"));
    // Compared with the dialog's own text for the key, so the check holds in whatever language is
    // loaded.
    EXPECT_EQ(refused->messageLabel()->text(), refused->text("LAB_SHOW_FILE_FAILED"));
}

TEST_F(DlgDownloadTest, FailedDownloadRetriesTheSameUrl)
{
    LoopbackHttpServer::Route missing;
    missing.status = 404;
    server.setRoute("/cdn/installer-b.pkg", missing);
    DlgDownloadMessageBox box(nullptr, url("/cdn/installer-b.pkg"), url("/cdn/installer-b.pkg"));
    box.show();
    QPushButton *refresh = child<QPushButton>(&box, "btnRefresh");
    QLabel *left = child<QLabel>(&box, "labelDownloadLeftTime");
    ASSERT_TRUE(QTest::qWaitFor([&] { return refresh->isVisible(); }, 20000));
    EXPECT_EQ(left->text(), "Download Failed");
    EXPECT_TRUE(files().isEmpty());

    // Drops the requests of the failed attempt, so that the loop below judges the retry alone.
    server.clearRequests();
    server.setRoute("/cdn/installer-b.pkg", slowBody(2000, 0));
    refresh->click();
    EXPECT_FALSE(refresh->isVisible());
    QPushButton *action = child<QPushButton>(&box, "btnCancel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return action->text() == "Install"; }, 20000));
    // Without this the loop over the requests would pass on an empty list.
    ASSERT_FALSE(server.requests().isEmpty());
    for (const auto &request : server.requests())
        EXPECT_EQ(request.path, "/cdn/installer-b.pkg");
    EXPECT_EQ(files(), QStringList("installer-b.pkg"));
}

TEST_F(DlgDownloadTest, CancelStopsTheDownloadAndLeavesNothing)
{
    const struct
    {
        const char *button;
    } cases[] = { { "btnCancel" }, { "btnClose" } };
    for (const auto &c : cases) {
        server.setRoute("/cdn/installer-c.pkg", slowBody(200000, 100));
        DlgDownloadMessageBox box(
            nullptr, url("/cdn/installer-c.pkg"), url("/cdn/installer-c.pkg"));
        QSignalSpy finished(&box, &QDialog::finished);
        box.show();
        // Waits for a file to appear, so the button is pressed in the middle of a transfer and not
        // before it has begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !files().isEmpty(); }, 20000)) << c.button;
        child<QPushButton>(&box, c.button)->click();
        ASSERT_EQ(finished.size(), 1) << c.button;
        EXPECT_EQ(finished[0][0].toInt(), 0) << c.button;
        // The dialog may close before the partial file is gone, hence the wait. It also leaves the
        // folder empty for the next row, whose own wait for a file would otherwise be met at once
        // by the leftover.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files().isEmpty(); }, 10000))
            << c.button << " left " << files().join(' ').toStdString();
        EXPECT_TRUE(opener.calls().isEmpty()) << c.button;
    }
}

TEST_F(DlgDownloadTest, RefusedHostFailsWithoutWritingAnything)
{
    // Names under .invalid are reserved and resolve nowhere, and the host is not the server's. The
    // dialog has to end in its failed state with no file and no request on the loopback server.
    DlgDownloadMessageBox box(
        nullptr, QUrl("https://elsewhere.invalid/x.pkg"), QUrl("https://elsewhere.invalid/x.pkg"));
    box.show();
    QPushButton *refresh = child<QPushButton>(&box, "btnRefresh");
    ASSERT_TRUE(QTest::qWaitFor([&] { return refresh->isVisible(); }, 20000));
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
