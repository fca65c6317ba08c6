/*
 * Checks how CSchTableKA_Library turns the texts read from a style file into effective texts and
 * values, including what happens with long reference chains, cycles, missing records and unknown
 * states. Fixture-based tests build a ResolvedTable, whose constructor reads the table, links the
 * records and resolves them in the order the library needs. The table-driven test then looks up
 * one record by name, formats one attribute as text and compares it with the row's expectation.
 * The other tests call the library directly for saving, single-record resolving, getters and an
 * empty table.
 */
#include "cschcolorstylelibrary.h"
#include "cschtableka_library.h"

#include "tableka_testutil.h"

#include <QtTest>

#include <memory>

namespace {

// A table read from a fixture and prepared the way a document prepares it.
struct ResolvedTable
{
    // The order of the steps matters: the records must be read before their names are collected
    // and their parents linked, and resolving comes last because it works on the linked records.
    explicit ResolvedTable(const QString& fixture, bool withColourStyles = true)
    {
        const QDomDocument doc = readTableKAFixture(fixture);
        colours.fill(doc);
        table.fill(doc);
        table.initList();
        table.calcParentIndex();
        // The colour styles have to be known before the resolving step below, which is where
        // effective colours are written. Setting them afterwards would leave those results
        // unchanged.
        if (withColourStyles)
            table.setColorStyleLibrary(&colours);
        table.initAttributesForAllStates();
    }
    // Duplicate names are allowed in a table, and this returns the earliest record in list order.
    // It returns null for an unknown name, so a caller should check the pointer before using it.
    const Style_TableKA_struct* first(const QString& name) const
    {
        for (const Style_TableKA_struct* r : table.styles) {
            if (r->name == name)
                return r;
        }
        return nullptr;
    }
    // Declared before the table because the table is handed its address: members are destroyed in
    // reverse order, so the colour styles outlive the table that refers to them.
    CSchColorStyleLibrary colours;
    CSchTableKA_Library table;
};

// "effective:value" of one attribute, "effective:colour:flag" for colours.
QString resolved(const Style_TableKA_struct* r, const QString& attribute)
{
    // An attribute that resolves to nothing has an empty effective text, so the result starts with
    // the colon: ":1" means no text was found and the default number 1 is in use.
    auto n = [](const QString& e, int v) { return QStringLiteral("%1:%2").arg(e).arg(v); };
    auto c = [](const QString& e, const QColor& col, int flag) {
        return QStringLiteral("%1:%2:%3").arg(e, colourText(col)).arg(flag);
    };
    if (attribute == QLatin1String("mask")) return n(r->maskEffective, r->maskValue);
    if (attribute == QLatin1String("cross")) return n(r->crossEffective, r->crossValue);
    if (attribute == QLatin1String("colorCross")) return c(r->colorCrossEffective, r->colorCrossColor, r->colorCrossVoltageClass);
    if (attribute == QLatin1String("widthCross")) return n(r->widthCrossEffective, r->widthCrossValue);
    if (attribute == QLatin1String("heigthCross")) return n(r->heigthCrossEffective, r->heigthCrossValue);
    if (attribute == QLatin1String("colorFrame")) return c(r->colorFrameEffective, r->colorFrameColor, r->colorFrameVoltageClass);
    if (attribute == QLatin1String("widthFrame")) return n(r->widthFrameEffective, r->widthFrameValue);
    if (attribute == QLatin1String("colorFill")) return c(r->colorFillEffective, r->colorFillColor, r->colorFillVoltageClass);
    if (attribute == QLatin1String("diametr")) return n(r->diametrEffective, r->diametrValue);
    if (attribute == QLatin1String("size")) return n(r->sizeEffective, r->sizeValue);
    if (attribute == QLatin1String("type")) return QString::number(r->type);
    if (attribute == QLatin1String("stateIndex")) return QString::number(r->stateIndex);
    // A misspelt attribute name in a row yields "?" and fails the comparison, so it can't pass
    // unnoticed.
    return QStringLiteral("?");
}

} // namespace

class TestTableKAResolution : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with resolve() by the _data suffix alone and runs resolve() once for each
    // row added here. Renaming one without the other breaks the link.
    void resolve_data();
    void resolve();
    void computedLengthIsWrittenAsNumber();
    void resolveWithoutInheritance();
    void styleGetters();
    void emptyTableIsLeftAlone();
};

void TestTableKAResolution::resolve_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("expected");

    const QString chains = QStringLiteral("tableka-reference-chains.vstyle");
    // The search follows at most four references. A reaches the 5 on its fourth step, while F is
    // one step further away and ends with an empty text and the default width 1.
    QTest::addRow("four references reach a value") << chains << "A" << "widthCross" << "5:5";
    QTest::addRow("a fifth reference is too far") << chains << "F" << "widthCross" << ":1";
    // The default depends on the attribute: size falls back to 6, widths and diametr to 1, and
    // cross to 0.
    QTest::addRow("too far gives the default size") << chains << "A" << "size" << ":6";
    QTest::addRow("one reference") << chains << "E" << "size" << "9:9";
    // Records that refer to each other must end in the default as well, so the search has to stop
    // by itself and not run round the cycle.
    QTest::addRow("cycle of two, number") << chains << "P" << "widthCross" << ":1";
    QTest::addRow("cycle of two, form") << chains << "Q" << "cross" << ":0";
    QTest::addRow("missing record, number") << chains << "Missing" << "diametr" << ":1";
    // Colours are printed with alpha first: #ff000000 is opaque black, the default of a frame, and
    // #00000000 is fully transparent, the default of a fill.
    QTest::addRow("missing record, colour") << chains << "Missing" << "colorFrame" << ":#ff000000:0";
    QTest::addRow("reference to an empty attribute") << chains << "ToEmpty" << "widthFrame" << ":1";
    QTest::addRow("reference to a value") << chains << "ToEmpty" << "widthCross" << "7:7";
    // A text that was found but is no number keeps its text and gets 0, not the default 1. The
    // whole text has to be numeric, so "12px" gives 0 and not 12.
    QTest::addRow("not a number") << chains << "NotANumber" << "widthCross" << "abc:0";
    QTest::addRow("number with a unit") << chains << "NotANumber" << "widthFrame" << "12px:0";
    QTest::addRow("size not a number") << chains << "NotANumber" << "size" << "x:0";
    QTest::addRow("duplicate names: first wins") << chains << "ToDup" << "widthCross" << "3:3";
    QTest::addRow("inherited contact") << chains << "Cross" << "cross" << "longitudinal:2";
    QTest::addRow("unknown name has type 0") << chains << "A" << "type" << "0";

    const QString fills = QStringLiteral("tableka-state-fills.vstyle");
    QTest::addRow("on fill from main") << fills << "On_Breaker" << "colorFill" << "rgb(255,255,0):#ffffff00:0";
    QTest::addRow("on record type") << fills << "On_Breaker" << "type" << "1";
    QTest::addRow("on record state") << fills << "On_Breaker" << "stateIndex" << "1";
    // On_X and Off_X resolve to different fills, red and green, because the search moves to the
    // record for the state in question.
    QTest::addRow("on fill goes to on record") << fills << "On_X" << "colorFill" << "rgb(255,0,0):#ffff0000:0";
    QTest::addRow("off fill goes to off record") << fills << "Off_X" << "colorFill" << "rgb(0,255,0):#ff00ff00:0";
    QTest::addRow("no state redirection past a record that is not main")
        << fills << "On_Z" << "colorFill" << ":#00000000:0";
    QTest::addRow("fill search comes back empty") << fills << "On_Breaker_Comp" << "colorFill" << ":#00000000:0";
    // The last number is the voltage class flag: 1 when the effective text is "voltage-class", 0
    // for a plain colour.
    QTest::addRow("voltage-class contact") << fills << "Breaker" << "colorCross" << "voltage-class:#ffc00000:1";
    QTest::addRow("empty frame is black") << fills << "Breaker" << "colorFrame" << ":#ff000000:0";
    QTest::addRow("empty fill is transparent") << fills << "Breaker_Comp" << "colorFill" << ":#00000000:0";
    QTest::addRow("colour style fill") << fills << "Styled" << "colorFill" << "rgb(200,0,0):#ffc80000:0";
    QTest::addRow("colour style voltage class") << fills << "Styled" << "colorCross" << "voltage-class:#ffc00000:1";
    QTest::addRow("own hash colour") << fills << "Styled" << "colorFrame" << "#FF0000:#ffff0000:0";
    QTest::addRow("inherited colour style") << fills << "On_Styled" << "colorFill" << "rgb(200,0,0):#ffc80000:0";
    QTest::addRow("inherited hash colour") << fills << "On_Styled" << "colorFrame" << "#FF0000:#ffff0000:0";

    const QString masks = QStringLiteral("tableka-mask-order.vstyle");
    // Masks depend on record order. X1 refers to a record whose mask is resolved after it and gets
    // the default 1, while X2 refers to one already done and gets 4. State records come after the
    // main ones, so On_Y1 sees the mask.
    QTest::addRow("mask resolved later is not seen") << masks << "X1" << "mask" << ":1";
    QTest::addRow("mask one level") << masks << "Y1" << "mask" << "circle:4";
    QTest::addRow("mask resolved earlier is seen") << masks << "X2" << "mask" << "circle:4";
    QTest::addRow("state mask after main records") << masks << "On_Y1" << "mask" << "circle:4";
    QTest::addRow("mask of a missing record") << masks << "Off_X1" << "mask" << ":1";
    // A state text the library doesn't know gets index 5. Such a record inherits nothing, so its
    // width falls back to 1, but a value of its own, here size 4, still counts.
    QTest::addRow("unknown state text") << masks << "Odd" << "stateIndex" << "5";
    QTest::addRow("unknown state: no inheritance") << masks << "Odd" << "widthCross" << ":1";
    QTest::addRow("unknown state: mask") << masks << "Odd" << "mask" << ":1";
    QTest::addRow("unknown state: own value") << masks << "Odd" << "size" << "4:4";

    const QString lengths = QStringLiteral("tableka-computed-lengths.vstyle");
    // The length follows from the kind of device and the size. Size 8 gives 6 for Breaker and 8
    // for Disconnector; the default size 6 gives 4 for LoadBreakSwitch and 6 for
    // GroundDisconnector.
    QTest::addRow("breaker size 8") << lengths << "Breaker" << "heigthCross" << "6:6";
    QTest::addRow("disconnector size 8") << lengths << "Disconnector" << "heigthCross" << "8:8";
    QTest::addRow("load-break switch default size") << lengths << "LoadBreakSwitch" << "heigthCross" << "4:4";
    QTest::addRow("ground disconnector default size") << lengths << "GroundDisconnector" << "heigthCross" << "6:6";
    QTest::addRow("reference to a computed length") << lengths << "On_Breaker" << "heigthCross" << "6:6";
    QTest::addRow("inherited size") << lengths << "On_Breaker" << "size" << "8:8";
    QTest::addRow("own length") << lengths << "Own" << "heigthCross" << "3:3";
}

void TestTableKAResolution::resolve()
{
    QFETCH(QString, fixture);
    QFETCH(QString, record);
    QFETCH(QString, attribute);
    QFETCH(QString, expected);
    ResolvedTable t(fixture);
    // An empty table is caught here, so a fixture that gave no records isn't mistaken for a
    // missing name further down.
    QVERIFY(t.table.styleCount > 0);
    const Style_TableKA_struct* r = t.first(record);
    QVERIFY2(r, qPrintable(record));
    QCOMPARE(resolved(r, attribute), expected);
}

void TestTableKAResolution::computedLengthIsWrittenAsNumber()
{
    ResolvedTable t(QStringLiteral("tableka-computed-lengths.vstyle"));
    const Style_TableKA_struct* breaker = t.first(QStringLiteral("Breaker"));
    // Mode 3 marks a length the library works out itself. Resolving also stores the result in the
    // heigthCross text, which is why the writer can save "6".
    QCOMPARE(breaker->heigthCrossMode, 3);
    QCOMPARE(breaker->heigthCross, QStringLiteral("6"));

    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Varno_StyleOfScheme"));
    doc.appendChild(root);
    QDomElement section = doc.createElement(QStringLiteral("TableKA"));
    root.appendChild(section);
    t.table.serialize(doc, section);
    QCOMPARE(section.firstChildElement().attribute(QStringLiteral("heigthCross")), QStringLiteral("6"));

    // Saving loses the difference between a computed and a given length: after reading back, the
    // same "6" has mode 2, an own value that no longer follows the size.
    CSchTableKA_Library again;
    again.fill(doc);
    QCOMPARE(again.styles.first()->heigthCrossMode, 2);
    QCOMPARE(again.styles.first()->heigthCross, QStringLiteral("6"));
}

void TestTableKAResolution::resolveWithoutInheritance()
{
    ResolvedTable t(QStringLiteral("tableka-state-fills.vstyle"));
    Style_TableKA_struct* r = t.table.styles[1]; // On_Breaker, fill #Breaker
    // The constructor had already resolved this fill to yellow, so an empty result shows that the
    // call overwrites the earlier one. With 2 the reference isn't followed; with 10 it is, and
    // yellow comes back.
    t.table.initAttributesForOneState(r, 2);
    QCOMPARE(resolved(r, QStringLiteral("colorFill")), QStringLiteral(":#00000000:0"));
    t.table.initAttributesForOneState(r, 10);
    QCOMPARE(resolved(r, QStringLiteral("colorFill")), QStringLiteral("rgb(255,255,0):#ffffff00:0"));
    // A null record has to be ignored; the test passes simply by getting past this call.
    t.table.initAttributesForOneState(nullptr, 10);
}

void TestTableKAResolution::styleGetters()
{
    ResolvedTable t(QStringLiteral("tableka-reference-chains.vstyle"));
    // The getters return texts, not numbers. The first "Dup" decides, references are followed for
    // A, and an unknown name gives an empty text instead of a default.
    QCOMPARE(t.table.getWidthCrossFromStyle(QStringLiteral("Dup")), QStringLiteral("3"));
    QCOMPARE(t.table.getWidthCrossFromStyle(QStringLiteral("A")), QStringLiteral("5"));
    QCOMPARE(t.table.getSizeFromStyle(QStringLiteral("Nowhere")), QString());
    QCOMPARE(t.table.getWidthCrossFromParent(QStringLiteral("B")), QStringLiteral("5"));
    QCOMPARE(t.table.getCrossFromParent(QStringLiteral("Dup2")), QStringLiteral("longitudinal"));
    // Records keep their links: the two "Dup" records count separately.
    QCOMPARE(t.table.styleCount, 21);
}

void TestTableKAResolution::emptyTableIsLeftAlone()
{
    // A new library already holds its built-in records in defaultStyles, but styleCount leaves
    // them out and is 0. Resolving must cope with the empty list and leave the built-in records
    // alone.
    CSchTableKA_Library table;
    table.initAttributesForAllStates();
    QCOMPARE(table.styleCount, 0);
    // Built-in records are never resolved.
    for (const Style_TableKA_struct* r : table.defaultStyles)
        QVERIFY(r->maskEffective.isEmpty() && r->colorFillEffective.isEmpty());
}

// Runs without a GUI application object, so no display is needed. The moc file is included below
// because the test class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTableKAResolution)
#include "tst_tableka_resolution.moc"
