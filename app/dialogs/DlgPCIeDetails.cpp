// "About Capture Card" of the PCIe cards.
#include "dialogs/DlgPCIeDetails.h"

#include "dialogs/BoxRows.h"

#include <QLabel>

namespace {
// Adds a small two-row table to the frame's content area: captions on the left, values on the
// right. The constructor translates the captions once and leaves both value labels empty.
// setupData() finds those labels by object name and fills them, so call it before showing the box.
constexpr char kValue[] = "color:rgba(255,255,255,180);font-size:13px;";
constexpr char kShadedValue[]
    = "color:rgba(255,255,255,180);font-size:13px;background-color:rgba(0,0,0,80);";
} // namespace

DlgPCIeDetails::DlgPCIeDetails(QWidget *parent)
    : MessageBoxFrame(BoxRows::pcieDetails(), parent)
{
    auto *block = new QWidget(contentArea());
    block->setObjectName(QStringLiteral("widgetCurrentlUsedInfo"));
    block->setGeometry(41, 25, 566, 78);
    block->setStyleSheet(QString::fromLatin1(FrameStyle::kTransparent));
    addLabel(block, "label_9", { 0, 0, 24, 24 },
        "background-image:url(:/images/component_icon_topic.png);", {}, false);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    addLabel(block, "label_10", { 24, 0, 542, 24 }, "color:rgb(255,255,255);font-size:14px;", left,
        false)
        ->setText(text("LAB_CONDITION_AND_SPEC"));
    addRule(block, "line_2", { 0, 24, 566, 1 });
    addLabel(block, "label_11", { 0, 30, 266, 24 }, kValue, right, false)
        ->setText(text("LAB_NOW_PCIE_GEN"));
    // setupData() looks this label up by name; renaming it here alone would make the lookup return
    // null.
    addLabel(block, "lblCurrentGen", { 300, 30, 266, 24 }, kValue, left, false);
    addLabel(block, "label_14", { 0, 54, 266, 24 }, kShadedValue, right, false)
        ->setText(text("LAB_NOW_PCIE_LANE"));
    // An empty filler from 266 to 300 that joins caption and value, so the row's shading has no
    // gap.
    addLabel(block, "label_13", { 266, 54, 34, 24 }, kShadedValue, {}, false);
    addLabel(block, "lblCurrentLane", { 300, 54, 266, 24 }, kShadedValue, left, false);
    finishFrame();
}

// Generations get one decimal and lanes an x: 3, 4, 8, 16 shows "3.0 / 4.0" and "x8 / x16".
void DlgPCIeDetails::setupData(int currentGen, int maxGen, int currentLanes, int maxLanes)
{
    findChild<QLabel *>(QStringLiteral("lblCurrentGen"))
        ->setText(QString::number(currentGen, 'f', 1) + QStringLiteral(" / ")
            + QString::number(maxGen, 'f', 1));
    findChild<QLabel *>(QStringLiteral("lblCurrentLane"))
        ->setText(QStringLiteral("x") + QString::number(currentLanes) + QStringLiteral(" / x")
            + QString::number(maxLanes));
}
