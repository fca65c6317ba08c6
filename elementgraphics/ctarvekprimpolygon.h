/*
 * Declares the polygon primitive, which keeps its unscaled points beside a plain array that is
 * ready for the painter. The model list is the source for scaling, mirroring and saving, while the
 * array serves draw alone.
 */
#ifndef CTARVEKPRIMPOLYGON_H
#define CTARVEKPRIMPOLYGON_H

#include "ctarvekprim.h"
#include "ctarvekprimpolyline.h"

#include <QColor>
#include <QPointF>
#include <QVector>

class QPainter;

class TARVEK_EXPORT CTarvekPrimPolygon : public CTarvekPrim
{
public:
    CTarvekPrimPolygon(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimPolygon() override;

    void clear() override;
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

    // Model points, owned here and deleted by clear.
    QVector<Point_struct*> points;
    int pointCount;
    // Owned array of pointCount entries, or null when there are no points.
    QPointF* scaledPoints;
    bool fillVisible;
    bool strokeVisible;
    QColor brushColor;
    QColor penColor;
    float penWidth;

private:
    // Both roads read through here: the points, then the painting attributes.
    void read(const Attributes& attrs);
    // pointCount and scaledPoints follow the point list, holding the model points.
    void resetScaledPoints();

    // A member-wise copy would leave two objects deleting the same points and array.
    Q_DISABLE_COPY(CTarvekPrimPolygon)
};

#endif // CTARVEKPRIMPOLYGON_H
