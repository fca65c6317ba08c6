#include "cschtableka_state.h"

#include "cschtableka_library.h"

#include <QPainter>

CSchTableKA_State::CSchTableKA_State()
    : kaType(0), elementType(-1), maskValue(0), crossValue(0), widthCross(0), widthCrossBase(0),
      heigthCross(0), widthFrameBase(0), widthFrame(0), widthFrameMode(0), colorFillVoltageClass(0),
      fillSelectionOn(false), colorFrameVoltageClass(0), flagA(false), borderSelectionOn(false),
      borderSelectionWidth(0), colorCrossVoltageClass(0), slidingSelectionOn(false),
      slidingSelectionWidth(0), size(0), diametr(0), distance(2), elementScale(1.0f), schemeScale(1.0f),
      rotation(0), mirror(false), width(0), height(0), drawWidth(0), drawHeight(0), centerX(0),
      centerY(0), left(0), top(0)
{
    initDefault();
}

void CSchTableKA_State::initDefault()
{
    elementType = -1;
    rotation = 0;
    mirror = false;
    distance = 2;
    elementScale = 1.0f;
    left = 0;
    top = 0;
    centerX = drawWidth / 2;
    centerY = drawHeight / 2;
}

void CSchTableKA_State::clear() {}
void CSchTableKA_State::setStyleKA(Style_TableKA_struct*) {}
void CSchTableKA_State::correctFromKAStyles(KAStyles_struct*) {}
void CSchTableKA_State::setSize(int w, int h) { width = w; height = h; }
void CSchTableKA_State::setElementScale(float s) { elementScale = s; }
void CSchTableKA_State::setSchemeScale(float s) { schemeScale = s; }
void CSchTableKA_State::setDistance(int d) { distance = d; }
void CSchTableKA_State::setElementType(int t) { elementType = t; }
void CSchTableKA_State::setRotation(int degrees) { rotation = degrees; }
void CSchTableKA_State::setStateLeftTop(int l, int t, int, int) { left = l; top = t; setRotation(rotation); }
void CSchTableKA_State::setWidthSelection(int) {}
void CSchTableKA_State::setColorFillSelectionKA(const QColor& c, bool on) { fillSelectionColor = c; fillSelectionOn = on; }
void CSchTableKA_State::setBorderSelectionKA(const QColor& c, int w, bool on) { borderSelectionColor = c; borderSelectionWidth = w; borderSelectionOn = on; }
void CSchTableKA_State::setSlidingSelectionKA(const QColor& c, int w, bool on) { slidingSelectionColor = c; slidingSelectionWidth = w; slidingSelectionOn = on; }
float CSchTableKA_State::getLineWidthFromScale(int) { return 1.0f; }
void CSchTableKA_State::rotateCoor(float*, float*, float, float, int) {}
void CSchTableKA_State::drawState(QPainter*) {}
void CSchTableKA_State::drawSlidingSwitch(QPainter*) {}
void CSchTableKA_State::drawGroundDisconnector(QPainter*) {}
void CSchTableKA_State::drawFakeCIMSwitch(QPainter*) {}
void CSchTableKA_State::drawMaskSquare(QPainter*) {}
void CSchTableKA_State::drawMaskCircle(QPainter*) {}
void CSchTableKA_State::drawMaskRectangle(QPainter*) {}
void CSchTableKA_State::drawMaskHexagonCylinder(QPainter*) {}
void CSchTableKA_State::drawMaskRhombVN(QPainter*) {}
void CSchTableKA_State::drawMaskDisconnectLines(QPainter*) {}
void CSchTableKA_State::drawMaskDisconnectLine_Cross(QPainter*) {}
void CSchTableKA_State::drawMaskDisconnectCircleLine(QPainter*) {}
void CSchTableKA_State::drawMaskDisconnectCircleLine_Ground(QPainter*) {}
void CSchTableKA_State::drawCrossCross(QPainter*, int*, int*, int*, int*) {}
void CSchTableKA_State::drawCrossLongitudial(QPainter*, int*, int*, int*, int*) {}
void CSchTableKA_State::drawCrossDiag30(QPainter*, int*, int*, int*, int*) {}
void CSchTableKA_State::drawCrossDiag30_Ground(QPainter*, int*, int*, int*, int*) {}
void CSchTableKA_State::drawCrossArrowUp(QPainter*) {}
void CSchTableKA_State::drawCrossArrowDown(QPainter*) {}
void CSchTableKA_State::drawArrow_UpDown(QPainter*, int, int, int, int, int) {}
void CSchTableKA_State::drawDisconnectorCircuitBreaker(QPainter*, int, int, int, int, int) {}
void CSchTableKA_State::drawDisconnectorCircuitBreaker_30(QPainter*, int, int, int, int) {}
void CSchTableKA_State::drawDisconnectorFuse(QPainter*, int, int, int, int, int) {}
void CSchTableKA_State::drawArrow(QPainter*, int) {}
void CSchTableKA_State::drawArrow_398(QPainter*, int) {}
void CSchTableKA_State::drawArrowCross(QPainter*) {}
void CSchTableKA_State::drawTrolleys(QPainter*, int) {}
