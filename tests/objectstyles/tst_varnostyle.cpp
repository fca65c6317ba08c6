// One "Style" element of the Varno dialect: both readers on one table of
// cases, the places where they differ, and what a written style reads back as.
#include "cschstyle.h"
#include "cschstyleslibrary.h"
#include "scopedcurrentdir.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Puts the style text under a root element, because both helpers below look for the Style as a
// child of the root. The text is joined in unescaped, so a row must hold well-formed XML, and it
// may hold several elements.
QString wrap(const QString& styles)
{
    return QStringLiteral("<Varno_StylesLibrary version=\"0.1\">") + styles + QStringLiteral("</Varno_StylesLibrary>");
}

// Returns void because QVERIFY leaves the function with a plain return when it fails. Such a
// failure ends only this helper: the calling test goes on with a style that was never filled, so
// its next comparison may fail as well.
void readDom(CSchStyle* style, const QString& xml)
{
    QDomDocument doc;
    QVERIFY(doc.setContent(wrap(xml)));
    style->fillVarno(doc.documentElement().firstChildElement(QStringLiteral("Style")));
}

// Returns what fillVarno_StreamReader returned.
bool readStream(CSchStyle* style, const QString& xml)
{
    QXmlStreamReader reader(wrap(xml));
    // The first call stops on the root's start tag, the second on that of its first child, the
    // Style. fillVarno_StreamReader is handed the reader standing there, so it finds the Style's
    // attributes at the current position.
    reader.readNextStartElement();
    reader.readNextStartElement();
    return style->fillVarno_StreamReader(&reader);
}

// Shows the stored text and the colour made from it side by side, since a reader can get one right
// and the other wrong. HexArgb includes the alpha, so a transparent colour shows as #00000000. An
// invalid QColor prints as #ff000000, just like black; an empty text before the equals sign tells
// the two apart.
QString colour(const QString& text, const QColor& c)
{
    return text + QLatin1Char('=') + c.name(QColor::HexArgb);
}

// Turns one aspect of a style into a single string, so that a table row can name what it checks by
// a key and compare plain text. A new key needs a branch here; an unknown one comes back with a
// question mark in front, which no row expects, so a mistyped key fails and shows itself in the
// message.
QString field(const CSchStyle& s, const QString& key)
{
    const CSchStyleBorder* line = s.styleLine;
    const CSchStyleBorder* border = s.styleBorder;
    const CSchStyleBackground* bkg = s.styleBackground;
    const CSchStyleFigure* fig = s.styleFigure;
    auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    // Ten significant digits let a float widened to double show its rounding: the factor 1.1
    // prints as 1.100000024 and 1.3 as 1.299999952. Expected texts must carry those digits.
    auto n = [](double v) { return QString::number(v, 'g', 10); };
    // Serves lines and outlines alike, which share one class. The result reads template name/type,
    // w width, a animation index, animation name, animated, then static and blinking colour. The
    // numbers go in one by one; the last four strings go in with a single arg call, so a percent
    // sign in a colour text is not taken for a marker.
    auto part = [&](const CSchStyleBorder* p) {
        return QStringLiteral("%1/%2 w%3 a%4 %5 %6 %7 %8")
            .arg(p->templateName).arg(p->templateType).arg(p->width).arg(p->animation)
            .arg(p->animationName, b(p->animated), colour(p->colorStaticString, p->colorStatic),
                 colour(p->colorBlinkingString, p->colorBlinking));
    };
    // The same layout as for outlines but without the width, so the two kinds of expected text
    // cannot be exchanged.
    auto fill = [&](const CSchStyleBackground* p) {
        return QStringLiteral("%1/%2 a%3 %4 %5 %6 %7")
            .arg(p->templateName).arg(p->templateType).arg(p->animation)
            .arg(p->animationName, b(p->animated), colour(p->colorStaticString, p->colorStatic),
                 colour(p->colorBlinkingString, p->colorBlinking));
    };
    if (key == "name") return s.name;
    if (key == "interval") return n(s.blinkingInterval);
    if (key == "flags")
        return QStringLiteral("%1 %2 %3").arg(b(s.lineColorBlinkingStatus), b(s.widthBlinkingStatus),
                                              b(s.scaleBlinkingStatus));
    if (key == "blinkingWidth") return n(s.blinkingWidth);
    if (key == "scale") return QStringLiteral("%1 %2").arg(s.blinkingScale_Int).arg(n(double(s.blinkingScale)));
    if (key == "line") return part(line);
    if (key == "border") return part(border);
    if (key == "lineKA") return part(s.styleLineKA);
    if (key == "borderKA") return part(s.styleBorderKA);
    if (key == "fill") return fill(bkg);
    if (key == "fillKA") return fill(s.styleBackgroundKA);
    if (key == "hasKA") return b(s.hasKA);
    // After size come sizeAbsolute and sizeWidth, after al the alignment's name, its index and the
    // index used for drawing, after shift the stored shift and, in brackets, its x and y. Checking
    // the derived values beside the stored ones shows whether a reader worked them out.
    if (key == "figure")
        return QStringLiteral("%1/%2 a%3 %4 size%5,%6 al%7/%8/%9 shift%10 (%11,%12)")
            .arg(fig->templateName).arg(fig->templateType).arg(fig->animation).arg(fig->animationName)
            .arg(fig->sizeAbsolute).arg(fig->sizeWidth).arg(fig->alignmentName).arg(fig->alignment)
            .arg(fig->alignmentDraw).arg(fig->shift).arg(fig->shiftX).arg(fig->shiftY);
    if (key == "figureColours")
        return QStringLiteral("t%1 bw%2 %3 %4 %5 %6")
            .arg(b(fig->transparent)).arg(fig->borderWidth)
            .arg(colour(fig->bkgColorStaticString, fig->bkgColorStatic),
                 colour(fig->bkgColorBlinkingString, fig->bkgColorBlinking),
                 colour(fig->borderColorStaticString, fig->borderColorStatic),
                 colour(fig->borderColorBlinkingString, fig->borderColorBlinking));
    return QStringLiteral("?") + key;
}

// The static and blinking colours an outline starts with, in the form colour() prints. Rows whose
// reading stops at the template end with this text, which proves that the colours in the XML were
// not taken.
const char kGreyBlue[] = "rgb( 127, 127, 127 )=#ff7f7f7f rgb( 0, 0, 255 )=#ff0000ff";

} // namespace

// The table tests feed single Style elements to each reader and compare through field(). The later
// tests go through serialize and saveLibrary and then load the saved file again, so they cover the
// writer together with both readers.
class TestVarnoStyle : public QObject
{
    Q_OBJECT

private slots:
    // Both readers give the same for every row.
    void bothReaders_data()
    {
        // A row is the XML of one style, the key for field() and the text expected from it. One
        // row checks one key only; other effects of the same XML need rows of their own, as the
        // two KA rows show.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString grey = QLatin1String(kGreyBlue);
        QTest::addRow("bare style interval") << "<Style name=\"a\"/>" << "interval" << "4";
        QTest::addRow("bare style scale") << "<Style name=\"a\"/>" << "scale" << "1 1.100000024";
        QTest::addRow("bare style width") << "<Style name=\"a\"/>" << "blinkingWidth" << "1";
        QTest::addRow("name kept") << "<Style name=\"Ж x\"/>" << "name" << "Ж x";
        QTest::addRow("interval read unchecked") << "<Style blinkingInterval=\"-7\"/>" << "interval" << "-7";
        // A value that is not a whole number gives 0, not the default 4 that a style without the
        // attribute keeps. The row before shows that a negative number passes as it is.
        QTest::addRow("interval not a number") << "<Style blinkingInterval=\"1.5\"/>" << "interval" << "0";
        QTest::addRow("scale step 3") << "<Style blinkingScale=\"3\"/>" << "scale" << "3 1.299999952";
        // The factor is 1 plus a tenth per step, so step -2 gives 0.8 and a style without the
        // attribute has step 1 and factor 1.1.
        QTest::addRow("scale step -2") << "<Style blinkingScale=\"-2\"/>" << "scale" << "-2 0.8000000119";
        // A flag is read as a number: 2 counts as set just as 1 does, while a text that is no
        // number counts as clear.
        QTest::addRow("flags 0, x, 2") << "<Style lineColorBlinkingStatus=\"0\" widthBlinkingStatus=\"x\" "
                                          "scaleBlinkingStatus=\"2\"/>"
                                       << "flags" << "false false true";
        QTest::addRow("line Control")
            << "<Style><Line template=\"Control\" colorStatic=\"#010203\"/></Style>" << "line"
            << "Control/2 w1 a1 Static false #010203=#ff010203 rgb( 0, 0, 255 )=#ff0000ff";
        // Transparent, None, an unknown name and no name at all give an outline type 1 and end its
        // reading there: width 5 and the colour are passed over and the defaults stay. The
        // template name is still kept as written, or is None where the attribute is absent.
        QTest::addRow("border Transparent stops")
            << "<Style><Border template=\"Transparent\" width=\"5\" colorStatic=\"#010203\"/></Style>" << "border"
            << "Transparent/1 w1 a1 Static false " + grey;
        QTest::addRow("border unknown stops") << "<Style><Border template=\"Wavy\" width=\"5\"/></Style>" << "border"
                                              << "Wavy/1 w1 a1 Static false " + grey;
        QTest::addRow("border missing template")
            << "<Style><Border width=\"5\"/></Style>" << "border" << "None/1 w1 a1 Static false " + grey;
        // The width that is kept is the default 1, not the 7 in the XML.
        QTest::addRow("border None keeps width") << "<Style><Border template=\"None\" width=\"7\"/></Style>"
                                                 << "border" << "None/1 w1 a1 Static false " + grey;
        QTest::addRow("border width 0") << "<Style><Border template=\"Solid\" width=\"0\" colorStatic=\"red\"/></Style>"
                                        << "border" << "Solid/2 w0 a1 Static false red=#ff000000 rgb( 0, 0, 255 )=#ff0000ff";
        // Once the template is a drawn one, an absent colorStatic empties the text and the colour
        // instead of leaving the default grey. Width 25 is taken unchecked; an absent width leaves
        // 1, but one that is not a number gives 0, as the next row shows.
        QTest::addRow("border width 25 no colour")
            << "<Style><Border template=\"Dot\" width=\"25\"/></Style>" << "border"
            << "Dot/4 w25 a1 Static false =#ff000000 rgb( 0, 0, 255 )=#ff0000ff";
        QTest::addRow("border width not a number")
            << "<Style><Border template=\"Dash\" width=\"wide\" colorStatic=\"#000000\"/></Style>" << "border"
            << "Dash/3 w0 a1 Static false #000000=#ff000000 rgb( 0, 0, 255 )=#ff0000ff";
        // The file counts animations from 0 and the style from 1, so blinking 2 becomes animation
        // 3. The writer does the reverse.
        QTest::addRow("border blinking 2")
            << "<Style><Border template=\"DashDotDot\" blinking=\"2\" colorStatic=\"#000001\" "
               "colorBlinking=\"rgb(1,2,3)\"/></Style>"
            << "border" << "DashDotDot/6 w1 a3 Blinking_Transparent true #000001=#ff000001 rgb(1,2,3)=#ff010203";
        // Blinking 5 has no animation for an outline: it falls back to 1, static, and the blinking
        // colour is then not read, so the default blue stays.
        QTest::addRow("border blinking 5 static")
            << "<Style><Border template=\"Solid\" blinking=\"5\" colorStatic=\"#000001\" "
               "colorBlinking=\"rgb(1,2,3)\"/></Style>"
            << "border" << "Solid/2 w1 a1 Static false #000001=#ff000001 rgb( 0, 0, 255 )=#ff0000ff";
        QTest::addRow("fill Transparent stops")
            << "<Style><Background template=\"Transparent\" blinking=\"1\" colorStatic=\"#010203\"/></Style>" << "fill"
            << "Transparent/1 a1 Static false rgb( 127, 127, 127 )=#ff7f7f7f rgb( 255, 255, 255 )=#ffffffff";
        // Unlike an outline, a fill with an unknown template becomes type 2, solid, and its
        // colours are still read. Only the name shows that the template was not recognised.
        QTest::addRow("fill unknown is solid")
            << "<Style><Background template=\"Wavy\" colorStatic=\"transparent\"/></Style>" << "fill"
            << "Wavy/2 a1 Static false transparent=#00000000 rgb( 255, 255, 255 )=#ffffffff";
        // A fill takes 5 as plain blinking, animation 2, where an outline with the same number
        // turns static. The two kinds of part must not share one conversion.
        QTest::addRow("fill blinking 5")
            << "<Style><Background template=\"Dense3\" blinking=\"5\" colorStatic=\"#0a0b0c\" "
               "colorBlinking=\"#00ff00\"/></Style>"
            << "fill" << "Dense3/11 a2 Blinking true #0a0b0c=#ff0a0b0c #00ff00=#ff00ff00";
        QTest::addRow("fill blinking not a number")
            << "<Style><Background template=\"Solid\" blinking=\"yes\" colorStatic=\"#0a0b0c\" "
               "colorBlinking=\"#00ff00\"/></Style>"
            << "fill" << "Solid/2 a1 Static false #0a0b0c=#ff0a0b0c rgb( 255, 255, 255 )=#ffffffff";
        // An absent sizeWidth gives 0, not the 33 a figure starts with. An unknown alignment keeps
        // its name but takes index 41, the same as LeftTop.
        QTest::addRow("figure relative size")
            << "<Style><Figure template=\"Circle\" sizeAbsolute=\"0\" alignment=\"Sideways\"/></Style>" << "figure"
            << "Circle/3 a1 Static size0,0 alSideways/41/41 shift0 (0,0)";
        // The sign of the shift depends on the corner: 3 at RightBottom gives (-3,-3), and the
        // round trip below has -2 at LeftBottom giving (-2,2). So x is negated on the right and y
        // at the bottom.
        QTest::addRow("figure absolute with shift")
            << "<Style><Figure template=\"Square\" sizeAbsolute=\"-1\" sizeWidth=\"20\" shift=\"3\" "
               "alignment=\"RightBottom\" blinking=\"2\"/></Style>"
            << "figure" << "Square/4 a3 Blinking_Transparent size-1,20 alRightBottom/45/45 shift3 (-3,-3)";
        QTest::addRow("figure shift not a number")
            << "<Style><Figure template=\"Arc\" shift=\"x\" alignment=\"Center\" blinking=\"5\"/></Style>" << "figure"
            << "Arc/8 a1 Static size0,0 alCenter/49/49 shift0 (0,0)";
        // An unknown figure template ends the figure's reading before size and alignment, so 33
        // and LeftTop are the starting values and neither 9 nor Center is taken.
        QTest::addRow("figure unknown template")
            << "<Style><Figure template=\"Star\" sizeWidth=\"9\" alignment=\"Center\"><Background transparent=\"1\"/>"
               "<Border width=\"4\"/></Figure></Style>"
            << "figure" << "Star/1 a1 Static size0,33 alLeftTop/41/41 shift0 (0,0)";
        // A blinking figure reads both blinking colours, and the one its Background does not give
        // becomes empty. The static figure in the next row leaves both at their defaults, white
        // and red, even though the XML gives them.
        QTest::addRow("figure blinking without blinking colour")
            << "<Style><Figure template=\"SignK\" blinking=\"1\"><Background transparent=\"3\" colorStatic=\"#112233\"/>"
               "<Border width=\"12\" colorStatic=\"#445566\" colorBlinking=\"#778899\"/></Figure></Style>"
            << "figureColours" << "ttrue bw12 #112233=#ff112233 =#ff000000 #445566=#ff445566 #778899=#ff778899";
        QTest::addRow("figure static reads no blinking colours")
            << "<Style><Figure template=\"SignP\"><Background colorStatic=\"#112233\" colorBlinking=\"#000000\"/>"
               "<Border colorStatic=\"#445566\" colorBlinking=\"#000000\"/></Figure></Style>"
            << "figureColours"
            << "tfalse bw1 #112233=#ff112233 rgb(255,255,255)=#ffffffff #445566=#ff445566 rgb(255,0,0)=#ffff0000";
        QTest::addRow("KA parts")
            << "<Style><KA><Background template=\"Solid\" colorStatic=\"#0000ff\"/><Line template=\"Control\" "
               "width=\"3\" colorStatic=\"#00ff00\"/></KA></Style>"
            << "lineKA" << "Control/2 w3 a1 Static false #00ff00=#ff00ff00 rgb( 0, 0, 255 )=#ff0000ff";
        QTest::addRow("KA sets hasKA") << "<Style><KA/></Style>" << "hasKA" << "true";
        QTest::addRow("no KA") << "<Style><Line/></Style>" << "hasKA" << "false";
        // The Border inside the unknown element must not be taken for the style's own. A stream
        // reader therefore has to skip the whole element, not just its start tag; otherwise Dot
        // would show up here.
        QTest::addRow("unknown child skipped")
            << "<Style><Extra><Border template=\"Dot\"/></Extra><Border template=\"Dash\" colorStatic=\"#000000\"/></Style>"
            << "border" << "Dash/3 w1 a1 Static false #000000=#ff000000 rgb( 0, 0, 255 )=#ff0000ff";
        // The end tag of the inner Style must not be taken for the end of the outer one, or the
        // Border after the Line would be lost.
        QTest::addRow("children inside a part ignored")
            << "<Style><Line template=\"Solid\"><Style name=\"inner\"/><Border/></Line>"
               "<Border template=\"Dot\" colorStatic=\"#000000\"/></Style>"
            << "border" << "Dot/4 w1 a1 Static false #000000=#ff000000 rgb( 0, 0, 255 )=#ff0000ff";
        QTest::addRow("after an unknown figure the style goes on")
            << "<Style><Figure template=\"Star\"><Background/><Border/></Figure>"
               "<Border template=\"Dot\" colorStatic=\"#000000\"/></Style>"
            << "border" << "Dot/4 w1 a1 Static false #000000=#ff000000 rgb( 0, 0, 255 )=#ff0000ff";
    }
    void bothReaders()
    {
        QFETCH(QString, xml);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // Each reader fills a style of its own, so a default left by one cannot be hidden by a
        // value the other has set.
        CSchStyle dom(nullptr);
        readDom(&dom, xml);
        QCOMPARE(field(dom, key), expected);
        CSchStyle stream(nullptr);
        readStream(&stream, xml);
        QCOMPARE(field(stream, key), expected);
    }

    // The documented differences between the two roads.
    void readersDiffer_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dom");
        QTest::addColumn<QString>("stream");
        QTest::addColumn<bool>("streamReturns");
        // The DOM reader still finds a Figure placed after KA, while the stream reader leaves the
        // figure at its starting values. The order of the elements therefore matters on the stream
        // road, and the writer puts Figure before KA.
        QTest::addRow("figure after KA")
            << "<Style><KA/><Figure template=\"Circle\"/></Style>" << "figure"
            << "Circle/3 a1 Static size0,0 al/41/41 shift0 (0,0)"
            << "None/1 a1 Static size0,33 alLeftTop/41/41 shift0 (0,0)" << false;
        // With a repeated part the DOM reader keeps the first and the stream reader the last.
        QTest::addRow("repeated border")
            << "<Style><Border template=\"Dash\" colorStatic=\"#000001\"/><Border template=\"Dot\" "
               "colorStatic=\"#000002\"/></Style>"
            << "border" << "Dash/3 w1 a1 Static false #000001=#ff000001 rgb( 0, 0, 255 )=#ff0000ff"
            << "Dot/4 w1 a1 Static false #000002=#ff000002 rgb( 0, 0, 255 )=#ff0000ff" << false;
        QTest::addRow("nested style ends the stream's style")
            << "<Style name=\"outer\"><Style name=\"inner\"/><Border template=\"Dot\" colorStatic=\"#000000\"/></Style>"
            << "border" << "Dot/4 w1 a1 Static false #000000=#ff000000 rgb( 0, 0, 255 )=#ff0000ff"
            << "None/1 w1 a1 Static false " + QLatin1String(kGreyBlue) << true;
    }
    void readersDiffer()
    {
        QFETCH(QString, xml);
        QFETCH(QString, key);
        QFETCH(QString, dom);
        QFETCH(QString, stream);
        QFETCH(bool, streamReturns);
        CSchStyle a(nullptr);
        readDom(&a, xml);
        QCOMPARE(field(a, key), dom);
        CSchStyle b(nullptr);
        QCOMPARE(readStream(&b, xml), streamReturns);
        QCOMPARE(field(b, key), stream);
    }

    // A style with a KA element ends on the root's end tag; one without on its own.
    void streamStopsWhereExpected()
    {
        // The reader is built here and not through readStream because its position after the call
        // is what the test checks.
        QXmlStreamReader reader(wrap("<Style><KA><Line template=\"Control\"/></KA><Line/></Style>"));
        reader.readNextStartElement();
        reader.readNextStartElement();
        CSchStyle style(nullptr);
        QVERIFY(!style.fillVarno_StreamReader(&reader));
        QVERIFY(reader.isEndElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("Varno_StylesLibrary"));
        QVERIFY(!reader.hasError());
        QVERIFY(!style.fillVarno_StreamReader(nullptr));
    }

    // A style with nothing set writes one attribute and its three basic parts even though they are
    // at their defaults; Figure and KA are left out.
    void writerForm()
    {
        CSchStyle style(nullptr);
        style.name = QStringLiteral("w");
        QDomDocument doc;
        QDomElement e = doc.createElement("Style");
        style.serialize(doc, e);
        QCOMPARE(e.attributes().count(), 1);
        QStringList children;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.tagName();
        QCOMPARE(children, QStringList({"Line", "Background", "Border"}));
        QCOMPARE(e.firstChildElement("Border").attribute("blinking"), QStringLiteral("0"));
        QCOMPARE(e.firstChildElement("Background").attribute("blinking"), QStringLiteral("0"));

        // Only an outline blinking: the interval is written; only a KA part blinking: not.
        style.styleBorder->setAnimationByIndex(2);
        // A new element for each call, since e already holds the attributes and children of the
        // first.
        QDomElement e2 = doc.createElement("Style");
        style.serialize(doc, e2);
        QVERIFY(e2.hasAttribute("blinkingInterval"));
        CSchStyle ka(nullptr);
        ka.styleBorderKA->setTemplateByIndex(2);
        ka.styleBorderKA->setAnimationByIndex(2);
        QDomElement e3 = doc.createElement("Style");
        ka.serialize(doc, e3);
        QVERIFY(!e3.hasAttribute("blinkingInterval"));
        QCOMPARE(e3.lastChildElement().tagName(), QStringLiteral("KA"));
        // Border is the first child, so KA parts still at their defaults are not written, unlike
        // the style's own Line and Background.
        QCOMPARE(e3.lastChildElement().firstChildElement().tagName(), QStringLiteral("Border"));
    }

    // Every attribute the writer can put out, in its order, as the saved text shows it.
    void writerOrderInFull()
    {
        // Declared first and so destroyed last, after the file opened below has been closed.
        ScopedCurrentDir dir;
        CSchStylesLibrary library;
        QVERIFY(library.addItem(QStringLiteral("s")));
        CSchStyle* s = library.getStyleByName("s");
        s->setLineColorBlinkingStatus(true);
        s->setWidthBlinkingStatus(true);
        s->setBlinkingWidth(3);
        s->setScaleBlinkingStatus(true);
        s->setBlinkingScale_Int(4);
        s->setBlinkingInterval(7);
        s->styleLine->setTemplateByIndex(2);
        s->styleLine->setColorStatic(QColor(0x10, 0x20, 0x30));
        s->styleLine->setWidth(2);
        s->styleBackground->setTemplateByIndex(3);
        s->styleBackground->setColorStatic(QColor(0x40, 0x50, 0x60));
        s->styleBackground->setAnimationByIndex(2);
        s->styleFigure->setTemplateByIndex(5);
        s->styleFigure->setAlignmentAsIndex(44);
        // Index 2 is written as Control for the KA line but as Solid for the style's own line
        // above: the name that goes with an index depends on the part.
        s->styleLineKA->setTemplateByIndex(2);
        s->styleBackgroundKA->setTemplateByIndex(2);
        QVERIFY(library.addItem(QStringLiteral("t")));
        CSchStyle* t = library.getStyleByName("t");
        t->styleBorder->setTemplateByIndex(3);
        // Index 7 is written as blinking 6, which is beyond what the readers know. It still counts
        // as animated when saving, so the interval is written for this style.
        t->styleBorder->setAnimationByIndex(7);
        t->styleBorder->setColorBlinking(QColor(10, 11, 12));
        const QString path = dir.filePath("order.sstl");
        library.saveLibrary(path);
        QFile file(path);
        // Opened without the Text flag, so the bytes are compared as they stand, line ends and
        // indentation included.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Colours set through a setter appear as #rrggbb, while untouched ones keep their default
        // text, spaces included. Any change in attribute order or default texts shows up here.
        const QByteArray expected =
            "    <Varno_StylesLibrary version=\"0.1\">\n"
            "        <Style name=\"s\" blinkingInterval=\"7\" lineColorBlinkingStatus=\"1\" widthBlinkingStatus=\"1\" "
            "blinkingWidth=\"3\" scaleBlinkingStatus=\"1\" blinkingScale=\"4\">\n"
            "            <Line template=\"Solid\" colorStatic=\"#102030\" blinking=\"0\" width=\"2\"/>\n"
            "            <Background template=\"BDiagonal\" colorStatic=\"#405060\" blinking=\"1\" "
            "colorBlinking=\"rgb( 255, 255, 255 )\"/>\n"
            "            <Border template=\"None\" colorStatic=\"rgb( 127, 127, 127 )\" blinking=\"0\" width=\"1\"/>\n"
            "            <Figure template=\"Corner\" alignment=\"RightCenter\" blinking=\"0\" sizeAbsolute=\"0\">\n"
            "                <Background colorStatic=\"rgb(0,255,0)\"/>\n"
            "                <Border colorStatic=\"rgb(0,0,255)\" width=\"1\"/>\n"
            "            </Figure>\n"
            "            <KA>\n"
            "                <Line template=\"Control\" colorStatic=\"rgb( 127, 127, 127 )\" blinking=\"0\" width=\"1\"/>\n"
            "                <Background template=\"Solid\" colorStatic=\"rgb( 127, 127, 127 )\" blinking=\"0\"/>\n"
            "            </KA>\n"
            "        </Style>\n"
            "        <Style name=\"t\" blinkingInterval=\"4\">\n"
            "            <Line template=\"None\" colorStatic=\"rgb( 127, 127, 127 )\" blinking=\"0\" width=\"1\"/>\n"
            "            <Background template=\"None\" colorStatic=\"rgb( 127, 127, 127 )\" blinking=\"0\"/>\n"
            "            <Border template=\"Dash\" colorStatic=\"rgb( 127, 127, 127 )\" blinking=\"6\" "
            "colorBlinking=\"#0a0b0c\" width=\"1\"/>\n"
            "        </Style>\n"
            "    </Varno_StylesLibrary>\n";
        QCOMPARE(file.readAll(), expected);

        // Read back: the step gives the factor, the animation outside the table comes back static
        // without its blinking colour.
        for (int road = 0; road < 2; ++road) {
            CSchStylesLibrary back;
            if (road)
                back.loadLibrary_StreamReader(path, false);
            else
                back.loadLibrary(path, false);
            const CSchStyle* bs = back.getStyleByName("s");
            QVERIFY(bs);
            QCOMPARE(bs->blinkingScale_Int, 4);
            // Step 4 gives 1.4. The cast makes both sides of the comparison float.
            QCOMPARE(bs->blinkingScale, float(4.0 * 0.1 + 1.0));
            QCOMPARE(bs->styleFigure->sizeWidth, 0);
            QCOMPARE(bs->styleFigure->alignmentDraw, 44);
            QCOMPARE(bs->styleLineKA->templateName, QStringLiteral("Control"));
            QCOMPARE(bs->styleLineKA->templateType, 2);
            QVERIFY(bs->hasKA);
            const CSchStyle* bt = back.getStyleByName("t");
            QVERIFY(bt);
            QCOMPARE(bt->styleBorder->animation, 1);
            QVERIFY(!bt->styleBorder->animated);
            QCOMPARE(bt->styleBorder->colorBlinkingString, QStringLiteral("rgb( 0, 0, 255 )"));
            QVERIFY(!bt->hasKA);
            QCOMPARE(bt->blinkingInterval, 4);
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addRow("dom") << false;
        QTest::addRow("stream") << true;
    }
    // The style full holds values that must survive saving and loading, exceptions holds those
    // that come back changed, and plain checks that an interval is dropped when nothing is
    // animated.
    void roundTrip()
    {
        QFETCH(bool, stream);
        ScopedCurrentDir dir;
        CSchStylesLibrary library;
        QVERIFY(library.addItem(QStringLiteral("full")));
        QVERIFY(library.addItem(QStringLiteral("exceptions")));
        CSchStyle* full = library.getStyleByName("full");
        full->setLineColorBlinkingStatus(true);
        full->setWidthBlinkingStatus(true);
        full->setBlinkingWidth(-3);
        full->setScaleBlinkingStatus(true);
        full->setBlinkingScale(1.75f); // travels as step 7
        full->setBlinkingInterval(250);
        full->styleLine->setTemplateByName("DashDot");
        full->styleLine->setWidth(8);
        full->styleLine->setAnimationByIndex(3);
        full->styleLine->setColorBlinking(QColor(1, 2, 3));
        full->styleBackground->setTemplateByName("Dense5");
        full->styleBackground->setAnimationByIndex(2);
        // Text and colour are separate fields, so setting them directly means setting both; the
        // readers make the colour from the text, and the comparison below covers the two.
        full->styleBackground->colorStaticString = QStringLiteral("rgb(10, 20, 30)");
        full->styleBackground->colorStatic = QColor(10, 20, 30);
        full->styleBorder->setTemplateByIndex(6);
        full->styleBorder->width = 40; // beyond the setter's range, as a file may hold
        full->styleFigure->setTemplateByName("Question");
        full->styleFigure->setAnimationByIndex(2);
        full->styleFigure->setAlignmentAsIndex(47);
        full->styleFigure->sizeAbsolute = -1;
        full->styleFigure->sizeWidth = 21;
        full->styleFigure->shift = -2;
        full->styleFigure->transparent = true;
        full->styleFigure->borderWidth = 0;
        full->styleFigure->setColorBkgBlinking(QColor(0x12, 0x34, 0x56));
        full->styleLineKA->setTemplateByName("Control");
        full->styleBackgroundKA->setTemplateByIndex(4);
        full->styleBackgroundKA->setColorStatic(QColor(200, 100, 50, 10)); // alpha is not written

        CSchStyle* ex = library.getStyleByName("exceptions");
        // The template None costs the red and the width 9: the readers stop there, so the outline
        // returns with its defaults.
        ex->styleBorder->setTemplateByIndex(1);
        ex->styleBorder->setColorStatic(Qt::red);
        ex->styleBorder->width = 9;
        ex->styleLine->setTemplateByIndex(9); // stored name "None": comes back as 1
        ex->styleBackground->setTemplateByIndex(20); // stored name "Solid": comes back as 2
        ex->styleLineKA->setTemplateByIndex(3); // KA line "None": comes back as 1
        ex->styleFigure->setTemplateByIndex(3);
        ex->styleFigure->setAnimationByIndex(6); // comes back as 1
        ex->styleFigure->sizeWidth = 50; // relative size: not written
        ex->styleFigure->shift = 4;
        ex->setBlinkingWidth(5); // flag clear: not written
        ex->setBlinkingInterval(9); // the figure's animation 6 makes it animated: written
        QVERIFY(library.addItem(QStringLiteral("plain")));
        library.getStyleByName("plain")->setBlinkingInterval(9); // not animated: not written

        const QString path = dir.filePath("roundtrip.sstl");
        library.saveLibrary(path);
        CSchStylesLibrary back;
        if (stream)
            back.loadLibrary_StreamReader(path, false);
        else
            back.loadLibrary(path, false);
        QVERIFY(back.isLoaded);
        QCOMPARE(back.styleCount, 3);
        const CSchStyle* f = back.getStyleByName("full");
        QVERIFY(f);
        QCOMPARE(field(*f, "flags"), QStringLiteral("true true true"));
        QCOMPARE(f->blinkingWidth, -3);
        // The factor 1.75 lies seven and a half steps above 1 and is cut to 7, so it comes back as
        // 1.7.
        QCOMPARE(field(*f, "scale"), QStringLiteral("7 1.700000048"));
        QCOMPARE(f->blinkingInterval, 250);
        QCOMPARE(field(*f, "line"), field(*full, "line"));
        QCOMPARE(field(*f, "fill"), field(*full, "fill"));
        QCOMPARE(field(*f, "border"), field(*full, "border"));
        // The readers derive the drawing alignment and the shift's x and y.
        QCOMPARE(field(*f, "figure"),
                 QStringLiteral("Question/9 a2 Blinking size-1,21 alLeftBottom/47/47 shift-2 (-2,2)"));
        QCOMPARE(field(*f, "figureColours"), field(*full, "figureColours"));
        QCOMPARE(field(*f, "lineKA"), field(*full, "lineKA"));
        QVERIFY(f->hasKA);
        QCOMPARE(f->styleBackgroundKA->templateType, 4);
        QCOMPARE(f->styleBackgroundKA->colorStatic, QColor(200, 100, 50));
        QCOMPARE(f->styleBorderKA->templateType, 1);

        const CSchStyle* e = back.getStyleByName("exceptions");
        QVERIFY(e);
        QCOMPARE(field(*e, "border"), QStringLiteral("None/1 w1 a1 Static false ") + QLatin1String(kGreyBlue));
        QCOMPARE(e->styleLine->templateType, 1);
        QCOMPARE(e->styleBackground->templateType, 2);
        QCOMPARE(e->styleLineKA->templateType, 1);
        QVERIFY(e->hasKA); // written for the KA line of index 3, read back as "None"
        QCOMPARE(e->styleFigure->animation, 1);
        QCOMPARE(e->styleFigure->sizeWidth, 0);
        QCOMPARE(e->styleFigure->shift, 0);
        QCOMPARE(e->blinkingWidth, 1);
        // The figure itself came back static, yet the interval stays: it is read whether or not
        // anything in the style blinks.
        QCOMPARE(e->blinkingInterval, 9);
        QCOMPARE(back.getStyleByName("plain")->blinkingInterval, 4);
        QCOMPARE(e->staticBlinking, 1);
    }
};

// Supplies main() for the class. The moc include has to follow because a Q_OBJECT class defined in
// a source file needs its generated code in the same unit.
QTEST_MAIN(TestVarnoStyle)
#include "tst_varnostyle.moc"
