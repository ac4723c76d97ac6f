// What the SDK's own entry points need to know of the logger's output on the calling thread.
#pragma once

namespace WYBSDK {
namespace Log {

// True while the calling thread is inside a log sink's call: in the sink itself, or in an exit
// handler that a sink's exit() runs. An entry point called there must not wait for anything
// another thread does, since that thread may be waiting for this one's output.
bool isInsideLogSink();

} // namespace Log
} // namespace WYBSDK
