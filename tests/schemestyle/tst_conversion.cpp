/*
 * Converts scheme style documents between the Varno and Ostrel forms and checks that what they
 * hold survives the trip. Most tests load a fixture into a CSchStyleOfScheme, save it in the other
 * form, load that file into a second document and go back again. The helpers flatten a document's
 * libraries, or the sections of a written file, into string lists, so one QCOMPARE covers a whole
 * library. The tests share a working directory and a CTarvek catalogue, which the Ostrel calls
 * need, both made before the first test. One test also starts this executable again to compare
 * files written by separate processes.
 */
#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

// Gives one "name=value" string per class in library order, so a comparison fails on a changed
// order as well as on changed content. A class without a value still shows, as "6kV=".
QStringList voltageClasses(const CSchStyleOfScheme& doc)
{
    QStringList out;
    for (const VOLTAGE_CLASS_struct* r : doc.voltageClassLibrary->voltageClasses)
        out << r->name + QLatin1Char('=') + r->value;
    return out;
}

// Joins name, parent and value with bars. An empty parent leaves two bars together, as in
// "ON||#00FF00", so a value can't be mistaken for a parent.
QStringList colorStyles(const CSchStyleOfScheme& doc)
{
    QStringList out;
    for (const COLOR_STYLE_struct* r : doc.colorStyleLibrary->colorStyles)
        out << r->name + QLatin1Char('|') + r->parentName + QLatin1Char('|') + r->value;
    return out;
}

// Line styles without the background colour, which the Ostrel form does not keep.
QStringList lineStyles(const CSchStyleOfScheme& doc, bool withBackground)
{
    QStringList out;
    for (const LINE_STYLE_struct* r : doc.lineStyleLibrary->lineStyles) {
        // The numbers read from width and radius stand beside their texts, so a document that
        // keeps the text but holds another number still fails the comparison.
        QStringList f{r->name, r->parentName, r->color, r->style, r->width, QString::number(r->widthValue),
                      r->fRadius, QString::number(r->fRadiusValue), r->state};
        if (withBackground)
            f << r->bgColor;
        out << f.join(QLatin1Char('|'));
    }
    return out;
}

// Every text and mode of every file record. A computed contact length is
// written as its number, so `computedAsOwn` compares it as an own value.
QStringList tableKA(const CSchStyleOfScheme& doc, bool computedAsOwn)
{
    QStringList out;
    for (const Style_TableKA_struct* r : doc.tableKA_Library->styles) {
        // Each text is paired with its mode, because the same text under another mode counts as a
        // difference.
        QString heigth = r->heigthCross + QLatin1Char(':') + QString::number(r->heigthCrossMode);
        // Mode 3 is a computed length. With a computed value of 8 the source gives "8:2", which is
        // what the reread record gives from its text "8" and mode 2.
        if (computedAsOwn && r->heigthCrossMode == 3)
            heigth = QString::number(r->heigthCrossValue) + QStringLiteral(":2");
        out << QStringList{r->name, r->parentName, r->state,
                           r->mask + ':' + QString::number(r->maskMode),
                           r->cross + ':' + QString::number(r->crossMode),
                           r->colorCross + ':' + QString::number(r->colorCrossMode),
                           r->widthCross + ':' + QString::number(r->widthCrossMode),
                           heigth,
                           r->widthFrame + ':' + QString::number(r->widthFrameMode),
                           r->colorFrame + ':' + QString::number(r->colorFrameMode),
                           r->colorFill + ':' + QString::number(r->colorFillMode),
                           r->diametr + ':' + QString::number(r->diametrMode),
                           r->size + ':' + QString::number(r->sizeMode)}
                   .join(QLatin1Char('|'));
    }
    return out;
}

// A file that can't be opened gives an empty array, on which the startsWith and contains checks of
// the callers fail.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An unreadable file gives a null document. Looking up elements in it yields null elements, not a
// crash, so sectionEntries returns an empty list for it.
QDomDocument parse(const QString& path)
{
    QDomDocument doc;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f, true);
    return doc;
}

// Attributes of the children of one section of a written file, as name=value lists.
QStringList sectionEntries(const QDomDocument& doc, const QString& section)
{
    QStringList out;
    // A missing section makes firstChildElement return a null element, whose own first child is
    // null too, so the loop is skipped and the list stays empty.
    for (QDomElement e = doc.documentElement().firstChildElement(section).firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        QStringList attrs;
        const QDomNamedNodeMap map = e.attributes();
        for (int i = 0; i < map.count(); ++i)
            attrs << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
        // QDomNamedNodeMap promises no order for attributes, so they are sorted to make the
        // strings the same on each run.
        attrs.sort();
        out << e.tagName() + QLatin1Char(' ') + attrs.join(QLatin1Char(' '));
    }
    return out;
}

QColor parsed(const QString& text)
{
    // The flag is there because the call takes one. Its result is dropped, and callers judge by
    // the colour alone.
    bool error = false;
    return CSvgColorPaintingProperties::GetColorFromString(text, &error);
}

// What a colour word used as a name must keep: each colour style by its
// exact name with the colour it resolves to, and the colour style each
// switching-apparatus record's fill names, with the colours it resolves to.
QStringList resolvedColours(const CSchStyleOfScheme& doc)
{
    QStringList out;
    // The lookup goes by style name, so a style that refers to another is followed to a real
    // colour: "ALARM" with the value "#red" gives "ALARM=#ff0000".
    for (const COLOR_STYLE_struct* r : doc.colorStyleLibrary->colorStyles)
        out << r->name + QLatin1Char('=') + parsed(doc.colorStyleLibrary->getColorFromColorStyle(r->name)).name();
    for (const Style_TableKA_struct* r : doc.tableKA_Library->styles) {
        out << QStringList{r->name, r->colorFill, QString::number(r->colorFillMode), r->colorFillColor.name(),
                           r->colorCrossColor.name()}
                   .join(QLatin1Char('|'));
    }
    return out;
}

// Carries the output path to the child process. When it is empty, writeForParent knows it was not
// started by the parent test.
const char kChildEnv[] = "TARVEK_CONVERSION_CHILD_OUT";

} // namespace

// Qt Test calls the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. Each slot ending in _data supplies the rows for the test of the same name.
class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_dir.reset(new ScopedCurrentDir);
        QVERIFY(m_dir->isValid());
        m_catalogue.reset(new CTarvek);
    }
    void cleanupTestCase()
    {
        // Released in the reverse order of creation, so the catalogue is gone before the directory
        // is.
        m_catalogue.reset();
        m_dir.reset();
    }

    // Both later readings are compared with the first Ostrel reading, not with each other, so a
    // loss in either step shows against the source.
    void ostrelToVarnoToOstrel()
    {
        CSchStyleOfScheme ostrel;
        QVERIFY(ostrel.loadOstrelXStyle(fixturePath("ostrel-style-full.xstyle"), m_catalogue.get()));
        const QString varnoPath = m_dir->filePath("converted.vstyle");
        QVERIFY(ostrel.save(varnoPath));
        // Fixes the very start of the file: the declaration, a line break, and a root element
        // indented by four spaces.
        QVERIFY(readAll(varnoPath).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n    <"));
        QVERIFY(readAll(varnoPath).contains(QString::fromUtf8("Линия_откл").toUtf8()));

        CSchStyleOfScheme varno;
        QVERIFY(varno.load(varnoPath));
        QCOMPARE(voltageClasses(varno), voltageClasses(ostrel));
        QCOMPARE(colorStyles(varno), colorStyles(ostrel));
        QCOMPARE(lineStyles(varno, true), lineStyles(ostrel, true));
        // Only the source is flattened with computedAsOwn set. It may still hold lengths in mode
        // 3, while the saved file holds them as plain numbers.
        QCOMPARE(tableKA(varno, false), tableKA(ostrel, true));

        const QString backPath = m_dir->filePath("back.xstyle");
        QVERIFY(varno.saveOstrelXStyle(backPath, m_catalogue.get()));
        const QByteArray bytes = readAll(backPath);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n    <"));
        // Searches for the word in its Windows-1251 bytes, so the content must really be in the
        // encoding that the declaration names.
        QVERIFY(bytes.contains(QTextCodec::codecForName("Windows-1251")->fromUnicode(QString::fromUtf8("ВКЛЮЧЕНО"))));

        CSchStyleOfScheme back;
        QVERIFY(back.loadOstrelXStyle(backPath, m_catalogue.get()));
        QCOMPARE(voltageClasses(back), voltageClasses(ostrel));
        QCOMPARE(colorStyles(back), colorStyles(ostrel));
        // Background colours come back transparent; the rest stays.
        QCOMPARE(lineStyles(back, false), lineStyles(ostrel, false));
        for (const LINE_STYLE_struct* r : back.lineStyleLibrary->lineStyles)
            QCOMPARE(r->bgColor, QString("transparent"));
        QCOMPARE(tableKA(back, false), tableKA(ostrel, true));

        // What the conversion changes on purpose: inheritance of line styles is
        // flattened, names take the first Ostrel word, every record is used.
        const QDomDocument written = parse(backPath);
        const QStringList lines = sectionEntries(written, "TableLineStyles");
        // The second line style is the derived one. Its width stands in its own element, because
        // the values of its root were copied into it.
        QVERIFY(lines.at(1).contains(QString::fromUtf8("width=3")));
        const QDomElement root = written.documentElement().firstChildElement("TableLineStyles").firstChildElement();
        const QDomElement derived = root.nextSiblingElement();
        // Although its values are copied, the derived style still names its root, and by the plain
        // name. Parents in the "Colors" section, checked below, do carry a leading "#".
        QCOMPARE(derived.attribute("parentName"), root.attribute("name"));
        QVERIFY(!derived.attribute("parentName").startsWith('#'));
        const QStringList colors = sectionEntries(written, "Colors");
        QVERIFY(colors.at(4).contains(QString::fromUtf8("parentName=#ПРИНАДЛЕЖНОСТЬ")));
        for (const QString& ka : sectionEntries(written, "TableKA"))
            QVERIFY2(ka.contains("IsUsed=1"), qPrintable(ka));
        // The computed contact length is written as its number.
        QVERIFY(sectionEntries(written, "TableKA").at(3).contains("heigthCross=8"));
    }

    void varnoToOstrelToVarno()
    {
        CSchStyleOfScheme varno;
        QVERIFY(varno.load(fixturePath("varno-style-full.vstyle")));
        const QString ostrelPath = m_dir->filePath("converted.xstyle");
        QVERIFY(varno.saveOstrelXStyle(ostrelPath, m_catalogue.get()));

        CSchStyleOfScheme ostrel;
        QVERIFY(ostrel.loadOstrelXStyle(ostrelPath, m_catalogue.get()));
        // Every voltage class survives: 110kV gives its value to its colour
        // entry, the others get entries of their own.
        QCOMPARE(voltageClasses(ostrel),
                 QStringList({"110kV=#0099FF", QString::fromUtf8("Своё_напряжение=#0A141E"), "6kV="}));
        // Only the first five entries are fixed here. "GROUNDED" has "voltage-class" as its value
        // and no parent, and it is absent from the voltage classes expected above, whereas "110kV"
        // has it as its parent.
        QCOMPARE(colorStyles(ostrel).mid(0, 5),
                 QStringList({"ON||#00FF00", QString::fromUtf8("ALARM|Группа|#LOAD"), "110kV|voltage-class|#0099FF",
                              "BACK||transparent", "GROUNDED||voltage-class"}));

        const QString againPath = m_dir->filePath("again.vstyle");
        QVERIFY(ostrel.save(againPath));
        CSchStyleOfScheme again;
        QVERIFY(again.load(againPath));
        // Classes and colours are measured against the Ostrel reading, since the first conversion
        // already moves class values into colour entries. Lines and apparatus records are measured
        // against the original Varno document.
        QCOMPARE(voltageClasses(again), voltageClasses(ostrel));
        QCOMPARE(colorStyles(again), colorStyles(ostrel));
        // A line colour given as rgb(255,0,0) comes back in hex form, so the expected strings are
        // rewritten to match before comparing.
        QCOMPARE(lineStyles(again, false), lineStyles(varno, false).replaceInStrings("rgb(255,0,0)", "#FF0000"));
        QCOMPARE(tableKA(again, false), tableKA(varno, true));
        // Switching-apparatus colours are translated only, never put in dollar form.
        QCOMPARE(again.tableKA_Library->styles.at(1)->colorFill, QString("rgb(255,0,0)"));
    }

    // A colour word used as the name of a colour style ("Красный", "red")
    // stays a name on the Ostrel road, so the styles and switching-apparatus
    // records that refer to it keep its colour both ways round.
    void colourWordsAsNames_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("startsOstrel");
        // The colour word under test, used as the name of the first colour style. The "alarm"
        // style refers to it, and the "breaker" record is filled with "alarm", so a lost name
        // breaks the whole chain.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("breaker");
        QTest::addRow("Ostrel to Varno to Ostrel") << "ostrel-colour-word-names.xstyle" << true
                                                   << QString::fromUtf8("Красный") << QString::fromUtf8("Тревога")
                                                   << "Breaker";
        QTest::addRow("Varno to Ostrel to Varno") << "varno-colour-word-names.vstyle" << false << "red" << "ALARM"
                                                  << "Breaker";
    }
    // One body serves both directions: startsOstrel picks the loader and the saver at each step,
    // so the middle file is always in the form opposite to the fixture.
    void colourWordsAsNames()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, startsOstrel);
        QFETCH(QString, name);
        QFETCH(QString, alarm);
        QFETCH(QString, breaker);
        const QString red = QColor(255, 0, 0).name();
        // For the Varno row this gives "red=#ff0000", "ALARM=#ff0000" and
        // "Breaker|ALARM|2|#ff0000|#ff0000", the same layout that resolvedColours builds.
        // QColor::name() writes lower-case hex on both sides.
        const QStringList expected{name + '=' + red, alarm + '=' + red,
                                   QStringList{breaker, alarm, "2", red, red}.join('|')};

        CSchStyleOfScheme first;
        QVERIFY(startsOstrel ? first.loadOstrelXStyle(fixturePath(fixture), m_catalogue.get())
                             : first.load(fixturePath(fixture)));
        QCOMPARE(resolvedColours(first), expected);
        // A reference is "#" followed by the name, so "#red" must stay in step with the style
        // named "red". Translating just one of them would cut the link.
        QCOMPARE(first.colorStyleLibrary->colorStyles.at(1)->value, QLatin1Char('#') + name);

        const QString middlePath = m_dir->filePath(startsOstrel ? "words.vstyle" : "words.xstyle");
        QVERIFY(startsOstrel ? first.save(middlePath) : first.saveOstrelXStyle(middlePath, m_catalogue.get()));
        CSchStyleOfScheme middle;
        QVERIFY(startsOstrel ? middle.load(middlePath) : middle.loadOstrelXStyle(middlePath, m_catalogue.get()));
        QCOMPARE(resolvedColours(middle), expected);
        QCOMPARE(lineStyles(middle, false), lineStyles(first, false));

        const QString backPath = m_dir->filePath(startsOstrel ? "words-back.xstyle" : "words-back.vstyle");
        QVERIFY(startsOstrel ? middle.saveOstrelXStyle(backPath, m_catalogue.get()) : middle.save(backPath));
        CSchStyleOfScheme back;
        QVERIFY(startsOstrel ? back.loadOstrelXStyle(backPath, m_catalogue.get()) : back.load(backPath));
        QCOMPARE(resolvedColours(back), expected);
        // Raw texts are compared with the middle reading. Against the first document only the
        // resolved colours of the styles are checked.
        QCOMPARE(colorStyles(back), colorStyles(middle));
        QCOMPARE(tableKA(back, false), tableKA(middle, false));

        // The word is written back as it stands.
        const QDomDocument written = parse(startsOstrel ? backPath : middlePath);
        // The file examined is the Ostrel one in both rows: the last file written when the trip
        // starts from Ostrel, the middle one otherwise.
        const QDomElement colour = written.documentElement().firstChildElement("Colors").firstChildElement();
        QCOMPARE(colour.attribute("name"), name);
        QCOMPARE(colour.nextSiblingElement().attribute("value"), QLatin1Char('#') + name);
        QCOMPARE(written.documentElement().firstChildElement("TableKA").firstChildElement().attribute("colorFill"),
                 alarm);
    }

    // Values that are colour words still translate.
    void colourWordValuesTranslate()
    {
        // The document is built in memory and handed straight to the two libraries, so only their
        // own reading is tested, without files or a whole style document.
        QDomDocument doc;
        QVERIFY(doc.setContent(QString::fromUtf8("<Styles><Colors><Color name=\"A\" value=\"красный\"/></Colors>"
                                                 "<TableKA><KA name=\"B\" colorFill=\"красный\"/></TableKA></Styles>")));
        CSchColorStyleLibrary colours;
        colours.fillOstrelXStyle(doc, m_catalogue.get());
        QCOMPARE(colours.colorStyles.at(0)->value, QString("rgb(255,0,0)"));
        CSchTableKA_Library table;
        table.fillOstrelXStyle(doc, m_catalogue.get());
        QCOMPARE(table.styles.at(0)->colorFill, QString("rgb(255,0,0)"));
        QCOMPARE(table.styles.at(0)->colorFillMode, 2);
    }

    // An unedited document read from an Ostrel file writes its colour section
    // as it read it (the voltage classes add nothing).
    void unchangedOstrelColours()
    {
        CSchStyleOfScheme doc;
        QVERIFY(doc.loadOstrelXStyle(fixturePath("ostrel-style-full.xstyle"), m_catalogue.get()));
        const QString once = m_dir->filePath("once.xstyle");
        const QString twice = m_dir->filePath("twice.xstyle");
        QVERIFY(doc.saveOstrelXStyle(once, m_catalogue.get()));
        CSchStyleOfScheme reread;
        QVERIFY(reread.loadOstrelXStyle(once, m_catalogue.get()));
        QVERIFY(reread.saveOstrelXStyle(twice, m_catalogue.get()));
        // Seven entries means that saving added none for the voltage classes, which are already in
        // the section.
        QCOMPARE(sectionEntries(parse(once), "Colors").size(), 7);
        // The second file is compared with the first, not with the fixture, so this shows that
        // rereading and saving again changes no byte.
        QCOMPARE(readAll(twice), readAll(once));
    }

    void byteIdenticalAcrossProcesses_data()
    {
        QTest::addColumn<bool>("ostrel");
        QTest::addRow("varno") << false;
        QTest::addRow("ostrel") << true;
    }
    // Qt seeds its hashes anew in each process, so output that followed the order of a hash could
    // differ from run to run. Two child processes write the same conversion, and each result is
    // compared with the file written here.
    void byteIdenticalAcrossProcesses()
    {
        QFETCH(bool, ostrel);
        const QString mine = m_dir->filePath(ostrel ? "mine.xstyle" : "mine.vstyle");
        const QString theirs = m_dir->filePath(ostrel ? "theirs.xstyle" : "theirs.vstyle");
        QVERIFY(writeConverted(mine, ostrel));
        for (int run = 0; run < 2; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // An inherited fixed seed would give the processes the same hash order and hide the
            // differences this test looks for.
            env.remove("QT_HASH_SEED");
            env.insert(kChildEnv, theirs);
            env.insert("TARVEK_CONVERSION_CHILD_OSTREL", ostrel ? "1" : "0");
            child.setProcessEnvironment(env);
            child.setWorkingDirectory(m_dir->path());
            // Naming the slot runs just that test, with initTestCase and cleanupTestCase around
            // it, so the child builds its own catalogue and directory.
            child.start(QCoreApplication::applicationFilePath(), {"writeForParent"});
            QVERIFY(child.waitForFinished(60000));
            // The exit code counts failed tests, so a failed check inside writeForParent is seen
            // here.
            QCOMPARE(child.exitCode(), 0);
            QCOMPARE(readAll(theirs), readAll(mine));
        }
    }

    // Run only as the child of byteIdenticalAcrossProcesses.
    void writeForParent()
    {
        // This slot is called in an ordinary run too. The variable is normally unset there, and
        // the test is skipped.
        const QString out = qEnvironmentVariable(kChildEnv);
        if (out.isEmpty())
            QSKIP("runs as a child process only");
        QVERIFY(writeConverted(out, qEnvironmentVariable("TARVEK_CONVERSION_CHILD_OSTREL") == "1"));
    }

private:
    // The flag names the form to write, so the fixture is of the other form: true reads the Varno
    // fixture and saves Ostrel. A failed load stops the save.
    bool writeConverted(const QString& path, bool ostrel)
    {
        CSchStyleOfScheme doc;
        if (ostrel) {
            return doc.load(fixturePath("varno-style-full.vstyle")) && doc.saveOstrelXStyle(path, m_catalogue.get());
        }
        return doc.loadOstrelXStyle(fixturePath("ostrel-style-full.xstyle"), m_catalogue.get()) && doc.save(path);
    }

    // Declared before the catalogue, so it also outlives it when the members are destroyed without
    // cleanupTestCase having run.
    std::unique_ptr<ScopedCurrentDir> m_dir;
    std::unique_ptr<CTarvek> m_catalogue;
};

// Creates a QCoreApplication without a GUI, which is enough for QColor values and for
// applicationFilePath().
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
