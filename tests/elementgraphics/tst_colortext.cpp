/*
 * Follows colour text from its parsing to the attribute group that holds it. The two static
 * parsers are tested first, then the DOM reader and the stream reader, which must agree on the
 * common attributes, then writing back and the setters. A property is held as the text read, the
 * parsed value and a flag telling that the file gave it. The flag decides whether a later setter
 * may replace the value, and the text is what gets written. The tests therefore check these parts
 * separately, since they can differ on purpose.
 */
#include "csvgcolorpaintingproperties.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The caller supplies the document because the returned element refers to its nodes. Parsing into
// a document already in use replaces its tree, and malformed XML gives a null element.
QDomElement parseElement(QDomDocument& doc, const QString& xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

} // namespace

// Colour text parsing and the painting attribute group that reads, writes and recolours it.
class TestColorText : public QObject
{
    Q_OBJECT

private slots:
    void colorFromString_data();
    void colorFromString();
    void specifiedPaintColor_data();
    void specifiedPaintColor();
    void readers_data();
    void readers();
    void streamReaderCustomColors();
    void domReaderLeavesCustomColors();
    void serializeWritesTextsAsRead();
    void colourPrecedence();
    void textSetters();
    void strokeWidthSetters();
    void strokeWidthKeepsStrokeColourInOutput();
    void clearAndCopy();
};

// Validity and the error flag are independent. A text can give an invalid colour without an error,
// as rgb(256,0,0) does, or a valid black with an error, as rgb(1,2) does.
void TestColorText::colorFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("error");

    QTest::addRow("rgb plain") << "rgb(0,153,255)" << true << QColor(0, 153, 255) << false;
    QTest::addRow("rgb blanks") << "rgb( 0, 153, 255 )" << true << QColor(0, 153, 255) << false;
    QTest::addRow("RGB upper") << "RGB(10,20,30)" << true << QColor(10, 20, 30) << false;
    QTest::addRow("rgb over 255") << "rgb(256,0,0)" << false << QColor() << false;
    QTest::addRow("rgb negative") << "rgb(-1,0,0)" << false << QColor() << false;
    QTest::addRow("rgb two parts") << "rgb(1,2)" << true << QColor(0, 0, 0) << true;
    QTest::addRow("rgba four parts") << "rgba(1,2,3,4)" << true << QColor(0, 0, 0) << true;
    // Parts that are not numbers count as 0 and raise no error.
    QTest::addRow("rgb letters") << "rgb(a,b,c)" << true << QColor(0, 0, 0) << false;
    // The text is split at the commas, so the third part is "3)#ff0000". That is not a number and
    // gives blue 0.
    QTest::addRow("rgb wins over #") << "rgb(1,2,3)#ff0000" << true << QColor(1, 2, 0) << false;
    QTest::addRow("#RRGGBB") << "#FF0000" << true << QColor(255, 0, 0) << false;
    QTest::addRow("#RGB") << "#f00" << true << QColor(255, 0, 0) << false;
    // Alpha comes first in the eight digit form: hex 80 is 128.
    QTest::addRow("#AARRGGBB") << "#80ff0000" << true << QColor(255, 0, 0, 128) << false;
    QTest::addRow("# five digits") << "#ABCDE" << false << QColor() << true;
    QTest::addRow("# not leading") << "x#FF0000" << false << QColor() << true;
    QTest::addRow("transparent") << "transparent" << true << QColor(0, 0, 0, 0) << false;
    // The word is matched with its case, unlike the rgb prefix, so this falls through to black
    // with an error.
    QTest::addRow("Transparent") << "Transparent" << true << QColor(0, 0, 0) << true;
    // Colour names are not resolved by this function; GetSpecifiedPaintColor() does that.
    QTest::addRow("keyword") << "red" << true << QColor(0, 0, 0) << true;
    QTest::addRow("none") << "none" << true << QColor(0, 0, 0) << true;
    QTest::addRow("empty") << "" << true << QColor(0, 0, 0) << true;
}

void TestColorText::colorFromString()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QColor, colour);
    QFETCH(bool, error);

    bool err = !error; // the flag must be written either way
    const QColor c = CSvgColorPaintingProperties::GetColorFromString(text, &err);
    QCOMPARE(err, error);
    QCOMPARE(c.isValid(), valid);
    // An invalid colour reads as opaque black, so RGBA is compared only when a valid colour is
    // expected.
    if (valid)
        QCOMPARE(c.rgba(), colour.rgba());
    // A caller that does not want the flag may pass none.
    QCOMPARE(CSvgColorPaintingProperties::GetColorFromString(text, nullptr).rgba(), c.rgba());
}

void TestColorText::specifiedPaintColor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("error");

    QTest::addRow("aliceblue") << "aliceblue" << QColor(240, 248, 255) << false;
    QTest::addRow("grey spelling") << "darkslategrey" << QColor(47, 79, 79) << false;
    QTest::addRow("yellowgreen") << "yellowgreen" << QColor(154, 205, 50) << false;
    // This name and light_gray below are not among the SVG colour keywords, so the lookup has to
    // know names beyond that set.
    QTest::addRow("cherry") << "cherry" << QColor(153, 51, 102) << false;
    QTest::addRow("light_gray") << "light_gray" << QColor(152, 152, 152) << false;
    // "none" and "transparent" are accepted and give white. An unknown name gives white as well,
    // so only the error flag tells the cases apart.
    QTest::addRow("none") << "none" << QColor(255, 255, 255) << false;
    QTest::addRow("transparent") << "transparent" << QColor(255, 255, 255) << false;
    QTest::addRow("case matters") << "Red" << QColor(255, 255, 255) << true;
    QTest::addRow("unknown") << "blurple" << QColor(255, 255, 255) << true;
}

void TestColorText::specifiedPaintColor()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(bool, error);
    bool err = !error;
    QCOMPARE(CSvgColorPaintingProperties::GetSpecifiedPaintColor(name, &err).rgba(), colour.rgba());
    QCOMPARE(err, error);
}

void TestColorText::readers_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<QColor>("fillColor");
    QTest::addColumn<bool>("fillSpecified");
    QTest::addColumn<QColor>("strokeColor");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("widthOrigin");
    QTest::addColumn<float>("opacity");
    QTest::addColumn<QString>("opacityText");

    // This is the colour of a fill or stroke that the element does not give.
    const QColor clear(0, 0, 0, 0);
    QTest::addRow("nothing") << "" << clear << false << clear << 1.0f << 1.0f << 1.0f << "";
    // "none" parses to black, so the colour alone cannot tell that nothing is to be painted.
    QTest::addRow("fill none") << "fill='none' stroke='rgb(1,2,3)'" << QColor(0, 0, 0) << true
                               << QColor(1, 2, 3) << 1.0f << 1.0f << 1.0f << "";
    // An unreadable colour still counts as specified: the flag follows the presence of the
    // attribute, not the success of parsing.
    QTest::addRow("bad # fill") << "fill='#zz'" << QColor() << true << clear << 1.0f << 1.0f << 1.0f
                                << "";
    // A negative width falls back to 1 for drawing, while the original width keeps -2.
    QTest::addRow("negative width") << "stroke-width='-2'" << clear << false << clear << 1.0f << -2.0f
                                    << 1.0f << "";
    QTest::addRow("width text") << "stroke-width='abc'" << clear << false << clear << 0.0f << 0.0f
                                << 1.0f << "";
    // An opacity outside 0 to 1 becomes 1, and the text is kept as read.
    QTest::addRow("opacity above") << "opacity='1.5'" << clear << false << clear << 1.0f << 1.0f << 1.0f
                                   << "1.5";
    QTest::addRow("opacity below") << "opacity='-0.1'" << clear << false << clear << 1.0f << 1.0f
                                   << 1.0f << "-0.1";
    // Text that is not a number gives 0 here, while a number out of range gives 1.
    QTest::addRow("opacity text") << "opacity='abc'" << clear << false << clear << 1.0f << 1.0f << 0.0f
                                  << "abc";
    // Values that are not finite have their own fallbacks: 0 for the width and 1 for the opacity.
    QTest::addRow("not finite") << "stroke-width='inf' opacity='nan'" << clear << false << clear << 0.0f
                                << 0.0f << 1.0f << "nan";
    // 1e50 does not fit a float; the expected width is 0, not infinity.
    QTest::addRow("overflowing width") << "stroke-width='1e50'" << clear << false << clear << 0.0f << 0.0f
                                       << 1.0f << "";
    QTest::addRow("opacity half") << "opacity='0.5' stroke-width='2.5'" << clear << false << clear
                                  << 2.5f << 2.5f << 0.5f << "0.5";
}

void TestColorText::readers()
{
    QFETCH(QString, attrs);
    QFETCH(QColor, fillColor);
    QFETCH(bool, fillSpecified);
    QFETCH(QColor, strokeColor);
    QFETCH(float, width);
    QFETCH(float, widthOrigin);
    QFETCH(float, opacity);
    QFETCH(QString, opacityText);

    const QString xml = QStringLiteral("<e %1/>").arg(attrs);

    QDomDocument doc;
    CSvgColorPaintingProperties dom;
    dom.fill(parseElement(doc, xml));

    CSvgColorPaintingProperties stream;
    QXmlStreamReader reader(xml);
    // The stream reader takes the attributes of the current element, so the reader has to be moved
    // onto it first.
    reader.readNextStartElement();
    stream.fill_StreamReader(&reader);
    QCOMPARE(reader.name().toString(), QStringLiteral("e")); // the reader is not moved

    // Both objects were filled from the same XML and are held to the same expectations, so a
    // change to one reader that is missing from the other fails here.
    for (const CSvgColorPaintingProperties* p : {&dom, &stream}) {
        QCOMPARE(p->fillColor.isValid(), fillColor.isValid());
        if (fillColor.isValid())
            QCOMPARE(p->fillColor.rgba(), fillColor.rgba());
        QCOMPARE(p->fillSpecified, fillSpecified);
        QCOMPARE(p->strokeColor.rgba(), strokeColor.rgba());
        QCOMPARE(p->strokeWidth, width);
        QCOMPARE(p->strokeWidthOrigin, widthOrigin);
        QCOMPARE(p->opacity, opacity);
        QCOMPARE(p->opacityText, opacityText);
    }
}

void TestColorText::streamReaderCustomColors()
{
    CSvgColorPaintingProperties p;
    QXmlStreamReader reader(QStringLiteral("<a><e/><e custom-color='rgb(1,2,3)' custom-color1='#00ff00' "
                                           "custom-color2='junk'/></a>"));
    reader.readNextStartElement();
    // The first call enters <a>, this one reaches the empty <e/>. Filling from it must leave the
    // defaults: clear, black and a dark blue.
    reader.readNextStartElement();
    p.fill_StreamReader(&reader);
    QCOMPARE(p.customColor.rgba(), QColor(0, 0, 0, 0).rgba());
    QCOMPARE(p.customColor1.rgba(), QColor(0, 0, 0).rgba());
    QCOMPARE(p.customColor2.rgba(), QColor(0, 0, 170).rgba());
    QVERIFY(!p.customColorSpecified && !p.customColor1Specified && !p.customColor2Specified);

    // This leaves the first <e/>. Without it the next call would stop at that element's end tag
    // and not reach the second one.
    reader.skipCurrentElement();
    reader.readNextStartElement();
    p.fill_StreamReader(&reader);
    QCOMPARE(p.customColor.rgba(), QColor(1, 2, 3).rgba());
    QCOMPARE(p.customColor1.rgba(), QColor(0, 255, 0).rgba());
    // Unreadable text gives black, yet the text is kept and the colour counts as specified.
    QCOMPARE(p.customColor2.rgba(), QColor(0, 0, 0).rgba());
    QCOMPARE(p.customColor2Text, QStringLiteral("junk"));
    QVERIFY(p.customColorSpecified && p.customColor1Specified && p.customColor2Specified);

    p.fill_StreamReader(nullptr); // accepted, nothing changes
    QCOMPARE(p.customColor.rgba(), QColor(1, 2, 3).rgba());
}

void TestColorText::domReaderLeavesCustomColors()
{
    CSvgColorPaintingProperties p;
    // The values are set beforehand so that any write by the DOM reader shows. Unlike the stream
    // reader it leaves the custom colours alone.
    p.customColorText = QStringLiteral("#123456");
    p.customColor = QColor(1, 1, 1);
    QDomDocument doc;
    p.fill(parseElement(doc, QStringLiteral("<e custom-color='#ff0000'/>")));
    QCOMPARE(p.customColorText, QStringLiteral("#123456"));
    QCOMPARE(p.customColor.rgba(), QColor(1, 1, 1).rgba());
    QVERIFY(!p.customColorSpecified);
}

void TestColorText::serializeWritesTextsAsRead()
{
    QDomDocument doc;
    CSvgColorPaintingProperties p;
    // The spellings are chosen to expose rewriting: formatting the parsed values again would lose
    // the capitals, the blanks and the trailing zero of 0.50.
    p.fill(parseElement(doc, QStringLiteral("<e fill='none' stroke='RGB( 1,2,3 )' stroke-width='0.50' "
                                            "opacity='0.3' custom-color='#fff'/>")));
    QDomDocument out;
    QDomElement e = out.createElement(QStringLiteral("x"));
    p.serialize(e);
    // Fill, stroke and stroke width are written. The opacity and the custom colour are not,
    // although the element had both.
    QCOMPARE(e.attributes().count(), 3);
    QCOMPARE(e.attribute(QStringLiteral("fill")), QStringLiteral("none"));
    QCOMPARE(e.attribute(QStringLiteral("stroke")), QStringLiteral("RGB( 1,2,3 )"));
    QCOMPARE(e.attribute(QStringLiteral("stroke-width")), QStringLiteral("0.50"));

    // Texts are written, not colours; each NotSaved flag holds back its own attribute.
    p.fillColor = Qt::red;
    p.fillNotSaved = true;
    // A fresh element is needed, as the fill written to the first one would hide the effect of the
    // flag.
    QDomElement e2 = out.createElement(QStringLiteral("x"));
    p.serialize(e2);
    QVERIFY(!e2.hasAttribute(QStringLiteral("fill")));
    QCOMPARE(e2.attribute(QStringLiteral("stroke")), QStringLiteral("RGB( 1,2,3 )"));

    p.serialize(QDomElement()); // a null element is accepted
}

void TestColorText::colourPrecedence()
{
    QDomDocument doc;
    CSvgColorPaintingProperties p;
    p.fill(parseElement(doc, QStringLiteral("<e fill='#0000ff'/>")));
    // Without the override a colour given by the file wins. The stroke was missing from the
    // element, so the same call does set it.
    p.setFill(QColor(Qt::red), false);
    p.setStroke(QColor(Qt::green), false);
    QCOMPARE(p.fillColor, QColor(Qt::blue));
    QCOMPARE(p.strokeColor, QColor(Qt::green)); // not given by the file
    p.setFill(QColor(Qt::red), true);
    QCOMPARE(p.fillColor, QColor(Qt::red));
    // The override changes the colour used for painting and not the text, so the file's own colour
    // would still be written.
    QCOMPARE(p.fillText, QStringLiteral("#0000ff"));
}

void TestColorText::textSetters()
{
    CSvgColorPaintingProperties p;
    p.setFill(QStringLiteral("rgb(1,2,3)"));
    QCOMPARE(p.fillText, QStringLiteral("rgb(1,2,3)"));
    QCOMPARE(p.fillColor, QColor(1, 2, 3));
    // The second call takes effect, so setting a text does not mark the fill as given by the file.
    // An unknown text gives white for a fill but black for a stroke.
    p.setFill(QStringLiteral("bogus"));
    QCOMPARE(p.fillColor, QColor(255, 255, 255));
    p.setStroke(QStringLiteral("bogus"), false);
    QCOMPARE(p.strokeColor, QColor(0, 0, 0));

    QDomDocument doc;
    p.fill(parseElement(doc, QStringLiteral("<e fill='#00ff00' stroke='#00ff00'/>")));
    // After the file has given a fill, the text setter is ignored and the text stays too.
    p.setFill(QStringLiteral("#ff0000"));
    p.setStroke(QStringLiteral("#ff0000"), false);
    QCOMPARE(p.fillText, QStringLiteral("#00ff00"));
    QCOMPARE(p.strokeText, QStringLiteral("#00ff00"));
    // With the override the stroke setter replaces text and colour together, unlike the colour
    // form of setFill() above, which keeps the text.
    p.setStroke(QStringLiteral("#ff0000"), true);
    QCOMPARE(p.strokeText, QStringLiteral("#ff0000"));
    QCOMPARE(p.strokeColor, QColor(Qt::red));
    QVERIFY(p.strokeSpecified);
}

void TestColorText::strokeWidthSetters()
{
    CSvgColorPaintingProperties p;
    // With false this setter does nothing, even though no width was given.
    p.setStrokeWidth(3, false);
    QCOMPARE(p.strokeWidth, 1.0f);
    p.setStrokeWidth(3, true);
    QCOMPARE(p.strokeWidth, 3.0f);
    QCOMPARE(p.strokeWidthOrigin, 3.0f);
    // Blinking changes the drawn width alone; the original width stays 3, so the earlier width is
    // not lost.
    p.setBlinkingStrokeWidth(5);
    QCOMPARE(p.strokeWidth, 5.0f);
    QCOMPARE(p.strokeWidthOrigin, 3.0f);
    // The custom setter does act with false as long as the file gave no width.
    p.setStrokeWidth_Custom(4, false);
    QCOMPARE(p.strokeWidth, 4.0f);
    QVERIFY(!p.strokeWidthNotSaved);

    QDomDocument doc;
    p.fill(parseElement(doc, QStringLiteral("<e stroke-width='2'/>")));
    // Once the file has given a width, true is not enough for setStrokeWidth(), and the custom
    // setter needs true to replace it. It then changes the drawn and the original width together.
    p.setStrokeWidth(7, true);
    p.setStrokeWidth_Custom(7, false);
    QCOMPARE(p.strokeWidth, 2.0f);
    p.setStrokeWidth_Custom(7, true);
    QCOMPARE(p.strokeWidth, 7.0f);
    QCOMPARE(p.strokeWidthOrigin, 7.0f);
}

void TestColorText::strokeWidthKeepsStrokeColourInOutput()
{
    QDomDocument doc;
    CSvgColorPaintingProperties p;
    p.fill(parseElement(doc, QStringLiteral("<e stroke='#123456'/>")));
    // A width set by the program is not written, and holding it back must not hold back the stroke
    // colour with it.
    p.setStrokeWidth(3, true);
    QDomElement e = doc.createElement(QStringLiteral("x"));
    p.serialize(e);
    QCOMPARE(e.attribute(QStringLiteral("stroke")), QStringLiteral("#123456"));
    QVERIFY(!e.hasAttribute(QStringLiteral("stroke-width")));

    CSvgColorPaintingProperties q;
    q.fill(parseElement(doc, QStringLiteral("<e stroke='#123456' stroke-width='1'/>")));
    // Here the file did give a width, so there is a text that could be written. After the override
    // neither the old nor the new width may appear.
    q.setStrokeWidth_Custom(3, true);
    QDomElement e2 = doc.createElement(QStringLiteral("x"));
    q.serialize(e2);
    QCOMPARE(e2.attribute(QStringLiteral("stroke")), QStringLiteral("#123456"));
    QVERIFY(!e2.hasAttribute(QStringLiteral("stroke-width")));
}

void TestColorText::clearAndCopy()
{
    QDomDocument doc;
    CSvgColorPaintingProperties p;
    p.fill(parseElement(doc, QStringLiteral("<e fill='#ff0000' stroke='#00ff00' stroke-width='2' opacity='0.5'/>")));
    // The field is set by hand because the DOM reader does not fill it.
    p.customColor1Text = QStringLiteral("x");

    CSvgColorPaintingProperties copy;
    copy.copyFromColorPaintingProperties(&p);
    // Copying from null must leave the values just copied; the checks below would fail if it reset
    // them.
    copy.copyFromColorPaintingProperties(nullptr);
    QCOMPARE(copy.fillText, p.fillText);
    QCOMPARE(copy.strokeColor, p.strokeColor);
    QCOMPARE(copy.strokeWidth, 2.0f);
    QCOMPARE(copy.opacity, 0.5f);
    QCOMPARE(copy.customColor1Text, QStringLiteral("x"));
    QVERIFY(copy.fillSpecified);

    // clear() empties the four attribute texts. Colours, the specified flag and the custom colour
    // text stay, so a cleared object still refuses setters that may not override the file.
    p.clear();
    QVERIFY(p.fillText.isEmpty() && p.strokeText.isEmpty() && p.strokeWidthText.isEmpty()
            && p.opacityText.isEmpty());
    QCOMPARE(p.fillColor, QColor(Qt::red));
    QVERIFY(p.fillSpecified); // precedence survives a clear
    QCOMPARE(p.customColor1Text, QStringLiteral("x"));
}

// Neither QColor nor the XML readers need a GUI application, so a core application is enough.
QTEST_GUILESS_MAIN(TestColorText)
#include "tst_colortext.moc"
