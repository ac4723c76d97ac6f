// Signals to the event loop through a self-pipe.
#include "shell/mainwindow/QuitSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = { SIGTERM, SIGHUP, SIGINT };

std::atomic<int> gWriteEnd { -1 };
int gReadEnd = -1;
int gFirst = 0;

extern "C" void onQuitSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: a full pipe already holds a signal, and a handler must never wait. The
    // result is dropped for that reason.
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd.load(), &number, 1);
    errno = saved;
}

// Reads what the handler queued; remembers the first signal.
void drain()
{
    if (gReadEnd < 0)
        return;
    unsigned char numbers[64];
    ssize_t count = 0;
    while (
        (count = ::read(gReadEnd, numbers, sizeof(numbers))) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0 && gFirst == 0)
            gFirst = numbers[0];
    }
}

} // namespace

void QuitSignals::install()
{
    static const bool installed = [] {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
            return false;
        gReadEnd = ends[0];
        gWriteEnd.store(ends[1]);
        struct sigaction action
        {
        };
        action.sa_handler = onQuitSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int signal : kSignals) {
            struct sigaction old
            {
            };
            // Ignored by whoever started the process (nohup's SIGHUP, SIGINT in a shell's
            // background job): it stays ignored.
            if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
                continue;
            ::sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installed; // without the pipe the default actions stay, which still end the process
}

int QuitSignals::received()
{
    drain();
    return gFirst;
}

void QuitSignals::watch(QObject *context, std::function<void()> onSignal)
{
    if (gReadEnd < 0)
        return;
    auto *notifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
        [onSignal = std::move(onSignal), called = false]() mutable {
            if (received() == 0 || called)
                return;
            called = true;
            onSignal();
        });
}
