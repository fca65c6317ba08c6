/*
 * Runs CSvgFontProperties through its public calls and compares the texts it stores, the pixel
 * size it parses and the QFont it builds. Attribute strings arrive as XML by two roads, a DOM
 * element and a stream reader, which must leave the same state; style strings go through
 * getFontPropertiesFromStyle, which fills texts and leaves the QFont alone. A slot ending in _data
 * builds the rows that Qt Test feeds, one call per row, to its namesake, so column names and types
 * must match the QFETCH lines there. The remaining slots follow objects through several calls to
 * see what survives.
 */
#include "csvgfontproperties.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

// SVG font attributes: defaults, validation, the built QFont and the style-text parser.
class TestFontAttributes : public QObject
{
    Q_OBJECT

private slots:
    void readers_data();
    void readers();
    void defaultsAreWritten();
    void unparsableSizeKeepsFont();
    void copyAndClear();
    void styleText_data();
    void styleText();
};

void TestFontAttributes::readers_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<QStringList>("texts"); // family, size, weight, style, stretch, size-adjust, variant
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("style");

    // With no attributes at all this row pins the defaults that filling supplies. Weight 50 is
    // normal on QFont's 0 to 99 scale.
    QTest::addRow("nothing") << "" << QStringList{"Arial", "10", "normal", "normal", "normal", "none", "none"}
                             << 10 << 50 << int(QFont::StyleNormal);
    QTest::addRow("all given")
        << "font-family='Courier' font-size='14' font-weight='bold' font-style='italic' "
           "font-stretch='condensed' font-size-adjust='0.5' font-variant='small-caps'"
        << QStringList{"Courier", "14", "bold", "italic", "condensed", "0.5", "small-caps"} << 14 << 75
        << int(QFont::StyleItalic);
    // Keywords are matched in exact case: 'Bold' is not 'bold', so the text falls back to "normal"
    // and the font to 50, not 75.
    QTest::addRow("Bold rejected") << "font-weight='Bold'"
                                   << QStringList{"Arial", "10", "normal", "normal", "normal", "none", "none"}
                                   << 10 << 50 << int(QFont::StyleNormal);
    // Three bad values in one row, each falling back on its own. 450 is a number, yet it is not an
    // accepted weight and is not rounded to a neighbour.
    QTest::addRow("450 rejected") << "font-weight='450' font-style='Italic' font-stretch='narrow'"
                                  << QStringList{"Arial", "10", "normal", "normal", "normal", "none", "none"}
                                  << 10 << 50 << int(QFont::StyleNormal);
    QTest::addRow("900 oblique") << "font-weight='900' font-style='oblique'"
                                 << QStringList{"Arial", "10", "900", "oblique", "normal", "none", "none"}
                                 << 10 << 99 << int(QFont::StyleOblique);
    // Relative weights map to fixed numbers, 57 here and 81 for bolder, both above the normal 50.
    // The size-adjust text is kept unchecked, unlike weight, style and stretch.
    QTest::addRow("lighter") << "font-weight='lighter' font-size-adjust='whatever'"
                             << QStringList{"Arial", "10", "lighter", "normal", "normal", "whatever", "none"}
                             << 10 << 57 << int(QFont::StyleNormal);
    QTest::addRow("bolder 100") << "font-weight='bolder'"
                                << QStringList{"Arial", "10", "bolder", "normal", "normal", "none", "none"}
                                << 10 << 81 << int(QFont::StyleNormal);
}

void TestFontAttributes::readers()
{
    QFETCH(QString, attrs);
    QFETCH(QStringList, texts);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(int, style);

    // Both readers get this same text, so a difference between them can only come from the reading
    // code.
    const QString xml = QStringLiteral("<e %1/>").arg(attrs);
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    CSvgFontProperties dom;
    dom.fill(doc.documentElement());

    QXmlStreamReader reader(xml);
    // Attributes can be read only while the stream stands on a start element, and a new reader
    // stands before it.
    reader.readNextStartElement();
    CSvgFontProperties stream;
    stream.fill_StreamReader(&reader);
    // Filling must not move the stream on, so the caller can still read or skip the element's
    // content.
    QVERIFY(reader.isStartElement());

    for (const CSvgFontProperties* f : {&dom, &stream}) {
        const QStringList got{f->fontFamily, f->fontSize, f->fontWeight, f->fontStyle,
                              f->fontStretch, f->fontSizeAdjust, f->fontVariant};
        QCOMPARE(got, texts);
        // The parsed number and the size QFont accepted agree here because each row has a positive
        // whole size; unparsableSizeKeepsFont shows them parting.
        QCOMPARE(f->fontPixelSize, pixelSize);
        QCOMPARE(f->font.pixelSize(), pixelSize);
        QCOMPARE(f->font.family(), texts.at(0));
        QCOMPARE(f->font.weight(), weight);
        QCOMPARE(int(f->font.style()), style);
        QCOMPARE(f->font.stretch(), int(QFont::AnyStretch)); // stretch stays text only
    }
}

void TestFontAttributes::defaultsAreWritten()
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<e/>"));
    CSvgFontProperties f;
    f.fill(doc.documentElement());
    QDomElement out = doc.createElement(QStringLiteral("x"));
    f.serialize(out);
    const QStringList names{"font-family", "font-size", "font-weight", "font-style",
                            "font-stretch", "font-size-adjust", "font-variant"};
    // Together with the name checks below, the count proves that these seven attributes are
    // written and no others.
    QCOMPARE(out.attributes().count(), names.size());
    for (const QString& n : names)
        QVERIFY2(out.hasAttribute(n), qPrintable(n));
    QCOMPARE(out.attribute(QStringLiteral("font-size-adjust")), QStringLiteral("none"));

    // The defaults come from filling, not from construction: an object that was never filled has
    // nothing to write.
    CSvgFontProperties empty;
    QDomElement none = doc.createElement(QStringLiteral("y"));
    empty.serialize(none);
    QCOMPARE(none.attributes().count(), 0);
}

void TestFontAttributes::unparsableSizeKeepsFont()
{
    QDomDocument doc;
    CSvgFontProperties f;
    // 16 differs from the default of 10, so finding 16 later proves that the old size was kept,
    // not reset.
    doc.setContent(QStringLiteral("<e font-size='16'/>"));
    f.fill(doc.documentElement());
    QCOMPARE(f.font.pixelSize(), 16);
    for (const char* size : {"12px", "10.5", "-3"}) {
        doc.setContent(QStringLiteral("<e font-size='%1'/>").arg(QLatin1String(size)));
        f.fill(doc.documentElement());
        QCOMPARE(f.fontSize, QString::fromLatin1(size));
        // The whole text must be an integer: "12px" and "10.5" give 0, while "-3" parses as -3.
        // QFont refuses pixel sizes of zero or less, so the font stays at 16 in all three cases.
        QCOMPARE(f.fontPixelSize, QByteArray(size) == "-3" ? -3 : 0);
        QCOMPARE(f.font.pixelSize(), 16);
    }
}

void TestFontAttributes::copyAndClear()
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<e font-family='Courier' font-size='22' font-weight='700' font-style='italic'/>"));
    CSvgFontProperties src;
    src.fill(doc.documentElement());
    CSvgFontProperties copy;
    copy.copyFromFontProperties(&src);
    // A null source is accepted and changes nothing; the comparisons below still see the first
    // copy.
    copy.copyFromFontProperties(nullptr);
    QCOMPARE(copy.font, src.font);
    QCOMPARE(copy.fontPixelSize, 22);
    QCOMPARE(copy.fontWeight, QStringLiteral("700"));
    QVERIFY(copy.familyFlag1 && !copy.familyFlag2);

    // Clearing empties the texts only. The built font and the parsed size of 22 remain, so they
    // must not be taken as a sign that attributes were read.
    copy.clear();
    QVERIFY(copy.fontFamily.isEmpty() && copy.fontSize.isEmpty() && copy.fontVariant.isEmpty());
    QCOMPARE(copy.font, src.font);
    QCOMPARE(copy.fontPixelSize, 22);
}

void TestFontAttributes::styleText_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("fontStyle");
    QTest::addColumn<QString>("variant");

    QTest::addRow("family and weight") << "font-family: Lucida Sans Unicode; font-weight: bold"
                                       << "Lucida Sans Unicode" << "" << "bold" << "" << "";
    QTest::addRow("tight") << "font-family:Arial" << "Arial" << "" << "" << "" << "";
    // Blanks inside the size are dropped, turning "1 2px" into "12px", whereas the family above
    // keeps its own. A style in the wrong case becomes "normal" instead of staying empty.
    QTest::addRow("size and bad style") << " font-size : 1 2px ;font-style:Italic"
                                        << "" << "12px" << "" << "normal" << "";
    // An unknown weight becomes "normal", but the variant is stored unchecked once its blank is
    // gone. The size-adjust piece is not read, as the last text check in styleText confirms.
    QTest::addRow("bad weight, variant") << "font-weight: heavy; font-variant: small caps; font-size-adjust: 2"
                                         << "" << "" << "normal" << "" << "smallcaps";
    // A piece counts only with exactly one colon and a known name: "font-size" has none,
    // "font-size:1:2" has two, one piece is empty and "junk" is unknown.
    QTest::addRow("pieces skipped") << "font-size;font-size:1:2;;junk:3" << "" << "" << "" << "" << "";
}

void TestFontAttributes::styleText()
{
    QFETCH(QString, style);
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(QString, weight);
    QFETCH(QString, fontStyle);
    QFETCH(QString, variant);

    CSvgFontProperties f;
    // Kept to show that the style parser stores texts without rebuilding the font.
    const QFont before = f.font;
    f.getFontPropertiesFromStyle(style, 3);
    QCOMPARE(f.fontFamily, family);
    QCOMPARE(f.fontSize, size);
    QCOMPARE(f.fontWeight, weight);
    QCOMPARE(f.fontStyle, fontStyle);
    QCOMPARE(f.fontVariant, variant);
    QVERIFY(f.fontSizeAdjust.isEmpty());
    QCOMPARE(f.font, before);
}

QTEST_GUILESS_MAIN(TestFontAttributes)
#include "tst_fontattributes.moc"
