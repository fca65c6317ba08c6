/*
 * Checks a colour style library from lookup to storage: how a name resolves to colour text through
 * held records and a built-in table, how the record list behaves when replaced or edited in place,
 * and how records are read and written in the Varno and Ostrel forms. Each test builds its own
 * library and compares it as a list of flat strings, so the order of records counts too. The
 * Ostrel tests also need the shared catalogue, which is created once before the first test and
 * translates names and values both ways. Writing is checked through a whole saved document, from
 * which the helpers cut out the one section.
 */
#include "cschcolorstylelibrary.h"
#include "ctarvek.h"
#include "savedsection_testutil.h"
#include "scopedcurrentdir.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

QDomDocument dom(const QString& text)
{
    QDomDocument doc;
    // The result is not checked: text that fails to parse leaves a document without the expected
    // elements, and the record comparison then fails.
    doc.setContent(text, true);
    return doc;
}

// Gives one "name|parentName|value" string per record, in list order; a record with all three
// empty shows as "||".
QStringList records(const CSchColorStyleLibrary& lib)
{
    QStringList out;
    for (const COLOR_STYLE_struct* r : lib.colorStyles)
        out << r->name + QLatin1Char('|') + r->parentName + QLatin1Char('|') + r->value;
    return out;
}

// "NAME=value;NAME2=value2" as records without parent.
QVector<COLOR_STYLE_struct*> parse(const QString& text)
{
    QVector<COLOR_STYLE_struct*> out;
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first '=' only. "=rgb(4,4,4)" gives an empty name and "ON=" an empty
        // value, both used as cases below; a pair without '=' would become both name and value,
        // since left(-1) and mid(0) each return the whole text.
        const int eq = pair.indexOf(QLatin1Char('='));
        out << new COLOR_STYLE_struct{pair.left(eq), QString(), pair.mid(eq + 1)};
    }
    return out;
}

} // namespace

class TestColorStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The catalogue is constructed while the scoped directory is in place, and
        // cleanupTestCase() releases the two in the opposite order.
        m_dir.reset(new ScopedCurrentDir);
        QVERIFY(m_dir->isValid());
        m_catalogue.reset(new CTarvek);
    }
    void cleanupTestCase()
    {
        m_catalogue.reset();
        m_dir.reset();
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("colour");
        QTest::addRow("names ignore case") << "ON=rgb(1,2,3)" << "on" << "rgb(1,2,3)";
        // Held records match in any case, but the built-in table does not: "on" finds nothing
        // there and comes back unchanged.
        QTest::addRow("built-in table is exact") << "" << "on" << "on";
        QTest::addRow("built-in ON") << "" << "ON" << "rgb(0,255,0)";
        QTest::addRow("built-in GROUNDED") << "" << "GROUNDED" << "voltage-class";
        QTest::addRow("built-in last row") << "" << "LINK_TYPE_UNDEF" << "rgb(255,255,255)";
        QTest::addRow("empty value skipped") << "ON=;ON=rgb(0,0,255)" << "ON" << "rgb(0,0,255)";
        QTest::addRow("empty name") << "=rgb(4,4,4)" << "" << "rgb(4,4,4)";
        QTest::addRow("empty name absent") << "A=rgb(4,4,4)" << "" << "";
        QTest::addRow("reference to built-in") << "ALARM=#LOAD" << "ALARM" << "rgb(255,0,0)";
        // Only one reference is followed: ALARM leads to LOAD, whose value "#OFF" is returned as
        // it stands. The same limit is what ends the two cycles below.
        QTest::addRow("one level only") << "ALARM=#LOAD;LOAD=#OFF" << "ALARM" << "#OFF";
        QTest::addRow("reference ignores case") << "ALARM=#load;Load=rgb(7,7,7)" << "alarm" << "rgb(7,7,7)";
        QTest::addRow("cycle ends") << "A=#B;B=#A" << "A" << "#A";
        QTest::addRow("self reference ends") << "A=#A" << "A" << "#A";
        QTest::addRow("hash colour is a colour") << "X=#ff0000" << "X" << "#ff0000";
        // "#ADD" is also a valid three-digit hex colour, so it is returned as a colour although a
        // record named ADD exists.
        QTest::addRow("colour name wins over style") << "X=#ADD;ADD=rgb(1,1,1)" << "X" << "#ADD";
        QTest::addRow("several hashes") << "X=##ON#" << "X" << "rgb(0,255,0)";
        QTest::addRow("word passes") << "X=voltage-class" << "X" << "voltage-class";
        QTest::addRow("colour text passes") << "" << "rgb(9,8,7)" << "rgb(9,8,7)";
    }
    void lookUp()
    {
        QFETCH(QString, records);
        QFETCH(QString, name);
        QFETCH(QString, colour);
        CSchColorStyleLibrary lib;
        lib.setColorStyle(parse(records));
        QCOMPARE(lib.getColorFromColorStyle(name), colour);
    }

    void defaultColor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        const QColor fallback(1, 2, 3);
        QTest::addRow("ON") << "ON" << QColor(0, 255, 0);
        QTest::addRow("POWER_REACT") << "POWER_REACT" << QColor(204, 153, 255);
        // The built-in text here is "voltage-class", which is no colour, so the caller's fallback
        // is returned.
        QTest::addRow("GROUNDED") << "GROUNDED" << fallback;
        QTest::addRow("PHASE_UNDEFINED") << "PHASE_UNDEFINED" << fallback;
        // getDefaultColorStyle() does have a text for this name, as getters() shows, yet the
        // QColor lookup answers with the fallback.
        QTest::addRow("ABONENT") << "ABONENT" << fallback;
        QTest::addRow("unknown") << "on" << fallback;
    }
    void defaultColor()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(CSchColorStyleLibrary::getDefaultColor(name, QColor(1, 2, 3)), colour);
    }

    void getters()
    {
        CSchColorStyleLibrary lib;
        QCOMPARE(lib.getDefaultColorStyle("ABONENT"), QString("rgb(255,153,204)"));
        lib.createDefaultColorStyle();
        // The order matters below, where records are picked by index: 0 is ON, 1 is OFF, 2 is
        // GROUNDED.
        QCOMPARE(records(lib), QStringList({"ON||rgb(0,255,0)", "OFF||rgb(255,0,0)", "GROUNDED||voltage-class"}));
        QCOMPARE(lib.getColorStyleFromName("off"), lib.colorStyles.at(1));
        QVERIFY(!lib.getColorStyleFromName("x"));
        QCOMPARE(lib.getColorFromValueStyle("grounded"), QString("voltage-class"));

        // Own records handed back are kept, not freed; edits in place are seen.
        QList<COLOR_STYLE_struct*> own = lib.getColorStyle();
        // OFF is left out and the other two swap places, so ON is at index 1 from here on.
        lib.setColorStyle({own.at(2), own.at(0)});
        QCOMPARE(records(lib), QStringList({"GROUNDED||voltage-class", "ON||rgb(0,255,0)"}));
        lib.colorStyles.at(1)->value = "rgb(5,5,5)";
        QCOMPARE(lib.getColorFromColorStyle("ON"), QString("rgb(5,5,5)"));
        QCOMPARE(lib.colorStyleCount, 2);

        // A record renamed in place is never answered under its old name, and
        // records a host appends are found.
        lib.colorStyles.at(1)->name = "RENAMED";
        QVERIFY(!lib.getColorStyleFromName("on"));
        QCOMPARE(lib.getColorStyleFromName("renamed"), lib.colorStyles.at(1));
        lib.colorStyles.append(new COLOR_STYLE_struct{"ON", "", "rgb(6,6,6)"});
        // The count is a field separate from the list, so code that appends directly has to update
        // it as well.
        lib.colorStyleCount = lib.colorStyles.size();
        QCOMPARE(lib.getColorFromColorStyle("ON"), QString("rgb(6,6,6)"));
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
        const QByteArray text = "<Varno_StyleOfScheme><ColorStyle>"
                                "<Color name=\"ON\" parentName=\"G\" value=\"rgb(1,2,3)\" extra=\"1\"/>"
                                "<Unknown><Color name=\"inner\"/></Unknown>"
                                "<Color/>"
                                "</ColorStyle></Varno_StyleOfScheme>";
        CSchColorStyleLibrary lib;
        // The second pass reads into the same library; the result still holds two records, so
        // Varno reading replaces what was there, whereas Ostrel reading appends.
        for (int pass = 0; pass < 2; ++pass) {
            if (stream) {
                QXmlStreamReader reader{text};
                reader.readNextStartElement();
                // The first step enters the root and this one the ColorStyle element, where the
                // stream reader has to stand when the library takes over.
                reader.readNextStartElement();
                lib.fillStreamReader(&reader);
                QVERIFY(reader.isEndElement());
            } else {
                lib.fill(dom(QString::fromUtf8(text)));
            }
        }
        // The unknown attribute is ignored, the Color nested in Unknown is not picked up, and the
        // Color without attributes still yields an empty record.
        QCOMPARE(records(lib), QStringList({"ON|G|rgb(1,2,3)", "||"}));
    }

    void ostrelRoundTrip()
    {
        const QString text = QString::fromUtf8(
            "<Styles><Colors>"
            "<Color name=\"ВКЛЮЧЕНО\" value=\"$00FF00\"/>"
            "<Color name=\"НАГРУЗКА\" parentName=\"Группа\" value=\"#ВКЛЮЧЕНО\"/>"
            "<Color name=\"110кВ\" parentName=\"#ПРИНАДЛЕЖНОСТЬ\" value=\"$FF9900\"/>"
            "<Color name=\"Фон\" value=\"прозрачный\"/>"
            "<Color name=\"Земля\" value=\"#ПРИНАДЛЕЖНОСТЬ\"/>"
            "<Color name=\"Число\" value=\"255\"/>"
            "<Color name=\"Пусто\"/>"
            "</Colors></Styles>");
        CSchStyleOfScheme saved;
        CSchColorStyleLibrary& lib = *saved.colorStyleLibrary;
        lib.fillOstrelXStyle(dom(text), m_catalogue.get());
        QCOMPARE(lib.library, m_catalogue.get());
        // Ostrel colours hold their bytes in reverse order: $FF9900 becomes #0099FF, while $00FF00
        // reads the same both ways. A plain number turns into hex, 255 giving #FF. Known names are
        // translated, also behind a '#', and unknown ones such as "Группа" are kept.
        const QStringList expected{"ON||#00FF00",
                                   QString::fromUtf8("LOAD|Группа|#ON"),
                                   "110kV|voltage-class|#0099FF",
                                   QString::fromUtf8("Фон||transparent"),
                                   QString::fromUtf8("Земля||voltage-class"),
                                   QString::fromUtf8("Число||#FF"),
                                   QString::fromUtf8("Пусто||")};
        QCOMPARE(records(lib), expected);

        const SavedElement section = savedSection(saved, "Colors", m_catalogue.get());
        QCOMPARE(section.children.size(), 7);
        // The whole attribute list is compared, which shows that an empty parentName is not
        // written in this form.
        QCOMPARE(section.children.at(0).attributes,
                 (QVector<QPair<QString, QString>>{{"name", QString::fromUtf8("ВКЛЮЧЕНО")}, {"value", "$00FF00"}}));
        QCOMPARE(section.children.at(1).attribute("value"), QString::fromUtf8("#ВКЛЮЧЕНО"));
        QCOMPARE(section.children.at(2).attribute("parentName"), QString::fromUtf8("#ПРИНАДЛЕЖНОСТЬ"));
        QCOMPARE(section.children.at(3).attribute("value"), QString::fromUtf8("прозрачный"));
        // With parent and value both empty, only the name attribute remains.
        QCOMPARE(section.children.at(6).attributes.size(), 1);

        // Read back, the same records again (appended to those held).
        const QDomDocument written = savedDocument(saved, m_catalogue.get());
        CSchColorStyleLibrary back;
        back.fillOstrelXStyle(written, m_catalogue.get());
        back.fillOstrelXStyle(written, m_catalogue.get());
        QCOMPARE(records(back), expected + expected);

        // Without a catalogue neither call does anything: the count stays at 14, from two readings
        // of seven records, and the target element gets no children.
        back.fillOstrelXStyle(written, nullptr);
        QDomDocument target;
        QDomElement untouched = target.createElement("Colors");
        back.serializeOstrelXStyle(target, untouched, nullptr);
        QCOMPARE(back.colorStyleCount, 14);
        QVERIFY(!untouched.hasChildNodes());
    }

    void varnoWriter()
    {
        CSchStyleOfScheme saved;
        saved.colorStyleLibrary->setColorStyle(
            {new COLOR_STYLE_struct{"ON", "", "rgb(0,255,0)"}, new COLOR_STYLE_struct{"A", "G", "#ON"}});
        // Unlike the Ostrel form, this one writes parentName even when empty. The comparison is
        // textual, so attribute order and the four-space indent are fixed as well.
        QCOMPARE(savedSectionText(saved, "ColorStyle"), QString("<ColorStyle>\n"
                                          "    <Color name=\"ON\" parentName=\"\" value=\"rgb(0,255,0)\"/>\n"
                                          "    <Color name=\"A\" parentName=\"G\" value=\"#ON\"/>\n"
                                          "</ColorStyle>\n"));
    }

private:
    // Declared before the catalogue so that it is destroyed after it, should cleanupTestCase() not
    // have run.
    std::unique_ptr<ScopedCurrentDir> m_dir;
    std::unique_ptr<CTarvek> m_catalogue;
};

// No GUI application is created; the QColor values used here do not need one.
QTEST_GUILESS_MAIN(TestColorStyle)
#include "tst_colorstyle.moc"
