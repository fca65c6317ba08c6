/*
 * Builds small element trees and compares what they give with literal XML text, saved bytes and
 * Qt's own DOM writer. Each test makes its own tree on the stack, so the tests share no state and
 * do not depend on the order they run in. The expected strings pin the output character by
 * character: a change to indenting, escaping or attribute order in the writer has to show up here.
 */
#include "cschxmlnode_p.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

class TestXmlNode : public QObject
{
    Q_OBJECT
private slots:
    void writesAttributesInSetOrder();
    // Qt Test pairs this with escapes() by the _data suffix and runs escapes() once for each row.
    void escapes_data();
    void escapes();
    void keepsCharactersTheCodecCannotHold();
    void savesWholeOrNothing();
    void convertsToDom();
    void matchesTheDomWriter();
};

void TestXmlNode::writesAttributesInSetOrder()
{
    CSchXmlNode root(QStringLiteral("Root"));
    root.setAttribute(QStringLiteral("zeta"), QStringLiteral("1"));
    root.setAttribute(QStringLiteral("alpha"), 2);
    root.setAttribute(QStringLiteral("zeta"), QStringLiteral("3")); // replaced in place
    // The returned pointer belongs to root and is valid only while root lives, so nothing here
    // deletes it.
    CSchXmlNode* section = root.appendChild(QStringLiteral("Section"));
    section->appendChild(QStringLiteral("Item"))->setAttribute(QStringLiteral("name"), QStringLiteral("a"));
    root.appendChild(QStringLiteral("Empty"));
    root.appendChild(QStringLiteral("Text"))->setText(QStringLiteral("abc"));

    QCOMPARE(root.toXml(4),
             QStringLiteral("<Root zeta=\"3\" alpha=\"2\">\n"
                            "    <Section>\n"
                            "        <Item name=\"a\"/>\n"
                            "    </Section>\n"
                            "    <Empty/>\n"
                            "    <Text>abc</Text>\n"
                            "</Root>\n"));

    // Saved as an element on its own, the root sits one level in.
    QVERIFY(root.toXml(4, "UTF-8", 1).startsWith(QStringLiteral("    <Root zeta=\"3\" alpha=\"2\">\n        <Section>\n")));
    QVERIFY(root.toXml(4, "UTF-8", 1).endsWith(QStringLiteral("    </Root>\n")));
}

void TestXmlNode::escapes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("attributeForm");
    QTest::addColumn<QString>("textForm");
    QTest::addRow("markup") << "a<b>&c" << "a&lt;b>&amp;c" << "a&lt;b>&amp;c";
    // '>' is escaped only when the two characters before it are "]]", in attributes and text
    // alike; the row above shows it left bare after 'b'.
    QTest::addRow("cdata end") << "x]]>y" << "x]]&gt;y" << "x]]&gt;y";
    QTest::addRow("quote") << "say \"hi\"" << "say &quot;hi&quot;" << "say \"hi\"";
    // A parser turns a literal carriage return into a line feed, so it is a reference in both
    // forms. Line feed and tab survive in text but would be normalised to spaces in an attribute,
    // so only there are they escaped.
    QTest::addRow("line breaks") << "1\n2\r3\t4" << "1&#xa;2&#xd;3&#x9;4" << "1\n2&#xd;3\t4";
    // Plain characters are copied in runs: escapes at a run's either end.
    QTest::addRow("runs between escapes") << QStringLiteral("]>a]]>\u0416]]>&") << QStringLiteral("]>a]]&gt;\u0416]]&gt;&amp;")
                                          << QStringLiteral("]>a]]&gt;\u0416]]&gt;&amp;");
}

void TestXmlNode::escapes()
{
    QFETCH(QString, value);
    QFETCH(QString, attributeForm);
    QFETCH(QString, textForm);
    CSchXmlNode a(QStringLiteral("A"));
    a.setAttribute(QStringLiteral("v"), value);
    QCOMPARE(a.toXml(), QStringLiteral("<A v=\"%1\"/>\n").arg(attributeForm));
    CSchXmlNode t(QStringLiteral("T"));
    t.setText(value);
    QCOMPARE(t.toXml(), QStringLiteral("<T>%1</T>\n").arg(textForm));

    // Whatever the escaping, a parser gives the value back.
    QDomDocument doc;
    QVERIFY(doc.setContent(a.toXml()));
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("v")), value);
}

void TestXmlNode::keepsCharactersTheCodecCannotHold()
{
    CSchXmlNode n(QStringLiteral("N"));
    const QString value = QStringLiteral("Ток \u2116 \u20ac \u4e2d");
    n.setAttribute(QStringLiteral("v"), value);
    // Two UTF-16 units in the QString. The writer has to join them into one reference, 1f600,
    // since a reference to half a pair is not legal XML.
    n.setText(QStringLiteral("\U0001F600"));
    const QString xml1251 = n.toXml(4, "Windows-1251");
    QVERIFY(xml1251.contains(QStringLiteral("Ток \u2116 \u20ac &#x4e2d;")));
    QVERIFY(xml1251.contains(QStringLiteral("&#x1f600;")));
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    QVERIFY(codec->canEncode(xml1251));
    QDomDocument doc;
    QVERIFY(doc.setContent(xml1251));
    // Only the attribute is compared: Qt 5's parser keeps the low 16 bits of a reference, so the
    // text would come back as U+F600.
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("v")), value);
    // UTF-8 holds everything as it is.
    QVERIFY(n.toXml(4, "UTF-8").contains(value));
}

void TestXmlNode::savesWholeOrNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    CSchXmlNode root(QStringLiteral("Styles"));
    root.setAttribute(QStringLiteral("name"), QStringLiteral("Шина"));
    const QByteArray decl("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n");
    QVERIFY(root.saveToFile(path, decl, "Windows-1251"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Closed so that the same QFile can be opened again below and read from the start.
    f.close();
    QVERIFY(bytes.startsWith(decl));
    QVERIFY(bytes.contains("\xd8\xe8\xed\xe0")); // "Шина" in Windows-1251

    // A path that cannot be written reports failure and leaves nothing behind.
    QVERIFY(!root.saveToFile(dir.filePath(QStringLiteral("missing/out.xml")), decl, "Windows-1251"));
    QVERIFY(!root.saveToFile(QString(), decl, "UTF-8"));
    // An unknown codec is turned down before the file is opened, so the earlier save at this path
    // must still be there byte for byte.
    QVERIFY(!root.saveToFile(path, decl, "no-such-codec"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void TestXmlNode::convertsToDom()
{
    CSchXmlNode root(QStringLiteral("R"));
    root.setAttribute(QStringLiteral("a"), QStringLiteral("1"));
    root.appendChild(QStringLiteral("C"))->setText(QStringLiteral("x"));
    QDomDocument doc;
    // The element is created by doc but not inserted into it; the caller decides where it goes.
    QDomElement e = root.toDomElement(doc);
    QCOMPARE(e.tagName(), QStringLiteral("R"));
    QCOMPARE(e.attribute(QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(e.firstChildElement(QStringLiteral("C")).text(), QStringLiteral("x"));
}

void TestXmlNode::matchesTheDomWriter()
{
    // One attribute per element, so the DOM's own attribute order cannot differ.
    CSchXmlNode root(QStringLiteral("Styles"));
    root.setAttribute(QStringLiteral("v"), QStringLiteral("a>b]]>c\"d'e\n\tf"));
    CSchXmlNode* colors = root.appendChild(QStringLiteral("Colors"));
    colors->appendChild(QStringLiteral("Color"))->setAttribute(QStringLiteral("name"), QStringLiteral("Шина \u4e2d"));
    colors->appendChild(QStringLiteral("Empty"));
    root.appendChild(QStringLiteral("Bmp"))->setText(QStringLiteral("p>q]]>r&s<t\r\n\tu"));
    root.appendChild(QStringLiteral("Last"));

    for (const char* codec : {"UTF-8", "Windows-1251"}) {
        QDomDocument doc;
        QDomElement element = root.toDomElement(doc);
        doc.appendChild(element);
        QString expected;
        QTextStream stream(&expected);
        // The stream writes to a QString, so nothing is encoded here; the DOM writer asks this
        // codec which characters need references. U+4E2D stays as it is for UTF-8 and becomes
        // &#x4e2d; for Windows-1251.
        stream.setCodec(codec);
        element.save(stream, 4);
        stream.flush();
        // Base depth 1 matches the DOM writer, which indents an element saved on its own: Styles
        // starts after four spaces, Colors after eight.
        QCOMPARE(root.toXml(4, codec, 1), expected);
    }
}

// Runs on QCoreApplication, so no display is needed. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestXmlNode)
#include "tst_xmlnode.moc"
