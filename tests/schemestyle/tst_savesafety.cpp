/*
 * Saves style documents and fills host documents with awkward content, then reads the result back
 * to see that nothing unreadable or half-written comes out. The data functions supply rows to the
 * test of the same name. Character tests judge a writer's bytes with streamError() and load them
 * again, while the failed-save test forks a child that saves under a file-size limit and lets the
 * parent inspect the directory. The catalogue made in initTestCase() is shared and has to exist
 * before save() takes the ostrel road.
 */
#include "cschactualproperty.h"
#include "cschcolorstylelibrary.h"
#include "cschcustomelementlibrary.h"
#include "cschpictureslibrary.h"
#include "cschstyleofscheme.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "testcatalogue.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// What the writers put on disk or into a host's document: never a file the
// library's own readers refuse, and never a failed save reported as saved.
namespace {

// Both a scheme-style road and a host document are judged by the strictest
// reader the library has.
QString streamError(const QByteArray& bytes)
{
    QXmlStreamReader r(bytes);
    // Errors show up only as tokens are read, so the whole input is walked; atEnd() also turns
    // true on an error, which ends the loop. Empty input counts as an error too, so a file
    // readAll() could not open is not mistaken for a good one.
    while (!r.atEnd())
        r.readNext();
    return r.hasError() ? r.errorString() : QString();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The count is a field apart from the list, so both are brought up to date here; appending alone
// would leave the two disagreeing.
void addColorStyle(CSchStyleOfScheme& doc, const QString& name, const QString& value)
{
    CSchColorStyleLibrary* lib = doc.colorStyleLibrary;
    lib->colorStyles.append(new COLOR_STYLE_struct{name, QString(), value});
    lib->colorStyleCount = lib->colorStyles.size();
}

QStringList colorStyleNames(const CSchStyleOfScheme& doc)
{
    QStringList out;
    for (const COLOR_STYLE_struct* r : doc.colorStyleLibrary->colorStyles)
        out << r->name;
    return out;
}

const QChar kReplacement(0xFFFD);

} // namespace

class TestSaveSafety : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestCatalogue> m_catalogue;

    bool save(CSchStyleOfScheme& doc, bool ostrel, const QString& path)
    {
        return ostrel ? doc.saveOstrelXStyle(path, m_catalogue->get()) : doc.save(path);
    }

private slots:
    void initTestCase()
    {
        m_catalogue.reset(new TestCatalogue);
        QVERIFY(m_catalogue->isValid());
    }

    void cleanupTestCase() { m_catalogue.reset(); }

    // A name with a character XML does not allow saves to a file that every
    // loader of its format reads, with U+FFFD in the character's place.
    void forbiddenCharacters_data()
    {
        QTest::addColumn<bool>("ostrel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString rep(kReplacement);
        // One U+FFFD is expected for each forbidden character, with no merging: U+001F followed by
        // U+000B gives two. A lone surrogate counts as one character. The tab is legal, but an XML
        // reader turns a raw tab in an attribute into a space, so that row also asks that the tab
        // survive the trip.
        const struct
        {
            const char* tag;
            QString name;
            QString expected;
        } cases[] = {
            {"U+0001", QStringLiteral("A") + QChar(0x01) + QStringLiteral("B"), QStringLiteral("A") + rep + QStringLiteral("B")},
            {"U+001F and U+000B", QString(QChar(0x1F)) + QChar(0x0B), rep + rep},
            {"U+FFFE", QStringLiteral("x") + QChar(0xFFFE), QStringLiteral("x") + rep},
            {"broken surrogate pair", QStringLiteral("y") + QChar(0xD800) + QStringLiteral("z"), QStringLiteral("y") + rep + QStringLiteral("z")},
            {"tab kept", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
        };
        for (const auto& c : cases) {
            QTest::addRow("varno %s", c.tag) << false << c.name << c.expected;
            QTest::addRow("ostrel %s", c.tag) << true << c.name << c.expected;
        }
    }

    void forbiddenCharacters()
    {
        QFETCH(bool, ostrel);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString path = m_catalogue->dir().filePath(ostrel ? QStringLiteral("names.XStyle") : QStringLiteral("names.vstyle"));
        {
            // The scope ends the saving document before the file is read, so the later checks rest
            // on the bytes on disk alone.
            CSchStyleOfScheme doc;
            addColorStyle(doc, name, QStringLiteral("#FF0000"));
            QVERIFY(save(doc, ostrel, path));
            // The copy the document keeps is what the file holds.
            const QString section = ostrel ? QStringLiteral("Colors") : QStringLiteral("ColorStyle");
            QCOMPARE(doc.document.documentElement().firstChildElement(section).firstChildElement()
                         .attribute(QStringLiteral("name")), expected);
        }
        const QByteArray bytes = readAll(path);
        QCOMPARE(streamError(bytes), QString());

        // The ostrel rows have one loader to pass and stop early; varno rows go on to both the DOM
        // and the stream loader, each with a document of its own so that neither can pass on names
        // the other read.
        if (ostrel) {
            CSchStyleOfScheme back;
            QVERIFY(back.loadOstrelXStyle(path, m_catalogue->get()));
            QVERIFY(colorStyleNames(back).contains(expected));
            return;
        }
        CSchStyleOfScheme dom;
        QVERIFY(dom.load(path));
        CSchStyleOfScheme stream;
        QVERIFY2(stream.load_StreamReader(path), qPrintable(stream.streamReader.errorString()));
        QCOMPARE(colorStyleNames(dom), QStringList{expected});
        QCOMPARE(colorStyleNames(stream), QStringList{expected});
    }

    // The writers that fill a host's document: the host saves it with QDom,
    // which writes whatever it holds, so the library puts in only what XML allows.
    void hostDocuments_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("custom elements") << "custom";
        QTest::addRow("property values") << "property";
        QTest::addRow("pictures") << "pictures";
    }

    void hostDocuments()
    {
        QFETCH(QString, kind);
        // Two forbidden characters among allowed ones: v, U+0001, w, U+FFFF must come back as v,
        // U+FFFD, w, U+FFFD.
        const QString bad = QStringLiteral("v") + QChar(0x01) + QStringLiteral("w") + QChar(0xFFFF);
        const QString safe = QStringLiteral("v") + kReplacement + QStringLiteral("w") + kReplacement;

        QDomDocument host;
        QDomElement root = host.createElement(QStringLiteral("Scheme"));
        host.appendChild(root);
        CSchCustomElementLibrary custom;
        CSchActualProperty values(nullptr);
        CSchPicturesLibrary pictures;
        if (kind == QLatin1String("custom")) {
            QDomDocument source;
            QVERIFY(source.setContent(QByteArrayLiteral(
                "<Doc><CustomElements><LibElement element-class=\"cls\" width=\"10\" height=\"10\">"
                "<State state=\"on\"><text x=\"1\" y=\"2\">caption</text></State>"
                "</LibElement></CustomElements></Doc>")));
            custom.fill(source);
            QCOMPARE(custom.elements.size(), 1);
            // The class is spoiled only after fill(), because the source XML could not carry
            // U+0001 itself.
            custom.elements.first()->elementClass = bad;
            QDomElement section = host.createElement(QStringLiteral("CustomElements"));
            root.appendChild(section);
            custom.serialize(host, section);
        } else if (kind == QLatin1String("property")) {
            values.properties.append(new ActualProperty_struct{QStringLiteral("Name"), bad, QStringLiteral("P"), 1});
            values.numberOfProperties = values.properties.size();
            // The tag and number match the last two fields of the record above; the value is later
            // looked up as attribute Name of a P element under the root.
            values.serializePropertyTag(host, root, QStringLiteral("P"), 1);
        } else {
            auto* picture = new Sch_Picture_struct;
            picture->name = bad;
            picture->pictureIndex = 3;
            pictures.pictures.append(picture);
            pictures.pictureCount = 1;
            QDomElement section = host.createElement(QStringLiteral("Pictures"));
            root.appendChild(section);
            pictures.serialize(host, section);
        }

        const QByteArray bytes = host.toByteArray(4);
        QCOMPARE(streamError(bytes), QString());
        QVERIFY(!bytes.contains('\x01'));
        QDomDocument reread;
        QVERIFY(reread.setContent(bytes));
        if (kind == QLatin1String("custom")) {
            CSchCustomElementLibrary back;
            back.fill(reread);
            QCOMPARE(back.elements.size(), 1);
            QCOMPARE(back.elements.first()->elementClass, safe);
        } else if (kind == QLatin1String("property")) {
            QCOMPARE(reread.documentElement().firstChildElement(QStringLiteral("P")).attribute(QStringLiteral("Name")), safe);
        } else {
            CSchPicturesLibrary back;
            back.fill(reread);
            QCOMPARE(back.pictures.size(), 1);
            QCOMPARE(back.pictures.first()->name, safe);
        }
    }

    // A save that cannot write the whole file (here a file-size limit, as a
    // full disk or a quota would) reports false and leaves the old file as it
    // was, with no temporary file beside it. The first rows stay inside Qt's
    // write buffer, so only its final flush fails; the second go through it.
    void failedSave_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("styles");
        QTest::addColumn<int>("limit");
        // The names alone pass the limits: each has at least 34 characters, so 60 styles give over
        // 2040 bytes against 1024, and 4000 give over 136000 against 65536.
        for (const char* writer : {"varno", "ostrel", "text"}) {
            QTest::addRow("%s, fails on the last flush", writer) << writer << 60 << 1024;
            QTest::addRow("%s, fails while writing", writer) << writer << 4000 << 65536;
        }
    }

    void failedSave()
    {
        QFETCH(QString, writer);
        QFETCH(int, styles);
        QFETCH(int, limit);
        const bool ostrel = writer == QLatin1String("ostrel");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("style.") + writer);
        {
            CSchStyleOfScheme old;
            addColorStyle(old, QStringLiteral("old"), QStringLiteral("#00FF00"));
            QVERIFY(save(old, ostrel, path));
        }
        const QByteArray before = readAll(path);
        // The old file has to fit under the limit, so that the large save is the one that runs
        // into it.
        QVERIFY(before.size() < limit);

        CSchStyleOfScheme large;
        for (int i = 0; i < styles; ++i)
            addColorStyle(large, QStringLiteral("style number %1 of a large document").arg(i), QStringLiteral("#123456"));
        const QString text = QString(styles * 80, QLatin1Char('t'));
        const auto saveLarge = [&] {
            return writer == QLatin1String("text") ? large.saveDomDocument(text, path) : save(large, ostrel, path);
        };

        // Fork copies unflushed stdio buffers, and their text could then be printed twice.
        fflush(nullptr);
        // The limit is set in a child because an ordinary process cannot raise a lowered hard
        // limit again, and the parent still has to save without it.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // By default SIGXFSZ kills the process on a write past the limit; ignored, the write
            // fails with an error the saver can see.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit cap{rlim_t(limit), rlim_t(limit)};
            if (setrlimit(RLIMIT_FSIZE, &cap) != 0)
                _exit(3);
            // Leaving by _exit() keeps the child from returning into the test run, where it would
            // remove the parent's temporary directory. The code is 0 when the save was refused, 1
            // when it claimed success and 3 when the limit could not be set.
            _exit(saveLarge() ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // 1: the save said it saved

        QCOMPARE(readAll(path), before);
        // Without the Hidden filter a leftover temporary file whose name starts with a dot would
        // go unseen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});

        // Without the limit the same save goes through.
        QVERIFY(saveLarge());
        QVERIFY(readAll(path).size() > limit);
    }
};

QTEST_GUILESS_MAIN(TestSaveSafety)
#include "tst_savesafety.moc"
