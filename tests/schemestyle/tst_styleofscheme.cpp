/*
 * Loads and saves scheme style documents through the DOM, stream and Ostrel roads and compares the
 * outcome, mostly as one line of library counts made by shape(). Data rows carry a loader number
 * that runLoad() turns into a call, so one test body can serve all three loaders. Fixed cases come
 * from fixture files; generated ones are first written through m_dir. That directory and the
 * catalogue are set up once and shared by the tests, while documents are built afresh, since a
 * load changes them and clear() takes their libraries away.
 */
#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "ctarvek.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// Counts of the four libraries and the loaded flag.
QString shape(const CSchStyleOfScheme& doc)
{
    // The libraries are reached through the document's pointers, which clear() sets to null, so
    // this must not be called after it. A result of "v3 c5 l2 ka3 loaded" means 3 voltage classes,
    // 5 colour styles, 2 line styles and 3 table styles; names and values are not compared.
    return QStringLiteral("v%1 c%2 l%3 ka%4 %5")
        .arg(doc.voltageClassLibrary->voltageClassCount)
        .arg(doc.colorStyleLibrary->colorStyleCount)
        .arg(doc.lineStyleLibrary->lineStyleCount)
        .arg(doc.tableKA_Library->styleCount)
        .arg(doc.isLoaded ? "loaded" : "not loaded");
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Data rows store these as int and the tests cast them back with Loader(loader). The numbers also
// appear in row names, as 0, 1 and 2.
enum Loader { Dom, Stream, Ostrel };

} // namespace

class TestStyleOfScheme : public QObject
{
    Q_OBJECT

private:
    bool runLoad(CSchStyleOfScheme& doc, Loader loader, const QString& path)
    {
        switch (loader) {
        case Dom: return doc.load(path);
        case Stream: return doc.load_StreamReader(path);
        case Ostrel: return doc.loadOstrelXStyle(path, m_catalogue.get());
        }
        // Reached only when a row's number matches no enumerator; it then counts as a failed load.
        return false;
    }

private slots:
    void initTestCase()
    {
        // The catalogue is built while the scoped directory is in force, and cleanupTestCase()
        // drops the two in the reverse order.
        m_dir.reset(new ScopedCurrentDir);
        QVERIFY(m_dir->isValid());
        m_catalogue.reset(new CTarvek);
    }
    void cleanupTestCase()
    {
        m_catalogue.reset();
        m_dir.reset();
    }

    void construction()
    {
        CSchStyleOfScheme doc;
        QCOMPARE(shape(doc), QString("v0 c0 l0 ka0 not loaded"));
        // The default styles are counted apart from the loaded ones: 84 of them exist here
        // although the line above shows ka0.
        QCOMPARE(doc.tableKA_Library->defaultStyleCount, 84);
    }

    void loadsFullFiles_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("expected");
        // The DOM and stream rows share a fixture and an expected line, so the two readers are
        // held to the same result, also when the sections come in another order.
        QTest::addRow("varno dom") << int(Dom) << "varno-style-full.vstyle" << "v3 c5 l2 ka3 loaded";
        QTest::addRow("varno stream") << int(Stream) << "varno-style-full.vstyle" << "v3 c5 l2 ka3 loaded";
        QTest::addRow("ostrel") << int(Ostrel) << "ostrel-style-full.xstyle" << "v2 c7 l3 ka5 loaded";
        QTest::addRow("reordered dom") << int(Dom) << "varno-sections-reordered.vstyle" << "v0 c1 l0 ka1 loaded";
        QTest::addRow("reordered stream") << int(Stream) << "varno-sections-reordered.vstyle"
                                          << "v0 c1 l0 ka1 loaded";
    }
    void loadsFullFiles()
    {
        QFETCH(int, loader);
        QFETCH(QString, fixture);
        QFETCH(QString, expected);
        CSchStyleOfScheme doc;
        QVERIFY(runLoad(doc, Loader(loader), fixturePath(fixture)));
        QCOMPARE(shape(doc), expected);
        // Loading fills the libraries and leaves no tree behind; a save, by contrast, keeps its
        // tree in the same member, as saveFreshDocument() checks.
        QVERIFY(doc.document.isNull());
        // The table is prepared for drawing: linked, resolved, colour styles attached.
        QCOMPARE(doc.tableKA_Library->colorStyleLibrary, doc.colorStyleLibrary);
        Style_TableKA_struct* on = doc.tableKA_Library->getStyleTableKA("Breaker", 1);
        QVERIFY(on);
        // True for both style-full fixtures; for the reordered one it is enough that the Breaker
        // style is found.
        if (fixture.contains("full")) {
            QCOMPARE(on->parentIndex, 0);
            QCOMPARE(on->maskValue, 1);
        }
    }

    void ostrelNamesTranslated()
    {
        CSchStyleOfScheme doc;
        QVERIFY(doc.loadOstrelXStyle(fixturePath("ostrel-style-full.xstyle"), m_catalogue.get()));
        QCOMPARE(doc.voltageClassLibrary->getColorFromVoltage("110kV"), QString("#0099FF"));
        QCOMPARE(doc.voltageClassLibrary->getColorFromVoltage("10kV"), QString("#6600CC"));
        QCOMPARE(doc.colorStyleLibrary->getColorFromColorStyle("LOAD"), QString("#00FF00"));
        // Names go through the catalogue, ignoring case.
        QCOMPARE(doc.colorStyleLibrary->colorStyles.at(6)->name, QString("GROUNDED"));
        QCOMPARE(doc.colorStyleLibrary->getColorFromColorStyle("grounded"), QString("voltage-class"));
        LINE_STYLE_struct* derived = doc.lineStyleLibrary->getLineStyle(QString::fromUtf8("Линия_откл"));
        QVERIFY(derived);
        QCOMPARE(derived->width, QString("3"));
        QCOMPARE(derived->color, QString("#FF0000"));
        QCOMPARE(derived->state, QString("off"));
        QCOMPARE(doc.lineStyleLibrary->getLineStyle(QString::fromUtf8("Своя"))->color, QString("#00FF00"));
        // State 2 picks the off style, where loadsFullFiles() asks for state 1. The fill is
        // compared as a QColor, so the colour text must already have been resolved during the
        // load.
        Style_TableKA_struct* off = doc.tableKA_Library->getStyleTableKA("Breaker", 2);
        QVERIFY(off);
        QCOMPARE(off->name, QString("Off_Breaker"));
        QCOMPARE(off->colorFillColor, QColor(255, 0, 0));
    }

    void failedLoadsChangeNothing_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QString>("path");
        // Six paths times three loaders make 18 rows, and the wrong roots below add three. The "."
        // entry makes the loader open a directory. The empty name is not passed through
        // fixturePath(), so the loader gets a truly empty path.
        const QStringList bad{"", "missing.vstyle", "empty.vstyle", "varno-truncated.vstyle", "binary-garbage.bin", "."};
        for (int loader : {int(Dom), int(Stream), int(Ostrel)}) {
            for (const QString& name : bad)
                QTest::addRow("%d %s", loader, qPrintable(name.isEmpty() ? "empty path" : name))
                    << loader << (name.isEmpty() ? QString() : fixturePath(name));
        }
        QTest::addRow("dom wrong root") << int(Dom) << fixturePath("varno-root-styles.vstyle");
        QTest::addRow("stream wrong root") << int(Stream) << fixturePath("varno-root-styles.vstyle");
        QTest::addRow("ostrel wrong root") << int(Ostrel) << fixturePath("varno-style-full.vstyle");
    }
    void failedLoadsChangeNothing()
    {
        QFETCH(int, loader);
        QFETCH(QString, path);
        const QString fixture = loader == Ostrel ? "ostrel-style-full.xstyle" : "varno-style-full.vstyle";
        CSchStyleOfScheme fresh;
        QVERIFY(!runLoad(fresh, Loader(loader), path));
        QCOMPARE(shape(fresh), QString("v0 c0 l0 ka0 not loaded"));

        // A loader that emptied the document before finding the file bad would still pass the
        // fresh case above. Here it would fail, since "v3 c5 l2 ka3 loaded" has to stay as it was.
        CSchStyleOfScheme doc;
        QVERIFY(runLoad(doc, Loader(loader), fixturePath(fixture)));
        const QString before = shape(doc);
        QVERIFY(!runLoad(doc, Loader(loader), path));
        QCOMPARE(shape(doc), before);
    }

    void streamWrongRootMessage()
    {
        CSchStyleOfScheme doc;
        QVERIFY(!doc.load_StreamReader(fixturePath("varno-root-styles.vstyle")));
        // Compared word for word, so a change to the loader's message has to be made here as well.
        QCOMPARE(doc.streamReader.errorString(), QString("The file is not Varno_StyleOfScheme version 1.0 file."));
    }

    // The DOM reader takes such files leniently, the stream reader refuses
    // them; either way the result is clear and a refusal reads nothing.
    void encodingTroubles_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("domRead");
        QTest::addColumn<bool>("streamRead");
        QTest::addRow("bytes invalid in UTF-8") << "varno-invalid-utf8.vstyle" << true << false;
        QTest::addRow("unknown encoding") << "varno-unknown-encoding.vstyle" << true << false;
        // Every byte is valid in the declared encoding: read, names garbled.
        QTest::addRow("UTF-8 declared Windows-1251") << "varno-utf8-declared-1251.vstyle" << true << true;
    }
    void encodingTroubles()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, domRead);
        QFETCH(bool, streamRead);
        CSchStyleOfScheme dom;
        QCOMPARE(dom.load(fixturePath(fixture)), domRead);
        QCOMPARE(shape(dom), QString(domRead ? "v0 c1 l0 ka0 loaded" : "v0 c0 l0 ka0 not loaded"));
        CSchStyleOfScheme stream;
        QCOMPARE(stream.load_StreamReader(fixturePath(fixture)), streamRead);
        // The error text must be empty exactly when the load succeeds, so a refusal always comes
        // with a reason.
        QCOMPARE(stream.streamReader.errorString().isEmpty(), streamRead);
        QCOMPARE(shape(stream), QString(streamRead ? "v0 c1 l0 ka0 loaded" : "v0 c0 l0 ka0 not loaded"));
        // Windows-1251 takes one byte per character and UTF-8 two per Cyrillic letter, so a
        // three-letter name comes out as six characters and cannot equal the original.
        if (streamRead)
            QVERIFY(stream.colorStyleLibrary->colorStyles.at(0)->name != QString::fromUtf8("Имя"));
    }

    // Qt 5's DOM parser cuts a character reference past U+FFFF to its low 16
    // bits; both DOM loaders read such names whole, as the stream loader does.
    void referencesPastTheBmp_data()
    {
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<QString>("name");
        // Cut to its low 16 bits, U+1F600 would become U+F600. Read whole, it takes two QChars, a
        // surrogate pair, so the row with two in a row expects four between A and Z.
        const QString face = QString::fromUcs4(U"\U0001F600");
        QTest::addRow("hex") << QByteArray("&#x1f600;") << face;
        QTest::addRow("hex, upper case") << QByteArray("&#x1F600;") << face;
        QTest::addRow("decimal") << QByteArray("&#128512;") << face;
        QTest::addRow("last code point") << QByteArray("&#x10FFFF;") << QString::fromUcs4(U"\U0010FFFF");
        QTest::addRow("first past the plane") << QByteArray("&#x10000;") << QString::fromUcs4(U"\U00010000");
        // These references already fit in 16 bits and must come through unchanged. The literal is
        // split because A is a hex digit and would otherwise be taken into the escape before it.
        QTest::addRow("inside the plane") << QByteArray("&#xFFFD;&#65;") << QString::fromUtf8("\xEF\xBF\xBD" "A");
        QTest::addRow("two in a row") << QByteArray("&#x1F600;&#x1F600;") << face + face;
    }
    void referencesPastTheBmp()
    {
        QFETCH(QByteArray, reference);
        QFETCH(QString, name);
        // The letters A and Z around the reference show whether its neighbours are lost or shifted
        // when it is read.
        const QByteArray body = "<ColorStyle><Color name=\"A" + reference + "Z\" parentName=\"\" value=\"#FF0000\"/></ColorStyle>";
        const QString expected = QStringLiteral("A") + name + QStringLiteral("Z");
        QVERIFY(m_dir->write("refs.vstyle", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Varno_StyleOfScheme version=\"36\">"
                                                 + body + "</Varno_StyleOfScheme>\n"));
        // Windows-1251 has no code for these characters, so in this file a reference is the only
        // way to write them.
        QVERIFY(m_dir->write("refs.xstyle", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Styles noVersion=\"520\">"
                                                 "<Colors><Color name=\"A" + reference + "Z\" value=\"$0000FF\"/></Colors></Styles>\n"));
        for (Loader loader : {Dom, Stream}) {
            CSchStyleOfScheme doc;
            QVERIFY(runLoad(doc, loader, m_dir->filePath("refs.vstyle")));
            // A failed QCOMPARE returns from the test, so first() below is not reached on an empty
            // list.
            QCOMPARE(doc.colorStyleLibrary->colorStyles.size(), 1);
            QCOMPARE(doc.colorStyleLibrary->colorStyles.first()->name, expected);
        }
        CSchStyleOfScheme ostrel;
        QVERIFY(runLoad(ostrel, Ostrel, m_dir->filePath("refs.xstyle")));
        QCOMPARE(ostrel.colorStyleLibrary->colorStyles.size(), 1);
        QCOMPARE(ostrel.colorStyleLibrary->colorStyles.first()->name, expected);
    }

    // Tens of thousands of nested elements would exhaust the stack of the DOM
    // parser: the DOM loaders refuse such a file, the stream reader walks it.
    // Markup inside comments, CDATA and attribute values is not nesting.
    void nestingDepth_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const int depth = 100000;
        // Well-formed on purpose: each of the 100000 opening tags is closed, so the DOM loaders
        // have only the depth to refuse.
        const QByteArray deep = QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
        // A depth count that just looked for tags would see 4000 opened in the comment and the
        // CDATA section, and 2000 closings in the attribute value. The real depth is three: the
        // root, ColorStyle and Color.
        const QByteArray markup = "<!-- " + QByteArray("<a>").repeated(2000) + " --><![CDATA["
                                  + QByteArray("<a>").repeated(2000) + "]]><Color name=\"n\" value=\""
                                  + QByteArray("/>").repeated(2000) + "\"/>";
        QTest::addRow("dom deep") << int(Dom) << QByteArray("Varno_StyleOfScheme") << deep << "v0 c0 l0 ka0 not loaded";
        QTest::addRow("ostrel deep") << int(Ostrel) << QByteArray("Styles") << deep << "v0 c0 l0 ka0 not loaded";
        // The stream reader passes over the unknown elements, so the load succeeds with all counts
        // at zero.
        QTest::addRow("stream deep") << int(Stream) << QByteArray("Varno_StyleOfScheme") << deep << "v0 c0 l0 ka0 loaded";
        QTest::addRow("dom markup") << int(Dom) << QByteArray("Varno_StyleOfScheme") << markup << "v0 c1 l0 ka0 loaded";
        QTest::addRow("stream markup") << int(Stream) << QByteArray("Varno_StyleOfScheme") << markup
                                       << "v0 c1 l0 ka0 loaded";
    }
    void nestingDepth()
    {
        QFETCH(int, loader);
        QFETCH(QByteArray, root);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + "><ColorStyle>" + body
                                 + "</ColorStyle></" + root + ">\n";
        QVERIFY(m_dir->write("nesting.vstyle", bytes));
        CSchStyleOfScheme doc;
        // The test is for "not loaded" because both outcomes end in "loaded".
        const bool read = !expected.endsWith(QLatin1String("not loaded"));
        QCOMPARE(runLoad(doc, Loader(loader), m_dir->filePath("nesting.vstyle")), read);
        QCOMPARE(shape(doc), expected);
    }

    void saveFreshDocument()
    {
        CSchStyleOfScheme doc;
        const QString path = m_dir->filePath("fresh.vstyle");
        // The old content is far longer than the new document, so a save that overwrote it without
        // cutting the file would leave a tail of x and fail the comparison.
        QVERIFY(m_dir->write("fresh.vstyle", QByteArray(4000, 'x')));
        QVERIFY(doc.save(path));
        // Empty libraries still write their section elements, in this order. The root is indented
        // by four spaces because of how QDom saves a lone element.
        QCOMPARE(readAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "    <Varno_StyleOfScheme version=\"36\">\n"
                                           "        <VoltageClass/>\n"
                                           "        <ColorStyle/>\n"
                                           "        <TableLineStyles/>\n"
                                           "        <TableKA/>\n"
                                           "    </Varno_StyleOfScheme>\n"));
        QCOMPARE(doc.document.documentElement().tagName(), QString("Varno_StyleOfScheme"));
        // Saving does not count as loading: the flag stays false although the tree is now filled.
        QVERIFY(!doc.isLoaded);

        // The same document saved in the other format has three sections, with none for voltage
        // classes.
        const QString ostrel = m_dir->filePath("fresh.xstyle");
        QVERIFY(doc.saveOstrelXStyle(ostrel, m_catalogue.get()));
        QCOMPARE(readAll(ostrel), QByteArray("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n"
                                             "    <Styles noVersion=\"520\" noFullVersion=\"5.20.1.29\">\n"
                                             "        <Colors/>\n"
                                             "        <TableLineStyles/>\n"
                                             "        <TableKA/>\n"
                                             "    </Styles>\n"));
    }

    void failedSaves()
    {
        CSchStyleOfScheme doc;
        QVERIFY(doc.load(fixturePath("varno-style-full.vstyle")));
        QVERIFY(!doc.save(QString()));
        QVERIFY(!doc.save(m_dir->filePath("no-such-dir/out.vstyle")));
        // A directory stands where the file should go. Both savers must fail, and the check after
        // them catches one that cleared the target out of its way first.
        QVERIFY(QDir(m_dir->path()).mkdir("taken"));
        QVERIFY(!doc.save(m_dir->filePath("taken")));
        QVERIFY(!doc.saveOstrelXStyle(m_dir->filePath("taken"), m_catalogue.get()));
        QVERIFY(QFileInfo(m_dir->filePath("taken")).isDir());

        // A null catalogue writes nothing and reads nothing.
        QVERIFY(m_dir->write("kept.xstyle", "old"));
        // The refusal has to come before the file is opened for writing, or the old content would
        // be gone.
        QVERIFY(!doc.saveOstrelXStyle(m_dir->filePath("kept.xstyle"), nullptr));
        QCOMPARE(m_dir->read("kept.xstyle"), QByteArray("old"));
        const QString before = shape(doc);
        QVERIFY(!doc.loadOstrelXStyle(fixturePath("ostrel-style-full.xstyle"), nullptr));
        QCOMPARE(shape(doc), before);
        // This call returns nothing, so the unchanged counts are the only sign that it did
        // nothing.
        doc.fillOstrelXStyle(nullptr);
        QCOMPARE(shape(doc), before);
    }

    void afterClear()
    {
        CSchStyleOfScheme doc;
        QVERIFY(doc.load(fixturePath("varno-style-full.vstyle")));
        // Clearing is final for a document: the library pointers become null and no loader brings
        // them back, so loads and saves from here on must report false.
        doc.clear();
        QVERIFY(!doc.isLoaded);
        QVERIFY(!doc.colorStyleLibrary && !doc.lineStyleLibrary && !doc.voltageClassLibrary && !doc.tableKA_Library);
        QVERIFY(!doc.load(fixturePath("varno-style-full.vstyle")));
        QVERIFY(!doc.load_StreamReader(fixturePath("varno-style-full.vstyle")));
        QVERIFY(!doc.loadOstrelXStyle(fixturePath("ostrel-style-full.xstyle"), m_catalogue.get()));
        QVERIFY(!doc.save(m_dir->filePath("cleared.vstyle")));
        QVERIFY(!doc.saveOstrelXStyle(m_dir->filePath("cleared.xstyle"), m_catalogue.get()));
        QVERIFY(!QFile::exists(m_dir->filePath("cleared.vstyle")));
        // Reading the file alone still succeeds, as it needs no libraries. It also gives fill() a
        // real tree to work on, so that only the null libraries can stop it. The three calls after
        // it have no result to check; they must return without touching a null pointer, and a
        // second clear() must be harmless too.
        QVERIFY(doc.readFile(fixturePath("varno-style-full.vstyle")));
        doc.fill();
        doc.fillOstrelXStyle(m_catalogue.get());
        doc.read_StreamReader_StyleOfScheme();
        doc.clear();
        QVERIFY(!doc.isLoaded);
    }

    void domHelpers()
    {
        CSchStyleOfScheme doc;
        QDomDocument dom;
        QDomElement root = dom.createElement("A");
        dom.appendChild(root);
        root.appendChild(dom.createElement("B"));
        // QDomNode::save starts a lone element one level deep.
        QCOMPARE(doc.domElementToString(root), QString("    <A>\n        <B/>\n    </A>\n"));
        const QString path = m_dir->filePath("text.xml");
        // The text need not be XML: it is written as it stands, in UTF-8, so these five letters
        // make ten bytes.
        QVERIFY(doc.saveDomDocument(QString::fromUtf8("Текст"), path));
        QCOMPARE(readAll(path), QString::fromUtf8("Текст").toUtf8());
        QVERIFY(!doc.saveDomDocument("x", m_dir->filePath("no-such-dir/x.xml")));
    }

private:
    std::unique_ptr<ScopedCurrentDir> m_dir;
    // Declared after the directory, so it is destroyed first even if cleanupTestCase() did not
    // run.
    std::unique_ptr<CTarvek> m_catalogue;
};

// No GUI application is created; QColor is a plain value type and works without one.
QTEST_GUILESS_MAIN(TestStyleOfScheme)
#include "tst_styleofscheme.moc"
