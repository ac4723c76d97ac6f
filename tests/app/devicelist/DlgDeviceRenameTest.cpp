// The rename dialog's suffix box and buttons.
#include "shell/devicelist/DlgDeviceRename.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// One dialog goes through three setups, and the spy counts across all of them, so typing, clearing
// or preparing the dialog must not emit either.
TEST(DlgDeviceRename, EnablesOkForOneToFourCharactersAndEmitsOnlyOnOk)
{
    DlgDeviceRename dialog;
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("edDeviceName"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOk"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    // A renamed child is found as null, so the test stops here before using it.
    ASSERT_TRUE(box && ok && cancel);
    QSignalSpy named(&dialog, &DlgDeviceRename::notifyNewDeviceName);

    dialog.setupDeviceInfo(QStringLiteral("Kelorn"), QString());
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(box, QStringLiteral("ABCDE"));
    EXPECT_EQ(box->text(), QStringLiteral("ABCD")); // the fifth character is refused
    EXPECT_TRUE(ok->isEnabled());
    box->clear();
    EXPECT_FALSE(ok->isEnabled());

    // A preset suffix over the limit is cut to its first four characters, and OK is enabled
    // without any typing.
    dialog.setupDeviceInfo(QStringLiteral("Kelorn"), QStringLiteral("LONGER"));
    EXPECT_EQ(box->text(), QStringLiteral("LONG"));
    EXPECT_TRUE(ok->isEnabled());
    cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(named.count(), 0);

    dialog.setupDeviceInfo(QStringLiteral("Kelorn"), QStringLiteral("AB"));
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Asserted, since reading the first emission below needs one to exist.
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("AB"));
}
