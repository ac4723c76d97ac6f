// Web links and local files handed to the desktop, with the user told when the desktop refuses.
#pragma once

#include <QString>

class QLabel;
class QUrl;
class QWidget;

// Thread-bound (GUI thread). Each call goes through the platform's UrlOpener. When the desktop
// does not take the request (no browser, no file manager, no application for the file), a box
// over the window of `from` (the active window when null) names what could not be opened, so
// the user can copy it; the failure is logged once, here. Each returns whether the desktop took
// the request.
namespace DesktopOpen {
bool url(const QUrl &url, QWidget *from = nullptr);
bool revealFile(const QString &path, QWidget *from = nullptr);
bool openFile(const QString &path, QWidget *from = nullptr);
// Links activated in `label` open through url() instead of QDesktopServices.
void takeLinks(QLabel *label);
// Makes `label` a word-wrapped rich-text sentence whose links open through url(), by mouse and
// by keyboard.
void openLinksOutside(QLabel *label);
// From now on the maker's pages that NetworkManager could not open get the same box, over the
// active window. Called once at start-up.
void install();
} // namespace DesktopOpen
