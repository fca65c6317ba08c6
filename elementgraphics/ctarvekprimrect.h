/*
 * Declares the rectangle primitive, which holds its model box apart from the coordinates used for
 * painting. It has no heap data of its own, so it needs neither a clear override nor a destructor
 * body.
 */
#ifndef CTARVEKPRIMRECT_H
#define CTARVEKPRIMRECT_H

#include "ctarvekprim.h"

#include <QColor>

class QPainter;

class TARVEK_EXPORT CTarvekPrimRect : public CTarvekPrim
{
public:
    CTarvekPrimRect(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimRect() override;

    void fill(const QDomElement& element) override;
    void fill_StreamReader(QXmlStreamReader* reader) override;
    void copyFromPrim(CTarvekPrim* source) override;
    void serialize(QDomElement element) override;
    void setXMirror() override;
    void updateScale() override;
    void updateColor() override;
    void updateColor_CustomElement() override;
    void setBlinkingStrokeWidth(float width) override;
    void draw(QPainter* painter) override;

    // Box in model units, as read and as written back.
    float x;
    float y;
    float width;
    float height;
    // Corner radii, at least 0 after reading.
    float rx;
    float ry;
    // Opposite corners from which draw builds the four edges.
    float sx1;
    float sy1;
    float sx2;
    float sy2;
    // Position and size of the filled area.
    float boxX;
    float boxY;
    float boxWidth;
    float boxHeight;
    // Black until updateColor takes over the colours in colorProps.
    QColor brushColor;
    QColor penColor;
    float penWidth;
    bool fillVisible;
    bool strokeVisible;

private:
    // Both roads read through here: the box, the corner radii, then the painting attributes.
    void read(const Attributes& attrs);
    Q_DISABLE_COPY(CTarvekPrimRect)
};

#endif // CTARVEKPRIMRECT_H
