#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"
#include "testcatalogue.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

#include <memory>

// What a conversion between the two forms changes, each as the host guide's
// table states it: the two fixtures hold one record per change.
namespace {

const char kVarnoFixture[] = "varno-conversion-losses.vstyle";
const char kOstrelFixture[] = "ostrel-conversion-losses.xstyle";

QDomDocument parse(const QString& path)
{
    QDomDocument doc;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

// The `index`-th child of `section` in a written file.
QDomElement entry(const QDomDocument& doc, const QString& section, int index)
{
    QDomElement e = doc.documentElement().firstChildElement(section).firstChildElement();
    for (int i = 0; i < index && !e.isNull(); ++i)
        e = e.nextSiblingElement();
    return e;
}

const COLOR_STYLE_struct* colorStyle(const CSchStyleOfScheme& doc, const QString& name, const QString& parent)
{
    for (const COLOR_STYLE_struct* r : doc.colorStyleLibrary->colorStyles) {
        if (r->name == name && r->parentName == parent)
            return r;
    }
    return nullptr;
}

const Style_TableKA_struct* record(const CSchStyleOfScheme& doc, const QString& name)
{
    for (const Style_TableKA_struct* r : doc.tableKA_Library->styles) {
        if (r->name == name)
            return r;
    }
    return nullptr;
}

} // namespace

class TestConversionLosses : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestCatalogue> m_catalogue;
    CSchStyleOfScheme m_varno;      // the Varno fixture as read
    CSchStyleOfScheme m_fromVarno;  // the same after a trip through Ostrel
    CSchStyleOfScheme m_fromOstrel; // the Ostrel fixture as read
    QDomDocument m_ostrelFile;      // the Varno fixture written as Ostrel
    QDomDocument m_varnoFile;       // the Ostrel fixture written as Varno

private slots:
    void initTestCase()
    {
        m_catalogue.reset(new TestCatalogue);
        QVERIFY(m_catalogue->isValid());

        QVERIFY(m_varno.load(fixturePath(QLatin1String(kVarnoFixture))));
        const QString ostrel = m_catalogue->dir().filePath(QStringLiteral("converted.XStyle"));
        QVERIFY(m_varno.saveOstrelXStyle(ostrel, m_catalogue->get()));
        m_ostrelFile = parse(ostrel);
        QVERIFY(!m_ostrelFile.isNull());
        QVERIFY(m_fromVarno.loadOstrelXStyle(ostrel, m_catalogue->get()));

        QVERIFY(m_fromOstrel.loadOstrelXStyle(fixturePath(QLatin1String(kOstrelFixture)), m_catalogue->get()));
        const QString varno = m_catalogue->dir().filePath(QStringLiteral("converted.vstyle"));
        QVERIFY(m_fromOstrel.save(varno));
        m_varnoFile = parse(varno);
        QVERIFY(!m_varnoFile.isNull());
    }

    void cleanupTestCase() { m_catalogue.reset(); }

    // Ostrel colours have no alpha: a translucent colour comes back opaque.
    void alphaIsDropped_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("written");
        QTest::addRow("colour style") << "Colors" << 0 << "value" << "$FF0000";
        QTest::addRow("voltage class") << "Colors" << 1 << "value" << "$0000FF";
        QTest::addRow("line colour") << "TableLineStyles" << 0 << "color" << "$00FF00";
    }

    void alphaIsDropped()
    {
        QFETCH(QString, section);
        QFETCH(int, index);
        QFETCH(QString, attribute);
        QFETCH(QString, written);
        QCOMPARE(entry(m_ostrelFile, section, index).attribute(attribute), written);
    }

    void alphaIsDroppedOnReadBack()
    {
        QCOMPARE(m_varno.colorStyleLibrary->colorStyles.first()->value, QStringLiteral("#800000FF"));
        const COLOR_STYLE_struct* half = colorStyle(m_fromVarno, QStringLiteral("HALF"), QString());
        QVERIFY(half);
        QCOMPARE(half->value, QStringLiteral("#0000FF"));
        QCOMPARE(m_fromVarno.voltageClassLibrary->voltageClasses.first()->value, QStringLiteral("#FF0000"));
        QCOMPARE(m_fromVarno.lineStyleLibrary->lineStyles.first()->color, QStringLiteral("#00FF00"));
    }

    // The Ostrel form has no line background: every line goes out transparent.
    void lineBackgroundIsWrittenTransparent()
    {
        QCOMPARE(m_varno.lineStyleLibrary->lineStyles.first()->bgColor, QStringLiteral("rgb(255,0,0)"));
        QCOMPARE(entry(m_ostrelFile, QStringLiteral("TableLineStyles"), 0).attribute(QStringLiteral("bgColor")),
                 m_catalogue->get()->getTranslateToRus(QStringLiteral("transparent")));
        QCOMPARE(m_fromVarno.lineStyleLibrary->lineStyles.first()->bgColor, QStringLiteral("transparent"));
    }

    // Voltage classes travel as "Colors" entries under "voltage-class"; read
    // back, each is a voltage class and a colour style as well.
    void voltageClassesComeBackAsColourStylesToo()
    {
        QCOMPARE(m_varno.colorStyleLibrary->colorStyles.size(), 1);
        QCOMPARE(m_fromVarno.voltageClassLibrary->voltageClasses.size(), 1);
        QCOMPARE(m_fromVarno.voltageClassLibrary->voltageClasses.first()->name, QStringLiteral("110kV"));
        QVERIFY(colorStyle(m_fromVarno, QStringLiteral("110kV"), QStringLiteral("voltage-class")));
        QCOMPARE(m_fromVarno.colorStyleLibrary->colorStyles.size(), 2);
    }

    // A derived Ostrel line style takes its root's values when read, so the
    // Varno file holds copies that no longer follow the root.
    void derivedLineStylesAreFlattened_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("written");
        QTest::addRow("colour") << "color" << "#FF0000";
        QTest::addRow("width") << "width" << "4";
        QTest::addRow("corner radius") << "fRadius" << "1";
        QTest::addRow("parent kept") << "parentName" << "Root";
    }

    void derivedLineStylesAreFlattened()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, written);
        const QDomElement child = entry(m_varnoFile, QStringLiteral("TableLineStyles"), 1);
        QCOMPARE(child.attribute(QStringLiteral("name")), QStringLiteral("Child"));
        QCOMPARE(child.attribute(attribute), written);
    }

    // A contact length left to be computed from the apparatus size is written
    // as the computed number, in both forms, and reads back as a value of its own.
    void computedContactLengthsAreWritten_data()
    {
        QTest::addColumn<bool>("ostrel");
        QTest::addRow("to Varno") << false;
        QTest::addRow("to Ostrel") << true;
    }

    void computedContactLengthsAreWritten()
    {
        QFETCH(bool, ostrel);
        const Style_TableKA_struct* source = record(m_varno, QStringLiteral("Breaker"));
        QVERIFY(source);
        QCOMPARE(source->heigthCrossMode, 3); // computed from the size
        const int computed = source->heigthCrossValue;
        QVERIFY(computed > 0);

        const QString path = m_catalogue->dir().filePath(ostrel ? QStringLiteral("lengths.XStyle") : QStringLiteral("lengths.vstyle"));
        QVERIFY(ostrel ? m_varno.saveOstrelXStyle(path, m_catalogue->get()) : m_varno.save(path));
        QCOMPARE(entry(parse(path), QStringLiteral("TableKA"), 0).attribute(QStringLiteral("heigthCross")),
                 QString::number(computed));

        CSchStyleOfScheme back;
        QVERIFY(ostrel ? back.loadOstrelXStyle(path, m_catalogue->get()) : back.load(path));
        const Style_TableKA_struct* read = record(back, QStringLiteral("Breaker"));
        QVERIFY(read);
        QCOMPARE(read->heigthCross, QString::number(computed));
        QCOMPARE(read->heigthCrossMode, 2);
        QCOMPARE(read->heigthCrossValue, computed);
    }

    // Windows-1251 cannot hold a character outside the Basic Multilingual
    // Plane, so the Ostrel writer puts a character reference; Varno files
    // (UTF-8) keep it as it is.
    void charactersOutsideTheBmp_data()
    {
        QTest::addColumn<bool>("ostrel");
        QTest::addRow("Varno") << false;
        QTest::addRow("Ostrel") << true;
    }

    void charactersOutsideTheBmp()
    {
        QFETCH(bool, ostrel);
        const QString name = QStringLiteral("A") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("Z");
        CSchStyleOfScheme doc;
        doc.colorStyleLibrary->colorStyles.append(new COLOR_STYLE_struct{name, QString(), QStringLiteral("#FF0000")});
        doc.colorStyleLibrary->colorStyleCount = 1;
        const QString path = m_catalogue->dir().filePath(ostrel ? QStringLiteral("bmp.XStyle") : QStringLiteral("bmp.vstyle"));
        QVERIFY(ostrel ? doc.saveOstrelXStyle(path, m_catalogue->get()) : doc.save(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().contains("&#x1f600;"), ostrel);

        CSchStyleOfScheme back;
        QVERIFY(ostrel ? back.loadOstrelXStyle(path, m_catalogue->get()) : back.load(path));
        QCOMPARE(back.colorStyleLibrary->colorStyles.size(), 1);
        QCOMPARE(back.colorStyleLibrary->colorStyles.first()->name, name);
    }

    // An Ostrel colour written as a decimal number becomes "#" and its hex
    // digits as they stand: no blue/red swap as for "$" colours, no padding.
    void decimalOstrelColours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ostrelValue");
        QTest::addColumn<QString>("varnoValue");
        QTest::addColumn<bool>("isColour");
        QTest::addRow("six digits: red, not blue") << 0 << "16711680" << "#FF0000" << true;
        QTest::addRow("short: no colour, a reference") << 1 << "255" << "#FF" << false;
        QTest::addRow("dollar colour for comparison") << 2 << "$FF0000" << "#0000FF" << true;
    }

    void decimalOstrelColours()
    {
        QFETCH(int, index);
        QFETCH(QString, ostrelValue);
        QFETCH(QString, varnoValue);
        QFETCH(bool, isColour);
        QCOMPARE(entry(parse(fixturePath(QLatin1String(kOstrelFixture))), QStringLiteral("Colors"), index)
                     .attribute(QStringLiteral("value")),
                 ostrelValue);
        QCOMPARE(entry(m_varnoFile, QStringLiteral("ColorStyle"), index).attribute(QStringLiteral("value")), varnoValue);
        bool error = true;
        CSvgColorPaintingProperties::GetColorFromString(varnoValue, &error);
        QCOMPARE(!error, isColour);
    }
};

QTEST_GUILESS_MAIN(TestConversionLosses)
#include "tst_conversionlosses.moc"
