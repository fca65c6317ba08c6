/*
 * Tests CSchTableKA_Library: how it finds a style record by name and state, turns text into codes
 * and sizes, steps a zoom scale, and resolves attributes that one record takes from another. The
 * look-up tests build small documents in memory with addRecord and then query the table inside
 * them, so no style file is read. Plain conversions run on a bare table or on static functions,
 * driven by rows of input and expected output. The last tests change records in place and call
 * initAttributesForAllStates again, because the effective values they check are filled in by that
 * call.
 */
#include "cschstyleofscheme.h"
#include "cschtableka_library.h"

#include <QtTest>

#include <cstring>

namespace {

// A document whose table holds the given records, marked as read.
void addRecord(CSchStyleOfScheme& doc, const QString& name, const QString& parentName, int stateIndex)
{
    // The fields not set here keep whatever the struct's own defaults are, so a test that needs a
    // mask, size, fill or mode must set it after the call.
    auto* r = new Style_TableKA_struct;
    r->name = name;
    r->parentName = parentName;
    r->stateIndex = stateIndex;
    doc.tableKA_Library->styles.append(r);
    // The count is kept next to the list and is updated by hand after the append, so the two agree
    // however many records a test adds.
    doc.tableKA_Library->styleCount = doc.tableKA_Library->styles.size();
    // Without this flag a document used as a fallback is passed over, as fallbackDocument checks
    // by clearing it.
    doc.isLoaded = true;
}

// Returns the raw bit pattern of a float, so that two floats can be compared exactly. QCOMPARE on
// floats themselves accepts small differences. Copying with memcpy avoids reading the float
// through a pointer of another type, which is undefined behaviour.
quint32 bits(float f)
{
    quint32 b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

} // namespace

// Qt Test calls the private slots as test functions. Where a slot has a partner with the same name
// plus _data, the partner runs first and the test then runs once per row it added.
class TestTableKALookup : public QObject
{
    Q_OBJECT

private slots:
    void builtInLookup_data();
    void builtInLookup();
    void fileRecordsComeFirst();
    void fallbackDocument();
    void fallbackLoopEnds();
    void maskCodes_data();
    void maskCodes();
    void crossCodes_data();
    void crossCodes();
    void newScale_data();
    void newScale();
    void sizeOfElement_data();
    void sizeOfElement();
    void elementName_data();
    void elementName();
    void heightCrossSize();
    void renamedRecords();
    void renamedParentIsFollowed_data();
    void renamedParentIsFollowed();
};

void TestTableKALookup::builtInLookup_data()
{
    // Column names and types must match the QFETCH calls in the test, or the fetch fails at run
    // time. An empty "found" means that no record is expected.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("stateIndex");
    QTest::addColumn<QString>("found");
    // A name can match in two ways. As a set name it is combined with the state, so Breaker with
    // state 1 gives On_Breaker. As a record's own name it matches only in that record's state, so
    // On_Breaker with state 0 gives nothing.
    QTest::addRow("set name") << "Breaker" << 1 << "On_Breaker";
    QTest::addRow("main") << "Breaker" << 0 << "Breaker";
    QTest::addRow("composite set is exact") << "Breaker_Comp" << 2 << "Off_Breaker_Comp";
    QTest::addRow("load-break composite") << "LoadBreakSwitch_Comp" << 3 << "OnTemp_LoadBreakSwitch_Comp";
    QTest::addRow("record name") << "On_Disconnector_Comp_TP" << 1 << "On_Disconnector_Comp_TP";
    QTest::addRow("record name, other state") << "On_Breaker" << 0 << "";
    QTest::addRow("unknown set") << "Starter" << 0 << "";
    QTest::addRow("state out of range") << "Breaker" << 6 << "";
    QTest::addRow("case counts") << "breaker" << 0 << "";
}

void TestTableKALookup::builtInLookup()
{
    QFETCH(QString, name);
    QFETCH(int, stateIndex);
    QFETCH(QString, found);
    CSchTableKA_Library table;
    const Style_TableKA_struct* r = table.getStyleTableKA(name, stateIndex);
    // A null result is turned into an empty string, so rows that expect nothing go through the
    // same comparison as the others.
    QCOMPARE(r ? r->name : QString(), found);
    if (r)
        QVERIFY(table.defaultStyles.contains(const_cast<Style_TableKA_struct*>(r)));
}

void TestTableKALookup::fileRecordsComeFirst()
{
    CSchStyleOfScheme doc;
    // This record claims the Breaker set in state 1, so it hides the built-in On_Breaker there.
    // State 2 has no such record, and the built-in Off_Breaker still answers.
    addRecord(doc, QStringLiteral("Mine"), QStringLiteral("Breaker"), 1);
    CSchTableKA_Library* table = doc.tableKA_Library;
    QCOMPARE(table->getStyleTableKA(QStringLiteral("Breaker"), 1)->name, QStringLiteral("Mine"));
    QCOMPARE(table->getStyleTableKA(QStringLiteral("Mine"), 1)->name, QStringLiteral("Mine"));
    QCOMPARE(table->getStyleTableKA(QStringLiteral("Breaker"), 2)->name, QStringLiteral("Off_Breaker"));
}

void TestTableKALookup::fallbackDocument()
{
    // Declared before the table that points to it, so it is destroyed after that table and the
    // pointer stays valid throughout the test.
    CSchStyleOfScheme fallback;
    addRecord(fallback, QStringLiteral("Theirs"), QStringLiteral("Breaker"), 1);
    CSchTableKA_Library table;
    table.setDefaultStyleOfScheme(&fallback);
    QCOMPARE(table.getStyleTableKA(QStringLiteral("Breaker"), 1)->name, QStringLiteral("Theirs"));
    // The fallback's own built-in records answer before ours.
    const Style_TableKA_struct* off = table.getStyleTableKA(QStringLiteral("Breaker"), 2);
    // Both tables have an Off_Breaker, so comparing names would not show which one answered. The
    // check is on the address instead; the const_cast is there only because the list holds
    // non-const pointers.
    QVERIFY(fallback.tableKA_Library->defaultStyles.contains(const_cast<Style_TableKA_struct*>(off)));

    // A fallback that is not loaded is passed over.
    fallback.isLoaded = false;
    // With the fallback out of play, the search goes on to the table's own built-in records.
    QCOMPARE(table.getStyleTableKA(QStringLiteral("Breaker"), 1)->name, QStringLiteral("On_Breaker"));
    QCOMPARE(table.getStyleTableKA(QStringLiteral("Theirs"), 1), nullptr);
}

// Two documents that name each other as fallback, and one that names itself, must not make a
// look-up run forever. A name held by neither ends in null, while a name on the far side of the
// loop is still found.
void TestTableKALookup::fallbackLoopEnds()
{
    CSchStyleOfScheme a;
    CSchStyleOfScheme b;
    addRecord(a, QStringLiteral("InA"), QString(), 0);
    addRecord(b, QStringLiteral("InB"), QString(), 0);
    a.tableKA_Library->setDefaultStyleOfScheme(&b);
    b.tableKA_Library->setDefaultStyleOfScheme(&a);
    QCOMPARE(a.tableKA_Library->getStyleTableKA(QStringLiteral("InB"), 0)->name, QStringLiteral("InB"));
    QCOMPARE(b.tableKA_Library->getStyleTableKA(QStringLiteral("InA"), 0)->name, QStringLiteral("InA"));
    QCOMPARE(a.tableKA_Library->getStyleTableKA(QStringLiteral("Nowhere"), 0), nullptr);
    // The built-in records must still be reached after the loop has been cut short.
    QVERIFY(a.tableKA_Library->getStyleTableKA(QStringLiteral("Breaker"), 4));

    CSchStyleOfScheme self;
    addRecord(self, QStringLiteral("Self"), QString(), 0);
    self.tableKA_Library->setDefaultStyleOfScheme(&self);
    QCOMPARE(self.tableKA_Library->getStyleTableKA(QStringLiteral("Nowhere"), 0), nullptr);
    // Each look-up starts afresh.
    QCOMPARE(self.tableKA_Library->getStyleTableKA(QStringLiteral("Self"), 0)->name, QStringLiteral("Self"));
}

void TestTableKALookup::maskCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    const char* const names[] = {"none", "square", "rectangle", "rhomb", "circle", "triangle",
                                 "cylinder", "hexagon", "disconnect_lines", "disconnect_one_line",
                                 "disconnect_circle_line", "disconnect_circle_line_2",
                                 "disconnect_circle_1", "disconnect_circle_2", "disconnect_cross",
                                 "disconnect_line_cross", "VN", "solid"};
    // The position in the array is the expected code, so the order of the names matters: "none" is
    // 0, "circle" is 4 and "solid" is 17. The bound must be kept equal to the length of the array.
    for (int i = 0; i < 18; ++i)
        QTest::addRow("%s", names[i]) << QString::fromLatin1(names[i]) << i;
    // Text that is not recognised gives 1, the code of "square", not 0. Matching is
    // case-sensitive, so "None" and "vn" count as unknown too.
    QTest::addRow("empty") << "" << 1;
    QTest::addRow("capital None") << "None" << 1;
    QTest::addRow("Square") << "Square" << 1;
    QTest::addRow("vn") << "vn" << 1;
}

void TestTableKALookup::maskCodes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(CSchTableKA_Library::getMaskValue(text), code);
}

void TestTableKALookup::crossCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    const char* const names[] = {"none", "cross", "longitudinal", "diag_30", "arrow-up", "arrow-down"};
    // The index is again the expected code, but here unknown text falls back to 0, the same as
    // "none".
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%s", names[i]) << QString::fromLatin1(names[i]) << i;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("Cross") << "Cross" << 0;
}

void TestTableKALookup::crossCodes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(CSchTableKA_Library::getCrossValue(text), code);
}

void TestTableKALookup::newScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("direction");
    QTest::addColumn<float>("expected");
    // Direction 1 steps up and 2 steps down. Down from 0.5 stays at 0.5 and up from 6 stays at 6,
    // so these act as the ends of the range for steps in that direction.
    QTest::addRow("0.5 up") << 0.5f << 1 << 1.0f;
    QTest::addRow("0.5 down") << 0.5f << 2 << 0.5f;
    QTest::addRow("1 up") << 1.0f << 1 << 1.4142135f;
    QTest::addRow("1 down") << 1.0f << 2 << 0.70710677f;
    QTest::addRow("1.4 up") << 1.4142135f << 1 << 2.0f;
    QTest::addRow("1.4 down") << 1.4142135f << 2 << 1.0f;
    QTest::addRow("2 up") << 2.0f << 1 << 2.5857863f;
    QTest::addRow("2 down") << 2.0f << 2 << 1.4142135f;
    QTest::addRow("2.58 up") << 2.5857863f << 1 << 3.0f;
    // From 3 upwards a whole number moves by about 0.5857864, and a value in between moves to the
    // next whole number. So 3 goes up to 3.5857863, and 3.5 goes down to 3. Up and down are not
    // mirror images: 3 goes down to 2.4142137, not back to 2.5857863.
    QTest::addRow("3 up") << 3.0f << 1 << 3.5857863f;
    QTest::addRow("3 down") << 3.0f << 2 << 2.4142137f;
    QTest::addRow("3.5 down") << 3.5f << 2 << 3.0f;
    QTest::addRow("4 up") << 4.0f << 1 << 4.5857863f;
    QTest::addRow("4 down") << 4.0f << 2 << 3.4142137f;
    QTest::addRow("4.5 up") << 4.5f << 1 << 5.0f;
    QTest::addRow("5 up") << 5.0f << 1 << 5.5857863f;
    QTest::addRow("5 down") << 5.0f << 2 << 4.4142137f;
    QTest::addRow("5.5 up") << 5.5f << 1 << 6.0f;
    QTest::addRow("5.5 down") << 5.5f << 2 << 5.0f;
    QTest::addRow("6 up") << 6.0f << 1 << 6.0f;
    QTest::addRow("6 down") << 6.0f << 2 << 5.4142137f;
    // A start above 6 is still stepped down normally. The subtraction is done in double and
    // rounded once to float, which matters because the test compares bits.
    QTest::addRow("8 down") << 8.0f << 2 << float(8.0 - 0.5857864376);
    // Direction 3 gives 2 whatever step would be due from 4, and direction 0 gives 1. A scale that
    // is not a number also gives 1.
    QTest::addRow("reset") << 4.0f << 3 << 2.0f;
    QTest::addRow("other direction") << 4.0f << 0 << 1.0f;
    QTest::addRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 1 << 1.0f;
}

void TestTableKALookup::newScale()
{
    QFETCH(float, scale);
    QFETCH(int, direction);
    QFETCH(float, expected);
    CSchTableKA_Library table;
    // Exact to the bit: repeated steps must land on the listed values.
    QCOMPARE(bits(table.getNewScale(scale, direction)), bits(expected));
}

void TestTableKALookup::sizeOfElement_data()
{
    QTest::addColumn<QString>("elementClass");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("chassis") << "chassis_3Phase" << 32 << 52;
    QTest::addRow("sliding disconnector") << "sliding_disconnector" << 26 << 52;
    QTest::addRow("sliding switch") << "sliding_switch" << 26 << 52;
    QTest::addRow("sliding automat") << "sliding_automat" << 26 << 52;
    QTest::addRow("ground disconnector") << "groundDisconnector" << 26 << 44;
    QTest::addRow("short-circuiting switch") << "shortCircuitingSwitch" << 26 << 44;
    QTest::addRow("breaker") << "breaker" << 26 << 22;
    // The class name is matched with its case, so this spelling gets the default 26 by 22 and not
    // the 32 by 52 of chassis_3Phase.
    QTest::addRow("anything else") << "Chassis_3Phase" << 26 << 22;
}

void TestTableKALookup::sizeOfElement()
{
    QFETCH(QString, elementClass);
    QFETCH(int, width);
    QFETCH(int, height);
    CSchTableKA_Library table;
    // Neither -1 is an expected size, so an output left unwritten makes the comparison fail.
    int w = -1;
    int h = -1;
    table.getSizeKA(elementClass, &w, &h);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
    // Either output pointer may be null when the caller wants one dimension. These two calls check
    // just that they return without crashing.
    table.getSizeKA(elementClass, nullptr, &h);
    table.getSizeKA(elementClass, &w, nullptr);
}

void TestTableKALookup::elementName_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("result");
    // Some sets accept a candidate from a list and return it unchanged, or return an empty string
    // if it does not belong. Others, such as FakeCIMSwitch, have one fixed answer and ignore the
    // candidate.
    QTest::addRow("breaker") << "Breaker" << "breaker" << "breaker";
    QTest::addRow("breaker sliding") << "Breaker" << "sliding_switch" << "sliding_switch";
    QTest::addRow("breaker other") << "Breaker" << "disconnector" << "";
    QTest::addRow("circuit breaker") << "CircuitBreaker" << "sliding_automat" << "sliding_automat";
    QTest::addRow("disconnector") << "Disconnector" << "sliding_disconnector" << "sliding_disconnector";
    QTest::addRow("protected switch") << "ProtectedSwitch" << "disconnectorFuse" << "disconnectorFuse";
    QTest::addRow("fixed") << "FakeCIMSwitch" << "anything" << "chassis_3Phase";
    QTest::addRow("ground") << "GroundDisconnector" << "" << "groundDisconnector";
    QTest::addRow("load-break") << "LoadBreakSwitch" << "" << "loadBreakSwitch";
    QTest::addRow("short-circuiting") << "ShortCircuitingSwitch" << "" << "shortCircuitingSwitch";
    QTest::addRow("starter") << "Starter" << "" << "starter";
    // Set names are compared whole, so the _Comp form does not inherit the candidates accepted for
    // Breaker.
    QTest::addRow("not listed") << "Breaker_Comp" << "breaker" << "";
}

void TestTableKALookup::elementName()
{
    QFETCH(QString, set);
    QFETCH(QString, candidate);
    QFETCH(QString, result);
    CSchTableKA_Library table;
    QCOMPARE(table.getElementName(set, candidate), result);
}

void TestTableKALookup::heightCrossSize()
{
    CSchTableKA_Library table;
    // The first argument picks the case: with 1 or 6, a second argument of 6 becomes 4, while with
    // 3 or 0 the second argument comes back unchanged.
    QCOMPARE(table.getHeightCrossSize(1, 6), 4);
    QCOMPARE(table.getHeightCrossSize(6, 6), 4);
    QCOMPARE(table.getHeightCrossSize(3, 6), 6);
    QCOMPARE(table.getHeightCrossSize(0, 8), 8);
}

// Records renamed or added in place: a look-up never answers with a record
// that no longer has the name; the next resolution run sees the new names.
void TestTableKALookup::renamedRecords()
{
    CSchStyleOfScheme doc;
    addRecord(doc, QStringLiteral("A"), QString(), 0);
    addRecord(doc, QStringLiteral("B"), QString(), 0);
    CSchTableKA_Library& table = *doc.tableKA_Library;
    table.styles[0]->mask = QStringLiteral("circle");
    // Mode 2 means the mask text is the value itself. Mode 1, used for the second record, means
    // the text is the name of the record to take it from, so B ends up with A's "circle".
    table.styles[0]->maskMode = 2;
    table.styles[0]->state = QStringLiteral("main");
    table.styles[1]->mask = QStringLiteral("A");
    table.styles[1]->maskMode = 1;
    table.styles[1]->state = QStringLiteral("main");
    table.initAttributesForAllStates();
    QCOMPARE(table.getMaskFromStyle(QStringLiteral("A")), QStringLiteral("circle"));
    QCOMPARE(table.styles[1]->maskEffective, QStringLiteral("circle"));

    table.styles[0]->name = QStringLiteral("C");
    // The old name must stop answering as soon as the record is renamed, even though resolution
    // has not run again.
    QCOMPARE(table.getMaskFromStyle(QStringLiteral("A")), QString());
    QCOMPARE(table.getMaskFromStyle(QStringLiteral("C")), QStringLiteral("circle"));
    table.initAttributesForAllStates();
    // B still refers to "A", which no longer names a record, so the new run leaves its mask empty
    // instead of keeping the old "circle".
    QCOMPARE(table.styles[1]->maskEffective, QString());

    addRecord(doc, QStringLiteral("A"), QString(), 0);
    table.styles[2]->mask = QStringLiteral("rhomb");
    table.styles[2]->maskMode = 2;
    // Asks for the new "A" before resolution has run. No size was set on it, so the answer is
    // empty, and this early question must not stop the next run from finding the record.
    QCOMPARE(table.getSizeFromParent(QStringLiteral("A")), QString());
    table.initAttributesForAllStates();
    QCOMPARE(table.getMaskFromStyle(QStringLiteral("A")), QStringLiteral("rhomb"));
}

// A host renames a record and the reference to it in place, with no look-up
// in between, and resolves again: the inheriting record follows the new name.
void TestTableKALookup::renamedParentIsFollowed_data()
{
    // An index into the fields array of the test, so the rows and that array must keep the same
    // order.
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("value");
    QTest::addRow("mask, one level") << 0 << "circle";
    QTest::addRow("size, through the walk") << 1 << "9";
    QTest::addRow("fill, through the walk") << 2 << "rgb(1,2,3)";
}

void TestTableKALookup::renamedParentIsFollowed()
{
    QFETCH(int, attribute);
    QFETCH(QString, value);
    using R = Style_TableKA_struct;
    // Pointers to members let one test body handle three attributes: the text as written, the
    // resolved text and the mode that says how to read it.
    struct Fields
    {
        QString R::*text;
        QString R::*effective;
        int R::*mode;
    };
    const Fields fields[] = {{&R::mask, &R::maskEffective, &R::maskMode},
                             {&R::size, &R::sizeEffective, &R::sizeMode},
                             {&R::colorFill, &R::colorFillEffective, &R::colorFillMode}};
    const Fields& f = fields[attribute];

    CSchStyleOfScheme doc;
    addRecord(doc, QStringLiteral("A"), QString(), 0);
    addRecord(doc, QStringLiteral("B"), QString(), 0);
    CSchTableKA_Library& table = *doc.tableKA_Library;
    // The list holds pointers, so these two stay valid while the names and texts of the records
    // change.
    R* parent = table.styles[0];
    R* child = table.styles[1];
    parent->state = child->state = QStringLiteral("main");
    parent->*f.text = value;
    parent->*f.mode = 2;
    child->*f.text = QStringLiteral("A");
    child->*f.mode = 1;
    table.initAttributesForAllStates();
    QCOMPARE(child->*f.effective, value);

    // The name and the reference to it change together with no query in between. A result
    // remembered under the name "A" would go unnoticed here unless the next run looks names up
    // afresh.
    parent->name = QStringLiteral("C");
    child->*f.text = QStringLiteral("C");
    table.initAttributesForAllStates();
    QCOMPARE(child->*f.effective, value);
    // Holds for the size and fill rows too, where the parent has no mask set: the look-up by new
    // name must agree with the record's own field.
    QCOMPARE(table.getMaskFromStyle(QStringLiteral("C")), parent->maskEffective);
}

// Supplies main() with a core application and no GUI. The include after it brings in the generated
// meta-object code, which is needed because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_GUILESS_MAIN(TestTableKALookup)
#include "tst_tableka_lookup.moc"
