// The built-in element library ":/res/libBelmora.svg": every count and fact the
// library promises its hosts about that file, checked on both readers (the DOM
// reader of loadLibrary and the stream reader of loadResourceLibrary).

#include "cataloguefixture.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekprim.h"
#include "ctarvekprimellipse.h"
#include "ctarvekprimpath.h"
#include "ctarvekprimpolygon.h"
#include "ctarvekprimtext.h"
#include "ctarvekprimuse.h"
#include "ctarvekproperty.h"
#include "ctarvekstate.h"
#include "primreading.h"
#include "scopedcurrentdir.h"
#include "tarvekprimpoints_p.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// This is a Qt resource path, so both catalogues read the copy built into the test binary.
// fileMatchesItsGenerator reads the copy in the source tree instead, so the two checks look at
// different copies of the library.
const QString kBuiltIn = QStringLiteral(":/res/libBelmora.svg");

// The element classes of the built-in file, in file order by section and group.
const char* const kElementClasses[] = {
    "static-line", "static-arrow", "static-rectangle", "static-rectangle-okoshko", "static-ellipse",
    "static-polygon", "static-arc", "static-pie", "static-segment", "static-text", "static-text-frame",
    "icon-automation", "picture-bkg", "picture-file", "boloto-polygon", "picture-village", "brook-line",
    "ovrag-polygon", "railway-line", "way-line", "container", "container-substation", "breaker",
    "loadBreakSwitch", "sliding_switch", "chassis_3Phase", "half_chassis", "sliding_automat",
    "automatic_power_unit", "TCIMSwitch", "disconnector", "sliding_disconnector", "knife_switch",
    "_knife_switch_3", "knife_switch_3", "starter", "reverse-starter", "3x_position_ca", "ground",
    "groundDisconnector", "ungroundShortcup", "shortCircuitingSwitch", "protected_switch", "otdelitel",
    "disconnectorFuse", "fuse", "fuse_trolley", "bus_line", "air_line_2chain", "air_line", "cable_line",
    "connection-line", "object_link", "busExt", "point", "connector", "connector_arrow", "intersection",
    "razvilka", "kreplenie", "tower", "tower_electro", "tower_stand", "transformer_vdt", "transformer_power",
    "measuring_transformer", "current_transformer", "winding_connection", "transformer_point",
    "seriesCompensator", "shuntReactor", "synchronious_machine", "discharger", "dischargerGround", "opn",
    "inducting_equipment", "acdc_converter", "synchronousMachine_BSK", "capacitor", "zagrad_filter",
    "cableBox", "cable_split", "scheme_otdelitel", "tiristor", "resistor", "symbol_AVR_1", "symbol_AVR_2",
    "synchronousMachine", "dizel_ES", "electro-motor", "battary", "privod", "digital_device",
    "histogram_device", "tablo", "tablo-RZandA", "automation", "power_system", "tablo-button",
    "control-switch", "control-switch-autoreturn", "control-button", "symbol_APV", "symbol_UTKZ",
    "equipment", "markDamage", "substationPCT", "substationTP", "substationTP_ZTP", "composite_20",
    "composite_65", "composite_66", "composite_67", "composite_68", "composite_69", "composite_70",
    "composite_71", "composite_72", "composite_84", "compositeTP_74", "compositeTP_80", "compositeTP_81",
    "table", "table-cell", "podpis", "mark", "tempEquip", "custom-element", "perexodnik-polygon",
    "power_switch",
};

// Sections in file order; each entry is either a direct element count or a list
// of (group, element count) pairs.
struct SectionFact
{
    const char* name;
    // Elements standing straight in the section, outside its groups. In the table below a section
    // has either direct elements or groups, not both. That matters for order:
    // sectionsGroupsElements lists direct elements before grouped ones, which matches file order
    // only while the two are not mixed in one section.
    int direct;
    QVector<QPair<QString, int>> groups;
};

// The table is tied to the totals checked in sectionsGroupsElements. Direct elements give
// 2+6+11+7+5+14+3+8 = 56 and groups give 20+25+16+13 = 74, together the 130 names of
// kElementClasses. An added element therefore needs its count here, its name at the right place in
// that list and new totals in the test.
QVector<SectionFact> sectionFacts()
{
    return {
        {"GraphicalElements", 0, {{"GraphicPrimitive", 9}, {"Text", 3}, {"Image", 2}, {"Map", 6}}},
        {"Container", 2, {}},
        {"KA", 0, {{"Breaker", 8}, {"Disconnector", 8}, {"Ground", 2}, {"Switch", 5}, {"Fuse", 2}}},
        {"Connection", 0, {{"Line", 6}, {"BusBar", 1}, {"Connection", 9}}},
        {"Transfomer", 6, {}},
        {"Reactor", 11, {}},
        {"Mix", 7, {}},
        {"Generation", 5, {}},
        {"Controls", 14, {}},
        {"Substation", 3, {}},
        {"Composite", 0, {{"CompositeBay", 10}, {"CompositeTP", 3}}},
        {"Mix2", 8, {}},
    };
}

// Turns the plain char table into the type the tests compare. The order is kept, since both the
// catalogue list and the section index are compared with it position by position.
QStringList expectedClasses()
{
    QStringList out;
    for (const char* c : kElementClasses)
        out << QString::fromLatin1(c);
    return out;
}

// Every primitive of every state of every element, in file order.
template<typename Fn>
void forEachPrim(const CTarvek& lib, Fn fn)
{
    // The walk trusts stateCount and primCount and passes every pointer on unchecked. The callback
    // is an ordinary function call, so a QtTest macro inside it would leave only the callback and
    // the walk would go on. Callers collect faults and assert after it returns, as primitiveTotals
    // does.
    for (CTarvekElement* e : lib.elements)
        for (int s = 0; s < e->stateCount; ++s) {
            CTarvekState* st = e->getStateByIndex(s);
            for (int p = 0; p < st->primCount; ++p)
                fn(e, st, st->getPrimByIndex(p));
        }
}

} // namespace

// The two catalogues are loaded once, in initTestCase, and shared by the tests, so a test that
// changes an element or state must put back whatever later tests read. Qt Test runs the slots in
// the order they are declared. Tests with a "stream" column go through lib(); the others take
// m_dom or m_stream directly.
class TestBuiltinLibrary : public QObject
{
    Q_OBJECT

private:
    // Created first in initTestCase and held for the whole run, because the two pointers below are
    // obtained from it and are not deleted by this class.
    std::unique_ptr<CatalogueFixture> m_fixture;
    CTarvek* m_dom = nullptr;
    CTarvek* m_stream = nullptr;

    // Each test runs once per reader; the row picks the catalogue.
    void addReaders()
    {
        // lib() fetches this column by name, so a data function that does not call addReaders must
        // declare "stream" itself, as apparatusFacts_data does.
        QTest::addColumn<bool>("stream");
        QTest::addRow("dom") << false;
        QTest::addRow("stream") << true;
    }
    // Works only inside a test whose data table has a bool "stream" column, since QFETCH reads the
    // current row. Tests without that column, such as bothReadersAgree or
    // statesDrawInsideTheirBox, must not call it.
    CTarvek& lib()
    {
        QFETCH(bool, stream);
        return stream ? *m_stream : *m_dom;
    }

private slots:
    // A failed check here makes Qt Test skip the test functions, so they may use both catalogues
    // without testing the pointers for null.
    void initTestCase()
    {
        QString error;
        int line = 0;
        int column = 0;
        m_fixture.reset(new CatalogueFixture);
        QVERIFY(m_fixture->isValid());
        m_dom = m_fixture->catalogue();
        QVERIFY(m_dom->loadLibrary(kBuiltIn, &error, &line, &column));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_stream = m_fixture->addCatalogue();
        // Must be set before the load, because loadResourceLibrary chooses its reader by this
        // field: 2 selects the stream reader. The error text is not examined afterwards, since the
        // stream reader leaves the out-values as they were when it succeeds.
        m_stream->readMode = 2;
        QVERIFY(m_stream->loadResourceLibrary(kBuiltIn, &error, &line, &column));
    }

    void catalogueLevel_data() { addReaders(); }
    void catalogueLevel()
    {
        CTarvek& c = lib();
        QCOMPARE(c.subCaptionCount, 2);
        QCOMPARE(c.subCaptions.size(), 2);
        const TARVEK_SUBCAPTION_struct* font = c.getSubCaptionByName(QStringLiteral("FontCaption"));
        // The null check has to come before the fields are read. QVERIFY returns from the test on
        // failure, so a caption that is gone gives a failed test and not a crash. The same pattern
        // guards the lookups below.
        QVERIFY(font);
        QCOMPARE(font->view, QStringLiteral("FontDialog"));
        QCOMPARE(font->desc, QStringLiteral("Шрифт"));
        const TARVEK_SUBCAPTION_struct* pos = c.getSubCaptionByName(QStringLiteral("PodpisPositionCaption"));
        QVERIFY(pos);
        QCOMPARE(pos->ref, QStringLiteral("Lib"));
        QCOMPARE(pos->view, QStringLiteral("string"));

        QCOMPARE(c.enumCount, 16);
        // The states are summed over all enumerations, so a state lost or gained in one that is
        // not looked at by name below still shows up in the total of 35.
        int states = 0;
        for (const TARVEK_ENUM_struct* e : c.enums) {
            QCOMPARE(e->stateCount, e->states.size());
            states += e->stateCount;
        }
        QCOMPARE(states, 35);
        const TARVEK_ENUM_struct* scale = c.getEnumByName(QStringLiteral("ScaleEnum"));
        QVERIFY(scale);
        QCOMPARE(scale->min, -8);
        QCOMPARE(scale->max, 8);
        QCOMPARE(scale->step, 1);
        const TARVEK_ENUM_struct* rotation = c.getEnumByName(QStringLiteral("RotationEnum"));
        QVERIFY(rotation);
        // The range stays 0 to 100 although the states of this enumeration go up to 270. The range
        // does not limit the states, and the property editor is offered the state values, not
        // numbers from the range.
        QCOMPARE(rotation->min, 0);
        QCOMPARE(rotation->max, 100);
        QCOMPARE(c.getPropertyEditorStates(QStringLiteral("RotationEnum")),
                 QStringList({"0", "90", "180", "270"}));
        QCOMPARE(c.getEnumByName(QStringLiteral("VoltageClassEnum"))->schemeTable, QStringLiteral("VoltageClass"));
        QCOMPARE(c.getEnumByName(QStringLiteral("DetailLevelEnum"))->ref, QStringLiteral("Scheme"));

        QCOMPARE(c.templateCount, 6);
        const QStringList names = {"Property_View", "Property_Podpis", "Property_Element",
                                   "Property_Scheme", "Property_Id", "Property_Tech"};
        // Property counts in the order of the names above. They add up to 12+12+5+3+5+1 = 38, the
        // total propertyDescriptions expects, so a property added to a template changes both
        // places.
        const QVector<int> counts = {12, 12, 5, 3, 5, 1};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(c.templates.at(i)->templateName, names.at(i));
            QCOMPARE(c.templates.at(i)->numberOfProperties, counts.at(i));
            // Compares pointers: the lookup by name must return the very object in the list, not
            // an equal copy.
            QCOMPARE(c.getTemplateFromName(names.at(i)), c.templates.at(i));
        }
    }

    void sectionsGroupsElements_data() { addReaders(); }
    void sectionsGroupsElements()
    {
        CTarvek& c = lib();
        const QVector<SectionFact> facts = sectionFacts();
        // The count is compared before the loop because the loop indexes the sections with at(),
        // which asserts when out of range. A mismatch ends the test here.
        QCOMPARE(c.sectionCount, facts.size());
        QCOMPARE(c.elementCount, 130);
        QCOMPARE(c.elements.size(), 130);

        int direct = 0;
        int grouped = 0;
        int groups = 0;
        // Collects class names by walking sections and groups, while catalogueOrder below comes
        // from the flat element list. Both must equal expectedClasses(), which ties the index to
        // the elements themselves.
        QStringList indexOrder;
        for (int s = 0; s < facts.size(); ++s) {
            const TARVEK_SECTION_struct* sec = c.sections.at(s);
            QCOMPARE(sec->name, QString::fromLatin1(facts.at(s).name));
            QCOMPARE(sec->elementCount, facts.at(s).direct);
            QCOMPARE(sec->elementCount, sec->elements.size());
            QCOMPARE(sec->groupCount, facts.at(s).groups.size());
            // Together with the line before, this shows that the table, the stored count and the
            // list have the same length, so the group loop can index all of them with g.
            QCOMPARE(sec->groupCount, sec->groups.size());
            for (const TARVEK_ELEMENT_struct* ix : sec->elements)
                indexOrder << ix->elementClass;
            direct += sec->elementCount;
            for (int g = 0; g < sec->groupCount; ++g) {
                const TARVEK_GROUP_struct* grp = sec->groups.at(g);
                QCOMPARE(grp->name, facts.at(s).groups.at(g).first);
                QCOMPARE(grp->elementCount, facts.at(s).groups.at(g).second);
                QCOMPARE(grp->elementCount, grp->elements.size());
                for (const TARVEK_ELEMENT_struct* ix : grp->elements)
                    indexOrder << ix->elementClass;
                grouped += grp->elementCount;
                ++groups;
            }
        }
        QCOMPARE(groups, 14);
        QCOMPARE(direct, 56);
        QCOMPARE(grouped, 74);

        QStringList catalogueOrder;
        for (const CTarvekElement* e : c.elements)
            catalogueOrder << e->elementClass;
        QCOMPARE(catalogueOrder, expectedClasses());
        QCOMPARE(indexOrder, expectedClasses());

        // the stray "Property" of the "Fuse" group belongs to no element
        const TARVEK_GROUP_struct* fuse = c.sections.at(2)->groups.at(4);
        QCOMPARE(fuse->name, QStringLiteral("Fuse"));
        QCOMPARE(fuse->elements.at(0)->elementClass, QStringLiteral("fuse"));
        for (const CTarvekElement* e : c.elements)
            QVERIFY2(!e->propertyTemplates->propertyExist(QStringLiteral("fuse_type")), e->elementClass.toUtf8());
    }

    // Needs no reader column, since it holds the two catalogues against each other. The class
    // lists are compared first, which makes it meaningful to pair elements by index afterwards. It
    // compares descriptions, numbers, counts and state lists, but not the primitives;
    // primitiveTotals checks those for each reader separately.
    void bothReadersAgree()
    {
        QCOMPARE(m_dom->getListOfElementClass(), m_stream->getListOfElementClass());
        for (int i = 0; i < m_dom->elementCount; ++i) {
            const CTarvekElement* a = m_dom->getElementByIndex(i);
            const CTarvekElement* b = m_stream->getElementByIndex(i);
            QCOMPARE(a->desc, b->desc);
            QCOMPARE(a->typeOstrel, b->typeOstrel);
            QCOMPARE(a->stateCount, b->stateCount);
            QCOMPARE(a->terminalCount, b->terminalCount);
            QCOMPARE(a->propertyTemplates->numberOfProperties, b->propertyTemplates->numberOfProperties);
            QCOMPARE(m_dom->getListOfStates(a->elementClass), m_stream->getListOfStates(b->elementClass));
        }
    }

    void elementAttributes_data() { addReaders(); }
    void elementAttributes()
    {
        CTarvek& c = lib();
        // Positions in this list are not element indexes: "static-arrow" is the second element of
        // the library but stands at index 2 here, with "static-line" before and after it. Code
        // that needs the n-th element has to use getElementByIndex.
        const QStringList head = c.getListOfElementClass().mid(0, 4);
        QCOMPARE(head, QStringList({"static-line", "static-line", "static-arrow", "static-line"}));

        QCOMPARE(c.getElementByName(QStringLiteral("breaker"))->typeOstrel, 41);
        QCOMPARE(c.getElementByOstrelIndex(41)->elementClass, QStringLiteral("breaker"));
        // Three elements carry the number -1, as the end of this test shows, and the lookup gives
        // the first of them in file order. A search for -1 therefore finds an element and cannot
        // serve as a test for "not found".
        QCOMPARE(c.getElementByOstrelIndex(-1)->elementClass, QStringLiteral("podpis"));

        QStringList withoutNumber;
        QSet<int> numbers;
        const QSet<QString> sides = {"U", "D", "L", "R"};
        for (const CTarvekElement* e : c.elements) {
            // Kept in a local because QVERIFY2 takes a char pointer, and the bytes must live as
            // long as the checks of this element use them as their failure text.
            const QByteArray where = e->elementClass.toUtf8();
            QVERIFY2(!e->desc.isEmpty(), where);
            QVERIFY2(!e->objectClass.isEmpty(), where);
            QVERIFY2(e->groupTypeId != 0, where);
            QVERIFY2(e->width > 0 && e->height > 0, where);
            QVERIFY2(e->stateCount > 0, where);
            if (e->typeOstrel == -1) {
                withoutNumber << e->elementClass;
            } else {
                // Numbers other than -1 must be unique, otherwise getElementByOstrelIndex could
                // not tell two elements apart. -1 is left out because several elements share it.
                QVERIFY2(!numbers.contains(e->typeOstrel), where);
                numbers.insert(e->typeOstrel);
            }
            for (const Terminal_struct* t : e->terminals) {
                QVERIFY2(sides.contains(t->ori), where);
                // The edges count as inside: in a box 26 wide, x may be 0 or 26. A terminal
                // normally sits on the border, so a strict comparison would reject it.
                QVERIFY2(t->x >= 0 && t->x <= e->width && t->y >= 0 && t->y <= e->height, where);
            }
            // every state is named "<element class>_<state>"
            for (int s = 0; s < e->stateCount; ++s) {
                const CTarvekState* st = e->getStateByIndex(s);
                // For the element "breaker" and the state "on" this gives "breaker_on", the form
                // getListOfStates returns at the end of this test. Primitives of kind use refer to
                // a state by the same id.
                QCOMPARE(st->id, e->elementClass + QLatin1Char('_') + st->state);
            }
        }
        QCOMPARE(withoutNumber, QStringList({"podpis", "mark", "tempEquip"}));

        QCOMPARE(c.getListOfStates(QStringLiteral("breaker")), QStringList({"breaker_on", "breaker_off"}));
    }

    // The box of the switching apparatus and the CIM class of the elements that have one.
    void apparatusFacts_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addColumn<QString>("elementClass");
        QTest::addColumn<QString>("groupType");
        QTest::addColumn<QString>("nameCIM");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Plain char pointers keep the table compact; the strings become QString only when a row
        // is added, because the columns are declared with that type.
        struct Row { const char* cls; const char* group; const char* cim; int w; int h; };
        const Row rows[] = {
            {"breaker", "KA", "Breaker", 26, 22},
            {"loadBreakSwitch", "KA", "LoadBreakSwitch", 26, 22},
            {"disconnector", "KA", "Disconnector", 26, 22},
            {"automatic_power_unit", "KA", "Breaker", 26, 22},
            {"protected_switch", "KA", "ProtectedSwitch", 26, 22},
            {"disconnectorFuse", "KA", "Fuse", 26, 22},
            {"starter", "KA", "Switch", 26, 22},
            {"groundDisconnector", "KA", "GroundDisconnector", 26, 44},
            {"shortCircuitingSwitch", "KA", "GroundDisconnector", 26, 44},
            {"sliding_disconnector", "KA", "Disconnector", 26, 52},
            {"sliding_switch", "KA", "Breaker", 26, 52},
            {"sliding_automat", "KA", "Breaker", 26, 52},
            {"chassis_3Phase", "KA", "", 32, 52},
            {"fuse", "KA", "Fuse", 16, 24},
            {"transformer_power", "TRANSFORMER", "PowerTransformer", 30, 44},
            {"air_line", "LINE", "ACLineSegment", 40, 4},
            {"cable_line", "LINE", "ACLineSegment", 40, 8},
            {"busExt", "BUS", "BusbarSection", 60, 4},
            {"synchronousMachine", "GENERATION", "SynchronousMachine", 30, 30},
        };
        // Each of the 19 entries is added once per reader, giving 38 rows with tags such as
        // "dom/breaker" and "stream/breaker". One of them can be run alone by its tag.
        for (bool stream : {false, true})
            for (const Row& r : rows)
                QTest::addRow("%s/%s", stream ? "stream" : "dom", r.cls)
                    << stream << QString::fromLatin1(r.cls) << QString::fromLatin1(r.group)
                    << QString::fromLatin1(r.cim) << r.w << r.h;
    }
    void apparatusFacts()
    {
        QFETCH(QString, elementClass);
        QFETCH(QString, groupType);
        QFETCH(QString, nameCIM);
        QFETCH(int, width);
        QFETCH(int, height);
        // lib() fetches the "stream" column itself, which is why this test does not fetch it. The
        // pointer is checked before use, so a class name missing from the catalogue fails its own
        // row only.
        const CTarvekElement* e = lib().getElementByName(elementClass);
        QVERIFY(e);
        QCOMPARE(e->groupTypeName, groupType);
        QCOMPARE(e->nameCIM, nameCIM);
        QCOMPARE(e->width, width);
        QCOMPARE(e->height, height);
        QVERIFY(e->terminalCount >= 1);
    }

    void propertyDescriptions_data() { addReaders(); }
    void propertyDescriptions()
    {
        // Checks the references between the parts of a catalogue: the type of a property must be
        // known, an enum property must name an existing enumeration, and a sub-caption, where
        // given, must exist.
        CTarvek& c = lib();
        const QSet<QString> types = {"int", "float", "string", "enum", "color"};
        int total = 0;
        for (const CTarvekProperty* t : c.templates) {
            // The running total goes up together with the index, so it counts every property
            // looked at, across all templates.
            for (int i = 0; i < t->numberOfProperties; ++i, ++total) {
                const QByteArray where = (t->templateName + QLatin1Char('/') + t->getId(i)).toUtf8();
                QVERIFY2(!t->getId(i).isEmpty(), where);
                QVERIFY2(!t->getDesc(i).isEmpty(), where);
                QVERIFY2(types.contains(t->getType(i)), where);
                // The reference has a meaning for the type "enum" only. For the other types it
                // must be empty, so a reference left behind after a type change is caught too.
                if (t->getType(i) == QLatin1String("enum"))
                    QVERIFY2(c.getEnumByName(t->getRef(i)), where);
                else
                    QVERIFY2(t->getRef(i).isEmpty(), where);
                QVERIFY2(!t->getDisplayFilter(i).isEmpty(), where);
                const QString sub = t->getSubCaption(i);
                QVERIFY2(sub.isEmpty() || c.getSubCaptionByName(sub), where);
            }
        }
        QCOMPARE(total, 38);

        // "visibility" stands in both the view and the caption template, under their own scheme tags
        const CTarvekProperty* view = c.getTemplateFromName(QStringLiteral("Property_View"));
        const CTarvekProperty* podpis = c.getTemplateFromName(QStringLiteral("Property_Podpis"));
        const int v = view->getPropertyIndex(QStringLiteral("visibility"));
        const int p = podpis->getPropertyIndex(QStringLiteral("visibility"));
        // A missing property gives a negative index, which must not reach getSchemeTagAsInt below.
        QVERIFY(v >= 0 && p >= 0);
        QCOMPARE(view->getSchemeTagAsInt(v), 1);
        QCOMPARE(podpis->getSchemeTagAsInt(p), 2);
        for (const char* id : {"rotation", "bgColor", "line_color"})
            QVERIFY2(view->propertyExist(QString::fromLatin1(id)), id);
        QVERIFY(podpis->propertyExist(QStringLiteral("podpis_text")));

        // an element of the host's scheme gets the properties of every template it names
        const CTarvekElement* breaker = c.getElementByName(QStringLiteral("breaker"));
        QVERIFY(breaker->propertyTemplates);
        // The sum is written out by template in the order of catalogueLevel: 37, that is the 38 of
        // all templates without the single one of Property_Tech. "visibility" comes from two
        // templates and counts twice here, so equal ids are not merged.
        QCOMPARE(breaker->propertyTemplates->numberOfProperties, 12 + 12 + 5 + 3 + 5);
        QVERIFY(breaker->actualProperty);
    }

    void primitiveTotals_data() { addReaders(); }
    void primitiveTotals()
    {
        // Makes one pass over all primitives, counting kinds and collecting texts, paths and
        // references, and compares the totals afterwards. Per-primitive rules are reported through
        // fault(), totals through QCOMPARE.
        CTarvek& c = lib();
        QMap<int, int> byKind;
        int unstrokedLines = 0;
        int transparentEllipses = 0;
        QStringList paths;
        QStringList texts;
        QStringList uses;
        bool ok = true;
        QString firstFault;
        // A QVERIFY inside the callback would return from the callback only. The first fault is
        // kept instead and asserted once after the walk; later ones are dropped so that the
        // message names the earliest place in file order.
        auto fault = [&](const QString& what) {
            if (ok)
                firstFault = what;
            ok = false;
        };
        // Accepts data that starts with M and goes on with the upper-case commands M, C and A, a
        // lower-case z, numbers and separators. "M 3 18 A 9 9 0 1 0 12 9" passes, while "M 0 0 L 5
        // 5" fails on the L.
        const QRegularExpression pathLetters(QStringLiteral("^M[MCAz0-9 .,\\-]*$"));
        forEachPrim(c, [&](CTarvekElement* e, CTarvekState* st, CTarvekPrim* prim) {
            ++byKind[prim->primType];
            const QString where = st->id + QLatin1Char(' ') + primTagOf(prim);
            switch (prim->primType) {
            case CTarvekPrim::PrimLine:
                if (prim->colorProps.strokeText.isEmpty())
                    ++unstrokedLines;
                break;
            case CTarvekPrim::PrimPolygon: {
                const auto* pg = static_cast<CTarvekPrimPolygon*>(prim);
                // A closed polygon needs at least four points, since a triangle is three corners
                // plus the repeated first one. The size is tested first, so first() and last() are
                // not called on an empty list.
                if (pg->points.size() < 4 || pg->points.first()->x != pg->points.last()->x
                    || pg->points.first()->y != pg->points.last()->y)
                    fault(where + QStringLiteral(": polygon does not repeat its first point"));
                break;
            }
            case CTarvekPrim::PrimEllipse: {
                const auto* el = static_cast<CTarvekPrimEllipse*>(prim);
                if (el->rx != el->ry)
                    fault(where + QStringLiteral(": radii differ"));
                // Only an opacity written in the file counts, hence the test of the text before
                // the number. Comparing the float exactly is fine because zero is represented
                // exactly.
                if (!prim->colorProps.opacityText.isEmpty() && prim->colorProps.opacity == 0.0f)
                    ++transparentEllipses;
                break;
            }
            case CTarvekPrim::PrimPath: {
                const QString d = static_cast<CTarvekPrimPath*>(prim)->d;
                if (!pathLetters.match(d).hasMatch())
                    fault(where + QStringLiteral(": path uses other commands: ") + d);
                paths << d;
                break;
            }
            case CTarvekPrim::PrimText: {
                const auto* t = static_cast<CTarvekPrimText*>(prim);
                if (t->colorProps.fillText != QLatin1String("none"))
                    fault(where + QStringLiteral(": text has a background"));
                texts << t->text;
                break;
            }
            case CTarvekPrim::PrimUse: {
                const QString href = static_cast<CTarvekPrimUse*>(prim)->href;
                uses << href;
                bool found = false;
                // The reference is compared with the state id as it stands, without a leading "#",
                // and only states of the same element are searched. A reference to a state of
                // another element counts as a fault.
                for (int s = 0; s < e->stateCount; ++s)
                    found = found || e->getStateByIndex(s)->id == href;
                if (!found)
                    fault(where + QStringLiteral(": refers to no state of its element"));
                break;
            }
            default:
                break;
            }
        });
        QVERIFY2(ok, qPrintable(firstFault));

        QCOMPARE(byKind.value(CTarvekPrim::PrimLine), 329);
        // Of the 329 lines, 320 name no stroke of their own, so 9 do. Both numbers move when a
        // line is added or gets a stroke.
        QCOMPARE(unstrokedLines, 320);
        QCOMPARE(byKind.value(CTarvekPrim::PrimLineArrow), 0);
        QCOMPARE(byKind.value(CTarvekPrim::PrimPolyline), 8);
        QCOMPARE(byKind.value(CTarvekPrim::PrimPolygon), 28);
        QCOMPARE(byKind.value(CTarvekPrim::PrimRect), 38);
        QCOMPARE(byKind.value(CTarvekPrim::PrimArc), 0);
        // Round shapes arrive as ellipses with equal radii, which is why this count is zero while
        // the ellipse branch above insists that rx equals ry.
        QCOMPARE(byKind.value(CTarvekPrim::PrimCircle), 0);
        QCOMPARE(byKind.value(CTarvekPrim::PrimEllipse), 45);
        QCOMPARE(transparentEllipses, 1);
        QVERIFY(paths.contains(QStringLiteral("M 8.3146 6.5663 A 2.0 2.0 0 0 0 6.5663 8.3146 z")));
        QVERIFY(paths.contains(QStringLiteral("M 3 18 A 9 9 0 1 0 12 9")));
        // Many states may share a text, so only the distinct ones are compared. The sort puts
        // capitals before small letters, which gives the order M, W, Wh, var.
        texts.removeDuplicates();
        texts.sort();
        QCOMPARE(texts, QStringList({"M", "W", "Wh", "var"}));
        // Not reduced to distinct values, so this also states that the whole library holds a
        // single use primitive.
        QCOMPARE(uses, QStringList({"dischargerGround_baseDraw"}));
    }

    // The state holding the use draws what the state it refers to draws: the
    // reference is kept beside a full copy of the drawing.
    void useKeepsFullDrawing()
    {
        const CTarvekElement* e = m_stream->getElementByName(QStringLiteral("dischargerGround"));
        QVERIFY(e);
        CTarvekState* base = nullptr;
        CTarvekState* user = nullptr;
        for (int s = 0; s < e->stateCount; ++s) {
            CTarvekState* st = e->getStateByIndex(s);
            // The referred state is found by its id, the referring one by a use as its first
            // primitive. primCount is tested first so that an empty state is not asked for
            // primitive 0.
            if (st->id == QLatin1String("dischargerGround_baseDraw"))
                base = st;
            else if (st->primCount > 0 && st->getPrimByIndex(0)->primType == CTarvekPrim::PrimUse)
                user = st;
        }
        QVERIFY(base && user);
        QCOMPARE(user->primCount, base->primCount + 1);
        // The use takes index 0 and the copy follows, which shifts it by one. If the base had 3
        // primitives, the user would have 4, with 1 to 3 matching 0 to 2. Only the kinds are
        // compared, not the coordinates.
        for (int p = 0; p < base->primCount; ++p)
            QCOMPARE(user->getPrimByIndex(p + 1)->primType, base->getPrimByIndex(p)->primType);
    }

    // The committed file is exactly what its generator writes, so a change made
    // by hand to one of them cannot drift from the other.
    void fileMatchesItsGenerator()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const QString source = QStringLiteral(TARVEK_SOURCE_DIR);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The generator writes into a temporary directory, so the test leaves the source tree
        // unchanged even when the two files differ.
        const QString out = dir.filePath(QStringLiteral("libBelmora.svg"));
        QProcess gen;
        gen.start(python, {source + QStringLiteral("/tools/gen_libbelmora.py"), QStringLiteral("-o"), out});
        // Waits up to a minute, and is false both on a timeout and when the process could not
        // start. It has to come before exitCode(), which means something only once the process has
        // finished.
        QVERIFY(gen.waitForFinished(60000));
        QVERIFY2(gen.exitCode() == 0, gen.readAllStandardError().constData());
        QFile generated(out);
        QFile committed(source + QStringLiteral("/res/libBelmora.svg"));
        QVERIFY(generated.open(QIODevice::ReadOnly));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        // Compares the raw bytes, line ends included, as neither file is opened in text mode.
        // QVERIFY gives a plain failure here without trying to print two whole libraries.
        QVERIFY(generated.readAll() == committed.readAll());
    }

    // Every state paints something, and only inside its element's box, at any quarter turn.
    void statesDrawInsideTheirBox_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addRow("0") << 0;
        QTest::addRow("90") << 90;
        QTest::addRow("270") << 270;
    }
    void statesDrawInsideTheirBox()
    {
        QFETCH(int, rotation);
        // Blank border around the box, wide enough to catch strokes that leave it. With the
        // two-pixel allowance used below, pixels 0 to 5 on the left and top still count as
        // outside.
        const int margin = 8;
        CTarvek& c = *m_stream;
        for (CTarvekElement* e : c.elements) {
            // A quarter turn swaps width and height. The breaker, 26 by 22, becomes 22 by 26, so
            // its image is 38 by 42 with the margins and its last allowed column is 8+22+2 = 32.
            const bool turned = rotation == 90 || rotation == 270;
            const int w = turned ? e->height : e->width;
            const int h = turned ? e->width : e->height;
            for (int s = 0; s < e->stateCount; ++s) {
                CTarvekState* st = e->getStateByIndex(s);
                // The background is white and a painted pixel is recognised by not being white, so
                // the drawing colours must differ from it. They are not restored afterwards;
                // primitiveTotals, which reads stroke and fill texts, is declared earlier and has
                // run by then.
                st->setColor(QColor(Qt::red), QColor(Qt::blue));
                st->setScale(1.0f, rotation);
                QImage img(w + 2 * margin, h + 2 * margin, QImage::Format_ARGB32);
                img.fill(Qt::white);
                QPainter painter(&img);
                painter.translate(margin, margin);
                st->draw(&painter);
                painter.end();
                // The catalogue is shared, so the turn is undone, and before the checks below,
                // because a failed QVERIFY2 leaves the test at once.
                st->setScale(1.0f, 0);
                bool painted = false;
                bool outside = false;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        if (img.pixel(x, y) == qRgb(255, 255, 255))
                            continue;
                        painted = true;
                        // a two-pixel allowance for pens and antialiasing on the box edge
                        if (x < margin - 2 || y < margin - 2 || x > margin + w + 2 || y > margin + h + 2)
                            outside = true;
                    }
                // captions keep their upright box whatever the turn, so only the
                // figures are held to the turned box
                bool hasText = false;
                for (int p = 0; p < st->primCount; ++p)
                    hasText = hasText || st->getPrimByIndex(p)->primType == CTarvekPrim::PrimText;
                // One text primitive lifts the outside check for its whole state at 90 and 270
                // degrees. At 0 degrees the check holds for states with text as well.
                if (hasText && rotation != 0)
                    outside = false;
                const QByteArray where = st->id.toUtf8();
                // The one state that must leave the image blank. It is checked in the opposite
                // sense and not skipped, so that it fails if it starts to draw something.
                if (st->id != QLatin1String("point_hidden"))
                    QVERIFY2(painted, where);
                else
                    QVERIFY2(!painted, where);
                QVERIFY2(!outside, where);
            }
        }
    }
};

// Painting text needs a GUI application object, which this macro creates when the test is built
// with Qt GUI.
QTEST_MAIN(TestBuiltinLibrary)
#include "tst_builtinlibrary.moc"
