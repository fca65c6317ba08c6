// Drawing of object styles: the calls each figure makes at every alignment,
// the pens, brushes, fonts and render hints they leave, the blink factor and
// the invisible phase, and pixels for fills, contrast and blinking colours.
#include "cschstyle.h"
#include "imagecompare.h"
#include "recordingpaintdevice.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// QString::arg() prints a whole double without decimals, so integer and floating coordinates read
// alike: 10.0 becomes "10".
QString point(const QPointF& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// The drawing calls in a compact form: "E 1,1 10x10", "L 3,11 3,3", "P 0,10 0,0 10,0", ...
QString describe(const RecordingPaintDevice& dev)
{
    // Primitives are listed in drawing order and not grouped by call: one call with two lines
    // reads the same as two calls with one line. Tests that care about the number of calls check
    // dev.calls().size() as well.
    QStringList out;
    for (const RecordedCall& c : dev.calls()) {
        switch (c.kind) {
        case RecordedCall::Lines:
            // Integer and floating lines get different letters, so a switch between the QLine and
            // QLineF overloads changes the expected text.
            for (const QLine& l : c.lines)
                out << QStringLiteral("L %1 %2").arg(point(l.p1()), point(l.p2()));
            for (const QLineF& l : c.linesF)
                out << QStringLiteral("Lf %1 %2").arg(point(l.p1()), point(l.p2()));
            break;
        case RecordedCall::Rects:
            // The letter comes from the pen: "F" for a rectangle without outline, "R" for one that
            // is stroked. This is how the cross's filled box is told from the square figure.
            for (const QRect& r : c.rects)
                out << QStringLiteral("%1 %2 %3x%4")
                           .arg(c.pen.style() == Qt::NoPen ? "F" : "R", point(r.topLeft()))
                           .arg(r.width())
                           .arg(r.height());
            break;
        case RecordedCall::Ellipse: {
            const QRectF r = c.rectsF.value(0);
            out << QStringLiteral("E %1 %2x%3").arg(point(r.topLeft())).arg(r.width()).arg(r.height());
            break;
        }
        case RecordedCall::Polygon: {
            QStringList pts;
            for (const QPointF& p : c.pointsF)
                pts << point(p);
            // "Y" marks an open polyline and "P" the other polygon modes, so the triangle's fill
            // and its outline appear as two entries with the same points.
            out << QStringLiteral("%1 %2")
                       .arg(c.mode == QPaintEngine::PolylineMode ? "Y" : "P", pts.join(QLatin1Char(' ')));
            break;
        }
        // A path is reduced to a bare letter because its curve points would make unwieldy strings.
        // The arc tests check angles or bounds on their own.
        case RecordedCall::Path: out << QStringLiteral("A"); break;
        case RecordedCall::Text:
            out << QStringLiteral("T %1 %2").arg(point(c.pointsF.value(0)), c.text);
            break;
        // A kind not handled above still leaves a mark, so an unexpected call breaks the
        // comparison instead of going unnoticed.
        default: out << QStringLiteral("?"); break;
        }
    }
    return out.join(QStringLiteral("; "));
}

// Style whose only drawn part is a figure of `figure` at `alignment`.
void setFigure(CSchStyle* style, int figure, int alignment)
{
    // Figures are numbered 2 to 11 from triangle to P, with 1 for none. Size, colours, shift and
    // outline width keep their current values, so a test may call this again on a style it has
    // already set up.
    style->styleFigure->setTemplateByIndex(figure);
    style->styleFigure->setAlignmentAsIndex(alignment);
}

// Rows of the circle, square, plus and cross whose box of even size d stands at (x, y).
void addBoxFigureRows(int a, int x, int y, int d)
{
    // An even d is needed because the plus runs through x + h and y + h: with an odd d the halving
    // would drop a half pixel. For d = 10 at (1, 1), h is 5 and the plus becomes "L 1,6 11,6; L
    // 6,1 6,11".
    const int h = d / 2;
    QTest::addRow("circle %d", a) << 3 << a << QStringLiteral("E %1,%2 %3x%3").arg(x).arg(y).arg(d);
    QTest::addRow("square %d", a) << 4 << a << QStringLiteral("R %1,%2 %3x%3").arg(x).arg(y).arg(d);
    QTest::addRow("plus %d", a) << 6 << a
                                << QStringLiteral("L %1,%2 %3,%2; L %4,%5 %4,%6")
                                       .arg(x).arg(y + h).arg(x + d).arg(x + h).arg(y).arg(y + d);
    // The cross first fills its box without a pen and then draws the two diagonals over it, so it
    // has three entries: at (1, 1) with d = 10, "F 1,1 10x10; L 1,1 11,11; L 1,11 11,1".
    QTest::addRow("cross %d", a) << 7 << a
                                 << QStringLiteral("F %1,%2 %5x%5; L %1,%2 %3,%4; L %1,%4 %3,%2")
                                        .arg(x).arg(y).arg(x + d).arg(y + d).arg(d);
}

QColor pixel(const QImage& image, int x, int y)
{
    // fromRgba() keeps the alpha, which the QColor constructor taking a QRgb would drop. The
    // checks for untouched pixels depend on it.
    return QColor::fromRgba(image.pixel(x, y));
}

} // namespace

// The geometry and state tests draw on a recording device and compare the calls, so fonts and
// rasterising don't affect them. The pixel tests draw on images where colour correction or
// visibility matters. Expected positions assume the default figure size, a third of the
// rectangle's smaller side, unless a test sets another.
class TestStyleDrawing : public QObject
{
    Q_OBJECT

private slots:
    void nothingToDraw()
    {
        // A new style has type None in its parts, so neither draw call may emit anything or touch
        // the pen and brush set by the caller.
        CSchStyle style(nullptr);
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        const QPen pen(Qt::red, 3);
        painter.setPen(pen);
        painter.setBrush(Qt::green);
        style.draw(&painter, QRect(0, 0, 30, 30), 0x123456);
        style.drawLineSegment(&painter, QPolygonF({{0, 0}, {5, 0}, {5, 5}}), QLineF(0, 0, 5, 0), QLineF(0, 5, 5, 5));
        QVERIFY2(dev.calls().isEmpty(), qPrintable(dev.dump()));
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush(Qt::green));
        style.draw(nullptr, QRect(0, 0, 30, 30), 0); // a null painter draws nothing
        // The types are set before the null painter is passed, since a part of type None could
        // return early and hide a missing null check.
        style.styleFigure->setTemplateByIndex(3);
        style.styleFigure->draw(nullptr, QRect(0, 0, 30, 30), Qt::red, 0, false);
        CSchStyleFigure* f = style.styleFigure;
        const QRect r(0, 0, 30, 30);
        f->drawTriangle(nullptr, r);
        f->drawCorner(nullptr, r);
        f->drawCircle(nullptr, r);
        f->drawSquare(nullptr, r);
        f->drawPlus(nullptr, r);
        f->drawKrest(nullptr, r, Qt::red);
        f->drawArc(nullptr, r);
        f->drawQuestion(nullptr, r);
        f->drawK(nullptr, r);
        f->drawP(nullptr, r);
        style.styleBorder->setTemplateByIndex(2);
        style.styleBorder->draw(nullptr, r);
        style.styleBorder->drawLine(nullptr, QLineF(0, 0, 1, 1));
        style.styleBackground->setTemplateByIndex(2);
        style.styleBackground->draw(nullptr, r);
        style.styleBackground->drawPolygon(nullptr, QPolygonF());
    }

    void figureGeometry_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("calls");
        // Rectangle (0, 0)-(29, 59): D 10, inset 1.
        const QPoint box[10] = {{1, 1},   {10, 1},  {19, 1},  {19, 25}, {19, 49},
                                {10, 49}, {1, 49},  {1, 25},  {10, 25}, {1, 1}};
        for (int i = 0; i < 10; ++i) {
            const int a = i < 9 ? 41 + i : 50;
            const int x = box[i].x();
            const int y = box[i].y();
            addBoxFigureRows(a, x, y, 10);
            QTest::addRow("arc %d", a) << 8 << a << QStringLiteral("A");
            // The recorded point of a text is the start of its baseline, not a box corner, hence
            // (2, 9) inside the box of 10. In the offset test with D 12 it is (3, 11).
            QTest::addRow("question %d", a) << 9 << a << QStringLiteral("T %1,%2 ?").arg(x + 2).arg(y + 9);
            QTest::addRow("K %d", a) << 10 << a << QStringLiteral("T %1,%2 K").arg(x + 2).arg(y + 9);
            QTest::addRow("P %d", a) << 11 << a << QStringLiteral("T %1,%2 P").arg(x + 2).arg(y + 9);
        }
        // Triangles ignore the inset and touch the rectangle's edge. They reach 30 and 60, not 29
        // and 59, because QRect's right() and bottom() are one less than left + width and top +
        // height. For code 50 the polygon collapses to one point but is still issued.
        const char* const triangles[10] = {
            "0,10 0,0 10,0",   "10,0 15,10 20,0",   "20,0 30,0 30,10",   "30,25 20,30 30,35", "20,60 30,60 30,50",
            "10,60 15,50 20,60", "0,50 0,60 10,60", "0,25 10,30 0,35",   "10,35 15,25 20,35", "0,0 0,0 0,0"};
        // The strokes keep 3 from the edges and are 8 long, such as 3 to 11. Corner places get two
        // strokes, the middle of a side gets one, and the centre and code 50 get none.
        const char* const corners[10] = {"L 3,11 3,3; L 3,3 11,3",
                                         "L 11,3 19,3",
                                         "L 19,3 27,3; L 27,3 27,11",
                                         "L 27,26 27,34",
                                         "L 19,57 27,57; L 27,57 27,49",
                                         "L 11,57 19,57",
                                         "L 3,49 3,57; L 3,57 11,57",
                                         "L 3,26 3,34",
                                         "",
                                         ""};
        for (int i = 0; i < 10; ++i) {
            const int a = i < 9 ? 41 + i : 50;
            QTest::addRow("triangle %d", a) << 2 << a
                                            << QStringLiteral("P %1; Y %1").arg(QLatin1String(triangles[i]));
            QTest::addRow("corner %d", a) << 5 << a << QString::fromLatin1(corners[i]);
        }
    }
    void figureGeometry()
    {
        QFETCH(int, figure);
        QFETCH(int, alignment);
        QFETCH(QString, calls);
        CSchStyle style(nullptr);
        setFigure(&style, figure, alignment);
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        // The rectangle is built from two points, which are inclusive, so it measures 30 x 60.
        style.draw(&painter, QRect(QPoint(0, 0), QPoint(29, 59)), qRgb(200, 0, 0));
        QCOMPARE(describe(dev), calls);
        if (figure == 8) {
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise. The start goes
            // from 45 degrees (720) down by 45 for each place clockwise, with 2880 (180 degrees)
            // standing in for -180 at the bottom centre. The centre starts at 0 and code 50 at 30
            // degrees (480).
            static const int starts[10] = {720, 0, -720, -1440, -2160, 2880, 2160, 1440, 0, 480};
            QCOMPARE(style.styleFigure->arcStart, starts[alignment - 41]);
            // 2880 is 180 degrees, so the arc is a half circle wherever it stands.
            QCOMPARE(style.styleFigure->arcSpan, 2880);
        }
    }

    // A rectangle off the origin, wider than high, with an outline of 3 and a
    // shift of 2: (7, 11)-(51, 46), W 45, H 36, D 12, inset 2. Box figures take
    // the signed shift, the triangle and the corner its absolute value, the
    // arc and the signs none.
    void figureGeometryOffset_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("calls");
        // With W 45 and H 36, D is 36 / 3 = 12. The columns are 7 + 2 = 9, 7 + (45 - 12) / 2 = 23
        // with the half dropped, and 52 - 12 - 2 = 38. The rows are 11 + 2 = 13, 11 + 12 = 23 and
        // 47 - 12 - 2 = 33.
        const QPoint box[9] = {{9, 13}, {23, 13}, {38, 13}, {38, 23}, {38, 33}, {23, 33}, {9, 33}, {9, 23}, {23, 23}};
        // The shift of 2 moves a box inward from the sides it is aligned to: 9 becomes 11 and 38
        // becomes 36. A centred axis does not move, so the top centre goes from (23, 13) to (23,
        // 15).
        const QPoint shifted[9] = {{11, 15}, {23, 15}, {36, 15}, {36, 23}, {36, 31}, {23, 31}, {11, 31}, {11, 23}, {23, 23}};
        for (int i = 0; i < 9; ++i) {
            const int a = 41 + i;
            const int x = shifted[i].x();
            const int y = shifted[i].y();
            addBoxFigureRows(a, x, y, 12);
            // The sign is placed from the unshifted box, which is what shows that it ignores the
            // shift.
            QTest::addRow("K %d", a) << 10 << a
                                     << QStringLiteral("T %1,%2 K").arg(box[i].x() + 3).arg(box[i].y() + 11);
        }
        // The edges are moved in by the shift alone, without the inset: left 7 + 2 = 9, right 52 -
        // 2 = 50, top 11 + 2 = 13, bottom 47 - 2 = 45.
        const char* const triangles[9] = {"9,25 9,13 21,13",   "23,13 29,25 35,13", "38,13 50,13 50,25",
                                          "50,23 38,29 50,35", "38,45 50,45 50,33", "23,45 29,33 35,45",
                                          "9,33 9,45 21,45",   "9,23 21,29 9,35",   "23,35 29,23 35,35"};
        // The strokes stay 8 long although D grew to 12. Outline and shift together push them 7 in
        // from the edges: 7 + 7 = 14 on the left and 52 - 7 = 45 on the right.
        const char* const corners[9] = {"L 14,26 14,18; L 14,18 22,18", "L 25,18 33,18",
                                        "L 37,18 45,18; L 45,18 45,26", "L 45,25 45,33",
                                        "L 37,40 45,40; L 45,40 45,32", "L 25,40 33,40",
                                        "L 14,32 14,40; L 14,40 22,40", "L 14,25 14,33", ""};
        for (int i = 0; i < 9; ++i) {
            const int a = 41 + i;
            QTest::addRow("triangle %d", a) << 2 << a
                                            << QStringLiteral("P %1; Y %1").arg(QLatin1String(triangles[i]));
            QTest::addRow("corner %d", a) << 5 << a << QString::fromLatin1(corners[i]);
            // The arc row names just the corner of its box, because the body builds the same short
            // text from drawX and drawY.
            QTest::addRow("arc %d", a) << 8 << a << QStringLiteral("A %1,%2").arg(box[i].x()).arg(box[i].y());
        }
    }
    void figureGeometryOffset()
    {
        QFETCH(int, figure);
        QFETCH(int, alignment);
        QFETCH(QString, calls);
        CSchStyle style(nullptr);
        setFigure(&style, figure, alignment);
        style.styleFigure->setBorderWidth(3);
        style.styleFigure->shift = 2;
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        style.draw(&painter, QRect(QPoint(7, 11), QPoint(51, 46)), qRgb(200, 0, 0));
        QString got = describe(dev);
        if (figure == 8) {
            // The arc's box: the half circle lies inside (drawX, drawY, 12, 12) and spans most of it
            // (a diagonal half circle 6 x (1 + 1/sqrt 2) across).
            QCOMPARE(dev.calls().size(), 1);
            const QRectF bounds = dev.calls().first().path.boundingRect();
            const QRectF box(style.styleFigure->drawX, style.styleFigure->drawY, 12, 12);
            // The small margin absorbs rounding in the curve points of the path.
            QVERIFY2(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bounds), qPrintable(point(bounds.topLeft())));
            // The larger extent is 12 for a half circle along an axis and 6 x 1.7071 = 10.24 for a
            // diagonal one. The bound of 10.2 therefore passes both and rejects an arc drawn
            // noticeably too small inside the right box.
            QVERIFY(qMax(bounds.width(), bounds.height()) > 10.2);
            got = QStringLiteral("A %1,%2").arg(style.styleFigure->drawX).arg(style.styleFigure->drawY);
        }
        QCOMPARE(got, calls);
        if (figure == 10) {
            // The point size is two thirds of D, 2 x 12 / 3 = 8.
            QCOMPARE(dev.calls().first().font.pointSize(), 8);
            QCOMPARE(dev.calls().first().font.weight(), 40);
        }
    }

    void figurePainterState_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<bool>("aaWhileDrawing");
        QTest::addColumn<bool>("aaAfter"); // the painter starts with antialiasing on
        QTest::addColumn<bool>("signPen");
        // As the painter starts with antialiasing on, a false in the third column means the figure
        // itself switched it off and left it off for whatever is drawn next. Three patterns occur:
        // off throughout (triangle, cross), on and then off (circle, arc), and on throughout.
        QTest::addRow("triangle") << 2 << false << false << false;
        QTest::addRow("circle") << 3 << true << false << false;
        QTest::addRow("square") << 4 << true << true << false;
        QTest::addRow("corner") << 5 << true << true << false;
        QTest::addRow("plus") << 6 << true << true << false;
        QTest::addRow("cross") << 7 << false << false << false;
        QTest::addRow("arc") << 8 << true << false << false;
        QTest::addRow("question") << 9 << true << true << true;
        QTest::addRow("K") << 10 << true << true << true;
        QTest::addRow("P") << 11 << true << true << true;
    }
    void figurePainterState()
    {
        QFETCH(int, figure);
        QFETCH(bool, aaWhileDrawing);
        QFETCH(bool, aaAfter);
        QFETCH(bool, signPen);
        CSchStyle style(nullptr);
        setFigure(&style, figure, 41);
        CSchStyleFigure* f = style.styleFigure;
        f->borderWidth = 3;
        // Outline, fill and object colour are green, red and blue, so the recorded pen or brush
        // tells which of them was used. They stand far enough from the white background to come
        // through the contrast correction unchanged.
        f->setColorBorderStatic(QColor(10, 200, 10));
        f->setColorBkgStatic(QColor(200, 10, 10));
        style.schemeBkgColor = Qt::white;
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        painter.setRenderHint(QPainter::Antialiasing, true);
        style.drawFigure(&painter, QRect(0, 0, 60, 60), QColor(0, 0, 255), 0, false);
        QVERIFY(!dev.calls().isEmpty());
        // The last call is the one inspected because some figures issue several. For the cross it
        // is the lines, and its fill is the first call.
        const RecordedCall& last = dev.calls().last();
        QCOMPARE(last.antialiased(), aaWhileDrawing);
        QCOMPARE(painter.testRenderHint(QPainter::Antialiasing), aaAfter);
        QCOMPARE(painter.brush().style(), Qt::NoBrush);
        if (signPen) {
            // The signs ignore the figure's outline width of 3 and draw with a pen of 1.
            QCOMPARE(last.pen.widthF(), 1.0);
            QCOMPARE(last.brush.style(), Qt::NoBrush);
            QCOMPARE(last.font.family(), QStringLiteral("Arial"));
            QCOMPARE(last.font.pointSize(), 13); // D 20: (2 x 20) / 3
            QCOMPARE(last.font.weight(), 40);
            // For a sign the reported size is the font's point size left by the drawing above, not
            // the diameter of 20.
            QCOMPARE(style.getFigureSize(QSizeF(60, 60)), 13.0f);
        } else if (figure != 7) {
            QCOMPARE(last.pen.widthF(), 3.0);
            // The figure's pen scales with the painter's transform, unlike the cosmetic pen that
            // outlineWidth() expects for the style's outline.
            QVERIFY(!last.pen.isCosmetic());
            QCOMPARE(last.pen.style(), Qt::SolidLine);
            QCOMPARE(last.pen.capStyle(), Qt::SquareCap);
            QCOMPARE(last.pen.joinStyle(), Qt::BevelJoin);
            QCOMPARE(last.pen.color(), QColor(10, 200, 10));
            // The corner, the plus and the arc consist of strokes, so no fill is expected of them.
            if (figure != 5 && figure != 6 && figure != 8)
                QCOMPARE(last.brush, QBrush(QColor(200, 10, 10)));
        } else {
            // The cross fills its square with the object colour, then draws its lines.
            QCOMPARE(dev.calls().first().brush, QBrush(QColor(0, 0, 255)));
            QCOMPARE(last.pen.color(), QColor(10, 200, 10));
        }
    }

    void signFontTiny()
    {
        CSchStyle style(nullptr);
        setFigure(&style, 10, 41);
        // Size 1 is the smallest case for the sign's font: 2 x 1 / 3 is 0 in integers, and QFont
        // accepts no point size below 1, so the result has to be raised to 1.
        style.styleFigure->sizeAbsolute = -1;
        style.styleFigure->sizeWidth = 1;
        QImage image(30, 30, QImage::Format_ARGB32);
        QPainter painter(&image);
        style.draw(&painter, QRect(0, 0, 30, 30), 0);
        QCOMPARE(style.styleFigure->font.pointSize(), 1);
        QCOMPARE(style.styleFigure->diameter, 1);
    }

    void shiftAndRotation()
    {
        CSchStyle style(nullptr);
        setFigure(&style, 3, 41);
        style.styleFigure->shift = 4;
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        style.drawFigure(&painter, QRect(QPoint(0, 0), QPoint(29, 59)), Qt::red, 0, false);
        // The inset of 1 plus the shift of 4 puts the box at 5 in both directions.
        QCOMPARE(describe(dev), QStringLiteral("E 5,5 10x10"));
        // Turned a quarter clockwise, the top-left alignment draws at the top right, shifted inward.
        dev.reset();
        style.drawFigure(&painter, QRect(QPoint(0, 0), QPoint(29, 59)), Qt::red, 90, false);
        // The turn adds two places to 41, one for each 45 degrees. alignmentDraw holds the place
        // after rotation. The x position is then 30 - 10 - 1 - 4 = 15.
        QCOMPARE(style.styleFigure->alignmentDraw, 43);
        QCOMPARE(describe(dev), QStringLiteral("E 15,5 10x10"));
        // The triangle takes the shift's absolute value: a negative shift also moves it inward.
        setFigure(&style, 2, 45);
        style.styleFigure->shift = -3;
        dev.reset();
        style.drawFigure(&painter, QRect(QPoint(0, 0), QPoint(29, 29)), Qt::red, 0, false);
        // The corner moves in by 3 from 30 to 27 on both axes, and the legs of 10 reach back to
        // 17.
        QCOMPARE(describe(dev), QStringLiteral("P 17,27 27,27 27,17; Y 17,27 27,27 27,17"));
    }

    void blinkFactor()
    {
        CSchStyle style(nullptr);
        setFigure(&style, 3, 41);
        style.styleFigure->setAnimationByIndex(2);
        // The figure grows when several things meet: blinking animation, scaling switched on,
        // phase 2, and drawFigure() called with true as its last argument.
        style.setScaleBlinkingStatus(true);
        style.setBlinkingScale(1.5f);
        style.setStaticBlinking(2);
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        const QRect rect(QPoint(0, 0), QPoint(29, 59));
        style.drawFigure(&painter, rect, Qt::red, 0, true);
        // D 10 x 1.5 = 15. The inset of 1 stays at 1 here.
        QCOMPARE(describe(dev), QStringLiteral("E 1,1 15x15"));
        dev.reset();
        style.draw(&painter, rect, 0);
        // In the same phase draw() leaves the figure at its normal size.
        QCOMPARE(describe(dev), QStringLiteral("E 1,1 10x10"));
        // Only phase 2 of the style itself grows the figure.
        style.staticBlinking = 3;
        dev.reset();
        style.drawFigure(&painter, rect, Qt::red, 0, true);
        QCOMPARE(describe(dev), QStringLiteral("E 1,1 10x10"));

        // Off the origin, outline 3, shift 2, step 5 (factor 1.5), alignment 45: D 18, inset 3, shift -3 each way.
        style.setStaticBlinking(2);
        setFigure(&style, 3, 45);
        style.styleFigure->setBorderWidth(3);
        style.styleFigure->shift = 2;
        style.setBlinkingScale_Int(5);
        const QRect offset(QPoint(7, 11), QPoint(51, 46));
        dev.reset();
        style.drawFigure(&painter, offset, Qt::red, 0, true);
        // The scaled parts add up from the far edges: 52 - 18 - 3 - 3 = 28 across and 47 - 18 - 3
        // - 3 = 23 down.
        QCOMPARE(describe(dev), QStringLiteral("E 28,23 18x18"));
        // The cross's update rectangle there at scale 0.5 in phase 1, from the unscaled shift.
        setFigure(&style, 7, 45);
        style.setStaticBlinking(1);
        QRectF r;
        QVERIFY(style.styleFigure->calcUpdateRect(offset, 0, 0.5f, &r));
        QCOMPARE(r, QRectF(41, 36, 5, 5));
    }

    void invisiblePhase()
    {
        CSchStyle style(nullptr);
        setFigure(&style, 4, 41);
        style.styleFigure->setAnimationByIndex(3);
        style.styleFigure->setColorBorderBlinking(QColor(1, 2, 3));
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        const QPen pen(Qt::magenta, 5);
        painter.setPen(pen);
        style.setStaticBlinking(2);
        style.draw(&painter, QRect(0, 0, 30, 30), 0);
        // The figure returns before it sets up the painter, so the magenta pen of 5 has to survive
        // along with the empty call list.
        QVERIFY(dev.calls().isEmpty());
        QCOMPARE(painter.pen(), pen);
        // The odd starting value makes a write visible: when calcUpdateRect() returns false in
        // this phase, the caller's rectangle must be as it was.
        QRectF r(1, 2, 3, 4);
        QVERIFY(!style.styleFigure->calcUpdateRect(QRect(0, 0, 30, 30), 0, 1.0f, &r));
        QCOMPARE(r, QRectF(1, 2, 3, 4));
        style.setStaticBlinking(1);
        style.draw(&painter, QRect(0, 0, 30, 30), 0);
        QCOMPARE(dev.calls().size(), 1);
        // Animation 2 shows its blinking colours in phase 2.
        style.styleFigure->setAnimationByIndex(2);
        style.setStaticBlinking(2);
        dev.reset();
        style.draw(&painter, QRect(0, 0, 30, 30), 0);
        QCOMPARE(dev.calls().value(0).pen.color(), QColor(1, 2, 3));
        // White is the default blinking fill, since this test changes just the blinking outline
        // colour.
        QCOMPARE(dev.calls().value(0).brush.color(), QColor(255, 255, 255));
    }

    void figureFillChoices()
    {
        CSchStyle style(nullptr);
        setFigure(&style, 4, 41);
        CSchStyleFigure* f = style.styleFigure;
        // A static fill with alpha 0 counts as no fill of its own, and the object's colour takes
        // its place.
        f->bkgColorStatic = QColor(0, 255, 0, 0);
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        style.draw(&painter, QRect(0, 0, 30, 30), qRgba(9, 8, 7, 0));
        // The object colour was passed with alpha 0 and still fills opaquely: its alpha is
        // dropped, so (9, 8, 7, 0) paints as solid (9, 8, 7).
        QCOMPARE(dev.calls().value(0).brush, QBrush(QColor(9, 8, 7)));
        // The flag wins over both colours: the square keeps its outline and loses its brush.
        f->transparent = true;
        dev.reset();
        style.draw(&painter, QRect(0, 0, 30, 30), qRgb(9, 8, 7));
        QCOMPARE(dev.calls().value(0).brush.style(), Qt::NoBrush);
        // A cross with a transparent object colour draws only its lines.
        setFigure(&style, 7, 49);
        dev.reset();
        style.drawFigure(&painter, QRect(QPoint(0, 0), QPoint(29, 29)), QColor(1, 1, 1, 0), 0, false);
        QCOMPARE(describe(dev), QStringLiteral("L 10,10 20,20; L 10,20 20,10"));
    }

    void outlineWidth_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("penWidth");
        // The pen width is the scale times the width with the fraction dropped and a floor of 1.
        // Thus 0.5 x 3 = 1.5 gives 1 and 0.5 x 5 = 2.5 gives 2. A scale above 1 does not widen the
        // pen, so 2 x 4 stays at 4.
        QTest::addRow("scale 0.5") << 0.5f << 4 << 2;
        QTest::addRow("scale 0") << 0.0f << 4 << 1;
        QTest::addRow("scale 2") << 2.0f << 4 << 4;
        QTest::addRow("width 3 at 0.5") << 0.5f << 3 << 1;
        QTest::addRow("width 5 at 0.5") << 0.5f << 5 << 2;
        // NaN fails ordinary comparisons, so it can slip past a clamp. The row demands the floor
        // of 1 for it.
        QTest::addRow("NaN scale") << std::nanf("") << 4 << 1;
        QTest::addRow("width 0") << 1.0f << 0 << 1;
    }
    void outlineWidth()
    {
        QFETCH(float, scale);
        QFETCH(int, width);
        QFETCH(int, penWidth);
        CSchStyle style(nullptr);
        style.styleBorder->setTemplateByIndex(3);
        style.styleBorder->width = width;
        style.schemeScale = scale;
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        style.drawBorder(&painter, QRect(QPoint(10, 20), QPoint(49, 69)));
        QCOMPARE(dev.calls().size(), 1);
        const RecordedCall& c = dev.calls().first();
        QCOMPARE(c.pen.width(), penWidth);
        QVERIFY(c.pen.isCosmetic());
        QCOMPARE(c.pen.style(), Qt::DashLine);
        QCOMPARE(c.pen.joinStyle(), Qt::MiterJoin);
        QCOMPARE(c.brush.style(), Qt::NoBrush);
        // The far edges move in by half the unscaled width, whatever the pen width is: for width 5
        // the rectangle ends at (47, 67) even though the pen is 2. The top left corner stays put.
        QCOMPARE(c.rects.value(0), QRect(QPoint(10, 20), QPoint(49 - width / 2, 69 - width / 2)));
    }

    // A style with a fill, an outline and a figure paints them in that
    // order, each over the one before.
    void partsInOrder_data()
    {
        QTest::addColumn<bool>("withFigure");
        QTest::addColumn<QString>("calls");
        QTest::addRow("fill, then outline") << false << "F 0,0 30x30; R 0,0 30x30";
        QTest::addRow("fill, outline, then figure") << true << "F 0,0 30x30; R 0,0 30x30; R 10,10 10x10";
    }
    void partsInOrder()
    {
        QFETCH(bool, withFigure);
        QFETCH(QString, calls);
        CSchStyle style(nullptr);
        style.styleBackground->setTemplateByIndex(2);
        style.styleBorder->setTemplateByIndex(3);
        if (withFigure)
            setFigure(&style, 4, 49);
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        const QRect rect(QPoint(0, 0), QPoint(29, 29));
        // The two rows use different entry points, drawBkgBorder() and draw(), and the order of
        // fill and outline must be the same in both.
        if (withFigure)
            style.draw(&painter, rect, qRgb(200, 0, 0));
        else
            style.drawBkgBorder(&painter, rect);
        QCOMPARE(describe(dev), calls);
        const QVector<RecordedCall>& c = dev.calls();
        QVERIFY(c.size() >= 2);
        QCOMPARE(c.at(0).pen.style(), Qt::NoPen);
        // Outline and square both read "R" in the text, so the dashed pen is what proves that the
        // second call is the outline and not the figure.
        QCOMPARE(c.at(1).pen.style(), Qt::DashLine);
        QCOMPARE(c.at(1).brush.style(), Qt::NoBrush);
    }

    void outlineTransparentPhase()
    {
        CSchStyle style(nullptr);
        CSchStyleBorder* b = style.styleBorder;
        b->setTemplateByIndex(2);
        b->setAnimationByIndex(3);
        b->setColorBlinking(QColor(0, 0, 200));
        style.styleBackground->setTemplateByIndex(5);
        style.styleBackground->setAnimationByIndex(2);
        style.setStaticBlinking(2);
        RecordingPaintDevice dev;
        QPainter painter(&dev);
        style.drawBorder(&painter, QRect(0, 0, 20, 20));
        // Unlike a figure, an outline in its invisible phase still issues its call, just with a
        // fully transparent pen.
        QCOMPARE(dev.calls().value(0).pen.color(), QColor(0, 0, 0, 0));
        dev.reset();
        const QPolygonF polygon({{0, 0}, {10, 0}, {10, 10}});
        // The same state gives a visible result here: the segment's lines take the blinking colour
        // where drawBorder() took the transparent one.
        style.drawLineSegment(&painter, polygon, QLineF(0, 0, 10, 0), QLineF(0, 10, 10, 10));
        QCOMPARE(dev.calls().size(), 3);
        const RecordedCall& fill = dev.calls().at(0);
        QCOMPARE(fill.kind, RecordedCall::Polygon);
        QCOMPARE(fill.mode, QPaintEngine::WindingMode);
        QCOMPARE(fill.pen.style(), Qt::NoPen);
        // Fill type 5 is the horizontal hatch. The white comes from the default blinking colour,
        // as none was set.
        QCOMPARE(fill.brush, QBrush(QColor(255, 255, 255), Qt::HorPattern));
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(dev.calls().at(i).pen.color(), QColor(0, 0, 200));
            QVERIFY(dev.calls().at(i).pen.isCosmetic());
            QCOMPARE(dev.calls().at(i).pen.width(), 1);
        }
        // The first entry is the fill polygon, already checked field by field, so it is cut off
        // and the two edge lines remain. Their "Lf" shows that they go out as floating lines.
        QCOMPARE(describe(dev).section("; ", 1), QStringLiteral("Lf 0,0 10,0; Lf 0,10 10,10"));
    }

    void fillPixels_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QColor>("expected");
        // With an invalid background colour the correction still runs and moves the dark grey
        // towards light. The next row has the same colours in phase 2, where the result must be
        // the input, so the correction belongs to the static colour.
        QTest::addRow("dark on unset background lightened") << QColor(20, 20, 20) << QColor() << 1 << QColor(96, 96, 96);
        QTest::addRow("blinking colour not corrected") << QColor(20, 20, 20) << QColor() << 2 << QColor(20, 20, 20);
        QTest::addRow("red on white stays") << QColor(200, 30, 30) << QColor(Qt::white) << 1 << QColor(200, 30, 30);
        QTest::addRow("near white on white darkened") << QColor(250, 250, 250) << QColor(Qt::white) << 1
                                                      << QColor(178, 178, 178);
    }
    void fillPixels()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(int, phase);
        QFETCH(QColor, expected);
        CSchStyle style(nullptr);
        style.schemeBkgColor = background;
        CSchStyleBackground* fill = style.styleBackground;
        fill->setTemplateByIndex(2);
        fill->setAnimationByIndex(2);
        // Both phases get the same colour, so a difference between the rows can come from the
        // correction alone.
        fill->setColorStatic(colour);
        fill->setColorBlinking(colour);
        style.setStaticBlinking(phase);
        QImage image = blankImage(20, 20);
        QPainter painter(&image);
        style.drawBkg(&painter, QRect(2, 2, 10, 10));
        painter.end();
        QCOMPARE(pixel(image, 5, 5), expected);
        // The fill covers 2 to 11 in both directions. (15, 15) lies outside and must still be
        // transparent, which catches a fill that ignores its rectangle.
        QCOMPARE(pixel(image, 15, 15).alpha(), 0);
    }

    void blinkingColoursPixels()
    {
        CSchStyle style(nullptr);
        style.schemeBkgColor = Qt::white;
        style.styleBorder->setTemplateByIndex(2);
        style.styleBorder->setAnimationByIndex(2);
        style.styleBorder->setColorStatic(QColor(200, 0, 0));
        style.styleBorder->setColorBlinking(QColor(0, 0, 200));
        style.styleFigure->setTemplateByIndex(4);
        style.styleFigure->setAnimationByIndex(2);
        style.styleFigure->setColorBkgStatic(QColor(0, 150, 0));
        style.styleFigure->setColorBkgBlinking(QColor(150, 150, 0));
        const QRect rect(0, 0, 60, 60);
        for (int phase = 1; phase <= 2; ++phase) {
            style.setStaticBlinking(phase);
            QImage image = blankImage(60, 60);
            QPainter painter(&image);
            style.draw(&painter, rect, qRgb(0, 0, 0));
            painter.end();
            // (0, 30) lies on the outline's left edge and (10, 10) inside the square, whose side
            // is 60 / 3 = 20. One picture thus checks the phase colours of both parts.
            QCOMPARE(pixel(image, 0, 30), phase == 1 ? QColor(200, 0, 0) : QColor(0, 0, 200));
            QCOMPARE(pixel(image, 10, 10), phase == 1 ? QColor(0, 150, 0) : QColor(150, 150, 0));
        }
        // The invisible phase of an outline strokes nothing visible.
        style.styleBorder->setAnimationByIndex(3);
        style.setStaticBlinking(2);
        // A new transparent image is used, since the last one already has an outline at the tested
        // pixel.
        QImage image = blankImage(60, 60);
        QPainter painter(&image);
        style.drawBorder(&painter, rect);
        painter.end();
        QCOMPARE(pixel(image, 0, 30).alpha(), 0);
    }

    void figureContrastPixels()
    {
        CSchStyle style(nullptr);
        // At the centre of 60 x 60 the square of 20 starts at 20, so (20, 30) hits its one pixel
        // outline and (30, 30) its fill.
        setFigure(&style, 4, 49);
        style.styleFigure->borderWidth = 1;
        style.styleFigure->setColorBorderStatic(QColor(250, 250, 250));
        style.styleFigure->setColorBkgStatic(QColor(20, 20, 20));
        style.schemeBkgColor = QColor(255, 255, 255);
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        style.draw(&painter, QRect(0, 0, 60, 60), 0);
        painter.end();
        // Near-white outline on white: darker form 3 (value / 3); the dark fill is not similar and stays.
        QCOMPARE(pixel(image, 20, 30), QColor(83, 83, 83));
        QCOMPARE(pixel(image, 30, 30), QColor(20, 20, 20));
    }

    void updateRect_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QRectF>("rect");
        // Equal to the starting value in the body, so these rows demand that the output was not
        // written.
        const QRectF untouched(-1, -1, -1, -1);
        // False does not mean that nothing was written: for the square the whole rectangle is
        // stored. A caller has to tell this from the rows below, where false leaves the value
        // alone.
        QTest::addRow("square") << 4 << 41 << 1.0f << false << QRectF(0, 0, 30, 30);
        QTest::addRow("cross at 1") << 7 << 41 << 1.0f << true << QRectF(2, 2, 10, 10);
        // The result is the same as at scale 1, so the rectangle does not shrink in step with the
        // scale over the whole range; by 0.5 the side is down to 5.
        QTest::addRow("cross at 0.8f") << 7 << 41 << 0.8f << true << QRectF(2, 2, 10, 10);
        QTest::addRow("cross at 0.5") << 7 << 49 << 0.5f << true << QRectF(15, 15, 5, 5);
        QTest::addRow("cross at 0.3") << 7 << 49 << 0.3f << true << QRectF(17, 17, 2, 2);
        // Zero, negative and NaN scales are turned down before the output is touched, for the
        // cross and, at zero, for the square as well.
        QTest::addRow("cross at 0") << 7 << 49 << 0.0f << false << untouched;
        QTest::addRow("cross below 0") << 7 << 49 << -2.0f << false << untouched;
        QTest::addRow("cross at NaN") << 7 << 49 << std::nanf("") << false << untouched;
        QTest::addRow("square at 0") << 4 << 49 << 0.0f << false << untouched;
        QTest::addRow("no figure") << 1 << 41 << 1.0f << false << untouched;
    }
    void updateRect()
    {
        QFETCH(int, figure);
        QFETCH(int, alignment);
        QFETCH(float, scale);
        QFETCH(bool, result);
        QFETCH(QRectF, rect);
        CSchStyle style(nullptr);
        setFigure(&style, figure, alignment);
        QRectF got(-1, -1, -1, -1);
        QCOMPARE(style.styleFigure->calcUpdateRect(QRect(QPoint(0, 0), QPoint(29, 29)), 0, scale, &got), result);
        QCOMPARE(got, rect);
        // The output pointer is optional. A null one has to be accepted at the same scales,
        // including those that are turned down.
        style.styleFigure->calcUpdateRect(QRect(0, 0, 30, 30), 0, scale, nullptr);
    }

    void sizes()
    {
        CSchStyle style(nullptr);
        CSchStyleFigure* f = style.styleFigure;
        f->sizeAbsolute = -1;
        f->sizeWidth = 0;
        f->setTemplateByIndex(2);
        // With a fixed size of 0 the triangle may vanish, while the circle below is held at a
        // minimum of 1.
        QCOMPARE(style.getFigureSize(QSizeF(30, 30)), 0.0f);
        f->setTemplateByIndex(3);
        QCOMPARE(style.getFigureSize(QSizeF(30, 30)), 1.0f);
        f->sizeAbsolute = 0;
        // The smaller side counts: 30 / 3 = 10, not 90 / 3.
        QCOMPARE(style.getFigureSize(QSizeF(30, 90)), 10.0f);
        f->setTemplateByIndex(5);
        // An empty rectangle shows the same two minimums in the helpers: 0 for triangle and
        // corner, 1 for the diameter.
        QCOMPARE(f->calcTriangleCornerSize(QSizeF(0, 9)), 0.0f);
        QCOMPARE(f->calcDiameter(QSizeF(0, 9)), 1.0f);
        f->setTemplateByIndex(9);
        // Nothing has been drawn yet, so the figure still has the default font and its size is
        // reported. The fitted size appears after a drawing, as figurePainterState() checks with
        // 13.
        QCOMPARE(style.getFigureSize(QSizeF(30, 30)), float(QFont().pointSize()));
    }

    void hostileValuesStayBounded()
    {
        // Values a file may hold unclamped: drawing and geometry must not overflow.
        CSchStyle style(nullptr);
        style.schemeBkgColor = Qt::white;
        CSchStyleFigure* f = style.styleFigure;
        f->sizeAbsolute = -1;
        // The fields are written directly so that the extreme values reach the drawing code as
        // they are. INT_MIN is included because its absolute value does not fit an int.
        f->sizeWidth = INT_MAX;
        f->shift = INT_MIN;
        f->borderWidth = INT_MAX;
        style.styleBorder->setTemplateByIndex(2);
        style.styleBorder->width = INT_MIN;
        style.setScaleBlinkingStatus(true);
        // An infinite factor turns into infinity or NaN once multiplied, and converting either to
        // int is undefined, so it has to be bounded first.
        style.setBlinkingScale(std::numeric_limits<float>::infinity());
        QImage image = blankImage(16, 16);
        QPainter painter(&image);
        for (int figure = 2; figure <= 11; ++figure) {
            for (int alignment = 41; alignment <= 50; ++alignment) {
                // Set again in each round because the loops share one style, together with the
                // animation and the phase that bring the blink factor into play.
                setFigure(&style, figure, alignment);
                f->setAnimationByIndex(2);
                style.setStaticBlinking(2);
                // Both corners fit an int, but right - left + 1 is 2147483648, one more than an
                // int can hold.
                style.draw(&painter, QRect(QPoint(INT_MIN / 2, INT_MIN / 2), QPoint(INT_MAX / 2, INT_MAX / 2)), 0);
                style.drawFigure(&painter, QRect(0, 0, 16, 16), Qt::red, 90, true);
                QRectF r;
                f->calcUpdateRect(QRect(0, 0, 16, 16), 0, 1e-30f, &r);
                // The tiny scale tries a division by almost zero. Only finiteness is asked for,
                // and the default rectangle of zeros passes too if the call writes nothing. For
                // the drawing calls the test is that they return.
                QVERIFY(std::isfinite(r.x()) && std::isfinite(r.width()));
            }
        }
    }

    // Renders every figure at every alignment in both phases for a look.
    void contactSheet()
    {
        const QString out = qEnvironmentVariable("OBJSTYLES_SHEET");
        // Without the variable the test is skipped and not passed, so an ordinary run writes no
        // file.
        if (out.isEmpty())
            QSKIP("set OBJSTYLES_SHEET to a PNG path to render the sheet");
        const int cell = 64;
        // Ten columns for alignments 41 to 50 and twenty rows: ten figures in phase 1, then the
        // same ten in phase 2.
        QImage sheet(cell * 10, cell * 20, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int phase = 1; phase <= 2; ++phase) {
            for (int figure = 2; figure <= 11; ++figure) {
                for (int a = 41; a <= 50; ++a) {
                    // A style of its own for each cell keeps the settings of one from showing in
                    // the next.
                    CSchStyle style(nullptr);
                    style.schemeBkgColor = Qt::white;
                    style.styleBackground->setTemplateByIndex(figure + 1);
                    style.styleBackground->setColorStatic(QColor(180, 200, 255));
                    // The remainder cycles through line types 2 to 6, so the five outlines appear
                    // down the rows, as the fill types change with figure + 1.
                    style.styleBorder->setTemplateByIndex(2 + figure % 5);
                    style.styleBorder->setColorStatic(QColor(0, 0, 0));
                    style.styleBorder->setWidth(2);
                    setFigure(&style, figure, a);
                    style.styleFigure->setAnimationByIndex(2);
                    style.styleFigure->shift = 2;
                    style.styleFigure->setColorBorderStatic(QColor(200, 0, 0));
                    style.styleFigure->setColorBkgStatic(QColor(255, 200, 0));
                    style.styleFigure->setColorBkgBlinking(QColor(0, 160, 0));
                    style.setScaleBlinkingStatus(true);
                    style.setStaticBlinking(phase);
                    // Figure 2 in phase 1 gets row 0 and figure 11 in phase 2 gets 10 + 11 - 2 =
                    // 19, the last row.
                    const int row = (phase - 1) * 10 + figure - 2;
                    // A margin of 4 leaves 56 of the 64 pixels, so neighbouring outlines do not
                    // touch.
                    const QRect rect((a - 41) * cell + 4, row * cell + 4, cell - 8, cell - 8);
                    style.draw(&painter, rect, qRgb(0, 0, 255));
                }
            }
        }
        // The painter is ended before saving so that its drawing on the image is finished.
        painter.end();
        QVERIFY(sheet.save(out));
    }
};

// The macro sets up a GUI application when Qt Gui is in use, which QFont and the drawing of text
// need. The moc output must follow the class it describes.
QTEST_MAIN(TestStyleDrawing)
#include "tst_styledrawing.moc"
