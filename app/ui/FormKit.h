// The helpers every form built in code uses: named children placed in their parent, the title
// rule, caption labels, flush row layouts, quiet checks, pictures that fit their labels and
// wheels left to the page.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAnyStringView>
#include <QComboBox>
#include <QFrame>
#include <QRect>
#include <QString>
#include <QWidget>

#include <type_traits>

class QHBoxLayout;
class QLabel;
class QScrollArea;

// Reentrant; the widgets belong to their parents.
class FormKit
{
public:
    FormKit() = delete;

    // A child named `name`, placed at `geometry` unless that is null, with `style` when given.
    template <class W>
    static W *make(
        QWidget *parent, const char *name, const QRect &geometry = {}, QAnyStringView style = {})
    {
        auto *widget = new W(parent);
        widget->setObjectName(QLatin1String(name));
        if (!geometry.isNull())
            widget->setGeometry(geometry);
        if (!style.isEmpty())
            widget->setStyleSheet(style.toString());
        return widget;
    }

    // The same for a control that stays out of the keyboard focus chain, as the fixed forms'
    // buttons, switches and combos do.
    template <class W>
    static W *control(
        QWidget *parent, const char *name, const QRect &geometry = {}, QAnyStringView style = {})
    {
        W *widget = make<W>(parent, name, geometry, style);
        widget->setFocusPolicy(Qt::NoFocus);
        return widget;
    }

    // `control` for buttons, boxes, combos and lists, `make` for everything else: the dialogs
    // build every child this way.
    template <class W>
    static W *child(
        QWidget *parent, const char *name, const QRect &geometry = {}, QAnyStringView style = {})
    {
        if constexpr (
            std::is_base_of_v<QAbstractButton,
                W> || std::is_base_of_v<QComboBox, W> || std::is_base_of_v<QAbstractItemView, W>)
            return control<W>(parent, name, geometry, style);
        else
            return make<W>(parent, name, geometry, style);
    }

    static QLabel *label(QWidget *parent, const char *name, const QRect &geometry,
        QAnyStringView style, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // The accent rule under a title.
    static QFrame *rule(QWidget *parent, const char *name, const QRect &geometry,
        QFrame::Shape shape = QFrame::NoFrame, QFrame::Shadow shadow = QFrame::Plain);
    // A horizontal layout without margins or spacing.
    static QHBoxLayout *rowLayout(QWidget *parent, const char *name);
    // Checks or clears `button` without emitting its signals.
    static void setCheckedQuietly(QAbstractButton *button, bool checked);
    // Shows the picture at `path` in `label` (an empty path clears it). A picture larger than
    // the label is drawn smoothly at the label's size, as a high-density picture, and again
    // whenever the label is resized; a label that scales its contents (set before) gets it as it
    // is. The path stays readable as the label's "imagePath" property, since a pixmap does not
    // remember where it came from.
    static void setPicture(QLabel *label, const QString &path);
    // From now on a wheel turned over a combo box of `page`'s contents scrolls the page while
    // the combo box does not have the keyboard focus, instead of changing the combo's value (and
    // a device setting with it) on its way past. For the combo boxes the form holds when called;
    // a filter the page installs on one of them later comes first.
    static void leaveWheelToPage(QScrollArea *page);
    // The same for one control (a combo box, spin box or slider): without the keyboard focus it
    // hands the wheel on to its parents, the innermost scroll area among them. The wheel no
    // longer gives the control the focus (its focus policy loses Qt::WheelFocus's wheel part
    // here, whatever it was); tab and click still do. A policy set on it later must not bring
    // the wheel part back.
    static void leaveWheelWhenUnfocused(QWidget *control);
    // Makes `page` a stop of the keyboard: it takes the focus by tab (after the controls of its
    // contents that take it; a click leaves the focus where it is), and while it has it, the
    // arrow keys and Page Up/Down scroll it, Home and End to its top and its end. The keyboard then
    // reaches all of a form taller than its window whose buttons take no focus. Once per page;
    // calling again changes nothing.
    static void scrollByKeyboard(QScrollArea *page);

    // Captions that do not fit the room their form gives them step down from the form's font
    // size a pixel at a time, to this at the least. Where they fit, the form's own style sheet
    // is left exactly as it is.
    static constexpr int kSmallestCaptionPixels = 9;
    // The font size the form's style sheet gives `widget`, 13 px where it names none.
    static int formFontPixels(QWidget *widget);
    // The form's style sheet of `widget`, with a smaller font size after it where `px` is less.
    static void setCaptionPixels(QWidget *widget, int px);
    // Fits the captions (labels and radio buttons that are not of fixed width) of a row laid out
    // by a horizontal layout, once their texts are in: while the row's layout cannot give them all
    // their asked width, each within its own maximum, beside its fixed items and gaps and with the
    // widest fixed gap left at every stretch between two items, they get smaller text together.
    // A stretch at either end of the row needs no room.
    static void fitRow(QWidget *row);
    // Fits a word-wrapped label's text into the height its form gives it, at the narrowest its
    // layout may make it.
    static void fitWrapped(QLabel *label);
};
