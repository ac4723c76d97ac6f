// Desktop requests of the application and the box that reports a refused one.
#include "dialogs/DesktopOpen.h"

#include "dialogs/DlgOpenFailedMessageBox.h"
#include "services/web/NetworkManager.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UrlOpener.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QUrl>

namespace DesktopOpen {
namespace {

// The box goes with its window; it does not hold up the caller, which carries on as the desktop
// left it.
void report(
    QWidget *from, void (DlgOpenFailedMessageBox::*fill)(const QString &), const QString &target)
{
    qWarning().noquote() << "[DesktopOpen] the desktop did not open" << target;
    // The owner is the top-level window around `from`, not the widget itself. Without `from` the
    // active window serves, and when none is active the box has no parent.
    QWidget *owner = from ? from->window() : QApplication::activeWindow();
    auto *box = new DlgOpenFailedMessageBox(owner);
    // Nobody keeps a pointer to the box, and open() returns while it is still showing, so this
    // attribute is what frees it once it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    (box->*fill)(target);
    box->open();
}

} // namespace

bool url(const QUrl &url, QWidget *from)
{
    if (wyb::platform::Platform::urlOpener().openUrl(url))
        return true;
    report(from, &DlgOpenFailedMessageBox::showLinkFailed, url.toString());
    return false;
}

bool revealFile(const QString &path, QWidget *from)
{
    if (wyb::platform::Platform::urlOpener().revealFile(path))
        return true;
    report(from, &DlgOpenFailedMessageBox::showRevealFailed, path);
    return false;
}

bool openFile(const QString &path, QWidget *from)
{
    if (wyb::platform::Platform::urlOpener().openFile(path))
        return true;
    report(from, &DlgOpenFailedMessageBox::showFileFailed, path);
    return false;
}

void takeLinks(QLabel *label)
{
    // A QLabel that opens external links itself does not emit linkActivated, so the connection
    // below would never fire with this left on.
    label->setOpenExternalLinks(false);
    // The label is also the context object, so the connection ends with it and the captured
    // pointer cannot outlive it. Calling this twice on one label would connect twice and open each
    // link twice.
    QObject::connect(label, &QLabel::linkActivated, label,
        [label](const QString &link) { url(QUrl(link), label); });
}

void openLinksOutside(QLabel *label)
{
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    takeLinks(label);
}

void install()
{
    // The callback captures nothing and names no widget, so it stays valid whichever windows come
    // and go.
    NetworkManager::setRefusedPageReport([](const QUrl &page) {
        report(nullptr, &DlgOpenFailedMessageBox::showLinkFailed, page.toString());
    });
}

} // namespace DesktopOpen
