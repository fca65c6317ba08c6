/*
 * Shows that writing custom elements into a document and reading them back loses nothing a host
 * can notice. A fixture is read, written out and reread, and the result is compared with the
 * fixture read directly by the same reader. The comparison has two parts: a text list of look-up
 * results, and pictures of each custom state drawn at two settings. The helpers in the unnamed
 * namespace do the reading, writing, listing and drawing, and the single test runs them for three
 * pairs of readers.
 */
#include "cschcustomelementlibrary.h"
#include "cschcustomelementstate.h"
#include "ctarvekelement.h"
#include "ctarvekprim.h"
#include "ctarvekprimuse.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <QXmlStreamReader>

// Needed so that the reader kind can be a QTest data column and be fetched again with QFETCH.
Q_DECLARE_METATYPE(XmlReader)

namespace {

// A failed check in here returns from this helper alone; the caller goes on with whatever the
// library holds, and its own comparisons must catch that.
void readLibrary(CSchCustomElementLibrary* library, const QByteArray& data, XmlReader reader)
{
    if (reader == XmlReader::Dom) {
        QDomDocument doc;
        QVERIFY(doc.setContent(data, true));
        library->fill(doc);
        return;
    }
    QXmlStreamReader r(data);
    // Stops on the start tag of the first "CustomElements", which is where the library expects the
    // reader. Without such a section the loop ends at the end of the data.
    while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("CustomElements"))) {
    }
    library->fillStreamReader(&r);
    QVERIFY(!r.hasError());
}

// Wraps the container in a root element, because a document can have a single top-level element
// and a host keeps this section inside its own.
QByteArray written(CSchCustomElementLibrary* library)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Scheme"));
    doc.appendChild(root);
    QDomElement container = doc.createElement(QStringLiteral("CustomElements"));
    root.appendChild(container);
    library->serialize(doc, container);
    return doc.toByteArray();
}

// Everything a host looks a custom element up by, one line a fact.
QStringList lookUps(CSchCustomElementLibrary* library)
{
    QStringList out = library->getListOfElementClass();
    for (int i = 0; i < library->elementCount; ++i) {
        const CTarvekElement* e = library->getElementByIndex(i);
        out << QStringLiteral("states of %1: %2").arg(e->elementClass, library->getListOfStates(e->elementClass).join(','));
        out << QStringLiteral("box %1 x %2").arg(e->width).arg(e->height);
        for (const Terminal_struct* t : e->terminals)
            out << QStringLiteral("terminal %1 at %2,%3 %4").arg(t->id).arg(t->x).arg(t->y).arg(t->ori);
        for (int s = 0; s < e->customStateCount; ++s) {
            CSchCustomElementState* st = e->getCustomElementStateByIndex(s);
            QStringList prims;
            for (int p = 0; p < st->primCount; ++p) {
                CTarvekPrim* prim = st->getPrimByIndex(p);
                prims << primTagOf(prim);
                // The type is tested before the cast, since href belongs to the "use" primitive
                // alone.
                if (prim->primType == CTarvekPrim::PrimUse)
                    prims << QStringLiteral("-> '%1'").arg(static_cast<CTarvekPrimUse*>(prim)->href);
            }
            // The four strings go in through one call, so a "%" sequence inside one of them is not
            // replaced by the next. An entry reads like "meter-on [on||] -1 x -1: use -> '#odd'
            // circle": id, state, empty state2 and style, size, then the primitives in order.
            out << QStringLiteral("%1 [%2|%3|%4] %5 x %6: %7")
                       .arg(st->id, st->state, st->state2, st->style)
                       .arg(st->width)
                       .arg(st->height)
                       .arg(prims.join(' '));
        }
    }
    return out;
}

// Each custom state drawn as a host draws it, at two settings.
QVector<QImage> pictures(CSchCustomElementLibrary* library)
{
    QVector<QImage> out;
    library->setSchemeScale(1.5f);
    for (int i = 0; i < library->elementCount; ++i) {
        const CTarvekElement* e = library->getElementByIndex(i);
        for (int s = 0; s < e->customStateCount; ++s) {
            CTarvekState* st = e->getCustomElementStateByIndex(s);
            for (bool turned : {false, true}) {
                if (turned)
                    st->setXMirror();
                // The plain pass uses scale 3 with no rotation; the turned pass uses 2.5 with 90
                // degrees after the mirror call, so mirroring and rotation are tried together.
                st->setScale(turned ? 2.5f : 3.0f, turned ? 90 : 0);
                st->setColorStroke(QColor(0, 0, 200), false);
                st->setColorFill(QColor(200, 100, 0));
                QImage image(140, 140, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                {
                    QPainter painter(&image);
                    painter.translate(10, 10);
                    st->draw(&painter);
                }
                out << image;
                if (turned)
                    st->setXMirror();
            }
        }
    }
    return out;
}

} // namespace

// Custom elements written into a host document and read back draw the same
// and answer the same look-ups.
class TestCustomRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void writtenAndReadBack_data()
    {
        QTest::addColumn<XmlReader>("writtenFrom");
        QTest::addColumn<XmlReader>("readBackWith");
        QTest::addRow("dom") << XmlReader::Dom << XmlReader::Dom;
        QTest::addRow("stream") << XmlReader::Stream << XmlReader::Stream;
        // The DOM road does not read the custom colours, so it cannot hand
        // them on; what the stream road read, both roads read back.
        QTest::addRow("stream written, dom read back") << XmlReader::Stream << XmlReader::Dom;
    }

    void writtenAndReadBack()
    {
        QFETCH(XmlReader, writtenFrom);
        QFETCH(XmlReader, readBackWith);
        QFile f(fixturePath(QStringLiteral("custom-elements-round-trip.xml")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();

        CSchCustomElementLibrary source;
        readLibrary(&source, original, writtenFrom);
        QCOMPARE(source.elementCount, 2);
        const QByteArray document = written(&source);

        CSchCustomElementLibrary expected;
        // The original is read with the reader that also reads the written copy. The two readers
        // differ in what they pick up, so this leaves the writing as the one source of
        // differences.
        readLibrary(&expected, original, readBackWith);
        CSchCustomElementLibrary reread;
        readLibrary(&reread, document, readBackWith);

        const QStringList facts = lookUps(&expected);
        // Two facts are spelled out, because two libraries that were empty or wrong in the same
        // way would still compare equal.
        QVERIFY(facts.contains(QStringLiteral("states of cabinet: cab-on,cab-narrow,cab-ref")));
        QVERIFY(facts.contains(QStringLiteral("meter-on [on||] -1 x -1: use -> '#odd' circle")));
        QCOMPARE(lookUps(&reread), facts);

        const QVector<QImage> before = pictures(&expected);
        const QVector<QImage> after = pictures(&reread);
        // Must come before the loop, which uses the indexes of one list on the other.
        QCOMPARE(after.size(), before.size());
        QImage blank(140, 140, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        for (int i = 0; i < before.size(); ++i) {
            // Two blank pictures would be equal as well, so each expected picture must differ from
            // plain white.
            QVERIFY2(before.at(i) != blank, "nothing drawn");
            QVERIFY2(after.at(i) == before.at(i), qPrintable(QStringLiteral("picture %1 differs").arg(i)));
        }
        // For looking at the results by eye: with the variable set to an existing directory, the
        // reread pictures are saved there as roundtrip-0.png, roundtrip-1.png and so on.
        if (qEnvironmentVariableIsSet("TARVEK_DUMP_PICTURES")) {
            for (int i = 0; i < after.size(); ++i)
                after.at(i).save(QStringLiteral("%1/roundtrip-%2.png").arg(qEnvironmentVariable("TARVEK_DUMP_PICTURES")).arg(i));
        }
    }
};

// Starts a GUI application, which QPainter needs as soon as a primitive draws text with a font.
QTEST_MAIN(TestCustomRoundTrip)
#include "tst_customroundtrip.moc"
