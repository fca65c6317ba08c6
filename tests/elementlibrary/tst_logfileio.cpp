/*
 * Drives CTarvekLogFileIO on real files in a temporary directory and compares the bytes it leaves
 * on disk. init makes that directory current and deletes test.log, so the relative name given to
 * Start and the one from path() mean the same file. A typical test calls Start, writes with Put or
 * a Printf call and reads the file back while the log object still exists, so text has to be in
 * the file when the writing call returns. One test lets several Writer threads share a log and
 * checks the order of their lines.
 */
#include "ctarveklogfileio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <vector>

namespace {

// Smallest size limit the log works with: the trim rows pass 0 to Start and still expect a trim at
// this size.
const qint64 kMinMax = 1024000;

// A file that is missing or cannot be opened gives an empty array, just like an empty file, so
// tests that expect no output need not care whether the log created one. Without the Text flag the
// bytes come back unchanged, carriage returns included.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A failing macro leaves just this helper: the test is marked as failed, but the caller runs on.
// The file is closed when f goes out of scope, so the content is complete before the log writes to
// it.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// `count` lines of exactly `width` bytes each, the last byte a line feed.
QByteArray fixedLines(int count, int width, char fill = 'x')
{
    // width counts the line feed, so 100 gives 99 fill bytes and the feed; it must be at least 1.
    QByteArray line(width - 1, fill);
    line.append('\n');
    QByteArray out;
    out.reserve(count * width);
    for (int i = 0; i < count; ++i)
        out.append(line);
    return out;
}

// Splits a line, already cut at the line feed, into level digit, label field and message. The
// carriage return is matched outside the groups, so the message comes back without it. The fixed
// field width suits labels of up to 30 characters, such as "thread7".
const QRegularExpression& logLinePattern()
{
    static const QRegularExpression re(
        QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d \\((\\d)\\) (.{30}) (.*)\r$"));
    return re;
}

// Sends numbered lines from its own thread to a log it does not own, so the log must outlive the
// thread. severalThreads parses the label and the number back out of the file; the texts here and
// the offsets there must change together.
class Writer : public QThread
{
public:
    Writer(CTarvekLogFileIO* log, int id, int lines, int padding)
        : m_log(log), m_id(id), m_lines(lines), m_padding(padding) {}

protected:
    void run() override
    {
        // The padding sets the line length and with it how soon the shared file reaches the size
        // limit.
        const QString pad(m_padding, QLatin1Char('p'));
        for (int i = 0; i < m_lines; ++i)
            m_log->PrintfToS(3, QStringLiteral("thread%1").arg(m_id),
                             QStringLiteral("seq=%1 %2 end").arg(QString::number(i), pad));
    }

private:
    CTarvekLogFileIO* m_log;
    int m_id;
    int m_lines;
    int m_padding;
};

} // namespace

class TestLogFileIO : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // Other files made in m_dir, such as rel.log, are not removed between tests.
        QFile::remove(path());
    }
    // Qt Test calls this after a failed test too, so the current directory is put back either way.
    void cleanup() { QDir::setCurrent(m_saved); }

    // The rows amount to one rule: a line is written when its level lies in 1 to 5 and is not
    // above the log's level. With log level 3, line level 3 passes and 4 does not; a log level of
    // 9 still does not let 6 through.
    void levelFilter_data()
    {
        QTest::addColumn<int>("logLevel");
        QTest::addColumn<int>("lineLevel");
        QTest::addColumn<bool>("written");
        QTest::addRow("construction level writes nothing") << 0 << 1 << false;
        QTest::addRow("level 5 line 1") << 5 << 1 << true;
        QTest::addRow("level 5 line 5") << 5 << 5 << true;
        QTest::addRow("line 0 never") << 5 << 0 << false;
        QTest::addRow("line 6 never") << 5 << 6 << false;
        QTest::addRow("negative never") << 5 << -1 << false;
        QTest::addRow("above the log level") << 3 << 4 << false;
        QTest::addRow("at the log level") << 3 << 3 << true;
        QTest::addRow("levels above 5 are not clamped") << 9 << 6 << false;
    }
    void levelFilter()
    {
        QFETCH(int, logLevel);
        QFETCH(int, lineLevel);
        QFETCH(bool, written);
        CTarvekLogFileIO log;
        log.level = logLevel;
        log.Start(QStringLiteral("test.log"), 0, false);
        log.PrintfToS(lineLevel, QStringLiteral("S"), QStringLiteral("m"));
        log.PrintfTo(lineLevel, "T", "m");
        log.PrintfToF(lineLevel, "F", "%d", 1);
        // The three calls obey the same filter, so a row gives three lines or none.
        QCOMPARE(readAll(path()).count('\n'), written ? 3 : 0);
    }

    void lineFormat_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expectedField");
        // 9 characters of label and 21 blanks make the field of 30.
        QTest::addRow("short label padded") << QStringLiteral("CTarvek()")
                                            << QStringLiteral("CTarvek()") + QString(21, QLatin1Char(' '));
        QTest::addRow("exactly 30") << QString(30, QLatin1Char('L')) << QString(30, QLatin1Char('L'));
        QTest::addRow("longer label kept whole") << QString(41, QLatin1Char('M')) << QString(41, QLatin1Char('M'));
        QTest::addRow("empty label") << QString() << QString(30, QLatin1Char(' '));
    }
    void lineFormat()
    {
        QFETCH(QString, label);
        QFETCH(QString, expectedField);
        CTarvekLogFileIO log;
        log.level = 5;
        log.Start(QStringLiteral("test.log"), 0, false);
        // The "%2" and the lone "%" must come out as they are: PrintfToS takes the message as
        // plain text, not as a format.
        log.PrintfToS(4, label, QStringLiteral("Проверка %2 100%"));
        // Decoded first, because the offsets below count characters, while a Cyrillic letter takes
        // two bytes in UTF-8.
        const QString text = QString::fromUtf8(readAll(path()));
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        // Drops the line feed but keeps the carriage return, which the message check expects.
        const QString line = text.left(text.size() - 1);
        // Time stamp (21), blank, "(4)", blank, label field, blank, message.
        QCOMPARE(line.mid(21, 5), QStringLiteral(" (4) "));
        // The field starts at 21 + 5 = 26. A label of 41 characters is not cut but moves the blank
        // before the message from 56 to 67.
        QCOMPARE(line.mid(26, expectedField.size()), expectedField);
        QCOMPARE(line.mid(26 + expectedField.size()), QStringLiteral(" Проверка %2 100%\r"));
        QVERIFY(QDateTime::fromString(line.left(21), QStringLiteral("yy.MM.dd HH:mm:ss.zzz")).isValid());
    }

    void nullTextsAndFormat()
    {
        CTarvekLogFileIO log;
        log.level = 5;
        log.Start(QStringLiteral("test.log"), 0, false);
        // A null format suppresses the line altogether, whereas a null label and text in PrintfTo
        // still give a stamped line with blank fields.
        log.PrintfToF(1, "F", nullptr);
        QCOMPARE(readAll(path()), QByteArray());
        log.PrintfTo(1, nullptr, nullptr);
        const QByteArray line = readAll(path());
        // The 32 blanks are the one before the label field, the 30 of the field and the one after
        // it.
        QVERIFY(line.endsWith(QByteArray(30, ' ') + "  \r\n"));
    }

    void formattedOutputIsCut()
    {
        CTarvekLogFileIO log;
        log.level = 5;
        log.Start(QStringLiteral("test.log"), 0, false);
        // Far more than the 2047 bytes that remain of a formatted message, so the "|7" behind it
        // is lost. The line end is added after the cut and survives.
        const QByteArray big(5000, 'a');
        log.PrintfToF(2, "F", "%s|%d", big.constData(), 7);
        const QByteArray line = readAll(path());
        // Time stamp, " (2) ", the label field of 30 and a blank come first.
        QCOMPARE(line.mid(21 + 5 + 30 + 1), QByteArray(2047, 'a') + "\r\n");
    }

    void nothingBeforeStartOrAfterStop()
    {
        writeAll(path(), "old\n");
        CTarvekLogFileIO log;
        log.level = 5;
        QVERIFY(!log.Active());
        // Text sent before Start or after Stop is dropped, not held back: neither "not yet" nor
        // "stopped" turns up in the later comparisons.
        log.Put(QStringLiteral("not yet\n"));
        log.PrintfToS(1, QStringLiteral("L"), QStringLiteral("not yet"));
        QCOMPARE(readAll(path()), QByteArray("old\n"));

        log.Start(QStringLiteral("test.log"), 0, false);
        QVERIFY(log.Active());
        log.Put(QStringLiteral("one\n"));
        log.Stop();
        QVERIFY(!log.Active());
        log.Put(QStringLiteral("stopped\n"));
        QCOMPARE(readAll(path()), QByteArray("old\none\n"));

        // Starting the same object again without truncation appends to what the first run left.
        log.Start(QStringLiteral("test.log"), 0, false);
        log.Put(QStringLiteral("two\n"));
        QCOMPARE(readAll(path()), QByteArray("old\none\ntwo\n"));
    }

    void truncateOnFirstWrite_data()
    {
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("kept") << false << QByteArray("old\na\nb\n");
        QTest::addRow("replaced by the first line") << true << QByteArray("a\nb\n");
    }
    void truncateOnFirstWrite()
    {
        QFETCH(bool, truncate);
        QFETCH(QByteArray, expected);
        writeAll(path(), "old\n");
        CTarvekLogFileIO log;
        // Truncation waits for the first write and happens once, so the second Put appends. No
        // level is set, since Put is expected to write without one.
        log.Start(QStringLiteral("test.log"), 0, truncate);
        QCOMPARE(readAll(path()), QByteArray("old\n")); // Start alone touches nothing
        log.Put(QStringLiteral("a\n"));
        log.Put(QStringLiteral("b\n"));
        QCOMPARE(readAll(path()), expected);
    }

    void fileNameResolvedAtStart()
    {
        // The empty name given to Start below becomes logapp.log, built from this application
        // name.
        QCoreApplication::setApplicationName(QStringLiteral("logapp"));
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        CTarvekLogFileIO unnamed;
        unnamed.Start(QString(), 0, false);
        CTarvekLogFileIO relative;
        relative.Start(QStringLiteral("rel.log"), 0, false);

        // Changing the directory between Start and the first Put shows which of the two fixes the
        // full path: both files must turn up in the old directory.
        QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("sub"))));
        unnamed.Put(QStringLiteral("u\n"));
        relative.Put(QStringLiteral("r\n"));
        QCOMPARE(readAll(m_dir.filePath(QStringLiteral("logapp.log"))), QByteArray("u\n"));
        QCOMPARE(readAll(m_dir.filePath(QStringLiteral("rel.log"))), QByteArray("r\n"));
        QVERIFY(!QFile::exists(QStringLiteral("rel.log")));
    }

    // Lines of 100 bytes: the write that brings the file to 1024000 bytes (the
    // limit, also when Start was given less) trims it at 341334, inside line
    // 3413; the file then starts with the next line.
    void trim_data()
    {
        QTest::addColumn<unsigned int>("maxSize");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("keptFrom"); // offset into before + the new line; -1: only the last byte

        // Exactly 1024000 bytes, which the rows shorten so that the 100 bytes added in trim end on
        // the limit or just under it. The cut point is the limit less two thirds of it: 1024000 -
        // 682666 = 341334.
        const QByteArray full = fixedLines(10240, 100);
        QTest::addRow("below the minimum limit uses 1024000") << 0u << full.left(1023900) << 341400;
        // 1023899 + 100 = 1023999, so the file stays whole and is kept from offset 0.
        QTest::addRow("one byte under the limit does not trim") << 0u << full.left(1023899) << 0;

        // A line starting exactly at the cut point is dropped as well.
        QByteArray aligned = QByteArray(341334 - 1, 'a') + "\n" + full;
        // The filler line ends at 341333, so a line begins at 341334. Its own line feed is at
        // 341433, and the text kept starts one byte later.
        aligned.resize(1023900);
        QTest::addRow("line at the cut point is dropped") << 0u << aligned << 341334 + 100;

        // Control bytes and bytes above 127 after the line feed are passed over.
        QByteArray noisy = full.left(1023900);
        // Four bytes replace four, so the size still reaches the limit exactly; the kept text
        // moves from 341400 to 341404.
        noisy.replace(341400, 4, QByteArray("\r\t\xd0\xaf", 4));
        QTest::addRow("control and high bytes skipped") << 0u << noisy << 341404;

        // The first line feed after the cut is the one that ends the added line, so nothing but
        // that byte is left.
        QTest::addRow("cut inside the last line") << 0u << QByteArray(1023900, 'q') << -1;
    }
    void trim()
    {
        QFETCH(unsigned int, maxSize);
        QFETCH(QByteArray, before);
        QFETCH(int, keptFrom);
        writeAll(path(), before);
        CTarvekLogFileIO log;
        log.Start(QStringLiteral("test.log"), maxSize, false);
        const QByteArray added = fixedLines(1, 100, 'n');
        log.Put(QString::fromLatin1(added));
        const QByteArray whole = before + added;
        const QByteArray expected = keptFrom < 0 ? whole.right(1) : whole.mid(keptFrom);
        const QByteArray after = readAll(path());
        // Comparing sizes first reports a mismatch as two numbers before the long contents are
        // tested for equality.
        QCOMPARE(after.size(), expected.size());
        QVERIFY(after == expected);
        // A trim leaves at most 682666 bytes; the first row, for example, leaves 1024000 - 341400
        // = 682600.
        if (whole.size() >= kMinMax)
            QVERIFY(after.size() <= (2 * kMinMax) / 3);
    }

    void trimWithLargerLimit()
    {
        const unsigned int limit = 3000000;
        // With the line put below this makes exactly 3000000 bytes, the point at which the trim
        // sets in.
        writeAll(path(), fixedLines(29999, 100));
        CTarvekLogFileIO log;
        log.Start(QStringLiteral("test.log"), limit, false);
        log.Put(QString::fromLatin1(fixedLines(1, 100, 'n')));
        const QByteArray after = readAll(path());
        // cut = 3000000 - 2000000; the line starting there is dropped.
        QCOMPARE(after.size(), 2000000 - 100);
        QVERIFY(after.endsWith(fixedLines(1, 100, 'n')));
    }

    void severalThreads_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("padding");
        // 300 short lines from 8 threads stay under 240000 bytes, while 1500 long ones come to
        // over 2 million and force trims.
        QTest::addRow("no trim") << 300 << 20;
        QTest::addRow("with trims") << 1500 << 150;
    }
    void severalThreads()
    {
        QFETCH(int, lines);
        QFETCH(int, padding);
        const int threads = 8;
        CTarvekLogFileIO log;
        log.level = 5;
        log.Start(QStringLiteral("test.log"), 0, true);
        // Declared after log, so the thread objects are destroyed before the log they point to.
        std::vector<std::unique_ptr<Writer>> writers;
        for (int t = 0; t < threads; ++t)
            writers.emplace_back(new Writer(&log, t, lines, padding));
        for (auto& w : writers)
            w->start();
        for (auto& w : writers)
            QVERIFY(w->wait(120000));

        const QByteArray data = readAll(path());
        QVERIFY(data.size() < kMinMax);
        QVERIFY(data.endsWith("\r\n"));
        // The data ends with a line feed, so the split gives an empty last entry; the loop below
        // stops before it.
        const QList<QByteArray> raw = data.split('\n');
        // Holds the number expected next from a thread, or -1 while no line of it has been seen.
        // The first line found may carry any number, because a trim can remove the earlier ones.
        QVector<int> next(threads, -1);
        int count = 0;
        for (int i = 0; i + 1 < raw.size(); ++i) {
            const QString line = QString::fromUtf8(raw.at(i));
            const QRegularExpressionMatch m = logLinePattern().match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            // Skips the 6 letters of "thread", so "thread7" gives 7.
            const int t = m.captured(2).trimmed().mid(6).toInt();
            const QString msg = m.captured(3);
            QVERIFY(msg.startsWith(QLatin1String("seq=")) && msg.endsWith(QLatin1String(" end")));
            // In "seq=12 ppp end" the first blank is at 6, so 6 - 4 = 2 digits are read.
            const int seq = msg.mid(4, msg.indexOf(QLatin1Char(' ')) - 4).toInt();
            // Lines of one thread arrive in order, none lost after the first one kept.
            if (next[t] >= 0)
                QCOMPARE(seq, next[t]);
            next[t] = seq + 1;
            ++count;
        }
        // The trim keeps the newest part of the file, so a thread whose lines
        // are there at all ends with its last line; one that finished early
        // may have been cut away whole.
        int present = 0;
        for (int t = 0; t < threads; ++t) {
            if (next[t] < 0)
                continue;
            // Numbers run from 0, so 300 lines end with 299 and leave 300 here.
            QCOMPARE(next[t], lines);
            ++present;
        }
        QVERIFY(present > 0);
        // 80 is an upper bound for a line without its padding: 59 bytes of stamp, level, label
        // field, blanks and line end, and up to 13 of message. If even this estimate stays under
        // the limit, no trim took place and no line may be missing.
        if (lines * threads * (padding + 80) < kMinMax) {
            QCOMPARE(present, threads);
            QCOMPARE(count, lines * threads);
        }
    }

private:
    QString path() const { return m_dir.filePath(QStringLiteral("test.log")); }

    // Shared by the tests of a run and deleted with its content when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_saved;
};

QTEST_GUILESS_MAIN(TestLogFileIO)
#include "tst_logfileio.moc"
