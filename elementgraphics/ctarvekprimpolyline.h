#ifndef CTARVEKPRIMPOLYLINE_H
#define CTARVEKPRIMPOLYLINE_H

#include "ctarvekprim.h"

#include <QColor>
#include <QVector>

class QPainter;

// One model point of a polyline or polygon.
struct Point_struct
{
    float x = 0.0f;
    float y = 0.0f;
};

// One polyline segment: model units after reading, scaled and rotated after updateScale.
struct Draw_Line_struct
{
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    bool oblique = false;
};

class TARVEK_EXPORT CTarvekPrimPolyline : public CTarvekPrim
{
public:
    CTarvekPrimPolyline(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimPolyline() override;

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

    QVector<Point_struct*> points;
    int lineCount;
    QVector<Draw_Line_struct*> lines;
    QColor penColor;
    float penWidth;

private:
    // Both roads read through here: the points, then the painting attributes.
    void read(const Attributes& attrs);
    // Segment i joins points i and i + 1, in model units.
    void rebuildSegments();

    Q_DISABLE_COPY(CTarvekPrimPolyline)
};

#endif // CTARVEKPRIMPOLYLINE_H
