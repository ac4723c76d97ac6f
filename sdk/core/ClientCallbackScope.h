// Marks where the SDK runs a client's code on a thread that uninit waits for.
#pragma once

namespace WYBSDK {

// Thread-safe; each object belongs to the thread that made it. Held around the hot-plug
// callbacks: uninit joins their thread, so an init or uninit called there must not wait for
// another thread's call to end, which may be waiting for this thread.
class ClientCallbackScope
{
public:
    ClientCallbackScope();
    ~ClientCallbackScope();
    ClientCallbackScope(const ClientCallbackScope &) = delete;
    ClientCallbackScope &operator=(const ClientCallbackScope &) = delete;

    // True while the calling thread is inside such a scope.
    static bool active();
};

} // namespace WYBSDK
