/*
 * Tests the rectangle and arc primitives from XML to pixels. Fragments of XML are read into a
 * primitive, which preparedPrim() brings into a drawable state by giving it an element size,
 * scales and colours. It is then drawn on a RecordingPaintDevice, which keeps the calls with their
 * pen, brush and opacity, or on a QImage where pixels matter. Reading, writing and copying are
 * checked without drawing. Changes such as mirroring take effect only with the next setScale(), so
 * the order of calls matters.
 */
#include "ctarvekprimarc.h"
#include "ctarvekprimrect.h"
#include "primtestutil.h"
#include "recordingpaintdevice.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#ifdef TARVEK_HAVE_QTSVG
#include <QSvgRenderer>
#endif

// Test data travels in QVariant, so the type is registered as a metatype for addColumn() and
// QFETCH.
Q_DECLARE_METATYPE(PrimReader)

namespace {

// Reads a primitive through the DOM reader and puts it in a 40 x 20 element. The size matters
// because mirrored and turned boxes are measured from the element's edges; setScale() comes after
// it, since the box is worked out there. The caller owns the result.
template <class Prim>
std::unique_ptr<Prim> preparedPrim(const QString& xml, float scale = 1.0f, int rotation = 0, float schemeScale = 1.0f)
{
    std::unique_ptr<Prim> prim = readPrim<Prim>(xml, PrimReader::Dom);
    prim->setElementSize(40.0f, 20.0f);
    prim->setSchemeScale(schemeScale);
    prim->setScale(scale, rotation);
    prim->updateColor();
    return prim;
}

// Draws once with a known antialiasing hint, so that a hint found in the calls can be traced to
// draw(). The opacity check holds draw() to restoring what it changed. A failing QCOMPARE leaves
// only this helper, and the calling test goes on.
template <class Prim>
void record(Prim* prim, RecordingPaintDevice* dev, bool antialiasBefore = false)
{
    QPainter p(dev);
    p.setRenderHint(QPainter::Antialiasing, antialiasBefore);
    prim->draw(&p);
    QCOMPARE(p.opacity(), 1.0);
}

QImage render(CTarvekPrim* prim, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    prim->draw(&p);
    return img;
}

} // namespace

class TestPrimRect : public QObject
{
    Q_OBJECT

private slots:
    void readAndWrite_data();
    void readAndWrite();
    void rectDrawing_data();
    void rectDrawing();
    void rectBoxAfterMirrorAndTurn_data();
    void rectBoxAfterMirrorAndTurn();
    void rectMatchesSvgFill();
    void arcPenWidth_data();
    void arcPenWidth();
    void arcDrawing_data();
    void arcDrawing();
    void arcPixels();
    void copyOnlyFromSameClass();
    void customElementShowsRect();
    void nonFiniteBoxesDoNotCrash();
};

void TestPrimRect::readAndWrite_data()
{
    QTest::addColumn<PrimReader>("reader");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("written");

    // Expected values follow the order of these name lists, and numbers are written with two
    // decimals.
    const QStringList rectNames = {"x", "y", "width", "height", "rx", "ry"};
    const QStringList arcNames = {"x", "y", "width", "height", "startAngle", "spanAngle"};
    // Sizes and radii below zero are written as 0.00, while positions and angles keep their sign:
    // the arc with width -10 and startAngle -720 gives 0.00 and -720.00. Missing or non-numeric
    // values also give 0.00.
    const struct {
        const char* name;
        const char* xml;
        QStringList written;
    } rows[] = {
        {"rect plain", "<rect x=\"1.5\" y=\"2\" width=\"10\" height=\"4.25\" rx=\"3\" ry=\"1\"/>",
         {"1.50", "2.00", "10.00", "4.25", "3.00", "1.00"}},
        {"rect negatives", "<rect x=\"-1\" y=\"-2\" width=\"-5\" height=\"-1\" rx=\"-3\" ry=\"-0.5\"/>",
         {"-1.00", "-2.00", "0.00", "0.00", "0.00", "0.00"}},
        {"rect missing", "<rect width=\"abc\"/>", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"arc plain", "<arc x=\"1\" y=\"2\" width=\"10\" height=\"5\" startAngle=\"90.9\" spanAngle=\"-45.5\"/>",
         {"1.00", "2.00", "10.00", "5.00", "90.90", "-45.50"}},
        {"arc negative size", "<arc x=\"1\" y=\"2\" width=\"-10\" height=\"-5\" startAngle=\"-720\" spanAngle=\"1000\"/>",
         {"1.00", "2.00", "0.00", "0.00", "-720.00", "1000.00"}},
    };
    for (const auto& row : rows) {
        const bool arc = QByteArray(row.name).startsWith("arc");
        for (PrimReader reader : {PrimReader::Dom, PrimReader::Stream}) {
            QTest::addRow("%s %s", row.name, reader == PrimReader::Dom ? "dom" : "stream")
                << reader << QString::fromLatin1(row.xml) << (arc ? arcNames : rectNames) << row.written;
        }
    }
}

void TestPrimRect::readAndWrite()
{
    QFETCH(PrimReader, reader);
    QFETCH(QString, xml);
    QFETCH(QStringList, names);
    QFETCH(QStringList, written);

    QDomElement e;
    if (xml.startsWith(QLatin1String("<arc")))
        e = writePrim(readPrim<CTarvekPrimArc>(xml, reader).get());
    else
        e = writePrim(readPrim<CTarvekPrimRect>(xml, reader).get());
    // Cuts the tag name out of the fragment: in "<rect x" the space is at index 5, so mid(1, 4)
    // gives "rect".
    QCOMPARE(e.tagName(), xml.mid(1, xml.indexOf(QLatin1Char(' ')) - 1));
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(e.attribute(names[i]), written[i]);
}

// A visible fill or a visible stroke is enough for the four edges to be drawn; only when both are
// none does nothing appear. With no colour attributes both count as visible.
void TestPrimRect::rectDrawing_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<qreal>("fillOpacity");

    QTest::addRow("fill and stroke") << QStringLiteral("fill=\"rgb(255,0,0)\" stroke=\"rgb(0,0,255)\"") << true << true << 1.0;
    QTest::addRow("stroke none keeps edges") << QStringLiteral("fill=\"rgb(255,0,0)\" stroke=\"none\"") << true << true << 1.0;
    QTest::addRow("fill none") << QStringLiteral("fill=\"none\" stroke=\"rgb(0,0,255)\"") << false << true << 1.0;
    QTest::addRow("both none") << QStringLiteral("fill=\"none\" stroke=\"none\"") << false << false << 1.0;
    QTest::addRow("no attributes") << QString() << true << true << 1.0;
    QTest::addRow("half opacity") << QStringLiteral("fill=\"rgb(255,0,0)\" opacity=\"0.5\"") << true << true << 0.5;
}

void TestPrimRect::rectDrawing()
{
    QFETCH(QString, attrs);
    QFETCH(bool, filled);
    QFETCH(bool, drawn);
    QFETCH(qreal, fillOpacity);

    // The box is 10.9 wide: it fills 10 pixels, and rx plays no part.
    std::unique_ptr<CTarvekPrimRect> rect = preparedPrim<CTarvekPrimRect>(
        QStringLiteral("<rect x=\"2\" y=\"3\" width=\"10.9\" height=\"6\" rx=\"3\" %1/>").arg(attrs));
    RecordingPaintDevice dev;
    QPainter p(&dev);
    p.setBrush(Qt::green);
    rect->draw(&p);
    QCOMPARE(p.opacity(), 1.0);
    QCOMPARE(p.brush().color(), QColor(Qt::green)); // fillRect leaves the painter's brush alone
    p.end();

    if (!drawn) {
        QVERIFY(dev.calls().isEmpty());
        return;
    }
    QCOMPARE(dev.calls().size(), 4 + int(filled));
    int next = 0;
    if (filled) {
        const RecordedCall& fill = dev.calls()[next++];
        QCOMPARE(fill.kind, RecordedCall::Rects);
        QCOMPARE(fill.pen.style(), Qt::NoPen);
        QCOMPARE(fill.brush.color(), rect->brushColor);
        // Opacity applies to the fill alone: with opacity 0.5 the edges below are still drawn at
        // 1.0.
        QCOMPARE(fill.opacity, fillOpacity);
        const QRectF target = fill.integer ? QRectF(fill.rects.first()) : fill.rectsF.first();
        QCOMPARE(target, QRectF(2, 3, 10, 6));
    }
    // The edges run clockwise from the top left and sit on x + width and y + height, 2 + 10 = 12
    // and 3 + 6 = 9, so the outline reaches one pixel beyond the fill on the right and at the
    // bottom.
    const QVector<QLine> edges = {QLine(2, 3, 12, 3), QLine(12, 3, 12, 9), QLine(12, 9, 2, 9), QLine(2, 9, 2, 3)};
    for (const QLine& edge : edges) {
        const RecordedCall& c = dev.calls()[next++];
        QCOMPARE(c.kind, RecordedCall::Lines);
        QVERIFY(c.integer);
        QCOMPARE(c.lines, QVector<QLine>{edge});
        QCOMPARE(c.pen.color(), rect->penColor);
        QCOMPARE(c.pen.joinStyle(), Qt::BevelJoin);
        QVERIFY(c.pen.isCosmetic());
        QCOMPARE(c.opacity, 1.0);
    }
}

void TestPrimRect::rectBoxAfterMirrorAndTurn_data()
{
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QRectF>("box");

    // Element 40 x 20, rect at (5, 2) 10 x 4.
    QTest::addRow("plain") << false << 0 << QRectF(5, 2, 10, 4);
    // The distance to the right edge becomes the new x: 40 - 5 - 10 = 25.
    QTest::addRow("mirrored") << true << 0 << QRectF(25, 2, 10, 4);
    // A quarter turn swaps width and height. The new x is measured from the old bottom edge, 20 -
    // 2 - 4 = 14, and the new y is the old x.
    QTest::addRow("90") << false << 90 << QRectF(14, 5, 4, 10);
    QTest::addRow("180") << false << 180 << QRectF(25, 14, 10, 4);
    QTest::addRow("270") << false << 270 << QRectF(2, 25, 4, 10);
}

void TestPrimRect::rectBoxAfterMirrorAndTurn()
{
    QFETCH(bool, mirror);
    QFETCH(int, rotation);
    QFETCH(QRectF, box);

    std::unique_ptr<CTarvekPrimRect> rect =
        preparedPrim<CTarvekPrimRect>(QStringLiteral("<rect x=\"5\" y=\"2\" width=\"10\" height=\"4\"/>"));
    std::unique_ptr<CTarvekPrimArc> arc = preparedPrim<CTarvekPrimArc>(
        QStringLiteral("<arc x=\"5\" y=\"2\" width=\"10\" height=\"4\" startAngle=\"30\" spanAngle=\"60\"/>"));
    if (mirror) {
        rect->setXMirror();
        arc->setXMirror();
        QCOMPARE(rect->boxX, 5.0f); // waits for the next scale
    }
    rect->setScale(1.0f, rotation);
    arc->setScale(1.0f, rotation);
    QCOMPARE(QRectF(rect->boxX, rect->boxY, rect->boxWidth, rect->boxHeight), box);
    QCOMPARE(QRectF(arc->boxX, arc->boxY, arc->boxWidth, arc->boxHeight), box);
    // Mirroring and turning move the box only; the angle fields keep the values read from XML.
    QCOMPARE(arc->startAngle, 30.0f);
    QCOMPARE(arc->spanAngle, 60.0f);
}

// An integer-aligned rectangle whose edges share the fill colour covers what
// an SVG renderer fills for the box one pixel larger (the edges sit on x + width).
void TestPrimRect::rectMatchesSvgFill()
{
#ifndef TARVEK_HAVE_QTSVG
    QSKIP("Qt Svg not available");
#else
    // The fill covers columns 3 to 22 and rows 4 to 12; the edges add column 23 and row 13, which
    // makes the 21 x 10 box given to the SVG renderer.
    std::unique_ptr<CTarvekPrimRect> rect = preparedPrim<CTarvekPrimRect>(
        QStringLiteral("<rect x=\"3\" y=\"4\" width=\"20\" height=\"9\" fill=\"rgb(0,153,255)\" stroke=\"rgb(0,153,255)\"/>"));
    const QImage ours = render(rect.get(), 32, 20);

    QSvgRenderer svg(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"20\" viewBox=\"0 0 32 20\">"
                                "<rect x=\"3\" y=\"4\" width=\"21\" height=\"10\" fill=\"rgb(0,153,255)\"/></svg>"));
    QVERIFY(svg.isValid());
    QImage reference(32, 20, QImage::Format_ARGB32);
    reference.fill(Qt::white);
    QPainter p(&reference);
    svg.render(&p, QRectF(0, 0, 32, 20));
    p.end();
    ours.save(QStringLiteral("/tmp/tarvek-rect.png"));

    int differing = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor a = ours.pixelColor(x, y);
            const QColor b = reference.pixelColor(x, y);
            if (qAbs(a.red() - b.red()) > 2 || qAbs(a.green() - b.green()) > 2 || qAbs(a.blue() - b.blue()) > 2)
                ++differing;
        }
    }
    QCOMPARE(differing, 0);
#endif
}

// The width is stroke-width times both scales. When the scales multiply to less than 1 the result
// is cut to a whole number, and anything below 1 is raised to 1. So 3 * 0.5 * 1.5 = 2.25 becomes
// 2, while 3 * 2 * 0.75 = 4.5 keeps its fraction. Rows of 2 and above expect antialiasing, those
// of 1.5 and below do not.
void TestPrimRect::arcPenWidth_data()
{
    QTest::addColumn<QString>("strokeWidth");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("schemeScale");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("antialiased");

    QTest::addRow("zoom 0.5 width 1") << QStringLiteral("1") << 1.0f << 0.5f << 1.0f << false;
    QTest::addRow("width 1.5 keeps fraction") << QStringLiteral("1.5") << 1.0f << 1.0f << 1.5f << false;
    QTest::addRow("width 1.5 zoom 2") << QStringLiteral("1.5") << 1.0f << 2.0f << 3.0f << true;
    QTest::addRow("width 0.5 raised") << QStringLiteral("0.5") << 1.0f << 1.0f << 1.0f << false;
    QTest::addRow("zoom below 1, product above") << QStringLiteral("3") << 2.0f << 0.75f << 4.5f << true;
    QTest::addRow("zoom above 1, product below") << QStringLiteral("3") << 0.5f << 1.5f << 2.0f << true;
    QTest::addRow("below 1 truncated") << QStringLiteral("4.5") << 0.5f << 1.0f << 2.0f << true;
}

void TestPrimRect::arcPenWidth()
{
    QFETCH(QString, strokeWidth);
    QFETCH(float, scale);
    QFETCH(float, schemeScale);
    QFETCH(float, expected);
    QFETCH(bool, antialiased);

    std::unique_ptr<CTarvekPrimArc> arc = preparedPrim<CTarvekPrimArc>(
        QStringLiteral("<arc x=\"0\" y=\"0\" width=\"10\" height=\"10\" startAngle=\"0\" spanAngle=\"90\" "
                       "stroke-width=\"%1\"/>").arg(strokeWidth),
        scale, 0, schemeScale);
    QCOMPARE(arc->penWidth, expected);
    RecordingPaintDevice dev;
    record(arc.get(), &dev);
    QCOMPARE(dev.calls().size(), 1);
    // penWidth keeps the fraction, but the pen takes only the whole part: 4.5 draws with a pen 4
    // wide.
    QCOMPARE(dev.calls().first().pen.width(), int(expected));
    // record() starts with the hint off, so antialiasing seen here was switched on by draw().
    QCOMPARE(dev.calls().first().antialiased(), antialiased);
}

// Start and span are whole sixteenths of a degree: 90.9 * 16 = 1454.4 is cut to 1454, and -45.5 *
// 16 is exactly -728. Angles beyond a full turn are not wrapped, and extreme ones are limited to 1
// << 29 either way, which fits an int.
void TestPrimRect::arcDrawing_data()
{
    QTest::addColumn<QString>("angles");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("span");

    QTest::addRow("fractions cut") << QStringLiteral("startAngle=\"90.9\" spanAngle=\"-45.5\"") << 1454 << -728;
    QTest::addRow("whole") << QStringLiteral("startAngle=\"0\" spanAngle=\"180\"") << 0 << 2880;
    QTest::addRow("beyond a turn") << QStringLiteral("startAngle=\"-400\" spanAngle=\"720\"") << -6400 << 11520;
    QTest::addRow("absurd") << QStringLiteral("startAngle=\"1e30\" spanAngle=\"-1e30\"") << (1 << 29) << -(1 << 29);
}

void TestPrimRect::arcDrawing()
{
    QFETCH(QString, angles);
    QFETCH(int, start);
    QFETCH(int, span);

    // Stroke "none" does not hide an arc.
    std::unique_ptr<CTarvekPrimArc> arc = preparedPrim<CTarvekPrimArc>(
        QStringLiteral("<arc x=\"2\" y=\"3\" width=\"10\" height=\"6\" stroke=\"none\" %1/>").arg(angles));
    RecordingPaintDevice dev;
    QPainter p(&dev);
    p.setRenderHint(QPainter::Antialiasing, true);
    arc->draw(&p);
    // draw() leaves the hint off when it is done, even though it was on before. It is read before
    // end(), while the painter is still active.
    QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
    p.end();

    QCOMPARE(dev.calls().size(), 1);
    const RecordedCall& c = dev.calls().first();
    QCOMPARE(c.kind, RecordedCall::Path);
    QPainterPath expected;
    const QRectF box(2, 3, 10, 6);
    expected.arcMoveTo(box, start / 16.0);
    expected.arcTo(box, start / 16.0, span / 16.0);
    QCOMPARE(c.path, expected);
    QCOMPARE(c.pen.color(), arc->penColor);
    QVERIFY(c.pen.isCosmetic());
    QVERIFY(c.antialiased()); // a thin arc leaves the hint as it found it while drawing
}

// The circle has radius 8 around (10, 10). Qt counts angles counter-clockwise from three o'clock,
// so 0 to 90 is the upper right quarter; a span running the other way would colour the bottom
// pixel.
void TestPrimRect::arcPixels()
{
    std::unique_ptr<CTarvekPrimArc> arc = preparedPrim<CTarvekPrimArc>(
        QStringLiteral("<arc x=\"2\" y=\"2\" width=\"16\" height=\"16\" startAngle=\"0\" spanAngle=\"90\" "
                       "stroke=\"rgb(255,0,0)\"/>"));
    const QImage img = render(arc.get(), 20, 20);
    img.save(QStringLiteral("/tmp/tarvek-arc.png"));
    QCOMPARE(img.pixel(10, 2), qRgb(255, 0, 0));  // top of the circle: inside the span
    QCOMPARE(img.pixel(18, 10), qRgb(255, 0, 0)); // three o'clock: the start
    QCOMPARE(img.pixel(2, 10), qRgb(255, 255, 255)); // nine o'clock: outside the span
    QCOMPARE(img.pixel(10, 18), qRgb(255, 255, 255));
}

// Null and a primitive of another class must be ignored. Both sources have width 3, so a copy that
// took the fields they share would show up as a width other than 0.
void TestPrimRect::copyOnlyFromSameClass()
{
    std::unique_ptr<CTarvekPrimRect> rect = readPrim<CTarvekPrimRect>(
        QStringLiteral("<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" rx=\"5\" ry=\"6\" fill=\"none\"/>"), PrimReader::Dom);
    std::unique_ptr<CTarvekPrimArc> arc = readPrim<CTarvekPrimArc>(
        QStringLiteral("<arc x=\"1\" y=\"2\" width=\"3\" height=\"4\" startAngle=\"5\" spanAngle=\"6\"/>"), PrimReader::Dom);

    CTarvekPrimRect rectCopy(nullptr, nullptr);
    rectCopy.copyFromPrim(nullptr);
    rectCopy.copyFromPrim(arc.get());
    QCOMPARE(rectCopy.width, 0.0f);
    rectCopy.copyFromPrim(rect.get());
    QCOMPARE(QRectF(rectCopy.x, rectCopy.y, rectCopy.width, rectCopy.height), QRectF(1, 2, 3, 4));
    QCOMPARE(rectCopy.ry, 6.0f);
    QVERIFY(!rectCopy.fillVisible);
    QVERIFY(rectCopy.strokeVisible);
    QCOMPARE(rectCopy.colorProps.fillText, QStringLiteral("none"));

    CTarvekPrimArc arcCopy(nullptr, nullptr);
    arcCopy.copyFromPrim(rect.get());
    QCOMPARE(arcCopy.width, 0.0f);
    arcCopy.copyFromPrim(arc.get());
    QCOMPARE(arcCopy.spanAngle, 6.0f);
    QCOMPARE(arcCopy.height, 4.0f);
}

// updateColor_CustomElement() makes a rectangle visible although its fill and stroke are both
// none: five calls follow, the fill and the four edges.
void TestPrimRect::customElementShowsRect()
{
    std::unique_ptr<CTarvekPrimRect> rect = preparedPrim<CTarvekPrimRect>(
        QStringLiteral("<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" fill=\"none\" stroke=\"none\"/>"));
    RecordingPaintDevice before;
    record(rect.get(), &before);
    QVERIFY(before.calls().isEmpty());
    rect->updateColor_CustomElement();
    RecordingPaintDevice after;
    record(rect.get(), &after);
    QCOMPARE(after.calls().size(), 5);
}

void TestPrimRect::nonFiniteBoxesDoNotCrash()
{
    // 1e38 still fits in a float, but multiplied by the scale 1e30 it does not. Rotation 30 adds
    // an angle that is no quarter turn. There is nothing to compare: the test passes if reading,
    // scaling and drawing all return.
    const char* const values[] = {"nan", "inf", "-inf", "1e38"};
    for (const char* v : values) {
        const QString attrs = QStringLiteral("x=\"%1\" y=\"%1\" width=\"%1\" height=\"%1\"").arg(QLatin1String(v));
        std::unique_ptr<CTarvekPrimRect> rect =
            preparedPrim<CTarvekPrimRect>(QStringLiteral("<rect %1/>").arg(attrs), 1e30f, 30);
        std::unique_ptr<CTarvekPrimArc> arc = preparedPrim<CTarvekPrimArc>(
            QStringLiteral("<arc %1 startAngle=\"%2\" spanAngle=\"%2\"/>").arg(attrs, QLatin1String(v)), 1e30f, 30);
        render(rect.get(), 16, 16);
        render(arc.get(), 16, 16);
    }
}

QTEST_MAIN(TestPrimRect)
#include "tst_primrect.moc"
