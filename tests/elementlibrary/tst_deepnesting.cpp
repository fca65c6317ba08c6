#include "cataloguefixture.h"
#include "ctarvek.h"

#include <QFile>
#include <QtTest>

// A file nested far deeper than any element library must be refused cleanly
// by the DOM road (whose parser recurses per level) and read safely by the
// stream road; markup hidden in comments, CDATA and attribute values is not
// nesting and must not be refused.
class TestDeepNesting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_fixture.isValid()); }
    void loaders_data();
    void loaders();

private:
    CatalogueFixture m_fixture;
};

void TestDeepNesting::loaders_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("readMode");
    QTest::addColumn<bool>("domAccepts");

    const int levels = 100000;
    const QByteArray deep = QByteArray("<g>").repeated(levels) + QByteArray("</g>").repeated(levels);
    QTest::addRow("deep, DOM") << deep << 1 << false;
    QTest::addRow("deep, stream") << deep << 2 << false;
    const QByteArray hidden = "<!--" + QByteArray("<g>").repeated(levels) + "-->"
        + "<LibSection name=\"s\" desc=\"" + QByteArray("&lt;g>").repeated(1000) + "\">"
        + "<![CDATA[" + QByteArray("<g>").repeated(1000) + "]]></LibSection>";
    QTest::addRow("markup in comments, CDATA and values, DOM") << hidden << 1 << true;
}

void TestDeepNesting::loaders()
{
    QFETCH(QByteArray, body);
    QFETCH(int, readMode);
    QFETCH(bool, domAccepts);

    const QString path = m_fixture.dir().filePath(QStringLiteral("nested.svg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg version=\"2.0\">" + body + "</svg>\n");
    f.close();

    CTarvek& catalogue = *m_fixture.catalogue();
    QString error;
    int line = 0;
    int column = 0;
    catalogue.readMode = readMode;
    const bool ok = catalogue.loadResourceLibrary(path, &error, &line, &column);
    if (readMode == 2) {
        // The stream road walks any depth without recursion: it reads nothing from it.
        QCOMPARE(catalogue.sectionCount, catalogue.sections.size());
        QCOMPARE(catalogue.elementCount, 0);
        Q_UNUSED(ok);
        return;
    }
    QCOMPARE(ok, domAccepts);
    if (!domAccepts) {
        QVERIFY(error.contains(QLatin1String("nested")));
        QCOMPARE(line, -1);
        QCOMPARE(column, -1);
    } else {
        QCOMPARE(catalogue.sectionCount, 1);
    }
    QCOMPARE(catalogue.elementCount, catalogue.elements.size());
}

QTEST_MAIN(TestDeepNesting)
#include "tst_deepnesting.moc"
