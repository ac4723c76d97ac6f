// The update panel: installed versions, the silent check and the user's checks per product.
#include "update/WidgetSoftwareUpgrade.h"
#include "ui/AccessibleNames.h"

#include "pluginlib/AssetManager.h"
#include "pluginlib/ModuleInfoApi.h"
#include "pluginlib/SoftwareInfoPrivate.h"
#include "services/settings/CommonSettingManager.h"
#include "services/sysinfo/SystemCountryCode.h"
#include "ui/FormKit.h"
#include "update/UpdateCheckFlow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds one section per product, each with a version label, a button, a marker and an
// UpdateCheckFlow, and decides whether a service record is an update. The constructor only creates
// the widgets; requestAppVersion must follow to read the installed versions, connect the buttons
// and start the automatic checks. A flow calls querySoftwareUpdate, whose records reach
// onInfoFound, which compares them with the installed version and hands an offer back to the same
// flow. The flow's newVersionChanged then leads to one combined notifySettingUpgradeTip. All of
// this shares m_sections, keyed by product.
constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 1;
constexpr int kVersionPatch = 17;
// Passed with each downloadLatestInfo call; onInfoFound walks the returned records until one fits.
constexpr int kRecordCount = 3;

constexpr char kVersionStyle[]
    = "color:rgba(255,255,255,180);background-color:transparent;font-size:13px;";
constexpr char kButtonStyle[]
    = "QPushButton{border:none;color:white;font-size:13px;"
      "border-image:url(:/images/component_btn_red_medium_n.png);}"
      "QPushButton:hover{border-image:url(:/images/component_btn_red_medium_m.png);}"
      "QPushButton:pressed{border-image:url(:/images/component_btn_red_medium_c.png);}"
      "QPushButton:disabled{border-image:url(:/images/component_btn_red_medium_d.png);}";
constexpr char kWarning[] = ":/images/component_ic_warning.png";

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QLatin1String(kVersionStyle));
    return label;
}

// An empty version, as before requestAppVersion has read the installed ones, gives "N/A"; "4.1.17"
// gives "v4.1.17".
QString versionText(const QString &version)
{
    return version.isEmpty() ? QStringLiteral("N/A") : QStringLiteral("v%1").arg(version);
}

// A part that is missing, not a number or outside int counts 0.
int versionPart(const QStringList &parts, int index)
{
    // Lets versions of different length be compared: "4.1" is treated as "4.1.0".
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QString WidgetSoftwareUpgrade::applicationVersion()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch);
}

// True only when a is strictly newer than b. Parts are compared as numbers from the left: "4.2"
// against "4.1.17" ties on 4, then 2 > 1 gives true, while "4.1.9" against "4.1.17" gives false
// because 9 < 17.
bool WidgetSoftwareUpgrade::compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const int count = std::max(left.size(), right.size());
    for (int i = 0; i < count; ++i) {
        const int x = versionPart(left, i);
        const int y = versionPart(right, i);
        // The first differing part decides; later parts no longer count.
        if (x != y)
            return x > y;
    }
    return false;
}

WidgetSoftwareUpgrade::WidgetSoftwareUpgrade(QWidget *parent)
    : QWidget(parent)
    , m_moduleInfo(std::make_unique<Corvane::ModuleInfoApi>())
{
    // Has to come first: initUi reads the sections that buildForm inserts.
    buildForm();
    initUi();
}

WidgetSoftwareUpgrade::~WidgetSoftwareUpgrade() = default;

void WidgetSoftwareUpgrade::buildForm()
{
    setObjectName(QStringLiteral("WidgetSoftwareUpgrade"));
    resize(566, 300);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // One line of the table below: the product that becomes the key in m_sections, then object
    // names and rectangles. The rectangles are relative to the row's own section widget, not to
    // the panel.
    struct Row
    {
        Corvane::ObsProduct product;
        const char *section;
        const char *name;
        QRect nameRect;
        const char *version;
        QRect versionRect;
        const char *button;
        QRect buttonRect;
        const char *marker;
        QRect markerRect;
    };
    const Row rows[] = {
        { Corvane::ObsTavrin, "widget_jorv", "label_22", { -2, 0, 188, 24 }, "labelSoftwareVersion",
            { 210, 0, 354, 24 }, "btnSoftwareUpdate", { 210, 44, 142, 34 }, "imgUpdateAppTip",
            { 340, 32, 24, 24 } },
        { Corvane::ObsOstrelle, "widget_zosk", "label_29", { 0, 0, 188, 24 }, "labelZoskVersion",
            { 212, 0, 354, 24 }, "btnZoskUpdate", { 210, 44, 142, 34 }, "imgUpdateAppTip_2",
            { 342, 32, 24, 24 } },
        { Corvane::ObsCorvaneCenter, "widget_zoskplug", "label_30", { 0, 0, 188, 24 },
            "labelZoskPlugVersion", { 210, 0, 354, 24 }, "btnZoskPlugUpdate", { 208, 44, 142, 34 },
            "imgUpdateAppTip_3", { 340, 32, 24, 24 } },
    };
    for (const Row &row : rows) {
        auto *section = new QWidget(this);
        section->setObjectName(QLatin1String(row.section));
        section->setMinimumHeight(100);
        layout->addWidget(section);

        QLabel *name = makeLabel(section, row.name, row.nameRect);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Section entry;
        entry.version = makeLabel(section, row.version, row.versionRect);
        entry.button = new QPushButton(section);
        entry.button->setObjectName(QLatin1String(row.button));
        entry.button->setGeometry(row.buttonRect);
        entry.button->setFocusPolicy(Qt::NoFocus);
        entry.button->setStyleSheet(QLatin1String(kButtonStyle));
        // Created after the button so that it lies over the button's corner.
        entry.marker = new QLabel(section);
        entry.marker->setObjectName(QLatin1String(row.marker));
        entry.marker->setGeometry(row.markerRect);
        entry.marker->setScaledContents(true);
        FormKit::setPicture(entry.marker, QLatin1String(kWarning));

        // The flow is a child of this panel, which is also the parent of its dialogs.
        // Kind::Application applies to all three products, the plug-in included.
        entry.flow = new UpdateCheckFlow(UpdateCheckFlow::Kind::Application, this);
        entry.flow->setMarker(entry.marker);
        // Copied out of the row because the query lambda outlives this function and its table.
        const Corvane::ObsProduct product = row.product;
        entry.flow->setQuery([this, product](UpdateCheckFlow::Start start) {
            // The start is reduced to a flag here; onInfoFound turns it back into a Start for the
            // answer.
            querySoftwareUpdate(product, start == UpdateCheckFlow::Start::User);
        });
        connect(entry.flow, &UpdateCheckFlow::newVersionChanged, this,
            &WidgetSoftwareUpgrade::onNewVersionChanged);
        // The entry holds pointers, so the copies that value() returns later still refer to these
        // same widgets and this flow.
        m_sections.insert(product, entry);

        // The name labels are not part of Section; these members keep them reachable for
        // updateTranslate.
        if (product == Corvane::ObsTavrin)
            m_appName = name;
        else if (product == Corvane::ObsOstrelle)
            m_zoskName = name;
        else
            m_plugName = name;
    }

    m_plugName->setFont(QFont(QStringLiteral("微軟正黑體")));
    m_plugName->setStyleSheet(QLatin1String(kVersionStyle));
    // Placed in the plug-in's section, directly under its 24-pixel name label; it ends at 84,
    // within the section's minimum height of 100.
    m_plugNote = new QLabel(m_plugName->parentWidget());
    m_plugNote->setObjectName(QStringLiteral("label_31"));
    m_plugNote->setGeometry(0, 24, 188, 60);
    m_plugNote->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_plugNote->setWordWrap(true);
    m_plugNote->setStyleSheet(
        QStringLiteral("color:rgba(255,0,0,180);background-color:transparent;font-size:12px;"));

    // The expanding spacer takes up the spare height, so the sections stay at the top.
    layout->addItem(new QSpacerItem(20, 87, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Must stay last: it writes to the name labels, the note and all three sections.
    updateTranslate();
}

void WidgetSoftwareUpgrade::initUi()
{
    // std::as_const keeps the loop from detaching the shared container.
    for (const Section &section : std::as_const(m_sections))
        section.marker->hide();
    // The streaming application is checked and flagged, but its row is not shown here.
    m_sections.value(Corvane::ObsOstrelle).version->parentWidget()->hide();
}

// Can be called repeatedly. It rewrites the version labels along with the translated texts, so
// requestAppVersion also uses it to show versions it has just read. The application's own version
// comes from the constants and is therefore right from the first call.
void WidgetSoftwareUpgrade::updateTranslate()
{
    m_appName->setText(tr("LAB_SOFTWARE_VER"));
    m_zoskName->setText(tr("LAB_ZOSK_VER"));
    m_plugName->setText(tr("LAB_ZOSKPLUG_VER"));
    m_plugNote->setText(tr("LAB_OBS_PLUGIN_MSG"));
    for (const Section &section : std::as_const(m_sections))
        section.button->setText(tr("LAB_CHECK_UPDATE"));
    m_sections.value(Corvane::ObsTavrin).version->setText(versionText(applicationVersion()));
    m_sections.value(Corvane::ObsOstrelle).version->setText(versionText(m_currentZoskVersion));
    m_sections.value(Corvane::ObsCorvaneCenter)
        .version->setText(versionText(m_currentZoskPlugVersion));
    AccessibleNames::refresh(this);
}

// The order counts: installed versions are read first, because onInfoFound compares the records
// with them, and the checks start last. Each call connects the buttons anew, so it belongs once in
// the panel's life.
void WidgetSoftwareUpgrade::requestAppVersion()
{
    m_currentJorvVersion = applicationVersion();
    m_moduleInfo->setDebugEnabled(CommonSettingManager::getInstance()->isTestServer());
    m_assetManager = std::make_unique<Corvane::AssetManager>(nullptr, nullptr);
    // Needed before queryAssetManager, which asks this manager for the installed versions.
    m_assetManager->init(QCoreApplication::applicationDirPath());
    queryAssetManager();
    updateTranslate();

    for (auto it = m_sections.cbegin(); it != m_sections.cend(); ++it) {
        const Corvane::ObsProduct product = it.key();
        const bool thisApplication = product == Corvane::ObsTavrin;
        // The product is captured by value, since the iterator does not outlive the loop.
        connect(it->button, &QPushButton::clicked, this, [this, product, thisApplication]() {
            qDebug().noquote() << (thisApplication    ? "btnSoftwareUpdate click!!!"
                    : product == Corvane::ObsOstrelle ? "btnZoskUpdate click!!!"
                                                      : "btnZoskPlugUpdate click!!!");
            checkFlow(product)->startCheck(UpdateCheckFlow::Start::User);
        });
    }
    // Runs after the connections and the version queries. These checks are silent and affect only
    // markers and the combined tip.
    for (Corvane::ObsProduct product :
        { Corvane::ObsTavrin, Corvane::ObsOstrelle, Corvane::ObsCorvaneCenter })
        checkFlow(product)->startCheck(UpdateCheckFlow::Start::Automatic);
}

// One newer version is enough. The hidden streaming application counts too, so the result can be
// true with no marker visible in the panel.
bool WidgetSoftwareUpgrade::hasNewVersion() const
{
    for (const Section &section : m_sections) {
        if (section.flow->hasNewVersion())
            return true;
    }
    return false;
}

// Only the three products inserted by buildForm may be passed, as callers use the pointer without
// testing it.
UpdateCheckFlow *WidgetSoftwareUpgrade::checkFlow(Corvane::ObsProduct product) const
{
    return m_sections.value(product).flow;
}

void WidgetSoftwareUpgrade::queryAssetManager()
{
    // The model string from the product's spec is the key under which the asset manager looks up
    // an installation. The isWybApp and isObsPlugin results are only logged; the version strings
    // are what later comparisons use.
    const std::string app = m_moduleInfo->findSpec(Corvane::ObsTavrin).model;
    const std::string zosk = m_moduleInfo->findSpec(Corvane::ObsOstrelle).model;
    const std::string plug = m_moduleInfo->findSpec(Corvane::ObsCorvaneCenter).model;
    qDebug() << "Tavrin" << m_assetManager->isWybApp(app);
    qDebug() << "Corvane Ostrelle: " << m_assetManager->isWybApp(zosk);
    qDebug() << "Corvane Ostrelle Plug: " << m_assetManager->isObsPlugin(plug);
    m_currentZoskVersion = m_assetManager->version(zosk);
    m_currentZoskPlugVersion = m_assetManager->version(plug);
    qDebug() << "m_currentJorvVersion = " << m_currentJorvVersion;
    qDebug() << "m_currentZoskVersion = " << m_currentZoskVersion;
    qDebug() << "m_currentZoskPlugVersion = " << m_currentZoskPlugVersion;
}

// The query behind each section's flow. Both branches end in onInfoFound, but they differ in the
// client they use and in what a failure does.
void WidgetSoftwareUpgrade::querySoftwareUpdate(Corvane::ObsProduct product, bool userInitiated)
{
    qDebug() << "WidgetSoftwareUpgrade::querySoftwareUpdate()" << product << userInitiated;
    // Automatic checks share m_moduleInfo. No error handler is connected here, so a failed one
    // reports nothing to its flow.
    if (!userInitiated) {
        m_moduleInfo->downloadLatestInfo(
            product, kRecordCount, [this](Corvane::ObsProduct answered, const QJsonArray &infos) {
                onInfoFound(answered, infos, false);
            });
        return;
    }
    // A client of its own per user check: its answer, or its failure, is this check's.
    auto *client = new Corvane::ModuleInfoApi(this);
    client->setDebugEnabled(CommonSettingManager::getInstance()->isTestServer());
    // Connected before the download starts, so an early error still reaches the user's dialog.
    // deleteLater is used because the client is in the middle of emitting.
    connect(client, &Corvane::ModuleInfoApi::errorOccurred, this, [this, client, product]() {
        client->deleteLater();
        checkFlow(product)->handleFailure(UpdateCheckFlow::Start::User);
    });
    client->downloadLatestInfo(product, kRecordCount,
        [this, client](Corvane::ObsProduct answered, const QJsonArray &infos) {
            // Scheduled before onInfoFound, which can stay inside dialogs for a long time and may
            // end with the panel gone.
            client->deleteLater();
            onInfoFound(answered, infos, true);
        });
}

// A product other than the two tested ones gets the application's own version.
QString WidgetSoftwareUpgrade::installedVersion(Corvane::ObsProduct product) const
{
    if (product == Corvane::ObsOstrelle)
        return m_currentZoskVersion;
    if (product == Corvane::ObsCorvaneCenter)
        return m_currentZoskPlugVersion;
    return m_currentJorvVersion;
}

// Turns the service's records into one offer and gives it to the product's flow. The answered
// product selects both the installed version and the flow, so answers may arrive in a different
// order from the queries.
void WidgetSoftwareUpgrade::onInfoFound(
    Corvane::ObsProduct product, const QJsonArray &infos, bool userInitiated)
{
    const QString country = getSystemCountryCode();
    qDebug() << "infoFound" << m_moduleInfo->findSpec(product).model.c_str() << infos.size();
    const QString installed = installedVersion(product);
    // Starts as "nothing newer". An empty list, or one in which no record fits, is thus still an
    // answer: a user is told the version is the latest, and the marker is hidden.
    UpdateOffer offer;
    for (const QJsonValue &value : infos) {
        const Corvane::SoftwareInfo info = Corvane::SoftwareInfoPrivate::fromJson(value.toObject());
        const bool visible = Corvane::SoftwareInfoPrivate::visible(info, QString());
        const bool cn = country == QLatin1String("cn");
        // For country "cn" the FTP address is used, otherwise the global one.
        const QUrl url(cn ? info.download_ftp : info.download_global, QUrl::TolerantMode);
        qDebug() << "version" << info.version << "visible" << visible << "country" << country
                 << (cn ? "ftp url" : "global url") << url;
        // A record must be visible, newer than the installed version and meant for this country.
        // With 4.1.17 installed and records 4.1.17 and 4.2.0, the first fails the comparison and
        // the second is offered if it passes the other two tests.
        if (visible && compareVersions(info.version, installed) && info.country.contains(country)) {
            offer.newer = true;
            offer.version = info.version;
            // One address for both regions: the region was chosen here already.
            offer.url = QUrl(url.toString(QUrl::FullyEncoded));
            offer.urlForCn = offer.url;
            offer.description = info.description;
            // The first fitting record wins, so the order of the list decides when several are
            // newer.
            break;
        }
    }
    // Nothing may follow this call: for a user's check it runs the dialogs, and the panel may no
    // longer exist when it returns.
    checkFlow(product)->handleAnswer(
        userInitiated ? UpdateCheckFlow::Start::User : UpdateCheckFlow::Start::Automatic, offer);
}

// Recomputed over all sections instead of using the one flow's value, so a product found up to
// date does not clear the tip while another still has an update. The tip is sent after each
// answer, changed or not.
void WidgetSoftwareUpgrade::onNewVersionChanged()
{
    const bool any = hasNewVersion();
    qDebug() << "send notifySettingUpgradeTip" << any;
    emit notifySettingUpgradeTip(any);
}
