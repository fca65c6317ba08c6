/*
 * Tests the polyline and polygon primitives, which read the same point list but draw it
 * differently. A primitive is read from XML, placed in a 20 x 10 element box, scaled, coloured and
 * painted on a recorder or an image. The polyline comes out as separate integer segments, whereas
 * the polygon gives up to two floating-point calls, a closed fill and then an open outline. Point
 * counts, segment lists and scaled points are derived from the list and must stay in step with it
 * through reading, copying and clearing.
 */
#include "ctarvekprimpolygon.h"
#include "ctarvekprimpolyline.h"
#include "primtestutil.h"
#include "recordingpaintdevice.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Needed for PrimReader to be a table column; it has to stand at global scope and before the first
// addColumn or QFETCH of that type.
Q_DECLARE_METATYPE(PrimReader)

namespace {

// Sets the element box before the scale, since turned points are placed from the scaled box.
// updateColor comes last and leaves hidden polygon parts hidden, so the rows with stroke none
// still test what the file said.
template <class Prim>
std::unique_ptr<Prim> preparedPrim(const QString& xml, float scale = 1.0f, int rotation = 0)
{
    std::unique_ptr<Prim> prim = readPrim<Prim>(xml, PrimReader::Dom);
    prim->setElementSize(20.0f, 10.0f);
    prim->setScale(scale, rotation);
    prim->updateColor();
    return prim;
}

// Paints on the recorder; a primitive that fills at an opacity must hand the painter back at 1.0.
template <class Prim>
void record(Prim* prim, RecordingPaintDevice* dev)
{
    // The painter is local, so it ends on return and the caller reads a finished recording.
    QPainter p(dev);
    prim->draw(&p);
    // QCOMPARE returns from this helper only. A mismatch marks the test as failed, but the calling
    // test goes on with its next line.
    QCOMPARE(p.opacity(), 1.0);
}

} // namespace

// The slots keep no common state; each builds its own primitives and devices.
class TestPrimPoly : public QObject
{
    Q_OBJECT

private slots:
    void readPoints_data();
    void readPoints();
    void hugePointList();
    void polylineDrawsSeparateTruncatedSegments();
    void polylineScaleAndMirror();
    void polygonFillAndOutline_data();
    void polygonFillAndOutline();
    void polygonKeepsFractionsAndTurns();
    void polygonCustomElementShowsBoth();
    void polygonPixels();
    void copyOnlyFromSameClass();
    void nonFinitePointsDoNotCrash();
};

// Only blanks separate pairs, and empty pieces between blanks are dropped. A piece counts as a
// point when it splits at commas into exactly two parts; a part that is no number reads as 0, so a
// bare comma is the point (0, 0). With a tab, "1,2 tab 3,4" stays one piece with three parts and
// is skipped, leaving 5,6.
void TestPrimPoly::readPoints_data()
{
    QTest::addColumn<PrimReader>("reader");
    QTest::addColumn<QString>("attr");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("count");

    // Tab and line break are written as character references because an XML parser turns the
    // literal characters inside an attribute into blanks, which would separate the pairs after
    // all.
    const struct {
        const char* name;
        const char* attr;
        const char* written;
        int count;
    } rows[] = {
        {"absent", "", "", 0},
        {"empty", "points=\"\"", "", 0},
        {"one point", "points=\"1,2.5\"", "1.00,2.50", 1},
        {"two blanks between pairs", "points=\"1,2  3,4\"", "1.00,2.00 3.00,4.00", 2},
        {"leading and trailing blanks", "points=\" 1,2 3,4 \"", "1.00,2.00 3.00,4.00", 2},
        {"tab does not separate", "points=\"1,2&#9;3,4 5,6\"", "5.00,6.00", 1},
        {"line break does not separate", "points=\"1,2&#10;3,4 5,6\"", "5.00,6.00", 1},
        {"three pieces skipped", "points=\"1,2,3 4,5\"", "4.00,5.00", 1},
        {"no comma skipped", "points=\"7 4,5\"", "4.00,5.00", 1},
        {"not a number reads 0", "points=\"a,5\"", "0.00,5.00", 1},
        {"bare comma", "points=\",\"", "0.00,0.00", 1},
        {"negative and exponent", "points=\"-1.5,2e1\"", "-1.50,20.00", 1},
    };
    for (const auto& row : rows) {
        for (PrimReader reader : {PrimReader::Dom, PrimReader::Stream}) {
            QTest::addRow("%s %s", row.name, reader == PrimReader::Dom ? "dom" : "stream")
                << reader << QString::fromLatin1(row.attr) << QString::fromLatin1(row.written) << row.count;
        }
    }
}

// Polyline and polygon read and write the same point list.
void TestPrimPoly::readPoints()
{
    QFETCH(PrimReader, reader);
    QFETCH(QString, attr);
    QFETCH(QString, written);
    QFETCH(int, count);

    std::unique_ptr<CTarvekPrimPolyline> polyline =
        readPrim<CTarvekPrimPolyline>(QStringLiteral("<polyline %1/>").arg(attr), reader);
    QCOMPARE(polyline->points.size(), count);
    // lineCount is simply points less one, so an empty list gives -1 while lines has size 0. Loops
    // over segments must cope with that -1.
    QCOMPARE(polyline->lineCount, count - 1);
    QCOMPARE(polyline->lines.size(), qMax(0, count - 1));
    QDomElement e = writePrim(polyline.get());
    QCOMPARE(e.tagName(), QStringLiteral("polyline"));
    // attribute() gives an empty string for a missing attribute too, so this check is what shows
    // that an empty list is still written.
    QVERIFY(e.hasAttribute(QStringLiteral("points")));
    QCOMPARE(e.attribute(QStringLiteral("points")), written);

    std::unique_ptr<CTarvekPrimPolygon> polygon =
        readPrim<CTarvekPrimPolygon>(QStringLiteral("<polygon %1/>").arg(attr), reader);
    QCOMPARE(polygon->pointCount, count);
    // scaledPoints is null exactly when there are no points; code that uses it has to check
    // pointCount or the pointer first.
    QCOMPARE(polygon->scaledPoints == nullptr, count == 0);
    e = writePrim(polygon.get());
    QCOMPARE(e.tagName(), QStringLiteral("polygon"));
    QCOMPARE(e.attribute(QStringLiteral("points")), written);
}

// Feeds 400000 points to fill directly, without an XML parse. The text ends in a blank, which must
// not add a point.
void TestPrimPoly::hugePointList()
{
    const int n = 400000;
    QString text;
    // An entry such as "7,1 " takes 4 characters, so 6 for each leaves room and the string does
    // not grow in the loop.
    text.reserve(n * 6);
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("%1,1 ").arg(i % 10);
    CTarvekPrimPolygon polygon(nullptr, nullptr);
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("polygon"));
    e.setAttribute(QStringLiteral("points"), text);
    polygon.fill(e);
    QCOMPARE(polygon.pointCount, n);
    // The last index is 399999, and 399999 % 10 is 9, so the end of the list has arrived and not
    // just the right count.
    QCOMPARE(polygon.points.last()->x, 9.0f);
}

// Each segment is its own draw call with end points cut toward zero: (10.5, -0.7) becomes (10, 0)
// and (10.99, 8.2) becomes (10, 8). Both segments cut the shared point alike, so they still meet.
void TestPrimPoly::polylineDrawsSeparateTruncatedSegments()
{
    std::unique_ptr<CTarvekPrimPolyline> polyline = preparedPrim<CTarvekPrimPolyline>(
        QStringLiteral("<polyline points=\"0.9,0.9 10.5,-0.7 10.99,8.2\" stroke=\"rgb(0,128,0)\"/>"));
    RecordingPaintDevice dev;
    record(polyline.get(), &dev);
    QCOMPARE(dev.calls().size(), 2);
    QCOMPARE(dev.calls()[0].lines, QVector<QLine>{QLine(0, 0, 10, 0)});
    QCOMPARE(dev.calls()[1].lines, QVector<QLine>{QLine(10, 0, 10, 8)});
    for (const RecordedCall& c : dev.calls()) {
        QVERIFY(c.integer);
        QCOMPARE(c.pen.color(), QColor(0, 128, 0));
        // The polyline's pen has a bevel join, unlike the polygon outline, which uses a miter
        // join.
        QCOMPARE(c.pen.joinStyle(), Qt::BevelJoin);
        QVERIFY(c.pen.isCosmetic());
        QCOMPARE(c.pen.width(), 1);
    }

    // Fewer than two points: no segment, nothing drawn.
    for (const char* points : {"", "3,3"}) {
        std::unique_ptr<CTarvekPrimPolyline> single = preparedPrim<CTarvekPrimPolyline>(
            QStringLiteral("<polyline points=\"%1\" stroke=\"#000000\"/>").arg(QLatin1String(points)));
        RecordingPaintDevice empty;
        record(single.get(), &empty);
        QVERIFY(empty.calls().isEmpty());
    }

    // The polyline has no visibility flag: "none" still draws, in the pen colour.
    std::unique_ptr<CTarvekPrimPolyline> hidden = preparedPrim<CTarvekPrimPolyline>(
        QStringLiteral("<polyline points=\"0,0 5,5\" stroke=\"none\" fill=\"none\"/>"));
    RecordingPaintDevice hiddenDev;
    record(hidden.get(), &hiddenDev);
    QCOMPARE(hiddenDev.calls().size(), 1);
}

// Scaling by 2 turns (1, 1) into (2, 2), and the 90 degree turn puts it at (20 - 2, 2) = (18, 2);
// (5, 1) becomes (10, 2) and then (18, 10).
void TestPrimPoly::polylineScaleAndMirror()
{
    std::unique_ptr<CTarvekPrimPolyline> polyline = preparedPrim<CTarvekPrimPolyline>(
        QStringLiteral("<polyline points=\"1,1 5,1 5,4\" stroke=\"#000000\"/>"), 2.0f, 90);
    // Scaled box 40 x 20; 90 degrees maps (x, y) to (20 - y, x).
    QCOMPARE(QLineF(polyline->lines[0]->x1, polyline->lines[0]->y1, polyline->lines[0]->x2, polyline->lines[0]->y2),
             QLineF(18, 2, 18, 10));
    QVERIFY(!polyline->lines[0]->oblique);
    QCOMPARE(polyline->penWidth, 2.0f);

    polyline->setXMirror();
    // The new scaled values start from the stored points and not from the previous result, so
    // nothing of the earlier scale 2 and 90 degrees is left.
    polyline->setScale(1.0f, 0);
    QCOMPARE(QLineF(polyline->lines[1]->x1, polyline->lines[1]->y1, polyline->lines[1]->x2, polyline->lines[1]->y2),
             QLineF(15, 1, 15, 4));
    // The mirror changes the stored points themselves, so it is written out as well: x 1 and 5
    // become 20 - 1 = 19 and 20 - 5 = 15.
    QCOMPARE(writePrim(polyline.get()).attribute(QStringLiteral("points")),
             QStringLiteral("19.00,1.00 15.00,1.00 15.00,4.00"));
}

// Fill and stroke are hidden independently, by none or transparent in lower case only. A missing
// attribute leaves its part visible, unlike the line primitive, which stays hidden after reading
// without a stroke.
void TestPrimPoly::polygonFillAndOutline_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<qreal>("fillOpacity");

    QTest::addRow("fill and stroke") << QStringLiteral("fill=\"rgb(255,0,0)\" stroke=\"rgb(0,0,255)\"") << true << true << 1.0;
    QTest::addRow("no attributes") << QString() << true << true << 1.0;
    QTest::addRow("stroke none") << QStringLiteral("fill=\"rgb(255,0,0)\" stroke=\"none\"") << true << false << 1.0;
    QTest::addRow("fill none, no stroke") << QStringLiteral("fill=\"none\"") << false << true << 1.0;
    QTest::addRow("both hidden") << QStringLiteral("fill=\"transparent\" stroke=\"none\"") << false << false << 1.0;
    QTest::addRow("capitals are visible") << QStringLiteral("fill=\"None\" stroke=\"Transparent\"") << true << true << 1.0;
    QTest::addRow("half opacity") << QStringLiteral("fill=\"rgb(255,0,0)\" opacity=\"0.5\"") << true << true << 0.5;
}

void TestPrimPoly::polygonFillAndOutline()
{
    QFETCH(QString, attrs);
    QFETCH(bool, filled);
    QFETCH(bool, outlined);
    QFETCH(qreal, fillOpacity);

    std::unique_ptr<CTarvekPrimPolygon> polygon = preparedPrim<CTarvekPrimPolygon>(
        QStringLiteral("<polygon points=\"0,0 10,0 10,10\" %1/>").arg(attrs));
    RecordingPaintDevice dev;
    record(polygon.get(), &dev);
    // The bools count as 0 or 1, so this is the exact number of calls expected. It also keeps the
    // indexes below in range, as a mismatch ends the test here.
    QCOMPARE(dev.calls().size(), int(filled) + int(outlined));

    // The fill is recorded before the outline. Without a fill the outline moves up to index 0,
    // hence a running index.
    int next = 0;
    if (filled) {
        const RecordedCall& fill = dev.calls()[next++];
        QCOMPARE(fill.kind, RecordedCall::Polygon);
        QCOMPARE(fill.mode, QPaintEngine::WindingMode);
        QCOMPARE(fill.pointsF, QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}));
        QCOMPARE(fill.brush.style(), Qt::SolidPattern);
        QCOMPARE(fill.brush.color(), polygon->brushColor);
        // Width 0 is a one pixel cosmetic pen in Qt and not a missing one, so the fill call also
        // draws a thin black border, closing edge included.
        QCOMPARE(fill.pen.width(), 0);
        QCOMPARE(fill.pen.color(), QColor(Qt::black));
        // The opacity applies to the fill alone; the outline below must be back at 1.0 even in the
        // half opacity row.
        QCOMPARE(fill.opacity, fillOpacity);
    }
    if (outlined) {
        const RecordedCall& outline = dev.calls()[next++];
        QCOMPARE(outline.kind, RecordedCall::Polygon);
        QCOMPARE(outline.mode, QPaintEngine::PolylineMode);
        QCOMPARE(outline.pointsF.size(), 3); // open: not joined back to the first point
        QCOMPARE(outline.pen.color(), polygon->penColor);
        QCOMPARE(outline.pen.joinStyle(), Qt::MiterJoin);
        QVERIFY(outline.pen.isCosmetic());
        QCOMPARE(outline.opacity, 1.0);
    }
}

// The polygon is not cut to whole pixels. (0.25, 0.5) scales to (0.5, 1) and turns to (39.5, 19),
// and (4.75, 3.3) scales to (9.5, 6.6) and turns to (30.5, 13.4).
void TestPrimPoly::polygonKeepsFractionsAndTurns()
{
    std::unique_ptr<CTarvekPrimPolygon> polygon = preparedPrim<CTarvekPrimPolygon>(
        QStringLiteral("<polygon points=\"0.25,0.5 4.75,0.5 4.75,3.3\" fill=\"#ff0000\"/>"), 2.0f, 180);
    // Scaled box 40 x 20; 180 degrees maps (x, y) to (40 - x, 20 - y).
    const QPolygonF expected({QPointF(39.5, 19.0), QPointF(30.5, 19.0), QPointF(30.5, 20.0 - 6.6f)});
    RecordingPaintDevice dev;
    record(polygon.get(), &dev);
    QCOMPARE(dev.calls().size(), 2);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(QLineF(dev.calls()[0].pointsF[i], expected[i]).length() < 1e-5, qPrintable(dev.dump()));
    QVERIFY(!dev.calls()[0].integer);

    polygon->setXMirror();
    polygon->setScale(1.0f, 0);
    // Mirrored in the unscaled box: 20 - 0.25 = 19.75, with y unchanged.
    QCOMPARE(polygon->scaledPoints[0], QPointF(19.75, 0.5));
}

// updateColor, run by preparedPrim, respects the hidden parts, while updateColor_CustomElement
// turns both fill and outline on again, whatever the file said.
void TestPrimPoly::polygonCustomElementShowsBoth()
{
    std::unique_ptr<CTarvekPrimPolygon> polygon = preparedPrim<CTarvekPrimPolygon>(
        QStringLiteral("<polygon points=\"0,0 10,0 10,10\" fill=\"none\" stroke=\"none\"/>"));
    RecordingPaintDevice before;
    record(polygon.get(), &before);
    QVERIFY(before.calls().isEmpty());
    polygon->updateColor_CustomElement();
    RecordingPaintDevice after;
    record(polygon.get(), &after);
    QCOMPARE(after.calls().size(), 2);
}

// The fill outlines its own closing edge in black; the stroke colour runs open.
void TestPrimPoly::polygonPixels()
{
    // At scale 1 the triangle reaches y 18, below the 10 high element box. The box serves turning
    // and mirroring but does not clip, so the pixels further down are painted.
    std::unique_ptr<CTarvekPrimPolygon> polygon = preparedPrim<CTarvekPrimPolygon>(
        QStringLiteral("<polygon points=\"2,2 18,2 18,18\" fill=\"rgb(255,255,0)\" stroke=\"rgb(0,0,255)\"/>"));
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    polygon->draw(&p);
    p.end();
    // The checks read the image in memory, so they hold whether or not this file gets written.
    img.save(QStringLiteral("/tmp/tarvek-polygon.png"));

    QCOMPARE(img.pixel(15, 6), qRgb(255, 255, 0)); // inside
    // The fill's black border runs along this edge too; blue here shows that the outline is
    // painted over it.
    QCOMPARE(img.pixel(10, 2), qRgb(0, 0, 255));   // top edge in the stroke colour
    QCOMPARE(img.pixel(18, 10), qRgb(0, 0, 255));  // right edge
    QCOMPARE(img.pixel(10, 10), qRgb(0, 0, 0));    // closing edge only from the fill's black pen
    // Below the diagonal from (2, 2) to (18, 18), so outside the triangle.
    QCOMPARE(img.pixel(4, 14), qRgb(255, 255, 255));
}

// Null and a primitive of the other class are ignored, although both classes hold point lists. A
// copy must take the visibility flags and the stroke text along with the points.
void TestPrimPoly::copyOnlyFromSameClass()
{
    std::unique_ptr<CTarvekPrimPolygon> polygon = readPrim<CTarvekPrimPolygon>(
        QStringLiteral("<polygon points=\"1,2 3,4 5,6\" fill=\"none\" stroke=\"#00ff00\"/>"), PrimReader::Dom);
    std::unique_ptr<CTarvekPrimPolyline> polyline = readPrim<CTarvekPrimPolyline>(
        QStringLiteral("<polyline points=\"1,2 3,4 5,6\" stroke=\"#00ff00\"/>"), PrimReader::Dom);

    CTarvekPrimPolygon polygonCopy(nullptr, nullptr);
    polygonCopy.copyFromPrim(nullptr);
    polygonCopy.copyFromPrim(polyline.get());
    QCOMPARE(polygonCopy.pointCount, 0);
    polygonCopy.copyFromPrim(polygon.get());
    QCOMPARE(polygonCopy.pointCount, 3);
    QVERIFY(!polygonCopy.fillVisible);
    QVERIFY(polygonCopy.strokeVisible);
    // setScale has not run on either polygon, yet the copy already has scaled points, equal to the
    // stored ones.
    QCOMPARE(polygonCopy.scaledPoints[2], QPointF(5, 6));
    QCOMPARE(polygonCopy.colorProps.strokeText, QStringLiteral("#00ff00"));
    // Copying onto itself must keep the points; clearing the target before reading the source
    // would leave none.
    polygonCopy.copyFromPrim(&polygonCopy);
    QCOMPARE(polygonCopy.pointCount, 3);

    CTarvekPrimPolyline polylineCopy(nullptr, nullptr);
    polylineCopy.copyFromPrim(polygon.get());
    QCOMPARE(polylineCopy.points.size(), 0);
    polylineCopy.copyFromPrim(polyline.get());
    QCOMPARE(polylineCopy.lineCount, 2);
    QCOMPARE(polylineCopy.lines.size(), 2);
    // Segment 1 joins points 1 and 2, so its end is x 5 from the last pair.
    QCOMPARE(polylineCopy.lines[1]->x2, 5.0f);

    polylineCopy.clear();
    // clear sets the count to 0, whereas reading an empty list gives -1; both mean no segments.
    QCOMPARE(polylineCopy.lineCount, 0);
    QVERIFY(polylineCopy.lines.isEmpty() && polylineCopy.points.isEmpty());
    polygonCopy.clear();
    QCOMPARE(polygonCopy.pointCount, 0);
    QVERIFY(!polygonCopy.scaledPoints);
    // A cleared polygon has both parts visible by flag or not, but no scaled points, so draw must
    // return without a call.
    RecordingPaintDevice dev;
    record(&polygonCopy, &dev);
    QVERIFY(dev.calls().isEmpty());
}

// Passes when both draws return. 1e38 is finite when read but overflows a float once multiplied by
// 1e30, and even 3 becomes 3e30, far outside the int range that the polyline's end points need.
void TestPrimPoly::nonFinitePointsDoNotCrash()
{
    const QString xml = QStringLiteral("<%1 points=\"nan,nan inf,1 1e38,-1e38 -inf,5 3,3\"/>");
    // 30 degrees is no quarter turn, so the points go through the oblique case too.
    std::unique_ptr<CTarvekPrimPolygon> polygon = preparedPrim<CTarvekPrimPolygon>(xml.arg(QLatin1String("polygon")), 1e30f, 30);
    std::unique_ptr<CTarvekPrimPolyline> polyline = preparedPrim<CTarvekPrimPolyline>(xml.arg(QLatin1String("polyline")), 1e30f, 30);
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    polygon->draw(&p);
    polyline->draw(&p);
}

// The test class lives in this .cpp, so the moc output for its Q_OBJECT is included below the
// class.
QTEST_MAIN(TestPrimPoly)
#include "tst_primpoly.moc"
