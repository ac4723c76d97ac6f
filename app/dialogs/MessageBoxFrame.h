// The frameless message-box frame that every small box of the application shares: a dark panel,
// a title bar with icon, title, red rule and close button, a content area with the message and a
// row of buttons, all laid out from one row of geometry per box.
#pragma once

#include "ui/Palette.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace FrameStyle {
inline constexpr const auto &kPanel = Palette::kPanel;
// Scoped to the dialog: an unscoped rule would paint every child label black as well.
inline constexpr char kBlackWindow[] = "QDialog{background-color:rgb(0,0,0);}";
inline constexpr const auto &kTransparent = Palette::kTransparent;
inline constexpr const auto &kRule = Palette::kAccentRule;
inline constexpr char kTitle14[] = "color:rgba(255,255,255,180);\nfont-size:14px;";
inline constexpr char kTitle13[] = "color:rgba(255,255,255,180);\nfont-size:13px;";
inline constexpr char kMessage[]
    = "color:rgba(255,255,255,180);background:#00000000;font-size:13px;";
inline constexpr char kMessageLines[]
    = "color:rgba(255,255,255,180);\nbackground:#00000000;\nfont-size:13px;";
// The 80 x 24 black picture button of the boxes' button rows; a wider one gets the picture
// stretched over it, not repeated.
extern const char kButton[];
// The 24 x 24 window-close picture button of the title bars.
extern const char kCloseButton[];
// The flat dark button of the notices and tutorials (rounded, padded, 13 px).
extern const char kFlatButton[];
} // namespace FrameStyle

// One button of a box: its object name, place, text key and the result it ends the box with.
struct FrameButton
{
    static constexpr int kNoResult = -1000; // the box connects this button itself

    const char *name;
    QRect geometry;
    const char *textKey = nullptr;
    int result = kNoResult;
    bool onDialog = false; // child of the dialog instead of the content area
    const char *style = FrameStyle::kButton;
};

// Everything that distinguishes one box's frame from another's. Geometry is x, y, width, height
// in the parent; a null name leaves the element out.
struct FrameRow
{
    QSize size {};
    const char *dialogStyle = "";
    const char *formTitle = "Dialog"; // window title the form gives, before windowTitleKey
    const char *windowTitleKey = "LAB_INFO"; // null keeps the form's title

    bool hasPanel = true; // the dark panel `background`
    QRect panel {};
    QRect titleBar {};
    const char *titleBarStyle = FrameStyle::kTransparent;
    const char *titleName = "lblTitle";
    QRect title {};
    const char *titleStyle = FrameStyle::kTitle14;
    const char *titleKey = nullptr; // the form's title; null leaves it empty
    const char *iconName = nullptr;
    QRect icon { 8, 2, 24, 24 };
    const char *iconImage = nullptr;
    bool iconScaled = false;
    const char *ruleName = "line_5";
    bool hasClose = false;
    QRect close {};
    int closeResult = FrameButton::kNoResult;

    const char *contentName = "widgetContent";
    QRect content {};
    const char *contentStyle = FrameStyle::kTransparent;
    const char *messageName = nullptr;
    QRect message {};
    Qt::Alignment messageAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const char *messageStyle = FrameStyle::kMessage;
    const char *messageKey = nullptr; // the form's message; null leaves it empty

    std::vector<FrameButton> buttons {};
};

// Thread-bound (GUI thread). The dialog is Qt::Dialog | Qt::FramelessWindowHint, cannot be
// dragged or resized and sets no modality: exec() makes it application-modal, show() does not.
// Its texts are looked up in the translation context of the most derived class, so each box
// keeps its own texts.
class MessageBoxFrame : public QDialog
{
    Q_OBJECT

public:
    ~MessageBoxFrame() override;

    // The translation of `key` in this box's own context.
    QString text(const char *key) const;

    QLabel *titleLabel() const { return m_title; }
    QLabel *iconLabel() const { return m_icon; }
    QLabel *messageLabel() const { return m_message; }
    QWidget *titleBar() const { return m_titleBar; }
    QWidget *contentArea() const { return m_content; }
    QLabel *panel() const { return m_panel; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *button(const char *name) const;

    // Shows the picture at `path` in `label`; the path stays readable as the label's
    // "imagePath" property, since a pixmap does not remember where it came from.
    static void setPicture(QLabel *label, const QString &path);

protected:
    // Builds the form of `row`, which must outlive the box (the rows are static tables).
    MessageBoxFrame(const FrameRow &row, QWidget *parent);

    // Finishes the form in the derived class's constructor, once the meta-object is that
    // class's: object name where none is set, form texts, then the window title.
    void finishFrame();
    // Sets the form's own texts again in the current language (window title as the form has
    // it, title, message and button captions).
    void applyFormTexts();

    const FrameRow &row() const { return m_row; }

    // A box never waits for another one: it shows when asked, centred over the window it
    // belongs to (unless its code placed it), above everything, with the keyboard. Asked for while
    // a window it does not belong to holds the application modal, it is application-modal itself
    // for that showing, so it is not blocked beneath that window's rule and the window waits for it
    // instead. Boxes that must wait their turn (the first-start notices) go through NoticeGate.
    void setVisible(bool visible) override;

public:
    // Centres the box over where the window it belongs to is on the screen, kept on the screen.
    void centreOverOwner();

    // Form helpers, also for the boxes' own widgets beyond the frame.
    static QLabel *addLabel(QWidget *parent, const char *name, const QRect &geometry,
        const char *style, Qt::Alignment alignment, bool wordWrap);
    static QFrame *addRule(QWidget *parent, const char *name, const QRect &geometry);
    static QPushButton *addButton(
        QWidget *parent, const char *name, const QRect &geometry, const char *style);

private:
    const FrameRow &m_row;
    bool m_modalForThisShowing = false; // made modal to show above a modal window
    Qt::WindowModality m_modalityBefore = Qt::NonModal;
    bool m_modalityWasSet = false; // Qt::WA_SetWindowModality before that showing
    QLabel *m_panel = nullptr;
    QWidget *m_titleBar = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_icon = nullptr;
    QPushButton *m_close = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_message = nullptr;
    QPointer<QObject> m_ownerWatch; // keeps the box with its window while it shows
};
