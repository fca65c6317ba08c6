/*
 * Turns one apparatus style record into a drawn symbol: an underlay, a body mask, a contact and
 * the marks that belong to the contact. The host copies a record in with setStyleKA(), may
 * override single attributes, sets extents, scales and rotation, and then calls drawState(). Each
 * draw routine collects its strokes in a DrawPlan, which turns axis-based positions into painter
 * coordinates and draws the whole figure or nothing. The contact routines also report their end
 * points, and the marks are placed against those. Style, placement and selection settings all live
 * in the state object, so setters that derive values, above all setRotation(), have to run after
 * the ones they read from.
 */
#include "cschtableka_state.h"

#include "cschtableka_library.h"
#include "csvgcolorpaintingproperties.h"
#include "tarvekkacodes_p.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

using TarvekKA::ApparatusType;
using TarvekKA::Contact;
using TarvekKA::ElementType;
using TarvekKA::Mask;

namespace {

constexpr qint64 kLimit = CSchTableKA_State::kMaxExtent;
// QPen refuses wider pens (it warns and keeps the width it had).
constexpr qint64 kMaxPenWidth = 32767;

bool usableScale(float s)
{
    // A scale is a factor and also a divisor (enlargedSize() divides by the element scale), so
    // zero, negative, infinite and NaN scales are all turned away here.
    return std::isfinite(s) && s > 0.0f;
}

bool canDraw(const QPainter* painter, float es, float ss)
{
    // Checked by drawState() before it dispatches and again by each DrawPlan, because the single
    // draw routines can also be called without drawState().
    return painter && usableScale(es) && usableScale(ss);
}

// The rotations the drawing tells apart; every other angle is Other.
enum class Turn { Zero, Half, Plus90, Minus90, Other };

// Angles are matched exactly and not normalised first: -270 counts as Plus90, but 450 or 89 falls
// to Other, for which some routines draw less or nothing.
Turn turnOf(int degrees)
{
    if (degrees == 0 || degrees == 360)
        return Turn::Zero;
    if (degrees == 180 || degrees == -180)
        return Turn::Half;
    if (degrees == 90 || degrees == -270)
        return Turn::Plus90;
    if (degrees == -90 || degrees == 270)
        return Turn::Minus90;
    return Turn::Other;
}

bool isQuarter(Turn t)
{
    return t == Turn::Plus90 || t == Turn::Minus90;
}

bool isTransparent(const QColor& c)
{
    // QColor equality compares the colour model and all components, so this matches fully
    // transparent black only. White with alpha 0 or an invalid QColor counts as opaque here, which
    // decides whether small symbols keep their frame.
    return c == QColor(0, 0, 0, 0);
}

bool isEarthing(int kaType)
{
    // Goes by kaType, which comes from the style record. setElementType() may give elementType
    // another value, and that must not switch the mask and contact to the other geometry.
    const auto type = ApparatusType(kaType);
    return type == ApparatusType::GroundDisconnector || type == ApparatusType::ShortCircuitingSwitch;
}

QPen makePen(const QColor& colour, qint64 width, bool cosmetic, Qt::PenJoinStyle join = Qt::BevelJoin)
{
    // A new QPen is already solid with bevel joins, so style and join are touched only for another
    // join. The width is narrowed to int without a check; DrawPlan::pen() has bounded it before.
    QPen pen(colour);
    pen.setWidth(int(width));
    pen.setCosmetic(cosmetic);
    if (join != Qt::BevelJoin) {
        pen.setStyle(Qt::SolidLine);
        pen.setJoinStyle(join);
    }
    return pen;
}

QPointF pt(qint64 x, qint64 y)
{
    return QPointF(double(x), double(y));
}

// A rectangle by its edges, in painter coordinates.
struct Box
{
    // Right and bottom are the edge coordinates themselves, not the last pixel inside as with
    // QRect. A negative size gives a box whose left lies beyond its right.
    qint64 left, top, right, bottom;
};

struct Centre
{
    qint64 x, y;
};

// What one routine hands to the painter, collected before anything is drawn.
// The fields come from files and hosts, so every truncation and every value
// handed over is checked against kLimit; one value out of range (or NaN)
// spoils the whole plan and the routine draws nothing at all rather than a
// part of its figure. Integer sums run in 64 bits, so no field overflows.
//
// The plan also holds what every routine starts from: the two scales and
// the rotation. Drawings that only turn with the apparatus are written once
// over the apparatus axis: `along` runs down the axis (y in the vertical
// layout, x turned a quarter), `across` at right angles to it.
class DrawPlan
{
public:
    // The initialisers lean on the declaration order of the members: quarter reads turn, and m_ok
    // reads es and ss, so those must stay declared ahead of their readers. A null painter or
    // unusable scale makes the plan not ok from the start.
    DrawPlan(QPainter* painter, const CSchTableKA_State& s)
        : es(s.elementScale), ss(s.schemeScale), turn(turnOf(s.rotation)), quarter(isQuarter(turn)),
          m_painter(painter), m_ok(canDraw(painter, es, ss))
    {
    }

    const float es;
    const float ss;
    const Turn turn;
    const bool quarter;

    bool ok() const { return m_ok; }

    qint64 trunc(double v)
    {
        // Written as a negated comparison because NaN fails every comparison: "fabs(v) > limit"
        // would let it through to the cast. The 0 returned lets the caller finish its arithmetic,
        // while m_ok keeps the result from being drawn.
        if (!(std::fabs(v) <= double(kLimit))) {
            m_ok = false;
            return 0;
        }
        // The cast cuts toward zero: 4.5 becomes 4 and -4.5 becomes -4, so lengths shrink equally
        // on both sides of a centre.
        return qint64(v);
    }
    // `units` pixels at the element scale, truncated.
    qint64 scaled(double units) { return trunc(units * double(es)); }

    qint64 along(const Centre& c) const { return quarter ? c.x : c.y; }
    qint64 across(const Centre& c) const { return quarter ? c.y : c.x; }
    qint64 alongLow(const Box& b) const { return quarter ? b.left : b.top; }
    qint64 alongHigh(const Box& b) const { return quarter ? b.right : b.bottom; }
    qint64 acrossLow(const Box& b) const { return quarter ? b.top : b.left; }
    qint64 acrossHigh(const Box& b) const { return quarter ? b.bottom : b.right; }
    QPointF at(qint64 alongValue, qint64 acrossValue) const
    {
        // The way back from axis terms to painter terms: at(10, 4) is the point (10, 4) turned a
        // quarter and (4, 10) in the vertical layout.
        return quarter ? pt(alongValue, acrossValue) : pt(acrossValue, alongValue);
    }
    Box axialBox(const Centre& c, qint64 halfAlong, qint64 halfAcross) const
    {
        // With half-lengths 9 along and 3 across, the box is 6 wide and 18 high in the vertical
        // layout, and 18 wide and 6 high turned a quarter.
        const qint64 halfX = quarter ? halfAlong : halfAcross;
        const qint64 halfY = quarter ? halfAcross : halfAlong;
        return Box{c.x - halfX, c.y - halfY, c.x + halfX, c.y + halfY};
    }
    void axialLine(qint64 along1, qint64 across1, qint64 along2, qint64 across2)
    {
        if (quarter)
            line(along1, across1, along2, across2);
        else
            line(across1, along1, across2, along2);
    }

    void pen(const QColor& colour, qint64 width, bool cosmetic, Qt::PenJoinStyle join = Qt::BevelJoin)
    {
        // Too wide a pen spoils the plan instead of being clamped, so that a figure is not drawn
        // with strokes of the wrong weight. Width 0 is allowed and is Qt's one-pixel cosmetic pen.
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
        // Steps refer to pens, brushes and points by index, because a later append may move the
        // list's storage and would leave a pointer dangling.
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
        // The range test has to come before the int casts below, which would silently cut a 64-bit
        // value.
        if (!inRange(x1) || !inRange(y1) || !inRange(x2) || !inRange(y2)) {
            m_ok = false;
            return;
        }
        Op& op = add(Op::Line, 0);
        op.line = QLine(int(x1), int(y1), int(x2), int(y2));
    }
    void fillRect(const Box& b, const QColor& colour)
    {
        // The width is right minus left, so the fill stops one pixel short of the right and bottom
        // edges; a frame drawn on those edges afterwards covers them.
        const qint64 width = b.right - b.left;
        const qint64 height = b.bottom - b.top;
        if (!rectInRange(b.left, b.top, width, height))
            return;
        // This brush is handed to QPainter::fillRect() directly and leaves the painter's current
        // brush as it was, unlike a step made by brush().
        m_brushes.append(QBrush(colour));
        Op& op = add(Op::Fill, m_brushes.size() - 1);
        op.rect = QRect(int(b.left), int(b.top), int(width), int(height));
    }
    void rect(qint64 x, qint64 y, qint64 w, qint64 h)
    {
        if (!rectInRange(x, y, w, h))
            return;
        // QPainter strokes the outline of an integer rectangle through x + w and y + h, so the
        // border passes exactly through the far edges the caller meant.
        Op& op = add(Op::Rect, 0);
        op.rect = QRect(int(x), int(y), int(w), int(h));
    }
    void ellipse(double x, double y, double w, double h)
    {
        // Ellipses keep their fractions, for example a radius of 7.5, because they are drawn
        // antialiased; the NaN case is caught by inRange().
        if (!inRange(x) || !inRange(y) || !inRange(w) || !inRange(h)) {
            m_ok = false;
            return;
        }
        Op& op = add(Op::Ellipse, 0);
        op.rectF = QRectF(x, y, w, h);
    }
    void polygon(std::initializer_list<QPointF> points)
    {
        // All points are tested before one is stored. Each polygon's points therefore lie together
        // in the shared list, from the start index taken here for the given count.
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
        // The result tells the caller whether the figure was drawn, which decides whether contact
        // ends are reported or an arrowhead is added. The painter is not saved or restored, so the
        // last pen and brush stay set on it.
        if (!m_ok)
            return false;
        for (const Op& op : m_ops)
            play(op);
        return true;
    }

private:
    struct Op
    {
        enum Kind : quint8 { Pen, Brush, Hint, Line, Fill, Rect, Ellipse, Polygon };
        Kind kind = Pen;
        // The meaning of the index depends on the kind: a place in the pen or brush list, the
        // first point of a polygon, or 0 and 1 for the antialiasing hint. Lines, rectangles and
        // ellipses carry their geometry in the step and leave it 0.
        int index = 0;
        int count = 0;
        QLine line;
        QRect rect;
        QRectF rectF;
    };

    void play(const Op& op)
    {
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
            // The pointer into the point list is taken only now, during replay, when no more
            // points are added that could move it.
            m_painter->drawPolygon(m_points.constData() + op.index, op.count, Qt::WindingFill);
            break;
        }
    }

    static bool inRange(qint64 v) { return v >= -kLimit && v <= kLimit; }
    // NaN gives false here, as it does in trunc(), so it is rejected along with values that are
    // too large.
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
        // The reference is good only until the next step is added, since the list may then move;
        // callers fill in the geometry at once and keep nothing.
        return m_ops.last();
    }

    QPainter* m_painter;
    bool m_ok;
    // The numbers are the inline capacities, which spare small figures a heap allocation; a larger
    // plan still works and simply moves to the heap.
    QVarLengthArray<Op, 24> m_ops;
    QVarLengthArray<QPen, 4> m_pens;
    QVarLengthArray<QBrush, 4> m_brushes;
    QVarLengthArray<QPointF, 8> m_points;
};

// Leads run outward from both ends of a mask along the apparatus axis.
void addLeads(DrawPlan& plan, const Centre& c, const Box& b, qint64 length)
{
    // For a centre at 30, a box from 21 to 39 and a length of 3, the leads run from 18 to 21 and
    // from 39 to 42 on the axis through the centre.
    const qint64 axis = plan.across(c);
    plan.axialLine(plan.alongLow(b) - length, axis, plan.alongLow(b), axis);
    plan.axialLine(plan.alongHigh(b), axis, plan.alongHigh(b) + length, axis);
}

// Four sides in the order the square's frame gives them, `inner` outside the
// top-left edges and `outer` outside the bottom-right ones.
void addFrame(DrawPlan& plan, const Box& b, qint64 inner = 0, qint64 outer = 0)
{
    // A box from 10 to 30 with inner 1 and outer 2 gives a frame from 9 to 32. Separate amounts
    // let a caller even out pen strokes that do not lie symmetrically about their line.
    const qint64 left = b.left - inner;
    const qint64 top = b.top - inner;
    const qint64 right = b.right + outer;
    const qint64 bottom = b.bottom + outer;
    plan.line(left, top, right, top);
    plan.line(right, top, right, bottom);
    plan.line(left, bottom, right, bottom);
    plan.line(left, top, left, bottom);
}

// The four sides of the rhomb inside `b`, grown as addFrame grows a frame.
void addRhomb(DrawPlan& plan, const Centre& c, const Box& b, qint64 inner = 0, qint64 outer = 0)
{
    const qint64 left = b.left - inner;
    const qint64 top = b.top - inner;
    const qint64 right = b.right + outer;
    const qint64 bottom = b.bottom + outer;
    plan.line(left, c.y, c.x, top);
    plan.line(c.x, top, right, c.y);
    plan.line(right, c.y, c.x, bottom);
    plan.line(c.x, bottom, left, c.y);
}

// A fixed-contact bar across the axis at `alongValue`.
void addBar(DrawPlan& plan, qint64 alongValue, qint64 acrossValue, qint64 halfLength)
{
    // The length is half on each side, so a bar with half-length 3 is centred on the axis and
    // spans 6.
    plan.axialLine(alongValue, acrossValue - halfLength, alongValue, acrossValue + halfLength);
}

// Two arms from the apex to the points `halfWidth` either side of it at
// `armAlong`, the low side first, each drawn from the apex or to it.
void addChevron(DrawPlan& plan, qint64 apexAlong, qint64 apexAcross, qint64 armAlong, qint64 halfWidth,
                bool fromApex)
{
    for (const qint64 side : {-halfWidth, halfWidth}) {
        if (fromApex)
            plan.axialLine(apexAlong, apexAcross, armAlong, apexAcross + side);
        else
            plan.axialLine(armAlong, apexAcross + side, apexAlong, apexAcross);
    }
}

double zoomBonus(float ss)
{
    // Extra pen pixels when zoomed in: none up to and including scale 1.4, 1 at 1.5 and at 2.0,
    // and 2 at 2.5. The value is whole, so strokes thicken in steps.
    return ss > 1.0f ? std::trunc(double(ss) - 0.5) : 0.0;
}

// The scaled line width, for any base width (sums like widthFrame + 1 are
// formed in 64 bits before they get here).
float scaledWidth(qint64 w, float es, float ss)
{
    // Zoomed out, the width shrinks with the scheme but gets a quarter pixel back: width 2 at
    // element scale 1 and scheme scale 0.4 gives 1.05. The floor of 1 keeps thin lines visible, so
    // width 1 at 0.5 gives 1 and not 0.75.
    float x = float(w) * es;
    if (ss > 0.0f && ss < 1.0f)
        x = x * ss + 0.25f;
    return std::max(x, 1.0f);
}

// The centre of the drawing, displaced by trunc(8 es) while the withdrawable
// part is withdrawn ("off"), when the routine honours that.
Centre centre(DrawPlan& plan, const CSchTableKA_State& s, bool shift)
{
    Centre c{s.centerX, s.centerY};
    // The shift is at right angles to the axis: left in the vertical layout, down when turned a
    // quarter. At element scale 1.5 it is 12 pixels. Truncating it once here keeps mask, contact
    // and stems on the same pixel column.
    if (shift && s.positionState == QLatin1String("off")) {
        const qint64 withdrawal = plan.scaled(8.0);
        if (plan.quarter)
            c.y += withdrawal;
        else
            c.x -= withdrawal;
    }
    return c;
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
    // initDefault() resets the placement fields alone, which is why the initialiser list gives the
    // style and selection fields their starting values.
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
    // The centre comes from the extents of the last setRotation() call, halved as integers: 60 by
    // 40 gives (30, 20). The style, the scheme scale and the selections are left as they are.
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
    // The centre is not recomputed here. It keeps its former place until setRotation() or
    // setStateLeftTop() runs, so those belong after this call.
    left = 0;
    top = 0;
    kaType = record->type;
    // The element type starts as the record's type; a host that wants another one has to call
    // setElementType() after this, or it is overwritten. The record's values are copied and the
    // pointer is not kept.
    elementType = record->type;
    stateName = record->state;
    maskValue = record->maskValue;
    crossValue = record->crossValue;
    widthCross = record->widthCrossValue;
    // The base widths keep the record's values unchanged, so that setWidthSelection() can widen
    // and restore the working widths without adding up over several calls.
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
    // Overrides single attributes on top of the record, so it belongs after setStyleKA(), which
    // would overwrite them. An empty text leaves the attribute alone. The base widths are not
    // touched, so a later setWidthSelection() starts from the record's widths again.
    if (!styles)
        return;
    const QLatin1String voltageClass("voltage-class");
    auto colour = [&voltageClass](const QString& text, const QColor& given, QColor* target, int* flag) {
        if (text.isEmpty())
            return;
        // The text "voltage-class" only raises the flag and keeps the colour already there. Other
        // text takes the ready-made QColor and lowers the flag, so that a class inherited from the
        // record does not stay in force beside an explicit colour.
        if (text == voltageClass) {
            *flag = 1;
        } else {
            *target = given;
            *flag = 0;
        }
    };
    auto number = [](const QString& text, int* target) {
        // QString::toInt() gives 0 for text that is not a whole number, so such text sets the
        // attribute to 0 and does not keep the record's value.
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
    // Takes effect on the centre and the drawing extents with the next setRotation() or
    // setStateLeftTop(), not at once.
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
    // Derives the centre and the drawing extents from left, top, width, height, element scale and
    // element type, so it has to run again after one of those changes. Width and height are those
    // of the unturned symbol: 40 by 60 turned by 90 degrees moves the centre from (20, 30) to (30,
    // 20) and gives extents of 60 by 40.
    rotation = degrees;
    float x = float(left) + float(width) * 0.5f;
    float y = float(top) + float(height) * 0.5f;
    rotateCoor(&x, &y, float(width), float(height), degrees);
    const auto type = ElementType(elementType);
    // Earthing apparatus have earth bars at one end, so the centre of the contact moves away from
    // them by 6 scaled pixels, whichever way the symbol is turned. For an unturned height of 44 at
    // scale 1 it goes from 22 to 28, halfway between the leads drawGroundDisconnector() draws at
    // 18 and 38.
    if (type == ElementType::GroundDisconnector || type == ElementType::ShortCircuitingSwitch) {
        const float shift = 6.0f * elementScale;
        switch (turnOf(degrees)) {
        case Turn::Zero:
            y += shift;
            break;
        case Turn::Half:
            y -= shift;
            break;
        case Turn::Minus90:
            x += shift;
            break;
        case Turn::Plus90:
            x -= shift;
            break;
        case Turn::Other:
            break;
        }
    }
    // A centre beyond any drawing (or NaN from the scale) keeps the old one.
    if (std::fabs(x) <= float(kLimit) && std::fabs(y) <= float(kLimit)) {
        // The range test guards these casts as well: converting a float that does not fit into int
        // is undefined in C++.
        centerX = int(x);
        centerY = int(y);
    }
    if (isQuarter(turnOf(degrees))) {
        // A quarter turn swaps the extents; the stored width and height stay unturned, so that
        // calling setRotation() again does not swap them back.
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
    // The last two arguments are ignored, since the extents come from setSize(). Running the
    // rotation again moves the centre to the new corner.
    setRotation(rotation);
}

void CSchTableKA_State::setWidthSelection(int w)
{
    auto sum = [](int a, int b) {
        // The sum is formed in 64 bits and clamped to the int range, so adding 1 to the largest
        // int stays there instead of overflowing.
        return int(qBound<qint64>(std::numeric_limits<int>::min(), qint64(a) + b, std::numeric_limits<int>::max()));
    };
    // Adds to the record's widths and not to the current ones: calling this twice with 2 widens a
    // line of 1 to 3 both times, and 0 restores it.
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
    // Colour and width are stored even when the selection is switched off; the draw routines look
    // at the flag first.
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
    // Both inputs are copied before anything is written, because each result may depend on the
    // other coordinate.
    const float ox = *x;
    const float oy = *y;
    // w and h are the unturned extents. With 40 by 60, the point (10, 5) becomes (55, 10) at +90,
    // (5, 30) at -90 and (30, 55) at 180. Unlisted angles leave the point where it is.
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

namespace {

// End points of the contact line, which the marks draw against.
struct ContactEnds
{
    // Filled by writeEnds() once a contact has really been drawn; until then the ends stay at
    // zero.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

void drawUnderlay(CSchTableKA_State& s, QPainter* painter)
{
    // Chosen by the element type, not by the record's type, so a host can put the same switch on a
    // withdrawable part by changing elementType alone.
    switch (ElementType(s.elementType)) {
    case ElementType::WithdrawablePart20:
    case ElementType::WithdrawablePart21:
    case ElementType::WithdrawablePart22:
        s.drawSlidingSwitch(painter);
        break;
    case ElementType::FakeCIMSwitch:
        s.drawSlidingSwitch(painter);
        s.drawFakeCIMSwitch(painter);
        break;
    case ElementType::GroundDisconnector:
    case ElementType::ShortCircuitingSwitch:
        s.drawGroundDisconnector(painter);
        break;
    default:
        break;
    }
}

void drawMask(CSchTableKA_State& s, QPainter* painter)
{
    switch (Mask(s.maskValue)) {
    case Mask::Square:
        s.drawMaskSquare(painter);
        break;
    case Mask::Circle:
        s.drawMaskCircle(painter);
        break;
    case Mask::Rectangle:
        s.drawMaskRectangle(painter);
        break;
    case Mask::Cylinder:
    case Mask::Hexagon:
        s.drawMaskHexagonCylinder(painter);
        break;
    case Mask::Rhomb:
    case Mask::VN:
        s.drawMaskRhombVN(painter);
        break;
    case Mask::Solid:
        // A solid mask is a bar joining its two end bars. It reuses the longitudinal contact for
        // the joining line and passes no end pointers, since no marks are placed against this
        // line.
        s.drawCrossLongitudial(painter, nullptr, nullptr, nullptr, nullptr);
        s.drawMaskDisconnectLines(painter);
        break;
    case Mask::DisconnectLines:
    case Mask::DisconnectOneLine:
        s.drawMaskDisconnectLines(painter);
        break;
    case Mask::DisconnectCross:
    case Mask::DisconnectLineCross:
        s.drawMaskDisconnectLine_Cross(painter);
        break;
    case Mask::DisconnectCircleLine:
    case Mask::DisconnectCircleLine2:
    case Mask::DisconnectCircle1:
    case Mask::DisconnectCircle2:
        // The earthing variant puts the circle at the other end, in keeping with the earthing
        // knife, which also has its pivot at the opposite end.
        if (isEarthing(s.kaType))
            s.drawMaskDisconnectCircleLine_Ground(painter);
        else
            s.drawMaskDisconnectCircleLine(painter);
        break;
    default:
        break;
    }
}

// A protected switch marks its contact by the element type: a fuse body, no
// mark at all, or a breaker mark or arrow.
void drawProtectedSwitchMarks(CSchTableKA_State& s, QPainter* painter, Contact contact, const ContactEnds& e)
{
    switch (ElementType(s.elementType)) {
    case ElementType::UnmarkedSwitch:
        return;
    case ElementType::FusedSwitch:
        // The slanted contact gets the leaning fuse body, the other contacts the one that lies
        // along the contact line.
        s.drawDisconnectorFuse(painter, contact == Contact::Diag30 ? 2 : 1, e.x1, e.y1, e.x2, e.y2);
        return;
    case ElementType::CircuitBreaker:
        // The breaker mark is drawn here for the closed, longitudinal contact alone; a crosswise
        // or slanted contact leaves the switch and gets an arrow like the default case.
        if (contact == Contact::Longitudinal) {
            s.drawDisconnectorCircuitBreaker(painter, 1, e.x1, e.y1, e.x2, e.y2);
            return;
        }
        break;
    default:
        break;
    }
    if (contact == Contact::Cross)
        s.drawArrowCross(painter);
    else
        s.drawArrow(painter, contact == Contact::Longitudinal ? 1 : 2);
}

void drawMarks(CSchTableKA_State& s, QPainter* painter, Contact contact, const ContactEnds& e)
{
    // First choice by the record's type; only a protected switch goes on to ask the element type.
    // Types not listed here have a plain contact without marks.
    switch (ApparatusType(s.kaType)) {
    case ApparatusType::ProtectedSwitch:
        drawProtectedSwitchMarks(s, painter, contact, e);
        break;
    case ApparatusType::CircuitBreaker:
        if (contact == Contact::Diag30)
            s.drawDisconnectorCircuitBreaker_30(painter, e.x1, e.y1, e.x2, e.y2);
        else
            s.drawDisconnectorCircuitBreaker(painter, 1, e.x1, e.y1, e.x2, e.y2);
        break;
    case ApparatusType::ShortCircuitingSwitch:
        if (contact == Contact::Cross)
            s.drawArrowCross(painter);
        else
            s.drawArrow_398(painter, contact == Contact::Longitudinal ? 1 : 2);
        break;
    default:
        break;
    }
}

// The contact, and the marks that follow a contact line.
void drawContactAndMarks(CSchTableKA_State& s, QPainter* painter)
{
    const auto contact = Contact(s.crossValue);
    // Gathers the ends of whichever contact is drawn and passes them on, so contact and mark
    // cannot drift apart when scale, rotation or withdrawal changes.
    ContactEnds e;
    switch (contact) {
    case Contact::Cross:
        s.drawCrossCross(painter, &e.x1, &e.y1, &e.x2, &e.y2);
        break;
    case Contact::Longitudinal:
        s.drawCrossLongitudial(painter, &e.x1, &e.y1, &e.x2, &e.y2);
        break;
    case Contact::Diag30:
        if (isEarthing(s.kaType))
            s.drawCrossDiag30_Ground(painter, &e.x1, &e.y1, &e.x2, &e.y2);
        else
            s.drawCrossDiag30(painter, &e.x1, &e.y1, &e.x2, &e.y2);
        break;
    case Contact::ArrowUp:
        s.drawCrossArrowUp(painter);
        // The arrow contacts bring their own arrowhead and report no ends, so they leave before
        // the marks.
        return;
    case Contact::ArrowDown:
        s.drawCrossArrowDown(painter);
        return;
    default:
        return;
    }
    drawMarks(s, painter, contact, e);
}

} // namespace

void CSchTableKA_State::drawState(QPainter* painter)
{
    if (!canDraw(painter, elementScale, schemeScale))
        return;
    // The order is the stacking order: the mask's fill covers what the underlay draws through the
    // body, and the contact has to come last or the fill would hide it. The trolleys are not part
    // of this sequence; drawTrolleys() has to be called separately.
    drawUnderlay(*this, painter);
    drawMask(*this, painter);
    drawContactAndMarks(*this, painter);
}

// ---------------------------------------------------------------------------
// Underlays

void CSchTableKA_State::drawSlidingSwitch(QPainter* painter)
{
    // Mode 0 means the style gives no frame width, and then there is nothing to draw the stems
    // with.
    if (widthFrameMode == 0)
        return;
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    // A sliding selection replaces both the width and the colour of the stems. The line is at
    // least 1 pixel before the zoom bonus is added.
    const qint64 base = slidingSelectionOn ? slidingSelectionWidth : widthFrame;
    const double penWidth = std::max(1.0, double(base) * double(plan.es)) + zoomBonus(plan.ss);
    plan.pen(slidingSelectionOn ? slidingSelectionColor : colorFrame, plan.trunc(penWidth), true);

    const qint64 halfBody = plan.scaled(double(qint64(size)));
    // The full body is scaled by itself and not as twice the half, which truncates differently:
    // size 5 at scale 1.5 gives 7 for the half and 15 for the whole, so the lower stem starts 8
    // below the centre.
    const qint64 body = plan.scaled(double(2 * qint64(size)));
    // The stem takes what the body leaves of 18 units. At scale 1 with size 9, both are 9 and the
    // stems end 18 from the centre; a larger body shortens the stems and keeps those ends in
    // place.
    const qint64 stem = plan.scaled(double(18 - qint64(size)));
    const qint64 arm = plan.scaled(3.0);
    const bool control = positionState == QLatin1String("control");
    const Centre c = centre(plan, *this, true);
    // The stems follow a withdrawn part; the guides stay on the axis.
    const qint64 stemAxis = plan.across(c);
    // Taken from the unshifted centre on purpose. In the withdrawn position the gap between guides
    // and stems is what shows that the part is out.
    const qint64 guideAxis = plan.across(Centre{centerX, centerY});
    const qint64 mid = plan.along(c);
    const qint64 topEnd = mid - halfBody - stem;
    const qint64 bottomStart = mid - halfBody + body;
    const qint64 bottomEnd = bottomStart + stem;
    // Turned a quarter, every arm is drawn from its free end.
    const bool vertical = !plan.quarter;

    // With size 9 at scale 1, this stem runs from 15 to 12 above the centre, leaving one arm
    // length free toward the body.
    plan.axialLine(topEnd + arm, stemAxis, mid - halfBody - arm, stemAxis);
    // In the control position the stem's chevron is turned round. At scale 1 its apex lies 15 from
    // the centre with the arms reaching out to 18; otherwise the apex is at 18 and the arms reach
    // back to 15, nesting with the guide, whose apex is at 24.
    if (control)
        addChevron(plan, topEnd + arm, stemAxis, topEnd, arm, false);
    else
        addChevron(plan, topEnd, stemAxis, topEnd + arm, arm, vertical);
    addChevron(plan, topEnd - 2 * arm, guideAxis, topEnd - arm, arm, vertical);
    plan.axialLine(bottomStart + arm, stemAxis, bottomEnd - arm, stemAxis);
    // The same reversal at the lower end, measured from bottomEnd. The last argument changes only
    // the direction in which the arms are drawn, not where they lie.
    if (control)
        addChevron(plan, bottomEnd - arm, stemAxis, bottomEnd, arm, vertical);
    else
        addChevron(plan, bottomEnd, stemAxis, bottomEnd - arm, arm, false);
    addChevron(plan, bottomEnd + 2 * arm, guideAxis, bottomEnd + arm, arm, vertical);
    plan.run();
}

void CSchTableKA_State::drawGroundDisconnector(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    // turnOf() counts 360 as Zero, so the raw angle is tested as well: this routine draws nothing
    // for it, nor for an unlisted rotation.
    if (!plan.ok() || rotation == 360 || plan.turn == Turn::Other)
        return;

    qint64 penWidth = plan.trunc(getLineWidthFromScale(widthFrame) + zoomBonus(plan.ss));
    bool cosmetic = plan.ss > 0.5f;
    // Zoomed out, a frame of width 1 is fixed at one cosmetic pixel, so the painter's own
    // transformation does not thin it further.
    if (widthFrame == 1 && plan.ss < 1.0f) {
        penWidth = 1;
        cosmetic = true;
    }
    plan.pen(colorFrame, penWidth, cosmetic);

    // Distances run down from the top edge of the unturned symbol, or up
    // from the far edge when it is turned over.
    const bool fromFarEdge = plan.turn == (plan.quarter ? Turn::Plus90 : Turn::Half);
    auto at = [&plan, fromFarEdge, this](int units) {
        const qint64 offset = plan.scaled(double(units));
        // The height serves both layouts, because after a quarter turn it is the extent along x.
        // With height 44 at scale 1, at(12) is 12 from the near edge, or 32 when counted from the
        // far one.
        return fromFarEdge ? qint64(height) - offset : offset;
    };
    const qint64 axis = plan.across(Centre{centerX, centerY});
    // The two leads leave 18 to 38 open for the mask and the contact, which are drawn later around
    // the shifted centre.
    plan.axialLine(at(18), axis, at(13), axis);
    plan.axialLine(at(38), axis, at(44), axis);
    // The earth bars, widest first: distance and half-length in pixels.
    const int bars[3][2] = {{12, 6}, {9, 4}, {6, 2}};
    // Units are scaled one by one, so a bar's distance and its half-length are each truncated
    // separately. The widest bar, at 12, is the one nearest to the lead that starts at 13.
    for (const auto& bar : bars)
        addBar(plan, at(bar[0]), axis, plan.scaled(double(bar[1])));
    plan.run();
}

void CSchTableKA_State::drawFakeCIMSwitch(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    plan.pen(colorCross, plan.trunc(getLineWidthFromScale(widthCross)), false);
    // Reaches 3 units past the body on both sides: with size 9 at scale 1 that is 12, exactly
    // where the stems of drawSlidingSwitch() begin, so the line closes the gap between them. Both
    // use the same withdrawal shift for that reason.
    const qint64 halfLength = plan.scaled(double(qint64(size) + 3));
    const Centre c = centre(plan, *this, true);
    plan.axialLine(plan.along(c) - halfLength, plan.across(c), plan.along(c) + halfLength, plan.across(c));
    plan.run();
}

// ---------------------------------------------------------------------------
// Masks

namespace {

// Square and rhomb grow when zoomed out, so that they stay readable.
double enlargedSize(int size, float es, float ss)
{
    double grown = size;
    if (ss > 0.0f && ss < 1.0f)
        grown += (1.0 - double(ss)) * (3.0 / double(es));
    return grown;
}

// Lead lengths in pixels at scale 1 for a lead distance of `distance`.
qint64 squareLeads(int distance)
{
    // A distance of 2 gives 3 and a distance of 3 gives 7. The result is negative below 2, which
    // is why callers ask for a distance above 1 first.
    return 4 * (qint64(distance) - 2) + 3;
}

qint64 barLeads(int distance)
{
    // A distance of 3 gives 3 and one of 4 gives 7, while 2 would give -1 and draw leads into the
    // symbol; callers therefore start at 3.
    return 4 * (qint64(distance) - 2) - 1;
}

// The selection border of square and rhomb: its base width (at least 1)
// and the width of its pen.
qint64 selectionBase(const CSchTableKA_State& s)
{
    return s.borderSelectionWidth < 1 ? 1 : s.borderSelectionWidth;
}

qint64 selectionPenWidth(DrawPlan& plan, qint64 base)
{
    // Zoomed in, the border grows in whole steps on top of its base: base 3 at scheme scale 2
    // gives 3 + 3 = 6. At scale 1 and below it follows the ordinary line width.
    const qint64 width = plan.ss > 1.0f ? plan.trunc((double(plan.ss) - 1.0) * double(base)) + base
                                    : plan.trunc(scaledWidth(base, plan.es, plan.ss));
    return std::max<qint64>(width, 1);
}

} // namespace

void CSchTableKA_State::drawMaskSquare(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const float es = plan.es;
    const float ss = plan.ss;
    const Centre c = centre(plan, *this, true);
    const double side = enlargedSize(size, es, ss);
    // Rounds half a side up: size 9 at scale 1 gives 18, then 19 / 2 = 9, while at scale 1.5 the
    // 27 becomes 28 / 2 = 14. Using one half for all four edges keeps the square centred on its
    // pixel.
    const qint64 half = (plan.trunc(2.0 * double(es) * side + 0.5) + 1) / 2;
    const Box box{c.x - half, c.y - half, c.x + half, c.y + half};
    const double frameWidth = std::max(1.0, double(widthFrame) * double(es)) + zoomBonus(ss);

    if (flagA)
        plan.pen(flagAColor, (2 * half) / 4, false);
    if (borderSelectionOn) {
        const qint64 base = selectionBase(*this);
        plan.pen(borderSelectionColor, selectionPenWidth(plan, base), ss > 0.6f);
        // Where the border runs depends on zoom. Base 3 gives inner 1 and outer 2 up to scheme
        // scale 1. Above it outer starts at 1, and an element scale of 2 adds trunc(1.5) = 1 to
        // both, giving 2 and 2.
        qint64 inner = base / 2;
        qint64 outer = inner + 1;
        if (ss > 1.0f) {
            outer = 1;
            if (es > 1.0f) {
                const qint64 grow = plan.trunc(double(es) * 0.5 + 0.5);
                inner += grow;
                outer += grow;
            }
        }
        // Drawn before the fill, which then covers whatever part of the border stroke falls inside
        // the square.
        addFrame(plan, box, inner, outer);
    }
    // Without a frame width the square has no fill, frame or leads; a selection border is still
    // drawn.
    if (widthFrameMode != 0) {
        const QColor fill = fillSelectionOn ? fillSelectionColor : colorFill;
        plan.fillRect(box, fill);
        if (flagA) {
            plan.line(c.x, box.top + 1, box.right - 1, c.y);
            plan.line(box.left + 1, c.y, c.x, box.bottom - 1);
        }
        const bool transparent = isTransparent(fill);
        plan.pen(colorFrame, plan.trunc(frameWidth), ss > 0.5f || !transparent);
        // At a combined scale of 0.33 or less the frame would swamp a filled square, so the fill
        // stands alone. A transparent square keeps its frame, since nothing else would show.
        if (transparent || double(es) * double(ss) > 0.33)
            addFrame(plan, box);
        if (distance > 1)
            addLeads(plan, c, box, plan.scaled(double(squareLeads(distance))));
    }
    plan.run();
}

void CSchTableKA_State::drawMaskCircle(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    // This mask stays on the plain centre, without the shift for a withdrawn part.
    const Centre c{centerX, centerY};
    // The radius comes from heigthCross and not from size, which places the leads instead. The two
    // have to match in the style if the leads are to touch the circle.
    const double radius = double(heigthCross) * double(plan.es);
    if (widthFrameMode != 0)
        plan.brush(QBrush(fillSelectionOn ? fillSelectionColor : colorFill));
    else
        plan.brush(QBrush(Qt::NoBrush));
    // The brush is set in both cases, as the painter may still carry one from an earlier routine
    // and would fill the circle with it.
    plan.pen(colorFrame, plan.trunc(getLineWidthFromScale(widthFrame)), false);
    plan.antialias(true);
    plan.ellipse(double(c.x) - radius, double(c.y) - radius, 2.0 * radius, 2.0 * radius);
    // Antialiasing is switched off again so that the straight leads stay sharp. The hint ends up
    // off even if the painter came in with it on.
    plan.antialias(false);
    if (widthFrameMode != 0 && distance > 1) {
        const qint64 half = plan.scaled(double(size));
        addLeads(plan, c, Box{c.x - half, c.y - half, c.x + half, c.y + half},
                 plan.scaled(double(squareLeads(distance))));
    }
    plan.run();
}

namespace {

void addRectangleBorder(DrawPlan& plan, const CSchTableKA_State& s, const Box& box, qint64 thinWidth)
{
    const float es = plan.es;
    const float ss = plan.ss;
    // Above scheme scale 1 the pen adds a whole-pixel part to the scaled width: width 3 at element
    // scale 1 and scheme scale 2 gives 3 + 3 = 6.
    const double scaled = double(es) * double(s.borderSelectionWidth);
    const qint64 gap = plan.trunc(scaled);
    qint64 penWidth = ss > 1.0f ? plan.trunc(double(plan.trunc((double(ss) - 1.0) * scaled)) + scaled)
                         : plan.trunc(scaledWidth(gap, es, ss));
    penWidth = std::max<qint64>(penWidth, 1);
    plan.pen(s.borderSelectionColor, penWidth, ss > 0.5f);
    // The border stands off by its own width, less a pixel toward the top left for a one-pixel
    // frame and less a pixel toward the bottom right above scale 1.1: a gap of 3 becomes 2 on both
    // sides when both hold.
    addFrame(plan, box, gap - (thinWidth == 1 ? 1 : 0), gap - (ss > 1.1f ? 1 : 0));
}

// What the rectangle, hexagon and cylinder share before their body: the
// frame pen, the leads and the selection border. Returns the frame pen's
// width.
qint64 startRectangle(DrawPlan& plan, CSchTableKA_State& s, const Centre& c, const Box& box)
{
    const float scaledFrame = s.getLineWidthFromScale(s.widthFrame);
    const qint64 thinWidth = scaledFrame < 1.0f ? 1 : plan.trunc(scaledFrame);
    // Zoomed in, a frame of width 2 at element scale 1 and scheme scale 2 is 1 + 2 = 3 pixels
    // wide; otherwise the thin width is used as it is.
    const qint64 width =
        plan.ss > 1.0f ? plan.trunc(zoomBonus(plan.ss) + std::max(double(scaledFrame), 1.0)) : thinWidth;
    // The frame pen has to be in the plan before the leads, which are drawn with whatever pen is
    // current.
    plan.pen(s.colorFrame, width, plan.ss > 0.5f);
    if (s.distance > 1)
        addLeads(plan, c, box, plan.scaled(double(2 * qint64(s.distance))));
    if (s.borderSelectionOn)
        addRectangleBorder(plan, s, box, thinWidth);
    // The border may have left its own pen as the current one. The caller therefore gets the width
    // back and has to set the frame pen again before it draws the body.
    return width;
}

} // namespace

void CSchTableKA_State::drawMaskRectangle(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const Centre c{centerX, centerY};
    // The body has a fixed half-width of 3 units; the size governs its length alone. Size 8 at
    // scale 1 gives a body 16 long and 6 wide.
    const qint64 halfWidth = plan.scaled(3.0);
    const qint64 halfLength = plan.scaled(double(size));
    const Box box = plan.axialBox(c, halfLength, halfWidth);
    const qint64 frameWidth = startRectangle(plan, *this, c, box);
    const QColor fill = fillSelectionOn ? fillSelectionColor : colorFill;
    if (widthFrameMode != 0)
        plan.fillRect(box, fill);
    // Sets the frame pen again, since startRectangle() may have ended on the selection border's
    // pen.
    plan.pen(colorFrame, frameWidth, plan.ss > 0.5f);
    // A body that is filled and opaque loses its frame at a combined scale of 0.5 or less. Without
    // a frame width no fill was painted, so the record's own fill colour is tested.
    if (isTransparent(widthFrameMode != 0 ? fill : colorFill) || double(plan.es) * double(plan.ss) > 0.5)
        addFrame(plan, box);
    plan.run();
}

void CSchTableKA_State::drawMaskHexagonCylinder(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const Centre c{centerX, centerY};
    // The slanted corners take `corner` of the length at each end.
    qint64 corner = 0;
    qint64 halfWidth = 0;
    if (Mask(maskValue) == Mask::Cylinder) {
        corner = plan.scaled(2.0);
        halfWidth = plan.scaled(3.0);
    } else {
        // The hexagon takes its half-width from the size and gives half the size to each pair of
        // corners. At scale 1 with size 8 that is half-width 8, corner 4 and half-length 12, which
        // leaves a straight side from -8 to 8.
        halfWidth = plan.trunc(double(plan.es) * double(size));
        corner = plan.scaled(double(size) * 0.5);
    }
    const qint64 halfLength = plan.scaled(double(qint64(size) + corner));
    const Box box = plan.axialBox(c, halfLength, halfWidth);
    const qint64 frameWidth = startRectangle(plan, *this, c, box);
    if (widthFrameMode != 0) {
        plan.pen(colorFrame, frameWidth, plan.ss > 0.5f);
        plan.brush(QBrush(fillSelectionOn ? fillSelectionColor : colorFill));
        const qint64 low = plan.alongLow(box);
        const qint64 high = plan.alongHigh(box);
        const qint64 side1 = plan.acrossLow(box);
        const qint64 side2 = plan.acrossHigh(box);
        const qint64 axis = plan.across(c);
        // Runs round from one tip to the other and back, repeating the first point at the end.
        // Fill and outline come from this single polygon, so brush and pen both have to be set
        // before it.
        plan.polygon({plan.at(low, axis), plan.at(low + corner, side1), plan.at(high - corner, side1),
                      plan.at(high, axis), plan.at(high - corner, side2), plan.at(low + corner, side2),
                      plan.at(low, axis)});
    }
    plan.run();
}

void CSchTableKA_State::drawMaskRhombVN(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const float es = plan.es;
    const float ss = plan.ss;
    const Centre c{centerX, centerY};
    const double side = enlargedSize(size, es, ss);
    // The tenth makes up for float scales just below their decimal value: size 10 at 0.7 gives
    // slightly less than 7, which would be cut to 6.
    const qint64 half = plan.trunc(side * double(es) + 0.1);
    const Box box{c.x - half, c.y - half, c.x + half, c.y + half};
    const QColor fill = fillSelectionOn ? fillSelectionColor : colorFill;

    if (widthFrameMode != 0) {
        // A default pen is black, and at width 0 Qt strokes it one device pixel wide. It outlines
        // the fill first, and the frame drawn later lies over it.
        QPen fresh;
        fresh.setWidth(0);
        plan.setPen(fresh);
        plan.brush(QBrush(fill));
        plan.polygon({pt(box.left, c.y), pt(c.x, box.top), pt(box.right, c.y), pt(c.x, box.bottom),
                      pt(box.left, c.y)});
    }
    const float scaledFrame = getLineWidthFromScale(widthFrame);
    double frameWidth = scaledFrame;
    // Unlike the square's stepwise bonus, this adds a fraction that is cut off only at the end:
    // frame width 2 at scheme scale 2 gives 3.5 and so 3 pixels.
    if (ss > 1.0f)
        frameWidth += double(ss) - 0.5;
    // Between scheme scales 0.5 and 1 the frame is held at one pixel; at 0.5 and below the pen
    // call chooses 1 itself, no longer cosmetic.
    if (widthFrameMode != 0 && ss > 0.5f && ss < 1.0f)
        frameWidth = 1.0;
    const bool cosmetic = ss > 0.5f;
    if (borderSelectionOn) {
        const qint64 base = selectionBase(*this);
        plan.pen(borderSelectionColor, selectionPenWidth(plan, base), cosmetic);
        addRhomb(plan, c, box, base - (plan.trunc(scaledFrame) == 1 ? 1 : 0), base - (ss > 1.1f ? 1 : 0));
    }
    if (widthFrameMode != 0) {
        plan.pen(colorFrame, ss <= 0.5f ? 1 : plan.trunc(frameWidth), cosmetic);
        if (isTransparent(fill) || double(es) * double(ss) > 0.33)
            addRhomb(plan, c, box);
        // One unit shorter than the square's leads, so a distance of 2 gives 2 and one of 3 gives
        // 6.
        if (distance > 1)
            addLeads(plan, c, box, plan.scaled(double(squareLeads(distance) - 1)));
        if (Mask(maskValue) == Mask::VN) {
            // The high-voltage mark closes the rhomb's box at both ends.
            addBar(plan, plan.alongLow(box), plan.across(c), half);
            addBar(plan, plan.alongHigh(box), plan.across(c), half);
        }
    }
    plan.run();
}

namespace {

// Selection border of the bar and circle-line masks: a square around the
// centre, `half` either side.
void addBarBorder(DrawPlan& plan, const CSchTableKA_State& s, const Centre& c, qint64 half)
{
    const float ss = plan.ss;
    const double base = double(s.borderSelectionWidth) * double(plan.es);
    const double atLeastOne = std::max(1.0, base);
    // At scale 1 and below, adding 0.9 before truncation rounds most fractions up: width 3 at
    // element scale 0.5 is 1.5 + 0.9, so 2. Above scale 1, width 2 at scheme scale 2 gives 2 + 2 =
    // 4.
    const double penWidth = ss > 1.0f ? double(plan.trunc((double(ss) - 1.0) * atLeastOne)) + atLeastOne : base + 0.9;
    plan.pen(s.borderSelectionColor, plan.trunc(std::max(penWidth, 1.0)), true);
    // QPainter::drawRect() fills with the current brush, so without this the border would be
    // painted over as a solid square.
    plan.brush(QBrush(Qt::NoBrush));
    plan.rect(c.x - half, c.y - half, 2 * half, 2 * half);
}

// Frame pen of the bar masks and of the plain circle-line mask.
qint64 barPenWidth(DrawPlan& plan, CSchTableKA_State& s, bool thinWhenTiny)
{
    const float ss = plan.ss;
    double penWidth = s.getLineWidthFromScale(s.widthFrame);
    if (ss > 1.0f)
        penWidth += double(ss) - 0.5;
    // A frame of width 1 stays at one pixel whenever the scheme is zoomed out. Wider frames join
    // it below 0.5 only for the circle-line mask, which passes thinWhenTiny.
    if ((s.widthFrame == 1 && ss < 1.0f) || (thinWhenTiny && s.widthFrame > 1 && ss < 0.5f))
        return 1;
    return plan.trunc(penWidth);
}

// What the bar and circle-line masks share: the bars' half-length, how far
// the bars stand from the centre, and the leads around that span.
struct BarSpan
{
    qint64 barHalf;
    qint64 reach;
};

BarSpan barSpan(DrawPlan& plan, const CSchTableKA_State& s)
{
    const qint64 barHalf = plan.scaled(3.0);
    // Adds the half-length after scaling, so the distance is built from two truncated parts: size
    // 5 at scale 1.5 gives 7 + 4 = 11, although 8 units at once would give 12.
    return BarSpan{barHalf, plan.scaled(double(s.size)) + barHalf};
}

// The end that turns with the apparatus: -1 toward the top of the unturned
// symbol (low coordinates), +1 toward its foot, 0 for unlisted rotations.
int footSign(Turn turn)
{
    switch (turn) {
    // The two turns in each pair are those in which the same end of the symbol lands at low, or at
    // high, coordinates along the axis.
    case Turn::Zero:
    case Turn::Minus90:
        return -1;
    case Turn::Half:
    case Turn::Plus90:
        return +1;
    case Turn::Other:
        break;
    }
    return 0;
}

// The bar masks: fixed-contact bars (disconnect lines) or a cross with an
// optional bar (line-cross), around the shifted centre.
enum class BarForm { Lines, LineCross };

void drawBarMask(CSchTableKA_State& s, QPainter* painter, BarForm form)
{
    DrawPlan plan(painter, s);
    if (!plan.ok())
        return;
    const Centre c = centre(plan, s, true);
    const BarSpan span = barSpan(plan, s);
    if (s.borderSelectionOn)
        addBarBorder(plan, s, c, span.reach);
    // Set after the border, which brings its own pen.
    plan.pen(s.colorFrame, barPenWidth(plan, s, false), true);

    // Disconnect lines: the first bar, which is the one-bar mask's; an
    // earthing switch has it at the other end. Line-cross: the end of the
    // bar, opposite the cross.
    int sign = footSign(plan.turn);
    const qint64 mid = plan.along(c);
    const qint64 axis = plan.across(c);
    const auto mask = Mask(s.maskValue);
    auto bar = [&](qint64 at) { addBar(plan, at, axis, span.barHalf); };
    if (form == BarForm::Lines) {
        // Asks for the ground disconnector alone: a short-circuiting switch keeps the plain order,
        // although other routines treat both as earthing.
        if (ApparatusType(s.kaType) == ApparatusType::GroundDisconnector)
            sign = -sign;
        if (sign != 0) {
            // Unturned, with the centre at 30 and a reach of 9, the bars stand at 21 and 39. A
            // ground disconnector has them in the opposite order, so that with the one-bar mask
            // the single bar is at 39 and not at 21.
            bar(mid + sign * span.reach);
            if (mask != Mask::DisconnectOneLine)
                bar(mid - sign * span.reach);
        }
    } else {
        // Unlisted rotations put the cross at the top and draw no bar.
        const QPointF cross = plan.at(mid + (sign != 0 ? sign : -1) * span.reach, axis);
        // The point was made from whole numbers, so casting it back loses nothing.
        const qint64 cx = qint64(cross.x());
        const qint64 cy = qint64(cross.y());
        const qint64 arm = span.barHalf;
        plan.line(cx - arm, cy - arm, cx + arm, cy + arm);
        plan.line(cx - arm, cy + arm, cx + arm, cy - arm);
        // The bar takes the end opposite the cross: with the centre at 30 and a reach of 9, the
        // cross is at 21 and the bar at 39.
        if (mask == Mask::DisconnectLineCross && sign != 0)
            bar(mid - sign * span.reach);
    }
    // The box is square around the centre, so the leads find the right edges in both layouts
    // without asking for the rotation.
    if (s.distance >= 3)
        addLeads(plan, c, Box{c.x - span.reach, c.y - span.reach, c.x + span.reach, c.y + span.reach},
                 plan.scaled(double(barLeads(s.distance))));
    plan.run();
}

} // namespace

void CSchTableKA_State::drawMaskDisconnectLines(QPainter* painter)
{
    drawBarMask(*this, painter, BarForm::Lines);
}

void CSchTableKA_State::drawMaskDisconnectLine_Cross(QPainter* painter)
{
    drawBarMask(*this, painter, BarForm::LineCross);
}

namespace {

void drawCircleLine(CSchTableKA_State& s, QPainter* painter, bool earthing)
{
    DrawPlan plan(painter, s);
    if (!plan.ok())
        return;
    const Centre c{s.centerX, s.centerY};
    const BarSpan span = barSpan(plan, s);
    // The field named diametr is used as a radius: a value of 2 draws a circle 4 pixels across at
    // scale 1.
    const double radius = double(s.diametr) * double(plan.es);
    const auto mask = Mask(s.maskValue);

    if (s.borderSelectionOn)
        addBarBorder(plan, s, c, span.reach);
    if (earthing)
        plan.pen(s.colorFrame, plan.trunc(s.getLineWidthFromScale(s.widthFrame)), false);
    else
        plan.pen(s.colorFrame, barPenWidth(plan, s, true), true);
    // The white fill hides lines running behind the circle. The second circle-line form has it
    // only on plain apparatus; with earthing it takes the style's fill colour.
    const bool white = mask == Mask::DisconnectCircleLine || (!earthing && mask == Mask::DisconnectCircleLine2);
    plan.brush(QBrush(white ? QColor(Qt::white) : s.colorFill));

    // Positions along the axis. `end` is the sign of the end that holds the
    // circle-line bar and the second circle; the first circle sits 2 pixels
    // inside the other end (inside this one for the plain mask's second
    // circle-line form, whose bar is at the other end).
    const qint64 mid = plan.along(c);
    const qint64 axis = plan.across(c);
    const qint64 reach = span.reach;
    QVarLengthArray<qint64, 2> bars;
    qint64 first = 0;
    int end = 0;
    if (!earthing) {
        end = footSign(plan.turn) == +1 ? +1 : -1;
        if (mask == Mask::DisconnectCircleLine)
            bars.append(mid + end * reach);
        else if (mask == Mask::DisconnectCircleLine2)
            bars.append(mid - end * reach);
        else if (mask == Mask::DisconnectCircle1)
            bars << mid + (plan.turn == Turn::Half ? reach : -reach)
                 << mid - (plan.turn == Turn::Half ? reach : -reach);
        // Unturned, with the centre at 30 and a reach of 9, end is -1. The first circle-line form
        // then has its bar at 21 and its circle at 37, the second its bar at 39 and its circle at
        // 23.
        first = mask == Mask::DisconnectCircleLine2 ? mid + end * (reach - 2) : mid - end * (reach - 2);
    } else {
        // The opposite sign to the plain case: unturned, the bar goes to 39 and the circle to 23.
        // For an unlisted rotation both cases fall back to -1.
        end = footSign(plan.turn) == -1 ? +1 : -1;
        if (mask == Mask::DisconnectCircleLine)
            bars.append(mid + end * reach);
        first = mid - end * (reach - 2);
    }
    const qint64 second = mid + end * reach;

    // Bars come before circles, so a filled circle at the same end covers the middle of its bar.
    for (const qint64 at : bars)
        addBar(plan, at, axis, span.barHalf);
    auto circle = [&](qint64 at) {
        const QPointF centrePoint = plan.at(at, axis);
        // Antialiasing is on for the ellipse alone; the bars and leads are drawn without it.
        plan.antialias(true);
        plan.ellipse(centrePoint.x() - radius, centrePoint.y() - radius, 2.0 * radius, 2.0 * radius);
        plan.antialias(false);
    };
    circle(first);
    if (mask == Mask::DisconnectCircle1 || mask == Mask::DisconnectCircle2)
        circle(second);

    if (s.distance >= 3) {
        // The leads start one unit outside the bars: with the centre at 30, a reach of 9 and scale
        // 1 they begin at 20 and 40. addLeads() reads only the two edges along the axis, so the
        // same pair can fill both directions of the box.
        const qint64 low = plan.trunc(double(mid - reach) - double(plan.es));
        const qint64 high = plan.trunc(double(low + 2 * reach) + 2.0 * double(plan.es));
        addLeads(plan, c, Box{low, low, high, high}, plan.scaled(double(barLeads(s.distance))));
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

// The contact pen's unrounded width and its integer width.
struct ContactPen
{
    // The fraction is kept beside the width because drawStraight() shortens the contact by half
    // the unrounded pen, even when the pen itself is forced down to one pixel.
    double exact;
    qint64 width;
};

ContactPen contactPen(DrawPlan& plan, const CSchTableKA_State& s, qint64 base, bool slanted)
{
    const float ss = plan.ss;
    // Width 2 at element scale 1 and scheme scale 2 gives 3.5, drawn as 3; slanted, the extra half
    // makes it 4 and offsets the thinner look of a diagonal stroke.
    double exact = scaledWidth(base, plan.es, ss);
    if (slanted)
        exact += 0.5;
    if (ss > 1.0f)
        exact += double(ss) - 0.5;
    qint64 width = 0;
    // The choice of a one-pixel pen goes by widthCross even when the base is another width, as
    // with the solid mask, which is drawn at the frame's width.
    if (s.widthCross == 1)
        width = ss < 1.0f ? 1 : plan.trunc(exact);
    else if (s.widthCross > 1)
        width = ss < 0.5f ? 1 : plan.trunc(exact);
    else
        width = plan.trunc(exact);
    return ContactPen{exact, width};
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
enum class Lie { Across, Along };

void drawStraight(CSchTableKA_State& s, QPainter* painter, Lie lie, int* x1, int* y1, int* x2, int* y2)
{
    const bool along = lie == Lie::Along;
    DrawPlan plan(painter, s);
    if (!plan.ok())
        return;
    const auto mask = Mask(s.maskValue);
    // Inside a square or rhomb body too small to hold it, the contact is left out; its pointers
    // then stay unwritten.
    if (double(plan.es) * double(plan.ss) < 0.5 && (mask == Mask::Square || mask == Mask::Rhomb || mask == Mask::VN))
        return;
    const ContactPen pen = contactPen(plan, s, along && mask == Mask::Solid ? s.widthFrame : s.widthCross, false);
    qint64 halfLength = 0;
    if (mask == Mask::Square) {
        // Qt's default square cap adds half a pen width beyond each end, so half the pen is taken
        // off to keep the contact clear of the frame. At scale 1 with a 3-pixel pen, size 9 gives
        // 6 - 1 = 5 and size 12 gives 12 - 1 - 2 = 9.
        const qint64 halfPen = plan.trunc(pen.exact) / 2;
        halfLength = s.size == 9 ? plan.scaled(double(6 - halfPen))
                                 : plan.scaled(double(qint64(s.size) - halfPen - 2));
    } else {
        halfLength = plan.scaled(double(s.heigthCross));
    }
    const Centre c = centre(plan, s, true);
    plan.pen(s.colorCross, pen.width, true);
    // The line is horizontal when it lies along a turned axis or across an unturned one; both
    // cases make the two flags equal.
    const bool horizontal = along == plan.quarter;
    const qint64 ax = horizontal ? c.x - halfLength : c.x;
    const qint64 ay = horizontal ? c.y : c.y - halfLength;
    const qint64 bx = horizontal ? c.x + halfLength : c.x;
    const qint64 by = horizontal ? c.y : c.y + halfLength;
    plan.line(ax, ay, bx, by);
    // The ends go out only after a successful run, so a caller is not given the position of a line
    // that was not drawn.
    if (plan.run())
        writeEnds(x1, y1, x2, y2, ax, ay, bx, by);
}

// The knife of a slanted contact: from its pivot to its tip, and the short
// extension from the pivot outward.
struct Knife
{
    // The pivot is reported as end 1 and the tip as end 2; the marks tell the ends apart by this
    // order.
    qint64 pivotX, pivotY, tipX, tipY, outX, outY;
};

Knife knifeOf(DrawPlan& plan, const CSchTableKA_State& s, bool earthing)
{
    const bool m = s.mirror;
    // The length is used for both x and y, so it is the side of the slant and not its true length.
    // In a square it stays 2 units inside the size, elsewhere it is the contact height.
    const qint64 length = Mask(s.maskValue) == Mask::Square ? plan.scaled(double(qint64(s.size) - 2))
                                                            : plan.scaled(double(s.heigthCross));
    // The tip is drawn back by 3 units for the circle-line mask, whose bar stands at that end.
    const qint64 inset = Mask(s.maskValue) == Mask::DisconnectCircleLine ? plan.scaled(3.0) : 0;
    const qint64 reach = plan.scaled(double(s.size));
    // Earthing contacts ignore the withdrawal shift, as their mask does.
    const Centre c = centre(plan, s, !earthing);
    const qint64 X = c.x;
    const qint64 Y = c.y;
    // Turned a quarter, the earthing knife lies as the plain one turned the
    // other way.
    Turn turn = plan.turn;
    // This swap goes together with the (m != earthing) tests below, which turn the sideways
    // direction back; neither may be changed without the other.
    if (earthing && plan.quarter)
        turn = turn == Turn::Plus90 ? Turn::Minus90 : Turn::Plus90;
    switch (turn) {
    case Turn::Half:
        if (earthing)
            return Knife{X, Y + length, m ? X - length : X + length, Y - reach + 1, X, Y + length + 3};
        return Knife{X, Y - reach, m ? X - length : X + length, Y + length - inset, X, Y - reach - 3};
    case Turn::Minus90:
        return Knife{X + reach, Y, X - length + inset + 1, (m != earthing) ? Y - length : Y + length, X + reach + 3, Y};
    case Turn::Plus90:
        return Knife{X - reach, Y, X + length - inset - 1, (m != earthing) ? Y + length : Y - length, X - reach - 3, Y};
    default:
        if (earthing)
            return Knife{X, Y - length, m ? X + length : X - length, Y + reach - 1, X, Y - length - 3};
        // With the centre at (30, 30), reach 6 and length 8, the pivot is (30, 36), the tip (22,
        // 22) and the extension ends at (30, 39). Mirroring moves the tip to x = 38. The earthing
        // knife starts at the top instead, from (30, 22) to (22, 35).
        return Knife{X, Y + reach, m ? X + length : X - length, Y - length + inset, X, Y + reach + 3};
    }
}

void drawSlanted(CSchTableKA_State& s, QPainter* painter, bool earthing, int* x1, int* y1, int* x2, int* y2)
{
    DrawPlan plan(painter, s);
    if (!plan.ok())
        return;
    const Knife k = knifeOf(plan, s, earthing);
    plan.pen(s.colorCross, contactPen(plan, s, s.widthCross, true).width, true);
    plan.antialias(false);
    plan.line(k.pivotX, k.pivotY, k.tipX, k.tipY);
    // The extension closes the gap where no fixed-contact bar stands at the pivot's end.
    if (earthing || Mask(s.maskValue) == Mask::DisconnectOneLine)
        plan.line(k.pivotX, k.pivotY, k.outX, k.outY);
    if (plan.run())
        writeEnds(x1, y1, x2, y2, k.pivotX, k.pivotY, k.tipX, k.tipY);
}

void drawArrowBar(CSchTableKA_State& s, QPainter* painter, Contact direction)
{
    DrawPlan plan(painter, s);
    if (!plan.ok())
        return;
    // Below an element scale of about 0.67 the half-width would truncate to 0 and the bar would
    // collapse into a line, hence the floor of 1.
    const qint64 halfWidth = std::max<qint64>(plan.scaled(1.5), 1);
    const qint64 halfLength = plan.scaled(double(s.heigthCross));
    // The half-width is passed as the along value and the half-length as the across value, so the
    // bar lies across the axis.
    const Box box = plan.axialBox(Centre{s.centerX, s.centerY}, halfWidth, halfLength);
    if (s.widthFrameMode != 0)
        plan.fillRect(box, s.colorFill);
    plan.pen(s.colorFrame, plan.trunc(s.getLineWidthFromScale(s.widthFrame)), false);
    addFrame(plan, box);
    // The arrowhead sits on the bar, so it is drawn only when the bar was. A successful run also
    // means that the edges passed the range check and fit the int casts.
    if (plan.run())
        s.drawArrow_UpDown(painter, int(box.left), int(box.top), int(box.right), int(box.bottom), int(direction));
}

} // namespace

void CSchTableKA_State::drawCrossCross(QPainter* painter, int* x1, int* y1, int* x2, int* y2)
{
    drawStraight(*this, painter, Lie::Across, x1, y1, x2, y2);
}

void CSchTableKA_State::drawCrossLongitudial(QPainter* painter, int* x1, int* y1, int* x2, int* y2)
{
    drawStraight(*this, painter, Lie::Along, x1, y1, x2, y2);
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
    drawArrowBar(*this, painter, Contact::ArrowUp);
}

void CSchTableKA_State::drawCrossArrowDown(QPainter* painter)
{
    drawArrowBar(*this, painter, Contact::ArrowDown);
}

void CSchTableKA_State::drawArrow_UpDown(QPainter* painter, int l, int t, int r, int b, int direction)
{
    const auto contact = Contact(direction);
    // Other directions have no arrowhead and end here, so a caller may pass any contact number.
    if (contact != Contact::ArrowUp && contact != Contact::ArrowDown)
        return;
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const qint64 head = plan.scaled(4.0);
    const bool flip = (contact == Contact::ArrowDown) != mirror;
    // The head points across the axis, toward the high side or the low one.
    const bool toHigh = (plan.turn == Turn::Half || plan.turn == Turn::Plus90) == flip;
    const qint64 low = plan.quarter ? t : l;
    const qint64 high = plan.quarter ? b : r;
    const qint64 base = toHigh ? high : low;
    const qint64 tip = toHigh ? high + head : low - head;
    const qint64 mid = plan.along(Centre{centerX, centerY});
    plan.brush(QBrush(colorFill));
    // The miter join keeps the corners of the small triangle pointed; the default bevel would cut
    // off its tip.
    plan.pen(colorFrame, plan.trunc(getLineWidthFromScale(widthCross)), false, Qt::MiterJoin);
    plan.polygon({plan.at(mid, tip), plan.at(mid - head, base), plan.at(mid + head, base)});
    plan.run();
}

// ---------------------------------------------------------------------------
// Marks

void CSchTableKA_State::drawDisconnectorCircuitBreaker(QPainter* painter, int, int x1, int y1, int x2, int y2)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    // The mark has a fixed base width of 4, independent of the style's widths.
    const qint64 penWidth = plan.trunc(getLineWidthFromScale(4));
    plan.pen(colorFrame, penWidth, false);
    const qint64 halfPen = penWidth / 2;
    const qint64 mark = plan.scaled(double(size)) / 4;
    const qint64 X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    // The ends are drawn in by half a pen, so the wide stroke does not stick out past the contact.
    // For a vertical contact at x = 30 from 21 to 39, with size 9 at scale 1, the unturned mark
    // runs from (28, 23) to (28, 25), or at x = 32 when mirrored.
    const qint64 xlo = std::min(X1, X2) + halfPen;
    const qint64 xhi = std::max(X1, X2) - halfPen;
    const qint64 ylo = std::min(Y1, Y2) + halfPen;
    const qint64 yhi = std::max(Y1, Y2) - halfPen;
    // Taken from the ends and not from the rotation, since crosswise and longitudinal contacts
    // both come here. Ends that coincide count as vertical.
    const bool horizontal = std::abs(Y1 - Y2) < std::abs(X1 - X2);
    const bool m = mirror;
    switch (plan.turn) {
    case Turn::Half:
        if (horizontal) {
            if (!m)
                plan.line(xhi, Y1 - halfPen + 1, xhi - mark, Y2 - halfPen + 1);
            else
                plan.line(xlo, Y1 - halfPen + 1, xlo + mark, Y2 - halfPen + 1);
        } else {
            if (!m)
                plan.line(X1 + halfPen, yhi, X2 + halfPen, yhi - mark);
            else
                plan.line(X1 - halfPen, yhi, X2 - halfPen, yhi - mark);
        }
        break;
    case Turn::Plus90:
        if (!horizontal) {
            if (!m)
                plan.line(X1 - halfPen + 1, ylo, X2 - halfPen + 1, ylo + mark);
            else
                plan.line(X1 - halfPen + 1, yhi, X2 - halfPen + 1, yhi - mark);
            break;
        }
        // A horizontal contact at +90 is marked exactly as in the unturned case, so the code runs
        // on into it.
        Q_FALLTHROUGH();
    case Turn::Zero:
    case Turn::Other:
        if (horizontal) {
            if (!m)
                plan.line(xhi, Y1 - halfPen, xhi - mark, Y2 - halfPen);
            else
                plan.line(xhi, Y1 + halfPen, xhi - mark, Y2 + halfPen);
        } else {
            if (!m)
                plan.line(X1 - halfPen, ylo, X2 - halfPen, ylo + mark);
            else
                plan.line(X1 + halfPen, ylo, X2 + halfPen, ylo + mark);
        }
        break;
    case Turn::Minus90:
        if (horizontal) {
            if (!m)
                plan.line(xlo, Y1 + halfPen, xlo + mark, Y2 + halfPen);
            else
                plan.line(xlo, Y1 - halfPen, xlo + mark, Y2 - halfPen);
        } else {
            if (!m)
                plan.line(X1 + halfPen, yhi, X1 + halfPen, yhi - mark);
            else
                plan.line(X1 + halfPen, ylo, X1 + halfPen, ylo + mark);
        }
        break;
    }
    plan.run();
}

void CSchTableKA_State::drawDisconnectorCircuitBreaker_30(QPainter* painter, int x1, int y1, int x2, int y2)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok() || plan.turn == Turn::Other)
        return;
    const float penWidth = getLineWidthFromScale(4);
    plan.pen(colorFrame, plan.trunc(penWidth), false);
    // Adding 0.5 rounds the half up for odd widths: 4 gives 2 and 3 gives 2 as well.
    const qint64 halfPen = plan.trunc(double(penWidth) * 0.5 + 0.5);
    const qint64 X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    // The mark is a fifth of the contact, cut toward zero. From pivot (30, 36) to tip (22, 22) the
    // step is (-1, -2), and the reverse step is its exact opposite.
    const qint64 fx12 = (X2 - X1) / 5, fy12 = (Y2 - Y1) / 5; // a fifth from end 1 toward end 2
    const qint64 fx21 = (X1 - X2) / 5, fy21 = (Y1 - Y2) / 5;
    const bool m = mirror;
    // The comparisons find the end that carries the mark. With the ends drawSlanted() reports for
    // a plain contact they choose the tip in each listed turn, mirrored or not, for example the
    // stroke from (23, 27) to (22, 24) for the contact above with a pen of 4.
    switch (plan.turn) {
    case Turn::Zero:
        if ((m && X1 > X2) || (!m && X2 > X1))
            plan.line(X1, Y1 + halfPen, X1 + fx12, Y1 + halfPen + fy12 + 1);
        else
            plan.line(X2 + fx21, Y2 + halfPen + fy21 + 1, X2, Y2 + halfPen);
        break;
    case Turn::Half:
        if ((!m && X2 <= X1) || (m && X1 <= X2))
            plan.line(X1 + fx12, Y1 - halfPen + fy12 - 1, X1, Y1 - halfPen);
        else
            plan.line(X2, Y2 - halfPen, X2 + fx21, Y2 - halfPen + fy21 - 1);
        break;
    case Turn::Minus90:
        if (m && Y1 <= Y2)
            plan.line(X1, Y1 - halfPen, X1 + halfPen + fx12, Y1 - halfPen + fy12 + 1);
        else if (m)
            plan.line(X2, Y2 - halfPen, X2 + halfPen + fx21, Y2 - halfPen + fy21 + 1);
        else if (Y1 < Y2)
            plan.line(X2, Y2 + halfPen, X2 + fx21, Y2 + halfPen + fy21);
        else
            plan.line(X2 + fx21, Y2 + 2 * halfPen + fy21, X2, Y2 + halfPen);
        break;
    case Turn::Plus90:
        if (!m && Y1 <= Y2)
            plan.line(X1 + fx12 - 1, Y2 - halfPen + 1 + fy12, X1, Y2 - halfPen);
        else if (!m)
            plan.line(X2, Y2 - halfPen, X2 + fx21 - 1, Y2 - halfPen + 1 + fy21);
        else if (Y1 >= Y2)
            plan.line(X1, Y1 + halfPen, X1 + fx12 - 1, Y1 + halfPen + fy12 - 1);
        else
            plan.line(X2, Y2 + halfPen, X2 + fx21 - 1, Y2 + halfPen + fy21 - 1);
        break;
    case Turn::Other:
        break;
    }
    plan.run();
}

void CSchTableKA_State::drawDisconnectorFuse(QPainter* painter, int kind, int x1, int y1, int x2, int y2)
{
    // 1: a body along the contact line, 2: a body leaning across it.
    if (kind != 1 && kind != 2) {
        // Other kinds fall back to the plain rectangle mask, which is placed by the centre and not
        // by the contact's ends.
        drawMaskRectangle(painter);
        return;
    }
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const qint64 bodyLength = plan.scaled(double(size));
    plan.pen(colorFrame, plan.trunc(getLineWidthFromScale(widthFrame)), false);
    // The body is the contact line moved `offset` to one side and back
    // again, joined at both ends.
    qint64 offsetX = 0;
    qint64 offsetY = 0;
    if (kind == 2) {
        // A body length of 9 gives 45 / 6 = 7, applied to x and y alike, so the body is shifted
        // diagonally to either side of the slanted contact.
        const qint64 lean = (5 * bodyLength) / 6;
        // Turned a quarter, the body leans the other way across the axis.
        offsetX = plan.quarter ? lean : -lean;
        offsetY = lean;
    } else if (y1 == y2) {
        // For a straight contact the offset is at right angles to it: length 8 around a vertical
        // line at x = 30 puts the long sides at 26 and 34.
        offsetY = bodyLength / 2;
    } else {
        offsetX = -(bodyLength / 2);
    }
    const qint64 X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    // Two long sides come first, then the two ends that join them. The fuse is an outline, so the
    // contact stays visible through it.
    plan.line(X1 + offsetX, Y1 + offsetY, X2 + offsetX, Y2 + offsetY);
    plan.line(X1 - offsetX, Y1 - offsetY, X2 - offsetX, Y2 - offsetY);
    plan.line(X1 + offsetX, Y1 + offsetY, X1 - offsetX, Y1 - offsetY);
    plan.line(X2 + offsetX, Y2 + offsetY, X2 - offsetX, Y2 - offsetY);
    plan.run();
}

namespace {

// Pen, brush and length shared by the arrows of protected and
// short-circuiting switches.
qint64 startArrow(DrawPlan& plan, CSchTableKA_State& s)
{
    // The arrow's pen is one unit wider than the contact's. The cast makes the addition run in 64
    // bits, so the largest width does not overflow.
    const float penWidth = scaledWidth(qint64(s.widthCross) + 1, plan.es, plan.ss);
    plan.brush(QBrush(s.colorFrame));
    plan.pen(s.colorFrame, plan.trunc(penWidth), false, Qt::MiterJoin);
    return plan.scaled(double(s.heigthCross));
}

} // namespace

void CSchTableKA_State::drawArrow(QPainter* painter, int kind)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const qint64 length = startArrow(plan, *this);
    // For a slanted contact the arrow starts one contact height away from the axis, level with the
    // knife's tip; for the others it starts on the axis.
    const qint64 start = kind == 2 ? length : 0;
    const qint64 headHalf = plan.scaled(2.0);
    const qint64 shaft = length / 2;
    const Centre c{centerX, centerY};
    const qint64 mid = plan.along(c);
    const qint64 axis = plan.across(c);
    // The arrow points across the axis: +1 toward higher coordinates.
    qint64 sg = 0;
    if (!plan.quarter)
        sg = (plan.turn == Turn::Half) == mirror ? -1 : 1;
    else
        sg = (plan.turn == Turn::Minus90) != mirror ? 1 : -1;
    // Turned a quarter, the head's corners follow the direction it points.
    const qint64 firstCorner = plan.quarter ? -sg * headHalf : -headHalf;
    const qint64 neck = axis + sg * (start + shaft);
    plan.axialLine(mid, axis + sg * start, mid, neck);
    // The tip is at twice the truncated shaft and not at the full length, so an odd length loses a
    // pixel: 9 gives a shaft of 4 and a tip at 8.
    plan.polygon({plan.at(mid + firstCorner, neck), plan.at(mid, axis + sg * (start + 2 * shaft)),
                  plan.at(mid - firstCorner, neck)});
    plan.run();
}

void CSchTableKA_State::drawArrow_398(QPainter* painter, int kind)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const qint64 length = startArrow(plan, *this);
    const qint64 half = length / 2;
    const qint64 headHalf = (2 * half) / 3;
    const qint64 quarterLength = length / 4;
    const Centre c{centerX, centerY};
    const Turn turn = plan.turn;
    const bool second = kind == 2;
    // +1: toward larger coordinates (right or down).
    qint64 sg = 0;
    if (!plan.quarter)
        sg = ((turn != Turn::Half && !mirror) || (turn == Turn::Half && mirror)) ? 1 : -1;
    else
        sg = ((turn == Turn::Minus90 && mirror) || (turn == Turn::Plus90 && !mirror)) ? 1 : -1;
    const qint64 axis = plan.across(c);
    // Unturned and unmirrored this arrow points to higher coordinates. With the axis at 30 and
    // length 8, the first kind starts at 30 with its tip at 40, the second starts at 26 with its
    // tip at 36.
    const qint64 tip = second ? axis + sg * (half + quarterLength) : axis + sg * (2 * half + quarterLength);
    const qint64 start = second ? axis - sg * half : axis;
    // The shaft runs all the way to the tip and the filled head is laid over its last half length,
    // so no gap can open between the two.
    const qint64 back = tip - sg * half;
    const qint64 mid = plan.along(c);
    plan.axialLine(mid, start, mid, tip);
    plan.polygon({plan.at(mid - headHalf, back), plan.at(mid, tip), plan.at(mid + headHalf, back)});
    plan.run();
}

void CSchTableKA_State::drawArrowCross(QPainter* painter)
{
    DrawPlan plan(painter, *this);
    if (!plan.ok())
        return;
    const qint64 length = startArrow(plan, *this);
    const qint64 headHalf = plan.scaled(2.0);
    const qint64 shaft = length / 2;
    const Centre c{centerX, centerY};
    // The arrow stands beside the contact and points along the axis, toward
    // the foot of the turned symbol.
    const qint64 toward = (plan.turn == Turn::Half || plan.turn == Turn::Minus90) ? -1 : 1;
    qint64 side = plan.quarter ? toward : -toward;
    if (mirror)
        side = -side;
    const qint64 mid = plan.along(c);
    // The head's half-width is added to the distance so that the arrow clears the contact: with
    // the axis at 30 and length 8 it stands at 20, and its head reaches no nearer than 22, where a
    // crosswise contact of that height ends.
    const qint64 at = plan.across(c) + side * (length + headHalf);
    plan.axialLine(mid, at, mid + toward * shaft, at);
    // With the centre at 30 and length 8, the shaft runs from 30 to 34 and the head from there to
    // 38. The direction sign enters both, so they turn round together.
    plan.polygon({plan.at(mid + toward * shaft, at - headHalf), plan.at(mid + toward * 2 * shaft, at),
                  plan.at(mid + toward * shaft, at + headHalf)});
    plan.run();
}

void CSchTableKA_State::drawTrolleys(QPainter* painter, int kind)
{
    DrawPlan plan(painter, *this);
    const float es = plan.es;
    const float ss = plan.ss;
    const Turn turn = plan.turn;
    // The trolley has too little room at a combined scale of 0.45 or less and is left out whole,
    // as it is for unlisted rotations.
    if (!plan.ok() || double(es) * double(ss) <= 0.45 || turn == Turn::Other)
        return;
    const qint64 arm = plan.scaled(4.0);
    double penWidth = scaledWidth(borderSelectionOn ? qint64(widthFrame) + 1 : qint64(widthFrame), es, ss);
    // When the symbol is shrunk, the square root holds back wide lines and leaves thin ones alone:
    // 4 becomes 2, and the minimum of 1 stays 1.
    if (double(es) * double(ss) < 1.0)
        penWidth = std::sqrt(penWidth);
    QColor colour = borderSelectionColor;
    if (!borderSelectionOn) {
        colour = colorFrame;
        // The selection colour is used as given. The frame colour is replaced by one computed from
        // frame and fill when the helper reports the two as similar, since the chevrons could
        // hardly be seen on the body otherwise.
        if (CSvgColorPaintingProperties::isSimilarColors(colorFrame, colorFill, 2000))
            colour = CSvgColorPaintingProperties::getCorrectedFromBkgColor_4(colorFrame, colorFill);
    }
    plan.pen(colour, plan.trunc(penWidth), false);

    const Centre c{centerX, centerY};
    const qint64 mid = plan.along(c);
    const qint64 axis = plan.across(c);
    const qint64 reach = size;
    auto chevron = [&](qint64 armAt, qint64 apexAt, bool fromApex) {
        // The arguments change places here: callers name the arm position first and the apex
        // second, while addChevron() wants the apex first.
        addChevron(plan, apexAt, axis, armAt, arm, fromApex);
    };
    // Which way the turn lays the trolley's wheels.
    const bool plain = turn == (plan.quarter ? Turn::Plus90 : Turn::Zero);
    if (kind == 3) {
        // One chevron at each end, both pointing outward: with the centre at 30, size 9 and arm 4
        // the apexes are at 38 and 22 and the arms at 34 and 26. The rotation changes only which
        // of them is drawn first.
        for (const qint64 sg : {plan.quarter ? -1 : 1, plan.quarter ? 1 : -1})
            chevron(mid + sg * (reach - arm - 1), mid + sg * (reach - 1), true);
    } else if (kind == 2 && plain) {
        // Two separate chevrons pointing the same way, one in each half of the body. Unturned,
        // with the centre at 30, size 9 and arm 4, the arms are at 21 and 31 and the apexes at 25
        // and 35.
        chevron(mid - reach + (plan.quarter ? arm : 0), mid - reach + (plan.quarter ? 0 : arm), false);
        chevron(mid + 1 + (plan.quarter ? arm : 0), mid + 1 + (plan.quarter ? 0 : arm), false);
    } else if (kind == 2 && !plan.quarter) {
        // The half turn mirrors the unturned pair about the centre: the apexes are again at 25 and
        // 35, but the arms lie at 29 and 39, so the chevrons point up.
        chevron(mid - 1, mid - arm - 1, false);
        chevron(mid + reach, mid + reach - arm, false);
    } else if (kind == 2) {
        chevron(mid + reach - arm, mid + reach, false);
        chevron(mid - arm - 1, mid - 1, false);
    } else if (plain) {
        // The remaining kinds put two chevrons back to back at the centre. Unturned, with the
        // centre at 30 and arm 4, the first goes from 30 to an apex at 34 and the second from 26
        // to an apex at 30.
        chevron(mid, plan.quarter ? mid - arm : mid + arm, false);
        chevron(plan.quarter ? mid + arm : mid - arm, mid, false);
    } else {
        chevron(mid, plan.quarter ? mid + arm : mid - arm, false);
        chevron(plan.quarter ? mid - arm : mid + arm, mid, false);
    }
    plan.run();
}
