// The frames of the application's boxes: window flags, object names and geometry as each box's
// form lays them out, and the result of every way out of each box.
#include "DialogTestSupport.h"
#include "RecordingUrlOpener.h"
#include "TranslationScope.h"

#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgEDIDMessageBox.h"
#include "dialogs/DlgFeedbackMessageBox.h"
#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/DlgNoDeviceMessageBox.h"
#include "dialogs/DlgPCIeDetails.h"
#include "dialogs/DlgSoftwareServiceNotice.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgTipOldVersionMessageBox.h"
#include "dialogs/DlgUEImproveMessageBox.h"
#include "dialogs/DlgWaitingMessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Factory = std::function<std::unique_ptr<QDialog>()>;

// Gives a function that builds a Box when called, so a table of cases can be filled without any
// dialog existing yet. The std::unique_ptr<Box> turns into a std::unique_ptr<QDialog> on return,
// so Box must derive from QDialog and have a default constructor.
template <typename Box> Factory make()
{
    return [] { return std::make_unique<Box>(); };
}

// One widget the form must hold, found by object name, and the rectangle it must have.
struct Placed
{
    const char *name;
    // x, y, width and height relative to the widget's direct parent, not to the box, so a nested
    // widget may well stand at 0,0, as lblTip does in DlgCustomEDIDMessageBox.
    QRect geometry;
};

struct FrameCase
{
    // Serves twice: as the trace text and as the object name the box itself must carry.
    const char *className;
    Factory factory;
    QSize size;
    QString windowTitle;
    // A selection, not the whole form: a widget that is left out here is not checked for geometry.
    std::vector<Placed> widgets;
};

// The braced list copies its elements into the vector, so FrameCase has to stay copyable; a
// move-only member such as a std::unique_ptr would not compile here.
std::vector<FrameCase> frameCases()
{
    // The numbers can be checked against one another. In the 330x191 DlgTipMessageBox the
    // background starts at 2,2 and is 326x187, which leaves a border of 2 on every side: 2 + 326 +
    // 2 = 330 and 2 + 187 + 2 = 191. A resized form needs its size and its widgets changed
    // together.
    return {
        { "DlgTipMessageBox", make<DlgTipMessageBox>(), { 330, 191 }, "Information",
            { { "background", { 2, 2, 326, 187 } }, { "widgetContent", { 2, 30, 326, 159 } },
                { "lblMessage", { 34, 12, 258, 102 } }, { "btnOk", { 238, 126, 80, 24 } },
                { "widgetTitleBar", { 2, 2, 326, 28 } }, { "lblTitle", { 36, 2, 254, 24 } },
                { "line_5", { 0, 27, 326, 1 } }, { "imgTitleIcon", { 8, 2, 24, 24 } } } },
        { "DlgDebugMessageBox", make<DlgDebugMessageBox>(), { 285, 161 }, "Information",
            { { "background", { 2, 2, 281, 157 } }, { "widgetContent", { 2, 30, 281, 130 } },
                { "labelMessage", { 30, 0, 251, 60 } }, { "labelTitle", { 36, 2, 241, 24 } },
                { "labelTitleIcon", { 8, 2, 24, 24 } } } },
        { "DlgWaitingMessageBox", make<DlgWaitingMessageBox>(), { 285, 161 }, "Information",
            { { "widgetContent", { 2, 30, 281, 129 } }, { "labelMessage", { 36, 36, 221, 90 } } } },
        { "DlgNetworkMessageBox", make<DlgNetworkMessageBox>(), { 300, 161 }, "Information",
            { { "widgetContent", { 2, 30, 296, 129 } }, { "labelMessage", { 34, 12, 228, 72 } },
                { "btnOk", { 120, 96, 80, 24 } }, { "btnCancle", { 208, 96, 80, 24 } },
                { "background", { 2, 2, 296, 157 } }, { "labelTitle", { 36, 2, 224, 24 } },
                { "btnClose", { 264, 2, 24, 24 } }, { "labelTitleIcon", { 8, 2, 24, 24 } } } },
        { "DlgFeedbackMessageBox", make<DlgFeedbackMessageBox>(), { 285, 202 }, "Dialog",
            { { "widgetTitleBar", { 2, 2, 281, 28 } }, { "labelTitle", { 38, 2, 215, 24 } },
                { "btnClose", { 253, 2, 24, 24 } }, { "imgTitleIcon", { 8, 0, 24, 24 } },
                { "widgetContent", { 2, 28, 281, 171 } }, { "labelMessage", { 14, 25, 253, 95 } },
                { "btnOk", { 103, 140, 80, 24 } }, { "btnCancle", { 193, 140, 80, 24 } } } },
        { "DlgTipOldVersionMessageBox", make<DlgTipOldVersionMessageBox>(), { 360, 221 },
            "Information",
            { { "background", { 2, 2, 356, 217 } }, { "lblTitle", { 36, 2, 284, 24 } },
                { "line", { 0, 27, 356, 1 } }, { "lblMessage", { 34, 12, 288, 132 } },
                { "btnCancel", { 268, 156, 80, 24 } }, { "btnOk", { 178, 156, 80, 24 } } } },
        { "DlgEDIDMessageBox", make<DlgEDIDMessageBox>(), { 285, 161 }, "Information",
            { { "labelTitle", { 0, 0, 231, 28 } }, { "btnClose", { 249, 2, 24, 24 } },
                { "widgetContent", { 2, 28, 281, 133 } }, { "labelIcon", { 24, 24, 48, 48 } },
                { "labelMessage", { 80, 24, 180, 60 } }, { "btnCancle", { 105, 96, 80, 24 } },
                { "btnOk", { 193, 96, 80, 24 } } } },
        { "DlgCustomEDIDMessageBox", make<DlgCustomEDIDMessageBox>(), { 450, 350 }, "Information",
            { { "widgetContent", { 2, 36, 446, 270 } }, { "lblMessage", { 20, 20, 406, 96 } },
                { "widgetEDIDState", { 20, 125, 406, 145 } }, { "lblTip", { 0, 0, 406, 30 } },
                { "widget2", { 0, 60, 300, 24 } }, { "lblWarning", { 0, 114, 406, 30 } },
                { "widgetTitleBar", { 2, 0, 446, 38 } }, { "line", { 0, 37, 446, 1 } },
                { "btnOk", { 346, 310, 80, 24 } }, { "btnCancle", { 256, 310, 81, 24 } },
                { "btnStop", { 251, 310, 175, 24 } } } },
        { "DlgNoDeviceMessageBox", make<DlgNoDeviceMessageBox>(), { 345, 220 }, "Form",
            { { "background", { 2, 2, 341, 217 } }, { "lblMsg", { 18, 10, 301, 138 } },
                { "btnCloseApp", { 165, 156, 80, 24 } },
                { "btnDeviceDetect", { 253, 156, 80, 24 } }, { "labelTitle", { 0, 0, 300, 28 } },
                { "btnClose", { 309, 2, 24, 24 } } } },
        { "DlgMultiDeviceMessageBox", make<DlgMultiDeviceMessageBox>(), { 400, 270 }, "Information",
            { { "widgetContent", { 36, 72, 324, 150 } }, { "labelMessage", { 0, 0, 324, 150 } },
                { "labelTitle", { 36, 2, 350, 24 } } } },
        { "DlgUEImproveMessageBox", make<DlgUEImproveMessageBox>(), { 300, 238 }, "Information",
            { { "btnClose", { 249, 2, 0, 24 } }, { "label", { 36, 12, 235, 32 } },
                { "btnOk", { 193, 176, 80, 24 } }, { "widget", { 33, 48, 209, 122 } },
                { "cbAgree", { 6, 0, 203, 92 } }, { "label_3", { 40, 0, 169, 92 } } } },
        { "DlgSoftwareServiceNotice", make<DlgSoftwareServiceNotice>(), { 570, 420 },
            "Software End of Service Notice",
            { { "labelTitle", { 20, 0, 526, 28 } }, { "btnClose", { 447, 370, 100, 26 } } } },
        { "DlgPCIeDetails", make<DlgPCIeDetails>(), { 655, 481 }, "Dialog",
            { { "widgetTitleBar", { 2, 2, 651, 38 } }, { "btnClose", { 619, 7, 24, 24 } },
                { "widgetCotent", { 2, 40, 651, 439 } }, { "btnOK", { 523, 377, 80, 24 } },
                { "lblCurrentLane", { 300, 54, 266, 24 } } } },
    };
}

// Reads the boxes as their constructors leave them. None is shown, so sizes and positions that a
// box takes on while showing are not covered.
TEST(MessageBoxFrame, EveryBoxIsAFramelessDialogWithItsForm)
{
    for (const FrameCase &c : frameCases()) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<QDialog> box = c.factory();
        // Qt::Dialog is 0x3 (it includes the Qt::Window bit) and Qt::FramelessWindowHint is 0x800,
        // together 0x803. The comparison is exact, so one more hint, such as stay-on-top, fails it
        // as surely as a missing one.
        EXPECT_EQ(int(box->windowFlags()), 0x803);
        EXPECT_EQ(box->objectName(), QLatin1String(c.className));
        EXPECT_EQ(box->size(), c.size);
        EXPECT_EQ(box->windowTitle(), c.windowTitle);
        for (const Placed &w : c.widgets) {
            // The search goes through all levels below the box, so a widget inside widgetContent
            // is found as readily as a direct child.
            auto *widget = box->findChild<QWidget *>(QLatin1String(w.name));
            // Fatal, because the next line dereferences the pointer. It ends the whole test, so
            // the boxes after this one in the table are not looked at in that run.
            ASSERT_NE(widget, nullptr) << w.name;
            EXPECT_EQ(widget->geometry(), w.geometry) << w.name;
        }
        // Covers every push button in the box, also those the table does not list: none may take
        // the keyboard focus by Tab or by a click.
        for (auto *b : box->findChildren<QPushButton *>()) {
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << qPrintable(b->objectName());
        }
    }
}

// Among sibling widgets, Qt keeps the child list in stacking order, the last one on top, so a
// greater index means drawn over. The three widgets must be direct children of the box for their
// indexes to be comparable.
TEST(MessageBoxFrame, TheTitleBarLiesOverThePanelAndTheContent)
{
    DlgNetworkMessageBox box;
    const QObjectList &children = box.children();
    const auto at = [&](const char *name) {
        return children.indexOf(box.findChild<QWidget *>(QLatin1String(name)));
    };
    // The background spans 2,2 to the content's lower edge (2 + 157 = 30 + 129 = 159) and is as
    // wide, so stacked later it would cover the content completely.
    EXPECT_LT(at("background"), at("widgetContent"));
    EXPECT_LT(at("widgetContent"), at("widgetTitleBar"));
}

// What a click (or Escape, or a close() from the program) answers, box by box.
struct ResultCase
{
    const char *what;
    Factory factory;
    // Runs before the box is executed, to choose the message whose buttons are to be tried.
    std::function<void(QDialog &)> prepare;
    // Handed to execAnswered, to end the box while it is executing.
    std::function<void(QDialog &)> answer;
    // What exec() returns: 0 is QDialog::Rejected, 1 is QDialog::Accepted, and -1 is a result the
    // feedback box gives on its own account.
    int expected;
};

// Keeps the pointer, not a copy of the text, so name must outlive the returned function; string
// literals do.
std::function<void(QDialog &)> click(const char *name)
{
    return [name](QDialog &box) { clickButton(box, name); };
}

// Wraps a member function without arguments for use as a prepare step. The static_cast is
// unchecked, so the row's factory must make the same Box the method belongs to; another pairing
// compiles and is undefined behaviour.
template <typename Box> std::function<void(QDialog &)> call(void (Box::*method)())
{
    return [method](QDialog &box) { (static_cast<Box &>(box).*method)(); };
}

// setType() needs an argument, which call() cannot pass. The same pairing rule holds: use it with
// make<DlgFeedbackMessageBox>() alone.
std::function<void(QDialog &)> feedbackType(MESSAGE_TYPE type)
{
    return [type](QDialog &box) { static_cast<DlgFeedbackMessageBox &>(box).setType(type); };
}

// A function that does nothing rather than an empty std::function, which would throw
// std::bad_function_call when the loop calls it.
const std::function<void(QDialog &)> nothing = [](QDialog &) {};
const std::function<void(QDialog &)> escape = [](QDialog &box) { pressEscape(box); };
// QDialog turns the closing of a visible dialog into reject(), hence the 0 expected for the two
// boxes ended this way.
const std::function<void(QDialog &)> closeFromProgram = [](QDialog &box) { box.close(); };

TEST(MessageBoxFrame, ExecAnswersEachWayOut)
{
    // The button's name does not settle the result. btnOk answers 1 in the network box, 0 in the
    // tip box and -1 in the feedback box; btnClose of the feedback box answers 0 for
    // MESSAGE_CLOSE_CONFIRM but -1 for MESSAGE_SEND_FAILED, where Escape still answers 0.
    const std::vector<ResultCase> cases = {
        { "tip OK", make<DlgTipMessageBox>(), nothing, click("btnOk"), 0 },
        { "tip Escape", make<DlgTipMessageBox>(), nothing, escape, 0 },
        { "please-wait closed", make<DlgDebugMessageBox>(), nothing, closeFromProgram, 0 },
        { "apply notice closed", make<DlgWaitingMessageBox>(), nothing, closeFromProgram, 0 },
        { "network OK", make<DlgNetworkMessageBox>(), nothing, click("btnOk"), 1 },
        { "network Cancel", make<DlgNetworkMessageBox>(), nothing, click("btnCancle"), 0 },
        { "network close", make<DlgNetworkMessageBox>(), nothing, click("btnClose"), 0 },
        { "network Escape", make<DlgNetworkMessageBox>(), nothing, escape, 0 },
        { "leave question OK", make<DlgFeedbackMessageBox>(), feedbackType(MESSAGE_CLOSE_CONFIRM),
            click("btnOk"), -1 },
        { "leave question Cancel", make<DlgFeedbackMessageBox>(),
            feedbackType(MESSAGE_CLOSE_CONFIRM), click("btnCancle"), 0 },
        { "leave question close", make<DlgFeedbackMessageBox>(),
            feedbackType(MESSAGE_CLOSE_CONFIRM), click("btnClose"), 0 },
        { "success Close", make<DlgFeedbackMessageBox>(), feedbackType(MESSAGE_SEND_SUCCESS),
            click("btnOk"), -1 },
        { "failure close button", make<DlgFeedbackMessageBox>(), feedbackType(MESSAGE_SEND_FAILED),
            click("btnClose"), -1 },
        { "failure Escape", make<DlgFeedbackMessageBox>(), feedbackType(MESSAGE_SEND_FAILED),
            escape, 0 },
        { "old firmware Cancel", make<DlgTipOldVersionMessageBox>(), nothing, click("btnCancel"),
            0 },
        { "old firmware Escape", make<DlgTipOldVersionMessageBox>(), nothing, escape, 0 },
        { "EDID restore OK", make<DlgEDIDMessageBox>(),
            call(&DlgEDIDMessageBox::showEDIDDefaultMessage), click("btnOk"), 1 },
        { "EDID restore Cancel", make<DlgEDIDMessageBox>(),
            call(&DlgEDIDMessageBox::showEDIDDefaultMessage), click("btnCancle"), 0 },
        { "EDID restore close", make<DlgEDIDMessageBox>(),
            call(&DlgEDIDMessageBox::showEDIDDefaultMessage), click("btnClose"), 0 },
        { "EDID restore Escape", make<DlgEDIDMessageBox>(),
            call(&DlgEDIDMessageBox::showEDIDDefaultMessage), escape, 0 },
        { "custom EDID consent OK", make<DlgCustomEDIDMessageBox>(),
            call(&DlgCustomEDIDMessageBox::showEDIDChanged), click("btnOk"), 1 },
        { "custom EDID consent Cancel", make<DlgCustomEDIDMessageBox>(),
            call(&DlgCustomEDIDMessageBox::showEDIDChanged), click("btnCancle"), 0 },
        { "custom EDID failure OK", make<DlgCustomEDIDMessageBox>(),
            call(&DlgCustomEDIDMessageBox::showEDIDFail), click("btnOk"), 1 },
        { "no device Close", make<DlgNoDeviceMessageBox>(), nothing, click("btnCloseApp"), 0 },
        { "no device Detect", make<DlgNoDeviceMessageBox>(), nothing, click("btnDeviceDetect"), 1 },
        { "no device close button", make<DlgNoDeviceMessageBox>(), nothing, click("btnClose"), 0 },
        { "consent OK", make<DlgUEImproveMessageBox>(), nothing, click("btnOk"), 0 },
        { "end of service Close", make<DlgSoftwareServiceNotice>(), nothing, click("btnClose"), 0 },
        { "PCIe OK", make<DlgPCIeDetails>(), nothing, click("btnOK"), 0 },
        { "PCIe close", make<DlgPCIeDetails>(), nothing, click("btnClose"), 0 },
    };
    for (const ResultCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh box for every row, so no result or message type carries over from the row
        // before.
        std::unique_ptr<QDialog> box = c.factory();
        c.prepare(*box);
        QDialog &ref = *box;
        EXPECT_EQ(execAnswered(ref, [&ref, &c] { c.answer(ref); }), c.expected);
        // Reads the box after it has ended, and the std::unique_ptr deletes it later, so a box in
        // this table must not delete itself on closing.
        EXPECT_FALSE(box->isVisible());
    }
}

TEST(MessageBoxFrame, TheSendingBoxHasNoWayOutButEscape)
{
    DlgFeedbackMessageBox box;
    box.setType(MESSAGE_SENDING);
    // A child of a hidden window is never visible, so without this the three checks would pass
    // whatever setType() did. show() does not block, unlike exec().
    box.show();
    EXPECT_FALSE(box.findChild<QPushButton *>("btnOk")->isVisible());
    EXPECT_FALSE(box.findChild<QPushButton *>("btnCancle")->isVisible());
    EXPECT_FALSE(box.findChild<QPushButton *>("btnClose")->isVisible());
}

TEST(MessageBoxFrame, OldFirmwareOkOpensTheDownloadPageOnceAndCancelNothing)
{
    // Outlives both boxes, so its list adds up over the two answers.
    RecordingUrlOpener recorder;
    {
        DlgTipOldVersionMessageBox box;
        EXPECT_EQ(execAnswered(box, [&box] { clickButton(box, "btnOk"); }), 1);
    }
    // Fatal, since at(0) below needs an entry to read.
    ASSERT_EQ(recorder.targets(RecordingUrlOpener::Action::OpenUrl).size(), 1);
    // Compares the end of the address alone; the host in front of it is free to differ.
    EXPECT_TRUE(recorder.targets(RecordingUrlOpener::Action::OpenUrl)
                    .at(0)
                    .endsWith("/product-detail/NevornG2#download"));
    {
        DlgTipOldVersionMessageBox box;
        EXPECT_EQ(execAnswered(box, [&box] { clickButton(box, "btnCancel"); }), 0);
    }
    // Still the one entry from the first box: 1 from OK plus 0 from Cancel.
    EXPECT_EQ(recorder.targets(RecordingUrlOpener::Action::OpenUrl).size(), 1);
}
} // namespace
