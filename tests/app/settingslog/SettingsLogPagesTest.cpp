// The recording and PCIe settings pages on the simulator with the all-models scenario.
#include "SimSdk.h"

#include "ScopedTimeScale.h"

#include "catalog/PageFactory.h"
#include "dialogs/DlgTipMessageBox.h"
#include "pages/settingslog/WidgetJasornSettings.h"
#include "pages/settingslog/WidgetNevornG2Settings.h"
#include "pages/settingslog/WidgetRalornDUO1Settings.h"
#include "pages/settingslog/WidgetRalornDUO2Settings.h"
#include "pages/settingslog/WidgetTevornSettings.h"
#include "pages/settingslog/WidgetYadornSettings.h"
#include "services/settings/CommonSettingManager.h"
#include "sim/SimDebugPorts.h"
#include "wybplatform/SerialPortCatalog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

using wyb::platform::sim::SimDebugPorts;

::testing::Environment *const kSdk
    = ::testing::AddGlobalTestEnvironment(new apptest::SimSdkEnvironment);

// Closes every modal box as it comes up, after letting `look` see it.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(std::function<void(QWidget *)> look = {})
        : m_look(std::move(look))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A look may wait for the modal, turning the event loop that fires this timer.
            if (m_looking)
                return;
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_looking = true;
                if (m_look)
                    m_look(modal);
                m_looking = false;
                modal->close();
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    std::function<void(QWidget *)> m_look;
    bool m_looking = false;
};

QString keyOf(const char *hardwareId)
{
    return UtilityToolSdkManager::getInstance()->getDeviceIdByPid(QLatin1String(hardwareId));
}

template <typename T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

TEST(SettingsLogPages, EveryRecordingAndPcieModelHasItsSettingsPage)
{
    const struct
    {
        CORV_DEVICE_TYPE type;
        const char *name;
    } pages[] = {
        { CORV_DEVICE_JASORN, "WidgetJasornSettings" },
        { CORV_DEVICE_KELORN, "WidgetKelornSettings" },
        { CORV_DEVICE_KELORNV2, "WidgetKelornV2Settings" },
        { CORV_DEVICE_NEVORNG2, "WidgetNevornG2Settings" },
        { CORV_DEVICE_LAMORN, "WidgetLamornSettings" },
        { CORV_DEVICE_LODASKG2, "WidgetLodaskG2Settings" },
        { CORV_DEVICE_NEVORNPRO, "WidgetNevornProSettings" },
        { CORV_DEVICE_BELORNG2, "WidgetBelornG2Settings" },
        { CORV_DEVICE_YADORN, "WidgetYadornSettings" },
        { CORV_DEVICE_VILORN, "WidgetVilornSettings" },
        { CORV_DEVICE_SITORN, "WidgetSitornSettings" },
        { CORV_DEVICE_RALORNDUO1, "WidgetRalornDUO1Settings" },
        { CORV_DEVICE_RALORNDUO2, "WidgetRalornDUO2Settings" },
        { CORV_DEVICE_TEVORN, "WidgetTevornSettings" },
    };
    for (const auto &p : pages) {
        QWidget parent;
        QWidget *page = PageFactory::instance().create(
            p.type, PageRole::Settings, &parent, PageArgs { QString(), QString() });
        ASSERT_NE(page, nullptr) << p.name;
        EXPECT_STREQ(page->metaObject()->className(), p.name);
    }
}

TEST(SettingsLogPages, FaqButtonSitsWhereEachPagePlacesIt)
{
    // Three pages let the button overlap the hint above it; the other three start below it.
    const struct
    {
        CORV_DEVICE_TYPE type;
        const char *name;
        int top;
    } pages[] = {
        { CORV_DEVICE_NEVORNG2, "WidgetNevornG2Settings", 70 },
        { CORV_DEVICE_LAMORN, "WidgetLamornSettings", 79 },
        { CORV_DEVICE_LODASKG2, "WidgetLodaskG2Settings", 70 },
        { CORV_DEVICE_NEVORNPRO, "WidgetNevornProSettings", 79 },
        { CORV_DEVICE_BELORNG2, "WidgetBelornG2Settings", 79 },
        { CORV_DEVICE_YADORN, "WidgetYadornSettings", 70 },
    };
    for (const auto &p : pages) {
        QWidget parent;
        QWidget *page = PageFactory::instance().create(
            p.type, PageRole::Settings, &parent, PageArgs { QString(), QString() });
        ASSERT_NE(page, nullptr) << p.name;
        EXPECT_STREQ(page->metaObject()->className(), p.name);
        auto *faq = child<QPushButton>(page, "btnFAQ");
        ASSERT_NE(faq, nullptr) << p.name;
        EXPECT_EQ(faq->geometry(), QRect(212, p.top, 142, 34)) << p.name;
    }
}

TEST(SettingsLogPages, NevornG2RecordsItsDebugPortThroughTheSdk)
{
    // A tenth of real time: the waits stay short while the firmware still writes its lines.
    const ScopedTimeScale scale(0.1);
    ModalAnswerer answerer;
    const QString key = keyOf("07ca2553");
    ASSERT_FALSE(key.isEmpty());
    QWidget parent;
    auto *page = new WidgetNevornG2Settings(&parent, key);
    QList<int> cdc;
    QObject::connect(
        page, &SettingsPageCore::notifyCdcState, [&](CORV_DEVICE_TYPE type, DEVICE_CDC_STATE s) {
            EXPECT_EQ(type, CORV_DEVICE_NEVORNG2);
            cdc << int(s);
        });
    ASSERT_TRUE(page->isComplete());
    parent.show();
    auto *control = page->recordingControl();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(child<QPushButton>(page, "btnStart")->isVisible());
    EXPECT_FALSE(child<QPushButton>(page, "btnStop")->isVisible());

    const auto card = apptest::simDevice(0x2553);
    ASSERT_TRUE(card);
    child<QPushButton>(page, "btnStart")->click();
    // The page looks for the port once, when its wait ends, while the simulated card relinks
    // on a thread of its own: holding the event loop until the card is back keeps the wait
    // from ending first, however late a busy machine runs the relink.
    ASSERT_TRUE(
        SimDebugPorts::shared().waitBackWithPorts(card->locationId(), std::chrono::seconds(30)));
    EXPECT_EQ(cdc, (QList<int> { 0 }));
    EXPECT_FALSE(child<QPushButton>(page, "btnFeedback")->isEnabled());
    // The card relinks with its port; after the wait the port opens and the log fills.
    QSignalSpy ended(control, &debuglog::DebugRecordingControl::waitEnded);
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_EQ(cdc, (QList<int> { 0, 1 }));
    ASSERT_TRUE(control->recorder().log().isOpen()) << "no debug port after the relink";
    const QString file = control->recorder().log().currentFile();
    EXPECT_TRUE(file.contains(QStringLiteral("/Tavrin/NevornG2_ttyACM")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file).size() > 200; }, 30000));

    child<QPushButton>(page, "btnStop")->click();
    EXPECT_EQ(cdc, (QList<int> { 0, 1, 2 }));
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_EQ(cdc, (QList<int> { 0, 1, 2, 3 }));
    EXPECT_TRUE(child<QWidget>(page, "widgetReport")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return SimDebugPorts::shared().ports().empty(); }, 30000));
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(SettingsLogPages, ThePcieCardsFindTheirDebugPortByProductIdAlone)
{
    // The PCIe cards' debug port qualifies whatever the platform names it; the USB cards' port
    // needs "tty" in its name.
    const struct
    {
        CORV_DEVICE_TYPE type;
        const char *hardwareId;
        int productId;
        bool anyName;
    } pages[] = {
        { CORV_DEVICE_VILORN, "vid_07ca&pid_0575", 0x0575, true },
        { CORV_DEVICE_SITORN, "vid_07ca&pid_0571", 0x0571, true },
        { CORV_DEVICE_NEVORNG2, "07ca2553", 0x2553, false },
        { CORV_DEVICE_KELORNV2, "07ca1531", 0x1531, false },
        { CORV_DEVICE_JASORN, "07ca1515", 0x1515, false },
    };
    ModalAnswerer answerer;
    for (const auto &p : pages) {
        SCOPED_TRACE(p.hardwareId);
        const QString key = keyOf(p.hardwareId);
        ASSERT_FALSE(key.isEmpty());
        QWidget parent;
        auto *page = qobject_cast<RecordingSettingsPage *>(PageFactory::instance().create(
            p.type, PageRole::Settings, &parent, PageArgs { key, QString() }));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->recordingControl(), nullptr);
        const auto &recorder = page->recordingControl()->recorder();
        wyb::platform::SerialPortInfo port;
        port.productId = p.productId;
        port.serial = recorder.cardSerial().toStdString();
        port.name = "ttyACM3";
        EXPECT_EQ(recorder.portIndexOf(port), 0);
        port.name = "cu.usbmodem3";
        EXPECT_EQ(recorder.portIndexOf(port), p.anyName ? 0 : -1);
        port.productId = p.productId + 1;
        EXPECT_EQ(recorder.portIndexOf(port), -1) << "another product";
    }
}

// The driver versions come from the scenario's PCI facts, through the platform.
TEST(SettingsLogPages, PciePagesBuiltDirectlyShowTheSimulatedLinkAndTheDriverVersion)
{
    QString gen;
    QString lanes;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *g = modal->findChild<QLabel *>(QStringLiteral("lblCurrentGen")))
            gen = g->text();
        if (auto *l = modal->findChild<QLabel *>(QStringLiteral("lblCurrentLane")))
            lanes = l->text();
    });
    const QString key = keyOf("ven_1461&dev_0054&subsys_5730");
    ASSERT_FALSE(key.isEmpty());
    QWidget parent;
    auto *page = new WidgetTevornSettings(&parent, key);
    ASSERT_TRUE(page->isComplete());
    EXPECT_EQ(child<QLabel>(page, "label_25")->text(),
        QCoreApplication::translate("WidgetTevornSettings", "LAB_DRIVER_VERSION"));
    EXPECT_EQ(child<QLabel>(page, "lblFwVersion")->text(), QStringLiteral("1.3.0.12"));
    EXPECT_EQ(page->driverVersion(), QStringLiteral("1.3.0.12"));
    EXPECT_EQ(child<QWidget>(page, "widgetDeviceInfo")->y(), 410);
    child<QPushButton>(page, "btnDeviceDetails")->click();
    EXPECT_EQ(gen, QStringLiteral("3.0 / 3.0"));
    EXPECT_EQ(lanes, QStringLiteral("x4 / x4"));

    // Both inputs of the dual-input card share its PCI id; each page finds its own input by
    // the display name and shows the card's one driver.
    auto *sdk = UtilityToolSdkManager::getInstance();
    for (const char *input : { "Trevallo DUO - 1", "Trevallo DUO - 2" }) {
        QString inputKey;
        for (const QString &k : sdk->getDeviceList().keys())
            if (sdk->getDeviceNameById(k) == QLatin1String(input))
                inputKey = k;
        ASSERT_FALSE(inputKey.isEmpty()) << input;
        QWidget holder;
        std::unique_ptr<RecordingSettingsPage> duo;
        if (QLatin1String(input).endsWith(QLatin1Char('1')))
            duo = std::make_unique<WidgetRalornDUO1Settings>(&holder, inputKey);
        else
            duo = std::make_unique<WidgetRalornDUO2Settings>(&holder, inputKey);
        ASSERT_TRUE(duo->isComplete()) << input;
        EXPECT_EQ(duo->driverVersion(), QStringLiteral("2.1.0.4")) << input;
        EXPECT_TRUE(child<QLabel>(duo.get(), "lblFwVersion")->text().startsWith("2.1.0.4 ("));
        duo.reset();
    }
}

// A page whose firmware text the test sets, as the card would have reported it.
template <class Page> class WithFirmware : public Page
{
public:
    WithFirmware(QWidget *parent, const QString &key, const QString &firmware)
        : Page(parent, key)
    {
        this->setFirmwareVersion(firmware);
    }
};

// What the HDMI compatibility button opened: the firmware reminder or the EDID dialog.
QString modalOnVideoSetting(SettingsPageCore *page)
{
    QString opened;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (opened.isEmpty())
            opened = qobject_cast<DlgTipMessageBox *>(modal) ? QStringLiteral("reminder")
                                                             : QStringLiteral("dialog");
    });
    child<QPushButton>(page, "btnVideoSetting")->click();
    return opened;
}

template <class Page> SettingsPageCore *withFirmware(QWidget *parent, const char *firmware)
{
    const char *id = std::is_same_v<Page, WidgetJasornSettings> ? "07ca1515" : "07ca2553";
    return new WithFirmware<Page>(parent, keyOf(id), QLatin1String(firmware));
}

TEST(SettingsLogPages, HdmiCompatibilityAsksForNewerFirmwareBelowTheGate)
{
    using Make = SettingsPageCore *(*)(QWidget *, const char *);
    const Make nevornG2 = &withFirmware<WidgetNevornG2Settings>;
    const Make jasorn = &withFirmware<WidgetJasornSettings>;
    const struct
    {
        Make make;
        const char *firmware;
        const char *opens;
    } cases[] = {
        { nevornG2, "1.0.6.7(a)", "reminder" },
        { nevornG2, "1.0.6.8(a)", "dialog" },
        { nevornG2, "1.0.7.0 (a)", "dialog" },
        { nevornG2, "1.0.7(a)", "reminder" }, // three parts count 10007
        { nevornG2, "1.0.6.7.1(a)", "reminder" }, // five parts count 0
        { nevornG2, "1.0.6.7", "dialog" }, // without "(" the text is not tested
        { nevornG2, "", "dialog" },
        { jasorn, "1.0.0.10", "reminder" },
        { jasorn, "1.0.0.11", "dialog" },
        { jasorn, "1.5", "reminder" },
        { jasorn, "1.0.0.11 (x)", "dialog" },
    };
    QWidget parent;
    for (const auto &c : cases) {
        std::unique_ptr<SettingsPageCore> page(c.make(&parent, c.firmware));
        ASSERT_TRUE(page->isComplete());
        EXPECT_EQ(modalOnVideoSetting(page.get()), QLatin1String(c.opens))
            << page->metaObject()->className() << " " << c.firmware;
    }
}

// The Jasorn of the simulated bus runs firmware that both of its gates let through: its
// HDMI compatibility button opens the EDID dialog, whose EDID modes can be chosen.
TEST(SettingsLogPages, SimulatedJasornReachesItsEdidDialog)
{
    QWidget parent;
    WidgetJasornSettings page(&parent, keyOf("07ca1515"));
    ASSERT_TRUE(page.isComplete());
    EXPECT_EQ(page.firmwareVersion(), QStringLiteral("1.0.10.31"));
    bool dialogOpened = false;
    bool modesUsable = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        for (QWidget *w = modal; w; w = w->parentWidget()) {
            if (w->inherits("DlgJasornHdmi")) {
                dialogOpened = true;
                // The form is held until the dialog's first read of the card has ended.
                auto *modes = w->findChild<QWidget *>(QStringLiteral("widgetMergeCopy"));
                modesUsable = QTest::qWaitFor([modes] { return modes->isEnabled(); }, 10000);
            }
        }
    });
    child<QPushButton>(&page, "btnVideoSetting")->click();
    EXPECT_TRUE(dialogOpened);
    EXPECT_TRUE(modesUsable);
}

// The multi-port card's page takes its controller the way its information page does, so
// building it leaves the controllers of the card's functions open.
TEST(SettingsLogPages, MultiPortPageKeepsTheCardsFunctionsOpen)
{
    auto *sdk = UtilityToolSdkManager::getInstance();
    QString id = QStringLiteral("31de6946");
    const QString key = keyOf("31de6946");
    ASSERT_FALSE(key.isEmpty());
    auto *function = sdk->getYadornDeviceController(id, key);
    ASSERT_NE(function, nullptr);
    WYBSDK::Device::Controller::WybDeviceStateInfo state;
    ASSERT_EQ(function->getDeviceState(state), 0);
    QWidget parent;
    auto *page = new WidgetYadornSettings(&parent, key);
    EXPECT_TRUE(page->isComplete());
    EXPECT_EQ(function->getDeviceState(state), 0);
}

TEST(SettingsLogPages, ADriverVersionOnlyComesFromAWellFormedSlot)
{
    QStringList asked;
    PcieDriverVersion::setReader([&](const QString &slot) {
        asked << slot;
        return QStringLiteral("1.0");
    });
    EXPECT_EQ(PcieDriverVersion::forHardwareId(QStringLiteral(
                  "pci#ven_1461&dev_0054&subsys_57001461#0000:22:00.0:1&&0x09230000")),
        QStringLiteral("1.0"));
    for (const char *id : { "pci#ven_1461#../../etc&&0x1", "pci#x#0000:21:00.0/..&&0x1",
             "0x01020304#vid_07ca&&0x1", "" })
        EXPECT_TRUE(PcieDriverVersion::forHardwareId(QLatin1String(id)).isEmpty()) << id;
    EXPECT_EQ(asked, QStringList { QStringLiteral("0000:22:00.0") });
    PcieDriverVersion::setReader({});
}

} // namespace
