/*
 * Checks the resources compiled into the library by what a program sees under ":/res". The listing
 * is compared with a fixed set of names, then two files are checked for compression and the PNG
 * files are loaded and inspected. The first step creates a library object, which the other tests
 * rely on for the resources to be present in the process.
 */
#include "ctarveklogfileio.h"

#include <QDirIterator>
#include <QImage>
#include <QResource>
#include <QtTest>

// The built-in files come with the library itself: a program that uses it
// finds them under ":/res/" without registering anything.
class TestCatalogueResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Uses the library, so that the linker keeps it even with --as-needed.
        CTarvekLogFileIO log;
        QVERIFY(!log.Active());
    }

    void allBuiltInFiles()
    {
        QStringList names;
        // Without the Subdirectories flag the iterator stays at the top level, so a file added
        // deeper down would not appear here by its own name.
        QDirIterator it(QStringLiteral(":/res"));
        while (it.hasNext()) {
            it.next();
            names << it.fileName();
        }
        // The iteration order is not promised, so both lists are sorted before they are compared.
        // QString sorts by character code, which puts "OstrelConvert.xml" before "libBelmora.svg".
        names.sort();
        QStringList expected{
            QStringLiteral("OstrelConvert.xml"), QStringLiteral("libBelmora.svg"),
            QStringLiteral("tarvek-branch-end.png"), QStringLiteral("tarvek-branch-more.png"),
            QStringLiteral("tarvek-exit.png"), QStringLiteral("tarvek-help.png"), QStringLiteral("tarvek-new.png"),
            QStringLiteral("tarvek-open-ostrel.png"), QStringLiteral("tarvek-open-varno.png"),
            QStringLiteral("tarvek-print.png"), QStringLiteral("tarvek-save-ostrel.png"),
            QStringLiteral("tarvek-save-varno.png"), QStringLiteral("tarvek-tree-branch-close.png"),
            QStringLiteral("tarvek-tree-branch-open.png"), QStringLiteral("tarvek-undo.png"),
            QStringLiteral("tarvek-vline.png")};
        expected.sort();
        QCOMPARE(names, expected);
    }

    void xmlFilesCompressed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("element library") << QStringLiteral(":/res/libBelmora.svg");
        QTest::addRow("translation table") << QStringLiteral(":/res/OstrelConvert.xml");
    }
    void xmlFilesCompressed()
    {
        QFETCH(QString, name);
        QResource r(name);
        // Checked first because a missing resource has no meaningful compression to report.
        QVERIFY(r.isValid());
        QCOMPARE(r.compressionAlgorithm(), QResource::ZlibCompression);
    }

    void images()
    {
        QDirIterator it(QStringLiteral(":/res"), {QStringLiteral("*.png")});
        int seen = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.size(), QSize(32, 32));
            // Something is drawn: not every pixel is transparent.
            bool drawn = false;
            // Both loops stop at the first pixel with some alpha. The size check above keeps x and
            // y inside the image.
            for (int y = 0; y < 32 && !drawn; ++y)
                for (int x = 0; x < 32 && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(drawn, qPrintable(path));
            ++seen;
        }
        // With no PNG found the loop body would not run and the test would pass without checking
        // anything.
        QVERIFY(seen > 0);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueResources)
#include "tst_catalogueresources.moc"
