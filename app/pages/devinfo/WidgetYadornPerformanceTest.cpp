// The multi-port card's bandwidth test page.
#include "pages/devinfo/WidgetYadornPerformanceTest.h"
#include "ui/AccessibleNames.h"

#include "catalog/PageFactory.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Builds a page of two stacked views, the test form and an "occupied" notice, from absolute
// coordinates. The small helpers create and style named children, and the builders combine them.
// Translatable texts go through keep() or keepItem(), which record the widget and its key in
// m_texts and show the text at once. updateTranslate() later replays that list, so a text set in
// another way would stay in the old language. The form opens on the test view.
const char *const kGrey = "color:rgba(153,153,153,1);font-size:12px;";
const char *const kAccent = "color:rgb(224,45,49);font-size:12px;";
const char *const kCombo
    = "QComboBox{background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:13px;"
      "border:1px solid #777777;border-radius:3px;padding-left:9px;}"
      "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;"
      "width:22px;height:22px;border:none;}"
      "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);}"
      "QComboBox QAbstractItemView{background-color:rgb(30,30,30);color:#a1a1a1;outline:0;}"
      "QComboBox QAbstractItemView::item{height:22px;}";

// The Latin-1 copy of the name is a temporary that lives until the call returns, so the pointer is
// valid only during FormKit::make. Widgets placed by a layout leave out the geometry.
template <class W> W *make(QWidget *parent, const QString &name, const QRect &geometry = {})
{
    return FormKit::make<W>(parent, name.toLatin1().constData(), geometry);
}

// Leaves the text empty; callers that want one wrap the result in keep(), so that it follows the
// language.
QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, const char *style,
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = make<QLabel>(parent, name, geometry);
    l->setStyleSheet(QLatin1String(style));
    l->setAlignment(align);
    return l;
}

// The longer side decides the direction: 330 by 2 gives a horizontal line, 2 by 320 a vertical
// one. The visible colour comes from the style sheet's background, with the border switched off.
QFrame *line(QWidget *parent, const QString &name, const QRect &geometry, const char *colour)
{
    auto *l = make<QFrame>(parent, name, geometry);
    l->setFrameShape(geometry.width() > geometry.height() ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setStyleSheet(QStringLiteral("background-color:%1;border:none;").arg(QLatin1String(colour)));
    return l;
}

// Answers the title's label.
QLabel *title(QWidget *page, const char *icon, const char *titleName, const char *lineName)
{
    // The icon takes the first 24 pixels and the text the next 542, which together make the 566 of
    // the line below.
    label(page, QLatin1String(icon), QRect(0, 0, 24, 24), Palette::kTopicIcon);
    auto *text = label(page, QLatin1String(titleName), QRect(24, 0, 542, 24),
        "color:#ffffff;font-size:14px;padding-left:2px;");
    line(page, QLatin1String(lineName), QRect(0, 24, 566, 1), TAVRIN_ACCENT);
    return text;
}

} // namespace

// The context is spelled out, so it must equal the one in the translation files. Qt returns the
// key itself when it finds no translation, which is how keys such as "NV12" can appear as they
// are.
QString WidgetYadornPerformanceTest::text(const char *key) const
{
    return QCoreApplication::translate("WidgetYadornPerformanceTest", key);
}

// Records first, then applies the stored entry, so the first display and each later change of
// language take the same path. The entry holds a bare pointer: the widget has to live as long as
// the page. Returning the widget lets calls be nested.
template <class W>
W *WidgetYadornPerformanceTest::keep(W *widget, const QByteArray &key, bool toolTip)
{
    m_texts.append({ widget, key, -1, toolTip });
    apply(m_texts.constLast());
    return widget;
}

// The empty item is added first so that its index exists: with one item in the box, count() - 1 is
// 0. The index is stored, so removing items or inserting them earlier in the list would send later
// translations to the wrong entry.
void WidgetYadornPerformanceTest::keepItem(QComboBox *combo, const QByteArray &key)
{
    combo->addItem(QString());
    m_texts.append({ combo, key, combo->count() - 1, false });
    apply(m_texts.constLast());
}

// An item index wins over the tool tip flag, and the label text comes last. The static cast relies
// on keepItem() being the only place that stores an index of 0 or more. A widget that fits none of
// the three cases is left unchanged.
void WidgetYadornPerformanceTest::apply(const KeyedText &t) const
{
    const QString value = text(t.key.constData());
    if (t.item >= 0)
        static_cast<QComboBox *>(t.widget)->setItemText(t.item, value);
    else if (t.toolTip)
        t.widget->setToolTip(value);
    else if (auto *l = qobject_cast<QLabel *>(t.widget))
        l->setText(value);
}

// The window title is not in m_texts and is set separately. The accessible names are refreshed
// last, once the new texts are in place, as in the constructor.
void WidgetYadornPerformanceTest::updateTranslate()
{
    setWindowTitle(text("Form"));
    for (const KeyedText &t : std::as_const(m_texts))
        apply(t);
    AccessibleNames::refresh(this);
}

WidgetYadornPerformanceTest::WidgetYadornPerformanceTest(QWidget *parent)
    : DevicePage(parent)
{
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WidgetYadornPerformanceTest"));
    resize(614, 530);
    setWindowTitle(text("Form"));
    // Everything below hangs from this stack, and Qt's parent ownership deletes it with the page.
    auto *stack
        = make<QStackedWidget>(this, QStringLiteral("stackedWidget"), QRect(24, 10, 570, 510));
    auto *test = make<QWidget>(stack, QStringLiteral("pagePerformance"));
    buildTestPage(test);
    stack->addWidget(test);
    // Added second, so it has index 1 in the stack; the test page has index 0.
    auto *occupied = make<QWidget>(stack, QStringLiteral("pageOccupy"));
    keep(title(occupied, "label_50", "label_47", "line_29"), "LAB_PERF_POP");
    FormKit::setPicture(label(occupied, QStringLiteral("label_48"), QRect(249, 154, 70, 70), ""),
        QStringLiteral(":/images/ic_performance_test.svg"));
    // Created without a text and without an entry in m_texts, so updateTranslate() does not touch
    // it.
    label(occupied, QStringLiteral("lblOccupied_1"), QRect(141, 230, 286, 150), kGrey,
        Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);
    stack->addWidget(occupied);
    stack->setCurrentIndex(0);
    AccessibleNames::refresh(this);
}

// Lays out three areas: the speed dial on the left, the advice below it, and the results on the
// right. The left column is 230 wide and the results start at x 237, so widening one means moving
// the other.
void WidgetYadornPerformanceTest::buildTestPage(QWidget *page)
{
    keep(title(page, "label_40", "label_46", "line_28"), "LAB_PERF_POP");
    // Returns the label so that wrapping can sit between label() and keep() in one expression.
    const auto wrap = [](QLabel *l) {
        l->setWordWrap(true);
        return l;
    };

    auto *loading = make<QWidget>(page, QStringLiteral("widgetLoading"), QRect(0, 36, 230, 244));
    FormKit::setPicture(label(loading, QStringLiteral("imgCircle"), QRect(20, 0, 180, 180), ""),
        QStringLiteral(":/images/perfomance test_loading.svg"));
    keep(label(loading, QStringLiteral("lblSpeedResult"), QRect(52, 65, 114, 24),
             "color:rgb(224,45,49);font-size:16px;font-weight:bold;", Qt::AlignCenter),
        "RUN");
    keep(wrap(label(loading, QStringLiteral("lblkbps"), QRect(61, 90, 97, 41),
             "color:#ffffff;font-size:15px;font-weight:bold;", Qt::AlignCenter)),
        "Mbps (Mb/s)");
    auto *reset
        = make<QPushButton>(loading, QStringLiteral("btnStartTest"), QRect(183, 20, 20, 20));
    reset->setFocusPolicy(Qt::NoFocus);
    // The flag sends the text to the tool tip; the button itself shows only its picture.
    keep(reset, "LAB_RESET", true);
    // With equally specific selectors Qt lets the later rule win. A pressed button is usually
    // hovered too, so the pressed rule has to follow the hover rule to be seen.
    reset->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;background-repeat:no-repeat;background-position:center;"
        "background-image:url(:/images/ic_reset_n.svg);}"
        "QPushButton:hover{background-image:url(:/images/ic_reset_h.svg);}"
        "QPushButton:disabled{background-image:url(:/images/ic_reset_d.svg);}"
        "QPushButton:pressed{background-image:url(:/images/ic_reset_p.svg);}"
        "QToolTip{background-color:#232222;color:rgb(161,161,161);font-size:13px;"
        "border:1px solid black;}"));

    auto *occupy = make<QWidget>(loading, QStringLiteral("widgetOccupy"), QRect(0, 169, 230, 40));
    occupy->setMaximumSize(230, 40);
    // Set on the container, so the labels inside inherit it; lblOccupied overrides the colour with
    // its own sheet.
    occupy->setStyleSheet(QStringLiteral("color:rgba(255,255,255,180);font-size:13px;"));
    // The one part of the form placed by a layout, so caption and value can share the width
    // according to their texts.
    auto *row = new QHBoxLayout(occupy);
    row->setObjectName(QStringLiteral("horizontalLayout_7"));
    row->setSpacing(0);
    row->setContentsMargins(3, 0, 3, 0);
    auto *caption = make<QLabel>(occupy, QStringLiteral("label_42"));
    keep(caption, "LAB_VIDEO_OCCUPIED_AP_IFO");
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setWordWrap(true);
    row->addWidget(caption);
    auto *colon = make<QLabel>(occupy, QStringLiteral("label_35"));
    keep(colon, ":");
    // The fixed 8 pixels and the side margins of 3 leave 230 - 6 - 8 = 216 for the two wrapping
    // labels.
    colon->setFixedWidth(8);
    colon->setAlignment(Qt::AlignCenter);
    row->addWidget(colon);
    auto *occupied = make<QLabel>(occupy, QStringLiteral("lblOccupied"));
    keep(occupied, "LAB_NO_VIDEO_OCCUPIED");
    occupied->setStyleSheet(QStringLiteral("color:rgb(224,45,49);"));
    occupied->setWordWrap(true);
    row->addWidget(occupied);
    keep(wrap(label(loading, QStringLiteral("lblOccupyInfo"), QRect(0, 208, 230, 35),
             "color:rgba(255,255,255,180);font-size:13px;", Qt::AlignHCenter | Qt::AlignTop)),
        "LAB_PERF_CLOSE_OCCUPIED_REF");

    auto *desc = make<QWidget>(page, QStringLiteral("widgetDesc"), QRect(0, 279, 230, 231));
    keep(label(desc, QStringLiteral("label_53"), QRect(3, 3, 216, 16), kGrey),
        "LAB_PERF_SUGGESTION");
    keep(wrap(label(desc, QStringLiteral("label_49"), QRect(3, 28, 223, 55), kGrey)),
        "LAB_PERF_TEST_QA_TITLE");
    keep(wrap(label(desc, QStringLiteral("label_52"), QRect(13, 83, 207, 44), kGrey)),
        "LAB_PERF_TEST_QA_MSG_NevornG2");
    keep(wrap(label(desc, QStringLiteral("label_51"), QRect(13, 132, 207, 32), kGrey)),
        "LAB_PERF_TEST_QA_MSG_2_1");
    keep(wrap(label(desc, QStringLiteral("label_54"), QRect(13, 180, 207, 49), kGrey,
             Qt::AlignLeft | Qt::AlignTop)),
        "LAB_PERF_TEST_QA_MSG_3");

    auto *result = make<QWidget>(page, QStringLiteral("widgetResult"), QRect(237, 36, 332, 474));
    // The id selector limits the rule to this widget; without it the margin, padding and border
    // settings would also reach the children.
    result->setStyleSheet(
        QStringLiteral("#widgetResult{background:transparent;margin:0;padding:0;border:none;}"));
    keep(label(result, QStringLiteral("label_26"), QRect(3, 0, 324, 17), kGrey),
        "LAB_PERF_TEST_ENCODER_TITLE");
    const auto combo = [&](const char *name, const QRect &r) {
        auto *c = make<QComboBox>(result, QLatin1String(name), r);
        c->setFocusPolicy(Qt::NoFocus);
        c->setFrame(false);
        c->setStyleSheet(QLatin1String(kCombo));
        return c;
    };
    combo("cbUsb", QRect(0, 26, 110, 24));
    auto *formats = combo("cbEncorderType", QRect(120, 26, 140, 24));
    // The formats pass through the translation like other texts and appear unchanged where no
    // translation exists.
    for (const char *format : { "NV12", "YUY2", "RGB24", "P010", "MJPEG" })
        keepItem(formats, format);
    keep(wrap(label(result, QStringLiteral("lblResultInfo"), QRect(0, 53, 330, 33), kAccent)),
        "LAB_PERE_TEST_C1_RESULT");
    keep(wrap(label(result, QStringLiteral("label_27"), QRect(0, 86, 330, 65), kGrey)),
        "LAB_PERF_TEST_RESULT_TITLE");
    // Starts at 154 and is 320 high, which fills the result area's 474 exactly.
    buildTable(make<QWidget>(result, QStringLiteral("widgetTable"), QRect(0, 154, 332, 320)));
}

// Draws a grid of 2-pixel borders and 1-pixel inner lines, then places labels over it: one heading
// row of 52 and seven rows of 38. That makes 52 + 7 * 38 = 318, where the bottom border starts.
void WidgetYadornPerformanceTest::buildTable(QWidget *table)
{
    const char *border = "rgba(222,222,222,1)";
    const char *inner = "rgba(153,153,153,1)";
    line(table, QStringLiteral("line_4"), QRect(0, 0, 330, 2), border);
    line(table, QStringLiteral("line_5"), QRect(0, 318, 330, 2), border);
    line(table, QStringLiteral("line_6"), QRect(0, 0, 2, 320), border);
    line(table, QStringLiteral("line_7"), QRect(329, 0, 2, 320), border);
    const char *rows[]
        = { "line_8", "line_9", "line_18", "line_19", "line_20", "line_21", "line_22" };
    // The count must match the names in rows. The first line lies at 52 under the headings, the
    // last at 52 + 38 * 6 = 280.
    for (int i = 0; i < 7; ++i)
        line(table, QLatin1String(rows[i]), QRect(2, 52 + 38 * i, 328, 1), inner);
    const char *columns[] = { "line_24", "line_25", "line_26", "line_27", "line_30" };
    const int columnX[] = { 74, 125, 176, 228, 279 };
    for (int i = 0; i < 5; ++i)
        line(table, QLatin1String(columns[i]), QRect(columnX[i], 2, 1, 316), inner);

    const char *heads[] = { "label_36", "label_37", "label_38", "label_39", "label_41" };
    const int headX[] = { 74, 125, 177, 228, 279 };
    const int rates[] = { 30, 60, 120, 144, 240 };
    for (int i = 0; i < 5; ++i) {
        // The last column is a pixel narrower, so it ends at 279 + 50 = 329, where the right
        // border begins.
        const int width = i == 4 ? 50 : 51;
        auto *head = label(
            table, QLatin1String(heads[i]), QRect(headX[i], 0, width, 52), kGrey, Qt::AlignCenter);
        // The key is built at run time, for example "30\nFPS", so a translation must carry the
        // line break in its source text.
        keep(head, QByteArray::number(rates[i]) + "\nFPS");
        head->setWordWrap(i == 0);
    }
    const char *resolutions[]
        = { "3840x2160", "2560x1440", "2560x1080", "1920x1080", "1280x720", "720x480", "640x480" };
    for (int r = 0; r < 7; ++r) {
        const int y = 52 + 38 * r;
        // Names run from label_28 for the first resolution to label_34 for the seventh.
        keep(label(table, QStringLiteral("label_%1").arg(28 + r), QRect(0, y, 74, 38), kGrey,
                 Qt::AlignCenter),
            resolutions[r]);
        for (int c = 0; c < 5; ++c) {
            // Each cell's name is made of its rate and resolution, for example lbl30fps3840x2160
            // at the top left. The cells start empty and are not in m_texts. Changing an entry of
            // rates or resolutions therefore renames cells as well as headings.
            label(table,
                QStringLiteral("lbl%1fps%2").arg(rates[c]).arg(QLatin1String(resolutions[r])),
                QRect(headX[c], y, c == 4 ? 50 : 51, 38), kGrey, Qt::AlignCenter);
        }
    }
}

// Uses the same device id as the card's information page; the role keeps the two registrations
// apart.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_YADORN, PageRole::Performance, WidgetYadornPerformanceTest,
    new WidgetYadornPerformanceTest(parent));
