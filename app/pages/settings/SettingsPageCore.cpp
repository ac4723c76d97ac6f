// The settings page core: form, texts, initial data, firmware and application checks, the HDMI
// compatibility flow and the help, feedback, consent and language actions.
#include "pages/settings/SettingsPageCore.h"
#include "ui/AccessibleNames.h"

#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/NoticeGate.h"
#include "pages/edid/EdidDialogCore.h"
#include "pages/edid/EdidDialogs.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "services/web/NetworkManager.h"
#include "support/DlgFeedback.h"
#include "ui/DelayedStep.h"
#include "ui/FirstPaintGate.h"
#include "ui/FormKit.h"
#include "ui/ModalBox.h"
#include "ui/Palette.h"
#include "update/UpdateCheckFlow.h"
#include "update/WidgetSoftwareUpgrade.h"

#include "services/sdk/VersionNumber.h"
#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/ProcessList.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybString.h"
#include "wybsdk/WybUSBDeviceInfo.h"
#include "wybsdk/WybVideoSourceDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using WYBSDK::WybString;

namespace {

// Set on the page itself, so it cascades to the scroll area inside; it styles only the vertical
// bar and that bar's context menu.
const char *const kPageStyle = "QScrollBar:vertical{border-radius:4px;background-color:rgba(0, 0, "
                               "0,10%);width:8px;margin:0 0 0 0;}"
                               "QScrollBar::handle:vertical{background-color:rgba(131, 131, 131, "
                               "1);min-height:25px;border-radius:4px;}"
                               "QScrollBar::add-line:vertical{background-color:rgba(0, 0, "
                               "0,0%);height:10px;subcontrol-position:bottom;subcontrol-origin:"
                               "margin;}"
                               "QScrollBar::sub-line:vertical{background-color:rgba(0, 0, "
                               "0,0%);height:10px;subcontrol-position:top;subcontrol-origin:"
                               "margin;}"
                               "QScrollBar::add-page:vertical, "
                               "QScrollBar::sub-page:vertical{background:none;}"
                               "QScrollBar QMenu{background-color:rgb(27,29,29);color:rgb(161,161,"
                               "161);}"
                               "QScrollBar QMenu::item:selected:!disabled{color:#ffaa00;background-"
                               "color:rgb(41,41,41);}"
                               "QScrollBar QMenu::item:disabled{color:rgb(161,161,161);}"
                               "QScrollBar QMenu::item:!disabled{color:#FFFFFF;}";

const char *const kComboStyle
    = "QComboBox{background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:13px;border:1px  "
      "solid #777777;padding-left:9px;border-radius:3px;}"
      "QComboBox::disabled{color:#5E5E5E;}"
      "QComboBox::down-arrow{padding-top:0px;padding-right:0px;image:url(:/images/"
      "component_btn_dropdown_n.png);}"
      "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top "
      "right;width:22px;height:22px;border-left-width:1px;border-left-color:1F1F1F;border-left-"
      "style:solid;border-top-right-radius:3px;border-bottom-right-radius:3px;}"
      "QComboBox QAbstractItemView::item{color:#a1a1a1;border:0px;outline:0px;padding-left:6px;"
      "height:22px;}"
      "QComboBox QAbstractItemView::item:!enabled{color:#5E5E5E;}"
      "QComboBox QAbstractItemView{font-size:13px;background-color:rgb(30,30,30);border:0px;"
      "outline:0px;height:22px;}"
      "QListView::item:selected{color:#ffffff;background-color:rgb(41,41,41);height:22px;}";

const char *const kButtonStyle
    = "QPushButton{background-image:url(:/images/component_btn_red_medium_n.png);color:rgb(255,"
      "255,255);border:0px;font-size:13px;}"
      "QPushButton:hover{background-image:url(:/images/component_btn_red_medium_m.png);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_red_medium_d.png);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_red_medium_c.png);}";

const char *const kCheckStyle
    = "QCheckBox{color:#A1A1A1;font-size:12px;}"
      "QCheckBox::indicator{width:22px;height:22px;margin-right:5px;}"
      "QCheckBox::indicator:unchecked{image:url(:/images/component_checkbox_unselect_n.png);}"
      "QCheckBox::indicator:unchecked::hover{image:url(:/images/"
      "component_checkbox_unselect_m.png);}"
      "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_selected_n.png);}"
      "QCheckBox::indicator:checked::hover{image:url(:/images/"
      "component_checkbox_selected_n.png);}";

const char *const kWrapStyle = "color:rgba(255,255,255,180);\nfont-size:13px;";
const char *const kSectionStyle = "background:#00000000;\nmargin:0px;\npadding:0px; \nborder:0px;";
const char *const kVersionStyle
    = "color:rgba(255,255,255,180);background-color:transparent;font-size:13px;";
const char *const kWarningIcon = ":/images/component_ic_warning.png";

// The language names, the same in every language.
const char *const kLanguageNames[10] = { "English", "繁體中文", "日本語（日本）", "简体中文",
    "Deutsch", "español", "русский", "français", "한국어", "แบบไทย" };
// Names reported to analytics. The index is the one used for kLanguageNames: index 4 shows Deutsch
// in the combo box and is reported under its Chinese name. Both tables must keep the same order
// and length, because initData uses one stored index for both.
const char *const kLanguageAnalytics[10] = { "English", "繁體中文", "日本語（日本）", "简体中文",
    "德文", "西班牙文", "俄文", "法文", "韓文", "泰文" };

// Reads the SDK text as UTF-8 into a QString of its own, so the result outlives the WybString. A
// null pointer becomes an empty text, so callers need only test for empty.
QString textOf(const WybString &value)
{
    const char *text = value.getString();
    return text ? QString::fromUtf8(text) : QString();
}

template <class T> T *make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    return FormKit::make<T>(parent, name, QRect(x, y, w, h));
}

QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h, const char *style)
{
    return FormKit::make<QLabel>(parent, name, QRect(x, y, w, h), style);
}

// Every red button is 142 by 34, so a warning marker can sit at a fixed offset from it: with the
// button at (212, 114) the marker goes to (342, 102), 130 to the right and 12 up, across the top
// right corner.
QPushButton *redButton(QWidget *parent, const char *name, int x, int y)
{
    return FormKit::control<QPushButton>(parent, name, QRect(x, y, 142, 34), kButtonStyle);
}

// The line lies at y 24, directly under the title row, which is 24 high, and spans the full
// section width of 566.
QFrame *rule(QWidget *parent, const char *name)
{
    return FormKit::rule(parent, name, QRect(0, 24, 566, 1), QFrame::HLine, QFrame::Sunken);
}

QLabel *warningMarker(QWidget *parent, const char *name, int x, int y)
{
    auto *marker = make<QLabel>(parent, name, x, y, 24, 24);
    FormKit::setPicture(marker, QLatin1String(kWarningIcon));
    return marker;
}

// Runs a reminder box of the page modally; the page may go with its device meanwhile.
template <class Fill> void runTip(QWidget *page, Fill fill)
{
    ModalBox<DlgTipMessageBox> tip(page);
    tip->activateWindow();
    tip->raise();
    fill(tip.get());
    // Nothing follows the reminder, whether or not the page is still there.
    (void)tip.exec(page);
}

// Opens a page's box without blocking; it goes when the user closes it.
template <class Box, class Fill> void showBox(QWidget *page, Fill fill)
{
    auto *box = new Box(page);
    box->setAttribute(Qt::WA_DeleteOnClose);
    fill(box);
    NoticeGate::instance().show(box);
}

} // namespace

// Pointers to the widgets later code needs. The widgets belong to their Qt parents, so deleting
// the Form frees only this table. Parts that the row leaves out stay null: the version label,
// update button and marker without ownAppCheck, widgetSoftwareItem with it, the firmware button
// and marker without fwButton, and the trouble widgets without a troubleHeight above 0.
struct SettingsPageCore::Form
{
    QLabel *bckground = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *contents = nullptr;
    QWidget *widgetSoftware = nullptr;
    QLabel *title20 = nullptr;
    QLabel *language21 = nullptr;
    QWidget *widgetSoftwareItem = nullptr;
    QComboBox *cbSoftwareLanguage = nullptr;
    QLabel *labelSoftwareVersion = nullptr;
    QLabel *label22 = nullptr;
    QPushButton *btnSoftwareUpdate = nullptr;
    QLabel *imgUpdateAppTip = nullptr;
    QWidget *widgetHelp = nullptr;
    QLabel *title27 = nullptr;
    QLabel *faq28 = nullptr;
    QPushButton *btnFAQ = nullptr;
    QPushButton *btnFeedback = nullptr;
    QWidget *widgetUEC = nullptr;
    QLabel *title35 = nullptr;
    QCheckBox *cbAgreeUecImprovement = nullptr;
    QPushButton *btnLearnMore = nullptr;
    QLabel *labelCopyRight = nullptr;
    QWidget *widgetHardwareInfo = nullptr;
    QLabel *title24 = nullptr;
    QLabel *firmware25 = nullptr;
    QLabel *lblFwVersion = nullptr;
    QLabel *imgUpdateFWTip = nullptr;
    QPushButton *btnFwUpdate = nullptr;
    QWidget *widgetTrouble = nullptr;
    QLabel *title31 = nullptr;
    QLabel *compat32 = nullptr;
    QPushButton *btnVideoSetting = nullptr;
    QLabel *perf33 = nullptr;
};

// Stores the row and key but builds no widgets. finishPage does that and has to be called from the
// concrete page: metaObject() is virtual and names the concrete class only once that class's
// constructor runs, and the name serves as translation context and default object name.
SettingsPageCore::SettingsPageCore(const SettingsRow &row, QWidget *parent, const QString &key)
    : DevicePage(parent)
    , m_row(row)
    , ui(new Form)
    , m_deviceKey(key)
    , m_hardwareId(QString::fromLatin1(row.productId))
{
}

SettingsPageCore::~SettingsPageCore()
{
    // A timer tick writes through ui, so the timer ends before the Form is deleted.
    stopReRead();
    delete ui;
}

QString SettingsPageCore::appVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kAppMajor).arg(kAppMinor).arg(kAppPatch);
}

// Takes out the dots already there and puts one between neighbouring characters, so "123" and
// "1.23" both become "1.2.3". An empty text stays empty, and a text already in this form comes
// back unchanged.
QString SettingsPageCore::dottedForm(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return out;
}

QString SettingsPageCore::zeroDottedForm(const QString &text)
{
    return QStringLiteral("0.%1").arg(dottedForm(text));
}

// Keeps the first two parts and passes the second through a number, which drops leading zeros:
// "1.05.3" becomes "1.5". A second part that is no number counts as 0, so "1.x" gives "1.0"; a
// text without a dot comes back as it is.
QString SettingsPageCore::twoPartForm(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return text;
    bool ok = false;
    const int second = parts.at(1).toInt(&ok, 10);
    return QStringLiteral("%1.%2").arg(parts.at(0)).arg(ok ? second : 0);
}

// Drops the blanks and then cuts at the first bracket, so "1.2.3 (45)" is sent as "1.2.3". Without
// a bracket the whole blank-free text is kept.
QString SettingsPageCore::normalisedQueryVersion(const QString &text)
{
    QString version = text;
    version.remove(QLatin1Char(' '));
    const int paren = version.indexOf(QLatin1Char('('));
    return paren < 0 ? version : version.left(paren);
}

QString SettingsPageCore::languageAnalyticsName(int index)
{
    // The bound 9 is the last index of the ten-entry table; an index outside it is reported as
    // English.
    if (index < 0 || index > 9)
        return QStringLiteral("English");
    return QString::fromUtf8(kLanguageAnalytics[index]);
}

// The context is the concrete page's class name, so the same key can have a different text on each
// page. Qt returns the key itself when it finds no translation.
QString SettingsPageCore::tr2(const char *key) const
{
    return QCoreApplication::translate(metaObject()->className(), key);
}

QLabel *SettingsPageCore::firmwareLabel() const
{
    return ui->lblFwVersion;
}

QLabel *SettingsPageCore::firmwareCaption() const
{
    return ui->firmware25;
}

// Searches all levels below the scrolled contents by object name. The result is null before
// setupForm has created the contents, and also when the row left that section out.
QWidget *SettingsPageCore::section(const char *objectName) const
{
    return ui->contents ? ui->contents->findChild<QWidget *>(QLatin1String(objectName)) : nullptr;
}

// Construction.

void SettingsPageCore::finishPage()
{
    setupForm();
    // Installed before the early return below, so the bare form also shows the hand cursor on the
    // link and ignores the wheel on the language box.
    ui->btnLearnMore->installEventFilter(this);
    ui->cbSoftwareLanguage->installEventFilter(this);

    updateDeviceController();
    // Dropped rows still run the look-up, because it can write the device path into m_hardwareId;
    // afterwards the page works without a controller.
    if (m_row.lookup == SettingsRow::Lookup::Dropped)
        m_deviceController = nullptr;
    // Only Tested rows stop here, with m_complete still false. Other rows go on without a
    // controller, and readAp then gives an empty text.
    if (m_row.lookup == SettingsRow::Lookup::Tested && !m_deviceController)
        return; // the bare form: the device could not be reached

    m_complete = true;
    initUi();
    initData();
    // Comes after initData, which may already have started the re-read timer. Its first tick needs
    // the event loop, so m_fwCheck exists by the time a tick asks for a firmware check.
    if (m_row.fwButton)
        initFWData();
    // The automatic checks probe the network and query the services: nothing the window shows
    // when it opens, so while the main window is being built they wait for its first paint.
    FirstPaintGate::run(this, [this] { runAutomaticChecks(); });
}

void SettingsPageCore::runAutomaticChecks()
{
    if (m_row.fwButton)
        requestLatestFWVersion(false);
    // With ownAppCheck initUi creates no upgrade panel, so the cast gives null here; initData has
    // already started the application check of such a page.
    if (auto *panel = qobject_cast<WidgetSoftwareUpgrade *>(m_softwareUpgrade))
        panel->requestAppVersion();
}

// m_hardwareId goes in as the row's id text and may come back as the path of the opened device, so
// a later call can hand in that path. The multi-port look-up takes no name filter.
void SettingsPageCore::updateDeviceController()
{
    auto *bridge = UtilityToolSdkManager::getInstance();
    m_deviceController = m_row.fetch == SettingsRow::Fetch::MultiPort
        ? bridge->getYadornDeviceController(m_hardwareId, m_deviceKey)
        : bridge->getDeviceController(
            m_hardwareId, m_deviceKey, QString::fromUtf8(m_row.nameFilter));
}

QString SettingsPageCore::matchedHardwareId() const
{
    // The bridge writes the path only for a controller that opened. A card it cannot open
    // here (a PCI card, whose controls this platform does not reach) keeps the row's id text,
    // which names no device, so the path comes from the listed device with the page's key.
    if (m_hardwareId != QLatin1String(m_row.productId))
        return m_hardwareId;
    WYBSDK::WybList<WYBSDK::Device::WybVideoSourceDevice> videos;
    WYBSDK::Device::Manager::WybDeviceManager::getVideoSourceDeviceList(videos);
    for (unsigned long i = 0; i < videos.size(); ++i) {
        const QString path = textOf(videos.at(i).path);
        // Both tests are needed: the key picks the one device this page stands for, and the id
        // text must occur in its path, so an entry with the right key but another product's path
        // is passed over.
        if (textOf(videos.at(i).id) == m_deviceKey && path.contains(m_hardwareId))
            return path;
    }
    // No listed device fits, so the caller gets the plain id text and not a path.
    return m_hardwareId;
}

// For the multi-port card the bridge's controller is removed before a new one is fetched.
// m_deviceController keeps the old pointer until updateDeviceController replaces it, so nothing
// may use it between the two steps.
void SettingsPageCore::refetchAfterRelink()
{
    if (m_row.fetch == SettingsRow::Fetch::MultiPort)
        UtilityToolSdkManager::getInstance()->removeDeviceController();
    updateDeviceController();
}

void SettingsPageCore::setupForm()
{
    const SettingsGeometry &g = m_row.geometry;
    // A name given beforehand is kept; otherwise the class name is used.
    if (objectName().isEmpty())
        setObjectName(QLatin1String(metaObject()->className()));
    resize(614, 530);
    setStyleSheet(QLatin1String(kPageStyle));

    ui->bckground = make<QLabel>(this, "bckground", 0, 0, 614, 530);
    ui->scrollArea = make<QScrollArea>(this, "scrollArea", 24, 39, 580, 492);
    ui->scrollArea->setStyleSheet(QStringLiteral("margin:0px; \npadding:0px; \nborder:0px;"));
    ui->scrollArea->setWidgetResizable(true);
    ui->contents = new QWidget();
    ui->contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    ui->contents->setGeometry(0, 0, 572, g.contentHeight);
    // The scroll area resizes its contents to the viewport, and the sections are placed by hand
    // without a layout that could ask for room. This minimum height keeps the lower sections
    // reachable by scrolling.
    ui->contents->setMinimumSize(0, g.contentHeight);
    ui->contents->setLayoutDirection(Qt::LeftToRight);

    buildSoftwareSection();
    buildHelpSection();
    buildUecSection();
    ui->labelCopyRight
        = label(ui->contents, "labelCopyRight", 0, g.copyrightY, 566, 31, Palette::kText);
    ui->labelCopyRight->setAlignment(Qt::AlignCenter);
    buildHardwareSection();
    if (g.troubleHeight > 0)
        buildTroubleSection();
    // Runs when the shared sections exist but before the texts are set and slots are connected, so
    // widgets added here get their texts from retranslateExtra and can use slots connected by
    // name.
    buildExtraForm();

    ui->scrollArea->setWidget(ui->contents);
    retranslateForm();
    // Connects slots named on_ plus object name plus signal, such as on_btnFAQ_clicked. It finds
    // only children of the page, so setWidget must have adopted the contents first, and renaming
    // one of these widgets silences its button.
    QMetaObject::connectSlotsByName(this);
}

void SettingsPageCore::buildSoftwareSection()
{
    auto *w
        = make<QWidget>(ui->contents, "widgetSoftware", 0, 0, 566, m_row.geometry.softwareHeight);
    w->setFocusPolicy(Qt::StrongFocus);
    w->setStyleSheet(QLatin1String(kSectionStyle));
    ui->widgetSoftware = w;
    label(w, "label_6", 0, 0, 24, 24, Palette::kTopicIconSpaced);
    ui->title20 = label(w, "label_20", 24, 0, 542, 24, Palette::kTitle);
    rule(w, "line_3");
    ui->language21 = label(w, "label_21", 0, 38, 188, 24, Palette::kText);
    ui->language21->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both variants start at y 70, below the language row: either the page's own version line,
    // button and marker, or an empty holder that initUi fills with the upgrade panel.
    if (m_row.ownAppCheck) {
        ui->labelSoftwareVersion
            = label(w, "labelSoftwareVersion", 212, 70, 354, 24, kVersionStyle);
        ui->label22 = label(w, "label_22", 0, 70, 188, 24, kVersionStyle);
        ui->label22->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label(w, "label_23", 188, 70, 24, 24, "background-color:transparent;");
        ui->btnSoftwareUpdate = redButton(w, "btnSoftwareUpdate", 212, 114);
        connect(ui->btnSoftwareUpdate, &QPushButton::clicked, this,
            &SettingsPageCore::onSoftwareUpdateClicked);
        ui->imgUpdateAppTip = warningMarker(w, "imgUpdateAppTip", 342, 102);
    } else {
        ui->widgetSoftwareItem = make<QWidget>(w, "widgetSoftwareItem", 0, 70, 566, 300);
    }
    auto *combo = make<QComboBox>(w, "cbSoftwareLanguage", 212, 37, 180, 27);
    // The list view is set while the combo box is empty: set later, it lays out all ten
    // language names at once, loading the CJK and Thai fonts for a page that is not shown.
    combo->setView(new QListView());
    // Ten empty entries are enough here: retranslateForm fills in the names with setItemText,
    // which changes only entries that already exist.
    for (int i = 0; i < 10; ++i)
        combo->addItem(QString());
    QFont font = combo->font();
    font.setWeight(QFont::Normal);
    combo->setFont(font);
    // Without focus the arrow keys cannot change the language either; the wheel is stopped in
    // eventFilter.
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setAutoFillBackground(false);
    combo->setStyleSheet(QLatin1String(kComboStyle));
    combo->setFrame(false);
    ui->cbSoftwareLanguage = combo;
}

void SettingsPageCore::buildHelpSection()
{
    const SettingsGeometry &g = m_row.geometry;
    auto *w = make<QWidget>(ui->contents, "widgetHelp", 0, g.helpY, 566, g.helpHeight);
    w->setStyleSheet(QStringLiteral("background:#00000000;"));
    ui->widgetHelp = w;
    label(w, "label_26", 0, 0, 24, 24, Palette::kTopicIconSpaced);
    ui->title27 = label(w, "label_27", 24, 0, 542, 24, Palette::kTitle);
    rule(w, "line_5");
    // The width shrinks as the hint moves right, so it ends at the section's right edge: at x 24
    // it is 542 wide.
    ui->faq28 = label(w, "label_28", g.faqHintX, 28, 566 - g.faqHintX, 51, kWrapStyle);
    ui->faq28->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->faq28->setWordWrap(true);
    // Neither this button nor the feedback button is connected here; their clicks reach the page's
    // slots through the object names.
    ui->btnFAQ = redButton(w, "btnFAQ", 212, g.faqY);
    ui->btnFeedback = redButton(w, "btnFeedback", 212, g.feedbackY);
}

void SettingsPageCore::buildUecSection()
{
    auto *w = make<QWidget>(ui->contents, "widgetUEC", 0, m_row.geometry.uecY, 566, 90);
    w->setStyleSheet(QStringLiteral("background:#00000000;"));
    ui->widgetUEC = w;
    label(w, "label_34", 0, 0, 24, 24, Palette::kTopicIconSpaced);
    ui->title35 = label(w, "label_35", 24, 0, 491, 24, Palette::kTitle);
    rule(w, "line_7");
    auto *holder = make<QWidget>(w, "widget_3", 0, 30, 566, 66);
    auto *column = new QVBoxLayout(holder);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *row = new QWidget(holder);
    row->setObjectName(QStringLiteral("widget_4"));
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(6, 0, 0, 0);
    auto *agree = new QCheckBox(row);
    agree->setObjectName(QStringLiteral("cbAgreeUecImprovement"));
    agree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    agree->setFocusPolicy(Qt::NoFocus);
    agree->setStyleSheet(QLatin1String(kCheckStyle));
    // Only a starting value; initData loads the stored consent.
    agree->setChecked(false);
    rowLayout->addWidget(agree);
    ui->cbAgreeUecImprovement = agree;
    auto *learnMore = new QPushButton(holder);
    learnMore->setObjectName(QStringLiteral("btnLearnMore"));
    QFont font = learnMore->font();
    font.setUnderline(true);
    learnMore->setFont(font);
    learnMore->setFocusPolicy(Qt::NoFocus);
    learnMore->setStyleSheet(QStringLiteral(
        "background-color:#00000000;\nborder:0px;\ncolor:rgba(41,172,255,180);\ntext-align:left;"
        "\npadding-left:40px;\nfont-size:13px;"));
    ui->btnLearnMore = learnMore;
    column->addWidget(row);
    column->addItem(new QSpacerItem(566, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addWidget(learnMore);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Stretch indexes count the spacers too: 0 is the check box row, 1 the narrow gap and 2 the
    // link button, so the two widgets share the stretch and the gap gets none.
    column->setStretch(0, 1);
    column->setStretch(2, 1);
}

void SettingsPageCore::buildHardwareSection()
{
    const SettingsGeometry &g = m_row.geometry;
    auto *w
        = make<QWidget>(ui->contents, "widgetHardwareInfo", 0, g.hardwareY, 566, g.hardwareHeight);
    w->setFocusPolicy(Qt::StrongFocus);
    w->setStyleSheet(QLatin1String(kSectionStyle));
    ui->widgetHardwareInfo = w;
    QList<QWidget *> order;
    order << label(w, "label_7", 0, 0, 24, 24, Palette::kTopicIconSpaced);
    order << (ui->title24 = label(w, "label_24", 24, 0, 542, 24, Palette::kTitle));
    order << rule(w, "line_4");
    order << (ui->firmware25 = label(w, "label_25", 0, 38, 188, 24, Palette::kText));
    ui->firmware25->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    order << (ui->lblFwVersion = label(w, "lblFwVersion", 212, 38, 354, 24, Palette::kText));
    // fwButton is both the switch and the button's object name: null means the page has no
    // firmware button, no marker and no firmware check.
    if (m_row.fwButton) {
        ui->imgUpdateFWTip = warningMarker(w, "imgUpdateFWTip", 342, 69);
        ui->btnFwUpdate = redButton(w, m_row.fwButton, 212, 81);
        // Raising goes through the list in order and the last one ends on top. The marker is
        // created before the button, which would otherwise cover it, so it has to come last.
        order << ui->btnFwUpdate << ui->imgUpdateFWTip;
    }
    // The marker overlaps the button's top right corner and must be drawn above it.
    for (QWidget *child : order)
        child->raise();
}

void SettingsPageCore::buildTroubleSection()
{
    const SettingsGeometry &g = m_row.geometry;
    auto *w = make<QWidget>(ui->contents, "widgetTrouble", 0, g.troubleY, 566, g.troubleHeight);
    w->setStyleSheet(QStringLiteral("background:#00000000;"));
    ui->widgetTrouble = w;
    label(w, "label_30", 0, 0, 24, 24, Palette::kTopicIconSpaced);
    ui->title31 = label(w, "label_31", 24, 0, 542, 24, Palette::kTitle);
    rule(w, "line_6");
    ui->compat32 = label(w, "label_32", 0, 41, 191, 30, kWrapStyle);
    ui->compat32->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->compat32->setWordWrap(true);
    // Connected in initUi and not through its object name, so the bare form, which never reaches
    // initUi, leaves it unconnected.
    ui->btnVideoSetting = redButton(w, "btnVideoSetting", 212, 39);
    // The height is 0, so the label takes no room and shows nothing unless it is resized.
    ui->perf33 = label(w, "label_33", 0, 99, 191, 0, kWrapStyle);
    ui->perf33->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->perf33->setWordWrap(true);
}

// Sets the texts both when the form is built and when the language changes. It also blanks the
// version labels and puts the language box on English, so a caller on a page already filled must
// restore these values, as updateTranslate does.
void SettingsPageCore::retranslateForm()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->bckground->setText(QString());
    ui->title20->setText(tr2("LAB_SOFTWARE"));
    ui->language21->setText(tr2("LAB_LANGUAGE"));
    if (m_row.ownAppCheck) {
        ui->labelSoftwareVersion->setText(QString());
        ui->label22->setText(tr2("LAB_SOFTWARE_VER"));
        ui->btnSoftwareUpdate->setText(tr2("LAB_CHECK_UPDATE"));
    }
    for (int i = 0; i < 10; ++i)
        ui->cbSoftwareLanguage->setItemText(
            i, QCoreApplication::translate(metaObject()->className(), kLanguageNames[i]));
    // This can emit currentIndexChanged. While the form is being built nothing is connected to it
    // yet, and updateTranslate blocks the signals.
    ui->cbSoftwareLanguage->setCurrentText(QStringLiteral("English"));
    ui->title27->setText(tr2("LAB_HELP_AND_SUPPORT"));
    ui->faq28->setText(tr2("LAB_MSG_FAQ"));
    ui->btnFAQ->setText(tr2("LAB_FAQ"));
    // Has to follow setText, because Qt derives a shortcut from an ampersand in the button's text;
    // clearing it first would have no effect.
    ui->btnFAQ->setShortcut(QKeySequence());
    ui->btnFeedback->setText(tr2("LAB_SET_LAB_FEEDBACK"));
    ui->title35->setText(tr2("LAB_IMPROVEMENT"));
    ui->cbAgreeUecImprovement->setText(tr2("LAB_AGREE_IMPROVEMENT"));
    ui->btnLearnMore->setText(tr2("LAB_LEARN_MORE"));
    ui->labelCopyRight->setText(tr2("LAB_COPYRIGHT"));
    ui->title24->setText(tr2("LAB_HARDWARE_INFO"));
    ui->firmware25->setText(tr2("LAB_FIRMWARE_VERSION"));
    ui->lblFwVersion->setText(QString());
    if (ui->btnFwUpdate)
        ui->btnFwUpdate->setText(tr2("LAB_CHECK_UPDATE"));
    // The trouble members are set together, so testing the section covers them all.
    if (ui->widgetTrouble) {
        ui->title31->setText(tr2("LAB_TROUBLE_SHOOTING"));
        ui->compat32->setText(tr2("LAB_VIDEO_SOURCE_COMPATIBILITY"));
        ui->btnVideoSetting->setText(tr2("LAB_VIDEO_SOURCE_SETTING"));
        ui->btnVideoSetting->setShortcut(QKeySequence());
        ui->perf33->setText(tr2("LAB_PERF"));
    }
    retranslateExtra();
    AccessibleNames::refresh(this);
}

void SettingsPageCore::initUi()
{
    if (m_row.ownAppCheck) {
        if (ui->imgUpdateFWTip)
            ui->imgUpdateFWTip->hide();
        // The markers stay hidden until a check has something to report; initData and initFWData
        // hand them to the check flows.
        ui->imgUpdateAppTip->hide();
    } else {
        auto *panel = new WidgetSoftwareUpgrade(this);
        m_softwareUpgrade = panel;
        {
            auto *layout = new QVBoxLayout;
            layout->addWidget(m_softwareUpgrade);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            ui->widgetSoftwareItem->setLayout(layout);
            // The panel has its own checks, so its hint and its upgrade request are only passed on
            // to whoever listens to the page.
            connect(panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip, this,
                &SettingsPageCore::notifyUpgradeTipFromWidget);
            connect(panel, &WidgetSoftwareUpgrade::notifyUpgradeApp, this,
                &SettingsPageCore::onUpgradeApp);
        }
    }
    if (ui->btnVideoSetting)
        connect(ui->btnVideoSetting, &QPushButton::clicked, this,
            [this](bool) { openVideoSourceSettings(); });
    // Moves everything below the software section up by the same amount, so a shift of 40 takes a
    // section from y 300 to y 260. The trouble section may be null, hence the test in the loop.
    const int shift = m_row.geometry.shiftUp;
    if (shift) {
        for (QWidget *w : { ui->widgetHardwareInfo, ui->widgetTrouble, ui->widgetHelp,
                 ui->widgetUEC, static_cast<QWidget *>(ui->labelCopyRight) }) {
            if (w)
                w->move(w->x(), w->y() - shift);
        }
    }
    // Replaces the minimum height that setupForm took from contentHeight, for example to fit
    // sections that were moved up; 0 keeps the earlier value.
    if (m_row.geometry.minimumHeight > 0)
        ui->contents->setMinimumHeight(m_row.geometry.minimumHeight);
    initExtraUi();
}

void SettingsPageCore::initData()
{
    const int index = CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex();
    QMap<QString, QString> params;
    params.insert(QStringLiteral("Result"), languageAnalyticsName(index));
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(Analytics::AppLanguage, params);
    // Set before the signal is connected, so showing the stored language is not taken for a change
    // by the user.
    ui->cbSoftwareLanguage->setCurrentIndex(index);
    // Queued because the slot leads to a retranslation that rewrites this box's own entries; it
    // then runs after the box has finished handling the selection.
    connect(ui->cbSoftwareLanguage, &QComboBox::currentIndexChanged, this,
        &SettingsPageCore::onSoftwareLanguageChanged, Qt::QueuedConnection);

    if (m_row.ownAppCheck) {
        ui->labelSoftwareVersion->setText(QStringLiteral("v") + appVersionText());
        m_appCheck = new UpdateCheckFlow(UpdateCheckFlow::Kind::Application, this);
        m_appCheck->setMarker(ui->imgUpdateAppTip);
        // The query always asks with the version built into the application, so it needs nothing
        // from the device.
        m_appCheck->setSoftwareInfoQuery(
            [](SoftwareInfoApi &api) { api.requestLatestApp(appVersionText()); });
        connect(m_appCheck, &UpdateCheckFlow::newVersionChanged, this,
            &SettingsPageCore::onCheckAnswered);
        // The silent check at page load; it needs no probe first, a failure stays silent.
        m_appCheck->startCheck(UpdateCheckFlow::Start::Automatic);
    }

    ui->cbAgreeUecImprovement->setChecked(
        CommonSettingManager::getInstance()->getAgreeUecImprovement());

    readFirmwareVersion();
    // The version read above decides about a second reading. OnceOnZeros reads once more after the
    // delay whatever that brings; UntilUsable repeats with a timer until the version passes the
    // gate, the device is gone or the ticks run out.
    switch (m_row.reRead) {
    case SettingsRow::ReRead::None:
        break;
    case SettingsRow::ReRead::OnceOnZeros:
        if (m_firmwareVersion.contains(QLatin1String("0.0.0"))) {
            runAfter(wyb::platform::Delays::scaledMs(kReReadMs), this,
                [this]() { showFirmwareFromController(); });
        }
        break;
    case SettingsRow::ReRead::UntilUsable:
        // Testing the pointer keeps a second timer from starting beside a running one.
        if (!firmwareUsable() && !m_fwVersionTimer) {
            m_fwVersionTimer = new QTimer(this);
            connect(m_fwVersionTimer, &QTimer::timeout, this, &SettingsPageCore::onUpdateFwVersion);
            m_fwVersionTimer->start(wyb::platform::Delays::scaledMs(kReReadMs));
        }
        break;
    }
    initExtraData();
}

// finishPage calls this only for rows with fwButton, so the button and marker exist. Until it has
// run, requestLatestFWVersion returns at once because m_fwCheck is null.
void SettingsPageCore::initFWData()
{
    m_fwCheck = new UpdateCheckFlow(UpdateCheckFlow::Kind::Firmware, this);
    m_fwCheck->setMarker(ui->imgUpdateFWTip);
    // The version is read when the query goes out: the Davorn pages learn it late.
    m_fwCheck->setSoftwareInfoQuery(
        [this](SoftwareInfoApi &api) { sendFirmwareQuery(api, queryVersion()); });
    connect(
        m_fwCheck, &UpdateCheckFlow::newVersionChanged, this, &SettingsPageCore::onCheckAnswered);
    connect(ui->btnFwUpdate, &QPushButton::clicked, this,
        [this](bool) { requestLatestFWVersion(true); });
}

// Firmware version.

QString SettingsPageCore::readAp()
{
    // A missing controller and a failed read look the same to the callers: both give an empty
    // text.
    if (!m_deviceController)
        return {};
    WybString ap;
    m_deviceController->getAPVersion(ap); // a failed read leaves the text empty
    return textOf(ap);
}

// Keeps two forms apart: m_firmwareVersion holds the plain AP version used by the gates and
// queries, while the label may add further parts, as in "1.2.3 (45)". Code that needs the version
// must not take it from the label.
void SettingsPageCore::showFirmwareFromController()
{
    m_firmwareVersion = readAp();
    QString main, sub, third;
    if (m_deviceController) {
        WybString value;
        using V = SettingsRow::Version;
        // Only the parts that the row displays are read from the device.
        if (m_row.version == V::ApMain || m_row.version == V::ApMainSubThird) {
            m_deviceController->getMainVersion(value);
            main = textOf(value);
        }
        if (m_row.version == V::ApSub || m_row.version == V::ApMainSubThird) {
            WybString s;
            m_deviceController->getSubVersion(s);
            sub = textOf(s);
        }
        if (m_row.version == V::ApMainSubThird) {
            WybString t;
            m_deviceController->getThirdVersion(t);
            third = textOf(t);
        }
    }
    QString text;
    switch (m_row.version) {
    case SettingsRow::Version::ApMain:
        text = QStringLiteral("%1 (%2)").arg(m_firmwareVersion, main);
        break;
    case SettingsRow::Version::ApSub:
        text = QStringLiteral("%1 (%2)").arg(m_firmwareVersion, sub);
        break;
    case SettingsRow::Version::ApMainSubThird:
        // All values go into one arg call, so a percent sign and digit inside a version text is
        // not taken for another placeholder.
        text = QStringLiteral("%1 (%2 / %3 / %4)").arg(m_firmwareVersion, main, sub, third);
        break;
    case SettingsRow::Version::ApBlankFree:
        // Here the stored version loses its blanks as well, so label, gate and query all see the
        // same text.
        m_firmwareVersion.remove(QLatin1Char(' '));
        text = m_firmwareVersion;
        break;
    default:
        text = m_firmwareVersion;
        break;
    }
    ui->lblFwVersion->setText(text);
}

// Rows fall into three groups: the Ap kinds ask the controller, Custom leaves both version and
// label untouched, and the rest look the device up by its key in the USB list and reshape the
// version found there.
void SettingsPageCore::readFirmwareVersion()
{
    using V = SettingsRow::Version;
    switch (m_row.version) {
    case V::Ap:
    case V::ApMain:
    case V::ApSub:
    case V::ApMainSubThird:
    case V::ApBlankFree:
        showFirmwareFromController();
        return;
    case V::Custom:
        return;
    default:
        break;
    }
    // The look-up needs the device type under which the key is listed, and only these two kinds
    // use an audio key.
    const bool audio
        = m_row.version == V::UsbAudioZeroDotted || m_row.version == V::UsbAudioTwoPart;
    WYBSDK::Device::WybUSBDeviceInfo info {};
    // A failed look-up leaves the version empty, which the forms below handle.
    WYBSDK::Device::Manager::WybDeviceManager::getUSBDeviceInfo(m_deviceKey.toUtf8().constData(),
        audio ? WYBSDK::Device::WybDeviceType::AudioSource
              : WYBSDK::Device::WybDeviceType::VideoSource,
        info);
    m_firmwareVersion = textOf(info.version);
    QString shown;
    switch (m_row.version) {
    // Only the label gets dots: for "123" it shows "1.2.3" while m_firmwareVersion stays "123" for
    // the query. The other kinds below store the same form that they show.
    case V::UsbVideoDottedLabel:
        shown = dottedForm(m_firmwareVersion);
        break;
    case V::UsbVideoDotted:
        shown = m_firmwareVersion = dottedForm(m_firmwareVersion);
        break;
    case V::UsbVideoZeroDotted:
    case V::UsbAudioZeroDotted:
        shown = m_firmwareVersion = zeroDottedForm(m_firmwareVersion);
        break;
    case V::UsbAudioTwoPart:
        shown = m_firmwareVersion = twoPartForm(m_firmwareVersion);
        break;
    default:
        break;
    }
    ui->lblFwVersion->setText(shown);
}

bool SettingsPageCore::firmwareUsable() const
{
    if (m_firmwareVersion.isEmpty())
        return m_row.fwGate == SettingsRow::FwGate::None;
    switch (m_row.fwGate) {
    case SettingsRow::FwGate::ContainsZeros:
        return !m_firmwareVersion.contains(QLatin1String("0.0.0"));
    case SettingsRow::FwGate::EqualsZeros:
        return m_firmwareVersion != QLatin1String("0.0.0");
    case SettingsRow::FwGate::None:
        break;
    }
    return true;
}

// Can be called repeatedly, as a null timer means nothing is running. onUpdateFwVersion calls it
// from the timer's own signal, so the timer is removed with deleteLater and not deleted on the
// spot.
void SettingsPageCore::stopReRead()
{
    if (!m_fwVersionTimer)
        return;
    m_fwVersionTimer->stop();
    m_fwVersionTimer->deleteLater();
    m_fwVersionTimer = nullptr;
}

void SettingsPageCore::onUpdateFwVersion()
{
    // Tested before anything is read: this also ends the timer on the tick after a successful
    // reading.
    if (firmwareUsable()) {
        stopReRead();
        return;
    }
    // The count rises before the comparison, so exactly kMaxReReadTicks ticks go on to read the
    // device and the next one stops the timer.
    if (++m_reReadTicks > kMaxReReadTicks) {
        stopReRead();
        return;
    }
    // Fetches the controller again on each tick instead of relying on the earlier pointer, which
    // may have been null from the start.
    updateDeviceController();
    if (!m_deviceController) {
        // The device is gone; a device that comes back gets a new page from the device list.
        stopReRead();
        return;
    }
    m_firmwareVersion = readAp().remove(QLatin1Char(' '));
    ui->lblFwVersion->setText(m_firmwareVersion);
    // The automatic check at page load sent no query while the version was unusable, so it is made
    // up for here as soon as the version is known.
    if (firmwareUsable())
        requestLatestFWVersion(false);
}

// Firmware and application checks.

void SettingsPageCore::checkNetworkStatus(std::function<void(bool online)> answer)
{
    UpdateCheckFlow::checkNetworkStatus(this, std::move(answer));
}

QString SettingsPageCore::queryVersion() const
{
    // EqualsZeros rows send the version unchanged; the others send it without blanks and bracket
    // part, so "1.2.3 (45)" goes out as "1.2.3".
    return m_row.fwGate == SettingsRow::FwGate::EqualsZeros
        ? m_firmwareVersion
        : normalisedQueryVersion(m_firmwareVersion);
}

// A click with a usable version goes straight to the flow. All other cases probe the network
// first: offline shows the box, and online starts a query only for an automatic check whose
// version is usable.
void SettingsPageCore::requestLatestFWVersion(bool userStarted)
{
    if (!m_fwCheck)
        return;
    if (userStarted && firmwareUsable()) {
        // The flow probes the network itself and shows the no-network box.
        m_fwCheck->startCheck(UpdateCheckFlow::Start::User);
        return;
    }
    // The automatic check tells an offline user too: the page has nothing else to show.
    checkNetworkStatus([this, userStarted](bool online) {
        if (!online) {
            showBox<DlgNetworkMessageBox>(
                this, [](DlgNetworkMessageBox *box) { box->showNoNetworkMessage(); });
            return;
        }
        // The version is tested after the probe has answered, since a re-read may have filled it
        // in meanwhile. A click gets this far only if the version was unusable at that moment, and
        // then no query follows.
        if (!userStarted && firmwareUsable())
            m_fwCheck->startCheck(UpdateCheckFlow::Start::Automatic);
    });
}

void SettingsPageCore::sendFirmwareQuery(SoftwareInfoApi &api, const QString &version)
{
    // fwRequest is a pointer to the SoftwareInfoApi method for this product; a row without one
    // sends nothing.
    if (m_row.fwRequest)
        (api.*m_row.fwRequest)(version);
}

void SettingsPageCore::requestLatestAppVersion(bool userStarted)
{
    // Null on pages that use the upgrade panel, which runs its own application check.
    if (m_appCheck)
        m_appCheck->startCheck(
            userStarted ? UpdateCheckFlow::Start::User : UpdateCheckFlow::Start::Automatic);
}

void SettingsPageCore::onSoftwareUpdateClicked()
{
    requestLatestAppVersion(true);
}

void SettingsPageCore::onCheckAnswered(bool found)
{
    // An answer without a newer version leaves a hint that an earlier answer or the update
    // panel still owes the user.
    if (found) {
        m_upgradeTip = true;
        emit notifyUpgradeTip(true);
    } else if (!m_upgradeTip) {
        emit notifyUpgradeTip(false);
    }
}

void SettingsPageCore::notifyUpgradeTipFromWidget(bool show)
{
    // The panel has the last word: unlike an answer in onCheckAnswered, false here also clears a
    // hint shown earlier, so later answers without a newer version are passed on again.
    emit notifyUpgradeTip(show);
    m_upgradeTip = show;
}

void SettingsPageCore::onUpgradeApp()
{
    emit notifyUpgradeApp();
}

// HDMI compatibility.

QString SettingsPageCore::runningBlocker() const
{
    // The process list comes as one text and is searched for the name as a substring. The first
    // name found is returned for the message, so Telvaro 4 is reported before Ostrelle when both
    // run; an empty result means that nothing blocks.
    const QString processes = wyb::platform::Platform::processList().report();
    switch (m_row.processCheck) {
    case SettingsRow::ProcessCheck::TelvaroExpress:
        if (processes.contains(QLatin1String("Telvaro Express")))
            return QStringLiteral("Telvaro Express");
        break;
    case SettingsRow::ProcessCheck::Telvaro4OrOstrelle:
        if (processes.contains(QLatin1String("Telvaro 4")))
            return QStringLiteral("Telvaro 4");
        if (processes.contains(QLatin1String("Ostrelle")))
            return QStringLiteral("Ostrelle");
        break;
    case SettingsRow::ProcessCheck::None:
        break;
    }
    return {};
}

// Compares the part before the bracket with the row's bound and opens only for a strictly newer
// version, so firmware equal to the bound still asks for an update. WithBracket rows let a version
// without a bracket pass. The split returns at least one part even for an empty version, so
// first() is valid.
bool SettingsPageCore::edidGateOpen() const
{
    if (m_row.edidGate == SettingsRow::EdidGate::None || !m_row.edidBound)
        return true;
    const QStringList parts = m_firmwareVersion.split(QLatin1Char('('));
    if (m_row.edidGate == SettingsRow::EdidGate::WithBracket && parts.size() < 2)
        return true;
    return VersionNumber::versionToVerionNumber(parts.first())
        > VersionNumber::versionToVerionNumber(QLatin1String(m_row.edidBound));
}

// The order matters: a running program that blocks comes first, then the firmware gate, and the
// dialog is created only when both let the user through. Each refusal shows its own reminder and
// ends the action.
void SettingsPageCore::openVideoSourceSettings()
{
    const QString blocker = runningBlocker();
    if (!blocker.isEmpty()) {
        runTip(this, [&blocker](DlgTipMessageBox *tip) { tip->showCloseTelvaroMessage(blocker); });
        return;
    }
    if (!edidGateOpen()) {
        runTip(this, [](DlgTipMessageBox *tip) { tip->showUpdateFWMessage(); });
        return;
    }
    QDialog *dialog = createEdidDialog(m_row.type, this, m_deviceKey);
    if (!dialog)
        return;
    auto *relaying = qobject_cast<EdidDialogCore *>(dialog);
    // Connected before the dialog runs, because the state is reported while it is open and
    // runModal returns only afterwards.
    if (m_row.edidRelay && relaying)
        connect(relaying, &EdidDialogCore::notifyDebugState, this, &SettingsPageCore::onStopRelink);
    dialog->activateWindow();
    dialog->raise();
    const ModalAnswer answer = runModal(dialog, this);
    if (answer.gone())
        return; // the page (and with it the dialog) went during the dialog
    // The dialog is a child of the page and would otherwise stay until the page goes, adding one
    // more with each opening.
    dialog->deleteLater();
    if (answer.accepted())
        edidAccepted();
}

void SettingsPageCore::edidAccepted()
{
    // The multi-port card's dialog relays nothing, but the card relinked all the same.
    if (m_row.edidRelay || m_row.fetch == SettingsRow::Fetch::MultiPort)
        updateDeviceController();
    // Sent after the controller has been fetched again, so a listener that comes back to this page
    // finds the new one.
    if (m_row.edidRelay)
        emit notifyCdcState(m_row.type, DEVICE_CDC_OFF);
}

void SettingsPageCore::onStopRelink()
{
    // Adds the page's device key, so the receiver can tell which device the state belongs to.
    emit notifyDebugState(m_deviceKey, false);
}

// Texts.

void SettingsPageCore::updateTranslate()
{
    // retranslateForm selects English for a moment. Without the blocker that change would be
    // queued with its index, stored as the user's choice and start another retranslation.
    const QSignalBlocker blocker(ui->cbSoftwareLanguage);
    // Saved now because retranslateForm empties the label; the panel branch below writes it back
    // with all its parts.
    const QString firmwareText = ui->lblFwVersion->text();
    retranslateForm();
    ui->cbSoftwareLanguage->setCurrentIndex(
        CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex());
    if (m_row.ownAppCheck) {
        ui->labelSoftwareVersion->setText(
            QStringLiteral("v%1.%2.%3").arg(kAppMajor).arg(kAppMinor).arg(kAppPatch));
        ui->lblFwVersion->setText(m_row.naAfterTranslate && m_firmwareVersion.isEmpty()
                ? QStringLiteral("N/A")
                : m_firmwareVersion);
    } else {
        ui->lblFwVersion->setText(firmwareText);
        if (auto *panel = qobject_cast<WidgetSoftwareUpgrade *>(m_softwareUpgrade))
            panel->updateTranslate();
    }
}

// Actions.

void SettingsPageCore::updateUEImprovement()
{
    // setChecked does not emit clicked, so loading the stored consent does not run the slot that
    // writes it back.
    ui->cbAgreeUecImprovement->setChecked(
        CommonSettingManager::getInstance()->getAgreeUecImprovement());
}

void SettingsPageCore::onSoftwareLanguageChanged(int index)
{
    // The store must hold the new index before the window re-installs the translation.
    CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(index);
    emit notifyTranslateUpdate();
}

void SettingsPageCore::on_cbAgreeUecImprovement_clicked(bool checked)
{
    CommonSettingManager::getInstance()->updateAgreeUecImprovement(checked);
}

void SettingsPageCore::on_btnFAQ_clicked()
{
    NetworkManager network;
    network.openUrlCorvaneFAQ();
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(Analytics::ClickFAQCount, {});
}

void SettingsPageCore::on_btnLearnMore_clicked()
{
    NetworkManager network;
    network.openUrlLearnMore();
}

void SettingsPageCore::on_btnFeedback_clicked()
{
    // Rows with feedbackFromLabel send what the user sees, such as "1.2.3 (45)"; the others send
    // the stored version.
    const QString firmware = m_row.feedbackFromLabel ? ui->lblFwVersion->text() : m_firmwareVersion;
    auto *feedback = new DlgFeedback(this, QString::fromUtf8(m_row.feedbackModel), feedbackLogId(),
        firmware, feedbackDebugLog());
    feedback->raise();
    // Shown without blocking the page. The dialog has the page as its parent, so it goes with the
    // page at the latest.
    feedback->show();
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        Analytics::ClickFeedbackCount, {});
}

bool SettingsPageCore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->btnLearnMore) {
        if (event->type() == QEvent::Enter) {
            // The cursor is set on the page, and the link button inherits it as long as it has
            // none of its own. Returning true keeps Enter and Leave from reaching the button
            // itself.
            setCursor(Qt::PointingHandCursor);
            return true;
        }
        if (event->type() == QEvent::Leave) {
            setCursor(Qt::ArrowCursor);
            return true;
        }
    } else if (watched == ui->cbSoftwareLanguage && event->type() == QEvent::Wheel) {
        return true; // the wheel never changes the language
    }
    return QWidget::eventFilter(watched, event);
}
