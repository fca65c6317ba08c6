/*
 * Checks the catalogue's two-way word table: looking words up in either direction, reading pairs
 * by position, and loading further pairs from files. init() builds a new fixture before each test
 * function and data row and cleanup() destroys it afterwards, so a test may append to the table or
 * empty it without touching the next. The tests start from the 602 built-in pairs, and later loads
 * add behind them. Failed loads are judged by the return value and by the messages that
 * logMessages() picks out of the log in the fixture's directory.
 */
#include "cataloguefixture.h"
#include "ctarvek.h"
#include "tarvektestutil.h"

#include <QHash>
#include <QtTest>

#include <memory>

namespace {

// Lines of CTarvek.log written by the catalogue under `label`, messages only.
QStringList logMessages(const ScopedCurrentDir& dir, const QString& label)
{
    QStringList out;
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("CTarvek.log")));
    // Entries end in CR LF, so splitting at that pair keeps a bare line feed inside a message,
    // which parseErrorNamesItsPosition() relies on.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // The label is read from a 30-column field at column 26 and its padding trimmed. For the
        // 26-character "loadOstrelVarnoTranslate()" the message starts at column 26 + 30 + 1 = 57.
        if (line.mid(26, 30).trimmed() == label)
            out.append(line.mid(26 + qMax(30, label.size()) + 1));
    }
    return out;
}

} // namespace

class TestTranslate : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture.reset(new CatalogueFixture);
        // A failure here makes QtTest skip the test function, so no test runs on an invalid
        // fixture.
        QVERIFY(m_fixture->isValid());
        m_lib = m_fixture->catalogue();
    }
    void cleanup()
    {
        // Cleared before the fixture goes, so that the pointer does not outlive the catalogue it
        // refers to.
        m_lib = nullptr;
        m_fixture.reset();
    }

    void builtInFile()
    {
        QFile f(QStringLiteral(":/res/OstrelConvert.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The byte order mark takes 3 bytes and the XML declaration 38, so 64 bytes are enough for
        // the comparison. Reading raw bytes keeps the mark visible.
        const QByteArray head = f.read(64);
        QVERIFY(head.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QDomDocument d;
        // The read above moved the position on; without going back, the parser would start in the
        // middle of the document.
        f.seek(0);
        QVERIFY(d.setContent(&f));
        QCOMPARE(d.documentElement().tagName(), QStringLiteral("ConvertDocument"));
        // elementsByTagName() searches at any depth, so this rules out a second Translation nested
        // elsewhere.
        QCOMPARE(d.documentElement().elementsByTagName(QStringLiteral("Translation")).size(), 1);
    }

    // Pins pairs at the edges of the table's runs, where a lost or extra row would shift the
    // positions behind it. Rows 142 to 147 make one six-row set, and 282 closes the run just
    // before the first setpoint at 283.
    void builtInRunBoundaries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ostrel");
        QTest::addColumn<QString>("varno");
        QTest::addRow("first of the vocabulary") << 0 << QStringLiteral("Связь") << QStringLiteral("Link");
        QTest::addRow("first apparatus name") << 142 << QStringLiteral("АВТОМАТ") << QStringLiteral("CircuitBreaker");
        QTest::addRow("first setpoint") << 283 << QStringLiteral("мин_уставка") << QStringLiteral("min_ustavka");
        QTest::addRow("first colour") << 381 << QStringLiteral("black") << QStringLiteral("rgb(0,0,0)");
        QTest::addRow("last pair") << 601 << QStringLiteral("ярко_зеленый") << QStringLiteral("rgb(0,255,0)");
        QTest::addRow("three-row set ends the run")
            << 282 << QStringLiteral("ОТКЛ_НАКЛАДКА") << QStringLiteral("Off_Nakladka");
        QTest::addRow("six-row set ends with undef")
            << 147 << QStringLiteral("НЕОПР_АВТОМАТ") << QStringLiteral("Undef_CircuitBreaker");
    }
    void builtInRunBoundaries()
    {
        QFETCH(int, index);
        QFETCH(QString, ostrel);
        QFETCH(QString, varno);
        // The counter and the list are separate members, so both are checked before a position is
        // used.
        QCOMPARE(m_lib->translateCount, 602);
        QCOMPARE(m_lib->translates.size(), 602);
        const Ostrel_Varno_Translate_struct* p = m_lib->getTranslateByIndex(index);
        QVERIFY(p);
        QCOMPARE(p->nameOstrel, ostrel);
        QCOMPARE(p->nameVarno, varno);
    }

    // Counts words by their exact text: QHash keys are case-sensitive, so "АБОНЕНТ" and "абонент"
    // count as two words here although getTranslate() ignores case.
    void builtInDuplicates()
    {
        QHash<QString, int> ostrel;
        QHash<QString, int> varno;
        for (const Ostrel_Varno_Translate_struct* p : qAsConst(m_lib->translates)) {
            ++ostrel[p->nameOstrel];
            ++varno[p->nameVarno];
        }
        QStringList twice;
        for (auto it = ostrel.cbegin(); it != ostrel.cend(); ++it) {
            QVERIFY(it.value() <= 2);
            if (it.value() == 2)
                twice.append(it.key());
        }
        // QHash iterates in no fixed order, so both lists are sorted before they are compared.
        twice.sort();
        QStringList expected{QStringLiteral("lawngreen"), QStringLiteral("нет"), QStringLiteral("сплошная"),
                             QStringLiteral("ТИП_СВЯЗИ")};
        expected.sort();
        QCOMPARE(twice, expected);
        // Counts distinct names that occur more than once, not the surplus pairs: a name with
        // three pairs adds 1.
        int repeatedVarno = 0;
        for (int n : qAsConst(varno))
            repeatedVarno += n > 1 ? 1 : 0;
        QCOMPARE(repeatedVarno, 65);
        QVERIFY(ostrel.contains(QStringLiteral("АБОНЕНТ")) && ostrel.contains(QStringLiteral("абонент")));
    }

    // Words that look alike but mix scripts must keep their exact letters.
    void builtInMixedScripts_data()
    {
        QTest::addColumn<QString>("ostrel");
        QTest::addColumn<QString>("varno");
        // The look-alike letters are given by code point, since Latin A (0x41) and Cyrillic А
        // (0x410) cannot be told apart in the source.
        QTest::addRow("Latin A") << QStringLiteral("ФАЗА_") + QChar(0x41) << QStringLiteral("PHASE_A");
        QTest::addRow("Latin B") << QStringLiteral("ФАЗА_") + QChar(0x42) << QStringLiteral("PHASE_B");
        QTest::addRow("Cyrillic Es") << QStringLiteral("ФАЗА_") + QChar(0x421) << QStringLiteral("PHASE_C");
        QTest::addRow("Latin M") << QString(QChar(0x4D)) + QChar(0x412) << QStringLiteral("MV");
        QTest::addRow("odd colour kept") << QStringLiteral("magenta") << QStringLiteral("rgb(255,0,255");
        QTest::addRow("blank inside") << QStringLiteral("ЗАЗЕМЛЯЮЩИЙ НОЖ") << QStringLiteral("GroundDisconnector");
    }
    void builtInMixedScripts()
    {
        QFETCH(QString, ostrel);
        QFETCH(QString, varno);
        // Checked in both directions, so a row passes only if its pair is the first match for its
        // Ostrel word and also for its Varno word.
        QCOMPARE(m_lib->getTranslate(ostrel), varno);
        QCOMPARE(m_lib->getTranslateToRus(varno), ostrel);
    }

    // The two directions follow different rules: getTranslate() ignores case, getTranslateToRus()
    // does not. Both take the first matching pair and hand the input back when nothing matches.
    void lookUps_data()
    {
        QTest::addColumn<bool>("toRus");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addRow("first pair wins") << false << QStringLiteral("нет") << QStringLiteral("no");
        QTest::addRow("lower case") << false << QStringLiteral("абонент") << QStringLiteral("ABONENT");
        QTest::addRow("upper case") << false << QStringLiteral("АБОНЕНТ") << QStringLiteral("ABONENT");
        QTest::addRow("mixed Cyrillic case") << false << QStringLiteral("сВЯЗЬ") << QStringLiteral("Link");
        QTest::addRow("Latin case ignored") << false << QStringLiteral("LawnGreen") << QStringLiteral("rgb(153,204,0)");
        QTest::addRow("miss comes back") << false << QStringLiteral("нечто") << QStringLiteral("нечто");
        QTest::addRow("empty") << false << QString() << QString();
        // Going there and back need not return the same word: "нет" gives "no", but the first pair
        // holding "no" belongs to "не_виден".
        QTest::addRow("back, first pair of a name") << true << QStringLiteral("no") << QStringLiteral("не_виден");
        QTest::addRow("back, exact") << true << QStringLiteral("ABONENT") << QStringLiteral("АБОНЕНТ");
        QTest::addRow("back, case-sensitive hit") << true << QStringLiteral("Link") << QStringLiteral("Связь");
        QTest::addRow("back, case-sensitive miss") << true << QStringLiteral("link") << QStringLiteral("link");
        QTest::addRow("back, empty") << true << QString() << QString();
    }
    void lookUps()
    {
        QFETCH(bool, toRus);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(toRus ? m_lib->getTranslateToRus(input) : m_lib->getTranslate(input), expected);
    }

    void indexOutsideTable()
    {
        QVERIFY(!m_lib->getTranslateByIndex(-1));
        // The valid positions are 0 to 601, so 602 is the first one past the end.
        QVERIFY(!m_lib->getTranslateByIndex(602));
    }

    // A second load neither replaces nor merges pairs: 602 + 602 = 1204, and the copy starts at
    // position 602. Lookups still give the old answers because the earlier pair wins.
    void loadTwiceAppends()
    {
        QVERIFY(m_lib->loadOstrelVarnoTranslate(QStringLiteral(":/res/OstrelConvert.xml")));
        QCOMPARE(m_lib->translateCount, 1204);
        QCOMPARE(m_lib->getTranslateByIndex(602)->nameOstrel, QStringLiteral("Связь"));
        QCOMPARE(m_lib->getTranslate(QStringLiteral("нет")), QStringLiteral("no"));
        QCOMPARE(m_lib->getTranslateToRus(QStringLiteral("no")), QStringLiteral("не_виден"));
    }

    // Both library loaders drop the translation table, so code that needs translations after
    // loading a library has to load the table again.
    void libraryLoadEmptiesTable_data()
    {
        QTest::addColumn<bool>("dom");
        QTest::addRow("DOM load") << true;
        QTest::addRow("stream load") << false;
    }
    void libraryLoadEmptiesTable()
    {
        QFETCH(bool, dom);
        QString text;
        int line = 0;
        int column = 0;
        const QString name = QStringLiteral(":/res/libBelmora.svg");
        // The loader's own result is not looked at; the checks below concern the table alone.
        dom ? m_lib->loadLibrary(name, &text, &line, &column) : m_lib->loadResourceLibrary(name, &text, &line, &column);
        QCOMPARE(m_lib->translateCount, 0);
        QVERIFY(!m_lib->getTranslateByIndex(0));
        // With an empty table each lookup is a miss, so the words come back as they went in.
        QCOMPARE(m_lib->getTranslate(QStringLiteral("нет")), QStringLiteral("нет"));
        QCOMPARE(m_lib->getTranslateToRus(QStringLiteral("no")), QStringLiteral("no"));
        QVERIFY(m_lib->loadOstrelVarnoTranslate(QStringLiteral(":/res/OstrelConvert.xml")));
        QCOMPARE(m_lib->getTranslate(QStringLiteral("нет")), QStringLiteral("no"));
    }

    void otherFiles_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("pairs"); // ostrel=varno, appended after the built-in table
        QTest::addColumn<QString>("logged");
        // A pair with one half missing is still appended, with that half empty, so this file adds
        // four pairs and the count becomes 606.
        QTest::addRow("any root, first Translation only")
            << QStringLiteral("translation-other-root.xml") << true
            << QStringList{QStringLiteral("Первое=first"), QStringLiteral("безИмени="), QStringLiteral("=noWord"),
                           QStringLiteral("второе=second")}
            << QString();
        // A document without a Translation counts as a successful load of no pairs, not as an
        // error.
        QTest::addRow("no Translation child") << QStringLiteral("translation-without-translation.xml") << true
                                              << QStringList() << QString();
        // A parse error must leave the table at 602 pairs, with nothing added from the part before
        // the break.
        QTest::addRow("truncated") << QStringLiteral("translation-truncated.xml") << false << QStringList()
                                   << QStringLiteral("Parse error at line ");
        QTest::addRow("binary garbage") << QStringLiteral("binary-garbage.bin") << false << QStringList()
                                        << QStringLiteral("Parse error at line ");
        // A missing file fails without a message, unlike the empty name and the directory in
        // badNames_data().
        QTest::addRow("missing file logs nothing") << QStringLiteral("no-such-file.xml") << false << QStringList()
                                                   << QString();
    }
    void otherFiles()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, result);
        QFETCH(QStringList, pairs);
        QFETCH(QString, logged);
        const QString label = QStringLiteral("loadOstrelVarnoTranslate()");
        QCOMPARE(m_lib->loadOstrelVarnoTranslate(fixturePath(fixture)), result);
        QCOMPARE(m_lib->translateCount, 602 + pairs.size());
        QCOMPARE(m_lib->translates.size(), m_lib->translateCount);
        for (int i = 0; i < pairs.size(); ++i) {
            // The count checks above return on failure, so this position exists and the pointer
            // can be followed.
            const Ostrel_Varno_Translate_struct* p = m_lib->getTranslateByIndex(602 + i);
            QCOMPARE(p->nameOstrel + QLatin1Char('=') + p->nameVarno, pairs.at(i));
        }
        const QStringList lines = logMessages(m_fixture->dir(), label);
        // An empty expectation means that no message at all may stand under this label.
        if (logged.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith(logged), qPrintable(lines.first()));
        }
    }

    void parseErrorNamesItsPosition()
    {
        QVERIFY(!m_lib->loadOstrelVarnoTranslate(fixturePath(QStringLiteral("translation-truncated.xml"))));
        // value(0) gives an empty string when nothing was logged, so the match below fails instead
        // of reading past the list.
        const QString line = logMessages(m_fixture->dir(), QStringLiteral("loadOstrelVarnoTranslate()")).value(0);
        QVERIFY2(QRegularExpression(QStringLiteral("^Parse error at line 5, column \\d+:\n.+")).match(line).hasMatch(),
                 qPrintable(line));
    }

    void badNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logged"); // regular expression of the one diagnostic
        // Each of these names must be refused with exactly one message, and the built-in pairs
        // must stay as they were.
        QTest::addRow("empty name") << QString() << QStringLiteral("^Name of file is empty$");
        // Two blanks after the colon, and no line feed, unlike the catalogue's own text.
        QTest::addRow("directory") << QStringLiteral(".") << QStringLiteral("^Cannot read file \\.:  [^\n]+\\.$");
    }
    void badNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, logged);
        QVERIFY(!m_lib->loadOstrelVarnoTranslate(name));
        QCOMPARE(m_lib->translateCount, 602);
        const QStringList lines = logMessages(m_fixture->dir(), QStringLiteral("loadOstrelVarnoTranslate()"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(QRegularExpression(logged).match(lines.first()).hasMatch(), qPrintable(lines.first()));
    }

private:
    // Owns the fixture of the running test; m_lib is borrowed from it and must not be deleted.
    std::unique_ptr<CatalogueFixture> m_fixture;
    CTarvek* m_lib = nullptr;
};

// The tests need no window system, so a QCoreApplication is enough. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTranslate)
#include "tst_translate.moc"
