// The update confirmation: version, release notes, OK and Cancel.
#include "update/DlgNewVersionMessageBox.h"

#include "ui/Palette.h"
#include "update/UpdateStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// The release notes as text. The service sends HTML, but notes are often written as plain lines,
// or as HTML whose only line structure is its line ends, which HTML folds into blanks: where the
// notes carry no break or block element of their own, their line ends become breaks first.
QString notesText(const QString &description)
{
    // A static pattern is compiled once and shared by later calls. It looks for opening tags
    // alone: "<br>" and "< P class=x>" match, "</p>" does not, and the word boundary keeps
    // "<param>" or "<link>" from passing for "p" or "li".
    static const QRegularExpression structure(
        QStringLiteral("<\\s*(br|p|div|li|tr|h[1-6]|pre|blockquote)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QString html = description;
    if (!structure.match(html).hasMatch()) {
        // Windows line ends must be reduced first. "a\r\nb" becomes "a\nb" and then "a<br>b"; if
        // the lone carriage return were replaced first, the same text would end up with two breaks
        // and an empty line between.
        html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        html.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    }
    // Rendering the HTML as text drops the markup and, with it, anything it could load.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

// Builds the form with absolute positions and leaves the version and notes empty, so
// showNewVersionMessage() has to run before the dialog is shown. Without a window frame, the title
// bar and its close button are made here by hand.
DlgNewVersionMessageBox::DlgNewVersionMessageBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("DlgNewVersionMessageBox"));
    setFixedSize(500, 412);
    setWindowTitle(QStringLiteral("Dialog"));
    // The selector needs the object name set above and keeps the black off the child widgets. The
    // panel below covers 496 by 408 of the 500 by 412 dialog from (2, 2), so the black remains as
    // a border two pixels wide.
    setStyleSheet(QStringLiteral("QDialog#DlgNewVersionMessageBox{background-color:black;}"));

    // Created before its siblings because later siblings are stacked on top; made last, it would
    // cover the controls.
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(2, 2, 496, 408);
    background->setStyleSheet(UpdateStyle::kPanel);

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("widgetTitleBar"));
    titleBar->setGeometry(2, 2, 496, 28);
    m_title = new QLabel(tr("LAB_UPDATE_CONFIRMATION"), titleBar);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setGeometry(28, 2, 381, 24);
    m_title->setStyleSheet(UpdateStyle::kTitle);
    auto *line = new QFrame(titleBar);
    line->setObjectName(QStringLiteral("line"));
    // Positions are relative to the title bar, which is 28 high, so y = 27 is its bottom row.
    line->setGeometry(0, 27, 496, 1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(UpdateStyle::kRedRule);
    auto *closeButton = new QPushButton(titleBar);
    closeButton->setObjectName(QStringLiteral("btnClose"));
    closeButton->setGeometry(464, 2, 24, 24);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setStyleSheet(UpdateStyle::kCloseButton);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widgetContent"));
    // The content spans x from 28 to 468, which is also where the Cancel button ends (388 + 80).
    // The notes box ends at 116 + 176 = 292, the height of this widget, so a taller box would be
    // clipped unless this grows too.
    content->setGeometry(28, 42, 440, 292);
    m_message = new QLabel(content);
    m_message->setObjectName(QStringLiteral("labelMessage"));
    m_message->setGeometry(0, 0, 440, 72);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setStyleSheet(UpdateStyle::kText);
    m_descriptionTitle = new QLabel(tr("LAB_DESCRIPTION"), content);
    m_descriptionTitle->setObjectName(QStringLiteral("labelTitle_2"));
    m_descriptionTitle->setGeometry(0, 90, 440, 24);
    m_descriptionTitle->setStyleSheet(UpdateStyle::kText);
    m_description = new QPlainTextEdit(content);
    m_description->setObjectName(QStringLiteral("txtDescription"));
    m_description->setGeometry(0, 116, 440, 176);
    m_description->setReadOnly(true);
    m_description->setFocusPolicy(Qt::NoFocus);
    m_description->setContextMenuPolicy(Qt::NoContextMenu);
    m_description->setStyleSheet(
        QStringLiteral("QPlainTextEdit{padding:6px;border:1px solid " TAVRIN_ACCENT ";"
                       "color:rgba(255,255,255,180);font-size:13px;background:transparent;}"
                       "QScrollBar:vertical{width:5px;background:transparent;}"
                       "QScrollBar::handle:vertical{background:rgb(120,120,120);border-radius:2px;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"));

    m_ok = new QPushButton(tr("LAB_OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setGeometry(288, 364, 80, 24);
    m_cancel = new QPushButton(tr("LAB_CANCEL"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancle"));
    m_cancel->setGeometry(388, 364, 80, 24);
    for (QPushButton *button : { m_ok, m_cancel }) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(UpdateStyle::kBlackButton);
    }

    // done(1) stores the result for exec() and hides the dialog. close() then meets a hidden
    // dialog, which QDialog does not treat as a rejection, so the 1 stands.
    connect(m_ok, &QPushButton::clicked, this, [this]() {
        done(1);
        close();
    });
    for (QPushButton *button : { m_cancel, closeButton }) {
        connect(button, &QPushButton::clicked, this, [this]() {
            done(0);
            close();
        });
    }
}

// Nothing is deleted by hand: the widgets have this dialog, or a child of it, as their parent.
DlgNewVersionMessageBox::~DlgNewVersionMessageBox() = default;

void DlgNewVersionMessageBox::showNewVersionMessage(QString version, QString description)
{
    m_title->setText(tr("LAB_UPDATE_CONFIRMATION"));
    // The version is joined straight to the translated label, so a separating blank has to come
    // from the translation.
    m_message->setText(
        tr("LAB_UPDATE_CONFIRMATION_MSG") + QLatin1String("\n\n") + tr("LAB_VERSION") + version);
    // Set as plain text, so a "<" that notesText() decoded from "&lt;" is shown and not read as
    // markup again.
    m_description->setPlainText(notesText(description));
}
