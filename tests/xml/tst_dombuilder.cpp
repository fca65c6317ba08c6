#include "tarvekxmlload_p.h"
#include "tarvekxmlreader_p.h"
#include "tarvektestutil.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>

// The DOM roads build their documents from the tokeniser's tokens. Every file
// that Qt's DOM parser reads must come out as that parser builds it: the
// library's readers see no difference.
namespace {

QString describeNode(const QDomNode& n)
{
    QString line = QString::number(int(n.nodeType())) + QLatin1Char('|') + n.nodeName();
    if (n.isElement() || n.isAttr())
        line += QLatin1Char('|') + n.namespaceURI() + QLatin1Char('|') + n.localName() + QLatin1Char('|') + n.prefix();
    if (n.isDocumentType()) {
        const QDomDocumentType t = n.toDocumentType();
        line += QLatin1Char('|') + t.name() + QLatin1Char('|') + t.publicId() + QLatin1Char('|') + t.systemId();
    } else {
        line += QLatin1Char('|') + n.nodeValue();
    }
    if (n.isElement()) {
        const QDomNamedNodeMap attributes = n.attributes();
        QStringList described;
        for (int i = 0; i < attributes.count(); ++i)
            described << describeNode(attributes.item(i));
        std::sort(described.begin(), described.end());
        line += QLatin1String(" {") + described.join(QLatin1String(", ")) + QLatin1Char('}');
    }
    return line;
}

// The document in order, one line a node, depth first, without recursion.
QStringList describe(const QDomDocument& doc)
{
    QStringList out;
    QDomNode n = doc.firstChild();
    int depth = 0;
    while (!n.isNull()) {
        out << QString(depth, QLatin1Char(' ')) + describeNode(n);
        if (!n.isDocumentType() && n.hasChildNodes()) {
            n = n.firstChild();
            ++depth;
            continue;
        }
        while (!n.isNull() && n.nextSibling().isNull()) {
            n = n.parentNode();
            --depth;
            if (n == doc)
                return out;
        }
        if (!n.isNull())
            n = n.nextSibling();
    }
    return out;
}

// Whether the bytes, read as any of the encodings Qt's parsers detect,
// declare an entity.
bool declaresEntities(const QByteArray& bytes)
{
    const QLatin1String declaration("<!ENTITY");
    if (QString::fromLatin1(bytes).contains(declaration))
        return true;
    for (const char* name : {"UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "UTF-7"}) {
        if (QTextCodec* codec = QTextCodec::codecForName(name)) {
            if (codec->toUnicode(bytes).contains(declaration))
                return true;
        }
    }
    return false;
}

// A file that read before and is refused now on purpose: a bound passed
// (counted now on what the tokeniser delivers), or not well formed while it
// declares entities (Qt's lenient parser no longer reads such a file).
bool refusedOnPurpose(const QByteArray& bytes, const QString& message)
{
    return message.startsWith(QLatin1String("The file's XML entities expand to more than"))
           || message.startsWith(QLatin1String("The file would take more than"))
           || message == QLatin1String("The file is nested more than 256 levels deep.") || declaresEntities(bytes);
}

QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        out.append(char(bigEndian ? u >> 8 : u & 0xff));
        out.append(char(bigEndian ? u & 0xff : u >> 8));
    }
    return out;
}

} // namespace

class TestDomBuilder : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQtsParser_data();
    void sameAsQtsParser();
    void charactersPastTheBmp();
    void attributeLineBreaksAreNormalised();
};

void TestDomBuilder::sameAsQtsParser_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString source = QStringLiteral(TARVEK_SOURCE_DIR);
    QStringList folders{source + QStringLiteral("/tests/data"), source + QStringLiteral("/res"),
                        source + QStringLiteral("/fuzz/corpus")};
    // Corpora a fuzz run grew, to be compared as well (folders separated by ':').
    folders += QString::fromLocal8Bit(qgetenv("TARVEK_DOM_CORPORA")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".qrc")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::addRow("%s", qPrintable(QDir(source).relativeFilePath(path))) << file.read(4 << 20);
        }
    }
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const struct
    {
        const char* name;
        QByteArray bytes;
    } made[] = {
        {"whitespace and text", decl + "<r>\n  <a> x </a>\n  <b>\t</b> tail &amp; more &lt;\n</r>\n"},
        {"CDATA, comments, PIs", decl + "<!-- c0 --><?p0 d0?><r><![CDATA[ ]]><![CDATA[<x>]]><!--c--><?pi data?>t</r><!-- after --><?p1?>"},
        {"namespaces", decl + "<r xmlns=\"urn:a\" xmlns:b=\"urn:b\" b:x=\"1\" y=\"2\"><b:c z=\"3\"/><d xmlns=\"\"/></r>"},
        {"doctype and entities", decl + "<!DOCTYPE r [<!ENTITY e \"ee\"><!ENTITY ws \"  \">]><r a=\"&e;\">x&e;y&ws;<q>&ws;</q>&#65;&#x42;</r>"},
        {"doctype with ids", "<?xml version=\"1.0\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"><svg/>"},
        {"standalone", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><r/>"},
        {"not standalone", "<?xml version=\"1.0\" standalone='no'?><r/>"},
        {"undeclared entity, external DTD", "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"x.dtd\"><r>a&u;b</r>"},
        {"no declaration", "<r a='1'>&quot;&apos;</r>"},
        {"CRLF", decl + "<r>\r\n<a v=\"x\">l1\r\nl2</a>\r\n</r>\r\n"},
        {"default attribute", decl + "<!DOCTYPE r [<!ATTLIST r d CDATA \"dv\">]><r/>"},
    };
    for (const auto& m : made)
        QTest::addRow("made: %s", m.name) << m.bytes;
    const QString wide = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<r>\r\n<a n=\"\u010d\u040d\">\u010d</a>\r\n</r>\r\n");
    QTest::addRow("made: UTF-16 LE") << QByteArray("\xff\xfe") + utf16(wide, false);
    QTest::addRow("made: UTF-16 BE") << QByteArray("\xfe\xff") + utf16(wide, true);
}

void TestDomBuilder::sameAsQtsParser()
{
    QFETCH(QByteArray, bytes);
    // Files refused on purpose are not handed to Qt's parser: some of them
    // are what made its stack or memory run out.
    QDomDocument built;
    const TarvekXml::ReadResult result = TarvekXml::parseDocument(bytes, &built);
    if (!result.ok && refusedOnPurpose(bytes, result.message))
        QSKIP(qPrintable(QStringLiteral("refused on purpose: ") + result.message));
    // What reads today: the old road read the file in text mode (every CR
    // byte dropped), checked the bytes, then Qt's parser read them.
    // Characters past U+FFFF were read whole on the scheme-style roads
    // already, and are now on all.
    QByteArray asRead = bytes;
    asRead.replace('\r', QByteArray());
    QDomDocument qt;
    if (!TarvekXml::checkDocument(asRead, TarvekXml::Road::Dom)
        || !qt.setContent(TarvekXml::splitSupplementaryReferences(asRead), true))
        QSKIP("not read today");
    QVERIFY2(result.ok, qPrintable(result.message));
    const QStringList expected = describe(qt);
    const QStringList actual = describe(built);
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
}

// Qt 5's parser keeps only the low 16 bits of such a reference.
void TestDomBuilder::charactersPastTheBmp()
{
    QDomDocument built;
    QVERIFY(TarvekXml::parseDocument("<r a=\"&#x1F600;\">&#128512;&#x10FFFF;</r>", &built).ok);
    const QString face = QString::fromUcs4(U"\U0001F600");
    QCOMPARE(built.documentElement().attribute(QStringLiteral("a")), face);
    QCOMPARE(built.documentElement().text(), face + QString::fromUcs4(U"\U0010FFFF"));
}

// The one difference from Qt's parser on files that read: a line break or tab
// written as itself inside an attribute value reads as a space, as XML has
// it (Qt's parser kept it). The library writes them as references, which
// read as themselves on both.
void TestDomBuilder::attributeLineBreaksAreNormalised()
{
    QDomDocument built;
    QVERIFY(TarvekXml::parseDocument("<r a=\"x\ny\tz\" b=\"x&#xa;y&#x9;z\"/>", &built).ok);
    QCOMPARE(built.documentElement().attribute(QStringLiteral("a")), QStringLiteral("x y z"));
    QCOMPARE(built.documentElement().attribute(QStringLiteral("b")), QStringLiteral("x\ny\tz"));
}

QTEST_MAIN(TestDomBuilder)
#include "tst_dombuilder.moc"
