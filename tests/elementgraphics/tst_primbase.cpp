/*
 * Checks the behaviour that primitives share through CTarvekPrim: pen width from zoom, turning of
 * points, tag names, forced colours and the order of the virtual functions. A small probe subclass
 * stands in where only the base matters, while real lines are used where a pen or painter is
 * involved. Much of this depends on call order, because setters store values, setScale and
 * updateScale work out the pen from them, and draw uses the pen it finds. Drawing results are read
 * back from a RecordingPaintDevice, not from pixels.
 */
#include "ctarvekprim.h"
#include "ctarvekprimline.h"
#include "ctarvekprimlinearrow.h"
#include "cschcustomelementstate.h"
#include "ctarvekstate.h"
#include "recordingpaintdevice.h"
#include "primreading.h"
#include "primtestutil.h"

#include <QtTest>

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// A bare primitive of any kind code, counting its colour updates.
class ProbePrim : public CTarvekPrim
{
public:
    // The kind is assigned after the base constructor has run, so tests can also use codes such as
    // 11 or -1 that have no tag.
    explicit ProbePrim(int type)
        : CTarvekPrim(nullptr, nullptr)
    {
        primType = type;
    }
    void updateColor() override { ++colorUpdates; }
    // The marker attribute proves that serializePrim passes the new element on to the virtual
    // serialize.
    void serialize(QDomElement element) override { element.setAttribute(QStringLiteral("probe"), QStringLiteral("1")); }
    int colorUpdates = 0;
};

} // namespace

class TestPrimBase : public QObject
{
    Q_OBJECT

private slots:
    void strokeWidthFromScale_data();
    void strokeWidthFromScale();
    void rotateExact_data();
    void rotateExact();
    void rotateFree_data();
    void rotateFree();
    void serializeTags_data();
    void serializeTags();
    void colorOpacityOnlyRecoloursPaths_data();
    void colorOpacityOnlyRecoloursPaths();
    void strokeWidthWaitsForUpdateScale();
    void truncation_data();
    void truncation();
    void drawTakesOwnersSchemeScale();
    void virtualSlotOrder();
};

void TestPrimBase::strokeWidthFromScale_data()
{
    QTest::addColumn<float>("strokeWidth");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("schemeScale");
    QTest::addColumn<float>("expected");

    QTest::addRow("unit") << 1.0f << 1.0f << 1.0f << 1.0f;
    // One is the smallest width returned, so thin lines do not vanish.
    QTest::addRow("thin raised to 1") << 0.3f << 1.0f << 1.0f << 1.0f;
    QTest::addRow("2.5") << 2.5f << 1.0f << 1.0f << 3.0f;
    // Up to a zoom of 1.5 these rows follow the rounded product: 3 * 0.5 = 1.5 gives 2.
    QTest::addRow("zoom 0.5 width 3") << 3.0f << 1.0f << 0.5f << 2.0f;
    QTest::addRow("zoom 1.5 width 1") << 1.0f << 1.0f << 1.5f << 2.0f;
    // At zoom 3 the result is no longer the product. Width 1 gives 4 and width 5 gives 8, three
    // more than the width in both rows, where multiplying would give 3 and 15.
    QTest::addRow("zoom 3 width 1") << 1.0f << 1.0f << 3.0f << 4.0f;
    QTest::addRow("zoom 3 width 5") << 5.0f << 1.0f << 3.0f << 8.0f;
    QTest::addRow("element scale 2") << 1.0f << 2.0f << 1.0f << 2.0f;
    QTest::addRow("zero zoom") << 4.0f << 1.0f << 0.0f << 1.0f;
    // NaN and infinity must be caught before rounding, as converting them to an integer is
    // undefined in C++. Both fall back to the minimum of 1.
    QTest::addRow("not a number") << std::nanf("") << 1.0f << 1.0f << 1.0f;
    QTest::addRow("infinite") << INFINITY << 1.0f << 1.0f << 1.0f;
}

void TestPrimBase::strokeWidthFromScale()
{
    QFETCH(float, strokeWidth);
    QFETCH(float, scale);
    QFETCH(float, schemeScale);
    QFETCH(float, expected);

    ProbePrim prim(CTarvekPrim::PrimLine);
    prim.colorProps.strokeWidth = strokeWidth;
    // Both scales are in place before the width is asked for, because the result combines them.
    prim.setSchemeScale(schemeScale);
    prim.setScale(scale, 0);
    QCOMPARE(prim.getStrokeWidthFromScale(), expected);
}

void TestPrimBase::rotateExact_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("expected");

    // Box 10 wide and 20 high, point (1, 2).
    QTest::addRow("0") << 0 << QPointF(1, 2);
    // A quarter turn swaps the box sides: x becomes 20 - 2 = 18 and y becomes the old x, 1. The
    // row for -270 is the same turn.
    QTest::addRow("90") << 90 << QPointF(18, 1);
    QTest::addRow("-270") << -270 << QPointF(18, 1);
    // The opposite quarter turn gives x = 2, the old y, and y = 10 - 1 = 9.
    QTest::addRow("270") << 270 << QPointF(2, 9);
    QTest::addRow("-90") << -90 << QPointF(2, 9);
    QTest::addRow("180") << 180 << QPointF(9, 18);
    QTest::addRow("-180") << -180 << QPointF(9, 18);
    QTest::addRow("360") << 360 << QPointF(1, 2);
    QTest::addRow("720") << 720 << QPointF(1, 2);
    // Beyond a full turn the point is left alone: -400 is not reduced to -40.
    QTest::addRow("-400") << -400 << QPointF(1, 2);
}

void TestPrimBase::rotateExact()
{
    QFETCH(int, angle);
    QFETCH(QPointF, expected);

    ProbePrim prim(CTarvekPrim::PrimLine);
    float x = 1.0f;
    float y = 2.0f;
    // The coordinates are changed in place, and the box passed in is the one before the turn.
    prim.rotateCoor(&x, &y, 10.0f, 20.0f, angle);
    QCOMPARE(QPointF(x, y), expected);
}

void TestPrimBase::rotateFree_data()
{
    QTest::addColumn<int>("angle");
    QTest::addRow("30") << 30;
    QTest::addRow("45") << 45;
    QTest::addRow("-60") << -60;
    QTest::addRow("135") << 135;
    QTest::addRow("359") << 359;
    QTest::addRow("89") << 89;
}

// A free turn keeps the point's distance from the box centre, turns it by the
// angle (clockwise on screen) and stays continuous with the quarter turns.
void TestPrimBase::rotateFree()
{
    QFETCH(int, angle);

    const float w = 10.0f;
    const float h = 20.0f;
    ProbePrim prim(CTarvekPrim::PrimLine);
    // The first four are the box corners in order around it, which the edge and bounding-box
    // checks rely on; the fifth is an inner point used for distances only.
    const QPointF corners[] = {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h), QPointF(1, 2)};
    QPointF turned[5];
    for (int i = 0; i < 5; ++i) {
        float x = float(corners[i].x());
        float y = float(corners[i].y());
        prim.rotateCoor(&x, &y, w, h, angle);
        turned[i] = QPointF(x, y);
    }
    // Distances between points survive (a rigid turn).
    for (int i = 1; i < 5; ++i) {
        const double before = QLineF(corners[0], corners[i]).length();
        const double after = QLineF(turned[0], turned[i]).length();
        QVERIFY2(qAbs(before - after) < 1e-3, qPrintable(QStringLiteral("%1 vs %2").arg(before).arg(after)));
    }
    // The edge from the top-left to the top-right corner turns by the angle, clockwise.
    const QLineF edge(turned[0], turned[1]);
    // angle() lies between 0 and 360, so the negated value needs one step back into range. After a
    // turn of 30 the edge reads 330, and -330 + 360 gives 30.
    double turnedBy = -edge.angle(); // QLineF angles run counter-clockwise
    while (turnedBy < -180.0)
        turnedBy += 360.0;
    double wanted = angle;
    // The wanted angle is folded in the same way: 359 becomes -1, which is what the edge shows.
    while (wanted > 180.0)
        wanted -= 360.0;
    // The second test accepts -180 and 180 as the same direction.
    QVERIFY2(qAbs(turnedBy - wanted) < 1e-3 || qAbs(qAbs(turnedBy - wanted) - 360.0) < 1e-3,
             qPrintable(QStringLiteral("turned by %1").arg(turnedBy)));
    // The turned box touches the origin from inside: its bounding box starts at (0, 0).
    double minX = 1e9, minY = 1e9;
    // Only the corners count here. After turning about the centre, the result must be shifted so
    // that the new bounding box begins at the origin.
    for (int i = 0; i < 4; ++i) {
        minX = qMin(minX, turned[i].x());
        minY = qMin(minY, turned[i].y());
    }
    QVERIFY(qAbs(minX) < 1e-3 && qAbs(minY) < 1e-3);
}

void TestPrimBase::serializeTags_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tag");
    // The position in this array is the kind code, so a new tag belongs at the index of its code
    // and the loop bound must follow.
    const char* const tags[] = {"line", "polyline", "polygon", "rect", "ellipse", "circle",
                                "path", "use", "text", "arc", "line_arrow"};
    for (int i = 0; i <= 10; ++i)
        QTest::addRow("%d", i) << i << QString::fromLatin1(tags[i]);
    // Codes just outside both ends must write no element, instead of one with an empty name.
    QTest::addRow("11") << 11 << QString();
    QTest::addRow("-1") << -1 << QString();
}

void TestPrimBase::serializeTags()
{
    QFETCH(int, type);
    QFETCH(QString, tag);

    ProbePrim prim(type);
    QDomDocument doc;
    QDomElement state = doc.createElement(QStringLiteral("State"));
    prim.serializePrim(doc, state);
    if (tag.isEmpty()) {
        QVERIFY(state.firstChild().isNull());
        QCOMPARE(primTagOf(&prim), QString());
        // Without a tag there is nothing to read back, so the round trip below is left out.
        return;
    }
    const QDomElement written = state.firstChildElement();
    QCOMPARE(written.tagName(), tag);
    QCOMPARE(written.attribute(QStringLiteral("probe")), QStringLiteral("1"));
    // The tag reads back as its kind on both roads, in exact case only.
    for (XmlReader reader : {XmlReader::Dom, XmlReader::Stream}) {
        // A new state for each reader, used twice: the count of 0 after the second reading shows
        // both that the upper-case tag is ignored and that the first primitive is gone.
        CTarvekState read(nullptr);
        QVERIFY(readStateXml(&read, QStringLiteral("<State><%1/></State>").arg(tag), reader));
        QCOMPARE(read.primCount, 1);
        QCOMPARE(read.getPrimByIndex(0)->primType, type);
        QVERIFY(readStateXml(&read, QStringLiteral("<State><%1/></State>").arg(tag.toUpper()), reader));
        QCOMPARE(read.primCount, 0);
    }
}

void TestPrimBase::colorOpacityOnlyRecoloursPaths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("opacity");
    QTest::addColumn<bool>("recoloured");

    QTest::addRow("path 0.5") << int(CTarvekPrim::PrimPath) << 0.5f << true;
    // 0.25 is exact in binary floating point, so this row truly hits the limit, which must be
    // exceeded to recolour.
    QTest::addRow("path exactly 0.25") << int(CTarvekPrim::PrimPath) << 0.25f << false;
    // Full opacity does not help a polygon; the kind is tested as well.
    QTest::addRow("polygon 1.0") << int(CTarvekPrim::PrimPolygon) << 1.0f << false;
}

void TestPrimBase::colorOpacityOnlyRecoloursPaths()
{
    QFETCH(int, type);
    QFETCH(float, opacity);
    QFETCH(bool, recoloured);

    ProbePrim prim(type);
    prim.colorProps.opacity = opacity;
    prim.colorProps.fillSpecified = true; // the forced setter must win over a file colour
    prim.colorProps.fillColor = Qt::white;
    prim.setColorOpacity(QColor(10, 20, 30));
    QCOMPARE(prim.colorProps.fillColor == QColor(10, 20, 30), recoloured);
    // The colour update runs once in every row, even when the fill was left as it was.
    QCOMPARE(prim.colorUpdates, 1);
}

void TestPrimBase::strokeWidthWaitsForUpdateScale()
{
    std::unique_ptr<CTarvekPrimLine> line = readPrim<CTarvekPrimLine>(
        QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" stroke=\"#000000\"/>"), PrimReader::Dom);
    line->setElementSize(10, 10);
    line->setScale(1.0f, 0);
    QCOMPARE(line->penWidth, 1.0f);
    // Only the stored width changes. A caller that sets it must also call updateScale, or drawing
    // goes on with the old pen.
    line->setStrokeWidth(3.0f, true);
    QCOMPARE(line->penWidth, 1.0f);
    line->setSchemeScale(1.0f);
    line->updateScale();
    QCOMPARE(line->penWidth, 3.0f);
}

void TestPrimBase::truncation_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addRow("positive fraction") << 10.9 << 10;
    // Cutting toward zero gives 0, where rounding or flooring would give -1.
    QTest::addRow("negative fraction") << -0.7 << 0;
    QTest::addRow("negative") << -3.5 << -3;
    QTest::addRow("nan") << double(std::nan("")) << 0;
    // Values beyond the limit are clamped to 536870912 in either direction, which stays well
    // inside an int; NaN has no direction and becomes 0.
    QTest::addRow("+inf") << double(INFINITY) << (1 << 29);
    QTest::addRow("-inf") << double(-INFINITY) << -(1 << 29);
    QTest::addRow("huge") << 1e30 << (1 << 29);
}

void TestPrimBase::truncation()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // Integer geometry is cut toward zero, guarded, on its way to the painter.
    CTarvekPrimLine line(nullptr, nullptr);
    // The coordinate is written straight into the line, since a value such as NaN is easier to set
    // here than to pass through XML. Scale 1 and angle 0 leave it unchanged up to the cut.
    line.x1 = float(value);
    line.visible = true;
    line.setElementSize(10, 10);
    line.setScale(1.0f, 0);
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        line.draw(&p);
    }
    const QVector<RecordedCall> lines = dev.callsOf(RecordedCall::Lines);
    // Checked first because at(0) on an empty list would stop the program.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).lines.value(0).x1(), expected);
}

// The zoom is copied from the owner when painting; the pen follows at the next updateScale.
void TestPrimBase::drawTakesOwnersSchemeScale()
{
    CTarvekState state(nullptr);
    CSchCustomElementState customState(nullptr);
    // The owners' zooms differ from each other and from the 1.5 set on the lines, so each final
    // value shows where it came from.
    state.schemeScale = 3.0f;
    customState.schemeScale = 0.5f;
    const QString xml = QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" stroke=\"#000000\"/>");
    QDomDocument doc;
    doc.setContent(xml);

    CTarvekPrimLine owned(&state, nullptr);
    CTarvekPrimLine ownedByCustom(nullptr, &customState);
    CTarvekPrimLine orphan(nullptr, nullptr);
    for (CTarvekPrimLine* line : {&owned, &ownedByCustom, &orphan}) {
        line->fill(doc.documentElement());
        line->setElementSize(10, 10);
        // The pen is worked out for zoom 1.5 at this point: 1 * 1.5 rounds to 2. Drawing then
        // brings in the owner's zoom but still uses that pen.
        line->setSchemeScale(1.5f);
        line->setScale(1.0f, 0);
        RecordingPaintDevice dev;
        QPainter p(&dev);
        line->draw(&p);
        // Ended by hand because the recorded calls are read while the painter is still in scope.
        p.end();
        QCOMPARE(dev.calls().first().pen.width(), 2); // drawn with the width of zoom 1.5
        line->updateScale();
    }
    QCOMPARE(owned.schemeScale, 3.0f);
    // Zoom 3 with width 1 gives 4, as in the stroke width table, now that updateScale has seen the
    // copied zoom.
    QCOMPARE(owned.penWidth, 4.0f);
    QCOMPARE(ownedByCustom.schemeScale, 0.5f);
    // Without an owner, drawing resets the zoom to 1, so even the 1.5 set by hand does not last.
    QCOMPARE(orphan.schemeScale, 1.0f);
}

namespace {

// Vtable slot of a virtual member function under the Itanium C++ ABI, where a
// pointer to a virtual member holds 1 + its byte offset in the vtable.
template <class Method>
int slotOf(Method method)
{
    // The size depends on the template argument, so this is checked only where slotOf is used,
    // which the preprocessor test in virtualSlotOrder limits to suitable compilers.
    static_assert(sizeof(Method) == 2 * sizeof(std::ptrdiff_t), "Itanium member pointer expected");
    std::ptrdiff_t raw[2];
    // Copying the bytes reads the member pointer without casting it to an unrelated type. With
    // 8-byte pointers a first word of 17 means offset 16, hence slot 2.
    std::memcpy(raw, &method, sizeof(raw));
    return int((raw[0] - 1) / std::ptrdiff_t(sizeof(void*)));
}

} // namespace

// States built against one version of the library drive primitives of another
// through these slots, so their order is part of the binary interface.
void TestPrimBase::virtualSlotOrder()
{
#if !defined(__GXX_ABI_VERSION)
    QSKIP("slot numbers are read the Itanium way");
#else
    using P = CTarvekPrim;
    // The index in this list is the expected slot. Overloaded functions need a cast to pick one
    // signature, and their order among themselves counts too. With clear at 0, no virtual
    // function, a destructor included, can be declared ahead of it.
    const int order[] = {
        slotOf(&P::clear),
        slotOf(&P::fill),
        slotOf(&P::fill_StreamReader),
        slotOf(&P::copyFromPrim),
        slotOf(&P::serialize),
        slotOf(&P::setXMirror),
        slotOf(&P::setScale),
        slotOf(&P::updateScale),
        slotOf(&P::setColorOpacity),
        slotOf(static_cast<void (P::*)(const QString&, const QString&)>(&P::setColor)),
        slotOf(static_cast<void (P::*)(const QColor&, const QColor&)>(&P::setColor)),
        slotOf(static_cast<void (P::*)(const QString&)>(&P::setColorFill)),
        slotOf(static_cast<void (P::*)(const QColor&, bool)>(&P::setColorFill)),
        slotOf(&P::setColorStroke),
        slotOf(&P::updateColor),
        slotOf(&P::updateColor_CustomElement),
        slotOf(&P::setStrokeWidth),
        slotOf(&P::setStrokeWidth_Custom),
        slotOf(&P::setBlinkingStrokeWidth),
        slotOf(&P::setDefaultStrokeWidth),
        slotOf(&P::draw),
    };
    // Moving or inserting a virtual function before draw shifts the slots after it and fails here.
    // One added behind draw leaves these 21 slots unchanged.
    for (int i = 0; i < int(sizeof(order) / sizeof(order[0])); ++i)
        QCOMPARE(order[i], i);
#endif
}

QTEST_MAIN(TestPrimBase)
#include "tst_primbase.moc"
