#include "cschtableka_state.h"

#include "cschtableka_library.h"
#include "csvgcolorpaintingproperties.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kLimit = CSchTableKA_State::kMaxExtent;
// QPen refuses wider pens (it warns and keeps the width it had).
constexpr qint64 kMaxPenWidth = 32767;

bool usableScale(float s)
{
    return std::isfinite(s) && s > 0.0f;
}

// The rotations the drawing tells apart; every other angle is Other.
enum class Turn { Zero, Half, Plus90, Minus90, Other };

Turn turnOf(int r)
{
    switch (r) {
    case 0:
    case 360:
        return Turn::Zero;
    case 180:
    case -180:
        return Turn::Half;
    case 90:
    case -270:
        return Turn::Plus90;
    case -90:
    case 270:
        return Turn::Minus90;
    default:
        return Turn::Other;
    }
}

bool isQuarter(Turn t)
{
    return t == Turn::Plus90 || t == Turn::Minus90;
}

bool isTransparent(const QColor& c)
{
    return c == QColor(0, 0, 0, 0);
}

QPen makePen(const QColor& colour, qint64 width, bool cosmetic, Qt::PenJoinStyle join = Qt::BevelJoin)
{
    QPen pen(colour);
    pen.setWidth(int(width));
    pen.setCosmetic(cosmetic);
    if (join != Qt::BevelJoin) {
        pen.setStyle(Qt::SolidLine);
        pen.setJoinStyle(join);
    }
    return pen;
}

// What one routine hands to the painter, collected before anything is drawn.
// The fields come from files and hosts, so every truncation and every value
// handed over is checked against kLimit; one value out of range (or NaN)
// spoils the whole plan and the routine draws nothing at all rather than a
// part of its figure. Integer sums run in 64 bits, so no field overflows.
class DrawPlan
{
public:
    DrawPlan(QPainter* painter, float es, float ss)
        : m_painter(painter), m_ok(painter && usableScale(es) && usableScale(ss))
    {
    }

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }

    qint64 trunc(double v)
    {
        if (!(std::fabs(v) <= double(kLimit))) {
            m_ok = false;
            return 0;
        }
        return qint64(v);
    }

    void pen(const QColor& colour, qint64 width, bool cosmetic, Qt::PenJoinStyle join = Qt::BevelJoin)
    {
        if (width > kMaxPenWidth) {
            m_ok = false;
            return;
        }
        // Only the marking strokes of a square turned inside out by a
        // negative size come here below 0; Qt leaves such a pen undefined.
        setPen(makePen(colour, std::max<qint64>(width, 0), cosmetic, join));
    }
    void setPen(const QPen& pen)
    {
        m_pens.append(pen);
        add(Op::Pen, m_pens.size() - 1);
    }
    void brush(const QBrush& b)
    {
        m_brushes.append(b);
        add(Op::Brush, m_brushes.size() - 1);
    }
    void antialias(bool on) { add(Op::Hint, on ? 1 : 0); }

    void line(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
    {
        if (!inRange(x1) || !inRange(y1) || !inRange(x2) || !inRange(y2)) {
            m_ok = false;
            return;
        }
        Op& op = add(Op::Line, 0);
        op.line = QLine(int(x1), int(y1), int(x2), int(y2));
    }
    void fillRect(qint64 x, qint64 y, qint64 w, qint64 h, const QColor& colour)
    {
        if (!rectInRange(x, y, w, h))
            return;
        m_brushes.append(QBrush(colour));
        Op& op = add(Op::Fill, m_brushes.size() - 1);
        op.rect = QRect(int(x), int(y), int(w), int(h));
    }
    void rect(qint64 x, qint64 y, qint64 w, qint64 h)
    {
        if (!rectInRange(x, y, w, h))
            return;
        Op& op = add(Op::Rect, 0);
        op.rect = QRect(int(x), int(y), int(w), int(h));
    }
    void ellipse(double x, double y, double w, double h)
    {
        if (!inRange(x) || !inRange(y) || !inRange(w) || !inRange(h)) {
            m_ok = false;
            return;
        }
        Op& op = add(Op::Ellipse, 0);
        op.rectF = QRectF(x, y, w, h);
    }
    void polygon(std::initializer_list<QPointF> points)
    {
        for (const QPointF& p : points) {
            if (!inRange(p.x()) || !inRange(p.y())) {
                m_ok = false;
                return;
            }
        }
        Op& op = add(Op::Polygon, m_points.size());
        op.count = int(points.size());
        for (const QPointF& p : points)
            m_points.append(p);
    }

    // Draws what was planned, when all of it was in range.
    bool run()
    {
        if (!m_ok)
            return false;
        for (const Op& op : m_ops) {
            switch (op.kind) {
            case Op::Pen:
                m_painter->setPen(m_pens[op.index]);
                break;
            case Op::Brush:
                m_painter->setBrush(m_brushes[op.index]);
                break;
            case Op::Hint:
                m_painter->setRenderHint(QPainter::Antialiasing, op.index != 0);
                break;
            case Op::Line:
                m_painter->drawLine(op.line);
                break;
            case Op::Fill:
                m_painter->fillRect(op.rect, m_brushes[op.index]);
                break;
            case Op::Rect:
                m_painter->drawRect(op.rect);
                break;
            case Op::Ellipse:
                m_painter->drawEllipse(op.rectF);
                break;
            case Op::Polygon:
                m_painter->drawPolygon(m_points.constData() + op.index, op.count, Qt::WindingFill);
                break;
            }
        }
        return true;
    }

private:
    struct Op
    {
        enum Kind : quint8 { Pen, Brush, Hint, Line, Fill, Rect, Ellipse, Polygon };
        Kind kind = Pen;
        int index = 0;
        int count = 0;
        QLine line;
        QRect rect;
        QRectF rectF;
    };

    static bool inRange(qint64 v) { return v >= -kLimit && v <= kLimit; }
    static bool inRange(double v) { return std::fabs(v) <= double(kLimit); }
    bool rectInRange(qint64 x, qint64 y, qint64 w, qint64 h)
    {
        if (!inRange(x) || !inRange(y) || !inRange(w) || !inRange(h)) {
            m_ok = false;
            return false;
        }
        return true;
    }

    Op& add(typename Op::Kind kind, int index)
    {
        Op op;
        op.kind = kind;
        op.index = index;
        m_ops.append(op);
        return m_ops.last();
    }

    QPainter* m_painter;
    bool m_ok;
    QVarLengthArray<Op, 24> m_ops;
    QVarLengthArray<QPen, 4> m_pens;
    QVarLengthArray<QBrush, 4> m_brushes;
    QVarLengthArray<QPointF, 8> m_points;
};

// The two ends of a mask along the apparatus axis and across it.
struct Box
{
    qint64 left, top, right, bottom;
};

// Leads run outward from both ends of a mask along the apparatus axis.
void addLeads(DrawPlan& plan, bool quarter, qint64 x, qint64 y, const Box& b, qint64 length)
{
    if (quarter) {
        plan.line(b.left - length, y, b.left, y);
        plan.line(b.right, y, b.right + length, y);
    } else {
        plan.line(x, b.top - length, x, b.top);
        plan.line(x, b.bottom, x, b.bottom + length);
    }
}

// Four sides in the order the square's frame gives them.
void addFrame(DrawPlan& plan, const Box& b)
{
    plan.line(b.left, b.top, b.right, b.top);
    plan.line(b.right, b.top, b.right, b.bottom);
    plan.line(b.left, b.bottom, b.right, b.bottom);
    plan.line(b.left, b.top, b.left, b.bottom);
}

// A fixed-contact bar: a line of half-length d across the axis at (x, y).
void addBar(DrawPlan& plan, bool acrossX, qint64 x, qint64 y, qint64 d)
{
    if (acrossX)
        plan.line(x - d, y, x + d, y);
    else
        plan.line(x, y - d, x, y + d);
}

double zoomBonus(float ss)
{
    return ss > 1.0f ? std::trunc(double(ss) - 0.5) : 0.0;
}

// The scaled line width, for any base width (sums like widthFrame + 1 are
// formed in 64 bits before they get here).
float scaledWidth(qint64 w, float es, float ss)
{
    float x = float(w) * es;
    if (ss > 0.0f && ss < 1.0f)
        x = x * ss + 0.25f;
    return std::max(x, 1.0f);
}

// The centre of the drawing, displaced by D = trunc(8 es) while the
// withdrawable part is withdrawn ("off"), when the routine honours that.
void centre(DrawPlan& plan, const CSchTableKA_State& s, bool quarter, bool shift, qint64* x, qint64* y)
{
    *x = s.centerX;
    *y = s.centerY;
    if (shift && s.positionState == QLatin1String("off")) {
        const qint64 d = plan.trunc(8.0 * double(s.elementScale));
        if (quarter)
            *y += d;
        else
            *x -= d;
    }
}

} // namespace

CSchTableKA_State::CSchTableKA_State()
    : kaType(0), elementType(-1), maskValue(0), crossValue(0), widthCross(0), widthCrossBase(0),
      heigthCross(0), widthFrameBase(0), widthFrame(0), widthFrameMode(0), colorFillVoltageClass(0),
      fillSelectionOn(false), colorFrameVoltageClass(0), flagA(false), borderSelectionOn(false),
      borderSelectionWidth(0), colorCrossVoltageClass(0), slidingSelectionOn(false),
      slidingSelectionWidth(0), size(0), diametr(0), distance(2), elementScale(1.0f), schemeScale(1.0f),
      rotation(0), mirror(false), width(0), height(0), drawWidth(0), drawHeight(0), centerX(0),
      centerY(0), left(0), top(0)
{
    initDefault();
}

void CSchTableKA_State::initDefault()
{
    elementType = -1;
    rotation = 0;
    mirror = false;
    distance = 2;
    elementScale = 1.0f;
    left = 0;
    top = 0;
    centerX = drawWidth / 2;
    centerY = drawHeight / 2;
}

void CSchTableKA_State::clear()
{
}

void CSchTableKA_State::setStyleKA(Style_TableKA_struct* record)
{
    if (!record)
        return;
    left = 0;
    top = 0;
    kaType = record->type;
    elementType = record->type;
    stateName = record->state;
    maskValue = record->maskValue;
    crossValue = record->crossValue;
    widthCross = record->widthCrossValue;
    widthCrossBase = record->widthCrossValue;
    heigthCross = record->heigthCrossValue;
    widthFrame = record->widthFrameValue;
    widthFrameBase = record->widthFrameValue;
    widthFrameMode = record->widthFrameMode;
    colorFill = record->colorFillColor;
    colorFrame = record->colorFrameColor;
    colorCross = record->colorCrossColor;
    colorFillVoltageClass = record->colorFillVoltageClass;
    colorFrameVoltageClass = record->colorFrameVoltageClass;
    colorCrossVoltageClass = record->colorCrossVoltageClass;
    size = record->sizeValue;
    diametr = record->diametrValue;
}

void CSchTableKA_State::correctFromKAStyles(KAStyles_struct* styles)
{
    if (!styles)
        return;
    const QLatin1String voltageClass("voltage-class");
    auto colour = [&voltageClass](const QString& text, const QColor& given, QColor* target, int* flag) {
        if (text.isEmpty())
            return;
        if (text == voltageClass) {
            *flag = 1;
        } else {
            *target = given;
            *flag = 0;
        }
    };
    auto number = [](const QString& text, int* target) {
        if (!text.isEmpty())
            *target = text.toInt();
    };
    colour(styles->colorCross, styles->colorCrossColor, &colorCross, &colorCrossVoltageClass);
    colour(styles->colorFrame, styles->colorFrameColor, &colorFrame, &colorFrameVoltageClass);
    colour(styles->colorFill, styles->colorFillColor, &colorFill, &colorFillVoltageClass);
    if (!styles->mask.isEmpty())
        maskValue = CSchTableKA_Library::getMaskValue(styles->mask);
    if (!styles->cross.isEmpty())
        crossValue = CSchTableKA_Library::getCrossValue(styles->cross);
    number(styles->widthCross, &widthCross);
    number(styles->heigthCross, &heigthCross);
    number(styles->widthFrame, &widthFrame);
    number(styles->size, &size);
    number(styles->diametr, &diametr);
}

void CSchTableKA_State::setSize(int w, int h)
{
    width = w;
    height = h;
}

void CSchTableKA_State::setElementScale(float scale)
{
    elementScale = scale;
}

void CSchTableKA_State::setSchemeScale(float scale)
{
    schemeScale = scale;
}

void CSchTableKA_State::setDistance(int d)
{
    distance = d;
}

void CSchTableKA_State::setElementType(int type)
{
    elementType = type;
}

void CSchTableKA_State::setRotation(int degrees)
{
    rotation = degrees;
    float x = float(left) + float(width) * 0.5f;
    float y = float(top) + float(height) * 0.5f;
    rotateCoor(&x, &y, float(width), float(height), degrees);
    if (elementType == 5 || elementType == 8) {
        const float s = 6.0f * elementScale;
        switch (degrees) {
        case 0:
        case 360:
            y += s;
            break;
        case 180:
        case -180:
            y -= s;
            break;
        case -90:
        case 270:
            x += s;
            break;
        case 90:
        case -270:
            x -= s;
            break;
        default:
            break;
        }
    }
    // A centre beyond any drawing (or NaN from the scale) keeps the old one.
    if (std::fabs(x) <= float(kLimit) && std::fabs(y) <= float(kLimit)) {
        centerX = int(x);
        centerY = int(y);
    }
    if (isQuarter(turnOf(degrees))) {
        drawWidth = height;
        drawHeight = width;
    } else {
        drawWidth = width;
        drawHeight = height;
    }
}

void CSchTableKA_State::setStateLeftTop(int l, int t, int, int)
{
    left = l;
    top = t;
    setRotation(rotation);
}

void CSchTableKA_State::setWidthSelection(int w)
{
    auto sum = [](int a, int b) {
        return int(qBound<qint64>(std::numeric_limits<int>::min(), qint64(a) + b, std::numeric_limits<int>::max()));
    };
    widthCross = sum(widthCrossBase, w);
    widthFrame = sum(widthFrameBase, w);
}

void CSchTableKA_State::setColorFillSelectionKA(const QColor& colour, bool on)
{
    fillSelectionColor = colour;
    fillSelectionOn = on;
}

void CSchTableKA_State::setBorderSelectionKA(const QColor& colour, int w, bool on)
{
    borderSelectionColor = colour;
    borderSelectionWidth = w;
    borderSelectionOn = on;
}

void CSchTableKA_State::setSlidingSelectionKA(const QColor& colour, int w, bool on)
{
    slidingSelectionColor = colour;
    slidingSelectionWidth = w;
    slidingSelectionOn = on;
}

float CSchTableKA_State::getLineWidthFromScale(int w)
{
    return scaledWidth(w, elementScale, schemeScale);
}

void CSchTableKA_State::rotateCoor(float* x, float* y, float w, float h, int r)
{
    if (!x || !y)
        return;
    const float ox = *x;
    const float oy = *y;
    switch (turnOf(r)) {
    case Turn::Minus90:
        *x = oy;
        *y = w - ox;
        break;
    case Turn::Plus90:
        *x = h - oy;
        *y = ox;
        break;
    case Turn::Half:
        *x = w - ox;
        *y = h - oy;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Dispatch

void CSchTableKA_State::drawState(QPainter* painter)
{
    if (!DrawPlan(painter, elementScale, schemeScale).ok())
        return;

    switch (elementType) {
    case 20:
    case 21:
    case 22:
        drawSlidingSwitch(painter);
        break;
    case 4:
        drawSlidingSwitch(painter);
        drawFakeCIMSwitch(painter);
        break;
    case 5:
    case 8:
        drawGroundDisconnector(painter);
        break;
    default:
        break;
    }

    const bool earthing = kaType == 5 || kaType == 8;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    switch (maskValue) {
    case 1:
        drawMaskSquare(painter);
        break;
    case 4:
        drawMaskCircle(painter);
        break;
    case 2:
        drawMaskRectangle(painter);
        break;
    case 6:
    case 7:
        drawMaskHexagonCylinder(painter);
        break;
    case 3:
    case 16:
        drawMaskRhombVN(painter);
        break;
    case 8:
    case 9:
        drawMaskDisconnectLines(painter);
        break;
    case 17:
        drawCrossLongitudial(painter, nullptr, nullptr, nullptr, nullptr);
        drawMaskDisconnectLines(painter);
        break;
    case 14:
    case 15:
        drawMaskDisconnectLine_Cross(painter);
        break;
    case 10:
    case 11:
    case 12:
    case 13:
        if (earthing)
            drawMaskDisconnectCircleLine_Ground(painter);
        else
            drawMaskDisconnectCircleLine(painter);
        break;
    default:
        break;
    }

    switch (crossValue) {
    case 1:
        drawCrossCross(painter, &x1, &y1, &x2, &y2);
        break;
    case 2:
        drawCrossLongitudial(painter, &x1, &y1, &x2, &y2);
        break;
    case 3:
        if (earthing)
            drawCrossDiag30_Ground(painter, &x1, &y1, &x2, &y2);
        else
            drawCrossDiag30(painter, &x1, &y1, &x2, &y2);
        break;
    case 4:
        drawCrossArrowUp(painter);
        return;
    case 5:
        drawCrossArrowDown(painter);
        return;
    default:
        return;
    }

    const int contact = crossValue;
    switch (kaType) {
    case 7:
        if (elementType == 24)
            break;
        if (elementType == 23) {
            drawDisconnectorFuse(painter, contact == 3 ? 2 : 1, x1, y1, x2, y2);
        } else if (contact == 1) {
            drawArrowCross(painter);
        } else if (contact == 2 && elementType == 2) {
            drawDisconnectorCircuitBreaker(painter, 1, x1, y1, x2, y2);
        } else {
            drawArrow(painter, contact == 2 ? 1 : 2);
        }
        break;
    case 2:
        if (contact == 3)
            drawDisconnectorCircuitBreaker_30(painter, x1, y1, x2, y2);
        else
            drawDisconnectorCircuitBreaker(painter, 1, x1, y1, x2, y2);
        break;
    case 8:
        if (contact == 1)
            drawArrowCross(painter);
        else
            drawArrow_398(painter, contact == 2 ? 1 : 2);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Underlays

void CSchTableKA_State::drawSlidingSwitch(QPainter* painter)
{
    if (widthFrameMode == 0)
        return;
    const float es = elementScale;
    const float ss = schemeScale;
    DrawPlan plan(painter, es, ss);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(rotation));
    const qint64 base = slidingSelectionOn ? slidingSelectionWidth : widthFrame;
    const double w = std::max(1.0, double(base) * double(es)) + zoomBonus(ss);
    plan.pen(slidingSelectionOn ? slidingSelectionColor : colorFrame, plan.trunc(w), true);

    const qint64 S = size;
    const qint64 a = plan.trunc(double(S) * es);
    const qint64 b = plan.trunc(double(2 * S) * es);
    const qint64 f = plan.trunc(double(18 - S) * es);
    const qint64 d = plan.trunc(3.0 * es);
    const bool control = positionState == QLatin1String("control");
    qint64 X = 0;
    qint64 Y = 0;
    centre(plan, *this, quarter, true, &X, &Y);

    if (!quarter) {
        const qint64 P = X;
        const qint64 Q = centerX;
        const qint64 T = Y - a - f;
        plan.line(P, T + d, P, Y - a - d);
        if (control) {
            plan.line(P - d, T, P, T + d);
            plan.line(P + d, T, P, T + d);
        } else {
            plan.line(P, T, P - d, T + d);
            plan.line(P, T, P + d, T + d);
        }
        plan.line(Q, T - 2 * d, Q - d, T - d);
        plan.line(Q, T - 2 * d, Q + d, T - d);
        const qint64 B0 = Y - a + b;
        const qint64 B = B0 + f;
        plan.line(P, B0 + d, P, B - d);
        if (control) {
            plan.line(P, B - d, P - d, B);
            plan.line(P, B - d, P + d, B);
        } else {
            plan.line(P - d, B - d, P, B);
            plan.line(P + d, B - d, P, B);
        }
        plan.line(Q, B + 2 * d, Q - d, B + d);
        plan.line(Q, B + 2 * d, Q + d, B + d);
    } else {
        const qint64 P = Y;
        const qint64 Q = centerY;
        const qint64 L = X - a - f;
        plan.line(L + d, P, X - a - d, P);
        if (control) {
            plan.line(L, P - d, L + d, P);
            plan.line(L, P + d, L + d, P);
        } else {
            plan.line(L + d, P - d, L, P);
            plan.line(L + d, P + d, L, P);
        }
        plan.line(L - d, Q - d, L - 2 * d, Q);
        plan.line(L - d, Q + d, L - 2 * d, Q);
        const qint64 R0 = X - a + b;
        const qint64 R = R0 + f;
        plan.line(R0 + d, P, R - d, P);
        if (control) {
            plan.line(R, P - d, R - d, P);
            plan.line(R, P + d, R - d, P);
        } else {
            plan.line(R - d, P - d, R, P);
            plan.line(R - d, P + d, R, P);
        }
        plan.line(R + d, Q - d, R + 2 * d, Q);
        plan.line(R + d, Q + d, R + 2 * d, Q);
    }
    plan.run();
}

void CSchTableKA_State::drawGroundDisconnector(QPainter* painter)
{
    const float es = elementScale;
    const float ss = schemeScale;
    DrawPlan plan(painter, es, ss);
    const Turn turn = turnOf(rotation);
    if (!plan.ok() || rotation == 360 || turn == Turn::Other)
        return;

    qint64 w = plan.trunc(getLineWidthFromScale(widthFrame) + zoomBonus(ss));
    bool cosmetic = ss > 0.5f;
    if (widthFrame == 1 && ss < 1.0f) {
        w = 1;
        cosmetic = true;
    }
    plan.pen(colorFrame, w, cosmetic);

    auto k = [&plan, es](int n) { return plan.trunc(double(n) * es); };
    const qint64 l18 = k(18), l13 = k(13), l38 = k(38), l44 = k(44);
    const qint64 b12 = k(12), b9 = k(9), b6 = k(6);
    const qint64 h6 = k(6), h4 = k(4), h2 = k(2);
    const qint64 H = height;

    if (!isQuarter(turn)) {
        // Lengths run down from the top edge, or up from the bottom one at 180.
        auto at = [turn, H](qint64 v) { return turn == Turn::Half ? H - v : v; };
        const qint64 x = centerX;
        plan.line(x, at(l18), x, at(l13));
        plan.line(x, at(l38), x, at(l44));
        plan.line(x - h6, at(b12), x + h6, at(b12));
        plan.line(x - h4, at(b9), x + h4, at(b9));
        plan.line(x - h2, at(b6), x + h2, at(b6));
    } else {
        auto at = [turn, H](qint64 v) { return turn == Turn::Plus90 ? H - v : v; };
        const qint64 y = centerY;
        plan.line(at(l18), y, at(l13), y);
        plan.line(at(l38), y, at(l44), y);
        plan.line(at(b12), y - h6, at(b12), y + h6);
        plan.line(at(b9), y - h4, at(b9), y + h4);
        plan.line(at(b6), y - h2, at(b6), y + h2);
    }
    plan.run();
}

void CSchTableKA_State::drawFakeCIMSwitch(QPainter* painter)
{
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(rotation));
    plan.pen(colorCross, plan.trunc(getLineWidthFromScale(widthCross)), false);
    const qint64 L = plan.trunc(double(qint64(size) + 3) * es);
    qint64 X = 0;
    qint64 Y = 0;
    centre(plan, *this, quarter, true, &X, &Y);
    if (quarter)
        plan.line(X - L, Y, X + L, Y);
    else
        plan.line(X, Y - L, X, Y + L);
    plan.run();
}

// ---------------------------------------------------------------------------
// Masks

namespace {

// Square and rhomb grow when zoomed out, so that they stay readable.
double enlargedSize(int size, float es, float ss)
{
    double S = size;
    if (ss > 0.0f && ss < 1.0f)
        S += (1.0 - double(ss)) * (3.0 / double(es));
    return S;
}

qint64 leadLength(DrawPlan& plan, qint64 units, float es)
{
    return plan.trunc(double(units) * double(es));
}

} // namespace

void CSchTableKA_State::drawMaskSquare(QPainter* painter)
{
    const float es = elementScale;
    const float ss = schemeScale;
    DrawPlan plan(painter, es, ss);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(rotation));
    qint64 X = 0;
    qint64 Y = 0;
    centre(plan, *this, quarter, true, &X, &Y);
    const double S = enlargedSize(size, es, ss);
    const qint64 h = (plan.trunc(2.0 * double(es) * S + 0.5) + 1) / 2;
    const Box box{X - h, Y - h, X + h, Y + h};
    const double wf = std::max(1.0, double(widthFrame) * double(es)) + zoomBonus(ss);

    if (flagA)
        plan.pen(flagAColor, (2 * h) / 4, false);
    if (borderSelectionOn) {
        const qint64 b = borderSelectionWidth < 1 ? 1 : borderSelectionWidth;
        qint64 w = ss > 1.0f ? plan.trunc((double(ss) - 1.0) * double(b)) + b
                             : plan.trunc(scaledWidth(b, es, ss));
        w = std::max<qint64>(w, 1);
        plan.pen(borderSelectionColor, w, ss > 0.6f);
        const qint64 g = b / 2;
        qint64 o1 = g;
        qint64 o2 = g + 1;
        if (ss > 1.0f) {
            o2 = 1;
            if (es > 1.0f) {
                const qint64 k = plan.trunc(double(es) * 0.5 + 0.5);
                o1 += k;
                o2 += k;
            }
        }
        plan.line(box.left - o1, box.top - o1, box.right + o2, box.top - o1);
        plan.line(box.right + o2, box.top - o1, box.right + o2, box.bottom + o2);
        plan.line(box.left - o1, box.bottom + o2, box.right + o2, box.bottom + o2);
        plan.line(box.left - o1, box.top - o1, box.left - o1, box.bottom + o2);
    }
    if (widthFrameMode != 0) {
        const QColor fill = fillSelectionOn ? fillSelectionColor : colorFill;
        plan.fillRect(box.left, box.top, 2 * h, 2 * h, fill);
        if (flagA) {
            plan.line(X, box.top + 1, box.right - 1, Y);
            plan.line(box.left + 1, Y, X, box.bottom - 1);
        }
        const bool transparent = isTransparent(fill);
        plan.pen(colorFrame, plan.trunc(wf), ss > 0.5f || !transparent);
        if (transparent || double(es) * double(ss) > 0.33)
            addFrame(plan, box);
        if (distance > 1)
            addLeads(plan, quarter, X, Y, box, leadLength(plan, 4 * (qint64(distance) - 2) + 3, es));
    }
    plan.run();
}

void CSchTableKA_State::drawMaskCircle(QPainter* painter)
{
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(rotation));
    const qint64 X = centerX;
    const qint64 Y = centerY;
    const double r = double(heigthCross) * double(es);
    if (widthFrameMode != 0)
        plan.brush(QBrush(fillSelectionOn ? fillSelectionColor : colorFill));
    else
        plan.brush(QBrush(Qt::NoBrush));
    plan.pen(colorFrame, plan.trunc(getLineWidthFromScale(widthFrame)), false);
    plan.antialias(true);
    plan.ellipse(double(X) - r, double(Y) - r, 2.0 * r, 2.0 * r);
    plan.antialias(false);
    if (widthFrameMode != 0 && distance > 1) {
        const qint64 s = plan.trunc(double(size) * double(es));
        addLeads(plan, quarter, X, Y, Box{X - s, Y - s, X + s, Y + s},
                 leadLength(plan, 4 * (qint64(distance) - 2) + 3, es));
    }
    plan.run();
}

namespace {

// The rectangle, hexagon and cylinder share their frame pen and selection
// border.
struct RectPen
{
    qint64 width;
    qint64 wi;
};

RectPen rectanglePen(DrawPlan& plan, CSchTableKA_State& s)
{
    const float ss = s.schemeScale;
    const float w = s.getLineWidthFromScale(s.widthFrame);
    const qint64 wi = w < 1.0f ? 1 : plan.trunc(w);
    const qint64 width = ss > 1.0f ? plan.trunc(zoomBonus(ss) + std::max(double(w), 1.0)) : wi;
    return RectPen{width, wi};
}

void addRectangleBorder(DrawPlan& plan, const CSchTableKA_State& s, const Box& box, qint64 wi)
{
    const float es = s.elementScale;
    const float ss = s.schemeScale;
    const double scaled = double(es) * double(s.borderSelectionWidth);
    const qint64 g = plan.trunc(scaled);
    qint64 w = ss > 1.0f ? plan.trunc(double(plan.trunc((double(ss) - 1.0) * scaled)) + scaled)
                         : plan.trunc(scaledWidth(g, es, ss));
    w = std::max<qint64>(w, 1);
    plan.pen(s.borderSelectionColor, w, ss > 0.5f);
    const qint64 o1 = g - (wi == 1 ? 1 : 0);
    const qint64 o2 = g - (ss > 1.1f ? 1 : 0);
    plan.line(box.left - o1, box.top - o1, box.right + o2, box.top - o1);
    plan.line(box.right + o2, box.top - o1, box.right + o2, box.bottom + o2);
    plan.line(box.left - o1, box.bottom + o2, box.right + o2, box.bottom + o2);
    plan.line(box.left - o1, box.top - o1, box.left - o1, box.bottom + o2);
}

} // namespace

void CSchTableKA_State::drawMaskRectangle(QPainter* painter)
{
    const float es = elementScale;
    const float ss = schemeScale;
    DrawPlan plan(painter, es, ss);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(rotation));
    const qint64 X = centerX;
    const qint64 Y = centerY;
    const qint64 hw = plan.trunc(3.0 * es);
    const qint64 hl = plan.trunc(double(size) * double(es));
    const Box box = quarter ? Box{X - hl, Y - hw, X + hl, Y + hw} : Box{X - hw, Y - hl, X + hw, Y + hl};
    const RectPen pen = rectanglePen(plan, *this);
    const bool cosmetic = ss > 0.5f;

    plan.pen(colorFrame, pen.width, cosmetic);
    if (distance > 1)
        addLeads(plan, quarter, X, Y, box, leadLength(plan, 2 * qint64(distance), es));
    if (borderSelectionOn)
        addRectangleBorder(plan, *this, box, pen.wi);
    const QColor fill = fillSelectionOn ? fillSelectionColor : colorFill;
    if (widthFrameMode != 0)
        plan.fillRect(box.left, box.top, box.right - box.left, box.bottom - box.top, fill);
    plan.pen(colorFrame, pen.width, cosmetic);
    if (isTransparent(widthFrameMode != 0 ? fill : colorFill) || double(es) * double(ss) > 0.5)
        addFrame(plan, box);
    plan.run();
}

void CSchTableKA_State::drawMaskHexagonCylinder(QPainter* painter)
{
    const float es = elementScale;
    const float ss = schemeScale;
    DrawPlan plan(painter, es, ss);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(rotation));
    const qint64 X = centerX;
    const qint64 Y = centerY;
    qint64 u = 0;
    qint64 hw = 0;
    if (maskValue == 6) {
        u = plan.trunc(2.0 * es);
        hw = plan.trunc(3.0 * es);
    } else {
        hw = plan.trunc(double(es) * double(size));
        u = plan.trunc(double(size) * 0.5 * double(es));
    }
    const qint64 hl = plan.trunc(double(qint64(size) + u) * double(es));
    const Box box = quarter ? Box{X - hl, Y - hw, X + hl, Y + hw} : Box{X - hw, Y - hl, X + hw, Y + hl};
    const RectPen pen = rectanglePen(plan, *this);
    const bool cosmetic = ss > 0.5f;

    plan.pen(colorFrame, pen.width, cosmetic);
    if (distance > 1)
        addLeads(plan, quarter, X, Y, box, leadLength(plan, 2 * qint64(distance), es));
    if (borderSelectionOn)
        addRectangleBorder(plan, *this, box, pen.wi);
    if (widthFrameMode != 0) {
        plan.pen(colorFrame, pen.width, cosmetic);
        plan.brush(QBrush(fillSelectionOn ? fillSelectionColor : colorFill));
        auto pt = [](qint64 x, qint64 y) { return QPointF(double(x), double(y)); };
        if (!quarter) {
            plan.polygon({pt(X, box.top), pt(box.left, box.top + u), pt(box.left, box.bottom - u),
                          pt(X, box.bottom), pt(box.right, box.bottom - u), pt(box.right, box.top + u),
                          pt(X, box.top)});
        } else {
            plan.polygon({pt(box.left, Y), pt(box.left + u, box.top), pt(box.right - u, box.top),
                          pt(box.right, Y), pt(box.right - u, box.bottom), pt(box.left + u, box.bottom),
                          pt(box.left, Y)});
        }
    }
    plan.run();
}

void CSchTableKA_State::drawMaskRhombVN(QPainter* painter)
{
    const float es = elementScale;
    const float ss = schemeScale;
    DrawPlan plan(painter, es, ss);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(rotation));
    const qint64 X = centerX;
    const qint64 Y = centerY;
    const double S = enlargedSize(size, es, ss);
    const qint64 k = plan.trunc(S * double(es) + 0.1);
    const Box box{X - k, Y - k, X + k, Y + k};
    const QColor fill = fillSelectionOn ? fillSelectionColor : colorFill;
    auto pt = [](qint64 x, qint64 y) { return QPointF(double(x), double(y)); };

    if (widthFrameMode != 0) {
        QPen fresh;
        fresh.setWidth(0);
        plan.setPen(fresh);
        plan.brush(QBrush(fill));
        plan.polygon({pt(box.left, Y), pt(X, box.top), pt(box.right, Y), pt(X, box.bottom), pt(box.left, Y)});
    }
    const float w0 = getLineWidthFromScale(widthFrame);
    double w = w0;
    if (ss > 1.0f)
        w += double(ss) - 0.5;
    if (widthFrameMode != 0 && ss > 0.5f && ss < 1.0f)
        w = 1.0;
    const bool cosmetic = ss > 0.5f;
    if (borderSelectionOn) {
        const qint64 b = borderSelectionWidth < 1 ? 1 : borderSelectionWidth;
        qint64 bw = ss > 1.0f ? plan.trunc((double(ss) - 1.0) * double(b)) + b
                              : plan.trunc(scaledWidth(b, es, ss));
        bw = std::max<qint64>(bw, 1);
        plan.pen(borderSelectionColor, bw, cosmetic);
        const qint64 o1 = b - (plan.trunc(w0) == 1 ? 1 : 0);
        const qint64 o2 = b - (ss > 1.1f ? 1 : 0);
        plan.line(box.left - o1, Y, X, box.top - o1);
        plan.line(X, box.top - o1, box.right + o2, Y);
        plan.line(box.right + o2, Y, X, box.bottom + o2);
        plan.line(X, box.bottom + o2, box.left - o1, Y);
    }
    if (widthFrameMode != 0) {
        plan.pen(colorFrame, ss <= 0.5f ? 1 : plan.trunc(w), cosmetic);
        if (isTransparent(fill) || double(es) * double(ss) > 0.33) {
            plan.line(box.left, Y, X, box.top);
            plan.line(X, box.top, box.right, Y);
            plan.line(box.right, Y, X, box.bottom);
            plan.line(X, box.bottom, box.left, Y);
        }
        if (distance > 1)
            addLeads(plan, quarter, X, Y, box, leadLength(plan, 4 * (qint64(distance) - 2) + 2, es));
        if (maskValue == 16) {
            if (!quarter) {
                plan.line(box.left, box.top, box.right, box.top);
                plan.line(box.left, box.bottom, box.right, box.bottom);
            } else {
                plan.line(box.left, box.top, box.left, box.bottom);
                plan.line(box.right, box.top, box.right, box.bottom);
            }
        }
    }
    plan.run();
}

namespace {

// Selection border of the bar and circle-line masks: a square of side 2H.
void addBarBorder(DrawPlan& plan, const CSchTableKA_State& s, qint64 X, qint64 Y, qint64 H)
{
    const float es = s.elementScale;
    const float ss = s.schemeScale;
    const double b = double(s.borderSelectionWidth) * double(es);
    const double bb = std::max(1.0, b);
    const double w = ss > 1.0f ? double(plan.trunc((double(ss) - 1.0) * bb)) + bb : b + 0.9;
    plan.pen(s.borderSelectionColor, plan.trunc(std::max(w, 1.0)), true);
    plan.brush(QBrush(Qt::NoBrush));
    plan.rect(X - H, Y - H, 2 * H, 2 * H);
}

// Frame pen of the bar masks and of the plain circle-line mask.
qint64 barPenWidth(DrawPlan& plan, CSchTableKA_State& s, bool thinWhenTiny)
{
    const float ss = s.schemeScale;
    double w = s.getLineWidthFromScale(s.widthFrame);
    if (ss > 1.0f)
        w += double(ss) - 0.5;
    if ((s.widthFrame == 1 && ss < 1.0f) || (thinWhenTiny && s.widthFrame > 1 && ss < 0.5f))
        return 1;
    return plan.trunc(w);
}

} // namespace

namespace {

// The bar masks: fixed-contact bars (disconnect lines) or a cross with an
// optional bar (line-cross), around the shifted centre.
void drawBarMask(CSchTableKA_State& s, QPainter* painter, bool lineCross)
{
    const float es = s.elementScale;
    DrawPlan plan(painter, es, s.schemeScale);
    if (!plan.ok())
        return;
    const Turn turn = turnOf(s.rotation);
    const bool quarter = isQuarter(turn);
    qint64 X = 0;
    qint64 Y = 0;
    centre(plan, s, quarter, true, &X, &Y);
    const qint64 d = plan.trunc(3.0 * es);
    const qint64 H = plan.trunc(double(s.size) * double(es)) + d;
    if (s.borderSelectionOn)
        addBarBorder(plan, s, X, Y, H);
    plan.pen(s.colorFrame, barPenWidth(plan, s, false), true);

    // Signs along the axis (+1 toward Y + H, or X + H for a quarter turn).
    // Disconnect lines: the first bar, which is the one-bar mask's; an
    // earthing switch has it at the other end. Line-cross: the end of the
    // bar, opposite the cross.
    int sign = 0;
    switch (turn) {
    case Turn::Zero:
    case Turn::Minus90:
        sign = -1;
        break;
    case Turn::Half:
    case Turn::Plus90:
        sign = +1;
        break;
    case Turn::Other:
        break;
    }
    const qint64 axis = quarter ? X : Y;
    auto bar = [&](qint64 at) {
        if (quarter)
            addBar(plan, false, at, Y, d);
        else
            addBar(plan, true, X, at, d);
    };
    if (!lineCross) {
        if (s.kaType == 5)
            sign = -sign;
        if (sign != 0) {
            bar(axis + sign * H);
            if (s.maskValue != 9)
                bar(axis - sign * H);
        }
    } else {
        // Unlisted rotations put the cross at the top and draw no bar.
        const qint64 at = axis + (sign != 0 ? sign : -1) * H;
        const qint64 cx = quarter ? at : X;
        const qint64 cy = quarter ? Y : at;
        plan.line(cx - d, cy - d, cx + d, cy + d);
        plan.line(cx - d, cy + d, cx + d, cy - d);
        if (s.maskValue == 15 && sign != 0)
            bar(axis - sign * H);
    }
    if (s.distance >= 3)
        addLeads(plan, quarter, X, Y, Box{X - H, Y - H, X + H, Y + H},
                 leadLength(plan, 4 * (qint64(s.distance) - 2) - 1, es));
    plan.run();
}

} // namespace

void CSchTableKA_State::drawMaskDisconnectLines(QPainter* painter)
{
    drawBarMask(*this, painter, false);
}

void CSchTableKA_State::drawMaskDisconnectLine_Cross(QPainter* painter)
{
    drawBarMask(*this, painter, true);
}

namespace {

void drawCircleLine(CSchTableKA_State& s, QPainter* painter, bool earthing)
{
    const float es = s.elementScale;
    const float ss = s.schemeScale;
    DrawPlan plan(painter, es, ss);
    if (!plan.ok())
        return;
    const Turn turn = turnOf(s.rotation);
    const bool quarter = isQuarter(turn);
    const qint64 X = s.centerX;
    const qint64 Y = s.centerY;
    const qint64 d = plan.trunc(3.0 * es);
    const qint64 H = plan.trunc(double(s.size) * double(es)) + d;
    const double r = double(s.diametr) * double(es);
    const int code = s.maskValue;

    if (s.borderSelectionOn)
        addBarBorder(plan, s, X, Y, H);
    if (earthing)
        plan.pen(s.colorFrame, plan.trunc(s.getLineWidthFromScale(s.widthFrame)), false);
    else
        plan.pen(s.colorFrame, barPenWidth(plan, s, true), true);
    const bool white = earthing ? code == 10 : (code == 10 || code == 11);
    plan.brush(QBrush(white ? QColor(Qt::white) : s.colorFill));

    // Positions along the axis (Y, or X for a quarter turn). `end` is the
    // sign of the end that holds the code 10 bar and the second circle; the
    // first circle sits 2 pixels inside the other end (inside this one for
    // code 11 of the plain mask, whose bar is at the other end).
    const qint64 axis = quarter ? X : Y;
    QVarLengthArray<qint64, 2> bars;
    qint64 first = 0;
    int end = 0;
    if (!earthing) {
        end = (turn == Turn::Half || turn == Turn::Plus90) ? +1 : -1;
        if (code == 10)
            bars.append(axis + end * H);
        else if (code == 11)
            bars.append(axis - end * H);
        else if (code == 12)
            bars << axis + (turn == Turn::Half ? H : -H) << axis - (turn == Turn::Half ? H : -H);
        first = code == 11 ? axis + end * (H - 2) : axis - end * (H - 2);
    } else {
        end = (turn == Turn::Zero || turn == Turn::Minus90) ? +1 : -1;
        if (code == 10)
            bars.append(axis + end * H);
        first = axis - end * (H - 2);
    }
    const qint64 second = axis + end * H;

    for (const qint64 at : bars) {
        if (quarter)
            addBar(plan, false, at, Y, d);
        else
            addBar(plan, true, X, at, d);
    }
    auto circle = [&](qint64 at) {
        const double cx = double(quarter ? at : X);
        const double cy = double(quarter ? Y : at);
        plan.antialias(true);
        plan.ellipse(cx - r, cy - r, 2.0 * r, 2.0 * r);
        plan.antialias(false);
    };
    circle(first);
    if (code == 12 || code == 13)
        circle(second);

    if (s.distance >= 3) {
        const qint64 L = leadLength(plan, 4 * (qint64(s.distance) - 2) - 1, es);
        const qint64 lo = plan.trunc(double(axis - H) - double(es));
        const qint64 hi = plan.trunc(double(lo + 2 * H) + 2.0 * double(es));
        addLeads(plan, quarter, X, Y, Box{lo, lo, hi, hi}, L);
    }
    plan.run();
}

} // namespace

void CSchTableKA_State::drawMaskDisconnectCircleLine(QPainter* painter)
{
    drawCircleLine(*this, painter, false);
}

void CSchTableKA_State::drawMaskDisconnectCircleLine_Ground(QPainter* painter)
{
    drawCircleLine(*this, painter, true);
}

// ---------------------------------------------------------------------------
// Contacts

namespace {

// The contact pen's unrounded width w and its integer width.
struct ContactPen
{
    double w;
    qint64 width;
};

ContactPen contactPen(DrawPlan& plan, const CSchTableKA_State& s, qint64 base, bool slanted)
{
    const float ss = s.schemeScale;
    double w = scaledWidth(base, s.elementScale, ss);
    if (slanted)
        w += 0.5;
    if (ss > 1.0f)
        w += double(ss) - 0.5;
    qint64 width = 0;
    if (s.widthCross == 1)
        width = ss < 1.0f ? 1 : plan.trunc(w);
    else if (s.widthCross > 1)
        width = ss < 0.5f ? 1 : plan.trunc(w);
    else
        width = plan.trunc(w);
    return ContactPen{w, width};
}

void writeEnds(int* x1, int* y1, int* x2, int* y2, qint64 ax, qint64 ay, qint64 bx, qint64 by)
{
    // The plan checked every value against kLimit before it drew.
    if (x1)
        *x1 = int(ax);
    if (y1)
        *y1 = int(ay);
    if (x2)
        *x2 = int(bx);
    if (y2)
        *y2 = int(by);
}

// Cross (across the axis) and longitudinal (along it) contacts.
void drawStraight(CSchTableKA_State& s, QPainter* painter, bool along, int* x1, int* y1, int* x2, int* y2)
{
    const float es = s.elementScale;
    const float ss = s.schemeScale;
    DrawPlan plan(painter, es, ss);
    if (!plan.ok())
        return;
    const int mask = s.maskValue;
    if (double(es) * double(ss) < 0.5 && (mask == 1 || mask == 3 || mask == 16))
        return;
    const bool quarter = isQuarter(turnOf(s.rotation));
    const ContactPen pen = contactPen(plan, s, along && mask == 17 ? s.widthFrame : s.widthCross, false);
    qint64 hl = 0;
    if (mask == 1) {
        const qint64 half = plan.trunc(pen.w) / 2;
        hl = s.size == 9 ? plan.trunc(double(6 - half) * double(es))
                         : plan.trunc(double(qint64(s.size) - half - 2) * double(es));
    } else {
        hl = plan.trunc(double(s.heigthCross) * double(es));
    }
    qint64 X = 0;
    qint64 Y = 0;
    centre(plan, s, quarter, true, &X, &Y);
    plan.pen(s.colorCross, pen.width, true);
    const bool horizontal = along == quarter;
    const qint64 ax = horizontal ? X - hl : X;
    const qint64 ay = horizontal ? Y : Y - hl;
    const qint64 bx = horizontal ? X + hl : X;
    const qint64 by = horizontal ? Y : Y + hl;
    plan.line(ax, ay, bx, by);
    if (plan.run())
        writeEnds(x1, y1, x2, y2, ax, ay, bx, by);
}

// The slanted knife from pivot p1 to tip p2, and its short extension from the
// pivot outward to e.
void drawSlanted(CSchTableKA_State& s, QPainter* painter, bool earthing, int* x1, int* y1, int* x2, int* y2)
{
    const float es = s.elementScale;
    DrawPlan plan(painter, es, s.schemeScale);
    if (!plan.ok())
        return;
    const Turn turn = turnOf(s.rotation);
    const bool quarter = isQuarter(turn);
    const bool m = s.mirror;
    const qint64 L = s.maskValue == 1 ? plan.trunc(double(qint64(s.size) - 2) * double(es))
                                      : plan.trunc(double(s.heigthCross) * double(es));
    const qint64 o = s.maskValue == 10 ? plan.trunc(3.0 * es) : 0;
    const qint64 sz = plan.trunc(double(s.size) * double(es));
    qint64 X = 0;
    qint64 Y = 0;
    centre(plan, s, quarter, !earthing, &X, &Y);

    qint64 p1x, p1y, p2x, p2y, ex, ey;
    if (!earthing) {
        switch (turn) {
        case Turn::Half:
            p1x = X, p1y = Y - sz, p2x = m ? X - L : X + L, p2y = Y + L - o, ex = X, ey = Y - sz - 3;
            break;
        case Turn::Minus90:
            p1x = X + sz, p1y = Y, p2x = X - L + o + 1, p2y = m ? Y - L : Y + L, ex = X + sz + 3, ey = Y;
            break;
        case Turn::Plus90:
            p1x = X - sz, p1y = Y, p2x = X + L - o - 1, p2y = m ? Y + L : Y - L, ex = X - sz - 3, ey = Y;
            break;
        default:
            p1x = X, p1y = Y + sz, p2x = m ? X + L : X - L, p2y = Y - L + o, ex = X, ey = Y + sz + 3;
            break;
        }
    } else {
        switch (turn) {
        case Turn::Half:
            p1x = X, p1y = Y + L, p2x = m ? X - L : X + L, p2y = Y - sz + 1, ex = X, ey = Y + L + 3;
            break;
        case Turn::Plus90:
            p1x = X + sz, p1y = Y, p2x = X - L + o + 1, p2y = m ? Y + L : Y - L, ex = X + sz + 3, ey = Y;
            break;
        case Turn::Minus90:
            p1x = X - sz, p1y = Y, p2x = X + L - o - 1, p2y = m ? Y - L : Y + L, ex = X - sz - 3, ey = Y;
            break;
        default:
            p1x = X, p1y = Y - L, p2x = m ? X + L : X - L, p2y = Y + sz - 1, ex = X, ey = Y - L - 3;
            break;
        }
    }
    plan.pen(s.colorCross, contactPen(plan, s, s.widthCross, true).width, true);
    plan.antialias(false);
    plan.line(p1x, p1y, p2x, p2y);
    if (earthing || s.maskValue == 9)
        plan.line(p1x, p1y, ex, ey);
    if (plan.run())
        writeEnds(x1, y1, x2, y2, p1x, p1y, p2x, p2y);
}

void drawArrowBar(CSchTableKA_State& s, QPainter* painter, int direction)
{
    const float es = s.elementScale;
    DrawPlan plan(painter, es, s.schemeScale);
    if (!plan.ok())
        return;
    const bool quarter = isQuarter(turnOf(s.rotation));
    const qint64 b = std::max<qint64>(plan.trunc(1.5 * es), 1);
    const qint64 hl = plan.trunc(double(s.heigthCross) * double(es));
    const qint64 X = s.centerX;
    const qint64 Y = s.centerY;
    const Box box = quarter ? Box{X - b, Y - hl, X + b, Y + hl} : Box{X - hl, Y - b, X + hl, Y + b};
    if (s.widthFrameMode != 0)
        plan.fillRect(box.left, box.top, box.right - box.left, box.bottom - box.top, s.colorFill);
    plan.pen(s.colorFrame, plan.trunc(s.getLineWidthFromScale(s.widthFrame)), false);
    addFrame(plan, box);
    if (plan.run())
        s.drawArrow_UpDown(painter, int(box.left), int(box.top), int(box.right), int(box.bottom), direction);
}

} // namespace

void CSchTableKA_State::drawCrossCross(QPainter* painter, int* x1, int* y1, int* x2, int* y2)
{
    drawStraight(*this, painter, false, x1, y1, x2, y2);
}

void CSchTableKA_State::drawCrossLongitudial(QPainter* painter, int* x1, int* y1, int* x2, int* y2)
{
    drawStraight(*this, painter, true, x1, y1, x2, y2);
}

void CSchTableKA_State::drawCrossDiag30(QPainter* painter, int* x1, int* y1, int* x2, int* y2)
{
    drawSlanted(*this, painter, false, x1, y1, x2, y2);
}

void CSchTableKA_State::drawCrossDiag30_Ground(QPainter* painter, int* x1, int* y1, int* x2, int* y2)
{
    drawSlanted(*this, painter, true, x1, y1, x2, y2);
}

void CSchTableKA_State::drawCrossArrowUp(QPainter* painter)
{
    drawArrowBar(*this, painter, 4);
}

void CSchTableKA_State::drawCrossArrowDown(QPainter* painter)
{
    drawArrowBar(*this, painter, 5);
}

void CSchTableKA_State::drawArrow_UpDown(QPainter* painter, int l, int t, int r, int b, int direction)
{
    if (direction != 4 && direction != 5)
        return;
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    if (!plan.ok())
        return;
    const qint64 a = plan.trunc(4.0 * es);
    const qint64 X = centerX;
    const qint64 Y = centerY;
    enum Head { Up, Down, Left, Right } head = Right;
    const bool flip = (direction == 5) != mirror;
    switch (turnOf(rotation)) {
    case Turn::Half:
        head = flip ? Right : Left;
        break;
    case Turn::Plus90:
        head = flip ? Down : Up;
        break;
    case Turn::Minus90:
        head = flip ? Up : Down;
        break;
    default:
        head = flip ? Left : Right;
        break;
    }
    plan.brush(QBrush(colorFill));
    plan.pen(colorFrame, plan.trunc(getLineWidthFromScale(widthCross)), false, Qt::MiterJoin);
    auto pt = [](qint64 x, qint64 y) { return QPointF(double(x), double(y)); };
    switch (head) {
    case Up:
        plan.polygon({pt(X, t - a), pt(X - a, t), pt(X + a, t)});
        break;
    case Down:
        plan.polygon({pt(X, b + a), pt(X - a, b), pt(X + a, b)});
        break;
    case Left:
        plan.polygon({pt(l - a, Y), pt(l, Y - a), pt(l, Y + a)});
        break;
    case Right:
        plan.polygon({pt(r + a, Y), pt(r, Y - a), pt(r, Y + a)});
        break;
    }
    plan.run();
}

// ---------------------------------------------------------------------------
// Marks

void CSchTableKA_State::drawDisconnectorCircuitBreaker(QPainter* painter, int, int x1, int y1, int x2, int y2)
{
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    if (!plan.ok())
        return;
    const qint64 p = plan.trunc(getLineWidthFromScale(4));
    plan.pen(colorFrame, p, false);
    const qint64 h = p / 2;
    const qint64 q = plan.trunc(double(size) * double(es)) / 4;
    const qint64 X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    const qint64 xlo = std::min(X1, X2) + h;
    const qint64 xhi = std::max(X1, X2) - h;
    const qint64 ylo = std::min(Y1, Y2) + h;
    const qint64 yhi = std::max(Y1, Y2) - h;
    const bool horizontal = std::abs(Y1 - Y2) < std::abs(X1 - X2);
    const bool m = mirror;
    switch (turnOf(rotation)) {
    case Turn::Half:
        if (horizontal) {
            if (!m)
                plan.line(xhi, Y1 - h + 1, xhi - q, Y2 - h + 1);
            else
                plan.line(xlo, Y1 - h + 1, xlo + q, Y2 - h + 1);
        } else {
            if (!m)
                plan.line(X1 + h, yhi, X2 + h, yhi - q);
            else
                plan.line(X1 - h, yhi, X2 - h, yhi - q);
        }
        break;
    case Turn::Plus90:
        if (!horizontal) {
            if (!m)
                plan.line(X1 - h + 1, ylo, X2 - h + 1, ylo + q);
            else
                plan.line(X1 - h + 1, yhi, X2 - h + 1, yhi - q);
            break;
        }
        Q_FALLTHROUGH();
    case Turn::Zero:
    case Turn::Other:
        if (horizontal) {
            if (!m)
                plan.line(xhi, Y1 - h, xhi - q, Y2 - h);
            else
                plan.line(xhi, Y1 + h, xhi - q, Y2 + h);
        } else {
            if (!m)
                plan.line(X1 - h, ylo, X2 - h, ylo + q);
            else
                plan.line(X1 + h, ylo, X2 + h, ylo + q);
        }
        break;
    case Turn::Minus90:
        if (horizontal) {
            if (!m)
                plan.line(xlo, Y1 + h, xlo + q, Y2 + h);
            else
                plan.line(xlo, Y1 - h, xlo + q, Y2 - h);
        } else {
            if (!m)
                plan.line(X1 + h, yhi, X1 + h, yhi - q);
            else
                plan.line(X1 + h, ylo, X1 + h, ylo + q);
        }
        break;
    }
    plan.run();
}

void CSchTableKA_State::drawDisconnectorCircuitBreaker_30(QPainter* painter, int x1, int y1, int x2, int y2)
{
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    const Turn turn = turnOf(rotation);
    if (!plan.ok() || turn == Turn::Other)
        return;
    const float pw = getLineWidthFromScale(4);
    plan.pen(colorFrame, plan.trunc(pw), false);
    const qint64 g = plan.trunc(double(pw) * 0.5 + 0.5);
    const qint64 X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    const qint64 fx12 = (X2 - X1) / 5, fy12 = (Y2 - Y1) / 5; // a fifth from end 1 toward end 2
    const qint64 fx21 = (X1 - X2) / 5, fy21 = (Y1 - Y2) / 5;
    const bool m = mirror;
    switch (turn) {
    case Turn::Zero:
        if ((m && X1 > X2) || (!m && X2 > X1))
            plan.line(X1, Y1 + g, X1 + fx12, Y1 + g + fy12 + 1);
        else
            plan.line(X2 + fx21, Y2 + g + fy21 + 1, X2, Y2 + g);
        break;
    case Turn::Half:
        if ((!m && X2 <= X1) || (m && X1 <= X2))
            plan.line(X1 + fx12, Y1 - g + fy12 - 1, X1, Y1 - g);
        else
            plan.line(X2, Y2 - g, X2 + fx21, Y2 - g + fy21 - 1);
        break;
    case Turn::Minus90:
        if (m && Y1 <= Y2)
            plan.line(X1, Y1 - g, X1 + g + fx12, Y1 - g + fy12 + 1);
        else if (m)
            plan.line(X2, Y2 - g, X2 + g + fx21, Y2 - g + fy21 + 1);
        else if (Y1 < Y2)
            plan.line(X2, Y2 + g, X2 + fx21, Y2 + g + fy21);
        else
            plan.line(X2 + fx21, Y2 + 2 * g + fy21, X2, Y2 + g);
        break;
    case Turn::Plus90:
        if (!m && Y1 <= Y2)
            plan.line(X1 + fx12 - 1, Y2 - g + 1 + fy12, X1, Y2 - g);
        else if (!m)
            plan.line(X2, Y2 - g, X2 + fx21 - 1, Y2 - g + 1 + fy21);
        else if (Y1 >= Y2)
            plan.line(X1, Y1 + g, X1 + fx12 - 1, Y1 + g + fy12 - 1);
        else
            plan.line(X2, Y2 + g, X2 + fx21 - 1, Y2 + g + fy21 - 1);
        break;
    case Turn::Other:
        break;
    }
    plan.run();
}

void CSchTableKA_State::drawDisconnectorFuse(QPainter* painter, int kind, int x1, int y1, int x2, int y2)
{
    if (kind != 1 && kind != 2) {
        drawMaskRectangle(painter);
        return;
    }
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    if (!plan.ok())
        return;
    const qint64 S4 = plan.trunc(double(size) * double(es));
    plan.pen(colorFrame, plan.trunc(getLineWidthFromScale(widthFrame)), false);
    const qint64 X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    if (kind == 2) {
        const qint64 e = (5 * S4) / 6;
        // Turned a quarter, the body leans the other way across the axis.
        const qint64 ex = isQuarter(turnOf(rotation)) ? -e : e;
        plan.line(X1 - ex, Y1 + e, X2 - ex, Y2 + e);
        plan.line(X1 + ex, Y1 - e, X2 + ex, Y2 - e);
        plan.line(X1 - ex, Y1 + e, X1 + ex, Y1 - e);
        plan.line(X2 - ex, Y2 + e, X2 + ex, Y2 - e);
    } else {
        const qint64 e = S4 / 2;
        if (Y1 == Y2) {
            plan.line(X1, Y1 + e, X2, Y1 + e);
            plan.line(X1, Y1 - e, X2, Y1 - e);
            plan.line(X1, Y1 + e, X1, Y1 - e);
            plan.line(X2, Y1 + e, X2, Y1 - e);
        } else {
            plan.line(X1 - e, Y1, X2 - e, Y2);
            plan.line(X1 + e, Y1, X2 + e, Y2);
            plan.line(X1 - e, Y1, X1 + e, Y1);
            plan.line(X2 - e, Y2, X2 + e, Y2);
        }
    }
    plan.run();
}

namespace {

// Pen, brush and length shared by the arrows of protected and
// short-circuiting switches.
qint64 startArrow(DrawPlan& plan, CSchTableKA_State& s)
{
    const float w = scaledWidth(qint64(s.widthCross) + 1, s.elementScale, s.schemeScale);
    plan.brush(QBrush(s.colorFrame));
    plan.pen(s.colorFrame, plan.trunc(w), false, Qt::MiterJoin);
    return plan.trunc(double(s.heigthCross) * double(s.elementScale));
}

QPointF pt(qint64 x, qint64 y)
{
    return QPointF(double(x), double(y));
}

} // namespace

void CSchTableKA_State::drawArrow(QPainter* painter, int kind)
{
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    if (!plan.ok())
        return;
    const qint64 L = startArrow(plan, *this);
    const qint64 o = kind == 2 ? L : 0;
    const qint64 a = plan.trunc(2.0 * es);
    const qint64 k = L / 2;
    const qint64 X = centerX;
    const qint64 Y = centerY;
    const Turn turn = turnOf(rotation);
    if (!isQuarter(turn)) {
        const bool toLeft = (turn != Turn::Half && !mirror) || (turn == Turn::Half && mirror);
        const qint64 sg = toLeft ? -1 : 1;
        plan.line(X + sg * o, Y, X + sg * (o + k), Y);
        plan.polygon({pt(X + sg * (o + k), Y - a), pt(X + sg * (o + 2 * k), Y), pt(X + sg * (o + k), Y + a)});
    } else {
        const bool down = (turn == Turn::Minus90) != mirror;
        if (down) {
            plan.line(X, Y + o, X, Y + o + k);
            plan.polygon({pt(X - a, Y + o + k), pt(X, Y + o + 2 * k), pt(X + a, Y + o + k)});
        } else {
            plan.line(X, Y - o, X, Y - o - k);
            plan.polygon({pt(X + a, Y - o - k), pt(X, Y - o - 2 * k), pt(X - a, Y - o - k)});
        }
    }
    plan.run();
}

void CSchTableKA_State::drawArrow_398(QPainter* painter, int kind)
{
    DrawPlan plan(painter, elementScale, schemeScale);
    if (!plan.ok())
        return;
    const qint64 L = startArrow(plan, *this);
    const qint64 k = L / 2;
    const qint64 d = (2 * k) / 3;
    const qint64 q = L / 4;
    const qint64 X = centerX;
    const qint64 Y = centerY;
    const Turn turn = turnOf(rotation);
    const bool second = kind == 2;
    // +1: toward larger coordinates (right or down).
    qint64 sg = 0;
    if (!isQuarter(turn))
        sg = ((turn != Turn::Half && !mirror) || (turn == Turn::Half && mirror)) ? 1 : -1;
    else
        sg = ((turn == Turn::Minus90 && mirror) || (turn == Turn::Plus90 && !mirror)) ? 1 : -1;
    const qint64 axis = isQuarter(turn) ? Y : X;
    const qint64 tip = second ? axis + sg * (k + q) : axis + sg * (2 * k + q);
    const qint64 start = second ? axis - sg * k : axis;
    const qint64 back = tip - sg * k;
    if (!isQuarter(turn)) {
        plan.line(start, Y, tip, Y);
        plan.polygon({pt(back, Y - d), pt(tip, Y), pt(back, Y + d)});
    } else {
        plan.line(X, start, X, tip);
        plan.polygon({pt(X - d, back), pt(X, tip), pt(X + d, back)});
    }
    plan.run();
}

void CSchTableKA_State::drawArrowCross(QPainter* painter)
{
    const float es = elementScale;
    DrawPlan plan(painter, es, schemeScale);
    if (!plan.ok())
        return;
    const qint64 L = startArrow(plan, *this);
    const qint64 a = plan.trunc(2.0 * es);
    const qint64 k = L / 2;
    const qint64 X = centerX;
    const qint64 Y = centerY;
    const bool m = mirror;
    switch (turnOf(rotation)) {
    case Turn::Half: {
        const qint64 u = m ? X - L - a : X + L + a;
        plan.line(u, Y, u, Y - k);
        plan.polygon({pt(u - a, Y - k), pt(u, Y - 2 * k), pt(u + a, Y - k)});
        break;
    }
    case Turn::Plus90: {
        const qint64 r = m ? Y - L - a : Y + L + a;
        plan.line(X, r, X + k, r);
        plan.polygon({pt(X + k, r - a), pt(X + 2 * k, r), pt(X + k, r + a)});
        break;
    }
    case Turn::Minus90: {
        const qint64 r = m ? Y + L + a : Y - L - a;
        plan.line(X, r, X - k, r);
        plan.polygon({pt(X - k, r - a), pt(X - 2 * k, r), pt(X - k, r + a)});
        break;
    }
    default: {
        const qint64 u = m ? X + L + a : X - L - a;
        plan.line(u, Y, u, Y + k);
        plan.polygon({pt(u - a, Y + k), pt(u, Y + 2 * k), pt(u + a, Y + k)});
        break;
    }
    }
    plan.run();
}

void CSchTableKA_State::drawTrolleys(QPainter* painter, int kind)
{
    const float es = elementScale;
    const float ss = schemeScale;
    DrawPlan plan(painter, es, ss);
    const Turn turn = turnOf(rotation);
    if (!plan.ok() || double(es) * double(ss) <= 0.45 || turn == Turn::Other)
        return;
    const qint64 a = plan.trunc(4.0 * es);
    double w = scaledWidth(borderSelectionOn ? qint64(widthFrame) + 1 : qint64(widthFrame), es, ss);
    if (double(es) * double(ss) < 1.0)
        w = std::sqrt(w);
    QColor colour = borderSelectionColor;
    if (!borderSelectionOn) {
        colour = colorFrame;
        if (CSvgColorPaintingProperties::isSimilarColors(colorFrame, colorFill, 2000))
            colour = CSvgColorPaintingProperties::getCorrectedFromBkgColor_4(colorFrame, colorFill);
    }
    plan.pen(colour, plan.trunc(w), false);

    const qint64 X = centerX;
    const qint64 Y = centerY;
    const qint64 S = size;
    // A chevron: two arms, the "-" one first, each drawn from `from` to `to`.
    auto vArms = [&plan, a, X](qint64 armY, qint64 apexY, bool fromApex) {
        for (const qint64 sg : {-1, 1}) {
            if (fromApex)
                plan.line(X, apexY, X + sg * a, armY);
            else
                plan.line(X + sg * a, armY, X, apexY);
        }
    };
    auto hArms = [&plan, a, Y](qint64 armX, qint64 apexX, bool fromApex) {
        for (const qint64 sg : {-1, 1}) {
            if (fromApex)
                plan.line(apexX, Y, armX, Y + sg * a);
            else
                plan.line(armX, Y + sg * a, apexX, Y);
        }
    };
    if (!isQuarter(turn)) {
        if (kind == 3) {
            vArms(Y + S - a - 1, Y + S - 1, true);
            vArms(Y - S + a + 1, Y - S + 1, true);
        } else if (kind == 2 && turn == Turn::Zero) {
            vArms(Y - S, Y - S + a, false);
            vArms(Y + 1, Y + a + 1, false);
        } else if (kind == 2) {
            vArms(Y - 1, Y - a - 1, false);
            vArms(Y + S, Y + S - a, false);
        } else if (turn == Turn::Zero) {
            vArms(Y, Y + a, false);
            vArms(Y - a, Y, false);
        } else {
            vArms(Y, Y - a, false);
            vArms(Y + a, Y, false);
        }
    } else {
        if (kind == 3) {
            hArms(X - S + 1 + a, X - S + 1, true);
            hArms(X + S - 1 - a, X + S - 1, true);
        } else if (kind == 2 && turn == Turn::Plus90) {
            hArms(X - S + a, X - S, false);
            hArms(X + a + 1, X + 1, false);
        } else if (kind == 2) {
            hArms(X + S - a, X + S, false);
            hArms(X - a - 1, X - 1, false);
        } else if (turn == Turn::Plus90) {
            hArms(X, X - a, false);
            hArms(X + a, X, false);
        } else {
            hArms(X, X + a, false);
            hArms(X - a, X, false);
        }
    }
    plan.run();
}
