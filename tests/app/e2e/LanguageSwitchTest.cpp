// A change of language while the application runs: for each model of the all-models scenario,
// the pages built in English, with a source chosen in the HDCP box where there is one, and
// switched to German from the settings page's language box show, widget by widget, what the same
// pages built afresh in German, with the same source chosen, show (texts, tool tips, names a
// screen reader reads, box items and choices, window titles, slider positions, check, enabled and
// hidden states), at once, before any poll could say a text again; the strip of devices and the
// title bar show what a window started in German shows. The switch sends nothing to any device
// beyond what its pages send anyway while idle (their polls), and no usage event.
#include "AppRun.h"
#include "LoopbackHttpServer.h"
#include "OwnProcess.h"
#include "Scenarios.h"

#include "catalog/ModelCatalog.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/mainwindow/MainWindow.h"
#include "ui/AccessibleNames.h"
#include "ui/PageRetirement.h"

#include "sim/SimHidFunction.h"
#include "sim/SimUsbBus.h"
#include "wybplatform/Delays.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <set>
#include <utility>

namespace {

using Snapshot = QMap<QString, QString>;

constexpr int kEnglish = 0;
constexpr int kGerman = 4;

// The source chosen in the HDCP box before a switch: not the first, which a form shows when built,
// and one whose advice changes both captions of the HDCP switch.
constexpr int kChosenSource = 2;

// Models that must be in the table: a capture card with a recording panel, two webcams, the
// card with a lighting page and the multi-port card with its bandwidth page.
const char *const kRequiredModels[] = { "Kelorn", "Darresk", "Holesk", "NevornG2", "Yadorn" };

// Where a widget lies under `root`: the names of its ancestors (class names where they have
// none), each with its place among the siblings of that name, since designer names repeat.
QString placeOf(const QWidget *w, const QWidget *root)
{
    QStringList parts;
    for (; w && w != root; w = w->parentWidget()) {
        const auto nameOf = [](const QObject *o) {
            return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                             : o->objectName();
        };
        const QString name = nameOf(w);
        int place = 0;
        for (const QObject *sibling : w->parent()->children()) {
            if (sibling == w)
                break;
            if (sibling->isWidgetType() && nameOf(sibling) == name)
                ++place;
        }
        parts.prepend(place ? QStringLiteral("%1[%2]").arg(name).arg(place) : name);
    }
    return parts.join(QLatin1Char('/'));
}

// Every text of the window the user or a screen reader can meet, by place and property. Retired
// pages waiting for their deletion are not part of it, nor the boxes the pages keep for later,
// which are windows of their own and take their texts when they open.
Snapshot snapshotOf(QWidget *window)
{
    Snapshot shot;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (PageRetirement::isRetired(w) || w->window() != window)
            continue;
        const QString at = placeOf(w, window) + QStringLiteral(" ");
        const auto put = [&](const char *what, const QString &value) {
            if (!value.isEmpty())
                shot.insert(at + QLatin1String(what), value);
        };
        put("tool tip", w->toolTip());
        // A page's own choice, not how its window happens to show: the pages compared lie on
        // the stack under the settings page.
        put("hidden", w->isHidden() ? QStringLiteral("yes") : QString());
        put("disabled", w->isEnabled() ? QString() : QStringLiteral("yes"));
        put("accessible name", w->accessibleName());
        put("accessible description", w->accessibleDescription());
        put("window title", w->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(w))
            put("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            put("text", button->text());
            if (button->isCheckable())
                put("checked", button->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            put("text", edit->text());
            put("placeholder", edit->placeholderText());
        }
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            put("text", edit->toPlainText());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            put("title", box->title());
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            put("text", spin->text());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            put("items", items.join(QStringLiteral(" | ")));
            put("current index", QString::number(combo->currentIndex()));
        }
        if (auto *slider = qobject_cast<QAbstractSlider *>(w))
            put("value", QString::number(slider->value()));
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            put("items", items.join(QStringLiteral(" | ")));
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            QStringList items;
            for (int i = 0; i < tabs->count(); ++i)
                items << tabs->tabText(i);
            put("tabs", items.join(QStringLiteral(" | ")));
        }
    }
    return shot;
}

// The window once what the pages read from their devices has arrived: the same snapshot over a
// quiet spell.
Snapshot settledSnapshot(QWidget *window)
{
    Snapshot last = snapshotOf(window);
    int unchanged = 0;
    const QDeadlineTimer deadline(60000);
    while (unchanged < 10 && !deadline.hasExpired()) {
        QTest::qWait(50);
        Snapshot now = snapshotOf(window);
        if (now == last) {
            ++unchanged;
        } else {
            unchanged = 0;
            last = std::move(now);
        }
    }
    return last;
}

QStringList differences(const Snapshot &switched, const Snapshot &fresh)
{
    QStringList found;
    std::set<QString> keys;
    for (auto it = switched.cbegin(); it != switched.cend(); ++it)
        keys.insert(it.key());
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
        keys.insert(it.key());
    for (const QString &key : keys) {
        const QString a = switched.value(key);
        const QString b = fresh.value(key);
        if (a != b)
            found << QStringLiteral("%1: after the switch \"%2\", built in German \"%3\"")
                         .arg(key, a, b);
    }
    return found;
}

// The parts of the window that showing a model's pages does not build again: the window's title,
// the title bar with the logo, and the strip of devices with its scroll buttons (not the page
// below the strip).
bool inChrome(const QString &key)
{
    const QLatin1String list("stackedWidgetContent/WidgetDeviceList");
    if (const qsizetype at = key.indexOf(list); at >= 0)
        return !key.mid(at + list.size()).startsWith(QLatin1String("/widgetDeviceInfo"));
    return !key.contains(QLatin1String("stackedWidgetContent/"))
        && !key.startsWith(QLatin1String("centralWidget/widgetTaskbar/"));
}

Snapshot partOf(const Snapshot &shot, bool chrome)
{
    Snapshot part;
    for (auto it = shot.cbegin(); it != shot.cend(); ++it) {
        if (inChrome(it.key()) == chrome)
            part.insert(it.key(), it.value());
    }
    return part;
}

QJsonObject toJson(const Snapshot &shot)
{
    QJsonObject o;
    for (auto it = shot.cbegin(); it != shot.cend(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

Snapshot fromJson(const QJsonObject &o)
{
    Snapshot shot;
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        shot.insert(it.key(), it.value().toString());
    return shot;
}

// What the devices were told since the logs were cleared: control transfers to the device and
// HID reports sent to it, each with its bytes.
QStringList writesToDevices()
{
    using namespace wyb::platform::sim;
    QStringList found;
    const auto bus = SimUsbBus::active();
    if (!bus)
        return { QStringLiteral("no simulated bus") };
    const auto bytes = [](const std::vector<std::uint8_t> &data) {
        return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()))
            .toHex(' ');
    };
    for (const SimRequestRecord &r : bus->requestLog()) {
        if (!(r.bmRequestType & 0x80))
            found << QStringLiteral("device %1: request 0x%2 unit %3 selector %4: %5")
                         .arg(r.productId, 4, 16, QLatin1Char('0'))
                         .arg(r.request, 2, 16, QLatin1Char('0'))
                         .arg(r.unit)
                         .arg(r.selector)
                         .arg(QString::fromLatin1(bytes(r.data)));
    }
    for (const auto &device : bus->devices()) {
        for (const auto &function : SimHidFunction::functionsOf(*device)) {
            for (const SimHidRecord &r : function->log()) {
                if (r.kind == SimHidTransfer::Output || r.kind == SimHidTransfer::SetFeature)
                    found << QStringLiteral("HID function %1: %2")
                                 .arg(function->productId(), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(bytes(r.data)));
            }
        }
    }
    return found;
}

void clearDeviceLogs()
{
    using namespace wyb::platform::sim;
    const auto bus = SimUsbBus::active();
    if (!bus)
        return;
    bus->clearRequestLog();
    for (const auto &device : bus->devices()) {
        for (const auto &function : SimHidFunction::functionsOf(*device))
            function->clearLog();
    }
}

// Chooses kChosenSource in the HDCP box of the pages on show, as the user does, so that a switch
// that lost the choice shows the first source's advice and one that chose again reports usage.
// False when the pages have no such box.
bool chooseHdcpSource(QWidget *window)
{
    for (auto *box : window->findChildren<QComboBox *>(QStringLiteral("cbSourceDevice"))) {
        if (PageRetirement::isRetired(box))
            continue;
        box->setCurrentIndex(kChosenSource);
        return box->currentIndex() == kChosenSource;
    }
    return false;
}

class LanguageSwitch
{
public:
    explicit LanguageSwitch(MainWindow *window)
        : m_window(window)
        , m_stack(window->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetContent")))
    {
    }

    bool ready() const { return m_stack && deviceList(); }

    // The model's pages built anew in the current language, the settings page on show, a source
    // chosen in the HDCP box where there is one (true then), named for a screen reader as when
    // the window shows at a start. The names are derived after the choice: a form derives them
    // when it is shown or translated, and the choice changes the captions of the HDCP switch.
    bool show(CORV_DEVICE_TYPE type, const QString &key)
    {
        m_window->corvDeviceChanged(type, key);
        deviceList()->switchDevInfo(type, key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (const int page = settingsPageIndex(); page > 0)
            m_window->switchContent(page);
        QTest::qWait(20);
        const bool chosen = chooseHdcpSource(m_window);
        AccessibleNames::refresh(m_window);
        return chosen;
    }

    // Chooses the language in the settings page's box, as the user does, and delivers only what
    // the choice posts: the box's report, queued to its page, and the language events. No timer
    // runs, so what the window shows then is the switch's own doing, before any poll could say a
    // text again (a poll every 30 ms under the suite's time scale). False when the page has no box.
    bool choose(int language)
    {
        const int page = settingsPageIndex();
        if (page <= 0)
            return false;
        auto *box
            = m_stack->widget(page)->findChild<QComboBox *>(QStringLiteral("cbSoftwareLanguage"));
        box->setCurrentIndex(language);
        for (QObject *o = box; o && o != m_stack; o = o->parent())
            QCoreApplication::sendPostedEvents(o, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex() == language;
    }

    // What the pages send on their own while nobody touches them: the information pages poll
    // their devices, and a poll asks by sending a request too.
    static std::set<QString> background()
    {
        clearDeviceLogs();
        QTest::qWait(1000);
        const QStringList sent = writesToDevices();
        return { sent.cbegin(), sent.cend() };
    }

private:
    WidgetDeviceList *deviceList() const
    {
        return m_stack ? qobject_cast<WidgetDeviceList *>(m_stack->widget(0)) : nullptr;
    }

    int settingsPageIndex() const
    {
        for (int i = m_stack->count() - 1; i > 0; --i) {
            if (m_stack->widget(i)->findChild<QComboBox *>(QStringLiteral("cbSoftwareLanguage")))
                return i;
        }
        return -1;
    }

    MainWindow *m_window;
    QStackedWidget *m_stack;
};

// One device of each model that has pages, by model.
QMap<int, QString> modelsOnTheBus()
{
    QMap<int, QString> models;
    const auto devices = UtilityToolSdkManager::getInstance()->getDeviceList();
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        const ModelEntry *entry = ModelCatalog::find(it.value());
        if (entry && entry->pages != PageSet::BarOnly && !models.contains(it.value()))
            models.insert(it.value(), it.key());
    }
    return models;
}

// The usage events posted up to and including a marker event offered now. Queued events go out
// one per send interval in the order they were offered, so every event offered before the marker
// has come by the time it does: nothing that must not come is waited for.
QList<LoopbackHttpServer::Request> postsThroughAMarker(const LoopbackHttpServer &server)
{
    static int markers = 0;
    const QString marker = QStringLiteral("marker-%1").arg(++markers);
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        QStringLiteral("LanguageSwitchTestMarker"), { { QStringLiteral("Marker"), marker } });
    const auto arrived = [&] {
        const auto posts = server.requests();
        for (qsizetype i = 0; i < posts.size(); ++i) {
            if (QString::fromUtf8(posts[i].body).contains(marker))
                return i + 1;
        }
        return qsizetype(0);
    };
    const QDeadlineTimer guard(60000);
    while (!arrived() && !guard.hasExpired())
        QTest::qWait(20);
    const qsizetype through = arrived();
    EXPECT_GT(through, 0) << "the marker event was never posted";
    return server.requests().mid(0, through);
}

// Where the strip and the title bar of a window started in German are recorded, per model, for
// the run that switches to compare with.
const char *const kFreshChrome = "TAVRIN_LANGUAGE_FRESH_CHROME";
// "German": the run started in German that records them; otherwise the run that switches.
const char *const kStartIn = "TAVRIN_LANGUAGE_START";

// Consent to usage data, with the events going to `server`.
void reportUsageTo(const LoopbackHttpServer &server)
{
    qputenv("TAVRIN_ANALYTICS_URL", server.baseUrl().toUtf8());
    qputenv("TAVRIN_ANALYTICS_MEASUREMENT_ID", "G-ABCDEFGHIJ");
    qputenv("TAVRIN_ANALYTICS_API_SECRET", "abcdefghijklmnopqrstuv");
    CommonSettingManager::getInstance()->updateAgreeUecImprovement(true);
}

void recordFreshChrome(MainWindow *window, QJsonObject &chrome)
{
    LanguageSwitch run(window);
    ASSERT_TRUE(run.ready());
    const QMap<int, QString> models = modelsOnTheBus();
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        const auto type = static_cast<CORV_DEVICE_TYPE>(it.key());
        run.show(type, it.value());
        chrome.insert(QLatin1String(ModelCatalog::find(type)->model),
            toJson(partOf(settledSnapshot(window), true)));
    }
}

void switchEveryModel(
    MainWindow *window, const QJsonObject &freshChrome, const LoopbackHttpServer &usage)
{
    LanguageSwitch run(window);
    ASSERT_TRUE(run.ready());
    const QMap<int, QString> models = modelsOnTheBus();
    QStringList names;
    for (auto it = models.cbegin(); it != models.cend(); ++it)
        names << QLatin1String(ModelCatalog::find(it.key())->model);
    for (const char *required : kRequiredModels)
        EXPECT_TRUE(names.contains(QLatin1String(required))) << required;
    QStringList withHdcp;

    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        const auto type = static_cast<CORV_DEVICE_TYPE>(it.key());
        const std::string model = ModelCatalog::find(type)->model;
        SCOPED_TRACE(model);
        ASSERT_EQ(CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex(), kEnglish);
        if (run.show(type, it.value()))
            withHdcp << QLatin1String(model.c_str());
        settledSnapshot(window); // the English pages have read their devices

        const std::set<QString> polls = LanguageSwitch::background();
        const qsizetype posted = postsThroughAMarker(usage).size();
        clearDeviceLogs();
        ASSERT_TRUE(run.choose(kGerman)) << model << ": no language box switched";
        const Snapshot atOnce = snapshotOf(window);
        const Snapshot later = settledSnapshot(window);
        QStringList writes = writesToDevices();
        // A poll sends the same bytes each time; anything else came from the switch.
        writes.removeIf([&](const QString &w) { return polls.count(w) > 0; });
        EXPECT_TRUE(writes.isEmpty()) << model << ": the switch wrote to devices:\n"
                                      << writes.join(QLatin1Char('\n')).toStdString();
        QStringList events;
        const auto since = postsThroughAMarker(usage).mid(posted);
        // The last one is the marker.
        for (const auto &post : since.mid(0, since.size() - 1))
            events << QString::fromUtf8(post.body);
        EXPECT_TRUE(events.isEmpty()) << model << ": the switch reported usage:\n"
                                      << events.join(QLatin1Char('\n')).toStdString();

        const Snapshot chrome
            = fromJson(freshChrome.value(QLatin1String(model.c_str())).toObject());
        EXPECT_FALSE(chrome.isEmpty()) << model << ": no window started in German to compare with";
        const QStringList chromeFound = differences(partOf(atOnce, true), chrome);
        EXPECT_TRUE(chromeFound.isEmpty())
            << model << ", strip and title bar, " << chromeFound.size() << " differences:\n"
            << chromeFound.join(QLatin1Char('\n')).toStdString();

        EXPECT_EQ(run.show(type, it.value()), withHdcp.contains(QLatin1String(model.c_str())))
            << model << ": the HDCP box came and went with the language";
        const Snapshot fresh = partOf(settledSnapshot(window), false);
        for (const auto &[when, switched] :
            { std::pair { "at once", &atOnce }, std::pair { "later", &later } }) {
            const QStringList found = differences(partOf(*switched, false), fresh);
            EXPECT_TRUE(found.isEmpty())
                << model << ", " << when << ", " << found.size() << " differences:\n"
                << found.join(QLatin1Char('\n')).toStdString();
        }

        ASSERT_TRUE(run.choose(kEnglish));
    }
    EXPECT_TRUE(withHdcp.contains(QLatin1String("NevornG2")))
        << "no HDCP source chosen before a switch: "
        << withHdcp.join(QLatin1Char(' ')).toStdString();
}

TEST(LanguageSwitch, EveryPageShowsWhatAFreshStartInThatLanguageShows)
{
    if (!e2e::inOwnProcess()) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QProcessEnvironment env
            = e2e::scenarioEnvironment(e2e::sourcePath("tools/scenarios/all-models.json"));
        env.insert(QLatin1String(kFreshChrome), folder.filePath(QStringLiteral("chrome.json")));
        env.insert(QLatin1String(kStartIn), QStringLiteral("German"));
        e2e::runInOwnProcess(env);
        env.insert(QLatin1String(kStartIn), QStringLiteral("English"));
        e2e::runInOwnProcess(env);
        return;
    }
    e2e::markNoticesShown();
    LoopbackHttpServer usage;
    LoopbackHttpServer::Route accepted;
    accepted.status = 204;
    usage.setRoute("/mp/collect", accepted);
    reportUsageTo(usage);
    QFile chromeFile(qEnvironmentVariable(kFreshChrome));

    if (qEnvironmentVariable(kStartIn) == QLatin1String("German")) {
        CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(kGerman);
        QJsonObject chrome;
        const int code
            = e2e::runApplication([&](MainWindow *window) { recordFreshChrome(window, chrome); });
        EXPECT_EQ(code, 0);
        ASSERT_TRUE(chromeFile.open(QIODevice::WriteOnly));
        ASSERT_GT(chromeFile.write(QJsonDocument(chrome).toJson()), 0);
        return;
    }
    ASSERT_TRUE(chromeFile.open(QIODevice::ReadOnly)) << "the window started in German left none";
    const QJsonObject freshChrome = QJsonDocument::fromJson(chromeFile.readAll()).object();
    CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(kEnglish);
    const int code = e2e::runApplication(
        [&](MainWindow *window) { switchEveryModel(window, freshChrome, usage); });
    EXPECT_EQ(code, 0);
}

} // namespace
