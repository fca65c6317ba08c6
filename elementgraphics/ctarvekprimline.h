/*
 * Declares a line primitive with two end points, a single visible flag and a pen, but no brush.
 * The end points exist twice, as unscaled x1 to y2 and as sx1 to sy2 for drawing.
 */
#ifndef CTARVEKPRIMLINE_H
#define CTARVEKPRIMLINE_H

#include "ctarvekprim.h"

#include <QColor>

class QPainter;

class TARVEK_EXPORT CTarvekPrimLine : public CTarvekPrim
{
public:
    CTarvekPrimLine(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimLine() override;

    void fill(const QDomElement& element) override;
    void fill_StreamReader(QXmlStreamReader* reader) override;
    void copyFromPrim(CTarvekPrim* source) override;
    void serialize(QDomElement element) override;
    void setXMirror() override;
    void updateScale() override;
    void updateColor() override;
    void updateColor_CustomElement() override;
    void setBlinkingStrokeWidth(float width) override;
    void setDefaultStrokeWidth() override;
    void draw(QPainter* painter) override;

    // The fields are public because the TarvekPrimSegment helpers reach them by name from outside
    // the class; renaming one means changing the helpers too.
    float x1;
    float y1;
    float x2;
    float y2;
    bool visible;
    // Declared x pair first, then y pair; the constructor's initialiser list follows this order.
    float sx1;
    float sx2;
    float sy1;
    float sy2;
    QColor penColor;
    float penWidth;
    bool oblique;

private:
    // Both roads read through here: the end points, then the painting attributes.
    void read(const Attributes& attrs);
    Q_DISABLE_COPY(CTarvekPrimLine)
};

#endif // CTARVEKPRIMLINE_H
