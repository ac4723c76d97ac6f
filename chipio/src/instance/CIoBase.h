// Interface of the I/O instance: its name; the operations are CIoInstance's virtuals.
#pragma once

#include <string>

// Thread-bound, like the instance.
class CIoBase
{
public:
    explicit CIoBase(const char *name) : m_name(name ? name : "") {}
    virtual ~CIoBase() = default;
    const std::string &name() const { return m_name; }

private:
    std::string m_name;
};
