/*
 * Loads element libraries into CTarvek through its DOM and stream readers and checks what each
 * load leaves behind: the catalogue, the error text and position, and the lines in CTarvek.log.
 * Every test row works in its own temporary directory, so the log it reads holds only its own
 * entries. A catalogue already fills itself with the built-in library when constructed, so tests
 * count the log lines after construction and look only at the later ones. load() hides the choice
 * of reader, summary() turns the result into comparable text, and consistent() checks counts and
 * back pointers. Where the two readers differ on the same input, each has its own expected result.
 */
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QtTest>

#include <memory>

namespace {

// One entry of the log, already split; the time stamp is dropped because it changes from run to
// run.
struct LogLine
{
    int level;
    QString label;
    QString message;
};

QVector<LogLine> readLog(const ScopedCurrentDir& dir)
{
    QVector<LogLine> out;
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("CTarvek.log")));
    // Messages may hold line feeds; every entry ends with CR LF.
    for (const QString& entry : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // The text before position 22 is skipped, the level starts at 23 and ends at the closing
        // bracket. With the bracket at 24 the level is one digit and the label starts at 26, after
        // the bracket and a space.
        const int close = entry.indexOf(QLatin1Char(')'), 22);
        const int level = entry.mid(23, close - 23).toInt();
        const QString rest = entry.mid(close + 2);
        // Labels are padded to 30 characters, but a longer one pushes the message to the right.
        // "readFile()" has its first space at 10, so 30 is used and the message starts at 31. A
        // label with its first space at 34 gives 34, and the message starts at 35.
        const int width = qMax(30, rest.indexOf(QLatin1Char(' ')));
        out.append({level, rest.left(width).trimmed(), rest.mid(width + 1)});
    }
    return out;
}

// Every count of the catalogue equals the size of its list, at every level.
bool consistent(const CTarvek& lib)
{
    if (lib.sectionCount != lib.sections.size() || lib.enumCount != lib.enums.size()
        || lib.subCaptionCount != lib.subCaptions.size() || lib.elementCount != lib.elements.size()
        || lib.templateCount != lib.templates.size() || lib.translateCount != lib.translates.size())
        return false;
    for (const TARVEK_SECTION_struct* s : lib.sections) {
        if (!s || s->elementCount != s->elements.size() || s->groupCount != s->groups.size())
            return false;
        for (const TARVEK_GROUP_struct* g : s->groups) {
            if (!g || g->elementCount != g->elements.size())
                return false;
        }
    }
    for (const TARVEK_ENUM_struct* e : lib.enums) {
        if (!e || e->stateCount != e->states.size())
            return false;
    }
    for (const CTarvekElement* e : lib.elements) {
        // Each element must point back to the catalogue that holds it. An element kept from
        // elsewhere or never attached is caught here.
        if (!e || e->library != &lib)
            return false;
    }
    return true;
}

// A compact picture of what a load produced, in reading order.
QStringList summary(const CTarvek& lib)
{
    QStringList out;
    for (const TARVEK_SUBCAPTION_struct* c : lib.subCaptions)
        out << QStringLiteral("caption %1 %2 %3 %4").arg(c->name, c->desc, c->ref, c->view);
    for (const TARVEK_ENUM_struct* e : lib.enums) {
        QStringList states;
        for (const TARVEK_ENUMSTATE_struct* s : e->states)
            states << s->value + QLatin1Char('=') + s->desc;
        // All values go into one arg() call, which replaces the placeholders in a single pass, so
        // a percent sign in a name or description is not taken for a placeholder. An enumeration
        // from -8 to 8 with step 1 and no states reads "-8..8/1 []".
        out << QStringLiteral("enum %1 %2..%3/%4 [%5]")
                   .arg(e->name, QString::number(e->min), QString::number(e->max), QString::number(e->step),
                        states.join(QLatin1Char(',')));
    }
    for (const CTarvekProperty* t : lib.templates)
        out << QStringLiteral("template %1 %2").arg(t->templateName, QString::number(t->numberOfProperties));
    for (const TARVEK_SECTION_struct* s : lib.sections) {
        QStringList parts;
        // Direct elements are written before groups, whatever their order in the document. The
        // section line is thus the same for both readers, and a difference in reading order shows
        // only in the "elements" line.
        for (const TARVEK_ELEMENT_struct* e : s->elements)
            parts << e->elementClass;
        for (const TARVEK_GROUP_struct* g : s->groups) {
            QStringList members;
            for (const TARVEK_ELEMENT_struct* e : g->elements)
                members << e->elementClass;
            parts << g->name + QLatin1Char(':') + members.join(QLatin1Char(','));
        }
        out << QStringLiteral("section %1 [%2]").arg(s->name, parts.join(QLatin1Char(' ')));
    }
    QStringList classes;
    for (const CTarvekElement* e : lib.elements)
        classes << e->elementClass;
    out << QStringLiteral("elements ") + classes.join(QLatin1Char(','));
    return out;
}

// The third value also ends in the DOM reader, but gets there through loadResourceLibrary with
// readMode 1, so the choice made by that field is tested apart from the direct call.
enum class Reader { Dom, Stream, DomByMode };

bool load(CTarvek& lib, Reader reader, const QString& name, QString* text, int* line, int* column)
{
    switch (reader) {
    case Reader::Dom:
        return lib.loadLibrary(name, text, line, column);
    case Reader::Stream:
        // Set right before the call because loadResourceLibrary reads it to pick the reader. The
        // direct DOM road leaves readMode alone.
        lib.readMode = 2;
        return lib.loadResourceLibrary(name, text, line, column);
    case Reader::DomByMode:
        lib.readMode = 1;
        return lib.loadResourceLibrary(name, text, line, column);
    }
    return false;
}

// The part both readers agree on: two captions, then five enumerations. streamExpected() inserts
// at index 2, between the two kinds, so a caption added here shifts that index. The value 180
// appears twice in RotationEnum on purpose of the comparison: states with equal values are both
// kept.
const QStringList kHead{
    QStringLiteral("caption FontCaption Шрифт Lib FontDialog"),
    QStringLiteral("caption PodpisPositionCaption Положение подписи Lib string"),
    QStringLiteral("enum ScaleEnum -8..8/1 []"),
    QStringLiteral("enum RotationEnum 0..100/1 [0=0,90=90,180=180,180=second 180]"),
    QStringLiteral("enum MirrorEnum 0..100/1 []"),
    QStringLiteral("enum WordEnum 0..100/2 []"),
    QStringLiteral("enum FontSizeEnum 0..100/1 []"),
};

// The flag stands for version 2.0. With it the DOM reader follows the sections; with another
// version or none it takes the element placed directly under the root and reports no section.
QStringList domExpected(bool sections)
{
    QStringList out = kHead;
    out << QStringLiteral("template Property_View 2") << QStringLiteral("template Property_Id 1");
    if (sections) {
        // The DOM reader takes the direct elements of a section before those of its groups, giving
        // a1,a2,g1,g2. The class a1 appears again from the second section, since a repeated class
        // name does not replace the first.
        out << QStringLiteral("section First [a1 a2 G:g1,g2]") << QStringLiteral("section Second [a1]")
            << QStringLiteral("elements a1,a2,g1,g2,a1");
    } else {
        out << QStringLiteral("elements under-root");
    }
    return out;
}

// The stream reader takes no notice of the version, so one result serves all three version rows.
// It also picks up the "Late" caption, enumeration and template, which the DOM result lacks.
QStringList streamExpected()
{
    QStringList out = kHead;
    // Three spaces follow the name because description, reference and view are empty and summary()
    // still writes the separators.
    out.insert(2, QStringLiteral("caption Late   "));
    out << QStringLiteral("enum LateEnum 0..100/1 [v=late]");
    out << QStringLiteral("template Property_View 2") << QStringLiteral("template Property_Id 1")
        << QStringLiteral("template Late 0");
    out << QStringLiteral("section First [a1 a2 G:g1,g2]") << QStringLiteral("section Second [a1]")
        << QStringLiteral("elements a1,g1,g2,a2,a1");
    return out;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, not just once per test function, so each row starts with an
    // empty directory and therefore without a log from the row before.
    void init()
    {
        m_dir.reset(new ScopedCurrentDir);
        QVERIFY(m_dir->isValid());
    }
    // Releases the old directory before init() makes the next one. Without it, reset() in init()
    // would construct the new object while the old one is still alive.
    void cleanup() { m_dir.reset(); }

    void constructionLog()
    {
        // Content put in before the catalogue exists; finding it again at the start of the log
        // shows that construction appends and does not overwrite.
        QVERIFY(m_dir->write(QStringLiteral("CTarvek.log"), "earlier run\r\n"));
        {
            // Constructing the object is the whole action: it loads the built-in library by the
            // stream reader and the translation table. The block ends its life before the log is
            // read, so the six expected lines cover destruction as well.
            CTarvek lib;
            QCOMPARE(lib.readMode, 2);
            QCOMPARE(lib.schemeScale, 1.0f);
            QCOMPARE(lib.translateCount, 602);
            QCOMPARE(lib.sectionCount, 12);
            QCOMPARE(lib.enumCount, 16);
            QCOMPARE(lib.subCaptionCount, 2);
            QCOMPARE(lib.templateCount, 6);
            QCOMPARE(lib.elementCount, 130);
            QCOMPARE(lib.version, QString()); // the stream reader does not read it
            QVERIFY(consistent(lib));
            QVERIFY(lib.log && lib.log->Active());
            QCOMPARE(lib.log->level, 5);
        }
        QVERIFY(m_dir->read(QStringLiteral("CTarvek.log")).startsWith("earlier run\r\n"));
        // The handwritten first entry does not have the log format. readLog turns it into a
        // meaningless line, which is dropped here.
        const QVector<LogLine> lines = readLog(*m_dir).mid(1);
        const QStringList expected{
            QStringLiteral("CTarvek()|************** Start ***************"),
            QStringLiteral("CTarvek::loadResourceLibrary()|begin"),
            QStringLiteral("CTarvek::loadResourceLibrary()|clear( )"),
            QStringLiteral("readLibrary_StreamReader()|FileName=:/res/libBelmora.svg"),
            QStringLiteral("CTarvek()|Loaded \":/res/libBelmora.svg\""),
            QStringLiteral("CTarvek()|Loaded \":/res/OstrelConvert.xml\""),
        };
        QStringList actual;
        for (const LogLine& l : lines) {
            QCOMPARE(l.level, 4);
            actual << l.label + QLatin1Char('|') + l.message;
        }
        QCOMPARE(actual, expected);
    }

    void readersOnVersions_data()
    {
        // The reader travels as an int, since a column type must be known to the Qt meta-type
        // system and the local enumeration is not registered there.
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("version"); // "-" removes the attribute
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("expectedVersion");
        QTest::addRow("DOM, 2.0") << int(Reader::Dom) << QStringLiteral("2.0") << domExpected(true)
                                  << QStringLiteral("2.0");
        QTest::addRow("DOM, 1.1") << int(Reader::Dom) << QStringLiteral("1.1") << domExpected(false)
                                  << QStringLiteral("1.1");
        QTest::addRow("DOM, no version") << int(Reader::Dom) << QStringLiteral("-") << domExpected(false) << QString();
        QTest::addRow("DOM chosen by readMode") << int(Reader::DomByMode) << QStringLiteral("2.0")
                                                << domExpected(true) << QStringLiteral("2.0");
        QTest::addRow("stream, 2.0") << int(Reader::Stream) << QStringLiteral("2.0") << streamExpected()
                                     << QStringLiteral("before");
        QTest::addRow("stream, 1.1") << int(Reader::Stream) << QStringLiteral("1.1") << streamExpected()
                                     << QStringLiteral("before");
        QTest::addRow("stream, no version") << int(Reader::Stream) << QStringLiteral("-") << streamExpected()
                                            << QStringLiteral("before");
    }
    void readersOnVersions()
    {
        QFETCH(int, reader);
        QFETCH(QString, version);
        QFETCH(QStringList, expected);
        QFETCH(QString, expectedVersion);
        QFile f(fixturePath(QStringLiteral("library-readers-differ.svg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray data = f.readAll();
        // One fixture serves all rows: its version attribute is rewritten, or removed for "-". The
        // XML declaration is not touched, because its version is 1.0 and the search text is 2.0.
        data.replace("version=\"2.0\"", version == QLatin1String("-") ? QByteArray() : "version=\"" + version.toUtf8() + '"');
        QVERIFY(m_dir->write(QStringLiteral("lib.svg"), data));

        CTarvek lib;
        // A marker set after construction and before the load. It shows whether the reader wrote
        // the field at all: the stream reader leaves "before", while the DOM reader overwrites it,
        // with an empty string when the attribute is missing.
        lib.version = QStringLiteral("before");
        QString text = QStringLiteral("untouched");
        int line = 77;
        int column = 88;
        QVERIFY(load(lib, Reader(reader), m_dir->filePath(QStringLiteral("lib.svg")), &text, &line, &column));
        QVERIFY(consistent(lib));
        QCOMPARE(summary(lib), expected);
        QCOMPARE(lib.version, expectedVersion);
        // On success the stream reader does not write the three out-values, while the DOM reader
        // resets them to an empty text and -1. A caller can therefore rely on the return value,
        // not on the text, to recognise success with either reader.
        if (Reader(reader) == Reader::Stream) {
            QCOMPARE(text, QStringLiteral("untouched"));
            QCOMPARE(line, 77);
            QCOMPARE(column, 88);
        } else {
            QCOMPARE(text, QString());
            QCOMPARE(line, -1);
            QCOMPARE(column, -1);
        }
        // The constructor had loaded 602 translations, and loading a library clears them. A host
        // that needs them has to load the table again after the library.
        QCOMPARE(lib.translateCount, 0);
    }

    // The element readers get the catalogue's templates while it reads.
    void elementsSeeTemplates_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QStringList>("ids");
        // The same element lists its own property before the template ones with the DOM reader,
        // and where it stands in the document with the stream reader. Code that finds properties
        // by position would depend on the reader.
        QTest::addRow("DOM: own first") << int(Reader::Dom)
                                        << QStringList{QStringLiteral("own"), QStringLiteral("visibility"),
                                                       QStringLiteral("rotation")};
        QTest::addRow("stream: document order") << int(Reader::Stream)
                                                << QStringList{QStringLiteral("visibility"),
                                                               QStringLiteral("rotation"), QStringLiteral("own")};
    }
    void elementsSeeTemplates()
    {
        QFETCH(int, reader);
        QFETCH(QStringList, ids);
        CTarvek lib;
        QVERIFY(load(lib, Reader(reader), fixturePath(QStringLiteral("library-readers-differ.svg")), nullptr, nullptr,
                     nullptr));
        const CTarvekElement* a1 = lib.getElementByName(QStringLiteral("a1"));
        QVERIFY(a1 && a1->propertyTemplates);
        QStringList actual;
        for (const Property_struct* p : a1->propertyTemplates->properties)
            actual << p->id;
        QCOMPARE(actual, ids);
        QCOMPARE(lib.getTemplateFromName(QStringLiteral("Property_View")), lib.templates.value(0));
        // Names are matched with case, so the lower-case spelling finds nothing and gives null.
        QVERIFY(!lib.getTemplateFromName(QStringLiteral("property_view")));
        QVERIFY(!lib.getTemplateFromName(QStringLiteral("Hidden")));
    }

    void failures_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("errorPattern"); // regular expression; empty: must stay untouched
        QTest::addColumn<int>("line");             // -2: any position of the parser
        QTest::addColumn<QString>("logLabel");
        QTest::addColumn<QString>("logPattern");
        QTest::addColumn<QString>("kept");

        // The name contains %2 to show that it reaches the message unchanged. Were the message
        // built by chained arg() calls, the %2 in the inserted name would be replaced by the next
        // argument.
        const QString missing = QStringLiteral("/nonexistent-dir/a%2b.svg");
        const QString cannotOpen = QStringLiteral("^Cannot open file /nonexistent-dir/a%2b\\.svg:\nNo such file or directory\\.$");
        const QString parse = QStringLiteral("^Parse error at line \\d+, column \\d+:\n.+");
        for (int r : {int(Reader::Dom), int(Reader::Stream)}) {
            const bool dom = r == int(Reader::Dom);
            const QString label = dom ? QStringLiteral("readFile()") : QStringLiteral("readLibrary_StreamReader()");
            const char* tag = dom ? "DOM" : "stream";
            QTest::addRow("%s: empty name", tag) << r << QString() << false << QStringLiteral("^Name of file is empty$")
                                                 << -1 << label << QStringLiteral("^Name of file is empty$")
                                                 << QStringLiteral("elements ");
            // The row tag is a printf format, so the percent sign is doubled to come out once.
            QTest::addRow("%s: missing file, %%2 in the name", tag)
                << r << missing << false << cannotOpen << -1 << label << cannotOpen << QStringLiteral("elements ");
            // A well-formed document with another root is not a failure: the load returns true
            // with an empty catalogue and logs no diagnostic. Only the DOM reader resets the error
            // text, hence the pattern for an empty text there and "untouched" for the stream.
            QTest::addRow("%s: wrong root", tag)
                << r << fixturePath(QStringLiteral("library-wrong-root.xml")) << true
                << (dom ? QStringLiteral("^$") : QString()) << -1 << label << QString() << QStringLiteral("elements ");
            QTest::addRow("%s: binary garbage", tag)
                << r << fixturePath(QStringLiteral("binary-garbage.bin")) << false << QStringLiteral(".+") << -2
                << label << parse << QStringLiteral("elements ");
            QTest::addRow("%s: empty file", tag)
                << r << fixturePath(QStringLiteral("library-empty.svg")) << false << QStringLiteral(".+") << -2
                << label << parse << QStringLiteral("elements ");
            QTest::addRow("%s: truncated", tag)
                << r << fixturePath(QStringLiteral("library-truncated.svg")) << false << QStringLiteral(".+") << -2
                << label << parse
                << (dom ? QStringLiteral("elements ") : QStringLiteral("elements kept1,kept2"));
            QTest::addRow("%s: mismatched tag", tag)
                << r << fixturePath(QStringLiteral("library-malformed.svg")) << false << QStringLiteral(".+") << 8
                << label << parse << (dom ? QStringLiteral("elements ") : QStringLiteral("elements before,inside"));
        }
    }
    void failures()
    {
        QFETCH(int, reader);
        QFETCH(QString, file);
        QFETCH(bool, result);
        QFETCH(QString, errorPattern);
        QFETCH(int, line);
        QFETCH(QString, logLabel);
        QFETCH(QString, logPattern);
        QFETCH(QString, kept);

        CTarvek lib;
        // Counted after construction, so the entries of the built-in load are skipped when the log
        // is read again below.
        const int logged = readLog(*m_dir).size();
        QString text = QStringLiteral("untouched");
        int outLine = 77;
        int outColumn = 88;
        QCOMPARE(load(lib, Reader(reader), file, &text, &outLine, &outColumn), result);
        QVERIFY(consistent(lib));
        QCOMPARE(lib.translateCount, 0);
        // The list is searched for an equal line, not for a part of one, so "elements " means that
        // no element is left and "elements kept1,kept2" means exactly those two.
        QVERIFY(summary(lib).contains(kept));

        if (errorPattern.isEmpty()) {
            QCOMPARE(text, QStringLiteral("untouched"));
            QCOMPARE(outLine, 77);
            QCOMPARE(outColumn, 88);
        } else {
            QVERIFY2(QRegularExpression(errorPattern).match(text).hasMatch(), qPrintable(text));
            // -1 is for failures before parsing, such as an empty name or a file that cannot be
            // opened, which have no position. -2 accepts any valid position, and a positive number
            // must match exactly; the column is not fixed.
            if (line == -1) {
                QCOMPARE(outLine, -1);
                QCOMPARE(outColumn, -1);
            } else {
                QVERIFY(outLine >= 1 && outColumn >= 0);
                if (line > 0)
                    QCOMPARE(outLine, line);
            }
        }

        // Diagnostics of the reader itself, after its "FileName=" line.
        QStringList diagnostics;
        for (const LogLine& l : readLog(*m_dir).mid(logged)) {
            if (l.label == logLabel && !l.message.startsWith(QLatin1String("FileName=")))
                diagnostics << l.message;
        }
        if (logPattern.isEmpty()) {
            QVERIFY2(diagnostics.isEmpty(), qPrintable(diagnostics.join(QLatin1Char('|'))));
        } else {
            // Exactly one diagnostic per failed load: a reader that reported the same error twice
            // would fail here even if both lines matched.
            QCOMPARE(diagnostics.size(), 1);
            QVERIFY2(QRegularExpression(logPattern).match(diagnostics.first()).hasMatch(),
                     qPrintable(diagnostics.first()));
            // For the mismatched tag, where the line is known to be 8, the log must repeat the
            // same line, column and text the caller received, so the two reports cannot disagree.
            if (line > 0 && !result)
                QVERIFY(diagnostics.first().startsWith(QStringLiteral("Parse error at line %1, column %2:\n%3")
                                                           .arg(QString::number(outLine), QString::number(outColumn), text)));
        }
        // Nulls are accepted for every out-value.
        QCOMPARE(load(lib, Reader(reader), file, nullptr, nullptr, nullptr), result);
        QVERIFY(consistent(lib));
    }

    void directoryAndUnreadable_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<bool>("directory");
        QTest::addRow("DOM, directory") << int(Reader::Dom) << true;
        QTest::addRow("stream, directory") << int(Reader::Stream) << true;
        QTest::addRow("DOM, unreadable") << int(Reader::Dom) << false;
        QTest::addRow("stream, unreadable") << int(Reader::Stream) << false;
    }
    void directoryAndUnreadable()
    {
        QFETCH(int, reader);
        QFETCH(bool, directory);
        QString name = m_dir->filePath(QStringLiteral("entry"));
        if (directory) {
            QVERIFY(QDir().mkdir(name));
        } else {
            QVERIFY(QFile::copy(fixturePath(QStringLiteral("library-readers-differ.svg")), name));
            // Leaves the owner the right to write only, so opening the copy for reading fails. The
            // fixture itself keeps its rights.
            QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
            QFile probe(name);
            // A superuser can read the file in spite of its permissions. The case cannot be
            // produced then, so the row is skipped and not failed.
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("running with rights that read any file");
        }
        CTarvek lib;
        QString text;
        int line = 0;
        int column = 0;
        QVERIFY(!load(lib, Reader(reader), name, &text, &line, &column));
        QVERIFY2(!text.isEmpty(), "a failure names its reason");
        QVERIFY(consistent(lib));
        // The constructor had filled the catalogue with 130 elements, so zero shows that a failed
        // open still empties it.
        QCOMPARE(lib.elementCount, 0);
    }

    void largeFile_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addRow("DOM") << int(Reader::Dom);
        QTest::addRow("stream") << int(Reader::Stream);
    }
    void largeFile()
    {
        QFETCH(int, reader);
        const int sections = 40;
        const int perSection = 150;
        QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg version=\"2.0\">\n";
        // Pads each description to make the file large with a moderate number of elements: 40
        // times 150 gives 6000, and 6000 times 2000 bytes is about 12 million, above the 10 MiB
        // demanded below.
        const QByteArray filler(2000, 'f');
        for (int s = 0; s < sections; ++s) {
            data += "<LibSection name=\"s" + QByteArray::number(s) + "\" desc=\"" + filler + "\">\n";
            for (int e = 0; e < perSection; ++e)
                data += "<LibElement element-class=\"e" + QByteArray::number(s * perSection + e) + "\" desc=\"" + filler
                        + "\" typeOstrel=\"" + QByteArray::number(e) + "\"/>\n";
            data += "</LibSection>\n";
        }
        data += "</svg>\n";
        QVERIFY(data.size() > 10 * 1024 * 1024);
        QVERIFY(m_dir->write(QStringLiteral("large.svg"), data));
        CTarvek lib;
        QVERIFY(load(lib, Reader(reader), m_dir->filePath(QStringLiteral("large.svg")), nullptr, nullptr, nullptr));
        QVERIFY(consistent(lib));
        QCOMPARE(lib.sectionCount, sections);
        QCOMPARE(lib.elementCount, sections * perSection);
        // The last name is e5999, from 39 * 150 + 149. Together with the count it shows that
        // reading went on to the end of the file.
        QCOMPARE(lib.elements.last()->elementClass, QStringLiteral("e%1").arg(sections * perSection - 1));
    }

    void clearAndKeptFields()
    {
        CTarvek lib;
        QVERIFY(lib.loadLibrary(fixturePath(QStringLiteral("library-readers-differ.svg")), nullptr, nullptr, nullptr));
        // Loaded after the library, because loading a library empties the translations. In the
        // other order there would be none left for clear() to remove.
        QVERIFY(lib.loadOstrelVarnoTranslate(QStringLiteral(":/res/OstrelConvert.xml")));
        QVERIFY(!lib.doc.isNull());
        // A value no other test uses, so that finding it afterwards shows clear() neither resets
        // nor corrects the field.
        lib.readMode = 7;
        lib.setSchemeScale(2.5f);
        lib.clear();
        QVERIFY(consistent(lib));
        // One sum covers the six counts, and consistent() before it has shown that the lists have
        // the same sizes, so the lists are empty too.
        QCOMPARE(lib.elementCount + lib.sectionCount + lib.enumCount + lib.subCaptionCount + lib.templateCount
                     + lib.translateCount,
                 0);
        QVERIFY(lib.doc.isNull());
        QCOMPARE(lib.version, QStringLiteral("2.0"));
        QCOMPARE(lib.readMode, 7);
        QCOMPARE(lib.schemeScale, 2.5f);
        QVERIFY(lib.log && lib.log->Active());
        lib.clear(); // twice is harmless
        // With the catalogue cleared, saving creates no file at all, not even an empty one.
        lib.saveLibrary(m_dir->filePath(QStringLiteral("never.svg")));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("never.svg"))));
    }

    // A failed load empties the catalogue; the next good one refills it.
    void loadAfterFailure()
    {
        CTarvek lib;
        const QString good = fixturePath(QStringLiteral("library-readers-differ.svg"));
        QVERIFY(lib.loadResourceLibrary(good, nullptr, nullptr, nullptr));
        // The malformed file makes the stream reader keep some elements, as the failure table
        // shows, so the DOM reader is used here, which keeps none. What the first load brought in
        // must be gone as well, captions and enumerations included.
        QVERIFY(!lib.loadLibrary(fixturePath(QStringLiteral("library-malformed.svg")), nullptr, nullptr, nullptr));
        QCOMPARE(summary(lib), QStringList{QStringLiteral("elements ")});
        QVERIFY(lib.loadResourceLibrary(good, nullptr, nullptr, nullptr));
        // The full comparison also shows that the refill does not add to remains of the first
        // load, since every line would then appear twice.
        QCOMPARE(summary(lib), streamExpected());
    }

    // What each loading road writes to the log on a good file: its labels
    // differ by road and are what a host greps the log for.
    void loadingRoadsLog_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QStringList>("expected"); // label|message, %1 the file name
        QTest::addRow("DOM") << int(Reader::Dom)
                             << QStringList{"loadLibrary()|begin", "loadLibrary()|clear()", "readFile()|FileName=%1"};
        QTest::addRow("stream") << int(Reader::Stream)
                                << QStringList{"CTarvek::loadResourceLibrary()|begin",
                                               "CTarvek::loadResourceLibrary()|clear( )",
                                               "readLibrary_StreamReader()|FileName=%1"};
        QTest::addRow("DOM chosen by readMode") << int(Reader::DomByMode)
                                                << QStringList{"CTarvek::loadResourceLibrary()|begin",
                                                               "CTarvek::loadResourceLibrary()|clear( )",
                                                               "readFile()|FileName=%1"};
    }
    void loadingRoadsLog()
    {
        QFETCH(int, reader);
        QFETCH(QStringList, expected);
        CTarvek lib;
        const int logged = readLog(*m_dir).size();
        const QString file = fixturePath(QStringLiteral("library-readers-differ.svg"));
        QVERIFY(load(lib, Reader(reader), file, nullptr, nullptr, nullptr));
        QStringList actual;
        for (const LogLine& l : readLog(*m_dir).mid(logged)) {
            QCOMPARE(l.level, 4);
            actual << l.label + QLatin1Char('|') + l.message;
        }
        for (QString& line : expected)
            line = line.arg(file);
        QCOMPARE(actual, expected);
    }

private:
    std::unique_ptr<ScopedCurrentDir> m_dir;
};

// Creates only a core application, without a GUI. Loading must therefore keep working without one,
// both here and in the CTarvek constructor.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
