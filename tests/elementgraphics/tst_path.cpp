/*
 * Follows CTarvekPrimPath from the text of its d attribute to the QPainterPath that reaches the
 * paint device. makePath reads an element, then sizes, scales and colours the primitive in that
 * order; records shows the parsed commands as text and painted shows what drawing produced, so
 * most expectations are short strings. The table-driven slots cover splitting, drawing and arcs,
 * and the others cover mirroring, repeated reading, pen and brush, and extreme numbers. Where Qt
 * Svg is available, the result is also compared with its rendering.
 */
#include "ctarvekprimpath.h"
#include "imagecompare.h"
#include "primreading.h"
#include "recordingpaintdevice.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<CTarvekPrimPath> makePath(const QString& d, float scale = 1, int rotation = 0, float box = 32,
                                          const QString& paint = QString())
{
    // Both owner pointers are null, so the primitive stands alone and gets its size and scale from
    // the calls below.
    std::unique_ptr<CTarvekPrimPath> path(new CTarvekPrimPath(nullptr, nullptr));
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("path"));
    e.setAttribute(QStringLiteral("d"), d);
    QDomDocument paintDoc;
    // The extra attributes are parsed by wrapping them in an element of their own and are then
    // copied over. An empty string, or one that is not well-formed, adds none.
    if (!paint.isEmpty() && paintDoc.setContent(QStringLiteral("<p %1/>").arg(paint))) {
        const QDomNamedNodeMap attrs = paintDoc.documentElement().attributes();
        for (int i = 0; i < attrs.count(); ++i)
            e.setAttribute(attrs.item(i).nodeName(), attrs.item(i).nodeValue());
    }
    path->fill(e);
    // Size comes before scale because turning needs the box, and colour comes after filling
    // because it uses the paint attributes just read.
    path->setElementSize(box, box);
    path->setScale(scale, rotation);
    path->updateColor();
    return path;
}

// The records as "kind" or "kind!" (not valid) with their end points.
QString records(const CTarvekPrimPath& path)
{
    QStringList out;
    // The kind numbers seen in the tables are 1 for A, 2 for C, 3 for L, 4 for M, 5 for Q, 6 for Z
    // or z, and 0 for a letter that is split off but not supported.
    for (const Draw_Path_struct* r : path.commands)
        out << QStringLiteral("%1%2(%3,%4)").arg(r->kind).arg(r->valid ? "" : "!").arg(r->x).arg(r->y);
    return out.join(' ');
}

// The painted path as "M x,y", "L x,y" and "C x,y" (curve end points only).
QString painted(CTarvekPrimPath* path)
{
    RecordingPaintDevice dev;
    {
        // The inner scope ends the painter before the recorded calls are read.
        QPainter p(&dev);
        path->draw(&p);
    }
    const auto calls = dev.callsOf(RecordedCall::Path);
    // Anything but a single path call returns a count in place of coordinates, so the comparison
    // fails with a readable text.
    if (calls.size() != 1)
        return QStringLiteral("%1 path calls").arg(calls.size());
    const QPainterPath& pp = calls[0].path;
    QStringList out;
    for (int i = 0; i < pp.elementCount(); ++i) {
        const QPainterPath::Element el = pp.elementAt(i);
        // Rounding to two decimals hides float noise: 8.3146 prints as 8.31.
        const QString at = QStringLiteral("%1,%2").arg(qRound(el.x * 100) / 100.0).arg(qRound(el.y * 100) / 100.0);
        // QPainterPath stores a cubic as three elements, the first control point and then two data
        // elements. Skipping two lands on the end point, and the loop's own step then moves past
        // the curve.
        if (el.isMoveTo())
            out << "M" + at;
        else if (el.isLineTo())
            out << "L" + at;
        else if (el.isCurveTo())
            i += 2, out << "C" + QStringLiteral("%1,%2")
                                     .arg(qRound(pp.elementAt(i).x * 100) / 100.0)
                                     .arg(qRound(pp.elementAt(i).y * 100) / 100.0);
    }
    return out.join(' ');
}

} // namespace

class TestPath : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void draw_data();
    void draw();
    void arcSegments_data();
    void arcSegments();
    void drawsTheSameEveryTime();
    void mirrorTogglesSweep();
    void readingAppendsUntilCleared();
    void penAndBrush_data();
    void penAndBrush();
    void opacityColourOnlyAboveAQuarter();
    void hugeAndNonFiniteInput();
    void matchesSvgRenderer_data();
    void matchesSvgRenderer();
};

void TestPath::parse_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("records");
    QTest::addRow("move and line") << "M 10,20 L 30,40" << "4(10,20) 3(30,40)";
    // A lower-case l starts a new command, but one of kind 0 that reads no numbers, so its 3 and 4
    // are lost.
    QTest::addRow("relative line ignored") << "M 1 2 l 3 4" << "4(1,2) 0(0,0)";
    // A lower-case c does not split the text, so M is left with nine pieces where it takes two and
    // is marked invalid with zero coordinates.
    QTest::addRow("lower-case c stays in the move's text") << "M 1 2 c 1 2 3 4 5 6" << "4!(0,0)";
    // The text must begin with a command letter. One leading blank is enough to yield no records
    // at all.
    QTest::addRow("leading blank") << " M 1 2" << "";
    QTest::addRow("no letter") << "10 20" << "";
    // Repeated coordinates after one letter are not expanded into further lines: four numbers make
    // the L invalid.
    QTest::addRow("repeated pair") << "L 1 2 3 4" << "3!(0,0)";
    QTest::addRow("quadratic recognised") << "M 0 0 Q 1 1 2 2 L 3 3" << "4(0,0) 5(0,0) 3(3,3)";
    // Letters alone separate commands, so blanks are optional, and Z and z give the same kind.
    QTest::addRow("no blanks") << "M1,2L3,4Zz" << "4(1,2) 3(3,4) 6(0,0) 6(0,0)";
    QTest::addRow("letter at once") << "MZ" << "4!(0,0) 6(0,0)";
    QTest::addRow("curve") << "C 1,2 3,4 5,6" << "2(5,6)";
    QTest::addRow("curve short") << "C 1 2 3 4 5" << "2!(0,0)";
    QTest::addRow("arc") << "A 2 3 0 1 0 7 8" << "1(7,8)";
    QTest::addRow("arc with commas") << "A 2,3,0,1,0,7,8" << "1(7,8)";
    // Validity depends on the number of pieces, not on their content: "x" counts as a piece and
    // reads as 0.
    QTest::addRow("not a number reads 0") << "M x 4" << "4(0,4)";
    // The a inside "abc" is split off as a command, which leaves M without any numbers.
    QTest::addRow("lower-case a is a letter") << "M abc 4" << "4!(0,0) 0(0,0)";
}

void TestPath::parse()
{
    QFETCH(QString, d);
    QFETCH(QString, records);
    auto path = makePath(d);
    // The leading colons are needed because QFETCH declares a local variable that hides the
    // function of the same name.
    QCOMPARE(::records(*path), records);
    QCOMPARE(path->commandCount, path->commands.size());
    QCOMPARE(path->d, d);
}

void TestPath::draw_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("painted");
    // Each line begins with its own move to the current point, hence the second M10,0. At the
    // start that move merges with the M before it, since QPainterPath replaces a move that
    // directly follows another.
    QTest::addRow("line is its own subpath") << "M 0 0 L 10 0 L 10 10" << 1.f << 0 << "M0,0 L10,0 M10,0 L10,10";
    // The current point also stays where it was, so the line runs from 0,0 and not from 2,2.
    QTest::addRow("quadratic adds nothing") << "M 0 0 Q 1 1 2 2 L 3 3" << 1.f << 0 << "M0,0 L3,3";
    QTest::addRow("invalid move goes to origin") << "M 1 2 c 1 2 3 4 5 6" << 1.f << 0 << "M0,0";
    // The invalid record holds 0,0, and QPainterPath drops a line that ends where it starts, which
    // leaves the move alone.
    QTest::addRow("invalid line, of no length") << "L 1 2 3 4" << 1.f << 0 << "M0,0";
    // After z the next line starts at 5,1, where the last one ended, and not at the subpath's
    // start of 1,1.
    QTest::addRow("z moves, never closes") << "M 1 1 L 5 1 z L 5 5" << 1.f << 0 << "M1,1 L5,1 M5,1 L5,5";
    // The chord is about 2.47 long on a circle of radius 2, a turn of roughly 76 degrees, so one
    // cubic is enough. The final move comes from z.
    QTest::addRow("quarter arc, one cubic")
        << "M 8.3146 6.5663 A 2.0 2.0 0 0 0 6.5663 8.3146 z" << 1.f << 0 << "M8.31,6.57 C6.57,8.31 M6.57,8.31";
    QTest::addRow("arc to the current point") << "M 5 5 A 3 3 0 0 1 5 5 L 6 6" << 1.f << 0 << "M5,5 L6,6";
    // A zero radius draws nothing but still moves the current point to 5,5, and that move replaces
    // the one to 0,0.
    QTest::addRow("arc of radius 0 moves on") << "M 0 0 A 0 3 0 0 1 5 5 L 6 6" << 1.f << 0 << "M5,5 L6,6";
    // In a box of 20, a quarter turn takes (1, 2) to (20 - 2, 1) = (18, 1), and the scale of 2
    // makes it (36, 2). The end (3, 2) becomes (18, 3) and then (36, 6).
    QTest::addRow("scaled and turned") << "M 1 2 L 3 2" << 2.f << 90 << "M36,2 L36,6";
    QTest::addRow("curve scaled") << "M 0 0 C 1 1 2 2 3 0" << 2.f << 0 << "M0,0 C6,0";
}

void TestPath::draw()
{
    QFETCH(QString, d);
    QFETCH(float, scale);
    QFETCH(int, rotation);
    QFETCH(QString, painted);
    // The box size matters only for turned rows, where the turn measures from its far edge.
    auto path = makePath(d, scale, rotation, rotation ? 20 : 32);
    QCOMPARE(::painted(path.get()), painted);
}

void TestPath::arcSegments_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<int>("cubics");
    QTest::addColumn<QRectF>("bounds");
    // Three quarters of a circle of radius 9 about (12, 18), from its left
    // point anticlockwise on the screen to its top.
    QTest::addRow("three quarters") << "M 3 18 A 9 9 0 1 0 12 9" << 3 << QRectF(3, 9, 18, 18);
    // Radius 1 cannot span (0, 10) to (10, 10): it grows to 5, and the sweep
    // flag takes the half above the chord.
    QTest::addRow("radii too small") << "M 0 10 A 1 1 0 0 1 10 10" << 2 << QRectF(0, 5, 10, 5);
    // The circle's centre is (10, 10), and the sweep runs clockwise from its top to its right,
    // filling the upper right quarter of the box around it.
    QTest::addRow("quarter") << "M 10 0 A 10 10 0 0 1 20 10" << 1 << QRectF(10, 0, 10, 10);
    // Turned by 90 degrees, the radius of 4 stands upright and just spans the chord of 8. The
    // centre is (0, 4), and the clockwise half bulges right by the other radius, 2.
    QTest::addRow("turned ellipse") << "M 0 0 A 4 2 90 0 1 0 8" << 2 << QRectF(0, 0, 2, 8);
}

void TestPath::arcSegments()
{
    QFETCH(QString, d);
    QFETCH(int, cubics);
    QFETCH(QRectF, bounds);
    auto path = makePath(d);
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        path->draw(&p);
    }
    // If no path call was recorded, value(0) gives an empty one and the count below fails without
    // an index error.
    const QPainterPath pp = dev.callsOf(RecordedCall::Path).value(0).path;
    // One move plus three elements for each cubic: three quarters of a circle give 1 + 3 * 3 = 10.
    QCOMPARE(pp.elementCount(), 1 + 3 * cubics);
    const QRectF b = pp.boundingRect();
    // Cubics only approximate an arc, so the edges may be off by a small fraction of a pixel.
    const qreal eps = 0.05;
    QVERIFY2(qAbs(b.left() - bounds.left()) < eps && qAbs(b.top() - bounds.top()) < eps
                 && qAbs(b.right() - bounds.right()) < eps && qAbs(b.bottom() - bounds.bottom()) < eps,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(b.left()).arg(b.top()).arg(b.width()).arg(b.height())));
}

void TestPath::drawsTheSameEveryTime()
{
    // Each drawing starts from the origin, so a path that begins with a line
    // or an arc does not continue from where the last drawing ended.
    auto path = makePath(QStringLiteral("L 10 10 A 5 5 0 0 1 20 10"));
    const QString first = painted(path.get());
    // Checking the start matters as well: three equal drawings could still share a wrong first
    // point.
    QVERIFY(first.startsWith("M0,0 L10,10"));
    QCOMPARE(painted(path.get()), first);
    QCOMPARE(painted(path.get()), first);
}

void TestPath::mirrorTogglesSweep()
{
    const QString d = QStringLiteral("M 2 10 A 5 5 0 0 1 12 10 C 1 2 3 4 5 6");
    auto path = makePath(d, 1, 0, 20);
    const QString original = painted(path.get());
    // In a box 20 wide, x becomes 20 - x: the arc's end goes from 12 to 8 and the curve's first
    // control point from 1 to 19. Mirroring reverses the direction of travel, so the sweep flag
    // flips from 1 to 0.
    path->setXMirror();
    QCOMPARE(path->commands[1]->sweepFlag, 0);
    QCOMPARE(path->commands[1]->x, 8.0f);
    QCOMPARE(path->commands[2]->x1, 19.0f);
    // Scaling again carries the mirrored records over to the drawn path.
    path->setScale(1, 0);
    // The mirrored arc bulges to the same side as the original.
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        path->draw(&p);
    }
    const QRectF b = dev.callsOf(RecordedCall::Path).value(0).path.boundingRect();
    // The mirrored half circle has its centre at (13, 10) and radius 5, so its top is at 5. With
    // the old flag it would hang below the chord and start at 10.
    QVERIFY2(b.top() < 5.1, qPrintable(QString::number(b.top())));
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("path"));
    path->serialize(e);
    // The stored text is not rewritten by mirroring, so saving gives back the d that was read.
    QCOMPARE(e.attribute("d"), d);
    path->setXMirror();
    path->setScale(1, 0);
    QCOMPARE(path->commands[1]->sweepFlag, 1);
    QCOMPARE(painted(path.get()), original);
}

void TestPath::readingAppendsUntilCleared()
{
    CTarvekPrimPath path(nullptr, nullptr);
    QVERIFY(readPrimXml(&path, QStringLiteral("<path d='M 1 1 L 2 2'/>"), XmlReader::Dom));
    QVERIFY(readPrimXml(&path, QStringLiteral("<path d='M 3 3'/>"), XmlReader::Stream));
    // The second reading adds to the records of the first, whichever reader is used. Reusing a
    // primitive for a new element therefore needs clear() first.
    QCOMPARE(records(path), QStringLiteral("4(1,1) 3(2,2) 4(3,3)"));
    path.clear();
    QCOMPARE(path.commandCount, 0);
    QVERIFY(path.d.isEmpty());
    QVERIFY(readPrimXml(&path, QStringLiteral("<path d='M 3 3'/>"), XmlReader::Stream));
    QCOMPARE(records(path), QStringLiteral("4(3,3)"));

    CTarvekPrimPath copy(nullptr, nullptr);
    copy.copyFromPrim(&path);
    QCOMPARE(records(copy), QStringLiteral("4(3,3)"));
    QCOMPARE(copy.d, path.d);
}

void TestPath::penAndBrush_data()
{
    QTest::addColumn<QString>("paint");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<int>("penWidth");
    QTest::addRow("default") << QString() << true << 1;
    QTest::addRow("fill none") << "fill='none'" << false << 1;
    // Neither stroke value removes the outline: "none" keeps a solid pen, and the width of 2.5 is
    // rounded to 3.
    QTest::addRow("stroke none still outlines") << "stroke='none' stroke-width='2.5'" << true << 3;
    QTest::addRow("fill None is visible") << "fill='None'" << true << 1;
}

void TestPath::penAndBrush()
{
    QFETCH(QString, paint);
    QFETCH(bool, brush);
    QFETCH(int, penWidth);
    auto path = makePath(QStringLiteral("M 1 1 C 5 1 5 5 1 5"), 1, 0, 10, paint);
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        path->draw(&p);
        // Antialiasing is on during the path call, as checked below, but must be off again for
        // whatever the same painter draws next.
        QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
    }
    const RecordedCall call = dev.callsOf(RecordedCall::Path).value(0);
    QCOMPARE(call.brush.style() != Qt::NoBrush, brush);
    QCOMPARE(call.pen.style(), Qt::SolidLine);
    QCOMPARE(call.pen.width(), penWidth);
    // A cosmetic pen keeps its width under a painter transform; the zoom is already worked into
    // that width.
    QVERIFY(call.pen.isCosmetic());
    QVERIFY(call.antialiased());
    // QPainterPath starts with the odd-even rule, so the winding rule has to be set on every path
    // that is built.
    QCOMPARE(call.path.fillRule(), Qt::WindingFill);
}

void TestPath::opacityColourOnlyAboveAQuarter()
{
    // The limit is strict: at exactly 0.25 the file's green stays, and at 0.3 the forced red
    // replaces it.
    for (const char* opacity : {"0.25", "0.3"}) {
        auto path = makePath(QStringLiteral("M 1 1 L 2 2"), 1, 0, 10,
                             QStringLiteral("fill='rgb(0,255,0)' opacity='%1'").arg(QLatin1String(opacity)));
        path->setColorOpacity(QColor(Qt::red));
        QCOMPARE(path->brushColor, QByteArray(opacity) == "0.3" ? QColor(Qt::red) : QColor(0, 255, 0));
    }
}

void TestPath::hugeAndNonFiniteInput()
{
    // Tens of thousands of commands are split in one pass.
    QString d = QStringLiteral("M 0 0");
    for (int i = 0; i < 60000; ++i)
        d += QStringLiteral(" L %1 %2").arg(i % 7).arg(i % 5);
    auto path = makePath(d);
    QCOMPARE(path->commandCount, 60001);
    QVERIFY(!painted(path.get()).isEmpty());

    // 1e38 fits in a float, but multiplied by the scale of 1e9 it does not, so even finite input
    // can turn infinite. The rows also cover NaN radii and angles, and radii far too small for
    // their chord.
    for (const char* bad : {"M 1e38 1e38 A 1e38 1 0 1 1 -1e38 -1e38 L 1e38 0", "M nan inf A inf nan 0 0 1 1 1",
                            "M 0 0 A 1e-30 1e-30 0 0 1 1e30 1", "M 0 0 A 1 1 nan 1 1 2 0"}) {
        auto p = makePath(QLatin1String(bad), 1e9f, 45);
        QImage image = blankImage(16, 16); // must neither crash nor hang
        // Declared after the image so that it is destroyed first, since a paint device must
        // outlive its painter.
        QPainter painter(&image);
        p->draw(&painter);
        p->setXMirror();
        p->setScale(1, 0);
        p->draw(&painter);
    }
}

void TestPath::matchesSvgRenderer_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("paint");
    QTest::addRow("three-quarter arc") << "M 3 18 A 9 9 0 1 0 12 9" << "fill='rgb(255,200,0)' stroke='rgb(0,0,160)'";
    QTest::addRow("curve") << "M 4 4 C 10 0 20 30 28 28" << "fill='none' stroke='rgb(0,0,0)'";
    QTest::addRow("arcs and curves")
        << "M 4 16 A 12 6 30 0 1 28 16 C 28 26 4 26 4 16" << "fill='rgb(0,153,255)' stroke='rgb(0,0,0)'";
}

void TestPath::matchesSvgRenderer()
{
#ifndef TARVEK_HAVE_QTSVG
    QSKIP("Qt Svg is not available");
#else
    QFETCH(QString, d);
    QFETCH(QString, paint);
    auto path = makePath(d, 1, 0, 32, paint);
    QImage ours = blankImage(32, 32);
    {
        QPainter p(&ours);
        path->draw(&p);
    }
    // Square caps and bevel joins are QPen's defaults but not those of SVG, so they are named here
    // to make both outlines end and join alike.
    const QImage theirs = renderSvgBody(
        QStringLiteral("<path d='%1' %2 stroke-linecap='square' stroke-linejoin='bevel'/>").arg(d, paint), 32, 32);
    // Optional output for looking at a mismatch by eye, enlarged eight times; it does not affect
    // the result.
    if (qEnvironmentVariableIsSet("TARVEK_SAVE_RENDERINGS")) {
        ours.scaled(256, 256).save(QStringLiteral("/tmp/path-%1-ours.png").arg(QTest::currentDataTag()));
        theirs.scaled(256, 256).save(QStringLiteral("/tmp/path-%1-svg.png").arg(QTest::currentDataTag()));
    }
    // Guards against an empty success: two blank images would match each other perfectly.
    QVERIFY(differingPixels(ours, blankImage(32, 32), 0) > 30);
    QVERIFY2(differingPixels(ours, theirs, 24) <= 2, qPrintable(QString::number(differingPixels(ours, theirs, 24))));
#endif
}

QTEST_MAIN(TestPath)
#include "tst_path.moc"
