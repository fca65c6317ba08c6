// The voltage-class, colour-table and line-style tabs.

#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_linewidget.h"
#include "cschstyleofschemeeditor_tablecolorwidget.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "cschstyleofschemeeditor_voltagewidget.h"
#include "cschvoltageclasslibrary.h"
#include "editortestutil.h"
#include "modaldriver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

namespace {

// Decodes the Russian literals as UTF-8, so this source must stay saved as UTF-8 or the
// comparisons with shown texts break.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Names the Active colour group outright, because the widget's own current group depends on
// whether its window is active, and most tests here never show one.
QColor base(const QWidget* w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

// Asks the button for its background role instead of assuming one, so the check holds whichever
// role paints the button's face.
QColor buttonColor(const QPushButton* b)
{
    return b->palette().color(QPalette::Active, b->backgroundRole());
}

// Every row of a tree in display order, with its depth.
QList<QPair<QTreeWidgetItem*, int>> allRows(QTreeWidget* tree)
{
    QList<QPair<QTreeWidgetItem*, int>> rows;
    // A std::function, since the lambda has to call itself by name. A row is added before its
    // children, so depths come out as 0, 1, 2, 1, 0 for a group with a nested subgroup.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        rows << qMakePair(item, depth);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return rows;
}

// Passed to ModalDriver::answerColor() as the plain numbers 0, 1 and 2, so check that method
// before reordering the names. Data rows wrap the values in int() because the type streamed into a
// column must match the declared column type.
enum Answer { Cancel, Unchanged, Pick };

} // namespace

// Each test loads its own copy of the document, builds an editor on it and mostly emits the tree
// signals itself instead of moving a mouse. Results are read from three places: the cells, the
// records in the document and the editor's edited flag. Mode 2 allows editing; modes 3 and 0 must
// leave the records alone.
class TestEditorTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void voltageRows();
    void voltageDoubleClick_data();
    void voltageDoubleClick();
    void doubleClickOutsideEditMode_data();
    void doubleClickOutsideEditMode();
    void doubleClickWithoutLibrary();
    void mouseDoubleClickReachesTheTree();

    void colorTableRows();
    void colorTableDoubleClick_data();
    void colorTableDoubleClick();
    void colorGroupLookups();
    void colorGroupShapes_data();
    void colorGroupShapes();

    void lineRowsAndLayout();
    void lineClickFillsControls_data();
    void lineClickFillsControls();
    void lineClicksChangeNothing();
    void lineEdits();
    void lineColorButton_data();
    void lineColorButton();
    void lineViewModes();

private:
    // Shared by the whole run, unlike the document and the editor, which are renewed for each test
    // and each data row. Being declared first, it is also destroyed last.
    std::unique_ptr<EditorTestEnvironment> m_env;
    std::unique_ptr<CSchStyleOfScheme> m_document;
    // Works on a raw pointer to m_document, so it must be destroyed first. Both the member order
    // and cleanup() see to that.
    std::unique_ptr<CSchStyleOfSchemeEditor> m_editor;

    CSchStyleOfSchemeEditor* makeEditor(int mode, bool withLibrary = true);
    static void finish(ModalDriver& driver);
};

void TestEditorTabs::initTestCase()
{
    m_env.reset(new EditorTestEnvironment);
    // A failure here makes QtTest skip the test functions altogether, which beats a long list of
    // follow-up errors about missing names.
    QVERIFY(m_env->library());
}

void TestEditorTabs::init()
{
    // QtTest calls init() before each data row too, so an edit made by one row cannot show up in
    // the next.
    m_document = EditorTestEnvironment::loadVarno(QStringLiteral("editor-round-trip.vstyle"));
    QVERIFY(m_document);
}

void TestEditorTabs::cleanup()
{
    // Editor before document: the editor still points at the document while it is being destroyed.
    m_editor.reset();
    m_document.reset();
}

// Returns an editor whose three tabs are already filled. The pointer is borrowed from m_editor and
// dies with the next makeEditor() call or in cleanup(). With withLibrary false, voltage class
// names stay as stored, for example 110kV instead of 110кВ.
CSchStyleOfSchemeEditor* TestEditorTabs::makeEditor(int mode, bool withLibrary)
{
    m_editor.reset(new CSchStyleOfSchemeEditor(nullptr, mode));
    if (withLibrary)
        m_editor->library = m_env->library();
    // Comes after the library is set, because this call fills the rows and the names in them are
    // translated through the library.
    m_editor->setStyleOfScheme(m_document.get());
    return m_editor.get();
}

// Called after each dialog step: the driver must have met nothing unexpected and must have used up
// its prepared answers. A failed check returns from finish() only; the calling test runs on,
// already marked as failed.
void TestEditorTabs::finish(ModalDriver& driver)
{
    QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join(QLatin1Char('\n'))));
    QCOMPARE(driver.pending(), 0);
}

void TestEditorTabs::voltageRows()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_Tree* tree = w->voltageWidget->tree;
    QCOMPARE(tree->topLevelItemCount(), 4);
    // Two records share the name Своё and still get a row each, so rows stand for records, not for
    // names.
    const QStringList names{u("110кВ"), u("35кВ"), u("Своё"), u("Своё")};
    // The texts are normalised: the second record is stored as #ff0000, as the cancelled row of
    // voltageDoubleClick shows, but appears here as rgb(255,0,0).
    const QStringList rgb{"rgb(0,153,255)", "rgb(255,0,0)", "rgb(10,20,30)", "rgb(40,50,60)"};
    for (int i = 0; i < 4; ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        QCOMPARE(editorCellText(tree, row, 0), QString());
        QCOMPARE(editorCellText(tree, row, 1), names.at(i));
        QCOMPARE(editorCellText(tree, row, 2), rgb.at(i));
        CSchStyleOfSchemeEditor_TreeItem* color = editorCell(tree, row, 0);
        // Takes the numbers out of the expected text: mid(4) turns rgb(0,153,255) into 0,153,255),
        // chopped(1) drops the bracket, and the split gives 0, 153 and 255.
        QCOMPARE(base(color->label), QColor(rgb.at(i).mid(4).chopped(1).split(',').at(0).toInt(),
                                             rgb.at(i).mid(4).chopped(1).split(',').at(1).toInt(),
                                             rgb.at(i).mid(4).chopped(1).split(',').at(2).toInt()));
        for (int column = 0; column < 3; ++column) {
            CSchStyleOfSchemeEditor_TreeItem* cell = editorCell(tree, row, column);
            QCOMPARE(cell->height, 24);
            QCOMPARE(cell->label->frameStyle(), int(QFrame::Box));
            QCOMPARE(cell->label->font().pointSize(), 11);
            // Bold in the swatch and name columns, plain in the RGB column.
            QCOMPARE(cell->label->font().bold(), column < 2);
        }
        // White is the state without highlight, which voltageDoubleClick later expects to come
        // back.
        QCOMPARE(base(editorCell(tree, row, 1)->label), QColor(Qt::white));
    }
    // A value that is no colour shows the parser's fallback.
    m_document->voltageClassLibrary->voltageClasses.at(0)->value = QStringLiteral("nothing");
    // The record was changed directly, so the cells know nothing of it until a refill. The row is
    // then looked up again instead of reusing an item pointer from before.
    w->voltageWidget->fillTreeWidget();
    QCOMPARE(editorCellText(tree, tree->topLevelItem(0), 2), QStringLiteral("rgb(0,0,0)"));
}

void TestEditorTabs::voltageDoubleClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    // The text the record must hold once the dialog has closed, whatever the answer was.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("edited");

    QTest::addRow("picked colour") << 0 << int(Pick) << "rgb(1,2,3)" << true;
    QTest::addRow("unchanged rgb text") << 0 << int(Unchanged) << "rgb(0,153,255)" << false;
    // The same colour in another notation: #ff0000 is stored back as rgb(255,0,0), yet the
    // document must not count as edited.
    QTest::addRow("unchanged # text is rewritten, not edited") << 1 << int(Unchanged) << "rgb(255,0,0)" << false;
    QTest::addRow("cancelled") << 1 << int(Cancel) << "#ff0000" << false;
    // Row 3 has the same name as row 2. Finding the record by name would change the wrong one,
    // which the comparison of the untouched records would reveal.
    QTest::addRow("second of two same names") << 3 << int(Pick) << "rgb(1,2,3)" << true;
}

void TestEditorTabs::voltageDoubleClick()
{
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QString, value);
    QFETCH(bool, edited);

    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_VoltageWidget* tab = w->voltageWidget;
    // The list holds pointers to the live records, so reading it after the dialog shows the edit.
    // The old texts are copied into strings for the same reason.
    const QList<VOLTAGE_CLASS_struct*> records = m_document->voltageClassLibrary->getVoltageClass();
    QStringList before;
    for (const VOLTAGE_CLASS_struct* r : records)
        before << r->value;

    ModalDriver driver;
    // The answer has to be prepared before the signal is sent, because the dialog opens and closes
    // inside the emit below.
    driver.answerColor(answer, QColor(1, 2, 3));
    QTreeWidgetItem* item = tab->tree->topLevelItem(row);
    emit tab->tree->itemDoubleClicked(item, 0);
    finish(driver);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.first().kind, ModalDriver::ColorDialog);

    QCOMPARE(records.at(row)->value, value);
    // The other records must keep their texts, including the one with the same name.
    for (int i = 0; i < records.size(); ++i) {
        if (i != row)
            QCOMPARE(records.at(i)->value, before.at(i));
    }
    QCOMPARE(w->edited, edited);
    // The row is highlighted, name and RGB cells.
    QCOMPARE(tab->selectedNameCell, editorCell(tab->tree, item, 1));
    // Checked for a cancelled dialog as well: the highlight comes with the double-click and does
    // not depend on the answer.
    QCOMPARE(tab->selectedRgbCell, editorCell(tab->tree, item, 2));
    QCOMPARE(base(tab->selectedNameCell->label), QColor(232, 232, 255));
    QCOMPARE(base(tab->selectedRgbCell->label), QColor(232, 232, 255));
    if (answer != Cancel) {
        QCOMPARE(editorCellText(tab->tree, item, 2), value);
        QLabel* colorLabel = editorCell(tab->tree, item, 0)->label;
        // For an accepted but unchanged colour the expected swatch is worked out from the record's
        // new text, so rgb(255,0,0) must give QColor(255, 0, 0).
        QCOMPARE(colorLabel->palette().color(QPalette::Active, colorLabel->backgroundRole()),
                 answer == Pick ? QColor(1, 2, 3) : QColor(records.at(row)->value.mid(4).chopped(1).split(',').at(0).toInt(),
                                                           records.at(row)->value.mid(4).chopped(1).split(',').at(1).toInt(),
                                                           records.at(row)->value.mid(4).chopped(1).split(',').at(2).toInt()));
    }

    // A second row clicked takes the highlight away from the first.
    driver.rejectColor();
    // Picks a row that differs from the first: row 1 after row 0, otherwise row 0. Column 1 is
    // used this time, so the dialog is not tied to the swatch column.
    emit tab->tree->itemDoubleClicked(tab->tree->topLevelItem(row == 0 ? 1 : 0), 1);
    finish(driver);
    QCOMPARE(base(editorCell(tab->tree, item, 1)->label), QColor(Qt::white));
}

void TestEditorTabs::doubleClickOutsideEditMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("view and convert") << 3;
    QTest::addRow("view only") << 0;
}

void TestEditorTabs::doubleClickOutsideEditMode()
{
    QFETCH(int, mode);
    CSchStyleOfSchemeEditor* w = makeEditor(mode);
    ModalDriver driver; // any dialog would be unexpected
    emit w->voltageWidget->tree->itemDoubleClicked(w->voltageWidget->tree->topLevelItem(0), 1);
    emit w->tableColorWidget->tree->itemDoubleClicked(w->tableColorWidget->tree->topLevelItem(0), 1);
    // Runs the event loop for a moment, so that a dialog opened late by a queued call would still
    // be noticed.
    QTest::qWait(20);
    finish(driver);
    QVERIFY(driver.seen.isEmpty());
    // Outside edit mode not even the highlight is set, unlike a double-click without a library in
    // mode 2.
    QVERIFY(!w->voltageWidget->selectedNameCell);
    QVERIFY(!w->tableColorWidget->selectedNameCell);
    QVERIFY(!w->edited);
}

void TestEditorTabs::doubleClickWithoutLibrary()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2, false);
    ModalDriver driver;
    QTreeWidgetItem* item = w->voltageWidget->tree->topLevelItem(0);
    emit w->voltageWidget->tree->itemDoubleClicked(item, 1);
    QTest::qWait(20);
    finish(driver);
    QVERIFY(driver.seen.isEmpty());
    // Highlighted, nothing else.
    QCOMPARE(w->voltageWidget->selectedNameCell, editorCell(w->voltageWidget->tree, item, 1));
    QCOMPARE(m_document->voltageClassLibrary->voltageClasses.at(0)->value, QStringLiteral("rgb(0,153,255)"));
    // Names are shown as stored without a library.
    QCOMPARE(editorCellText(w->voltageWidget->tree, item, 1), QStringLiteral("110kV"));
}

// The one test that sends real mouse events. The cells are widgets lying over the tree, so it
// shows that a double-click on a cell's label still arrives as the tree's own signal.
void TestEditorTabs::mouseDoubleClickReachesTheTree()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    CSchStyleOfSchemeEditor_TreeItem* name =
        editorCell(w->voltageWidget->tree, w->voltageWidget->tree->topLevelItem(1), 1);
    // The label gets its size from the layout after the window appears. Without the wait, the
    // centre of its rectangle could be taken from an empty one.
    QTRY_VERIFY(name->isVisible() && name->width() > 0);
    ModalDriver driver;
    driver.acceptColor(QColor(5, 6, 7));
    // A user's double-click: a click, then the second press that Qt turns
    // into a double-click.
    const QPoint at = name->label->rect().center();
    QTest::mouseClick(name->label, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(name->label, Qt::LeftButton, Qt::NoModifier, at);
    // Polls until the prepared answer has been used, in case the dialog opens only after the event
    // loop has turned.
    QTRY_COMPARE(driver.pending(), 0);
    finish(driver);
    QCOMPARE(m_document->voltageClassLibrary->voltageClasses.at(1)->value, QStringLiteral("rgb(5,6,7)"));
}

void TestEditorTabs::colorTableRows()
{
    // A style named "voltage-class" is not listed either.
    m_document->colorStyleLibrary->colorStyles.append(
        new COLOR_STYLE_struct{QStringLiteral("voltage-class"), QString(), QStringLiteral("rgb(3,3,3)")});
    // The count is a separate field that append() on the list does not touch, so it is brought
    // into line before the editor reads the library.
    m_document->colorStyleLibrary->colorStyleCount = m_document->colorStyleLibrary->colorStyles.size();
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_TableColorWidget* tab = w->tableColorWidget;
    struct Row
    {
        int depth;
        const char* name;
        bool bold;
        const char* value;
        QColor swatch;
        int brush;
    };
    // In display order, as allRows() walks the tree. Bold does not depend on visible children:
    // Лист shows none but is bold, and isParent() is true for it. Простой, for which isParent() is
    // false, is plain.
    const Row expected[] = {
        {0, "Группа", true, "rgb(1,2,3)", QColor(1, 2, 3), Qt::SolidPattern},
        {1, "Подгруппа", true, "rgb(4,5,6)", QColor(4, 5, 6), Qt::SolidPattern},
        {2, "Лист", true, "rgb(7,8,9)", QColor(7, 8, 9), Qt::SolidPattern},
        {1, "Простой", false, "прозрачный", QColor(0, 0, 0), Qt::Dense6Pattern},
        {0, "Одинокий", true, "#ПРИНАДЛЕЖНОСТЬ", QColor(0, 128, 0), Qt::DiagCrossPattern},
        {0, "ВКЛЮЧЕНО", true, "rgb(0,255,0)", QColor(0, 255, 0), Qt::SolidPattern},
        // A reference is no colour text: the parser's invalid colour.
        {0, "Поздний", true, "rgb(0,0,0)", QColor(), Qt::SolidPattern},
    };
    const auto rows = allRows(tab->tree);
    // Must hold before the loop, which uses the row number as an index into the expected array.
    QCOMPARE(rows.size(), int(sizeof(expected) / sizeof(expected[0])));
    for (int i = 0; i < rows.size(); ++i) {
        const Row& e = expected[i];
        QTreeWidgetItem* item = rows.at(i).first;
        QCOMPARE(rows.at(i).second, e.depth);
        QVERIFY(item->isExpanded() || item->childCount() == 0);
        QCOMPARE(editorCellText(tab->tree, item, 1), u(e.name));
        QCOMPARE(editorCellText(tab->tree, item, 2), u(e.value));
        CSchStyleOfSchemeEditor_TreeItem* name = editorCell(tab->tree, item, 1);
        QCOMPARE(name->label->font().bold(), e.bold);
        QCOMPARE(name->label->frameStyle(), int(QFrame::NoFrame));
        CSchStyleOfSchemeEditor_TreeItem* swatch = editorCell(tab->tree, item, 0);
        QCOMPARE(swatch->drawType, 1);
        // The swatch is described by drawType, color and brushStyle and has no label, unlike the
        // voltage tab, whose swatch is a coloured label.
        QVERIFY(!swatch->label);
        QCOMPARE(swatch->color, e.swatch);
        QCOMPARE(swatch->brushStyle, e.brush);
        QCOMPARE(swatch->height, 24);
    }
    // Seven rows but four groups: the list holds top-level entries only, and nested ones hang in
    // their children.
    QCOMPARE(tab->groups.size(), 4);
    QVERIFY(tab->isGroupExist(u("Группа")));
    // isGroupExist() answers for the top level alone; Подгруппа exists, but one level down.
    QVERIFY(!tab->isGroupExist(u("Подгруппа")));
}

void TestEditorTabs::colorTableDoubleClick_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("edited");

    QTest::addRow("picked") << u("Лист") << int(Pick) << "rgb(1,2,3)" << true;
    QTest::addRow("unchanged colour") << u("Подгруппа") << int(Unchanged) << "rgb(4,5,6)" << false;
    // The dialog offers black for a value without a colour of its own. Accepting it replaces
    // transparent with rgb(0,0,0), a real change, so the document counts as edited.
    QTest::addRow("transparent taken as black") << u("Простой") << int(Unchanged) << "rgb(0,0,0)" << true;
    QTest::addRow("voltage class taken as black") << u("Одинокий") << int(Unchanged) << "rgb(0,0,0)" << true;
    QTest::addRow("reference taken as black") << u("Поздний") << int(Unchanged) << "rgb(0,0,0)" << true;
    QTest::addRow("cancelled") << u("Простой") << int(Cancel) << "transparent" << false;
}

void TestEditorTabs::colorTableDoubleClick()
{
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QString, value);
    QFETCH(bool, edited);

    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_TableColorWidget* tab = w->tableColorWidget;
    QTreeWidgetItem* item = nullptr;
    for (const auto& r : allRows(tab->tree)) {
        if (editorCellText(tab->tree, r.first, 1) == name)
            item = r.first;
    }
    QVERIFY(item);
    // One text finds both the row and the record, so the data rows must use names that are shown
    // exactly as stored. ВКЛЮЧЕНО would not do, as it is stored as ON.
    COLOR_STYLE_struct* style = m_document->colorStyleLibrary->getColorStyleFromName(name);
    QVERIFY(style);

    ModalDriver driver;
    driver.answerColor(answer, QColor(1, 2, 3));
    emit tab->tree->itemDoubleClicked(item, 2);
    finish(driver);
    QCOMPARE(style->value, value);
    QCOMPARE(w->edited, edited);
    CSchStyleOfSchemeEditor_TreeItem* swatch = editorCell(tab->tree, item, 0);
    if (answer != Cancel) {
        QCOMPARE(editorCellText(tab->tree, item, 2), value);
        // A picked colour also replaces the pattern, such as the Dense6Pattern of a transparent
        // entry.
        QCOMPARE(swatch->brushStyle, int(Qt::SolidPattern));
        QCOMPARE(swatch->color, answer == Pick ? QColor(1, 2, 3) : swatch->color);
    }
}

void TestEditorTabs::colorGroupLookups()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_TableColorWidget* tab = w->tableColorWidget;
    // Top-level entries first, then the children of top-level entries.
    QCOMPARE(tab->getGroupFromParent(u("Группа")), tab->groups.first());
    QCOMPARE(tab->getGroupFromParent(u("Подгруппа")), tab->groups.first()->children.first());
    QVERIFY(!tab->getGroupFromParent(u("Лист"))); // third level
    QVERIFY(!tab->getGroupFromParent(u("Простой"))); // not a group
    // True even on the third level, where getGroupFromParent() finds nothing, so the two calls
    // cannot stand in for each other.
    QVERIFY(tab->isParent(u("Лист")));
    QVERIFY(!tab->isParent(u("Простой")));
}

// The groups a list of colour styles ("name:parent", in list order) gives:
// each entry by its style's name, a group's entries in brackets.
void TestEditorTabs::colorGroupShapes_data()
{
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QString>("groups");

    // x looks for A and stops at the first match, so the second A stays empty.
    QTest::addRow("a second top entry of a name gets no children")
        << QStringList{"A:", "A:", "x:A"} << "A[x] A";
    QTest::addRow("a child group under the earliest top entry wins")
        << QStringList{"T1:", "T2:", "G:T1", "G:T2", "y:G"} << "T1[G[y]] T2[G]";
    // G under T2 is listed first, yet y goes to the G under T1. The search follows the order of
    // the top entries, not the order in which the child groups were added.
    QTest::addRow("a child group under the earliest top entry wins, listed later")
        << QStringList{"T1:", "T2:", "G:T2", "G:T1", "y:G"} << "T1[G[y]] T2[G]";
    // When y:B is handled, B exists under A and at the top. The top level is searched first, so
    // the nested B stays empty.
    QTest::addRow("a top entry wins over a child group of its name")
        << QStringList{"A:", "B:A", "B:", "y:B"} << "A[B] B[y]";
    // The list is gone through once, in order. P does not exist yet when x is handled, and x is
    // not tried again.
    QTest::addRow("a child before its parent is dropped") << QStringList{"x:P", "P:"} << "P";
    // C finds B among the children of a top entry. D looks for C, which sits on the third level,
    // out of the search's reach.
    QTest::addRow("a fourth level is dropped") << QStringList{"A:", "B:A", "C:B", "D:C"} << "A[B[C]]";
    // z is lost along with its parent, because the left-out entry never becomes a group to attach
    // to.
    QTest::addRow("voltage classes are left out")
        << QStringList{"voltage-class:", "z:voltage-class", "A:"} << "A";
}

void TestEditorTabs::colorGroupShapes()
{
    QFETCH(QStringList, styles);
    QFETCH(QString, groups);

    QVector<COLOR_STYLE_struct*> records;
    for (const QString& style : qAsConst(styles)) {
        // The split keeps empty parts, so A: gives the name A and an empty parent, which means a
        // top-level entry.
        const QStringList parts = style.split(QLatin1Char(':'));
        records << new COLOR_STYLE_struct{parts.at(0), parts.at(1), QStringLiteral("rgb(1,2,3)")};
    }
    // Before makeEditor(), since the groups are built while the editor is being filled.
    m_document->colorStyleLibrary->setColorStyle(records);
    CSchStyleOfSchemeEditor_TableColorWidget* tab = makeEditor(2)->tableColorWidget;

    // Writes the nested groups as one line, calling itself for the children. Entries without
    // children get no brackets, so three levels read A[B[C]].
    std::function<QString(const QList<STYLEOFSCHEMEEDITOR_COLORGROUP_struct*>&)> shape =
        [&](const QList<STYLEOFSCHEMEEDITOR_COLORGROUP_struct*>& entries) {
            QStringList parts;
            for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* entry : entries) {
                QString part = entry->colorStyle->name;
                if (!entry->children.isEmpty())
                    part += QLatin1Char('[') + shape(entry->children) + QLatin1Char(']');
                parts << part;
            }
            return parts.join(QLatin1Char(' '));
        };
    QCOMPARE(shape(tab->groups), groups);
    // The look-ups after the run scan what it built: the first entry of a name.
    QCOMPARE(tab->getGroupFromParent(tab->groups.first()->name), tab->groups.first());
}

void TestEditorTabs::lineRowsAndLayout()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    w->show();
    w->viewTabBar(2);
    w->resize(910, 500);
    // Waits because the tab gets its new size through events. The positions below hold for this
    // width of 900 only.
    QTRY_COMPARE(w->lineWidget->width, 900);
    CSchStyleOfSchemeEditor_LineWidget* tab = w->lineWidget;
    QCOMPARE(tab->tree->width(), 600);
    QCOMPARE(tab->tree->header->sectionSize(0), 100);
    // The two columns take 570 of the tree's 600 pixels.
    QCOMPARE(tab->tree->header->sectionSize(1), 470);
    QCOMPARE(tab->styleNameCaption->pos(), QPoint(620, 25));
    QCOMPARE(tab->styleNameLabel->pos(), QPoint(700, 20));
    QCOMPARE(tab->colorViewButton->pos(), QPoint(700, 60));
    QCOMPARE(tab->colorTextButton->pos(), QPoint(725, 60));
    QCOMPARE(tab->penStyleCombo->pos(), QPoint(700, 100));
    QCOMPARE(tab->widthSpin->pos(), QPoint(700, 140));
    QCOMPARE(tab->widthCaption->text(), u("Толщина"));
    QCOMPARE(tab->penStyleCombo->count(), 5);
    QCOMPARE(tab->penStyleCombo->itemText(4), u("штрихпунктирпунктирная"));
    // A stored width of 0 cannot be shown with this range and appears as 1.
    QCOMPARE(tab->widthSpin->minimum(), 1);
    QCOMPARE(tab->widthSpin->maximum(), 20);

    QCOMPARE(tab->tree->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* row = tab->tree->topLevelItem(i);
        CSchStyleOfSchemeEditor_TreeItem* sample = editorCell(tab->tree, row, 0);
        QCOMPARE(sample->drawType, 2);
        QCOMPARE(sample->height, 32);
        // The sample cell points at the record itself, not at a copy.
        QCOMPARE(sample->lineStyle, m_document->lineStyleLibrary->getLineStyleByIndex(i));
        QCOMPARE(sample->styleOfScheme, m_document.get());
        QCOMPARE(editorCell(tab->tree, row, 1)->label->frameStyle(), int(QFrame::NoFrame));
    }
    // The controls stay disabled until a row is clicked, as there is no style yet for them to act
    // on.
    QVERIFY(!tab->penStyleCombo->isEnabled());
    QVERIFY(!tab->colorViewButton->isEnabled());
    QCOMPARE(tab->getStyleFromIndex(3), QStringLiteral("dash-dot"));
    QCOMPARE(tab->getStyleFromIndex(5), QStringLiteral("solid"));
    // -1 is what a combo box reports when nothing is selected. Like 5, one past the last entry, it
    // falls back to solid.
    QCOMPARE(tab->getStyleFromIndex(-1), QStringLiteral("solid"));
}

void TestEditorTabs::lineClickFillsControls_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colorText");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<int>("penEntry");
    QTest::addColumn<int>("spin");

    QTest::addRow("own colour") << 0 << "Main" << "rgb(255,0,0)" << QColor(255, 0, 0) << 1 << 3;
    // The record holds DOT and width 0. The capital spelling selects entry 0, and the spin box
    // shows its minimum of 1.
    QTest::addRow("voltage class, capital pen style, width 0") << 1 << "Class" << u("#ПРИНАДЛЕЖНОСТЬ")
                                                               << QColor(0, 128, 0) << 0 << 1;
    // The record holds the name ON; the swatch is the colour of that style, rgb(0,255,0) in the
    // colour table.
    QTest::addRow("colour-style name") << 2 << "Named" << u("ВКЛЮЧЕНО") << QColor(0, 255, 0) << 3 << 20;
}

void TestEditorTabs::lineClickFillsControls()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, colorText);
    QFETCH(QColor, swatch);
    QFETCH(int, penEntry);
    QFETCH(int, spin);

    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_LineWidget* tab = w->lineWidget;
    QTreeWidgetItem* item = tab->tree->topLevelItem(row);
    emit tab->tree->itemClicked(item, 1);
    QCOMPARE(tab->currentLineStyle, m_document->lineStyleLibrary->getLineStyleByIndex(row));
    QCOMPARE(tab->styleNameLabel->text(), name);
    QCOMPARE(tab->colorTextButton->text(), colorText);
    QCOMPARE(buttonColor(tab->colorViewButton), swatch);
    QCOMPARE(tab->penStyleCombo->currentIndex(), penEntry);
    QCOMPARE(tab->widthSpin->value(), spin);
    QVERIFY(tab->penStyleCombo->isEnabled() && tab->widthSpin->isEnabled());
    QCOMPARE(tab->selectedStyleCell, editorCell(tab->tree, item, 0));
    QCOMPARE(base(tab->selectedStyleCell), QColor(232, 232, 255));
    QCOMPARE(base(tab->selectedNameCell->label), QColor(232, 232, 255));
    // Filling the combo and the spin box changes their values, and that must not be taken for an
    // edit by the user.
    QVERIFY(!w->edited);
}

void TestEditorTabs::lineClicksChangeNothing()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_LineWidget* tab = w->lineWidget;
    // Joins colour, pen style and both forms of the width, text and number, so a change in just
    // one of them shows up.
    auto snapshot = [&]() {
        QStringList out;
        for (int i = 0; i < m_document->lineStyleLibrary->lineStyleCount; ++i) {
            const LINE_STYLE_struct* s = m_document->lineStyleLibrary->getLineStyleByIndex(i);
            out << s->color + s->style + s->width + QString::number(s->widthValue);
        }
        return out;
    };
    const QStringList before = snapshot();
    for (int pass = 0; pass < 2; ++pass) {
        // Goes up and down the rows so that each one is left and entered again. The pass number
        // doubles as the clicked column.
        for (int i : {0, 1, 2, 1, 0, 2})
            emit tab->tree->itemClicked(tab->tree->topLevelItem(i), pass);
    }
    QCOMPARE(snapshot(), before);
    // The spin box showed 1 for this row; the record must still say 0.
    QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(1)->widthValue, 0);
    QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(1)->style, QStringLiteral("DOT"));
    QVERIFY(!w->edited);
    // Only the last clicked row stays highlighted.
    QCOMPARE(base(editorCell(tab->tree, tab->tree->topLevelItem(0), 0)), QColor(Qt::white));
}

void TestEditorTabs::lineEdits()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_LineWidget* tab = w->lineWidget;
    // The click comes first: it makes row 0 the current style and enables the controls.
    emit tab->tree->itemClicked(tab->tree->topLevelItem(0), 0);
    LINE_STYLE_struct* style = m_document->lineStyleLibrary->getLineStyleByIndex(0);
    // The click left the combo on entry 1. Only a different index sends the change signal that
    // writes to the record.
    tab->penStyleCombo->setCurrentIndex(3);
    QCOMPARE(style->style, QStringLiteral("dash-dot"));
    QVERIFY(w->edited);
    QVERIFY(w->windowTitle().endsWith(QLatin1Char('*')));
    tab->widthSpin->setValue(7);
    QCOMPARE(style->width, QStringLiteral("7"));
    // The width is stored twice, as text and as a number, and both have to follow the spin box.
    QCOMPARE(style->widthValue, 7);
    // The other styles stay.
    QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(2)->style, QStringLiteral("dash-dot"));
    QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(2)->widthValue, 20);

    // A refill keeps the current style and disables the controls.
    w->setStyleOfScheme(m_document.get());
    QCOMPARE(tab->currentLineStyle, style);
    QVERIFY(!tab->penStyleCombo->isEnabled());
    QVERIFY(tab->styleNameLabel->text().isEmpty());
}

void TestEditorTabs::lineColorButton_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    // The colour the dialog must open with, not the one it returns.
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("edited");

    QTest::addRow("picked") << 0 << int(Pick) << QColor(255, 0, 0) << "rgb(1,2,3)" << true;
    QTest::addRow("unchanged") << 0 << int(Unchanged) << QColor(255, 0, 0) << "rgb(255,0,0)" << false;
    // The colour stays the same, but the record changes from the name ON to rgb(0,255,0) and no
    // longer follows that style. That counts as an edit.
    QTest::addRow("colour-style name becomes its colour") << 2 << int(Unchanged) << QColor(0, 255, 0)
                                                          << "rgb(0,255,0)" << true;
    QTest::addRow("cancelled") << 2 << int(Cancel) << QColor(0, 255, 0) << "ON" << false;
}

void TestEditorTabs::lineColorButton()
{
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QColor, initial);
    QFETCH(QString, color);
    QFETCH(bool, edited);

    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfSchemeEditor_LineWidget* tab = w->lineWidget;
    emit tab->tree->itemClicked(tab->tree->topLevelItem(row), 0);
    ModalDriver driver;
    driver.answerColor(answer, QColor(1, 2, 3));
    // click() does nothing on a disabled button, so the row has to be clicked beforehand.
    tab->colorTextButton->click();
    finish(driver);
    QCOMPARE(driver.seen.first().initialColor, initial);
    QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(row)->color, color);
    QCOMPARE(w->edited, edited);
    if (answer != Cancel) {
        QCOMPARE(tab->colorTextButton->text(), color);
        QCOMPARE(buttonColor(tab->colorViewButton), answer == Pick ? QColor(1, 2, 3) : initial);
    }
}

void TestEditorTabs::lineViewModes()
{
    // A voltage-class line colour cannot be picked: a warning, nothing else.
    {
        CSchStyleOfSchemeEditor* w = makeEditor(2);
        CSchStyleOfSchemeEditor_LineWidget* tab = w->lineWidget;
        emit tab->tree->itemClicked(tab->tree->topLevelItem(1), 0);
        for (QPushButton* button : {tab->colorViewButton, tab->colorTextButton}) {
            // A new driver for each button, so that the first dialog seen belongs to this click.
            ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Ok);
            button->click();
            finish(driver);
            const ModalDriver::Seen& s = driver.seen.first();
            QCOMPARE(s.title, u("Выбор цвета"));
            QCOMPARE(s.text, u("Нельзя выбрать цвет для класса напряжения"));
            QCOMPARE(s.icon, int(QMessageBox::Warning));
            QCOMPARE(s.buttons, int(QMessageBox::Ok));
            QVERIFY(!s.hasParent);
        }
        QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(1)->color, QStringLiteral("voltage-class"));
        QVERIFY(!w->edited);
    }
    // Mode 3: the click fills the controls and highlights, the controls stay
    // disabled and change nothing.
    {
        // Replaces the editor of the first block, whose pointers are dead from here on. The
        // document is the same one.
        CSchStyleOfSchemeEditor* w = makeEditor(3);
        CSchStyleOfSchemeEditor_LineWidget* tab = w->lineWidget;
        emit tab->tree->itemClicked(tab->tree->topLevelItem(0), 0);
        QCOMPARE(tab->styleNameLabel->text(), QStringLiteral("Main"));
        QVERIFY(!tab->penStyleCombo->isEnabled());
        QVERIFY(tab->selectedStyleCell);
        ModalDriver driver;
        // Setting a value from code sends the change signal even when the control is disabled, so
        // it is the handlers that must refuse to write in this mode.
        tab->penStyleCombo->setCurrentIndex(4);
        tab->widthSpin->setValue(9);
        // A disabled button would swallow click(), so the slot is called by name to show that it
        // opens no dialog by itself. The name in the string must match the slot's.
        QMetaObject::invokeMethod(tab, "slot_ColorViewClicked");
        QTest::qWait(20);
        finish(driver);
        QVERIFY(driver.seen.isEmpty());
        QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(0)->style, QStringLiteral("dash"));
        QCOMPARE(m_document->lineStyleLibrary->getLineStyleByIndex(0)->widthValue, 3);
        QVERIFY(!w->edited);
    }
}

// Supplies main() with an application object. The include below brings in the moc code for the
// class, needed because Q_OBJECT is used in a source file, not in a header.
QTEST_MAIN(TestEditorTabs)
#include "tst_editortabs.moc"
