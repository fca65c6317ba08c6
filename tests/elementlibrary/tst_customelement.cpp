/*
 * Feeds the same custom elements to the library through the DOM reader and the stream reader and
 * compares what can be looked up afterwards. Small static helpers turn a fixture into bytes or a
 * document and put the stream reader on the section before the library takes over. The tests then
 * cover how repeated fills combine, what survives a save, how the zoom travels down to the states,
 * and how broken or null input ends. Each test builds its own library, so they do not depend on
 * each other's order.
 */
#include "cschcustomelementlibrary.h"
#include "cschcustomelementstate.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

// The custom elements of a host document: both readers, the look-ups, the
// scheme zoom and a save followed by a reload.
class TestCustomElement : public QObject
{
    Q_OBJECT

private:
    // A fixture that cannot be opened gives an empty array rather than a failure here; the counts
    // checked by the callers then do not match.
    static QByteArray bytes(const QString& name)
    {
        QFile f(fixturePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QDomDocument document(const QString& name)
    {
        QDomDocument doc;
        doc.setContent(bytes(name));
        return doc;
    }

    // Reads the first "CustomElements" of the stream and checks where the reader stops.
    static void readStream(CSchCustomElementLibrary& library, const QByteArray& data)
    {
        QXmlStreamReader r(data);
        readToSection(&r, QStringLiteral("CustomElements"));
        // The library expects the reader on the start tag of the section and must leave it on the
        // matching end tag, so that a caller can go on reading the host document after it.
        library.fillStreamReader(&r);
        // After a parse error there is no end tag to stand on, so the position is checked for
        // well-formed input alone. The QVERIFY and QCOMPARE here return from this helper, not from
        // the test that called it.
        if (!r.hasError()) {
            QVERIFY(r.isEndElement());
            QCOMPARE(r.name().toString(), QStringLiteral("CustomElements"));
        }
    }

    static QStringList classes(CSchCustomElementLibrary& library) { return library.getListOfElementClass(); }

private slots:
    void bothReadersGiveTheSameElements_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addRow("dom") << false;
        QTest::addRow("stream") << true;
    }

    void bothReadersGiveTheSameElements()
    {
        QFETCH(bool, stream);
        CSchCustomElementLibrary library;
        if (stream)
            readStream(library, bytes(QStringLiteral("custom-elements.xml")));
        else
            library.fill(document(QStringLiteral("custom-elements.xml")));

        QCOMPARE(library.elementCount, 3);
        // Each of the three elements gives two entries, so the list has six. The first of a pair
        // is the name that look-ups use: below, "Valve" finds the third element and "valve" finds
        // nothing.
        QCOMPARE(classes(library), QStringList({"pump", "pump-body", "pump", "pump-small", "Valve", "valve"}));
        CTarvekElement* pump = library.getElementByIndex(0);
        QVERIFY(pump);
        QCOMPARE(pump->kind, 2);
        QVERIFY(!pump->library);
        QCOMPARE(pump->desc, QStringLiteral("Насос"));
        QCOMPARE(pump->typeOstrel, 7);
        QCOMPARE(pump->terminalCount, 2);
        // A custom element keeps its states in a list of their own. The ordinary count stays 0 and
        // getStateByIndex(0) gives null, while the two states are reached through the custom
        // getter.
        QCOMPARE(pump->stateCount, 0);
        QCOMPARE(pump->customStateCount, 2);
        QVERIFY(!pump->getStateByIndex(0));
        QVERIFY(pump->getCustomElementStateByIndex(1));
        QVERIFY(!pump->getCustomElementStateByIndex(2));
        QCOMPARE(pump->getCustomElementStateByIndex(0)->primCount, 2);
        QVERIFY(!pump->actualProperty);
        // Only the stream road gives a custom element its own property list.
        if (stream)
            QCOMPARE(pump->propertyTemplates->numberOfProperties, 1);
        else
            QVERIFY(!pump->propertyTemplates);

        // Two elements share the class "pump", and their states are joined in element order: the
        // first has two custom states, so the third id comes from the other one. The next line
        // shows that the class name is case-sensitive.
        QCOMPARE(library.getListOfStates(QStringLiteral("pump")), QStringList({"pump-on", "pump-off", "small-on"}));
        QVERIFY(library.getListOfStates(QStringLiteral("PUMP")).isEmpty());
        QCOMPARE(library.getElementByName(QStringLiteral("Valve")), library.getElementByIndex(2));
        QVERIFY(!library.getElementByName(QStringLiteral("valve")));
        // One past the end and a negative index both give null, so a caller has to test the
        // pointer before using it.
        QVERIFY(!library.getElementByIndex(3));
        QVERIFY(!library.getElementByIndex(-1));
    }

    void domAppendsAndStreamReplaces()
    {
        CSchCustomElementLibrary library;
        // This document adds no elements through the DOM reader, so the counts that follow start
        // from 0.
        library.fill(document(QStringLiteral("nested-custom-elements.xml")));
        QCOMPARE(library.elementCount, 0);
        library.fill(document(QStringLiteral("custom-elements.xml")));
        library.fill(document(QStringLiteral("custom-elements.xml")));
        // A second DOM fill adds to what is there, 3 + 3 = 6, even when the elements are the same
        // ones again.
        QCOMPARE(library.elementCount, 6);
        // The stream reader drops the six elements first, so one element remains and not seven.
        readStream(library, QByteArray("<CustomElements><LibElement element-class=\"only\"/></CustomElements>"));
        QCOMPARE(library.elementCount, 1);
        QCOMPARE(library.getElementByIndex(0)->elementClass, QStringLiteral("only"));
    }

    void saveAndReload()
    {
        CSchCustomElementLibrary library;
        library.fill(document(QStringLiteral("custom-elements.xml")));

        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Scheme"));
        doc.appendChild(root);
        QDomElement container = doc.createElement(QStringLiteral("CustomElements"));
        root.appendChild(container);
        // The library writes into a container the caller has created and attached; it adds one
        // child per element, here three.
        library.serialize(doc, container);
        QCOMPARE(container.childNodes().count(), 3);

        for (bool stream : {false, true}) {
            CSchCustomElementLibrary reread;
            // The whole document is read back, not the container alone, so both readers must find
            // the section below the root by themselves.
            if (stream)
                readStream(reread, doc.toByteArray());
            else
                reread.fill(doc);
            QCOMPARE(reread.elementCount, 3);
            QCOMPARE(classes(reread), classes(library));
            const CTarvekElement* before = library.getElementByIndex(0);
            const CTarvekElement* after = reread.getElementByIndex(0);
            QCOMPARE(after->width, before->width);
            QCOMPARE(after->height, before->height);
            QCOMPARE(after->customStateCount, before->customStateCount);
            for (int i = 0; i < before->customStateCount; ++i) {
                QCOMPARE(after->getCustomElementStateByIndex(i)->state, before->getCustomElementStateByIndex(i)->state);
                QCOMPARE(after->getCustomElementStateByIndex(i)->primCount,
                         before->getCustomElementStateByIndex(i)->primCount);
            }
            // The connection points survive the save.
            QCOMPARE(after->terminalCount, 2);
            QCOMPARE(after->terminals.at(1)->x, 40);
            QCOMPARE(after->terminals.at(1)->ori, QStringLiteral("R"));
            // What is not written comes back at its defaults.
            QVERIFY(after->desc.isEmpty());
            // The pump was read with type 7. The type is not written for custom elements, so the
            // reread one has -1, the value an element has when the attribute is absent.
            QCOMPARE(after->typeOstrel, -1);
        }

        CSchCustomElementLibrary empty;
        QDomElement none = doc.createElement(QStringLiteral("CustomElements"));
        // An empty library must leave the container without children.
        empty.serialize(doc, none);
        QVERIFY(none.firstChild().isNull());
    }

    void schemeScaleReachesCustomStates()
    {
        CSchCustomElementLibrary library;
        library.fill(document(QStringLiteral("custom-elements.xml")));
        // The scale is set once on the library and has to reach each element and, through it, each
        // custom state; the loops below check all three levels.
        library.setSchemeScale(2.0f);
        QCOMPARE(library.schemeScale, 2.0f);
        for (int i = 0; i < library.elementCount; ++i) {
            const CTarvekElement* e = library.getElementByIndex(i);
            QCOMPARE(e->schemeScale, 2.0f);
            for (int s = 0; s < e->customStateCount; ++s)
                QCOMPARE(e->getCustomElementStateByIndex(s)->schemeScale, 2.0f);
        }
        library.clear();
        QCOMPARE(library.elementCount, 0);
        // Clearing removes the elements but keeps the scale, so the zoom need not be set again on
        // the library.
        QCOMPARE(library.schemeScale, 2.0f);
    }

    void badStreams_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("count");
        // The first element is complete and the second is cut off after its start tag. The second
        // still counts, which gives 2.
        QTest::addRow("truncated element") << QByteArray("<CustomElements><LibElement element-class=\"a\"/><LibElement>") << 2;
        QTest::addRow("truncated state") << QByteArray("<CustomElements><LibElement><State><line x1=") << 1;
        // The element inside the unknown X is skipped together with X, so the count is 1 and not
        // 2.
        QTest::addRow("element without states") << QByteArray("<CustomElements><LibElement/><X><LibElement/></X></CustomElements>") << 1;
        // The element is counted once its start tag has been read; the wrong end tag stops the
        // reader but does not take the element back.
        QTest::addRow("mismatched tags") << QByteArray("<CustomElements><LibElement></State></CustomElements>") << 1;
        QTest::addRow("empty") << QByteArray("<CustomElements/>") << 0;
    }

    void badStreams()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, count);
        CSchCustomElementLibrary library;
        readStream(library, xml);
        QCOMPARE(library.elementCount, count);
    }

    void nullArgumentsAreIgnored()
    {
        CSchCustomElementLibrary library;
        library.fill(document(QStringLiteral("custom-elements.xml")));
        library.fill(QDomDocument());
        library.serialize(QDomDocument(), QDomElement());
        // A null reader must return before the old contents are dropped. A stream fill normally
        // replaces them, so the count of 3 shows that nothing was touched.
        library.fillStreamReader(nullptr);
        QCOMPARE(library.elementCount, 3);
    }
};

QTEST_GUILESS_MAIN(TestCustomElement)
#include "tst_customelement.moc"
