#include "pages/edid/EdidDialogCore.h"

#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "dialogs/DlgEDIDMessageBox.h"
#include "dialogs/DlgHdmiInfo.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgWaitingMessageBox.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "ui/DelayedStep.h"
#include "ui/ModalBox.h"
#include "ui/ScreenFit.h"
#include "wybplatform/Delays.h"
#include "wybplatform/Paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

using namespace edid;
using wyb::platform::Delays;

namespace {

EdidDialogCore::FileChooser &fileChooser()
{
    static EdidDialogCore::FileChooser chooser;
    return chooser;
}

// Where the choosers open: the desktop's documents folder, or the home folder where that folder
// does not exist (a fresh account has none until something makes it).
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Style sheets cascade from a widget to all its children, child windows included, and the
// chooser must be a child of the dialog to go with it. Rules above the dialog were written for
// the dark forms (the main window's content area makes every background beneath it transparent,
// which on Qt's own chooser leaves black text on black); "none" drops whatever background and
// text colour an ancestor gives, so the chooser draws in its own style and the application's
// palette. A chooser of the desktop's own is no widget and never sees it.
constexpr char kChooserOwnLook[] = "*{background:none;color:none;}";

// The files the choosers list. The pattern is added to the translated name here, not left to
// the translations: the chooser filters by the parenthesised pattern at the filter's end.
constexpr char kEdidFilePattern[] = " (*.bin)";

// Longest texts Qt's own chooser shows in its size, type and date columns for everyday files, as
// its file model writes them: sizes and dates in the system's locale, types as the file model
// names them (the EDID files', folders' and text files').
QStringList sizeSamples()
{
    QStringList samples;
    for (qint64 bytes = 1023; bytes < (qint64(1) << 50); bytes = bytes * 1024 + 1023)
        samples << QLocale::system().formattedDataSize(bytes);
    return samples;
}

QStringList typeSamples()
{
    const QMimeDatabase types;
    return { types.mimeTypeForName(QStringLiteral("application/octet-stream")).comment(),
        types.mimeTypeForName(QStringLiteral("text/plain")).comment(),
        QFileIconProvider().type(QFileInfo(QDir::homePath())) };
}

QStringList dateSamples()
{
    QStringList samples;
    for (int month = 1; month <= 12; ++month) {
        for (const QTime time : { QTime(10, 58, 58), QTime(23, 58, 58) })
            samples << QLocale::system().toString(
                QDateTime(QDate(2000, month, 28), time), QLocale::ShortFormat);
    }
    return samples;
}

// Qt's own chooser sizes its size, type and date columns for short English texts and its window
// for none of them, so longer captions and the locale's sizes and dates come out cut ("256…tes").
// When the chooser shows, before it is centred over its parent, each of those columns becomes as
// wide as its caption and the samples above need, the places beside them as wide as their names,
// and the chooser as wide as all of them, within the screen's free room. A column the user made
// wider stays so. The desktop's own chooser has no such view and is left as it is.
class ChooserColumns : public QObject
{
public:
    explicit ChooserColumns(QFileDialog *chooser)
        : QObject(chooser)
        , m_chooser(chooser)
    {
        chooser->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_chooser && event->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    void fit()
    {
        auto *files = m_chooser->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!files)
            return;
        QHeaderView *header = files->header();
        // A cell is as wide as the view's style makes an item of that text (its margins, and the
        // text's width rounded up as the view lays it out); anything narrower is elided.
        QStyleOptionViewItem cell;
        cell.initFrom(files);
        cell.features = QStyleOptionViewItem::HasDisplay;
        const auto cellWidth = [&](const QString &text) {
            cell.text = text;
            return files->style()
                ->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, files)
                .width();
        };
        const QStringList samples[] = { {}, sizeSamples(), typeSamples(), dateSamples() };
        int columns = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            if (column > 0 && column < int(std::size(samples))) {
                int width = header->sectionSizeHint(column);
                for (const QString &text : samples[column])
                    width = std::max(width, cellWidth(text));
                if (header->sectionSize(column) < width)
                    header->resizeSection(column, width);
            }
            columns += header->sectionSize(column);
        }
        // With room for the scroll bar that a long folder brings.
        int missing = columns
            + files->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, files)
            - files->viewport()->width();
        // The places beside the list need the width of their names too ("Computer" is long in
        // some languages).
        auto *places = m_chooser->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
        auto *panes = m_chooser->findChild<QSplitter *>(QStringLiteral("splitter"));
        const bool placesInPanes = places && panes && panes->count() == 2
            && panes->indexOf(places) == 0 && panes->sizes().size() == 2;
        const int placesWidth
            = placesInPanes ? places->sizeHintForColumn(0) + 2 * places->frameWidth() : 0;
        if (placesInPanes)
            missing += std::max(placesWidth - panes->sizes().constFirst(), 0);
        const QRect room = m_chooser->screen()->availableGeometry();
        m_chooser->resize(std::min(m_chooser->width() + std::max(missing, 0), room.width()),
            std::min(m_chooser->height(), room.height()));
        if (placesInPanes && panes->sizes().constFirst() < placesWidth) {
            const QList<int> sizes = panes->sizes();
            panes->setSizes({ placesWidth, sizes.constFirst() + sizes.constLast() - placesWidth });
        }
    }

    QFileDialog *m_chooser;
};

// The chosen file; empty when nothing was chosen, and always when `parent` was deleted while the
// chooser was open (its device went): the caller then returns at once, touching nothing of its
// own.
QString chooseFile(QWidget *parent, bool save, const QString &caption, const QString &filter)
{
    const QString folder = startFolder();
    if (fileChooser())
        return fileChooser()(parent, save, caption, folder, filter);
    // Not QFileDialog's static functions: they run a chooser made on their own stack as a child
    // of `parent`, which a device's removal under it would delete a second time.
    ModalBox<QFileDialog> chooser(parent, caption, folder, filter);
    chooser->setStyleSheet(QLatin1String(kChooserOwnLook));
    new ChooserColumns(chooser.get());
    chooser->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!chooser.exec(parent).accepted() || chooser->selectedFiles().isEmpty())
        return {};
    return chooser->selectedFiles().constFirst();
}

void later(QObject *context, int ms, std::function<void()> step)
{
    runAfter(Delays::scaledMs(ms), context, std::move(step));
}

} // namespace

void EdidDialogCore::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

EdidDialogCore::EdidDialogCore(QWidget *parent, const QString &deviceKey, const ModelRow &row)
    : QDialog(parent)
    , m_row(row)
    , m_deviceKey(deviceKey)
{
    build();
    fetchCard();
    runInitSteps();
}

EdidDialogCore::EdidDialogCore(
    QWidget *parent, const QString &deviceKey, const ModelRow &row, std::unique_ptr<EdidCard> card)
    : QDialog(parent)
    , m_row(row)
    , m_deviceKey(deviceKey)
    , m_card(std::move(card))
    , m_standIn(true)
{
    build();
    runInitSteps();
}

EdidDialogCore::~EdidDialogCore() = default;

void EdidDialogCore::build()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_ui.setupUi(this, m_row);
    // The close buttons work with or without a card: a dialog whose card went away must
    // still be dismissable with the mouse.
    auto close = [this] { done(QDialog::Rejected); };
    connect(m_ui.btnClose, &QPushButton::clicked, this, close);
    connect(m_ui.btnCloseDialog, &QPushButton::clicked, this, close);
}

void EdidDialogCore::fetchCard()
{
    if (m_standIn)
        return;
    QString key = QLatin1String(m_row.productKey);
    auto *bridge = UtilityToolSdkManager::getInstance();
    WybWYBDeviceController *controller = m_row.controllerKind == Controller::Yadorn
        ? bridge->getYadornDeviceController(key, m_deviceKey)
        : bridge->getDeviceController(key, m_deviceKey, QLatin1String(m_row.nameFilter));
    m_card = controller ? std::make_unique<ControllerEdidCard>(controller) : nullptr;
}

void EdidDialogCore::runInitSteps()
{
    if (m_row.helpPopup && m_ui.lblHdmiInfo)
        m_ui.lblHdmiInfo->installEventFilter(this);
    auto steps = [this] {
        if (!m_card)
            return;
        initUi();
        if (m_row.modes == Modes::Three)
            initEdidMode();
        if (m_row.hdmi != Hdmi::None)
            initHdmiData();
        initEdidData();
        initMonitorSize();
        if (m_row.prefer != Prefer::None)
            initPreferResolution();
        if (m_row.phoneTabletEdid)
            initCustomFps();
        m_cardRead = true;
    };
    if (m_row.initDelayMs > 0)
        later(this, m_row.initDelayMs, steps);
    else
        steps();
}

QString EdidDialogCore::text(const char *key) const
{
    return QCoreApplication::translate(m_row.className, key);
}

bool EdidDialogCore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.lblHdmiInfo) {
        if (event->type() == QEvent::Enter) {
            if (!m_hdmiInfo)
                m_hdmiInfo = new DlgHdmiInfo(this);
            const QPoint global = -m_ui.lblHdmiInfo->mapFromGlobal(QPoint(0, 0));
            const QSize size = m_hdmiInfo->size();
            m_hdmiInfo->setGeometry(
                global.x() + 24 - size.width(), global.y() + 24, size.width(), size.height());
            m_hdmiInfo->raise();
            m_hdmiInfo->activateWindow();
            m_hdmiInfo->show();
        } else if (event->type() == QEvent::Leave && m_hdmiInfo) {
            m_hdmiInfo->hide();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EdidDialogCore::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ScreenFit::fit(this);
}

// ---- initialisation --------------------------------------------------------------------

void EdidDialogCore::initUi()
{
    m_ui.lblAddRes->setText(text("LAB_ADD_RES_FREQ").arg(QLatin1String(m_row.modelName)));
    if (m_ui.cbHdmiVersion)
        m_ui.cbHdmiVersion->setView(new QListView(m_ui.cbHdmiVersion));
    for (int i = 0; i < 5; ++i)
        connect(m_ui.btnExtEDID[i], &QPushButton::clicked, this, [this, i] { onSlotClicked(i); });
    connect(m_ui.btnEDIDSwitch, &QPushButton::clicked, this, &EdidDialogCore::onSwap);
    if (m_row.importExport) {
        connect(m_ui.btnEDIDImport, &QPushButton::clicked, this, &EdidDialogCore::onImport);
        connect(m_ui.btnEDIDExport, &QPushButton::clicked, this, &EdidDialogCore::onExport);
    }
    connect(m_ui.btnEDIDApply, &QPushButton::clicked, this, &EdidDialogCore::onApply);
    connect(m_ui.listWidgetAllExtEDID, &QListWidget::clicked, this,
        [this](const QModelIndex &index) { onRowClicked(index.row()); });
    connect(m_ui.btnEDIDDefault, &QPushButton::clicked, this, &EdidDialogCore::onRestore);
}

void EdidDialogCore::initEdidMode()
{
    WybEDIDSplitterMode mode = WYBSDK::Device::Controller::WybEDIDSplitterModeUnknown;
    if (m_card->getSplitterMode(mode) == 0) {
        if (mode == 0) {
            m_ui.rbMerge->setChecked(true);
            m_ui.stackedWidget->setCurrentIndex(1);
        } else if (mode == 1) {
            m_ui.rbCopy->setChecked(true);
            m_ui.stackedWidget->setCurrentIndex(0);
        } else if (mode == 2) {
            m_ui.rbLocal->setChecked(true);
            m_ui.stackedWidget->setCurrentIndex(1);
        }
    }
    disconnect(m_ui.rbMerge, nullptr, this, nullptr);
    disconnect(m_ui.rbCopy, nullptr, this, nullptr);
    disconnect(m_ui.rbLocal, nullptr, this, nullptr);
    connect(m_ui.rbMerge, &QRadioButton::clicked, this, [this] { onModeClicked(0); });
    connect(m_ui.rbCopy, &QRadioButton::clicked, this, [this] { onModeClicked(1); });
    connect(m_ui.rbLocal, &QRadioButton::clicked, this, [this] { onModeClicked(2); });
}

void EdidDialogCore::initHdmiData()
{
    WybHDMIVersion version = static_cast<WybHDMIVersion>(-1);
    if (m_card->getHdmiVersion(version) == 0) {
        const int value = static_cast<int>(version);
        if (m_row.hdmi == Hdmi::Four && value >= 0 && value <= 3)
            m_ui.cbHdmiVersion->setCurrentIndex(3 - value);
        else if (m_row.hdmi == Hdmi::Two && (value == 0 || value == 1))
            m_ui.cbHdmiVersion->setCurrentIndex(value == 1 ? 0 : 1);
    }
    disconnect(m_ui.cbHdmiVersion, nullptr, this, nullptr);
    connect(m_ui.cbHdmiVersion, &QComboBox::currentIndexChanged, this,
        &EdidDialogCore::onHdmiVersionChanged);
}

void EdidDialogCore::initEdidData()
{
    // The SDK appends to the lists it is given, so every read starts from empty lists: a
    // re-read must not show a timing twice.
    TimingList scratch;
    auto clearAll = [&] {
        m_currentEdid.clear();
        m_supportEdid.clear();
        m_extraSupportEdid.clear();
        m_preferEdid.clear();
        scratch.clear();
    };
    clearAll();
    const bool keepPreferred = m_row.prefer == Prefer::Candidate;
    TimingList &extra = keepPreferred ? m_extraSupportEdid : scratch;
    TimingList &preferred = keepPreferred ? m_preferEdid : scratch;
    auto readActive = [&] {
        m_currentEdid.clear();
        m_card->getTimings(m_currentEdid, m_screenWidth, m_screenHeight, m_isVrr, preferred);
    };
    auto readSupported = [&] {
        m_supportEdid.clear();
        extra.clear();
        m_card->getSupportedTimings(m_supportEdid, extra);
    };
    if (m_row.repeatedReads) {
        readActive();
        readSupported();
        if (m_currentEdid.size() <= 3)
            readActive();
        if (m_supportEdid.size() == 0)
            readSupported();
    } else {
        readSupported();
        readActive();
    }
    if (m_row.phoneTabletEdid)
        narrowCustomTimings();

    wybList2QList();
    filterExtEDID();
    updateCurrentEDID();
    updateSupportEDID();
    m_selectedSlot = 0;
    for (int i = 0; i < 5; ++i)
        m_ui.btnExtEDID[i]->setChecked(i == 0);
    m_ui.btnEDIDApply->setEnabled(false);
    m_ui.btnEDIDSwitch->setEnabled(false);
}

void EdidDialogCore::initMonitorSize()
{
    QComboBox *combo = m_ui.cbMonitorSize;
    combo->setView(new QListView(combo));
    const QList<int> &diagonals = screenDiagonals();
    for (int i = 0; i < diagonals.size() && i < combo->count(); ++i)
        combo->setItemData(i, diagonals.at(i), Qt::UserRole);
    combo->blockSignals(true);
    combo->setCurrentIndex(-1);
    combo->blockSignals(false);
    disconnect(combo, nullptr, this, nullptr);
    disconnect(m_ui.edScreenW, nullptr, this, nullptr);
    disconnect(m_ui.edScreenH, nullptr, this, nullptr);
    connect(combo, &QComboBox::currentIndexChanged, this, &EdidDialogCore::onMonitorSizeChanged);
    connect(m_ui.edScreenW, &QLineEdit::textEdited, this,
        [this](const QString &text) { onSizeEdited(m_ui.edScreenW, text); });
    connect(m_ui.edScreenH, &QLineEdit::textEdited, this,
        [this](const QString &text) { onSizeEdited(m_ui.edScreenH, text); });
    combo->setCurrentIndex(compareScreenSize(m_screenWidth, m_screenHeight));
    m_ui.btnEDIDApply->setEnabled(false);
}

void EdidDialogCore::initPreferResolution()
{
    QComboBox *combo = m_ui.cbPerferResolution;
    combo->setView(new QListView(combo));
    updatePreferEDID();
    disconnect(combo, nullptr, this, nullptr);
    connect(combo, &QComboBox::currentIndexChanged, this, &EdidDialogCore::onPreferPicked);
}

// ---- timing editor ---------------------------------------------------------------------

void EdidDialogCore::wybList2QList()
{
    m_currentEdidList = toQList(m_currentEdid);
    m_supportEdidList = toQList(m_supportEdid);
}

void EdidDialogCore::qList2WybList()
{
    fromQList(m_currentEdid, m_currentEdidList);
    fromQList(m_supportEdid, m_supportEdidList);
}

void EdidDialogCore::filterExtEDID()
{
    for (int i = m_supportEdidList.size() - 1; i >= 0; --i) {
        if (containsTiming(m_currentEdidList, m_supportEdidList.at(i)))
            m_supportEdidList.removeAt(i);
    }
}

void EdidDialogCore::updateCurrentEDID()
{
    for (QPushButton *button : m_ui.btnExtEDID) {
        button->setText(QString());
        button->setEnabled(false);
    }
    if (m_isVrr)
        m_ui.btnExtEDID[4]->setText(text("VRR(Variable Refresh Rate)"));
    const QString heldBack = QStringLiteral("1920x1080P@60HZ (FPS)");
    for (int i = 0; i < m_currentEdidList.size() && i < 5; ++i) {
        const QString text = timingText(m_currentEdidList.at(i));
        if (m_row.hideFhd60 && i >= 2 && text == heldBack)
            continue;
        if (i < 4 || !m_isVrr) {
            m_ui.btnExtEDID[i]->setText(text);
            m_ui.btnExtEDID[i]->setEnabled(true);
        }
        if (m_ui.btnCopyEDID[i])
            m_ui.btnCopyEDID[i]->setText(text);
    }
}

void EdidDialogCore::removAllExtEDID()
{
    QListWidget *list = m_ui.listWidgetAllExtEDID;
    for (int row = list->count() - 1; row >= 0; --row) {
        QListWidgetItem *item = list->item(row);
        list->removeItemWidget(item);
        delete list->takeItem(row);
    }
}

void EdidDialogCore::updateSupportEDID()
{
    removAllExtEDID();
    for (const Timing &timing : m_supportEdidList) {
        auto *item = new QListWidgetItem(timingText(timing));
        item->setSizeHint(QSize(160, 24));
        item->setForeground(QBrush(QColor(255, 255, 255, 180)));
        item->setTextAlignment(Qt::AlignVCenter);
        m_ui.listWidgetAllExtEDID->addItem(item);
    }
}

void EdidDialogCore::clearEdidChecked()
{
    m_ui.btnEDIDSwitch->setEnabled(m_selectedSlot != -1 && m_selectedItem != -1);
    for (QPushButton *button : m_ui.btnExtEDID)
        button->setChecked(false);
}

void EdidDialogCore::onSlotClicked(int slot)
{
    m_selectedSlot = slot;
    clearEdidChecked();
    m_ui.btnExtEDID[slot]->setChecked(true);
}

void EdidDialogCore::onRowClicked(int row)
{
    m_selectedItem = row;
    m_ui.btnEDIDSwitch->setEnabled(row != -1 && m_selectedSlot != -1);
}

bool EdidDialogCore::sizeFieldsValid() const
{
    return parserStr2Int(m_ui.edScreenW->text()) > 0 && parserStr2Int(m_ui.edScreenH->text()) > 0;
}

void EdidDialogCore::onSwap()
{
    // A slot without a timing (an empty active list) or a row kept from before a re-read that
    // the new list no longer has: nothing to exchange.
    if (m_selectedSlot < 0 || m_selectedSlot >= m_currentEdidList.size() || m_selectedItem < 0
        || m_selectedItem >= m_supportEdidList.size())
        return;
    const Timing active = m_currentEdidList.at(m_selectedSlot);
    const Timing replaceable = m_supportEdidList.at(m_selectedItem);
    m_currentEdidList[m_selectedSlot] = replaceable;
    m_supportEdidList[m_selectedItem] = active;
    qList2WybList();
    if (m_row.prefer != Prefer::None)
        updatePreferEDID();
    updateCurrentEDID();
    updateSupportEDID();
    m_ui.listWidgetAllExtEDID->setCurrentRow(m_selectedItem);
    m_ui.btnEDIDApply->setEnabled(sizeFieldsValid());
}

// ---- preferred resolution --------------------------------------------------------------

void EdidDialogCore::updatePreferEDID()
{
    QComboBox *combo = m_ui.cbPerferResolution;
    combo->blockSignals(true);
    combo->clear();
    if (m_row.prefer == Prefer::Candidate && m_extraSupportEdid.size() > 0) {
        m_preferCandidates.clear();
        for (unsigned long i = 0; i < m_currentEdid.size(); ++i)
            m_preferCandidates.pushBack(m_currentEdid.at(i));
        for (unsigned long i = 0; i < m_extraSupportEdid.size(); ++i)
            m_preferCandidates.pushBack(m_extraSupportEdid.at(i));
        for (unsigned long i = 0; i < m_preferCandidates.size(); ++i)
            combo->addItem(timingText(m_preferCandidates.at(i)));
        const bool hasReference = m_preferEdid.size() > 0 || m_currentEdid.size() > 0;
        if (hasReference) {
            const Timing reference
                = m_preferEdid.size() > 0 ? m_preferEdid.at(0) : m_currentEdid.at(0);
            for (unsigned long i = 0; i < m_preferCandidates.size(); ++i) {
                if (sameTiming(m_preferCandidates.at(i), reference)) {
                    combo->setCurrentIndex(static_cast<int>(i));
                    break;
                }
            }
        }
    } else {
        for (const Timing &timing : m_currentEdidList)
            combo->addItem(timingText(timing));
    }
    combo->blockSignals(false);
}

void EdidDialogCore::onPreferPicked(int index)
{
    if (index < 0)
        return;
    if (m_row.prefer == Prefer::Candidate && m_extraSupportEdid.size() > 0) {
        if (static_cast<unsigned long>(index) >= m_preferCandidates.size())
            return;
        const Timing picked = m_preferCandidates.at(static_cast<unsigned long>(index));
        m_preferEdid.clear();
        m_preferEdid.pushBack(picked);
        if (index < m_currentEdidList.size()) {
            m_currentEdidList.swapItemsAt(0, index);
            qList2WybList();
            updateCurrentEDID();
        }
        updatePreferEDID();
    } else {
        if (index >= m_currentEdidList.size())
            return;
        m_currentEdidList.swapItemsAt(0, index);
        updatePreferEDID();
        updateCurrentEDID();
    }
    m_ui.btnEDIDApply->setEnabled(sizeFieldsValid());
}

// ---- screen size -----------------------------------------------------------------------

void EdidDialogCore::onMonitorSizeChanged(int index)
{
    m_ui.btnEDIDApply->setEnabled(true);
    const int diagonal = m_ui.cbMonitorSize->itemData(index, Qt::UserRole).toInt();
    if (diagonal == -1) {
        m_ui.edScreenW->setEnabled(true);
        m_ui.edScreenW->clear();
        m_ui.edScreenW->setFocus(Qt::OtherFocusReason);
        m_ui.edScreenW->setText(QString::number(m_screenWidth));
        m_ui.edScreenW->setCursorPosition(0);
        m_ui.edScreenH->setEnabled(true);
        m_ui.edScreenH->clear();
        m_ui.edScreenH->setText(QString::number(m_screenHeight));
        if (m_screenWidth < 1 || m_screenHeight < 1)
            m_ui.btnEDIDApply->setEnabled(false);
    } else {
        const QList<int> size = inch2CentWH(diagonal);
        m_ui.edScreenW->setText(QString::number(size.value(0)));
        m_ui.edScreenW->setEnabled(false);
        m_ui.edScreenH->setText(QString::number(size.value(1)));
        m_ui.edScreenH->setEnabled(false);
    }
}

void EdidDialogCore::onSizeEdited(QLineEdit *field, const QString &text)
{
    // The EDID keeps each size in one byte: a larger value is cut back to the largest it holds
    // rather than wrapping to 0. Apply needs both sizes, since an empty one would be sent as 0.
    if (parserStr2Int(text) > kMaxScreenCm)
        field->setText(QStringLiteral("%1 cm").arg(kMaxScreenCm));
    m_ui.btnEDIDApply->setEnabled(sizeFieldsValid());
}

// ---- EDID mode -------------------------------------------------------------------------

void EdidDialogCore::onModeClicked(int mode)
{
    m_card->setSplitterMode(static_cast<WybEDIDSplitterMode>(mode));
    m_ui.stackedWidget->setCurrentIndex(mode == 1 ? 0 : 1);
    m_ui.btnEDIDApply->setEnabled(false);
    if (!m_row.reReadAfterMode)
        return;
    initEdidData();
    if (mode != 1) {
        initMonitorSize();
        if (m_row.prefer != Prefer::None)
            initPreferResolution();
    }
}

// ---- device actions --------------------------------------------------------------------

bool EdidDialogCore::showFailure(const QString &text)
{
    ModalBox<DlgTipMessageBox> box(this);
    box->showCloseApplicationsMessage(text);
    return !box.exec(this).gone();
}

void EdidDialogCore::runAction(std::function<int()> call, int closeMs, bool accepts)
{
    auto *box = new DlgWaitingMessageBox(this);
    box->activateWindow();
    box->raise();
    box->show();
    // Set by the device call; the close step tells the user when the card refused.
    auto failed = std::make_shared<bool>(false);
    later(this, 200, [call, failed] { *failed = call() != 0; });
    QPointer<DlgWaitingMessageBox> guard(box);
    later(this, closeMs, [this, guard, failed, accepts] {
        if (guard) {
            guard->close();
            if (m_row.deleteBox)
                guard->deleteLater();
        }
        if (*failed && !showFailure(text("LAB_EDID_APPLY_FAIL")))
            return;
        if (accepts)
            done(QDialog::Accepted);
    });
}

void EdidDialogCore::writeTimings()
{
    // Called 200 ms after the click: the fields are read now, not at the click.
    qList2WybList();
    m_screenWidth = parserStr2Int(m_ui.edScreenW->text());
    m_screenHeight = parserStr2Int(m_ui.edScreenH->text());
}

void EdidDialogCore::onApply()
{
    if (m_row.emitsDebugState)
        emit notifyDebugState();
    if (m_row.disableAtAction) {
        m_ui.btnEDIDApply->setEnabled(false);
        m_ui.btnEDIDSwitch->setEnabled(false);
    }
    runAction(
        [this]() -> int {
            writeTimings();
            if (m_row.phoneTabletEdid && m_ui.ckbMobileMode->isChecked()) {
                if (m_currentEdid.size() == 0)
                    return -1;
                Timing first = m_currentEdid.at(0);
                return m_card->setTimingForce(first);
            }
            TimingList preferred;
            if (m_row.prefer == Prefer::Candidate && m_extraSupportEdid.size() > 0
                && (m_preferEdid.size() > 0 || m_currentEdid.size() > 0)) {
                const Timing reference
                    = m_preferEdid.size() > 0 ? m_preferEdid.at(0) : m_currentEdid.at(0);
                if (!containsTiming(m_currentEdid, reference))
                    preferred = m_preferEdid;
            }
            return m_card->setTimings(m_currentEdid, m_screenWidth, m_screenHeight, preferred);
        },
        m_row.applyCloseMs, m_row.applyAccepts);
}

void EdidDialogCore::onRestore()
{
    if (m_row.disableAtAction) {
        m_ui.btnEDIDApply->setEnabled(false);
        m_ui.btnEDIDSwitch->setEnabled(false);
    }
    ModalBox<DlgEDIDMessageBox> question(this);
    question->showEDIDDefaultMessage();
    if (!question.exec(this).accepted())
        return;
    // Announced only once the user has agreed: a cancelled question changes nothing.
    if (m_row.emitsDebugState)
        emit notifyDebugState();
    runAction([this] { return m_card->restoreTimings(); }, m_row.restoreCloseMs, true);
}

QStringList EdidDialogCore::descriptorFiles(int row) const
{
    const bool hdmi20 = row == 2;
    const QString dir = wyb::platform::Paths::usbDir();
    return { dir
            + (hdmi20 ? QStringLiteral("/USB_DT_SSP_2.0_index0_mjpeg4kp60.bin")
                      : QStringLiteral("/USB_DT_SSP_index0_mjpeg4kp60.bin")),
        dir
            + (hdmi20 ? QStringLiteral("/USB_DT_SSP_2.0_index1_mjpeg4kp144.bin")
                      : QStringLiteral("/USB_DT_SSP_index1_mjpeg4kp144.bin")) };
}

void EdidDialogCore::onHdmiVersionChanged(int row)
{
    if (m_row.emitsDebugState)
        emit notifyDebugState();
    auto *box = new DlgWaitingMessageBox(this);
    box->activateWindow();
    box->raise();
    box->show();
    auto failed = std::make_shared<bool>(false);
    later(this, 200, [this, row, failed] {
        static const char *const fourValues[4] = { "2.1(144Hz)", "2.1(120Hz)", "2.0", "1.4" };
        QString value;
        if (m_row.hdmi == Hdmi::Four) {
            const int r = (row >= 0 && row <= 3) ? row : 0;
            value = QLatin1String(fourValues[r]);
            const QStringList files = descriptorFiles(r);
            // The descriptors must match the version: without both files the card would be
            // left at the new version with the old descriptors, so nothing is changed.
            if (m_row.burnDescriptors
                && !(QFileInfo(files.at(0)).isFile() && QFileInfo(files.at(1)).isFile())) {
                *failed = true;
                return;
            }
            int status = m_card->setHdmiVersion(static_cast<WybHDMIVersion>(3 - r));
            if (m_row.burnDescriptors) {
                status |= m_card->burnUsbDescription(files.at(0), 3, 0);
                status |= m_card->burnUsbDescription(files.at(1), 3, 1);
            }
            *failed = status != 0;
        } else {
            value = row == 0 ? QStringLiteral("2.0") : QStringLiteral("1.4");
            *failed = m_card->setHdmiVersion(static_cast<WybHDMIVersion>(row == 0 ? 1 : 0)) != 0;
        }
        DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
            Analytics::HdmiVersion, { { Analytics::Value, value } });
    });
    QPointer<DlgWaitingMessageBox> guard(box);
    later(this, m_row.hdmiCloseMs, [this, guard, failed] {
        if (m_row.phoneTabletEdid) {
            fetchCard();
            if (m_card) {
                initEdidData();
                initMonitorSize();
                initPreferResolution();
            }
            if (guard)
                guard->close();
            if (*failed)
                showFailure(text("LAB_EDID_APPLY_FAIL"));
            return;
        }
        if (guard) {
            guard->close();
            if (m_row.hdmi == Hdmi::Four)
                guard->deleteLater();
        }
        if (*failed && !showFailure(text("LAB_EDID_APPLY_FAIL")))
            return;
        done(QDialog::Accepted);
    });
}

// ---- EDID files ------------------------------------------------------------------------

void EdidDialogCore::onImport()
{
    const QString path = chooseFile(this, false, text("LAB_IMPORT"),
        text("LAB_EDID_BIN_FILES") + QLatin1String(kEdidFilePattern));
    if (path.isEmpty())
        return; // cancelled, or the dialog went with its device
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    unsigned long size = 0;
    if (m_card->getEdidSize(size) != 0)
        return;
    // Read one byte more than the card's size so that a longer file is seen as such.
    QByteArray bytes = file.read(static_cast<qint64>(size) + 1);
    file.close();
    // A cut, padded or damaged file would give the source a broken EDID: the card is not
    // touched and the user is told why.
    const char *problem = edidFileProblem(bytes, static_cast<qint64>(size));
    if (*problem) {
        showFailure(text(problem));
        return;
    }
    const int status = m_card->importEdid(reinterpret_cast<unsigned char *>(bytes.data()), size);
    ModalBox<DlgEDIDMessageBox> box(this);
    box->showEDIDImportState(status == 0);
    if (!box.exec(this).gone())
        done(QDialog::Accepted);
}

void EdidDialogCore::onExport()
{
    const QString path = chooseFile(this, true, text("LAB_EXPORT"),
        text("LAB_EDID_BIN_FILES") + QLatin1String(kEdidFilePattern));
    if (path.isEmpty())
        return; // cancelled, or the dialog went with its device
    // The card is read before the file is touched, and the file is replaced only as a whole:
    // a failure leaves what was there.
    unsigned long size = 0;
    QByteArray bytes;
    bool ok = m_card->getEdidSize(size) == 0 && size > 0;
    if (ok) {
        bytes = QByteArray(static_cast<qsizetype>(size), '\0');
        ok = m_card->exportEdid(reinterpret_cast<unsigned char *>(bytes.data()), size) == 0;
    }
    if (ok) {
        QSaveFile out(path);
        ok = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    }
    if (!ok)
        showFailure(text("LAB_EDID_EXPORT_FAIL"));
}
