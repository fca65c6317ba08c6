// The object style model: constructor values, name tables, setters and
// their limits, animation rules, blink phase and scale, the switching-
// apparatus getters, system styles, dollar colours and the style's parser.
#include "cschstyle.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {
// Exposes the exact bit pattern of a float, because QCOMPARE on two floats accepts values that are
// merely close. Going through memcpy avoids reading a float through a pointer to an integer, which
// the aliasing rules of C++ forbid.
quint32 floatBits(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}
} // namespace

// The class has no fields and the tests that need a style build their own CSchStyle, so no test
// depends on the order of the slots. Qt Test runs each private slot as a test, except that a slot
// named like another plus "_data" supplies the rows for that other one. A new table-driven test
// therefore needs both names to match, and its QFETCH names and types must agree with the added
// columns.
class TestStyleModel : public QObject
{
    Q_OBJECT

private slots:
    void constructorValues()
    {
        CSchStyle style(nullptr);
        QVERIFY(!style.library);
        // The contour types differ by role: 1 for the line, 2 for both outlines and 3 for the KA
        // line. The line and outline parts are otherwise built alike, so this number is what tells
        // them apart at construction.
        QCOMPARE(style.styleLine->contourType, 1);
        QCOMPARE(style.styleBorder->contourType, 2);
        QCOMPARE(style.styleLineKA->contourType, 3);
        QCOMPARE(style.styleBorderKA->contourType, 2);
        for (CSchStyleBorder* b : {style.styleLine, style.styleBorder, style.styleLineKA, style.styleBorderKA}) {
            QCOMPARE(b->templateType, 1);
            // The name "None" belongs to template code 1, not 0. Code 0 lies outside the name
            // tables and takes each table's fallback.
            QCOMPARE(b->templateName, QStringLiteral("None"));
            QCOMPARE(b->colorStaticString, QStringLiteral("rgb( 127, 127, 127 )"));
            QCOMPARE(b->colorBlinking, QColor(0, 0, 255));
            QCOMPARE(b->width, 1);
            // Each part points back to the style that owns it, and the pointer must be that very
            // object, not merely an equal one.
            QCOMPARE(b->style, &style);
        }
        for (CSchStyleBackground* b : {style.styleBackground, style.styleBackgroundKA}) {
            QCOMPARE(b->templateType, 1);
            QCOMPARE(b->templateName, QStringLiteral("None"));
            QCOMPARE(b->colorBlinkingString, QStringLiteral("rgb( 255, 255, 255 )"));
        }
        const CSchStyleFigure* f = style.styleFigure;
        QCOMPARE(f->templateType, 1);
        QCOMPARE(f->alignment, 41);
        QCOMPARE(f->alignmentName, QStringLiteral("LeftTop"));
        QCOMPARE(f->sizeWidth, 33);
        QCOMPARE(f->borderColorStaticString, QStringLiteral("rgb(0,0,255)"));
        QCOMPARE(f->bkgColorStatic, QColor(0, 255, 0));
        QCOMPARE(style.blinkingScale, 1.1f);
        QCOMPARE(style.blinkingScale_Int, 1);
        QCOMPARE(style.blinkingInterval, 4);
        QCOMPARE(style.staticBlinking, 1);
        QCOMPARE(style.schemeScale, 1.0f);
        QVERIFY(!style.schemeBkgColor.isValid());
        QVERIFY(!style.getAnimationStatus());
        QVERIFY(!style.getFillKA());
        QVERIFY(!style.getBorderKA());
        // These odd values are markers. With the KA line at its default template the getter must
        // return false and leave both outputs as they were, so a caller may preload its own
        // defaults.
        QColor c(1, 2, 3);
        int w = 77;
        QVERIFY(!style.getSlidingKA(&c, &w));
        QCOMPARE(c, QColor(1, 2, 3));
        QCOMPARE(w, 77);

        // Parts made alone.
        CSchStyleBackground fill(nullptr);
        // A fill made alone starts at template 2 with an empty name, while the fills a style
        // creates start at 1 with "None". Code that builds a fill by itself cannot count on the
        // style's defaults; a border and a figure made alone do start at 1.
        QCOMPARE(fill.templateType, 2);
        QVERIFY(fill.templateName.isEmpty());
        CSchStyleBorder border(nullptr);
        QCOMPARE(border.templateType, 1);
        QCOMPARE(border.contourType, 2);
        CSchStyleFigure figure(nullptr);
        QCOMPARE(figure.templateType, 1);
        QCOMPARE(figure.diameter, 0);
    }

    // Every entry of every name table, both ways, with the default of each table.
    void nameTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // The two flags exist because the mappings are not exact inverses. Aliases and unknown
        // names go one way only, and so do codes outside a table, so a row switches off the
        // direction that would not hold.
        QTest::addColumn<bool>("nameToCode"); // false: only code to name holds
        QTest::addColumn<bool>("codeToName"); // false: only name to code holds
        // Numbers the names in order from the given first code and expects both directions to
        // hold. For the fill table "Solid" is entry 1, so its code is 1 + 1 = 2; for alignments
        // "Center" is entry 8, so its code is 41 + 8 = 49. Reordering a list here changes the
        // codes it claims.
        auto rows = [](const char* table, const QStringList& names, int first) {
            for (int i = 0; i < names.size(); ++i)
                QTest::addRow("%s %d", table, first + i) << table << first + i << names.at(i) << true << true;
        };
        rows("fill", {"None", "Solid", "BDiagonal", "FDiagonal", "Horizontal", "Vertical", "Cross", "DiagonalCross",
                      "Dense1", "Dense2", "Dense3", "Dense4", "Dense5", "Dense6", "Dense7"}, 1);
        // "Transparent" is a second name for code 1, but code 1 is always written back as "None",
        // so the alias does not survive a trip through the code.
        QTest::addRow("fill Transparent") << "fill" << 1 << "Transparent" << true << false;
        // Out-of-range codes fall back to "Solid" for fills, whereas the line and figure tables
        // below fall back to "None". The codes just below and just above the table, 0 and 16, are
        // both tried.
        QTest::addRow("fill code 0") << "fill" << 0 << "Solid" << false << true;
        QTest::addRow("fill code 16") << "fill" << 16 << "Solid" << false << true;
        // Name lookup respects case: "dense1" is unknown, although "Dense1" is code 9. An unknown
        // or empty fill name becomes 2, the code of "Solid".
        QTest::addRow("fill unknown name") << "fill" << 2 << "dense1" << true << false;
        QTest::addRow("fill empty name") << "fill" << 2 << "" << true << false;
        rows("line", {"None", "Solid", "Dash", "Dot", "DashDot", "DashDotDot"}, 1);
        QTest::addRow("line Transparent") << "line" << 1 << "Transparent" << true << false;
        QTest::addRow("line code 0") << "line" << 0 << "None" << false << true;
        QTest::addRow("line code 7") << "line" << 7 << "None" << false << true;
        // "Control" is no entry of the ordinary line table, so it falls to 1 there. Only the
        // two-entry table that follows gives it code 2.
        QTest::addRow("line Control") << "line" << 1 << "Control" << true << false;
        QTest::addRow("line unknown name") << "line" << 1 << "dash" << true << false;
        rows("kaline", {"None", "Control"}, 1);
        QTest::addRow("kaline code 3") << "kaline" << 3 << "None" << false << true;
        // The reverse case: "Solid" is code 2 for ordinary lines but unknown in this table, so it
        // yields 1. Using the wrong table for a part would quietly change its meaning.
        QTest::addRow("kaline Solid") << "kaline" << 1 << "Solid" << true << false;
        QTest::addRow("kaline control") << "kaline" << 1 << "control" << true << false;
        rows("figure", {"None", "Triangle", "Circle", "Square", "Corner", "Plus", "Krest", "Arc", "Question",
                        "SignK", "SignP"}, 1);
        QTest::addRow("figure code 0") << "figure" << 0 << "None" << false << true;
        QTest::addRow("figure code 12") << "figure" << 12 << "None" << false << true;
        QTest::addRow("figure Transparent") << "figure" << 1 << "Transparent" << true << false;
        QTest::addRow("figure circle") << "figure" << 1 << "circle" << true << false;
        rows("fillanim", {"Static", "Blinking"}, 1);
        QTest::addRow("fillanim code 3") << "fillanim" << 3 << "Static" << false << true;
        // Fills know only two animations. The third name is unknown to them and becomes 1, while
        // the "anim" table used by lines, outlines and figures gives it 3.
        QTest::addRow("fillanim Blinking_Transparent") << "fillanim" << 1 << "Blinking_Transparent" << true << false;
        QTest::addRow("fillanim blinking") << "fillanim" << 1 << "blinking" << true << false;
        rows("anim", {"Static", "Blinking", "Blinking_Transparent"}, 1);
        QTest::addRow("anim code 0") << "anim" << 0 << "Static" << false << true;
        QTest::addRow("anim code 4") << "anim" << 4 << "Static" << false << true;
        QTest::addRow("anim BLINKING") << "anim" << 1 << "BLINKING" << true << false;
        // Alignment codes run from 41 to 49. Eight of them go round the edge from the left top
        // corner by way of the right side, and 49 is the centre, an order the rotation test relies
        // on.
        rows("alignment", {"LeftTop", "TopCenter", "RightTop", "RightCenter", "RightBottom", "BottomCenter",
                           "LeftBottom", "LeftCenter", "Center"}, 41);
        QTest::addRow("alignment code 40") << "alignment" << 40 << "LeftTop" << false << true;
        QTest::addRow("alignment code 50") << "alignment" << 50 << "LeftTop" << false << true;
    }
    void nameTables()
    {
        QFETCH(QString, table);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(bool, nameToCode);
        QFETCH(bool, codeToName);
        CSchStyle style(nullptr);
        QString gotName;
        int gotCode = 0;
        if (table == "fill") {
            gotName = CSchStyleBackground::getTemplateNameFromIndex(code);
            gotCode = CSchStyleBackground::getTemplateIndexFromName(name);
        } else if (table == "line") {
            gotName = CSchStyleBorder::getTemplateNameFromIndex(code);
            gotCode = CSchStyleBorder::getIndexFromTemplateName(name);
        } else if (table == "kaline") {
            gotName = CSchStyleBorder::getTemplateNameFromIndex_LineBase(code);
            gotCode = CSchStyleBorder::getIndexFromTemplateName_LineBase(name);
        } else if (table == "figure") {
            gotName = CSchStyleFigure::getTemplateNameFromIndex(code);
            gotCode = CSchStyleFigure::getTemplateIndexFromName(name);
        } else if (table == "fillanim") {
            gotName = CSchStyleBackground::getAnimationNameFromType(code);
            gotCode = CSchStyleBackground::getTypeFromAnimationName(name);
        } else if (table == "anim") {
            // Lines, outlines and figures share the three-entry table.
            gotName = CSchStyleBorder::getAnimationNameFromType(code);
            gotCode = CSchStyleBorder::getTypeFromAnimationName(name);
            QCOMPARE(CSchStyleFigure::getAnimationNameFromType(code), gotName);
            QCOMPARE(CSchStyleFigure::getTypeFromAnimationName(name), gotCode);
        } else {
            gotName = CSchStyleFigure::getAlignmentNameByIndex(code);
            // The setter keeps the raw code even when it has no name of its own. For code 50 the
            // field holds 50 while the name reads "LeftTop", so code and name can disagree.
            style.styleFigure->setAlignmentAsIndex(code);
            QCOMPARE(style.styleFigure->alignment, code);
            QCOMPARE(style.styleFigure->alignmentName, gotName);
            // Alignment is looked up from code to name only. Copying the code lets these rows pass
            // through the shared comparison at the end without a branch of their own.
            gotCode = code;
        }
        // Only the directions the row vouches for are compared. The row "fill Transparent" would
        // otherwise fail, since code 1 gives back "None".
        if (codeToName)
            QCOMPARE(gotName, name);
        if (nameToCode)
            QCOMPARE(gotCode, code);
    }

    // Every brush and pen the template codes map to.
    void brushAndPenTables()
    {
        // The array is indexed by code - 1, so code 3 reads entry 2, the BDiagPattern. Codes 1 and
        // 2 both give a solid brush, so the brush alone cannot tell "None" from "Solid"; that
        // takes the template code. The last entry stands for code 16, one past the table.
        const Qt::BrushStyle brushes[] = {Qt::SolidPattern,  Qt::SolidPattern,  Qt::BDiagPattern,    Qt::FDiagPattern,
                                          Qt::HorPattern,    Qt::VerPattern,    Qt::CrossPattern,    Qt::DiagCrossPattern,
                                          Qt::Dense1Pattern, Qt::Dense2Pattern, Qt::Dense3Pattern,   Qt::Dense4Pattern,
                                          Qt::Dense5Pattern, Qt::Dense6Pattern, Qt::Dense7Pattern,   Qt::SolidPattern};
        // Code 0 is handled apart because code - 1 would index before the start of the array. The
        // upper bound of 16 matches the array's sixteen entries, and both must change together.
        for (int code = 0; code <= 16; ++code)
            QCOMPARE(CSchStyle::getBrushStyleFromFillTemplate(code), code == 0 ? Qt::SolidPattern : brushes[code - 1]);
        // Arranged like the brushes: seven entries for codes 1 to 7, the last being the solid
        // fallback for a code past the table.
        const Qt::PenStyle pens[] = {Qt::SolidLine, Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                     Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
        for (int code = 0; code <= 7; ++code)
            QCOMPARE(CSchStyle::getPenStyleFromPenTemplate(code), code == 0 ? Qt::SolidLine : pens[code - 1]);
    }

    // The initial value of every field of the four classes.
    void everyConstructorValue()
    {
        CSchStyle style(nullptr);
        QVERIFY(style.name.isEmpty());
        QVERIFY(!style.animationStatus);
        QVERIFY(!style.hasKA);
        QVERIFY(!style.lineColorBlinkingStatus);
        QVERIFY(!style.widthBlinkingStatus);
        QCOMPARE(style.blinkingWidth, 1);
        QVERIFY(!style.scaleBlinkingStatus);
        for (CSchStyleBorder* b : {style.styleLine, style.styleBorder, style.styleLineKA, style.styleBorderKA}) {
            QVERIFY(b->templateNameOstrel.isEmpty());
            QCOMPARE(b->animationName, QStringLiteral("Static"));
            QCOMPARE(b->animation, 1);
            QVERIFY(!b->animated);
            QVERIFY(!b->hasBlinkingColor);
            QCOMPARE(b->staticBlinking, 1);
            QCOMPARE(b->colorStatic, QColor(127, 127, 127));
            QCOMPARE(b->colorBlinkingString, QStringLiteral("rgb( 0, 0, 255 )"));
            QCOMPARE(b->phaseCount, 0);
        }
        for (CSchStyleBackground* b : {style.styleBackground, style.styleBackgroundKA}) {
            QCOMPARE(b->style, &style);
            QVERIFY(b->templateNameOstrel.isEmpty());
            QCOMPARE(b->animationName, QStringLiteral("Static"));
            QCOMPARE(b->animation, 1);
            QVERIFY(!b->animated);
            QCOMPARE(b->colorStaticString, QStringLiteral("rgb( 127, 127, 127 )"));
            QCOMPARE(b->colorStatic, QColor(127, 127, 127));
            QCOMPARE(b->colorBlinking, QColor(255, 255, 255));
            QVERIFY(!b->hasBlinkingColor);
            QCOMPARE(b->staticBlinking, 1);
            QCOMPARE(b->phaseCount, 0);
            // A phase slot beyond the first is examined although the count is zero, so unused
            // slots must also start out cleared: empty text, an invalid colour and zero numbers.
            QVERIFY(b->phases[3].colorString.isEmpty() && !b->phases[3].color.isValid());
            QCOMPARE(b->phases[3].templateType, 0);
            QCOMPARE(b->phases[3].width, 0);
        }
        const CSchStyleFigure* f = style.styleFigure;
        QCOMPARE(f->style, &style);
        QVERIFY(f->templateNameOstrel.isEmpty());
        QCOMPARE(f->templateName, QStringLiteral("None"));
        QCOMPARE(f->animationName, QStringLiteral("Static"));
        QCOMPARE(f->animation, 1);
        QVERIFY(!f->animated);
        QCOMPARE(f->borderWidth, 1);
        QCOMPARE(f->borderColorStatic, QColor(0, 0, 255));
        QCOMPARE(f->borderColorBlinkingString, QStringLiteral("rgb(255,0,0)"));
        QCOMPARE(f->borderColorBlinking, QColor(255, 0, 0));
        QCOMPARE(f->bkgColorStaticString, QStringLiteral("rgb(0,255,0)"));
        QVERIFY(!f->transparent);
        QCOMPARE(f->bkgColorBlinkingString, QStringLiteral("rgb(255,255,255)"));
        QCOMPARE(f->bkgColorBlinking, QColor(255, 255, 255));
        QVERIFY(!f->hasBlinkingColor);
        QCOMPARE(f->staticBlinking, 1);
        QCOMPARE(f->font, QFont());
        QVERIFY(f->alignmentNameOstrel.isEmpty());
        // The alignment used for drawing is held apart from the configured one, and both start at
        // 41.
        QCOMPARE(f->alignmentDraw, 41);
        QCOMPARE(f->sizeAbsolute, 0);
        QCOMPARE(f->shift, 0);
        QCOMPARE(f->shiftX, 0);
        QCOMPARE(f->shiftY, 0);
        QVERIFY(!f->useBlinkScale);
        QCOMPARE(f->borderPhaseCount, 0);
        QCOMPARE(f->bkgPhaseCount, 0);
        for (const QColor& c : {f->borderColorStatic, f->borderColorBlinking, f->bkgColorStatic, f->bkgColorBlinking})
            QCOMPARE(c.alpha(), 255);
    }

    void templateSetters_data()
    {
        QTest::addColumn<QString>("part"); // fill, outline, kaline, figure
        // Selects which input the row uses. The other one is filled with a blank or 0 and is never
        // passed to the setter.
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expectIndex");
        QTest::addColumn<QString>("expectName");
        QTest::addRow("fill Transparent") << "fill" << true << "Transparent" << 0 << 1 << "Transparent";
        // Setting by name stores the name exactly as given, even when the lookup fails. "solid" is
        // unknown, so the fill gets the fallback code 2 but keeps the lower-case text; the same
        // word on an outline gives code 1.
        QTest::addRow("fill lower-case solid") << "fill" << true << "solid" << 0 << 2 << "solid";
        QTest::addRow("fill Dense7") << "fill" << true << "Dense7" << 0 << 15 << "Dense7";
        QTest::addRow("fill index 8") << "fill" << false << "" << 8 << 8 << "DiagonalCross";
        // Setting by index keeps the index unchecked and replaces only the name with the fallback.
        // Later code may therefore meet a template type such as 99 and must cope with it.
        QTest::addRow("fill index 99") << "fill" << false << "" << 99 << 99 << "Solid";
        QTest::addRow("outline lower-case solid") << "outline" << true << "solid" << 0 << 1 << "solid";
        QTest::addRow("outline Transparent") << "outline" << true << "Transparent" << 0 << 1 << "Transparent";
        QTest::addRow("outline DashDotDot") << "outline" << true << "DashDotDot" << 0 << 6 << "DashDotDot";
        QTest::addRow("outline index 3") << "outline" << false << "" << 3 << 3 << "Dash";
        QTest::addRow("outline index 7") << "outline" << false << "" << 7 << 7 << "None";
        // Index 3 is "Dash" on an outline but "None" here. Both parts are reached as
        // CSchStyleBorder, so the setter has to pick the name table to suit the part it is called
        // on.
        QTest::addRow("kaline index 3") << "kaline" << false << "" << 3 << 3 << "None";
        QTest::addRow("kaline index 2") << "kaline" << false << "" << 2 << 2 << "Control";
        QTest::addRow("kaline Control") << "kaline" << true << "Control" << 0 << 2 << "Control";
        QTest::addRow("kaline Solid") << "kaline" << true << "Solid" << 0 << 1 << "Solid";
        QTest::addRow("figure Transparent") << "figure" << true << "Transparent" << 0 << 1 << "Transparent";
        QTest::addRow("figure Krest") << "figure" << true << "Krest" << 0 << 7 << "Krest";
        QTest::addRow("figure index 11") << "figure" << false << "" << 11 << 11 << "SignP";
        QTest::addRow("figure index 12") << "figure" << false << "" << 12 << 12 << "None";
    }
    void templateSetters()
    {
        QFETCH(QString, part);
        QFETCH(bool, byName);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, expectIndex);
        QFETCH(QString, expectName);
        CSchStyle style(nullptr);
        int gotIndex = 0;
        QString gotName;
        // A generic lambda serves here because the part classes share member names, and each call
        // resolves to the setters of the part passed in. The results go to outer variables so that
        // the comparisons can stand in the test function itself.
        auto apply = [&](auto* p) {
            if (byName)
                p->setTemplateByName(name);
            else
                p->setTemplateByIndex(index);
            gotIndex = p->getTemplateType();
            gotName = p->templateName;
        };
        if (part == "fill")
            apply(style.styleBackground);
        else if (part == "outline")
            apply(style.styleBorder);
        else if (part == "kaline")
            apply(style.styleLineKA);
        else
            apply(style.styleFigure);
        QCOMPARE(gotIndex, expectIndex);
        QCOMPARE(gotName, expectName);
    }

    void animationRules_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // The phase is preset before the setter runs, which shows whether the setter resets,
        // forces or keeps it. The rule differs by part: the fill rows return to 1 only when not
        // animated, the outline rows are forced to 2 or 1, and the figure rows leave the phase
        // alone.
        QTest::addColumn<int>("startPhase");
        QTest::addColumn<int>("expectCode");
        QTest::addColumn<QString>("expectName");
        QTest::addColumn<bool>("expectAnimated");
        QTest::addColumn<int>("expectPhase");
        QTest::addRow("fill Blinking keeps phase") << "fill" << true << "Blinking" << 0 << 7 << 2 << "Blinking" << true << 7;
        // A fill does not know this animation, so the code becomes 1, the part counts as not
        // animated and the phase drops from 2 to 1. The name is still stored as given.
        QTest::addRow("fill Blinking_Transparent") << "fill" << true << "Blinking_Transparent" << 0 << 2 << 1
                                                   << "Blinking_Transparent" << false << 1;
        QTest::addRow("fill index 3") << "fill" << false << "" << 3 << 2 << 3 << "Static" << false << 1;
        // For an outline the animated flag follows the code and not the name. Code 7 has no entry,
        // so the name reads "Static", yet the part is animated and its phase moves from 1 to 2.
        QTest::addRow("outline index 7") << "outline" << false << "" << 7 << 1 << 7 << "Static" << true << 2;
        QTest::addRow("outline Static") << "outline" << true << "Static" << 0 << 2 << 1 << "Static" << false << 1;
        QTest::addRow("outline Blinking_Transparent") << "outline" << true << "Blinking_Transparent" << 0 << 1 << 3
                                                      << "Blinking_Transparent" << true << 2;
        // The same code that would force an outline to phase 2 leaves the figure at 1. A figure
        // gets its phase from the style's setStaticBlinking, not from choosing an animation.
        QTest::addRow("figure index 3 keeps phase") << "figure" << false << "" << 3 << 1 << 3
                                                    << "Blinking_Transparent" << true << 1;
        QTest::addRow("figure unknown name") << "figure" << true << "blinking" << 0 << 2 << 1 << "blinking" << false << 2;
    }
    void animationRules()
    {
        QFETCH(QString, part);
        QFETCH(bool, byName);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, startPhase);
        QFETCH(int, expectCode);
        QFETCH(QString, expectName);
        QFETCH(bool, expectAnimated);
        QFETCH(int, expectPhase);
        CSchStyle style(nullptr);
        auto apply = [&](auto* p) {
            // This must come before the setter: done afterwards, it would overwrite the very phase
            // being tested.
            p->staticBlinking = startPhase;
            if (byName)
                p->setAnimationByName(name);
            else
                p->setAnimationByIndex(index);
            // A failing QCOMPARE returns only from the lambda, not from the test function. That is
            // enough here because nothing follows the call to apply.
            QCOMPARE(p->getAnimation(), expectCode);
            QCOMPARE(p->animationName, expectName);
            QCOMPARE(p->animated, expectAnimated);
            QCOMPARE(p->staticBlinking, expectPhase);
        };
        if (part == "fill")
            apply(style.styleBackground);
        else if (part == "outline")
            apply(style.styleBorder);
        else
            apply(style.styleFigure);
    }

    void widthsAreLimited()
    {
        CSchStyle style(nullptr);
        // Outline widths are held within 1 to 10: 0 is raised to 1, 11 is lowered to 10, and 7
        // passes unchanged.
        style.styleBorder->setWidth(0);
        QCOMPARE(style.styleBorder->getWidth(), 1);
        style.styleBorder->setWidth(11);
        QCOMPARE(style.styleBorder->getWidth(), 10);
        style.styleBorder->setWidth(7);
        QCOMPARE(style.styleBorder->getWidth(), 7);
        style.styleFigure->setBorderWidth(-3);
        QCOMPARE(style.styleFigure->getBorderWidth(), 1);
        // The style's own blinking width and interval have no such limits, so negative and very
        // large values come back as they were set.
        style.setBlinkingWidth(-40);
        style.setBlinkingInterval(100000);
        QCOMPARE(style.getBlinkingWidth(), -40);
        QCOMPARE(style.getBlinkingInterval(), 100000);
    }

    void blinkScaleStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<quint32>("factorBits");
        // The factor is 1 plus a tenth of the step, so 3 gives 1.3, -2 gives 0.8 and 10 gives 2.0.
        // Comparing bits demands the nearest float itself; a result one unit away in the last
        // place would fail.
        QTest::addRow("3") << 3 << floatBits(1.2999999523f);
        QTest::addRow("1") << 1 << floatBits(1.1f);
        QTest::addRow("-2") << -2 << floatBits(0.8f);
        QTest::addRow("10") << 10 << floatBits(2.0f);
    }
    void blinkScaleStep()
    {
        QFETCH(int, step);
        QFETCH(quint32, factorBits);
        CSchStyle style(nullptr);
        style.setBlinkingScale_Int(step);
        QCOMPARE(style.getBlinkingScale_Int(), step);
        QCOMPARE(floatBits(style.getBlinkingScale()), factorBits);
    }

    void blinkScaleFactor_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("step");
        QTest::addRow("1.1") << 1.1f << 1;
        QTest::addRow("1.2") << 1.2f << 2;
        // The step comes from (factor - 1) * 10 with the fraction dropped. As a float 1.3 is about
        // 1.29999995, which gives 2.9999995 and so step 2, whereas 1.2 is slightly above its
        // decimal value and gives a full 2.
        QTest::addRow("1.3") << 1.3f << 2;
        QTest::addRow("1.5") << 1.5f << 5;
        QTest::addRow("1.8") << 1.8f << 7;
        QTest::addRow("2.0") << 2.0f << 10;
        QTest::addRow("0.5") << 0.5f << -5;
        // Converting NaN or an oversized float to int is undefined in C++, so these inputs need
        // fixed answers: 0 for NaN, and plus or minus 536870912 at the extremes.
        QTest::addRow("NaN") << std::nanf("") << 0;
        QTest::addRow("huge saturates") << 1e30f << (1 << 29);
        QTest::addRow("-inf saturates") << -INFINITY << -(1 << 29);
    }
    void blinkScaleFactor()
    {
        QFETCH(float, factor);
        QFETCH(int, step);
        CSchStyle style(nullptr);
        style.setBlinkingScale(factor);
        QCOMPARE(style.getBlinkingScale_Int(), step);
        // Only the step is limited; the factor is kept as given, even when huge or infinite. NaN
        // is left out because it does not equal itself in an ordinary comparison.
        if (!std::isnan(factor))
            QCOMPARE(style.getBlinkingScale(), factor);
        // Steps set as steps come back through the factor one lower where
        // the float falls short of the step.
        style.setBlinkingScale_Int(3);
        // Feeding the stored factor back in is not neutral, because it derives the step anew. Step
        // 8 shows the same effect as 3: 1.8 is held as about 1.79999995, giving 7.9999995 and then
        // 7.
        style.setBlinkingScale(style.getBlinkingScale());
        QCOMPARE(style.getBlinkingScale_Int(), 2);
        style.setBlinkingScale_Int(8);
        style.setBlinkingScale(style.getBlinkingScale());
        QCOMPARE(style.getBlinkingScale_Int(), 7);
    }

    void blinkPhase()
    {
        CSchStyle style(nullptr);
        style.styleLine->setAnimationByName("Blinking");
        // Choosing an animation may itself move the line's phase, so the value is noted after that
        // call. The check below then isolates what setStaticBlinking does to the line.
        const int linePhase = style.styleLine->staticBlinking;
        style.setStaticBlinking(2);
        QCOMPARE(style.getStaticBlinking(), 2);
        // The style records the new phase for itself, but parts that are not animated stay at 1.
        // The line is animated and still keeps its own phase, so the style does not pass the phase
        // on to it.
        QCOMPARE(style.styleBackground->staticBlinking, 1);
        QCOMPARE(style.styleBorder->staticBlinking, 1);
        QCOMPARE(style.styleFigure->staticBlinking, 1);
        QCOMPARE(style.styleLine->staticBlinking, linePhase);

        style.styleBackground->setAnimationByName("Blinking");
        style.styleFigure->setAnimationByIndex(2);
        style.styleBorderKA->setAnimationByIndex(2);
        // A value no setter here would produce. It shows that an animated KA outline is passed
        // over when the style hands out its phase, while the animated fill and figure follow.
        style.styleBorderKA->staticBlinking = 9;
        style.setStaticBlinking(2);
        QCOMPARE(style.styleBackground->staticBlinking, 2);
        QCOMPARE(style.styleFigure->staticBlinking, 2);
        QCOMPARE(style.styleBorder->staticBlinking, 1);
        QCOMPARE(style.styleBorderKA->staticBlinking, 9);
        // Going back to 1 must reach the animated fill as well, or it would remain in its second
        // phase.
        style.setStaticBlinking(1);
        QCOMPARE(style.styleBackground->staticBlinking, 1);
    }

    void animationStatus_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("expected");
        QTest::addRow("nothing") << "" << false;
        QTest::addRow("line colour flag") << "lineColor" << true;
        QTest::addRow("width flag") << "width" << true;
        QTest::addRow("scale flag") << "scale" << true;
        QTest::addRow("fill") << "fill" << true;
        QTest::addRow("line") << "line" << true;
        QTest::addRow("outline") << "outline" << true;
        QTest::addRow("figure") << "figure" << true;
        // Blinking in the KA parts alone does not make the style count as animated, although the
        // same setting on the main line, outline or fill does.
        QTest::addRow("KA outline only") << "borderKA" << false;
        QTest::addRow("KA line only") << "lineKA" << false;
        QTest::addRow("KA fill only") << "fillKA" << false;
    }
    void animationStatus()
    {
        QFETCH(QString, what);
        QFETCH(bool, expected);
        CSchStyle style(nullptr);
        // The field starts with the opposite of the expected answer. The getter can pass only by
        // working the status out afresh and storing it, not by returning what was there.
        style.animationStatus = !expected;
        if (what == "lineColor") style.setLineColorBlinkingStatus(true);
        if (what == "width") style.setWidthBlinkingStatus(true);
        if (what == "scale") style.setScaleBlinkingStatus(true);
        if (what == "fill") style.styleBackground->setAnimationByIndex(2);
        if (what == "line") style.styleLine->setAnimationByIndex(2);
        if (what == "outline") style.styleBorder->setAnimationByIndex(3);
        if (what == "figure") style.styleFigure->setAnimationByIndex(2);
        if (what == "borderKA") style.styleBorderKA->setAnimationByIndex(2);
        if (what == "lineKA") style.styleLineKA->setAnimationByIndex(2);
        if (what == "fillKA") style.styleBackgroundKA->setAnimationByIndex(2);
        QCOMPARE(style.getAnimationStatus(), expected);
        QCOMPARE(style.animationStatus, expected);
    }

    void kaGetters()
    {
        CSchStyle style(nullptr);
        style.styleBackgroundKA->setTemplateByIndex(3);
        style.styleBackgroundKA->setColorStatic(QColor(10, 20, 30));
        // A different blinking colour is set so that a getter returning the wrong one would be
        // noticed; the KA fill reports its static colour.
        style.styleBackgroundKA->setColorBlinking(QColor(99, 99, 99));
        QColor c;
        // Any template other than "None" used here makes the KA getters return true. Their output
        // pointers are optional, so a caller may ask only whether the part is present.
        QVERIFY(style.getFillKA(&c));
        QCOMPARE(c, QColor(10, 20, 30));
        QVERIFY(style.getFillKA());
        QVERIFY(style.getFillKA(nullptr));

        style.styleBorderKA->setTemplateByIndex(2);
        style.styleBorderKA->colorStatic = QColor(1, 2, 3);
        // Writing the field directly goes round the limit of 10 in setWidth. The getter must hand
        // back 25 as stored and not clamp it on the way out.
        style.styleBorderKA->width = 25; // stored unclamped by a reader
        int w = 0;
        QVERIFY(style.getBorderKA(&c, &w));
        QCOMPARE(c, QColor(1, 2, 3));
        QCOMPARE(w, 25);
        QVERIFY(style.getBorderKA(nullptr, nullptr));

        // "Control" is code 2 in the KA line's own table, which turns the earlier false answer for
        // a fresh style into true. In the ordinary line table the name would fall to 1, and the
        // getter would see no template.
        style.styleLineKA->setTemplateByName("Control");
        style.styleLineKA->colorStatic = QColor(4, 5, 6);
        style.styleLineKA->width = 3;
        QVERIFY(style.getSlidingKA(&c, &w));
        QCOMPARE(c, QColor(4, 5, 6));
        QCOMPARE(w, 3);
    }

    void colourSetters()
    {
        CSchStyle style(nullptr);
        QColor red(255, 0, 0, 128);
        style.styleBackground->setColorStatic(red);
        // The stored text has the form #rrggbb and drops the alpha, while the colour itself keeps
        // its 128. Rebuilding the colour from the text would lose the transparency.
        QCOMPARE(style.styleBackground->colorStaticString, QStringLiteral("#ff0000"));
        QCOMPARE(style.styleBackground->getColorStatic().alpha(), 128);
        // An invalid colour is accepted, and Qt names it "#000000". The text alone therefore
        // cannot tell an unset colour from black.
        style.styleBorder->setColorBlinking(QColor());
        QCOMPARE(style.styleBorder->colorBlinkingString, QStringLiteral("#000000"));
        style.styleFigure->setColorBkgBlinking(QColor(0xAB, 0xCD, 0xEF));
        QCOMPARE(style.styleFigure->bkgColorBlinkingString, QStringLiteral("#abcdef"));
        // The getters build the text from the colour, not from the stored text.
        QCOMPARE(style.styleBorder->colorStaticString, QStringLiteral("rgb( 127, 127, 127 )"));
        // The constructor's text stays in its rgb form until a setter replaces it, but the getter
        // formats the colour afresh: 127 is 7f in hexadecimal.
        QCOMPARE(style.styleBorder->getColorStaticAsString(), QStringLiteral("#7f7f7f"));
        QCOMPARE(style.styleFigure->getBorderColorStaticAsString(), QStringLiteral("#0000ff"));
        QCOMPARE(style.styleFigure->getBkgBlinkingColorAsString(), QStringLiteral("#abcdef"));
    }

    void alignmentSetter()
    {
        CSchStyle style(nullptr);
        style.styleFigure->setAlignmentAsIndex(46);
        QCOMPARE(style.styleFigure->getAlignment(), 46);
        QCOMPARE(style.styleFigure->alignmentName, QStringLiteral("BottomCenter"));
        style.styleFigure->setAlignmentAsIndex(70);
        QCOMPARE(style.styleFigure->getAlignment(), 70);
        QCOMPARE(style.styleFigure->alignmentName, QStringLiteral("LeftTop"));
    }

    void cornersRotated_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("expected");
        // Columns hold the result at 90, -90 and 180 degrees for codes 41 to 48. The codes form a
        // ring of eight, so the turns add 2, 6 and 4 steps and wrap after 48: 47 at 90 degrees
        // becomes 41, and 41 at -90 becomes 47.
        const int table[8][3] = {{43, 47, 45}, {44, 48, 46}, {45, 41, 47}, {46, 42, 48},
                                 {47, 43, 41}, {48, 44, 42}, {41, 45, 43}, {42, 46, 44}};
        for (int code = 41; code <= 48; ++code) {
            const int* row = table[code - 41];
            QTest::addRow("%d at 90", code) << code << 90 << row[0];
            // A turn of -270 ends where 90 does, so both read the same column. The same holds for
            // 270 with -90 and for -180 with 180.
            QTest::addRow("%d at -270", code) << code << -270 << row[0];
            QTest::addRow("%d at -90", code) << code << -90 << row[1];
            QTest::addRow("%d at 270", code) << code << 270 << row[1];
            QTest::addRow("%d at 180", code) << code << 180 << row[2];
            QTest::addRow("%d at -180", code) << code << -180 << row[2];
        }
        // The centre has no place on the ring and stays put under rotation. An angle that is not a
        // quarter turn leaves the code unchanged too.
        QTest::addRow("centre") << 49 << 90 << 49;
        QTest::addRow("free angle") << 41 << 45 << 41;
        QTest::addRow("low code") << 30 << 0 << 41;
        QTest::addRow("high code") << 60 << 0 << 48;
        // Codes past the range give 48 and are not turned afterwards: 48 itself at 90 degrees
        // would become 42. Codes below the range give 41.
        QTest::addRow("high code turned") << 60 << 90 << 48;
    }
    void cornersRotated()
    {
        QFETCH(int, code);
        QFETCH(int, rotation);
        QFETCH(int, expected);
        QCOMPARE(CSchStyleFigure::getCornersSetRotated(code, rotation), expected);
    }

    void systemStyles()
    {
        CSchStyle object(nullptr);
        object.initSystemStyle_ObjectBlinking();
        QCOMPARE(object.name, QStringLiteral("SystemStyle_ObjectBlinking"));
        // The status field is read directly, without getAnimationStatus, so the init call must set
        // it itself.
        QVERIFY(object.animationStatus);
        const CSchStyleBorder* b = object.styleBorder;
        QCOMPARE(b->contourType, 2);
        QCOMPARE(b->templateType, 2);
        QCOMPARE(b->templateName, QStringLiteral("Solid"));
        QCOMPARE(b->animation, 2);
        // The outline starts in phase 2, which agrees with the rule that an outline given an
        // animation is moved to that phase.
        QCOMPARE(b->staticBlinking, 2);
        QCOMPARE(b->colorStaticString, QStringLiteral("#ff0000"));
        QCOMPARE(b->colorBlinkingString, QStringLiteral("#00ff00"));
        QCOMPARE(b->width, 2);
        // Only the outline is set up. The fill and figure keep template 1, so this style adds
        // nothing but a blinking frame to an object.
        QCOMPARE(object.styleBackground->templateType, 1);
        QCOMPARE(object.styleFigure->templateType, 1);

        CSchStyle line(nullptr);
        line.initSystemStyle_LineBlinking();
        QCOMPARE(line.name, QStringLiteral("SystemStyle_LineBlinking"));
        // The line style is also kept in styleBorder, whose contour type changes from 2 to 1,
        // while styleLine stays at "None". Code that looks for this pen in styleLine would not
        // find it.
        QCOMPARE(line.styleBorder->contourType, 1);
        QCOMPARE(line.styleBorder->templateType, 3);
        QCOMPARE(line.styleBorder->templateName, QStringLiteral("Dash"));
        QCOMPARE(line.styleBorder->width, 1);
        QCOMPARE(line.styleLine->templateType, 1);
    }

    void clearedStyleSkipsItsParts()
    {
        CSchStyle style(nullptr);
        // After clear the style no longer has its parts, so each method called below has to check
        // for a missing part before using it.
        style.clear();
        QVERIFY(!style.getStyleBorder());
        style.setStaticBlinking(2);
        QVERIFY(!style.getAnimationStatus());
        QVERIFY(!style.getFillKA());
        QVERIFY(!style.getBorderKA());
        // With no figure to measure, the size is 0 whatever area is offered.
        QCOMPARE(style.getFigureSize(QSizeF(30, 30)), 0.0f);
        style.initSystemStyle_ObjectBlinking();
        QImage image(8, 8, QImage::Format_ARGB32);
        // The painter is declared after the image so that it is destroyed first; a QPainter must
        // not outlive the device it paints on. The pixels are not compared, so the image needs no
        // initial fill: the drawing call only has to return.
        QPainter painter(&image);
        style.draw(&painter, QRect(0, 0, 8, 8), 0);
        QDomDocument doc;
        QDomElement e = doc.createElement("Style");
        style.serialize(doc, e);
        // The name belongs to the style and not to a part, so it is still written when the style
        // has been cleared.
        QCOMPARE(e.attribute("name"), QStringLiteral("SystemStyle_ObjectBlinking"));
        // These two calls have no result to compare; they pass by returning normally.
        style.fillVarno(e);
        style.fillOstrel(e);
    }

    void dollarColours_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // The dollar form holds blue, green and red in that order, so the first and last pairs
        // change places: 00 80 FF becomes FF 80 00. The case of the digits is kept.
        QTest::addRow("upper") << "$0080FF" << "#FF8000";
        QTest::addRow("lower") << "$0080ff" << "#ff8000";
        // Too short to have a last pair, so only the dollar sign is replaced and the digits stay
        // in place.
        QTest::addRow("short") << "$12" << "#12";
        QTest::addRow("empty") << "" << "";
        // Every dollar becomes a hash, giving "##0011223". Then the pair at positions 1 and 2,
        // "#0", changes places with the pair at 5 and 6, "12", and the tail "23" stays. The text
        // is not checked for being a colour.
        QTest::addRow("several dollars") << "$$0011223" << "#1201#023";
    }
    void dollarColours()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(CSchStyle::convertDollarColor(in), out);
    }

    void stylesOwnParser_data()
    {
        QTest::addColumn<QString>("text");
        // Each row starts the flag at the opposite of its expected value, so the parser must write
        // it both on success and on failure.
        QTest::addColumn<bool>("flagBefore");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("flag");
        // The flag reports that the form was not recognised, not that the colour is unusable. Here
        // it is cleared although the colour is invalid, so a caller has to check isValid as well.
        QTest::addRow("rgb out of range") << "rgb(300,0,0)" << true << QColor() << false;
        QTest::addRow("rgb two parts") << "rgb(1,2)" << false << QColor(0, 0, 0) << true;
        // The prefix is matched in lower case only. With "RGB" the first number is lost and read
        // as 0, while 20 and 30 still arrive and the flag stays clear.
        QTest::addRow("upper-case RGB") << "RGB(10,20,30)" << true << QColor(0, 20, 30) << false;
        QTest::addRow("blanks") << "rgb( 1, 2 , 3 )" << true << QColor(1, 2, 3) << false;
        QTest::addRow("hash") << "#00ff00" << true << QColor(0, 255, 0) << false;
        QTest::addRow("bad hash") << "#zz" << true << QColor() << false;
        // Colour names are not looked up, and "transparent" is treated the same way. Both give a
        // valid black with the flag set, so here only the flag reveals the failure.
        QTest::addRow("word") << "red" << false << QColor(0, 0, 0) << true;
        QTest::addRow("transparent") << "transparent" << false << QColor(0, 0, 0) << true;
    }
    void stylesOwnParser()
    {
        QFETCH(QString, text);
        QFETCH(bool, flagBefore);
        QFETCH(QColor, colour);
        QFETCH(bool, flag);
        bool error = flagBefore;
        const QColor got = CSchStyle::GetColorFromString(text, &error);
        // Validity is compared first, and the colours only when one is expected, so the components
        // of an invalid colour never matter.
        QCOMPARE(got.isValid(), colour.isValid());
        if (colour.isValid())
            QCOMPARE(got, colour);
        QCOMPARE(error, flag);
        CSchStyle::GetColorFromString(text, nullptr); // a null flag is skipped
    }

    void brushAndPenMappings()
    {
        QCOMPARE(CSchStyle::getBrushStyleFromFillTemplate(1), Qt::SolidPattern);
        QCOMPARE(CSchStyle::getBrushStyleFromFillTemplate(3), Qt::BDiagPattern);
        QCOMPARE(CSchStyle::getBrushStyleFromFillTemplate(8), Qt::DiagCrossPattern);
        QCOMPARE(CSchStyle::getBrushStyleFromFillTemplate(15), Qt::Dense7Pattern);
        QCOMPARE(CSchStyle::getBrushStyleFromFillTemplate(16), Qt::SolidPattern);
        QCOMPARE(CSchStyle::getPenStyleFromPenTemplate(1), Qt::SolidLine);
        QCOMPARE(CSchStyle::getPenStyleFromPenTemplate(5), Qt::DashDotLine);
        QCOMPARE(CSchStyle::getPenStyleFromPenTemplate(6), Qt::DashDotDotLine);
        QCOMPARE(CSchStyle::getPenStyleFromPenTemplate(7), Qt::SolidLine);
        // The same code 3 reads differently by part: fills have no third animation and fall back
        // to "Static", while borders have one.
        QCOMPARE(CSchStyleBackground::getAnimationNameFromType(3), QStringLiteral("Static"));
        QCOMPARE(CSchStyleBorder::getAnimationNameFromType(3), QStringLiteral("Blinking_Transparent"));
        QCOMPARE(CSchStyleFigure::getTemplateIndexFromName("SignK"), 10);
        QCOMPARE(CSchStyleFigure::getAlignmentNameByIndex(49), QStringLiteral("Center"));
        QCOMPARE(CSchStyleBorder::getIndexFromTemplateName("None"), 1);
    }
};

// Supplies the main function that runs the slots. The moc file included after it is needed because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestStyleModel)
#include "tst_stylemodel.moc"
