/*
 * Checks the static colour conversions of CSchConvertUtils: a QColor to dollar text, dollar text
 * to hash text, and an XML attribute to colour text with or without a catalogue. Qt Test calls a
 * slot ending in _data first and then runs its namesake once for each row added there. Only
 * roundTrip has no table: it chains the first two conversions over a grid of colours. Nothing is
 * drawn, so the guiless main is enough.
 */
#include "cataloguefixture.h"
#include "cschconvertutils.h"
#include "ctarvek.h"
#include "scopedcurrentdir.h"

#include <QDomDocument>
#include <QtTest>

// Ostrel dollar colours, decimal attributes and colour-to-dollar conversion.
class TestConvertUtils : public QObject
{
    Q_OBJECT

private slots:
    void toDollar_data();
    void toDollar();
    void roundTrip();
    void dollarColor_data();
    void dollarColor();
    void fromAttr_data();
    void fromAttr();
    void fromAttrWithCatalogue_data();
    void fromAttrWithCatalogue();
};

void TestConvertUtils::toDollar_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("dollar");
    QTest::addRow("red") << QColor(255, 0, 0) << "$0000FF";
    QTest::addRow("azure") << QColor(0, 153, 255) << "$FF9900";
    // Dollar text puts blue first: 18, 171, 86 are 12, AB, 56 in hex and come out as 56AB12.
    QTest::addRow("mixed") << QColor(18, 171, 86) << "$56AB12";
    QTest::addRow("alpha ignored") << QColor(1, 2, 3, 4) << "$030201";
    // An invalid QColor reports zero for red, green and blue, so it gives black and not an empty
    // string.
    QTest::addRow("invalid") << QColor() << "$000000";
}

void TestConvertUtils::toDollar()
{
    QFETCH(QColor, colour);
    QFETCH(QString, dollar);
    QCOMPARE(CSchConvertUtils::convertColorToDollar(colour), dollar);
}

void TestConvertUtils::roundTrip()
{
    // The steps 15, 17 and 51 all divide 255, so each channel reaches both 0 and 255 with only 18
    // * 16 * 6 = 1728 colours. Values below 16 also check the padding to two digits, and the alpha
    // of 77 must leave no trace.
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 51) {
                const QColor c(r, g, b, 77);
                const QString back = CSchConvertUtils::convertDollarColor(CSchConvertUtils::convertColorToDollar(c));
                QCOMPARE(back, QStringLiteral("#%1%2%3")
                                   .arg(r, 2, 16, QLatin1Char('0'))
                                   .arg(g, 2, 16, QLatin1Char('0'))
                                   .arg(b, 2, 16, QLatin1Char('0'))
                                   .toUpper());
            }
        }
    }
}

void TestConvertUtils::dollarColor_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addRow("upper") << "$FF9900" << "#0099FF";
    QTest::addRow("lower keeps case") << "$ff9900" << "#0099ff";
    QTest::addRow("tail stays") << "$123456789" << "#563412789";
    // The swap goes by position in the whole string, not from the dollar: characters 1-2 change
    // places with 5-6. Here "b#" and "ef" are exchanged around "cd", and everything from character
    // 7 on stays.
    QTest::addRow("any characters") << "ab$cdefgh" << "aefcdb#gh";
    QTest::addRow("every dollar") << "$$12345" << "#4523#1";
    // Six characters are too few for a pair at 5-6, so only the dollar is replaced.
    QTest::addRow("short swaps nothing") << "$12345" << "#12345";
    QTest::addRow("lone dollar") << "$" << "#";
    QTest::addRow("empty") << "" << "";
}

void TestConvertUtils::dollarColor()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(CSchConvertUtils::convertDollarColor(in), out);
}

void TestConvertUtils::fromAttr_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("out");
    QTest::addRow("dollar") << "<e c='$56AB12'/>" << "#12AB56";
    // A decimal number becomes plain hex without padding or channel swapping, so 256 gives three
    // digits.
    QTest::addRow("decimal") << "<e c='256'/>" << "#100";
    QTest::addRow("decimal 255") << "<e c='255'/>" << "#FF";
    QTest::addRow("zero") << "<e c='0'/>" << "#0";
    // A run of digits that does not fit an int still counts as a number, with the value zero.
    QTest::addRow("too large") << "<e c='99999999999'/>" << "#0";
    QTest::addRow("minus is no number") << "<e c='-5'/>" << "-5";
    QTest::addRow("blank is no number") << "<e c='1 2'/>" << "1 2";
    QTest::addRow("word without library") << QString::fromUtf8("<e c='прозрачный'/>")
                                          << QString::fromUtf8("прозрачный");
    // After the dollar is replaced, "#5" and "B1" change places around "6A".
    QTest::addRow("dollar inside") << "<e c='x$56AB12'/>" << "xB16A#52";
    QTest::addRow("absent") << "<e/>" << "";
    QTest::addRow("empty") << "<e c=''/>" << "";
}

void TestConvertUtils::fromAttr()
{
    QFETCH(QString, xml);
    QFETCH(QString, out);
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    QCOMPARE(CSchConvertUtils::getColorFromAttr(doc.documentElement(), QStringLiteral("c"), nullptr), out);
}

void TestConvertUtils::fromAttrWithCatalogue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("out");
    QTest::addRow("word") << QString::fromUtf8("прозрачный") << "transparent";
    QTest::addRow("word any case") << QString::fromUtf8("ПРОЗРАЧНЫЙ") << "transparent";
    QTest::addRow("hash word") << QString::fromUtf8("#принадлежность") << "voltage-class";
    // A value the catalogue has no pair for still goes through the usual dollar or decimal
    // conversion.
    QTest::addRow("no pair") << "$FF9900" << "#0099FF";
    QTest::addRow("decimal") << "255" << "#FF";
}

void TestConvertUtils::fromAttrWithCatalogue()
{
    QFETCH(QString, value);
    QFETCH(QString, out);
    // Static, so the catalogue is built on the first row and shared by the later ones.
    static CatalogueFixture fixture;
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("e"));
    e.setAttribute(QStringLiteral("c"), value);
    QCOMPARE(CSchConvertUtils::getColorFromAttr(e, QStringLiteral("c"), fixture.catalogue()), out);
}

QTEST_GUILESS_MAIN(TestConvertUtils)
#include "tst_convertutils.moc"
