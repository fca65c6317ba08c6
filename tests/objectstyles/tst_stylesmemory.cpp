// What the styles of one file take: a file of many empty styles stays within
// the memory a file may cost to read (40 times its size plus 64 MB) or is not
// loaded, the library's own save of many styles reads back whole on both
// roads, and the texts every style starts with are shared, not copied.
#include "cschstyle.h"
#include "cschstyleslibrary.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QtTest>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define TARVEK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVEK_TEST_ASAN 1
#endif
#endif

namespace {

// Bytes the process's heap holds now.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

qint64 memoryBound(qint64 fileSize)
{
    return 40 * fileSize + 64LL * 1024 * 1024;
}

QByteArray stylesFile(const QByteArray& style, int bytes)
{
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Varno_StylesLibrary version=\"0.1\">\n";
    int i = 0;
    while (file.size() < bytes)
        file += QByteArray(style).replace("%1", QByteArray::number(i++)) + '\n';
    return file + "</Varno_StylesLibrary>\n";
}

void load(CSchStylesLibrary* library, const QString& path, bool stream)
{
    if (stream)
        library->loadLibrary_StreamReader(path, false);
    else
        library->loadLibrary(path, false);
}

} // namespace

class TestStylesMemory : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir.reset(new ScopedCurrentDir); }
    void cleanup() { m_dir.reset(); }

    void emptyStyles_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addColumn<QByteArray>("style");
        for (const bool stream : {false, true}) {
            const char* road = stream ? "stream" : "DOM";
            QTest::addRow("%s, bare", road) << stream << QByteArray("<Style/>");
            QTest::addRow("%s, empty name", road) << stream << QByteArray("<Style name=\"\"/>");
            QTest::addRow("%s, named", road) << stream << QByteArray("<Style name=\"s%1\"/>");
        }
    }

    // 1 MB of empty styles is some 60,000 to 120,000 styles, at about 2.8 KB
    // each more than the bound: the road stops where the bound is reached (the
    // stream road keeping what it read, as for a file broken off there; the
    // DOM road, which holds the whole document as well, reading none) and the
    // library is not loaded.
    void emptyStyles()
    {
#ifdef TARVEK_TEST_ASAN
        QSKIP("the sanitizer's allocator keeps the heap figures of its own");
#endif
        QFETCH(bool, stream);
        QFETCH(QByteArray, style);
        QVERIFY(m_dir->write("empty.sstl", stylesFile(style, 1 << 20)));
        const qint64 size = QFileInfo(m_dir->filePath("empty.sstl")).size();
        const qint64 before = heapInUse();
        CSchStylesLibrary library;
        load(&library, m_dir->filePath("empty.sstl"), stream);
        const qint64 held = heapInUse() - before;
        QVERIFY2(held <= memoryBound(size), qPrintable(QStringLiteral("%1 MB").arg(held >> 20)));
        QVERIFY(!library.isLoaded);
        QCOMPARE(library.styleCount, library.styles.size());
        if (stream)
            QVERIFY(library.styleCount > 10000);
        else
            QCOMPARE(library.styleCount, 0);
        // A file of the same styles, fewer of them, reads whole.
        QVERIFY(m_dir->write("few.sstl", stylesFile(style, 1 << 14)));
        load(&library, m_dir->filePath("few.sstl"), stream);
        QVERIFY(library.isLoaded);
        QVERIFY(library.styleCount > 500);
    }

    void ownSaveReadsBack_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addRow("DOM") << false;
        QTest::addRow("stream") << true;
    }

    // The library's own save of 20,000 styles, each written with its parts'
    // attributes, reads back whole on both roads.
    void ownSaveReadsBack()
    {
        QFETCH(bool, stream);
        CSchStylesLibrary saved;
        for (int i = 0; i < 20000; ++i)
            QVERIFY(saved.addItem(QStringLiteral("s%1").arg(i)));
        saved.saveLibrary(m_dir->filePath("own.sstl"));
        CSchStylesLibrary library;
        load(&library, m_dir->filePath("own.sstl"), stream);
        QVERIFY(library.isLoaded);
        QCOMPARE(library.styleCount, 20000);
        QCOMPARE(library.getListOfStyleNames(), saved.getListOfStyleNames());
    }

    // Every style starts with the same texts, and a file that gives one of a
    // part's own names or its default colour text adds no copy of it.
    void defaultTextsAreShared_data() { ownSaveReadsBack_data(); }
    void defaultTextsAreShared()
    {
        QFETCH(bool, stream);
        QVERIFY(m_dir->write("two.sstl", "<Varno_StylesLibrary>"
                                         "<Style name=\"a\"><Line template=\"Solid\" colorStatic=\"rgb( 127, 127, 127 )\"/>"
                                         "<Figure template=\"Circle\" alignment=\"Center\"/></Style>"
                                         "<Style name=\"b\"><Line template=\"Solid\" colorStatic=\"rgb( 127, 127, 127 )\"/>"
                                         "<Figure template=\"Circle\" alignment=\"Center\"/></Style>"
                                         "</Varno_StylesLibrary>"));
        CSchStylesLibrary library;
        load(&library, m_dir->filePath("two.sstl"), stream);
        QCOMPARE(library.styleCount, 2);
        const CSchStyle* a = library.styles.at(0);
        const CSchStyle* b = library.styles.at(1);
        QCOMPARE(a->styleLine->templateName, QStringLiteral("Solid"));
        QCOMPARE(a->styleFigure->alignmentName, QStringLiteral("Center"));
        QVERIFY(a->styleLine->templateName.isSharedWith(b->styleLine->templateName));
        QVERIFY(a->styleLine->colorStaticString.isSharedWith(b->styleLine->colorStaticString));
        QVERIFY(a->styleFigure->templateName.isSharedWith(b->styleFigure->templateName));
        QVERIFY(a->styleFigure->alignmentName.isSharedWith(b->styleFigure->alignmentName));
        QVERIFY(a->styleBorder->templateName.isSharedWith(b->styleBorder->templateName));
        QVERIFY(a->styleBackgroundKA->templateName.isSharedWith(b->styleBackgroundKA->templateName));
        QCOMPARE(a->styleBackgroundKA->templateName, CSchStyleBackground::getTemplateNameFromIndex(1));
    }

private:
    std::unique_ptr<ScopedCurrentDir> m_dir;
};

QTEST_MAIN(TestStylesMemory)
#include "tst_stylesmemory.moc"
