// The welcome and usage-data consent box.
#include "dialogs/DlgUEImproveMessageBox.h"

#include "dialogs/BoxRows.h"
#include "services/settings/CommonSettingManager.h"
#include "services/web/NetworkManager.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Adds a consent check box and an underlined link button to the frame, and stores consent as the
// user clicks. The constructor first resets the stored value to false, then connects the check
// box, whose clicks write each new state straight to CommonSettingManager. The link button opens
// its page through NetworkManager, while eventFilter() changes the cursor over it.
constexpr char kCheckBox[]
    = "QCheckBox{color:#A1A1A1;font-size:13px;}"
      "QCheckBox::indicator{width:22px;height:22px;margin-right:5px;}"
      "QCheckBox::indicator:unchecked{image:url(:/images/component_checkbox_unselect_n.png);}"
      "QCheckBox::indicator:unchecked:hover{"
      "image:url(:/images/component_checkbox_unselect_m.png);}"
      "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_selected_n.png);}";
constexpr char kLink[] = "background-color:#00000000;\nborder:0px;\ncolor:rgb(1,172,255);\n"
                         "text-align:left;\npadding-left:40px;\nfont-size:13px;";

// The check box lies over the agreement text and carries only blanks, so a click anywhere on the
// text toggles it; the lines are as long as the wrapped text they cover.
QString blankCaption()
{
    QString caption;
    // Each number is one line's count of blanks, so the first line is 84 blanks and a line break.
    // Changing the agreement's wrapping means adjusting these.
    for (int blanks : { 84, 62, 50, 57 }) {
        caption += QString(blanks, QLatin1Char(' ')) + QLatin1Char('\n');
    }
    return caption + QString(153, QLatin1Char(' ')) + QStringLiteral("1\n");
}
} // namespace

DlgUEImproveMessageBox::DlgUEImproveMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::ueImprove(), parent)
{
    messageLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *holder = new QWidget(contentArea());
    holder->setObjectName(QStringLiteral("widget"));
    holder->setGeometry(33, 48, 209, 122);
    auto *layout = new QVBoxLayout(holder);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *agreement = new QWidget(holder);
    agreement->setObjectName(QStringLiteral("widget_2"));
    // Text and check box share the right edge: 40 + 169 and 6 + 203 both give 209. The indicator
    // takes 22 + 5 pixels from 6, ending at 33, left of the text.
    QLabel *agreementText = addLabel(agreement, "label_3", { 40, 0, 169, 92 },
        "color:rgba(255,255,255,180);\nfont-size:13px;", {}, true);
    m_agree = new QCheckBox(agreement);
    m_agree->setObjectName(QStringLiteral("cbAgree"));
    m_agree->setGeometry(6, 0, 203, 92);
    m_agree->setFocusPolicy(Qt::NoFocus);
    m_agree->setStyleSheet(QString::fromLatin1(kCheckBox));
    agreementText->raise();
    // Raised last, so the check box lies above the text and receives the clicks.
    m_agree->raise();

    m_learnMore = addButton(holder, "btnLearnMore", {}, kLink);
    QFont underlined = m_learnMore->font();
    underlined.setUnderline(true);
    m_learnMore->setFont(underlined);

    layout->addWidget(agreement, 1);
    layout->addItem(new QSpacerItem(566, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addWidget(m_learnMore, 1);
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    finishFrame();
    agreementText->setText(text("LAB_AGREE_IMPROVEMENT"));
    // translate() returns its key unchanged when no translation exists, so the blanks come through
    // as they are.
    m_agree->setText(text(blankCaption().toUtf8().constData()));
    m_learnMore->setText(text("LAB_LEARN_MORE"));

    // Opening the box withdraws consent: only a tick inside it gives consent again.
    CommonSettingManager::getInstance()->updateAgreeUecImprovement(false);
    m_learnMore->installEventFilter(this);

    // clicked comes from user action and not from setChecked(), so setting the box in code would
    // store nothing.
    connect(m_agree, &QCheckBox::clicked, this, [](bool checked) {
        CommonSettingManager::getInstance()->updateAgreeUecImprovement(checked);
    });
    connect(m_learnMore, &QPushButton::clicked, this, [] {
        NetworkManager network;
        network.openUrlLearnMore();
    });
}

bool DlgUEImproveMessageBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_learnMore) {
        if (event->type() == QEvent::Enter) {
            setCursor(Qt::PointingHandCursor);
            // Returning true ends the event here: the button's own Enter handling does not run.
            // The cursor is set on the dialog, so Leave has to put the arrow back.
            return true;
        }
        if (event->type() == QEvent::Leave) {
            setCursor(Qt::ArrowCursor);
            return true;
        }
    }
    return MessageBoxFrame::eventFilter(watched, event);
}
