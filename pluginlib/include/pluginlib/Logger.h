// Message sink that hosts of the library may hand in; the library only writes lines to it.
#pragma once

namespace Corvane {

// Interface implemented by the host. Holders never own it and always test the
// pointer for null before writing. The line is UTF-8 and valid for the call only.
// Thread-safety: the library may write from its request threads; implementations
// that are shared across threads must serialise themselves.
class Logger
{
public:
    // Kept as the first virtual operation: hosts built against the original
    // layout call it by slot.
    virtual void message(const char *line) = 0;
    virtual ~Logger() = default;
};

} // namespace Corvane
