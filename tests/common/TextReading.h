// How text reads on a widget as drawn: WCAG's contrast of its text against its ground.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace textreading {

// WCAG's relative luminance of a colour.
inline double luminance(QColor c)
{
    const auto linear
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// How text in `area` of `shown` reads: the ground is the area's commonest colour, the text the
// one farthest from it in luminance.
struct Reading
{
    QColor ground;
    double groundLight;
    double contrast; // WCAG's contrast ratio of text and ground
};

inline Reading readingOf(const QImage &shown, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shown.pixel(x, y)];
    }
    QRgb ground = counts.cbegin().key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(ground))
            ground = it.key();
    }
    const double groundLight = luminance(QColor(ground));
    double textLight = groundLight;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double light = luminance(QColor(it.key()));
        if (std::abs(light - groundLight) > std::abs(textLight - groundLight))
            textLight = light;
    }
    return { QColor(ground), groundLight,
        (std::max(groundLight, textLight) + 0.05) / (std::min(groundLight, textLight) + 0.05) };
}

} // namespace textreading
