// The device tutorials: the rename wizard always shows its re-plug page, Close reports once and
// hides, the delete wizard's screenshot follows the language and its marker poll ends with the
// window.
#include "DialogTestSupport.h"
#include "TranslationScope.h"

#include "dialogs/DlgDeviceDeleteTutorial.h"
#include "dialogs/DlgDeviceRenameTutorial.h"
#include "services/settings/CommonSettingManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

TEST(DlgTutorial, RenameShowsTheReplugPageEveryTime)
{
    // Declared before the tutorial so that it is destroyed after it; a Qt parent that went first
    // would try to delete a child living on the stack.
    QWidget window;
    DlgDeviceRenameTutorial tutorial(&window, "PID_1531");
    // 0x803 is Qt::Dialog (0x3) combined with Qt::FramelessWindowHint (0x800).
    EXPECT_EQ(int(tutorial.windowFlags()), 0x803);
    EXPECT_EQ(tutorial.size(), QSize(700, 600));
    EXPECT_EQ(labelText(tutorial, "lblTitle"), "Setup Wizard");
    QSignalSpy closes(&tutorial, &DlgDeviceRenameTutorial::notifyClose);
    // The second round reuses the same object, so a page or button state left over from the first
    // close would show up here. The spy is never cleared, so the count must be 1 and then 2: one
    // signal per close.
    for (int round = 0; round < 2; ++round) {
        tutorial.updatePid("PID_1531");
        tutorial.updateTranslate();
        tutorial.resetCurrentStack();
        tutorial.show();
        auto *stack = tutorial.findChild<QStackedWidget *>("stackedWidget");
        EXPECT_EQ(stack->currentWidget()->objectName(), "pageReplug");
        EXPECT_EQ(labelText(tutorial, "lblReplugInfo"),
            "After removing the device, please wait about 10 seconds before reconnecting.");
        // isVisible() is false for every child of a hidden window, so the button checks only mean
        // something after show().
        EXPECT_FALSE(tutorial.findChild<QPushButton *>("btnPrevious")->isVisible());
        EXPECT_FALSE(tutorial.findChild<QPushButton *>("btnNext")->isVisible());
        EXPECT_TRUE(tutorial.findChild<QPushButton *>("btnOk")->isVisible());
        clickButton(tutorial, "btnOk");
        EXPECT_EQ(closes.count(), round + 1);
        EXPECT_FALSE(tutorial.isVisible());
    }
    EXPECT_EQ(tutorial.pid(), "PID_1531");
}

TEST(DlgTutorial, DeleteScreenshotFollowsTheLanguage)
{
    // Indexes 1, 2 and 3 have their own picture; 0, 4 and the out-of-list 9 all give the US one.
    // Row 4 comes right after row 3, so the picture has to switch back from the CN one instead of
    // merely staying as it was.
    const struct
    {
        int language;
        const char *image;
    } cases[] = { { 0, ":/images/img_uac_us.png" }, { 1, ":/images/img_uac_tw.png" },
        { 2, ":/images/img_uac_jp.png" }, { 3, ":/images/img_uac_cn.png" },
        { 4, ":/images/img_uac_us.png" }, { 9, ":/images/img_uac_us.png" } };
    DlgDeviceDeleteTutorial tutorial(nullptr, "PID_0535");
    // Read before the first updateTranslate(), so construction alone must already have set a
    // picture.
    EXPECT_EQ(imageOf(tutorial, "imgUninstall"), ":/images/img_uac_us.png");
    for (const auto &c : cases) {
        CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(c.language);
        tutorial.updateTranslate();
        EXPECT_EQ(imageOf(tutorial, "imgUninstall"), c.image) << c.language;
    }
    // The manager is shared through getInstance() and the last row leaves index 9 in it, so the
    // language is put back to 0 for whatever runs next.
    CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(0);
}

TEST(DlgTutorial, UninstallRemovesTheMarkerAndPollsUntilTheWindowCloses)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Opening a file for writing does not create missing folders, so the folder must exist before
    // the marker is made.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = folder + "/deviceCleanupDone.txt";
    {
        // An empty file is enough, as only its existence is checked. The inner scope closes it
        // before the wizard has to delete it, because Windows can refuse to remove an open file.
        QFile stale(marker);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }

    DlgDeviceDeleteTutorial tutorial(nullptr, "PID_0535");
    tutorial.updateTranslate();
    tutorial.resetCurrentStack();
    tutorial.show();
    EXPECT_EQ(labelText(tutorial, "lblCmdResult"), "");
    // The path stays empty until the uninstall button is clicked.
    EXPECT_EQ(tutorial.markerPath(), "");
    clickButton(tutorial, "btnUninstallCmd");
    // The second click must not add another poll: the search for timers below still has to find
    // exactly one.
    clickButton(tutorial, "btnUninstallCmd");
    EXPECT_EQ(tutorial.markerPath(), marker);
    // With the old marker gone, a file found by a later poll can't be a leftover from before the
    // click.
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(labelText(tutorial, "lblCmdResult"), "Please wait");
    EXPECT_TRUE(tutorial.isPolling());
    EXPECT_EQ(tutorial.findChildren<QTimer *>().size(), 1);
    EXPECT_EQ(tutorial.findChild<QTimer *>()->interval(), 1500);

    QSignalSpy closes(&tutorial, &DlgDeviceDeleteTutorial::notifyClose);
    clickButton(tutorial, "btnOk");
    EXPECT_EQ(closes.count(), 1);
    EXPECT_FALSE(tutorial.isVisible());
    // No marker has appeared by now, so it is closing the window that ends the poll.
    EXPECT_FALSE(tutorial.isPolling());

    // After a close in mid-poll, the reset has to clear the waiting text and leave the uninstall
    // button usable for another run.
    tutorial.resetCurrentStack();
    EXPECT_EQ(labelText(tutorial, "lblCmdResult"), "");
    EXPECT_TRUE(tutorial.findChild<QPushButton *>("btnUninstallCmd")->isEnabled());
}
} // namespace
