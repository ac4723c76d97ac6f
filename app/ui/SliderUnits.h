// The units of the number a form shows beside a slider, in step with the slider's handle.
#pragma once

// A value type (reentrant). Handle position p shows origin + perStep * p: a count of steps
// (0, 1), or an angle that narrows as the handle goes right (100, -1). perStep is never 0.
class SliderUnits
{
public:
    constexpr SliderUnits() = default;
    constexpr SliderUnits(int origin, int perStep)
        : m_origin(origin)
        , m_perStep(perStep)
    {
    }

    constexpr int shown(int position) const { return m_origin + m_perStep * position; }
    // What one step of the handle changes in the shown number.
    constexpr int step() const { return m_perStep < 0 ? -m_perStep : m_perStep; }
    // The position from `lowest` to `highest` that shows the number nearest to `shown` (a
    // number, not NaN).
    int nearestPosition(double shown, int lowest, int highest) const;

private:
    int m_origin = 0;
    int m_perStep = 1;
};
