/*
 * Loads one XML fixture through a DOM reader and a stream reader, holds both results against the
 * same expected list, and then tests what can be done with a filled list. The look-up tests start
 * from the DOM reader. Order matters: initSortedIndex and fillDisplayFilter come after fill, and
 * setNumberOfProperties after fillFromTemplate. The six fixture entries include a repeated id, two
 * ids that differ only in case and an empty id, and many expected values rest on these.
 */
#include "ctarvekproperty.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

// Property lists as the catalogue and the elements build them: both readers,
// the sorted index that orders instance values, and the look-ups of the
// host's property editor.
class TestProperty : public QObject
{
    Q_OBJECT

private:
    // Parses into a document owned by the caller, so the tree lasts as long as the returned
    // element is in use. A file that cannot be opened or parsed gives a null element.
    static QDomElement fixtureRoot(QDomDocument& doc)
    {
        QFile f(fixturePath(QStringLiteral("property-list.xml")));
        if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
            return QDomElement();
        return doc.documentElement();
    }

    // Enters the root first, because fill_StreamReader is to start on the container's start tag.
    // The reader belongs to the caller, who can then look at where it was left.
    static void readStream(CTarvekProperty& list, const QByteArray& bytes, QXmlStreamReader& r)
    {
        r.addData(bytes);
        r.readNextStartElement();
        list.fill_StreamReader(&r);
    }

    // "Readers" gives the descriptions, in order, that both roads must yield.
    static void checkFixtureList(const CTarvekProperty& list)
    {
        QCOMPARE(list.templateName, QStringLiteral("view"));
        QCOMPARE(list.desc, QStringLiteral("Вид"));
        QCOMPARE(list.numberOfProperties, 6);
        // File order, which filling must keep; sortedIndex and lookups refer to these positions by
        // number.
        const QStringList ids = {"visibility", "Layer", "layer", "visibility", "alpha", ""};
        const QList<int> codes = {1, 0, 4, 2, 3, 0};
        for (int i = 0; i < ids.size(); ++i) {
            QCOMPARE(list.getId(i), ids.at(i));
            QCOMPARE(list.getSchemeTagAsInt(i), codes.at(i));
        }
        const Property_struct* p = list.properties.at(0);
        QCOMPARE(p->desc, QStringLiteral("Видимость"));
        QCOMPARE(p->ref, QStringLiteral("Visibility"));
        QCOMPARE(p->type, QStringLiteral("enum"));
        QCOMPARE(p->value, QStringLiteral("1"));
        QCOMPARE(p->displayFilter, QStringLiteral("Tech"));
        QCOMPARE(p->schemeTag, QStringLiteral("Property_View"));
        QCOMPARE(p->subCaption, QStringLiteral("Main"));
        // Reading does not sort: the index stays at -1 until initSortedIndex runs.
        QCOMPARE(p->sortedIndex, -1);
        QVERIFY(!p->flag1 && !p->flag2);
    }

private slots:
    void domReader()
    {
        QDomDocument doc;
        const QDomElement root = fixtureRoot(doc);
        QVERIFY(!root.isNull());
        CTarvekProperty list;
        list.fill(root);
        checkFixtureList(list);

        // A second fill appends; clear keeps the names until the next fill.
        list.fill(root);
        QCOMPARE(list.numberOfProperties, 12);
        list.clear();
        QCOMPARE(list.numberOfProperties, 0);
        QCOMPARE(list.templateName, QStringLiteral("view"));
        QDomDocument other;
        other.setContent(QByteArray("<Template templateName=\"t2\"/>"));
        list.fill(other.documentElement());
        QCOMPARE(list.templateName, QStringLiteral("t2"));
        // The new root has no description, so fill must replace the old one with an empty text
        // rather than leave it standing.
        QCOMPARE(list.desc, QString());
    }

    void streamReader()
    {
        QFile f(fixturePath(QStringLiteral("property-list.xml")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        CTarvekProperty list;
        QXmlStreamReader r;
        readStream(list, f.readAll(), r);
        // The same check as in domReader, so the two readers cannot drift apart unnoticed.
        checkFixtureList(list);
        // Left on the container's end tag, the nested "Property" skipped with its parent.
        QVERIFY(r.isEndElement());
        QCOMPARE(r.name().toString(), QStringLiteral("Template"));
    }

    void streamReaderStopsOnBadInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Number of properties kept from the part before the error; what was already read is not
        // thrown away.
        QTest::addColumn<int>("count");
        QTest::addRow("truncated inside a property") << QByteArray("<T><Property id=\"a\"/><Property id=") << 1;
        QTest::addRow("truncated inside a skipped child") << QByteArray("<T><Property id=\"a\"/><X><Y>") << 1;
        // "a" counts although its end tag is wrong, since its start tag was complete; "b" lies
        // behind the error and is not reached.
        QTest::addRow("mismatched end tag") << QByteArray("<T><Property id=\"a\"></Other><Property id=\"b\"/></T>") << 1;
        QTest::addRow("empty container") << QByteArray("<T/>") << 0;
    }

    void streamReaderStopsOnBadInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        CTarvekProperty list;
        QXmlStreamReader r;
        // Returning at all is part of the test: in the broken rows the container's end tag is
        // never reached, so the reading loop must also end on an error.
        readStream(list, bytes, r);
        QCOMPARE(list.numberOfProperties, count);
    }

    void nullArgumentsAreIgnored()
    {
        CTarvekProperty list;
        list.fill_StreamReader(nullptr);
        list.readOne_StreamReader(nullptr);
        list.fillFromTemplate(nullptr, 0);
        QDomDocument doc;
        doc.setContent(QByteArray("<Property id=\"a\"/>"));
        // The element is valid and just the second argument is null; the list must still stay
        // empty.
        list.fillOne(doc.documentElement(), nullptr);
        QCOMPARE(list.properties.size(), 0);
        QVERIFY(!list.getPropertyFromId(QStringLiteral("a"), nullptr));
    }

    void sortedIndex()
    {
        QDomDocument doc;
        CTarvekProperty list;
        list.fill(fixtureRoot(doc));
        // Gives the entries their rank by id without moving them: the empty id stays at position 5
        // in the list but gets rank 0.
        list.initSortedIndex();
        // Sorted ids: "", alpha, Layer|layer, visibility, visibility.
        QCOMPARE(list.properties.at(5)->sortedIndex, 0);
        QCOMPARE(list.properties.at(4)->sortedIndex, 1);
        // Both copies of a repeated id take its highest position.
        QCOMPARE(list.properties.at(0)->sortedIndex, 5);
        QCOMPARE(list.properties.at(3)->sortedIndex, 5);
        // Ids that differ only in case keep a position of their own each.
        const int upper = list.properties.at(1)->sortedIndex;
        const int lower = list.properties.at(2)->sortedIndex;
        // Either order of the two is accepted, as long as they share ranks 2 and 3 between them.
        QVERIFY(upper != lower);
        QVERIFY((upper == 2 || upper == 3) && (lower == 2 || lower == 3));
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("id");
        // Two kinds of search are compared. getPropertyIndex ignores case and returns the first
        // match, while getPropertyFromId needs the exact spelling. So "layer" has index 1, the
        // place of "Layer", yet the exact search finds the entry "layer" itself; "LAYER" has index
        // 1 but no exact match.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("exactFound");
        QTest::addRow("exact") << "Layer" << 1 << true;
        QTest::addRow("small letters find the first of both") << "layer" << 1 << true;
        QTest::addRow("capitals") << "LAYER" << 1 << false;
        QTest::addRow("repeated id") << "visibility" << 0 << true;
        QTest::addRow("unknown") << "nothing" << -1 << false;
    }

    void lookups()
    {
        QFETCH(QString, id);
        QFETCH(int, index);
        QFETCH(bool, exactFound);
        QDomDocument doc;
        CTarvekProperty list;
        list.fill(fixtureRoot(doc));
        list.initSortedIndex();
        QCOMPARE(list.getPropertyIndex(id), index);
        QCOMPARE(list.propertyExist(id), index >= 0);

        Property_struct out;
        // A marker that shows whether a failed search leaves the caller's structure alone.
        out.desc = QStringLiteral("untouched");
        QCOMPARE(list.getPropertyFromId(id, &out), exactFound);
        if (exactFound) {
            QCOMPARE(out.id, id);
            // The copy carries the rank set by initSortedIndex, not the initial -1.
            QVERIFY(out.sortedIndex >= 0);
        } else {
            QCOMPARE(out.desc, QStringLiteral("untouched"));
        }
        // Follows the search that ignores case: "LAYER" gives the description at index 1, while
        // the unknown "nothing" comes back as the id itself.
        QCOMPARE(list.getDescById(id), index >= 0 ? list.getDesc(index) : id);
    }

    void lookupByDisplayName()
    {
        QDomDocument doc;
        CTarvekProperty list;
        list.fill(fixtureRoot(doc));
        QCOMPARE(list.getIdByDesc(QStringLiteral("LAYER NAME")), QStringLiteral("layer"));
        // An unknown display name is handed back unchanged, as getDescById does with an unknown
        // id.
        QCOMPARE(list.getIdByDesc(QStringLiteral("No such name")), QStringLiteral("No such name"));
    }

    void displayFiltersAndSubCaptions()
    {
        QDomDocument doc;
        CTarvekProperty list;
        list.fill(fixtureRoot(doc));
        list.fillDisplayFilter();
        // Filters that differ only in case stay separate entries, and the captions below are
        // looked up with the exact spelling: "TECH" finds none.
        QCOMPARE(list.getListOfDisplayFilters(), QStringList({"Tech", "tech"}));
        QCOMPARE(list.displayFilterCount, 2);
        // The expected order is not alphabetical, so sorting the captions would break this.
        QCOMPARE(list.getListOfSubCaptions(QStringLiteral("Tech")), QStringList({"Main", "Extra"}));
        QCOMPARE(list.getListOfSubCaptions(QStringLiteral("tech")), QStringList({"Main"}));
        QVERIFY(list.getListOfSubCaptions(QStringLiteral("TECH")).isEmpty());
        QVERIFY(list.displayFilterExist(QStringLiteral("no page")));
    }

    void indexOperationsFollowTheCount()
    {
        QDomDocument doc;
        CTarvekProperty tpl;
        tpl.fill(fixtureRoot(doc));

        CTarvekProperty list;
        // Unlike fill, fillFromTemplate adds entries without raising the count that the index
        // operations check against. Both calls add one, even the second with its index far outside
        // the template.
        list.fillFromTemplate(&tpl, 0);
        list.fillFromTemplate(&tpl, 99);
        // Not visible until the count is set.
        QCOMPARE(list.getId(0), QString());
        QCOMPARE(list.getSchemeTagAsInt(0), -1);
        // Has no effect, because the count is still 0: the value read after setNumberOfProperties
        // is the template's "1".
        list.setValue(0, QStringLiteral("ignored"));
        list.setNumberOfProperties();
        QCOMPARE(list.getId(0), QStringLiteral("visibility"));
        QCOMPARE(list.getValue(0), QStringLiteral("1"));
        QCOMPARE(list.getSchemeTagAsInt(0), 1);
        QCOMPARE(list.properties.at(0)->sortedIndex, -1);
        // A copy of an index outside the template is an empty description.
        QCOMPARE(list.getId(1), QString());
        // 0 belongs to an entry that exists but is empty; an index outside the count gives -1
        // instead.
        QCOMPARE(list.getSchemeTagAsInt(1), 0);

        list.setSchemeTag(0, QStringLiteral("Property_Tech"));
        // The text and the numeric code of a scheme tag are set separately, so the new text leaves
        // the code at 1 until setSchemeTagAsInt changes it.
        QCOMPARE(list.getSchemeTagAsInt(0), 1);
        list.setSchemeTagAsInt(0, 3);
        list.setDisplayFiter(0, QStringLiteral("Page"));
        list.setValue(0, QStringLiteral("0"));
        // With two entries the valid indexes are 0 and 1, so this write is ignored.
        list.setValue(2, QStringLiteral("out of range"));
        QCOMPARE(list.getSchemeTagAsInt(0), 3);
        QCOMPARE(list.getDisplayFilter(0), QStringLiteral("Page"));
        QCOMPARE(list.getValue(0), QStringLiteral("0"));
        QCOMPARE(list.getValue(-1), QString());
        QCOMPARE(list.getSchemeTagAsInt(2), -1);
        // The template is untouched by edits of the copy.
        QCOMPARE(tpl.getValue(0), QStringLiteral("1"));
    }
};

// Runs the tests under a QCoreApplication, as they need no GUI. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestProperty)
#include "tst_property.moc"
