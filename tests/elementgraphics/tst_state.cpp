/*
 * Tests a CTarvekState as the container of drawing primitives: reading it from XML through two
 * readers, writing it back, passing scale and colours on, copying and drawing. A state is built on
 * a CTarvekElement, or on null, and filled by readStateXml(). Kinds and order are then compared
 * through primTags(), whole content through serialized(), and what reaches the painter through a
 * RecordingPaintDevice. Where the layout box matters the element's size is set before reading, as
 * the primitives already carry their box once reading is done.
 */
#include "ctarvekelement.h"
#include "ctarvekprim.h"
#include "ctarvekprimellipse.h"
#include "ctarvekprimpath.h"
#include "ctarvekprimtext.h"
#include "ctarvekprimuse.h"
#include "ctarvekstate.h"
#include "primreading.h"
#include "recordingpaintdevice.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

Q_DECLARE_METATYPE(XmlReader)

namespace {

QString readFixture(const QString& name)
{
    QFile f(fixturePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Names the primitives in stored order, which lets one comparison check kind, order and count
// together.
QStringList primTags(CTarvekState& st)
{
    QStringList tags;
    for (int i = 0; i < st.primCount; ++i)
        tags << primTagOf(st.getPrimByIndex(i));
    return tags;
}

// Writes the state into a State element made here, by serializeCustom() when custom is set, and
// returns the element as text. Two states can thus be compared as strings.
QString serialized(CTarvekState& st, bool custom = false)
{
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("State"));
    doc.appendChild(e);
    if (custom)
        st.serializeCustom(doc, e);
    else
        st.serialize(doc, e);
    return CTarvekState::domElementToString(e);
}

// Eleven known kinds come first, then three children that must be skipped: two with the wrong
// letter case, and a g whose inner line would appear as a twelfth primitive if the reader went
// into it. The xlink prefix is declared on the root because namespace-aware parsing needs it.
const char kAllKinds[] =
    "<State id='s' xmlns:xlink='http://www.w3.org/1999/xlink'>"
    "<line x1='0' y1='0' x2='1' y2='1'/><polyline points='0,0 1,1'/><polygon points='0,0 1,1 0,1 0,0'/>"
    "<rect x='0' y='0' width='1' height='1'/><ellipse cx='1' cy='1' rx='1' ry='1'/>"
    "<circle cx='1' cy='1' r='1'/><path d='M 0 0 L 1 1'/><use xlink:href='#other'/>"
    "<text x='0' y='0'>T</text><arc x='0' y='0' width='1' height='1'/>"
    "<line_arrow x1='0' y1='0' x2='1' y2='1'/>"
    "<Line x1='0'/><LINE x1='0'/><g><line x1='0' y1='0' x2='1' y2='1'/></g>"
    "</State>";

} // namespace

class TestState : public QObject
{
    Q_OBJECT

private slots:
    void readsKindsInFileOrder_data();
    void readsKindsInFileOrder();
    void childrenInsidePrimitives_data();
    void childrenInsidePrimitives();
    void boxFromStateOrElement_data();
    void boxFromStateOrElement();
    void readingTwiceKeepsSecond();
    void useIsNeitherSizedNorScaled();
    void getPrimByIndexBounds();
    void serializeWritesIdentityNotSize();
    void serializedStateReadsBack();
    void colourSetterPrecedence();
    void strokeWidthWaitsForScale();
    void copyStateIsDeepAndIndependent();
    void copyStateOfNullOrSelfDoesNothing();
    void drawsInFileOrder();
    void emptyStateOnlyStores();
};

void TestState::readsKindsInFileOrder_data()
{
    QTest::addColumn<XmlReader>("reader");
    QTest::addRow("dom") << XmlReader::Dom;
    QTest::addRow("stream") << XmlReader::Stream;
}

void TestState::readsKindsInFileOrder()
{
    QFETCH(XmlReader, reader);
    CTarvekElement el(1, nullptr);
    el.width = 10;
    el.height = 10;
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, QString::fromLatin1(kAllKinds), reader));
    // Tags match case-sensitively; unknown children (and what they hold) are skipped.
    QCOMPARE(primTags(st), QStringList({"line", "polyline", "polygon", "rect", "ellipse", "circle", "path", "use",
                                        "text", "arc", "line_arrow"}));
    QCOMPARE(st.prims.size(), st.primCount);
    for (int i = 0; i < st.primCount; ++i) {
        QCOMPARE(st.getPrimByIndex(i)->state, &st);
        QVERIFY(!st.getPrimByIndex(i)->customState);
    }
    // The tag comparison above makes index 7 a use element, which the static_cast relies on. The
    // leading # of the href is dropped.
    QCOMPARE(static_cast<CTarvekPrimUse*>(st.getPrimByIndex(7))->href, QStringLiteral("other"));
}

void TestState::childrenInsidePrimitives_data() { readsKindsInFileOrder_data(); }

void TestState::childrenInsidePrimitives()
{
    // A "title" inside an ellipse, a "tspan" inside a caption and nested
    // elements inside a path must not throw the stream reader off.
    QFETCH(XmlReader, reader);
    CTarvekElement el(1, nullptr);
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, readFixture("state-children-inside-primitives.svg"), reader));
    // The line is expected last, so it is found only if the reader left the three primitives
    // before it at the right end tag.
    QCOMPARE(primTags(st), QStringList({"ellipse", "text", "path", "line"}));
    QCOMPARE(st.id, QStringLiteral("meter_on"));
    QCOMPARE(static_cast<CTarvekPrimText*>(st.getPrimByIndex(1))->text, QStringLiteral("kWh"));
    QCOMPARE(static_cast<CTarvekPrimPath*>(st.getPrimByIndex(2))->commandCount, 2);
}

// A width of -1 means none was given; an empty attribute counts the same, and the box then takes
// the element's size. Text that is no number reads as 0, and that 0 is used as it is: width abc
// gives a box 0 wide, while the absent height still falls back to 40. Without an element the
// fallback is 0.
void TestState::boxFromStateOrElement_data()
{
    QTest::addColumn<XmlReader>("reader");
    QTest::addColumn<QString>("sizeAttrs");
    QTest::addColumn<bool>("withElement");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("boxWidth");
    QTest::addColumn<float>("boxHeight");
    for (XmlReader r : {XmlReader::Dom, XmlReader::Stream}) {
        const char* n = r == XmlReader::Dom ? "dom" : "stream";
        QTest::addRow("%s absent", n) << r << QString() << true << -1.0f << 30.0f << 40.0f;
        QTest::addRow("%s given", n) << r << "width='24' height='12'" << true << 24.0f << 24.0f << 12.0f;
        QTest::addRow("%s empty", n) << r << "width='' height=''" << true << -1.0f << 30.0f << 40.0f;
        QTest::addRow("%s not a number", n) << r << "width='abc'" << true << 0.0f << 0.0f << 40.0f;
        QTest::addRow("%s no element", n) << r << QString() << false << -1.0f << 0.0f << 0.0f;
    }
}

void TestState::boxFromStateOrElement()
{
    QFETCH(XmlReader, reader);
    QFETCH(QString, sizeAttrs);
    QFETCH(bool, withElement);
    QFETCH(float, width);
    QFETCH(float, boxWidth);
    QFETCH(float, boxHeight);
    CTarvekElement el(1, nullptr);
    el.width = 30;
    el.height = 40;
    CTarvekState st(withElement ? &el : nullptr);
    QVERIFY(readStateXml(&st, QStringLiteral("<State %1><circle cx='1' cy='2' r='3'/></State>").arg(sizeAttrs),
                         reader));
    QCOMPARE(st.width, width);
    QCOMPARE(st.getPrimByIndex(0)->elementWidth, boxWidth);
    QCOMPARE(st.getPrimByIndex(0)->elementHeight, boxHeight);
}

// The first read leaves two lines behind. The second must replace them, not append to them, even
// with the other reader.
void TestState::readingTwiceKeepsSecond()
{
    CTarvekElement el(1, nullptr);
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, QStringLiteral("<State><line/><line/></State>"), XmlReader::Dom));
    QVERIFY(readStateXml(&st, QStringLiteral("<State><circle/></State>"), XmlReader::Stream));
    QCOMPARE(primTags(st), QStringList({"circle"}));
}

void TestState::useIsNeitherSizedNorScaled()
{
    CTarvekElement el(1, nullptr);
    el.width = 20;
    el.height = 20;
    CTarvekState st(&el);
    // Scaling before reading shows that primitives read later take on the scale and rotation
    // stored in the state; the use element stays at rotation 0.
    st.setScale(2.0f, 90);
    QVERIFY(readStateXml(&st, QStringLiteral("<State><use href='x'/><circle/></State>"), XmlReader::Stream));
    CTarvekPrim* use = st.getPrimByIndex(0);
    CTarvekPrim* circle = st.getPrimByIndex(1);
    QCOMPARE(use->elementWidth, 0.0f);
    QCOMPARE(use->rotation, 0);
    QCOMPARE(circle->elementWidth, 20.0f);
    QCOMPARE(circle->scale, 2.0f);
    QCOMPARE(circle->rotation, 90);
}

// With two primitives the valid indexes are 0 and 1; -1 and 2 both give null.
void TestState::getPrimByIndexBounds()
{
    CTarvekElement el(1, nullptr);
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, QStringLiteral("<State><circle/><ellipse/></State>"), XmlReader::Dom));
    QVERIFY(!st.getPrimByIndex(-1));
    QVERIFY(st.getPrimByIndex(1));
    QVERIFY(!st.getPrimByIndex(st.primCount));
}

void TestState::serializeWritesIdentityNotSize()
{
    CTarvekElement el(1, nullptr);
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st,
                         QStringLiteral("<State id='a_on' state='on' state2='x' style='s' styleMirror='m' "
                                        "bounds='0 0 1 1' width='4' height='5' desc='ignored'><circle r='2'/></State>"),
                         XmlReader::Stream));
    QDomDocument doc;
    QVERIFY(doc.setContent(serialized(st)));
    const QDomElement e = doc.documentElement();
    for (const char* name : {"bounds", "width", "height", "desc"})
        QVERIFY2(!e.hasAttribute(QLatin1String(name)), name);
    QCOMPARE(e.attribute("id"), QStringLiteral("a_on"));
    QCOMPARE(e.attribute("styleMirror"), QStringLiteral("m"));
    QCOMPARE(e.firstChildElement().tagName(), QStringLiteral("circle"));

    QVERIFY(doc.setContent(serialized(st, true)));
    // The custom form carries state as its only attribute, with the primitives below it as before.
    QCOMPARE(doc.documentElement().attributes().count(), 1);
    QCOMPARE(doc.documentElement().attribute("state"), QStringLiteral("on"));
    QCOMPARE(doc.documentElement().firstChildElement().tagName(), QStringLiteral("circle"));
}

// The first text is compared with a second one, not with kAllKinds, because writing already drops
// the unknown children. Reading through DOM and then through the stream reader lets one string
// check both.
void TestState::serializedStateReadsBack()
{
    CTarvekElement el(1, nullptr);
    el.width = 20;
    el.height = 20;
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, QString::fromLatin1(kAllKinds), XmlReader::Dom));
    const QString once = serialized(st);
    CTarvekState again(&el);
    QVERIFY(readStateXml(&again, once, XmlReader::Stream));
    QCOMPARE(primTags(again), primTags(st));
    QCOMPARE(serialized(again), once);
}

// Colours set on the state reach only primitives without a colour of their own, so plain turns red
// and own stays green. Passing true to setColorStroke() overrides own colours as well; with false
// they are kept.
void TestState::colourSetterPrecedence()
{
    CTarvekElement el(1, nullptr);
    el.width = 20;
    el.height = 20;
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st,
                         QStringLiteral("<State><ellipse cx='5' cy='5' rx='2' ry='2'/>"
                                        "<ellipse cx='5' cy='5' rx='2' ry='2' fill='rgb(0,255,0)' "
                                        "stroke='rgb(0,0,255)'/></State>"),
                         XmlReader::Dom));
    auto* plain = static_cast<CTarvekPrimEllipse*>(st.getPrimByIndex(0));
    auto* own = static_cast<CTarvekPrimEllipse*>(st.getPrimByIndex(1));
    st.setColor(QColor(Qt::red), QColor(Qt::yellow));
    QCOMPARE(st.colorFill, QColor(Qt::red));
    QCOMPARE(plain->brushColor, QColor(Qt::red));
    QCOMPARE(plain->penColor, QColor(Qt::yellow));
    QCOMPARE(own->brushColor, QColor(0, 255, 0));
    QCOMPARE(own->penColor, QColor(0, 0, 255));
    st.setColorStroke(QColor(Qt::magenta), false);
    QCOMPARE(own->penColor, QColor(0, 0, 255));
    st.setColorStroke(QColor(Qt::magenta), true);
    QCOMPARE(plain->penColor, QColor(Qt::magenta));
    QCOMPARE(own->penColor, QColor(Qt::magenta));
    st.setColorFill(QColor(Qt::cyan));
    QCOMPARE(plain->brushColor, QColor(Qt::cyan));
    QCOMPARE(own->brushColor, QColor(0, 255, 0));
}

// setStrokeWidth() only stores the width; the primitives' pens change with the next setScale().
// That is why the pen is still 1 before the second setScale() and 3 after it.
void TestState::strokeWidthWaitsForScale()
{
    CTarvekElement el(1, nullptr);
    el.width = 20;
    el.height = 20;
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st,
                         QStringLiteral("<State><circle cx='5' cy='5' r='3'/>"
                                        "<circle cx='5' cy='5' r='3' stroke-width='2'/></State>"),
                         XmlReader::Stream));
    st.setScale(1.0f, 0);
    st.setStrokeWidth(3.0f);
    // Draws one primitive and returns its pen width. The inner block ends the painter before the
    // calls are read, and a circle is recorded as Ellipse.
    auto penOf = [&](int i) {
        RecordingPaintDevice dev;
        {
            QPainter p(&dev);
            st.getPrimByIndex(i)->draw(&p);
        }
        return dev.callsOf(RecordedCall::Ellipse).value(0).pen.width();
    };
    QCOMPARE(penOf(0), 1);
    st.setScale(1.0f, 0);
    QCOMPARE(penOf(0), 3);
    QCOMPARE(penOf(1), 2); // an own stroke-width is kept
    // A new scheme scale reaches the pen at once, with no further setScale().
    st.setSchemeScale(3.0f);
    QCOMPARE(penOf(0), 6); // trunc(2.8 + 3 + 0.6)
}

// The copy takes over the primitives and the size but keeps its own surroundings: state pointer,
// scale 2, rotation 90 and scheme scale 1, although the source had scheme scale 2.
void TestState::copyStateIsDeepAndIndependent()
{
    CTarvekElement el(1, nullptr);
    el.width = 20;
    el.height = 20;
    CTarvekState src(&el);
    QVERIFY(readStateXml(&src, readFixture("state-children-inside-primitives.svg"), XmlReader::Stream));
    src.setSchemeScale(2.0f);
    CTarvekElement other(1, nullptr);
    other.width = 50;
    other.height = 60;
    CTarvekState copy(&other);
    copy.setScale(2.0f, 90);
    copy.copyState(&src);
    QCOMPARE(serialized(copy), serialized(src));
    QCOMPARE(copy.primCount, src.primCount);
    QCOMPARE(copy.width, 20.0f);
    QCOMPARE(copy.schemeScale, 1.0f);
    for (int i = 0; i < copy.primCount; ++i) {
        CTarvekPrim* p = copy.getPrimByIndex(i);
        // Different addresses show that no primitive is shared; otherwise src.clear() below would
        // take them away from the copy.
        QVERIFY(p != src.getPrimByIndex(i));
        QCOMPARE(p->state, &copy);
        QCOMPARE(p->scale, 2.0f);
        QCOMPARE(p->rotation, 90);
        QCOMPARE(p->elementWidth, 20.0f);
        QCOMPARE(p->schemeScale, 1.0f);
    }
    src.clear();
    QCOMPARE(src.primCount, 0);
    QCOMPARE(primTags(copy), QStringList({"ellipse", "text", "path", "line"}));

    // Without a size of its own the copy lays out in its own element's box.
    CTarvekState sizeless(&el);
    QVERIFY(readStateXml(&sizeless, QStringLiteral("<State><circle/></State>"), XmlReader::Dom));
    // Copying again replaces the four primitives, so index 0 is now the circle. Its box is 50 x 60
    // from other, not 20 x 20 from the source's element.
    copy.copyState(&sizeless);
    QCOMPARE(copy.getPrimByIndex(0)->elementWidth, 50.0f);
    QCOMPARE(copy.getPrimByIndex(0)->elementHeight, 60.0f);
}

// Copying from itself needs care: emptying the target first would also empty the source.
void TestState::copyStateOfNullOrSelfDoesNothing()
{
    CTarvekElement el(1, nullptr);
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, readFixture("state-children-inside-primitives.svg"), XmlReader::Dom));
    const QString before = serialized(st);
    st.copyState(nullptr);
    st.copyState(&st);
    QCOMPARE(st.primCount, 4);
    QCOMPARE(serialized(st), before);
}

// Each of the four primitives is expected to make exactly one call, so the list of kinds gives the
// painting order; a later primitive covers an earlier one where they overlap.
void TestState::drawsInFileOrder()
{
    CTarvekElement el(1, nullptr);
    el.width = 20;
    el.height = 20;
    CTarvekState st(&el);
    QVERIFY(readStateXml(&st, readFixture("state-children-inside-primitives.svg"), XmlReader::Stream));
    st.setScale(1.0f, 0);
    st.updateColor();
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        st.draw(&p);
    }
    QVector<RecordedCall::Kind> kinds;
    for (const RecordedCall& c : dev.calls())
        kinds << c.kind;
    QCOMPARE(kinds, QVector<RecordedCall::Kind>({RecordedCall::Ellipse, RecordedCall::Text, RecordedCall::Path,
                                                 RecordedCall::Lines}));
}

// Without an element or primitives the setters still have to store their values, although there is
// nothing to pass them on to and no box to work from.
void TestState::emptyStateOnlyStores()
{
    CTarvekState st(nullptr);
    QVERIFY(readStateXml(&st, QStringLiteral("<State id='e'/>"), XmlReader::Stream));
    QCOMPARE(st.primCount, 0);
    st.setScale(3.0f, 180);
    st.setColor(QStringLiteral("rgb(1,2,3)"), QStringLiteral("#ffffff"));
    st.setStrokeWidth(4.0f);
    st.setColorOrigin(Qt::red, Qt::blue);
    QCOMPARE(st.scale, 3.0f);
    QCOMPARE(st.rotation, 180);
    QCOMPARE(st.colorFillName, QStringLiteral("rgb(1,2,3)"));
    QCOMPARE(st.strokeWidth, 4.0f);
    QCOMPARE(st.colorOrigin2, QColor(Qt::blue));
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        st.draw(&p);
        st.draw(nullptr);
    }
    QVERIFY(dev.calls().isEmpty());
}

// Drawing text needs the font support of a GUI application, which QTEST_MAIN creates.
QTEST_MAIN(TestState)
#include "tst_state.moc"
