// The frame of the device tutorials.
#include "dialogs/DeviceTutorialCore.h"
#include "ui/AccessibleNames.h"

#include "dialogs/BoxRows.h"
#include "services/settings/CommonSettingManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVariant>

namespace {
constexpr char kPageText[]
    = "background-color:rgba(0,0,0,0%);\ncolor:rgb(161,161,161);\nfont-size:14px;\n";
constexpr char kResultText[]
    = "background-color:rgba(0,0,0,0%);\ncolor:rgba(255,0,0,230);\nfont-size:14px;\n";
// The widget property naming the key of a text the tutorial sets again on each translation.
constexpr char kTextKey[] = "textKey";

// The screenshot of the system's permission prompt, by interface language; languages without
// one of their own get the English screenshot.
QString screenshotFor(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral(":/images/img_uac_tw.png");
    case 2:
        return QStringLiteral(":/images/img_uac_jp.png");
    case 3:
        return QStringLiteral(":/images/img_uac_cn.png");
    default:
        return QStringLiteral(":/images/img_uac_us.png");
    }
}
} // namespace

// Builds only the frame and an empty page stack. The derived class then adds its pages and footer
// and calls finishTutorial(). The result line, screenshot and uninstall button stay null unless it
// calls addCommandPage().
DeviceTutorialCore::DeviceTutorialCore(QWidget *parent, QString pid)
    : MessageBoxFrame(BoxRows::tutorial(), parent)
    , m_pid(std::move(pid))
{
    m_stack = new QStackedWidget(contentArea());
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setGeometry(0, 0, 696, 500);
}

void DeviceTutorialCore::buildFooter(std::initializer_list<FooterItem> items)
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("widgetFooter"));
    footer->setGeometry(2, 540, 696, 40);
    footer->setStyleSheet(QString::fromLatin1(FrameStyle::kTransparent));
    auto *layout = new QHBoxLayout(footer);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const FooterItem &item : items) {
        // A null name marks a spacer, and its textKey is not read. The layout takes ownership of
        // the spacer item.
        if (!item.name) {
            layout->addItem(new QSpacerItem(item.spacerWidth, 20,
                item.expanding ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                QSizePolicy::Minimum));
            continue;
        }
        // The geometry is left empty because the layout places the button; only the minimum size
        // is fixed here.
        QPushButton *b = addButton(footer, item.name, {}, FrameStyle::kFlatButton);
        b->setMinimumSize(100, 26);
        // The button has no text yet. The key is stored as a property, and applyKeyedTexts() turns
        // it into text in finishTutorial() and again on each updateTranslate().
        b->setProperty(kTextKey, QByteArray(item.textKey));
        layout->addWidget(b);
    }
}

QLabel *DeviceTutorialCore::addPageText(
    QWidget *page, const char *name, const QRect &geometry, const char *key)
{
    QLabel *label
        = addLabel(page, name, geometry, kPageText, Qt::AlignHCenter | Qt::AlignTop, true);
    // A label without a key gets no property, so the translation pass leaves its text alone.
    if (key) {
        label->setProperty(kTextKey, QByteArray(key));
    }
    return label;
}

void DeviceTutorialCore::addPicturePage(const char *page, const char *picture,
    const QRect &pictureGeometry, const char *pictureFile, const char *label,
    const QRect &labelGeometry, const char *textKey)
{
    auto *widget = new QWidget(m_stack);
    widget->setObjectName(QString::fromLatin1(page));
    setPicture(addLabel(widget, picture, pictureGeometry, "", {}, false),
        QString::fromLatin1(pictureFile));
    addPageText(widget, label, labelGeometry, textKey);
    m_stack->addWidget(widget);
}

// Creates the three widgets that derived classes reach through resultLine() and uninstallButton()
// and that updateTranslate() refreshes. Derived classes must call this before they use those
// accessors, which return null until then.
void DeviceTutorialCore::addCommandPage()
{
    auto *page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("pageCommand"));
    addPageText(page, "lblUninstall", { 100, 340, 496, 50 }, "LAB_UNINSTALL_DEVICE");
    m_screenshot = addLabel(page, "imgUninstall", { 178, 60, 340, 250 }, "", {}, false);
    // Index 0 falls to the default case, so the English screenshot stands here until
    // updateTranslate() picks the one for the current language.
    setPicture(m_screenshot, screenshotFor(0));
    m_uninstall
        = addButton(page, "btnUninstallCmd", { 248, 400, 200, 30 }, FrameStyle::kFlatButton);
    m_uninstall->setMinimumSize(200, 26);
    m_uninstall->setProperty(kTextKey, QByteArray("LAB_UNINSTALL_DEVICE_BTN"));
    // The result line carries no text key, because its content depends on what the derived class
    // last reported.
    m_result = addLabel(page, "lblCmdResult", { 100, 450, 496, 32 }, kResultText,
        Qt::AlignHCenter | Qt::AlignTop, true);
    m_stack->addWidget(page);
}

// Must come after the pages and the footer. The keyed texts reach only widgets that already exist,
// and the footer must already hold `btnOk` for the connection below.
void DeviceTutorialCore::finishTutorial()
{
    // The first page added is the one shown until a derived class selects another.
    m_stack->setCurrentIndex(0);
    finishFrame();
    applyKeyedTexts();
    connect(button("btnOk"), &QPushButton::clicked, this, [this] {
        // The signal goes out first, so directly connected slots run while the window is still
        // open.
        emit notifyClose();
        close();
    });
}

void DeviceTutorialCore::applyKeyedTexts()
{
    // The search is recursive, so pages of the stack that are not current get their texts too.
    for (QWidget *w : findChildren<QWidget *>()) {
        // A widget without the property yields an invalid QVariant, which converts to an empty
        // array and is skipped.
        const QByteArray key = w->property(kTextKey).toByteArray();
        if (key.isEmpty()) {
            continue;
        }
        if (auto *label = qobject_cast<QLabel *>(w)) {
            label->setText(text(key.constData()));
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            b->setText(text(key.constData()));
        }
    }
}

// Only stores the new id; no text or picture is refreshed here.
void DeviceTutorialCore::updatePid(QString pid)
{
    m_pid = std::move(pid);
}

void DeviceTutorialCore::updateTranslate()
{
    applyFormTexts();
    applyKeyedTexts();
    // A message already in the result line is in the previous language and its key is not kept, so
    // it is cleared rather than translated. The null checks here and below cover tutorials without
    // the command page.
    if (m_result) {
        m_result->clear();
    }
    if (m_screenshot) {
        setPicture(m_screenshot,
            screenshotFor(CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex()));
    }
    AccessibleNames::refresh(this);
}
