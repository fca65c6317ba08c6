#include "allocationfailure.h"
#include "cataloguefixture.h"
#include "cschactualproperty.h"
#include "cschcustomelementlibrary.h"
#include "cschmarkslibrary.h"
#include "cschpictureslibrary.h"
#include "cschstyle.h"
#include "cschstyleofscheme.h"
#include "cschstyleslibrary.h"
#include "ctarvekelement.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

// Every public entry that allocates in proportion to its input, driven into a
// failed allocation at about forty points of its work: nothing is thrown out
// of the library, the entry gives its failure result, every count equals its
// list, a save leaves the old file whole and a writer leaves nothing of its
// call in the host's document; the next call succeeds as before.
namespace {

// What one call gave: its success, whether the object and what it writes to
// are consistent, and a summary of what it holds, to compare whole runs by.
struct Result
{
    bool ok = false;
    bool consistent = true;
    QString summary;
};

using Entry = std::function<Result()>;

// Only the library's own call runs armed; what an entry sets up around it
// (the objects, the host's document) is made as usual.
long g_armed = -1;
AllocationFailure::Run g_lastRun;

template <typename Call>
void libraryCall(Call call)
{
    g_lastRun = AllocationFailure::run(g_armed, call);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QDomDocument domOf(const QByteArray& bytes)
{
    QDomDocument doc;
    doc.setContent(bytes);
    return doc;
}

Result stylesResult(const CSchStylesLibrary& lib)
{
    Result r;
    r.ok = lib.isLoaded;
    r.consistent = lib.styleCount == lib.styles.size() && lib.translateCount == lib.translates.size();
    r.summary = lib.getListOfStyleNames().join(QLatin1Char(',')) + QStringLiteral("/%1").arg(lib.translateCount);
    return r;
}

Result marksResult(const CSchMarksLibrary& lib, bool ok)
{
    Result r;
    r.ok = ok;
    r.consistent = lib.groupCount == lib.groups.size() && lib.document.isNull();
    for (const Mark_Group_vector_struct* g : lib.groups) {
        r.consistent = r.consistent && g->markCount == g->marks.size();
        r.summary += g->guid + QLatin1Char(':') + QString::number(g->marks.size()) + QLatin1Char(',');
    }
    return r;
}

// A save over an old file: done when the file holds the new bytes, whole when
// it holds either.
Result saveResult(const QString& path, const QByteArray& old, const QByteArray& saved, bool returned = true)
{
    const QByteArray now = fileBytes(path);
    Result r;
    r.ok = returned && !saved.isEmpty() && now == saved;
    r.consistent = now == old || now == saved;
    r.summary = QString::number(now.size());
    return r;
}

// A writer into a host's section: done when the section holds `whole`
// children, consistent when it holds those or none.
Result writtenResult(const QDomElement& section, int whole)
{
    const int children = section.childNodes().count();
    Result r;
    r.ok = children == whole;
    r.consistent = children == whole || children == 0;
    r.summary = QString::number(children);
    return r;
}

// Records without picture bytes: Qt's image reader holds a lock of its own
// across its allocations, so a failure made inside it would leave every
// later decode of the process waiting; the decoding is guarded, but this
// test makes its allocations fail only around it.
QByteArray picturesXml()
{
    return "<Doc><Pictures><Bmp name=\"A\" pictureIndex=\"1\"/><Other><Bmp/></Other><Bmp name=\"B\" pictureIndex=\"2\"/>"
           "<Bmp name=\"C\" pictureIndex=\"3\"></Bmp></Pictures></Doc>";
}

Result picturesResult(const CSchPicturesLibrary& lib, bool readerOk)
{
    Result r;
    r.ok = readerOk && lib.pictures.size() == 3;
    r.consistent = lib.pictureCount == lib.pictures.size();
    for (const Sch_Picture_struct* p : lib.pictures)
        r.summary += p->name + QString::number(p->pictureIndex);
    return r;
}

// Property values of one instance: ids in their case-insensitive order.
void addValueRecords(CSchActualProperty* values)
{
    const char* const records[][2] = {{"alpha", "Property_Tech"},         {"Name", "Property_Tech"},
                                      {"podpis_text", "Property_Podpis"}, {"rotation", "Property_View"},
                                      {"visibility", "Property_View"},     {"visibility", "Property_Podpis"}};
    for (const auto& record : records) {
        auto* p = new ActualProperty_struct;
        p->id = QString::fromLatin1(record[0]);
        p->schemeTag = QString::fromLatin1(record[1]);
        p->schemeTagAsInt = p->schemeTag == QLatin1String("Property_View") ? 1 : 2;
        values->properties.append(p);
    }
    values->setNumberOfProperties();
}

} // namespace

class TestAllocationGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entries_data();
    void entries();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
    QMap<QString, Entry> m_entries;
};

void TestAllocationGuard::initTestCase()
{
    m_fixture.reset(new CatalogueFixture);
    QVERIFY(m_fixture->isValid());
    const ScopedCurrentDir& dir = m_fixture->dir();
    CTarvek* catalogue = m_fixture->catalogue();

    // Object styles: both roads of both dialects, the library's own save.
    for (const bool stream : {false, true}) {
        for (const char* file : {"varno-styles-library.sstl", "ostrel-styles-cyrillic.xstl"}) {
            const QString path = fixturePath(QString::fromLatin1(file));
            m_entries[QStringLiteral("object styles %1, %2").arg(stream ? "stream" : "DOM", file)] = [path, stream] {
                CSchStylesLibrary lib;
                libraryCall([&] {
                    if (stream)
                        lib.loadLibrary_StreamReader(path, true);
                    else
                        lib.loadLibrary(path, true);
                });
                return stylesResult(lib);
            };
        }
    }
    auto styles = std::make_shared<CSchStylesLibrary>();
    styles->loadLibrary(fixturePath(QStringLiteral("varno-styles-library.sstl")), true);
    const QString stylesSave = dir.filePath(QStringLiteral("styles.sstl"));
    styles->saveLibrary(stylesSave);
    const QByteArray stylesSaved = fileBytes(stylesSave);
    m_entries[QStringLiteral("object styles saveLibrary")] = [styles, stylesSave, stylesSaved] {
        writeBytes(stylesSave, "old");
        libraryCall([&] { styles->saveLibrary(stylesSave); });
        Result r = saveResult(stylesSave, "old", stylesSaved);
        r.consistent = r.consistent && styles->saveDocument.isNull() && styles->isLoaded
                       && styles->styleCount == styles->styles.size();
        return r;
    };

    // Marks: the load and the save.
    m_entries[QStringLiteral("marks loadLibrary")] = [] {
        CSchMarksLibrary lib;
        const QString path = fixturePath(QStringLiteral("marks-text-and-pictures.sstl"));
        libraryCall([&] { lib.loadLibrary(path); });
        return marksResult(lib, lib.loaded);
    };
    const QString marksSave = dir.filePath(QStringLiteral("marks.sstl"));
    const QString marksText = QString::fromUtf8(fileBytes(fixturePath(QStringLiteral("marks-text-and-pictures.sstl"))));
    m_entries[QStringLiteral("marks saveDomDocument")] = [marksSave, marksText] {
        writeBytes(marksSave, "old");
        CSchMarksLibrary lib;
        bool saved = false;
        libraryCall([&] { saved = lib.saveDomDocument(marksText, marksSave); });
        return saveResult(marksSave, "old", marksText.toUtf8(), saved);
    };

    // Custom elements: both roads of the host-document reader, and the writer.
    const QByteArray customXml = fileBytes(fixturePath(QStringLiteral("custom-elements.xml")));
    auto custom = std::make_shared<CSchCustomElementLibrary>();
    custom->fill(domOf(customXml));
    const int customCount = custom->elementCount;
    QVERIFY(customCount > 0);
    m_entries[QStringLiteral("custom elements stream")] = [customXml, customCount] {
        CSchCustomElementLibrary lib;
        QXmlStreamReader reader(customXml);
        readToSection(&reader, QStringLiteral("CustomElements"));
        libraryCall([&] { lib.fillStreamReader(&reader); });
        Result r;
        r.ok = !reader.hasError() && lib.elements.size() == customCount;
        r.consistent = lib.elementCount == lib.elements.size();
        r.summary = lib.getListOfElementClass().join(QLatin1Char(','));
        return r;
    };
    m_entries[QStringLiteral("custom elements DOM")] = [customXml, customCount] {
        CSchCustomElementLibrary lib;
        const QDomDocument doc = domOf(customXml);
        libraryCall([&] { lib.fill(doc); });
        Result r;
        r.ok = lib.elements.size() == customCount;
        r.consistent = lib.elementCount == lib.elements.size();
        r.summary = lib.getListOfElementClass().join(QLatin1Char(','));
        return r;
    };
    m_entries[QStringLiteral("custom elements serialize")] = [custom] {
        QDomDocument doc;
        QDomElement section = doc.createElement(QStringLiteral("CustomElements"));
        doc.appendChild(section);
        libraryCall([&] { custom->serialize(doc, section); });
        return writtenResult(section, custom->elementCount);
    };

    // Property values: the writer (their readers copy texts only, through
    // Qt's containers, and make no allocation that this test can fail).
    m_entries[QStringLiteral("property values serializePropertyTag")] = [] {
        CSchActualProperty values(nullptr);
        addValueRecords(&values);
        values.setPropertyAsString(QStringLiteral("rotation"), QStringLiteral("90"));
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("Element"));
        doc.appendChild(element);
        libraryCall([&] { values.serializePropertyTag(doc, element, QStringLiteral("Property_View"), 1); });
        Result r = writtenResult(element, 1);
        r.consistent = r.consistent && values.numberOfProperties == values.properties.size();
        return r;
    };

    // Pictures: both roads and the writer.
    const QByteArray pictures = picturesXml();
    m_entries[QStringLiteral("pictures stream")] = [pictures] {
        CSchPicturesLibrary lib;
        QXmlStreamReader reader(pictures);
        readToSection(&reader, QStringLiteral("Pictures"));
        libraryCall([&] { lib.fillStreamReader(&reader); });
        return picturesResult(lib, !reader.hasError());
    };
    m_entries[QStringLiteral("pictures DOM")] = [pictures] {
        CSchPicturesLibrary lib;
        const QDomDocument doc = domOf(pictures);
        libraryCall([&] { lib.fill(doc); });
        return picturesResult(lib, true);
    };
    auto picturesLib = std::make_shared<CSchPicturesLibrary>();
    picturesLib->fill(domOf(pictures));
    m_entries[QStringLiteral("pictures serialize")] = [picturesLib] {
        QDomDocument doc;
        QDomElement section = doc.createElement(QStringLiteral("Pictures"));
        doc.appendChild(section);
        libraryCall([&] { picturesLib->serialize(doc, section); });
        return writtenResult(section, picturesLib->pictureCount);
    };

    // Scheme style: both saves.
    auto scheme = std::make_shared<CSchStyleOfScheme>();
    QVERIFY(scheme->load(fixturePath(QStringLiteral("varno-style-full.vstyle"))));
    for (const bool ostrel : {false, true}) {
        const QString path = dir.filePath(ostrel ? QStringLiteral("scheme.xstyle") : QStringLiteral("scheme.vstyle"));
        QVERIFY(ostrel ? scheme->saveOstrelXStyle(path, catalogue) : scheme->save(path));
        const QByteArray saved = fileBytes(path);
        m_entries[ostrel ? QStringLiteral("scheme style saveOstrelXStyle") : QStringLiteral("scheme style save")] =
            [scheme, path, saved, ostrel, catalogue] {
                writeBytes(path, "old");
                bool done = false;
                libraryCall([&] { done = ostrel ? scheme->saveOstrelXStyle(path, catalogue) : scheme->save(path); });
                Result r = saveResult(path, "old", saved, done);
                r.consistent = r.consistent && (done || scheme->document.isNull());
                return r;
            };
    }
}

void TestAllocationGuard::entries_data()
{
    QTest::addColumn<QString>("entry");
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestAllocationGuard::entries()
{
    QFETCH(QString, entry);
    const Entry call = m_entries.value(entry);
    QVERIFY(call);
    // The first call also pays Qt's one-time set-up (codecs, plugins).
    g_armed = -1;
    call();
    const Result whole = call();
    const AllocationFailure::Run counted = g_lastRun;
    QVERIFY(!counted.escaped);
    QVERIFY(whole.ok);
    QVERIFY(whole.consistent);
    QVERIFY(counted.allocations > 0);
    const long step = counted.allocations / 40 + 1;
    for (long k = 0; k < counted.allocations; k += step) {
        g_armed = k;
        const Result failed = call();
        g_armed = -1;
        const QByteArray at = QByteArray("allocation ") + QByteArray::number(qlonglong(k));
        QVERIFY2(!g_lastRun.escaped, at.constData());
        QVERIFY2(g_lastRun.failed, at.constData());
        QVERIFY2(!failed.ok, at.constData());
        QVERIFY2(failed.consistent, at.constData());
    }
    const Result again = call();
    QVERIFY(again.ok);
    QCOMPARE(again.summary, whole.summary);
}

QTEST_MAIN(TestAllocationGuard)
#include "tst_allocationguard.moc"
