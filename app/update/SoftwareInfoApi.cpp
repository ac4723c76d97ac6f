// Queries of the software-information service and the choice of the newest release.
#include "update/SoftwareInfoApi.h"

#include "pluginlib/ServiceConfig.h"
#include "services/settings/CommonSettingManager.h"
#include "services/sysinfo/SystemCountryCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Form values of the query: the desktop system code, the categories of the three kinds.
constexpr char kOsCode[] = "7";
// The kinds are not sent to the service; they travel with the query and decide which signal
// answers it.
constexpr char kKindApplication[] = "Application";
constexpr char kKindFirmware[] = "Firmware";

// One release that passed the country filter. number is derived from version and serves the
// comparison; the texts are handed on unchanged.
struct ReleaseEntry
{
    QString version;
    qint64 number = 0;
    QString globalUrl;
    QString ftpUrl;
    QString notes;
};

// A missing key, a null or a number gives an empty string, so callers need no type checks.
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

qint64 versionToNumber(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    QList<qint64> n;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        // A part that is not a whole number counts as 0, so "1.2b.3" gives 10003.
        n.append(ok ? value : 0);
    }
    switch (n.size()) {
    case 2:
        return n[0] * 100 + n[1];
    case 3:
        return n[0] * 10000 + n[1] * 100 + n[2];
    case 4:
        return n[0] * 1000000 + n[1] * 10000 + n[2] * 100 + n[3];
    case 7:
    case 8:
        // The weights exceed 32 bits, hence the 64-bit constants: "1.2.3.4.5.6.7" gives
        // 1020304050607. An eighth part is accepted but does not count.
        return n[0] * 1000000000000LL + n[1] * 10000000000LL + n[2] * 100000000LL + n[3] * 1000000LL
            + n[4] * 10000LL + n[5] * 100 + n[6];
    default:
        // Other part counts, including an empty text, give 0. As the installed version, that makes
        // a release with a positive number newer; as a release, it is not newer than an installed
        // version of 0 or more.
        return 0;
    }
}

SoftwareInfoApi::SoftwareInfoApi(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

SoftwareInfoApi::~SoftwareInfoApi()
{
    // Replies are children of the manager; deleting it later still drops their handlers now,
    // since the handlers are bound to this object.
    m_manager->deleteLater();
    m_manager = nullptr;
}

// Shares its name with the signal emitted in parserSoftwareInfo(); the arguments tell the two
// apart.
void SoftwareInfoApi::requestLatestApp(QString version)
{
    requestLatestAppVersion(version);
}

void SoftwareInfoApi::requestLatestAppVersion(QString version)
{
    // The empty product id makes post() leave out the p_id field.
    post(QString(), QStringLiteral("45"), QStringLiteral("2"), QLatin1String(kKindApplication),
        version);
}

void SoftwareInfoApi::requestLatestFWVersion(QString productId, QString version)
{
    post(productId, QStringLiteral("20"), QStringLiteral("1"), QLatin1String(kKindFirmware),
        version);
}

void SoftwareInfoApi::requestLatestDriverVersion(QString productId, QString version)
{
    // Drivers answer through the firmware signal: the pages treat both as "the device's".
    post(productId, QStringLiteral("10"), QStringLiteral("1"), QLatin1String(kKindFirmware),
        version);
}

// This and the following methods fix the product id and take the installed version from the
// caller. The answering signal does not name the product, so a caller with several queries under
// way cannot tell the answers apart by it.
void SoftwareInfoApi::requestLatestNevornFW(QString v)
{
    requestLatestFWVersion("2", v);
}
// The driver requests differ from the firmware ones in the category sent, 10 instead of 20, and
// not in the answering signal.
void SoftwareInfoApi::requestLatestTevornDriver(QString v)
{
    requestLatestDriverVersion("1", v);
}
void SoftwareInfoApi::requestLatestRalorndDriver(QString v)
{
    requestLatestDriverVersion("24", v);
}
void SoftwareInfoApi::requestLatestPasornDriver(QString v)
{
    requestLatestDriverVersion("14", v);
}
void SoftwareInfoApi::requestLatestBelornFW(QString v)
{
    requestLatestFWVersion("4", v);
}
void SoftwareInfoApi::requestLatestBelornG2FW(QString v)
{
    requestLatestFWVersion("57", v);
}
void SoftwareInfoApi::requestLatestMedornG2FW(QString v)
{
    requestLatestFWVersion("39", v);
}
void SoftwareInfoApi::requestLatestLodaskFW(QString v)
{
    requestLatestFWVersion("35", v);
}
void SoftwareInfoApi::requestLatestLodaskG2FW(QString v)
{
    requestLatestFWVersion("55", v);
}
void SoftwareInfoApi::requestLatestHoleskFW(QString v)
{
    requestLatestFWVersion("28", v);
}
void SoftwareInfoApi::requestLatestFeneskFW(QString v)
{
    requestLatestFWVersion("29", v);
}
void SoftwareInfoApi::requestLatestVilornFW(QString v)
{
    requestLatestFWVersion("45", v);
}
void SoftwareInfoApi::requestLatestSitornFW(QString v)
{
    requestLatestFWVersion("44", v);
}
void SoftwareInfoApi::requestLatestKelornFW(QString v)
{
    requestLatestFWVersion("49", v);
}
void SoftwareInfoApi::requestLatestKelornV2FW(QString v)
{
    requestLatestFWVersion("56", v);
}
void SoftwareInfoApi::requestLatestLamornFW(QString v)
{
    requestLatestFWVersion("48", v);
}
void SoftwareInfoApi::requestLatestDavornPROFW(QString v)
{
    requestLatestFWVersion("53", v);
}
void SoftwareInfoApi::requestLatestDavornFW(QString v)
{
    requestLatestFWVersion("52", v);
}
void SoftwareInfoApi::requestLatestJasornFW(QString v)
{
    requestLatestFWVersion("50", v);
}
void SoftwareInfoApi::requestLatestHilornFW(QString v)
{
    requestLatestFWVersion("12", v);
}
// Takes the firmware route although the name does not say so.
void SoftwareInfoApi::requestLatestVarondG2(QString v)
{
    requestLatestFWVersion("51", v);
}
void SoftwareInfoApi::requestLatestNevornProFW(QString v)
{
    requestLatestFWVersion("54", v);
}
void SoftwareInfoApi::requestLatestNevornG2FW(QString v)
{
    requestLatestFWVersion("43", v);
}
void SoftwareInfoApi::requestLatestYadornFW(QString v)
{
    requestLatestFWVersion("59", v);
}

// Sends one form and returns; the answer comes later as a signal. kind and version are not part of
// the form but are kept for reading the reply.
void SoftwareInfoApi::post(const QString &productId, const QString &category,
    const QString &categoryGroup, const QString &kind, const QString &version)
{
    // Read for each query, so a changed server setting takes effect with the next one.
    const bool test = CommonSettingManager::getInstance()->isTestServer();
    const QUrl url(test ? Corvane::ServiceConfig::softwareInfoTestUrl()
                        : Corvane::ServiceConfig::softwareInfoUrl());

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("os"), QLatin1String(kOsCode));
    if (!productId.isEmpty())
        form.addQueryItem(QStringLiteral("p_id"), productId);
    form.addQueryItem(QStringLiteral("p_category_s"), category);
    form.addQueryItem(QStringLiteral("p_category"), categoryGroup);
    form.addQueryItem(QStringLiteral("corvane_api"), Corvane::ServiceConfig::softwareInfoFormKey());

    QNetworkRequest request(url);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // A server that accepts and never answers must not hold the page's check for ever.
    request.setTransferTimeout(m_timeoutMs);

    // Full encoding keeps reserved characters such as "&" inside a value from splitting the form
    // into wrong fields.
    QNetworkReply *reply = m_manager->post(request, form.query(QUrl::FullyEncoded).toUtf8());
    // The handler holds its own copies of kind and version, so queries running side by side do not
    // mix. With this object as context, the handler is dropped when the object goes.
    connect(reply, &QNetworkReply::finished, this, [this, reply, kind, version]() {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            // A transfer time-out ends here too. The signal carries no kind, so it does not tell
            // which query failed.
            emit queryFailed();
            return;
        }
        parserSoftwareInfo(QString::fromUtf8(reply->readAll()), kind, version);
    });
}

void SoftwareInfoApi::parserSoftwareInfo(
    const QString &text, const QString &kind, const QString &version)
{
    const QString country = getSystemCountryCode();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // A text that is not a JSON array is treated as an empty list. The caller then hears "nothing
    // newer", not queryFailed().
    const QJsonArray array = document.isArray() ? document.array() : QJsonArray();
    const qint64 installed = versionToNumber(version);

    QList<ReleaseEntry> entries;
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        // A case-sensitive search within the entry's country text. Entries without that field are
        // skipped, unless the country code is empty, which is contained in every text.
        if (!textOf(object, "country").contains(country))
            continue;
        ReleaseEntry entry;
        entry.version = textOf(object, "version");
        entry.number = versionToNumber(entry.version);
        entry.globalUrl = textOf(object, "download_global");
        entry.ftpUrl = textOf(object, "download_ftp");
        entry.notes = textOf(object, "description");
        entries.append(entry);
    }

    // Finds the highest number above the installed one. With "1.2.0" (10200) installed and
    // "1.1.9", "1.3.0" and "1.2.5" offered, the first is too old, 10300 is taken and 10205 does
    // not beat it. On equal numbers the earlier entry stays.
    qint64 best = -1;
    int bestIndex = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].number > best && entries[i].number > installed) {
            best = entries[i].number;
            bestIndex = i;
        }
    }

    QStringList info;
    if (bestIndex >= 0) {
        const ReleaseEntry &entry = entries[bestIndex];
        // Receivers get these by position: version, global address, ftp address, notes. The order
        // is part of the signal's contract, and the list is empty when nothing newer was found.
        info = { entry.version, entry.globalUrl, entry.ftpUrl, entry.notes };
    }
    // Exactly one of the two signals is emitted for a parsed reply, also when there is no newer
    // release, so a waiting page gets its answer.
    if (kind == QLatin1String(kKindApplication))
        emit requestLatestApp(bestIndex >= 0, info);
    else
        emit requestLatestFW(bestIndex >= 0, info);
}
