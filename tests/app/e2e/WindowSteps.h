// Drives the running application's window from a test as a user would: the widget on screen by
// its name, the box on top, a click from the event loop, the device's settings page brought up.
#pragma once

#include "dialogs/DlgNetworkMessageBox.h"
#include "pages/settings/SettingsPageCore.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

namespace e2e {

inline bool isA(const QObject *object, const char *className)
{
    return object && object->inherits(className);
}

// The visible widget of that name and type, wherever it is.
template <class W> W *visible(const char *name)
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *typed = qobject_cast<W *>(widget);
        if (typed && widget->objectName() == QLatin1String(name) && widget->isVisible())
            return typed;
    }
    return nullptr;
}

// The modal box on top, when it is of that class.
inline QDialog *modalOf(const char *className)
{
    auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    return modal && modal->isVisible() && isA(modal, className) ? modal : nullptr;
}

// Clicks a visible button from the event loop: the click may run loops of its own, which the
// steps after it run inside.
inline bool clickLater(const char *name)
{
    QPointer<QAbstractButton> button = visible<QAbstractButton>(name);
    if (!button || !button->isEnabled())
        return false;
    QTimer::singleShot(0, button, [button] {
        if (button)
            button->click();
    });
    return true;
}

// Shows the device's settings page, as its page bar does.
inline void showSettingsPage(MainWindow *window)
{
    QWidget *page = window->findChild<QPushButton *>(QStringLiteral("btnVideoSetting"));
    while (page && !qobject_cast<QStackedWidget *>(page->parentWidget()))
        page = page->parentWidget();
    if (page)
        window->switchContent(static_cast<QStackedWidget *>(page->parentWidget())->indexOf(page));
}

// The device's settings page stands, and its own check has answered: offline, as every run of the
// tests is, a page that checks its firmware shows the no-network box (which blocks nothing) once
// its probes have answered, after the page was placed. A step on the page waits for it, so that
// the box does not come up over what the step opens.
inline bool settingsPageChecked(MainWindow *window)
{
    if (!window->findChild<QPushButton *>(QStringLiteral("btnVideoSetting")))
        return false;
    for (SettingsPageCore *page : window->findChildren<SettingsPageCore *>()) {
        if (!page->row().fwButton)
            continue;
        const auto boxes = page->findChildren<DlgNetworkMessageBox *>();
        if (std::none_of(boxes.begin(), boxes.end(), [](QWidget *b) { return b->isVisible(); }))
            return false;
    }
    return true;
}

} // namespace e2e
