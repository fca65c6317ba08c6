/*
 * Builds library elements from short "id/schemeTag" lists and tests the value records that
 * CSchActualProperty keeps for them. The records are sorted by id, and the tests address them by
 * index, by id or by scheme-tag group. Values come in from a DOM element or a stream reader and go
 * out through serializePropertyTag, one child element per group. Since one id may occur in two
 * groups, the index or the group is needed to tell such records apart. Bad indexes, null arguments
 * and ids that cannot be attribute names must leave values and documents intact.
 */
#include "cschactualproperty.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

// Property values of an element instance: their order, the look-up by id and
// the reading and writing of the host document's scheme-tag elements.
class TestActualProperty : public QObject
{
    Q_OBJECT

private:
    // An element whose property list has the given "id/schemeTag" entries.
    static std::unique_ptr<CTarvekElement> element(const QStringList& entries)
    {
        QString xml = QStringLiteral("<LibElement>");
        for (const QString& entry : entries) {
            // value() gives an empty string for a missing part, so "Layer/" has no scheme tag and
            // "/Property_Tech" has no id.
            const QStringList parts = entry.split(QLatin1Char('/'));
            xml += QStringLiteral("<Property id=\"%1\" schemeTag=\"%2\"/>").arg(parts.value(0), parts.value(1));
        }
        xml += QStringLiteral("</LibElement>");
        QDomDocument doc;
        doc.setContent(xml);
        auto e = std::make_unique<CTarvekElement>(1, nullptr);
        // The declarations have to be loaded first, because the value records are made from them.
        e->fillProperty(doc.documentElement());
        e->fillActualProperty();
        return e;
    }

    // Unsorted on purpose, with visibility in two groups. Sorted, the indexes are alpha 0, Name 1,
    // podpis_text 2, rotation 3 and visibility 4 (Property_View) and 5 (Property_Podpis); the
    // tests below use these numbers.
    static const QStringList groupEntries()
    {
        return {"visibility/Property_View", "rotation/Property_View", "visibility/Property_Podpis",
                "podpis_text/Property_Podpis", "Name/Property_Tech", "alpha/Property_Tech"};
    }

    // The caller owns the document, so the tree outlives this call. A file that cannot be opened
    // or parsed gives a null element, which the caller has to check.
    static QDomElement fixtureElement(QDomDocument& doc)
    {
        QFile f(fixturePath(QStringLiteral("actual-property-groups.xml")));
        if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
            return QDomElement();
        return doc.documentElement().firstChildElement(QStringLiteral("Element"));
    }

    static QString attributesOf(const QDomElement& e)
    {
        QStringList result;
        const QDomNamedNodeMap attrs = e.attributes();
        for (int i = 0; i < attrs.count(); ++i)
            result << attrs.item(i).nodeName() + QLatin1Char('=') + attrs.item(i).nodeValue();
        // The DOM promises no attribute order, so the pairs are sorted to make the text
        // comparable. Capitals sort before small letters here, which puts Name ahead of alpha.
        result.sort();
        return result.join(QLatin1Char(';'));
    }

private slots:
    void recordsFollowTheSortedIds()
    {
        auto e = element(groupEntries());
        const CSchActualProperty* values = e->actualProperty;
        QStringList ids;
        for (int i = 0; i < values->numberOfProperties; ++i)
            ids << values->getId(i) + QLatin1Char('/') + values->properties.at(i)->schemeTag;
        // Case is ignored in the sorting, so alpha comes before Name. The two visibility records
        // have equal ids and stay in the order of their declaration.
        QCOMPARE(ids, QStringList({"alpha/Property_Tech", "Name/Property_Tech", "podpis_text/Property_Podpis",
                                   "rotation/Property_View", "visibility/Property_View", "visibility/Property_Podpis"}));
        QCOMPARE(values->properties.at(5)->schemeTagAsInt, 2);
        QCOMPARE(values->element, e.get());

        auto empty = element({});
        QCOMPARE(empty->actualProperty->numberOfProperties, 0);
        // Without an element there is no library to take declarations from, and the list stays
        // empty.
        CSchActualProperty orphan(nullptr);
        orphan.fillPropertiesFromLibrary();
        QCOMPARE(orphan.numberOfProperties, 0);
    }

    void findById_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        // With two records the id has to match in case; from the same list plus a third record,
        // "layer" is found at index 0. Code that looks up ids has to expect both.
        QTest::addRow("two records respect case") << QStringList({"Layer/", "Name/"}) << "layer" << -1;
        QTest::addRow("two records, exact") << QStringList({"Layer/", "Name/"}) << "Name" << 1;
        QTest::addRow("three records ignore case") << QStringList({"Layer/", "Name/", "x/"}) << "layer" << 0;
        QTest::addRow("middle found first") << QStringList({"a/", "b/", "c/"}) << "b" << 1;
        // The match at the far end also ignores case: "E" finds "e" at index 4 of five.
        QTest::addRow("last of many") << QStringList({"a/", "b/", "c/", "d/", "e/"}) << "E" << 4;
        // This id and the one in the next row lie outside the list at either end, where a search
        // must stop without leaving the valid indexes.
        QTest::addRow("missing below") << QStringList({"b/", "c/", "d/"}) << "a" << -1;
        QTest::addRow("missing above") << QStringList({"b/", "c/", "d/"}) << "z" << -1;
        QTest::addRow("none") << QStringList() << "a" << -1;
    }

    void findById()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, id);
        QFETCH(int, index);
        auto e = element(entries);
        CSchActualProperty* values = e->actualProperty;
        QCOMPARE(values->getPropertyIndex(id), index);

        // Writing and reading by id use the look-up just tested. For an unknown id the write is
        // dropped and the read gives an empty string. Reading by the expected index then shows
        // that the value landed on that very record.
        values->setPropertyAsString(id, QStringLiteral("v"));
        QCOMPARE(values->getPropertyAsString(id), index >= 0 ? QStringLiteral("v") : QString());
        QCOMPARE(values->getValue(index), index >= 0 ? QStringLiteral("v") : QString());
    }

    void indexBounds()
    {
        auto e = element({"a/", "b/"});
        CSchActualProperty* values = e->actualProperty;
        // With two records, 2 is the first index past the end. Writes there and at -1 are ignored,
        // and the last check makes sure that neither record took the value.
        values->setValue(2, QStringLiteral("no"));
        values->setValue(-1, QStringLiteral("no"));
        QCOMPARE(values->getValue(-1), QString());
        QCOMPARE(values->getValue(2), QString());
        QCOMPARE(values->getId(2), QString());
        QVERIFY(values->getValue(0).isEmpty() && values->getValue(1).isEmpty());
    }

    // The same id in two groups: each group reads into its own record and is
    // written back with its own value.
    void groupsRoundTrip()
    {
        auto e = element(groupEntries());
        CSchActualProperty* values = e->actualProperty;
        QDomDocument doc;
        const QDomElement source = fixtureElement(doc);
        // A missing or unreadable fixture ends the test here instead of causing misleading value
        // errors further on.
        QVERIFY(!source.isNull());
        for (const QString& tag : {"Property_View", "Property_Podpis", "Property_Tech"})
            QVERIFY(values->readPropertyTag(source, tag));
        QVERIFY(!values->readPropertyTag(source, QStringLiteral("Property_Tech_2")));

        // The two visibility records hold different values, which shows that each group was read
        // into its own record.
        QCOMPARE(values->getValue(4), QStringLiteral("1"));
        QCOMPARE(values->getValue(5), QStringLiteral("0"));
        // Named under another group it still lands on its one record; the later group wins.
        QCOMPARE(values->getPropertyAsString(QStringLiteral("podpis_text")), QStringLiteral("Q1"));

        // Each call writes the records of one group, chosen by its tag and number. No record
        // belongs to the fourth group, so four calls leave three children.
        QDomDocument outDoc;
        QDomElement out = outDoc.createElement(QStringLiteral("Element"));
        values->serializePropertyTag(outDoc, out, QStringLiteral("Property_View"), 1);
        values->serializePropertyTag(outDoc, out, QStringLiteral("Property_Podpis"), 2);
        values->serializePropertyTag(outDoc, out, QStringLiteral("Property_Tech"), 3);
        values->serializePropertyTag(outDoc, out, QStringLiteral("Property_Tech_2"), 4);
        QCOMPARE(out.childNodes().count(), 3);
        QCOMPARE(attributesOf(out.firstChildElement(QStringLiteral("Property_View"))),
                 QStringLiteral("rotation=90;visibility=1"));
        QCOMPARE(attributesOf(out.firstChildElement(QStringLiteral("Property_Podpis"))),
                 QStringLiteral("podpis_text=Q1;visibility=0"));
        // A single blank is a value.
        QCOMPARE(attributesOf(out.firstChildElement(QStringLiteral("Property_Tech"))),
                 QStringLiteral("Name=Feeder 7;alpha= "));

        // Read back into a fresh instance: the same values, group by group.
        auto again = element(groupEntries());
        for (const QString& tag : {"Property_View", "Property_Podpis", "Property_Tech"})
            QVERIFY(again->actualProperty->readPropertyTag(out, tag));
        // Comparing by index works because both instances were built from the same list and
        // therefore have the same order.
        for (int i = 0; i < values->numberOfProperties; ++i)
            QCOMPARE(again->actualProperty->getValue(i), values->getValue(i));

        // Clearing empties the values but keeps the records, so the count is still 6 at the end. A
        // group whose values are all empty adds no child, whatever code is passed.
        values->clearProperties();
        QDomElement cleared = outDoc.createElement(QStringLiteral("Element"));
        for (int code = 0; code <= 4; ++code)
            values->serializePropertyTag(outDoc, cleared, QStringLiteral("Property_View"), code);
        QVERIFY(cleared.firstChild().isNull());
        QCOMPARE(values->numberOfProperties, 6);
    }

    void streamReaderUsesTheCurrentTag()
    {
        auto e = element(groupEntries());
        CSchActualProperty* values = e->actualProperty;
        QFile f(fixturePath(QStringLiteral("actual-property-groups.xml")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader r(&f);
        // Scheme and Element are entered to reach the groups inside them, and other elements are
        // skipped whole. If the wanted tag never came up, the value checks after the loop would
        // fail.
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("Property_Podpis")) {
                values->readProperty_StreamReader(&r);
                // Reading the attributes must not move the reader on, so that the caller can go on
                // from the same start tag.
                QVERIFY(r.isStartElement());
                QCOMPARE(r.name().toString(), QStringLiteral("Property_Podpis"));
                break;
            }
            if (r.name() != QLatin1String("Scheme") && r.name() != QLatin1String("Element"))
                r.skipCurrentElement();
        }
        QCOMPARE(values->getValue(5), QStringLiteral("0"));
        // The other visibility record belongs to a group that was passed over, so it is still
        // empty.
        QCOMPARE(values->getValue(4), QString());
        QCOMPARE(values->getPropertyAsString(QStringLiteral("podpis_text")), QStringLiteral("Q1"));
    }

    void readingLeavesOtherValues()
    {
        auto e = element(groupEntries());
        CSchActualProperty* values = e->actualProperty;
        values->setPropertyAsString(QStringLiteral("Name"), QStringLiteral("kept"));
        QDomDocument doc;
        doc.setContent(QByteArray("<E><Property_View/></E>"));
        // A group element without attributes still counts as found, and values of other groups are
        // kept.
        QVERIFY(values->readPropertyTag(doc.documentElement(), QStringLiteral("Property_View")));
        QCOMPARE(values->getPropertyAsString(QStringLiteral("Name")), QStringLiteral("kept"));
    }

    // Ids that cannot be attribute names are left out rather than making the
    // host document unreadable.
    void writtenDocumentStaysWellFormed()
    {
        // An empty id, one with a space and one starting with a digit are not valid XML names, so
        // "ok" is the only one that can be written.
        auto e = element({"/Property_Tech", "a b/Property_Tech", "1st/Property_Tech", "ok/Property_Tech"});
        CSchActualProperty* values = e->actualProperty;
        // Setting by index gives a value to the record with the empty id too, so a record missing
        // from the output is missing because of its name.
        for (int i = 0; i < values->numberOfProperties; ++i)
            values->setValue(i, QStringLiteral("v"));
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Element"));
        doc.appendChild(root);
        values->serializePropertyTag(doc, root, QStringLiteral("Property_Tech"), 3);
        // The tag has to be a valid name as well; this call adds no child.
        values->serializePropertyTag(doc, root, QStringLiteral("bad tag"), 3);
        QDomDocument reread;
        // Parsing the written bytes again is the actual proof, since a DOM tree in memory can hold
        // names that no parser accepts.
        QVERIFY(reread.setContent(doc.toByteArray()));
        QCOMPARE(root.childNodes().count(), 1);
        QCOMPARE(attributesOf(reread.documentElement().firstChildElement()), QStringLiteral("ok=v"));
    }

    void nullArgumentsAreIgnored()
    {
        auto e = element(groupEntries());
        CSchActualProperty* values = e->actualProperty;
        QVERIFY(!values->readPropertyTag(QDomElement(), QStringLiteral("Property_View")));
        values->readProperty_StreamReader(nullptr);
        values->setPropertyAsString(QStringLiteral("Name"), QStringLiteral("x"));
        QDomDocument doc;
        // First the document is null, then the element. Neither call returns anything, so the
        // check is that the test gets past them.
        values->serializePropertyTag(QDomDocument(), doc.createElement(QStringLiteral("E")),
                                     QStringLiteral("Property_Tech"), 3);
        values->serializePropertyTag(doc, QDomElement(), QStringLiteral("Property_Tech"), 3);
        // This reader has not read a token yet and so is not on a start tag. Name must keep "x"
        // and not take the "y" waiting in the input.
        QXmlStreamReader notStarted(QByteArray("<Property_Tech Name=\"y\"/>"));
        values->readProperty_StreamReader(&notStarted);
        QCOMPARE(values->getPropertyAsString(QStringLiteral("Name")), QStringLiteral("x"));
    }
};

// Nothing is painted here, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(TestActualProperty)
#include "tst_actualproperty.moc"
