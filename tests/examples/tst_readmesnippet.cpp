// The README's drawing snippet is the first code a host developer copies: it
// is held here word for word, compared with the README and run, so that the
// two cannot drift apart and the snippet keeps drawing what it promises.

#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"
#include "testcatalogue.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QColor kWhite(255, 255, 255);

void drawAsTheReadmeDoes(QPainter& painter, int x, int y)
{
    // README drawing begin
    CTarvek catalogue;                                   // first, and kept alive
    CTarvekElement* breaker = catalogue.getElementByName(QStringLiteral("breaker"));
    CTarvekState* on = breaker ? breaker->getStateByIndex(0) : nullptr;
    if (on) {
        const float zoom = 2.0f;
        catalogue.setSchemeScale(zoom);                  // pen widths of every element for this zoom
        on->setScale(zoom, 90);                          // the geometry: scale, then rotation in degrees
        on->setColor(QColor(230, 0, 0), QColor(0, 102, 204)); // fill and stroke; both start unset
        painter.translate(x, y);                         // the state draws at the painter's origin
        on->draw(&painter);
    }
    // README drawing end
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The lines between the markers, less the indentation they share.
QStringList markedLines(const QString& source)
{
    QStringList lines = source.split(QLatin1Char('\n'));
    const int begin = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*// README drawing begin$")));
    const int end = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*// README drawing end$")));
    if (begin < 0 || end <= begin)
        return {};
    lines = lines.mid(begin + 1, end - begin - 1);
    int indent = INT_MAX;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            indent = std::min(indent, int(line.indexOf(QRegularExpression(QStringLiteral("\\S")))));
    }
    for (QString& line : lines)
        line = line.mid(indent);
    return lines;
}

// The first C++ block after the README's "### Drawing" heading.
QStringList readmeDrawingBlock(const QString& readme)
{
    const QStringList lines = readme.split(QLatin1Char('\n'));
    const int heading = lines.indexOf(QStringLiteral("### Drawing"));
    if (heading < 0)
        return {};
    const int open = lines.indexOf(QStringLiteral("```cpp"), heading);
    const int close = open < 0 ? -1 : lines.indexOf(QStringLiteral("```"), open + 1);
    if (close < 0)
        return {};
    return lines.mid(open + 1, close - open - 1);
}

} // namespace

class TestReadmeSnippet : public QObject
{
    Q_OBJECT

private slots:
    void snippetIsTheReadmes();
    void snippetDrawsAFilledBreaker();
    void colourNotes_data();
    void colourNotes();
};

void TestReadmeSnippet::snippetIsTheReadmes()
{
    const QStringList readme = readmeDrawingBlock(readText(QStringLiteral(TARVEK_SOURCE_DIR "/README.md")));
    const QStringList held = markedLines(readText(QStringLiteral(TARVEK_SOURCE_DIR "/tests/examples/tst_readmesnippet.cpp")));
    QVERIFY2(!readme.isEmpty(), "README.md has no C++ block under \"### Drawing\"");
    QVERIFY(!held.isEmpty());
    QCOMPARE(readme.join(QLatin1Char('\n')), held.join(QLatin1Char('\n')));
}

void TestReadmeSnippet::snippetDrawsAFilledBreaker()
{
    ScopedCurrentDir dir; // the snippet's catalogue writes its log here
    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    drawAsTheReadmeDoes(painter, 10, 10);
    painter.end();

    // The 26 x 22 box at zoom 2, turned a quarter: 44 wide, 52 high. The
    // body (14 x 14 at 6, 4) is filled right through, over its lead.
    const QColor fill(230, 0, 0);
    const QColor stroke(0, 102, 204);
    QCOMPARE(image.pixelColor(10 + 22, 10 + 26), fill); // centre, on the lead
    QCOMPARE(image.pixelColor(10 + 22, 10 + 18), fill); // beside the lead
    QCOMPARE(image.pixelColor(10 + 2, 10 + 26), stroke); // the lead, turned to run across
    // Nothing beyond the turned box but half a pen.
    const QRect box = QRect(10, 10, 44, 52).adjusted(-2, -2, 2, 2);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!box.contains(x, y) && image.pixelColor(x, y) != kWhite)
                QFAIL(qPrintable(QStringLiteral("drawn outside the box at %1, %2").arg(x).arg(y)));
        }
    }
}

// What the README says of the colours: both start unset, an element with
// neither drawn as a solid black box, with only the stroke hollow with its
// lead through the body.
void TestReadmeSnippet::colourNotes_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("stroke");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("insideBody");

    const QColor red(230, 0, 0);
    const QColor blue(0, 102, 204);
    QTest::addRow("neither set: a black box") << QColor() << QColor() << QColor(Qt::black) << QColor(Qt::black);
    QTest::addRow("stroke only: hollow, lead through") << QColor() << blue << blue << kWhite;
    QTest::addRow("fill and stroke: filled") << red << blue << red << red;
}

void TestReadmeSnippet::colourNotes()
{
    QFETCH(QColor, fill);
    QFETCH(QColor, stroke);
    QFETCH(QColor, centre);
    QFETCH(QColor, insideBody);

    TestCatalogue catalogue;
    CTarvekElement* breaker = catalogue->getElementByName(QStringLiteral("breaker"));
    QVERIFY(breaker);
    // A state of its own: a copy takes no colours, so both start unset.
    CTarvekState state(breaker);
    state.copyState(breaker->getStateByIndex(0));
    QVERIFY(!state.colorFill.isValid());
    QVERIFY(!state.colorStroke.isValid());
    state.setScale(4.0f, 0);
    if (fill.isValid())
        state.setColor(fill, stroke);
    else if (stroke.isValid())
        state.setColorStroke(stroke, true);

    QImage image(26 * 4, 22 * 4, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    state.draw(&painter);
    painter.end();
    QCOMPARE(image.pixelColor(13 * 4, 11 * 4), centre);
    QCOMPARE(image.pixelColor(9 * 4, 11 * 4), insideBody);
}

QTEST_MAIN(TestReadmeSnippet)
#include "tst_readmesnippet.moc"
