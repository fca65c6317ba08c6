/*
 * Runs a line style library through its two readers of a TableLineStyles section (DOM document and
 * stream reader), through a second dialect of that section that is read and written with a
 * catalogue, and through its look-ups by name, state and index. Most tests load records from
 * inline XML; the reader tests flatten each record to one string and compare the list with
 * literals. The catalogue is built once before the tests and shared by the dialect tests, while
 * each library is local to its test, so no records carry over.
 */
#include "cschlinestylelibrary.h"
#include "ctarvek.h"
#include "savedsection_testutil.h"
#include "scopedcurrentdir.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Parses with namespace processing on. The parse result is dropped, so a typo in a test's XML
// shows up as differing records, not as a parse error.
QDomDocument dom(const QString& text)
{
    QDomDocument doc;
    doc.setContent(text, true);
    return doc;
}

// Joins ten fields with bars. Width and radius appear both as text and as number, because the two
// can disagree: the text "abc" goes with the number 0.
QString describe(const LINE_STYLE_struct* r)
{
    return QStringList{r->name, r->parentName, r->color, r->style, r->width, QString::number(r->widthValue),
                       r->fRadius, QString::number(r->fRadiusValue), r->bgColor, r->state}
        .join(QLatin1Char('|'));
}

// Keeps the library's order, so one comparison covers the number of records, their order and their
// content.
QStringList records(const CSchLineStyleLibrary& lib)
{
    QStringList out;
    for (const LINE_STYLE_struct* r : lib.lineStyles)
        out << describe(r);
    return out;
}

} // namespace

class TestLineStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_dir.reset(new ScopedCurrentDir);
        // A failed check here leaves the catalogue unset; QtTest then skips the test functions, so
        // none of them meets the null pointer.
        QVERIFY(m_dir->isValid());
        m_catalogue.reset(new CTarvek);
    }
    void cleanupTestCase()
    {
        // Reverse order of construction: the catalogue goes while the scoped directory is still in
        // place.
        m_catalogue.reset();
        m_dir.reset();
    }

    void varnoReaders_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addRow("dom") << false;
        QTest::addRow("stream") << true;
    }
    void varnoReaders()
    {
        QFETCH(bool, stream);
        const QByteArray text = "<Varno_StyleOfScheme><TableLineStyles>"
                                "<LineStyle name=\"Only\"/>"
                                "<Skip><LineStyle name=\"inner\"/></Skip>"
                                "<LineStyle name=\"Main_off\" parentName=\"Main\" color=\"rgb(1,2,3)\" bgColor=\"b\""
                                " style=\"dash\" width=\"abc\" fRadius=\"4\" state=\"off\"/>"
                                "</TableLineStyles></Varno_StyleOfScheme>";
        CSchLineStyleLibrary lib;
        // Reads the same section twice into one library. Two records are expected at the end, not
        // four, so either reader replaces what was there.
        for (int pass = 0; pass < 2; ++pass) {
            if (stream) {
                QXmlStreamReader reader{text};
                // The first call enters the root, the second the section. The stream reader has to
                // be handed over on the section's start tag and comes back on its end tag.
                reader.readNextStartElement();
                reader.readNextStartElement();
                lib.fillStreamReader(&reader);
                QVERIFY(reader.isEndElement());
            } else {
                lib.fill(dom(QString::fromUtf8(text)));
            }
        }
        // "Only" shows the defaults: style solid, width number 1 with an empty text, radius 0,
        // state on. An unreadable width such as "abc" gives 0, not the default 1. The record
        // nested in Skip is left out.
        QCOMPARE(records(lib), QStringList({"Only|||solid||1||0||on",
                                            "Main_off|Main|rgb(1,2,3)|dash|abc|0|4|4|b|off"}));
    }

    void varnoWriter()
    {
        CSchStyleOfScheme saved;
        CSchLineStyleLibrary& lib = *saved.lineStyleLibrary;
        // The states are given the wrong way round on purpose: A has no parent but says off, B has
        // one but says on. They come back as on and off. A is written without parentName, and its
        // missing width as an empty text, not as the default 1.
        lib.fill(dom("<R><TableLineStyles><LineStyle name=\"A\" state=\"off\"/>"
                     "<LineStyle name=\"B\" parentName=\"A\" state=\"on\" width=\"2\"/></TableLineStyles></R>"));
        // The state written follows from the parent, not from the field.
        QCOMPARE(savedSectionText(saved, "TableLineStyles"),
                 QString("<TableLineStyles>\n"
                         "    <LineStyle name=\"A\" color=\"\" bgColor=\"\" style=\"solid\" width=\"\" fRadius=\"\" state=\"on\"/>\n"
                         "    <LineStyle name=\"B\" color=\"\" bgColor=\"\" style=\"solid\" width=\"2\" fRadius=\"\""
                         " parentName=\"A\" state=\"off\"/>\n"
                         "</TableLineStyles>\n"));
    }

    void ostrelDerived_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("expected");
        // "$0000FF" becomes "#FF0000": the dollar form holds the colour bytes in reverse order.
        // The hash before the parent's name is dropped, and each value starting with a hash is
        // taken from the root, text and number alike.
        QTest::addRow("derived takes root values")
            << "<LineStyle name=\"Main\" color=\"$0000FF\" width=\"3\" fRadius=\"2\" style=\"сплошная\"/>"
               "<LineStyle name=\"Main_off\" parentName=\"#Main\" color=\"#x\" width=\"#x\" fRadius=\"#\"/>"
            << QStringList{"Main||#FF0000|solid|3|3|2|2||on", "Main_off|Main|#FF0000|solid|3|3|2|2||off"};
        // With no root to take from, the texts stay as they are and their numbers become 0.
        QTest::addRow("no root keeps the hash")
            << "<LineStyle name=\"Main_off\" parentName=\"Main\" color=\"#x\" width=\"#x\" fRadius=\"#y\"/>"
            << QStringList{"Main_off|Main|#x|solid|#x|0|#y|0||off"};
        QTest::addRow("derived own colour stays")
            << "<LineStyle name=\"Main\" color=\"$0000FF\"/>"
               "<LineStyle name=\"D\" parentName=\"Main\" color=\"$00FF00\" width=\"5\"/>"
            << QStringList{"Main||#FF0000|solid||1||0||on", "D|Main|#00FF00|solid|5|5||0||off"};
        // A record without a parent has nowhere to take values from, so its hashes stay.
        QTest::addRow("root keeps its own hash")
            << "<LineStyle name=\"Main\" color=\"#ref\" width=\"#w\"/>"
            << QStringList{"Main||#ref|solid|#w|0||0||on"};
        // Both roots called R are kept, but D takes width 1 from the first, not 9 from the second.
        QTest::addRow("first root of the name")
            << "<LineStyle name=\"R\" width=\"1\"/><LineStyle name=\"R\" width=\"9\"/>"
               "<LineStyle name=\"D\" parentName=\"R\" width=\"#\"/>"
            << QStringList{"R|||solid|1|1||0||on", "R|||solid|9|9||0||on", "D|R||solid|1|1||0||off"};
        QTest::addRow("translated names and transparent")
            << "<LineStyle name=\"ВЫКЛЮЧАТЕЛЬ\" bgColor=\"прозрачный\" color=\"#ПРИНАДЛЕЖНОСТЬ\"/>"
            << QStringList{"Breaker||voltage-class|solid||1||0|transparent|on"};
    }
    void ostrelDerived()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, expected);
        CSchLineStyleLibrary lib;
        lib.fillOstrelXStyle(dom("<Styles><TableLineStyles>" + section + "</TableLineStyles></Styles>"),
                             m_catalogue.get());
        QCOMPARE(records(lib), expected);
    }

    void ostrelWriter()
    {
        CSchStyleOfScheme saved;
        CSchLineStyleLibrary& lib = *saved.lineStyleLibrary;
        lib.fill(dom("<R><TableLineStyles>"
                     "<LineStyle name=\"Breaker\" color=\"rgb(255,0,0)\" bgColor=\"rgb(1,1,1)\" style=\"solid\" width=\"2\"/>"
                     "<LineStyle name=\"D\" parentName=\"Breaker\" color=\"#Breaker\" width=\"#\" fRadius=\"1\"/>"
                     "<LineStyle name=\"V\" color=\"voltage-class\"/>"
                     "</TableLineStyles></R>"));
        const SavedElement section = savedSection(saved, "TableLineStyles", m_catalogue.get());
        const QString transparent = m_catalogue->getTranslateToRus("transparent");
        using Attrs = QVector<QPair<QString, QString>>;
        // Compares names, values and order. rgb(255,0,0) turns into "$0000FF", and the background
        // is written as transparent although the record holds rgb(1,1,1), which the check further
        // down finds unchanged.
        QCOMPARE(section.children.at(0).attributes,
                 (Attrs{{"name", QString::fromUtf8("ВЫКЛЮЧАТЕЛЬ")}, {"style", QString::fromUtf8("сплошная")},
                        {"width", "2"}, {"fRadius", ""}, {"color", "$0000FF"}, {"bgColor", transparent}}));
        QCOMPARE(section.children.at(1).attribute("parentName"), QString::fromUtf8("ВЫКЛЮЧАТЕЛЬ"));
        // The name behind the hash is translated and the hash kept; a bare "#" passes through as
        // it is.
        QCOMPARE(section.children.at(1).attribute("color"), QString::fromUtf8("#ВЫКЛЮЧАТЕЛЬ"));
        QCOMPARE(section.children.at(1).attribute("width"), QString("#"));
        QCOMPARE(section.children.at(2).attribute("color"), m_catalogue->getTranslateToRus("voltage-class"));
        QVERIFY(!section.children.at(2).hasAttribute("state"));
        QCOMPARE(lib.lineStyles.at(0)->bgColor, QString("rgb(1,1,1)"));

        // Null arguments do nothing.
        QDomDocument target;
        QDomElement untouched = target.createElement("TableLineStyles");
        lib.serializeOstrelXStyle(target, untouched, nullptr);
        // Without a catalogue the call returns before replacing anything: the three records loaded
        // above remain.
        lib.fillOstrelXStyle(dom("<Styles><TableLineStyles><LineStyle/></TableLineStyles></Styles>"), nullptr);
        QVERIFY(!untouched.hasChildNodes());
        QCOMPARE(lib.lineStyleCount, 3);
    }

    void lookUps()
    {
        CSchLineStyleLibrary lib;
        lib.fill(dom("<R><TableLineStyles>"
                     "<LineStyle name=\"Main\" style=\"dot\" width=\"3\"/>"
                     "<LineStyle name=\"Main_off\" parentName=\"Main\" state=\"off\" style=\"dash\" width=\"1\"/>"
                     "</TableLineStyles></R>"));
        LINE_STYLE_struct* root = lib.lineStyles.at(0);
        LINE_STYLE_struct* derived = lib.lineStyles.at(1);
        // Main with state off gives the derived record, with state on the root. Without a state,
        // the record is found by its own name, and case matters.
        QCOMPARE(lib.getLineStyle("Main", "off"), derived);
        QCOMPARE(lib.getLineStyle("Main", "on"), root);
        QCOMPARE(lib.getLineStyle("Main_off"), derived);
        QVERIFY(!lib.getLineStyle("main"));
        QCOMPARE(lib.getLineStyleByIndex(1), derived);
        QVERIFY(!lib.getLineStyleByIndex(2));
        QVERIFY(!lib.getLineStyleByIndex(-1));
        QCOMPARE(lib.getNameLineStyle("Main"), QString("Main"));
        QCOMPARE(lib.getNameLineStyle("X"), QString());
        QCOMPARE(lib.getPenStyle("Main_off"), QString("dash"));
        // The record's width wins over the 7 passed in for state on; for state off the 7 comes
        // back, although Main_off has width 1.
        QCOMPARE(lib.getWidth("Main", "on", 7), 3);
        QCOMPARE(lib.getWidth("Main", "off", 7), 7);
        // The other way round from getWidth: a style passed in wins, and the record's own is used
        // only when that is empty.
        QCOMPARE(lib.getStyle("Main", "on", "dash"), QString("dash"));
        QCOMPARE(lib.getStyle("Main", "on", ""), QString("dot"));
        QCOMPARE(lib.getStyle("X", "on", ""), QString());
        // A hash text is replaced by the width of the root with that name. Main_off is not a root,
        // so its "#q" comes back, as does a text without a hash.
        QCOMPARE(lib.getParentWidth("Main", "#q"), QString("3"));
        QCOMPARE(lib.getParentWidth("Main_off", "#q"), QString("#q"));
        QCOMPARE(lib.getParentWidth("Main", "5"), QString("5"));
    }

    void penStyles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pen");
        QTest::addRow("empty") << "" << int(Qt::SolidLine);
        QTest::addRow("solid") << "solid" << int(Qt::SolidLine);
        QTest::addRow("dash") << "dash" << int(Qt::DashLine);
        QTest::addRow("dot") << "dot" << int(Qt::DotLine);
        QTest::addRow("dash-dot") << "dash-dot" << int(Qt::DashDotLine);
        QTest::addRow("dash-dot-dot") << "dash-dot-dot" << int(Qt::DashDotDotLine);
        // Matching is exact, so "Dash" is an unknown text and falls back to a solid line.
        QTest::addRow("case counts") << "Dash" << int(Qt::SolidLine);
    }
    void penStyles()
    {
        QFETCH(QString, text);
        QFETCH(int, pen);
        QCOMPARE(int(CSchLineStyleLibrary::getQtPenStyle(text)), pen);
    }

private:
    // Declared before the catalogue, so that implicit destruction also releases the catalogue
    // first.
    std::unique_ptr<ScopedCurrentDir> m_dir;
    std::unique_ptr<CTarvek> m_catalogue;
};

QTEST_GUILESS_MAIN(TestLineStyle)
#include "tst_linestyle.moc"
