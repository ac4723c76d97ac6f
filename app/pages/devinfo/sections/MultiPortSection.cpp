// The multi-port card's sections of the information page.
#include "pages/devinfo/sections/MultiPortSection.h"

#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "dialogs/NoticeGate.h"
#include "pages/devinfo/DevInfoCore.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/sdk/DeviceStateWorker.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/web/NetworkManager.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace WYBSDK::Device::Controller;

namespace {

// Shows the four ports of a multi-port card, fed by two controllers: the context's and
// m_controllerB, each with its own DeviceStateWorker. lookUp() finds the controllers, and
// startSecondWorker() has to run before poll() reaches the second function. Each poll() writes the
// workers' snapshots into rows 0 and 1; setupSourceMode() then reads those labels back and fills
// rows 2 and 3 from them according to the source mode. The occupied-program rows are built as
// well, but initOccupancy() hides their section. stop() closes the notice and ends the second
// worker.
const char kLetters[] = { 'A', 'B', 'C', 'D' };

// Makes the object name for row i, which must be 0 to 3: lettered("widget", 2) gives "widgetC".
// The array is a temporary at the call sites, so a constData() pointer taken from it is good only
// within that full expression.
QByteArray lettered(const char *name, int i)
{
    return QByteArray(name) + kLetters[i];
}

} // namespace

// Only stores the keys and ids. m_controllerB stays null until lookUp() runs.
MultiPortSection::MultiPortSection(DevInfoContext &context, QString secondKey)
    : DevInfoSection(context)
    , m_keyB(std::move(secondKey))
    , m_modelId(QLatin1String(context.row.modelId))
    , m_modelIdB(QStringLiteral("07ca7501"))
{
}

void MultiPortSection::buildInput(QWidget *body)
{
    static const char *const captions[] = { "label_11", "label_12", "label_15", "label_19" };
    static const char *const captionKeys[] = { "USB C1-1", "USB C1-2", "USB C2-1", "USB C2-2" };
    static const char *const separators[] = { "label", "label_2", "label_4", "label_5" };
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < 4; ++i) {
        // Rows are 24 pixels high from y 6, so they stand at 6, 30, 54 and 78. Rows 2 and 3 carry
        // the shaded style.
        const int y = 6 + 24 * i;
        const char *style = i >= 2 ? DevInfoStyle::kShaded : Palette::kText;
        m_ctx.text(
            FormKit::label(body, captions[i], QRect(0, y, 130, 24), style, right), captionKeys[i]);
        m_hdmi[i] = FormKit::label(
            body, lettered("labelYadornHdmi", i).constData(), QRect(130, y, 58, 24), style, right);
        auto *row = FormKit::make<QWidget>(body, lettered("widget", i).constData(),
            QRect(212, y, 354, 24), i >= 2 ? DevInfoStyle::kShaded : "");
        auto *layout = FormKit::rowLayout(row, lettered("horizontalLayout", i).constData());
        m_videos[i]
            = FormKit::label(row, lettered("labelYadornVideoFormat", i).constData(), {}, style);
        layout->addWidget(m_videos[i]);
        auto *separator = FormKit::label(row, separators[i], {}, style, Qt::AlignCenter);
        separator->setFixedSize(13, 24);
        separator->setText(QStringLiteral("|"));
        layout->addWidget(separator);
        m_audios[i]
            = FormKit::label(row, lettered("labelYadornAudioFormat", i).constData(), {}, style);
        layout->addWidget(m_audios[i]);
        layout->addStretch(1);
    }
    // The HDMI labels end at x 188 (130 + 58) and the format rows begin at 212. These two empty
    // labels fill the 24 pixel gap in the shaded rows, so that the shading runs through.
    FormKit::label(body, "label_17", QRect(188, 54, 24, 24), DevInfoStyle::kShaded);
    FormKit::label(body, "label_20", QRect(188, 78, 24, 24), DevInfoStyle::kShaded);
}

void MultiPortSection::buildSourceMode(QWidget *body)
{
    auto *row = choiceRow(body, "widgetSourceSetting", QRect(24, 14, 541, 24), "horizontalLayout_6",
        "label_6", "LAB_SOURCE_MODE_SETTING");
    // The info labels need the row's widget as their parent, and the layout is what choiceRow()
    // returns.
    QWidget *setting = row->parentWidget();
    // The order is that of the mode numbers: index 0 is AA, 1 is BB and 2 is AB. initSourceMode()
    // and poll() use the card's mode directly as an index, and a click writes the index back as
    // the mode.
    static const char *const buttons[] = { "rbSourceAA", "rbSourceBB", "rbSourceAB" };
    static const char *const infos[] = { "lblAAInfo", "lblBBInfo", "lblABInfo" };
    static const char *const tips[]
        = { "LAB_AA_MODE_INFO", "LAB_BB_MODE_INFO", "LAB_AB_MODE_INFO" };
    static const char *const captions[] = { "AA", "BB", "AB" };
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            row->addSpacing(20);
        m_sourceModes[i] = choice(row, buttons[i]);
        m_sourceModes[i]->setMinimumSize(54, 24);
        m_sourceModes[i]->setText(QLatin1String(captions[i]));
        auto *info = FormKit::make<QLabel>(setting, infos[i]);
        info->setFixedSize(24, 24);
        FormKit::setPicture(info, QStringLiteral(":/images/ic_info_n.svg"));
        info->setStyleSheet(QStringLiteral(
            "QToolTip{background-color:rgb(38,38,38);color:rgba(153,153,153,1);font-size:13px;"
            "border:1px solid #999999;padding:10px;}"));
        m_ctx.toolTip(info, tips[i]);
        row->addWidget(info);
    }
    // A starting choice, kept until the card reports a mode from 0 to 2.
    m_sourceModes[0]->setChecked(true);
    row->addWidget(FormKit::make<QLabel>(setting, "label_13"));
    row->addStretch(1);
}

// Lays the rows out on the same grid as buildInput(). initOccupancy() finds btnHelpA and the four
// btnRefresh buttons by the object names given here, so the names must stay the same in both
// places.
void MultiPortSection::buildOccupy(QWidget *body)
{
    static const char *const captions[] = { "label_28", "label_34", "label_42", "label_29" };
    static const char *const ports[] = { "label_36", "label_35", "label_41", "label_38" };
    static const char *const portTexts[] = { "C1-1", "C1-2", "C2-1", "C2-2" };
    const char *small = "color:rgba(255,255,255,180);font-size:12px;";
    const char *smallShaded
        = "color:rgba(255,255,255,180);font-size:12px;background-color:rgba(0,0,0,80);";
    for (int i = 0; i < 4; ++i) {
        const int y = 6 + 24 * i;
        const char *style = i >= 2 ? smallShaded : small;
        m_ctx.text(FormKit::label(body, captions[i], QRect(0, y, 150, 24), style,
                       Qt::AlignRight | Qt::AlignVCenter),
            "LAB_VIDEO_OCCUPIED_AP_IFO");
        FormKit::label(body, ports[i], QRect(150, y, 38, 24), style)
            ->setText(QLatin1String(portTexts[i]));
        auto *row = FormKit::make<QWidget>(
            body, lettered("widgetOccupy", i).constData(), QRect(212, y, 354, 24));
        auto *layout = FormKit::rowLayout(row, lettered("horizontalLayoutOccupy", i).constData());
        auto *occupied = FormKit::make<QLabel>(
            row, lettered("lblOccupied", i).constData(), {}, Palette::kText);
        m_ctx.text(occupied, "LAB_NO_VIDEO_OCCUPIED");
        layout->addWidget(occupied);
        layout->addSpacing(18);
        auto *help = FormKit::control<QPushButton>(row, lettered("btnHelp", i).constData());
        help->setFixedSize(24, 24);
        help->setStyleSheet(QLatin1String(DevInfoStyle::kHelpButton));
        m_ctx.toolTip(help, "LAB_VIDEO_OCCUPIED_TOOL_TIP");
        layout->addWidget(help);
        layout->addSpacing(18);
        auto *refresh = FormKit::control<QPushButton>(row, lettered("btnRefresh", i).constData());
        refresh->setFixedSize(20, 20);
        refresh->setStyleSheet(QLatin1String(DevInfoStyle::kRefreshButton));
        refresh->setProperty("cssClass", QStringLiteral("restorebtn00"));
        m_ctx.accessibleName(refresh, "LAB_RE_CHECKING");
        layout->addWidget(refresh);
        layout->addStretch(1);
    }
    // Fills the same gap as in buildInput(): here the port labels end at x 188 (150 + 38).
    FormKit::label(body, "label_27", QRect(188, 54, 24, 24), DevInfoStyle::kShaded);
    FormKit::label(body, "label_32", QRect(188, 78, 24, 24), DevInfoStyle::kShaded);
}

void MultiPortSection::lookUp()
{
    auto *bridge = UtilityToolSdkManager::getInstance();
    m_ctx.controller = bridge->getYadornDeviceController(m_modelId, m_ctx.deviceKey);
    // Cut only after the lookup has used the id as it was. An id such as "07ca7501#{x" becomes
    // "07ca7501", and one without the marker stays whole. setupSourceMode() passes the short form
    // to checkDeviceByPid().
    m_modelId = m_modelId.split(QStringLiteral("#{")).first();
    m_controllerB = bridge->getYadornDeviceController(m_modelIdB, m_keyB);
    m_modelIdB = m_modelIdB.split(QStringLiteral("#{")).first();
}

void MultiPortSection::initOccupancy(QVBoxLayout *layout, QSpacerItem *spacer)
{
    // The occupying programs cannot be named here: the section never shows.
    QWidget &page = m_ctx.page;
    page.findChild<QWidget *>(QStringLiteral("widgetOccupyTitle"))->hide();
    page.findChild<QWidget *>(QStringLiteral("ckbExpandDownOccupy"))->hide();
    page.findChild<QWidget *>(QStringLiteral("widgetOccupyInfo"))->hide();
    // Hidden widgets give up their room in a layout, but a spacer item keeps its own, so it is
    // shrunk to nothing. Qt needs the layout invalidated after changeSize() on an item that is
    // already in it.
    spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout->invalidate();
    auto *helpA = page.findChild<QPushButton *>(QStringLiteral("btnHelpA"));
    helpA->hide();
    connect(helpA, &QPushButton::clicked, this, [] {
        NetworkManager network;
        network.openUrlCorvaneOccupied();
    });
    // Filter i belongs to row i and its button letter. The last two are the ids setupSourceMode()
    // checks for rows 2 and 3.
    const QString filters[] = { QStringLiteral("31de6946"), QStringLiteral("07ca7501"),
        QStringLiteral("07ca7502"), QStringLiteral("07ca7503") };
    for (int i = 0; i < 4; ++i) {
        auto *refresh = page.findChild<QPushButton *>(QLatin1String(lettered("btnRefresh", i)));
        // A copy for each row, as the connected lambda outlives both the loop and the array.
        const QString filter = filters[i];
        connect(
            refresh, &QPushButton::clicked, this, [this, filter] { queryOccupyNameByPid(filter); });
        queryOccupyNameByPid(filter);
    }
}

void MultiPortSection::queryOccupyNameByPid(const QString &pid)
{
    Q_UNUSED(pid); // the occupying program cannot be named on this platform
}

void MultiPortSection::initSourceMode()
{
    WybYadornSourceMode mode = WybYadornSourceModeAllA;
    // The button changes only when the read succeeds and the mode is a valid index into the three
    // buttons; otherwise the choice from buildSourceMode() stays.
    if (controller()->getYadornSourceMode(mode) == 0 && mode >= 0 && mode < 3)
        m_sourceModes[mode]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        // clicked() comes from the user and not from setChecked(), so poll() can move the
        // selection without writing to the card.
        connect(m_sourceModes[i], &QRadioButton::clicked, this, [this, i] {
            if (!controller())
                return;
            controller()->setYadornSourceMode(WybYadornSourceMode(i));
            // The worker's mode may date from before this write. The flag makes the next poll
            // leave the buttons alone, so the user's choice does not jump back.
            m_sourceModeChanged = true;
        });
    }
}

// Needs the controller found by lookUp(). poll() uses m_workerB without checking it once
// m_controllerB is set.
void MultiPortSection::startSecondWorker()
{
    m_workerB = new DeviceStateWorker(&m_ctx.page);
    m_workerB->setupController(m_controllerB);
    m_workerB->start(QThread::InheritPriority);
}

void MultiPortSection::stop()
{
    if (m_notice) {
        m_notice->hide();
        m_notice->close();
        m_notice->deleteLater();
    }
    delete m_workerB; // waits for a poll in progress, which the SDK bounds
    // Cleared so that a second stop() deletes nothing.
    m_workerB = nullptr;
}

// Works through the notice, the first function, the second function and the source mode, in that
// order. A missing controller asks the host for a new lookup and ends the tick there, so whatever
// comes later keeps its last texts: without m_controllerB, row 0 is fresh while rows 1 to 3 are
// not.
void MultiPortSection::poll()
{
    // Made at the first poll, and again if it has been destroyed since, because the QPointer is
    // then null.
    if (!m_notice) {
        m_notice = new DlgMultiDeviceMessageBox(&m_ctx.page);
        m_notice->setWindowModality(Qt::ApplicationModal);
    }
    auto *bridge = UtilityToolSdkManager::getInstance();
    if (bridge->getYadornDeviceCount() >= 2) {
        // Nothing is read while two cards are attached; closing the notice brings it back.
        if (m_notice->isHidden())
            NoticeGate::instance().show(m_notice);
        return;
    }
    // Closing also takes a notice that still waits for the first-start notices off the queue.
    if (m_notice->isVisible() || NoticeGate::instance().isWaiting(m_notice))
        m_notice->close();
    DeviceStateWorker *worker = m_ctx.worker;
    if (!controller()) {
        m_ctx.host.refetchController();
        return;
    }
    if (!worker->isValidController())
        m_ctx.host.refetchController();
    // Handed over at every tick that gets here, since a refetch may have replaced the controller.
    worker->setupController(controller());
    worker->start(QThread::InheritPriority);
    // The worker hands out the last completed poll as one snapshot, never a half-written one.
    const StateInfo a = worker->getDeviceState();
    m_videos[0]->setText(DevInfoCore::videoText(a));
    m_audios[0]->setText(DevInfoCore::audioText(a));
    if (!m_controllerB) {
        m_ctx.host.refetchController();
        return;
    }
    if (!m_workerB->isValidController())
        m_ctx.host.refetchController();
    m_workerB->setupController(m_controllerB);
    m_workerB->start(QThread::InheritPriority);
    const StateInfo b = m_workerB->getDeviceState();
    m_videos[1]->setText(DevInfoCore::videoText(b));
    m_audios[1]->setText(DevInfoCore::audioText(b));
    // A mode outside 0 to 2 moves no button but is still passed on to setupSourceMode(), which
    // treats it like 2.
    const int mode = worker->getYadornSourceMode();
    if (!m_sourceModeChanged && mode >= 0 && mode < 3)
        FormKit::setCheckedQuietly(m_sourceModes[mode], true);
    // The skip lasts for one tick that gets this far; the next one follows the card again.
    m_sourceModeChanged = false;
    // Must come after the texts of rows 0 and 1 are set, because it copies them.
    setupSourceMode(mode);
}

// Works out which input feeds each port. Mode 0 shows HDMI-A in all four rows and mode 1 HDMI-B;
// mode 2 gives A, B, A, B.
void MultiPortSection::setupSourceMode(int mode)
{
    auto *bridge = UtilityToolSdkManager::getInstance();
    const QString hdmiA = QStringLiteral("HDMI-A");
    const QString hdmiB = QStringLiteral("HDMI-B");
    const QString videoA = m_videos[0]->text(), audioA = m_audios[0]->text();
    const QString videoB = m_videos[1]->text(), audioB = m_audios[1]->text();
    // If the function is not found, the label keeps its text; rows 2 and 3 fall back to "N/A"
    // instead.
    if (bridge->checkDeviceByPid(m_modelId))
        m_hdmi[0]->setText(mode == 1 ? hdmiB : hdmiA);
    if (bridge->checkDeviceByPid(m_modelIdB))
        m_hdmi[1]->setText(mode == 0 ? hdmiA : hdmiB);
    // Rows 2 and 3 have no worker of their own: they repeat the formats of row 0 or row 1,
    // whichever function supplies their input.
    const auto row = [&](int i, const QString &filter, bool fromB) {
        const bool present = bridge->checkDeviceByPid(filter);
        const QString na = QStringLiteral("N/A");
        m_hdmi[i]->setText(present ? (fromB ? hdmiB : hdmiA) : na);
        m_videos[i]->setText(present ? (fromB ? videoB : videoA) : na);
        m_audios[i]->setText(present ? (fromB ? audioB : audioA) : na);
    };
    row(2, QStringLiteral("07ca7502"), mode == 1);
    row(3, QStringLiteral("07ca7503"), mode != 0);
}

// Sets the texts that stand until a poll fills the rows.
void MultiPortSection::resetTexts()
{
    for (int i = 0; i < 4; ++i) {
        m_hdmi[i]->setText(QStringLiteral("HDMI-A"));
        m_videos[i]->setText(QStringLiteral("N/A"));
        m_audios[i]->setText(QStringLiteral("N/A"));
    }
}

// The ports' labels and formats follow the last poll and read the same in every language: a
// switch keeps them, where the form's own texts would show "HDMI-A" and "N/A" until the next poll
// (for good while two cards are attached, as nothing is polled then).
void MultiPortSection::retranslate()
{
    if (m_notice)
        m_notice->updateTranslate();
}
