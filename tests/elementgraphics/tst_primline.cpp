/*
 * Tests the line and arrow primitives from XML text to pixels. Typically a test reads a primitive
 * from a short XML string, gives it a 20 x 10 element box and a scale, paints it, and compares
 * fields, recorded paint calls or image pixels. QtTest runs a slot ending in _data before its
 * namesake and repeats the namesake for each row, so column names and types must match the QFETCH
 * lines. Stored coordinates, scaled coordinates and pen width are separate state: a mirror changes
 * the first at once but reaches the second only at the next setScale.
 */
#include "ctarvekprimline.h"
#include "ctarvekprimlinearrow.h"
#include "primtestutil.h"
#include "recordingpaintdevice.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

// QtTest keeps table values by meta type, so the enum has to be declared before addColumn and
// QFETCH use it. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(PrimReader)

namespace {

// Reads a primitive and runs the set-up calls in order: element box, scale with rotation, then
// colour. The box comes before setScale because a turned line is placed from the scaled box: at
// scale 2 and 180 degrees, x 1 lands at 40 - 2 = 38. Pass recolour as false to look at the state
// that reading alone leaves.
template <class Prim>
std::unique_ptr<Prim> preparedPrim(const QString& xml, float scale = 1.0f, int rotation = 0,
                                   PrimReader reader = PrimReader::Dom, bool recolour = true)
{
    std::unique_ptr<Prim> prim = readPrim<Prim>(xml, reader);
    prim->setElementSize(20.0f, 10.0f);
    prim->setScale(scale, rotation);
    if (recolour)
        prim->updateColor();
    return prim;
}

// Values streamed into a row fill the columns in the order the columns were added. Call this
// before adding other columns, since the rows begin with the reader.
void addReaders()
{
    QTest::addColumn<PrimReader>("reader");
}

} // namespace

// The slots share no fields, so one can be added, removed or run alone without touching the rest.
class TestPrimLine : public QObject
{
    Q_OBJECT

private slots:
    void readAndWrite_data();
    void readAndWrite();
    void visibility_data();
    void visibility();
    void drawsTruncatedGeometry_data();
    void drawsTruncatedGeometry();
    void scaledGeometry_data();
    void scaledGeometry();
    void mirrorWaitsForScale();
    void strokeWidthSetters();
    void copyOnlyFromSameClass();
    void arrowHead_data();
    void arrowHead();
    void arrowPixels();
    void nonFiniteCoordinatesDoNotCrash();
};

// Written numbers have two decimals, so -3.126 comes back as -3.13. Text that is no number, an
// empty value and a missing attribute all give 0.00, while blanks around a number are ignored and
// 1e1 reads as 10.
void TestPrimLine::readAndWrite_data()
{
    addReaders();
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("written"); // x1, y1, x2, y2

    const struct {
        const char* name;
        const char* xml;
        QStringList written;
    } rows[] = {
        {"plain", "<line x1=\"12.5\" y1=\"2\" x2=\"-3.126\" y2=\"4\"/>", {"12.50", "2.00", "-3.13", "4.00"}},
        {"unparsable and missing", "<line x1=\"abc\" y2=\"7\"/>", {"0.00", "0.00", "0.00", "7.00"}},
        {"blank around numbers", "<line x1=\" 1.5\" y1=\"2 \" x2=\"1e1\" y2=\"\"/>", {"1.50", "2.00", "10.00", "0.00"}},
    };
    // Both readers get the same expected text, so a difference between the DOM and the stream path
    // fails under its own row name, such as "plain stream".
    for (const auto& row : rows) {
        QTest::addRow("%s dom", row.name) << PrimReader::Dom << QString::fromLatin1(row.xml) << row.written;
        QTest::addRow("%s stream", row.name) << PrimReader::Stream << QString::fromLatin1(row.xml) << row.written;
    }
}

// Reads an element, writes it back and compares the text, once as a plain line and once as an
// arrow, because both classes must treat the coordinates alike.
void TestPrimLine::readAndWrite()
{
    QFETCH(PrimReader, reader);
    QFETCH(QString, xml);
    QFETCH(QStringList, written);

    for (int arrow = 0; arrow < 2; ++arrow) {
        // Only the tag differs between the two passes. replace works in place, so it runs on a
        // copy and leaves xml as fetched.
        const QString text = arrow ? QString(xml).replace(QStringLiteral("<line"), QStringLiteral("<line_arrow")) : xml;
        QDomElement e;
        if (arrow)
            e = writePrim(readPrim<CTarvekPrimLineArrow>(text, reader).get());
        else
            e = writePrim(readPrim<CTarvekPrimLine>(text, reader).get());
        QCOMPARE(e.tagName(), arrow ? QStringLiteral("line_arrow") : QStringLiteral("line"));
        QCOMPARE(e.attribute(QStringLiteral("x1")), written[0]);
        QCOMPARE(e.attribute(QStringLiteral("y1")), written[1]);
        QCOMPARE(e.attribute(QStringLiteral("x2")), written[2]);
        QCOMPARE(e.attribute(QStringLiteral("y2")), written[3]);
    }
}

// The hiding words match in lower case only: none and transparent hide the line, but None and
// TRANSPARENT count as a stroke. A missing or empty stroke hides it too.
void TestPrimLine::visibility_data()
{
    addReaders();
    QTest::addColumn<QString>("strokeAttr");
    QTest::addColumn<bool>("visible");

    const struct {
        const char* name;
        const char* attr;
        bool visible;
    } rows[] = {
        {"no stroke", "", false},
        {"empty stroke", "stroke=\"\"", false},
        {"none", "stroke=\"none\"", false},
        {"transparent", "stroke=\"transparent\"", false},
        {"None in capitals", "stroke=\"None\"", true},
        {"TRANSPARENT in capitals", "stroke=\"TRANSPARENT\"", true},
        {"colour", "stroke=\"rgb(255,0,0)\"", true},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s dom", row.name) << PrimReader::Dom << QString::fromLatin1(row.attr) << row.visible;
        QTest::addRow("%s stream", row.name) << PrimReader::Stream << QString::fromLatin1(row.attr) << row.visible;
    }
}

// Hidden after reading unless the file gave a stroke; any recolouring shows it.
void TestPrimLine::visibility()
{
    QFETCH(PrimReader, reader);
    QFETCH(QString, strokeAttr);
    QFETCH(bool, visible);

    // recolour is false here because the first check is about the flag as reading left it.
    std::unique_ptr<CTarvekPrimLine> line = preparedPrim<CTarvekPrimLine>(
        QStringLiteral("<line x1=\"1\" y1=\"1\" x2=\"9\" y2=\"1\" %1/>").arg(strokeAttr), 1.0f, 0, reader, false);
    QCOMPARE(line->visible, visible);
    {
        RecordingPaintDevice dev;
        QPainter p(&dev);
        // A hidden line must record no call at all, rather than a call with a transparent pen.
        line->draw(&p);
        p.end();
        QCOMPARE(dev.callsOf(RecordedCall::Lines).size(), visible ? 1 : 0);
    }
    // The second argument, false, makes the colour unforced. The flag turns true even for stroke
    // none, while the colour itself may be kept.
    line->setColorStroke(QColor(0, 0, 255), false);
    QVERIFY(line->visible);
    RecordingPaintDevice dev;
    QPainter p(&dev);
    line->draw(&p);
    p.end();
    QCOMPARE(dev.callsOf(RecordedCall::Lines).size(), 1);
    // A stroke the file gave stays; an unforced colour only reaches a line without one.
    const QColor expected = line->colorProps.strokeSpecified ? line->colorProps.strokeColor : QColor(0, 0, 255);
    // For example, the row without a stroke is drawn in blue, and the rgb(255,0,0) row stays red.
    QCOMPARE(dev.calls().first().pen.color(), expected);
}

void TestPrimLine::drawsTruncatedGeometry_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QLine>("expected");

    QTest::addRow("fractions cut toward zero") << QStringLiteral("<line x1=\"-0.7\" y1=\"1.9\" x2=\"5.99\" y2=\"-2.5\"/>")
                                               << 1.0f << QLine(0, 1, 5, -2);
    QTest::addRow("scaled then cut") << QStringLiteral("<line x1=\"1.3\" y1=\"1\" x2=\"3\" y2=\"2.2\"/>") << 1.5f
                                     << QLine(1, 1, 4, 3);
    // Converting a float beyond the int range is undefined in C++, so the drawn coordinates are
    // limited to 2^29 = 536870912 in either direction.
    QTest::addRow("huge coordinates clamp") << QStringLiteral("<line x1=\"1e30\" y1=\"-1e30\" x2=\"0\" y2=\"0\"/>")
                                            << 1.0f << QLine(1 << 29, -(1 << 29), 0, 0);
}

void TestPrimLine::drawsTruncatedGeometry()
{
    QFETCH(QString, xml);
    QFETCH(float, scale);
    QFETCH(QLine, expected);

    std::unique_ptr<CTarvekPrimLine> line = preparedPrim<CTarvekPrimLine>(xml, scale);
    // The rows give no stroke, so this unforced colour takes effect and makes the line visible.
    line->setColorStroke(QColor(200, 0, 0), false);
    RecordingPaintDevice dev;
    QPainter p(&dev);
    p.setBrush(Qt::green);
    line->draw(&p);
    p.end();

    // The count is compared first: QCOMPARE leaves the test on a mismatch, so first() is not
    // reached with an empty list.
    QCOMPARE(dev.calls().size(), 1);
    const RecordedCall& c = dev.calls().first();
    QVERIFY(c.integer);
    QCOMPARE(c.lines, QVector<QLine>{expected});
    QCOMPARE(c.pen.style(), Qt::SolidLine);
    QCOMPARE(c.pen.capStyle(), Qt::SquareCap);
    QCOMPARE(c.pen.joinStyle(), Qt::MiterJoin);
    // A cosmetic pen keeps its width under a painter transform. The element's scale is already
    // part of penWidth and must not be applied a second time.
    QVERIFY(c.pen.isCosmetic());
    // penWidth is a float, and the pen takes its whole part only.
    QCOMPARE(c.pen.width(), int(line->penWidth));
    QCOMPARE(c.pen.color(), QColor(200, 0, 0));
    QCOMPARE(c.brush.color(), QColor(Qt::green)); // the line leaves the brush alone
    QVERIFY(!c.antialiased());
}

// Scaling comes first and turns (1, 2) into (2, 4), then the turn places the point in the 40 x 20
// box. 90 degrees maps (x, y) to (20 - y, x), giving (16, 2); 180 maps it to (40 - x, 20 - y),
// giving (38, 16); 270 maps it to (y, 40 - x), giving (4, 38).
void TestPrimLine::scaledGeometry_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QLineF>("expected");
    QTest::addColumn<bool>("oblique");

    // Element box 20 x 10 at scale 2, so the scaled box is 40 x 20.
    QTest::addRow("0") << 0 << QLineF(2, 4, 10, 4) << false;
    QTest::addRow("90") << 90 << QLineF(16, 2, 16, 10) << false;
    QTest::addRow("180") << 180 << QLineF(38, 16, 30, 16) << false;
    QTest::addRow("270") << 270 << QLineF(4, 38, 4, 30) << false;
    // The null QLineF marks a row without expected coordinates; at 45 degrees only the flag and
    // the pen width are checked.
    QTest::addRow("45 is oblique") << 45 << QLineF() << true;
}

void TestPrimLine::scaledGeometry()
{
    QFETCH(int, rotation);
    QFETCH(QLineF, expected);
    QFETCH(bool, oblique);

    std::unique_ptr<CTarvekPrimLine> line = preparedPrim<CTarvekPrimLine>(
        QStringLiteral("<line x1=\"1\" y1=\"2\" x2=\"5\" y2=\"2\" stroke=\"#000000\"/>"), 2.0f, rotation);
    QCOMPARE(line->oblique, oblique);
    if (!expected.isNull())
        QCOMPARE(QLineF(line->sx1, line->sy1, line->sx2, line->sy2), expected);
    // The width follows the scale alone and is the same at each of the angles tested, 45 included.
    QCOMPARE(line->penWidth, 2.0f);
}

// setXMirror replaces a stored x by 20 - x, the element width less x, but leaves the scaled
// coordinates until setScale derives them again. So 1 and 5 become 19 and 15, and a second mirror
// brings 1 and 5 back.
void TestPrimLine::mirrorWaitsForScale()
{
    std::unique_ptr<CTarvekPrimLine> line = preparedPrim<CTarvekPrimLine>(
        QStringLiteral("<line x1=\"1\" y1=\"2\" x2=\"5\" y2=\"3\" stroke=\"#000000\"/>"));
    line->setXMirror();
    QCOMPARE(QLineF(line->sx1, line->sy1, line->sx2, line->sy2), QLineF(1, 2, 5, 3));
    // Scale and rotation are unchanged, yet the call must still recompute; returning early for
    // equal arguments would lose the mirror.
    line->setScale(1.0f, 0);
    QCOMPARE(QLineF(line->sx1, line->sy1, line->sx2, line->sy2), QLineF(19, 2, 15, 3));
    line->setXMirror();
    line->setScale(1.0f, 0);
    QCOMPARE(QLineF(line->sx1, line->sy1, line->sx2, line->sy2), QLineF(1, 2, 5, 3));
}

// Three routes set the pen width, each from a width times the scale of 2. Only setScale rounds:
// 0.4 x 2 = 0.8, plus 0.6 is 1.4, cut to 1. The two setters keep the plain product, 0.8 and 1.25 x
// 2 = 2.5.
void TestPrimLine::strokeWidthSetters()
{
    std::unique_ptr<CTarvekPrimLineArrow> arrow = preparedPrim<CTarvekPrimLineArrow>(
        QStringLiteral("<line_arrow x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" stroke=\"#000000\" stroke-width=\"0.4\"/>"),
        2.0f);
    QCOMPARE(arrow->penWidth, 1.0f); // trunc(0.8 + 0.6)
    arrow->setDefaultStrokeWidth();
    QCOMPARE(arrow->penWidth, 0.8f); // no rounding, no lower limit
    arrow->setBlinkingStrokeWidth(1.25f);
    QCOMPARE(arrow->penWidth, 2.5f);

    RecordingPaintDevice dev;
    QPainter p(&dev);
    arrow->draw(&p);
    p.end();
    const QVector<RecordedCall> lines = dev.callsOf(RecordedCall::Lines);
    const QVector<RecordedCall> heads = dev.callsOf(RecordedCall::Polygon);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(heads.size(), 1);
    // The shaft's pen is cut to 2, while the head is sized from the full 2.5.
    QCOMPARE(lines.first().pen.width(), 2);
    // Side 2 x 2.5: the head's base is 5 long.
    QCOMPARE(QLineF(heads.first().pointsF[1], heads.first().pointsF[2]).length(), 5.0);
}

// copyFromPrim ignores null and a primitive of another class, leaving the target as it was. The
// check works in both directions, line from arrow and arrow from line.
void TestPrimLine::copyOnlyFromSameClass()
{
    // Plain readPrim is used, without scale or colour set-up, so the source keeps the hidden state
    // that stroke none gives it.
    std::unique_ptr<CTarvekPrimLine> source = readPrim<CTarvekPrimLine>(
        QStringLiteral("<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" stroke=\"none\" stroke-width=\"2\"/>"), PrimReader::Dom);
    std::unique_ptr<CTarvekPrimLineArrow> arrowSource = readPrim<CTarvekPrimLineArrow>(
        QStringLiteral("<line_arrow x1=\"7\" y1=\"7\" x2=\"7\" y2=\"7\" stroke=\"#ff0000\"/>"), PrimReader::Dom);

    CTarvekPrimLine copy(nullptr, nullptr);
    copy.copyFromPrim(nullptr);
    copy.copyFromPrim(arrowSource.get());
    // The arrow's coordinates are all 7, so a copy taken by mistake would show here.
    QCOMPARE(copy.x1, 0.0f);
    // A newly constructed line is visible; it is reading an element without a usable stroke that
    // hides it.
    QVERIFY(copy.visible);
    copy.copyFromPrim(source.get());
    QCOMPARE(QLineF(copy.x1, copy.y1, copy.x2, copy.y2), QLineF(1, 2, 3, 4));
    QVERIFY(!copy.visible);
    QCOMPARE(copy.colorProps.strokeText, QStringLiteral("none"));
    QCOMPARE(copy.colorProps.strokeWidth, 2.0f);
    QCOMPARE(copy.penWidth, 0.0f); // set by the owner's next scale call

    CTarvekPrimLineArrow arrowCopy(nullptr, nullptr);
    arrowCopy.copyFromPrim(source.get());
    QCOMPARE(arrowCopy.x1, 0.0f);
}

// The head is an equilateral triangle with its apex at the end point. For side s the corners lie s
// x sqrt(3) / 2 behind the apex and s / 2 to either side: side 4 gives 2 x sqrt(3) and 2. corner1
// is at smaller y when the arrow points to +x, and the pair turns with the direction, so it is at
// larger x when pointing down.
void TestPrimLine::arrowHead_data()
{
    QTest::addColumn<QString>("coords");
    QTest::addColumn<float>("blinkWidth"); // 0 keeps the computed pen width
    QTest::addColumn<QPointF>("corner1");
    QTest::addColumn<QPointF>("corner2");

    const double r3 = std::sqrt(3.0);
    QTest::addRow("pointing +x") << QStringLiteral("x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\"") << 0.0f
                                 << QPointF(10 - 2 * r3, -2) << QPointF(10 - 2 * r3, 2);
    QTest::addRow("zero length points +x") << QStringLiteral("x1=\"5\" y1=\"5\" x2=\"5\" y2=\"5\"") << 0.0f
                                           << QPointF(5 - 2 * r3, 3) << QPointF(5 - 2 * r3, 7);
    QTest::addRow("pointing down") << QStringLiteral("x1=\"0\" y1=\"0\" x2=\"0\" y2=\"10\"") << 0.0f
                                   << QPointF(2, 10 - 2 * r3) << QPointF(-2, 10 - 2 * r3);
    // The side does not grow evenly with the pen. At scale 1 the computed pen gives side 4, pen 2
    // gives 3 x 2 = 6, and pen 3 gives 2 x 3 = 6.
    QTest::addRow("pen 2 gives side 6") << QStringLiteral("x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\"") << 2.0f
                                        << QPointF(10 - 3 * r3, -3) << QPointF(10 - 3 * r3, 3);
    QTest::addRow("pen 3 gives side 6") << QStringLiteral("x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\"") << 3.0f
                                        << QPointF(10 - 3 * r3, -3) << QPointF(10 - 3 * r3, 3);
    // The head keeps the fractions that the shaft loses in its integer end points.
    QTest::addRow("fractions kept") << QStringLiteral("x1=\"0.5\" y1=\"0.5\" x2=\"10.5\" y2=\"0.5\"") << 0.0f
                                    << QPointF(10.5 - 2 * r3, -1.5) << QPointF(10.5 - 2 * r3, 2.5);
}

void TestPrimLine::arrowHead()
{
    QFETCH(QString, coords);
    QFETCH(float, blinkWidth);
    QFETCH(QPointF, corner1);
    QFETCH(QPointF, corner2);

    std::unique_ptr<CTarvekPrimLineArrow> arrow = preparedPrim<CTarvekPrimLineArrow>(
        QStringLiteral("<line_arrow %1 stroke=\"rgb(0,0,255)\"/>").arg(coords));
    if (blinkWidth > 0)
        arrow->setBlinkingStrokeWidth(blinkWidth);
    RecordingPaintDevice dev;
    QPainter p(&dev);
    arrow->draw(&p);
    p.end();

    // The order matters: the shaft is call 0 and the head is call 1, painted over the shaft's end.
    QCOMPARE(dev.calls().size(), 2);
    const RecordedCall& head = dev.calls().at(1);
    QCOMPARE(head.kind, RecordedCall::Polygon);
    QCOMPARE(head.mode, QPaintEngine::OddEvenMode);
    QCOMPARE(head.pointsF.size(), 3);
    QCOMPARE(head.pointsF[0], QPointF(arrow->sx2, arrow->sy2));
    // Corners come from a square root and mixed float and double arithmetic, so they are compared
    // by distance instead of exact equality.
    QVERIFY2(QLineF(head.pointsF[1], corner1).length() < 1e-5, qPrintable(dev.dump()));
    QVERIFY2(QLineF(head.pointsF[2], corner2).length() < 1e-5, qPrintable(dev.dump()));
    QCOMPARE(head.brush.style(), Qt::SolidPattern);
    QCOMPARE(head.brush.color(), QColor(0, 0, 255));
    QCOMPARE(head.pen.color(), QColor(0, 0, 255));
    QCOMPARE(head.pen.style(), Qt::SolidLine);
}

// What a user sees: a blue shaft and a filled head whose apex is the end point.
void TestPrimLine::arrowPixels()
{
    // At scale 2 the shaft runs from (4, 10) to (36, 10), and the image has the size of the scaled
    // box, 40 x 20.
    std::unique_ptr<CTarvekPrimLineArrow> arrow = preparedPrim<CTarvekPrimLineArrow>(
        QStringLiteral("<line_arrow x1=\"2\" y1=\"5\" x2=\"18\" y2=\"5\" stroke=\"rgb(0,0,255)\"/>"), 2.0f);
    QImage img(40, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    arrow->draw(&p);
    p.end();
    // The checks below read img in memory and do not depend on this file being written.
    img.save(QStringLiteral("/tmp/tarvek-arrow.png"));

    const QRgb blue = qRgb(0, 0, 255);
    QCOMPARE(img.pixel(10, 10), blue);           // shaft, 2 px wide around y 10
    // The head is about 6.9 long, from x 29.1 to the apex at 36. At x 32 it reaches 4 x tan(30) =
    // 2.3 from the axis, so y 8 is inside while the shaft is not that wide.
    QCOMPARE(img.pixel(32, 8), blue);            // inside the head, off the shaft
    QCOMPARE(img.pixel(32, 4), qRgb(255, 255, 255)); // head side 8 reaches 4 px from the axis
    QCOMPARE(img.pixel(38, 10), qRgb(255, 255, 255)); // nothing beyond the apex
}

// Passes when painting returns; there is no value to compare. The text 1e38 is finite when read,
// but times the scale of 1e30 it overflows a float to infinity, so that row reaches the bad values
// through scaling.
void TestPrimLine::nonFiniteCoordinatesDoNotCrash()
{
    const char* const texts[] = {"nan", "inf", "-inf", "1e38"};
    for (const char* t : texts) {
        // One arg call fills all three %1 places. The 45 degree turn takes these values through
        // the oblique case as well.
        std::unique_ptr<CTarvekPrimLineArrow> arrow = preparedPrim<CTarvekPrimLineArrow>(
            QStringLiteral("<line_arrow x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"%1\" stroke=\"#000000\"/>")
                .arg(QLatin1String(t)),
            1e30f, 45);
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        arrow->draw(&p);
    }
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestPrimLine)
#include "tst_primline.moc"
