// The GLib main context that the SDK's loop thread runs (never the default context).
#pragma once

typedef struct _GMainContext GMainContext;

namespace WYBSDK {

// Thread-safe. A new reference to the SDK's context (the caller unrefs it), or null while
// the SDK is not initialised. Sources attached to it run on the SDK's loop thread.
GMainContext *sdkMainContext();

} // namespace WYBSDK
