// The logo page of the devices without an information page of their own.
#include "pages/devinfo/DevInfoLogoPage.h"
#include "ui/FormKit.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The dark scroll bar and menus the information pages share.
const char *const kPageStyle
    = "QScrollBar:vertical{width:5px;background:#000000;margin:10px 0 10px 0;}"
      "QScrollBar::handle:vertical{background:rgba(202,202,200,1);min-height:25px;}"
      "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:10px;"
      "background:#000000;}"
      "QMenu{background-color:rgb(27,29,29);color:rgb(161,161,161);}"
      "QMenu::item:enabled:selected{color:#ffaa00;background-color:rgb(41,41,41);}";

} // namespace

DevInfoLogoPage::DevInfoLogoPage(QWidget *parent)
    : DevicePage(parent)
{
}

DevInfoLogoPage::~DevInfoLogoPage() = default;

// Meant to run once per page, as each call creates another label. The page is the label's parent,
// so Qt deletes the label with it and the destructor has nothing to free.
void DevInfoLogoPage::finishPage()
{
    // A name set before this call is kept; otherwise the virtual metaObject() supplies the
    // subclass's class name.
    if (objectName().isEmpty())
        setObjectName(QLatin1String(metaObject()->className()));
    resize(614, 432);
    setStyleSheet(QLatin1String(kPageStyle));
    setWindowTitle(QStringLiteral("Form"));
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("label"));
    // Placed by hand, without a layout: 45 + 524 + 45 = 614, the page width, so the logo is
    // centred at that size but does not follow a resize.
    m_logo->setGeometry(45, 45, 524, 212);
    m_logo->setScaledContents(true);
    FormKit::setPicture(m_logo, QStringLiteral(":/images/img_corvane.svg"));
    m_logo->setWordWrap(false);
}
