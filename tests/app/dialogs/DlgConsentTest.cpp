// The consent box is the only way the usage-data consent becomes true: opening it withdraws
// consent, each click on the agreement stores the box's state, and nothing else writes.
#include "DialogTestSupport.h"
#include "RecordingUrlOpener.h"
#include "TranslationScope.h"

#include "dialogs/DlgUEImproveMessageBox.h"
#include "services/settings/CommonSettingManager.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace {

// Reads the setting anew on every call, so a test can compare what was stored with what the check
// box shows.
bool consent()
{
    return CommonSettingManager::getInstance()->getAgreeUecImprovement();
}

TEST(DlgConsent, OpeningWithdrawsConsentAndOkWritesNothing)
{
    // Starts from true, so the false below can only come from building the box; from a false start
    // the check would pass even if opening wrote nothing.
    CommonSettingManager::getInstance()->updateAgreeUecImprovement(true);
    DlgUEImproveMessageBox box;
    EXPECT_FALSE(consent());
    EXPECT_FALSE(box.findChild<QCheckBox *>("cbAgree")->isChecked());
    EXPECT_EQ(execAnswered(box, [&box] { clickButton(box, "btnOk"); }), 0);
    EXPECT_FALSE(consent());
}

TEST(DlgConsent, EachClickStoresTheBoxState)
{
    // Starting unticked, an odd number of clicks ends ticked and an even number unticked: 1 gives
    // true, 2 gives false, 3 gives true again. The middle row shows that consent can be taken back
    // within the same box.
    const struct
    {
        int clicks;
        bool expected;
    } cases[] = { { 1, true }, { 2, false }, { 3, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clicks);
        // Each row needs its own box: row 1 ends with consent stored as true, and opening the next
        // box resets it, so the clicks are again counted from unticked.
        DlgUEImproveMessageBox box;
        box.show();
        auto *agree = box.findChild<QCheckBox *>("cbAgree");
        for (int i = 0; i < c.clicks; ++i) {
            // A click on the agreement text: the check box lies over it.
            const QPoint onText = agree->mapFromGlobal(
                box.findChild<QLabel *>("label_3")->mapToGlobal(QPoint(60, 40)));
            // mouseClick takes a position relative to the widget it is given, so the label's point
            // (60, 40) was mapped to global and then into the check box's coordinates.
            QTest::mouseClick(agree, Qt::LeftButton, {}, onText);
        }
        EXPECT_EQ(agree->isChecked(), c.expected);
        EXPECT_EQ(consent(), c.expected);
        // The stored value was already compared before OK, so the repeat shows that closing
        // changes neither a true nor a false.
        box.findChild<QPushButton *>("btnOk")->click();
        EXPECT_EQ(consent(), c.expected);
    }
}

TEST(DlgConsent, ReturnLeavesTheBoxOpenAndTheTickStands)
{
    DlgUEImproveMessageBox box;
    box.show();
    auto *agree = box.findChild<QCheckBox *>("cbAgree");
    QTest::mouseClick(agree, Qt::LeftButton, {}, agree->rect().center());
    // Fatal on purpose: without a stored true, the later checks that Return and OK keep it would
    // say nothing.
    ASSERT_TRUE(consent());
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(consent());
    box.findChild<QPushButton *>("btnOk")->click(); // OK keeps what the box says
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(consent());
}

TEST(DlgConsent, AProgrammaticCheckIsNotConsent)
{
    DlgUEImproveMessageBox box;
    // setChecked() emits toggled but not clicked, so this fails if the store is ever tied to
    // toggled or to the state change.
    box.findChild<QCheckBox *>("cbAgree")->setChecked(true);
    EXPECT_FALSE(consent());
}

TEST(DlgConsent, LearnMoreOpensThePrivacyPageAndKeepsTheBox)
{
    // Declared before the box, so it exists when the button is clicked and is destroyed after the
    // box.
    RecordingUrlOpener recorder;
    DlgUEImproveMessageBox box;
    box.show();
    auto *learnMore = box.findChild<QPushButton *>("btnLearnMore");
    EXPECT_EQ(learnMore->text(), "Learn More");
    EXPECT_TRUE(learnMore->font().underline());
    learnMore->click();
    // Must stop the test when nothing was recorded, since at(0) below needs an entry.
    ASSERT_EQ(recorder.targets(RecordingUrlOpener::Action::OpenUrl).size(), 1);
    EXPECT_TRUE(recorder.targets(RecordingUrlOpener::Action::OpenUrl)
                    .at(0)
                    .endsWith("/app_privacy/privacy_policy.html"));
    EXPECT_TRUE(box.isVisible());

    // Enter and leave are sent by hand, so the result does not depend on where the real pointer
    // is. The events go to the button, but the cursor is read from the box.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(learnMore, &enter);
    EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(learnMore, &leave);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
}
} // namespace
