#include "cataloguefixture.h"
#include "cschcolorstylelibrary.h"
#include "cschcustomelementlibrary.h"
#include "cschcustomelementstate.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekprimtext.h"
#include "ctarvekstate.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

// Allocation failures on demand (tests/common): the countdown the loaders run under.
#include "allocationfailure.h"

namespace {
long g_armed = -1; // what the next loader call arms
} // namespace

// Files a host may be handed by anyone: each file loader must refuse them (or
// read them) with bounded stack, memory and time, and leave its library
// consistent. The fixtures are made here, small, by one generator.
namespace {

enum Road { LibraryDom, LibraryStream, Translation, VarnoDom, VarnoStream, Ostrel };

const Road kRoads[] = {LibraryDom, LibraryStream, Translation, VarnoDom, VarnoStream, Ostrel};

const char* roadName(Road road)
{
    switch (road) {
    case LibraryDom: return "library DOM";
    case LibraryStream: return "library stream";
    case Translation: return "translation";
    case VarnoDom: return "Varno DOM";
    case VarnoStream: return "Varno stream";
    case Ostrel: return "Ostrel";
    }
    return "";
}

bool isDomRoad(Road road)
{
    return road == LibraryDom || road == VarnoDom || road == Ostrel;
}

// One record of the road's own format whose name is `name` (markup allowed).
QByteArray record(Road road, const QByteArray& name)
{
    switch (road) {
    case LibraryDom:
    case LibraryStream: return "<LibSection name=\"" + name + "\" desc=\"d\"/>";
    case Translation: return "<Attr nameOstrel=\"" + name + "\" nameVarno=\"v\"/>";
    case VarnoDom:
    case VarnoStream: return "<Color name=\"" + name + "\" value=\"rgb(1,2,3)\"/>";
    case Ostrel: return "<Color name=\"" + name + "\" value=\"$030201\"/>";
    }
    return QByteArray();
}

// A whole file of the road: the prolog (a DTD, say), then the root, the
// section that holds the records, and `body` inside it.
QByteArray document(Road road, const QByteArray& prolog, const QByteArray& body)
{
    QByteArray open;
    QByteArray close;
    switch (road) {
    case LibraryDom:
    case LibraryStream: open = "<svg version=\"2.0\">"; close = "</svg>"; break;
    case Translation: open = "<ConvertDocument><Translation>"; close = "</Translation></ConvertDocument>"; break;
    case VarnoDom:
    case VarnoStream: open = "<Varno_StyleOfScheme><ColorStyle>"; close = "</ColorStyle></Varno_StyleOfScheme>"; break;
    case Ostrel: open = "<Styles><Colors>"; close = "</Colors></Styles>"; break;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog + "\n" + open + body + close + "\n";
}

QByteArray deep(int levels)
{
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

// What a road read: its result, its message (empty where the road has none
// or read the file) and the names of the records it kept, after checking
// that every count equals its list.
struct Outcome
{
    bool ok = false;
    QString message;
    QStringList names;
    bool escaped = false; // an exception left the loader
    bool failedAllocation = false; // the armed allocation failure happened
    long allocations = 0; // made by the loader
};

// Runs one loader call with the armed allocation failure, if any.
template <typename Load>
bool runLoader(Outcome* out, Load load)
{
    bool ok = false;
    const AllocationFailure::Run run = AllocationFailure::run(g_armed, [&] { ok = load(); });
    out->escaped = run.escaped;
    out->failedAllocation = run.failed;
    out->allocations = run.allocations;
    return ok;
}

QString logText(const ScopedCurrentDir& dir)
{
    return QString::fromUtf8(dir.read(QStringLiteral("CTarvek.log")));
}

// The catalogue of the fixture serves the element-library and translation
// roads (each load starts by emptying what it replaces); the Ostrel road
// converts through a catalogue of its own, with the whole translation table.
Outcome load(Road road, const QString& path, CatalogueFixture& fixture)
{
    Outcome out;
    const ScopedCurrentDir& dir = fixture.dir();
    if (road == LibraryDom || road == LibraryStream || road == Translation) {
        CTarvek& catalogue = *fixture.catalogue();
        if (road == Translation) {
            catalogue.clear();
            out.ok = runLoader(&out, [&] { return catalogue.loadOstrelVarnoTranslate(path); });
            // The road has no message of its own: it logs it.
            const QString log = logText(dir);
            const int at = log.lastIndexOf(QLatin1String("loadOstrelVarnoTranslate()"));
            if (!out.ok && at >= 0)
                out.message = log.mid(at).section(QLatin1Char('\n'), 0, 0);
            for (const Ostrel_Varno_Translate_struct* p : qAsConst(catalogue.translates))
                out.names << p->nameOstrel;
            if (catalogue.translateCount != catalogue.translates.size())
                out.names << QStringLiteral("<count differs>");
        } else {
            catalogue.readMode = road == LibraryDom ? 1 : 2;
            int line = 0;
            int column = 0;
            out.ok = runLoader(&out, [&] { return catalogue.loadResourceLibrary(path, &out.message, &line, &column); });
            if (out.ok)
                out.message.clear();
            for (const TARVEK_SECTION_struct* s : qAsConst(catalogue.sections))
                out.names << s->name;
            if (catalogue.sectionCount != catalogue.sections.size()
                || catalogue.elementCount != catalogue.elements.size()
                || catalogue.enumCount != catalogue.enums.size())
                out.names << QStringLiteral("<count differs>");
        }
        return out;
    }
    static CTarvek* ostrelCatalogue = fixture.addCatalogue();
    CSchStyleOfScheme style;
    switch (road) {
    case VarnoDom: out.ok = runLoader(&out, [&] { return style.load(path); }); break;
    case VarnoStream:
        out.ok = runLoader(&out, [&] { return style.load_StreamReader(path); });
        if (!out.ok)
            out.message = style.streamReader.errorString();
        break;
    default: out.ok = runLoader(&out, [&] { return style.loadOstrelXStyle(path, ostrelCatalogue); }); break;
    }
    for (const COLOR_STYLE_struct* c : qAsConst(style.colorStyleLibrary->colorStyles))
        out.names << c->name;
    if (style.colorStyleLibrary->colorStyleCount != style.colorStyleLibrary->colorStyles.size()
        || style.voltageClassLibrary->voltageClassCount != style.voltageClassLibrary->voltageClasses.size()
        || style.lineStyleLibrary->lineStyleCount != style.lineStyleLibrary->lineStyles.size())
        out.names << QStringLiteral("<count differs>");
    return out;
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture.reset(new CatalogueFixture);
        QVERIFY(m_fixture->isValid());
    }
    void roads_data();
    void roads();
    void pastTheTokenisersError_data();
    void pastTheTokenisersError();
    void utf16WithoutByteOrderMark_data();
    void utf16WithoutByteOrderMark();
    void deepTextOnTheStreamRoad();
    void allocationFailures_data();
    void allocationFailures();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
};

void TestHostileFiles::roads_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QByteArray>("bytes");
    // Empty: the file is read and its one record named "n" kept (the stream
    // roads walk any depth, so deep files are theirs to read).
    QTest::addColumn<QString>("refusal");

    const int levels = 100000;
    const QString nested = QStringLiteral("The file is nested more than 256 levels deep.");
    const QString entities = QStringLiteral("The file's XML entities expand to more than 16777216 characters.");

    const QByteArray value4000(4000, 'x');
    // 4,200 references to 4,000 characters: a little more than 16 MB from a
    // file of 17 KB.
    const QByteArray manyReferences = "<!DOCTYPE r [<!ENTITY e \"" + value4000 + "\">]>";
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 8; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" + ("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]>";
    const QByteArray selfReference = "<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]>";
    const QByteArray attributeDefault = "<!DOCTYPE r [<!ATTLIST a x CDATA \"" + value4000 + "\">]>";
    const QByteArray namespaceEntity = "<!DOCTYPE r [<!ENTITY ns \"http://www.w3.org/2000/svg\"><!ENTITY n \"n\">]>";

    for (Road road : kRoads) {
        const QString dom = isDomRoad(road) ? nested : QString();
        const char* name = roadName(road);
        // A "</a>" the old character count took for an end tag, inside a
        // processing instruction or an entity value, then deep nesting.
        QTest::addRow("%s: end tags in a processing instruction, then deep", name)
            << int(road)
            << document(road, "<?pi a>" + QByteArray("</a>").repeated(levels) + "?>", record(road, "n") + deep(levels))
            << dom;
        QTest::addRow("%s: end tags in an entity value, then deep", name)
            << int(road)
            << document(road, "<!DOCTYPE r [<!ENTITY x \"" + QByteArray("</a>").repeated(levels) + "\">]>",
                        record(road, "n") + deep(levels))
            << dom;
        QTest::addRow("%s: markup in comments, CDATA and values", name)
            << int(road)
            << document(road, "<!-- " + QByteArray("<a>").repeated(levels) + " -->",
                        record(road, "n") + "<![CDATA[" + QByteArray("<a>").repeated(1000) + "]]>"
                            + "<b v=\"" + QByteArray("&lt;a>").repeated(1000) + "\"/>")
            << QString();
        QTest::addRow("%s: one entity referred to many times", name)
            << int(road) << document(road, manyReferences, record(road, "n") + "<t>" + QByteArray("&e;").repeated(4200) + "</t>")
            << entities;
        QTest::addRow("%s: references in an attribute value", name)
            << int(road) << document(road, manyReferences, record(road, QByteArray("&e;").repeated(4200))) << entities;
        QTest::addRow("%s: nested entity definitions", name)
            << int(road) << document(road, laughs, record(road, "n") + "<t>&l8;</t>") << entities;
        QTest::addRow("%s: entities referring to each other", name)
            << int(road) << document(road, selfReference, record(road, "n") + "<t>&a;</t>") << entities;
        QTest::addRow("%s: a long attribute default on many elements", name)
            << int(road) << document(road, attributeDefault, record(road, "n") + QByteArray("<a/>").repeated(4200))
            << entities;
        // Qt's DOM takes a few hundred bytes a node: two megabytes of small
        // elements would take more than 40 times their size.
        QTest::addRow("%s: many small nodes", name)
            << int(road) << document(road, QByteArray(), record(road, "n") + QByteArray("<a x=\"1\"/>").repeated(220000))
            << (isDomRoad(road) ? QStringLiteral("The file would take more than") : QString());
        // Brackets that open and never close: no scan may follow them down.
        QTest::addRow("%s: brackets opened in the DTD", name)
            << int(road) << document(road, "<!DOCTYPE r [" + QByteArray("<![").repeated(levels) + "]>", record(road, "n"))
            << QStringLiteral("*");
        // SVG editors declare a few short entities: such a file reads.
        QTest::addRow("%s: a few short entities", name)
            << int(road) << document(road, namespaceEntity, record(road, "&n;") + "<t>&ns;</t>") << QString();
        QTest::addRow("%s: entities under the bound", name)
            << int(road) << document(road, manyReferences, record(road, "n") + "<t>" + QByteArray("&e;").repeated(100) + "</t>")
            << QString();
    }
}

void TestHostileFiles::roads()
{
    QFETCH(int, road);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);

    QVERIFY(m_fixture->dir().write(QStringLiteral("hostile.xml"), bytes));
    const Outcome out = load(Road(road), m_fixture->dir().filePath(QStringLiteral("hostile.xml")), *m_fixture);
    if (refusal.isEmpty()) {
        QVERIFY2(out.ok, qPrintable(out.message));
        QCOMPARE(out.names, QStringList{QStringLiteral("n")});
        return;
    }
    QVERIFY(!out.ok);
    // The Varno DOM and Ostrel loaders report no message, only their result;
    // "*" stands for the road's own parse error.
    const bool hasMessage = Road(road) != VarnoDom && Road(road) != Ostrel && refusal != QLatin1String("*");
    if (hasMessage)
        QVERIFY2(out.message.contains(refusal), qPrintable(out.message));
    QVERIFY(!out.names.contains(QStringLiteral("<count differs>")));
    QCOMPARE(out.names, QStringList());
}

void TestHostileFiles::pastTheTokenisersError_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray deepAfter = deep(100000);
    for (Road road : {LibraryDom, VarnoDom, Ostrel}) {
        QTest::addRow("%s: a byte invalid in UTF-8, then deep", roadName(road))
            << int(road) << document(road, QByteArray(), record(road, "n\xff") + deepAfter);
        QTest::addRow("%s: a NUL byte, then deep", roadName(road))
            << int(road) << document(road, QByteArray(), record(road, "n") + QByteArray("<a>P\0>", 6) + deepAfter);
        QByteArray unknown = document(road, QByteArray(), record(road, "n") + deepAfter);
        unknown.replace("encoding=\"UTF-8\"", "encoding=\"x-unknown\"");
        QTest::addRow("%s: an unknown encoding, then deep", roadName(road)) << int(road) << unknown;
        QTest::addRow("%s: a NUL byte, then deep", roadName(road))
            << int(road) << document(road, QByteArray(), record(road, "n") + QByteArray(1, '\0') + deepAfter);
    }
}

// Qt's DOM parser reads on where the tokeniser of the nesting check stops (a
// byte not valid in the declared encoding, an encoding it does not know, a
// NUL byte): the rest of the file is measured all the same.
void TestHostileFiles::pastTheTokenisersError()
{
    QFETCH(int, road);
    QFETCH(QByteArray, bytes);
    QVERIFY(m_fixture->dir().write(QStringLiteral("lenient.xml"), bytes));
    const Outcome out = load(Road(road), m_fixture->dir().filePath(QStringLiteral("lenient.xml")), *m_fixture);
    QVERIFY(!out.ok);
    if (Road(road) == LibraryDom)
        QCOMPARE(out.message, QStringLiteral("The file is nested more than 256 levels deep."));
    QCOMPARE(out.names, QStringList());
}

void TestHostileFiles::utf16WithoutByteOrderMark_data()
{
    QTest::addColumn<int>("road");
    for (Road road : kRoads)
        QTest::addRow("%s", roadName(road)) << int(road);
}

// The nesting check once read such a file as Latin-1 and took every tag for
// an opening one, refusing it on the DOM roads.
void TestHostileFiles::utf16WithoutByteOrderMark()
{
    QFETCH(int, road);
    QByteArray records;
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        records += record(Road(road), "r" + QByteArray::number(i));
        expected << QStringLiteral("r%1").arg(i);
    }
    QByteArray utf8 = document(Road(road), QByteArray(), records);
    utf8.replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
    const QString text = QString::fromUtf8(utf8);
    const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QCOMPARE(bytes.left(2), QByteArray("<\0", 2));
    QVERIFY(m_fixture->dir().write(QStringLiteral("utf16.xml"), bytes));

    const Outcome out = load(Road(road), m_fixture->dir().filePath(QStringLiteral("utf16.xml")), *m_fixture);
    QVERIFY2(out.ok, qPrintable(out.message));
    QCOMPARE(out.names, expected);
}

// Text with children 100,000 levels deep: Qt's readElementText recurses per
// level; the stream road reads it in a loop and keeps what the DOM road keeps.
void TestHostileFiles::deepTextOnTheStreamRoad()
{
    const int levels = 100000;
    const QByteArray text = "<text x=\"1\" y=\"2\">k" + QByteArray("<tspan>").repeated(levels) + "W"
                            + QByteArray("</tspan>").repeated(levels) + "h</text>";
    const QByteArray element = "<LibElement element-class=\"meter\" width=\"20\" height=\"20\"><State id=\"on\" state=\"on\">"
                               + text + "<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></State></LibElement>";
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg version=\"2.0\"><LibSection name=\"s\">"
                             + element + "</LibSection></svg>\n";
    QVERIFY(m_fixture->dir().write(QStringLiteral("deep-text.svg"), bytes));
    CTarvek& catalogue = *m_fixture->catalogue();
    catalogue.readMode = 2;
    QString error;
    int line = 0;
    int column = 0;
    QVERIFY2(catalogue.loadResourceLibrary(m_fixture->dir().filePath(QStringLiteral("deep-text.svg")), &error, &line, &column),
             qPrintable(error));
    QCOMPARE(catalogue.elementCount, 1);
    CTarvekState* state = catalogue.elements.at(0)->getStateByIndex(0);
    QVERIFY(state);
    QCOMPARE(state->primCount, 2);
    auto* prim = dynamic_cast<CTarvekPrimText*>(state->getPrimByIndex(0));
    QVERIFY(prim);
    QCOMPARE(prim->text, QStringLiteral("kWh"));

    // The same element among a host document's custom elements.
    CSchCustomElementLibrary custom;
    QXmlStreamReader reader("<Scheme><CustomElements>" + element + "</CustomElements></Scheme>");
    QVERIFY(readToSection(&reader, QStringLiteral("CustomElements")));
    custom.fillStreamReader(&reader);
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(custom.elementCount, 1);
    QCOMPARE(custom.elements.size(), 1);
    QCOMPARE(custom.elements.at(0)->customStates.size(), 1);
    auto* customState = custom.elements.at(0)->customStates.at(0);
    QVERIFY(customState);
    auto* customText = dynamic_cast<CTarvekPrimText*>(customState->getPrimByIndex(0));
    QVERIFY(customText);
    QCOMPARE(customText->text, QStringLiteral("kWh"));
}

void TestHostileFiles::allocationFailures_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("path");
    const QString library = QStringLiteral(":/res/libBelmora.svg");
    QTest::addRow("library DOM") << int(LibraryDom) << library;
    QTest::addRow("library stream") << int(LibraryStream) << library;
    QTest::addRow("translation") << int(Translation) << QStringLiteral(":/res/OstrelConvert.xml");
    QTest::addRow("Varno DOM") << int(VarnoDom) << fixturePath(QStringLiteral("varno-style-full.vstyle"));
    QTest::addRow("Varno stream") << int(VarnoStream) << fixturePath(QStringLiteral("varno-style-full.vstyle"));
    QTest::addRow("Ostrel") << int(Ostrel) << fixturePath(QStringLiteral("ostrel-style-full.xstyle"));
}

// An allocation that fails anywhere inside a loader (a huge but legal file)
// ends in the loader's failure result: nothing is thrown out of the library,
// every count still equals its list, and the next load reads the file whole.
void TestHostileFiles::allocationFailures()
{
    QFETCH(int, road);
    QFETCH(QString, path);
    // The first load also pays Qt's one-time set-up (codecs, resources).
    QVERIFY(load(Road(road), path, *m_fixture).ok);
    const Outcome whole = load(Road(road), path, *m_fixture);
    QVERIFY(whole.ok);
    QVERIFY(whole.allocations > 0);
    const long step = whole.allocations / 40 + 1;
    for (long k = 0; k < whole.allocations; k += step) {
        g_armed = k;
        const Outcome failed = load(Road(road), path, *m_fixture);
        g_armed = -1;
        QVERIFY2(!failed.escaped, qPrintable(QStringLiteral("allocation %1").arg(k)));
        QVERIFY2(failed.failedAllocation, qPrintable(QStringLiteral("allocation %1").arg(k)));
        QVERIFY2(!failed.ok, qPrintable(QStringLiteral("allocation %1").arg(k)));
        QVERIFY(!failed.names.contains(QStringLiteral("<count differs>")));
    }
    const Outcome again = load(Road(road), path, *m_fixture);
    QVERIFY(again.ok);
    QCOMPARE(again.names, whole.names);
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
