#include "ctarvekprimpath.h"
#include "tarvekprimio_p.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>

namespace {

bool isCommandLetter(QChar c)
{
    switch (c.unicode()) {
    case 'A': case 'a': case 'C': case 's': case 'L': case 'l':
    case 'M': case 'm': case 'Q': case 'q': case 'Z': case 'z':
        return true;
    default:
        return false;
    }
}

int kindOfLetter(QChar c)
{
    switch (c.unicode()) {
    case 'A': return 1;
    case 'C': return 2;
    case 'L': return 3;
    case 'M': return 4;
    case 'Q': return 5;
    case 'Z': case 'z': return 6;
    default: return 0;
    }
}

// The parts are read in place: only their numbers are kept.
QVector<QStringRef> splitBlanks(const QString& text)
{
    return text.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Elliptic arc geometry. The numbers are the ones files drawn so far were drawn
// with, so they stay exactly as they are.
constexpr double kRadiansPerDegree = 0.017453292519943295; // pi / 180
constexpr double kFullTurn = 6.283185307179586;            // 2 pi, in radians
// Widest arc one cubic segment takes: a quarter turn, with 0.001 rad of slack
// so that a quarter arc does not split in two on rounding.
constexpr double kMaxSegmentTurn = 1.5717963267948964;
constexpr int kMaxArcSegments = 4;
// Control-point distance of a cubic approximating a unit circular arc of
// angle 2h is kCubicArcFactor * sin^2(h / 2) / sin(h).
constexpr double kCubicArcFactor = 2.6666666666666665; // 8 / 3

// Appends to path the arc from `from` to `to` as cubic segments, following the
// endpoint-to-centre conversion of SVG arcs: radii too small for the end
// points are enlarged to fit; zero or non-finite radii, or equal end points,
// add nothing. The flags are compared as the integers the file gave.
void appendArc(QPainterPath* path, const QPointF& from, const QPointF& to, float radiusX, float radiusY,
               float xAxisRotation, int largeArcFlag, int sweepFlag)
{
    const double px = from.x(), py = from.y();
    const double ex = to.x(), ey = to.y();
    double rx = std::fabs(double(radiusX));
    double ry = std::fabs(double(radiusY));
    const double phi = double(xAxisRotation) * kRadiansPerDegree;
    if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry))
        return;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (px - ex) / 2, dy = (py - ey) / 2;
    const double xp = cosPhi * dx + sinPhi * dy;
    const double yp = -sinPhi * dx + cosPhi * dy;
    const double lambda = xp * xp / (rx * rx) + yp * yp / (ry * ry);
    if (lambda > 1) {
        const double k = std::sqrt(lambda);
        rx *= k;
        ry *= k;
    }
    // Into the space where the ellipse is the unit circle.
    auto toUnit = [&](double u, double v, double* ox, double* oy) {
        *ox = (cosPhi * u + sinPhi * v) / rx;
        *oy = (-sinPhi * u + cosPhi * v) / ry;
    };
    double x0, y0, x1, y1;
    toUnit(px, py, &x0, &y0);
    toUnit(ex, ey, &x1, &y1);
    const double dd = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
    if (!(dd > 0) || !std::isfinite(dd))
        return;
    double s2 = 1.0 / dd - 0.25;
    if (s2 < 0)
        s2 = 0;
    double s = std::sqrt(s2);
    if (largeArcFlag == sweepFlag)
        s = -s;
    const double xc = (x0 + x1) / 2 - s * (y1 - y0);
    const double yc = (y0 + y1) / 2 + s * (x1 - x0);
    const double th0 = std::atan2(y0 - yc, x0 - xc);
    const double th1 = std::atan2(y1 - yc, x1 - xc);
    double delta = th1 - th0;
    if (delta < 0 && sweepFlag != 0)
        delta += kFullTurn;
    else if (delta > 0 && sweepFlag == 0)
        delta -= kFullTurn;
    const double segments = std::ceil(std::fabs(delta) / kMaxSegmentTurn);
    if (!std::isfinite(segments) || !(segments > 0))
        return;
    const int n = segments > kMaxArcSegments ? kMaxArcSegments : int(segments);
    auto fromUnit = [&](double u, double v) {
        return QPointF(cosPhi * rx * u - sinPhi * ry * v, sinPhi * rx * u + cosPhi * ry * v);
    };
    for (int i = 0; i < n; ++i) {
        const double a = th0 + i * delta / n;
        const double b = th0 + (i + 1) * delta / n;
        const double h = (b - a) / 2;
        const double sh2 = std::sin(h / 2);
        const double t = kCubicArcFactor * sh2 * sh2 / std::sin(h);
        const double q1x = xc + std::cos(a) - t * std::sin(a);
        const double q1y = yc + std::sin(a) + t * std::cos(a);
        const double q3x = xc + std::cos(b);
        const double q3y = yc + std::sin(b);
        const double q2x = q3x + t * std::sin(b);
        const double q2y = q3y - t * std::cos(b);
        path->cubicTo(fromUnit(q1x, q1y), fromUnit(q2x, q2y), fromUnit(q3x, q3y));
    }
}

} // namespace

CTarvekPrimPath::CTarvekPrimPath(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), fillVisible(true), strokeVisible(true), penWidth(1), currentX(0),
      currentY(0), commandCount(0)
{
    primType = PrimPath;
}

CTarvekPrimPath::~CTarvekPrimPath() { deleteCommands(); }

void CTarvekPrimPath::deleteCommands()
{
    qDeleteAll(commands);
    commands.clear();
    commandCount = 0;
}

void CTarvekPrimPath::clear()
{
    deleteCommands();
    d.clear();
}

void CTarvekPrimPath::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimPath::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// The "d" text is kept as read and parsed into records appended to those held.
void CTarvekPrimPath::read(const Attributes& attrs)
{
    d = attrs.text(QLatin1String("d"));
    attrs.readPainting(&colorProps);
    TarvekPrimIo::readVisibility(colorProps, &fillVisible, &strokeVisible);
    readPathString();
}

void CTarvekPrimPath::initDefault(Draw_Path_struct* record)
{
    if (!record)
        return;
    record->x = record->y = record->sx = record->sy = 0;
    record->x1 = record->y1 = record->sx1 = record->sy1 = 0;
    record->x2 = record->y2 = record->sx2 = record->sy2 = 0;
    record->rx = record->ry = record->srx = record->sry = 0;
    record->xAxisRotation = 0;
    record->largeArcFlag = 0;
    record->sweepFlag = 0;
}

void CTarvekPrimPath::readPathString()
{
    // One pass over the text: each command letter opens a record whose
    // parameter text runs to the next letter. A text that does not begin with
    // a command letter gives no record at all.
    const int n = d.size();
    if (n > 0 && isCommandLetter(d.at(0))) {
        int i = 0;
        while (i < n) {
            auto* record = new Draw_Path_struct;
            initDefault(record);
            record->valid = 1;
            record->letter = d.at(i);
            int j = i + 1;
            while (j < n && !isCommandLetter(d.at(j)))
                ++j;
            record->text = d.mid(i + 1, j - i - 1);
            commands.append(record);
            i = j;
        }
    }
    commandCount = commands.size();

    for (Draw_Path_struct* record : qAsConst(commands)) {
        record->kind = kindOfLetter(record->letter);
        switch (record->kind) {
        case 1: fill_A(record); break;
        case 2: fill_C(record); break;
        case 3: fill_L(record); break;
        case 4: fill_M(record); break;
        case 5: fill_Q(record); break;
        default: break;
        }
    }
}

void CTarvekPrimPath::fill_A(Draw_Path_struct* record)
{
    QString text = record->text;
    const QVector<QStringRef> p = splitBlanks(text.replace(QLatin1Char(','), QLatin1Char(' ')));
    if (p.size() != 7) {
        record->valid = 0;
        return;
    }
    record->rx = p[0].toFloat();
    record->ry = p[1].toFloat();
    record->xAxisRotation = p[2].toFloat();
    record->largeArcFlag = p[3].toInt();
    record->sweepFlag = p[4].toInt();
    record->x = p[5].toFloat();
    record->y = p[6].toFloat();
}

void CTarvekPrimPath::fill_C(Draw_Path_struct* record)
{
    QString text = record->text;
    const QVector<QStringRef> p = splitBlanks(text.replace(QLatin1Char(','), QLatin1Char(' ')));
    if (p.size() != 6) {
        record->valid = 0;
        return;
    }
    record->x1 = p[0].toFloat();
    record->y1 = p[1].toFloat();
    record->x2 = p[2].toFloat();
    record->y2 = p[3].toFloat();
    record->x = p[4].toFloat();
    record->y = p[5].toFloat();
}

void CTarvekPrimPath::fill_L(Draw_Path_struct* record)
{
    QVector<QStringRef> p = record->text.splitRef(QLatin1Char(','), Qt::SkipEmptyParts);
    if (p.size() != 2)
        p = splitBlanks(record->text);
    if (p.size() != 2) {
        record->valid = 0;
        return;
    }
    record->x = p[0].toFloat();
    record->y = p[1].toFloat();
}

void CTarvekPrimPath::fill_M(Draw_Path_struct* record) { fill_L(record); }

void CTarvekPrimPath::fill_Q(Draw_Path_struct* record)
{
    // Quadratic curves are recognised but carry no geometry.
    (void)splitBlanks(record->text);
}

void CTarvekPrimPath::copyFromPrim(CTarvekPrim* source)
{
    CTarvekPrimPath* src = TarvekPrimIo::sameKind(this, source);
    if (!src)
        return;
    d = src->d;
    strokeVisible = src->strokeVisible;
    fillVisible = src->fillVisible;
    colorProps.copyFromColorPaintingProperties(&src->colorProps);
    readPathString();
}

void CTarvekPrimPath::serialize(QDomElement element)
{
    element.setAttribute(QStringLiteral("d"), d);
    colorProps.serialize(element);
}

void CTarvekPrimPath::setXMirror()
{
    const float w = elementWidth;
    for (Draw_Path_struct* r : qAsConst(commands)) {
        r->x = w - r->x;
        r->x1 = w - r->x1;
        r->x2 = w - r->x2;
        // A mirrored arc turns the other way; toggling keeps a double mirror
        // an identity.
        if (r->kind == 1)
            r->sweepFlag = 1 - r->sweepFlag;
    }
}

void CTarvekPrimPath::updateScale()
{
    penWidth = getStrokeWidthFromScale();
    const float w = elementWidth * scale;
    const float h = elementHeight * scale;
    for (Draw_Path_struct* r : qAsConst(commands)) {
        r->sx = r->x * scale;
        r->sy = r->y * scale;
        r->sx1 = r->x1 * scale;
        r->sy1 = r->y1 * scale;
        r->sx2 = r->x2 * scale;
        r->sy2 = r->y2 * scale;
        r->srx = r->rx * scale;
        r->sry = r->ry * scale;
        rotateCoor(&r->sx, &r->sy, w, h, rotation);
        rotateCoor(&r->sx1, &r->sy1, w, h, rotation);
        rotateCoor(&r->sx2, &r->sy2, w, h, rotation);
    }
}

void CTarvekPrimPath::updateColor()
{
    brushColor = colorProps.fillColor;
    penColor = colorProps.strokeColor;
}

void CTarvekPrimPath::updateColor_CustomElement() { updateColor(); }

void CTarvekPrimPath::setBlinkingStrokeWidth(float width) { penWidth = width * scale; }

void CTarvekPrimPath::draw(QPainter* painter)
{
    if (!painter)
        return;
    // Every drawing starts from the origin, so a path draws the same each time.
    currentX = 0;
    currentY = 0;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (Draw_Path_struct* r : qAsConst(commands)) {
        switch (r->kind) {
        case 1: draw_A(r, &path); break;
        case 2: draw_C(r, &path); break;
        case 3: draw_L(r, &path); break;
        case 4: draw_M(r, &path); break;
        case 5: draw_Q(r, &path); break;
        case 6: path.moveTo(currentX, currentY); break;
        default: break;
        }
    }
    painter->setBrush(fillVisible ? QBrush(brushColor, Qt::SolidPattern) : QBrush(Qt::NoBrush));
    TarvekPrimIo::takeOwnerSchemeScale(this);
    painter->setPen(TarvekPrimIo::cosmeticPen(penWidth, penColor, Qt::BevelJoin));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawPath(path);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void CTarvekPrimPath::draw_M(Draw_Path_struct* r, QPainterPath* path)
{
    currentX = r->sx;
    currentY = r->sy;
    path->moveTo(currentX, currentY);
}

void CTarvekPrimPath::draw_L(Draw_Path_struct* r, QPainterPath* path)
{
    path->moveTo(currentX, currentY);
    currentX = r->sx;
    currentY = r->sy;
    path->lineTo(currentX, currentY);
}

void CTarvekPrimPath::draw_C(Draw_Path_struct* r, QPainterPath* path)
{
    path->cubicTo(r->sx1, r->sy1, r->sx2, r->sy2, r->sx, r->sy);
    currentX = r->sx;
    currentY = r->sy;
}

void CTarvekPrimPath::draw_Q(Draw_Path_struct*, QPainterPath*) {}

void CTarvekPrimPath::draw_A(Draw_Path_struct* r, QPainterPath* path)
{
    const QPointF from(currentX, currentY);
    currentX = r->sx;
    currentY = r->sy;
    appendArc(path, from, QPointF(r->sx, r->sy), r->srx, r->sry, r->xAxisRotation, r->largeArcFlag, r->sweepFlag);
}
