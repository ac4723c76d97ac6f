// The maker's web pages opened by the dialogs.
#include "dialogs/DialogLinks.h"

#include "services/settings/ServiceSettings.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UrlOpener.h"

#include <QUrl>

namespace DialogLinks {

QString website()
{
    return ServiceSettings::webSiteBaseUrl();
}

QString page(const char *path)
{
    return website() + QString::fromLatin1(path);
}

void open(const QString &address)
{
    // The dialogs carry on whether or not a browser came up; nothing to report to the user.
    (void)wyb::platform::Platform::urlOpener().openUrl(QUrl(address));
}

QString linkFragment(const QString &address, const QString &word)
{
    return QStringLiteral("<span><style type=\"text/css\">a{color:#009de6;}</style>"
                          "<a href=%1>%2</a></span>")
        .arg(address, word);
}
} // namespace DialogLinks
