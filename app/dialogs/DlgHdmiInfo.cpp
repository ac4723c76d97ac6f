// The HDMI-version help popup.
#include "dialogs/DlgHdmiInfo.h"

#include "dialogs/InfoPopupStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {
// Builds the whole popup in the constructor at fixed pixel positions, with no layout. Two texts
// and a caption come first, then a table made of thin frames with labels laid between them. The
// positions of rules and cells are separate numbers that must be changed together. Texts are set
// once here and not refreshed later.
constexpr char kRule[] = "background-color:rgba(222, 222, 222, 1);";

// The table rows: version, then its maximum resolution (fixed texts, never translated).
struct TableRow
{
    // The Name members become object names of the labels; the other two are the text shown.
    const char *versionName;
    const char *version;
    const char *resolutionName;
    const char *resolution;
};
constexpr TableRow kRows[] = { { "lblInfo_4", "HDMI 2.1(144Hz)", "lblInfo_8", "4K144Hz" },
    { "lblInfo_5", "HDMI 2.1(120Hz)", "lblInfo_9", "4K120Hz" },
    { "lblInfo_6", "HDMI 2.0", "lblInfo_11", "4K60Hz" },
    { "lblInfo_7", "HDMI 1.4", "lblInfo_10", "4K30Hz" } };
// Top of each row, matched by index to kRows. Each lies just below its rule: 146 gives 150, and
// 218 gives 221, where a 16-pixel label ends before the rule at 240.
constexpr int kRowY[] = { 150, 174, 198, 221 };

// The parent owns the line. Its colour comes from the style sheet background, which fills the
// one-pixel geometry.
void addLine(QWidget *parent, const char *name, const QRect &geometry, QFrame::Shape shape)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QString::fromLatin1(kRule));
}
} // namespace

DlgHdmiInfo::DlgHdmiInfo(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("DlgHdmiInfo"));
    resize(357, 260);
    setStyleSheet(QString::fromLatin1(InfoPopupStyle::kWindow));
    setWindowTitle(tr("Dialog"));
    using InfoPopupStyle::addText;
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centre = Qt::AlignLeft | Qt::AlignVCenter;
    addText(this, "lblInfo", { 18, 18, 305, 18 }, InfoPopupStyle::kText, top)
        ->setText(tr("LAB_HDMI_INFO"));
    // The popup draws no title: a screen reader calls it by its heading.
    setAccessibleName(tr("LAB_HDMI_INFO"));
    addText(this, "lblInfo_2", { 28, 42, 321, 50 }, InfoPopupStyle::kText, centre)
        ->setText(tr("LAB_HDMI_INFO_DISCRIPTION"));
    addText(this, "lblInfo_3", { 18, 98, 338, 36 }, InfoPopupStyle::kText, centre)
        ->setText(tr("LAB_HDMI_RESOLUTION_SUPPORTED_TABLE"));
    const char *horizontal[] = { "line_4", "line_5", "line_6", "line_8", "line_7" };
    // The first and last values bound the table: 240 - 146 = 94, the height of the vertical rules.
    const int horizontalY[] = { 146, 170, 194, 218, 240 };
    for (int i = 0; i < 5; ++i) {
        addLine(this, horizontal[i], { 33, horizontalY[i], 290, 1 }, QFrame::HLine);
    }
    const char *vertical[] = { "line_9", "line_11", "line_10" };
    // Horizontal rules start at 33 and are 290 wide, so their last pixel is 322, where the right
    // edge stands.
    const int verticalX[] = { 33, 202, 322 };
    for (int i = 0; i < 3; ++i) {
        addLine(this, vertical[i], { verticalX[i], 146, 1, 94 }, QFrame::VLine);
    }
    for (int i = 0; i < 4; ++i) {
        addText(this, kRows[i].versionName, { 38, kRowY[i], 153, 16 }, InfoPopupStyle::kText, top)
            ->setText(QString::fromLatin1(kRows[i].version));
        addText(
            this, kRows[i].resolutionName, { 208, kRowY[i], 100, 16 }, InfoPopupStyle::kText, top)
            ->setText(QString::fromLatin1(kRows[i].resolution));
    }
}
