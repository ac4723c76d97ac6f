// The maker's web pages opened by the dialogs.
#include "dialogs/DialogLinks.h"

#include "dialogs/DesktopOpen.h"
#include "services/settings/ServiceSettings.h"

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

void open(const QString &address, QWidget *from)
{
    // The dialogs carry on whether or not a browser came up; a refusal is reported by the box.
    (void)DesktopOpen::url(QUrl(address), from);
}

QString linkFragment(const QString &address, const QString &word)
{
    return QStringLiteral("<span><style type=\"text/css\">a{color:#009de6;}</style>"
                          "<a href=%1>%2</a></span>")
        .arg(address, word);
}
} // namespace DialogLinks
