// The rule of which widgets an open modal window blocks, as the toolkit blocks input.
#include "ui/ModalBlocking.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The window that takes the input of `widget`: its window's, else, for a window not shown yet,
// that of the window it opens from.
const QWindow *inputWindowOf(const QWidget *widget)
{
    for (const QWidget *w = widget ? widget->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (const QWindow *handle = w->windowHandle())
            return handle;
    }
    return nullptr;
}

// Whether `window` is the modal window `modal` or a window opened from it.
bool heldBy(const QWindow *modal, const QWindow *window)
{
    return window && (window == modal || modal->isAncestorOf(window, QWindow::IncludeTransients));
}

// Whether `modal` blocks `window`, one it does not hold: a window-modal window blocks the family
// it was opened in (every window that shares an ancestor with it, and its ancestors); any other
// blocks every window.
bool blocks(const QWindow *modal, const QWindow *window)
{
    if (modal->modality() != Qt::WindowModal)
        return true;
    for (const QWindow *w = window; w; w = w->parent(QWindow::IncludeTransients)) {
        if (w->isAncestorOf(modal, QWindow::IncludeTransients))
            return true;
    }
    return false;
}

} // namespace

bool ModalBlocking::blockedByModal(const QWidget *widget)
{
    const QWindow *newest = QGuiApplication::modalWindow();
    if (!newest)
        return false;
    const QWindow *window = inputWindowOf(widget);
    if (window && (window->type() == Qt::Popup || window->type() == Qt::ToolTip))
        return false;
    if (heldBy(newest, window))
        return false;
    if (blocks(newest, window))
        return true;
    QList<const QWindow *> older;
    for (const QWindow *w : QGuiApplication::topLevelWindows()) {
        if (w != newest && w->isVisible() && w->modality() != Qt::NonModal)
            older << w;
    }
    const auto held = [window](const QWindow *modal) { return heldBy(modal, window); };
    const auto blocked = [window](const QWindow *modal) { return blocks(modal, window); };
    return std::none_of(older.cbegin(), older.cend(), held)
        && std::any_of(older.cbegin(), older.cend(), blocked);
}
