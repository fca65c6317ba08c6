#include "cataloguefixture.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "tarvektestutil.h"

#include <QRandomGenerator>
#include <QTest>

// The sorted index of a property list must be exactly what sorting the ids
// as a QStringList without case gives, down to where ids that differ only in
// case land, however long the list and whatever letters the ids use; and
// elements of one catalogue that take the same templates must each end up
// with what their own list gives.
class TestPropertyOrder : public QObject
{
    Q_OBJECT

private:
    // Positions as a QStringList sorted without case gives them; repeated ids
    // take the highest position of their exact text.
    static QVector<int> expectedPositions(const QStringList& ids)
    {
        QStringList sorted = ids;
        sorted.sort(Qt::CaseInsensitive);
        QVector<int> out;
        for (const QString& id : ids)
            out.append(sorted.lastIndexOf(id));
        return out;
    }

    static QStringList randomIds(const QStringList& stems, int count, quint32 seed)
    {
        QRandomGenerator random(seed);
        QStringList ids;
        for (int i = 0; i < count; ++i) {
            QString id = stems.at(int(random.bounded(quint32(stems.size()))));
            // Flip the case of some letters, so that many ids differ only in case.
            for (QChar& c : id) {
                if (random.bounded(2u))
                    c = c.isUpper() ? c.toLower() : c.toUpper();
            }
            ids.append(id);
        }
        return ids;
    }

private slots:
    void matchesCaseInsensitiveSort_data()
    {
        const QStringList latin = {"Visibility", "layer", "Scale", "rotation", "VoltageClass", "a", "ab", "", "x_1",
                                   "X-2", "name[0]", "PodpisPosition"};
        const QStringList mixed = {"Видимость", "слой", "Scale", "масштаб", "Ёлка", "ёж", "layer", "ÄRGER", "ärger"};
        QTest::addColumn<QStringList>("ids");
        QTest::addRow("empty list") << QStringList();
        QTest::addRow("one id") << QStringList({"Layer"});
        QTest::addRow("short list, repeats and case twins") << QStringList({"b", "A", "a", "B", "a", "", "A"});
        QTest::addRow("longer than the insertion-sort run") << randomIds(latin, 40, 1);
        QTest::addRow("wide list of case twins") << randomIds(latin, 300, 2);
        QTest::addRow("letters beyond ASCII") << randomIds(mixed, 120, 3);
    }

    void matchesCaseInsensitiveSort()
    {
        QFETCH(QStringList, ids);
        CTarvekProperty list;
        for (const QString& id : qAsConst(ids)) {
            auto* p = new Property_struct;
            p->id = id;
            list.properties.append(p);
        }
        list.initSortedIndex();
        QCOMPARE(list.numberOfProperties, ids.size());
        const QVector<int> expected = expectedPositions(ids);
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(list.properties.at(i)->sortedIndex, expected.at(i));
    }

    void elementsSharingTemplates()
    {
        CatalogueFixture fixture;
        CTarvek& lib = *fixture.catalogue();
        lib.readMode = 2;
        // Twice, so that the second load cannot lean on what the first one worked out.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(lib.loadResourceLibrary(fixturePath(QStringLiteral("library-shared-templates.svg")), nullptr,
                                            nullptr, nullptr));
            QCOMPARE(lib.elementCount, 7);
            for (const CTarvekElement* element : qAsConst(lib.elements)) {
                const CTarvekProperty* list = element->propertyTemplates;
                QStringList ids;
                QStringList filters;
                for (const Property_struct* p : list->properties) {
                    ids.append(p->id);
                    if (!p->displayFilter.isEmpty() && !filters.contains(p->displayFilter))
                        filters.append(p->displayFilter);
                }
                const QVector<int> expected = expectedPositions(ids);
                for (int i = 0; i < ids.size(); ++i)
                    QCOMPARE(list->properties.at(i)->sortedIndex, expected.at(i));
                QCOMPARE(list->numberOfProperties, ids.size());
                QCOMPARE(list->displayFilters, filters);
                QCOMPARE(list->displayFilterCount, filters.size());
            }
            QCOMPARE(lib.getElementByName(QStringLiteral("own-first"))->propertyTemplates->properties.size(), 6);
            QCOMPARE(lib.getElementByName(QStringLiteral("own-last"))->propertyTemplates->displayFilters,
                     QStringList({"Main", "Extra", "Look", "Own"}));
            QCOMPARE(lib.getElementByName(QStringLiteral("twice-over"))->propertyTemplates->properties.size(), 6);
        }
    }
};

QTEST_GUILESS_MAIN(TestPropertyOrder)
#include "tst_propertyorder.moc"
