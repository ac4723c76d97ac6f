// Holds back start-up work that the first window does not show until that window has painted.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

// Thread-bound: GUI thread. While the main window is being built, work handed to run() waits
// until the window's first paint (the user sees the window sooner); at any other time it runs at
// once, so a page built later, or by itself, behaves as if there were no gate.
class FirstPaintGate : public QObject
{
    Q_OBJECT

public:
    // Holds work until the first paint of `window` (or of any widget in it), then runs it from
    // the event loop in the order it came. The gate belongs to the window: when the window goes
    // before it painted, the held work is dropped.
    explicit FirstPaintGate(QWidget *window);
    ~FirstPaintGate() override;

    // Runs `work` now, or after the first paint while a gate is held; work whose context is gone
    // by then is dropped.
    static void run(QObject *context, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    struct Held
    {
        QPointer<QObject> context;
        std::function<void()> work;
    };

    QWidget *m_window;
    std::vector<Held> m_held;
    bool m_painted = false;
};
