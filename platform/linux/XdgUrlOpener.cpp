// Opens links and files with xdg-open (argument list, no shell, the caller's environment);
// reveals a file through org.freedesktop.FileManager1.ShowItems and, where no file manager
// answers on the session bus, opens the file's folder instead.
#include "linux/XdgUrlOpener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QProcess>

namespace wyb::platform {

namespace {

// A file manager that is not running is started by D-Bus activation, which can take a while;
// beyond this the folder is opened instead.
constexpr int kShowItemsTimeoutMs = 3000;

bool showItems(const QUrl &file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList { file.toString(QUrl::FullyEncoded) } << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kShowItemsTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

XdgUrlOpener::XdgUrlOpener(QString openProgram)
    : m_program(std::move(openProgram))
{
}

bool XdgUrlOpener::start(const QUrl &url)
{
    // A fully encoded URL never starts with '-', so the opener cannot read it as an option.
    return QProcess::startDetached(m_program, { url.toString(QUrl::FullyEncoded) });
}

bool XdgUrlOpener::openUrl(const QUrl &url)
{
    if (!url.isValid()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    return start(url);
}

bool XdgUrlOpener::revealFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (showItems(QUrl::fromLocalFile(info.absoluteFilePath())))
        return true;
    return start(QUrl::fromLocalFile(info.absolutePath()));
}

bool XdgUrlOpener::openFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return start(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace wyb::platform
