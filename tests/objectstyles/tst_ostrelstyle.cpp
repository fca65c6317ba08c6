// The Ostrel dialect: words, "$BBGGRR" colours, colour words through the
// library's own translation list, phase lists and the derived animation and
// transparency, read from a Windows-1251 fixture.
#include "cschstyle.h"
#include "cschstyleslibrary.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QtTest>

namespace {
// Joins a colour's stored text with the parsed colour as "#AARRGGBB", so one comparison covers
// both and shows the alpha: "transparent=#00000000". An invalid QColor also prints as "#ff000000",
// so this form can't tell it from opaque black.
QString text(const QString& t, const QColor& c)
{
    return t + QLatin1Char('=') + c.name(QColor::HexArgb);
}
} // namespace

// Checks the Ostrel reader from the outside in: a whole fixture file through both loaders, then
// single words through small XML strings, then reading without a library, then a save in the Varno
// form. The expected codes are one-based table positions in which 1 stands for None or Static, and
// alignments run from 41.
class TestOstrelStyle : public QObject
{
    Q_OBJECT

private slots:
    void fixture_data()
    {
        // Both rows run the same assertions, so a value that one loader reads differently from the
        // other fails under its own row name.
        QTest::addColumn<bool>("stream");
        QTest::addRow("loadLibrary") << false;
        QTest::addRow("loadLibrary_StreamReader") << true;
    }
    void fixture()
    {
        QFETCH(bool, stream);
        CSchStylesLibrary library;
        const QString path = fixturePath("ostrel-styles-cyrillic.xstl");
        if (stream)
            library.loadLibrary_StreamReader(path, false);
        else
            library.loadLibrary(path, false);
        QVERIFY(library.isLoaded);
        // The list comes back in this order from both loaders. The second load argument is false
        // here; savedAsVarno() loads the same fixture with true and counts six styles.
        QCOMPARE(library.getListOfStyleNames(),
                 QStringList({"Заливка", "Прозрачная", "Пять фаз", "Слова"}));
        // No DOM is left in the library after loading, so the values checked below must already
        // sit in the styles' own fields.
        QVERIFY(library.document.isNull());

        // Fill: "Blinking" with one phase is animation 2 yet not animated.
        const CSchStyle* s = library.getStyleByName("Заливка");
        // Loading ties the style to its library, which the colour words need for translation. A
        // style made by addItem() has no such tie, see withoutLibrary().
        QCOMPARE(s->library, &library);
        const CSchStyleBackground* fill = s->styleBackground;
        QCOMPARE(fill->animation, 2);
        QCOMPARE(fill->animationName, QStringLiteral("Blinking"));
        QVERIFY(fill->hasBlinkingColor);
        QVERIFY(!fill->animated);
        QCOMPARE(fill->phaseCount, 1);
        QCOMPARE(text(fill->colorStaticString, fill->colorStatic), QStringLiteral("#FF8000=#ffff8000"));
        // One Ostrel word is held in three forms: the table code, the common name and the word as
        // read. They can part ways, as the transparent fill below shows, so a change to the lookup
        // has to keep the three in step.
        QCOMPARE(fill->templateType, 2);
        QCOMPARE(fill->templateName, QStringLiteral("Solid"));
        QCOMPARE(fill->templateNameOstrel, QStringLiteral("bsSolid"));
        QCOMPARE(fill->staticBlinking, 1);
        // Outline: two phases (an element between them skipped), an empty width is 1.
        const CSchStyleBorder* border = s->styleBorder;
        QCOMPARE(border->templateType, 5);
        QCOMPARE(border->templateName, QStringLiteral("DashDot"));
        QCOMPARE(border->templateNameOstrel, QStringLiteral("psDashDot"));
        QCOMPARE(border->animation, 2);
        QVERIFY(border->animated);
        QVERIFY(!border->hasBlinkingColor);
        QCOMPARE(border->contourType, 2);
        QCOMPARE(border->phaseCount, 2);
        QCOMPARE(border->width, 1);
        QCOMPARE(border->phases[1].width, 12);
        // The text is in rgb form here and in "#RRGGBB" form on the next line. Both have to parse
        // to the colour they name.
        QCOMPARE(text(border->colorStaticString, border->colorStatic), QStringLiteral("rgb(0,0,255)=#ff0000ff"));
        QCOMPARE(text(border->colorBlinkingString, border->colorBlinking), QStringLiteral("#00FF00=#ff00ff00"));
        // Circle whose fill blinks to transparent: animation 3.
        const CSchStyleFigure* fig = s->styleFigure;
        QCOMPARE(fig->templateType, 3);
        QCOMPARE(fig->templateNameOstrel, QStringLiteral("fcCircle"));
        QCOMPARE(fig->animation, 3);
        QCOMPARE(fig->animationName, QStringLiteral("Blinking_Transparent"));
        QVERIFY(fig->animated);
        // With sizeAbsolute at -1 the figure takes its size from sizeWidth, here 20. The value 0,
        // checked for the last style, makes the size follow the rectangle instead.
        QCOMPARE(fig->sizeAbsolute, -1);
        QCOMPARE(fig->sizeWidth, 20);
        QCOMPARE(fig->borderWidth, 3);
        QCOMPARE(fig->bkgPhases[0].width, 7);
        QCOMPARE(text(fig->borderColorStaticString, fig->borderColorStatic), QStringLiteral("rgb(255,0,0)=#ffff0000"));
        QCOMPARE(text(fig->bkgColorStaticString, fig->bkgColorStatic), QStringLiteral("rgb(255,255,0)=#ffffff00"));
        QCOMPARE(text(fig->bkgColorBlinkingString, fig->bkgColorBlinking), QStringLiteral("transparent=#00000000"));
        // Alignment codes run clockwise from 41 at the left top to 48 at the left centre, with 49
        // for the centre. The Ostrel word puts "Center" first where the common name puts it last,
        // so the two can't be derived from each other by cutting the prefix.
        QCOMPARE(fig->alignment, 42);
        QCOMPARE(fig->alignmentName, QStringLiteral("TopCenter"));
        QCOMPARE(fig->alignmentNameOstrel, QStringLiteral("cvCenterTop"));
        QVERIFY(!fig->transparent);
        QCOMPARE(s->styleLine->templateType, 1);

        // A transparent static fill is no fill, whatever its phases.
        s = library.getStyleByName("Прозрачная");
        fill = s->styleBackground;
        QCOMPARE(fill->templateType, 1);
        QCOMPARE(fill->templateName, QStringLiteral("None"));
        // The word survives as read although the type was forced from 8, the code of bsDiagCross,
        // down to 1.
        QCOMPARE(fill->templateNameOstrel, QStringLiteral("bsDiagCross"));
        QVERIFY(!fill->animated);
        QCOMPARE(fill->animation, 1);
        // The second colour is still stored for a fill that counts as static and empty.
        QCOMPARE(text(fill->colorBlinkingString, fill->colorBlinking), QStringLiteral("#0000FF=#ff0000ff"));
        QCOMPARE(s->styleBorder->templateType, 1);
        // The width is kept even though the outline has no line type.
        QCOMPARE(s->styleBorder->width, 2);
        fig = s->styleFigure;
        QCOMPARE(fig->templateType, 5);
        QCOMPARE(fig->animation, 3); // the outline blinks to transparent
        // The alpha of 0 sits in the QColor alone: the text "rgb(0,128,0)" names an opaque green.
        // A reader that rebuilds the colour from its text therefore gets alpha 255, which
        // savedAsVarno() relies on.
        QCOMPARE(text(fig->bkgColorStaticString, fig->bkgColorStatic), QStringLiteral("rgb(0,128,0)=#00008000"));
        QCOMPARE(text(fig->bkgColorBlinkingString, fig->bkgColorBlinking), QStringLiteral("#00FF00=#0000ff00"));
        QCOMPARE(fig->borderWidth, 1);
        // The lookup is case-sensitive, so this word misses its own code 47 and falls back to 41,
        // while the spelling from the file is kept unchanged.
        QCOMPARE(fig->alignment, 41); // corner word in other letter case
        QCOMPARE(fig->alignmentNameOstrel, QStringLiteral("cvleftbottom"));

        // Five phases: four are read.
        s = library.getStyleByName("Пять фаз");
        fill = s->styleBackground;
        // The count stops at 4, so phases[3] is the last entry filled and the fifth phase leaves
        // no trace in it.
        QCOMPARE(fill->phaseCount, 4);
        QVERIFY(fill->animated);
        QCOMPARE(fill->templateType, 7);
        // A phase has its own type next to the fill's: the fill is 7 (Cross) while its second
        // phase is 2 (Solid) and its fourth is 3 (BDiagonal).
        QCOMPARE(fill->phases[1].templateType, 2);
        QCOMPARE(fill->phases[3].styleName, QStringLiteral("bsBDiagonal"));
        QCOMPARE(fill->phases[3].templateType, 3);
        // In "$BBGGRR" these two strings would be written $010203 and $040506: the bytes are
        // swapped end for end, and the text is stored already swapped.
        QCOMPARE(fill->colorStaticString, QStringLiteral("#030201"));
        QCOMPARE(fill->colorBlinkingString, QStringLiteral("#060504"));
        border = s->styleBorder;
        QCOMPARE(border->phaseCount, 4);
        // Four phases do not by themselves make an outline animated, unlike the fill above.
        QVERIFY(!border->animated);
        // An explicit 0 stays 0; the default of 1 belongs to the empty width of the first style.
        QCOMPARE(border->width, 0);
        fig = s->styleFigure;
        QCOMPARE(fig->templateType, 7);
        QCOMPARE(fig->templateName, QStringLiteral("Krest"));
        QCOMPARE(fig->animation, 1);
        QVERIFY(fig->animated); // two outline phases, though static
        // The transparent outline takes the fill's colour and width 1; the fill loses its alpha.
        QCOMPARE(text(fig->borderColorStaticString, fig->borderColorStatic), QStringLiteral("rgb(255,0,0)=#ffff0000"));
        QCOMPARE(fig->borderWidth, 1);
        QCOMPARE(text(fig->bkgColorStaticString, fig->bkgColorStatic), QStringLiteral("rgb(255,0,0)=#00ff0000"));
        // The loss of alpha reaches the blinking fill colour as well, so the fill stays invisible
        // in both phases.
        QCOMPARE(fig->bkgColorBlinking.alpha(), 0);
        QCOMPARE(fig->alignment, 49);

        // Words outside the tables.
        s = library.getStyleByName("Слова");
        QCOMPARE(s->styleBorder->templateType, 1);
        // "Blue" is kept as text but gives no blue: the colour prints as opaque black, the result
        // for a word that is not resolved.
        QCOMPARE(text(s->styleBorder->colorStaticString, s->styleBorder->colorStatic), QStringLiteral("Blue=#ff000000"));
        QCOMPARE(s->styleBackground->templateType, 1);
        // The blanks inside the brackets are kept, so the stored text is not normalised to the
        // "rgb(0,0,255)" spelling seen above.
        QCOMPARE(s->styleBackground->colorStaticString, QStringLiteral("rgb( 127, 127, 127 )"));
        fig = s->styleFigure;
        QCOMPARE(fig->templateType, 6);
        QCOMPARE(fig->templateName, QStringLiteral("Plus"));
        QCOMPARE(fig->alignmentNameOstrel, QStringLiteral("cvLeftTop"));
        QCOMPARE(fig->alignment, 41);
        QCOMPARE(fig->sizeAbsolute, 0);
        QCOMPARE(fig->sizeWidth, 0);
    }

    void words_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("figure");
        // A Phase without Style counts as Solid, code 2, whereas a missing Background leaves code
        // 1. The 1s in the other columns are likewise what absent elements leave behind.
        QTest::addRow("fill without style") << "<Background><Phase Color=\"$000000\"/></Background>" << 2 << 1 << 1;
        QTest::addRow("bsClear") << "<Background><Phase Style=\"bsClear\" Color=\"$000000\"/></Background>" << 1 << 1 << 1;
        QTest::addRow("bsDiagCross") << "<Background><Phase Style=\"bsDiagCross\" Color=\"$000000\"/></Background>" << 8
                                     << 1 << 1;
        QTest::addRow("psClear") << "<Border Style=\"psClear\"/>" << 1 << 1 << 1;
        // The outline's type comes from its own Style attribute and needs no Phase: psDashDotDot
        // alone gives 6.
        QTest::addRow("psDashDotDot no phases") << "<Border Style=\"psDashDotDot\"/>" << 1 << 6 << 1;
        QTest::addRow("fcRect") << "<Figure Code=\"fcRect\"/>" << 1 << 1 << 4;
        QTest::addRow("fcK") << "<Figure Code=\"fcK\"/>" << 1 << 1 << 10;
        QTest::addRow("fcP") << "<Figure Code=\"fcP\"/>" << 1 << 1 << 11;
        QTest::addRow("empty code") << "<Figure Code=\"\"/>" << 1 << 1 << 1;
        // Expecting 8 (Arc) and not 10 (SignK) shows that a later Figure does not overwrite the
        // first.
        QTest::addRow("first Figure only") << "<Figure Code=\"fcArc\"/><Figure Code=\"fcK\"/>" << 1 << 1 << 8;
    }
    void words()
    {
        QFETCH(QString, xml);
        QFETCH(int, fill);
        QFETCH(int, line);
        QFETCH(int, figure);
        QDomDocument doc;
        // Parsing is checked first because a malformed row would leave an empty element, and its
        // default codes of 1 could match the expected ones by accident.
        QVERIFY(doc.setContent("<Style Name=\"w\">" + xml + "</Style>"));
        CSchStyle style(nullptr);
        // The whole Style element is passed in, so this also covers finding the child elements and
        // reading the name, which everyOstrelWord() skips by calling the parts directly.
        style.fillOstrel(doc.documentElement());
        QCOMPARE(style.styleBackground->templateType, fill);
        QCOMPARE(style.styleBorder->templateType, line);
        QCOMPARE(style.styleFigure->templateType, figure);
        QCOMPARE(style.name, QStringLiteral("w"));
    }

    // Every Ostrel word of the five tables, to code and name, with each table's fallback.
    void everyOstrelWord_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const char* const fills[][2] = {{"bsClear", "None"},          {"bsSolid", "Solid"},
                                        {"bsBDiagonal", "BDiagonal"},  {"bsFDiagonal", "FDiagonal"},
                                        {"bsHorizontal", "Horizontal"}, {"bsVertical", "Vertical"},
                                        {"bsCross", "Cross"},          {"bsDiagCross", "DiagonalCross"}};
        // The code is the position plus one: bsCross at i = 6 gives 7. The order of the array is
        // therefore part of the expectation.
        for (int i = 0; i < 8; ++i)
            QTest::addRow("fill %s", fills[i][0]) << "fill" << fills[i][0] << i + 1 << fills[i][1];
        // An unknown or wrongly cased fill word falls back to Solid, not to None as in the line
        // and figure tables.
        QTest::addRow("fill bsDense1") << "fill" << "bsDense1" << 2 << "Solid";
        QTest::addRow("fill bssolid") << "fill" << "bssolid" << 2 << "Solid";
        const char* const lines[] = {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot"};
        const char* const lineNames[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot"};
        // Code 1 is taken by None, so the first word starts at 2 and psDashDotDot, at i = 4, ends
        // at 6.
        for (int i = 0; i < 5; ++i)
            QTest::addRow("line %s", lines[i]) << "line" << lines[i] << i + 2 << lineNames[i];
        QTest::addRow("line psClear") << "line" << "psClear" << 1 << "None";
        QTest::addRow("line empty") << "line" << "" << 1 << "None";
        QTest::addRow("line psdash") << "line" << "psdash" << 1 << "None";
        // No row expects code 3, since no word stands for it: fixture() shows it derived from a
        // blinking colour that is transparent.
        QTest::addRow("animation baBlinking") << "animation" << "baBlinking" << 2 << "Blinking";
        QTest::addRow("animation baStatic") << "animation" << "baStatic" << 1 << "Static";
        QTest::addRow("animation bablinking") << "animation" << "bablinking" << 1 << "Static";
        // The words and common names are easy to mix up: fcKrest is Plus with code 6, while the
        // common name Krest belongs to fcDKrest with code 7, and fcRect is Square.
        const char* const figures[] = {"fcTriangle", "fcCircle", "fcRect", "fcCorner", "fcKrest",
                                       "fcDKrest",   "fcArc",    "fcQuestion", "fcK", "fcP"};
        const char* const figureNames[] = {"Triangle", "Circle", "Square",   "Corner", "Plus",
                                           "Krest",    "Arc",    "Question", "SignK",  "SignP"};
        for (int i = 0; i < 10; ++i)
            QTest::addRow("figure %s", figures[i]) << "figure" << figures[i] << i + 2 << figureNames[i];
        // A common name with the Ostrel prefix is still no Ostrel word, so it yields None.
        QTest::addRow("figure fcSquare") << "figure" << "fcSquare" << 1 << "None";
        QTest::addRow("figure fck") << "figure" << "fck" << 1 << "None";
        const char* const corners[] = {"cvLeftTop",     "cvCenterTop",  "cvRightTop",
                                       "cvRightCenter", "cvRightBottom", "cvCenterBottom",
                                       "cvLeftBottom",  "cvLeftCenter", "cvCenter"};
        const char* const cornerNames[] = {"LeftTop",     "TopCenter",  "RightTop",   "RightCenter", "RightBottom",
                                           "BottomCenter", "LeftBottom", "LeftCenter", "Center"};
        // cvLeftTop at i = 0 gives 41 and cvCenter at i = 8 gives 49.
        for (int i = 0; i < 9; ++i)
            QTest::addRow("corner %s", corners[i]) << "corner" << corners[i] << 41 + i << cornerNames[i];
        // Swapping the two halves of cvCenterTop is enough to miss the table, and the fallback is
        // the left top corner.
        QTest::addRow("corner cvTopCenter") << "corner" << "cvTopCenter" << 41 << "LeftTop";
        QTest::addRow("corner cvcenter") << "corner" << "cvcenter" << 41 << "LeftTop";
    }
    void everyOstrelWord()
    {
        QFETCH(QString, table);
        QFETCH(QString, word);
        QFETCH(int, code);
        QFETCH(QString, name);
        QDomDocument doc;
        QDomElement e;
        // The phase is opaque black because a transparent static colour would turn the type into
        // None whatever the word says.
        if (table == "fill")
            QVERIFY(doc.setContent(QStringLiteral("<Background><Phase Style=\"%1\" Color=\"$000000\"/></Background>")
                                       .arg(word)));
        else if (table == "line")
            QVERIFY(doc.setContent(QStringLiteral("<Border Style=\"%1\"><Phase Color=\"$000000\"/></Border>").arg(word)));
        else if (table == "animation")
            QVERIFY(doc.setContent(QStringLiteral("<Border Animation=\"%1\"/>").arg(word)));
        else if (table == "figure")
            QVERIFY(doc.setContent(QStringLiteral("<Figure Code=\"%1\"/>").arg(word)));
        else
            QVERIFY(doc.setContent(QStringLiteral("<Figure Code=\"fcK\"><CornersSet>%1</CornersSet></Figure>").arg(word)));
        e = doc.documentElement();
        CSchStyle style(nullptr);
        if (table == "fill") {
            // The part gets its own element, not the enclosing Style, so a failure here points to
            // the word table and not to the search for children.
            style.styleBackground->fillOstrel(e);
            QCOMPARE(style.styleBackground->templateType, code);
            QCOMPARE(style.styleBackground->templateName, name);
            QCOMPARE(style.styleBackground->templateNameOstrel, word);
            QCOMPARE(style.styleBackground->phases[0].styleName, word);
            // The first phase must agree with the fill as a whole, because the word is read from
            // that phase.
            QCOMPARE(style.styleBackground->phases[0].templateType, code);
        } else if (table == "line") {
            style.styleBorder->fillOstrel(e);
            QCOMPARE(style.styleBorder->templateType, code);
            QCOMPARE(style.styleBorder->templateName, name);
            QCOMPARE(style.styleBorder->templateNameOstrel, word);
        } else if (table == "animation") {
            style.styleBorder->fillOstrel(e);
            QCOMPARE(style.styleBorder->animation, code);
            QCOMPARE(style.styleBorder->animationName, name);
            // The outline's word sets no "animated"; the figure's does.
            QVERIFY(!style.styleBorder->animated);
            // The same word goes through a figure too: both parts share the table of codes and
            // names but differ in how they set the flag.
            QDomDocument figureDoc;
            QVERIFY(figureDoc.setContent(QStringLiteral("<Figure Code=\"fcCircle\" Animation=\"%1\"/>").arg(word)));
            style.styleFigure->fillOstrel(figureDoc.documentElement());
            QCOMPARE(style.styleFigure->animation, code);
            QCOMPARE(style.styleFigure->animationName, name);
            QCOMPARE(style.styleFigure->animated, code != 1);
        } else if (table == "figure") {
            style.styleFigure->fillOstrel(e);
            QCOMPARE(style.styleFigure->templateType, code);
            QCOMPARE(style.styleFigure->templateName, name);
            QCOMPARE(style.styleFigure->templateNameOstrel, word);
        } else {
            style.styleFigure->fillOstrel(e);
            QCOMPARE(style.styleFigure->alignment, code);
            QCOMPARE(style.styleFigure->alignmentName, name);
            QCOMPARE(style.styleFigure->alignmentNameOstrel, word);
        }
    }

    // A style or part without a library reads its colours untranslated.
    void withoutLibrary()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<Style Name=\"n\"><Border Style=\"psSolid\"><Phase Color=\"синий\"/>"
                                              "</Border><Background><Phase Color=\"$FF0000\"/></Background></Style>")));
        CSchStylesLibrary library;
        QVERIFY(library.addItem("n"));
        CSchStyle* style = library.getStyleByName("n");
        // addItem() leaves the pointer null, so this style can translate no colour words even
        // though a library holds it.
        QVERIFY(!style->library);
        style->fillOstrel(doc.documentElement());
        // Without a translation list the Russian word stays as it is and the colour prints as
        // opaque black.
        QCOMPARE(text(style->styleBorder->colorStaticString, style->styleBorder->colorStatic),
                 QStringLiteral("синий=#ff000000"));
        // The "$" form needs no library: $FF0000 has blue in front and becomes "#0000FF".
        QCOMPARE(style->styleBackground->colorStaticString, QStringLiteral("#0000FF"));
        CSchStyleBorder alone(nullptr);
        alone.fillOstrel(doc.documentElement().firstChildElement("Border"));
        QCOMPARE(alone.colorStaticString, QStringLiteral("синий"));
        CSchStyleFigure figure(nullptr);
        // Nothing is compared here. The element is a Style and not a Figure, and the call has to
        // return normally with neither a code to read nor a library.
        figure.fillOstrel(doc.documentElement());
    }

    // An Ostrel library saved as Varno reads back with what the Varno form holds.
    void savedAsVarno()
    {
        ScopedCurrentDir dir;
        CSchStylesLibrary ostrel;
        ostrel.loadLibrary(fixturePath("ostrel-styles-cyrillic.xstl"), true);
        QCOMPARE(ostrel.styleCount, 6);
        const QString path = dir.filePath("converted.sstl");
        // The converted file goes into the scoped directory, and the loop below reads that one
        // file twice.
        ostrel.saveLibrary(path);
        // Road 0 reads with loadLibrary() and road 1 with loadLibrary_StreamReader(), so a field
        // that one reader misses shows up even when the saved file is right.
        for (int road = 0; road < 2; ++road) {
            CSchStylesLibrary varno;
            if (road)
                varno.loadLibrary_StreamReader(path, false);
            else
                varno.loadLibrary(path, false);
            // The source was loaded with true and this one with false, so equal lists mean that
            // the names come from the saved file itself.
            QCOMPARE(varno.getListOfStyleNames(), ostrel.getListOfStyleNames());
            const CSchStyle* a = ostrel.getStyleByName("Заливка");
            const CSchStyle* b = varno.getStyleByName("Заливка");
            QCOMPARE(b->styleBorder->colorBlinkingString, a->styleBorder->colorBlinkingString);
            QCOMPARE(b->styleBorder->templateType, 5);
            QCOMPARE(b->styleFigure->animation, 3);
            QCOMPARE(b->styleFigure->bkgColorBlinkingString, QStringLiteral("transparent"));
            QCOMPARE(b->styleFigure->alignment, 42);
            QCOMPARE(b->styleFigure->sizeWidth, 20);
            // The fill was animation 2 but not animated: the Varno form keeps only "animated".
            QCOMPARE(b->styleBackground->animation, 1);
            // The Ostrel words and the phase lists have no place in the Varno form, so they come
            // back empty. A second trip through a file cannot restore them.
            QVERIFY(b->styleFigure->templateNameOstrel.isEmpty());
            QCOMPARE(b->styleFigure->borderPhaseCount, 0);
            // The corner's fill alpha lived only in the colour, not in its text.
            const CSchStyle* c = varno.getStyleByName("Прозрачная");
            QCOMPARE(c->styleFigure->bkgColorStatic, QColor(0, 128, 0));
            QCOMPARE(c->styleBackground->templateType, 1);
            QCOMPARE(varno.getStyleByIndex(0)->styleBorder->templateName, QStringLiteral("Solid"));
        }
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included after it or
// its meta-object would be undefined at link time.
QTEST_MAIN(TestOstrelStyle)
#include "tst_ostrelstyle.moc"
