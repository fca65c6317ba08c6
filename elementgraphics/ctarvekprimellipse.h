#ifndef CTARVEKPRIMELLIPSE_H
#define CTARVEKPRIMELLIPSE_H

#include "tarvekglobal.h"
#include "ctarvekprim.h"

#include <QColor>

// "ellipse": centre and two radii along the box axes. Only the centre follows
// rotation, so the axes stay parallel to the element box.
class TARVEK_EXPORT CTarvekPrimEllipse : public CTarvekPrim
{
public:
    CTarvekPrimEllipse(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimEllipse() override;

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
    float rx;
    float ry;
    bool fillVisible;
    bool strokeVisible;
    float scx;
    float scy;
    float srx;
    float sry;
    QColor brushColor;
    QColor penColor;
    float penWidth;

private:
    // Both roads read through here: the centre and radii, then the painting attributes.
    void read(const Attributes& attrs);
    Q_DISABLE_COPY(CTarvekPrimEllipse)
};

#endif // CTARVEKPRIMELLIPSE_H
