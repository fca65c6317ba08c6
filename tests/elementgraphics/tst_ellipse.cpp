/*
 * Draws circles and ellipses on a recording device and checks the recorded boxes, pens, brushes
 * and opacities, then compares real pixels with the Qt SVG renderer where that is available.
 * makeRound takes a primitive through reading, box size, scaling and colouring, in that order, and
 * record draws it. Further tests cover mirroring, writing back to XML, copying, and hidden parts
 * that a custom state brings into view.
 */
#include "cschcustomelementstate.h"
#include "ctarvekprimcircle.h"
#include "ctarvekprimellipse.h"
#include "imagecompare.h"
#include "primreading.h"
#include "recordingpaintdevice.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

// Lets the enum be stored in a QVariant, as Qt Test needs for table columns.
Q_DECLARE_METATYPE(XmlReader)

namespace {

// A circle or an ellipse read from its element, laid out in a box and coloured.
std::unique_ptr<CTarvekPrim> makeRound(const QString& xml, float boxW, float boxH, float scale, int rotation,
                                       XmlReader reader = XmlReader::Dom)
{
    std::unique_ptr<CTarvekPrim> prim;
    // The tag name alone picks the class; text that does not start with "<circle" is read as an
    // ellipse.
    if (xml.startsWith(QLatin1String("<circle")))
        prim.reset(new CTarvekPrimCircle(nullptr, nullptr));
    else
        prim.reset(new CTarvekPrimEllipse(nullptr, nullptr));
    // A failed read gives a null pointer, so callers test the result with QVERIFY before using it.
    if (!readPrimXml(prim.get(), xml, reader))
        return nullptr;
    // The box comes before the scaling because setScale works out the drawn geometry, and a turned
    // or flipped centre depends on the box size.
    prim->setElementSize(boxW, boxH);
    prim->setScale(scale, rotation);
    prim->updateColor();
    return prim;
}

RecordingPaintDevice* record(CTarvekPrim* prim, RecordingPaintDevice* dev)
{
    // The painter is local, so drawing has ended by the time the caller reads the device.
    // Returning the device lets the query be chained to the call.
    QPainter p(dev);
    prim->draw(&p);
    return dev;
}

} // namespace

class TestEllipse : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void visibility_data();
    void visibility();
    void translucentFillOpaqueOutline_data();
    void translucentFillOpaqueOutline();
    void mirrorAndWrite();
    void customColourShowsHiddenParts();
    void matchesSvgRenderer_data();
    void matchesSvgRenderer();
};

void TestEllipse::geometry_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<float>("boxW");
    QTest::addColumn<float>("boxH");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("penWidth");
    QTest::addRow("circle") << "<circle cx='16' cy='16' r='10'/>" << 32.f << 32.f << 1.f << 0 << QRectF(6, 6, 20, 20) << 1;
    // Centre, radius and stroke width all double: centre 32, radius 20, hence a box from 12 with
    // side 40, and a pen of 1.5 * 2 = 3.
    QTest::addRow("circle scaled") << "<circle cx='16' cy='16' r='10' stroke-width='1.5'/>" << 32.f << 32.f << 2.f
                                   << 0 << QRectF(12, 12, 40, 40) << 3;
    // At 90 degrees only the centre turns: (3, 2) in a 22 x 10 box goes to (8, 3).
    QTest::addRow("ellipse turned") << "<ellipse cx='3' cy='2' rx='4' ry='2'/>" << 22.f << 10.f << 1.f << 90
                                    << QRectF(4, 1, 8, 4) << 1;
    // A half turn sends the centre (3, 2) to (19, 8) in the 22 x 10 box, and the scale makes it
    // (9.5, 4). With radii 2 and 1 the box starts at (7.5, 3). The pen stays at 1 although the
    // scale is a half.
    QTest::addRow("ellipse half") << "<ellipse cx='3' cy='2' rx='4' ry='2'/>" << 22.f << 10.f << 0.5f << 180
                                  << QRectF(7.5, 3, 4, 2) << 1;
    // The painter takes the box of a negative radius normalised.
    QTest::addRow("negative radius as read") << "<ellipse cx='5' cy='5' rx='-2' ry='1'/>" << 10.f << 10.f << 1.f
                                             << 0 << QRectF(3, 4, 4, 2) << 1;
}

void TestEllipse::geometry()
{
    QFETCH(QString, xml);
    QFETCH(float, boxW);
    QFETCH(float, boxH);
    QFETCH(float, scale);
    QFETCH(int, rotation);
    QFETCH(QRectF, box);
    QFETCH(int, penWidth);
    // Both readers must lead to the same drawing, so each row runs twice.
    for (XmlReader reader : {XmlReader::Dom, XmlReader::Stream}) {
        auto prim = makeRound(xml, boxW, boxH, scale, rotation, reader);
        QVERIFY(prim);
        RecordingPaintDevice dev;
        const auto calls = record(prim.get(), &dev)->callsOf(RecordedCall::Ellipse);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].rectsF.value(0), box);
        QCOMPARE(calls[0].pen.width(), penWidth);
        // With a cosmetic pen a painter transform does not widen the line; the scale is already in
        // the pen width.
        QVERIFY(calls[0].pen.isCosmetic());
        QVERIFY(calls[0].antialiased());
    }
}

void TestEllipse::visibility_data()
{
    QTest::addColumn<QString>("paint");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<bool>("pen");
    // With neither attribute present, both the inside and the outline are drawn.
    QTest::addRow("absent") << QString() << true << true;
    QTest::addRow("fill none") << "fill='none' stroke='rgb(0,0,0)'" << false << true;
    QTest::addRow("stroke none") << "fill='rgb(0,0,0)' stroke='none'" << true << false;
    QTest::addRow("stroke transparent") << "stroke='transparent'" << true << false;
    // The hiding words are matched with their case, so these spellings do not hide anything.
    QTest::addRow("other capitals count as visible") << "fill='None' stroke='TRANSPARENT'" << true << true;
    QTest::addRow("both hidden") << "fill='none' stroke='transparent'" << false << false;
}

void TestEllipse::visibility()
{
    QFETCH(QString, paint);
    QFETCH(bool, brush);
    QFETCH(bool, pen);
    for (const char* tag : {"circle cx='5' cy='5' r='3'", "ellipse cx='5' cy='5' rx='3' ry='2'"}) {
        auto prim = makeRound(QStringLiteral("<%1 %2/>").arg(QLatin1String(tag), paint), 10, 10, 1, 0);
        QVERIFY(prim);
        RecordingPaintDevice dev;
        // An unusual pen serves as a marker: if it is still set after draw, the painter was not
        // touched.
        const QPen before(Qt::green, 7);
        {
            QPainter p(&dev);
            p.setPen(before);
            prim->draw(&p);
            if (!brush && !pen)
                QCOMPARE(p.pen(), before); // nothing drawn, painter untouched
            else
                QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
        }
        const auto calls = dev.callsOf(RecordedCall::Ellipse);
        // One call covers both inside and outline here, since the fill is opaque; with both hidden
        // there is none.
        QCOMPARE(calls.size(), brush || pen ? 1 : 0);
        if (calls.isEmpty())
            continue;
        QCOMPARE(calls[0].brush.style() != Qt::NoBrush, brush);
        QCOMPARE(calls[0].pen.style() != Qt::NoPen, pen);
    }
}

void TestEllipse::translucentFillOpaqueOutline_data()
{
    QTest::addColumn<QString>("opacity");
    QTest::addColumn<qreal>("fillOpacity");
    QTest::addRow("half") << "0.5" << 0.5;
    // Zero is a valid opacity and not a missing one: the fill is still issued, at opacity 0, and
    // the outline follows.
    QTest::addRow("zero, as on one built-in ellipse") << "0" << 0.0;
    QTest::addRow("out of range reads as opaque") << "1.5" << 1.0;
}

void TestEllipse::translucentFillOpaqueOutline()
{
    QFETCH(QString, opacity);
    QFETCH(qreal, fillOpacity);
    auto prim = makeRound(QStringLiteral("<ellipse cx='5' cy='5' rx='3' ry='3' fill='rgb(255,0,0)' "
                                         "stroke='rgb(0,0,255)' opacity='%1'/>")
                              .arg(opacity),
                          10, 10, 1, 0);
    QVERIFY(prim);
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        prim->draw(&p);
        // The opacity and the antialiasing hint must be back to their defaults, or they would
        // affect whatever the same painter draws next.
        QCOMPARE(p.opacity(), 1.0);
        QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
    }
    const auto calls = dev.callsOf(RecordedCall::Ellipse);
    // At full opacity there is nothing to separate, so a single call paints both parts and the
    // checks below do not apply.
    if (fillOpacity == 1.0) {
        QCOMPARE(calls.size(), 1);
        return;
    }
    // Painter opacity applies to pen and brush alike, so a translucent fill with a solid outline
    // takes two calls: the fill at its own opacity, then the outline at 1.0 without a brush. The
    // order matters, as the outline has to lie on top.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].opacity, fillOpacity);
    QCOMPARE(calls[0].brush.color(), QColor(255, 0, 0));
    QCOMPARE(calls[1].opacity, 1.0);
    QCOMPARE(calls[1].brush.style(), Qt::NoBrush);
    QCOMPARE(calls[1].pen.color(), QColor(0, 0, 255));
    QVERIFY(calls[1].antialiased());
}

void TestEllipse::mirrorAndWrite()
{
    auto prim = makeRound(QStringLiteral("<circle cx='3' cy='4.5' r='2' fill='none' style='x'/>"), 22, 10, 1, 0);
    QVERIFY(prim);
    prim->setXMirror();
    RecordingPaintDevice dev;
    // The drawing follows only at the next scaling.
    QCOMPARE(record(prim.get(), &dev)->callsOf(RecordedCall::Ellipse).value(0).rectsF.value(0), QRectF(1, 2.5, 4, 4));
    // In a box 22 wide the centre 3 becomes 22 - 3 = 19, so with radius 2 the drawn box now starts
    // at 17.
    prim->setScale(1, 0);
    // Without the reset, value(0) would return the call recorded before the mirroring.
    dev.reset();
    QCOMPARE(record(prim.get(), &dev)->callsOf(RecordedCall::Ellipse).value(0).rectsF.value(0),
             QRectF(17, 2.5, 4, 4));
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("circle"));
    prim->serialize(e);
    // Writing uses the mirrored centre in unscaled units, with two decimals.
    QCOMPARE(e.attribute("cx"), QStringLiteral("19.00"));
    QCOMPARE(e.attribute("cy"), QStringLiteral("4.50"));
    QCOMPARE(e.attribute("r"), QStringLiteral("2.00"));
    QCOMPARE(e.attribute("fill"), QStringLiteral("none"));
    // The four are cx, cy, r and fill. The unknown "style" is dropped, and the stroke that was
    // never given is not written.
    QCOMPARE(e.attributes().count(), 4);

    CTarvekPrimCircle copy(nullptr, nullptr);
    CTarvekPrimEllipse other(nullptr, nullptr);
    copy.copyFromPrim(&other); // another class: nothing
    QCOMPARE(copy.fillVisible, true);
    // The mirrored centre and the hidden fill come over with the copy.
    copy.copyFromPrim(prim.get());
    QCOMPARE(copy.cx, 19.0f);
    QCOMPARE(copy.fillVisible, false);
}

void TestEllipse::customColourShowsHiddenParts()
{
    CSchCustomElementState st(nullptr);
    QVERIFY(readStateXml(&st, QStringLiteral("<State width='10' height='10'><circle cx='5' cy='5' r='3' fill='none' "
                                             "stroke='none'/></State>"),
                         XmlReader::Dom));
    auto* circle = static_cast<CTarvekPrimCircle*>(st.getPrimByIndex(0));
    st.setColor(QColor(Qt::red), QColor(Qt::blue)); // ends in the plain updateColor: still hidden
    QVERIFY(!circle->fillVisible);
    // The custom variant makes both parts visible, though the XML hides them with "none".
    st.updateColor();
    QVERIFY(circle->fillVisible && circle->strokeVisible);
    QCOMPARE(circle->brushColor, QColor(Qt::black)); // "none" parses to black and was not forced
    // A fill set by the host replaces that black without another updateColor call.
    st.setColorFill(QColor(Qt::red));
    QCOMPARE(circle->brushColor, QColor(Qt::red));
}

void TestEllipse::matchesSvgRenderer_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("svg");
    QTest::addRow("ellipse") << "<ellipse cx='16' cy='12' rx='11' ry='7' fill='rgb(255,200,0)' stroke='rgb(0,0,160)'/>"
                             << 1.f
                             << "<ellipse cx='16' cy='12' rx='11' ry='7' fill='rgb(255,200,0)' stroke='rgb(0,0,160)'/>";
    // The primitive is scaled by 2 while the SVG text has the doubled numbers written out: 8
    // becomes 16, 6.5 becomes 13, and the default stroke of 1 becomes 2.
    QTest::addRow("circle scaled")
        << "<circle cx='8' cy='8' r='6.5' fill='rgb(0,153,255)' stroke='rgb(0,0,0)'/>" << 2.f
        << "<circle cx='16' cy='16' r='13' fill='rgb(0,153,255)' stroke='rgb(0,0,0)' stroke-width='2'/>";
    QTest::addRow("outline only") << "<circle cx='16' cy='16' r='9' fill='none' stroke='rgb(200,0,0)'/>" << 1.f
                                  << "<circle cx='16' cy='16' r='9' fill='none' stroke='rgb(200,0,0)'/>";
}

void TestEllipse::matchesSvgRenderer()
{
#ifndef TARVEK_HAVE_QTSVG
    // Without Qt Svg there is nothing to compare with, so the rows are reported as skipped and not
    // as passed.
    QSKIP("Qt Svg is not available");
#else
    QFETCH(QString, xml);
    QFETCH(float, scale);
    QFETCH(QString, svg);
    auto prim = makeRound(xml, 32, 32, scale, 0);
    QVERIFY(prim);
    QImage ours = blankImage(32, 32);
    {
        // The block ends the painter before the image is compared or saved.
        QPainter p(&ours);
        prim->draw(&p);
    }
    const QImage theirs = renderSvgBody(svg, 32, 32);
    // Set this variable to look at a mismatch by eye: both images are saved enlarged eight times,
    // from 32 to 256 pixels, under the name of the row.
    if (qEnvironmentVariableIsSet("TARVEK_SAVE_RENDERINGS")) {
        ours.scaled(256, 256).save(QStringLiteral("/tmp/ellipse-%1-ours.png").arg(QTest::currentDataTag()));
        theirs.scaled(256, 256).save(QStringLiteral("/tmp/ellipse-%1-svg.png").arg(QTest::currentDataTag()));
    }
    // This guards the comparison below, which two blank images would also pass.
    QVERIFY(differingPixels(ours, blankImage(32, 32), 0) > 50);
    QCOMPARE(differingPixels(ours, theirs, 8), 0);
#endif
}

QTEST_MAIN(TestEllipse)
#include "tst_ellipse.moc"
