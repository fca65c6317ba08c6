// The styles library: file kinds, the order of a load, isLoaded, look-ups,
// the translation list, both Varno roads on bad input, and saving.
#include "cschstyle.h"
#include "cschstyleslibrary.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file. A comparison of
// two unreadable files would therefore pass, so callers that compare two files also need a check
// that one of them has content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fixtureBytes(const QString& name)
{
    return readAll(fixturePath(name));
}

// Lets one test body run both roads with the same arguments. Loops pass their counter as stream,
// so 0 takes the DOM road and 1 the stream road.
void load(CSchStylesLibrary* library, const QString& path, bool stream, bool withSystemStyles = false)
{
    if (stream)
        library->loadLibrary_StreamReader(path, withSystemStyles);
    else
        library->loadLibrary(path, withSystemStyles);
}

// Builds a well-formed library at any depth: nested(2) puts <x><x></x></x> inside "deep". The
// style "after" stands behind the nesting, so a reader that gets through it ends with two styles,
// and one that loses its place does not.
QByteArray nested(int depth)
{
    QByteArray b = "<Varno_StylesLibrary><Style name=\"deep\">";
    for (int i = 0; i < depth; ++i)
        b += "<x>";
    for (int i = 0; i < depth; ++i)
        b += "</x>";
    return b + "</Style><Style name=\"after\"/></Varno_StylesLibrary>";
}

// Each entity is ten references to the one before, so l1 stands for 10 copies of l0, l2 for 100
// and l9 for 1,000,000,000, all from a few lines of text. The reference sits in a style name,
// where a reader has to expand it to get the value.
QByteArray entityBomb()
{
    QByteArray b = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY l0 \"lollollollollollollollollollol\">\n";
    for (int i = 1; i <= 9; ++i) {
        // For i = 1 this is "&l0;", so the loop can start at 1 only because l0 is already declared
        // above with plain text.
        const QByteArray prev = "&l" + QByteArray::number(i - 1) + ";";
        b += "<!ENTITY l" + QByteArray::number(i) + " \"" + prev.repeated(10) + "\">\n";
    }
    return b + "]>\n<Varno_StylesLibrary><Style name=\"&l9;\"/></Varno_StylesLibrary>\n";
}

// One entity Qt accepts (under its per-entity cap), referred to often enough
// to expand far past what the file's size warrants.
QByteArray manyReferences()
{
    // The file is about 34 KB, but 10000 references to a 4000-character entity expand to
    // 40,000,000 characters. The style "ok" comes before the costly one, so a reader that kept
    // styles up to the point of refusal would show one.
    QByteArray b = "<?xml version=\"1.0\"?>\n<!DOCTYPE d [\n<!ENTITY e \"" + QByteArray(4000, 'x') + "\">\n]>\n"
                   "<Varno_StylesLibrary><Style name=\"ok\"/><Style name=\"";
    b += QByteArray("&e;").repeated(10000);
    return b + "\"/></Varno_StylesLibrary>\n";
}

// The parent sets this variable to the output path and the child reads it. An empty value is how
// the child-only test knows that it runs in an ordinary test run.
const char kChildEnv[] = "TARVEK_STYLESLIBRARY_CHILD_OUT";

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. The tests build their own libraries and share only m_dir. A helper that
// must not run as a test belongs under the plain private section, as writeLibrary does.
class TestStylesLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so rows can reuse a name such as
    // "bad.sstl" without meeting the previous row's file.
    void init() { m_dir.reset(new ScopedCurrentDir); }
    // Dropping the directory here means the old object is gone before init makes the next. Without
    // it, reset in init would construct the new object first and destroy the old one afterwards,
    // so the two lifetimes would overlap.
    void cleanup() { m_dir.reset(); }

    void constructed()
    {
        CSchStylesLibrary library;
        QCOMPARE(library.metaObject()->className(), "CSchStylesLibrary");
        QVERIFY(!library.parent());
        // readyFlag is set from construction and does not follow the loads; isLoaded is the flag
        // that tells whether a styles file was read.
        QVERIFY(library.readyFlag);
        QVERIFY(!library.isLoaded);
        QCOMPARE(library.translateFileName, QStringLiteral(":/res/OstrelConvert.xml"));
        QCOMPARE(library.styleCount, 0);
        QCOMPARE(library.translateCount, 0);
    }

    // The content is written under a chosen name, so the rows show that the name alone picks the
    // kind. The last row holds the same bytes as the first and still must not load.
    void fileKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("styles"); // -1: neither kind
        QTest::addRow("styles.sstl") << "styles.sstl" << "varno-styles-library.sstl" << 3;
        QTest::addRow("upper case SSTL") << "STYLES.SSTL" << "varno-styles-library.sstl" << 3;
        // The name holds both extensions and the content is the XSTL form. Four styles can come
        // out only if the XSTL test wins over the SSTL one.
        QTest::addRow("XSTL tested first") << "a.XSTL.SSTL" << "ostrel-styles-cyrillic.xstl" << 4;
        QTest::addRow("extension inside the path") << "styles.sstl.bak" << "varno-styles-library.sstl" << 3;
        QTest::addRow("lower-case xstl") << "b.xstl" << "ostrel-styles-cyrillic.xstl" << 4;
        QTest::addRow("neither") << "styles.xml" << "varno-styles-library.sstl" << -1;
    }
    void fileKinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, fixture);
        QFETCH(int, styles);
        QVERIFY(m_dir->write(name, fixtureBytes(fixture)));
        for (int stream = 0; stream < 2; ++stream) {
            CSchStylesLibrary library;
            load(&library, m_dir->filePath(name), stream);
            // A value of 3 marks the Varno content, which has one style nested in another: the DOM
            // road counts 3 and the stream road 3 + 1 = 4. The XSTL content gives 4 on both roads.
            if (styles >= 0) {
                QVERIFY(library.isLoaded);
                // The stream road reads the nested "Style" as a style of its own.
                QCOMPARE(library.styleCount, styles + (stream && styles == 3 ? 1 : 0));
                // The parsed document is released once the styles are filled, so a loaded library
                // does not keep the whole tree alive.
                QVERIFY(library.document.isNull());
                continue;
            }
            QVERIFY(!library.isLoaded);
            QCOMPARE(library.styleCount, 0);
            if (!stream) {
                // The parsed file stays, and fillLibrary fills from it.
                QVERIFY(!library.document.isNull());
                library.fillLibrary(2);
                // Three and not four, because this fill goes over the DOM and passes over the
                // nested style.
                QCOMPARE(library.styleCount, 3);
            }
        }
    }

    void varnoLibraryOnBothRoads()
    {
        // Both libraries ask for the system styles, which come ahead of those from the file: 2 + 3
        // names on the DOM road and 2 + 4 on the stream road.
        CSchStylesLibrary dom;
        dom.loadLibrary(fixturePath("varno-styles-library.sstl"), true);
        QCOMPARE(dom.getListOfStyleNames(), QStringList({"SystemStyle_ObjectBlinking", "SystemStyle_LineBlinking",
                                                         "Первый", "Второй", "Последний"}));
        CSchStylesLibrary stream;
        stream.loadLibrary_StreamReader(fixturePath("varno-styles-library.sstl"), true);
        QVERIFY(stream.isLoaded);
        QCOMPARE(stream.getListOfStyleNames(),
                 QStringList({"SystemStyle_ObjectBlinking", "SystemStyle_LineBlinking", "Первый", "Второй",
                              "Вложенный", "Последний"}));
        // The reader is a member and outlives the load, so no device may stay attached to it once
        // the load returns.
        QVERIFY(!stream.streamReader.device());
        // The nested style took the stream's "Второй" short; the DOM reads its outline.
        QCOMPARE(dom.getStyleByName("Второй")->styleBorder->templateType, 4);
        QCOMPARE(stream.getStyleByName("Второй")->styleBorder->templateType, 1);
        // After the nested style's end tag the outline belongs to no style the stream is reading.
        QCOMPARE(stream.getStyleByName("Вложенный")->styleBorder->templateType, 1);
        // The first and last styles lie outside the nesting, so here the two roads must agree on
        // every value compared.
        for (const CSchStylesLibrary* l : {&dom, &stream}) {
            const CSchStyle* first = l->getStyleByName("Первый");
            // The back pointer must name the library that holds the style, not just any library.
            QCOMPARE(first->library, l);
            QCOMPARE(first->blinkingInterval, 6);
            QCOMPARE(first->styleFigure->alignment, 45);
            QCOMPARE(first->styleFigure->shiftX, -2);
            QVERIFY(first->styleFigure->transparent);
            QCOMPARE(first->styleFigure->bkgColorBlinkingString, QStringLiteral("#ff00ff"));
            QCOMPARE(first->styleBorder->colorBlinkingString, QStringLiteral("transparent"));
            const CSchStyle* last = l->getStyleByName("Последний");
            QVERIFY(last->hasKA);
            int width = 0;
            // The first output is passed as null, and the call must still succeed and write the
            // width.
            QVERIFY(last->getBorderKA(nullptr, &width));
            QCOMPARE(width, 4);
        }
    }

    void systemStylesOnMissingFile_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addRow("dom") << false;
        QTest::addRow("stream") << true;
    }
    // The system styles do not depend on the file: with none to read, both roads still add the two
    // of them, yet isLoaded stays false. A non-zero styleCount is therefore no sign of a
    // successful load.
    void systemStylesOnMissingFile()
    {
        QFETCH(bool, stream);
        CSchStylesLibrary library;
        load(&library, m_dir->filePath("missing.sstl"), stream, true);
        QCOMPARE(library.styleCount, 2);
        QCOMPARE(library.getStyleByIndex(0)->name, QStringLiteral("SystemStyle_ObjectBlinking"));
        QCOMPARE(library.getStyleByIndex(1)->name, QStringLiteral("SystemStyle_LineBlinking"));
        QCOMPARE(library.getStyleByIndex(0)->library, &library);
        QVERIFY(!library.isLoaded);
        // loadSystemStyles appends without looking for styles already there, so a second call
        // takes the count from 2 to 4 and leaves two styles under each name.
        library.loadSystemStyles();
        QCOMPARE(library.styleCount, 4);
    }

    void isLoadedFollowsTheLoads()
    {
        // One library goes through the whole sequence, because each step depends on the state the
        // one before left behind. New steps must keep that order.
        CSchStylesLibrary library;
        const QString good = fixturePath("varno-styles-library.sstl");
        library.loadLibrary(good, false);
        QVERIFY(library.isLoaded);
        // A load that gets past the translation file drops the styles and with them isLoaded.
        library.loadLibrary(m_dir->filePath("missing.sstl"), false);
        QVERIFY(!library.isLoaded);
        QCOMPARE(library.styleCount, 0);
        library.loadLibrary_StreamReader(good, false);
        QVERIFY(library.isLoaded);
        // A load stopped by the translation file changes nothing.
        library.translateFileName = m_dir->filePath("no-translation.xml");
        // The translation file is read before the old styles are dropped, so this load stops with
        // nothing changed. The 4 styles are those of the stream load above, and the system styles
        // asked for here are not added either.
        library.loadLibrary(m_dir->filePath("missing.sstl"), true);
        QVERIFY(library.isLoaded);
        QCOMPARE(library.styleCount, 4);
        QCOMPARE(library.translateCount, 602);
        // initDefault brings back the constructor's state, including the built-in translation path
        // that this test replaced.
        library.initDefault();
        QCOMPARE(library.translateFileName, QStringLiteral(":/res/OstrelConvert.xml"));
        QVERIFY(!library.isLoaded);
        QCOMPARE(library.styleCount, 0);
        QCOMPARE(library.translateCount, 0);
    }

    void wrongRootsAndSections()
    {
        // The four files are well-formed but hold no style where it is looked for: a wrong root
        // for each kind, an XSTL file without its Styles section, and the right SSTL root in lower
        // case.
        QVERIFY(m_dir->write("root.sstl", "<Styles><Style name=\"x\"/></Styles>"));
        QVERIFY(m_dir->write("nostyles.xstl", "<StylesLibrary><Style Name=\"x\"/></StylesLibrary>"));
        QVERIFY(m_dir->write("root.xstl", "<Varno_StylesLibrary><Styles><Style Name=\"x\"/></Styles></Varno_StylesLibrary>"));
        QVERIFY(m_dir->write("case.sstl", "<varno_styleslibrary><Style name=\"x\"/></varno_styleslibrary>"));
        for (int stream = 0; stream < 2; ++stream) {
            for (const char* name : {"root.sstl", "nostyles.xstl", "root.xstl", "case.sstl"}) {
                CSchStylesLibrary library;
                load(&library, m_dir->filePath(name), stream, true);
                // isLoaded means that a file of a known kind was read, not that it held any
                // styles. Only the two system styles are in the list.
                QVERIFY2(library.isLoaded, name);
                QCOMPARE(library.styleCount, 2);
            }
        }
    }

    void lookups()
    {
        CSchStylesLibrary library;
        // Names are compared by exact case and the empty name is a valid one, so of the five calls
        // only the second "a" is refused, leaving a, b, the empty name and A at indexes 0 to 3.
        QVERIFY(library.addItem("a"));
        QVERIFY(library.addItem("b"));
        QVERIFY(!library.addItem("a"));
        QVERIFY(library.addItem(""));
        QVERIFY(library.addItem("A"));
        QCOMPARE(library.styleCount, 4);
        QVERIFY(!library.getStyleByIndex(-1));
        // Valid indexes run from 0 to styleCount - 1, so the count itself already gives null.
        QVERIFY(!library.getStyleByIndex(4));
        QCOMPARE(library.getIndexByName("A"), 3);
        QCOMPARE(library.getIndexByName("c"), -1);
        QVERIFY(!library.getStyleByName("c"));
        // A style made by addItem has no back pointer, unlike the ones a load creates. Code that
        // follows library from a style must allow for null.
        QVERIFY(!library.getStyleByIndex(0)->library);
        QCOMPARE(library.getStyleByIndex(0)->styleFigure->sizeWidth, 33);
        QVERIFY(!library.deleteItem("c"));
        QVERIFY(library.deleteItem(""));
        QCOMPARE(library.getListOfStyleNames(), QStringList({"a", "b", "A"}));
        // Two styles of one name: the first is found and deleted.
        library.styles.append(new CSchStyle(&library));
        library.styles.last()->name = "b";
        // styleCount is a field of its own and does not follow the list, so code that changes
        // styles directly has to set it again.
        library.styleCount = library.styles.size();
        // The value 99 marks the second "b" in the list a, b, A, b. After the deletion a look-up
        // by name finds 99, which proves that the one at index 1 went.
        library.getStyleByIndex(3)->blinkingInterval = 99;
        QCOMPARE(library.getIndexByName("b"), 1);
        QVERIFY(library.deleteItem("b"));
        QCOMPARE(library.getStyleByName("b")->blinkingInterval, 99);
        QCOMPARE(library.styleCount, 3);
        library.clear();
        QCOMPARE(library.styleCount, 0);
        QVERIFY(library.styles.isEmpty());
    }

    void translationList()
    {
        CSchStylesLibrary library;
        // The styles file is missing, yet the table is filled, because the translation is read
        // first.
        library.loadLibrary(m_dir->filePath("missing.sstl"), false);
        QCOMPARE(library.translateCount, 602);
        QCOMPARE(library.translates.size(), 602);
        QVERIFY(library.translateDocument.isNull());
        QCOMPARE(library.getTranslate("синий"), QStringLiteral("rgb(0,0,255)"));
        // Look-ups are case-sensitive, and a word without a pair comes back unchanged, so callers
        // cannot tell a missing translation from one that equals its word.
        QCOMPARE(library.getTranslate("Синий"), QStringLiteral("Синий"));
        QCOMPARE(library.getTranslate("нет"), QStringLiteral("no")); // first of two pairs
        QCOMPARE(library.getTranslate("no such word"), QStringLiteral("no such word"));
        library.loadLibrary_StreamReader(m_dir->filePath("missing.sstl"), false);
        QCOMPARE(library.translateCount, 602);
        QCOMPARE(library.getTranslate("прозрачный"), QStringLiteral("transparent"));
        // Pairs a host edits in place or appends are seen.
        library.translates.first()->nameVarno = QStringLiteral("edited");
        // The look-up must work from the pairs as they stand now. An index built at load time and
        // not refreshed would still give the old text here.
        QCOMPARE(library.getTranslate(library.translates.first()->nameOstrel), QStringLiteral("edited"));
        library.translates.append(new Styles_Translate_struct{QStringLiteral("новое"), QStringLiteral("new")});
        QCOMPARE(library.getTranslate("новое"), QStringLiteral("new"));

        QVERIFY(library.readOstrelVarnoTranslate(fixturePath("translation-without-translation.xml")));
        // The direct append made the list 603 pairs long without touching translateCount; after
        // this reading the count matches the list again.
        QCOMPARE(library.translateCount, 603);
        // A truncated file, an empty path and a directory all give false and leave the 603 pairs
        // alone.
        QVERIFY(!library.readOstrelVarnoTranslate(fixturePath("translation-truncated.xml")));
        QVERIFY(!library.readOstrelVarnoTranslate(QString()));
        QVERIFY(!library.readOstrelVarnoTranslate(m_dir->path()));
        QCOMPARE(library.translateCount, 603);
        QVERIFY(library.readOstrelVarnoTranslate(fixturePath("translation-other-root.xml")));
    }

    void translationFileForms()
    {
        CSchStylesLibrary library;
        // Only Attr elements directly under the first Translation count. The one inside Other and
        // the whole second section are skipped, which leaves x without a Varno name and v without
        // an Ostrel name. A missing attribute reads as empty and does not drop the pair.
        QVERIFY(m_dir->write("two.xml", "<any><Translation><Attr nameOstrel=\"x\"/><Other><Attr nameOstrel=\"in\"/></Other>"
                                        "<Attr nameVarno=\"v\" extra=\"1\"/></Translation>"
                                        "<Translation><Attr nameOstrel=\"z\" nameVarno=\"w\"/></Translation></any>"));
        QVERIFY(library.readOstrelVarnoTranslate(m_dir->filePath("two.xml")));
        QCOMPARE(library.translateCount, 2);
        QCOMPARE(library.translates.at(0)->nameOstrel, QStringLiteral("x"));
        QVERIFY(library.translates.at(0)->nameVarno.isEmpty());
        QVERIFY(library.translates.at(1)->nameOstrel.isEmpty());
        QCOMPARE(library.translates.at(1)->nameVarno, QStringLiteral("v"));
        QVERIFY(library.translateDocument.isNull());
        // Nothing is appended from a file that is not well-formed, wherever the fault lies.
        QVERIFY(m_dir->write("extra.xml", "<a><Translation><Attr nameOstrel=\"x\"/></Translation></a><b/>"));
        // The root is never closed, while a complete pair stands before the fault. A reader that
        // appended as it went would leave 3 pairs instead of 2, so the whole file has to be
        // checked before the first append.
        QVERIFY(m_dir->write("broken.xml", "<a><Translation><Attr nameOstrel=\"x\"/></Translation>"));
        QVERIFY(m_dir->write("bomb.xml", entityBomb()));
        QVERIFY(m_dir->write("many.xml", manyReferences()));
        for (const char* name : {"extra.xml", "broken.xml", "bomb.xml", "many.xml"})
            QVERIFY2(!library.readOstrelVarnoTranslate(m_dir->filePath(name)), name);
        QCOMPARE(library.translateCount, 2);
        // A second reading of the same table appends nothing it holds.
        library.readOstrelVarnoTranslate(library.translateFileName);
        library.readOstrelVarnoTranslate(library.translateFileName);
        // The two pairs from two.xml stay and the built-in table counts once, although it was read
        // twice.
        QCOMPARE(library.translateCount, 2 + 602);
        // A word held with another name is appended, sharing the word's text.
        QVERIFY(m_dir->write("one.xml", "<a><Translation><Attr nameOstrel=\"z\" nameVarno=\"w\"/></Translation></a>"));
        QVERIFY(m_dir->write("other.xml", "<a><Translation><Attr nameOstrel=\"z\" nameVarno=\"w\"/>"
                                          "<Attr nameOstrel=\"z\" nameVarno=\"w2\"/></Translation></a>"));
        QVERIFY(library.readOstrelVarnoTranslate(m_dir->filePath("one.xml")));
        // The pair z/w is already held from one.xml, so only z/w2 is new. The list grows from 604
        // to 605 and then to 606, which puts the two z pairs at indexes 604 and 605.
        QVERIFY(library.readOstrelVarnoTranslate(m_dir->filePath("other.xml")));
        QCOMPARE(library.translateCount, 2 + 602 + 2);
        QCOMPARE(library.translates.at(605)->nameVarno, QStringLiteral("w2"));
        // isSharedWith is true only when both strings use the same data block, so equal text in a
        // second copy would not pass.
        QVERIFY(library.translates.at(605)->nameOstrel.isSharedWith(library.translates.at(604)->nameOstrel));
        QCOMPARE(library.getTranslate("z"), QStringLiteral("w"));
    }

    // Each load reads the built-in table again; the list keeps one load's
    // size and answers every look-up as after one load.
    void repeatedLoadsKeepOneTable()
    {
        CSchStylesLibrary once;
        once.loadLibrary(fixturePath("varno-styles-library.sstl"), false);
        CSchStylesLibrary thrice;
        for (int i = 0; i < 3; ++i) {
            // The middle load takes the stream road and adds system styles, so the table has to
            // stay whole across a change of road as well as across repeats.
            if (i == 1)
                thrice.loadLibrary_StreamReader(fixturePath("varno-styles-library.sstl"), true);
            else
                thrice.loadLibrary(fixturePath("varno-styles-library.sstl"), false);
        }
        QCOMPARE(once.translateCount, 602);
        QCOMPARE(thrice.translateCount, once.translateCount);
        QCOMPARE(thrice.translates.size(), once.translates.size());
        // The size comparison above returns from the test on failure, so indexing both lists by i
        // stays in range.
        for (int i = 0; i < once.translates.size(); ++i) {
            QCOMPARE(thrice.translates.at(i)->nameOstrel, once.translates.at(i)->nameOstrel);
            QCOMPARE(thrice.translates.at(i)->nameVarno, once.translates.at(i)->nameVarno);
            const QString& word = once.translates.at(i)->nameOstrel;
            QCOMPARE(thrice.getTranslate(word), once.getTranslate(word));
            // Upper-case forms try the case-sensitive path as well. The answer matters less than
            // that both libraries give the same one, whether or not the form is in the table.
            QCOMPARE(thrice.getTranslate(word.toUpper()), once.getTranslate(word.toUpper()));
        }
    }

    // Bad files give a clear result on both roads, in bounded time.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("domLoaded");
        QTest::addColumn<int>("domStyles");
        QTest::addColumn<bool>("streamLoaded");
        QTest::addColumn<int>("streamStyles");
        QTest::addRow("empty") << QByteArray() << false << 0 << false << 0;
        // The roads fail differently. The DOM needs the whole document before it fills anything,
        // so a broken file gives 0 styles. The stream keeps the styles it met before the error and
        // leaves isLoaded false.
        QTest::addRow("truncated") << fixtureBytes("varno-styles-truncated.sstl") << false << 0 << false << 2;
        // The stream counts "a" and the unnamed style, whose start tag was already read when the
        // wrong end tag stops it, hence 2.
        QTest::addRow("malformed") << QByteArray("<Varno_StylesLibrary><Style name=\"a\"/><Style></Line></Varno_StylesLibrary>")
                                   << false << 0 << false << 2;
        QTest::addRow("text only") << QByteArray("just words") << false << 0 << false << 0;
        QTest::addRow("garbage") << fixtureBytes("binary-garbage.bin") << false << 0 << false << 0;
        // The stream stops at the root's end tag and does not reach the extra element, so it
        // reports success where the DOM refuses the file.
        QTest::addRow("extra root after the end") << QByteArray("<Varno_StylesLibrary><Style/></Varno_StylesLibrary><x/>")
                                                  << false << 0 << true << 1;
        QTest::addRow("nested beyond the limit") << nested(300) << false << 0 << true << 2;
        QTest::addRow("nested deep, stream walks it") << nested(100000) << false << 0 << true << 2;
        QTest::addRow("entity bomb") << entityBomb() << false << 0 << false << 0;
        // Although "ok" stands before the costly name, the stream must end with no style at all,
        // unlike the truncated row, where the earlier styles stay.
        QTest::addRow("entity referred to too often") << manyReferences() << false << 0 << false << 0;
        QTest::addRow("invalid UTF-8") << QByteArray("<Varno_StylesLibrary><Style name=\"\xff\xfe\"/></Varno_StylesLibrary>")
                                       << true << 1 << false << 0; // the DOM decodes with replacement characters
        // The row mixes values at both ends of the 32-bit int range, one beyond it and some that
        // are not plain integers. None of them may stop a style from being read, drawn or saved.
        QTest::addRow("huge and odd numbers")
            << QByteArray("<Varno_StylesLibrary><Style name=\"n\" blinkingInterval=\"99999999999\" blinkingScale=\"2147483647\""
                          " scaleBlinkingStatus=\"1e9\"><Border template=\"Solid\" width=\"-2147483648\" blinking=\"nan\"/>"
                          "<Figure template=\"Circle\" sizeAbsolute=\"-1\" sizeWidth=\"2147483647\" shift=\"-2147483648\"/>"
                          "</Style></Varno_StylesLibrary>")
            << true << 1 << true << 1;
    }
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, domLoaded);
        QFETCH(int, domStyles);
        QFETCH(bool, streamLoaded);
        QFETCH(int, streamStyles);
        QVERIFY(m_dir->write("bad.sstl", bytes));
        // The time covers both loads together. It is checked only after they return, so it catches
        // slow loads but cannot interrupt one that hangs.
        QElapsedTimer timer;
        timer.start();
        CSchStylesLibrary dom;
        dom.loadLibrary(m_dir->filePath("bad.sstl"), false);
        QCOMPARE(dom.isLoaded, domLoaded);
        QCOMPARE(dom.styleCount, domStyles);
        CSchStylesLibrary stream;
        stream.loadLibrary_StreamReader(m_dir->filePath("bad.sstl"), false);
        QCOMPARE(stream.isLoaded, streamLoaded);
        QCOMPARE(stream.styleCount, streamStyles);
        QVERIFY(!stream.streamReader.device());
        QVERIFY(timer.elapsed() < 20000);
        // Whatever was read draws and saves.
        QImage image(16, 16, QImage::Format_ARGB32);
        QPainter painter(&image);
        // The pixels are not compared; the loop only asks that styles read from a broken file can
        // be drawn. It does nothing in rows where the stream kept no style.
        for (CSchStyle* s : stream.styles) {
            s->setStaticBlinking(2);
            s->draw(&painter, QRect(0, 0, 16, 16), 0);
        }
        // Saving is tried in every row, including those with no styles, and must still produce a
        // file.
        stream.saveLibrary(m_dir->filePath("out.sstl"));
        QVERIFY(QFile::exists(m_dir->filePath("out.sstl")));
    }

    void hugeNumbersReadUnclamped()
    {
        QVERIFY(m_dir->write("n.sstl", "<Varno_StylesLibrary><Style name=\"n\" blinkingScale=\"2147483647\" scaleBlinkingStatus=\"1\">"
                                       "<Border template=\"Solid\" width=\"-2147483648\"/></Style></Varno_StylesLibrary>"));
        CSchStylesLibrary library;
        library.loadLibrary(m_dir->filePath("n.sstl"), false);
        const CSchStyle* s = library.getStyleByIndex(0);
        QVERIFY(s);
        QCOMPARE(s->blinkingScale_Int, 2147483647);
        // The LL suffix is needed because 2147483648 does not fit an int and the minus sign is
        // applied only afterwards.
        QCOMPARE(s->styleBorder->width, int(-2147483648LL));
        library.saveLibrary(m_dir->filePath("n2.sstl"));
        CSchStylesLibrary back;
        // The file was read by the DOM road, saved, and is now read by the stream road, so one
        // round trip checks that both roads and the writer keep the extreme values.
        back.loadLibrary_StreamReader(m_dir->filePath("n2.sstl"), false);
        QCOMPARE(back.getStyleByIndex(0)->styleBorder->width, int(-2147483648LL));
        QCOMPARE(back.getStyleByIndex(0)->blinkingScale_Int, 2147483647);
    }

    void saveForm()
    {
        CSchStylesLibrary library;
        const QString path = m_dir->filePath("empty.sstl");
        library.saveLibrary(path);
        const QByteArray bytes = readAll(path);
        // The exact bytes matter: four leading spaces even at the root, no XML declaration and one
        // newline at the end.
        QCOMPARE(bytes, QByteArray("    <Varno_StylesLibrary version=\"0.1\"/>\n"));
        QDomDocument doc;
        QDomElement root = doc.createElement("Varno_StylesLibrary");
        root.setAttribute("version", "0.1");
        doc.appendChild(root);
        // The same element built by hand must give the same text, which ties the saved file to
        // domElementToString and shows that saving adds nothing around it.
        QCOMPARE(QString::fromUtf8(bytes), CSchStylesLibrary::domElementToString(root));
        QVERIFY(library.saveDocument.isNull());

        // Attributes in writing order; Cyrillic names as UTF-8; the root one level deep.
        library.loadLibrary(fixturePath("varno-styles-library.sstl"), false);
        // This saves over the file written for the empty library, so the checks below also show
        // that an existing file is replaced.
        library.saveLibrary(path);
        const QString text = QString::fromUtf8(readAll(path));
        QVERIFY(text.startsWith("    <Varno_StylesLibrary version=\"0.1\">\n        <Style name=\"Первый\" "
                                "blinkingInterval=\"6\" lineColorBlinkingStatus=\"1\">\n"));
        QVERIFY(text.contains("<Border template=\"Dash\" colorStatic=\"#0000ff\" blinking=\"1\" "
                              "colorBlinking=\"transparent\" width=\"3\"/>"));
        QVERIFY(text.contains("<Figure template=\"Triangle\" alignment=\"RightBottom\" blinking=\"2\" sizeAbsolute=\"-1\" "
                              "sizeWidth=\"12\" shift=\"2\">\n"
                              "                <Background transparent=\"1\" colorStatic=\"#00ff00\" colorBlinking=\"#ff00ff\"/>\n"
                              "                <Border colorStatic=\"#ff0000\" colorBlinking=\"#00ffff\" width=\"2\"/>\n"));
        QVERIFY(!text.contains("<?xml"));
    }

    void failedSaveKeepsTheOldFile()
    {
        CSchStylesLibrary library;
        // The three paths fail for different reasons: a missing parent directory, no name at all,
        // and a directory in place of a file.
        QVERIFY(!library.saveDomDocument("text", m_dir->filePath("no-such-dir/file.sstl")));
        QVERIFY(!library.saveDomDocument("text", QString()));
        QVERIFY(!library.saveDomDocument("text", m_dir->path()));
        QVERIFY(library.saveDomDocument(QStringLiteral("Ж"), m_dir->filePath("ok.sstl")));
        // These two bytes are the UTF-8 form of the letter, so the text is written without a byte
        // order mark and without an added newline.
        QCOMPARE(readAll(m_dir->filePath("ok.sstl")), QByteArray("\xd0\x96"));
        // Saving into a path the writer cannot replace leaves what stands there.
        QVERIFY(QDir(m_dir->path()).mkdir("taken.sstl"));
        // The file inside keeps the directory from being empty, so a writer cannot simply remove
        // it and take its place.
        QVERIFY(m_dir->write("taken.sstl/inner", "keep"));
        library.addItem("x");
        library.saveLibrary(m_dir->filePath("taken.sstl"));
        QCOMPARE(m_dir->read("taken.sstl/inner"), QByteArray("keep"));
    }

    void sameBytesInTwoProcesses()
    {
        const QString mine = m_dir->filePath("mine.sstl");
        const QString theirs = m_dir->filePath("theirs.sstl");
        writeLibrary(mine);
        for (int run = 0; run < 2; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // QDom keeps attributes in a hash whose order can depend on the per-process seed.
            // Removing the variable stops the child from inheriting a fixed seed, which could hide
            // an order that changes from run to run.
            env.remove("QT_HASH_SEED");
            env.insert(kChildEnv, theirs);
            child.setProcessEnvironment(env);
            child.setWorkingDirectory(m_dir->path());
            // A test function named on the command line makes Qt Test run only that one, so the
            // child does not start children of its own.
            child.start(QCoreApplication::applicationFilePath(), {"writeForParent"});
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitCode(), 0);
            QCOMPARE(readAll(theirs), readAll(mine));
        }
        // Two empty results would compare equal above, so the size check makes sure that a real
        // library was compared.
        QVERIFY(readAll(mine).size() > 1000);
    }

    // Runs only as the child of sameBytesInTwoProcesses.
    void writeForParent()
    {
        // In an ordinary run the variable is not set and the test skips itself, so it never writes
        // to an unintended path.
        const QString out = qEnvironmentVariable(kChildEnv);
        if (out.isEmpty())
            QSKIP("runs as a child process only");
        writeLibrary(out);
        QVERIFY(QFile::exists(out));
    }

private:
    // Parent and child both build their file through this function, so any difference in bytes
    // comes from the process and not from the input. It joins styles of both file kinds to cover
    // more of the writer.
    static void writeLibrary(const QString& path)
    {
        CSchStylesLibrary library;
        library.loadLibrary(fixturePath("ostrel-styles-cyrillic.xstl"), true);
        CSchStylesLibrary varno;
        // Loaded without system styles, because the first library already has them and they would
        // be saved twice.
        varno.loadLibrary(fixturePath("varno-styles-library.sstl"), false);
        for (CSchStyle* s : varno.styles) {
            library.styles.append(s);
            // The style has moved, so its back pointer must follow; otherwise it would point to
            // varno, which is destroyed when this function returns.
            s->library = &library;
        }
        // Emptying the source list leaves each style in one list only. Without this, both
        // libraries would hold the same pointers when they go out of scope.
        varno.styles.clear();
        varno.styleCount = 0;
        library.styleCount = library.styles.size();
        library.saveLibrary(path);
    }

    std::unique_ptr<ScopedCurrentDir> m_dir;
};

// The macro supplies main and the application object that applicationFilePath relies on. The moc
// include after it is needed because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TestStylesLibrary)
#include "tst_styleslibrary.moc"
