// What the EDID dialogs draw, read from their pixels (the replaceable list's rows, the phone and
// tablet check box, the EDID mode row's info icon), and the wheel over the NevornPro's long form.
#include "EdidTestSupport.h"
#include "FakeEdidCard.h"
#include "TextReading.h"
#include "WheelTurn.h"

#include "pages/edid/EdidDialogCore.h"
#include "pages/edid/EdidForm.h"
#include "pages/edid/EdidGatedDialogs.h"
#include "pages/edid/EdidModels.h"
#include "pages/edid/EdidTimings.h"
#include "shell/mainwindow/ApplicationEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace edidtest;
using edid::makeTiming;

namespace {

std::unique_ptr<EdidDialogCore> openOnCard(const char *className, int supportedTimings)
{
    auto card = std::make_unique<FakeEdidCard>();
    // Three: two would be the NevornPro's phone and tablet EDID, which narrows the lists.
    card->active
        = { makeTiming(1920, 1080, 60), makeTiming(1280, 720, 60), makeTiming(3840, 2160, 30) };
    const int rates[] = { 24, 25, 30, 48, 50, 59, 60, 72, 75, 85, 100, 119, 120, 144 };
    for (int i = 0; i < supportedTimings; ++i)
        card->supported << makeTiming(i % 2 ? 2560 : 3840, i % 2 ? 1440 : 2160, rates[i % 14]);
    auto dialog = std::make_unique<EdidDialogCore>(
        nullptr, QStringLiteral("key"), *edid::modelRow(QLatin1String(className)), std::move(card));
    dialog->show();
    return dialog;
}

int grey(QRgb pixel)
{
    return qGray(pixel);
}

// Runs of consecutive values, as [first, last] pairs.
QList<QPair<int, int>> runsOf(const QList<int> &rows)
{
    QList<QPair<int, int>> runs;
    for (int y : rows) {
        if (!runs.isEmpty() && runs.last().second == y - 1)
            runs.last().second = y;
        else
            runs.append({ y, y });
    }
    return runs;
}

} // namespace

// Each row of the replaceable list is drawn as a frame behind its timing; the text of every row
// stands in the middle of its own frame, the last visible row as much as the first.
TEST(EdidFormLookTest, ReplaceableRowsHoldTheirTextInTheMiddleOfTheirFrames)
{
    for (const char *className : { "DlgYadornHdmi", "DlgNevornProHdmi" }) {
        SCOPED_TRACE(className);
        auto dialog = openOnCard(className, 14);
        QListWidget *list = dialog->form()->listWidgetAllExtEDID;
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() > 0; }, 10000));
        list->setCurrentRow(-1);
        list->clearSelection();
        QWidget *viewport = list->viewport();
        // The list draws its frames on the dialog's panel: take the pixels from the panel (the
        // scrolled contents, where the dialog scrolls), all of the list whatever is scrolled.
        QWidget *surface
            = dialog->form()->scrollArea ? dialog->form()->scrollArea->widget() : list->window();
        ASSERT_TRUE(viewport->isVisibleTo(surface));
        const QImage drawn
            = surface->grab(QRect(viewport->mapTo(surface, QPoint()), viewport->size())).toImage();
        // Frames: the rows of their edges, found in a column right of every text.
        const int edgeColumn = drawn.width() - 12;
        QList<int> edgeRows;
        const int fill = grey(drawn.pixel(edgeColumn, drawn.height() / 2 + 3));
        for (int y = 0; y < drawn.height(); ++y) {
            if (grey(drawn.pixel(edgeColumn, y)) > fill + 12)
                edgeRows << y;
        }
        // Texts: rows with bright ink left of that column.
        QList<int> inkRows;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < edgeColumn - 20; ++x) {
                if (grey(drawn.pixel(x, y)) > 140) {
                    inkRows << y;
                    break;
                }
            }
        }
        const QList<QPair<int, int>> edges = runsOf(edgeRows);
        const QList<QPair<int, int>> texts = runsOf(inkRows);
        ASSERT_GE(texts.size(), 8);
        QStringList faults;
        QList<double> offsets;
        for (const auto &text : texts) {
            const double middle = (text.first + text.second) / 2.0;
            // The frame the text lies in: between the last edge above it and the first below.
            int top = -1, bottom = -1;
            for (const auto &edge : edges) {
                if (edge.second < text.first)
                    top = edge.second;
                else if (edge.first > text.second && bottom < 0)
                    bottom = edge.first;
            }
            if (top < 0 || bottom < 0)
                continue; // a row cut by the list's bottom edge
            const double offset = middle - (top + bottom) / 2.0;
            offsets << offset;
            if (qAbs(offset) > 2.0)
                faults << QStringLiteral("text at %1-%2 in frame %3-%4")
                              .arg(text.first)
                              .arg(text.second)
                              .arg(top)
                              .arg(bottom);
        }
        ASSERT_GE(offsets.size(), 8);
        EXPECT_LE(*std::max_element(offsets.begin(), offsets.end())
                - *std::min_element(offsets.begin(), offsets.end()),
            1.0)
            << "the texts drift within their frames";
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QStringLiteral("; ")));
    }
}

// Unchecked, the phone and tablet switch still shows its box, so it reads as a check box.
TEST(EdidFormLookTest, MobileCheckBoxShowsItsBoxWhileUnchecked)
{
    auto dialog = openOnCard("DlgNevornProHdmi", 4);
    QCheckBox *box = dialog->form()->ckbMobileMode;
    ASSERT_FALSE(box->isChecked());
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator
        = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    ASSERT_FALSE(indicator.isEmpty());
    // The check box paints no background of its own: take it, and the panel around, from the
    // scrolled contents.
    QWidget *surface = dialog->form()->scrollArea->widget();
    const QRect area(box->mapTo(surface, indicator.topLeft()), indicator.size());
    const QImage drawn = surface->grab(area.adjusted(-2, 0, 0, 0)).toImage();
    const QRgb panel = drawn.pixel(0, drawn.height() / 2);
    int painted = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 2; x < drawn.width(); ++x) {
            if (qAbs(grey(drawn.pixel(x, y)) - grey(panel)) > 40)
                ++painted;
        }
    }
    EXPECT_GE(painted, indicator.width() + indicator.height())
        << "an unchecked box of " << indicator.width() << " x " << indicator.height()
        << " px draws " << painted << " px apart from the panel";
}

// The NevornPro's longer form scrolls: the wheel over its combo boxes scrolls it on and leaves the
// HDMI version, the screen size and the preferred resolution as they were.
TEST(EdidFormLookTest, WheelOverTheNevornProCombosScrollsTheForm)
{
    auto dialog = openOnCard("DlgNevornProHdmi", 4);
    edid::EdidForm &ui = *dialog->form();
    QScrollBar *bar = ui.scrollArea->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (QComboBox *combo : { ui.cbHdmiVersion, ui.cbMonitorSize, ui.cbPerferResolution }) {
        SCOPED_TRACE(combo->objectName().toStdString());
        bar->setValue(0);
        const int index = combo->currentIndex();
        turnWheelDown(combo);
        EXPECT_EQ(combo->currentIndex(), index);
        EXPECT_GT(bar->value(), 0);
    }
}

// In the EDID mode row the info icon after the last choice stands apart from that choice's
// caption, in every language, in the font the application sets for it.
TEST(EdidFormLookTest, ModeRowInfoIconStandsClearOfTheLastCaption)
{
    const struct
    {
        const char *what;
        std::function<QDialog *()> make;
    } dialogs[] = {
        { "Yadorn", [] { return openOnCard("DlgYadornHdmi", 2).release(); } },
        { "NevornG2", [] { return openOnCard("DlgNevornG2Hdmi", 2).release(); } },
        { "Jasorn",
            [] {
                return new DlgJasornHdmi(
                    nullptr, QStringLiteral("key"), std::make_unique<FakeEdidCard>());
            } },
        { "MedornG2",
            [] {
                return new DlgMedornG2Hdmi(
                    nullptr, QStringLiteral("key"), std::make_unique<FakeEdidCard>());
            } },
    };
    const QFont applicationFont = QApplication::font();
    for (const char *locale : { "en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE", "es_ES", "ru_RU",
             "fr_FR", "ko_KR", "th_TH" }) {
        SCOPED_TRACE(locale);
        const bool traditionalChinese = qstrcmp(locale, "zh_TW") == 0;
        QApplication::setFont(
            ApplicationEntry::fontForLanguage(traditionalChinese ? 1 : 0, applicationFont));
        QTranslator english, language;
        ASSERT_TRUE(english.load(QStringLiteral(":/languages/language_en_US.qm")));
        ASSERT_TRUE(language.load(QStringLiteral(":/languages/language_%1.qm").arg(locale)));
        QCoreApplication::installTranslator(&english);
        QCoreApplication::installTranslator(&language);
        for (const auto &d : dialogs) {
            SCOPED_TRACE(d.what);
            std::unique_ptr<QDialog> dialog(d.make());
            dialog->show();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            auto *row = dialog->findChild<QWidget *>(QStringLiteral("widgetMergeCopy"));
            ASSERT_NE(row, nullptr);
            auto *choice = row->findChild<QRadioButton *>(QStringLiteral("rbLocal"));
            auto *icon = row->findChild<QLabel *>(QStringLiteral("lblLocalInfo"));
            ASSERT_TRUE(choice && icon);
            // The row paints no background of its own: take it from the window.
            QWidget *window = row->window();
            const QImage drawn
                = window->grab(QRect(row->mapTo(window, QPoint()), row->size())).toImage();
            const QRgb background = drawn.pixel(0, 0);
            const auto inked = [&](int x, const QRect &area) {
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    if (qAbs(grey(drawn.pixel(x, y)) - grey(background)) > 30)
                        return true;
                }
                return false;
            };
            int captionEnd = -1;
            for (int x = choice->geometry().right(); x >= choice->x() && captionEnd < 0; --x) {
                if (inked(x, choice->geometry()))
                    captionEnd = x;
            }
            int iconStart = -1;
            for (int x = icon->x(); x <= icon->geometry().right() && iconStart < 0; ++x) {
                if (inked(x, icon->geometry()))
                    iconStart = x;
            }
            ASSERT_GE(captionEnd, 0);
            ASSERT_GE(iconStart, 0);
            EXPECT_GE(iconStart - captionEnd - 1, 3)
                << "blank columns between \"" << qPrintable(choice->text()) << "\" and its icon";
        }
        QCoreApplication::removeTranslator(&language);
        QCoreApplication::removeTranslator(&english);
    }
    QApplication::setFont(applicationFont);
}

// The rules under the titles of the two dialogs of their own make are drawn in the accent red
// along their whole length, as every form's rules are.
TEST(EdidFormLookTest, OwnMakeDialogsDrawTheirRulesInTheAccent)
{
    const struct
    {
        const char *what;
        std::function<QDialog *()> make;
        std::initializer_list<const char *> rules;
    } dialogs[] = {
        { "Jasorn",
            [] {
                return new DlgJasornHdmi(
                    nullptr, QStringLiteral("key"), std::make_unique<FakeEdidCard>());
            },
            { "line_10", "line_6", "line_3" } },
        { "MedornG2",
            [] {
                return new DlgMedornG2Hdmi(
                    nullptr, QStringLiteral("key"), std::make_unique<FakeEdidCard>());
            },
            { "line_10", "line_6" } },
    };
    const QColor accent(220, 34, 38);
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d.what);
        std::unique_ptr<QDialog> dialog(d.make());
        dialog->show();
        for (const char *name : d.rules) {
            SCOPED_TRACE(name);
            auto *rule = dialog->findChild<QFrame *>(QLatin1String(name));
            ASSERT_NE(rule, nullptr);
            const QImage drawn = rule->grab().toImage();
            int red = 0;
            for (int x = 0; x < drawn.width(); ++x)
                red += QColor(drawn.pixel(x, 0)) == accent;
            EXPECT_GE(red, drawn.width() * 9 / 10)
                << "of " << drawn.width() << " px; at its start "
                << QColor(drawn.pixel(0, 0)).name().toStdString();
        }
    }
}

// The Jasorn's inputs, held while the card is read, as the window draws them: the held combo
// boxes stay legible on the dark form (their text at 3:1 at least, their arrow still shown), and
// the held Restore Defaults reads as held: dimmer than when free, still legible.
TEST(EdidFormLookTest, HeldInputsReadAsHeldAndStayLegible)
{
    auto card = std::make_unique<FakeEdidCard>();
    card->apVersion = QStringLiteral("1.0.1.16");
    card->supported = { makeTiming(1920, 1080, 60), makeTiming(2560, 1440, 60) };
    card->active = { makeTiming(2560, 1440, 60) };
    DlgJasornHdmi dialog(nullptr, QStringLiteral("key"), std::move(card));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.cbResolution->count() == 2; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.widgeHdmiResolution->isEnabled(); }, 10000));
    // What the window draws over `widget`'s place: a widget grabbed alone is composed over
    // another ground than the form's, which shows through a translucent field.
    const auto drawnOver = [&](QWidget *widget) {
        return dialog.grab(QRect(widget->mapTo(&dialog, QPoint()), widget->size())).toImage();
    };
    const auto readingOver = [&](QWidget *widget) {
        const QImage drawn = drawnOver(widget);
        return textreading::readingOf(drawn, drawn.rect());
    };
    const textreading::Reading freeRestore = readingOver(dialog.btnPreferDefault);
    // As the dialog holds them during a read.
    dialog.widgeHdmiResolution->setEnabled(false);
    for (QComboBox *combo : dialog.widgeHdmiResolution->findChildren<QComboBox *>()) {
        SCOPED_TRACE(combo->objectName().toStdString());
        ASSERT_FALSE(combo->isEnabled());
        ASSERT_FALSE(combo->currentText().isEmpty());
        const QImage drawn = drawnOver(combo);
        const int arrowWidth = 22;
        // The field inside its edges, left of the arrow's box and its dark rule.
        const textreading::Reading reading = textreading::readingOf(
            drawn, QRect(2, 2, drawn.width() - arrowWidth - 4, drawn.height() - 4));
        EXPECT_GE(reading.contrast, 3.0) << "on " << reading.ground.name().toStdString();
        const double ground = reading.groundLight;
        int arrow = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = drawn.width() - arrowWidth; x < drawn.width(); ++x) {
                const double light = textreading::luminance(QColor(drawn.pixel(x, y)));
                arrow += (std::max(light, ground) + 0.05) / (std::min(light, ground) + 0.05) >= 3.0;
            }
        }
        EXPECT_GE(arrow, 6) << "the arrow is lost on the held combo";
    }
    ASSERT_FALSE(dialog.btnPreferDefault->isEnabled());
    const textreading::Reading heldRestore = readingOver(dialog.btnPreferDefault);
    EXPECT_GE(heldRestore.contrast, 3.0);
    EXPECT_LE(heldRestore.contrast, freeRestore.contrast / 1.5)
        << "held " << heldRestore.contrast << ":1, free " << freeRestore.contrast
        << ":1: the held button looks as clickable as the free one";
}
