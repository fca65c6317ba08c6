/*
 * Drives a CSchMarksLibrary the way a host program would: fills it through addGroup and addMark,
 * asks it for groups and marks by position, key, name and caption, then turns a DOM tree into text
 * and writes it to disk. Each test builds its own library, so none relies on what an earlier one
 * left. Whole states are compared as strings from describeLibrary and describeMark, while pointer
 * comparisons through markIn check which stored object a look-up picked. Tests that save files
 * first create a ScopedCurrentDir, because the names they pass are relative.
 */
#include "cschmarkslibrary.h"
#include "markstestutil.h"
#include "scopedcurrentdir.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QMetaMethod>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

Mark_struct* markIn(CSchMarksLibrary& library, int group, int mark)
{
    return library.groups.at(group)->marks.at(mark);
}

// Groups "A" (two marks), "B" (empty), a second "B" with one mark, and "C".
void fillByHand(CSchMarksLibrary& library)
{
    library.addGroup(QStringLiteral("ka"), QStringLiteral("A"));
    library.addGroup(QStringLiteral("kb"), QStringLiteral("B"));
    library.addGroup(QStringLiteral("kb2"), QStringLiteral("B"));
    library.addGroup(QStringLiteral("kc"), QStringLiteral("C"));
    // The keys decide where each mark lands: group 0 gets a0 and a1, group 2 gets b0, group 3 gets
    // a1 and an empty caption, and group 1 stays empty. Caption a1 and name B thus occur twice,
    // which the first-match checks in lookUpEdges need.
    const QList<QPair<QString, QString>> marks = {{"ka", "a0"}, {"ka", "a1"}, {"kb2", "b0"}, {"kc", "a1"}, {"kc", ""}};
    for (const auto& m : marks) {
        Mark_struct mark;
        mark.groupKeyLink = m.first;
        mark.caption = m.second;
        library.addMark(&mark);
    }
}

} // namespace

class TestMarksLibrary : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CSchMarksLibrary library;
        QVERIFY(!library.parent());
        QCOMPARE(library.metaObject()->className(), "CSchMarksLibrary");
        // Counts equal to those of QObject mean the class declares no signals, slots, invokable
        // methods or properties of its own, although it has a meta-object under its own name.
        QCOMPARE(library.metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
        QCOMPARE(library.metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());
        QVERIFY(library.document.isNull());
        QVERIFY(!library.loaded);
        QCOMPARE(library.fileName, QStringLiteral("marks.sstl"));
        QVERIFY(library.auxText.isEmpty());
        QCOMPARE(library.groupCount, 0);
        QVERIFY(library.groups.isEmpty());
        QCOMPARE(library.reserved, 0);
        QVERIFY(library.getListOfGroups().isEmpty());

        // A default-constructed mark has numberValue 0, font size 16 and invalid colours. Marks
        // read from a file start differently: without a number attribute their numberValue is -1.
        const Mark_struct mark;
        QCOMPARE(mark.hostValue, qint64(0));
        QVERIFY(mark.visible);
        QCOMPARE(mark.hostDouble1, 0.0);
        QCOMPARE(mark.hostDouble2, 0.0);
        QCOMPARE(mark.hostInt, 0);
        QCOMPARE(mark.hostInt2, 0);
        QVERIFY(mark.hostText1.isEmpty() && mark.hostText2.isEmpty() && mark.hostText3.isEmpty());
        QVERIFY(mark.groupKeyLink.isEmpty());
        QCOMPARE(describeMark(&mark),
                 QStringLiteral("caption '' type '' number '' 0 | image '' 0 | text '' '' '' 16 | back invalid font invalid"));
    }

    // clear() keeps the library's settings; initDefault() also resets them,
    // and deletes what the library held (the sanitizer build sees a leak).
    void clearAndInitDefault()
    {
        CSchMarksLibrary library;
        library.loadLibrary(fixturePath(QStringLiteral("marks-text-and-pictures.sstl")));
        library.fileName = QStringLiteral("other.sstl");
        library.auxText = QStringLiteral("aux");
        library.reserved = 7;
        // readFile parses into document and leaves it there, whereas loadLibrary drops it again;
        // without this call the later isNull check on document would hold even if clear() forgot
        // it.
        QVERIFY(library.readFile(fixturePath(QStringLiteral("marks-second-file.sstl"))));

        library.clear();
        QCOMPARE(describeLibrary(library), QStringLiteral("0 groups | "));
        QVERIFY(library.document.isNull());
        QCOMPARE(library.fileName, QStringLiteral("other.sstl"));
        QCOMPARE(library.auxText, QStringLiteral("aux"));
        QCOMPARE(library.reserved, 7);

        library.loadLibrary(fixturePath(QStringLiteral("marks-text-and-pictures.sstl")));
        QCOMPARE(library.groupCount, 3);
        library.initDefault();
        QCOMPARE(describeLibrary(library), QStringLiteral("0 groups | "));
        QCOMPARE(library.fileName, QStringLiteral("marks.sstl"));
        QVERIFY(library.auxText.isEmpty());
        QCOMPARE(library.reserved, 0);
    }

    // The key alone identifies a group and is compared with case: {K} and {k} live side by side
    // under one name, while a second {K} is refused whatever name comes with it.
    void addGroup()
    {
        CSchMarksLibrary library;
        QVERIFY(!library.addGroup(nullptr));
        Mark_Group_struct group{QStringLiteral("{K}"), QStringLiteral("Имя")};
        QVERIFY(library.addGroup(&group));
        group.name = QStringLiteral("changed by the caller");
        QVERIFY(!library.addGroup(&group));
        QVERIFY(!library.addGroup(QStringLiteral("{K}"), QStringLiteral("other")));
        QVERIFY(library.addGroup(QStringLiteral("{k}"), QStringLiteral("Имя")));
        QVERIFY(library.addGroup(QString(), QString()));
        QVERIFY(!library.addGroup(QString(), QStringLiteral("empty key again")));
        QCOMPARE(describeLibrary(library), QStringLiteral("3 groups | {K} Имя 0 []; {k} Имя 0 [];   0 []"));
    }

    void addMarkCopiesEveryField()
    {
        CSchMarksLibrary library;
        QVERIFY(!library.addMark(nullptr));
        Mark_struct mark;
        mark.groupKeyLink = QStringLiteral("g");
        // A mark needs a group whose key equals its groupKeyLink; none exists yet, so the call
        // fails, and the mark goes in once g has been added.
        QVERIFY(!library.addMark(&mark));
        QVERIFY(library.addGroup(QStringLiteral("g"), QStringLiteral("n")));

        // Nearly every field gets a value of its own, so one that addMark forgot or mixed up would
        // show: hostInt is 3, scale 4, hostInt2 5 and fontSize 7. The 64-bit hostValue would not
        // survive a trip through a 32-bit integer or a double.
        mark.hostValue = Q_INT64_C(0x123456789abcdef0);
        mark.visible = false;
        mark.hostDouble1 = 1.25;
        mark.hostDouble2 = -2.5;
        mark.hostInt = 3;
        mark.scale = 4;
        mark.hostText1 = QStringLiteral("t1");
        mark.hostText2 = QStringLiteral("t2");
        mark.hostText3 = QStringLiteral("t3");
        mark.hostInt2 = 5;
        mark.numberText = QStringLiteral("6");
        mark.caption = QStringLiteral("c");
        mark.type = QStringLiteral("text");
        mark.numberValue = 6;
        mark.text = QStringLiteral("x");
        mark.fontStyle = QStringLiteral("Bold");
        mark.fontName = QStringLiteral("Arial");
        mark.fontSize = 7;
        mark.fontColor = QColor(1, 2, 3);
        mark.backColor = QColor(4, 5, 6, 7);
        mark.imageFileName = QStringLiteral("i.png");
        QVERIFY(library.addMark(&mark));
        QVERIFY(library.addMark(&mark));
        mark.caption = QStringLiteral("changed by the caller");

        QCOMPARE(library.groups.at(0)->markCount, 2);
        const Mark_struct* copy = markIn(library, 0, 0);
        QVERIFY(copy != &mark && copy != markIn(library, 0, 1));
        QCOMPARE(copy->hostValue, Q_INT64_C(0x123456789abcdef0));
        QVERIFY(!copy->visible);
        QCOMPARE(copy->hostDouble1, 1.25);
        QCOMPARE(copy->hostDouble2, -2.5);
        QCOMPARE(copy->hostInt, 3);
        QCOMPARE(copy->hostText1 + copy->hostText2 + copy->hostText3, QStringLiteral("t1t2t3"));
        QCOMPARE(copy->hostInt2, 5);
        QCOMPARE(copy->groupKeyLink, QStringLiteral("g"));
        // Colours are printed with alpha first: QColor(4, 5, 6, 7) reads #07040506, and the font
        // colour, given without alpha, is opaque, hence the leading ff.
        QCOMPARE(describeMark(copy),
                 QStringLiteral("caption 'c' type 'text' number '6' 6 | image 'i.png' 4 | text 'x' 'Bold' 'Arial' 7 | "
                                "back #07040506 font #ff010203"));
    }

    void lookUpEdges()
    {
        CSchMarksLibrary library;
        QVERIFY(!library.getGroupByIndex(0));
        QVERIFY(!library.getGroupByKeyLink(QString()));
        // An unknown name gives -1, which keeps it apart from 0 for a group that exists but holds
        // no marks. The pointer look-ups answer null instead.
        QCOMPARE(library.getNumberOfMarksInGroup(QString()), -1);
        QVERIFY(!library.getMarkByIndex(QString(), 0));
        QVERIFY(!library.getMarkByCaption(QString()));

        fillByHand(library);
        QCOMPARE(library.getListOfGroups(), QStringList({"A", "B", "B", "C"}));
        QVERIFY(!library.getGroupByIndex(-1));
        QVERIFY(!library.getGroupByIndex(library.groupCount));
        QCOMPARE(library.getGroupByIndex(library.groupCount - 1), library.groups.last());
        QCOMPARE(library.getGroupByKeyLink(QStringLiteral("kb2")), library.groups.at(2));
        QVERIFY(!library.getGroupByKeyLink(QStringLiteral("KA")));

        QCOMPARE(library.getNumberOfMarksInGroup(QStringLiteral("A")), 2);
        QCOMPARE(library.getNumberOfMarksInGroup(QStringLiteral("a")), -1);
        // The first "B" is empty: it answers the count, the second one the marks.
        QCOMPARE(library.getNumberOfMarksInGroup(QStringLiteral("B")), 0);
        // With index 0 the empty first B has nothing to give, so the search goes on to the next
        // group of that name. With index 1 the second B, holding one mark, fails too and the
        // result is null.
        QCOMPARE(library.getMarkByIndex(QStringLiteral("B"), 0), markIn(library, 2, 0));
        QVERIFY(!library.getMarkByIndex(QStringLiteral("B"), 1));
        QVERIFY(!library.getMarkByIndex(QStringLiteral("A"), -1));
        QCOMPARE(library.getMarkByIndex(QStringLiteral("A"), 1), markIn(library, 0, 1));
        QVERIFY(!library.getMarkByIndex(QStringLiteral("A"), 2));

        // The first caption over all groups in order; an empty caption is a caption too.
        QCOMPARE(library.getMarkByCaption(QStringLiteral("a1")), markIn(library, 0, 1));
        QCOMPARE(library.getMarkByCaption(QString()), markIn(library, 3, 1));
        QVERIFY(!library.getMarkByCaption(QStringLiteral("A1")));
    }

    // Look-ups read the public fields as the host left them.
    void hostEditsInPlace()
    {
        CSchMarksLibrary library;
        fillByHand(library);
        // After both edits the key ka belongs to group 3 and no longer to group 0. A key index
        // kept from the time of addGroup would still answer group 0, so the look-up has to compare
        // the current guid fields.
        library.groups.at(3)->guid = QStringLiteral("ka");
        library.groups.at(0)->guid = QStringLiteral("renamed");
        QCOMPARE(library.getGroupByKeyLink(QStringLiteral("ka")), library.groups.at(3));

        // A count that claims more marks than the group holds is not read past its end.
        library.groups.at(0)->markCount = 50;
        // Index 10 is below the claimed count of 50 but beyond the two marks in the list, so the
        // list's own size must be checked as well. getNumberOfMarksInGroup reports the field as it
        // stands.
        QVERIFY(!library.getMarkByIndex(QStringLiteral("A"), 10));
        QCOMPARE(library.getNumberOfMarksInGroup(QStringLiteral("A")), 50);
    }

    void domElementToString()
    {
        CSchMarksLibrary library;
        QCOMPARE(library.domElementToString(QDomElement()), QString());
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Varno_MarksLibrary"));
        doc.appendChild(root);
        QDomElement group = doc.createElement(QStringLiteral("MarkGroup"));
        // The name holds characters with a meaning in XML: & and < come out escaped, > stays as it
        // is, and Cyrillic is written directly rather than as character references.
        group.setAttribute(QStringLiteral("name"), QStringLiteral("Знаки & <b>"));
        root.appendChild(group);
        group.appendChild(doc.createElement(QStringLiteral("Mark")));
        QCOMPARE(library.domElementToString(root),
                 QStringLiteral("    <Varno_MarksLibrary>\n"
                                "        <MarkGroup name=\"Знаки &amp; &lt;b>\">\n"
                                "            <Mark/>\n"
                                "        </MarkGroup>\n"
                                "    </Varno_MarksLibrary>\n"));
    }

    // A host writes a marks file with the two helpers and reads it back.
    void saveAndReadBack()
    {
        ScopedCurrentDir cwd;
        CSchMarksLibrary library;
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Varno_MarksLibrary"));
        doc.appendChild(root);
        QDomElement group = doc.createElement(QStringLiteral("MarkGroup"));
        group.setAttribute(QStringLiteral("guid"), QStringLiteral("{Щ}"));
        group.setAttribute(QStringLiteral("name"), QStringLiteral("Знаки"));
        root.appendChild(group);
        QDomElement mark = doc.createElement(QStringLiteral("Mark"));
        mark.setAttribute(QStringLiteral("caption"), QStringLiteral("Ёлка"));
        mark.setAttribute(QStringLiteral("type"), QStringLiteral("imageFile"));
        group.appendChild(mark);
        QDomElement picture = doc.createElement(QStringLiteral("MarkImageFile"));
        picture.setAttribute(QStringLiteral("FileName"), QStringLiteral("ёлка.png"));
        mark.appendChild(picture);

        const QString text = library.domElementToString(root);
        QVERIFY(cwd.write(QStringLiteral("marks.sstl"), "old"));
        QVERIFY(library.saveDomDocument(text, QStringLiteral("marks.sstl")));
        // The bytes on disk are the plain UTF-8 of the text. Reading them back works because a
        // file without an XML declaration is taken as UTF-8.
        QCOMPARE(cwd.read(QStringLiteral("marks.sstl")), text.toUtf8());
        library.loadLibrary(QString());
        QCOMPARE(describeLibrary(library), QStringLiteral("1 groups loaded | {Щ} Знаки 1 [Ёлка]"));
        QCOMPARE(library.getMarkByCaption(QStringLiteral("Ёлка"))->imageFileName, QStringLiteral("ёлка.png"));

        QVERIFY(library.saveDomDocument(QString(), QStringLiteral("marks.sstl")));
        QCOMPARE(cwd.read(QStringLiteral("marks.sstl")), QByteArray());
    }

    void saveFails_data()
    {
        // The targets lack a name, lack a parent directory, need a directory where a regular file
        // stands, or are a directory themselves. The last two rely on file.sstl and dir, which
        // saveFails creates first.
        QTest::addColumn<QString>("target");
        QTest::addRow("empty name") << QString();
        QTest::addRow("missing directory") << QStringLiteral("missing/marks.sstl");
        QTest::addRow("path under a file") << QStringLiteral("file.sstl/marks.sstl");
        QTest::addRow("a directory") << QStringLiteral("dir");
    }
    void saveFails()
    {
        QFETCH(QString, target);
        ScopedCurrentDir cwd;
        QVERIFY(cwd.write(QStringLiteral("file.sstl"), "old"));
        QVERIFY(QDir(cwd.path()).mkdir(QStringLiteral("dir")));
        CSchMarksLibrary library;
        QVERIFY(!library.saveDomDocument(QStringLiteral("<Varno_MarksLibrary/>"), target));
        QCOMPARE(cwd.read(QStringLiteral("file.sstl")), QByteArray("old"));
        // Besides returning false, a failed save must leave nothing behind, such as a temporary
        // file. The filter lists files, so dir does not appear.
        QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList({"file.sstl"}));
    }

    // A write that fails half-way (here: the file-size limit) is reported and
    // the previous file stays whole.
    void failedWriteKeepsOldFile()
    {
        ScopedCurrentDir cwd;
        const QByteArray old = "<Varno_MarksLibrary/>\n";
        QVERIFY(cwd.write(QStringLiteral("marks.sstl"), old));

        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        // Lowers the soft limit and leaves the hard one, so that the process may raise it again
        // afterwards. 4096 bytes lies between the two saves below: 100 characters fit, 100,000 do
        // not.
        small.rlim_cur = 4096;
        // Going over the limit sends SIGXFSZ, which ends the process by default. With the signal
        // ignored the write fails with an error instead, which is what saveDomDocument has to
        // notice.
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        CSchMarksLibrary library;
        // Both results are stored and checked later, since a failing QVERIFY returns at once and
        // would leave the limit and the signal handling changed for the rest of the process.
        const bool savedLarge = library.saveDomDocument(QString(100000, QLatin1Char('x')), QStringLiteral("marks.sstl"));
        const bool savedSmall = library.saveDomDocument(QString(100, QLatin1Char('y')), QStringLiteral("small.sstl"));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!savedLarge);
        QVERIFY(savedSmall);
        QCOMPARE(cwd.read(QStringLiteral("marks.sstl")), old);
        QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList({"marks.sstl", "small.sstl"}));
    }
};

QTEST_GUILESS_MAIN(TestMarksLibrary)
#include "tst_markslibrary.moc"
