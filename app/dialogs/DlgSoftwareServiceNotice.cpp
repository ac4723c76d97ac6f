// The end-of-service notice.
#include "dialogs/DlgSoftwareServiceNotice.h"

#include "dialogs/BoxRows.h"
#include "dialogs/DesktopOpen.h"
#include "dialogs/DialogLinks.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Lays a notice and a website link under each other in the frame's content area. The labels are
// created empty, and their texts are set after finishFrame(), which fills only the texts the row
// describes.
DlgSoftwareServiceNotice::DlgSoftwareServiceNotice(QWidget *parent)
    : MessageBoxFrame(BoxRows::serviceNotice(), parent)
{
    auto *layout = new QVBoxLayout(contentArea());
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(20, 20, 20, 0);
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    QLabel *info = addLabel(contentArea(), "lblEndServiceInfo", {},
        "color:rgba(255,255,255,180);\nbackground:#00000000;\nfont-size:13px;\n", top, true);
    QLabel *website
        = addLabel(contentArea(), "lblZoskWebsite", {}, FrameStyle::kMessage, top, true);
    website->setTextInteractionFlags(Qt::TextBrowserInteraction);
    DesktopOpen::takeLinks(website);
    layout->addWidget(info);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addWidget(website);
    // The base constructor made this button before the labels; raising it keeps later siblings
    // from covering it.
    button("btnClose")->raise();

    finishFrame();
    // Qt style sheets have no line-height property, so the spacing is set through rich text.
    info->setText(QStringLiteral("<div style=\"line-height: 150%;\">%1</div>")
                      .arg(text("LAB_END_SERVICE_INFO")));
    website->setText(DialogLinks::linkFragment(
        DialogLinks::page("/product-detail/Ostrelle"), text("LAB_Zosk_OFFICIAL")));
}
