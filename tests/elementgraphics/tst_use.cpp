/*
 * Checks how a use element is read, copied, drawn and written, alone and among the other
 * primitives of a CTarvekState. Its reference is read through both XML readers, and it must add
 * nothing to what a state paints. When a state is written, the element keeps its place but loses
 * its attributes, so reading the output back gives a use with an empty reference. Called directly,
 * its serialize() instead puts the attributes of the state's other primitives on one element.
 */
#include "ctarvekelement.h"
#include "ctarvekprimuse.h"
#include "ctarvekstate.h"
#include "primreading.h"
#include "recordingpaintdevice.h"

#include <QDomDocument>
#include <QtTest>

Q_DECLARE_METATYPE(XmlReader)

class TestUse : public QObject
{
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
    void drawsNothing();
    void writtenEmptyAndReadBack();
    void serializeOtherPrimitivesOntoOneElement();
};

void TestUse::reference_data()
{
    QTest::addColumn<XmlReader>("reader");
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<QString>("href");
    // Both readers get the same rows, and the prefix in the row name tells which of them failed.
    for (XmlReader r : {XmlReader::Dom, XmlReader::Stream}) {
        const char* n = r == XmlReader::Dom ? "dom" : "stream";
        QTest::addRow("%s xlink", n) << r << "xlink:href='#dischargerGround_baseDraw'" << "dischargerGround_baseDraw";
        // The order of the attributes does not matter: xlink:href wins although href comes first.
        QTest::addRow("%s xlink wins", n) << r << "href='#b' xlink:href='#a'" << "a";
        QTest::addRow("%s plain without hash", n) << r << "href='b'" << "b";
        // An empty xlink:href counts as absent.
        QTest::addRow("%s empty xlink falls back", n) << r << "xlink:href='' href='#c'" << "c";
        // A single leading hash is taken off, so '##d' keeps its second one.
        QTest::addRow("%s one hash removed", n) << r << "href='##d'" << "#d";
        QTest::addRow("%s none", n) << r << "class='c'" << "";
    }
}

void TestUse::reference()
{
    QFETCH(XmlReader, reader);
    QFETCH(QString, attrs);
    QFETCH(QString, href);
    CTarvekPrimUse use(nullptr, nullptr);
    // The xlink prefix has to be declared, since a namespace-aware reader rejects an unbound
    // prefix as malformed XML.
    QVERIFY(readPrimXml(&use,
                        QStringLiteral("<use xmlns:xlink='http://www.w3.org/1999/xlink' x='1.5' y='2' %1/>").arg(attrs),
                        reader));
    QCOMPARE(use.href, href);
    QCOMPARE(use.y, 2.0f);
    if (reader == XmlReader::Dom) {
        // The catalogue's DOM reader parses with namespace processing.
        QDomDocument doc;
        QVERIFY(doc.setContent(
            QStringLiteral("<use xmlns:xlink='http://www.w3.org/1999/xlink' x='1.5' y='2' %1/>").arg(attrs), true));
        CTarvekPrimUse namespaced(nullptr, nullptr);
        // With namespace processing on, Qt stores the prefix and the local name of an attribute
        // apart, and the reference must still be found.
        namespaced.fill(doc.documentElement());
        QCOMPARE(namespaced.href, href);
    }
    CTarvekPrimUse copy(nullptr, nullptr);
    copy.copyFromPrim(&use);
    // Copying takes off one more leading hash: '##d' is read as '#d' and copied as 'd'. References
    // without a hash stay as they are.
    QCOMPARE(copy.href, href.startsWith('#') ? href.mid(1) : href);
    QCOMPARE(copy.x, use.x);
}

void TestUse::drawsNothing()
{
    CTarvekElement el(1, nullptr);
    el.width = 20;
    el.height = 20;
    const QString shape = QStringLiteral("<circle cx='5' cy='5' r='3'/><path d='M 0 0 L 4 4'/>");
    // The two states differ only in their use elements, one before and one after the shapes, so a
    // trace left in the painter by either would show up in the comparison.
    CTarvekState with(&el), without(&el);
    QVERIFY(readStateXml(&with, "<State><use href='#x'/>" + shape + "<use href='#y'/></State>", XmlReader::Stream));
    QVERIFY(readStateXml(&without, "<State>" + shape + "</State>", XmlReader::Stream));
    // Scale, rotation, mirror and colours go to both states, so the use elements have to take
    // these calls without effect on their neighbours.
    for (CTarvekState* st : {&with, &without}) {
        st->setScale(1, 90);
        st->setXMirror();
        st->setColor(QColor(Qt::red), QColor(Qt::blue));
    }
    RecordingPaintDevice a, b;
    {
        QPainter p(&a);
        with.draw(&p);
    }
    {
        QPainter p(&b);
        without.draw(&p);
    }
    QCOMPARE(a.dump(), b.dump());
    // Two empty recordings would also be equal, so something must really have been drawn.
    QVERIFY(!a.calls().isEmpty());
}

void TestUse::writtenEmptyAndReadBack()
{
    CTarvekElement el(1, nullptr);
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, QStringLiteral("<State><use href='#x' x='1'/></State>"), XmlReader::Dom));
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("State"));
    doc.appendChild(e);
    st.serialize(doc, e);
    const QDomElement use = e.firstChildElement();
    QCOMPARE(use.tagName(), QStringLiteral("use"));
    // Neither href nor x is written, though the tag itself stays.
    QCOMPARE(use.attributes().count(), 0);
    CTarvekState back(&el);
    QVERIFY(readStateXml(&back, CTarvekState::domElementToString(e), XmlReader::Stream));
    // An element without attributes still counts as a primitive, so the number of primitives
    // survives the round trip. The cast below relies on this one being the use.
    QCOMPARE(back.primCount, 1);
    QVERIFY(static_cast<CTarvekPrimUse*>(back.getPrimByIndex(0))->href.isEmpty());
}

void TestUse::serializeOtherPrimitivesOntoOneElement()
{
    CTarvekElement el(1, nullptr);
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st,
                         QStringLiteral("<State><circle cx='1' cy='2' r='3'/><use href='#x'/>"
                                        "<ellipse cx='4' cy='5' rx='6' ry='7'/></State>"),
                         XmlReader::Dom));
    // The use is the middle one of three, so primitives on both sides of it have to be written.
    auto* use = static_cast<CTarvekPrimUse*>(st.getPrimByIndex(1));
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("all"));
    use->serialize(&st, e);
    // Attributes are written in the order of the primitives: cx is 1 from the circle, then 4 from
    // the ellipse. r and ry each have one source and stay.
    QCOMPARE(e.attribute("cx"), QStringLiteral("4.00")); // the later primitive's value
    QCOMPARE(e.attribute("r"), QStringLiteral("3.00"));
    QCOMPARE(e.attribute("ry"), QStringLiteral("7.00"));
    QDomElement none = doc.createElement(QStringLiteral("none"));
    // Without a state there is nothing to collect, and the element must stay untouched.
    use->serialize(nullptr, none);
    QCOMPARE(none.attributes().count(), 0);
}

QTEST_MAIN(TestUse)
#include "tst_use.moc"
