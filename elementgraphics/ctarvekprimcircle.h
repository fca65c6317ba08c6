#ifndef CTARVEKPRIMCIRCLE_H
#define CTARVEKPRIMCIRCLE_H

#include "tarvekglobal.h"
#include "ctarvekprim.h"

#include <QColor>

// "circle": centre and radius; painted like an ellipse with equal radii.
class TARVEK_EXPORT CTarvekPrimCircle : public CTarvekPrim
{
public:
    CTarvekPrimCircle(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimCircle() override;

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

    float cx;
    float cy;
    float r;
    bool fillVisible;
    bool strokeVisible;
    float scx;
    float scy;
    float sr;
    QColor brushColor;
    QColor penColor;
    float penWidth;

private:
    // Both roads read through here: the centre and radius, then the painting attributes.
    void read(const Attributes& attrs);
    Q_DISABLE_COPY(CTarvekPrimCircle)
};

#endif // CTARVEKPRIMCIRCLE_H
