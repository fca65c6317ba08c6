// The sample files under examples/ are what a newcomer opens first: each one
// must load with every loader that reads its kind, on every road.

#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschmarkslibrary.h"
#include "cschstyle.h"
#include "cschstylebackground.h"
#include "cschstylefigure.h"
#include "cschstyleofscheme.h"
#include "cschstyleslibrary.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "testcatalogue.h"

#include <QFile>
#include <QtTest>

namespace {

// The path is joined from adjacent string literals at compile time, so TARVEK_SOURCE_DIR has to be
// defined as a quoted string.
QString samplePath(const QString& name)
{
    return QStringLiteral(TARVEK_SOURCE_DIR "/examples/") + name;
}

// Keeps the library's own order, so comparing the result checks the sequence of the styles as well
// as their names.
QStringList styleNames(const CSchStylesLibrary& lib)
{
    return lib.getListOfStyleNames();
}

} // namespace

// The two _data slots list sample files together with a way of loading them, and the slot of the
// same name runs once for each row. Differences between the loaders therefore show up as a failing
// row, named after its file and method.
class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void schemeStyles_data();
    void schemeStyles();
    void objectStyles_data();
    void objectStyles();
    void marks();
};

// road: 0 Varno DOM, 1 Varno stream, 2 Ostrel DOM
void TestSamples::schemeStyles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("firstVoltageClass");
    QTest::addColumn<QString>("firstLineStyle");
    QTest::addColumn<int>("colorStyles");
    QTest::addColumn<QString>("onBreakerFill");

    // The two .vstyle rows expect identical values, which holds the DOM and stream loaders to the
    // same result for one file.
    QTest::addRow("sample.vstyle, load") << "sample.vstyle" << 0 << "500kV" << "Line" << 8 << "ON";
    QTest::addRow("sample.vstyle, load_StreamReader") << "sample.vstyle" << 1 << "500kV" << "Line" << 8 << "ON";
    // Ostrel names reach the document through the translation table.
    QTest::addRow("sample.xstyle, loadOstrelXStyle")
        << "sample.xstyle" << 2 << "500kV" << "line" << 15 << "ON";
}

void TestSamples::schemeStyles()
{
    QFETCH(QString, file);
    QFETCH(int, road);
    QFETCH(QString, firstVoltageClass);
    QFETCH(QString, firstLineStyle);
    QFETCH(int, colorStyles);
    QFETCH(QString, onBreakerFill);

    // Only road 2 is given the catalogue, because it needs the translation table; the other two
    // roads load without it.
    TestCatalogue catalogue;
    CSchStyleOfScheme style;
    const QString path = samplePath(file);
    bool read = false;
    switch (road) {
    case 0: read = style.load(path); break;
    case 1: read = style.load_StreamReader(path); break;
    default: read = style.loadOstrelXStyle(path, catalogue.get()); break;
    }
    // Checked before anything else, so that a file that cannot be read is reported with its path
    // and not as a wrong count further down.
    QVERIFY2(read, qPrintable(path + QLatin1Char(' ') + style.streamReader.errorString()));
    QVERIFY(style.isLoaded);

    // The count comes first: QCOMPARE returns on a mismatch, so first() is not reached on an empty
    // list. The line styles below follow the same order.
    QCOMPARE(style.voltageClassLibrary->voltageClassCount, 7);
    QCOMPARE(style.voltageClassLibrary->voltageClasses.first()->name, firstVoltageClass);
    QCOMPARE(style.colorStyleLibrary->colorStyleCount, colorStyles);
    QCOMPARE(style.lineStyleLibrary->lineStyleCount, 5);
    QCOMPARE(style.lineStyleLibrary->lineStyles.first()->name, firstLineStyle);
    // Eight sets of three records each: main, on and off.
    QCOMPARE(style.tableKA_Library->styleCount, 24);
    // The second argument picks the record within a set, counted from 0 in the order main, on,
    // off, so 1 gives "On_Breaker".
    Style_TableKA_struct* on = style.tableKA_Library->getStyleTableKA(QStringLiteral("Breaker"), 1);
    QVERIFY(on);
    QCOMPARE(on->name, QStringLiteral("On_Breaker"));
    QCOMPARE(on->colorFill, onBreakerFill);
}

void TestSamples::objectStyles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("stream");
    QTest::addColumn<QStringList>("names");

    const QStringList varno{QString::fromUtf8("Авария"),     QString::fromUtf8("Ремонт"),
                            QString::fromUtf8("Заземлено"),  QString::fromUtf8("Нет данных"),
                            QString::fromUtf8("Перегрузка"), QString::fromUtf8("Выведен из работы")};
    // The .xstl sample holds the first four of the six styles, up to "Нет данных". Both styles
    // examined in detail by objectStyles() are among them, so those checks hold for either file.
    const QStringList ostrel = varno.mid(0, 4);
    QTest::addRow("sample.sstl, loadLibrary") << "sample.sstl" << false << varno;
    QTest::addRow("sample.sstl, loadLibrary_StreamReader") << "sample.sstl" << true << varno;
    QTest::addRow("sample.xstl, loadLibrary") << "sample.xstl" << false << ostrel;
    QTest::addRow("sample.xstl, loadLibrary_StreamReader") << "sample.xstl" << true << ostrel;
}

void TestSamples::objectStyles()
{
    QFETCH(QString, file);
    QFETCH(bool, stream);
    QFETCH(QStringList, names);

    // Loads the file without and then with the built-in system styles, using a new library each
    // time so that no styles carry over from the first pass.
    for (bool withSystemStyles : {false, true}) {
        CSchStylesLibrary lib;
        if (stream)
            lib.loadLibrary_StreamReader(samplePath(file), withSystemStyles);
        else
            lib.loadLibrary(samplePath(file), withSystemStyles);
        QVERIFY(lib.isLoaded);
        // The system styles stand in front of those from the file: sample.sstl gives 2 + 6 = 8
        // names and sample.xstl 2 + 4 = 6.
        const QStringList expected = withSystemStyles
            ? QStringList{QStringLiteral("SystemStyle_ObjectBlinking"), QStringLiteral("SystemStyle_LineBlinking")} + names
            : names;
        QCOMPARE(styleNames(lib), expected);
        QCOMPARE(lib.styleCount, expected.size());
    }

    // The details below are read through loadLibrary() whatever the row's stream flag says; the
    // flag only affects the names and counts checked above.
    CSchStylesLibrary lib;
    lib.loadLibrary(samplePath(file), false);
    // The first style blinks: its fill has two colours and its figure is a triangle.
    CSchStyle* alarm = lib.getStyleByName(QString::fromUtf8("Авария"));
    QVERIFY(alarm);
    QVERIFY(alarm->getAnimationStatus());
    QVERIFY(alarm->styleBackground->animated);
    // The style could be flagged as animated and still show no change if both colours were equal,
    // so they are compared too.
    QVERIFY(alarm->styleBackground->colorBlinking != alarm->styleBackground->colorStatic);
    QCOMPARE(alarm->styleFigure->getTemplateType(), 2);
    // The earthing style has no fill and a circle in its lower left corner.
    CSchStyle* earthed = lib.getStyleByName(QString::fromUtf8("Заземлено"));
    QVERIFY(earthed);
    QCOMPARE(earthed->styleBackground->getTemplateType(), 1);
    QCOMPARE(earthed->styleFigure->getTemplateType(), 3);
    QCOMPARE(earthed->styleFigure->getAlignment(), 47);
}

void TestSamples::marks()
{
    // Declared before the library, so the temporary current directory is still in place when the
    // library is destroyed.
    ScopedCurrentDir dir;
    CSchMarksLibrary lib;
    lib.loadLibrary(samplePath(QStringLiteral("marks.sstl")));
    QVERIFY(lib.loaded);
    // The groups must come in this order. The extra parentheses keep the commas inside the braces
    // from being taken as separate macro arguments.
    QCOMPARE(lib.getListOfGroups(), (QStringList{QString::fromUtf8("Плакаты"), QString::fromUtf8("Знаки"),
                                                QString::fromUtf8("Оперативные")}));
    QCOMPARE(lib.getNumberOfMarksInGroup(QString::fromUtf8("Плакаты")), 3);
    QCOMPARE(lib.getNumberOfMarksInGroup(QString::fromUtf8("Знаки")), 2);
    QCOMPARE(lib.getNumberOfMarksInGroup(QString::fromUtf8("Оперативные")), 1);

    // A caption is looked up across the whole library, whereas getMarkByIndex() below needs a
    // group name and a position counted from 0 within it.
    const Mark_struct* earthed = lib.getMarkByCaption(QString::fromUtf8("Заземлено"));
    QVERIFY(earthed);
    QCOMPARE(earthed->type, QStringLiteral("text"));
    QCOMPARE(earthed->fontName, QStringLiteral("Arial"));
    QCOMPARE(earthed->fontSize, 10);
    QCOMPARE(earthed->backColor, QColor(0, 0, 255));
    QCOMPARE(earthed->fontColor, QColor(255, 255, 255));

    const Mark_struct* flag = lib.getMarkByIndex(QString::fromUtf8("Знаки"), 0);
    QVERIFY(flag);
    QCOMPARE(flag->type, QStringLiteral("imageFile"));
    // The image name is expected as a relative path, not resolved against the folder of the
    // sample.
    QCOMPARE(flag->imageFileName, QStringLiteral("marks/flag.png"));
    QCOMPARE(flag->scale, 100);
    QVERIFY(lib.getGroupByKeyLink(QStringLiteral("{6F1C2A10-3B4D-4E5F-8A01-000000000002}")));
}

// QColor is a plain value type and nothing here paints, so no QGuiApplication is needed.
QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
