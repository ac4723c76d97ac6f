// Start-up work held back until the main window has painted.
#include "ui/FirstPaintGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// The gate of the window being built; null when no window waits for its first paint.
FirstPaintGate *g_gate = nullptr;
} // namespace

FirstPaintGate::FirstPaintGate(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    g_gate = this;
    // The first paint may reach any widget of the window first, so the application's events are
    // watched, only until that paint.
    QCoreApplication::instance()->installEventFilter(this);
}

FirstPaintGate::~FirstPaintGate()
{
    if (g_gate == this)
        g_gate = nullptr;
}

void FirstPaintGate::run(QObject *context, std::function<void()> work)
{
    if (!g_gate) {
        work();
        return;
    }
    g_gate->m_held.push_back({ context, std::move(work) });
}

bool FirstPaintGate::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_window) {
        m_painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // After the paint in progress has reached the screen.
        QTimer::singleShot(0, this, &FirstPaintGate::release);
    }
    return false;
}

void FirstPaintGate::release()
{
    g_gate = nullptr;
    // Work handed to run() by held work runs at once, since the gate is open.
    std::vector<Held> held;
    held.swap(m_held);
    for (Held &entry : held) {
        if (entry.context)
            entry.work();
    }
}
