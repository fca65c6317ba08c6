#ifndef CSCHTABLEKA_STATE_H
#define CSCHTABLEKA_STATE_H

#include "tarvekglobal.h"

#include <QColor>
#include <QString>

class QPainter;
struct Style_TableKA_struct;

// A host's per-object overrides of a switching apparatus's style. An empty
// text overrides nothing; a colour text "voltage-class" marks that colour as
// the element's voltage-class colour, any other text takes the QColor beside
// it. Number texts are read as decimal integers (0 when not a number).
struct KAStyles_struct
{
    QString mask;
    QString cross;
    QString colorCross;
    QColor colorCrossColor;
    QString widthCross;
    QString heigthCross;
    QString widthFrame;
    QString colorFrame;
    QColor colorFrameColor;
    QString colorFill;
    QColor colorFillColor;
    QString diametr;
    QString size;
};

// Draws one switching apparatus in one state on a QPainter: the underlay of
// the element type, the mask, the contact and the marks of the apparatus
// type. Values come from a style record (setStyleKA), optionally overridden
// per object; placement (box, scales, rotation, position) from the host.
// Every routine sets its own pen, brush and render hints and restores none.
//
// A routine draws nothing when the painter is null, when either scale is not
// a positive finite number, or when its coordinates would leave the range of
// a sane drawing (kMaxExtent) or a pen width QPen's (32767): the fields are
// public and come from files and hosts, so any int may reach them.
class TARVEK_EXPORT CSchTableKA_State
{
public:
    CSchTableKA_State();

    void initDefault();
    void clear();

    void setStyleKA(Style_TableKA_struct* record);
    void correctFromKAStyles(KAStyles_struct* styles);

    void setSize(int width, int height);
    void setElementScale(float scale);
    void setSchemeScale(float scale);
    void setDistance(int distance);
    void setElementType(int type);
    void setRotation(int degrees);
    void setStateLeftTop(int left, int top, int, int);

    void setWidthSelection(int w);
    void setColorFillSelectionKA(const QColor& colour, bool on);
    void setBorderSelectionKA(const QColor& colour, int width, bool on);
    void setSlidingSelectionKA(const QColor& colour, int width, bool on);

    float getLineWidthFromScale(int w);
    void rotateCoor(float* x, float* y, float w, float h, int rotation);

    // The whole apparatus: underlay, mask, contact, marks.
    void drawState(QPainter* painter);

    // Underlays.
    void drawSlidingSwitch(QPainter* painter);
    void drawGroundDisconnector(QPainter* painter);
    void drawFakeCIMSwitch(QPainter* painter);

    // Masks.
    void drawMaskSquare(QPainter* painter);
    void drawMaskCircle(QPainter* painter);
    void drawMaskRectangle(QPainter* painter);
    void drawMaskHexagonCylinder(QPainter* painter);
    void drawMaskRhombVN(QPainter* painter);
    void drawMaskDisconnectLines(QPainter* painter);
    void drawMaskDisconnectLine_Cross(QPainter* painter);
    void drawMaskDisconnectCircleLine(QPainter* painter);
    void drawMaskDisconnectCircleLine_Ground(QPainter* painter);

    // Contacts. The four with out-pointers write the end points of the line
    // they drew (null pointers are skipped).
    void drawCrossCross(QPainter* painter, int* x1, int* y1, int* x2, int* y2);
    void drawCrossLongitudial(QPainter* painter, int* x1, int* y1, int* x2, int* y2);
    void drawCrossDiag30(QPainter* painter, int* x1, int* y1, int* x2, int* y2);
    void drawCrossDiag30_Ground(QPainter* painter, int* x1, int* y1, int* x2, int* y2);
    void drawCrossArrowUp(QPainter* painter);
    void drawCrossArrowDown(QPainter* painter);
    void drawArrow_UpDown(QPainter* painter, int left, int top, int right, int bottom, int direction);

    // Marks.
    void drawDisconnectorCircuitBreaker(QPainter* painter, int, int x1, int y1, int x2, int y2);
    void drawDisconnectorCircuitBreaker_30(QPainter* painter, int x1, int y1, int x2, int y2);
    void drawDisconnectorFuse(QPainter* painter, int kind, int x1, int y1, int x2, int y2);
    void drawArrow(QPainter* painter, int kind);
    void drawArrow_398(QPainter* painter, int kind);
    void drawArrowCross(QPainter* painter);
    // Trolley chevrons of a withdrawable part; the host calls it by itself.
    void drawTrolleys(QPainter* painter, int kind);

    // Largest coordinate any routine hands to the painter.
    static constexpr int kMaxExtent = 1000000;

    int kaType;
    int elementType;
    QString stateName;
    QString positionState;
    int maskValue;
    int crossValue;
    int widthCross;
    int widthCrossBase;
    int heigthCross;
    int widthFrameBase;
    int widthFrame;
    int widthFrameMode;
    QColor colorFill;
    int colorFillVoltageClass;
    bool fillSelectionOn;
    QColor fillSelectionColor;
    QColor colorFrame;
    int colorFrameVoltageClass;
    QColor flagAColor;
    bool flagA;
    bool borderSelectionOn;
    QColor borderSelectionColor;
    int borderSelectionWidth;
    QColor colorCross;
    int colorCrossVoltageClass;
    bool slidingSelectionOn;
    QColor slidingSelectionColor;
    int slidingSelectionWidth;
    int size;
    int diametr;
    int distance;
    float elementScale;
    float schemeScale;
    int rotation;
    bool mirror;
    int width;
    int height;
    int drawWidth;
    int drawHeight;
    int centerX;
    int centerY;
    int left;
    int top;
};

#endif // CSCHTABLEKA_STATE_H
