/*
 * Builds the widget tree of the EDID dialog at fixed pixel positions from one row of the model
 * table. setupUi reads the row's form and flags, decides which groups exist and where they sit,
 * styles them, and then calls retranslateUi, which fills in the captions from the translation
 * context named after the row's class. The two share the widget pointers: retranslateUi tests one
 * pointer of an optional group for null before it touches the rest of that group. The tree has to
 * come first, because fitting a caption needs the button's width as well as its text.
 */
#include "pages/edid/EdidForm.h"
#include "ui/AccessibleNames.h"

#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>

namespace edid {

namespace {

// Declarations without a selector apply to the widget and to its descendants, so a group passes
// its clear background on to children whose own sheet does not set one. The colour is #AARRGGBB
// with alpha 00.
const char *const kGroup = "background:#00000000;\nmargin:0px;\npadding:0px; \nborder:0px;";
const char *const kWindowClose
    = "QPushButton{border:none;background-image:url(:/images/component_btn_window_close_n.png);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_window_close_m.png);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_window_close_d.png);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_window_close_c.png);}";
// `picture` is background-image for a button of the pictures' size, border-image to stretch
// them over a larger one.
QString blackButton(int px, const char *normal, const char *picture = "background-image")
{
    // The first arg() call fills %1, the lowest marker; the second fills %2 and every %3 in one
    // pass. With px 13 and the default property, the normal state reads font-size:13px and
    // background-image:url(...). `normal` changes the resting picture only; the other three states
    // have fixed ones. The pressed rule stands after hover because a pressed button is hovered
    // too, and of two equally specific rules the later one wins.
    return QStringLiteral("QPushButton{color:rgb(255,255,255);font-size:%1px;border:none;"
                          "%3:url(:/images/%2);}"
                          "QPushButton:hover{%3:url(:/images/component_btn_black_small_m.png);}"
                          // Held, its caption greys as the held fields' do.
                          "QPushButton:disabled{%3:url(:/images/component_btn_black_small_d.png);"
                          "color:rgb(153,153,153);}"
                          "QPushButton:pressed{%3:url(:/images/component_btn_black_small_c.png);}")
        .arg(px)
        .arg(QLatin1String(normal), QLatin1String(picture));
}
// Disabled, the button drops its picture, which would otherwise cover the flat grey set beside it.
// That is the look it starts with, since setupUi creates Apply disabled.
const char *const kApplyButton
    = "QPushButton{color:rgb(255,255,255);font-size:13px;border:none;"
      "background-image:url(:/images/component_btn_black_small_c.png);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_black_small_m.png);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_black_small_c.png);}"
      "QPushButton:disabled{background-image:none;background-color:rgb(51,51,51);"
      "color:rgba(255,255,255,20%);}";
// Swap is 72 x 34, its pictures 100 x 26: stretched over it, not repeated down it.
const char *const kRedButton
    = "QPushButton{color:rgb(255,255,255);font-size:13px;border:none;"
      "border-image:url(:/images/component_btn_red_small_n.png);}"
      "QPushButton:hover{border-image:url(:/images/component_btn_red_small_m.png);}"
      "QPushButton:disabled{border-image:url(:/images/component_btn_red_small_d.png);}"
      "QPushButton:pressed{border-image:url(:/images/component_btn_red_small_c.png);}";

// The file and restore buttons are 80 px wide; "Restore Defaults" and the longer translations
// do not fit there at 13 px.
void fitCaption(QPushButton *button)
{
    // Leaves 3 px on either side: an 80 px button has 74 px for its text, a 100 px one 94 px. Both
    // the geometry and the caption must be set before this runs.
    const int room = button->width() - 6;
    int px = FormKit::formFontPixels(button);
    // Tries the form's size first and goes down a pixel at a time until the text fits, measuring
    // with a copy of the font so that the button is untouched meanwhile. The smallest size is
    // never measured: when nothing larger fits, the loop ends there and the caption may still be
    // wider than the room.
    for (; px > FormKit::kSmallestCaptionPixels; --px) {
        QFont font = button->font();
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(button->text()) <= room)
            break;
    }
    FormKit::setCaptionPixels(button, px);
}

const char *const kArrow = "background-image:url(:/images/component_icon_topic.png);"
                           "background-color:rgba(0,0,0,0);border:none;"
                           "color:rgba(255,255,255,180);";
// Black at alpha 51 of 255, a fifth, so the panel darkens whatever lies behind it. Having no
// selector, it reaches the labels inside the panel too.
const char *const kPanel = "background-color:rgba(0,0,0,51);";
// The clear background overrides the one inherited from kPanel; without it the label would lay a
// second layer of the dark tint over its own rectangle.
const char *const kCaption = "color:rgb(255,255,255);background-color:rgba(0,0,0,0);"
                             "font-size:13px;";
const char *const kColumn = "background-color:rgba(255,255,255,51);padding-left:20px;"
                            "color:rgba(255,255,255,120);font-size:13px;";
// The checked rule comes last so that a selected slot stays red under the pointer. It takes effect
// only on buttons made checkable.
const char *const kSlot
    = "QPushButton{background-color:rgba(255,255,255,90);border:none;"
      "color:rgba(255,255,255,180);text-align:left;padding-left:23px;font-size:13px;}"
      "QPushButton:hover{background-color:rgba(255,255,255,153);}"
      "QPushButton:checked{background-color:rgb(124,2,5);}";
// TAVRIN_ACCENT is joined to its neighbours by the compiler, so it has to expand to a string
// literal. The selected rule follows hover so that the chosen entry keeps its picture under the
// pointer.
const char *const kList
    = "QListWidget{border:none;background:#00000000;"
      "background-image:url(:/images/component_list_n.png);font-size:13px;}"
      "QListWidget::item:hover{background-image:url(:/images/component_list_m.png);}"
      "QListWidget::item:selected{background-image:url(:/images/component_list_c.png);"
      "color:rgb(255,255,255);}"
      "QScrollBar:vertical{width:5px;background:rgba(255,255,255,180);}"
      "QScrollBar::handle:vertical{background:" TAVRIN_ACCENT ";}";
QString comboStyle(const char *background, int paddingLeft, int arrowTop, const char *selected)
{
    // Each arg() call replaces the lowest marker still left, so the values must follow the order
    // %1 to %4 and must not contain a marker themselves, or the next call would fill that one. The
    // preferred resolution passes 23 and 10, which gives padding-left:23px for the text and
    // padding-top:10px for the arrow.
    return QStringLiteral(
        "QComboBox{color:rgba(255,255,255,180);background-color:%1;padding-left:%2px;"
        "font-size:13px;}"
        // Held while the card is read: dimmed, yet still legible on the field (3.3:1) and with
        // its arrow, which the disabled glyph would lose on this ground.
        "QComboBox:disabled{color:rgb(153,153,153);}"
        "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);"
        "padding-top:%3px;}"
        "QComboBox::drop-down{width:22px;height:22px;subcontrol-origin:padding;"
        "subcontrol-position:top right;border-left:1px solid #1F1F1F;"
        "border-top-right-radius:3px;border-bottom-right-radius:3px;}"
        "QComboBox QAbstractItemView{background:rgb(30,31,31);outline:0px;}"
        "QListView::item{height:24px;color:rgba(255,255,255,180);border:none;}"
        "QListView::item:disabled{color:#5E5E5E;}"
        "QListView::item:selected{color:rgb(255,255,255);border:1px solid #656565;"
        "background:%4;}"
        "QScrollBar:vertical{width:5px;background:white;}"
        "QScrollBar::handle:vertical{background:" TAVRIN_ACCENT ";}")
        .arg(QLatin1String(background))
        .arg(paddingLeft)
        .arg(arrowTop)
        .arg(QLatin1String(selected));
}
// The entries are addressed through QListView because the popup of a combo box is a list view of
// its own. Its disabled rule greys single entries, apart from the rule that greys the whole field.
const char *const kVersionCombo
    = "QComboBox{background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:13px;"
      "border:1px solid #777777;border-radius:3px;padding-left:9px;}"
      "QComboBox:disabled{color:#5E5E5E;}"
      "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);"
      "padding-top:7px;padding-right:0px;}"
      "QComboBox::drop-down{width:22px;height:22px;subcontrol-origin:padding;"
      "subcontrol-position:top right;border-left:1px solid #1F1F1F;}"
      "QComboBox QAbstractItemView{font-size:13px;background:rgb(30,30,30);border:none;"
      "outline:0px;}"
      "QListView::item{color:#a1a1a1;padding-left:6px;height:22px;border:none;}"
      "QListView::item:disabled{color:#5E5E5E;}"
      "QListView::item:selected{color:#ffffff;background:rgb(41,41,41);height:22px;}";
const char *const kSizeField = "QLineEdit{color:rgba(255,255,255,180);"
                               "background-color:rgba(70,71,71,150);border:none;font-size:13px;}"
                               "QLineEdit:disabled{color:rgba(153,153,153,0.5);}";
const char *const kFieldCaption = "color:rgb(255,255,255);background-color:rgba(0,0,0,0);";
// A tooltip takes its style from the sheet of the widget it belongs to, so this goes into the
// sheet of each icon that has a tip. The selector keeps the border and padding off the icon
// itself.
const char *const kInfoTip = "QToolTip{background-color:rgb(38,38,38);"
                             "color:rgba(153,153,153,1);font-size:13px;"
                             "border:1px solid #999999;padding:10px;}";
// Set on the row widget, from where it reaches the buttons inside, so the radio buttons are
// created with an empty sheet. The mode row and the phone/tablet row share it; the check box rules
// matter only in the latter.
const char *const kModeRow
    = "QRadioButton{color:rgba(255,255,255,180);font-size:13px;}"
      "QRadioButton:disabled{color:rgba(255,255,255,80);}"
      "QRadioButton::indicator:checked{image:url(:/images/component_radio_on.png);}"
      "QRadioButton::indicator:unchecked{image:url(:/images/component_radio_off.png);}"
      "QCheckBox{color:rgba(255,255,255,180);font-size:13px;}"
      "QCheckBox:disabled{color:rgba(153,153,153,0.5);}";
// The application's check box pictures: the style's own unchecked box does not show on the dark
// panel, and the check box would read as a plain caption.
const char *const kCheckBox
    = "QCheckBox::indicator{width:22px;height:22px;}"
      "QCheckBox::indicator:unchecked{image:url(:/images/component_checkbox_unselect_n.png);}"
      "QCheckBox::indicator:unchecked:hover{image:url(:/images/component_checkbox_unselect_m.png);}"
      "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_selected_n.png);}";
const char *const kModeCaption = "QLabel{color:rgba(153,153,153,1);font-size:13px;}"
                                 "QLabel:disabled{color:rgba(255,255,255,80);}";
const char *const kRefresh
    = "QPushButton{border:none;background-image:url(:/images/component_btn_refresh_n.svg);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_refresh_m.svg);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_refresh_c.svg);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_refresh_d.svg);}";

// The title rules of the dialog are sunken lines.
QFrame *hRule(QWidget *parent, const char *name, const QRect &geometry)
{
    return FormKit::rule(parent, name, geometry, QFrame::HLine, QFrame::Sunken);
}

// The tooltip text is set later, in retranslateUi. An empty geometry is passed where a layout will
// place the icon.
QLabel *infoIcon(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = FormKit::child<QLabel>(parent, name, geometry, QLatin1String(kInfoTip));
    FormKit::setPicture(label, QStringLiteral(":/images/ic_info_n.svg"));
    return label;
}

// Wrapped text is aligned to the top, so a translation that needs one line starts at the same
// height as one that needs two. Text on a single line is centred vertically instead.
QLabel *textLabel(
    QWidget *parent, const char *name, const QRect &geometry, const char *style, bool wrap = false)
{
    auto *label = FormKit::child<QLabel>(parent, name, geometry, QLatin1String(style));
    label->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(wrap);
    return label;
}

} // namespace

// Runs once on a fresh dialog. The order of creation counts: siblings made later lie above earlier
// ones, and retranslateUi at the end expects the whole tree.
void EdidForm::setupUi(QDialog *dialog, const ModelRow &row)
{
    // Kept for retranslateUi, which needs the dialog for its title and its accessible names.
    m_dialog = dialog;
    // A name the caller has set is kept. The translations do not depend on it, as they use
    // row.className directly.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(row.className));
    const int height = row.windowSize.height();
    dialog->resize(row.windowSize);
    // The two flags overlap: PcieFiles is both full and compact, Full is only full, Small is only
    // compact, and Reduced is neither. `full` brings the mode row and the stacked pages; `compact`
    // drops the HDMI version box and shows the import and export buttons.
    const bool full = row.form == Form::Full || row.form == Form::PcieFiles;
    const bool compact = row.form == Form::Small || row.form == Form::PcieFiles;
    const bool files = compact;

    // Created first so that it lies behind everything else. It starts 2 px from the top and is 4
    // px shorter than the window, which leaves a 2 px edge at the bottom as well.
    background = FormKit::child<QLabel>(
        dialog, "background", QRect(2, 2, 654, height - 4), QLatin1String(Palette::kPanel));
    widgetTitleBar = FormKit::child<QWidget>(
        dialog, "widgetTitleBar", QRect(2, 2, 654, 28), QLatin1String(Palette::kTransparent));
    labelTitle
        = textLabel(widgetTitleBar, "labelTitle", QRect(0, 0, 281, 28), Palette::kDialogTitle);
    hRule(widgetTitleBar, "line_10", QRect(0, 27, 654, 1));
    btnCloseDialog = FormKit::child<QPushButton>(
        widgetTitleBar, "btnCloseDialog", QRect(620, 1, 24, 24), QLatin1String(kWindowClose));

    // The NevornPro's longer form scrolls below the title bar.
    QWidget *top = dialog;
    // Default place of Apply and Close, counted from the window's bottom edge. The branches below
    // replace it on the phone/tablet, Reduced and compact forms.
    int buttonsY = height - 56;
    // Used only with the stacked pages, and 11 px more than the lower edge of the editor's panels:
    // 165 + 125 + 320 = 610 against 621 on the compact form, 229 + 165 + 320 = 714 against 725 on
    // the other. If a group moves down, this has to grow with it, since a page clips its children.
    int stackHeight = compact ? 621 : 725;
    if (row.phoneTabletEdid) {
        // Starts at y 30, where the title bar (2 + 28) ends, so the title and the close button
        // stay in place while the form scrolls.
        scrollArea = FormKit::child<QScrollArea>(dialog, "scrollArea",
            QRect(2, 30, 654, height - 34), QLatin1String("QScrollArea{border:none;}"));
        // The contents follow the size of the viewport but never go below their minimum height.
        scrollArea->setWidgetResizable(true);
        auto *contents = new QWidget;
        contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        // The children sit at fixed positions without a layout, so nothing else tells the scroll
        // area how tall the form is. Without this minimum the contents would shrink to the
        // viewport and the lower part could not be scrolled to.
        contents->setMinimumHeight(1010);
        FormKit::child<QLabel>(
            contents, "background_2", QRect(0, 0, 654, 1010), QLatin1String(Palette::kPanel));
        // The scroll area takes ownership of the contents, which were created without a parent.
        scrollArea->setWidget(contents);
        top = contents;
        // The editor sits lower here, at 314, so its panels end at 314 + 165 + 320 = 799. The
        // stack itself starts at 97 and ends at 907, above the buttons at 950.
        stackHeight = 810;
        buttonsY = 950;
    } else if (row.form == Form::Reduced) {
        buttonsY = height - 53;
    } else if (compact) {
        buttonsY = height - 53;
    }
    // Inside the scroll area y counts from below the title bar, so positions written for the
    // window move up by that bar's height. The mode row goes from 55 to 27, which is 30 + 27 = 57
    // in the window while the form is unscrolled.
    const int topShift = row.phoneTabletEdid ? -28 : 0;

    // A child of `top`, as Close is: on the scrolling form both buttons move with the contents.
    btnEDIDApply = FormKit::child<QPushButton>(
        top, "btnEDIDApply", QRect(425, buttonsY, 80, 24), QLatin1String(kApplyButton));
    btnEDIDApply->setEnabled(false);
    btnClose = FormKit::child<QPushButton>(top, "btnClose", QRect(530, buttonsY, 80, 24),
        blackButton(14, "component_btn_black_small_c.png"));

    // Parent of the screen size, HDMI and editor groups: the form itself, or the merge page where
    // there are stacked pages. The three positions below are replaced together with it.
    QWidget *groups = top;
    QPoint sizeAt(44, 55), hdmiAt(44, 180), editAt(44, compact ? 220 : 285);
    if (full) {
        // On the compact form the width of 577 is exactly the right edge of the editor's right
        // panel, 383 + 194.
        stackedWidget = FormKit::child<QStackedWidget>(top, "stackedWidget",
            QRect(44, 125 + topShift, compact ? 577 : 600, stackHeight),
            QLatin1String(Palette::kPanel));
        pageCopy = new QWidget;
        pageCopy->setObjectName(QStringLiteral("pageCopy"));
        // The name label_8 is free on the compact form, because the editor heading of that name is
        // built only on the others. The class name is compared as text through QLatin1String;
        // comparing the plain pointers would compare addresses.
        labelCopyInfo = textLabel(pageCopy, compact ? "label_8" : "label_15",
            QRect(24, 0,
                (row.form == Form::PcieFiles
                    && QLatin1String(row.className) != QLatin1String("DlgTevornHdmi"))
                    ? 500
                    : 538,
                50),
            "color:rgba(255,255,255,180);font-size:13px;");
        // Turned on here rather than through textLabel's `wrap`, so the text wraps but stays
        // centred vertically.
        labelCopyInfo->setWordWrap(true);
        auto *copyPanel = FormKit::child<QWidget>(
            pageCopy, "widgetCopyEdid", QRect(140, 80, 276, 220), QLatin1String(kPanel));
        // No member points to this label or to label_20: retranslateUi finds them by object name,
        // so a renamed label would lose its translation. The key set here is replaced at the end
        // of setupUi.
        FormKit::child<QLabel>(
            copyPanel, "label_19", QRect(12, 50, 252, 24), QLatin1String(kColumn))
            ->setText(QStringLiteral("LAB_EXTENSION_EDID"));
        FormKit::child<QLabel>(
            copyPanel, "label_20", QRect(24, 8, 250, 24), QLatin1String(kCaption))
            ->setObjectName(QStringLiteral("label_20"));
        // Slots are 24 px high in steps of 25, leaving a 1 px line between them: the first is at
        // 75, the last at 175. The temporary that holds the name lives until the call returns.
        for (int i = 0; i < 5; ++i) {
            btnCopyEDID[i] = FormKit::child<QPushButton>(copyPanel,
                QStringLiteral("btnCopyEDID_%1").arg(i).toLatin1().constData(),
                QRect(12, 75 + 25 * i, 252, 24), QLatin1String(kSlot));
            btnCopyEDID[i]->setCheckable(true);
            btnCopyEDID[i]->setEnabled(false);
        }
        FormKit::child<QPushButton>(
            copyPanel, "btnCopyArrow", QRect(0, 4, 24, 24), QLatin1String(kArrow));
        pageMerge = new QWidget;
        pageMerge->setObjectName(QStringLiteral("pageMerge"));
        // The order fixes the page numbers, copy 0 and merge 1, and setupUi later selects page 1
        // by number. The stack becomes the owner of both pages.
        stackedWidget->addWidget(pageCopy);
        stackedWidget->addWidget(pageMerge);
        groups = pageMerge;
        // Page coordinates start at zero, as the stack is already placed on the form. The screen
        // size and HDMI groups keep the same distance of 125 as without pages, 55 to 180.
        sizeAt = QPoint(0, 0);
        hdmiAt = QPoint(0, 125);
        editAt = QPoint(0, compact ? 165 : 229);

        line_6 = hRule(top, "line_6", QRect(44, 85 + topShift, 566, 1));
        // A child of the form and not of a page, so it stays visible whichever page is shown.
        widgetMergeCopy = FormKit::child<QWidget>(
            top, "widgetMergeCopy", QRect(68, 55 + topShift, 567, 24), QLatin1String(kModeRow));
        auto *modeLayout = new QHBoxLayout(widgetMergeCopy);
        modeLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
        modeLayout->setSpacing(0);
        modeLayout->setContentsMargins(0, 0, 0, 0);
        label_21 = FormKit::child<QLabel>(
            widgetMergeCopy, "label_21", QRect(), QLatin1String(kModeCaption));
        label_21->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        modeLayout->addWidget(label_21);
        modeLayout->addItem(new QSpacerItem(40, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
        rbMerge = FormKit::child<QRadioButton>(widgetMergeCopy, "rbMerge", QRect(), QString());
        // The three mode buttons share a parent and so exclude one another. Merge is checked to
        // match the page that is shown first.
        rbMerge->setChecked(true);
        modeLayout->addWidget(rbMerge);
        modeLayout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        rbCopy = FormKit::child<QRadioButton>(widgetMergeCopy, "rbCopy", QRect(), QString());
        modeLayout->addWidget(rbCopy);
        modeLayout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        rbLocal = FormKit::child<QRadioButton>(widgetMergeCopy, "rbLocal", QRect(), QString());
        modeLayout->addWidget(rbLocal);
        lblLocalInfo = infoIcon(widgetMergeCopy, "lblLocalInfo", QRect());
        // The gap belongs to the label and not to a spacer, so the tooltip also answers there.
        lblLocalInfo->setContentsMargins(kInfoIconGap, 0, 0, 0);
        modeLayout->addWidget(lblLocalInfo);
        modeLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }

    // Screen size group.
    widgeEDID = FormKit::child<QWidget>(
        groups, "widgeEDID", QRect(sizeAt, QSize(571, 100)), QLatin1String(kGroup));
    label_9 = textLabel(widgeEDID, "label_9", QRect(24, 0, 541, 24), Palette::kTitle);
    hRule(widgeEDID, "line_5", QRect(0, 24, 566, 1));
    FormKit::child<QLabel>(
        widgeEDID, "label_14", QRect(0, 0, 24, 24), QLatin1String(Palette::kTopicIcon));
    widgetMonitorSize = FormKit::child<QWidget>(
        widgeEDID, "widgetMonitorSize", QRect(24, 51, 530, 30), QString());
    auto *sizeLayout = new QHBoxLayout(widgetMonitorSize);
    sizeLayout->setObjectName(QStringLiteral("horizontalLayout"));
    sizeLayout->setSpacing(10);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    cbMonitorSize = FormKit::child<QComboBox>(
        widgetMonitorSize, "cbMonitorSize", QRect(), monitorSizeComboStyle());
    cbMonitorSize->setMinimumSize(150, 30);
    // Empty entries, named by index in retranslateUi; the count must match the 16 keys there.
    for (int i = 0; i < 16; ++i)
        cbMonitorSize->addItem(QString());
    sizeLayout->addWidget(cbMonitorSize);
    auto *w = FormKit::child<QLabel>(
        widgetMonitorSize, "label_17", QRect(), QLatin1String(kFieldCaption));
    sizeLayout->addWidget(w);
    edScreenW = FormKit::child<QLineEdit>(
        widgetMonitorSize, "edScreenW", QRect(), QLatin1String(kSizeField));
    edScreenW->setMinimumSize(0, 30);
    // Matches the input mask "999 cm" set in retranslateUi: three digits, a space and two letters
    // make six.
    edScreenW->setMaxLength(6);
    edScreenW->setAlignment(Qt::AlignCenter);
    sizeLayout->addWidget(edScreenW);
    auto *h = FormKit::child<QLabel>(
        widgetMonitorSize, "label_18", QRect(), QLatin1String(kFieldCaption));
    sizeLayout->addWidget(h);
    edScreenH = FormKit::child<QLineEdit>(
        widgetMonitorSize, "edScreenH", QRect(), QLatin1String(kSizeField));
    edScreenH->setMinimumSize(0, 30);
    edScreenH->setAlignment(Qt::AlignCenter);
    sizeLayout->addWidget(edScreenH);

    // HDMI version group, or on the compact forms the heading of the change-resolution group.
    const int hdmiHeight = compact ? 29 : (row.phoneTabletEdid ? 164 : 79);
    // The height follows the content: 29 for a bare heading, 79 to the lower edge of the version
    // box (49 + 30), and 164 to take in the message that ends at 122 + 36 = 158.
    widgetHDMI = FormKit::child<QWidget>(groups, "widgetHDMI",
        QRect(hdmiAt, QSize(row.phoneTabletEdid ? 592 : 566, hdmiHeight)), QLatin1String(kGroup));
    FormKit::child<QLabel>(
        widgetHDMI, "label_4", QRect(0, 0, 24, 24), QLatin1String(Palette::kTopicIcon));
    label_5 = textLabel(widgetHDMI, "label_5", QRect(24, 0, 511, 24), Palette::kTitle);
    hRule(widgetHDMI, "line_2", QRect(0, 24, 566, 1));
    // On the compact form this group is only a heading, and label_10 goes here. The others create
    // label_10 in the editor group, so it exists either way and retranslateUi uses it without a
    // test.
    if (compact) {
        label_10 = infoIcon(widgetHDMI, "label_10", QRect(542, 0, 24, 24));
    } else {
        label_6 = textLabel(widgetHDMI, "label_6", QRect(24, 51, 130, 24), Palette::kText);
        cbHdmiVersion = FormKit::child<QComboBox>(
            widgetHDMI, "cbHdmiVersion", QRect(167, 49, 141, 30), QLatin1String(kVersionCombo));
        cbHdmiVersion->setFrame(false);
        // retranslateUi recognises the four-version form by this number of entries, so both places
        // have to change together.
        const int versions = row.hdmi == Hdmi::Four ? 4 : 2;
        for (int i = 0; i < versions; ++i)
            cbHdmiVersion->addItem(QString());
        lblHdmiInfo
            = FormKit::child<QLabel>(widgetHDMI, "lblHdmiInfo", QRect(542, 0, 24, 24), QString());
        FormKit::setPicture(lblHdmiInfo, QStringLiteral(":/images/ic_info_n.svg"));
    }
    if (row.phoneTabletEdid) {
        widgetMobileMode = FormKit::child<QWidget>(
            widgetHDMI, "widgetMobileMode", QRect(20, 82, 568, 40), QLatin1String(kModeRow));
        auto *mobile = new QHBoxLayout(widgetMobileMode);
        mobile->setContentsMargins(0, 0, 0, 0);
        mobile->setSpacing(0);
        ckbMobileMode = FormKit::child<QCheckBox>(
            widgetMobileMode, "ckbMobileMode", QRect(), QLatin1String(kCheckBox));
        mobile->addWidget(ckbMobileMode);
        mobile->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        // The two sheets can be joined because each rule has its own selector; a bare declaration
        // in front of the QToolTip rule would not parse.
        tipMobileMode = FormKit::child<QPushButton>(widgetMobileMode, "tipMobileMode", QRect(),
            QLatin1String("QPushButton{border:none;}") + QLatin1String(kInfoTip));
        tipMobileMode->setFixedSize(24, 24);
        tipMobileMode->setIcon(QIcon(QStringLiteral(":/images/ic_info_n.svg")));
        mobile->addWidget(tipMobileMode);
        mobile->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        // Auto and Manual have a parent other than the mode buttons' and therefore form an
        // exclusive pair of their own.
        rbAuto = FormKit::child<QRadioButton>(widgetMobileMode, "rbAuto", QRect(), QString());
        mobile->addWidget(rbAuto);
        mobile->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        btnReChecking = FormKit::child<QPushButton>(
            widgetMobileMode, "btnReChecking", QRect(), QLatin1String(kRefresh));
        btnReChecking->setFixedSize(20, 20);
        btnReChecking->setProperty("cssClass", QStringLiteral("restorebtn00"));
        mobile->addWidget(btnReChecking);
        mobile->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        rbManual = FormKit::child<QRadioButton>(widgetMobileMode, "rbManual", QRect(), QString());
        rbManual->setChecked(true);
        mobile->addWidget(rbManual);
        mobile->addItem(new QSpacerItem(220, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Outside the row's layout, directly below it: the row ends at 82 + 40 = 122.
        lblMessage
            = textLabel(widgetHDMI, "lblMessage", QRect(24, 122, 566, 36), Palette::kText, true);
    }

    // Change-resolution group: the timing editor and the preferred resolution.
    const int shift = compact ? -40 : 0;
    // The taller HDMI group pushes the editor down by its extra height: 125 + 164 + 25 = 314, with
    // the same gap of 25 as in 125 + 79 + 25 = 229.
    const QPoint editPos = row.phoneTabletEdid ? QPoint(0, 314) : editAt;
    widgetEDID = FormKit::child<QWidget>(groups, "widgetEDID",
        QRect(editPos, QSize(600, compact ? 450 : 511)), QLatin1String(kGroup));
    if (!compact) {
        label_8 = textLabel(widgetEDID, "label_8", QRect(24, 0, 501, 24), Palette::kTitle);
        hRule(widgetEDID, "line_3", QRect(24, 24, 544, 1));
        label_10 = infoIcon(widgetEDID, "label_10", QRect(542, 0, 24, 24));
        hRule(widgetEDID, "line_4", QRect(24, 27, 544, 1));
    }
    // The compact form has its heading in the HDMI group, so the editor's contents move up by 40
    // into the free space: the panels go from 165 to 125.
    widgetDeviceEdid_2 = FormKit::child<QWidget>(
        widgetEDID, "widgetDeviceEdid_2", QRect(383, 165 + shift, 194, 320), QLatin1String(kPanel));
    labelExtensionEDID = textLabel(
        widgetDeviceEdid_2, "labelExtensionEDID", QRect(24, 8, 170, 37), kCaption, true);
    // Adds the clear background for the same reason as kCaption: the panel's tint would otherwise
    // be painted twice behind the icon.
    FormKit::child<QLabel>(widgetDeviceEdid_2, "label_11", QRect(0, 4, 24, 24),
        QLatin1String(Palette::kTopicIcon) + QLatin1String("background-color:rgba(0,0,0,0);"));
    listWidgetAllExtEDID = FormKit::child<QListWidget>(
        widgetDeviceEdid_2, "listWidgetAllExtEDID", QRect(12, 50, 170, 257), QLatin1String(kList));
    lblAddRes
        = textLabel(widgetEDID, "lblAddRes", QRect(24, 48 + shift, 500, 36), Palette::kText, true);
    label_2
        = textLabel(widgetEDID, "label_2", QRect(24, 84 + shift, 500, 36), Palette::kText, true);
    widgetDeviceEdid = FormKit::child<QWidget>(
        widgetEDID, "widgetDeviceEdid", QRect(11, 165 + shift, 276, 320), QLatin1String(kPanel));
    const QString small = blackButton(13, "component_btn_black_small_n.png");
    // Forms without file buttons still get both, with a height of 0: they do not show, yet code
    // that uses the pointers needs no test. Their width stays 80, so fitting the caption works on
    // them as well.
    btnEDIDImport = FormKit::child<QPushButton>(
        widgetDeviceEdid, "btnEDIDImport", QRect(12, files ? 290 : 248, 80, files ? 24 : 0), small);
    btnEDIDExport = FormKit::child<QPushButton>(
        widgetDeviceEdid, "btnEDIDExport", QRect(98, files ? 290 : 248, 80, files ? 24 : 0), small);
    const bool prefer = row.prefer != Prefer::None;
    // With a preferred resolution its caption is at 49 and its box at 74 to 102, so the slots
    // start at 150 and their heading at 125. Without one, the heading and the slots take those
    // places, 49 and 74. The last slot ends at 150 + 100 + 24 = 274 at most, above the buttons at
    // 290.
    const int slotTop = prefer ? 150 : 74;
    label_7 = FormKit::child<QLabel>(
        widgetDeviceEdid, "label_7", QRect(12, slotTop - 25, 252, 24), QLatin1String(kColumn));
    for (int i = 0; i < 5; ++i) {
        btnExtEDID[i] = FormKit::child<QPushButton>(widgetDeviceEdid,
            QStringLiteral("btnExtEDID_%1").arg(i).toLatin1().constData(),
            QRect(12, slotTop + 25 * i, 252, 24), QLatin1String(kSlot));
        btnExtEDID[i]->setCheckable(true);
    }
    // The fifth slot is the one with a fixed caption, VRR, and it starts disabled. setStyleSheet
    // replaces the whole sheet, so the common slot style is repeated before the disabled colour is
    // added.
    btnExtEDID[4]->setStyleSheet(QLatin1String(kSlot)
        + QLatin1String("QPushButton:disabled{background-color:rgb(63,63,63);}"));
    btnExtEDID[4]->setEnabled(false);
    label_12 = textLabel(widgetDeviceEdid, "label_12", QRect(24, 8, 250, 37), kCaption);
    const bool yadorn = row.controllerKind == Controller::Yadorn;
    // The wider button needs the stretched pictures, as a plain background image keeps its own
    // size. Its 11 px is only a start: fitCaption sets the size again once the text is known.
    btnEDIDDefault = FormKit::child<QPushButton>(widgetDeviceEdid, "btnEDIDDefault",
        yadorn ? QRect(165, 290, 100, 24) : QRect(184, 290, 80, 24),
        yadorn ? stretchedBlackButtonStyle(11) : small);
    FormKit::child<QPushButton>(
        widgetDeviceEdid, "btnEDIDArrow", QRect(0, 4, 24, 24), QLatin1String(kArrow));
    // On rows without a preferred resolution neither widget is created, and label_13 is tested
    // before it gets its text.
    if (prefer) {
        cbPerferResolution = FormKit::child<QComboBox>(widgetDeviceEdid, "cbPerferResolution",
            QRect(12, 74, 252, 28), comboStyle("rgba(255,255,255,90)", 23, 10, "rgb(124,2,5)"));
        cbPerferResolution->setMinimumSize(230, 28);
        label_13 = FormKit::child<QLabel>(
            widgetDeviceEdid, "label_13", QRect(12, 49, 252, 24), QLatin1String(kColumn));
    }
    label_16
        = textLabel(widgetEDID, "label_16", QRect(24, 120 + shift, 500, 36), Palette::kText, true);
    // Stands between the two panels: the left one ends at 11 + 276 = 287, the right one starts at
    // 383, and the button covers 301 to 373.
    btnEDIDSwitch = FormKit::child<QPushButton>(
        widgetEDID, "btnEDIDSwitch", QRect(301, 320 + shift, 72, 34), QLatin1String(kRedButton));
    btnEDIDSwitch->setEnabled(false);

    // Has to follow the last widget: most pointers are used there without a test, and the captions
    // are fitted to the final button widths.
    retranslateUi(row);
    if (stackedWidget)
        stackedWidget->setCurrentIndex(1);
    // Its combo boxes, the HDMI version among them, pass under the pointer as the form scrolls;
    // the keyboard scrolls it to Apply and Close, which take no focus.
    if (scrollArea) {
        FormKit::leaveWheelToPage(scrollArea);
        FormKit::scrollByKeyboard(scrollArea);
    }
}

// The added rule has the same selector as the first one in comboStyle and sets only the border, so
// colour and padding stay as they were.
QString EdidForm::monitorSizeComboStyle()
{
    // A field of its own colour, flat: without a border of its own the combo's field is the
    // desktop style's button, a lighter gradient on which the held text no longer reads.
    return comboStyle("rgb(70,71,71)", 12, 11, "rgb(45,45,45)")
        + QStringLiteral("QComboBox{border:none;}");
}

QString EdidForm::stretchedBlackButtonStyle(int px)
{
    // The property name is the third argument and goes into all four states, so the hover, pressed
    // and disabled pictures stretch like the resting one.
    return blackButton(px, "component_btn_black_small_n.png", "border-image");
}

// Besides the captions this resets input: it empties the two size fields and puts the HDMI version
// back to its first entry, so a later call would discard what the user had chosen there.
void EdidForm::retranslateUi(const ModelRow &row)
{
    // Each model's class name is a translation context of its own, so one key may read differently
    // from model to model. A key without a translation is shown as it is.
    const char *context = row.className;
    auto tr = [context](const char *key) { return QCoreApplication::translate(context, key); };
    m_dialog->setWindowTitle(tr("Dialog"));
    labelTitle->setText(tr("LAB_VIDEO_SOURCE_COMPATIBILITY"));
    btnEDIDApply->setText(tr("LAB_APPLY"));
    btnClose->setText(tr("LAB_CLOSE"));
    // Stands for everything built with the pages: the copy page, the mode row and its buttons
    // exist exactly when the stack does.
    if (stackedWidget) {
        labelCopyInfo->setText(tr("LAB_EDID_MODE_INFO"));
        if (auto *label = pageCopy->findChild<QLabel *>(QStringLiteral("label_19")))
            label->setText(tr("LAB_EXTENSION_EDID"));
        if (auto *label = pageCopy->findChild<QLabel *>(QStringLiteral("label_20")))
            label->setText(tr("LAB_DEVICE_EDID"));
        label_21->setText(tr("LAB_EDID_MODE"));
        const bool yadorn = row.controllerKind == Controller::Yadorn;
        rbMerge->setText(tr(yadorn ? "LAB_MERGE_MODE_GENERAL" : "LAB_MERGE_MODE"));
        rbCopy->setText(tr("LAB_COPY_MODE"));
        rbLocal->setText(tr(yadorn ? "LAB_LOCAL_MODE_DEFAULT" : "LAB_LOCAL_MODE"));
        lblLocalInfo->setToolTip(tr("LAB_LOCAL_MODE_INFO"));
        // Comes after the row's texts, since the room its buttons need depends on them.
        FormKit::fitRow(widgetMergeCopy);
    }
    label_9->setText(tr("LAB_MONITOR_SIZE"));
    // Matched to the entries by index: 0 is LAB_22_INCH and 15 is LAB_CUSTOM. Changing the order
    // changes what an index stands for.
    static const char *const sizeKeys[16] = { "LAB_22_INCH", "LAB_23_INCH", "LAB_24_INCH",
        "LAB_25_INCH", "LAB_27_INCH", "LAB_28_INCH", "LAB_29_INCH", "LAB_32_INCH", "LAB_34_INCH",
        "LAB_39_INCH", "LAB_42_INCH", "LAB_46_INCH", "LAB_48_INCH", "LAB_55_INCH", "LAB_64_INCH",
        "LAB_CUSTOM" };
    for (int i = 0; i < 16; ++i)
        cbMonitorSize->setItemText(i, tr(sizeKeys[i]));
    widgetMonitorSize->findChild<QLabel *>(QStringLiteral("label_17"))->setText(tr("W"));
    widgetMonitorSize->findChild<QLabel *>(QStringLiteral("label_18"))->setText(tr("H"));
    // The mask goes in before the text, which is then laid into it: " cm" fills the fixed part and
    // leaves the three digit places empty.
    edScreenW->setInputMask(tr("999 cm"));
    edScreenW->setText(tr(" cm"));
    edScreenW->setCursorPosition(6);
    edScreenH->setInputMask(tr("999 cm"));
    edScreenH->setText(tr(" cm"));
    if (cbHdmiVersion) {
        label_5->setText(tr("HDMI"));
        label_6->setText(tr("LAB_HDMI_VERSION"));
        static const char *const four[4] = { "2.1(144Hz)", "2.1(120Hz)", "2.0", "1.4" };
        static const char *const two[2] = { "2.0", "1.4" };
        // Picks the caption table by the number of entries setupUi added, which also keeps the
        // index within the two-entry table.
        const bool isFour = cbHdmiVersion->count() == 4;
        for (int i = 0; i < cbHdmiVersion->count(); ++i)
            cbHdmiVersion->setItemText(i, tr(isFour ? four[i] : two[i]));
        cbHdmiVersion->setCurrentIndex(0);
    } else {
        // Without a version box the group serves as the heading of the change-resolution group,
        // and label_8, which carries this text elsewhere, does not exist.
        label_5->setText(tr("LAB_HDMI_CHANGE_RESOLUTION"));
    }
    label_10->setToolTip(tr("LAB_HDMI_CHANGE_RESOLUTION_INFO"));
    if (label_8)
        label_8->setText(tr("LAB_HDMI_CHANGE_RESOLUTION"));
    labelExtensionEDID->setText(tr("LAB_ALL_EXTENSION_EDID"));
    lblAddRes->setText(tr("LAB_ADD_RES_FREQ"));
    label_2->setText(tr("LAB_EDID_STEP1"));
    btnEDIDImport->setText(tr("LAB_IMPORT"));
    btnEDIDExport->setText(tr("LAB_EXPORT"));
    label_7->setText(tr("LAB_EXTENSION_EDID"));
    btnExtEDID[4]->setText(tr("VRR(Variable Refresh Rate)"));
    label_12->setText(tr("LAB_DEVICE_EDID"));
    btnEDIDDefault->setText(tr("LAB_RESTORE"));
    // Only after the texts are set, because the width of the translated caption decides the font
    // size.
    for (QPushButton *button : { btnEDIDImport, btnEDIDExport, btnEDIDDefault })
        fitCaption(button);
    if (label_13)
        label_13->setText(tr("LAB_PREFER_RESOLUTION"));
    label_16->setText(tr("LAB_EDID_STEP2"));
    btnEDIDSwitch->setText(tr("LAB_SWITCH"));
    // The check box stands for the whole phone/tablet row and its message, which are created
    // together.
    if (ckbMobileMode) {
        ckbMobileMode->setText(tr("LAB_PHONE_TABLET_RES"));
        tipMobileMode->setToolTip(tr("LAB_PHONE_TABLET_RES_INFO"));
        rbAuto->setText(tr("LAB_AUTO_DETECT"));
        btnReChecking->setToolTip(tr("LAB_RE_CHECKING"));
        rbManual->setText(tr("LAB_MANUAL"));
        lblMessage->setText(tr("LAB_APPLE_INFO"));
    }
    // Last, so that it runs with the captions and tooltips of this language in place.
    AccessibleNames::refresh(m_dialog);
}

} // namespace edid
