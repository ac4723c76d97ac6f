#include "pages/edid/EdidGatedDialogs.h"

#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgTipMessageBox.h"
#include "pages/edid/EdidForm.h"
#include "pages/edid/RunOffGuiThread.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/sdk/VersionNumber.h"
#include "ui/DelayedStep.h"
#include "ui/FormKit.h"
#include "ui/ModalBox.h"
#include "ui/Palette.h"
#include "wybplatform/Delays.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace edid;
using wyb::platform::Delays;

namespace {

const char *const kWindowClose
    = "QPushButton{border:none;background-image:url(:/images/component_btn_window_close_n.png);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_window_close_m.png);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_window_close_c.png);}";
const char *const kBlack
    = "QPushButton{color:rgb(255,255,255);font-size:13px;border:none;"
      "background-image:url(:/images/component_btn_black_small_c.png);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_black_small_m.png);}"
      "QPushButton:disabled{background-image:none;background-color:rgb(51,51,51);"
      "color:rgba(255,255,255,20%);}";
const char *const kModeRow
    = "QLabel{color:rgba(153,153,153,1);font-size:13px;}"
      "QLabel:disabled{color:rgba(255,255,255,80);}"
      "QRadioButton{color:rgba(255,255,255,180);font-size:13px;}"
      "QRadioButton:disabled{color:rgba(255,255,255,80);}"
      "QRadioButton::indicator:checked{image:url(:/images/component_radio_on.png);}"
      "QRadioButton::indicator:unchecked{image:url(:/images/component_radio_off.png);}";
const char *const kNotice = "QLabel{color:rgb(230,0,0);font-size:13px;}";
const char *const kField = "QLineEdit{color:rgba(255,255,255,180);"
                           "background-color:rgba(70,71,71,150);border:none;font-size:13px;}";
const char *const kText = "background-color:rgba(0,0,0,0);color:rgb(255,255,255);font-size:13px;";

std::unique_ptr<EdidCard> cardFor(const char *productKey, const QString &deviceKey)
{
    QString key = QLatin1String(productKey);
    auto *controller
        = UtilityToolSdkManager::getInstance()->getDeviceController(key, deviceKey, {});
    return controller ? std::make_unique<ControllerEdidCard>(controller) : nullptr;
}

// A rule of these forms: one pixel high and declared a sunken vertical line, so that the style
// draws its line across the rule's height only, a dot in the middle, and the rule's red ground
// shows along all of its length. A horizontal line would cover it in the palette's dark text.
QFrame *accentRule(QWidget *parent, const char *name, const QRect &geometry)
{
    return FormKit::rule(parent, name, geometry, QFrame::VLine, QFrame::Sunken);
}

// The title bar both dialogs share; returns the window-close button.
QPushButton *titleBar(QDialog *dialog, const char *context, int height)
{
    FormKit::child<QLabel>(dialog, "background", {}, QLatin1String(Palette::kPanel))
        ->setGeometry(2, 2, 654, height - 4);
    auto *bar = FormKit::child<QWidget>(
        dialog, "widgetTitleBar", {}, QLatin1String(Palette::kTransparent));
    bar->setGeometry(2, 2, 654, 28);
    auto *title
        = FormKit::child<QLabel>(bar, "labelTitle", {}, QLatin1String(Palette::kDialogTitle));
    title->setGeometry(0, 0, 281, 28);
    title->setText(QCoreApplication::translate(context, "LAB_VIDEO_SOURCE_COMPATIBILITY"));
    accentRule(bar, "line_10", QRect(0, 27, 654, 1));
    auto *close
        = FormKit::child<QPushButton>(bar, "btnCloseDialog", {}, QLatin1String(kWindowClose));
    close->setGeometry(620, 1, 24, 24);
    return close;
}

QWidget *modeRow(QWidget *parent, const char *context, QRadioButton **merge, QRadioButton **copy,
    QRadioButton **local, const char *infoKey)
{
    auto *row = FormKit::child<QWidget>(parent, "widgetMergeCopy", {}, QLatin1String(kModeRow));
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto text = [context](const char *key) { return QCoreApplication::translate(context, key); };
    auto *caption = FormKit::child<QLabel>(row, "label_21");
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setText(text("LAB_EDID_MODE"));
    layout->addWidget(caption);
    layout->addItem(new QSpacerItem(40, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    *merge = FormKit::child<QRadioButton>(row, "rbMerge");
    (*merge)->setText(text("LAB_MERGE_MODE"));
    (*merge)->setChecked(true);
    layout->addWidget(*merge);
    if (copy) {
        layout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        *copy = FormKit::child<QRadioButton>(row, "rbCopy");
        (*copy)->setText(text("LAB_COPY_MODE"));
        layout->addWidget(*copy);
    }
    layout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    *local = FormKit::child<QRadioButton>(row, "rbLocal");
    (*local)->setText(text("LAB_LOCAL_MODE"));
    layout->addWidget(*local);
    auto *info = FormKit::child<QLabel>(row, "lblLocalInfo");
    FormKit::setPicture(info, QStringLiteral(":/images/ic_info_n.svg"));
    info->setContentsMargins(EdidForm::kInfoIconGap, 0, 0, 0);
    info->setToolTip(text(infoKey));
    layout->addWidget(info);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// A read that ended this way had its card go, or is going with its dialog: it says nothing of
// the card, and nobody is left to act on the form.
bool cardLost(int status)
{
    return status == UtilityToolSdkManager::kCallGivenUp
        || status == UtilityToolSdkManager::kCardClosed
        || status == UtilityToolSdkManager::kCardNotFound;
}

// The size a field shows in whole centimetres, or -1 when it shows none: the card then keeps
// its own.
int shownSize(const QLineEdit *field)
{
    QString digits = field->text();
    digits.remove(QStringLiteral(" cm"));
    return digits.trimmed().isEmpty() ? -1 : parserStr2Int(field->text());
}

} // namespace

bool edid::firmwareAtLeast(const QString &version, const QString &threshold)
{
    return VersionNumber::versionToVerionNumber(version)
        >= VersionNumber::versionToVerionNumber(threshold);
}

// ---- MedornG2 --------------------------------------------------------------------------

DlgMedornG2Hdmi::DlgMedornG2Hdmi(QWidget *parent, QString deviceKey)
    : QDialog(parent)
    , m_deviceKey(std::move(deviceKey))
{
    build();
    m_card = cardFor("07ca3551", m_deviceKey);
    if (m_card)
        initEdidMode();
}

DlgMedornG2Hdmi::DlgMedornG2Hdmi(QWidget *parent, QString deviceKey, std::unique_ptr<EdidCard> card)
    : QDialog(parent)
    , m_deviceKey(std::move(deviceKey))
    , m_card(std::move(card))
{
    build();
    if (m_card)
        initEdidMode();
}

DlgMedornG2Hdmi::~DlgMedornG2Hdmi() = default;

void DlgMedornG2Hdmi::build()
{
    const char *context = "DlgMedornG2Hdmi";
    setObjectName(QLatin1String(context));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(658, 260);
    btnCloseDialog = titleBar(this, context, 260);
    btnClose = FormKit::child<QPushButton>(this, "btnClose", {}, QLatin1String(kBlack));
    btnClose->setGeometry(530, 204, 80, 24);
    btnClose->setText(QCoreApplication::translate(context, "LAB_CLOSE"));
    line_6 = accentRule(this, "line_6", QRect(44, 124, 566, 1));
    widgetMergeCopy = modeRow(this, context, &rbMerge, nullptr, &rbLocal, "LAB_LOCAL_MODE_INFO_1");
    widgetMergeCopy->setGeometry(68, 60, 542, 24);
    FormKit::fitRow(widgetMergeCopy);
    labMedornG2InternalInfo
        = FormKit::child<QLabel>(this, "labMedornG2InternalInfo", {}, QLatin1String(kNotice));
    labMedornG2InternalInfo->setGeometry(68, 90, 541, 24);
    labMedornG2InternalInfo->setText(
        QCoreApplication::translate(context, "LAB_MedornG2_INTERNAL_INFO"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnCloseDialog, &QPushButton::clicked, this, &QDialog::close);
}

void DlgMedornG2Hdmi::initEdidMode()
{
    QString version;
    m_card->getApVersion(version);
    if (!firmwareAtLeast(version, QStringLiteral("1.2.6.1"))) {
        widgetMergeCopy->setEnabled(false);
        return;
    }
    labMedornG2InternalInfo->hide();
    line_6->move(44, 85);
    WybEDIDSplitterMode mode = WYBSDK::Device::Controller::WybEDIDSplitterModeUnknown;
    const int status = m_card->getSplitterMode(mode);
    (status == 0 && mode == 2 ? rbLocal : rbMerge)->setChecked(true);
    connect(rbMerge, &QRadioButton::clicked, this,
        [this] { m_card->setSplitterMode(WYBSDK::Device::Controller::WybEDIDSplitterModeMerge); });
    connect(rbLocal, &QRadioButton::clicked, this, [this] {
        m_card->setSplitterMode(WYBSDK::Device::Controller::WybEDIDSplitterModeInternal);
    });
}

// ---- Jasorn ----------------------------------------------------------------------------

DlgJasornHdmi::DlgJasornHdmi(QWidget *parent, QString deviceKey)
    : QDialog(parent)
    , m_deviceKey(std::move(deviceKey))
{
    build();
    m_card = cardFor("07ca1515", m_deviceKey);
    start();
}

DlgJasornHdmi::DlgJasornHdmi(QWidget *parent, QString deviceKey, std::unique_ptr<EdidCard> card)
    : QDialog(parent)
    , m_deviceKey(std::move(deviceKey))
    , m_card(std::move(card))
{
    build();
    start();
}

DlgJasornHdmi::~DlgJasornHdmi()
{
    giveUpCard();
}

void DlgJasornHdmi::done(int result)
{
    giveUpCard();
    QDialog::done(result);
}

void DlgJasornHdmi::giveUpCard()
{
    // A card read takes seconds and holds the card all the while; once the dialog has ended
    // nobody uses its result, and whatever needs the card next (this dialog opened again, a
    // device switch, the application's end) would wait for it.
    if (m_ended->exchange(true))
        return;
    if (m_card && m_cardJobs > 0)
        m_card->cancelWaits();
}

void DlgJasornHdmi::runOnCard(std::function<void()> work, std::function<void()> done)
{
    ++m_cardJobs;
    runOffGuiThread(this, std::move(work), [this, done = std::move(done)] {
        --m_cardJobs;
        done();
    });
}

QString DlgJasornHdmi::text(const char *key) const
{
    return QCoreApplication::translate("DlgJasornHdmi", key);
}

void DlgJasornHdmi::build()
{
    const char *context = "DlgJasornHdmi";
    setObjectName(QLatin1String(context));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(text("Dialog"));
    resize(658, 450);
    btnCloseDialog = titleBar(this, context, 450);
    widgetMergeCopy = modeRow(this, context, &rbMerge, &rbCopy, &rbLocal, "LAB_LOCAL_MODE_INFO");
    widgetMergeCopy->setGeometry(48, 74, 582, 24);
    FormKit::fitRow(widgetMergeCopy);
    labJasornInternalInfo
        = FormKit::child<QLabel>(this, "labJasornInternalInfo", {}, QLatin1String(kNotice));
    labJasornInternalInfo->setGeometry(48, 104, 541, 24);
    labJasornInternalInfo->setWordWrap(true);
    labJasornInternalInfo->setText(text("LAB_Jasorn_INTERNAL_INFO"));
    line_6 = accentRule(this, "line_6", QRect(24, 138, 606, 1));

    widgeHdmiResolution = FormKit::child<QWidget>(
        this, "widgeHdmiResolution", {}, QLatin1String(Palette::kTransparent));
    widgeHdmiResolution->setGeometry(24, 180, 610, 180);
    auto *headingRow = FormKit::child<QWidget>(widgeHdmiResolution, "widgetResolution");
    headingRow->setGeometry(0, 0, 606, 25);
    auto *heading
        = FormKit::child<QLabel>(headingRow, "label_8", {}, QLatin1String(Palette::kTitle));
    heading->setGeometry(24, 0, 541, 24);
    heading->setText(text("LAB_HDMI_CHANGE_RESOLUTION"));
    auto *topic
        = FormKit::child<QLabel>(headingRow, "label_9", {}, QLatin1String(Palette::kTopicIcon));
    topic->setGeometry(0, 0, 24, 24);
    auto *info = FormKit::child<QLabel>(headingRow, "label_10");
    info->setGeometry(582, 0, 24, 24);
    FormKit::setPicture(info, QStringLiteral(":/images/ic_info_n.svg"));
    info->setToolTip(text("LAB_HDMI_CHANGE_RESOLUTION_INFO"));
    accentRule(headingRow, "line_3", QRect(0, 24, 606, 1));

    auto *sizeRow = FormKit::child<QWidget>(widgeHdmiResolution, "widgetMonitorSize");
    sizeRow->setGeometry(11, 50, 591, 60);
    auto *sizeLayout = new QHBoxLayout(sizeRow);
    sizeLayout->setSpacing(10);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    auto *sizeLabel = FormKit::child<QLabel>(sizeRow, "label_13", {}, QLatin1String(kText));
    sizeLabel->setText(text("LAB_MONITOR_SIZE"));
    sizeLayout->addWidget(sizeLabel);
    cbMonitorSize
        = FormKit::child<QComboBox>(sizeRow, "cbMonitorSize", {}, EdidForm::monitorSizeComboStyle());
    cbMonitorSize->setMinimumSize(180, 32);
    static const char *const sizeKeys[16] = { "LAB_22_INCH", "LAB_23_INCH", "LAB_24_INCH",
        "LAB_25_INCH", "LAB_27_INCH", "LAB_28_INCH", "LAB_29_INCH", "LAB_32_INCH", "LAB_34_INCH",
        "LAB_39_INCH", "LAB_42_INCH", "LAB_46_INCH", "LAB_48_INCH", "LAB_55_INCH", "LAB_64_INCH",
        "LAB_CUSTOM" };
    for (const char *key : sizeKeys)
        cbMonitorSize->addItem(text(key));
    sizeLayout->addWidget(cbMonitorSize);
    auto *w = FormKit::child<QLabel>(sizeRow, "label_15", {}, QLatin1String(kText));
    w->setText(text("W"));
    sizeLayout->addWidget(w);
    edScreenW = FormKit::child<QLineEdit>(sizeRow, "edScreenW", {}, QLatin1String(kField));
    edScreenW->setMinimumHeight(32);
    edScreenW->setMaxLength(6);
    edScreenW->setAlignment(Qt::AlignCenter);
    edScreenW->setInputMask(text("999 cm"));
    edScreenW->setText(text(" cm"));
    sizeLayout->addWidget(edScreenW);
    auto *h = FormKit::child<QLabel>(sizeRow, "label_14", {}, QLatin1String(kText));
    h->setText(text("H"));
    sizeLayout->addWidget(h);
    edScreenH = FormKit::child<QLineEdit>(sizeRow, "edScreenH", {}, QLatin1String(kField));
    edScreenH->setMinimumHeight(32);
    edScreenH->setAlignment(Qt::AlignCenter);
    edScreenH->setInputMask(text("999 cm"));
    edScreenH->setText(text(" cm"));
    sizeLayout->addWidget(edScreenH);

    auto *preferRow = FormKit::child<QWidget>(widgeHdmiResolution, "widgetPreferRes");
    preferRow->setGeometry(11, 120, 591, 60);
    auto *preferLayout = new QHBoxLayout(preferRow);
    preferLayout->setSpacing(10);
    preferLayout->setContentsMargins(0, 0, 0, 0);
    auto *preferLabel = FormKit::child<QLabel>(preferRow, "label_16", {}, QLatin1String(kText));
    preferLabel->setText(text("LAB_PREFER_RESOLUTION"));
    preferLayout->addWidget(preferLabel);
    cbResolution = FormKit::child<QComboBox>(
        preferRow, "cbResolution", {}, EdidForm::monitorSizeComboStyle());
    cbResolution->setMinimumSize(230, 32);
    preferLayout->addWidget(cbResolution);
    btnPreferDefault = FormKit::child<QPushButton>(
        preferRow, "btnPreferDefault", {}, EdidForm::stretchedBlackButtonStyle(13));
    btnPreferDefault->setMinimumSize(120, 32);
    btnPreferDefault->setText(text("LAB_RESTORE"));
    preferLayout->addWidget(btnPreferDefault);
    preferLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Minimum));

    btnEDIDApply = FormKit::child<QPushButton>(this, "btnEDIDApply", {}, QLatin1String(kBlack));
    btnEDIDApply->setGeometry(435, 395, 80, 24);
    btnEDIDApply->setEnabled(false);
    btnEDIDApply->setText(text("LAB_APPLY"));
    btnClose = FormKit::child<QPushButton>(this, "btnClose", {}, QLatin1String(kBlack));
    btnClose->setGeometry(540, 395, 80, 24);
    btnClose->setText(text("LAB_CLOSE"));
    // The close buttons work with or without a card.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnCloseDialog, &QPushButton::clicked, this, &QDialog::close);
}

void DlgJasornHdmi::start()
{
    if (!m_card)
        return;
    initUi();
    // Held until the first load has ended.
    holdInputs(true);
    // The notice says what the version read found: it waits for it.
    layOutGate(true);
    initEdidMode();
    holdWaitBox(4000, true);
}

void DlgJasornHdmi::showWaitBox()
{
    if (!m_waitBox)
        m_waitBox = new DlgDebugMessageBox(this);
    m_waitBox->activateWindow();
    m_waitBox->raise();
    m_waitBox->show();
}

void DlgJasornHdmi::holdWaitBox(int ms, bool announcesRead, std::function<void()> then)
{
    showWaitBox();
    // The box says why the form is held: while the card is read it stays, however long the
    // card takes.
    if (announcesRead)
        m_boxAwaitsRead = true;
    ++m_boxTimers;
    runAfter(Delays::scaledMs(ms), this, [this, then = std::move(then)] {
        --m_boxTimers;
        closeWaitBoxWhenDue();
        if (then)
            then();
    });
}

void DlgJasornHdmi::closeWaitBoxWhenDue()
{
    if (m_waitBox && m_boxTimers == 0 && !m_boxAwaitsRead)
        m_waitBox->close();
}

void DlgJasornHdmi::initUi()
{
    cbMonitorSize->setView(new QListView(cbMonitorSize));
    const QList<int> &diagonals = screenDiagonals();
    for (int i = 0; i < diagonals.size(); ++i)
        cbMonitorSize->setItemData(i, diagonals.at(i), Qt::UserRole);
    connect(
        cbMonitorSize, &QComboBox::currentIndexChanged, this, &DlgJasornHdmi::onMonitorSizeChanged);
    connect(edScreenW, &QLineEdit::textEdited, this,
        [this](const QString &text) { onSizeEdited(edScreenW, text); });
    connect(edScreenH, &QLineEdit::textEdited, this,
        [this](const QString &text) { onSizeEdited(edScreenH, text); });
    cbResolution->setView(new QListView(cbResolution));
    const auto pickTiming = [this](int row) {
        if (row < 0 || static_cast<unsigned long>(row) >= m_supportEdid.size())
            return;
        m_currentEdid.clear();
        m_currentEdid.pushBack(m_supportEdid.at(static_cast<unsigned long>(row)));
        allowApply(true);
    };
    connect(cbResolution, &QComboBox::currentIndexChanged, this, pickTiming);
    // A row chosen is the pick also when it is the row already shown: a card whose timing is
    // not in the list shows the first row, which nobody has picked yet.
    connect(cbResolution, &QComboBox::activated, this, pickTiming);
    connect(btnEDIDApply, &QPushButton::clicked, this, &DlgJasornHdmi::onApply);
    connect(btnPreferDefault, &QPushButton::clicked, this, &DlgJasornHdmi::onRestore);
}

void DlgJasornHdmi::initEdidMode()
{
    // The card may still be busy (a read that an earlier dialog gave up ends a moment after),
    // and a GUI thread that waits for it stops the whole window.
    struct Mode
    {
        QString version;
        int versionStatus = -1; // not read
        bool gateOpen = false;
        int status = -1;
        WybEDIDSplitterMode mode = WYBSDK::Device::Controller::WybEDIDSplitterModeUnknown;
    };
    auto read = std::make_shared<Mode>();
    const std::shared_ptr<EdidCard> card = m_card;
    const std::shared_ptr<std::atomic<bool>> ended = m_ended;
    runOnCard(
        [card, read, ended] {
            if (*ended)
                return;
            read->versionStatus = card->getApVersion(read->version);
            read->gateOpen = firmwareAtLeast(read->version, QStringLiteral("1.0.1.16"));
            if (read->versionStatus == 0 && read->gateOpen && !*ended)
                read->status = card->getSplitterMode(read->mode);
        },
        [this, read] {
            // A card that did not answer says nothing of its firmware: no notice, no modes.
            if (read->versionStatus == 0)
                showEdidMode(read->gateOpen, read->status, read->mode);
            runAfter(Delays::scaledMs(200), this, [this] { initPreferResolution(true); });
        });
}

void DlgJasornHdmi::layOutGate(bool open)
{
    labJasornInternalInfo->setHidden(open);
    line_6->move(24, open ? 98 : 138);
    widgeHdmiResolution->move(24, open ? 140 : 180);
}

void DlgJasornHdmi::showEdidMode(bool gateOpen, int status, WybEDIDSplitterMode mode)
{
    layOutGate(gateOpen);
    if (!gateOpen) {
        widgetMergeCopy->setEnabled(false);
        return;
    }
    m_modeOpen = true;
    widgeHdmiResolution->show();
    if (status == 0) {
        if (mode == 2) {
            rbLocal->setChecked(true);
        } else if (mode == 1) {
            rbCopy->setChecked(true);
            widgeHdmiResolution->hide();
        } else if (mode == 0) {
            rbMerge->setChecked(true);
        }
    }
    connect(rbMerge, &QRadioButton::clicked, this, [this] { onModeClicked(0); });
    connect(rbCopy, &QRadioButton::clicked, this, [this] { onModeClicked(1); });
    connect(rbLocal, &QRadioButton::clicked, this, [this] { onModeClicked(2); });
}

void DlgJasornHdmi::initPreferResolution(bool thenSelectScreenSize)
{
    // One read at a time. A request meanwhile is dropped, not queued: the inputs that write to
    // the card are held while a read runs, so the read in flight already sees the card as it is.
    if (m_reading)
        return;
    m_reading = true;
    holdInputs(true);
    // The card takes seconds to rebuild its EDID copy before it answers, all the while under
    // the please-wait box: read off the GUI thread, so that the window is drawn, a screen reader
    // finds the box, and a close takes effect at once. The read owns what it fills, since the
    // dialog may go before it ends.
    struct Read
    {
        TimingList supported, current, scratch;
        int width = 0, height = 0;
        bool vrr = false;
        int supportedStatus = UtilityToolSdkManager::kCallGivenUp; // not asked
        int timingsStatus = UtilityToolSdkManager::kCallGivenUp;
    };
    auto read = std::make_shared<Read>();
    read->width = m_screenWidth;
    read->height = m_screenHeight;
    const std::shared_ptr<EdidCard> card = m_card;
    const std::shared_ptr<std::atomic<bool>> ended = m_ended;
    runOnCard(
        [card, read, ended] {
            // The SDK appends to the lists it is given; each load starts from empty ones. A
            // dialog that has ended asks the card nothing more.
            if (*ended)
                return;
            read->supportedStatus = card->getSupportedTimings(read->supported, read->scratch);
            if (read->supportedStatus != 0 || *ended)
                return;
            read->timingsStatus = card->getTimings(
                read->current, read->width, read->height, read->vrr, read->scratch);
        },
        [this, read, thenSelectScreenSize] {
            m_reading = false;
            m_boxAwaitsRead = false;
            closeWaitBoxWhenDue();
            if (*m_ended || cardLost(read->supportedStatus)
                || (read->supportedStatus == 0 && cardLost(read->timingsStatus)))
                return;
            if (read->supportedStatus != 0 || read->timingsStatus != 0) {
                // What the SDK left in the failed part is not the card's: a size of 0 cm, no
                // timing. Showing it would offer "Custom" at 0 cm.
                showFailedRead(read->supportedStatus == 0, read->supported);
                return;
            }
            const bool sizeWasRead = m_sizeRead;
            holdInputs(false);
            showTimings(read->supported, read->current, read->width, read->height);
            if (thenSelectScreenSize || !sizeWasRead)
                selectScreenSize();
        });
}

void DlgJasornHdmi::showFailedRead(bool supportedRead, const TimingList &supported)
{
    holdInputs(false);
    // Nothing an earlier read gave stays, nor a pick that was never applied: after Restore or a
    // mode change the card may hold another timing and size, and what the form showed would
    // pass for the card's and be written back by Apply.
    m_currentEdid.clear();
    m_screenWidth = 0;
    m_screenHeight = 0;
    m_sizeRead = false;
    fillTimingList(supportedRead ? supported : TimingList(), true);
    // The size row shows none rather than the list's first entry, which the card never gave
    // (and which, already current, could not be picked to fill the fields); as with any row but
    // Custom, the fields take no typing.
    cbMonitorSize->blockSignals(true);
    cbMonitorSize->setCurrentIndex(-1);
    cbMonitorSize->blockSignals(false);
    for (QLineEdit *field : { edScreenW, edScreenH }) {
        field->clear();
        field->setEnabled(false);
    }
}

void DlgJasornHdmi::holdInputs(bool held)
{
    // Disabled, not merely ignored: a disabled button takes no click, key or screen reader's
    // press, and a radio button keeps its mark. The close buttons stay live.
    widgetMergeCopy->setEnabled(m_modeOpen && !held);
    widgeHdmiResolution->setEnabled(!held);
    if (held)
        btnEDIDApply->setEnabled(false);
}

void DlgJasornHdmi::fillTimingList(const TimingList &supported, bool markNoneUnmatched)
{
    m_supportEdid = supported;
    cbResolution->blockSignals(true);
    cbResolution->clear();
    for (unsigned long i = 0; i < m_supportEdid.size(); ++i) {
        const Timing t = m_supportEdid.at(i);
        cbResolution->addItem(QStringLiteral("%1x%2@%3 fps")
                                  .arg(t.resolution.width)
                                  .arg(t.resolution.height)
                                  .arg(t.frameRate.numerator));
    }
    int row = -1;
    if (m_currentEdid.size() > 0) {
        for (unsigned long i = 0; i < m_supportEdid.size(); ++i) {
            if (sameTiming(m_supportEdid.at(i), m_currentEdid.at(0))) {
                row = static_cast<int>(i);
                break;
            }
        }
    }
    if (row >= 0 || markNoneUnmatched)
        cbResolution->setCurrentIndex(row);
    cbResolution->blockSignals(false);
}

void DlgJasornHdmi::showTimings(
    const TimingList &supported, const TimingList &current, int width, int height)
{
    m_currentEdid = current;
    m_screenWidth = width;
    m_screenHeight = height;
    m_sizeRead = true;
    fillTimingList(supported, false);
}

void DlgJasornHdmi::selectScreenSize()
{
    cbMonitorSize->blockSignals(true);
    cbMonitorSize->setCurrentIndex(-1);
    cbMonitorSize->blockSignals(false);
    cbMonitorSize->setCurrentIndex(compareScreenSize(m_screenWidth, m_screenHeight));
    btnEDIDApply->setEnabled(false);
}

void DlgJasornHdmi::onMonitorSizeChanged(int index)
{
    allowApply(true);
    const int diagonal = cbMonitorSize->itemData(index, Qt::UserRole).toInt();
    if (diagonal == -1) {
        // Before the card's size is known the fields stay empty for the user to fill.
        edScreenW->setEnabled(true);
        edScreenW->clear();
        edScreenW->setFocus(Qt::OtherFocusReason);
        edScreenW->setText(m_sizeRead ? QString::number(m_screenWidth) : QString());
        edScreenW->setCursorPosition(0);
        edScreenH->setEnabled(true);
        edScreenH->clear();
        edScreenH->setText(m_sizeRead ? QString::number(m_screenHeight) : QString());
        if (m_screenWidth < 1 || m_screenHeight < 1)
            btnEDIDApply->setEnabled(false);
    } else {
        const QList<int> size = inch2CentWH(diagonal);
        edScreenW->setText(QString::number(size.value(0)));
        edScreenW->setEnabled(false);
        edScreenH->setText(QString::number(size.value(1)));
        edScreenH->setEnabled(false);
    }
}

void DlgJasornHdmi::onSizeEdited(QLineEdit *field, const QString &text)
{
    if (parserStr2Int(text) > kMaxScreenCm)
        field->setText(QStringLiteral("%1 cm").arg(kMaxScreenCm));
    allowApply(parserStr2Int(edScreenW->text()) > 0 && parserStr2Int(edScreenH->text()) > 0);
}

void DlgJasornHdmi::allowApply(bool ok)
{
    btnEDIDApply->setEnabled(ok && m_currentEdid.size() > 0);
}

void DlgJasornHdmi::onApply()
{
    // Fields that show no size (none was read or picked) write none: the card keeps its own.
    const int width = shownSize(edScreenW);
    const int height = shownSize(edScreenH);
    const int status = m_card->setTimings(m_currentEdid, width, height, TimingList());
    btnEDIDApply->setEnabled(false);
    if (status != 0) {
        ModalBox<DlgTipMessageBox> box(this);
        box->showCloseApplicationsMessage(text("LAB_EDID_APPLY_FAIL"));
        if (box.exec(this).gone())
            return;
    }
    holdWaitBox(4000, false);
}

void DlgJasornHdmi::onRestore()
{
    // Held from the write until the read that follows it has ended.
    holdInputs(true);
    m_card->restoreTimings();
    holdWaitBox(4000, true, [this] { initPreferResolution(false); });
}

void DlgJasornHdmi::onModeClicked(int mode)
{
    m_card->setSplitterMode(static_cast<WybEDIDSplitterMode>(mode));
    if (mode == 1) {
        holdWaitBox(3000, false, [this] {
            btnEDIDApply->setEnabled(false);
            widgeHdmiResolution->hide();
        });
        return;
    }
    // Held from the write until the read that follows it has ended: a second mode click before
    // the read would write under it.
    holdInputs(true);
    runAfter(Delays::scaledMs(1000), this, [this] { initPreferResolution(true); });
    holdWaitBox(4000, true, [this] {
        btnEDIDApply->setEnabled(false);
        widgeHdmiResolution->show();
    });
}
