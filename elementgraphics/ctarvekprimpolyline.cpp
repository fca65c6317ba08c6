/*
 * Keeps a polyline as owned model points plus one owned segment for each neighbouring pair, and
 * paints the segments. Reading and copying append points and then call rebuildSegments;
 * updateScale recomputes the segments from the points, so repeated zooming adds up no rounding
 * error. After setXMirror the segments stay as they were until updateScale runs.
 */
#include "ctarvekprimpolyline.h"

#include "tarvekprimpoints_p.h"

#include <QLine>
#include <QPainter>
#include <QXmlStreamReader>


using TarvekXml::truncToInt;

CTarvekPrimPolyline::CTarvekPrimPolyline(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState)
    , lineCount(0)
    , penWidth(0.0f)
{
    primType = PrimPolyline;
}

CTarvekPrimPolyline::~CTarvekPrimPolyline()
{
    clear();
}

void CTarvekPrimPolyline::clear()
{
    TarvekPrimPoints::deleteAll(&points);
    // qDeleteAll frees the objects but leaves their pointers in the list, hence the clear that
    // follows.
    qDeleteAll(lines);
    lines.clear();
    lineCount = 0;
}

void CTarvekPrimPolyline::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimPolyline::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// Appends to the points held: a primitive is read once, right after construction.
void CTarvekPrimPolyline::read(const Attributes& attrs)
{
    TarvekPrimPoints::appendPoints(&points, attrs.text(QLatin1String("points")));
    attrs.readPainting(&colorProps);
    rebuildSegments();
}

void CTarvekPrimPolyline::rebuildSegments()
{
    qDeleteAll(lines);
    lines.clear();
    // Four points give 3 segments and one point gives 0. An empty list gives -1, which the loops
    // and draw treat like 0.
    lineCount = points.size() - 1;
    if (lineCount > 0)
        lines.reserve(lineCount);
    for (int i = 0; i < lineCount; ++i) {
        Draw_Line_struct* seg = new Draw_Line_struct;
        seg->x1 = points[i]->x;
        seg->y1 = points[i]->y;
        seg->x2 = points[i + 1]->x;
        seg->y2 = points[i + 1]->y;
        lines.append(seg);
    }
}

void CTarvekPrimPolyline::copyFromPrim(CTarvekPrim* source)
{
    CTarvekPrimPolyline* other = TarvekPrimIo::sameKind(this, source);
    // Appending its own list to itself would double the points.
    if (!other || other == this)
        return;
    TarvekPrimPoints::appendCopies(&points, other->points);
    rebuildSegments();
    colorProps.copyFromColorPaintingProperties(&other->colorProps);
}

void CTarvekPrimPolyline::serialize(QDomElement element)
{
    element.setAttribute(QStringLiteral("points"), TarvekPrimPoints::formatPoints(points));
    colorProps.serialize(element);
}

void CTarvekPrimPolyline::setXMirror()
{
    TarvekPrimPoints::mirror(points, points.size(), elementWidth);
}

void CTarvekPrimPolyline::updateScale()
{
    penWidth = getStrokeWidthFromScale();
    const float boxWidth = elementWidth * scale;
    const float boxHeight = elementHeight * scale;
    // The extra bounds keep the loop inside both lists if lineCount no longer matches them.
    for (int i = 0; i < lineCount && i < lines.size() && i + 1 < points.size(); ++i) {
        Draw_Line_struct* seg = lines[i];
        seg->x1 = points[i]->x * scale;
        seg->y1 = points[i]->y * scale;
        seg->x2 = points[i + 1]->x * scale;
        seg->y2 = points[i + 1]->y * scale;
        // An inner point is rotated once for each of the two segments that share it, with the same
        // input and therefore the same result.
        rotateCoor(&seg->x1, &seg->y1, boxWidth, boxHeight, rotation);
        rotateCoor(&seg->x2, &seg->y2, boxWidth, boxHeight, rotation);
        // True only when both coordinates differ after rotation: (0, 0) to (10, 5) is oblique, (0,
        // 0) to (10, 0) is not.
        seg->oblique = seg->x1 != seg->x2 && seg->y1 != seg->y2;
    }
}

void CTarvekPrimPolyline::updateColor()
{
    penColor = colorProps.strokeColor;
}

void CTarvekPrimPolyline::updateColor_CustomElement()
{
    updateColor();
}

void CTarvekPrimPolyline::setBlinkingStrokeWidth(float width)
{
    // Replaces the pen width until updateScale sets it again.
    penWidth = width * scale;
}

void CTarvekPrimPolyline::draw(QPainter* painter)
{
    if (!painter || lineCount < 1)
        return;
    TarvekPrimIo::takeOwnerSchemeScale(this);
    painter->setPen(TarvekPrimIo::cosmeticPen(penWidth, penColor, Qt::BevelJoin));
    for (const Draw_Line_struct* seg : qAsConst(lines)) {
        // Ends are cut to whole pixels; neighbouring segments cut the same shared point and so
        // still meet.
        const QLine line(truncToInt(seg->x1), truncToInt(seg->y1), truncToInt(seg->x2), truncToInt(seg->y2));
        painter->drawLines(&line, 1);
    }
}
