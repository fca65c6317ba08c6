/*
 * Exercises a catalogue's look-up calls against expected answers: elements, enumerations,
 * captions, editor codes, state lists, scale and file saving. Each test starts with a small
 * library freshly loaded through loadLibrary, the DOM reader, and queries it through one shared
 * catalogue pointer. Tests that need the other reader call loadResourceLibrary on the same object,
 * so they also rely on a new load replacing the old content. The last test asks similar questions
 * of the built-in library through both readers.
 */
#include "cataloguefixture.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "tarvektestutil.h"

#include <QtTest>

#include <memory>

// QtTest runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows.
class TestCatalogueQueries : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so a test may clear, rescale or reload
    // the catalogue without affecting the next. If a check fails here, QtTest does not run the
    // test body.
    void init()
    {
        m_fixture.reset(new CatalogueFixture);
        QVERIFY(m_fixture->isValid());
        m_lib = m_fixture->catalogue();
        QVERIFY(m_lib->loadLibrary(fixturePath(QStringLiteral("library-readers-differ.svg")), nullptr, nullptr,
                                   nullptr));
    }
    void cleanup()
    {
        // The pointer is dropped before the fixture it was obtained from, so it never outlives its
        // source.
        m_lib = nullptr;
        m_fixture.reset();
    }

    void elementLookUps()
    {
        QVERIFY(!m_lib->getElementByIndex(-1));
        // elementCount is one past the last valid index, so together with -1 this covers both
        // edges of the range.
        QVERIFY(!m_lib->getElementByIndex(m_lib->elementCount));
        QCOMPARE(m_lib->getElementByIndex(1)->elementClass, QStringLiteral("a2"));
        // First match wins; names are case-sensitive.
        QCOMPARE(m_lib->getElementByName(QStringLiteral("a1"))->desc, QStringLiteral("A1"));
        QVERIFY(!m_lib->getElementByName(QStringLiteral("A1")));
        QVERIFY(!m_lib->getElementByName(QStringLiteral("under-root")));
        // These numbers are independent of position: 41 finds a1, and 7 finds the element
        // described as "A1 again", which the look-up by name does not return.
        QCOMPARE(m_lib->getElementByOstrelIndex(41)->elementClass, QStringLiteral("a1"));
        QCOMPARE(m_lib->getElementByOstrelIndex(7)->desc, QStringLiteral("A1 again"));
        QVERIFY(!m_lib->getElementByOstrelIndex(12345));
    }

    // The first element with a number follows the reading order of each reader.
    void ostrelIndexFollowsReadingOrder()
    {
        // Several elements share -1, so the answer depends on order. The DOM load done in init
        // meets a2 first.
        QCOMPARE(m_lib->getElementByOstrelIndex(-1)->elementClass, QStringLiteral("a2"));
        QVERIFY(m_lib->loadResourceLibrary(fixturePath(QStringLiteral("library-readers-differ.svg")), nullptr, nullptr,
                                           nullptr));
        // The stream reader meets g1 first. Had the second load appended to the first, a2 would
        // still be found here.
        QCOMPARE(m_lib->getElementByOstrelIndex(-1)->elementClass, QStringLiteral("g1"));
    }

    void enumAndCaptionLookUps()
    {
        QCOMPARE(m_lib->getEnumByName(QStringLiteral("ScaleEnum"))->min, -8);
        QVERIFY(!m_lib->getEnumByName(QStringLiteral("scaleenum")));
        QVERIFY(!m_lib->getEnumByName(QStringLiteral("LateEnum"))); // second container: DOM reads the first only
        QCOMPARE(m_lib->getSubCaptionByName(QStringLiteral("FontCaption"))->view, QStringLiteral("FontDialog"));
        QVERIFY(!m_lib->getSubCaptionByName(QStringLiteral("Hidden")));
        // An empty name must give null, not the first caption.
        QVERIFY(!m_lib->getSubCaptionByName(QString()));
    }

    // Code 2 is the fallback: an unknown enumeration, a name or type in the wrong case, and a
    // plain string all end there. The string row names an existing enumeration to show that ref
    // counts only when type is "enum"; the colour row gets 6 from its type alone.
    void propertyEditorType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<int>("code");
        QTest::addRow("spin box") << QStringLiteral("enum") << QStringLiteral("ScaleEnum") << 5;
        QTest::addRow("check") << QStringLiteral("enum") << QStringLiteral("MirrorEnum") << 3;
        QTest::addRow("combo") << QStringLiteral("enum") << QStringLiteral("RotationEnum") << 4;
        QTest::addRow("combo edit") << QStringLiteral("enum") << QStringLiteral("FontSizeEnum") << 2;
        QTest::addRow("dialog") << QStringLiteral("enum") << QStringLiteral("WordEnum") << 2;
        QTest::addRow("unknown enumeration") << QStringLiteral("enum") << QStringLiteral("NoSuchEnum") << 2;
        QTest::addRow("enumeration name is exact") << QStringLiteral("enum") << QStringLiteral("scaleEnum") << 2;
        QTest::addRow("type is exact") << QStringLiteral("Enum") << QStringLiteral("ScaleEnum") << 2;
        QTest::addRow("colour") << QStringLiteral("color") << QString() << 6;
        QTest::addRow("string") << QStringLiteral("string") << QStringLiteral("ScaleEnum") << 2;
    }
    void propertyEditorType()
    {
        QFETCH(QString, type);
        QFETCH(QString, ref);
        QFETCH(int, code);
        Property_struct p;
        p.type = type;
        p.ref = ref;
        QCOMPARE(m_lib->getPropertyEditorType(&p), code);
        // A null property also gets the fallback code, whatever the row holds.
        QCOMPARE(m_lib->getPropertyEditorType(nullptr), 2);
    }

    // The index is the zero-based position among the enumeration's states. RotationEnum holds 0,
    // 90, 180, 180, so "180" gives 2 and the first description, not 3 and "second 180".
    void enumStateFromValue_data()
    {
        QTest::addColumn<QString>("enumName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<int>("index");
        QTest::addRow("first of equal values") << QStringLiteral("RotationEnum") << QStringLiteral("180")
                                               << QStringLiteral("180") << 2;
        QTest::addRow("first state") << QStringLiteral("RotationEnum") << QStringLiteral("0") << QStringLiteral("0") << 0;
        QTest::addRow("no such value") << QStringLiteral("RotationEnum") << QStringLiteral("45") << QString() << -1;
        QTest::addRow("skipped child not a state") << QStringLiteral("RotationEnum") << QStringLiteral("hidden")
                                                   << QString() << -1;
        // An enumeration that exists but has no states answers just like one that does not exist:
        // empty text and -1.
        QTest::addRow("no states") << QStringLiteral("ScaleEnum") << QStringLiteral("0") << QString() << -1;
        QTest::addRow("no such enumeration") << QStringLiteral("Nope") << QStringLiteral("0") << QString() << -1;
    }
    void enumStateFromValue()
    {
        QFETCH(QString, enumName);
        QFETCH(QString, value);
        QFETCH(QString, desc);
        QFETCH(int, index);
        // 99 matches no expected index, so a call that left the output untouched on failure would
        // be caught.
        int i = 99;
        QCOMPARE(m_lib->getEnumStateNameFromValue(enumName, value, &i), desc);
        QCOMPARE(i, index);
        // The index output is optional; passing null must not change the returned text.
        QCOMPARE(m_lib->getEnumStateNameFromValue(enumName, value, nullptr), desc);
    }

    void editorStates()
    {
        // Values and display names are parallel lists, duplicates included: position 3 holds value
        // "180" here and "second 180" in the list below.
        QCOMPARE(m_lib->getPropertyEditorStates(QStringLiteral("RotationEnum")),
                 (QStringList{QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("180")}));
        QCOMPARE(m_lib->getPropertyEditorDisplayStates(QStringLiteral("RotationEnum")),
                 (QStringList{QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"),
                              QStringLiteral("second 180")}));
        QCOMPARE(m_lib->getPropertyEditorStates(QStringLiteral("ScaleEnum")), QStringList());
        QCOMPARE(m_lib->getPropertyEditorDisplayStates(QStringLiteral("Nope")), QStringList());
    }

    void classAndStateLists()
    {
        // Each element adds two entries, its class and then a second name, with no removal of
        // repeats: five elements give ten entries, and a1 appears twice.
        QCOMPARE(m_lib->getListOfElementClass(),
                 (QStringList{QStringLiteral("a1"), QStringLiteral("cls-a"), QStringLiteral("a2"),
                              QStringLiteral("cls-a"), QStringLiteral("g1"), QStringLiteral("cls-g"),
                              QStringLiteral("g2"), QStringLiteral("cls-g"), QStringLiteral("a1"),
                              QStringLiteral("dup")}));
        // Every element of the class contributes, in catalogue order.
        QCOMPARE(m_lib->getListOfStates(QStringLiteral("a1")),
                 (QStringList{QStringLiteral("a1_on"), QStringLiteral("a1_off"), QStringLiteral("a1b_only")}));
        // g1 exists but has no states, while A1 fails on letter case; both give an empty list.
        QCOMPARE(m_lib->getListOfStates(QStringLiteral("g1")), QStringList());
        QCOMPARE(m_lib->getListOfStates(QStringLiteral("A1")), QStringList());
        m_lib->clear();
        QCOMPARE(m_lib->getListOfElementClass(), QStringList());
    }

    void schemeScale()
    {
        m_lib->setSchemeScale(2.0f);
        QCOMPARE(m_lib->schemeScale, 2.0f);
        // The scale must reach the elements already loaded, not just the catalogue. qAsConst keeps
        // the loop from detaching a shared Qt container.
        for (const CTarvekElement* e : qAsConst(m_lib->elements))
            QCOMPARE(e->schemeScale, 2.0f);
        // Elements of a later load start at 1.0 until the next call.
        QVERIFY(m_lib->loadLibrary(fixturePath(QStringLiteral("library-readers-differ.svg")), nullptr, nullptr,
                                   nullptr));
        // The catalogue keeps its own scale across a load, so it can differ from that of its new
        // elements: 2.0 against 1.0 here.
        QCOMPARE(m_lib->schemeScale, 2.0f);
        QCOMPARE(m_lib->getElementByIndex(0)->schemeScale, 1.0f);
    }

    void saveToFileTest()
    {
        // The old text takes 26 bytes and the new one 23 in UTF-8, as each Cyrillic letter needs
        // two. Without truncation, three stale bytes would remain at the end.
        QVERIFY(m_fixture->dir().write(QStringLiteral("test_convert.xml"), "old content that is longer"));
        QVERIFY(m_lib->SaveToFile_Test(QStringLiteral("<a>Проверка</a>")));
        QCOMPARE(m_fixture->dir().read(QStringLiteral("test_convert.xml")), QStringLiteral("<a>Проверка</a>").toUtf8());
        QVERIFY(QFile::remove(m_fixture->dir().filePath(QStringLiteral("test_convert.xml"))));
        // A directory under the target name makes opening it for writing fail. The file has to be
        // removed first, or mkdir itself would fail.
        QVERIFY(QDir(m_fixture->dir().path()).mkdir(QStringLiteral("test_convert.xml")));
        QVERIFY(!m_lib->SaveToFile_Test(QStringLiteral("x")));
    }

    // The host's typical questions of the built-in library, on both readers.
    void builtIn_data()
    {
        QTest::addColumn<bool>("dom");
        QTest::addRow("stream") << false;
        QTest::addRow("DOM") << true;
    }
    void builtIn()
    {
        QFETCH(bool, dom);
        const QString name = QStringLiteral(":/res/libBelmora.svg");
        // This loads over the library that init already read, so the exact count below also shows
        // that nothing of it remains.
        QVERIFY(dom ? m_lib->loadLibrary(name, nullptr, nullptr, nullptr)
                    : m_lib->loadResourceLibrary(name, nullptr, nullptr, nullptr));
        QCOMPARE(m_lib->elementCount, 130);
        QVERIFY(!m_lib->getElementByIndex(130));
        QVERIFY(m_lib->getElementByName(QStringLiteral("breaker")));
        QVERIFY(!m_lib->getElementByName(QStringLiteral("Breaker")));
        // Unlike in the small library, both readers must agree on the first element numbered -1.
        QCOMPARE(m_lib->getElementByOstrelIndex(-1)->elementClass, QStringLiteral("podpis"));
        QCOMPARE(m_lib->getElementByOstrelIndex(41)->elementClass, QStringLiteral("breaker"));
        QCOMPARE(m_lib->getListOfElementClass().mid(0, 4),
                 (QStringList{QStringLiteral("static-line"), QStringLiteral("static-line"),
                              QStringLiteral("static-arrow"), QStringLiteral("static-line")}));
        // Two entries for each of the 130 elements.
        QCOMPARE(m_lib->getListOfElementClass().size(), 260);
        QCOMPARE(m_lib->getListOfStates(QStringLiteral("breaker")),
                 (QStringList{QStringLiteral("breaker_on"), QStringLiteral("breaker_off")}));
        // -5 is neither expected result. The 2 left by the first call then plays the same part for
        // the second, which must overwrite it with -1.
        int i = -5;
        QCOMPARE(m_lib->getEnumStateNameFromValue(QStringLiteral("RotationEnum"), QStringLiteral("180"), &i),
                 QStringLiteral("180"));
        QCOMPARE(i, 2);
        QCOMPARE(m_lib->getEnumStateNameFromValue(QStringLiteral("RotationEnum"), QStringLiteral("45"), &i), QString());
        QCOMPARE(i, -1);
        const QVector<QPair<QString, int>> kinds{{QStringLiteral("ScaleEnum"), 5},      {QStringLiteral("MirrorEnum"), 3},
                                                 {QStringLiteral("RotationEnum"), 4},   {QStringLiteral("VoltageClassEnum"), 2},
                                                 {QStringLiteral("FontSizeEnum"), 2}};
        for (const auto& kind : kinds) {
            Property_struct p;
            p.type = QStringLiteral("enum");
            p.ref = kind.first;
            QCOMPARE(m_lib->getPropertyEditorType(&p), kind.second);
        }
        QCOMPARE(m_lib->getPropertyEditorStates(QStringLiteral("FontStyleEnum")),
                 (QStringList{QStringLiteral("normal"), QStringLiteral("italic")}));
        // Display names may differ from stored values: these are Russian captions, while the style
        // values above are plain keywords.
        QCOMPARE(m_lib->getPropertyEditorDisplayStates(QStringLiteral("FontWeightEnum")),
                 (QStringList{QStringLiteral("нормальный"), QStringLiteral("жирный")}));
        QCOMPARE(m_lib->getSubCaptionByName(QStringLiteral("PodpisPositionCaption"))->desc,
                 QStringLiteral("Положение подписи"));
    }

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
    // Borrowed from the fixture and never deleted here; usable only between init and cleanup.
    CTarvek* m_lib = nullptr;
};

// Runs the tests under QCoreApplication, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCatalogueQueries)
#include "tst_cataloguequeries.moc"
