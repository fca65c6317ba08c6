/*
 * Checks how CTarvekPrimProperty moves between XML and memory. fill() takes the attributes from a
 * DOM element, and serialize() appends one Property child to the given parent, carrying only the
 * attributes that hold a value. One object serves both steps, so what fill() leaves in it is what
 * serialize() writes.
 */
#include "ctarvekprimproperty.h"

#include <QDomDocument>
#include <QtTest>

// The standalone "Property" descriptor: five attributes in, the same five out.
class TestPrimProperty : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void clearWritesEmptyElement();
};

void TestPrimProperty::roundTrip_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<QStringList>("written"); // attribute names written
    QTest::addRow("id and type") << "id='rotation' type='int'" << QStringList{"id", "type"};
    // Eight attributes go in and five come out; schemeTag, subCaption and default are dropped.
    QTest::addRow("all five, others ignored")
        << "schemeTag='Property_View' id='a' desc='b' ref='c' type='enum' displayFilter='1' subCaption='s' default='0'"
        << QStringList{"id", "desc", "ref", "type", "displayFilter"};
    QTest::addRow("nothing") << "" << QStringList{};
}

void TestPrimProperty::roundTrip()
{
    QFETCH(QString, attrs);
    QFETCH(QStringList, written);

    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<Root><Property %1/></Root>").arg(attrs)));
    const QDomElement in = doc.documentElement().firstChildElement();

    CTarvekPrimProperty p(nullptr);
    p.extra = QStringLiteral("kept");
    p.fill(in);
    // fill() leaves extra untouched, whereas clear() empties it.
    QCOMPARE(p.extra, QStringLiteral("kept"));

    QDomDocument out;
    QDomElement parent = out.createElement(QStringLiteral("Parent"));
    out.appendChild(parent);
    p.serialize(parent);
    const QDomElement prop = parent.firstChildElement();
    QCOMPARE(prop.tagName(), QStringLiteral("Property"));
    // attribute() gives an empty string for a missing name, so the count is what catches an
    // attribute too many.
    QCOMPARE(prop.attributes().count(), written.size());
    for (const QString& name : written)
        QCOMPARE(prop.attribute(name), in.attribute(name));
}

void TestPrimProperty::clearWritesEmptyElement()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<Property id='x' desc='y' type='int'/>")));
    CTarvekPrimProperty p(nullptr);
    p.fill(doc.documentElement());
    p.extra = QStringLiteral("z");
    p.clear();
    QVERIFY(p.id.isEmpty() && p.desc.isEmpty() && p.type.isEmpty() && p.extra.isEmpty());

    QDomElement parent = doc.createElement(QStringLiteral("Parent"));
    p.serialize(parent);
    QCOMPARE(parent.childNodes().count(), 1);
    // Empty fields are left out rather than written as id="".
    QCOMPARE(parent.firstChildElement().attributes().count(), 0);
    p.serialize(QDomElement()); // accepted, nothing happens
}

QTEST_GUILESS_MAIN(TestPrimProperty)
#include "tst_primproperty.moc"
