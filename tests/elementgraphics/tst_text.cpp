/*
 * Reads captions from short XML strings into CTarvekPrimText, draws them with a QPainter and
 * checks the result. Most tests paint on a RecordingPaintDevice and compare the recorded rectangle
 * and text calls; the last one paints a real image and counts its pixels. The usual order is to
 * read the XML, set the element size, set the scale and then draw, because the caption's box
 * depends on all of these. Parsing, writing, copying and clearing are checked on the object's
 * fields without drawing.
 */
#include "ctarvekprimtext.h"
#include "imagecompare.h"
#include "primreading.h"
#include "recordingpaintdevice.h"

#include <QDomDocument>
#include <QtTest>

// Lets XmlReader be the type of a test data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(XmlReader)

namespace {

// The caption itself is drawn antialiased, so the check after draw() shows that the render hint
// has been put back. A failing QVERIFY leaves this helper only; the calling test is marked as
// failed but runs on. The painter ends with the function, before the caller looks at the calls.
void drawOn(CTarvekPrim* prim, RecordingPaintDevice* dev)
{
    QPainter p(dev);
    prim->draw(&p);
    QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
}

} // namespace

class TestText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once per row of the slot with the same name plus _data, so the two must
    // be renamed together.
    void box_data();
    void box();
    void backgroundAndPen();
    void childElementsOnBothReaders_data();
    void childElementsOnBothReaders();
    void writeCopyClear();
    void looksLikeACaption();
};

void TestText::box_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<float>("elementWidth");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QRect>("box");
    // The left edge is 1*2 = 2 and the top 5*2 = 10. The box reaches to the scaled element width,
    // 18*2 = 36, which leaves 34. Its height is one and a half times the pixel size: 22*1.5 = 33.
    QTest::addRow("scaled") << "x='1' y='5' font-size='11'" << 18.f << 2.f << 0 << false << 22 << QRect(2, 10, 34, 33);
    QTest::addRow("turned stays upright")
        << "x='1' y='5' font-size='11'" << 18.f << 2.f << 90 << false << 22 << QRect(2, 10, 34, 33);
    // 1*0.05 would round down to no font at all, so the size is held at 1. The width 18*0.05 = 0.9
    // is cut to 0 and the height 1.5 to 1.
    QTest::addRow("tiny font raised to 1") << "x='0' y='0' font-size='1'" << 18.f << 0.05f << 0 << false << 1
                                           << QRect(0, 0, 0, 1);
    // Mirroring moves the left edge to 36-2 = 34, and the box still ends at 36, so only 2 remain
    // for the width.
    QTest::addRow("mirrored") << "x='1' y='5' font-size='11'" << 18.f << 2.f << 0 << true << 22 << QRect(34, 10, 2, 33);
    // 1.7*1.5 = 2.55 becomes 2 and 2.9*1.5 = 4.35 becomes 4. The width is then 30-2 = 28, counted
    // from the cut left edge.
    QTest::addRow("fractions cut") << "x='1.7' y='2.9' font-size='8'" << 20.f << 1.5f << 0 << false << 12
                                   << QRect(2, 4, 28, 18);
}

void TestText::box()
{
    QFETCH(QString, attrs);
    QFETCH(float, elementWidth);
    QFETCH(float, scale);
    QFETCH(int, rotation);
    QFETCH(bool, mirror);
    QFETCH(int, pixelSize);
    QFETCH(QRect, box);
    CTarvekPrimText text(nullptr, nullptr);
    QVERIFY(readPrimXml(&text, QStringLiteral("<text %1 fill='rgb(255,255,0)' stroke='rgb(0,0,255)'>W</text>").arg(attrs),
                        XmlReader::Stream));
    text.setElementSize(elementWidth, 20);
    if (mirror)
        text.setXMirror();
    text.setScale(scale, rotation);
    RecordingPaintDevice dev;
    drawOn(&text, &dev);
    const auto rects = dev.callsOf(RecordedCall::Rects);
    QCOMPARE(rects.size(), 1);
    // The box must arrive as whole numbers, so the cutting is done before the painter gets it.
    QVERIFY(rects[0].integer);
    QCOMPARE(rects[0].rects.value(0), box);
    QCOMPARE(rects[0].brush.color(), QColor(255, 255, 0));
    const auto texts = dev.callsOf(RecordedCall::Text);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0].font.pixelSize(), pixelSize);
}

void TestText::backgroundAndPen()
{
    CTarvekPrimText text(nullptr, nullptr);
    QVERIFY(readPrimXml(&text, QStringLiteral("<text x='2' y='2' font-size='10' fill='none' stroke='rgb(200,0,0)'>"
                                              "Wh</text>"),
                        XmlReader::Dom));
    text.setElementSize(20, 20);
    text.setScale(1, 0);
    RecordingPaintDevice dev;
    drawOn(&text, &dev);
    // fill='none' leaves out the background rectangle altogether, while the caption is still
    // drawn.
    QVERIFY(dev.callsOf(RecordedCall::Rects).isEmpty());
    const auto texts = dev.callsOf(RecordedCall::Text);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0].text, QStringLiteral("Wh"));
    QCOMPARE(texts[0].pen.color(), QColor(200, 0, 0));
    QVERIFY(texts[0].antialiased());
    // Colour setters reach the caption directly through its attributes.
    text.setColorStroke(QColor(Qt::green), true);
    // Drops the calls of the first drawing, so that index 0 below is the caption in its new
    // colour.
    dev.reset();
    drawOn(&text, &dev);
    QCOMPARE(dev.callsOf(RecordedCall::Text).value(0).pen.color(), QColor(Qt::green));
}

void TestText::childElementsOnBothReaders_data()
{
    QTest::addColumn<XmlReader>("reader");
    QTest::addRow("dom") << XmlReader::Dom;
    QTest::addRow("stream") << XmlReader::Stream;
}

void TestText::childElementsOnBothReaders()
{
    QFETCH(XmlReader, reader);
    CTarvekPrimText text(nullptr, nullptr);
    // Text inside nested tags is joined in document order: k, W, h and ! give "kWh!". No scale has
    // been set, yet sx already equals x.
    QVERIFY(readPrimXml(&text, QStringLiteral("<text x='1' style='a'>k<tspan>W<b>h</b></tspan>!</text>"), reader));
    QCOMPARE(text.text, QStringLiteral("kWh!"));
    QCOMPARE(text.style, QStringLiteral("a"));
    QCOMPARE(text.x, 1.0f);
    QCOMPARE(text.sx, 1.0f);
}

void TestText::writeCopyClear()
{
    CTarvekPrimText text(nullptr, nullptr);
    // y is not a number and must end up as 0. style is read and copied but not written back.
    QVERIFY(readPrimXml(&text, QStringLiteral("<text x='12.5' y='abc' style='s' fill='none' font-size='8'>var</text>"),
                        XmlReader::Stream));
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("text"));
    doc.appendChild(e);
    text.serialize(e);
    QCOMPARE(e.attribute("x"), QStringLiteral("12.50"));
    QCOMPARE(e.attribute("y"), QStringLiteral("0.00"));
    QCOMPARE(e.attribute("fill"), QStringLiteral("none"));
    QCOMPARE(e.attribute("font-size"), QStringLiteral("8"));
    QVERIFY(!e.hasAttribute("style"));
    QCOMPARE(e.text(), QStringLiteral("var"));

    CTarvekPrimText copy(nullptr, nullptr);
    copy.copyFromPrim(&text);
    QCOMPARE(copy.text, QStringLiteral("var"));
    QCOMPARE(copy.style, QStringLiteral("s"));
    QCOMPARE(copy.backgroundVisible, false);
    QCOMPARE(copy.fontProps.fontPixelSize, 8);

    // Clearing the source must not reach the copy, which is checked last.
    text.clear();
    QVERIFY(text.text.isEmpty() && text.style.isEmpty());
    QCOMPARE(copy.text, QStringLiteral("var"));
}

void TestText::looksLikeACaption()
{
    // "W" centred in its box: ink on both halves, none above the box.
    CTarvekPrimText text(nullptr, nullptr);
    // At scale 2 the box starts at y = 4*2 = 8 and spans x from 0 to 16*2 = 32. That gives the
    // limits used for counting below: row 8 and column 16.
    QVERIFY(readPrimXml(&text, QStringLiteral("<text x='0' y='4' font-size='10' fill='none' stroke='rgb(0,0,0)'>W</text>"),
                        XmlReader::Dom));
    text.setElementSize(16, 16);
    text.setScale(2, 0);
    QImage image = blankImage(32, 32);
    {
        // The inner block ends the painter before the image is saved or its pixels are read.
        QPainter p(&image);
        text.draw(&p);
    }
    if (qEnvironmentVariableIsSet("TARVEK_SAVE_RENDERINGS"))
        image.scaled(256, 256).save(QStringLiteral("/tmp/text-W.png"));
    int left = 0, right = 0, above = 0;
    // Pixels at most about half opaque are not counted, which keeps faint antialiased edges out of
    // the balance.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                (y < 8 ? above : x < 16 ? left : right)++;
    QCOMPARE(above, 0);
    // An empty picture would pass the balance check with 0 against 0, so both halves need some ink
    // first. The balance allows a third of the larger side: 30 against 20 passes, 30 against 19
    // does not.
    QVERIFY(left > 5 && right > 5);
    QVERIFY(qAbs(left - right) <= qMax(left, right) / 3);
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
