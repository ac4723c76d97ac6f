// The frame rows of the application's boxes.
#include "dialogs/BoxRows.h"

namespace BoxRows {
namespace {
// Supplies the fixed geometry, styles, text keys and buttons of the application's boxes as data;
// no widget is created here. Each public function builds its row once, on the first call, in a
// function-local static and returns a reference that stays valid until static objects are
// destroyed at exit. Members a row leaves out take the defaults of FrameRow. Rectangles are x, y,
// width, height, and the message is placed relative to the content area. Designated initializers
// must follow the member order of FrameRow, or the code does not compile.
constexpr char kPaddedTitle12[]
    = "color:rgba(255,255,255,180);\nfont-size:12px;\npadding-left:7px;";
// The left padding sets the text off from the edge in titles that start at x 0 and have no icon
// before them.
constexpr char kPaddedTitle13[] = "color:rgba(255,255,255,180);font-size:13px;padding-left:7px;";
constexpr char kPaddedTitle14[]
    = "color:rgba(255,255,255,180);\nfont-size:14px;\npadding-left:7px;";
constexpr char kInfoIcon[] = ":/images/component_ic_info.png";
constexpr char kWarningPicture[] = ":/images/component_pic_warning.png";
constexpr char kStopButton[]
    = "QPushButton{background-color:rgb(17,17,17);color:rgba(255,255,255,180);border:0px;"
      "border-radius:3px;font-size:13px;}"
      "QPushButton:hover{background-color:rgb(45,45,45);}"
      "QPushButton:pressed{background-color:rgb(17,17,17);}"
      "QPushButton:disabled{background-color:rgb(153,153,153);}";

// The please-wait box and the apply notice differ only in their content area and message.
FrameRow waitRow(QRect content, QRect message, Qt::Alignment alignment, const char *messageKey)
{
    // The panel leaves a border of 2 pixels on every side: 285 - 2 * 2 = 281 wide and 161 - 2 * 2
    // = 157 high. A change of the box size has to be carried into the panel and title bar here and
    // into the content rectangles that both callers pass.
    return FrameRow { .size = { 285, 161 },
        .panel = { 2, 2, 281, 157 },
        .titleBar = { 2, 2, 281, 28 },
        .titleName = "labelTitle",
        .title = { 36, 2, 241, 24 },
        .titleStyle = FrameStyle::kTitle13,
        .titleKey = "LAB_INFO",
        .iconName = "labelTitleIcon",
        .iconImage = kInfoIcon,
        .content = content,
        .messageName = "labelMessage",
        .message = message,
        .messageAlignment = alignment,
        .messageStyle = FrameStyle::kMessageLines,
        .messageKey = messageKey };
}
} // namespace

// The row sets no title key and no message key, unlike openFailed(), which fixes its title. The
// content starts where the title bar ends, 2 + 28 = 30, and ends with the panel, 30 + 159 = 189 =
// 2 + 187.
const FrameRow &tip()
{
    static const FrameRow row { .size = { 330, 191 },
        .panel = { 2, 2, 326, 187 },
        .titleBar = { 2, 2, 326, 28 },
        .title = { 36, 2, 254, 24 },
        .iconName = "imgTitleIcon",
        .iconImage = kWarningPicture,
        .iconScaled = true,
        .content = { 2, 30, 326, 159 },
        .messageName = "lblMessage",
        .message = { 34, 12, 258, 102 },
        .buttons = { { "btnOk", { 238, 126, 80, 24 }, "LAB_OK", 0 } } };
    return row;
}

// The box is 50 pixels wider and 30 taller than tip(). The message ends at 10 + 68 = 78 and the
// button starts at 156, which leaves 78 pixels between them for the second text.
const FrameRow &openFailed()
{
    // The tip box made wider and taller: the sentence above, what could not be opened below it.
    static const FrameRow row { .size = { 380, 221 },
        .panel = { 2, 2, 376, 217 },
        .titleBar = { 2, 2, 376, 28 },
        .title = { 36, 2, 304, 24 },
        .titleKey = "LAB_REMINDER",
        .iconName = "imgTitleIcon",
        .iconImage = kWarningPicture,
        .iconScaled = true,
        .content = { 2, 30, 376, 189 },
        .messageName = "lblMessage",
        .message = { 34, 10, 308, 68 },
        .messageAlignment = Qt::AlignLeft | Qt::AlignTop,
        .buttons = { { "btnOk", { 284, 156, 80, 24 }, "LAB_OK", 0 } } };
    return row;
}

const FrameRow &debug()
{
    // Bottom alignment makes the text end at y 60 and grow upwards when it wraps, whereas
    // waiting() starts its text at the top.
    static const FrameRow row = waitRow({ 2, 30, 281, 130 }, { 30, 0, 251, 60 },
        Qt::AlignLeft | Qt::AlignBottom, "LAB_PLEASE_WAIT");
    return row;
}

const FrameRow &waiting()
{
    static const FrameRow row = waitRow({ 2, 30, 281, 129 }, { 36, 36, 221, 90 },
        Qt::AlignLeft | Qt::AlignTop, "LAB_HDMI_EDID_APPLY");
    return row;
}

// Closing by the title bar gives 0, the same as Cancel, so a caller can't tell the two apart; only
// OK gives 1.
const FrameRow &network()
{
    static const FrameRow row { .size = { 300, 161 },
        .panel = { 2, 2, 296, 157 },
        .titleBar = { 2, 2, 296, 28 },
        .titleName = "labelTitle",
        .title = { 36, 2, 224, 24 },
        .iconName = "labelTitleIcon",
        .hasClose = true,
        .close = { 264, 2, 24, 24 },
        .closeResult = 0,
        .content = { 2, 30, 296, 129 },
        .messageName = "labelMessage",
        .message = { 34, 12, 228, 72 },
        .buttons = { { "btnOk", { 120, 96, 80, 24 }, "LAB_OK", 1 },
            { "btnCancle", { 208, 96, 80, 24 }, "LAB_CANCEL", 0 } } };
    return row;
}

// With an empty panel, both the title bar and the content need kPanel, or their areas would lack
// the panel colour. The bar ends at 2 + 28 = 30 and the content starts at 28, so two rows overlap.
// The buttons and the close button name no result here and take the defaults, unlike those of
// network().
const FrameRow &feedback()
{
    // The title bar paints the panel colour itself and lies over the content's top rows; the
    // panel label is empty and never seen.
    static const FrameRow row { .size = { 285, 202 },
        .windowTitleKey = nullptr,
        .panel = { 0, 0, 0, 0 },
        .titleBar = { 2, 2, 281, 28 },
        .titleBarStyle = FrameStyle::kPanel,
        .titleName = "labelTitle",
        .title = { 38, 2, 215, 24 },
        .iconName = "imgTitleIcon",
        .icon = { 8, 0, 24, 24 },
        .iconImage = kInfoIcon,
        .hasClose = true,
        .close = { 253, 2, 24, 24 },
        .content = { 2, 28, 281, 171 },
        .contentStyle = FrameStyle::kPanel,
        .messageName = "labelMessage",
        .message = { 14, 25, 253, 95 },
        .buttons = { { "btnOk", { 103, 140, 80, 24 }, "LAB_OK" },
            { "btnCancle", { 193, 140, 80, 24 }, "LAB_CANCEL" } } };
    return row;
}

// Cancel is listed first but stands to the right of OK: the rectangles decide the place, 178 + 80
// + 10 = 268. Only Cancel names a result; OK takes the default.
const FrameRow &tipOldVersion()
{
    static const FrameRow row { .size = { 360, 221 },
        .panel = { 2, 2, 356, 217 },
        .titleBar = { 2, 2, 356, 28 },
        .title = { 36, 2, 284, 24 },
        .titleKey = "LAB_REMINDER",
        .iconName = "imgTitleIcon",
        .iconImage = kWarningPicture,
        .iconScaled = true,
        .ruleName = "line",
        .content = { 2, 30, 356, 189 },
        .messageName = "lblMessage",
        .message = { 34, 12, 288, 132 },
        .messageKey = "LAB_UPDATE_FW_TO_LATEST",
        .buttons = { { "btnCancel", { 268, 156, 80, 24 }, "LAB_CANCEL", 0 },
            { "btnOk", { 178, 156, 80, 24 }, "LAB_OK" } } };
    return row;
}

// Cancel is on the left and OK on the right, the reverse of network(), but the results are the
// same: 0 for Cancel and the close button, 1 for OK.
const FrameRow &edid()
{
    static const FrameRow row { .size = { 285, 161 },
        .panel = { 2, 2, 281, 157 },
        .titleBar = { 2, 2, 281, 28 },
        .titleName = "labelTitle",
        .title = { 0, 0, 231, 28 },
        .titleStyle = kPaddedTitle13,
        .hasClose = true,
        .close = { 249, 2, 24, 24 },
        .closeResult = 0,
        .content = { 2, 28, 281, 133 },
        .messageName = "labelMessage",
        .message = { 80, 24, 180, 60 },
        .messageAlignment = Qt::AlignLeft | Qt::AlignTop,
        .buttons = { { "btnCancle", { 105, 96, 80, 24 }, "LAB_CANCEL", 0 },
            { "btnOk", { 193, 96, 80, 24 }, "LAB_OK", 1 } } };
    return row;
}

// Stop spans x 251 to 426, and Cancel (256 to 337) and OK (346 to 426) lie inside that span. Later
// siblings are drawn on top, so Stop has to stay first in the list. The content ends at 36 + 270 =
// 306, above the buttons at 310.
const FrameRow &customEdid()
{
    // The buttons stand on the dialog itself, Stop lowest, so OK and Cancel cover it where they
    // are shown.
    static const FrameRow row { .size = { 450, 350 },
        .panel = { 2, 2, 446, 346 },
        .titleBar = { 2, 0, 446, 38 },
        .title = { 20, 0, 406, 38 },
        .titleStyle = FrameStyle::kTitle13,
        .ruleName = "line",
        .content = { 2, 36, 446, 270 },
        .messageName = "lblMessage",
        .message = { 20, 20, 406, 96 },
        .messageAlignment = Qt::AlignLeft | Qt::AlignTop,
        .buttons = { { "btnStop", { 251, 310, 175, 24 }, "LAB_RECORD_ERROR_STOP",
                         FrameButton::kNoResult, true, kStopButton },
            { "btnCancle", { 256, 310, 81, 24 }, "LAB_CANCEL", 0, true },
            { "btnOk", { 346, 310, 80, 24 }, "LAB_OK", 1, true } } };
    return row;
}

// Detect gives 1, while Close and the title bar's close button both give 0. The message background
// has an alpha of zero, so what lies behind the text shows through.
const FrameRow &noDevice()
{
    static const FrameRow row { .size = { 345, 220 },
        .formTitle = "Form",
        .windowTitleKey = nullptr,
        .panel = { 2, 2, 341, 217 },
        .titleBar = { 2, 2, 341, 28 },
        .titleName = "labelTitle",
        .title = { 0, 0, 300, 28 },
        .titleStyle = kPaddedTitle12,
        .titleKey = "LAB_NO_DETECT_DEVICE",
        .hasClose = true,
        .close = { 309, 2, 24, 24 },
        .closeResult = 0,
        .content = { 2, 28, 341, 193 },
        .messageName = "lblMsg",
        .message = { 18, 10, 301, 138 },
        .messageStyle = "color:rgba(255,255,255,180);background:#00000000;",
        .messageKey = "LAB_DETECT_OR_CLOSE",
        .buttons = { { "btnCloseApp", { 165, 156, 80, 24 }, "LAB_CLOSE", 0 },
            { "btnDeviceDetect", { 253, 156, 80, 24 }, "LAB_DETECT", 1 } } };
    return row;
}

// The content is an inset block rather than the whole area below the title, and the message fills
// it exactly. The row lists no buttons.
const FrameRow &multiDevice()
{
    static const FrameRow row { .size = { 400, 270 },
        .panel = { 2, 2, 396, 266 },
        .titleBar = { 2, 2, 396, 28 },
        .titleName = "labelTitle",
        .title = { 36, 2, 350, 24 },
        .titleStyle = FrameStyle::kTitle13,
        .titleKey = "LAB_INFO",
        .iconName = "labelTitleIcon",
        .iconImage = kInfoIcon,
        .content = { 36, 72, 324, 150 },
        .messageName = "labelMessage",
        .message = { 0, 0, 324, 150 },
        .messageAlignment = Qt::AlignLeft | Qt::AlignTop,
        .messageStyle = FrameStyle::kMessageLines,
        .messageKey = "LAB_Yadorn_ONLY_ONE" };
    return row;
}

// OK gives 0 here, so a caller must not read 0 as a refusal. Nothing in the row occupies the
// content between the message's end at 12 + 32 = 44 and the button at 176.
const FrameRow &ueImprove()
{
    // The close button has no width: it is part of the form but never seen.
    static const FrameRow row { .size = { 300, 238 },
        .dialogStyle = FrameStyle::kBlackWindow,
        .panel = { 2, 2, 296, 234 },
        .titleBar = { 2, 2, 296, 28 },
        .titleName = "labelTitle",
        .title = { 0, 0, 296, 28 },
        .titleStyle = kPaddedTitle14,
        .titleKey = "LAB_WELCOME_USE",
        .ruleName = "line",
        .hasClose = true,
        .close = { 249, 2, 0, 24 },
        .closeResult = 0,
        .content = { 2, 28, 296, 210 },
        .messageName = "label",
        .message = { 36, 12, 235, 32 },
        .messageKey = "LAB_IMPROVEMENT",
        .buttons = { { "btnOk", { 193, 176, 80, 24 }, "LAB_OK", 0 } } };
    return row;
}

// The row has no message, so the content area starts out without text from here. It ends at 28 +
// 330 = 358, and the button stands below it on the dialog at y 370.
const FrameRow &serviceNotice()
{
    static const FrameRow row { .size = { 570, 420 },
        .dialogStyle = FrameStyle::kBlackWindow,
        .windowTitleKey = "LAB_SOFTWARE_END_SERVICE",
        .panel = { 2, 2, 566, 416 },
        .titleBar = { 2, 2, 566, 28 },
        .titleName = "labelTitle",
        .title = { 20, 0, 526, 28 },
        .titleStyle = "color:rgba(255,255,255,180);\nfont-size:14px;\n",
        .titleKey = "LAB_SOFTWARE_END_SERVICE",
        .ruleName = "line",
        .content = { 2, 28, 566, 330 },
        .buttons = { { "btnClose", { 447, 370, 100, 26 }, "LAB_CLOSE", 0, true,
            FrameStyle::kFlatButton } } };
    return row;
}

// Only the frame is described: there is no message and no button. The content ends at 28 + 500 =
// 528, which leaves 70 pixels of panel below it, as the panel ends at 598.
const FrameRow &tutorial()
{
    static const FrameRow row { .size = { 700, 600 },
        .dialogStyle = FrameStyle::kBlackWindow,
        .windowTitleKey = nullptr,
        .panel = { 2, 2, 696, 596 },
        .titleBar = { 0, 0, 696, 28 },
        .title = { 36, 2, 421, 24 },
        .titleKey = "LAB_TUTORIAL",
        .iconName = "imgTitleIcon",
        .iconImage = kWarningPicture,
        .iconScaled = true,
        .ruleName = "line",
        .content = { 2, 28, 696, 500 } };
    return row;
}

// Without a panel, the title bar and the content paint the panel colour themselves. They have to
// meet exactly, 2 + 38 = 40, because a gap would show the window's own background. The button
// counts from the content's top, so it appears at 40 + 377 = 417 in the dialog.
const FrameRow &pcieDetails()
{
    static const FrameRow row { .size = { 655, 481 },
        .dialogStyle = FrameStyle::kBlackWindow,
        .windowTitleKey = nullptr,
        .hasPanel = false,
        .titleBar = { 2, 2, 651, 38 },
        .titleBarStyle = FrameStyle::kPanel,
        .title = { 20, 7, 461, 24 },
        .titleKey = "LAB_ABOUT_CAPTURE_CARD",
        .ruleName = "line_6",
        .hasClose = true,
        .close = { 619, 7, 24, 24 },
        .closeResult = 0,
        .contentName = "widgetCotent",
        .content = { 2, 40, 651, 439 },
        .contentStyle = FrameStyle::kPanel,
        .buttons = { { "btnOK", { 523, 377, 80, 24 }, "LAB_OK", 0 } } };
    return row;
}
} // namespace BoxRows
