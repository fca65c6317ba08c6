/*
 * Declares an arc primitive described by a box plus a start and a span angle. It keeps one pen and
 * no brush, so unlike the circle and ellipse it has no fill colour or visibility flags of its own.
 */
#ifndef CTARVEKPRIMARC_H
#define CTARVEKPRIMARC_H

#include "ctarvekprim.h"

#include <QColor>

class QPainter;

class TARVEK_EXPORT CTarvekPrimArc : public CTarvekPrim
{
public:
    CTarvekPrimArc(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimArc() override;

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

    // None of these numbers has an initialiser here, so the constructor must set each one; a new
    // field needs the same.
    float x;
    float y;
    float width;
    float height;
    float startAngle;
    float spanAngle;
    float sx1;
    float sy1;
    float sx2;
    float sy2;
    float boxX;
    float boxY;
    float boxWidth;
    float boxHeight;
    QColor penColor;
    float penWidth;

private:
    // Both roads read through here: the box, the angles, then the painting attributes.
    void read(const Attributes& attrs);
    // Copying by value is disabled; one arc takes over another's content through copyFromPrim.
    Q_DISABLE_COPY(CTarvekPrimArc)
};

#endif // CTARVEKPRIMARC_H
