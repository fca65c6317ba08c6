/*
 * Holds the state and default behaviour shared by drawable primitives. Setters first store values
 * in colorProps or the scale members, then call a virtual hook, updateColor or updateScale, in
 * which a derived class works out what it draws with. The hooks and the drawing and reading
 * operations are empty here, so a class overrides just those it needs. Stroke width calculation,
 * point rotation and appending to a document are common helpers.
 */
#include "ctarvekprim.h"

#include "tarvekprimio_p.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <cmath>

// The type starts at -1, which is none of the PrimKind codes. A derived class sets its own code in
// its constructor body, after this constructor has run.
CTarvekPrim::CTarvekPrim(CTarvekState* state, CSchCustomElementState* customState)
    : state(state)
    , customState(customState)
    , scale(1.0f)
    , schemeScale(1.0f)
    , primType(-1)
    , elementWidth(0.0f)
    , elementHeight(0.0f)
    , rotation(0)
{
}

CTarvekPrim::~CTarvekPrim() = default;

// Geometry, scale and rotation stay; a derived class with more to clear must override this.
void CTarvekPrim::clear()
{
    colorProps.clear();
}

void CTarvekPrim::fill(const QDomElement&)
{
}

void CTarvekPrim::fill_StreamReader(QXmlStreamReader*)
{
}

void CTarvekPrim::copyFromPrim(CTarvekPrim*)
{
}

void CTarvekPrim::serialize(QDomElement)
{
}

void CTarvekPrim::setXMirror()
{
}

// Both values are stored before the hook runs, because overrides of updateScale compute from the
// members.
void CTarvekPrim::setScale(float newScale, int newRotation)
{
    scale = newScale;
    rotation = newRotation;
    updateScale();
}

void CTarvekPrim::updateScale()
{
}

// Only a path with opacity above 0.25 takes the colour, and then even over a fill the file
// specified; at exactly 0.25 it does not. The hook runs in either case.
void CTarvekPrim::setColorOpacity(const QColor& color)
{
    if (primType == PrimPath && colorProps.opacity > 0.25f)
        colorProps.setFill(color, true);
    updateColor();
}

void CTarvekPrim::setColor(const QString& fill, const QString& stroke)
{
    colorProps.setFill(fill);
    colorProps.setStroke(stroke, false);
    updateColor();
}

void CTarvekPrim::setColor(const QColor& fill, const QColor& stroke)
{
    colorProps.setFill(fill, false);
    colorProps.setStroke(stroke, false);
    updateColor();
}

void CTarvekPrim::setColorFill(const QString& fill)
{
    colorProps.setFill(fill);
    updateColor();
}

void CTarvekPrim::setColorFill(const QColor& fill, bool force)
{
    colorProps.setFill(fill, force);
    updateColor();
}

void CTarvekPrim::setColorStroke(const QColor& stroke, bool force)
{
    colorProps.setStroke(stroke, force);
    updateColor();
}

void CTarvekPrim::updateColor()
{
}

void CTarvekPrim::updateColor_CustomElement()
{
}

void CTarvekPrim::setStrokeWidth(float width, bool force)
{
    colorProps.setStrokeWidth(width, force);
}

void CTarvekPrim::setStrokeWidth_Custom(float width, bool force)
{
    colorProps.setStrokeWidth_Custom(width, force);
}

void CTarvekPrim::setBlinkingStrokeWidth(float)
{
}

void CTarvekPrim::setDefaultStrokeWidth()
{
}

void CTarvekPrim::draw(QPainter*)
{
}

void CTarvekPrim::setSchemeScale(float value)
{
    schemeScale = value;
}

void CTarvekPrim::setElementSize(float width, float height)
{
    elementWidth = width;
    elementHeight = height;
}

float CTarvekPrim::getStrokeWidthFromScale()
{
    const float w = colorProps.strokeWidth * scale;
    const double s = schemeScale;
    double result;
    if (s < 1.0)
        result = std::trunc(double(schemeScale * w) + 0.6);
    else if (s > 1.0)
        result = std::trunc((s - 1.0) * 1.4 + double(w) + 0.6);
    else
        result = std::trunc(double(w) + 0.6);
    // A width that is not a number would reach the pen unchecked; treat it as the thinnest pen.
    if (!(result >= 1.0) || !std::isfinite(result))
        result = 1.0;
    return float(result);
}

// The width and height are those of the box before turning. At 90 degrees in a box of 10 by 4, the
// corner (10, 0) goes to (4, 10), inside a turned box of 4 by 10.
void CTarvekPrim::rotateCoor(float* x, float* y, float width, float height, int angle)
{
    if (!x || !y)
        return;
    // Both inputs are saved first, since *x is overwritten before *y is computed from the old x.
    const float px = *x;
    const float py = *y;
    switch (angle) {
    case 0:
        return;
    case -90:
    case 270:
        *x = py;
        *y = width - px;
        return;
    case 90:
    case -270:
        *x = height - py;
        *y = px;
        return;
    case 180:
    case -180:
        *x = width - px;
        *y = height - py;
        return;
    default:
        break;
    }
    // Angles of a full turn or more leave the point unchanged.
    if (angle < -359 || angle > 359)
        return;

    // Free angle: turn about the box centre (clockwise on screen for positive
    // angles), then place the turned box's bounding box at the origin, which
    // agrees with the exact quarter turns above.
    const double rad = double(angle) * M_PI / 180.0;
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    const double w = width;
    const double h = height;
    const double dx = double(px) - w / 2.0;
    const double dy = double(py) - h / 2.0;
    // These are the sides of the upright box around the turned one. For 10 by 10 at 45 degrees
    // both are about 14.14, and the corner (0, 0) lands at about (7.07, 0).
    const double boundW = w * std::fabs(c) + h * std::fabs(s);
    const double boundH = w * std::fabs(s) + h * std::fabs(c);
    *x = float(boundW / 2.0 + dx * c - dy * s);
    *y = float(boundH / 2.0 + dx * s + dy * c);
}

// A kind without a tag adds nothing to the parent. The virtual serialize call lets the derived
// class write its own attributes.
void CTarvekPrim::serializePrim(QDomDocument document, QDomElement parent)
{
    const QString tag = TarvekPrimIo::primTag(primType);
    if (tag.isEmpty())
        return;
    QDomElement element = document.createElement(tag);
    serialize(element);
    parent.appendChild(element);
}

// Only colorProps changes; a class with its own drawing colour, such as penColor in
// CTarvekPrimArc, picks it up at the next updateColor.
void CTarvekPrim::initCustomColor()
{
    colorProps.strokeColor = colorProps.customColor;
    colorProps.fillColor = colorProps.customColor1;
}
