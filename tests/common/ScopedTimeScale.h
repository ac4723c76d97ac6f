// Sets the scale of every wait (Delays) for a scope and restores the one before on leaving it.
#pragma once

#include "wybplatform/Delays.h"

class ScopedTimeScale
{
public:
    explicit ScopedTimeScale(double factor)
        : m_previous(wyb::platform::Delays::scale())
    {
        wyb::platform::Delays::setScale(factor);
    }
    ~ScopedTimeScale() { wyb::platform::Delays::setScale(m_previous); }
    ScopedTimeScale(const ScopedTimeScale &) = delete;
    ScopedTimeScale &operator=(const ScopedTimeScale &) = delete;

private:
    double m_previous;
};
