#ifndef CTARVEKPRIMPATH_H
#define CTARVEKPRIMPATH_H

#include "tarvekglobal.h"
#include "ctarvekprim.h"

#include <QChar>
#include <QColor>
#include <QString>
#include <QVector>

class QPainterPath;

// One command of a path's "d" text.
struct Draw_Path_struct
{
    QString text;  // parameter text between this letter and the next
    QChar letter;
    int kind = 0;  // 0 ignored, 1 A, 2 C, 3 L, 4 M, 5 Q, 6 Z
    int valid = 1; // 0 when the parameter text has the wrong count of numbers
    float x = 0, y = 0;
    float sx = 0, sy = 0;
    float x1 = 0, y1 = 0;
    float sx1 = 0, sy1 = 0;
    float x2 = 0, y2 = 0;
    float sx2 = 0, sy2 = 0;
    float rx = 0, ry = 0;
    float srx = 0, sry = 0;
    float xAxisRotation = 0;
    int largeArcFlag = 0;
    int sweepFlag = 0;
};

// "path": a figure from the path-data text of its "d" attribute. Only the
// absolute M, L, C and A add geometry; Z and z move to the current point.
class TARVEK_EXPORT CTarvekPrimPath : public CTarvekPrim
{
public:
    CTarvekPrimPath(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimPath() override;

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

    // Parses d into records appended to those held: parse after clear() for
    // exactly the records of d.
    void readPathString();
    void initDefault(Draw_Path_struct* record);
    // Parse one record's parameter text by its kind.
    void fill_A(Draw_Path_struct* record);
    void fill_C(Draw_Path_struct* record);
    void fill_L(Draw_Path_struct* record);
    void fill_M(Draw_Path_struct* record);
    void fill_Q(Draw_Path_struct* record);

    // Add one command to the path being built and move the current point.
    void draw_A(Draw_Path_struct* record, QPainterPath* path);
    void draw_C(Draw_Path_struct* record, QPainterPath* path);
    void draw_L(Draw_Path_struct* record, QPainterPath* path);
    void draw_M(Draw_Path_struct* record, QPainterPath* path);
    void draw_Q(Draw_Path_struct* record, QPainterPath* path);

    QString d;
    bool fillVisible;
    bool strokeVisible;
    QColor brushColor;
    QColor penColor;
    float penWidth;
    float currentX;
    float currentY;
    int commandCount;
    QVector<Draw_Path_struct*> commands;

private:
    // Both roads read through here: "d", the painting attributes, then the parse.
    void read(const Attributes& attrs);
    void deleteCommands();
    Q_DISABLE_COPY(CTarvekPrimPath)
};

#endif // CTARVEKPRIMPATH_H
