// The settings pages on the simulated bus: the seventeen rows, the bare form, the firmware and
// application checks against the loopback server, language and consent.
#include "SimSdk.h"

#include "FakeProcessList.h"
#include "LoopbackHttpServer.h"
#include "RecordingUrlOpener.h"
#include "catalog/PageFactory.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgUEImproveMessageBox.h"
#include "pages/settings/SettingsPageCore.h"
#include "pages/settings/WidgetDavornPROSettings.h"
#include "pages/settings/WidgetMirreskSettings.h"
#include "pages/settings/WidgetNevornSettings.h"
#include "pluginlib/ServiceConfig.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "services/sysinfo/SystemCountryCode.h"
#include "sim/SimScenario.h"
#include "update/DlgNewVersionMessageBox.h"
#include "update/UpdateCheckFlow.h"
#include "update/WidgetSoftwareUpgrade.h"
#include "wybsdk/WybString.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using apptest::SimSdkEnvironment;

// The all-models scenario with the USB webcams and microphones reporting release 0x0105, so the
// version forms of the pages that read the USB release differ from one another.
class SettingsSimEnvironment : public ::testing::Environment
{
public:
    // The order matters: the scenario is edited, loaded into a bus, the bus installed, and the SDK
    // started last, so that it starts on the simulated devices.
    void SetUp() override
    {
        // Without TAVRIN_SOURCE_DIR the path starts at "/tools", the file does not open and the
        // assertion ends the set-up.
        QFile file(QString::fromLocal8Bit(std::getenv("TAVRIN_SOURCE_DIR"))
            + QStringLiteral("/tools/scenarios/all-models.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QJsonArray devices = root.value("devices").toArray();
        const QStringList released = { "Fenesk", "Darresk", "Bolesk", "DarreskR", "DarreskL",
            "Corvane Varond", "Ambrith MIC Tisond", "Ronvelle VarondG2" };
        // QJsonArray::at and toObject give copies, so the changed object has to be put back into
        // the array, and the array back into the root below.
        for (int i = 0; i < devices.size(); ++i) {
            QJsonObject device = devices.at(i).toObject();
            if (released.contains(device.value("name").toString()))
                device.insert("bcdDevice", "0x0105");
            devices[i] = device;
        }
        root.insert("devices", devices);
        SimSdkEnvironment::bus = std::make_shared<wyb::platform::sim::SimUsbBus>();
        QString error;
        ASSERT_GT(wyb::platform::sim::SimScenario::loadJson(
                      QJsonDocument(root).toJson(), *SimSdkEnvironment::bus, &error),
            0)
            << error.toStdString();
        wyb::platform::sim::SimUsbBus::install(SimSdkEnvironment::bus);
        ASSERT_TRUE(UtilityToolSdkManager::getInstance()->initSdk());
        // The pages' texts as users see them (English).
        static QTranslator translator;
        // The translator is static because the application keeps only a pointer to it; a local one
        // would remove itself at the end of SetUp and the English texts checked by the tests would
        // be gone.
        if (translator.load(QStringLiteral(":/languages/language_en_US.qm")))
            QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override { WYBSDK::WybCore::uninit(); }
};

// The variable exists only so that the registration runs during static initialisation, before the
// tests start. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SettingsSimEnvironment);

// Searches the device list backwards, from model to key. The result is empty when no device of the
// model is found, so a caller that needs a real device has to check it.
QString keyOf(CORV_DEVICE_TYPE type)
{
    auto *sdk = UtilityToolSdkManager::getInstance();
    const QString key = sdk->getDeviceList().key(type);
    // The device list does not list every model of the scenario; find those by product id.
    return key.isEmpty() && type == CORV_DEVICE_HILORN ? sdk->getDeviceIdByPid("3513") : key;
}

// Searches the whole tree below the page, not just its direct children. It returns null if the
// name is absent or belongs to another widget class, and the tests use that null to show that a
// form lacks a widget.
template <class T = QWidget> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// The non-blocking boxes the page shows, newest last.
QList<DlgNetworkMessageBox *> visibleBoxes(QWidget *page)
{
    // A closed box can still be a child of the page, so visibility decides whether it counts;
    // otherwise the text of an earlier answer could satisfy a later wait.
    QList<DlgNetworkMessageBox *> boxes;
    for (auto *box : page->findChildren<DlgNetworkMessageBox *>())
        if (box->isVisible())
            boxes << box;
    return boxes;
}

// The text must stand within a single label, in the same case; text split over two labels is not
// found.
bool boxSays(DlgNetworkMessageBox *box, const QString &text)
{
    for (auto *label : box->findChildren<QLabel *>())
        if (label->text().contains(text))
            return true;
    return false;
}

// A visible box of the page says text.
bool pageBoxSays(QWidget *page, const QString &text)
{
    for (auto *box : visibleBoxes(page))
        if (boxSays(box, text))
            return true;
    return false;
}

// The list is collected before the first close, so a box that goes away does not disturb the loop.
// Call it between two checks that expect the same text, or the old box answers for the new one.
void closeBoxes(QWidget *page)
{
    for (auto *box : visibleBoxes(page))
        box->close();
}

// Builds a reply with one version on offer. Each %1 is filled, so "99.0.0" lands in the version
// and in both download addresses. The country is the one this machine reports, so the reply does
// not depend on where the tests run.
QByteArray entry(const QString &version)
{
    return QStringLiteral(R"([{"version":"%1","country":"%2","download_global":"https://g/%1.zip",)"
                          R"("download_ftp":"https://f/%1.zip","description":"notes"}])")
        .arg(version, getSystemCountryCode())
        .toUtf8();
}

// Answers the modal dialog of type T, once it is shown, with done(result).
template <class T> void answerModal(int result, std::function<void(T *)> inspect = {})
{
    // Call this before the action that opens the dialog: a modal dialog holds up its caller, and
    // only a timer running in the dialog's own event loop can still reach it. The timer belongs to
    // the application because this function returns long before it fires.
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    // Result and inspector are captured by copy since the parameters are gone by the first tick.
    // Whatever the inspector itself captured by reference must live until the dialog has been
    // answered.
    QObject::connect(timer, &QTimer::timeout, [timer, result, inspect]() {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<T *>(w); dialog && dialog->isVisible()) {
                // Stopped before the inspector runs, so that one call answers one dialog even if
                // the inspector handles events. The deletion is deferred because this code runs
                // inside the timer's own signal.
                timer->stop();
                timer->deleteLater();
                // The inspector sees the dialog while it is still open; done() closes it and hands
                // the result to the waiting caller.
                if (inspect)
                    inspect(dialog);
                dialog->done(result);
                return;
            }
        }
    });
    timer->start();
}

// Each test gets its own server and link recorder and starts online, with no update on offer,
// language 0 and consent off. The environment and the setting manager are shared by the whole
// process, so SetUp writes these values anew instead of relying on what the test before left.
class SettingsPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoopbackHttpServer::Route ok;
        ok.body = "ok";
        // These two routes let the reachability probes succeed; the update service has its own
        // reply, "[]", which offers nothing.
        server.setRoute("/", ok);
        server.setRoute("/api/v2/wyb/version/", ok);
        server.setSoftwareInfoReply("[]");
        setOnline(true);
        // Asserted because with a refused address the update queries would not reach this server,
        // and the tests that count or shape them would mean nothing.
        ASSERT_TRUE(Corvane::ServiceConfig::setSoftwareInfoUrl(
            server.baseUrl() + "/software/software_api.php"));
        CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(0);
        CommonSettingManager::getInstance()->updateAgreeUecImprovement(false);
    }
    // The server is destroyed right after this, so its address must not stay behind in the
    // environment for the next test.
    void TearDown() override
    {
        qunsetenv("TAVRIN_PROBE_URL");
        qunsetenv("TAVRIN_API_URL");
        Corvane::ServiceConfig::reload();
    }

    // Can be called in the middle of a test, since a later check has to see the change. It moves
    // only the two probe addresses; the address of the update service stays as SetUp set it.
    void setOnline(bool online)
    {
        // Offline: both probes go to a port nobody listens on.
        const QString base = online ? server.baseUrl() : QStringLiteral("http://127.0.0.1:1");
        qputenv("TAVRIN_PROBE_URL", base.toUtf8());
        qputenv("TAVRIN_API_URL", base.toUtf8());
    }

    // A null key means "use the simulated device of this model"; any other key, even an empty one,
    // is passed on as given. The page has no parent, so the caller owns it. The result is null if
    // the factory returns nothing or a widget of another class, hence the null checks in the
    // tests.
    std::unique_ptr<SettingsPageCore> makePage(CORV_DEVICE_TYPE type, QString key = {})
    {
        PageArgs args;
        args.deviceKey = key.isNull() ? keyOf(type) : key;
        QWidget *page = PageFactory::instance().create(type, PageRole::Settings, nullptr, args);
        return std::unique_ptr<SettingsPageCore>(qobject_cast<SettingsPageCore *>(page));
    }

    // Adds one for each matching request since the server started or was last cleared; probe
    // requests have other paths and do not count.
    int softwareInfoQueries() const
    {
        int n = 0;
        for (const auto &request : server.requests())
            n += request.path == "/software/software_api.php";
        return n;
    }

    // No page is handed this object; its presence during the test is enough for the opened links
    // to be recorded.
    RecordingUrlOpener opener;
    LoopbackHttpServer server;
};

TEST(SettingsTextForms, FirmwareVersionForms)
{
    // A null pointer means that the form is not checked for that input. "1.05" shows the
    // difference: dotted splits the digits into "1.0.5", zeroDotted puts "0." in front, and
    // twoPart drops the leading zero of the second part to give "1.5".
    const struct
    {
        const char *in;
        const char *dotted, *zeroDotted, *twoPart, *query;
    } cases[] = {
        { "1.05", "1.0.5", "0.1.0.5", "1.5", "1.05" },
        { "2.10", "2.1.0", "0.2.1.0", "2.10", "2.10" },
        { "12.34", "1.2.3.4", "0.1.2.3.4", "12.34", "12.34" },
        { "1.05.3", "1.0.5.3", "0.1.0.5.3", "1.5", "1.05.3" },
        { "", "", "0.", "", "" },
        { "7", "7", "0.7", "7", "7" },
        { "1.0.0.5 (2.1 / 3 / 4)", nullptr, nullptr, nullptr, "1.0.0.5" },
        { "(1.2)", nullptr, nullptr, nullptr, "" },
        { "2. 1.0", nullptr, nullptr, nullptr, "2.1.0" },
    };
    // Edge cases to keep: empty input still gives "0." in the zero form, "2.10" keeps its final
    // zero in two parts, and a third part, as in "1.05.3", is dropped there.
    for (const auto &c : cases) {
        const QString in = QString::fromLatin1(c.in);
        if (c.dotted) {
            EXPECT_EQ(SettingsPageCore::dottedForm(in), c.dotted) << c.in;
        }
        if (c.zeroDotted) {
            EXPECT_EQ(SettingsPageCore::zeroDottedForm(in), c.zeroDotted) << c.in;
        }
        if (c.twoPart) {
            EXPECT_EQ(SettingsPageCore::twoPartForm(in), c.twoPart) << c.in;
        }
        EXPECT_EQ(SettingsPageCore::normalisedQueryVersion(in), c.query) << c.in;
    }
    EXPECT_EQ(SettingsPageCore::languageAnalyticsName(4), QString::fromUtf8("德文"));
    EXPECT_EQ(SettingsPageCore::languageAnalyticsName(2), QString::fromUtf8("日本語（日本）"));
    EXPECT_EQ(SettingsPageCore::languageAnalyticsName(12), "English");
    // An index below zero must fall back to English and not be used for a lookup.
    EXPECT_EQ(SettingsPageCore::languageAnalyticsName(-1), "English");
}

// The controller's versions of a page's device, as the page reads them.
QStringList controllerVersions(const QString &productId, const QString &key)
{
    QString id = productId;
    // Without a controller the list stays empty, which the caller notices by asserting four
    // entries.
    auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(id, key, {});
    QStringList out;
    if (!controller)
        return out;
    WYBSDK::WybString ap, main, sub, third;
    controller->getAPVersion(ap);
    controller->getMainVersion(main);
    controller->getSubVersion(sub);
    controller->getThirdVersion(third);
    // A version the controller does not give becomes an empty string and is not skipped, so the
    // positions stay fixed: AP 0, main 1, sub 2, third 3.
    for (auto *s : { &ap, &main, &sub, &third })
        out << QString::fromUtf8(s->getString() ? s->getString() : "");
    return out;
}

TEST_F(SettingsPagesTest, EveryRowBuildsItsForm)
{
    using F = SettingsRow::Form;
    const struct
    {
        CORV_DEVICE_TYPE type;
        const char *className;
        F form;
        int minimumHeight;
        // Firmware label: "ctl:<pattern>" fills the pattern from the controller's AP, main, sub
        // and third versions; otherwise the literal label text and version member.
        const char *label;
        const char *version;
    } cases[] = {
        { CORV_DEVICE_NEVORN, "WidgetNevornSettings", F::V3, 850, "ctl:%1 (%2 / %3 / %4)", "" },
        { CORV_DEVICE_MEDORNG2, "WidgetMedornG2Settings", F::V3, 870, "ctl:%1 (%3)", "" },
        { CORV_DEVICE_BELORN, "WidgetBelornSettings", F::V1, 760, "ctl:%1 (%2)", "" },
        { CORV_DEVICE_LODASK, "WidgetLodaskSettings", F::V1, 760, "ctl:%1", "" },
        { CORV_DEVICE_HILORN, "WidgetHilornSettings", F::V1, 740, "ctl:%1 (%2)", "" },
        { CORV_DEVICE_HOLESK, "WidgetHoleskSettings", F::V1, 740, "ctl:%1", "" },
        { CORV_DEVICE_FENESK, "WidgetFeneskSettings", F::V1, 740, "1.0.5", "1.05" },
        { CORV_DEVICE_VARONDG2, "WidgetVarondG2Settings", F::V1, 740, "1.5", "1.5" },
        { CORV_DEVICE_DARRESK, "WidgetDarreskSettings", F::V2, 700, "0.1.0.5", "0.1.0.5" },
        { CORV_DEVICE_BOLESK, "WidgetBoleskSettings", F::V2, 700, "0.1.0.5", "0.1.0.5" },
        { CORV_DEVICE_DARRESKR, "WidgetDarreskRSettings", F::V2, 700, "1.0.5", "1.0.5" },
        { CORV_DEVICE_DARRESKL, "WidgetDarreskLSettings", F::V2, 700, "1.0.5", "1.0.5" },
        { CORV_DEVICE_MIRRESK, "WidgetMirreskSettings", F::V2, 700, "ctl:%1", "" },
        { CORV_DEVICE_VAROND, "WidgetVarondSettings", F::V2, 700, "0.1.0.5", "0.1.0.5" },
        { CORV_DEVICE_TISOND, "WidgetTisondSettings", F::V2, 700, "0.1.0.5", "0.1.0.5" },
        { CORV_DEVICE_DAVORNPRO, "WidgetDavornPROSettings", F::V4, 630, "ctl:%1", "" },
        { CORV_DEVICE_DAVORN, "WidgetDavornSettings", F::V4, 630, "ctl:%1", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.className);
        // Without this check a model missing from the scenario would be built with an empty key,
        // and the failures below would not point to the cause.
        const QString key = keyOf(c.type);
        ASSERT_FALSE(key.isEmpty()) << "no simulated device";
        EXPECT_EQ(PageFactory::instance().className(c.type, PageRole::Settings), c.className);
        auto page = makePage(c.type);
        ASSERT_NE(page, nullptr);
        // Compares the class of the object actually built, while the line with PageFactory
        // compares the name in its registry; the two could drift apart.
        EXPECT_STREQ(page->metaObject()->className(), c.className);
        EXPECT_EQ(page->objectName(), c.className);
        EXPECT_EQ(page->row().form, c.form);
        EXPECT_EQ(page->size(), QSize(614, 530));
        ASSERT_TRUE(page->isComplete());

        auto *contents = child(page.get(), "scrollAreaWidgetContents");
        ASSERT_NE(contents, nullptr);
        EXPECT_EQ(contents->minimumHeight(), c.minimumHeight);
        const SettingsGeometry &g = page->row().geometry;
        auto *hardware = child(page.get(), "widgetHardwareInfo");
        // A complete page has its sections moved up by shiftUp, so each expected position is the
        // row's value less that shift. The hardware section is 81 high in V2, the form without an
        // update button, and 115 in the others.
        EXPECT_EQ(hardware->geometry(),
            QRect(0, g.hardwareY - g.shiftUp, 566, c.form == F::V2 ? 81 : 115));
        EXPECT_EQ(child(page.get(), "widgetHelp")->y(), g.helpY - g.shiftUp);
        EXPECT_EQ(child(page.get(), "labelCopyRight")->y(), g.copyrightY - g.shiftUp);
        EXPECT_EQ(child(page.get(), "widgetTrouble") != nullptr, c.form == F::V3);
        auto *software = child(page.get(), "widgetSoftware");
        // Only direct children count here: V4 is recognised by a version label placed straight
        // into the section, where the other forms have widgetSoftwareItem.
        EXPECT_EQ(software->findChild<QLabel *>("labelSoftwareVersion", Qt::FindDirectChildrenOnly)
                != nullptr,
            c.form == F::V4);
        EXPECT_EQ(child(page.get(), "widgetSoftwareItem") != nullptr, c.form != F::V4);

        const QString model = QString::fromLatin1(page->row().model);
        // The button's name contains the row's model, for example "btnNevornFWUpdate", so a wrong
        // model in the row shows up here as a missing button.
        auto *button = child<QPushButton>(page.get(), ("btn" + model + "FWUpdate").toLatin1());
        EXPECT_EQ(button != nullptr, c.form != F::V2);
        EXPECT_EQ(child(page.get(), "imgUpdateFWTip") != nullptr, c.form != F::V2);
        if (button) {
            EXPECT_EQ(button->text(), "Check for Updates");
        }
        EXPECT_EQ(child<QLabel>(page.get(), "label_20")->text(), "Software");

        const QString shown = child<QLabel>(page.get(), "lblFwVersion")->text();
        QString label = QString::fromUtf8(c.label);
        QString version = QString::fromUtf8(c.version);
        // The expected text is put together from what the controller reports now, so the table
        // needs no fixed numbers. With versions a, b, c and d the pattern "%1 (%3)" becomes "a
        // (c)".
        if (label.startsWith("ctl:")) {
            const QStringList v = controllerVersions(page->row().productId, key);
            ASSERT_EQ(v.size(), 4);
            label = label.mid(4);
            // "%%1" with the argument 1 yields the text "%1", the placeholder to look for.
            // Placeholders that a pattern lacks are simply not found.
            for (int i = 0; i < 4; ++i)
                label.replace(QStringLiteral("%%1").arg(i + 1), v.at(i));
            // The label may show up to four versions, but the page's own firmware version is the
            // AP version alone, without spaces in form V4.
            version = v.at(0);
            if (c.form == F::V4)
                version.remove(' ');
        }
        EXPECT_EQ(shown, label);
        EXPECT_EQ(page->firmwareVersion(), version);
    }
}

TEST_F(SettingsPagesTest, FaqHintSitsWhereEachPagePlacesIt)
{
    // The Jasorn page's hint spans its whole help section; the other pages indent it under the
    // section title. Every registered settings page must be in the table.
    const QRect indented(24, 28, 542, 51);
    const struct
    {
        QRect hint;
        std::vector<CORV_DEVICE_TYPE> types;
    } groups[] = {
        { QRect(0, 28, 566, 51), { CORV_DEVICE_JASORN } },
        { indented, { CORV_DEVICE_KELORN, CORV_DEVICE_KELORNV2 } },
        { indented,
            { CORV_DEVICE_NEVORNG2, CORV_DEVICE_LAMORN, CORV_DEVICE_LODASKG2, CORV_DEVICE_NEVORNPRO,
                CORV_DEVICE_BELORNG2, CORV_DEVICE_YADORN } },
        { indented,
            { CORV_DEVICE_VILORN, CORV_DEVICE_SITORN, CORV_DEVICE_RALORNDUO1,
                CORV_DEVICE_RALORNDUO2, CORV_DEVICE_TEVORN } },
        { indented,
            { CORV_DEVICE_NEVORN, CORV_DEVICE_MEDORNG2, CORV_DEVICE_BELORN, CORV_DEVICE_LODASK,
                CORV_DEVICE_HILORN, CORV_DEVICE_HOLESK, CORV_DEVICE_FENESK, CORV_DEVICE_VARONDG2,
                CORV_DEVICE_DARRESK, CORV_DEVICE_BOLESK, CORV_DEVICE_DARRESKR, CORV_DEVICE_DARRESKL,
                CORV_DEVICE_MIRRESK, CORV_DEVICE_VAROND, CORV_DEVICE_TISOND, CORV_DEVICE_DAVORNPRO,
                CORV_DEVICE_DAVORN } },
    };
    std::set<int> checked;
    for (const auto &group : groups) {
        for (CORV_DEVICE_TYPE type : group.types) {
            const std::string name
                = PageFactory::instance().className(type, PageRole::Settings).toStdString();
            // The unknown key builds each page without a device, so models that the scenario does
            // not contain can be checked too.
            auto page = makePage(type, QStringLiteral("no-such-device"));
            ASSERT_NE(page, nullptr) << type;
            auto *hint = child<QLabel>(page.get(), "label_28");
            ASSERT_NE(hint, nullptr) << name;
            EXPECT_EQ(hint->parentWidget(), child(page.get(), "widgetHelp")) << name;
            EXPECT_EQ(hint->geometry(), group.hint) << name;
            // Remembers which models the table covered, for the completeness check below.
            checked.insert(type);
        }
    }
    // Walks through the whole range of model numbers and not the table, so a newly registered
    // settings page fails here until it is added to a group.
    for (int t = 0; t < CORV_DEVICE_COUNT; ++t) {
        EXPECT_TRUE(!PageFactory::instance().has(t, PageRole::Settings) || checked.count(t))
            << PageFactory::instance().className(t, PageRole::Settings).toStdString()
            << " is missing from the table";
    }
}

TEST_F(SettingsPagesTest, PageWithoutControllerKeepsItsBareForm)
{
    // One page of form V3 and one of form V4, the forms with the most differences between them.
    for (CORV_DEVICE_TYPE type : { CORV_DEVICE_NEVORN, CORV_DEVICE_DAVORN }) {
        auto page = makePage(type, QStringLiteral("no-such-device"));
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isComplete());
        // The check object does not exist on an incomplete page, so code that uses firmwareCheck()
        // must test isComplete() or the pointer first.
        EXPECT_EQ(page->firmwareCheck(), nullptr);
        EXPECT_TRUE(child<QLabel>(page.get(), "lblFwVersion")->text().isEmpty());
        // The form as built: markers visible, sections where the form put them.
        page->show();
        // isVisible() is true only when all parents are shown too, which is why the page is shown
        // first.
        EXPECT_TRUE(child(page.get(), "imgUpdateFWTip")->isVisible());
        // No shiftUp here: the move belongs to the completion of the page, which a bare page does
        // not reach.
        EXPECT_EQ(child(page.get(), "widgetHardwareInfo")->y(), page->row().geometry.hardwareY);
        EXPECT_EQ(child<QComboBox>(page.get(), "cbSoftwareLanguage")->currentIndex(), 0);
        // The firmware button does nothing; the actions connected by name still work.
        QTest::mouseClick(child<QPushButton>(page.get(),
                              ("btn" + QString(page->row().model) + "FWUpdate").toLatin1()),
            Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(page.get(), "btnFAQ"), Qt::LeftButton);
        // One link after two clicks: the FAQ button opened it and the firmware button opened none.
        // The record is cleared so that the second page is counted from zero as well.
        EXPECT_EQ(opener.calls().size(), 1);
        opener.clear();
    }
    // Read before the next page is built, so the zero speaks for the two bare pages alone.
    EXPECT_EQ(softwareInfoQueries(), 0);

    // A page whose constructor does not test the controller reads nothing through a null one.
    auto mirresk = makePage(CORV_DEVICE_MIRRESK, QStringLiteral("no-such-device"));
    // This page counts as complete although it has no controller, so isComplete() does not prove
    // that there is one.
    ASSERT_TRUE(mirresk->isComplete());
    EXPECT_TRUE(mirresk->firmwareVersion().isEmpty());
    EXPECT_TRUE(child<QLabel>(mirresk.get(), "lblFwVersion")->text().isEmpty());
}

// Building a page handles no event (a screen reader's request, a device's removal): they wait
// until the page stands. Its automatic check answers afterwards and tells an offline user so.
TEST_F(SettingsPagesTest, BuildingAPageHandlesNoEventAndItsCheckAnswersAfter)
{
    setOnline(false);
    int handled = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&handled] { ++handled; });
    // A timer with interval 0 fires on every pass of the event loop, so a single nested loop or
    // processEvents call in the constructor would raise the counter.
    tick.start(0);
    auto page = makePage(CORV_DEVICE_NEVORN);
    // Copied before anything else can run the event loop, so the value covers the building of the
    // page and nothing later.
    const int handledWhileBuilt = handled;
    tick.stop();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(handledWhileBuilt, 0) << "events were handled while the page was built";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageBoxSays(page.get(), "Network connection error"); }, 20000));
}

TEST_F(SettingsPagesTest, FirmwareCheckMarksAndOffersNewerFirmware)
{
    // The reply has to be in place before the page is made, because the automatic check starts
    // without any action by the test.
    server.setSoftwareInfoReply(entry("99.0.0.0"));
    auto page = makePage(CORV_DEVICE_NEVORN);
    ASSERT_NE(page, nullptr);
    // Connecting after the construction misses nothing, since the check answers only once the
    // event loop runs.
    QSignalSpy tips(page.get(), &SettingsPageCore::notifyUpgradeTip);
    page->show();
    auto *marker = child<QLabel>(page.get(), "imgUpdateFWTip");
    auto *button = child<QPushButton>(page.get(), "btnNevornFWUpdate");

    // The automatic check: marker and bar hint, no dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->firmwareCheck()->hasNewVersion(); }, 20000));
    ASSERT_FALSE(tips.isEmpty());
    EXPECT_TRUE(tips.last().at(0).toBool());
    EXPECT_TRUE(marker->isVisible());
    EXPECT_TRUE(page->findChildren<DlgNewVersionMessageBox *>().isEmpty());

    // The user's check offers the version; declining leaves the marker.
    QString offered;
    // The result 0 is QDialog::Rejected, the user's "no". The collected label texts also serve as
    // the sign that the dialog has appeared.
    answerModal<DlgNewVersionMessageBox>(0, [&](DlgNewVersionMessageBox *box) {
        for (auto *label : box->findChildren<QLabel *>())
            offered += label->text();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }, 20000));
    EXPECT_TRUE(offered.contains("99.0.0.0")) << offered.toStdString();
    // Gives the code that follows the dialog time to finish, so that a marker wrongly hidden after
    // declining would be noticed.
    QTest::qWait(50);
    EXPECT_TRUE(marker->isVisible());

    // Same version: the latest-version box, marker hidden, hint withdrawn.
    server.setSoftwareInfoReply("[]");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageBoxSays(page.get(), "You already have the latest version."); }, 20000));
    EXPECT_FALSE(marker->isVisible());
    EXPECT_FALSE(page->firmwareCheck()->hasNewVersion());
    closeBoxes(page.get());

    // Offline: the no-network box and no query.
    setOnline(false);
    // Earlier checks have already sent queries. The update service can still be reached at its old
    // address, so a count of zero below shows that the failed probe stopped the check before it
    // asked.
    server.clearRequests();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageBoxSays(page.get(), "Network connection error"); }, 20000));
    EXPECT_EQ(softwareInfoQueries(), 0);
}

TEST_F(SettingsPagesTest, BarHintOwedByOneSourceOutlastsTheOthersNegativeAnswers)
{
    auto page = makePage(CORV_DEVICE_NEVORN);
    ASSERT_NE(page, nullptr);
    auto *panel = page->findChild<WidgetSoftwareUpgrade *>();
    ASSERT_NE(panel, nullptr);
    // Created before the event loop runs for the first time, as otherwise the automatic answer
    // could be missed and the wait below would time out.
    QSignalSpy answered(page->firmwareCheck(), &UpdateCheckFlow::newVersionChanged);
    // The panel's own silent checks of the two products the service knows (the application and
    // the plug-in centre; the third is answered while the page is built) take back any hint
    // when they answer: the test starts once they have, however long that takes.
    QSignalSpy panelAnswers(panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip);
    ASSERT_TRUE(answered.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelAnswers.size() >= 2; }, 20000))
        << panelAnswers.size();
    // Leaves room for an unexpected third answer, which the exact count then catches; a late one
    // would upset the numbers below.
    QTest::qWait(100);
    ASSERT_EQ(panelAnswers.size(), 2);
    // Starts empty after the automatic answers, so the steps can be counted: 1 when the panel
    // reports a hint, 2 when the firmware finds a version, 3 when the panel withdraws.
    QSignalSpy tips(page.get(), &SettingsPageCore::notifyUpgradeTip);
    auto *button = child<QPushButton>(page.get(), "btnNevornFWUpdate");

    // The panel owes a hint: the firmware's "latest version" answer leaves it on.
    emit panel->notifySettingUpgradeTip(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageBoxSays(page.get(), "You already have the latest version."); }, 20000));
    closeBoxes(page.get());
    // Still one: the firmware's negative answer sent no signal, because the panel's hint is not
    // the firmware's to take back.
    EXPECT_EQ(tips.size(), 1);
    EXPECT_TRUE(page->hasUpgradeTip());

    // The panel takes its hint back even though the firmware found a newer version before.
    server.setSoftwareInfoReply(entry("99.0.0.0"));
    answerModal<DlgNewVersionMessageBox>(0);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tips.size() == 2; }, 20000));
    EXPECT_TRUE(tips.last().at(0).toBool());
    // The emit runs the connected slots at once, so the count can be checked without waiting. The
    // panel's "no" clears the hint whoever raised it, unlike the firmware's "no" above.
    emit panel->notifySettingUpgradeTip(false);
    ASSERT_EQ(tips.size(), 3);
    EXPECT_FALSE(tips.last().at(0).toBool());
    EXPECT_FALSE(page->hasUpgradeTip());
}

TEST_F(SettingsPagesTest, UserCheckAfterAFailedAutomaticCheckIsNotSilent)
{
    server.setSoftwareInfoReply("", 500); // the automatic query fails
    auto page = makePage(CORV_DEVICE_HOLESK);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(server.waitForRequests(1, 20000));
    // The request has arrived but its error reply still has to be handled by the page; only then
    // is the automatic check over and the click starts a new one.
    QTest::qWait(200);

    server.setSoftwareInfoReply("[]");
    // The automatic check keeps quiet about its failure. That quiet mode must not stick to the
    // next check, or the user would click and see nothing.
    QTest::mouseClick(child<QPushButton>(page.get(), "btnHoleskFWUpdate"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageBoxSays(page.get(), "You already have the latest version."); }, 20000));
}

TEST_F(SettingsPagesTest, PageDeletedWhileItsDialogRunsGoesQuietly)
{
    server.setSoftwareInfoReply(entry("99.0.0.0"));
    auto page = makePage(CORV_DEVICE_BELORN);
    ASSERT_NE(page, nullptr);
    // The card's own check has found the offer. (Not the page's hint: the update panel's silent
    // checks may take it back, earlier or later depending on which answers first.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->firmwareCheck()->hasNewVersion(); }, 20000));
    // The QPointer becomes null when the page is destroyed, which makes the deletion visible to
    // the test without touching the page.
    QPointer<SettingsPageCore> watched = page.get();
    // Ownership has to leave the unique_ptr, since deleteLater below destroys the page and a
    // second delete would follow at the end of the test.
    SettingsPageCore *raw = page.release();
    // When the offer shows, the window drops the page (a device switch) under the dialog.
    bool seen = false;
    // The deletion is carried out once control is back in an event loop, while the click that
    // opened the dialog may not have returned yet. Code after the dialog must therefore not count
    // on the page still being there.
    answerModal<DlgNewVersionMessageBox>(0, [&](DlgNewVersionMessageBox *) {
        seen = true;
        raw->deleteLater();
    });
    QTest::mouseClick(child<QPushButton>(raw, "btnBelornFWUpdate"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 20000));
    // Shows that the page went while the offer was open and not by some other way.
    EXPECT_TRUE(seen);
}

TEST_F(SettingsPagesTest, DavornApplicationCheck)
{
    server.setSoftwareInfoReply(entry("99.0.0"));
    auto page = makePage(CORV_DEVICE_DAVORNPRO);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isComplete());
    page->show();
    EXPECT_EQ(child<QLabel>(page.get(), "labelSoftwareVersion")->text(), "v4.1.17");
    auto *appMarker = child<QLabel>(page.get(), "imgUpdateAppTip");
    // Unlike the firmware marker elsewhere, this one belongs to the application's own version, and
    // the page's hint has to follow it too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return appMarker->isVisible(); }, 20000));
    EXPECT_TRUE(page->hasUpgradeTip());

    server.setSoftwareInfoReply("[]");
    // The same button must take the marker back when the service no longer offers anything, and,
    // in the last part, report a missing network.
    QTest::mouseClick(child<QPushButton>(page.get(), "btnSoftwareUpdate"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageBoxSays(page.get(), "You already have the latest version."); }, 20000));
    EXPECT_FALSE(appMarker->isVisible());
    closeBoxes(page.get());

    setOnline(false);
    QTest::mouseClick(child<QPushButton>(page.get(), "btnSoftwareUpdate"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageBoxSays(page.get(), "Network connection error"); }, 20000));
}

TEST_F(SettingsPagesTest, LanguageChangeGoesThroughTheQueuedSlotAndPersists)
{
    // Stored before the page is built, because the page selects the stored language while it is
    // being made. Index 7 is the entry "français".
    CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(7);
    auto page = makePage(CORV_DEVICE_LODASK);
    ASSERT_NE(page, nullptr);
    auto *combo = child<QComboBox>(page.get(), "cbSoftwareLanguage");
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("français"));
    QSignalSpy translate(page.get(), &SettingsPageCore::notifyTranslateUpdate);
    // The slot is queued, so a change caused by the preselection would arrive only after the event
    // loop has run.
    QTest::qWait(50);
    EXPECT_EQ(translate.size(), 0); // preselecting the stored language stores nothing

    // The window re-translates the page inside the signal, as the main window does.
    const QString firmware = child<QLabel>(page.get(), "lblFwVersion")->text();
    // A direct connection, so the page is translated again while its own signal is still being
    // sent; this is the situation in which the combo box could trigger the slot a second time.
    QObject::connect(page.get(), &SettingsPageCore::notifyTranslateUpdate, page.get(),
        &SettingsPageCore::updateTranslate);
    // Traced: right after this line the signal count is 0 and the stored index 7; after the event
    // loop has run, the count is 1 and the stored index 4.
    combo->setCurrentIndex(4);
    EXPECT_EQ(translate.size(), 0); // queued
    EXPECT_EQ(CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex(), 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return translate.size() == 1; }, 5000));
    EXPECT_EQ(CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex(), 4);
    QTest::qWait(50);
    EXPECT_EQ(translate.size(), 1); // the retranslation did not come back to the slot
    EXPECT_EQ(combo->currentIndex(), 4);
    // The version is filled in at run time, so a new translation of the form's texts must leave it
    // alone.
    EXPECT_EQ(child<QLabel>(page.get(), "lblFwVersion")->text(), firmware);

    // The wheel never changes the language.
    QWheelEvent wheel(QPointF(10, 10), combo->mapToGlobal(QPoint(10, 10)), QPoint(),
        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A delta of -120 is one notch downwards and would move an ordinary combo box from 4 to 5.
    // sendEvent delivers at once, so no wait is needed.
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(combo->currentIndex(), 4);
}

TEST_F(SettingsPagesTest, ConsentBoxesWriteTheSetting)
{
    auto *settings = CommonSettingManager::getInstance();
    auto page = makePage(CORV_DEVICE_DARRESK);
    ASSERT_NE(page, nullptr);
    page->show();
    auto *agree = child<QCheckBox>(page.get(), "cbAgreeUecImprovement");
    EXPECT_FALSE(agree->isChecked());
    // Clicks near the left edge at half height, where the tick box is; the centre of a wide check
    // box can lie beyond the part that reacts to the mouse.
    QTest::mouseClick(agree, Qt::LeftButton, {}, QPoint(10, agree->height() / 2));
    EXPECT_TRUE(settings->getAgreeUecImprovement());
    QTest::mouseClick(agree, Qt::LeftButton, {}, QPoint(10, agree->height() / 2));
    EXPECT_FALSE(settings->getAgreeUecImprovement());

    // The window's first-run consent box stores the choice; the page then shows it.
    DlgUEImproveMessageBox box;
    box.show();
    auto *boxAgree = box.findChild<QCheckBox *>();
    ASSERT_NE(boxAgree, nullptr);
    // The box may come up already ticked, and a click would then take the consent away, so it is
    // clicked only when needed.
    if (!boxAgree->isChecked())
        QTest::mouseClick(boxAgree, Qt::LeftButton, {}, QPoint(10, boxAgree->height() / 2));
    EXPECT_TRUE(settings->getAgreeUecImprovement());
    // The open page does not learn of the change through the stored setting by itself here; this
    // call makes it read the value again.
    page->updateUEImprovement();
    EXPECT_TRUE(agree->isChecked());
}

TEST_F(SettingsPagesTest, HelpLinksAndFeedback)
{
    auto page = makePage(CORV_DEVICE_DARRESKR);
    ASSERT_NE(page, nullptr);
    page->show();
    QTest::mouseClick(child<QPushButton>(page.get(), "btnFAQ"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page.get(), "btnLearnMore"), Qt::LeftButton);
    ASSERT_EQ(opener.calls().size(), 2);
    // Only the scheme is checked, so the targets can change without breaking the test, as long as
    // they stay on https.
    for (const auto &call : opener.calls())
        EXPECT_TRUE(call.target.startsWith("https://")) << call.target.toStdString();

    QTest::mouseClick(child<QPushButton>(page.get(), "btnFeedback"), Qt::LeftButton);
    // The click has already returned while the form is still on screen, so the form must not block
    // its caller. The newest dialog stands last among the children.
    const auto forms = page->findChildren<QDialog *>();
    ASSERT_FALSE(forms.isEmpty());
    EXPECT_TRUE(forms.last()->isVisible());
}

TEST_F(SettingsPagesTest, DavornReReadStopsAfterItsBound)
{
    // A DavornPRO version containing "0.0.0" is not usable: the page re-reads it.
    auto page = makePage(CORV_DEVICE_DAVORNPRO);
    ASSERT_NE(page, nullptr);
    // An empty version counts as unusable too. With a usable one there is nothing to read again,
    // and the test is skipped, not passed.
    if (!page->firmwareVersion().isEmpty()
        && !page->firmwareVersion().contains(QLatin1String("0.0.0")))
        GTEST_SKIP() << "the simulated card reports a usable version";
    EXPECT_TRUE(page->isReReading());
    // The limit must be longer than all attempts together; raise it if the page is made to try
    // more often or more slowly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isReReading(); }, 60000));
}

} // namespace

namespace {

// Clicks the HDMI compatibility button and returns what the reminder box said (empty: none).
QString reminderOnVideoSetting(QWidget *page)
{
    QString said;
    // A local timer is enough, as click() returns only after the box has been closed. Without a
    // box it returns straight away, the timer ends with the function and the result stays empty.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The cast leaves dialogs of other classes unanswered, so only the reminder itself is read
        // and closed.
        if (auto *box = qobject_cast<DlgTipMessageBox *>(QApplication::activeModalWidget())) {
            for (auto *label : box->findChildren<QLabel *>())
                said += label->text();
            // Ends the box's event loop so that click() can return. Label texts are joined without
            // a separator, so callers search for a part of the text.
            box->reject();
        }
    });
    // Must run before the click, because nothing after the click is reached while the box is open.
    answer.start(10);
    page->findChild<QPushButton *>("btnVideoSetting")->click();
    return said;
}

} // namespace

TEST_F(SettingsPagesTest, HdmiCompatibilityWaitsForTheRecordingProgramsToClose)
{
    // Declared before the pages and used by both; the pages react to programs started or stopped
    // here later, so the list is read at each click and not kept from the building of the page.
    FakeProcessList running;
    auto nevorn = makePage(CORV_DEVICE_NEVORN);
    auto medorn = makePage(CORV_DEVICE_MEDORNG2);
    ASSERT_TRUE(nevorn && medorn);
    const qint64 express = running.start({ "Telvaro Express" });
    EXPECT_TRUE(reminderOnVideoSetting(nevorn.get()).contains("Telvaro Express"));
    // The first program has to go before the next step, so that the second reminder can name only
    // the second one.
    running.stop(express);
    running.start({ "Ostrelle" });
    EXPECT_TRUE(reminderOnVideoSetting(medorn.get()).contains("Ostrelle"));
    // Now two programs run at once. The reminder names the one started last here and leaves out
    // the other, so a user with both open is told of one at a time.
    running.start({ "Telvaro 4" });
    const QString said = reminderOnVideoSetting(medorn.get());
    EXPECT_TRUE(said.contains("Telvaro 4")) << said.toStdString();
    EXPECT_FALSE(said.contains("Ostrelle"));
}
