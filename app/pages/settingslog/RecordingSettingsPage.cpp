// Recording and PCIe settings pages on the settings core; thread-bound.
#include "pages/settingslog/RecordingSettingsPage.h"

#include "dialogs/DlgPCIeDetails.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "ui/FormKit.h"
#include "ui/ModalBox.h"
#include "ui/Palette.h"

#include "wybplatform/DeviceFacts.h"
#include "wybplatform/Platform.h"
#include "wybsdk/WybControllerTypes.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybString.h"
#include "wybsdk/WybUSBDeviceInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>

namespace {

using WYBSDK::WybString;
using WYBSDK::Device::WybPCIDeviceInfo;
using namespace WYBSDK::Device::Controller;

// Extends the settings core with what a RecordingPageRow asks for: a debug recording panel, a PCIe
// link section and other forms of the version label. The form has to be built first, as named
// child widgets; the later steps find them by object name, so a name changed in one place only
// breaks the link. Captions are kept with their keys and filled on retranslation. The page also
// acts as the device behind the recording control, passing its calls to the current controller or
// to the separately fetched controllers of the multi-port card.
const char *const kCaption = "color:rgba(255,255,255,180);\nfont-size:13px;";
// The %1 in the disabled rule must be filled with arg() before use. btnCancel puts a grey text
// colour there; btnStart puts an empty string, so its disabled text keeps the colour of the first
// rule.
const char *const kSmallDark
    = "QPushButton{background-image:url(:/images/component_btn_2_black_small_n.svg);"
      "color:rgba(255,255,255,180);border:0px;font-size:13px;}"
      "QPushButton:hover{background-image:url(:/images/component_btn_2_black_small_h.svg);"
      "color:" TAVRIN_ACCENT_SPELLED_OUT ";}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_2_black_small_d.svg);%1}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_2_black_small_p.svg);"
      "color:" TAVRIN_ACCENT_SPELLED_OUT ";}";
const char *const kStop
    = "QPushButton{background-image:url(:/images/component_btn_2_black_small_toggle_on_n.svg);"
      "color:" TAVRIN_ACCENT_SPELLED_OUT ";border:0px;font-size:13px;}"
      "QPushButton:hover{background-image:url(:/images/"
      "component_btn_2_black_small_toggle_on_h.svg);}"
      "QPushButton:disabled{background-image:url(:/images/"
      "component_btn_2_black_small_toggle_on_d.svg);}"
      "QPushButton:pressed{background-image:url(:/images/"
      "component_btn_2_black_small_toggle_on_p.svg);}";
// The QToolTip rule sits here because a button's style sheet also styles its tool tip, and this
// button shows its text only that way.
const char *const kRemove
    = "QPushButton{background-image:url(:/images/ic_delet_report_n.svg);border:0px;}"
      "QPushButton:hover{background-image:url(:/images/ic_delet_report_h.svg);}"
      "QPushButton:disabled{background-image:url(:/images/ic_delet_report_d.svg);"
      "color:rgb(58,58,58);}"
      "QPushButton:pressed{background-image:url(:/images/ic_delet_report_p.svg);}"
      "QToolTip{background-color:rgb(38, 38, 38);color:rgba(153, 153, 153, 1);font-size:13px;"
      "border:1px solid #999999;}";
const char *const kLink = "background-color:#00000000;\nborder:0px;\ncolor:rgba(41,172,255,180);"
                          "\ntext-align:left;\nfont-size:13px;";
const char *const kRed
    = "QPushButton{background-image:url(:/images/component_btn_red_medium_n.png);"
      "color:rgb(255,255,255);border:0px;font-size:13px;}"
      "QPushButton:hover{background-image:url(:/images/component_btn_red_medium_m.png);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_red_medium_d.png);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_red_medium_c.png);}";

// Makes a word-wrapped, vertically centred label without text; keepText() registers its key where
// it has one. Callers may restyle the returned label, as the link values do to centre themselves.
QLabel *caption(QWidget *parent, const char *name, int x, int y, int w, int h, bool left)
{
    auto *label = FormKit::make<QLabel>(parent, name, QRect(x, y, w, h));
    label->setStyleSheet(QLatin1String(kCaption));
    label->setAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

QPushButton *button(
    QWidget *parent, const char *name, int x, int y, int w, int h, const QString &style)
{
    return FormKit::control<QPushButton>(parent, name, QRect(x, y, w, h), style);
}

// Holds the one reader that setReader() and forHardwareId() share. Being a function-local static,
// it is built on first use and so does not depend on the order in which other statics are
// initialised.
PcieDriverVersion::Reader &reader()
{
    static PcieDriverVersion::Reader r;
    return r;
}

// The multi-port card's four video functions, by the text their hardware ids carry.
const char *const kFunctionIds[] = { "31de6946", "07ca7501", "07ca7502", "07ca7503" };

} // namespace

// Gives the driver version of a PCI function, or an empty string if the id has another form or the
// platform reports an error. A reader that is set has the last word: even an empty answer from it
// is returned without asking the platform.
QString PcieDriverVersion::forHardwareId(const QString &hardwareId)
{
    // The PCI function's path: "pci#ven_..&dev_..&subsys_..#<dddd:bb:dd.f>[:n]&&<location>".
    // Only a slot of that exact form becomes part of a sysfs path.
    static const QRegularExpression form(QStringLiteral(
        "^pci#[^#]*#([0-9a-fA-F]{4}:[0-9a-fA-F]{2}:[0-9a-fA-F]{2}\\.[0-7])(?::[0-9]+)?(?:&&|$)"));
    // For "pci#x#0000:03:00.0:2&&y" the captured slot is "0000:03:00.0", which goes to the reader,
    // while the platform gets "pci#x#0000:03:00.0:2". A slot ending in ".8" does not match, since
    // function numbers stop at 7.
    const QRegularExpressionMatch match = form.match(hardwareId);
    if (!match.hasMatch())
        return QString();
    if (reader())
        return reader()(match.captured(1));
    // The platform knows the function by its unique id: the path before its location.
    const QString uniqueId = hardwareId.section(QStringLiteral("&&"), 0, 0);
    std::string version;
    if (wyb::platform::Platform::deviceFacts().pciDriverVersion(uniqueId.toStdString(), version)
        != 0)
        return QString();
    return QString::fromStdString(version);
}

// Takes effect for all later lookups in the process; an empty reader brings the platform lookup
// back.
void PcieDriverVersion::setReader(Reader r)
{
    reader() = std::move(r);
}

// m_page is initialised only after the core's constructor has returned, so the steps below, which
// read it, must not run from there. finishPage() is not called here either.
RecordingSettingsPage::RecordingSettingsPage(
    const SettingsRow &row, const RecordingPageRow &page, QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(row, parent, deviceKey)
    , m_page(page)
{
}

RecordingSettingsPage::~RecordingSettingsPage() = default;

// Lists translation keys by the same row options that buildExtraForm() tests. A row with
// recording, Link::Details and Label::DriverAp yields 10 + 3 + 1 = 14 keys.
QStringList RecordingSettingsPage::extraKeys(const RecordingPageRow &row)
{
    QStringList keys;
    if (row.recording) {
        // The last two keys of this group belong to no widget built here; the recording control
        // gets its texts by key through the callback handed to it in initExtraUi().
        keys << QStringLiteral("LAB_DEBUG_INFO") << QStringLiteral("LAB_SWITCH_RECORDING_BUG")
             << QStringLiteral("LAB_SWITCH_ON_RECORDING_BUG_DES")
             << QStringLiteral("LAB_RECORD_ERROR_START") << QStringLiteral("LAB_RECORD_ERROR_STOP")
             << QStringLiteral("LAB_RECORD_ERROR_CANCEL")
             << QStringLiteral("LAB_RECORD_ERROR_REPORT")
             << QStringLiteral("LAB_RECORD_ERROR_REPORT_REMOVE")
             << QStringLiteral("LAB_CLOSE_ZOSK_AND_OBS")
             << QStringLiteral("LAB_DEBUG_PORT_NOT_FOUND");
    }
    if (row.link == RecordingPageRow::Link::Rows)
        keys << QStringLiteral("LAB_DEVICE_INFO") << QStringLiteral("LAB_NOW_PCIE_GEN")
             << QStringLiteral("LAB_NOW_PCIE_LANE");
    if (row.link == RecordingPageRow::Link::Details)
        keys << QStringLiteral("LAB_DEVICE_INFO") << QStringLiteral("LAB_ABOUT_CAPTURE_CARD")
             << QStringLiteral("LAB_DEVICE_MORE_DETAILS");
    if (row.label == RecordingPageRow::Label::Driver
        || row.label == RecordingPageRow::Label::DriverAp)
        keys << QStringLiteral("LAB_DRIVER_VERSION");
    return keys;
}

// Form.

void RecordingSettingsPage::buildExtraForm()
{
    // A part is built only if the core's form has the section it attaches to. Without that section
    // the part is left out, and later findChild() lookups for its widgets return null.
    if (m_page.recording) {
        if (QWidget *help = section("widgetHelp"))
            buildRecordingPanel(help);
    }
    if (m_page.link != RecordingPageRow::Link::None) {
        // The link section becomes a sibling of the hardware section, not a child, hence the
        // parentWidget().
        if (QWidget *hardware = section("widgetHardwareInfo"))
            buildLinkSection(hardware->parentWidget());
    }
    // This caption was made by the core; registering it here lets retranslateExtra() give it the
    // driver wording.
    if (m_page.label == RecordingPageRow::Label::Driver
        || m_page.label == RecordingPageRow::Label::DriverAp)
        keepText(firmwareCaption(), "LAB_DRIVER_VERSION");
}

// Only records the widget and its key. The text appears when retranslateExtra() runs, so a caption
// that is not registered here stays out of language changes.
void RecordingSettingsPage::keepText(QWidget *widget, const char *key, bool toolTip)
{
    m_texts.push_back({ widget, key, toolTip });
}

// Lays the panel out in the help section's own coordinates. The background covers y 137 to 317,
// and the texts, icon and buttons must stay inside it; the lowest, the message, ends at 305.
void RecordingSettingsPage::buildRecordingPanel(QWidget *help)
{
    keepText(caption(help, "label_29", 20, 142, 540, 60, true), "LAB_DEBUG_INFO");
    keepText(caption(help, "label_36", 49, 221, 301, 18, true), "LAB_SWITCH_RECORDING_BUG");
    auto *message = FormKit::make<QLabel>(help, "lblDebguMsg", QRect(40, 254, 505, 51));
    keepText(message, "LAB_SWITCH_ON_RECORDING_BUG_DES");
    message->setStyleSheet(QStringLiteral("color:rgba(227, 57, 61, 1);\nfont-size:13px;"));
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    message->setWordWrap(true);
    auto *panel = FormKit::make<QLabel>(help, "bg", QRect(0, 137, 566, 180));
    panel->setStyleSheet(QStringLiteral("background-color:rgba(38, 38, 38, 1);"));
    panel->lower(); // the panel lies under the texts it was created after
    auto *icon = FormKit::make<QLabel>(help, "imgRecording", QRect(20, 218, 24, 24));
    icon->setStyleSheet(
        QStringLiteral("background-image: url(:/images/ic_recording_error_n.svg);"));

    auto *recording = FormKit::make<QWidget>(help, "widgetRecording", QRect(366, 218, 179, 24));
    auto *stop = button(recording, "btnStop", 0, 0, 80, 24, QLatin1String(kStop));
    auto *cancel = button(recording, "btnCancel", 99, 0, 80, 24,
        QString::fromLatin1(kSmallDark).arg(QLatin1String("color:rgb(58,58,58);")));
    cancel->setEnabled(false);
    auto *start = button(
        recording, "btnStart", 0, 0, 80, 24, QString::fromLatin1(kSmallDark).arg(QString()));
    // btnStart and btnStop share the same 80 by 24 spot. The widget raised last lies on top, so
    // stop covers start while both are visible.
    cancel->raise();
    start->raise();
    stop->raise();
    keepText(stop, "LAB_RECORD_ERROR_STOP");
    keepText(cancel, "LAB_RECORD_ERROR_CANCEL");
    keepText(start, "LAB_RECORD_ERROR_START");

    // This group spans x 260 to 530 on the same line as widgetRecording, which spans 366 to 545.
    // They overlap, and both are handed to the recording control in bind().
    auto *report = FormKit::make<QWidget>(help, "widgetReport", QRect(260, 218, 270, 24));
    auto *row = new QHBoxLayout(report);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The expanding spacer takes up the free width, so icon, link and delete button stay at the
    // right and a longer translation grows to the left.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *reportIcon = new QLabel(report);
    reportIcon->setObjectName(QStringLiteral("imgReport"));
    reportIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    reportIcon->setFixedSize(24, 24);
    reportIcon->setStyleSheet(
        QStringLiteral("background-image: url(:/images/ic_error_report_n.svg);"));
    row->addWidget(reportIcon);
    row->addItem(new QSpacerItem(5, 24, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *info = new QPushButton(report);
    info->setObjectName(QStringLiteral("btnReportInfo"));
    info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont font = info->font();
    font.setUnderline(true);
    info->setFont(font);
    info->setCursor(Qt::PointingHandCursor);
    info->setFocusPolicy(Qt::NoFocus);
    info->setStyleSheet(QLatin1String(kLink));
    row->addWidget(info);
    keepText(info, "LAB_RECORD_ERROR_REPORT");
    row->addItem(new QSpacerItem(35, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *remove = new QPushButton(report);
    remove->setObjectName(QStringLiteral("btnReportDelete"));
    remove->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    remove->setFixedSize(24, 24);
    remove->setFocusPolicy(Qt::NoFocus);
    remove->setStyleSheet(QLatin1String(kRemove));
    row->addWidget(remove);
    keepText(remove, "LAB_RECORD_ERROR_REPORT_REMOVE", true);
}

// Builds one of two variants: two rows showing the current generation and lanes, or a single row
// with a button that opens the details dialog.
void RecordingSettingsPage::buildLinkSection(QWidget *contents)
{
    const bool rows = m_page.link == RecordingPageRow::Link::Rows;
    // The section sits between the hardware information and the troubleshooting section.
    QWidget *hardware = section("widgetHardwareInfo");
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 25. A
    // hardware section at y 380 with height 115 has bottom() 494, which gives 520, the same as the
    // fallback.
    const int y = hardware ? hardware->geometry().bottom() + 1 + 25 : 520;
    // The height follows the variant: the second row ends at 71 + 24 = 95 within 97, and the
    // details button ends at 39 + 34 = 73 exactly.
    auto *w
        = FormKit::make<QWidget>(contents, "widgetDeviceInfo", QRect(0, y, 566, rows ? 97 : 73));
    w->setStyleSheet(QLatin1String(Palette::kTransparent));
    FormKit::make<QLabel>(w, "label_37", QRect(0, 0, 24, 24), Palette::kTopicIconSpaced);
    keepText(FormKit::make<QLabel>(w, "label_38", QRect(24, 0, 542, 24), Palette::kTitle),
        "LAB_DEVICE_INFO");
    FormKit::rule(w, "line_8", QRect(0, 24, 566, 1), QFrame::HLine, QFrame::Sunken);
    if (rows) {
        keepText(caption(w, "label_39", 0, 41, 191, 24, false), "LAB_NOW_PCIE_GEN");
        auto *gen = caption(w, "lblCurrentGen", 212, 41, 142, 24, false);
        gen->setAlignment(Qt::AlignCenter);
        // Created before the lane value so that it lies beneath it; later siblings are stacked on
        // top.
        auto *band = FormKit::make<QLabel>(w, "label_41", QRect(191, 71, 374, 24));
        band->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,80);"));
        auto *laneCaption = caption(w, "label_42", 0, 71, 191, 24, false);
        laneCaption->setStyleSheet(
            QLatin1String(kCaption) + QStringLiteral("background-color:rgba(0,0,0,80);"));
        auto *lane = caption(w, "lblCurrentLane", 212, 71, 142, 24, false);
        lane->setAlignment(Qt::AlignCenter);
        keepText(laneCaption, "LAB_NOW_PCIE_LANE");
    } else {
        keepText(caption(w, "label_39", 0, 41, 191, 30, false), "LAB_ABOUT_CAPTURE_CARD");
        keepText(button(w, "btnDeviceDetails", 212, 39, 142, 34, QLatin1String(kRed)),
            "LAB_DEVICE_MORE_DETAILS");
    }
    keepText(caption(w, "label_40", 0, 99, 191, 0, false), "LAB_PERF");
}

void RecordingSettingsPage::retranslateExtra()
{
    // The values beside these captions (the link's generation and lanes) are the page's own: a
    // retranslation keeps them.
    for (const KeyedText &t : m_texts) {
        // A tool tip entry leaves the widget's own text alone. Other entries must be labels or
        // buttons, as a widget of another type would be passed over without effect.
        const QString text = tr2(t.key);
        if (t.toolTip)
            t.widget->setToolTip(text);
        else if (auto *label = qobject_cast<QLabel *>(t.widget))
            label->setText(text);
        else if (auto *b = qobject_cast<QAbstractButton *>(t.widget))
            b->setText(text);
    }
}

// Construction steps.

void RecordingSettingsPage::initExtraUi()
{
    // The link section is placed by this class, so the row's shift has to be applied to it here:
    // built at y 520, it ends up at 410 with a shiftUp of 110.
    const int shift = row().geometry.shiftUp;
    if (QWidget *info = section("widgetDeviceInfo"))
        info->move(info->x(), info->y() - shift);
    if (m_page.link == RecordingPageRow::Link::Details) {
        if (auto *details = findChild<QPushButton *>(QStringLiteral("btnDeviceDetails")))
            connect(details, &QPushButton::clicked, this, &RecordingSettingsPage::showDetails);
    }
    // m_control is created only for a row with recording, which is why the methods below test it
    // before use.
    if (!m_page.recording)
        return;
    // The control receives the page as its device by reference, and the callback captures it too,
    // so the control must not be used once the page is gone.
    m_control = new debuglog::DebugRecordingControl(
        *m_page.recording, this, deviceKey(), *this, [this](const char *key) { return tr2(key); });
    // Connected before bind(), so that signals sent from there onwards already reach the core.
    connect(m_control, &debuglog::DebugRecordingControl::notifyDebugState, this,
        &SettingsPageCore::notifyDebugState);
    connect(m_control, &debuglog::DebugRecordingControl::notifyCdcState, this,
        &SettingsPageCore::notifyCdcState);
    debuglog::DebugRecordingControl::Widgets w;
    // These names must match the ones given when the form was built, including the spelling
    // "lblDebguMsg". btnFeedback is the exception: this class does not create it.
    w.start = findChild<QPushButton *>(QStringLiteral("btnStart"));
    w.stop = findChild<QPushButton *>(QStringLiteral("btnStop"));
    w.cancel = findChild<QPushButton *>(QStringLiteral("btnCancel"));
    w.feedback = findChild<QPushButton *>(QStringLiteral("btnFeedback"));
    w.reportInfo = findChild<QPushButton *>(QStringLiteral("btnReportInfo"));
    w.reportDelete = findChild<QPushButton *>(QStringLiteral("btnReportDelete"));
    w.recording = findChild<QWidget *>(QStringLiteral("widgetRecording"));
    w.report = findChild<QWidget *>(QStringLiteral("widgetReport"));
    w.message = findChild<QLabel *>(QStringLiteral("lblDebguMsg"));
    m_control->bind(w);
}

void RecordingSettingsPage::initExtraData()
{
    if (m_page.link == RecordingPageRow::Link::Rows)
        showLink();
    if (m_control) {
        // The state is tested only after resume(), so a recording that is under way by then keeps
        // its message on the page; in other states the message is hidden.
        m_control->resume();
        if (m_control->state() != debuglog::DebugRecordingControl::State::Recording) {
            if (auto *message = findChild<QLabel *>(QStringLiteral("lblDebguMsg")))
                message->hide();
        }
    }
}

// Reads one version through the given controller method. The method's result code is not used:
// callers judge by the text, and an empty one stands for no controller, a null string or no
// version.
QString RecordingSettingsPage::versionText(int (Controller::*read)(WybString &))
{
    Controller *c = controller();
    if (!c)
        return QString();
    WybString text;
    (c->*read)(text);
    const char *raw = text.getString();
    // fromUtf8() copies the bytes, so the result stays valid after the WybString is destroyed.
    return raw ? QString::fromUtf8(raw) : QString();
}

// Sets two things: the version handed to the core, which is a single number, and the label, which
// may combine several. With AP "1.2", main "3" and sub "4", the core gets "1.2" and the label
// reads "1.2 (3 / 4)". Label::Core leaves both to the core.
void RecordingSettingsPage::readFirmwareVersion()
{
    using L = RecordingPageRow::Label;
    QString label;
    switch (m_page.label) {
    case L::Core:
        SettingsPageCore::readFirmwareVersion();
        return;
    case L::ApMainSub:
    case L::ApMainSubOptThird: {
        const QString ap = versionText(&Controller::getAPVersion);
        const QString main = versionText(&Controller::getMainVersion);
        const QString sub = versionText(&Controller::getSubVersion);
        // The third version is asked for only in the optional variant; if it comes back empty, the
        // label drops that part instead of showing a trailing slash.
        const QString third = m_page.label == L::ApMainSubOptThird
            ? versionText(&Controller::getThirdVersion)
            : QString();
        setFirmwareVersion(ap);
        label = third.isEmpty() ? QStringLiteral("%1 (%2 / %3)").arg(ap, main, sub)
                                : QStringLiteral("%1 (%2 / %3 / %4)").arg(ap, main, sub, third);
        break;
    }
    case L::ApMainThirdReread: {
        const QString ap = versionText(&Controller::getAPVersion);
        const QString main = versionText(&Controller::getMainVersion);
        QString third = versionText(&Controller::getThirdVersion);
        // An empty answer is given one more try. If that is empty too, the label keeps the gap, as
        // in "1.2 (3 / )".
        if (third.isEmpty())
            third = versionText(&Controller::getThirdVersion);
        setFirmwareVersion(ap);
        label = QStringLiteral("%1 (%2 / %3)").arg(ap, main, third);
        break;
    }
    case L::DriverAp:
    case L::Driver: {
        m_driverVersion = PcieDriverVersion::forHardwareId(matchedHardwareId());
        if (m_driverVersion.isEmpty()) // the platform does not know it: the card may
            m_driverVersion = versionText(&Controller::getDriverVersion);
        // The core gets the driver version even for DriverAp, where the AP version appears only in
        // the label's brackets.
        setFirmwareVersion(m_driverVersion);
        label = m_page.label == L::Driver ? m_driverVersion
                                          : QStringLiteral("%1 (%2)").arg(m_driverVersion,
                                              versionText(&Controller::getAPVersion));
        break;
    }
    }
    if (QLabel *l = firmwareLabel())
        l->setText(label);
}

// Empty on a page without a recording control.
QString RecordingSettingsPage::feedbackLogId() const
{
    return m_control ? m_control->portName() : QString();
}

bool RecordingSettingsPage::feedbackDebugLog() const
{
    return m_control && m_control->reportOffered();
}

// PCIe link.

void RecordingSettingsPage::showLink()
{
    // Cleared first, so a lookup that fills in nothing leaves generation 0. That does not count as
    // slow, and the section is hidden.
    WybPCIDeviceInfo info {};
    WYBSDK::Device::Manager::WybDeviceManager::getPCIDeviceInfo(
        deviceKey().toUtf8().constData(), WYBSDK::Device::WybDeviceType::VideoSource, info);
    const int gen = info.currentLinkSpeed;
    const int lanes = info.currentLinkWidth;
    if (auto *l = findChild<QLabel *>(QStringLiteral("lblCurrentGen")))
        l->setText(QString::number(gen));
    if (auto *l = findChild<QLabel *>(QStringLiteral("lblCurrentLane")))
        l->setText(QString::number(lanes));
    // The section speaks up only for a link slower than the card's own (Gen3 x4).
    const bool slow
        = (gen == 3 && lanes == 1) || (gen == 2 && (lanes == 1 || lanes == 2)) || gen == 1;
    // Gen3 x1, Gen2 x1 or x2 and Gen1 at any width keep the section and the layout as they are.
    // Gen3 x2 or Gen2 x4, for example, go on to hide it.
    QWidget *info_ = section("widgetDeviceInfo");
    if (!info_ || slow)
        return;
    // Hiding leaves a hole, so the parts below are moved to fixed positions. These are absolute,
    // not offsets: shiftUp plays no part, and running this again gives the same layout.
    info_->hide();
    struct Place
    {
        const char *name;
        int y;
    } places[] = { { "widgetTrouble", 535 }, { "widgetHelp", 638 }, { "widgetUEC", 1039 },
        { "labelCopyRight", 1138 } };
    for (const Place &p : places) {
        if (QWidget *w = section(p.name))
            w->move(w->x(), p.y);
        else if (auto *l = findChild<QLabel *>(QLatin1String(p.name)))
            l->move(l->x(), p.y);
    }
    if (QWidget *contents = info_->parentWidget())
        contents->setMinimumHeight(1178);
}

// Queries the link anew on each click, so the dialog shows the values of that moment and not those
// of page construction.
void RecordingSettingsPage::showDetails()
{
    WybPCIDeviceInfo info {}; // cleared: a failed lookup shows zeros, not stale memory
    WYBSDK::Device::Manager::WybDeviceManager::getPCIDeviceInfo(
        deviceKey().toUtf8().constData(), WYBSDK::Device::WybDeviceType::VideoSource, info);
    ModalBox<DlgPCIeDetails> dialog(this);
    // The order matters: current before maximum, speed before width.
    dialog->setupData(
        info.currentLinkSpeed, info.maxLinkSpeed, info.currentLinkWidth, info.maxLinkWidth);
    dialog->activateWindow();
    dialog->raise();
    (void)dialog.exec(this); // both of its buttons only close it
}

// DebugDevice.

void RecordingSettingsPage::refetch()
{
    refetchAfterRelink();
}

// True only if there is a controller and its call answers 0. After false, the value in on must not
// be relied on; without a controller it is not even written.
bool RecordingSettingsPage::getDebugState(bool &on)
{
    Controller *c = controller();
    return c && c->getDebugState(on) == 0;
}

void RecordingSettingsPage::setDebugState(bool on)
{
    if (Controller *c = controller())
        c->setDebugState(on); // the card's answer is not examined; the wait covers the switch
}

// Level 0 selects WybDebugLevel0 and every other number WybDebugLevel1, so 2 has the same effect
// as 1.
void RecordingSettingsPage::setDebugLevel(int level)
{
    if (Controller *c = controller())
        c->setDebugLevel(level == 0 ? WybDebugLevel0 : WybDebugLevel1);
}

// Does nothing while there is no controller, and the caller is not told.
void RecordingSettingsPage::setDebugConnect(bool on)
{
    if (Controller *c = controller())
        c->setDebugConnect(on);
}

// Rebuilds the controller list from the functions present now and returns its length, which bounds
// the index for the two methods below.
int RecordingSettingsPage::refetchFunctions()
{
    m_controllers.clear();
    auto *sdk = UtilityToolSdkManager::getInstance();
    QStringList ids;
    for (const char *function : kFunctionIds)
        ids << sdk->getDeviceIdByPid(QLatin1String(function));
    // The bound must equal the number of entries in kFunctionIds. Absent functions are skipped, so
    // the list closes up: if only the first and third are found, index 1 means "07ca7502", not
    // "07ca7501".
    for (int i = 0; i < 4; ++i) {
        if (ids.at(i).isEmpty())
            continue;
        QString hardwareId = QLatin1String(kFunctionIds[i]);
        m_controllers << sdk->getYadornDeviceController(hardwareId, ids.at(i));
    }
    return static_cast<int>(m_controllers.size());
}

// value() yields null for an index outside the list, so a wrong index and a missing controller
// both return -12; otherwise the controller's own result is passed on.
int RecordingSettingsPage::getFunctionDebugState(int index, bool &on)
{
    Controller *c = m_controllers.value(index);
    return c ? c->getDebugState(on) : -12;
}

// Uses the same index and the same -12 as getFunctionDebugState(), so refetchFunctions() has to
// come first here too.
int RecordingSettingsPage::setFunctionDebugState(int index, bool on)
{
    Controller *c = m_controllers.value(index);
    return c ? c->setDebugState(on) : -12;
}

// Worked out from the matched hardware id, without going through a controller.
QString RecordingSettingsPage::cardSerial()
{
    return debuglog::DebugPortRecorder::serialOfHardwareId(matchedHardwareId());
}
