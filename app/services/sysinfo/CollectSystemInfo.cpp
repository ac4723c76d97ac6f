// Reads the platform's "Label: value" hardware reports off the GUI thread and words the fields.
#include "services/sysinfo/CollectSystemInfo.h"

#include "services/analytics/AnalyticsNames.h"
#include "wybplatform/Platform.h"
#include "wybplatform/SystemInfo.h"

#include <QDebug>
#include <QLocale>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

struct CollectSystemInfo::Reports
{
    QString text;
    QString os;
    bool battery = false;
};

namespace {

const QString kLinuxPlatform = QStringLiteral("Linux Platform");

// The first line holding the label gives the text between its first ":" and the next one (or the
// line's end), untrimmed, so the blank after the colon stays.
bool lookUp(const QStringList &lines, const QString &label, QString *value)
{
    for (const QString &line : lines) {
        if (!line.contains(label))
            continue;
        *value = line.section(QLatin1Char(':'), 1, 1);
        return true;
    }
    return false;
}

} // namespace

CollectSystemInfo::CollectSystemInfo(QObject *parent, wyb::platform::SystemInfo *info)
    : QObject(parent)
    , m_info(info ? info : &wyb::platform::Platform::systemInfo())
{
}

CollectSystemInfo::~CollectSystemInfo()
{
    // The worker only reads local system files, so waiting for it is short; it must not outlive
    // the reports it writes.
    if (m_worker) {
        disconnect(m_worker, nullptr, this, nullptr);
        m_worker->wait();
        delete m_worker;
    }
}

void CollectSystemInfo::exec()
{
    if (m_busy)
        return;
    m_eventName = Analytics::SystemInfoPC;
    m_busy = true;
    m_reports = std::make_unique<Reports>();
    Reports *reports = m_reports.get();
    wyb::platform::SystemInfo *info = m_info;
    // Scanning the PCI name database for the graphics names takes a while; keep it off the GUI.
    m_worker = QThread::create([info, reports] {
        reports->text = info->hardwareReport() + QLatin1Char('\n') + info->displaysReport();
        reports->os = info->osPrettyName();
        reports->battery = info->hasBattery();
    });
    connect(m_worker, &QThread::finished, this, &CollectSystemInfo::readSystemInfo);
    m_worker->start();
}

void CollectSystemInfo::readSystemInfo()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    const Reports reports = m_reports ? *m_reports : Reports();
    m_reports.reset();

    m_params.clear();
    qDebug().noquote() << "[GA][Collect System Info]" << reports.text;

    QStringList lines;
    for (const QString &line : reports.text.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1Char(':')))
            lines.append(line);
    }

    QString value;
    m_model = lookUp(lines, QStringLiteral("Model Identifier:"), &value)
        ? value.replace(QLatin1Char(','), QLatin1Char('_'))
        : QStringLiteral("Motherboard Not Found");
    qDebug().noquote() << "[GA][Motherboard Info]" << m_model;

    QString name;
    QString speed;
    if (!lookUp(lines, QStringLiteral("Processor Name:"), &name))
        m_processor = QStringLiteral("CPU Not Found");
    else if (!lookUp(lines, QStringLiteral("Processor Speed:"), &speed))
        m_processor = QStringLiteral("Unknown");
    else
        m_processor = name + QLatin1Char(' ') + speed;
    m_params.insert(Analytics::CPU, m_processor);
    qDebug().noquote() << "[GA][Processor Name]" << m_processor;

    m_memory = lookUp(lines, QStringLiteral("Memory:"), &value)
        ? value
        : QStringLiteral("Memory Not Found");
    qDebug().noquote() << "[GA][RAM Size]" << m_memory;

    if (lookUp(lines, QStringLiteral("Chipset Model:"), &value)) {
        m_graphics = value;
        // The feedback form shows the graphics chip where no processor was found; the
        // analytics parameter keeps saying so.
        if (m_processor == QLatin1String("CPU Not Found"))
            m_processor = m_graphics;
    } else {
        m_graphics = QStringLiteral("GPU Not Found");
    }
    qDebug().noquote() << "[GA][GPU]" << m_graphics;

    m_os = reports.os.isEmpty() ? QSysInfo::prettyProductName() : reports.os;
    qDebug().noquote() << "[GA][OS]" << m_os;

    m_params.insert(
        Analytics::SystemLanguage, QLocale::languageToString(QLocale::system().language()));
    qDebug().noquote() << "[GA][System Language]" << m_params.value(Analytics::SystemLanguage);

    m_params.insert(Analytics::Platform, kLinuxPlatform);
    qDebug().noquote() << "[GA][Platform Info]" << kLinuxPlatform;

    // A battery of the computer's own (a UPS reports another supply type) marks a laptop.
    m_platformType = reports.battery ? QStringLiteral("Laptop") : QStringLiteral("Desktop");
    qDebug().noquote() << "[GA][Platform]" << m_platformType;

    emit done();
    m_busy = false;
}
