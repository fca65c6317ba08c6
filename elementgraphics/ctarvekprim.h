#ifndef CTARVEKPRIM_H
#define CTARVEKPRIM_H

#include "tarvekglobal.h"
#include "csvgcolorpaintingproperties.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

class QPainter;
class QXmlStreamReader;
class CTarvekState;
class CSchCustomElementState;

// Polymorphic base of the drawable primitives of a state. The states drive
// their primitives only through the virtual operations below; their order is
// part of the library's binary interface and must not change.
class TARVEK_EXPORT CTarvekPrim
{
public:
    // Kind codes (primType), each with its element tag inside a State:
    // "line", "polyline", "polygon", "rect", "ellipse", "circle", "path",
    // "use", "text", "arc", "line_arrow".
    enum PrimKind {
        PrimLine = 0,
        PrimPolyline = 1,
        PrimPolygon = 2,
        PrimRect = 3,
        PrimEllipse = 4,
        PrimCircle = 5,
        PrimPath = 6,
        PrimUse = 7,
        PrimText = 8,
        PrimArc = 9,
        PrimLineArrow = 10
    };

    // Exactly one owner is set: a catalogue state or a custom-element state.
    // Neither is owned; the owner deletes its primitives.
    CTarvekPrim(CTarvekState* state, CSchCustomElementState* customState);

    // Slot 0 .. 20, in this order.
    virtual void clear();
    virtual void fill(const QDomElement& element);
    // Reads the reader's current start element; only a text reads on, to its end tag.
    virtual void fill_StreamReader(QXmlStreamReader* reader);
    // Copies only from a primitive of exactly the same class; anything else changes nothing.
    virtual void copyFromPrim(CTarvekPrim* source);
    virtual void serialize(QDomElement element);
    // Mirrors the model x coordinates across the element width (a second call
    // mirrors back); drawn so from the next setScale.
    virtual void setXMirror();
    // scale multiplies the geometry (model units to pixels); rotation in degrees,
    // positive clockwise on screen. The scheme zoom only widens the pens.
    virtual void setScale(float scale, int rotation);
    virtual void updateScale();
    virtual void setColorOpacity(const QColor& color);
    virtual void setColor(const QString& fill, const QString& stroke);
    virtual void setColor(const QColor& fill, const QColor& stroke);
    virtual void setColorFill(const QString& fill);
    virtual void setColorFill(const QColor& fill, bool force);
    virtual void setColorStroke(const QColor& stroke, bool force);
    virtual void updateColor();
    virtual void updateColor_CustomElement();
    // Changes the stroke width only; the pens follow at the next updateScale.
    virtual void setStrokeWidth(float width, bool force);
    virtual void setStrokeWidth_Custom(float width, bool force);
    // Sets the pen width (width x scale) at once, until the next updateScale.
    virtual void setBlinkingStrokeWidth(float width);
    virtual void setDefaultStrokeWidth();
    // Paints relative to the painter's origin; leaves pen, brush and hints set.
    virtual void draw(QPainter* painter);

    // Declared after the slots so that it does not shift them.
    virtual ~CTarvekPrim();

    // Stores the scheme zoom only; updateScale must follow.
    void setSchemeScale(float schemeScale);
    // The element box in model units, set before the first setScale.
    void setElementSize(float width, float height);
    // Pen width in whole pixels (at least 1) for the stroke width, scale and scheme zoom.
    float getStrokeWidthFromScale();
    // Turns (x, y) in place inside the scaled box of width x height by angle degrees.
    void rotateCoor(float* x, float* y, float width, float height, int angle);
    // Appends this primitive to parent (a State element) under its kind's tag.
    void serializePrim(QDomDocument document, QDomElement parent);
    // Stroke := custom-color, fill := custom-color1, whatever they hold.
    void initCustomColor();

    CSvgColorPaintingProperties colorProps;
    CTarvekState* state;
    CSchCustomElementState* customState;
    float scale;
    float schemeScale;
    int primType;
    float elementWidth;
    float elementHeight;
    int rotation;

protected:
    // The attributes of the element a primitive reads, on either road; each
    // primitive has one reader taking it, shared by fill and fill_StreamReader.
    class Attributes;

private:
    Q_DISABLE_COPY(CTarvekPrim)
};

#endif // CTARVEKPRIM_H
