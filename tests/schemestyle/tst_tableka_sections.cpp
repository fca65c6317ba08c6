/*
 * Checks that TableKA records survive reading and writing in both the Varno and the Ostrel form,
 * and that names, states and parent links are worked out correctly. Records are flattened to one
 * line of text each, so one list comparison covers content, order and count. The round trips read
 * a fixture, write the section, read it again and compare the two lists. The Ostrel tests share
 * one CTarvek catalogue, created before the first test while the current directory is a temporary
 * one.
 */
#include "cschtableka_library.h"
#include "ctarvek.h"

#include "savedsection_testutil.h"
#include "tableka_testutil.h"

#include <QtTest>

namespace {

// Texts and modes of the ten attributes in file order, then crossParentComp.
QString textsAndModes(const Style_TableKA_struct* r)
{
    // A line holds name, parent, state, ten "text:mode" pairs and crossParentComp, separated by
    // bars. It ends with a bar when crossParentComp is empty.
    QStringList parts{r->name, r->parentName, r->state};
    // The position in this array fixes the position in the expected strings, so a change of order
    // here means rewriting each expected record.
    const QPair<const QString*, int> attrs[] = {
        {&r->mask, r->maskMode}, {&r->cross, r->crossMode}, {&r->colorCross, r->colorCrossMode},
        {&r->widthCross, r->widthCrossMode}, {&r->heigthCross, r->heigthCrossMode},
        {&r->widthFrame, r->widthFrameMode}, {&r->colorFrame, r->colorFrameMode},
        {&r->colorFill, r->colorFillMode}, {&r->diametr, r->diametrMode}, {&r->size, r->sizeMode}};
    for (const auto& a : attrs)
        parts << QStringLiteral("%1:%2").arg(*a.first).arg(a.second);
    parts << r->crossParentComp;
    return parts.join(QLatin1Char('|'));
}

// Keeps the list order, because parent links are indexes into that list and a reordered table
// would not be equal.
QStringList allRecords(const CSchTableKA_Library& table)
{
    QStringList out;
    for (const Style_TableKA_struct* r : table.styles)
        out << textsAndModes(r);
    return out;
}

// Modes as the reader sets them: 0 is empty, 1 a reference stored without its # mark, 2 an own
// value, and 3 a heigthCross that was left empty. A leading # doesn't settle it: #FF0000 is a
// colour with mode 2, while #ON is a reference with mode 1. The last line is a record without any
// texts, which is still kept.
const QStringList kVarnoRecords = {
    "Breaker||main|square:2|:0|voltage-class:2|3:2|:3|:0|:0|#FF0000:2|:0|:0|",
    "On_Breaker|Breaker|on|Breaker:1|Breaker_Comp:1|:0|:0|:3|:0|:0|ON:1|:0|Breaker:1|On_Breaker",
    "Off_X|X|off|:0|ProtectedSwitch_Comp:1|:0|:0|:3|:1|:0|:0|-4:2|:0|",
    "Breaker_Oil||main|:0|:0|:0|:0|5:2|:0|transparent:2|:0|:0|:0|",
    "|||:0|:0|:0|:0|:3|:0|:0|:0|:0|:0|",
};

} // namespace

class TestTableKASections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readVarno();
    void streamReaderReplacesAndStopsAtSectionEnd();
    void varnoRoundTrip();
    void readOstrel();
    void ostrelRoundTrip();
    void namesStatesAndLinks();
    void calcState_data();
    void calcState();
    void getParentComp_data();
    void getParentComp();
    void clearKeepsBuiltIns();
    void nullArguments();

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
    // Owned by this class as a plain pointer: created in initTestCase() and deleted in
    // cleanupTestCase().
    CTarvek* m_catalogue = nullptr;
};

void TestTableKASections::initTestCase()
{
    // Checked before anything else changes, so a failure here leaves the current directory as it
    // was and the catalogue null.
    QVERIFY(m_dir.isValid());
    m_oldDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path()); // the catalogue writes its log here
    m_catalogue = new CTarvek;
}

void TestTableKASections::cleanupTestCase()
{
    // The catalogue goes first, while its directory is still current. The directory is then left
    // before m_dir removes it, since some platforms refuse to delete the current directory.
    delete m_catalogue;
    QDir::setCurrent(m_oldDir);
}

void TestTableKASections::readVarno()
{
    CSchTableKA_Library table;
    const QDomDocument doc = readTableKAFixture(QStringLiteral("tableka-varno-section.vstyle"));
    table.fill(doc);
    QCOMPARE(allRecords(table), kVarnoRecords);
    QCOMPARE(table.styleCount, 5);
    const Style_TableKA_struct* breaker = table.styles[0];
    QCOMPARE(breaker->colorFillColor, QColor(255, 0, 0));
    QCOMPARE(breaker->widthCrossValue, 3);
    // The fill of On_Breaker is the reference #ON. Reading alone doesn't follow references, so the
    // colour is still plain black here.
    QCOMPARE(table.styles[1]->colorFillColor, QColor(0, 0, 0));
    QVERIFY(!table.breakerKindsPresent); // only the stream reader sets it

    // A second read appends.
    table.fill(doc);
    QCOMPARE(table.styleCount, 10);
    // No section, no records; the count still matches.
    table.fill(QDomDocument());
    QCOMPARE(table.styleCount, 10);
}

void TestTableKASections::streamReaderReplacesAndStopsAtSectionEnd()
{
    CSchTableKA_Library table;
    // Filled beforehand so that replacing can be told from appending: a reader that appended would
    // leave 10 records instead of 5.
    table.fill(readTableKAFixture(QStringLiteral("tableka-varno-section.vstyle")));

    QFile file(fixturePath(QStringLiteral("tableka-varno-section.vstyle")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QVERIFY(reader.readNextStartElement()); // root
    // Elements before the section are skipped as a whole, so a nested element can't be taken for
    // it. The loop ends with the reader on the start tag of TableKA, or with no element left if
    // the section is absent.
    while (reader.readNextStartElement() && reader.name() != QLatin1String("TableKA"))
        reader.skipCurrentElement();
    QCOMPARE(reader.name().toString(), QStringLiteral("TableKA"));

    // The reader has to stand on the start tag of the section when it is passed in, and is left on
    // the matching end tag.
    table.fillStreamReader(&reader);
    QCOMPARE(allRecords(table), kVarnoRecords);
    QCOMPARE(table.styleCount, 5);
    QVERIFY(table.breakerKindsPresent);
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("TableKA"));
    // Shows that nothing beyond the section was consumed: the sibling that follows is still there
    // for the next reader.
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("After"));
}

void TestTableKASections::varnoRoundTrip()
{
    CSchStyleOfScheme saved;
    // The table belongs to the scheme, so writing the scheme's section writes the records loaded
    // here.
    CSchTableKA_Library& table = *saved.tableKA_Library;
    table.fill(readTableKAFixture(QStringLiteral("tableka-varno-section.vstyle")));
    const SavedElement section = savedSection(saved, QStringLiteral("TableKA"));
    QCOMPARE(section.children.size(), 5);
    const SavedElement& main = section.children[0];
    QCOMPARE(main.attributeNames(),
             (QStringList{"name", "parentName", "state", "mask", "cross", "colorCross", "widthCross",
                          "heigthCross", "widthFrame", "colorFrame", "colorFill", "diametr", "size"}));
    // The fallback "absent" separates an attribute written with an empty value from one not
    // written at all. The Varno form writes parentName even for a main record.
    QCOMPARE(main.attribute(QStringLiteral("parentName"), QStringLiteral("absent")), QString());
    QCOMPARE(main.attribute(QStringLiteral("colorFill")), QStringLiteral("#FF0000"));
    // The # mark that was removed on reading has to be put back on writing; otherwise "ON" would
    // be read as an own value next time.
    QCOMPARE(section.children[1].attribute(QStringLiteral("colorFill")), QStringLiteral("#ON"));
    QCOMPARE(section.children[1].attribute(QStringLiteral("mask")), QStringLiteral("#Breaker"));

    // Reading into a fresh library makes sure that the result comes from the saved document and
    // not from records already in memory.
    CSchTableKA_Library again;
    again.fill(savedDocument(saved));
    QCOMPARE(allRecords(again), kVarnoRecords);

    // The DOM writer gives the same elements.
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("TableKA"));
    table.serialize(doc, element);
    QCOMPARE(element.childNodes().size(), 5);
    QCOMPARE(element.firstChildElement().attribute(QStringLiteral("colorCross")),
             QStringLiteral("voltage-class"));
}

void TestTableKASections::readOstrel()
{
    CSchTableKA_Library table;
    // The catalogue translates the names of this form, so the records come out under names such as
    // "Breaker".
    table.fillOstrelXStyle(readTableKAFixture(QStringLiteral("tableka-ostrel-section.xstyle")), m_catalogue);
    QCOMPARE(allRecords(table),
             (QStringList{
                 "Breaker||main|square:2|none:2|voltage-class:2|:0|:3|:0|voltage-class:2|#FFFF00:2|:0|6:2|",
                 "On_Breaker|Breaker|on|Breaker:1|:0|#00FF00:2|Breaker:1|4:2|:0|Breaker:1|#FF0000:2|:0|:0|",
                 "OnTemp_Breaker|Breaker|onTemp|:0|:0|:0|:0|:3|:0|:0|On_Breaker:1|:0|:0|",
                 "Undef_Breaker|Breaker|undef|:0|Breaker_Comp:1|:0|:0|:3|:0|:0|:0|:0|:0|",
                 "Breaker_Oil||main|:0|:0|:0|:0|:3|:0|:0|:0|:0|:0|"}));
    QCOMPARE(table.styles[1]->colorCrossColor, QColor(0, 255, 0));

    // Prepared as a document prepares it, the voltage-class colours stay.
    table.initList();
    table.calcParentIndex();
    // No colour style library is set in this test, and resolving has to work without one.
    // On_Breaker takes "square" from Breaker, and OnTemp_Breaker takes #FF0000 from On_Breaker.
    table.initAttributesForAllStates();
    QCOMPARE(table.styles[0]->colorCrossVoltageClass, 1);
    QCOMPARE(table.styles[1]->maskEffective, QStringLiteral("square"));
    QCOMPARE(table.styles[1]->parentIndex, 0);
    QCOMPARE(table.styles[2]->colorFillEffective, QStringLiteral("#FF0000"));
}

void TestTableKASections::ostrelRoundTrip()
{
    CSchStyleOfScheme saved;
    CSchTableKA_Library& table = *saved.tableKA_Library;
    table.fillOstrelXStyle(readTableKAFixture(QStringLiteral("tableka-ostrel-section.xstyle")), m_catalogue);
    const SavedElement section = savedSection(saved, QStringLiteral("TableKA"), m_catalogue);
    const SavedElement& main = section.children[0];
    // This form differs from the Varno one: IsUsed is added, state is left out, and parentName is
    // missing for a main record but present for a state record.
    QCOMPARE(main.attributeNames(),
             (QStringList{"name", "IsUsed", "mask", "cross", "colorCross", "widthCross", "heigthCross",
                          "widthFrame", "colorFrame", "colorFill", "diametr", "size"}));
    QCOMPARE(main.attribute(QStringLiteral("name")), QStringLiteral("ВЫКЛЮЧАТЕЛЬ"));
    QCOMPARE(main.attribute(QStringLiteral("IsUsed")), QStringLiteral("1"));
    const SavedElement& on = section.children[1];
    QCOMPARE(on.attributeNames().mid(0, 3), (QStringList{"name", "parentName", "IsUsed"}));
    // Names inside references are translated as well, not just those in name; otherwise the
    // reference would not match any record when read back.
    QCOMPARE(on.attribute(QStringLiteral("mask")), QStringLiteral("#ВЫКЛЮЧАТЕЛЬ"));
    // Since the state isn't saved, the comparison further down also proves that reading restores
    // it without that attribute.
    QVERIFY(!on.hasAttribute(QStringLiteral("state")));

    // Read back through the translation table, nothing changes: the
    // voltage-class colours in particular come back as own values.
    CSchTableKA_Library again;
    again.fillOstrelXStyle(savedDocument(saved, m_catalogue), m_catalogue);
    QCOMPARE(allRecords(again), allRecords(table));

    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("TableKA"));
    table.serializeOstrelXStyle(doc, element, m_catalogue);
    QCOMPARE(element.childNodes().size(), 5);
}

void TestTableKASections::namesStatesAndLinks()
{
    CSchTableKA_Library table;
    QDomDocument doc;
    // The first record names a parent that appears later in the file, and "S" occurs twice, so
    // linking has to work on the finished list.
    doc.setContent(QStringLiteral(
        "<R><TableKA>"
        "<KA name='Off_S' parentName='S' state='off'/>"
        "<KA name='S' state='main'/>"
        "<KA name='On_S' parentName='S' state='on'/>"
        "<KA name='S' parentName='' state='main'/>"
        "<KA name='Lost' parentName='Nowhere' state='on'/>"
        "<KA name='M' parentName='S' state='main'/>"
        "<KA name='' state='main'/>"
        "</TableKA></R>"));
    table.fill(doc);
    table.initList();
    // Collects named main records without a parent. "M" has a parent and the last record has no
    // name, so both are left out, while the duplicate "S" is listed twice.
    QCOMPARE(table.kaTypeNames, (QList<QString>{"S", "S"}));
    table.calcParentIndex();
    QCOMPARE(table.styles[0]->parentIndex, 3); // the later of the two "S"
    QCOMPARE(table.styles[2]->parentIndex, 3);
    // An index of -1 means no link, either because the named parent doesn't exist or because the
    // record's state is main.
    QCOMPARE(table.styles[4]->parentIndex, -1);
    QCOMPARE(table.styles[5]->parentIndex, -1); // main records are not linked
    QVERIFY(table.isStyleTableKA(QStringLiteral("S")));
    QVERIFY(!table.isStyleTableKA(QStringLiteral("s")));
}

void TestTableKASections::calcState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("state");
    QTest::addRow("on") << "On_Breaker" << "on";
    QTest::addRow("off") << "Off_Breaker" << "off";
    QTest::addRow("on temp") << "OnTemp_Breaker" << "onTemp";
    QTest::addRow("off temp") << "OffTemp_Breaker" << "offTemp";
    QTest::addRow("undef") << "Undef_Breaker" << "undef";
    // A name without a known state mark counts as main, and so does one whose mark is written in
    // different case, as in the last row.
    QTest::addRow("plain") << "Breaker_Oil" << "main";
    // Off_ is found in the middle of the name and beats OnTemp_ at its start, so the check isn't
    // limited to the beginning and its order matters.
    QTest::addRow("first hit wins") << "OnTemp_Off_X" << "off";
    QTest::addRow("case counts") << "on_Breaker" << "main";
}

void TestTableKASections::calcState()
{
    QFETCH(QString, name);
    QFETCH(QString, state);
    CSchTableKA_Library table;
    QCOMPARE(table.calcState(name), state);
}

void TestTableKASections::getParentComp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("parent");
    // The _Comp or _Comp_TP ending is dropped and the state is put in front: Breaker_Comp with
    // "on" gives On_Breaker. It works for listed names with the states on and off; the last two
    // rows give an empty text.
    QTest::addRow("breaker on") << "Breaker_Comp" << "on" << "On_Breaker";
    QTest::addRow("breaker TP off") << "Breaker_Comp_TP" << "off" << "Off_Breaker";
    QTest::addRow("disconnector TP on") << "Disconnector_Comp_TP" << "on" << "On_Disconnector";
    QTest::addRow("load-break TP off") << "LoadBreakSwitch_Comp_TP" << "off" << "Off_LoadBreakSwitch";
    QTest::addRow("other state") << "Breaker_Comp" << "onTemp" << "";
    QTest::addRow("not listed") << "ProtectedSwitch_Comp" << "on" << "";
}

void TestTableKASections::getParentComp()
{
    QFETCH(QString, name);
    QFETCH(QString, state);
    QFETCH(QString, parent);
    CSchTableKA_Library table;
    QCOMPARE(table.getParentComp(name, state), parent);
}

void TestTableKASections::clearKeepsBuiltIns()
{
    CSchTableKA_Library table;
    table.fill(readTableKAFixture(QStringLiteral("tableka-varno-section.vstyle")));
    // Fills kaTypeNames, so that the check after clear() has something to notice.
    table.initList();
    table.clear();
    QCOMPARE(table.styleCount, 0);
    QVERIFY(table.styles.isEmpty());
    QVERIFY(table.kaTypeNames.isEmpty());
    // The built-in records have their own list and count, which clear() must not touch; looking up
    // "Breaker" still succeeds with no loaded records.
    QCOMPARE(table.defaultStyleCount, 84);
    QVERIFY(table.getStyleTableKA(QStringLiteral("Breaker"), 1));
}

void TestTableKASections::nullArguments()
{
    CSchTableKA_Library table;
    const QDomDocument ostrel = readTableKAFixture(QStringLiteral("tableka-ostrel-section.xstyle"));
    // Without a catalogue the names can't be translated, so nothing is read and the count stays 0.
    // The writer below likewise adds no elements.
    table.fillOstrelXStyle(ostrel, nullptr);
    QCOMPARE(table.styleCount, 0);
    table.fillStreamReader(nullptr);
    table.fill(readTableKAFixture(QStringLiteral("tableka-varno-section.vstyle")));
    QDomDocument target;
    QDomElement section = target.createElement(QStringLiteral("TableKA"));
    table.serializeOstrelXStyle(target, section, nullptr);
    QVERIFY(!section.hasChildNodes());
    QDomDocument doc;
    // A null target element has to be tolerated, and the five records stay in the table.
    table.serialize(doc, QDomElement());
    QCOMPARE(table.styleCount, 5);
}

QTEST_GUILESS_MAIN(TestTableKASections)
#include "tst_tableka_sections.moc"
