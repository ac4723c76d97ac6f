// The listeners of one kind of bus event, and when removing one is safe.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace wyb::platform::sim {

// Thread-safe. call() runs each listener with no lock held, so a listener may add, remove
// or trigger listeners itself. remove() returns once no call of that listener is running
// on another thread: after it, the listener is not running and will not run, so whatever
// it captured may go. Calls the removing thread is itself inside of (a listener removing
// itself, or one further up its own stack) are not waited for; they could never end.
// Two listeners that remove each other at once from two threads wait for each other.
template <typename... Args> class SimListenerList
{
public:
    using Listener = std::function<void(Args...)>;

    int add(Listener listener)
    {
        auto entry = std::make_shared<Entry>();
        entry->listener = std::move(listener);
        std::lock_guard guard(m_lock);
        const int token = m_nextToken++;
        m_entries.emplace(token, std::move(entry));
        return token;
    }

    void remove(int token)
    {
        Listener released; // destroyed after the lock is given back
        std::unique_lock lock(m_lock);
        const auto it = m_entries.find(token);
        if (it == m_entries.end())
            return;
        const std::shared_ptr<Entry> entry = it->second;
        m_entries.erase(it);
        entry->removed = true;
        const auto self = std::this_thread::get_id();
        m_callEnded.wait(lock, [&] {
            return std::all_of(entry->running.begin(), entry->running.end(),
                [&](std::thread::id thread) { return thread == self; });
        });
        // Its captures go now, unless the listener is still on this thread's stack.
        if (entry->running.empty())
            released = std::move(entry->listener);
    }

    void call(Args... args)
    {
        std::vector<std::shared_ptr<Entry>> entries;
        {
            std::lock_guard guard(m_lock);
            for (const auto &[token, entry] : m_entries)
                entries.push_back(entry);
        }
        const auto self = std::this_thread::get_id();
        for (const auto &entry : entries) {
            {
                std::lock_guard guard(m_lock);
                if (entry->removed)
                    continue; // removed since the list was taken
                entry->running.push_back(self);
            }
            Running running { *this, *entry, self };
            entry->listener(args...);
        }
    }

private:
    struct Entry
    {
        Listener listener; // set once; moved out only when no call of it runs
        bool removed = false;
        std::vector<std::thread::id> running; // one per call in progress
    };

    // Ends a call's record, however the listener leaves.
    struct Running
    {
        SimListenerList &list;
        Entry &entry;
        std::thread::id thread;
        ~Running()
        {
            std::lock_guard guard(list.m_lock);
            entry.running.erase(std::find(entry.running.begin(), entry.running.end(), thread));
            list.m_callEnded.notify_all();
        }
    };

    std::mutex m_lock;
    std::condition_variable m_callEnded;
    std::map<int, std::shared_ptr<Entry>> m_entries;
    int m_nextToken = 1;
};

} // namespace wyb::platform::sim
