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
    // Kind codes (primType); each goes with the element tag of primTag().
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

    CTarvekPrim(CTarvekState* state, CSchCustomElementState* customState);

    // Slot 0 .. 20, in this order.
    virtual void clear();
    virtual void fill(const QDomElement& element);
    virtual void fill_StreamReader(QXmlStreamReader* reader);
    virtual void copyFromPrim(CTarvekPrim* source);
    virtual void serialize(QDomElement element);
    virtual void setXMirror();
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
    virtual void setStrokeWidth(float width, bool force);
    virtual void setStrokeWidth_Custom(float width, bool force);
    virtual void setBlinkingStrokeWidth(float width);
    virtual void setDefaultStrokeWidth();
    virtual void draw(QPainter* painter);

    // Declared after the slots so that it does not shift them.
    virtual ~CTarvekPrim();

    void setSchemeScale(float schemeScale);
    void setElementSize(float width, float height);
    float getStrokeWidthFromScale();
    void rotateCoor(float* x, float* y, float width, float height, int angle);
    void serializePrim(QDomDocument document, QDomElement parent);
    void initCustomColor();

    // Element tag of a kind code; empty outside 0..10.
    static QString primTag(int primType);
    // Kind code of an element tag (exact case); -1 for any other tag.
    static int primTypeFromTag(const QString& tag);
    static int primTypeFromTag(const QStringRef& tag);
    // Truncation toward zero that tolerates NaN, infinity and values outside int.
    static int truncToInt(double value);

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
    // Takes the owner's scheme zoom (1.0 without an owner); done before painting.
    void syncSchemeScale();

private:
    Q_DISABLE_COPY(CTarvekPrim)
};

#endif // CTARVEKPRIM_H
