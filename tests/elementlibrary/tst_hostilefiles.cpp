#include "cataloguefixture.h"
#include "cschcolorstylelibrary.h"
#include "cschcustomelementlibrary.h"
#include "cschcustomelementstate.h"
#include "cschmarkslibrary.h"
#include "cschstyle.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleslibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekprimtext.h"
#include "modaldriver.h"
#include "ctarvekstate.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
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

enum Road {
    LibraryDom,
    LibraryStream,
    Translation,
    VarnoDom,
    VarnoStream,
    Ostrel,
    ObjectOstrelDom,
    ObjectOstrelStream,
    ObjectVarnoDom,
    ObjectVarnoStream,
    ObjectTranslation,
    Marks,
    EditorVarno,
    EditorOstrel
};

const Road kRoads[] = {LibraryDom,     LibraryStream,      Translation,    VarnoDom,          VarnoStream,
                       Ostrel,         ObjectOstrelDom,    ObjectOstrelStream, ObjectVarnoDom, ObjectVarnoStream,
                       ObjectTranslation, Marks,           EditorVarno,    EditorOstrel};

const char* roadName(Road road)
{
    switch (road) {
    case LibraryDom: return "library DOM";
    case LibraryStream: return "library stream";
    case Translation: return "translation";
    case VarnoDom: return "Varno DOM";
    case VarnoStream: return "Varno stream";
    case Ostrel: return "Ostrel";
    case ObjectOstrelDom: return "object styles Ostrel DOM";
    case ObjectOstrelStream: return "object styles Ostrel stream";
    case ObjectVarnoDom: return "object styles Varno DOM";
    case ObjectVarnoStream: return "object styles Varno stream";
    case ObjectTranslation: return "object styles translation";
    case Marks: return "marks";
    case EditorVarno: return "editor Varno";
    case EditorOstrel: return "editor Ostrel";
    }
    return "";
}

// The Ostrel object styles read by the stream loader go through the DOM too.
bool isDomRoad(Road road)
{
    return road != LibraryStream && road != Translation && road != VarnoStream && road != ObjectVarnoStream
           && road != ObjectTranslation;
}

// Where the road gives its reason for a refusal.
bool hasMessage(Road road)
{
    return road == LibraryDom || road == LibraryStream || road == Translation || road == VarnoStream;
}

// The loaders that tell the file's kind by its name.
QString fileName(Road road, const QString& stem)
{
    switch (road) {
    case ObjectOstrelDom:
    case ObjectOstrelStream: return stem + QStringLiteral(".XSTL");
    case ObjectVarnoDom:
    case ObjectVarnoStream: return stem + QStringLiteral(".SSTL");
    case EditorVarno: return stem + QStringLiteral(".VStyle");
    case EditorOstrel: return stem + QStringLiteral(".XStyle");
    default: return stem + QStringLiteral(".xml");
    }
}

// One record of the road's own format whose name is `name` (markup allowed).
QByteArray record(Road road, const QByteArray& name)
{
    switch (road) {
    case LibraryDom:
    case LibraryStream: return "<LibSection name=\"" + name + "\" desc=\"d\"/>";
    case Translation:
    case ObjectTranslation: return "<Attr nameOstrel=\"" + name + "\" nameVarno=\"v\"/>";
    case VarnoDom:
    case VarnoStream:
    case EditorVarno: return "<Color name=\"" + name + "\" value=\"rgb(1,2,3)\"/>";
    case Ostrel:
    case EditorOstrel: return "<Color name=\"" + name + "\" value=\"$030201\"/>";
    case ObjectOstrelDom:
    case ObjectOstrelStream: return "<Style Name=\"" + name + "\"/>";
    case ObjectVarnoDom:
    case ObjectVarnoStream: return "<Style name=\"" + name + "\"/>";
    case Marks: return "<MarkGroup guid=\"{" + name + "}\" name=\"" + name + "\"/>";
    }
    return QByteArray();
}

// The elements around the records: the root and the section that holds them.
QPair<QByteArray, QByteArray> wrapping(Road road)
{
    switch (road) {
    case LibraryDom:
    case LibraryStream: return {"<svg version=\"2.0\">", "</svg>"};
    case Translation:
    case ObjectTranslation: return {"<ConvertDocument><Translation>", "</Translation></ConvertDocument>"};
    case VarnoDom:
    case VarnoStream:
    case EditorVarno: return {"<Varno_StyleOfScheme><ColorStyle>", "</ColorStyle></Varno_StyleOfScheme>"};
    case Ostrel:
    case EditorOstrel: return {"<Styles><Colors>", "</Colors></Styles>"};
    case ObjectOstrelDom:
    case ObjectOstrelStream: return {"<StylesLibrary><Styles>", "</Styles></StylesLibrary>"};
    case ObjectVarnoDom:
    case ObjectVarnoStream: return {"<Varno_StylesLibrary version=\"0.1\">", "</Varno_StylesLibrary>"};
    case Marks: return {"<Varno_MarksLibrary>", "</Varno_MarksLibrary>"};
    }
    return {};
}

// How many levels the wrapping opens.
int wrappingDepth(Road road)
{
    return wrapping(road).first.count('<');
}

// A whole file of the road: the prolog (a DTD, say), then the root, the
// section that holds the records, and `body` inside it.
QByteArray document(Road road, const QByteArray& prolog, const QByteArray& body)
{
    const auto around = wrapping(road);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog + "\n" + around.first + body + around.second + "\n";
}

// UTF-7 as a decoder reads it: letters, digits and a few marks as they
// stand, every other character in a base64 run of its UTF-16 units.
QByteArray utf7(const QString& text)
{
    static const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto direct = [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '\n'
               || u == '.' || u == ',' || u == '(' || u == ')' || u == ':' || u == '?';
    };
    QByteArray out;
    int i = 0;
    while (i < text.size()) {
        if (direct(text.at(i))) {
            out += char(text.at(i).unicode());
            ++i;
            continue;
        }
        QByteArray units;
        while (i < text.size() && !direct(text.at(i))) {
            units += char(text.at(i).unicode() >> 8);
            units += char(text.at(i).unicode() & 0xff);
            ++i;
        }
        out += '+';
        quint32 bits = 0;
        int count = 0;
        for (const char b : units) {
            bits = (bits << 8) | uchar(b);
            count += 8;
            while (count >= 6) {
                count -= 6;
                out += kBase64[(bits >> count) & 0x3f];
            }
        }
        if (count > 0)
            out += kBase64[(bits << (6 - count)) & 0x3f];
        out += '-';
    }
    return out;
}

QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out(bigEndian ? "\xfe\xff" : "\xff\xfe");
    for (const QChar c : text) {
        const ushort u = c.unicode();
        out.append(char(bigEndian ? u >> 8 : u & 0xff));
        out.append(char(bigEndian ? u & 0xff : u >> 8));
    }
    return out;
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
    if (road == ObjectOstrelDom || road == ObjectOstrelStream || road == ObjectVarnoDom || road == ObjectVarnoStream
        || road == ObjectTranslation) {
        CSchStylesLibrary library;
        if (road == ObjectTranslation) {
            out.ok = runLoader(&out, [&] { return library.readOstrelVarnoTranslate(path); });
            for (const Styles_Translate_struct* p : qAsConst(library.translates))
                out.names << p->nameOstrel;
            if (library.translateCount != library.translates.size())
                out.names << QStringLiteral("<count differs>");
            return out;
        }
        out.ok = runLoader(&out, [&] {
            if (road == ObjectOstrelDom || road == ObjectVarnoDom)
                library.loadLibrary(path, false);
            else
                library.loadLibrary_StreamReader(path, false);
            return library.isLoaded;
        });
        for (const CSchStyle* style : qAsConst(library.styles))
            out.names << style->name;
        if (library.styleCount != library.styles.size())
            out.names << QStringLiteral("<count differs>");
        return out;
    }
    if (road == Marks) {
        CSchMarksLibrary marks;
        out.ok = runLoader(&out, [&] {
            marks.loadLibrary(path);
            return marks.loaded;
        });
        for (const Mark_Group_vector_struct* group : qAsConst(marks.groups))
            out.names << group->name;
        if (marks.groupCount != marks.groups.size())
            out.names << QStringLiteral("<count differs>");
        return out;
    }
    std::unique_ptr<CSchStyleOfScheme> owned;
    CSchStyleOfScheme* style = nullptr;
    if (road == EditorVarno || road == EditorOstrel) {
        // The editor's own open road, its file dialog answered with the path;
        // a file it cannot read makes it warn, and it keeps no document.
        CSchStyleOfSchemeEditor editor(nullptr, 2);
        editor.library = ostrelCatalogue;
        ModalDriver driver;
        driver.acceptFile(path);
        driver.answerMessageBox(QMessageBox::Ok);
        (road == EditorVarno ? editor.openVarnoAction : editor.openOstrelAction)->trigger();
        owned.reset(editor.styleOfScheme);
        style = owned.get();
        out.ok = style && style->isLoaded && driver.pending() == 1;
        if (!style)
            return out;
    } else {
        owned.reset(new CSchStyleOfScheme);
        style = owned.get();
        switch (road) {
        case VarnoDom: out.ok = runLoader(&out, [&] { return style->load(path); }); break;
        case VarnoStream:
            out.ok = runLoader(&out, [&] { return style->load_StreamReader(path); });
            if (!out.ok)
                out.message = style->streamReader.errorString();
            break;
        default: out.ok = runLoader(&out, [&] { return style->loadOstrelXStyle(path, ostrelCatalogue); }); break;
        }
    }
    for (const COLOR_STYLE_struct* c : qAsConst(style->colorStyleLibrary->colorStyles))
        out.names << c->name;
    if (style->colorStyleLibrary->colorStyleCount != style->colorStyleLibrary->colorStyles.size()
        || style->voltageClassLibrary->voltageClassCount != style->voltageClassLibrary->voltageClasses.size()
        || style->lineStyleLibrary->lineStyleCount != style->lineStyleLibrary->lineStyles.size())
        out.names << QStringLiteral("<count differs>");
    return out;
}

// Writes the file of a road and reads it on that road.
Outcome loadBytes(Road road, const QString& stem, const QByteArray& bytes, CatalogueFixture& fixture)
{
    const QString name = fileName(road, stem);
    if (!fixture.dir().write(name, bytes))
        return Outcome{false, QStringLiteral("<not written>"), {}, false, false, 0};
    return load(road, fixture.dir().filePath(name), fixture);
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
    void findings_data();
    void findings();
    void streamReasonIsThisLoads();
    void reusedReaderForgetsEntities();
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

    const Outcome out = loadBytes(Road(road), QStringLiteral("hostile"), bytes, *m_fixture);
    if (refusal.isEmpty()) {
        QVERIFY2(out.ok, qPrintable(out.message));
        QCOMPARE(out.names, QStringList{QStringLiteral("n")});
        return;
    }
    QVERIFY(!out.ok);
    // The Varno DOM and Ostrel loaders report no message, only their result;
    // "*" stands for the road's own parse error.
    if (hasMessage(Road(road)) && refusal != QLatin1String("*"))
        QVERIFY2(out.message.contains(refusal), qPrintable(out.message));
    QVERIFY(!out.names.contains(QStringLiteral("<count differs>")));
    QCOMPARE(out.names, QStringList());
}

void TestHostileFiles::findings_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QByteArray>("bytes");
    // Empty: the file reads and keeps `names`; else refused ("*": for a reason of the road's own).
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("names");

    const QString entities = QStringLiteral("The file's XML entities expand to more than");
    const int levels = 30000;
    const QByteArray opens = QByteArray("<a>").repeated(levels);
    const QByteArray closes = QByteArray("</a>").repeated(levels);
    const QString c = QString(QChar(0x10d));
    const QString face = QString::fromUcs4(U"\U0001F600");
    for (Road road : kRoads) {
        const char* name = roadName(road);
        // The blow-up of "one entity referred to many times", written in UTF-7.
        const QByteArray manyReferences = "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>";
        QByteArray wide = document(road, manyReferences, record(road, "n") + "<t>" + QByteArray("&e;").repeated(4200) + "</t>");
        const int body = wide.indexOf('\n') + 1;
        QTest::addRow("%s: entities written in UTF-7", name)
            << int(road)
            << wide.left(body).replace("UTF-8", "UTF-7") + utf7(QString::fromLatin1(wide.mid(body)))
            << (hasMessage(road) ? entities : QStringLiteral("*")) << QStringList();
        // Elements an entity brings in, counted as they are read: the stream
        // roads too stay within 40 times the file plus 64 MB (the DOM roads
        // always refused this one).
        if (!isDomRoad(road))
            QTest::addRow("%s: elements of an entity referred to many times", name)
                << int(road)
                << document(road, "<!DOCTYPE r [<!ENTITY e \"" + QByteArray("<a/>").repeated(1000) + "\">]>",
                            record(road, "n") + QByteArray("&e;").repeated(4000))
                << (hasMessage(road) ? QStringLiteral("The file would take more than") : QStringLiteral("*"))
                << QStringList();
        // Line ends and characters holding a 0x0D byte, which text mode dropped.
        const QString text = QString::fromUtf8(document(road, QByteArray(), record(road, c.toUtf8()) + "\n" + record(road, "n")))
                                 .replace(QLatin1String("UTF-8"), QLatin1String("UTF-16"))
                                 .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        QTest::addRow("%s: UTF-16 LE with CRLF and U+010D", name)
            << int(road) << utf16(text, false) << QString() << QStringList{c, QStringLiteral("n")};
        QTest::addRow("%s: UTF-16 BE with CRLF and U+010D", name)
            << int(road) << utf16(text, true) << QString() << QStringList{c, QStringLiteral("n")};
        QString utf8 = text;
        QTest::addRow("%s: UTF-8 with CRLF", name)
            << int(road) << utf8.replace(QLatin1String("UTF-16"), QLatin1String("UTF-8")).toUtf8() << QString()
            << QStringList{c, QStringLiteral("n")};
        // Qt's DOM parser is what these reach.
        if (!isDomRoad(road))
            continue;
        // An entity that opens what the body closes: the old pre-scan stopped
        // on the entity value and counted the raw text instead.
        QTest::addRow("%s: depth opened by an entity", name)
            << int(road) << document(road, "<!DOCTYPE r [<!ENTITY o \"" + opens + "\">]>", record(road, "n") + "&o;" + closes)
            << QStringLiteral("*") << QStringList();
        QTest::addRow("%s: depth opened by a parameter entity", name)
            << int(road)
            << document(road, "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY o '" + opens + "'>\">%p;]>", record(road, "n") + "&o;" + closes)
            << QStringLiteral("*") << QStringList();
        // An undeclared entity first: 4,000 references to 1,000 elements each.
        QTest::addRow("%s: elements of an entity past an undeclared one", name)
            << int(road)
            << document(road, "<!DOCTYPE r [<!ENTITY e \"" + QByteArray("<a/>").repeated(1000) + "\">]>",
                        record(road, "n") + "&u;" + QByteArray("&e;").repeated(4000))
            << QStringLiteral("*") << QStringList();
        QTest::addRow("%s: a reference past U+FFFF", name)
            << int(road) << document(road, QByteArray(), record(road, "&#x1F600;") + record(road, "&#128512;x")) << QString()
            << QStringList{face, face + QLatin1Char('x')};
        // The levels counted are the file's, the wrapping included.
        const int inner = 256 - wrappingDepth(road);
        QTest::addRow("%s: 256 levels", name)
            << int(road) << document(road, QByteArray(), record(road, "n") + deep(inner)) << QString() << QStringList{QStringLiteral("n")};
        QTest::addRow("%s: 257 levels", name)
            << int(road) << document(road, QByteArray(), record(road, "n") + deep(inner + 1))
            << QStringLiteral("The file is nested more than 256 levels deep.") << QStringList{QStringLiteral("n")};
    }
    // One table through both translation readers: names compared as written.
    const QByteArray prefixed = "<?xml version=\"1.0\"?>\n<c:ConvertDocument xmlns:c=\"urn:c\"><c:Translation>"
                                "<c:Attr nameOstrel=\"p\" nameVarno=\"q\"/><Attr nameOstrel=\"r\" nameVarno=\"s\"/></c:Translation>"
                                "<Translation><Attr nameOstrel=\"n\" nameVarno=\"v\"/><c:Attr nameOstrel=\"t\" nameVarno=\"u\"/></Translation>"
                                "</c:ConvertDocument>\n";
    for (Road road : {Translation, ObjectTranslation})
        QTest::addRow("%s: prefixed names", roadName(road)) << int(road) << prefixed << QString() << QStringList{QStringLiteral("n")};
}

void TestHostileFiles::findings()
{
    QFETCH(int, road);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QFETCH(QStringList, names);

    const Outcome out = loadBytes(Road(road), QStringLiteral("finding"), bytes, *m_fixture);
    QVERIFY(!out.escaped);
    QVERIFY(!out.names.contains(QStringLiteral("<count differs>")));
    if (refusal.isEmpty()) {
        QVERIFY2(out.ok, qPrintable(out.message));
        QCOMPARE(out.names, names);
        return;
    }
    QVERIFY(!out.ok);
    if (hasMessage(Road(road)) && refusal != QLatin1String("*"))
        QVERIFY2(out.message.contains(refusal), qPrintable(out.message));
    if (hasMessage(Road(road)))
        QVERIFY(!out.message.isEmpty());
    // The stream roads of the library and of the scheme styles keep what
    // they read before the fault; the file's own records are all these hold.
    if (isDomRoad(Road(road)) || Road(road) == Translation || Road(road) == ObjectTranslation)
        QCOMPARE(out.names, QStringList());
    else
        QVERIFY(out.names.size() <= 1);
}

// The Varno stream loader's reason belongs to the load that failed, a
// missing file's naming its path, on a new document and on a reused one.
void TestHostileFiles::streamReasonIsThisLoads()
{
    const QString missing = m_fixture->dir().filePath(QStringLiteral("missing.vstyle"));
    CSchStyleOfScheme fresh;
    QVERIFY(!fresh.load_StreamReader(missing));
    QVERIFY2(fresh.streamReader.errorString().contains(missing), qPrintable(fresh.streamReader.errorString()));

    CSchStyleOfScheme reused;
    QVERIFY(m_fixture->dir().write(QStringLiteral("broken.vstyle"), "<Varno_StyleOfScheme><ColorStyle></Varno_StyleOfScheme>"));
    QVERIFY(!reused.load_StreamReader(m_fixture->dir().filePath(QStringLiteral("broken.vstyle"))));
    const QString first = reused.streamReader.errorString();
    QVERIFY(!first.isEmpty());
    QVERIFY(!reused.load_StreamReader(missing));
    QVERIFY2(reused.streamReader.errorString().contains(missing), qPrintable(reused.streamReader.errorString()));
    QVERIFY(reused.streamReader.errorString() != first);
    QVERIFY(!reused.load_StreamReader(m_fixture->dir().path()));
    QVERIFY2(reused.streamReader.errorString().contains(m_fixture->dir().path()), qPrintable(reused.streamReader.errorString()));
}

// Qt's reader keeps the entities of a file through setDevice(): a loader
// that keeps its reader would read the next file with them.
void TestHostileFiles::reusedReaderForgetsEntities()
{
    const auto file = [](Road road, const char* value) {
        return document(road, QByteArray("<!DOCTYPE r [<!ENTITY e \"") + value + "\">]>", record(road, "&e;"));
    };
    CTarvek& catalogue = *m_fixture->catalogue();
    catalogue.readMode = 2;
    CSchStyleOfScheme style;
    CSchStylesLibrary objects;
    for (const char* value : {"first", "second"}) {
        const QString expected = QString::fromLatin1(value);
        QVERIFY(m_fixture->dir().write(QStringLiteral("e.xml"), file(LibraryStream, value)));
        QVERIFY(catalogue.loadResourceLibrary(m_fixture->dir().filePath(QStringLiteral("e.xml")), nullptr, nullptr, nullptr));
        QCOMPARE(catalogue.sections.value(0)->name, expected);

        QVERIFY(m_fixture->dir().write(QStringLiteral("e.vstyle"), file(VarnoStream, value)));
        QVERIFY(style.load_StreamReader(m_fixture->dir().filePath(QStringLiteral("e.vstyle"))));
        QCOMPARE(style.colorStyleLibrary->colorStyles.value(0)->name, expected);

        QVERIFY(m_fixture->dir().write(QStringLiteral("e.SSTL"), file(ObjectVarnoStream, value)));
        objects.loadLibrary_StreamReader(m_fixture->dir().filePath(QStringLiteral("e.SSTL")), false);
        QVERIFY(objects.isLoaded);
        QCOMPARE(objects.styles.value(0)->name, expected);
    }
}

void TestHostileFiles::pastTheTokenisersError_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray deepAfter = deep(100000);
    for (Road road : kRoads) {
        if (!isDomRoad(road))
            continue;
        QTest::addRow("%s: a byte invalid in UTF-8, then deep", roadName(road))
            << int(road) << document(road, QByteArray(), record(road, "n\xff") + deepAfter);
        QTest::addRow("%s: a NUL byte, then deep", roadName(road))
            << int(road) << document(road, QByteArray(), record(road, "n") + QByteArray("<a>P\0>", 6) + deepAfter);
        QByteArray unknown = document(road, QByteArray(), record(road, "n") + deepAfter);
        unknown.replace("encoding=\"UTF-8\"", "encoding=\"x-unknown\"");
        QTest::addRow("%s: an unknown encoding, then deep", roadName(road)) << int(road) << unknown;
        QTest::addRow("%s: a NUL byte, then deep", roadName(road))
            << int(road) << document(road, QByteArray(), record(road, "n") + QByteArray(1, '\0') + deepAfter);
        // Qt's DOM parser decodes the declared UTF-7, in which "<" is
        // "+ADw-": the markup past the refused reference is in no byte "<".
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const QByteArray text = document(road, QByteArray(), record(road, "n") + "@REF@" + deep(30000));
        const int ref = text.indexOf("@REF@");
        const QByteArray past = utf7(QString::fromLatin1(text.mid(declaration.size(), ref - declaration.size())))
                                + "&#1;" + utf7(QString::fromLatin1(text.mid(ref + 5)));
        QTest::addRow("%s: a forbidden reference, then deep in UTF-7", roadName(road))
            << int(road) << "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n" + past;
        // Qt's DOM parser takes the encoding from before the first ">",
        // however the declaration goes on: here it ends in UTF-7 itself.
        const QByteArray longDeclaration = "<?xml version=\"1.0\"" + QByteArray(600, ' ') + "encoding=\"UTF-7\"+AD8->\n";
        QTest::addRow("%s: a forbidden reference, then deep in UTF-7, after a long declaration", roadName(road))
            << int(road) << longDeclaration + past;
        const QByteArray entityDoc = document(road, "<!DOCTYPE r [<!ENTITY e \"" + QByteArray("<x/>").repeated(1000) + "\">]>",
                                              record(road, "n") + "@REF@" + QByteArray("&e;").repeated(4000));
        const int at = entityDoc.indexOf("@REF@");
        QTest::addRow("%s: entities in UTF-7 past a forbidden reference, after a long declaration", roadName(road))
            << int(road)
            << longDeclaration + utf7(QString::fromLatin1(entityDoc.mid(declaration.size(), at - declaration.size())))
                   + "&#1;" + utf7(QString::fromLatin1(entityDoc.mid(at + 5)));
    }
}

// Qt's DOM parser reads on where the tokeniser of the nesting check stops (a
// byte not valid in the declared encoding, an encoding it does not know, a
// NUL byte): the rest of the file is measured all the same.
void TestHostileFiles::pastTheTokenisersError()
{
    QFETCH(int, road);
    QFETCH(QByteArray, bytes);
    const Outcome out = loadBytes(Road(road), QStringLiteral("lenient"), bytes, *m_fixture);
    QVERIFY(!out.ok);
    if (Road(road) == LibraryDom && !QByteArray(QTest::currentDataTag()).contains("entities"))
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
    const Outcome out = loadBytes(Road(road), QStringLiteral("utf16"), bytes, *m_fixture);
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
