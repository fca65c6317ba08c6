/*
 * Pins down where CSchCustomElementState departs from a plain CTarvekState in colouring, copying
 * and stroke widths. Nearly everything runs on one two-ellipse state text, read through the DOM or
 * the stream reader, which give different colours and rotation. The tests then change the state
 * and look at the fields of its primitives, or draw one on a recording device to learn the pen
 * width really used. The last test repeats the main rules through a base class pointer.
 */
#include "cschcustomelementstate.h"
#include "ctarvekelement.h"
#include "ctarvekprimellipse.h"
#include "primreading.h"
#include "recordingpaintdevice.h"

#include <QtTest>

// Needed so that XmlReader can be a column type in the test tables.
Q_DECLARE_METATYPE(XmlReader)

namespace {

// The first ellipse has its own custom colours and no stroke-width; the second has a stroke-width
// of 2, fill "none" and no custom colours. Tests rely on this order: index 0 resists the host's
// colours and index 1 accepts them.
const char kTwo[] = "<State width='20' height='10'>"
                    "<ellipse cx='3' cy='2' rx='2' ry='1' fill='rgb(0,255,0)' stroke='rgb(0,255,0)' "
                    "custom-color='rgb(255,0,0)' custom-color1='rgb(255,255,0)'/>"
                    "<ellipse cx='3' cy='2' rx='2' ry='1' fill='none' stroke='rgb(0,255,0)' stroke-width='2'/>"
                    "</State>";

// The cast is unchecked, so the primitive at this index must really be an ellipse.
CTarvekPrimEllipse* ellipseAt(CTarvekState& st, int i) { return static_cast<CTarvekPrimEllipse*>(st.getPrimByIndex(i)); }

int penWidthOf(CTarvekPrim* prim)
{
    // The inner block ends the painter before the device is read. If no ellipse was recorded,
    // value(0) returns a default call instead of failing, so a caller sees an unexpected width and
    // not a crash.
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        prim->draw(&p);
    }
    return dev.callsOf(RecordedCall::Ellipse).value(0).pen.width();
}

} // namespace

class TestCustomState : public QObject
{
    Q_OBJECT

private slots:
    void ownerAndRotation_data();
    void ownerAndRotation();
    void streamReadingTakesCustomColours();
    void ownCustomColoursWin();
    void updateColorIsTheCustomVariant();
    void copyTakesTheSchemeScale();
    void customStrokeWidthReachesEveryPrimitive();
    void rulesHoldThroughCatalogueStatePointer();
};

void TestCustomState::ownerAndRotation_data()
{
    QTest::addColumn<XmlReader>("reader");
    QTest::addColumn<int>("rotation");
    QTest::addRow("dom keeps the rotation") << XmlReader::Dom << 90;
    QTest::addRow("stream lays out unturned") << XmlReader::Stream << 0;
}

void TestCustomState::ownerAndRotation()
{
    QFETCH(XmlReader, reader);
    QFETCH(int, rotation);
    CTarvekElement el(2, nullptr);
    CSchCustomElementState st(&el);
    // The rotation is set before reading, because the test is about what each reader does with one
    // already present: the DOM reader keeps 90, the stream reader goes back to 0.
    st.setScale(1, 90);
    QVERIFY(readStateXml(&st, QString::fromLatin1(kTwo), reader));
    QCOMPARE(st.rotation, rotation);
    QCOMPARE(st.primCount, 2);
    for (int i = 0; i < st.primCount; ++i) {
        // A primitive of a custom state is tied to it through customState, and its plain state
        // pointer stays null.
        QVERIFY(!st.getPrimByIndex(i)->state);
        QCOMPARE(st.getPrimByIndex(i)->customState, &st);
        QCOMPARE(st.getPrimByIndex(i)->rotation, rotation);
    }
    CSchCustomElementState copy(&el);
    // Copied primitives must point to the copy. A pointer left on the source would dangle once the
    // source is gone.
    copy.copyState(&st);
    QVERIFY(!copy.getPrimByIndex(1)->state);
    QCOMPARE(copy.getPrimByIndex(1)->customState, &copy);
}

void TestCustomState::streamReadingTakesCustomColours()
{
    CSchCustomElementState st(nullptr);
    QVERIFY(readStateXml(&st, QString::fromLatin1(kTwo), XmlReader::Stream));
    // The stream reader takes the outline from custom-color and the inside from custom-color1,
    // ahead of the green in "stroke" and "fill".
    QCOMPARE(ellipseAt(st, 0)->colorProps.strokeColor, QColor(255, 0, 0));
    QCOMPARE(ellipseAt(st, 0)->colorProps.fillColor, QColor(255, 255, 0));
    // Without custom colours: a transparent outline and a black inside until
    // the host colours the state, whatever "stroke" and "fill" say.
    QCOMPARE(ellipseAt(st, 1)->colorProps.strokeColor, QColor(0, 0, 0, 0));
    QCOMPARE(ellipseAt(st, 1)->colorProps.fillColor, QColor(0, 0, 0));
    // The text of "stroke" is still kept, although it does not decide the colour.
    QCOMPARE(ellipseAt(st, 1)->colorProps.strokeText, QStringLiteral("rgb(0,255,0)"));

    CSchCustomElementState dom(nullptr);
    QVERIFY(readStateXml(&dom, QString::fromLatin1(kTwo), XmlReader::Dom));
    // The DOM reader leaves the custom colours aside, so the same ellipse has its green outline.
    QCOMPARE(ellipseAt(dom, 0)->colorProps.strokeColor, QColor(0, 255, 0));
}

void TestCustomState::ownCustomColoursWin()
{
    CSchCustomElementState st(nullptr);
    QVERIFY(readStateXml(&st, QString::fromLatin1(kTwo), XmlReader::Stream));
    st.setColorStroke(QColor(Qt::blue), false); // forced all the same
    st.setColorFill(QColor(Qt::cyan));
    CTarvekPrimEllipse* own = ellipseAt(st, 0);
    CTarvekPrimEllipse* plain = ellipseAt(st, 1);
    QCOMPARE(st.colorStroke, QColor(Qt::blue));
    QCOMPARE(own->colorProps.strokeColor, QColor(255, 0, 0));
    QCOMPARE(own->colorProps.fillColor, QColor(255, 255, 0));
    QCOMPARE(plain->penColor, QColor(Qt::blue));
    QCOMPARE(plain->brushColor, QColor(Qt::cyan));
    QVERIFY(plain->fillVisible); // read with fill "none", shown once the host colours it
    // A primitive with its own colours is left alone entirely.
    QVERIFY(!own->penColor.isValid());
}

void TestCustomState::updateColorIsTheCustomVariant()
{
    CSchCustomElementState st(nullptr);
    QVERIFY(readStateXml(&st, QString::fromLatin1(kTwo), XmlReader::Dom));
    QVERIFY(!ellipseAt(st, 1)->fillVisible);
    // Both colours are given here, yet the fill read as "none" stays hidden; only the explicit
    // updateColor below shows it.
    st.setColor(QColor(Qt::red), QColor(Qt::red)); // ends in the plain variant
    QVERIFY(!ellipseAt(st, 1)->fillVisible);
    st.updateColor();
    QVERIFY(ellipseAt(st, 1)->fillVisible);
}

void TestCustomState::copyTakesTheSchemeScale()
{
    CSchCustomElementState src(nullptr);
    QVERIFY(readStateXml(&src, QString::fromLatin1(kTwo), XmlReader::Stream));
    CSchCustomElementState dst(nullptr);
    // The scheme scale is set before copying because the copied primitives take it from the
    // destination, 3 here, and not from the source.
    dst.setSchemeScale(3);
    dst.copyState(&src);
    QCOMPARE(dst.getPrimByIndex(0)->schemeScale, 3.0f);
    dst.updateColor();
    // The sum is 4.4, cut to 4. No setScale comes between the copy and the drawing, so the width
    // must already be right.
    QCOMPARE(penWidthOf(dst.getPrimByIndex(0)), 4); // trunc(2.8 + 1 + 0.6) at once

    CTarvekState plainDst(nullptr);
    plainDst.setSchemeScale(3);
    plainDst.copyState(&src);
    // A plain state does the opposite: the copied primitive keeps the scale of 1 it had in the
    // source.
    QCOMPARE(plainDst.getPrimByIndex(0)->schemeScale, 1.0f);
}

void TestCustomState::customStrokeWidthReachesEveryPrimitive()
{
    CSchCustomElementState st(nullptr);
    QVERIFY(readStateXml(&st, QString::fromLatin1(kTwo), XmlReader::Stream));
    st.updateColor();
    // Only the first ellipse takes the 5, as the second was read with a width of 2.
    st.setStrokeWidth(5); // an own stroke-width is kept
    st.setScale(1, 0);
    QCOMPARE(penWidthOf(st.getPrimByIndex(0)), 5);
    QCOMPARE(penWidthOf(st.getPrimByIndex(1)), 2);
    // Unlike setStrokeWidth, this overrides a width read from the XML, so both ellipses end at 3.
    st.setStrokeWidth_Custom(3);
    QCOMPARE(st.strokeWidth, 3.0f);
    st.setScale(1, 0);
    QCOMPARE(penWidthOf(st.getPrimByIndex(0)), 3);
    QCOMPARE(penWidthOf(st.getPrimByIndex(1)), 3);
}

// A host that keeps every state as a CTarvekState* still gets the custom rules.
void TestCustomState::rulesHoldThroughCatalogueStatePointer()
{
    CSchCustomElementState custom(nullptr);
    // All calls below go through the base type, so they meet the custom rules only if they are
    // dispatched to the derived class.
    CTarvekState* st = &custom;
    QVERIFY(readStateXml(st, QString::fromLatin1(kTwo), XmlReader::Stream));
    CTarvekPrimEllipse* own = ellipseAt(*st, 0);
    CTarvekPrimEllipse* plain = ellipseAt(*st, 1);

    st->setColorStroke(QColor(Qt::blue), false); // forced all the same
    st->setColorFill(QColor(Qt::cyan));
    QCOMPARE(own->colorProps.strokeColor, QColor(255, 0, 0));
    QCOMPARE(own->colorProps.fillColor, QColor(255, 255, 0));
    QVERIFY(!own->penColor.isValid());
    QCOMPARE(plain->penColor, QColor(Qt::blue));
    QCOMPARE(plain->brushColor, QColor(Qt::cyan));

    // A colour text is not how a custom element is coloured: nothing changes.
    st->setColorFill(QStringLiteral("rgb(1,2,3)"));
    QVERIFY(st->colorFillName.isEmpty());
    QCOMPARE(plain->colorProps.fillColor, QColor(Qt::cyan));

    CSchCustomElementState dom(nullptr);
    CTarvekState* domState = &dom;
    QVERIFY(readStateXml(domState, QString::fromLatin1(kTwo), XmlReader::Dom));
    QVERIFY(!ellipseAt(*domState, 1)->fillVisible);
    domState->updateColor(); // the custom variant shows a fill read as "none"
    QVERIFY(ellipseAt(*domState, 1)->fillVisible);

    CSchCustomElementState copy(nullptr);
    copy.setSchemeScale(3);
    // The cast makes this a base class call too; scale and owner must still come from the custom
    // destination.
    static_cast<CTarvekState*>(&copy)->copyState(st);
    QCOMPARE(copy.getPrimByIndex(0)->schemeScale, 3.0f);
    QCOMPARE(copy.getPrimByIndex(0)->customState, &copy);
}

QTEST_MAIN(TestCustomState)
#include "tst_customstate.moc"
