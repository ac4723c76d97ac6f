/* Linked into every program of the ThreadSanitizer build, ahead of the sanitizer's own clone.
 *
 * QProcess starts its children with clone(CLONE_VM | CLONE_VFORK): the child runs in the
 * parent's memory, on the parent thread's thread-local storage, until it execs. The
 * sanitizer's clone interceptor prepares the child as after fork(), and in a shared address
 * space that lands on the parent: with another thread alive it marks the parent as a forked
 * multi-threaded process (the next thread it starts aborts the run) and leaves the calling
 * thread ignoring every access. Giving the child its own copy of memory makes the clone an
 * ordinary fork, which the sanitizer supports; the child still only execs or exits, and reports
 * an exec failure through its pipe, so the caller sees the same results. */
#define _GNU_SOURCE
#include <sched.h>
#include <stdarg.h>
#include <sys/types.h>

int __interceptor_clone(int (*fn)(void *), void *stack, int flags, void *arg, int *parentTid,
    void *tls, pid_t *childTid);

int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    int *parentTid = va_arg(rest, int *);
    void *tls = va_arg(rest, void *);
    pid_t *childTid = va_arg(rest, pid_t *);
    va_end(rest);
    const int vfork = CLONE_VM | CLONE_VFORK;
    if ((flags & vfork) == vfork && (flags & CLONE_THREAD) == 0)
        flags &= ~vfork;
    return __interceptor_clone(fn, stack, flags, arg, parentTid, tls, childTid);
}
