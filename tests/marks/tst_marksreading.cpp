/*
 * Checks what CSchMarksLibrary makes of marks files on disk, good and bad, through its two reading
 * routes. loadLibrary does everything in one call: it parses, merges groups by key, sets loaded
 * and lets the document go. The other route calls readFile first, which keeps the parsed document,
 * and then a filler that works on it; after fillMarksFromFile the loaded flag is still false.
 * Files come from fixtures or are written on the spot by the small builders at the top. Results
 * are compared as text from describeMark and describeLibrary, where the word loaded appears when
 * that flag is set.
 */
#include "cschmarkslibrary.h"
#include "markstestutil.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QFile>
#include <QtTest>

#include <unistd.h>

namespace {

// What a text mark looks like when MarkText carries nothing but its text: number -1, size 16,
// opaque white behind opaque black. The two colours come from reading that child, since marks
// without it keep invalid colours.
const QString kTextOnlyDefaults =
    QStringLiteral("caption 'c' type 'text' number '' -1 | image '' 0 | text 'x' '' '' 16 | back #ffffffff font #ff000000");

// Puts the given XML unescaped into one group with key g and name n; the tests then find their
// mark by that name.
QByteArray wrapGroup(const QByteArray& marks)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Varno_MarksLibrary>\n<MarkGroup guid=\"g\" name=\"n\">\n" + marks
        + "\n</MarkGroup>\n</Varno_MarksLibrary>\n";
}

// levels counts the elements below the root, so the whole tree is levels + 1 deep:
// deeplyNested(256) nests 257 elements.
QByteArray deeplyNested(int levels, const QByteArray& root = "Varno_MarksLibrary")
{
    QByteArray bytes = "<" + root + ">";
    bytes += QByteArray("<a>").repeated(levels);
    bytes += QByteArray("</a>").repeated(levels);
    return bytes + "</" + root + ">";
}

// One entity of 3,000 characters referred to many times: each reference is
// small enough for Qt's own cap, all of them together are not.
QByteArray entityReferredToOften(int references)
{
    // The three entities multiply: a is 30 characters, b ten times that, c ten times b, so 30 * 10
    // * 10 = 3,000. Two references to c make 6,000 characters; 6,000 references make 18,000,000
    // from a file of under 20,000 bytes.
    QByteArray bytes = "<!DOCTYPE Varno_MarksLibrary [<!ENTITY a \"" + QByteArray(30, 'a') + "\">"
                       "<!ENTITY b \"" + QByteArray("&a;").repeated(10) + "\">"
                       "<!ENTITY c \"" + QByteArray("&b;").repeated(10) + "\">]>";
    return bytes + "<Varno_MarksLibrary><MarkGroup guid=\"" + QByteArray("&c;").repeated(references)
        + "\" name=\"n\"/></Varno_MarksLibrary>";
}

} // namespace

class TestMarksReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    // Each row is the content of one group; the mark at `index` is compared.
    void defaultsAndNumbers_data()
    {
        QTest::addColumn<QByteArray>("marks");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");

        const QByteArray textOnly = "<Mark caption=\"c\" type=\"text\"><MarkText text=\"x\"/></Mark>";
        auto textWith = [](const QByteArray& attrs) {
            return QByteArray("<Mark caption=\"c\" type=\"text\"><MarkText text=\"x\" ") + attrs + "/></Mark>";
        };
        auto withColors = [](const QString& back, const QString& font) {
            return QStringLiteral("caption 'c' type 'text' number '' -1 | image '' 0 | text 'x' '' '' 16 | back %1 font %2")
                .arg(back, font);
        };
        const QString pictureDefaults =
            QStringLiteral("caption 'p' type 'imageFile' number '' -1 | image 'a.png' 3 | text '' '' '' 16 | back invalid font invalid");

        QTest::addRow("text only") << textOnly << 0 << kTextOnlyDefaults;
        // Colours are decimal numbers with red in the high byte and blue in the low one: 255 is
        // 0x0000ff, blue, and 65280 is 0x00ff00, green. Alpha comes out as ff.
        QTest::addRow("every text attribute")
            << textWith("FontStyle=\"Italic\" FontName=\"Arial\" FontSize=\"9\" BackColor=\"255\" FontColor=\"65280\"") << 0
            << QStringLiteral("caption 'c' type 'text' number '' -1 | image '' 0 | text 'x' 'Italic' 'Arial' 9 | back #ff0000ff font #ff00ff00");
        QTest::addRow("empty font size") << textWith("FontSize=\"\"") << 0 << kTextOnlyDefaults;
        // An empty FontSize counts as missing and leaves 16, but one that is present and not a
        // whole number gives 0: 12pt is not read as 12.
        QTest::addRow("font size not a number")
            << textWith("FontSize=\"12pt\"") << 0
            << QStringLiteral("caption 'c' type 'text' number '' -1 | image '' 0 | text 'x' '' '' 0 | back #ffffffff font #ff000000");
        QTest::addRow("empty colours") << textWith("BackColor=\"\" FontColor=\"\"") << 0 << kTextOnlyDefaults;
        QTest::addRow("red in bits 16 to 23") << textWith("BackColor=\"16711680\"") << 0
                                              << withColors("#ffff0000", "#ff000000");
        QTest::addRow("all 32 bits set") << textWith("FontColor=\"4294967295\"") << 0
                                         << withColors("#ffffffff", "#ffffffff");
        QTest::addRow("256 is green 1") << textWith("FontColor=\"256\"") << 0 << withColors("#ffffffff", "#ff000100");
        QTest::addRow("top byte ignored") << textWith("BackColor=\"4278190335\"") << 0
                                          << withColors("#ff0000ff", "#ff000000");
        // 4294967296 is 2^32 and the other is 2^64 - 1. Both are out of range and become black;
        // keeping just the low 32 bits would turn the second one white.
        QTest::addRow("colour beyond 32 bits") << textWith("BackColor=\"4294967296\" FontColor=\"18446744073709551615\"")
                                               << 0 << withColors("#ff000000", "#ff000000");
        QTest::addRow("negative colour") << textWith("BackColor=\"-1\"") << 0 << withColors("#ff000000", "#ff000000");
        // Text that is no decimal number also ends as black, not as the white default for a
        // missing BackColor. 0xff fails too, since a hexadecimal prefix is not understood; read as
        // hex it would be blue.
        QTest::addRow("colour not a number") << textWith("BackColor=\"red\" FontColor=\"0xff\"") << 0
                                             << withColors("#ff000000", "#ff000000");

        auto numbered = [](const QByteArray& number) {
            return "<Mark caption=\"c\" type=\"text\" number=\"" + number + "\"><MarkText text=\"x\"/></Mark>";
        };
        auto numberDesc = [](const QString& text, int value) {
            return QStringLiteral("caption 'c' type 'text' number '%1' %2 | image '' 0 | text 'x' '' '' 16 | back #ffffffff font #ff000000")
                .arg(text)
                .arg(value);
        };
        // An empty number is like a missing one and gives -1. The texts below that do not convert
        // give 0 instead, and numberText keeps them as written.
        QTest::addRow("empty number") << numbered("") << 0 << numberDesc("", -1);
        QTest::addRow("number") << numbered("42") << 0 << numberDesc("42", 42);
        QTest::addRow("negative number") << numbered("-3") << 0 << numberDesc("-3", -3);
        QTest::addRow("number not decimal") << numbered("x7") << 0 << numberDesc("x7", 0);
        QTest::addRow("hexadecimal number") << numbered("0x10") << 0 << numberDesc("0x10", 0);
        // 2147483648 is one more than the largest 32-bit int. It becomes 0 and does not wrap round
        // to -2147483648.
        QTest::addRow("number beyond int") << numbered("2147483648") << 0 << numberDesc("2147483648", 0);
        QTest::addRow("fractional number") << numbered("1.5") << 0 << numberDesc("1.5", 0);

        const QByteArray picture = "<Mark caption=\"p\" type=\"imageFile\"><MarkImageFile FileName=\"a.png\" Scale=\"3\"/></Mark>";
        QTest::addRow("picture") << picture << 0 << pictureDefaults;
        // An empty Scale gives 0, the same as 2.5 in the next row does; an empty FontSize, by
        // contrast, gives its default of 16.
        QTest::addRow("empty scale")
            << QByteArray("<Mark caption=\"p\" type=\"imageFile\"><MarkImageFile FileName=\"a.png\" Scale=\"\"/></Mark>") << 0
            << QStringLiteral("caption 'p' type 'imageFile' number '' -1 | image 'a.png' 0 | text '' '' '' 16 | back invalid font invalid");
        QTest::addRow("scale not an integer")
            << QByteArray("<Mark caption=\"p\" type=\"imageFile\"><MarkImageFile FileName=\"a.png\" Scale=\"2.5\"/></Mark>") << 0
            << QStringLiteral("caption 'p' type 'imageFile' number '' -1 | image 'a.png' 0 | text '' '' '' 16 | back invalid font invalid");
        // Two marks in one group, with the second compared. Size 30, Arial and the colours of the
        // first must not carry over, so each mark has to start from fresh defaults.
        QTest::addRow("picture after a text mark")
            << textWith("FontName=\"Arial\" FontSize=\"30\" BackColor=\"1\" FontColor=\"2\"") + picture << 1 << pictureDefaults;
        QTest::addRow("text after a picture mark") << picture + textOnly << 1 << kTextOnlyDefaults;
        QTest::addRow("only the first text child")
            << QByteArray("<Mark caption=\"c\" type=\"text\"><MarkText text=\"x\"/><MarkText text=\"y\" FontSize=\"5\"/></Mark>") << 0
            << kTextOnlyDefaults;
        QTest::addRow("only the first picture child")
            << QByteArray("<Mark caption=\"p\" type=\"imageFile\"><MarkImageFile FileName=\"a.png\" Scale=\"3\"/><MarkImageFile FileName=\"b.png\"/></Mark>")
            << 0 << pictureDefaults;
        // The child is found by name among the mark's direct children, not by being first. One
        // level further down, as in the next row, it is not found and the text and colours stay
        // unset.
        QTest::addRow("child after another element")
            << QByteArray("<Mark caption=\"c\" type=\"text\"><Other text=\"no\"/><MarkText text=\"x\"/></Mark>") << 0
            << kTextOnlyDefaults;
        QTest::addRow("child wrapped one level down")
            << QByteArray("<Mark caption=\"c\" type=\"text\"><Wrap><MarkText text=\"x\"/></Wrap></Mark>") << 0
            << QStringLiteral("caption 'c' type 'text' number '' -1 | image '' 0 | text '' '' '' 16 | back invalid font invalid");
        QTest::addRow("text mark without its child")
            << QByteArray("<Mark caption=\"c\" type=\"text\"/>") << 0
            << QStringLiteral("caption 'c' type 'text' number '' -1 | image '' 0 | text '' '' '' 16 | back invalid font invalid");
        QTest::addRow("picture mark without its child")
            << QByteArray("<Mark caption=\"p\" type=\"imageFile\"><MarkText text=\"x\"/></Mark>") << 0
            << QStringLiteral("caption 'p' type 'imageFile' number '' -1 | image '' 0 | text '' '' '' 16 | back invalid font invalid");
        // Types are compared with case: Text is stored as given but matches neither kind, so both
        // children are skipped.
        QTest::addRow("type of another case")
            << QByteArray("<Mark caption=\"c\" type=\"Text\"><MarkText text=\"x\"/><MarkImageFile FileName=\"a.png\"/></Mark>") << 0
            << QStringLiteral("caption 'c' type 'Text' number '' -1 | image '' 0 | text '' '' '' 16 | back invalid font invalid");
        QTest::addRow("no attributes") << QByteArray("<Mark/>") << 0
                                       << QStringLiteral("caption '' type '' number '' -1 | image '' 0 | text '' '' '' 16 | back invalid font invalid");
        QTest::addRow("escaped and Cyrillic text")
            << QByteArray("<Mark caption=\"&lt;Метка&gt; &amp; &#x416;\" type=\"text\"><MarkText text=\"x\"/></Mark>") << 0
            << QStringLiteral("caption '<Метка> & Ж' type 'text' number '' -1 | image '' 0 | text 'x' '' '' 16 | back #ffffffff font #ff000000");
    }
    void defaultsAndNumbers()
    {
        QFETCH(QByteArray, marks);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QVERIFY(m_dir.write(QStringLiteral("row.sstl"), wrapGroup(marks)));

        CSchMarksLibrary library;
        library.loadLibrary(m_dir.filePath(QStringLiteral("row.sstl")));
        QVERIFY(library.loaded);
        QCOMPARE(library.groupCount, 1);
        QCOMPARE(describeMark(library.getMarkByIndex(QStringLiteral("n"), index)), expected);

        // The second reading makes the same marks.
        CSchMarksLibrary second;
        QVERIFY(second.readFile(m_dir.filePath(QStringLiteral("row.sstl"))));
        second.fillMarksFromFile();
        QCOMPARE(describeMark(second.getMarkByIndex(QStringLiteral("n"), index)), expected);
    }

    void readMarksOfBothKinds()
    {
        CSchMarksLibrary library;
        library.loadLibrary(fixturePath(QStringLiteral("marks-text-and-pictures.sstl")));
        QVERIFY(library.loaded);
        QVERIFY(library.document.isNull());

        const Mark_struct* grounded = library.getMarkByCaption(QStringLiteral("Заземлено"));
        QCOMPARE(describeMark(grounded),
                 QStringLiteral("caption 'Заземлено' type 'text' number '1' 1 | image '' 0 | "
                                "text 'Заземлено' 'Bold' 'Times New Roman' 12 | back #ffff0000 font #ffff00ff"));
        // loadLibrary records the key of the owning group in the mark; bothFillersOnOneFile shows
        // that fillMarksFromFile leaves this field empty.
        QCOMPARE(grounded->groupKeyLink, QStringLiteral("{A1}"));
        // Host fields keep their defaults.
        QCOMPARE(grounded->hostValue, qint64(0));
        QVERIFY(grounded->visible);
        QCOMPARE(grounded->hostDouble1, 0.0);
        QCOMPARE(grounded->hostInt2, 0);
        QVERIFY(grounded->hostText1.isEmpty());

        QCOMPARE(describeMark(library.getMarkByCaption(QStringLiteral("Флаг"))),
                 QStringLiteral("caption 'Флаг' type 'imageFile' number '2' 2 | image 'флажок.png' 150 | "
                                "text '' '' '' 16 | back invalid font invalid"));
        QCOMPARE(describeColor(library.getMarkByCaption(QStringLiteral("Ремонт"))->fontColor), QStringLiteral("#ffffffff"));
        QCOMPARE(library.getMarkByCaption(QStringLiteral("Ремонт"))->numberValue, 0);
    }

    // loadLibrary merges groups by key and keeps the first name; the second
    // reading makes one group per element.
    void bothFillersOnOneFile()
    {
        const QString path = fixturePath(QStringLiteral("marks-text-and-pictures.sstl"));
        CSchMarksLibrary merged;
        merged.loadLibrary(path);
        // The file holds four group elements, two of them with key {A1}. Merging gives 2 + 1 = 3
        // marks under the first name. {B2} and {C3} share a name but have different keys, so they
        // stay apart.
        QCOMPARE(describeLibrary(merged),
                 QStringLiteral("3 groups loaded | {A1} Предупреждающие 3 [Заземлено,Флаг,Люди]; "
                                "{B2} Плакаты 0 []; {C3} Плакаты 1 [Ремонт]"));
        QCOMPARE(merged.getListOfGroups(),
                 QStringList({QStringLiteral("Предупреждающие"), QStringLiteral("Плакаты"), QStringLiteral("Плакаты")}));

        CSchMarksLibrary separate;
        QVERIFY(separate.readFile(path));
        separate.fillMarksFromFile();
        // Here the second {A1} element becomes a fourth group with its own name, and the word
        // loaded is missing because fillMarksFromFile does not set the flag.
        QCOMPARE(describeLibrary(separate),
                 QStringLiteral("4 groups | {A1} Предупреждающие 2 [Заземлено,Флаг]; {B2} Плакаты 0 []; "
                                "{C3} Плакаты 1 [Ремонт]; {A1} Второе имя 1 [Люди]"));
        for (const Mark_Group_vector_struct* group : separate.groups) {
            for (const Mark_struct* mark : group->marks)
                QVERIFY(mark->groupKeyLink.isEmpty());
        }
        // Both fillers on one parsed document add up.
        separate.fillMarksFromFileTestDB();
        // fillMarksFromFileTestDB merges by key, so the three {A1} marks of the file go to the
        // first group with that key: 2 + 3 = 5. The later {A1} group keeps its single mark. The
        // document from readFile is still there after the first filler, which is why no new parse
        // is needed.
        QCOMPARE(separate.groupCount, 4);
        QCOMPARE(separate.groups.at(0)->markCount, 5);
        QCOMPARE(separate.groups.at(3)->markCount, 1);
    }

    void loadsAddUp()
    {
        CSchMarksLibrary library;
        library.loadLibrary(fixturePath(QStringLiteral("marks-text-and-pictures.sstl")));
        library.loadLibrary(fixturePath(QStringLiteral("marks-text-and-pictures.sstl")));
        // Groups merge on the second load, but marks are not compared with those present: {A1}
        // goes from 3 to 6, and {B2} stays empty.
        QCOMPARE(describeLibrary(library),
                 QStringLiteral("3 groups loaded | {A1} Предупреждающие 6 [Заземлено,Флаг,Люди,Заземлено,Флаг,Люди]; "
                                "{B2} Плакаты 0 []; {C3} Плакаты 2 [Ремонт,Ремонт]"));

        library.loadLibrary(fixturePath(QStringLiteral("marks-second-file.sstl")));
        // The second file brings {A1} under another name and a new {E5}: three groups become four,
        // the existing name stays, and the new mark goes behind the six.
        QCOMPARE(library.groupCount, 4);
        QCOMPARE(library.groups.at(0)->name, QStringLiteral("Предупреждающие"));
        QCOMPARE(library.groups.at(0)->marks.last()->caption, QStringLiteral("Из второго файла"));
        QCOMPARE(library.groups.at(3)->guid, QStringLiteral("{E5}"));

        // A reload after clear() replaces.
        library.clear();
        QVERIFY(!library.loaded);
        library.loadLibrary(fixturePath(QStringLiteral("marks-second-file.sstl")));
        QCOMPARE(describeLibrary(library),
                 QStringLiteral("2 groups loaded | {A1} Переименовано 1 [Из второго файла]; {E5} Новая 1 [Новая метка]"));
    }

    // A key held by several groups (the second reading allows it): marks go
    // to the first of them, also when a load looks keys up through its index.
    void firstGroupOfAKeyWins()
    {
        CSchMarksLibrary library;
        QVERIFY(library.readFile(fixturePath(QStringLiteral("marks-text-and-pictures.sstl"))));
        library.fillMarksFromFile();
        // The fixture leaves {A1} at positions 0 and 3, with two marks and one. This load adds one
        // mark to {A1} and a group {E5}, giving five groups and counts of 3 and 1. An index that
        // let later groups overwrite earlier ones would put the mark in group 3.
        library.loadLibrary(fixturePath(QStringLiteral("marks-second-file.sstl")));
        QCOMPARE(library.groupCount, 5);
        QCOMPARE(library.groups.at(0)->markCount, 3);
        QCOMPARE(library.groups.at(3)->markCount, 1);
        QCOMPARE(library.getGroupByKeyLink(QStringLiteral("{A1}")), library.groups.at(0));
    }

    void windows1251()
    {
        CSchMarksLibrary library;
        library.loadLibrary(fixturePath(QStringLiteral("marks-windows-1251.sstl")));
        QCOMPARE(describeLibrary(library), QStringLiteral("1 groups loaded | {D4} Оперативные 1 [Не включать]"));
        QCOMPARE(library.getMarkByCaption(QStringLiteral("Не включать"))->text, QStringLiteral("Не включать! Работают люди"));
        QCOMPARE(library.getMarkByIndex(QStringLiteral("Оперативные"), 0)->fontName, QStringLiteral("Курсив"));

        // Without a declaration the file is UTF-8.
        QVERIFY(m_dir.write(QStringLiteral("undeclared.sstl"),
                            QStringLiteral("<Varno_MarksLibrary><MarkGroup guid=\"{D4}\" name=\"Оперативные\"/>"
                                           "<MarkGroup guid=\"{D5}\" name=\"Ещё\"/></Varno_MarksLibrary>").toUtf8()));
        library.loadLibrary(m_dir.filePath(QStringLiteral("undeclared.sstl")));
        // Nothing was cleared in between: {D4} merges into the group loaded before and {D5} is
        // added, so the list has two names and not three.
        QCOMPARE(library.getListOfGroups(), QStringList({QStringLiteral("Оперативные"), QStringLiteral("Ещё")}));
    }

    void emptyPathReadsFileName()
    {
        ScopedCurrentDir cwd;
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("marks-windows-1251.sstl")), cwd.filePath(QStringLiteral("marks.sstl"))));
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("marks-second-file.sstl")), cwd.filePath(QStringLiteral("other.sstl"))));
        CSchMarksLibrary library;
        library.loadLibrary(QString());
        QCOMPARE(library.getListOfGroups(), QStringList({QStringLiteral("Оперативные")}));
        library.clear();
        library.fileName = QStringLiteral("other.sstl");
        library.loadLibrary(QString());
        QCOMPARE(library.getListOfGroups(), QStringList({QStringLiteral("Переименовано"), QStringLiteral("Новая")}));
    }

    // A root of another name, case included, reads nothing but counts as loaded.
    void wrongRoot()
    {
        CSchMarksLibrary library;
        library.loadLibrary(fixturePath(QStringLiteral("marks-wrong-root-case.sstl")));
        QCOMPARE(describeLibrary(library), QStringLiteral("0 groups loaded | "));

        library.clear();
        library.loadLibrary(fixturePath(QStringLiteral("marks-second-file.sstl")));
        const QString before = describeLibrary(library);
        // readFile succeeds here because the XML is well-formed; the root name matters to the
        // readers that follow, which find nothing to take. All three are run, and groups and marks
        // stay as they were.
        QVERIFY(library.readFile(fixturePath(QStringLiteral("marks-wrong-root-case.sstl"))));
        library.fillMarksFromFile();
        library.fillMarksFromFileTestDB();
        library.loadLibrary(fixturePath(QStringLiteral("marks-wrong-root-case.sstl")));
        QCOMPARE(describeLibrary(library), before);
    }

    // Each bad file leaves the library as it was, on a fresh library and on a loaded one.
    void badInput_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content"); // written to `path` in a scratch directory when not empty

        QTest::addRow("missing") << QStringLiteral("missing.sstl") << QByteArray();
        QTest::addRow("empty path, missing default") << QString() << QByteArray();
        QTest::addRow("empty file") << fixturePath(QStringLiteral("marks-empty.sstl")) << QByteArray();
        QTest::addRow("directory") << QStringLiteral(".") << QByteArray();
        QTest::addRow("truncated") << fixturePath(QStringLiteral("marks-truncated.sstl")) << QByteArray();
        QTest::addRow("malformed") << fixturePath(QStringLiteral("marks-malformed.sstl")) << QByteArray();
        QTest::addRow("binary") << fixturePath(QStringLiteral("binary-garbage.bin")) << QByteArray();
        QTest::addRow("entity bomb") << fixturePath(QStringLiteral("marks-entity-bomb.sstl")) << QByteArray();
        QTest::addRow("one entity referred to often") << QStringLiteral("often.sstl") << entityReferredToOften(6000);
        // Small on disk, at 9 bytes an element or about 1.5 MB, but it asks for 170,000 elements
        // and as many attributes in the document tree, so file size alone is no measure for
        // refusing it.
        QTest::addRow("more nodes than memory allows")
            << QStringLiteral("nodes.sstl")
            << "<Varno_MarksLibrary>" + QByteArray("<a b=''/>").repeated(170000) + "</Varno_MarksLibrary>";
        QTest::addRow("nested 100000 deep") << QStringLiteral("deep.sstl") << deeplyNested(100000);
        QTest::addRow("nested one past the limit") << QStringLiteral("deep.sstl") << deeplyNested(256);
        // A well-formed file with a wrong root would count as loaded, so the expected unloaded
        // state shows that depth is checked whatever the root is called.
        QTest::addRow("nested too deep under another root")
            << QStringLiteral("deep.sstl") << deeplyNested(100000, "Other");
    }
    void badInput()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        ScopedCurrentDir cwd;
        if (!content.isEmpty())
            QVERIFY(cwd.write(path, content));

        CSchMarksLibrary fresh;
        // The fallback from an empty path to fileName is spelled out for readFile, while
        // loadLibrary is given the empty path and applies it itself.
        QVERIFY(!fresh.readFile(path.isEmpty() ? fresh.fileName : path));
        fresh.loadLibrary(path);
        QCOMPARE(describeLibrary(fresh), QStringLiteral("0 groups | "));

        CSchMarksLibrary loaded;
        loaded.loadLibrary(fixturePath(QStringLiteral("marks-second-file.sstl")));
        const QString before = describeLibrary(loaded);
        // The earlier groups and the loaded flag must survive, so a load has to finish parsing
        // before it changes anything.
        loaded.loadLibrary(path);
        QCOMPARE(describeLibrary(loaded), before);
    }

    // A few short entities, as editors write them, are expanded and read.
    void entitiesWithinTheBound()
    {
        QVERIFY(m_dir.write(QStringLiteral("entities.sstl"), entityReferredToOften(2)));
        CSchMarksLibrary library;
        library.loadLibrary(m_dir.filePath(QStringLiteral("entities.sstl")));
        QCOMPARE(library.groupCount, 1);
        QCOMPARE(library.groups.at(0)->guid, QString(6000, QLatin1Char('a')));
    }

    // Within the limit the file parses and its marks are read.
    void nestingWithinTheLimit()
    {
        // MarkText closes before the nesting begins, so it stays a direct child of the mark. With
        // the root, the group and the mark, 3 + 250 = 253 elements are nested, below the 257 that
        // badInput expects to be refused.
        QByteArray bytes = "<Varno_MarksLibrary><MarkGroup guid=\"g\" name=\"n\"><Mark caption=\"c\" type=\"text\"><MarkText text=\"x\"/>";
        bytes += QByteArray("<a>").repeated(250) + QByteArray("</a>").repeated(250);
        bytes += "</Mark></MarkGroup></Varno_MarksLibrary>";
        QVERIFY(m_dir.write(QStringLiteral("nested.sstl"), bytes));
        CSchMarksLibrary library;
        library.loadLibrary(m_dir.filePath(QStringLiteral("nested.sstl")));
        QCOMPARE(describeMark(library.getMarkByCaption(QStringLiteral("c"))), kTextOnlyDefaults);
    }

    void unreadableFile()
    {
        if (::geteuid() == 0)
            QSKIP("permission bits stop no read by root");
        const QString path = m_dir.filePath(QStringLiteral("locked.sstl"));
        // Works on a copy, so the fixture keeps its permissions. The bits are cleared after
        // copying, as an empty set leaves the owner no read access.
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("marks-second-file.sstl")), path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        CSchMarksLibrary library;
        QVERIFY(!library.readFile(path));
        library.loadLibrary(path);
        QCOMPARE(describeLibrary(library), QStringLiteral("0 groups | "));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    // Set up with the test object and shared by its tests, which write under different names such
    // as row.sstl and nested.sstl. It exists before initTestCase, which stops the whole run if the
    // directory could not be made.
    ScopedCurrentDir m_dir;
};

QTEST_GUILESS_MAIN(TestMarksReading)
#include "tst_marksreading.moc"
