// Handle positions and the numbers shown for them.
#include "ui/SliderUnits.h"

#include <algorithm>
#include <cmath>

int SliderUnits::nearestPosition(double shown, int lowest, int highest) const
{
    // Bounded before it becomes an int: the number comes from outside (a screen reader).
    const double position = std::round((shown - m_origin) / m_perStep);
    return static_cast<int>(std::clamp(position, double(lowest), double(highest)));
}
