/*
 * Checks the voltage class library: looking up colours by class name, reading both file forms,
 * writing, and replacing the records. A lookup tries the library's own records first, then the
 * built-in colours, and at last hands the text back unchanged. The Varno readers replace the
 * existing records while the Ostrel reader appends, so the tests read twice to tell the two apart.
 * The catalogue that the Ostrel reader needs is created once, inside a temporary current
 * directory.
 */
#include "cschvoltageclasslibrary.h"
#include "ctarvek.h"
#include "savedsection_testutil.h"
#include "scopedcurrentdir.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Parsed with namespace processing switched on, which gives each element a local name in addition
// to its tag name.
QDomDocument dom(const QString& text)
{
    QDomDocument doc;
    doc.setContent(text, true);
    return doc;
}

QStringList records(const CSchVoltageClassLibrary& lib)
{
    QStringList out;
    for (const VOLTAGE_CLASS_struct* r : lib.voltageClasses)
        out << r->name + QLatin1Char('=') + r->value;
    return out;
}

// The Voltage inside Other must not become a record, since only direct children of the section
// count. The 10kV entry has no value attribute and is expected to read as an empty value.
const char kVarno[] = "<Varno_StyleOfScheme version=\"36\"><VoltageClass>"
                      "<Voltage name=\"110kV\" value=\"rgb(1,2,3)\"/>"
                      "<Other name=\"x\"><Voltage name=\"nested\"/></Other>"
                      "<Voltage name=\"10kV\"/>"
                      "</VoltageClass></Varno_StyleOfScheme>";

} // namespace

class TestVoltageClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The directory has to be changed before the catalogue is created; cleanupTestCase()
        // undoes the two steps in reverse order.
        m_dir.reset(new ScopedCurrentDir);
        QVERIFY(m_dir->isValid());
        m_catalogue.reset(new CTarvek);
    }
    void cleanupTestCase()
    {
        m_catalogue.reset();
        m_dir.reset();
    }

    void defaultColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("colour");
        QTest::addRow("first row") << "Undefined" << "rgb(0,0,0)";
        QTest::addRow("comma separator") << "27,5kV" << "rgb(51,51,51)";
        QTest::addRow("110kV") << "110kV" << "rgb(0,153,255)";
        QTest::addRow("shared colour") << "330kV" << "rgb(0,170,0)";
        QTest::addRow("Ugen") << "Ugen" << "rgb(102,0,204)";
        QTest::addRow("post") << "1150kV_post" << "rgb(85,255,85)";
        QTest::addRow("last row") << "User4" << "rgb(0,0,0)";
        // A name that isn't found comes back as it was given. That also lets a text that is
        // already a colour go through the same call.
        QTest::addRow("case counts") << "110KV" << "110KV";
        QTest::addRow("dot is not the separator") << "0.4kV" << "0.4kV";
        QTest::addRow("colour text passes through") << "rgb(1,2,3)" << "rgb(1,2,3)";
        QTest::addRow("empty") << "" << "";
    }
    void defaultColours()
    {
        QFETCH(QString, name);
        QFETCH(QString, colour);
        CSchVoltageClassLibrary lib;
        // The library has no records here, so both getters must agree. isColorVoltage() looks at
        // the records alone and is false even for names with a built-in colour.
        QCOMPARE(lib.getDefaultColorFromVoltage(name), colour);
        QCOMPARE(lib.getColorFromVoltage(name), colour);
        QVERIFY(!lib.isColorVoltage(name));
    }

    void recordBeatsDefault()
    {
        CSchVoltageClassLibrary lib;
        lib.setVoltageClass({new VOLTAGE_CLASS_struct{"110kV", ""}, new VOLTAGE_CLASS_struct{"110kV", "rgb(9,9,9)"}});
        QCOMPARE(lib.voltageClassCount, 2);
        // The first record decides, even with an empty value.
        QCOMPARE(lib.getColorFromVoltage("110kV"), QString(""));
        QVERIFY(lib.isColorVoltage("110kV"));
        QVERIFY(!lib.isColorVoltage("110KV"));
        QCOMPARE(lib.getVoltageClassFromName("110kV"), lib.voltageClasses.first());
        QVERIFY(!lib.getVoltageClassFromName("10kV"));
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
        CSchVoltageClassLibrary lib;
        // The second pass fills the same library again; a reader that appended would end with four
        // records instead of two.
        for (int pass = 0; pass < 2; ++pass) {
            if (stream) {
                QXmlStreamReader reader{QByteArray(kVarno)};
                // The first call enters the root and the second the VoltageClass element, which is
                // where the stream reader expects to start.
                QVERIFY(reader.readNextStartElement());
                QVERIFY(reader.readNextStartElement());
                lib.fillStreamReader(&reader);
                QVERIFY(reader.isEndElement());
                QCOMPARE(reader.name().toString(), QString("VoltageClass"));
            } else {
                lib.fill(dom(kVarno));
            }
        }
        // Refilling replaces; unknown children and what they hold are passed over.
        QCOMPARE(records(lib), QStringList({"110kV=rgb(1,2,3)", "10kV="}));
        QCOMPARE(lib.voltageClassCount, 2);
    }

    void ostrelReader()
    {
        const QString text = QString::fromUtf8(
            "<Styles><Colors>"
            "<Color name=\"110кВ\" parentName=\"#ПРИНАДЛЕЖНОСТЬ\" value=\"$FF9900\"/>"
            "<Color name=\"ВКЛЮЧЕНО\" value=\"$00FF00\"/>"
            "<Color name=\"Своё\" parentName=\"КЛАСС_НАПР\" value=\"255\"/>"
            "<Color name=\"НАГРУЗКА\" parentName=\"Группа\" value=\"#ВКЛЮЧЕНО\"/>"
            "</Colors></Styles>");
        CSchVoltageClassLibrary lib;
        lib.fillOstrelXStyle(dom(text), m_catalogue.get());
        // Two of the four colours are kept, chosen by their parent; one without a parent or with
        // another parent is skipped. The $ form has its bytes in reverse order, so $FF9900 becomes
        // #0099FF, and the decimal 255 becomes #FF without padding. A name the catalogue doesn't
        // know stays as it is.
        QCOMPARE(records(lib), QStringList({"110kV=#0099FF", QString::fromUtf8("Своё=#FF")}));
        // The Ostrel reader appends.
        lib.fillOstrelXStyle(dom(text), m_catalogue.get());
        QCOMPARE(lib.voltageClassCount, 4);
        // A missing catalogue or an empty document adds nothing and keeps the four records already
        // there.
        lib.fillOstrelXStyle(dom(text), nullptr);
        lib.fillOstrelXStyle(QDomDocument(), m_catalogue.get());
        QCOMPARE(lib.voltageClassCount, 4);
    }

    void writer()
    {
        CSchStyleOfScheme saved;
        CSchVoltageClassLibrary& lib = *saved.voltageClassLibrary;
        // An empty library still writes its section, as an element without children.
        QCOMPARE(savedSectionText(saved, "VoltageClass"), QString("<VoltageClass/>\n"));

        lib.setVoltageClass({new VOLTAGE_CLASS_struct{"6kV", ""}, new VOLTAGE_CLASS_struct{"Ug<en", "rgb(1,2,3)"}});
        // An empty value is written as an attribute too, and special characters in names are
        // escaped.
        QCOMPARE(savedSectionText(saved, "VoltageClass"), QString("<VoltageClass>\n"
                                          "    <Voltage name=\"6kV\" value=\"\"/>\n"
                                          "    <Voltage name=\"Ug&lt;en\" value=\"rgb(1,2,3)\"/>\n"
                                          "</VoltageClass>\n"));

        QDomDocument doc;
        // The section is placed under a root element because fill() takes a whole document and
        // looks for the section in it.
        QDomElement root = doc.createElement("Varno_StyleOfScheme");
        doc.appendChild(root);
        QDomElement element = doc.createElement("VoltageClass");
        root.appendChild(element);
        lib.serialize(doc, element);
        CSchVoltageClassLibrary back;
        back.fill(doc);
        QCOMPARE(records(back), records(lib));
    }

    // Handing back the library's own records (an editor reordering them) must
    // not free them.
    void setWithOwnRecords()
    {
        CSchVoltageClassLibrary lib;
        lib.fill(dom(kVarno));
        QList<VOLTAGE_CLASS_struct*> own = lib.getVoltageClass();
        // The new list mixes reordered own records with a repeated pointer, a null and a new
        // record. The repeat and the null are dropped, so five entries give three records.
        QVector<VOLTAGE_CLASS_struct*> reordered{own.at(1), own.at(0), own.at(1), nullptr,
                                                 new VOLTAGE_CLASS_struct{"35kV", "x"}};
        lib.setVoltageClass(reordered);
        QCOMPARE(records(lib), QStringList({"10kV=", "110kV=rgb(1,2,3)", "35kV=x"}));
        QCOMPARE(lib.voltageClassCount, 3);
        lib.setVoltageClass({});
        QCOMPARE(lib.voltageClassCount, 0);
    }

private:
    // Declared before the catalogue, so that the directory is also released last when the members
    // are destroyed without cleanupTestCase().
    std::unique_ptr<ScopedCurrentDir> m_dir;
    std::unique_ptr<CTarvek> m_catalogue;
};

QTEST_GUILESS_MAIN(TestVoltageClass)
#include "tst_voltageclass.moc"
