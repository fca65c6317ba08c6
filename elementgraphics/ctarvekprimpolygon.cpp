/*
 * Holds a polygon as owned model points and paints it from a parallel array of scaled and rotated
 * points. Reading or copying fills the model list and rebuilds that array through
 * resetScaledPoints; updateScale then overwrites it from the model, and draw paints what it finds
 * there. Mirroring changes the model points and a colour change the property set, so updateScale
 * or updateColor has to run before draw shows them.
 */
#include "ctarvekprimpolygon.h"

#include "tarvekprimpoints_p.h"

#include <QPainter>
#include <QXmlStreamReader>


CTarvekPrimPolygon::CTarvekPrimPolygon(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState)
    , pointCount(0)
    , scaledPoints(nullptr)
    , fillVisible(false)
    , strokeVisible(false)
    , penWidth(0.0f)
{
    primType = PrimPolygon;
}

CTarvekPrimPolygon::~CTarvekPrimPolygon()
{
    // CTarvekState clears a primitive before deleting it, so clear has to bear this second run.
    clear();
}

void CTarvekPrimPolygon::clear()
{
    TarvekPrimPoints::deleteAll(&points);
    delete[] scaledPoints;
    // Nulled so that a repeated clear deletes nothing and draw sees there is no array.
    scaledPoints = nullptr;
    pointCount = 0;
}

void CTarvekPrimPolygon::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimPolygon::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// Appends to the points held: a primitive is read once, right after construction.
void CTarvekPrimPolygon::read(const Attributes& attrs)
{
    TarvekPrimPoints::appendPoints(&points, attrs.text(QLatin1String("points")));
    attrs.readPainting(&colorProps);
    TarvekPrimIo::readVisibility(colorProps, &fillVisible, &strokeVisible);
    resetScaledPoints();
}

void CTarvekPrimPolygon::resetScaledPoints()
{
    delete[] scaledPoints;
    scaledPoints = nullptr;
    pointCount = points.size();
    if (pointCount > 0) {
        // Sized to pointCount, which draw hands to the painter as the array length; an empty list
        // keeps the null pointer.
        scaledPoints = new QPointF[pointCount];
        for (int i = 0; i < pointCount; ++i)
            scaledPoints[i] = QPointF(points[i]->x, points[i]->y);
    }
}

void CTarvekPrimPolygon::copyFromPrim(CTarvekPrim* source)
{
    CTarvekPrimPolygon* other = TarvekPrimIo::sameKind(this, source);
    // Copying onto itself would append the list to itself and double the points.
    if (!other || other == this)
        return;
    TarvekPrimPoints::appendCopies(&points, other->points);
    resetScaledPoints();
    fillVisible = other->fillVisible;
    strokeVisible = other->strokeVisible;
    colorProps.copyFromColorPaintingProperties(&other->colorProps);
}

void CTarvekPrimPolygon::serialize(QDomElement element)
{
    element.setAttribute(QStringLiteral("points"), TarvekPrimPoints::formatPoints(points));
    colorProps.serialize(element);
}

void CTarvekPrimPolygon::setXMirror()
{
    TarvekPrimPoints::mirror(points, pointCount, elementWidth);
}

void CTarvekPrimPolygon::updateScale()
{
    penWidth = getStrokeWidthFromScale();
    // The box is scaled like the points, so rotateCoor gets both in the same units. With scale 2,
    // point (10, 20) in a 50 by 40 box goes in as (20, 40) in a 100 by 80 box.
    const float boxWidth = elementWidth * scale;
    const float boxHeight = elementHeight * scale;
    for (int i = 0; i < pointCount && i < points.size(); ++i) {
        float x = points[i]->x * scale;
        float y = points[i]->y * scale;
        rotateCoor(&x, &y, boxWidth, boxHeight, rotation);
        scaledPoints[i] = QPointF(double(x), double(y));
    }
}

void CTarvekPrimPolygon::updateColor()
{
    penColor = colorProps.strokeColor;
    brushColor = colorProps.fillColor;
}

void CTarvekPrimPolygon::updateColor_CustomElement()
{
    updateColor();
    // Both parts show here, overriding what readVisibility derived from the attributes.
    fillVisible = true;
    strokeVisible = true;
}

void CTarvekPrimPolygon::setBlinkingStrokeWidth(float width)
{
    // Holds until the next updateScale, which derives penWidth anew. Width 2 at scale 1.5 gives 3.
    penWidth = width * scale;
}

void CTarvekPrimPolygon::draw(QPainter* painter)
{
    if (!painter || (!fillVisible && !strokeVisible))
        return;
    // Without points there is nothing to paint, and no array to hand over.
    if (pointCount < 1 || !scaledPoints)
        return;
    QPen thin;
    thin.setWidth(0);
    painter->setPen(thin);
    painter->setBrush(QBrush(brushColor, Qt::SolidPattern));
    if (fillVisible) {
        painter->setOpacity(colorProps.opacity);
        // The winding rule keeps regions where the outline overlaps itself filled, such as the
        // centre of a five-pointed star drawn in one stroke.
        painter->drawPolygon(scaledPoints, pointCount, Qt::WindingFill);
        painter->setOpacity(1.0);
    }
    TarvekPrimIo::takeOwnerSchemeScale(this);
    painter->setPen(TarvekPrimIo::cosmeticPen(penWidth, penColor, Qt::MiterJoin));
    if (strokeVisible)
        painter->drawPolyline(scaledPoints, pointCount);
}
