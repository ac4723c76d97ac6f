// Every form in every language: the captions of fixed-width buttons (push, check and radio) and
// labels, drawn with the font the form gives them, fit inside their widgets.
#include "EveryForm.h"
#include "SimSdk.h"

#include "catalog/PageFactory.h"
#include "ui/FormKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

using apptest::everyForm;
using apptest::SimSdkEnvironment;

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

namespace {

const char *const kLocales[]
    = { "en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE", "es_ES", "ru_RU", "fr_FR", "ko_KR", "th_TH" };

// A caption that reaches its widget's edge reads as cut off even when no pixel is lost.
constexpr int kClearance = 1;

// A language on top of English, as the application installs them.
class Language
{
public:
    explicit Language(const QString &locale)
    {
        m_loaded = m_english.load(QStringLiteral(":/languages/language_en_US.qm"))
            && m_chosen.load(QStringLiteral(":/languages/language_%1.qm").arg(locale));
        QCoreApplication::installTranslator(&m_english);
        QCoreApplication::installTranslator(&m_chosen);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&m_chosen);
        QCoreApplication::removeTranslator(&m_english);
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_english;
    QTranslator m_chosen;
    bool m_loaded = false;
};

bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout()
        && parent->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
}

// The widest the form lets the widget be: its fixed width, the geometry set by hand when no
// layout places it, or the width its layout gave it. A layout gives a caption all it asks for
// while its row has room, so a narrower one means the row ran out; 0 for a widget its layout
// has not placed (hidden).
int widthBound(const QWidget *widget)
{
    if (widget->minimumWidth() == widget->maximumWidth() || !placedByLayout(widget))
        return widget->width();
    return widget->isVisibleTo(widget->window()) ? widget->width() : 0;
}

// A layout gives a caption exactly the width it asks for; only a width set by hand needs the
// clearance.
int clearanceOf(const QWidget *widget)
{
    return placedByLayout(widget) && widget->minimumWidth() != widget->maximumWidth() ? 0
                                                                                     : kClearance;
}

QString plainCaption(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Room for the caption inside a button `width` wide: the style's contents rectangle, which takes
// the style sheet's border and padding off, and a check box's or radio button's indicator.
QSize captionRoom(QAbstractButton *button, int width)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect.setWidth(width);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle::SubElement element = qobject_cast<QCheckBox *>(button)
        ? QStyle::SE_CheckBoxContents
        : qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                               : QStyle::SE_PushButtonContents;
    QRect contents = button->style()->subElementRect(element, &option, button);
    if (!contents.isValid())
        contents = option.rect;
    if (!button->icon().isNull())
        contents.setWidth(contents.width() - button->iconSize().width() - 4);
    return contents.size();
}

// What the English texts need in the forms' own geometry, by form class, object name and rank
// among namesakes. The forms were drawn for English: where even the English text runs past a
// widget, a translation may run as far, no farther.
struct EnglishNeeds
{
    QHash<QString, int> widths;
    QHash<QString, int> heights;
    QHash<QString, int> lines;
};

// The captions of `form` that do not fit, one line each. With `record`, the English texts are
// measured into it and their overflows left to the form; with `english`, a translation fails
// only beyond what its English text needs.
QStringList overflowsOf(
    QWidget *form, const EnglishNeeds *english = nullptr, EnglishNeeds *record = nullptr)
{
    QStringList found;
    const QString where = QString::fromLatin1(form->metaObject()->className());
    QHash<QString, int> ranks;
    auto keyOf = [&](const QWidget *widget) {
        return where + QLatin1Char('/') + widget->objectName() + QLatin1Char('#')
            + QString::number(ranks[widget->objectName()]++);
    };
    auto overruns = [&](QHash<QString, int> EnglishNeeds::*needs, const QString &key, int need,
                        int room, int clearance) {
        if (record) {
            (record->*needs).insert(key, need);
            return false;
        }
        if (need + clearance <= room)
            return false;
        return !(
            english && (english->*needs).contains(key) && need <= (english->*needs).value(key));
    };
    auto tooWide = [&](const QWidget *widget, const QString &key, int need, int room) {
        return overruns(&EnglishNeeds::widths, key, need, room, clearanceOf(widget));
    };
    auto report
        = [&](const QWidget *widget, const QString &text, int need, int room, const char *unit) {
              found << QStringLiteral("%1 %2 \"%3\": %4 px%5 in %6 px")
                           .arg(where, widget->objectName(), text)
                           .arg(need)
                           .arg(QLatin1String(unit))
                           .arg(room);
          };

    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QPushButton *>(button) && !qobject_cast<QCheckBox *>(button)
            && !qobject_cast<QRadioButton *>(button))
            continue;
        const int bound = widthBound(button);
        if (button->text().isEmpty() || bound <= 0 || button->height() <= 0)
            continue;
        button->ensurePolished();
        const QString caption = plainCaption(button->text());
        const QFontMetrics metrics = button->fontMetrics();
        const QSize room = captionRoom(button, bound);
        const QString key = keyOf(button);
        const int need = widestLine(metrics, caption);
        const int high = metrics.height() * int(caption.count(QLatin1Char('\n')) + 1);
        if (tooWide(button, key, need, room.width()))
            report(button, button->text(), need, room.width(), "");
        else if (overruns(&EnglishNeeds::heights, key, high, room.height(), 0))
            report(button, button->text(), high, room.height(), " high");
    }
    for (QLabel *label : form->findChildren<QLabel *>()) {
        const QString text = label->text();
        const int bound = widthBound(label);
        if (text.isEmpty() || bound <= 0 || label->height() <= 0)
            continue;
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            continue;
        label->ensurePolished();
        const QFontMetrics metrics = label->fontMetrics();
        const QRect contents = label->contentsRect();
        const int roomWidth = bound - (label->width() - contents.width())
            - (label->indent() > 0 ? label->indent() : 0);
        const QString key = keyOf(label);
        if (!label->wordWrap()) {
            const int need = widestLine(metrics, text);
            if (tooWide(label, key, need, roomWidth))
                report(label, text, need, roomWidth, "");
            continue;
        }
        const QRect used = metrics.boundingRect(
            QRect(0, 0, roomWidth, 100000), Qt::TextWordWrap | label->alignment(), text);
        const int lines = qMax(1, used.height() / qMax(1, metrics.lineSpacing()));
        if (record) {
            record->lines.insert(key, lines);
            continue;
        }
        const int englishLines = english ? english->lines.value(key, 0) : 0;
        if (used.height() > contents.height() && lines > englishLines)
            report(label, text, used.height(), contents.height(), " high");
    }
    return found;
}

QString captionOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

// Blank columns the info icon's picture keeps from the caption before it, at the least.
constexpr int kInkClearance = 1;

// The first or last column of `area` (in `image`) that something is painted in, -1 for none.
int inkColumn(const QImage &image, const QRect &area, bool last)
{
    const QRgb background = image.pixel(0, 0);
    const QRect inside = area.intersected(image.rect());
    for (int i = 0; i < inside.width(); ++i) {
        const int x = last ? inside.right() - i : inside.left() + i;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 30)
                return x;
        }
    }
    return -1;
}

// The EDID mode rows of `form` as laid out and drawn. A layout widens its captions as far as the
// row allows, so they are held to the width the row gave them: every caption fits it, the
// caption stands apart from the first choice by at least the gap the row keeps between two
// choices, and the info icon after the last choice stays clear of that choice's caption.
QStringList modeRowFaultsOf(QWidget *form)
{
    QStringList found;
    const QString where = QString::fromLatin1(form->metaObject()->className());
    for (QWidget *row : form->findChildren<QWidget *>(QStringLiteral("widgetMergeCopy"))) {
        if (!row->isVisibleTo(form) || !row->layout())
            continue;
        QList<QWidget *> items;
        int gap = 0;
        for (int i = 0; i < row->layout()->count(); ++i) {
            QLayoutItem *item = row->layout()->itemAt(i);
            if (QSpacerItem *spacer = item->spacerItem()) {
                if (!(spacer->expandingDirections() & Qt::Horizontal))
                    gap = qMax(gap, spacer->sizeHint().width());
            } else if (item->widget() && item->widget()->isVisibleTo(form)) {
                items << item->widget();
            }
        }
        if (items.size() < 3)
            continue;
        for (QWidget *item : items) {
            const QString caption = plainCaption(captionOf(item));
            if (caption.isEmpty())
                continue;
            item->ensurePolished();
            const int need = item->fontMetrics().horizontalAdvance(caption);
            auto *button = qobject_cast<QAbstractButton *>(item);
            const int room = button ? captionRoom(button, button->width()).width()
                                    : static_cast<QLabel *>(item)->contentsRect().width();
            if (need > room) {
                found << QStringLiteral("%1 %2 \"%3\": %4 px in %5 px")
                             .arg(where, item->objectName(), caption)
                             .arg(need)
                             .arg(room);
            }
        }
        const int apart = items.at(1)->x() - (items.at(0)->geometry().right() + 1);
        if (apart < gap) {
            found << QStringLiteral("%1 %2 \"%3\": %4 px from %5, %6 px wanted")
                         .arg(where, items.at(0)->objectName(), captionOf(items.at(0)))
                         .arg(apart)
                         .arg(items.at(1)->objectName())
                         .arg(gap);
        }
        // The row paints no background of its own: take it from the window.
        QWidget *window = row->window();
        const QImage image
            = window->grab(QRect(row->mapTo(window, QPoint()), row->size())).toImage();
        QWidget *choice = items.at(items.size() - 2);
        QWidget *icon = items.last();
        const int captionEnd = inkColumn(image, choice->geometry(), true);
        const int iconStart = inkColumn(image, icon->geometry(), false);
        if (captionEnd >= 0 && iconStart >= 0 && iconStart - captionEnd - 1 < kInkClearance) {
            found << QStringLiteral("%1 %2 \"%3\": %4 blank px before %5")
                         .arg(where, choice->objectName(), captionOf(choice))
                         .arg(iconStart - captionEnd - 1)
                         .arg(icon->objectName());
        }
    }
    return found;
}

// The widgets of `form` whose caption fitting changed the form's own style sheet.
QStringList refittedOf(QWidget *form)
{
    QStringList found;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        const QVariant base = widget->property("fitBaseStyle");
        if (base.isValid() && base.toString() != widget->styleSheet()) {
            found << QStringLiteral("%1 %2 \"%3\": refitted to %4")
                         .arg(QString::fromLatin1(form->metaObject()->className()),
                             widget->objectName(), captionOf(widget), widget->styleSheet());
        }
    }
    return found;
}

} // namespace

TEST(CaptionFitTest, EveryCaptionFitsItsFixedWidgetInEveryLanguage)
{
    const auto forms = everyForm();
    ASSERT_FALSE(forms.isEmpty());
    EnglishNeeds english;
    // English first: it measures what the forms' own texts need.
    for (const char *locale : kLocales) {
        const bool isEnglish = qstrcmp(locale, "en_US") == 0;
        SCOPED_TRACE(locale);
        Language language { QString::fromLatin1(locale) };
        ASSERT_TRUE(language.loaded());
        for (const auto &[name, make] : forms) {
            SCOPED_TRACE(name.toStdString());
            std::unique_ptr<QWidget> form(make());
            ASSERT_TRUE(form);
            form->show();
            QCoreApplication::processEvents();
            // A text set while those events ran (a simulated device's answer) leaves its
            // layout's request pending: measure what the layouts give once they have run.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QStringList overflows = isEnglish ? overflowsOf(form.get(), nullptr, &english)
                                              : overflowsOf(form.get(), &english);
            // The forms were drawn for English: its captions keep the form's fonts, but for
            // the EDID dialogs' buttons, too narrow even for some English texts.
            if (isEnglish && !name.startsWith(QLatin1String("EDID dialog")))
                overflows += refittedOf(form.get());
            for (const QString &overflow : overflows + modeRowFaultsOf(form.get()))
                ADD_FAILURE() << qPrintable(overflow);
            form->hide();
        }
    }
}

// The USB speed row of the information pages (caption, two choices, fixed gaps between them and
// a stretch at its end) in every language: where its captions get smaller text, they get the
// largest that fits, one pixel more and they and the gaps would run past the row.
TEST(CaptionFitTest, TheUsbSpeedRowShrinksItsCaptionsNoFurtherThanItMust)
{
    auto *sdk = UtilityToolSdkManager::getInstance();
    for (const char *locale : kLocales) {
        SCOPED_TRACE(locale);
        Language language { QString::fromLatin1(locale) };
        ASSERT_TRUE(language.loaded());
        for (CORV_DEVICE_TYPE type : { CORV_DEVICE_NEVORNG2, CORV_DEVICE_LAMORN }) {
            SCOPED_TRACE(type);
            std::unique_ptr<QWidget> page(PageFactory::instance().create(
                type, PageRole::DevInfo, nullptr, PageArgs { sdk->getDeviceList().key(type), {} }));
            ASSERT_TRUE(page);
            page->show();
            QCoreApplication::processEvents();
            auto *row = page->findChild<QWidget *>(QStringLiteral("widgetUsbSetting"));
            ASSERT_TRUE(row && row->layout());
            int fixed = 0;
            QList<QWidget *> captions;
            for (int i = 0; i < row->layout()->count(); ++i) {
                QLayoutItem *item = row->layout()->itemAt(i);
                if (item->widget())
                    captions << item->widget();
                else if (item->spacerItem()
                    && !(item->spacerItem()->expandingDirections() & Qt::Horizontal))
                    fixed += item->spacerItem()->sizeHint().width();
            }
            ASSERT_EQ(captions.size(), 3);
            const int px = captions.first()->font().pixelSize();
            if (px >= FormKit::formFontPixels(captions.first()))
                continue;
            int larger = fixed;
            for (QWidget *caption : captions) {
                EXPECT_GE(caption->width(), caption->sizeHint().width())
                    << qPrintable(caption->objectName());
                FormKit::setCaptionPixels(caption, px + 1);
                caption->ensurePolished();
                larger += caption->sizeHint().width();
                FormKit::setCaptionPixels(caption, px);
            }
            EXPECT_GT(larger, row->width()) << "shrunk to " << px << " px";
        }
    }
}

// The checker itself: it finds a caption too wide for its button, its radio button (beside the
// indicator), its label, a wrapped label's height and a layout's width bound, and leaves a wrapping
// label with room, a label a layout may widen and a wide-enough button alone.
TEST(CaptionFitTest, CheckerTellsOverflowFromFit)
{
    QWidget form;
    form.resize(400, 200);
    QFont font = form.font();
    font.setPixelSize(13);
    form.setFont(font);
    const QString longText = QStringLiteral("A caption much longer than its widget");
    auto *narrow = new QPushButton(longText, &form);
    narrow->setObjectName(QStringLiteral("narrow"));
    narrow->setGeometry(0, 0, 60, 24);
    auto *wide = new QPushButton(QStringLiteral("OK"), &form);
    wide->setObjectName(QStringLiteral("wide"));
    wide->setGeometry(0, 30, 200, 24);
    auto *label = new QLabel(longText, &form);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 60, 60, 20);
    auto *wrapped = new QLabel(QStringLiteral("Short words wrap"), &form);
    wrapped->setObjectName(QStringLiteral("wrapped"));
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 90, 60, 80);
    auto *tall = new QLabel(longText + QLatin1Char(' ') + longText, &form);
    tall->setObjectName(QStringLiteral("tall"));
    tall->setWordWrap(true);
    tall->setGeometry(200, 90, 60, 20);
    auto *option = new QRadioButton(longText, &form);
    option->setObjectName(QStringLiteral("option"));
    option->setGeometry(200, 0, 150, 24);
    auto *row = new QWidget(&form);
    row->setGeometry(0, 180, 400, 20);
    auto *rowLayout = new QHBoxLayout(row);
    auto *free = new QLabel(longText, row);
    free->setObjectName(QStringLiteral("free"));
    rowLayout->addWidget(free);
    auto *capped = new QPushButton(longText, row);
    capped->setObjectName(QStringLiteral("capped"));
    capped->setMaximumWidth(60);
    rowLayout->addWidget(capped);
    form.show();
    const QStringList found = overflowsOf(&form);
    const QString all = found.join(QLatin1Char('\n'));
    for (const char *name : { " narrow ", " label ", " tall ", " capped ", " option " })
        EXPECT_TRUE(all.contains(QLatin1String(name))) << name << qPrintable(all);
    for (const char *name : { " wide ", " wrapped ", " free " })
        EXPECT_FALSE(all.contains(QLatin1String(name))) << name << qPrintable(all);
    EXPECT_EQ(found.size(), 5) << qPrintable(all);
}

// Where the form is too narrow for its own English text, a translation may run as far as the
// English does, no farther.
TEST(CaptionFitTest, ATranslationMayRunAsFarAsTheEnglishTextAndNoFarther)
{
    QWidget form;
    form.resize(200, 100);
    const QString englishText = QStringLiteral("An English caption too long for the form");
    auto *shorter = new QLabel(englishText, &form);
    shorter->setObjectName(QStringLiteral("shorter"));
    shorter->setGeometry(0, 0, 60, 20);
    auto *longer = new QLabel(englishText, &form);
    longer->setObjectName(QStringLiteral("longer"));
    longer->setGeometry(0, 30, 60, 20);
    form.show();
    EnglishNeeds english;
    EXPECT_TRUE(overflowsOf(&form, nullptr, &english).isEmpty());
    shorter->setText(englishText.chopped(6));
    longer->setText(englishText + QStringLiteral(" and then some"));
    const QString all = overflowsOf(&form, &english).join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QLatin1String(" shorter "))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QLatin1String(" longer "))) << qPrintable(all);
}

// The mode-row check: a caption pressed against the first choice, a choice squeezed below its
// caption and an icon drawn against the last choice's caption are found; the same row with room
// is left alone.
TEST(CaptionFitTest, CheckerFindsACrowdedModeRow)
{
    struct Case
    {
        int width; // of the row
        int iconGap; // fixed gap between the last choice and the icon
        QStringList found; // the widgets reported, in order
    };
    const Case cases[] = {
        { 400, 2, {} },
        { 400, 0, { "last" } },
        { 205, 2, { "caption" } },
        { 150, 2, { "first", "caption" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        SCOPED_TRACE(c.iconGap);
        QWidget form;
        form.resize(420, 40);
        form.setStyleSheet(QStringLiteral("background-color:rgb(53,54,54);"));
        auto *row = new QWidget(&form);
        row->setObjectName(QStringLiteral("widgetMergeCopy"));
        row->setStyleSheet(QStringLiteral("background:transparent;color:white;font-size:13px;"));
        row->setGeometry(0, 8, c.width, 24);
        auto *layout = new QHBoxLayout(row);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *caption = new QLabel(QStringLiteral("Mode"), row);
        caption->setObjectName(QStringLiteral("caption"));
        layout->addWidget(caption);
        layout->addItem(new QSpacerItem(40, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
        auto *first = new QRadioButton(QStringLiteral("First choice"), row);
        first->setObjectName(QStringLiteral("first"));
        layout->addWidget(first);
        layout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        auto *last = new QLabel(QStringLiteral("Last"), row);
        last->setObjectName(QStringLiteral("last"));
        last->setMinimumWidth(last->sizeHint().width());
        // Painted to its edges, so the icon's distance from it is the gap alone.
        last->setStyleSheet(QStringLiteral("background:white;"));
        layout->addWidget(last);
        layout->addItem(new QSpacerItem(c.iconGap, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        auto *icon = new QLabel(row);
        QPixmap picture(12, 12);
        picture.fill(Qt::white);
        icon->setPixmap(picture);
        icon->setFixedSize(12, 12);
        layout->addWidget(icon);
        layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        form.show();
        QCoreApplication::processEvents();
        const QStringList found = modeRowFaultsOf(&form);
        QStringList names;
        for (const QString &line : found)
            names << line.section(QLatin1Char(' '), 1, 1);
        EXPECT_EQ(names.join(QLatin1Char(' ')), c.found.join(QLatin1Char(' ')))
            << qPrintable(found.join(QLatin1Char('\n')));
    }
}
