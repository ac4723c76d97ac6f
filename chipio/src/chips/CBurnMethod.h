// The chip maker's flash-image burn methods. Their kit is not part of this
// library, so no method is ever available and every caller reports that.
#pragma once

#include <QString>

class CIoInstance;

// Stateless; thread-safe.
class CBurnMethod
{
public:
    virtual ~CBurnMethod() = default;
    // Null: no burn method is registered under any name.
    static CBurnMethod *instance(const QString &name);
    static void destory(const QString &name);
};
