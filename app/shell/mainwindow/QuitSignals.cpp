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
// Set by the handler itself, so it is known at once, without reading the pipe: whoever asks
// never takes the pipe's bytes from the notifier that is to act on them.
std::atomic<int> gFirst { 0 };
static_assert(std::atomic<int>::is_always_lock_free, "a handler may use lock-free atomics only");

extern "C" void onQuitSignal(int signal)
{
    const int saved = errno;
    int none = 0;
    gFirst.compare_exchange_strong(none, signal);
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: a full pipe already holds a signal, and a handler must never wait. The
    // result is dropped for that reason.
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd.load(), &number, 1);
    errno = saved;
}

// Empties the pipe, so its notifier stops reporting it.
void drain()
{
    if (gReadEnd < 0)
        return;
    unsigned char numbers[64];
    for (;;) {
        const ssize_t count = ::read(gReadEnd, numbers, sizeof(numbers));
        if (count == 0 || (count < 0 && errno != EINTR))
            return;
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
    return gFirst.load();
}

void QuitSignals::watch(QObject *context, std::function<void()> onSignal)
{
    if (gReadEnd < 0)
        return;
    auto *notifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
        [onSignal = std::move(onSignal), called = false]() mutable {
            drain();
            if (received() == 0 || called)
                return;
            called = true;
            onSignal();
        });
}
