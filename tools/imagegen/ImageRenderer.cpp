// One style for every picture: dark panels, the red accent of the forms, grey line art that
// turns white under the pointer and red when pressed or checked, dimmed when disabled.
#include "ImageRenderer.h"

#include <QColor>
#include <QConicalGradient>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>
#include <functional>

namespace {

// The palette shared by the drawing functions below; changing one of these recolours every picture
// that uses it.
const QColor kPanel(0x1e, 0x1f, 0x22);
const QColor kPanelLight(0x2b, 0x2c, 0x30);
const QColor kAccent(0xe1, 0x25, 0x1b);
// Fill of a pressed red button and the left end of the slider groove's gradient.
const QColor kAccentDark(0xa8, 0x1c, 0x14);
const QColor kLine(0xa1, 0xa1, 0xa1);
const QColor kWhite(0xff, 0xff, 0xff);
// Replaces line and accent alike on a disabled device, and marks a port that is neither on nor
// muted.
const QColor kDim(0x5a, 0x5a, 0x5a);
// The palette wheel's rim; the lighting page samples inside it, so its tone is fixed.
const QColor kWheelRim(153, 153, 153);

// Maps a state to the stroke colour of a "glyph" picture. Pressed and checked share the accent;
// "n" and any state not tested here fall through to the grey.
QColor lineColour(const QString &state)
{
    if (state == QLatin1String("h"))
        return kWhite;
    if (state == QLatin1String("p") || state == QLatin1String("on"))
        return kAccent;
    if (state == QLatin1String("d"))
        return kDim;
    return kLine;
}

// Round caps matter beyond looks: a drawPoint with this pen comes out as a round dot as wide as
// the stroke.
QPen linePen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Line glyphs on a 24 x 24 design grid, scaled into the target square.
using GlyphFn = std::function<void(QPainter &, const QColor &)>;

// Centred on the design grid. The default radius runs from 2.5 to 21.5, which leaves room for the
// stroke inside 24 units. It fills with whatever brush is set, so an outline needs Qt::NoBrush.
void circle(QPainter &p, qreal r = 9.5)
{
    p.drawEllipse(QPointF(12, 12), r, r);
}

// Stem from top to bottom with a filled dot 3.2 units below it. For the warning triangle, bottom
// 13.5 puts the dot at 16.7, above the base line at 19.5.
void exclamation(QPainter &p, const QColor &c, qreal top, qreal bottom)
{
    p.drawLine(QPointF(12, top), QPointF(12, bottom));
    p.setBrush(c);
    p.drawEllipse(QPointF(12, bottom + 3.2), 0.6, 0.6);
    // The brush goes back to none, or shapes drawn afterwards would be filled.
    p.setBrush(Qt::NoBrush);
}

void tick(QPainter &p)
{
    p.drawPolyline(QPolygonF({ { 7, 12.5 }, { 10.5, 16 }, { 17, 8.5 } }));
}

// The bounds a and b serve for both x and y, so they should lie evenly about 12 to keep the cross
// centred. With 8.5 and 15.5 the tips are about 4.9 units from the centre, well inside the default
// circle.
void crossMark(QPainter &p, qreal a = 7, qreal b = 17)
{
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
}

void headphones(QPainter &p)
{
    QPainterPath band;
    band.moveTo(5, 15);
    // Qt angles run anticlockwise from three o'clock, so a span of -180 from the left goes
    // clockwise over the top. The arc begins at (5, 11), and arcTo first joins the current point
    // (5, 15) to it, which gives the straight left side.
    band.arcTo(QRectF(5, 4, 14, 14), 180, -180);
    band.lineTo(19, 15);
    p.drawPath(band);
    p.drawRoundedRect(QRectF(4, 13, 4, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(16, 13, 4, 7), 1.5, 1.5);
}

// A gear: eight teeth around a ring with a round hole, the usual mark of settings.
void gear(QPainter &p)
{
    constexpr int kTeeth = 8;
    constexpr qreal kTip = 10.2;
    constexpr qreal kRoot = 7.6;
    // Half-widths of a tooth in degrees, at its tip and at its root.
    constexpr qreal kTipHalf = 9;
    constexpr qreal kRootHalf = 15;
    // Polar to grid coordinates about (12, 12). As y grows downwards, the angle turns clockwise on
    // screen; the gear looks the same either way.
    auto at = [](qreal degrees, qreal radius) {
        const qreal a = qDegreesToRadians(degrees);
        return QPointF(12 + radius * std::cos(a), 12 + radius * std::sin(a));
    };
    QPolygonF outline;
    for (int i = 0; i < kTeeth; ++i) {
        const qreal centre = i * 360.0 / kTeeth;
        // Four corners per tooth: up from the root, across the tip, down to the root. Tooth 0
        // spans -15 to 15 degrees and tooth 1 starts at 45 - 15 = 30, so a straight valley of 15
        // degrees joins them. Root half-widths of 22.5 or more would make the teeth meet.
        outline << at(centre - kRootHalf, kRoot) << at(centre - kTipHalf, kTip)
                << at(centre + kTipHalf, kTip) << at(centre + kRootHalf, kRoot);
    }
    p.drawPolygon(outline);
    // The hole is a second outline, not a cut-out, so the gear relies on the brush being empty.
    circle(p, 3.2);
}

// Looks up drawing code by glyph name, which the catalogue gives in the detail field of "glyph"
// and "port" entries. The table is built on the first call. Each function expects the pen, the
// empty brush and the 24-unit scale that drawGlyph sets up, and may change pen and brush freely
// because drawGlyph restores the painter.
const QHash<QString, GlyphFn> &glyphs()
{
    static const QHash<QString, GlyphFn> table = {
        { "close", [](QPainter &p, const QColor &) { crossMark(p); } },
        { "minimise",
            [](QPainter &p, const QColor &) { p.drawLine(QPointF(6, 12), QPointF(18, 12)); } },
        { "back",
            [](QPainter &p, const QColor &) {
                p.drawPolyline(QPolygonF({ { 14.5, 6 }, { 8.5, 12 }, { 14.5, 18 } }));
            } },
        { "next",
            [](QPainter &p, const QColor &) {
                p.drawPolyline(QPolygonF({ { 9.5, 6 }, { 15.5, 12 }, { 9.5, 18 } }));
            } },
        { "up",
            [](QPainter &p, const QColor &) {
                p.drawPolyline(QPolygonF({ { 7, 14.5 }, { 12, 9.5 }, { 17, 14.5 } }));
            } },
        { "down",
            [](QPainter &p, const QColor &) {
                p.drawPolyline(QPolygonF({ { 7, 9.5 }, { 12, 14.5 }, { 17, 9.5 } }));
            } },
        { "refresh",
            [](QPainter &p, const QColor &) {
                // drawArc takes sixteenths of a degree, anticlockwise from three o'clock. From 60
                // degrees over 290 it ends at 350, which leaves a 70 degree gap at the upper
                // right; the arrow head sits at the 60 degree end, near (15.5, 6).
                p.drawArc(QRectF(5, 5, 14, 14), 60 * 16, 290 * 16);
                p.drawPolyline(QPolygonF({ { 15.5, 3.5 }, { 15.5, 7.5 }, { 19.5, 7.5 } }));
            } },
        { "help",
            [](QPainter &p, const QColor &c) {
                circle(p);
                QPainterPath q;
                q.moveTo(9.3, 9.8);
                // The first curve is the arch of the question mark, from left to right; the second
                // bends back to the middle and ends at (12, 14), above the dot.
                q.cubicTo(9.3, 6.5, 14.7, 6.5, 14.7, 9.8);
                q.cubicTo(14.7, 12, 12, 12, 12, 14);
                p.drawPath(q);
                p.setBrush(c);
                p.drawEllipse(QPointF(12, 17), 0.6, 0.6);
                p.setBrush(Qt::NoBrush);
            } },
        { "info",
            [](QPainter &p, const QColor &c) {
                circle(p);
                p.drawLine(QPointF(12, 11), QPointF(12, 17));
                p.setBrush(c);
                p.drawEllipse(QPointF(12, 7.6), 0.6, 0.6);
                p.setBrush(Qt::NoBrush);
            } },
        { "warning",
            [](QPainter &p, const QColor &c) {
                p.drawPolygon(QPolygonF({ { 12, 3.5 }, { 21, 19.5 }, { 3, 19.5 } }));
                exclamation(p, c, 9, 13.5);
            } },
        { "input-error",
            [](QPainter &p, const QColor &c) {
                circle(p);
                exclamation(p, c, 7, 12.5);
            } },
        { "check",
            [](QPainter &p, const QColor &) {
                circle(p);
                tick(p);
            } },
        { "failed",
            [](QPainter &p, const QColor &) {
                circle(p);
                crossMark(p, 8.5, 15.5);
            } },
        { "checkbox-on",
            [](QPainter &p, const QColor &c) {
                p.setBrush(c);
                p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
                p.setBrush(Qt::NoBrush);
                // The box is filled with the state's colour, so the tick switches to white to
                // stand out from it. The width is taken from the pen already set, which keeps the
                // stroke matched to the scale.
                p.setPen(linePen(kWhite, p.pen().widthF()));
                tick(p);
            } },
        { "checkbox-off",
            [](QPainter &p, const QColor &) { p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2); } },
        { "radio-on",
            [](QPainter &p, const QColor &c) {
                circle(p, 8);
                // The brush is set after the outer circle, so that one stays hollow and the inner
                // one is solid.
                p.setBrush(c);
                circle(p, 4);
            } },
        { "radio-off", [](QPainter &p, const QColor &) { circle(p, 8); } },
        { "edit",
            [](QPainter &p, const QColor &) {
                p.drawPolygon(QPolygonF(
                    { { 6, 18 }, { 6.8, 14.2 }, { 15.5, 5.5 }, { 18.5, 8.5 }, { 9.8, 17.2 } }));
                p.drawLine(QPointF(13.5, 7.5), QPointF(16.5, 10.5));
            } },
        { "trash",
            [](QPainter &p, const QColor &) {
                p.drawLine(QPointF(5, 7), QPointF(19, 7));
                p.drawPolyline(QPolygonF({ { 9.5, 7 }, { 9.5, 4.5 }, { 14.5, 4.5 }, { 14.5, 7 } }));
                p.drawPolyline(QPolygonF({ { 7, 7 }, { 8, 19.5 }, { 16, 19.5 }, { 17, 7 } }));
                p.drawLine(QPointF(10.5, 10.5), QPointF(10.5, 16));
                p.drawLine(QPointF(13.5, 10.5), QPointF(13.5, 16));
            } },
        { "gear", [](QPainter &p, const QColor &) { gear(p); } },
        { "reset",
            [](QPainter &p, const QColor &) {
                // Mirrors the idea of "refresh": from 110 degrees over 290 the arc ends at 40, so
                // the 70 degree gap is at the top and the arrow head lies on the left.
                p.drawArc(QRectF(5, 5, 14, 14), 110 * 16, 290 * 16);
                p.drawPolyline(QPolygonF({ { 5, 4.5 }, { 8.5, 6.5 }, { 6.5, 10 } }));
            } },
        { "headphones", [](QPainter &p, const QColor &) { headphones(p); } },
        { "headphones-mute",
            [](QPainter &p, const QColor &) {
                headphones(p);
                p.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
            } },
        { "report",
            [](QPainter &p, const QColor &) {
                p.drawPolygon(
                    QPolygonF({ { 6, 3.5 }, { 14.5, 3.5 }, { 18, 7 }, { 18, 20.5 }, { 6, 20.5 } }));
                p.drawLine(QPointF(9, 11), QPointF(15, 11));
                p.drawLine(QPointF(9, 14), QPointF(15, 14));
                p.drawLine(QPointF(9, 17), QPointF(13, 17));
            } },
        { "attachment",
            [](QPainter &p, const QColor &) {
                // One unbroken stroke: down the right side, clockwise round the bottom, up the
                // left side, over the smaller top arc and down the middle. The arcs' end points
                // differ slightly from the line ends, and arcTo fills each step with a straight
                // piece.
                QPainterPath clip;
                clip.moveTo(15, 8);
                clip.lineTo(15, 16);
                clip.arcTo(QRectF(9, 13, 6, 6), 0, -180);
                clip.lineTo(9, 6.5);
                clip.arcTo(QRectF(9, 3.5, 4, 4), 180, -180);
                clip.lineTo(13, 15);
                p.drawPath(clip);
            } },
        { "recording-error",
            [](QPainter &p, const QColor &c) {
                circle(p);
                p.setBrush(c);
                circle(p, 4.5);
            } },
        { "link",
            [](QPainter &p, const QColor &) {
                // The accent replaces the passed colour, so this glyph looks the same in every
                // state.
                p.setPen(linePen(kAccent, p.pen().widthF()));
                circle(p);
                tick(p);
            } },
        { "topic",
            [](QPainter &p, const QColor &) {
                // A solid accent bar without outline; the state's colour plays no part here
                // either.
                p.setPen(Qt::NoPen);
                p.setBrush(kAccent);
                p.drawRoundedRect(QRectF(9, 5, 4, 14), 1, 1);
            } },
        { "gauge",
            [](QPainter &p, const QColor &) {
                // The arc's centre is (12, 14), so its two ends meet the base line drawn at y = 14
                // and the needle starts from the middle of the dial.
                p.drawArc(QRectF(3, 5, 18, 18), 0, 180 * 16);
                p.drawLine(QPointF(12, 14), QPointF(16.5, 8.5));
                p.drawLine(QPointF(3, 14), QPointF(21, 14));
            } },
        { "hdmi",
            [](QPainter &p, const QColor &) {
                p.drawPolygon(QPolygonF({ { 3.5, 8 }, { 20.5, 8 }, { 20.5, 13 }, { 17.5, 16.5 },
                    { 6.5, 16.5 }, { 3.5, 13 } }));
                p.drawLine(QPointF(7, 11), QPointF(17, 11));
            } },
        { "mic",
            [](QPainter &p, const QColor &) {
                p.drawRoundedRect(QRectF(9, 3.5, 6, 11), 3, 3);
                // The lower half of an ellipse whose box ends at y = 18, exactly where the stem
                // below begins.
                p.drawArc(QRectF(6, 7, 12, 11), 180 * 16, 180 * 16);
                p.drawLine(QPointF(12, 18), QPointF(12, 21));
            } },
        { "hdmi-mute",
            [](QPainter &p, const QColor &c) {
                // Looks up the plain glyph when drawing, not while the table is being built;
                // calling glyphs() during its own static initialisation would be undefined. The
                // name must match a key: value() returns an empty function for a missing one, and
                // calling that throws.
                glyphs().value(QStringLiteral("hdmi"))(p, c);
                p.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
            } },
        { "mic-mute",
            [](QPainter &p, const QColor &c) {
                glyphs().value(QStringLiteral("mic"))(p, c);
                p.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
            } },
        { "gamepad",
            [](QPainter &p, const QColor &) {
                p.drawRoundedRect(QRectF(3, 7, 18, 11), 5, 5);
                p.drawLine(QPointF(7, 12.5), QPointF(10, 12.5));
                p.drawLine(QPointF(8.5, 11), QPointF(8.5, 14));
                // Single points show as round buttons because of the pen's round cap.
                p.drawPoint(QPointF(15, 11.5));
                p.drawPoint(QPointF(17, 13.5));
            } },
        { "dropper",
            [](QPainter &p, const QColor &) {
                // Two rings in fixed colours: the white one shows on dark colours, the translucent
                // black one on light ones. The radii differ by 1.5 and the strokes are 1.2 wide,
                // so a gap of 0.3 units keeps them apart.
                p.setPen(linePen(kWhite, 1.2));
                circle(p, 9);
                p.setPen(linePen(QColor(0, 0, 0, 160), 1.2));
                circle(p, 10.5);
            } },
        { "slider-handle",
            [](QPainter &p, const QColor &c) {
                p.setBrush(c);
                p.drawRoundedRect(QRectF(6, 3, 12, 18), 3, 3);
            } },
        { "plus",
            [](QPainter &p, const QColor &) {
                p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
                p.drawLine(QPointF(12, 7.5), QPointF(12, 16.5));
                p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
            } },
        { "effect-off",
            [](QPainter &p, const QColor &) {
                // From 120 degrees over 300 the arc ends at 60, which leaves the top open for the
                // vertical stroke of the power symbol.
                p.drawArc(QRectF(5, 5, 14, 14), 120 * 16, 300 * 16);
                p.drawLine(QPointF(12, 3.5), QPointF(12, 11));
            } },
        { "effect-static",
            [](QPainter &p, const QColor &c) {
                p.setBrush(c);
                circle(p, 6);
            } },
        { "effect-breath",
            [](QPainter &p, const QColor &) {
                circle(p, 3.5);
                circle(p, 7);
                circle(p, 10);
            } },
        { "effect-rainbow",
            [](QPainter &p, const QColor &) {
                // Both boxes have their centre at (12, 15), so the two half circles are
                // concentric; move one and the other must follow.
                p.drawArc(QRectF(3, 6, 18, 18), 0, 180 * 16);
                p.drawArc(QRectF(6.5, 9.5, 11, 11), 0, 180 * 16);
            } },
        { "effect-rainbowbreath",
            [](QPainter &p, const QColor &) {
                p.drawArc(QRectF(3, 6, 18, 18), 0, 180 * 16);
                p.drawArc(QRectF(6.5, 9.5, 11, 11), 0, 180 * 16);
                circle(p, 1.5);
            } },
        { "effect-starry",
            [](QPainter &p, const QColor &) {
                QPainterPath star;
                star.moveTo(12, 4);
                // Every curve has the centre (12, 12) as its control point, which pulls the sides
                // inwards and leaves four sharp tips.
                star.quadTo(12, 12, 20, 12);
                star.quadTo(12, 12, 12, 20);
                star.quadTo(12, 12, 4, 12);
                star.quadTo(12, 12, 12, 4);
                p.drawPath(star);
            } },
        { "effect-wave",
            [](QPainter &p, const QColor &) {
                for (qreal y : { 8.0, 13.0, 18.0 }) {
                    QPainterPath wave;
                    wave.moveTo(3, y);
                    // Control points 4 units off the line bend the curve by three quarters of
                    // that, so each wave swings 3 units up and then 3 down. The rows are 5 apart,
                    // and the three together reach from y = 5 to y = 21.
                    wave.cubicTo(7, y - 4, 9, y - 4, 12, y);
                    wave.cubicTo(15, y + 4, 17, y + 4, 21, y);
                    p.drawPath(wave);
                }
            } },
    };
    return table;
}

// Draws a glyph from the 24-unit design grid into square, with a stroke that stays near
// 1.5 px at icon sizes.
bool drawGlyph(QPainter &p, const QString &name, const QRectF &square, const QColor &colour)
{
    // The lookup comes before the painter is touched, so an unknown name returns false with
    // nothing drawn and no state changed.
    const auto it = glyphs().constFind(name);
    if (it == glyphs().constEnd())
        return false;
    // Glyph functions alter pen and brush at will; the save and restore keep that, and the
    // scaling, away from the caller's later drawing.
    p.save();
    const qreal scale = qMin(square.width(), square.height()) / 24.0;
    // The offset is in target pixels, so it must be applied before the scaling; together they put
    // grid point (12, 12) on the centre of the square, even if the rectangle is not quite square.
    p.translate(square.center() - QPointF(12 * scale, 12 * scale));
    p.scale(scale, scale);
    // The width is in grid units and grows with the scale. A 24 px square has scale 1 and gets 1.6
    // px; at 48 px, 1.6 / 2 * 1.6 = 1.28 units make 2.56 px. From a scale of about 2.56 the lower
    // bound of 1 unit takes over, so a 96 px picture gets a 4 px stroke.
    p.setPen(linePen(colour, qBound(1.0, 1.6 / scale * qMin(scale, 1.6), 2.2)));
    p.setBrush(Qt::NoBrush);
    (*it)(p, colour);
    p.restore();
    return true;
}

// The largest centred square: 40 x 24 gives a side of 24 starting at x = 8, y = 0.
QRectF squareIn(const QSize &size)
{
    const qreal side = qMin(size.width(), size.height());
    return QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

// Paints the bare button face; neither text nor icon is drawn here. States not tested in the
// chains below get the normal look.
void drawButton(QPainter &p, const ImageEntry &e)
{
    // A 1 px pen straddles its path, half on each side. Moving the path in by half a pixel puts
    // the stroke on whole pixels and keeps its outer half inside the picture.
    const QRectF r = QRectF(QPointF(0, 0), e.size).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill;
    QColor border;
    if (e.detail == QLatin1String("red")) {
        fill = e.state == QLatin1String("h") ? kAccent.lighter(115)
            : e.state == QLatin1String("p")  ? kAccentDark
            : e.state == QLatin1String("d")  ? QColor(0x4a, 0x2a, 0x28)
                                             : kAccent;
        // A red button has no visible edge; the border simply follows the fill through every
        // state.
        border = fill;
    } else {
        // A toggle has the same fills as a plain button and differs in its border alone: accent,
        // or grey when disabled.
        const bool toggled = e.detail == QLatin1String("toggle");
        fill = e.state == QLatin1String("p") ? QColor(0x18, 0x18, 0x1a)
            : e.state == QLatin1String("h")  ? QColor(0x3a, 0x3b, 0x40)
            : e.state == QLatin1String("d")  ? QColor(0x26, 0x26, 0x28)
                                             : kPanelLight;
        border = toggled                    ? (e.state == QLatin1String("d") ? kDim : kAccent)
            : e.state == QLatin1String("d") ? QColor(0x33, 0x33, 0x36)
                                            : QColor(0x55, 0x56, 0x5a);
    }
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 3, 3);
}

// The detail reads "form:model": the form picks the drawing and the model is written below it.
// Horizontal measures are taken from the middle, vertical ones mostly from the art height, so the
// drawing follows the picture's size within reason.
void drawDevice(QPainter &p, const ImageEntry &e)
{
    const QString form = e.detail.section(QLatin1Char(':'), 0, 0);
    // Takes everything after the first colon, so "card:A:B" gives the model "A:B". Without a colon
    // the model is empty and no name appears.
    const QString model = e.detail.section(QLatin1Char(':'), 1);
    const bool disabled = e.state == QLatin1String("d");
    // Pressed and checked look alike here: white lines and a bold name, not the red that
    // lineColour would give.
    const bool selected = e.state == QLatin1String("p") || e.state == QLatin1String("on");
    const QColor line = disabled ? kDim : selected ? kWhite : kLine;
    const QColor accent = disabled ? kDim : kAccent;
    const qreal w = e.size.width();
    const qreal h = e.size.height();
    const qreal art = h - 18; // the model name sits in the bottom band

    p.setPen(linePen(line, 1.5));
    p.setBrush(kPanel);
    const qreal cx = w / 2;
    if (form == QLatin1String("cam")) {
        // The body runs from y = 8 to art - 8. Lens and inner dot use 8 + (art - 16) / 2, which is
        // its middle, and the stand starts at its lower edge.
        p.drawRoundedRect(QRectF(cx - 26, 8, 52, art - 16), (art - 16) / 2, (art - 16) / 2);
        p.drawEllipse(QPointF(cx, 8 + (art - 16) / 2), 9, 9);
        p.setBrush(accent);
        p.drawEllipse(QPointF(cx, 8 + (art - 16) / 2), 3, 3);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(cx, art - 8), QPointF(cx, art - 2));
        p.drawLine(QPointF(cx - 12, art - 2), QPointF(cx + 12, art - 2));
    } else if (form == QLatin1String("mic")) {
        p.drawRoundedRect(QRectF(cx - 9, 4, 18, art - 18), 9, 9);
        // Grille lines every 5 px, stopping before the capsule's rounded end at art - 14. With a
        // height of 100, art is 82 and the lines run from y = 10 to y = 60.
        for (qreal y = 10; y < art - 18; y += 5)
            p.drawLine(QPointF(cx - 5, y), QPointF(cx + 5, y));
        // The lower half of this box forms the cradle; its lowest point is art - 10, where the
        // stem starts.
        p.drawArc(QRectF(cx - 14, art - 30, 28, 20), 180 * 16, 180 * 16);
        p.drawLine(QPointF(cx, art - 10), QPointF(cx, art - 2));
        p.setPen(linePen(accent, 1.5));
        p.drawLine(QPointF(cx - 10, art - 2), QPointF(cx + 10, art - 2));
    } else if (form == QLatin1String("card")) {
        const QRectF board(cx - 36, 10, 72, art - 18);
        p.drawRect(board);
        p.drawLine(QPointF(board.left() + 8, board.bottom()),
            QPointF(board.left() + 8, board.bottom() + 5));
        // Contacts every 4 px, from 14 px inside the left edge to short of 10 px from the right.
        // On the 72 px board that makes twelve, clear of the bracket line at 8 px.
        for (qreal x = board.left() + 14; x < board.right() - 10; x += 4)
            p.drawLine(QPointF(x, board.bottom()), QPointF(x, board.bottom() + 4));
        p.setBrush(accent);
        p.drawRect(QRectF(cx - 8, board.top() + 8, 16, 12));
    } else if (form == QLatin1String("light")) {
        p.drawRoundedRect(QRectF(cx - 34, art / 2 - 5, 68, 10), 5, 5);
        p.setPen(Qt::NoPen);
        const QColor dots[] = { QColor(0xe1, 0x25, 0x1b), QColor(0xff, 0xa0, 0x00),
            QColor(0x30, 0xc0, 0x50), QColor(0x20, 0x90, 0xff) };
        for (int i = 0; i < 4; ++i) {
            p.setBrush(disabled ? kDim : dots[i]);
            // Four dots 14.7 px apart run from cx - 22 to about cx + 22, so they stay centred on
            // the strip. Disabled, all four turn grey.
            p.drawEllipse(QPointF(cx - 22 + i * 14.7, art / 2), 2.5, 2.5);
        }
    } else { // an external capture box
        // Any form not matched above ends up here, so an unfamiliar form still yields a picture.
        const QRectF box(cx - 34, 12, 68, art - 20);
        p.drawRoundedRect(box, 5, 5);
        p.drawLine(
            QPointF(box.left() + 8, box.bottom() - 6), QPointF(box.left() + 22, box.bottom() - 6));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(box.right() - 9, box.bottom() - 6), 2.2, 2.2);
    }
    QFont font(QStringLiteral("Liberation Sans"));
    // Sized in pixels, not points, so the name fits its 16 px band whatever the resolution of the
    // paint device.
    font.setPixelSize(11);
    font.setBold(selected);
    p.setFont(font);
    // The pen must be set again: the "mic" branch leaves the accent pen, while "light" and the
    // capture box leave no pen at all, which would make the text vanish.
    p.setPen(line);
    p.drawText(QRectF(0, h - 17, w, 16), Qt::AlignCenter, model);
}

// A tab that is not on gets no background, so what lies behind the picture shows through around
// the icon.
void drawTab(QPainter &p, const ImageEntry &e)
{
    const bool on = e.state == QLatin1String("on");
    const QRectF r(QPointF(0, 0), e.size);
    if (on) {
        // Alpha 200 keeps the tint partly see-through; the solid accent bar goes over its left 4
        // px, so it must come second.
        p.fillRect(r, QColor(0x2b, 0x1c, 0x1c, 200));
        p.fillRect(QRectF(0, 0, 4, r.height()), kAccent);
    }
    // The detail is a page name, not a glyph name. Both settings variants use the gear, and any
    // name not listed takes the "hdmi" glyph.
    const QString glyph
        = e.detail == QLatin1String("settings") || e.detail == QLatin1String("settings-badge")
        ? QStringLiteral("gear")
        : e.detail == QLatin1String("lighting")    ? QStringLiteral("effect-rainbow")
        : e.detail == QLatin1String("performance") ? QStringLiteral("gauge")
                                                   : QStringLiteral("hdmi");
    // Centred across the tab but fixed 12 px from the top, so a taller tab gains its space below
    // the icon.
    const QRectF icon(r.center().x() - 14, 12, 28, 28);
    drawGlyph(p, glyph, icon, on ? kWhite : kLine);
    if (e.detail == QLatin1String("settings-badge")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        // The badge dot is centred 2 px right of the icon's upper right corner and 2 px below its
        // top, so it partly overlaps the icon's square.
        p.drawEllipse(QPointF(icon.right() + 2, icon.top() + 2), 4, 4);
    }
}

// Hue by clockwise angle from straight up (red at the top), saturation by distance from the
// centre, full value: the colour of a sampled pixel is the colour it shows.
void drawWheel(QPainter &p, const ImageEntry &e)
{
    const int w = e.size.width();
    const int h = e.size.height();
    const qreal radius = qMin(w, h) / 2.0;
    const qreal cx = w / 2.0;
    const qreal cy = h / 2.0;
    const bool disabled = e.state == QLatin1String("d");
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels and the loop skips those outside the circle, so without
    // this fill the corners would show garbage.
    image.fill(Qt::transparent);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const qreal dx = x - cx;
            const qreal dy = y - cy;
            const qreal d = std::hypot(dx, dy);
            if (d > radius)
                continue;
            // Swapped arguments with -dy turn the usual angle into a clockwise one from the top:
            // straight up gives 0, right 90, down 180. Left gives -90, which the next step lifts
            // to 270.
            qreal angle = qRadiansToDegrees(std::atan2(dx, -dy));
            if (angle < 0)
                angle += 360;
            // Hue 1.0 is the same red as 0, so an angle that rounds up to 360 is folded back.
            // Halfway out to the right gives hue 0.25 and saturation 0.5; at the centre saturation
            // is 0, so the pixel is white whatever the angle.
            QColor c = QColor::fromHsvF(
                angle / 360.0 >= 1.0 ? 0 : angle / 360.0, qMin(1.0, d / radius), 1.0);
            if (disabled) {
                const int grey = qGray(c.rgb());
                // Averages each channel with the pixel's grey and halves the result, for a duller
                // and darker wheel. Pure red has a qGray of 87 and becomes (85, 21, 21).
                c = QColor((c.red() + grey) / 4, (c.green() + grey) / 4, (c.blue() + grey) / 4);
            }
            image.setPixelColor(x, y, c);
        }
    }
    p.drawImage(0, 0, image);
    // Without smoothing the rim keeps its exact tone instead of blending with its neighbours. The
    // hint stays off afterwards; paint() switches it on again at the start of each picture.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kWheelRim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, cy), radius, radius);
}

// One still frame of a busy ring: a full dark track with a fading accent arc on top.
void drawSpinner(QPainter &p, const ImageEntry &e)
{
    // The pen is 10 px wide and so reaches 5 px beyond the path; an inset of 12 leaves 7 px free
    // at the edges.
    const QRectF r = QRectF(QPointF(0, 0), e.size).adjusted(12, 12, -12, -12);
    p.setPen(linePen(kPanelLight, 10));
    p.drawEllipse(r);
    // The gradient and the arc must agree: both start at 90 degrees, straight up, and run
    // anticlockwise. Stop 0.75 equals 270 degrees, the span of the arc, so the colour has faded
    // out just where the arc ends.
    QConicalGradient sweep(r.center(), 90);
    sweep.setColorAt(0, kAccent);
    sweep.setColorAt(0.75, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 0));
    p.setPen(QPen(QBrush(sweep), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, 90 * 16, 270 * 16);
}

// Draws one of two kinds of illustration: details beginning with "uac-" give the prompt window,
// all others the cable picture. The offsets are fixed pixel counts, so both need a picture large
// enough to hold them.
void drawScene(QPainter &p, const ImageEntry &e)
{
    const QRectF r(QPointF(0, 0), e.size);
    p.setPen(linePen(kLine, 2));
    p.setBrush(Qt::NoBrush);
    if (e.detail.startsWith(QLatin1String("uac-"))) {
        // A permission prompt: a framed window with an accent bar and two buttons.
        const QRectF win = r.adjusted(20, 20, -20, -20);
        p.setBrush(kPanel);
        p.drawRoundedRect(win, 6, 6);
        // Kept 1 px inside the window's edge, so the frame around the bar stays visible.
        p.fillRect(QRectF(win.left() + 1, win.top() + 1, win.width() - 2, 30), kAccent);
        // drawGlyph restores the painter, so the text lines below still use the grey pen set at
        // the top.
        drawGlyph(
            p, QStringLiteral("warning"), QRectF(win.left() + 20, win.top() + 60, 48, 48), kWhite);
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(win.left() + 90, win.top() + 70 + i * 16),
                QPointF(win.right() - 30 - i * 30, win.top() + 70 + i * 16));
        p.setBrush(kPanelLight);
        // Two buttons of 80 px with 10 px between them; the right one ends 20 px from the window's
        // edge.
        p.drawRoundedRect(QRectF(win.right() - 190, win.bottom() - 44, 80, 26), 3, 3);
        p.drawRoundedRect(QRectF(win.right() - 100, win.bottom() - 44, 80, 26), 3, 3);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        p.setFont(font);
        // The text after the four characters of "uac-" becomes the title on the accent bar:
        // "uac-allow" is shown as "ALLOW".
        p.drawText(QRectF(win.left() + 10, win.top() + 1, win.width() - 20, 30), Qt::AlignVCenter,
            e.detail.mid(4).toUpper());
        return;
    }
    // A capture box, a cable and the computer: the cable unplugged, plugged or both.
    const qreal midY = r.height() / 2;
    const QRectF box(30, midY - 25, 90, 50);
    const QRectF computer(r.width() - 120, midY - 40, 90, 64);
    p.setBrush(kPanel);
    p.drawRoundedRect(box, 5, 5);
    p.drawRoundedRect(computer, 4, 4);
    p.drawLine(QPointF(computer.center().x(), computer.bottom()),
        QPointF(computer.center().x(), computer.bottom() + 12));
    p.drawLine(QPointF(computer.center().x() - 25, computer.bottom() + 12),
        QPointF(computer.center().x() + 25, computer.bottom() + 12));
    const bool plugged = e.detail == QLatin1String("insert");
    // The box ends at x = 120 and the computer starts at width - 120. In a picture 400 px wide the
    // cable spans 120 to 280; unplugged, it breaks at 190 and resumes at 210, a 20 px gap about
    // the middle. Plugged, the first line runs all the way.
    const qreal gapStart = plugged ? computer.left() : (box.right() + computer.left()) / 2 - 10;
    p.drawLine(QPointF(box.right(), midY), QPointF(gapStart, midY));
    if (!plugged)
        p.drawLine(QPointF(gapStart + 20, midY), QPointF(computer.left(), midY));
    // "insert" gets an arrow, "replug" the circling arrow, and any other detail a cross.
    const QString glyph = plugged             ? QStringLiteral("next")
        : e.detail == QLatin1String("replug") ? QStringLiteral("refresh")
                                              : QStringLiteral("close");
    // Centred over the cable; its lower edge is at midY - 16, so it does not touch the line.
    drawGlyph(
        p, glyph, QRectF((box.right() + computer.left()) / 2 - 14, midY - 44, 28, 28), kAccent);
}

// All measures are shares of the shorter side, so the mark keeps its proportions at any size. The
// "wide" form moves it to the left edge and adds the word beside it; any other detail leaves it
// centred.
void drawLogo(QPainter &p, const ImageEntry &e)
{
    const QRectF r(QPointF(0, 0), e.size);
    const qreal side = qMin(r.width(), r.height());
    const QRectF mark(e.detail == QLatin1String("wide") ? 0 : (r.width() - side) / 2,
        (r.height() - side) / 2, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(mark.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08));
    QPainterPath chevron;
    chevron.moveTo(mark.left() + side * 0.38, mark.top() + side * 0.28);
    chevron.lineTo(mark.left() + side * 0.64, mark.center().y());
    chevron.lineTo(mark.left() + side * 0.38, mark.top() + side * 0.72);
    p.setPen(linePen(kWhite, side * 0.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
    if (e.detail == QLatin1String("wide")) {
        // The wordmark goes in as outlines scaled into the room right of the mark, so it fits
        // the picture's size whatever font the viewer of the SVG would pick.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(int(side * 0.42));
        font.setBold(true);
        QPainterPath word;
        word.addText(0, 0, font, QStringLiteral("TAVRIN"));
        // The word starts at 1.1 sides and keeps 0.08 of a side free on the right. A 300 x 100
        // picture leaves 300 - 110 - 8 = 182 px.
        const QRectF room(side * 1.1, 0, r.width() - side * 1.1 - side * 0.08, r.height());
        const QRectF box = word.boundingRect();
        // Shrinks a word that is too wide but does not enlarge a short one: 364 px of text in 182
        // px of room gives 0.5.
        const qreal scale = qMin(1.0, room.width() / box.width());
        // QTransform applies the last call first: the outline's left middle moves to the origin,
        // is scaled there, and then goes to the left middle of the room. Another order would scale
        // the offsets too and shift the word.
        QTransform place;
        place.translate(room.left(), room.center().y());
        place.scale(scale, scale);
        place.translate(-box.left(), -box.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPath(place.map(word));
    }
}

// A window backdrop with a header strip and a left column at fixed pixel positions; only the far
// edges follow the picture's size.
void drawBackground(QPainter &p, const ImageEntry &e)
{
    const QRectF r(QPointF(0, 0), e.size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0x17, 0x19));
    p.drawRoundedRect(r, 8, 8);
    p.fillRect(QRectF(0, 36, r.width(), 6), kPanel);
    // Starts under the strip at y = 42 and ends 8 px above the bottom, clear of the rounded
    // corners.
    p.fillRect(QRectF(0, 42, 174, r.height() - 50), kPanel);
    // Covers the lower 2 px of the header strip, so it has to be drawn after it.
    p.fillRect(QRectF(0, 40, r.width(), 2), kAccent);
}

// The accent border marks both pressed and checked; the reddish fill is for checked alone, which
// tells the two apart.
void drawFrame(QPainter &p, const ImageEntry &e)
{
    const QRectF r = QRectF(QPointF(0, 0), e.size).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor border = e.state == QLatin1String("on") || e.state == QLatin1String("p") ? kAccent
        : e.state == QLatin1String("h")                                                   ? kLine
        : e.state == QLatin1String("d") ? QColor(0x33, 0x33, 0x36)
                                        : QColor(0x44, 0x45, 0x49);
    p.setPen(QPen(border, 1));
    p.setBrush(e.state == QLatin1String("on") ? QColor(0x3a, 0x1f, 0x1d) : kPanel);
    p.drawRoundedRect(r, 3, 3);
}

// Whether the switch is on comes from the detail, not from the state as elsewhere; the state
// merely darkens the knob while pressed.
void drawSwitch(QPainter &p, const ImageEntry &e)
{
    const bool on = e.detail == QLatin1String("on");
    const QRectF track = QRectF(QPointF(0, 0), e.size).adjusted(2, 4, -2, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kAccent : QColor(0x48, 0x49, 0x4d));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    p.setBrush(e.state == QLatin1String("p") ? QColor(0xdd, 0xdd, 0xdd) : kWhite);
    // Leaves 2 px of track above and below the knob. At 44 x 24 the track is 16 high and the knob
    // 12, starting at x = 28 when on and x = 4 when off.
    const qreal knob = track.height() - 4;
    p.drawEllipse(
        QRectF(on ? track.right() - knob - 2 : track.left() + 2, track.top() + 2, knob, knob));
}

void drawRing(QPainter &p, const ImageEntry &e)
{
    // With a 2 px pen this inset leaves the stroke's outer edge half a pixel inside the picture,
    // so it is not cut off.
    const QRectF r = QRectF(QPointF(0, 0), e.size).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(e.state == QLatin1String("on") ? kWhite : QColor(0x55, 0x56, 0x5a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

// The detail is a key of the glyph table. The colour comes from the port's own states, since
// "mute" is unknown to lineColour.
void drawPort(QPainter &p, const ImageEntry &e)
{
    const QColor colour = e.state == QLatin1String("on") ? kWhite
        : e.state == QLatin1String("mute")               ? kAccent
                                                         : kDim;
    drawGlyph(p, e.detail, squareIn(e.size).adjusted(4, 4, -4, -4), colour);
    if (e.state == QLatin1String("mute")) {
        p.setPen(linePen(kAccent, 2));
        // Drawn last, over the glyph, from near the upper left to near the lower right; it follows
        // the whole picture, not the centred square.
        p.drawLine(QPointF(8, 6), QPointF(e.size.width() - 8, e.size.height() - 6));
    }
}

void drawGroove(QPainter &p, const ImageEntry &e)
{
    const qreal h = e.size.height();
    // The gradient runs over the picture's full width, dark at the left and bright at the right,
    // so a cropped groove shows just part of it.
    QLinearGradient fill(0, 0, e.size.width(), 0);
    fill.setColorAt(0, kAccentDark);
    fill.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // A 4 px strip in the vertical middle: with a height of 20 it covers y = 8 to 12, and the rest
    // stays unpainted.
    p.drawRoundedRect(QRectF(0, h / 2 - 2, e.size.width(), 4), 2, 2);
}

// State and detail have no effect on this kind.
void drawPanel(QPainter &p, const ImageEntry &e)
{
    const QRectF r = QRectF(QPointF(0, 0), e.size).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0x44, 0x45, 0x49), 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(r, 6, 6);
}

} // namespace

// Draws one catalogue entry with its top left corner at the painter's origin and picks the
// function by kind. Returns false for a kind not listed or, for "glyph", a name missing from the
// table. The painter's pen, brush, font and hints are not put back, so a caller that goes on
// drawing must save them itself.
bool ImageRenderer::paint(QPainter &painter, const ImageEntry &e)
{
    // Set for each picture, because drawWheel leaves antialiasing off when it is done.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString &k = e.kind;
    // The one kind whose result depends on the detail: drawGlyph's answer is passed straight on,
    // while the other known kinds report true.
    if (k == QLatin1String("glyph"))
        return drawGlyph(painter, e.detail, squareIn(e.size), lineColour(e.state));
    if (k == QLatin1String("button"))
        drawButton(painter, e);
    else if (k == QLatin1String("device"))
        drawDevice(painter, e);
    else if (k == QLatin1String("tab"))
        drawTab(painter, e);
    else if (k == QLatin1String("wheel"))
        drawWheel(painter, e);
    else if (k == QLatin1String("spinner"))
        drawSpinner(painter, e);
    else if (k == QLatin1String("scene"))
        drawScene(painter, e);
    else if (k == QLatin1String("logo"))
        drawLogo(painter, e);
    else if (k == QLatin1String("background"))
        drawBackground(painter, e);
    else if (k == QLatin1String("frame"))
        drawFrame(painter, e);
    else if (k == QLatin1String("switch"))
        drawSwitch(painter, e);
    else if (k == QLatin1String("ring"))
        drawRing(painter, e);
    else if (k == QLatin1String("port"))
        drawPort(painter, e);
    else if (k == QLatin1String("groove"))
        drawGroove(painter, e);
    else if (k == QLatin1String("panel"))
        drawPanel(painter, e);
    else
        return false;
    return true;
}
