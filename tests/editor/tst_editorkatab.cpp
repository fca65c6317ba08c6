// The switching-apparatus tab: rows, controls, enable rules and edits.

#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tableka_widget.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "cschtableka_library.h"
#include "editortestutil.h"
#include "modaldriver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Turns a UTF-8 literal into a QString, for comparing the Cyrillic texts of the tab.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Reads the colour from the palette's Active group under the button's own background role. The
// result is the same for an enabled and a disabled button, which colorEntries needs, as it checks
// the colour of both.
QColor buttonColor(const QPushButton* b)
{
    return b->palette().color(QPalette::Active, b->backgroundRole());
}

} // namespace

// Drives the tab through a real editor and checks the document's records behind it. A test usually
// builds the editor with makeTab, picks a record with click, changes a control and then reads the
// record's fields, the controls and the editor's `edited` flag. In the fixture, row 0 is Breaker
// with both states, row 1 is Disconnector with an OFF record alone, and row 2 is on_Lower with
// neither.
class TestEditorKATab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void layout_data();
    void layout();
    void rows();
    void lastRecordOfANameWins();
    void clickFillsControls_data();
    void clickFillsControls();
    void emptyCell();
    void maskFormRules_data();
    void maskFormRules();
    void contactForms_data();
    void contactForms();
    void numbers_data();
    void numbers();
    void colorEntries_data();
    void colorEntries();
    void colorButtons_data();
    void colorButtons();
    void voltageClassFrameButtonWarns();
    void viewModesOnlyShow();
    void previewFollowsEdits();
    void recordsOutOfRange();
    void mouseClicksReachTheTree();

private:
    // Made once and used by all tests; makeTab takes the editor's library from it.
    std::unique_ptr<EditorTestEnvironment> m_env;
    // Declared before the editor, which is given a plain pointer to it: members are destroyed in
    // reverse order, so the editor goes first.
    std::unique_ptr<CSchStyleOfScheme> m_document;
    std::unique_ptr<CSchStyleOfSchemeEditor> m_editor;

    CSchStyleOfSchemeEditor_TableKA_Widget* makeTab(int mode);
    Style_TableKA_struct* record(const QString& name) const;
    // Clicks the ON (0) or OFF (1) cell of a row, or its name (2).
    void click(int row, int column);
    static void finish(ModalDriver& driver);
};

void TestEditorKATab::initTestCase()
{
    m_env.reset(new EditorTestEnvironment);
}

// QtTest runs this before each test and each data row, so edits made in one row do not reach the
// next. A failed check here keeps the test itself from running with a null document.
void TestEditorKATab::init()
{
    m_document = EditorTestEnvironment::loadVarno(QStringLiteral("editor-round-trip.vstyle"));
    QVERIFY(m_document);
}

// Runs after a failed test too. The editor goes before the document it points to.
void TestEditorKATab::cleanup()
{
    m_editor.reset();
    m_document.reset();
}

// Builds a new editor over the current document, replacing an earlier one. The rows are made from
// the records as they stand at that moment, so a test that adds or alters records for the rows to
// pick up does so before this call. The returned tab is valid until the next makeTab or cleanup.
CSchStyleOfSchemeEditor_TableKA_Widget* TestEditorKATab::makeTab(int mode)
{
    m_editor.reset(new CSchStyleOfSchemeEditor(nullptr, mode));
    m_editor->library = m_env->library();
    m_editor->setStyleOfScheme(m_document.get());
    return m_editor->tableKA_Widget;
}

// Finds a record by its full name, state prefix included. The first match is returned, whereas the
// tab takes the last record of a name. An unknown name gives null, and the tests use the result
// unchecked, so ask for names the fixture has.
Style_TableKA_struct* TestEditorKATab::record(const QString& name) const
{
    for (Style_TableKA_struct* r : m_document->tableKA_Library->styles) {
        if (r->name == name)
            return r;
    }
    return nullptr;
}

// Emits the tree's own signal, so the window need not be shown and no mouse position matters.
// Needs makeTab first. The path from a real mouse press is covered by mouseClicksReachTheTree.
void TestEditorKATab::click(int row, int column)
{
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = m_editor->tableKA_Widget;
    emit tab->tree->itemClicked(tab->tree->topLevelItem(row), column);
}

// Checks that the driver met no trouble and that the answers queued for it were used up. A failing
// check marks the test as failed but returns from this helper alone, so the calling test runs on.
void TestEditorKATab::finish(ModalDriver& driver)
{
    QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join(QLatin1Char('\n'))));
    QCOMPARE(driver.pending(), 0);
}

// Looks at an editor that never received a document, which is why it is built here and not by
// makeTab: that would fill the rows and pointers checked below.
void TestEditorKATab::construction()
{
    CSchStyleOfSchemeEditor editor(nullptr, 2);
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = editor.tableKA_Widget;
    QCOMPARE(tab->editor, &editor);
    QVERIFY(!tab->styleOfScheme && !tab->kaLibrary && !tab->currentStyle && !tab->selectedCell);
    QVERIFY(tab->kaList.isEmpty());
    QVERIFY(!tab->updating);
    // The editor is not shown here, so isVisible() would be false for every child.
    // isVisibleTo(tab) asks instead whether the widget would appear once the tab does.
    QVERIFY(!tab->previewItem->isVisibleTo(tab));
    QVERIFY(!tab->maskFormCombo->isEnabled());
    QVERIFY(!tab->contactColorCombo->isEnabled());
    QVERIFY(tab->styleNameLabel->isEnabled());
    QCOMPARE(tab->maskFormCombo->currentIndex(), 0);
    QCOMPARE(tab->maskFillCombo->currentIndex(), 0);
    QCOMPARE(tab->tree->treeType, 3);
    QVERIFY(tab->tree->cellFrames);
    QCOMPARE(tab->previewItem->height, 48);
    QCOMPARE(tab->previewItem->ownerWidget, tab);

    const QStringList masks{u("квадрат"), u("прямоугольник"), u("ромб"), u("круг"), u("треугольник"),
                            u("разъед.(палочки)"), u("разъед.(палочка)"), u("разъед.(круг-палочка)"),
                            u("разъед.(круг2)"), u("ВН"), u("сплошная")};
    QCOMPARE(tab->maskFormCombo->count(), masks.size());
    for (int i = 0; i < masks.size(); ++i) {
        QCOMPARE(tab->maskFormCombo->itemText(i), masks.at(i));
        // Each entry's form maps to the code the table gives it.
        const int codes[] = {1, 2, 3, 4, 5, 8, 9, 10, 13, 16, 17};
        // Entry numbers and mask codes run apart: entry 3 has code 4, but entry 5 has code 8 and
        // entry 9 has code 16. The test goes from entry to form name to code, so a shift in either
        // step shows up.
        QCOMPARE(CSchTableKA_Library::getMaskValue(tab->getMaskFormFromIndex(i)), codes[i]);
    }
    // The valid entries are 0 to 10. One past the end, and the -1 a combo box uses for no
    // selection, both fall back to the form of entry 0.
    QCOMPARE(tab->getMaskFormFromIndex(11), QStringLiteral("square"));
    QCOMPARE(tab->getMaskFormFromIndex(-1), QStringLiteral("square"));
    const QStringList contacts{u("нет"), u("поперечный"), u("продольный"), u("диаг.(30 град.)"), u("стрелка-вверх"),
                               u("стрелка-вниз")};
    QCOMPARE(tab->contactFormCombo->count(), contacts.size());
    for (int i = 0; i < contacts.size(); ++i) {
        QCOMPARE(tab->contactFormCombo->itemText(i), contacts.at(i));
        // Unlike the mask codes, the contact codes equal the entry numbers, 0 for "none" to 5 for
        // "arrow-down"; contactForms relies on this.
        QCOMPARE(CSchTableKA_Library::getCrossValue(tab->getContactFormFromIndex(i)), i);
    }
    QCOMPARE(tab->getContactFormFromIndex(6), QStringLiteral("none"));
    QCOMPARE(tab->maskFillCombo->count(), 3);
    QCOMPARE(tab->maskFillCombo->itemText(1), u("прозрачный"));
    QCOMPARE(tab->maskFrameCombo->itemText(0), u("КЛАСС_НАПР"));
    QCOMPARE(tab->contactColorCombo->itemText(1), u("выбор цвета"));
    QVERIFY(tab->maskFillCombo->isEditable());
    // The edit field is the combo box's own line edit, not a second widget, so text set through
    // one is seen through the other.
    QCOMPARE(tab->maskFillCombo->lineEdit(), tab->maskFillEdit);
    QCOMPARE(tab->maskFillEdit->maxLength(), 20);
    QVERIFY(tab->maskFillEdit->font().bold());
    QVERIFY(!tab->maskFillLabel->isVisibleTo(tab));
    QCOMPARE(tab->maskHeading->text(), u("   Маска :  "));
    QCOMPARE(tab->contactHeading->text(), u("   Контакт :  "));
    QVERIFY(tab->maskHeading->autoFillBackground());
    QVERIFY(!tab->maskFormCaption->autoFillBackground());
    QCOMPARE(tab->maskWidthCaption->text(), u("Ширина гран."));
    // These bounds decide how a record's number is shown: a contact width of 6 appears as 4, the
    // maximum. clickFillsControls and recordsOutOfRange depend on them.
    QCOMPARE(tab->maskSizeSpin->minimum(), 1);
    QCOMPARE(tab->maskWidthSpin->minimum(), 0);
    QCOMPARE(tab->contactWidthSpin->maximum(), 4);
    QCOMPARE(tab->contactHeightSpin->maximum(), 20);
    QCOMPARE(tab->maskFormCaption->font().pointSize(), 9);
    QVERIFY(tab->maskSizeSpin->font().bold());
    QVERIFY(tab->styleNameLabel->font().bold());
}

// The widgets do not exist yet when the rows are made, so a row names its widget by a string that
// layout() looks up.
void TestEditorKATab::layout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");

    // An invalid QSize tells layout() to check the position alone.
    QTest::addRow("preview") << "previewItem" << QPoint(290, 1) << QSize();
    QTest::addRow("name label") << "styleNameLabel" << QPoint(340, 15) << QSize(240, 24);
    QTest::addRow("mask heading") << "maskHeading" << QPoint(340, 57) << QSize(80, 20);
    QTest::addRow("form caption") << "maskFormCaption" << QPoint(310, 80) << QSize(80, 20);
    QTest::addRow("form combo") << "maskFormCombo" << QPoint(400, 80) << QSize(170, 20);
    QTest::addRow("fill button") << "maskFillButton" << QPoint(400, 140) << QSize(40, 20);
    QTest::addRow("fill combo") << "maskFillCombo" << QPoint(440, 140) << QSize(130, 20);
    QTest::addRow("frame width") << "maskWidthSpin" << QPoint(400, 200) << QSize(40, 20);
    QTest::addRow("diameter caption") << "maskDiameterCaption" << QPoint(470, 200) << QSize(60, 20);
    QTest::addRow("diameter") << "maskDiameterSpin" << QPoint(530, 200) << QSize(40, 20);
    QTest::addRow("contact heading") << "contactHeading" << QPoint(340, 237) << QSize(80, 20);
    QTest::addRow("contact colour combo") << "contactColorCombo" << QPoint(440, 290) << QSize(130, 20);
    QTest::addRow("contact width") << "contactWidthSpin" << QPoint(400, 320) << QSize(40, 20);
    QTest::addRow("length caption") << "contactHeightCaption" << QPoint(470, 320) << QSize(60, 20);
    QTest::addRow("length") << "contactHeightSpin" << QPoint(530, 320) << QSize(40, 20);
}

void TestEditorKATab::layout()
{
    QFETCH(QString, field);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);

    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    m_editor->show();
    m_editor->viewTabBar(3);
    // The size may settle only after queued events have run, so the width is waited for; the
    // checks after it then read the settled layout.
    QTRY_COMPARE(tab->width, 590);
    QCOMPARE(tab->height, 358);
    QCOMPARE(tab->tree->width(), 290);
    // The three columns take 50 + 50 + 160 = 260 of the tree's 290 pixels. The preview starts at x
    // 290, right where the tree ends.
    QCOMPARE(tab->tree->header->sectionSize(0), 50);
    QCOMPARE(tab->tree->header->sectionSize(1), 50);
    QCOMPARE(tab->tree->header->sectionSize(2), 160);

    const QMap<QString, QWidget*> fields{
        {"previewItem", tab->previewItem},
        {"styleNameLabel", tab->styleNameLabel},
        {"maskHeading", tab->maskHeading},
        {"maskFormCaption", tab->maskFormCaption},
        {"maskFormCombo", tab->maskFormCombo},
        {"maskFillButton", tab->maskFillButton},
        {"maskFillCombo", tab->maskFillCombo},
        {"maskWidthSpin", tab->maskWidthSpin},
        {"maskDiameterCaption", tab->maskDiameterCaption},
        {"maskDiameterSpin", tab->maskDiameterSpin},
        {"contactHeading", tab->contactHeading},
        {"contactColorCombo", tab->contactColorCombo},
        {"contactWidthSpin", tab->contactWidthSpin},
        {"contactHeightCaption", tab->contactHeightCaption},
        {"contactHeightSpin", tab->contactHeightSpin},
    };
    // A name missing from the map gives null, which the next line catches before the widget is
    // used.
    QWidget* w = fields.value(field);
    QVERIFY(w);
    QCOMPARE(w->pos(), pos);
    if (size.isValid())
        QCOMPARE(w->size(), size);

    // The grey group frames from x 300 to 579, both corners painted.
    const QImage image = tab->grab().toImage();
    // The samples at x 300 and 579 lie on the left and right edges and the one at y 349 on a
    // horizontal edge. The last sample, at x 580, is one pixel outside, so the frame must end
    // exactly at 579.
    const QColor grey(127, 127, 127);
    QCOMPARE(image.pixelColor(300, 100), grey);
    QCOMPARE(image.pixelColor(579, 100), grey);
    QCOMPARE(image.pixelColor(579, 300), grey);
    QCOMPARE(image.pixelColor(310, 349), grey);
    QVERIFY(image.pixelColor(580, 100) != grey);
}

// Checks how the document's records are gathered into rows: the On_ and Off_ records of one name
// share a row, so records 1 and 2 of the fixture both belong to row 0.
void TestEditorKATab::rows()
{
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    QCOMPARE(tab->kaLibrary, m_document->tableKA_Library);
    // What a row should hold: the name without its state prefix, the text shown for it, and the
    // positions of its two records in the library, with -1 for a missing one.
    struct Row
    {
        const char* name;
        const char* shown;
        int onIndex;
        int offIndex;
    };
    const Row expected[] = {
        {"Breaker", "ВЫКЛЮЧАТЕЛЬ", 1, 2},
        {"Disconnector", "РАЗЪЕДИНИТЕЛЬ", -1, 5},
        // Lower-case prefixes are no state prefixes; "Breaker_On_1" holds one.
        {"on_Lower", "on_Lower", -1, -1},
    };
    QCOMPARE(tab->kaList.size(), 3);
    QCOMPARE(tab->tree->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const STYLEOFSCHEMEEDITOR_KA_struct* row = tab->kaList.at(i);
        QCOMPARE(row->name, QString::fromLatin1(expected[i].name));
        QCOMPARE(row->onIndex, expected[i].onIndex);
        QCOMPARE(row->offIndex, expected[i].offIndex);
        // A missing record leaves the full name empty as well: row 0 has "On_Breaker", while row 1
        // has no ON name and "Off_Disconnector".
        QCOMPARE(row->onName, expected[i].onIndex < 0 ? QString() : "On_" + row->name);
        QCOMPARE(row->offName, expected[i].offIndex < 0 ? QString() : "Off_" + row->name);
        QTreeWidgetItem* item = tab->tree->topLevelItem(i);
        QCOMPARE(editorCellText(tab->tree, item, 2), u(expected[i].shown));
        QLabel* label = editorCell(tab->tree, item, 2)->label;
        QCOMPARE(label->font().pointSize(), 11);
        QVERIFY(label->font().bold());
        for (int column = 0; column < 2; ++column) {
            CSchStyleOfSchemeEditor_TreeItem* cell = editorCell(tab->tree, item, column);
            const int index = column == 0 ? row->onIndex : row->offIndex;
            // Compares pointers: the cell must refer to the document's own record, not to a copy,
            // so that it can draw later edits. The test for a negative index keeps at() from being
            // called with -1.
            QCOMPARE(cell->tableKA, index < 0 ? nullptr : m_document->tableKA_Library->styles.at(index));
            QCOMPARE(cell->styleOfScheme, m_document.get());
            QCOMPARE(cell->height, 48);
        }
    }
    QCOMPARE(tab->kaList.at(0)->index, 0);

    // Only the frame in an empty cell.
    CSchStyleOfSchemeEditor_TreeItem* empty = editorCell(tab->tree, tab->tree->topLevelItem(1), 0);
    // The window is not shown, so the cell gets its column's size by hand before it is drawn on
    // the image.
    empty->resize(50, 48);
    QImage image(50, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        empty->drawStateKA(&p);
    }
    // Counts pixels that are no longer white inside the frame. The loops cover x 1 to 48 and y 1
    // to 44 and so leave out the border, where the frame itself is drawn.
    int painted = 0;
    for (int y = 1; y < 45; ++y)
        for (int x = 1; x < 49; ++x)
            painted += image.pixelColor(x, y) != QColor(Qt::white);
    QCOMPARE(painted, 0);

    // A new document without file records gives no rows.
    CSchStyleOfScheme fresh;
    m_editor->setStyleOfScheme(&fresh);
    QVERIFY(tab->kaList.isEmpty());
    QCOMPARE(tab->tree->topLevelItemCount(), 0);
}

// Appends a second On_Breaker, so that two records claim the same cell, and expects the later one
// in it.
void TestEditorKATab::lastRecordOfANameWins()
{
    // A full copy, so the two records are equal in their fields and can be told apart by position
    // and address alone.
    auto* later = new Style_TableKA_struct(*record(QStringLiteral("On_Breaker")));
    m_document->tableKA_Library->styles.append(later);
    // The count is kept beside the list and does not follow an append by itself.
    m_document->tableKA_Library->styleCount = m_document->tableKA_Library->styles.size();
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    QCOMPARE(tab->kaList.at(0)->onIndex, m_document->tableKA_Library->styleCount - 1);
    QCOMPARE(editorCell(tab->tree, tab->tree->topLevelItem(0), 0)->tableKA, later);
}

// Each row gives the cell to click and what the controls must show for its record. Where a record
// holds something a control cannot show, the expected value is the one shown, not the one stored.
void TestEditorKATab::clickFillsControls_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maskEntry");
    QTest::addColumn<QString>("fillText");
    QTest::addColumn<QColor>("fillButton");
    QTest::addColumn<QString>("frameText");
    QTest::addColumn<QColor>("frameButton");
    QTest::addColumn<QList<int>>("spins"); // size, frame width, diameter, contact width, length
    QTest::addColumn<int>("contactEntry");
    QTest::addColumn<bool>("contactColorShown");
    QTest::addColumn<bool>("fillEnabled");
    QTest::addColumn<bool>("diameterEnabled");

    // The button colour expected wherever a part takes its colour from the voltage class instead
    // of having one of its own.
    const QColor purple(128, 0, 128);
    // Column 2 is the name. The expected values are those of the ON cell in the next row, as a
    // click on the name picks that record.
    QTest::addRow("name selects the ON record")
        << 0 << 2 << u("ВКЛ_ВЫКЛЮЧАТЕЛЬ") << 0 << "rgb(255,0,0)" << QColor(255, 0, 0) << u("#ПРИНАДЛЕЖНОСТЬ")
        << purple << QList<int>{6, 2, 2, 1, 4} << 0 << false << true << false;
    QTest::addRow("ON cell") << 0 << 0 << u("ВКЛ_ВЫКЛЮЧАТЕЛЬ") << 0 << "rgb(255,0,0)" << QColor(255, 0, 0)
                             << u("#ПРИНАДЛЕЖНОСТЬ") << purple << QList<int>{6, 2, 2, 1, 4} << 0 << false << true
                             << false;
    // The stored contact width is 6, but the spin box ends at 4, so 4 is expected in the list of
    // numbers.
    QTest::addRow("OFF cell, VN, voltage-class fill, wide contact")
        << 0 << 1 << u("ОТКЛ_ВЫКЛЮЧАТЕЛЬ") << 9 << u("#ПРИНАДЛЕЖНОСТЬ") << purple << "rgb(0,0,0)" << QColor(0, 0, 0)
        << QList<int>{7, 1, 2, 4, 5} << 1 << true << true << false;
    // The record's form is "cylinder", for which the combo box has no entry. It shows entry 0, the
    // square, yet the fill stays disabled as for a form without a body.
    QTest::addRow("form without an entry shows the first")
        << 1 << 1 << u("ОТКЛ_РАЗЪЕДИНИТЕЛЬ") << 0 << u("прозрачный") << QColor(0, 0, 0, 0) << "rgb(0,0,0)"
        << QColor(0, 0, 0) << QList<int>{8, 1, 2, 2, 8} << 3 << true << false << false;
}

void TestEditorKATab::clickFillsControls()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(int, maskEntry);
    QFETCH(QString, fillText);
    QFETCH(QColor, fillButton);
    QFETCH(QString, frameText);
    QFETCH(QColor, frameButton);
    QFETCH(QList<int>, spins);
    QFETCH(int, contactEntry);
    QFETCH(bool, contactColorShown);
    QFETCH(bool, fillEnabled);
    QFETCH(bool, diameterEnabled);

    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    // Records the click must leave as they are.
    const Style_TableKA_struct before = *m_document->tableKA_Library->styles.at(5);
    click(row, column);
    QVERIFY(tab->currentStyle);
    QCOMPARE(tab->styleNameLabel->text(), name);
    QCOMPARE(tab->maskFormCombo->currentIndex(), maskEntry);
    QCOMPARE(tab->maskFillEdit->text(), fillText);
    QCOMPARE(tab->maskFillLabel->text(), fillText);
    QCOMPARE(buttonColor(tab->maskFillButton), fillButton);
    QCOMPARE(tab->maskFrameLabel->text(), frameText);
    QCOMPARE(tab->maskFrameEdit->text(), frameText);
    QCOMPARE(buttonColor(tab->maskFrameButton), frameButton);
    const QList<int> shown{tab->maskSizeSpin->value(), tab->maskWidthSpin->value(), tab->maskDiameterSpin->value(),
                           tab->contactWidthSpin->value(), tab->contactHeightSpin->value()};
    QCOMPARE(shown, spins);
    QCOMPARE(tab->contactFormCombo->currentIndex(), contactEntry);
    QCOMPARE(tab->contactColorCombo->isVisibleTo(tab), contactColorShown);
    QCOMPARE(tab->contactColorButton->isVisibleTo(tab), contactColorShown);
    QCOMPARE(tab->maskFillCombo->isEnabled(), fillEnabled);
    QCOMPARE(tab->maskFillButton->isEnabled(), fillEnabled);
    QCOMPARE(tab->maskDiameterSpin->isEnabled(), diameterEnabled);
    QVERIFY(tab->maskSizeSpin->isEnabled());
    QVERIFY(tab->previewItem->isVisibleTo(tab));
    QCOMPARE(tab->previewItem->tableKA, tab->currentStyle);

    // A click on the name, column 2, selects the ON cell, so just column 1 leads to the OFF cell.
    const CSchStyleOfSchemeEditor_TreeItem* cell =
        editorCell(tab->tree, tab->tree->topLevelItem(row), column == 1 ? 1 : 0);
    QCOMPARE(tab->selectedCell, cell);
    QCOMPARE(cell->palette().color(QPalette::Base), QColor(232, 232, 255));
    QCOMPARE(tab->currentStyle, cell->tableKA);
    // A click changes no record and leaves the document unedited.
    QVERIFY(!m_editor->edited);
    // Record 5 is Off_Disconnector, whose form has no entry in the combo box. Showing entry 0 for
    // it must not write "square" back, nor may filling the other controls change its values.
    const Style_TableKA_struct* off = m_document->tableKA_Library->styles.at(5);
    QCOMPARE(off->maskEffective, before.maskEffective);
    QCOMPARE(off->colorFill, before.colorFill);
    QCOMPARE(off->widthCrossValue, before.widthCrossValue);
    // Still 6, although the spin box showed 4 if this record was clicked.
    QCOMPARE(record(QStringLiteral("Off_Breaker"))->widthCrossValue, 6);
    QCOMPARE(record(QStringLiteral("Off_Disconnector"))->maskEffective, QStringLiteral("cylinder"));

    // The next click moves the highlight.
    click(2, 2);
    // The name of row 2 leads to an empty ON cell; even so the earlier cell has to lose its
    // highlight.
    QCOMPARE(cell->palette().color(QPalette::Base), QColor(Qt::white));
}

void TestEditorKATab::emptyCell()
{
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    // A record is selected first, so that the checks below see the panel being cleared and not
    // merely never filled.
    click(0, 0);
    QVERIFY(tab->currentStyle);
    // The name of a row without On_ selects its empty ON cell.
    click(1, 2);
    QVERIFY(!tab->currentStyle);
    QVERIFY(tab->styleNameLabel->text().isEmpty());
    QVERIFY(!tab->previewItem->isVisibleTo(tab));
    QVERIFY(!tab->maskFormCombo->isEnabled());
    QVERIFY(!tab->maskFillButton->isEnabled());
    CSchStyleOfSchemeEditor_TreeItem* cell = editorCell(tab->tree, tab->tree->topLevelItem(1), 0);
    QCOMPARE(tab->selectedCell, cell);
    QCOMPARE(cell->palette().color(QPalette::Base), QColor(232, 232, 255));
    // Nothing can change anything now.
    ModalDriver driver;
    // Setting a value in code emits the change signals even though the controls are disabled. The
    // tab's handlers therefore do run, with no current record, and must leave everything alone.
    tab->maskSizeSpin->setValue(11);
    tab->maskFormCombo->setCurrentIndex(3);
    tab->maskFrameCombo->setCurrentIndex(1);
    // Called by name, which reaches the slot although its button is disabled.
    QMetaObject::invokeMethod(tab, "slot_MaskFillClicked");
    // Lets the event loop run for a moment, so that a dialog opened by one of these calls would be
    // noted in `seen`.
    QTest::qWait(20);
    finish(driver);
    QVERIFY(driver.seen.isEmpty());
    QVERIFY(!m_editor->edited);
    QCOMPARE(record(QStringLiteral("On_Breaker"))->sizeValue, 6);
}

void TestEditorKATab::maskFormRules_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("fillEnabled");
    QTest::addColumn<bool>("diameterEnabled");

    for (int i = 0; i < 11; ++i) {
        // Entries 0 to 4 and 9 have a body that can be filled; 7 and 8 have a diameter. Entry 9
        // thus gives true and false, entry 7 false and true, and entry 10 false for both.
        const bool body = i <= 4 || i == 9;
        const bool diameter = i == 7 || i == 8;
        QTest::addRow("entry %d", i) << i << body << diameter;
    }
}

// Switches the mask form and checks both sides: which controls the new form allows, and what is
// written to the record, including a fill that the new form may not keep.
void TestEditorKATab::maskFormRules()
{
    QFETCH(int, entry);
    QFETCH(bool, fillEnabled);
    QFETCH(bool, diameterEnabled);

    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    click(0, 1); // Off_Breaker: VN, fill voltage-class
    Style_TableKA_struct* r = record(QStringLiteral("Off_Breaker"));
    const int startEntry = tab->maskFormCombo->currentIndex();
    tab->maskFormCombo->setCurrentIndex(entry);
    QCOMPARE(tab->maskFillCombo->isEnabled(), fillEnabled);
    QCOMPARE(tab->maskFillButton->isEnabled(), fillEnabled);
    QCOMPARE(tab->maskDiameterSpin->isEnabled(), diameterEnabled);
    // Off_Breaker starts at entry 9. Setting the index a combo box already has emits no signal, so
    // that data row ends here with nothing edited.
    if (entry == startEntry) {
        QVERIFY(!m_editor->edited); // choosing the current entry changes nothing
        return;
    }
    QVERIFY(m_editor->edited);
    QCOMPARE(r->maskEffective, tab->getMaskFormFromIndex(entry));
    // The form is written to the record's own text, its effective text and its numeric code
    // together. Mode 2 goes with a value set on the record itself.
    QCOMPARE(r->mask, r->maskEffective);
    QCOMPARE(r->maskValue, CSchTableKA_Library::getMaskValue(r->maskEffective));
    QCOMPARE(r->maskMode, 2);
    if (fillEnabled) {
        // The record had a voltage-class fill before, and a form with a body keeps it.
        QCOMPARE(r->colorFill, QStringLiteral("voltage-class"));
        QCOMPARE(r->colorFillVoltageClass, 1);
    } else {
        // A form without a body turns the fill transparent.
        QCOMPARE(tab->maskFillCombo->currentIndex(), 1);
        // The text, the effective text, the colour, the voltage-class flag and the mode have to
        // change together; otherwise the record would be written with one fill and drawn with
        // another.
        QCOMPARE(r->colorFill, QStringLiteral("transparent"));
        QCOMPARE(r->colorFillEffective, QStringLiteral("transparent"));
        QCOMPARE(r->colorFillColor, QColor(0, 0, 0, 0));
        QCOMPARE(r->colorFillVoltageClass, 0);
        QCOMPARE(r->colorFillMode, 2);
    }
}

void TestEditorKATab::contactForms_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("colorShown");
    // Listed in the order of the combo box, because the position serves as the entry to choose and
    // as the code expected in the record.
    const char* const forms[] = {"none", "cross", "longitudinal", "diag_30", "arrow-up", "arrow-down"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%s", forms[i]) << i << QString::fromLatin1(forms[i]) << (i != 0);
}

void TestEditorKATab::contactForms()
{
    QFETCH(int, entry);
    QFETCH(QString, form);
    QFETCH(bool, colorShown);

    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    click(1, 1); // Off_Disconnector: diag_30
    Style_TableKA_struct* r = record(QStringLiteral("Off_Disconnector"));
    // Remembered because an edit of the contact form replaces the other fields of the group but
    // has to leave this one as it was.
    const QString parentComp = r->crossParentComp;
    tab->contactFormCombo->setCurrentIndex(entry);
    QCOMPARE(tab->contactColorCombo->isVisibleTo(tab), colorShown);
    QCOMPARE(tab->contactColorButton->isVisibleTo(tab), colorShown);
    // Entry 3 is the form the record already has, so no change is signalled and the record checks
    // below do not apply.
    if (entry == 3) {
        QVERIFY(!m_editor->edited);
        return;
    }
    QVERIFY(m_editor->edited);
    QCOMPARE(r->cross, form);
    QCOMPARE(r->crossEffective, form);
    QCOMPARE(r->crossValue, entry);
    QCOMPARE(r->crossMode, 2);
    QCOMPARE(r->crossParentComp, parentComp);
}

// The values must differ from the ones shown for Off_Disconnector, which are 8, 1, 2, 2 and 8 in
// this order. With an equal value the spin box would emit nothing and the test would find no edit.
void TestEditorKATab::numbers_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("value");
    QTest::addRow("mask size") << "maskSizeSpin" << 7;
    QTest::addRow("frame width") << "maskWidthSpin" << 0;
    QTest::addRow("diameter") << "maskDiameterSpin" << 9;
    QTest::addRow("contact width") << "contactWidthSpin" << 3;
    QTest::addRow("computed length becomes own") << "contactHeightSpin" << 12;
}

// Sets one spin box and checks that the number lands in the four fields that belong to it, as
// text, effective text, typed value and mode.
void TestEditorKATab::numbers()
{
    QFETCH(QString, spin);
    QFETCH(int, value);

    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    click(1, 1); // Off_Disconnector: its contact length is computed (mode 3)
    Style_TableKA_struct* r = record(QStringLiteral("Off_Disconnector"));
    // Guards the fixture: without a computed length to start from, the last data row would not
    // show that mode 3 turns into 2.
    QCOMPARE(r->heigthCrossMode, 3);
    // Ties a spin box to the fields it edits. The pointers lead into the live record, so what is
    // read through them after the edit is the new value.
    struct Field
    {
        QSpinBox* spin;
        QString* text;
        QString* effective;
        int* typed;
        int* mode;
    };
    const QMap<QString, Field> fields{
        {"maskSizeSpin", {tab->maskSizeSpin, &r->size, &r->sizeEffective, &r->sizeValue, &r->sizeMode}},
        {"maskWidthSpin",
         {tab->maskWidthSpin, &r->widthFrame, &r->widthFrameEffective, &r->widthFrameValue, &r->widthFrameMode}},
        {"maskDiameterSpin",
         {tab->maskDiameterSpin, &r->diametr, &r->diametrEffective, &r->diametrValue, &r->diametrMode}},
        {"contactWidthSpin",
         {tab->contactWidthSpin, &r->widthCross, &r->widthCrossEffective, &r->widthCrossValue, &r->widthCrossMode}},
        {"contactHeightSpin",
         {tab->contactHeightSpin, &r->heigthCross, &r->heigthCrossEffective, &r->heigthCrossValue,
          &r->heigthCrossMode}},
    };
    const Field f = fields.value(spin);
    // The diameter box is disabled for this record's form, yet a value set in code still goes
    // through and is stored like the others.
    f.spin->setValue(value);
    QVERIFY(m_editor->edited);
    QCOMPARE(*f.text, QString::number(value));
    QCOMPARE(*f.effective, QString::number(value));
    QCOMPARE(*f.typed, value);
    QCOMPARE(*f.mode, 2);
}

// The voltage-class and transparent entries fix the colour and disable the button; the choosing
// entry enables it.
void TestEditorKATab::colorEntries_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("voltageClass");
    QTest::addColumn<bool>("buttonEnabled");

    QTest::addRow("fill: voltage class") << "fill" << 0 << "voltage-class" << QColor(128, 0, 128) << 1 << false;
    QTest::addRow("fill: transparent") << "fill" << 1 << "transparent" << QColor(0, 0, 0, 0) << 0 << false;
    // Choosing gives plain red at once, without a dialog; another colour is then picked with the
    // button, which colorButtons tests.
    QTest::addRow("fill: choose") << "fill" << 2 << "rgb(255,0,0)" << QColor(255, 0, 0) << 0 << true;
    QTest::addRow("frame: voltage class") << "frame" << 0 << "voltage-class" << QColor(128, 0, 128) << 1 << false;
    QTest::addRow("frame: choose") << "frame" << 1 << "rgb(255,0,0)" << QColor(255, 0, 0) << 0 << true;
    QTest::addRow("contact: voltage class") << "contact" << 0 << "voltage-class" << QColor(128, 0, 128) << 1
                                            << false;
    QTest::addRow("contact: choose") << "contact" << 1 << "rgb(255,0,0)" << QColor(255, 0, 0) << 0 << true;
}

void TestEditorKATab::colorEntries()
{
    QFETCH(QString, combo);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(int, voltageClass);
    QFETCH(bool, buttonEnabled);

    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    click(2, 0); // on_Lower has no ON record: pick another first
    click(0, 0); // On_Breaker, square
    Style_TableKA_struct* r = record(QStringLiteral("On_Breaker"));
    QComboBox* box = combo == "fill" ? tab->maskFillCombo : combo == "frame" ? tab->maskFrameCombo
                                                                             : tab->contactColorCombo;
    QPushButton* button = combo == "fill" ? tab->maskFillButton : combo == "frame" ? tab->maskFrameButton
                                                                                   : tab->contactColorButton;
    // From another entry, so that the entry changes.
    tab->updating = true;
    // Entry 0 is approached from 1 and the other entries from 0, since setting the index already
    // shown would signal no change.
    box->setCurrentIndex(entry == 0 ? 1 : 0);
    tab->updating = false;
    box->setCurrentIndex(entry);
    QVERIFY(m_editor->edited);
    // Selects the text field that belongs to the combo box under test, so the same field can be
    // read now and again after the typed entry.
    QString Style_TableKA_struct::*textField = combo == "fill" ? &Style_TableKA_struct::colorFill
        : combo == "frame"                                     ? &Style_TableKA_struct::colorFrame
                                                               : &Style_TableKA_struct::colorCross;
    const auto& rr = *r;
    const QString written = rr.*textField;
    QCOMPARE(written, text);
    if (combo == "fill") {
        QCOMPARE(r->colorFillEffective, text);
        QCOMPARE(r->colorFillColor, color);
        QCOMPARE(r->colorFillVoltageClass, voltageClass);
        QCOMPARE(r->colorFillMode, 2);
    } else if (combo == "frame") {
        QCOMPARE(r->colorFrameEffective, text);
        QCOMPARE(r->colorFrameColor, color);
        QCOMPARE(r->colorFrameVoltageClass, voltageClass);
    } else {
        QCOMPARE(r->colorCrossEffective, text);
        QCOMPARE(r->colorCrossColor, color);
        QCOMPARE(r->colorCrossVoltageClass, voltageClass);
    }
    QCOMPARE(button->isEnabled(), buttonEnabled);
    QCOMPARE(buttonColor(button), color);

    // An entry typed in by the user changes nothing in the record.
    box->addItem(QStringLiteral("typed"));
    // The new item lies past the fixed entries, at index 3 for the fill. The tab has no meaning
    // for such an index, so record and button must stay as they were.
    box->setCurrentIndex(box->count() - 1);
    QCOMPARE(rr.*textField, text);
    QCOMPARE(button->isEnabled(), buttonEnabled);
}

// `initial` is the colour the dialog must open with, `pick` says whether another one is chosen,
// and `edited` whether the document counts as changed afterwards.
void TestEditorKATab::colorButtons_data()
{
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("edited");

    // The button shows the voltage-class colour, but the dialog opens with rgb(192,0,0). Accepting
    // that replaces "voltage-class" by an own colour, hence an edit.
    QTest::addRow("fill: voltage class accepted unchanged")
        << "Off_Breaker" << 0 << 1 << "fill" << false << QColor(192, 0, 0) << "rgb(192,0,0)" << true;
    // The record already holds this very colour, so accepting it leaves nothing to change and no
    // edit is marked.
    QTest::addRow("fill: own colour accepted unchanged")
        << "On_Breaker" << 0 << 0 << "fill" << false << QColor(255, 0, 0) << "rgb(255,0,0)" << false;
    QTest::addRow("fill: picked") << "On_Breaker" << 0 << 0 << "fill" << true << QColor(255, 0, 0) << "rgb(1,2,3)"
                                  << true;
    QTest::addRow("frame: own colour accepted unchanged")
        << "Off_Breaker" << 0 << 1 << "frame" << false << QColor(0, 0, 0) << "rgb(0,0,0)" << false;
    QTest::addRow("contact: picked") << "Off_Breaker" << 0 << 1 << "contact" << true << QColor(0, 0, 255)
                                     << "rgb(1,2,3)" << true;
    // The colour stays the same to the eye, but accepting it makes it the record's own, with mode
    // 2, and that counts as an edit.
    QTest::addRow("contact: inherited colour accepted unchanged")
        << "On_Breaker" << 0 << 0 << "contact" << false << QColor(192, 0, 0) << "rgb(192,0,0)" << true;
}

void TestEditorKATab::colorButtons()
{
    QFETCH(QString, recordName);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, button);
    QFETCH(bool, pick);
    QFETCH(QColor, initial);
    QFETCH(QString, text);
    QFETCH(bool, edited);

    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    click(row, column);
    Style_TableKA_struct* r = record(recordName);
    // Inherited voltage-class contact colours cannot be picked: make it the
    // inherited own colour of the test.
    if (button == "contact" && r->colorCrossEffective == QLatin1String("voltage-class")) {
        // Text and flag are changed together so that they agree. Doing this after the click works
        // because the button's handler reads the record when pressed, not the controls.
        r->colorCrossEffective = QStringLiteral("rgb(192,0,0)");
        r->colorCrossVoltageClass = 0;
    }
    QPushButton* b = button == "fill" ? tab->maskFillButton : button == "frame" ? tab->maskFrameButton
                                                                                : tab->contactColorButton;
    // The answer is queued before the button is pressed, because a modal dialog holds up the call
    // until something closes it.
    ModalDriver driver;
    if (pick)
        driver.acceptColor(QColor(1, 2, 3));
    else
        driver.acceptInitialColor();
    // Emits the signal directly, since the contact button is hidden for On_Breaker, whose contact
    // is "none", and could not be reached with the mouse.
    QMetaObject::invokeMethod(b, "clicked");
    finish(driver);
    QCOMPARE(driver.seen.first().initialColor, initial);
    QCOMPARE(m_editor->edited, edited);
    // Without a pick the dialog returns the colour it opened with.
    const QColor chosen = pick ? QColor(1, 2, 3) : initial;
    if (button == "fill") {
        QCOMPARE(r->colorFill, text);
        QCOMPARE(r->colorFillEffective, text);
        QCOMPARE(r->colorFillMode, 2);
        QCOMPARE(r->colorFillColor, chosen);
        QCOMPARE(r->colorFillVoltageClass, 0);
        QCOMPARE(tab->maskFillLabel->text(), text);
        QCOMPARE(tab->maskFillEdit->text(), text);
    } else if (button == "frame") {
        QCOMPARE(r->colorFrame, text);
        QCOMPARE(r->colorFrameColor, chosen);
        QCOMPARE(tab->maskFrameLabel->text(), text);
    } else {
        QCOMPARE(r->colorCross, text);
        QCOMPARE(r->colorCrossMode, 2);
        QCOMPARE(r->colorCrossColor, chosen);
        QCOMPARE(tab->contactColorLabel->text(), text);
    }
    QCOMPARE(buttonColor(b), chosen);

    // A cancelled dialog changes nothing.
    const Style_TableKA_struct before = *r;
    driver.rejectColor();
    QMetaObject::invokeMethod(b, "clicked");
    finish(driver);
    // Compared with the copy taken after the accepted dialog, so the colour set there must survive
    // the cancelled one.
    QCOMPARE(r->colorFill, before.colorFill);
    QCOMPARE(r->colorFrame, before.colorFrame);
    QCOMPARE(r->colorCross, before.colorCross);
}

// Presses the frame and contact buttons while their colours belong to the voltage class, and
// expects a warning instead of a colour dialog.
void TestEditorKATab::voltageClassFrameButtonWarns()
{
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    click(0, 1);
    tab->maskFrameCombo->setCurrentIndex(1);
    tab->maskFrameCombo->setCurrentIndex(0); // voltage class: the button is disabled
    QVERIFY(!tab->maskFrameButton->isEnabled());
    // Choosing the voltage-class entry disabled the button; selecting another record and coming
    // back enables it again with the colour unchanged. That is how the button can be pressed in
    // this state.
    click(0, 0);
    click(0, 1);
    QVERIFY(tab->maskFrameButton->isEnabled());
    for (QPushButton* b : {tab->maskFrameButton, tab->contactColorButton}) {
        Style_TableKA_struct* r = record(QStringLiteral("Off_Breaker"));
        // The frame got its voltage class from the combo box above; the contact colour is set
        // here, so that the second button meets the same condition.
        r->colorCrossEffective = QStringLiteral("voltage-class");
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        QMetaObject::invokeMethod(b, "clicked");
        finish(driver);
        QCOMPARE(driver.seen.first().title, u("Выбор цвета"));
        QCOMPARE(driver.seen.first().text, u("Нельзя выбрать цвет для класса напряжения"));
        QCOMPARE(driver.seen.first().icon, int(QMessageBox::Warning));
        QVERIFY(!driver.seen.first().hasParent);
    }
    // The warning leaves the frame colour as it was.
    QCOMPARE(record(QStringLiteral("Off_Breaker"))->colorFrame, QStringLiteral("voltage-class"));
}

// Uses mode 3, where a click still fills the panel, shows the preview and marks the cell, but the
// controls stay disabled. The contact colour box stays visible for a contact of "none", which in
// mode 2 hides it.
void TestEditorKATab::viewModesOnlyShow()
{
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(3);
    click(0, 0); // On_Breaker, contact "none"
    QVERIFY(tab->currentStyle);
    QCOMPARE(tab->styleNameLabel->text(), u("ВКЛ_ВЫКЛЮЧАТЕЛЬ"));
    QVERIFY(tab->previewItem->isVisibleTo(tab));
    QVERIFY(!tab->maskFormCombo->isEnabled());
    QVERIFY(!tab->maskFillButton->isEnabled());
    // The enable rules do not run outside mode 2.
    QVERIFY(tab->contactColorCombo->isVisibleTo(tab));
    QVERIFY(tab->selectedCell);
    QVERIFY(!m_editor->edited);
}

// The preview and the selected cell keep drawing values of their own, taken from the record, so an
// edit has to refresh both. The other cell of the row shows another record and must not change.
void TestEditorKATab::previewFollowsEdits()
{
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    click(0, 0);
    CSchStyleOfSchemeEditor_TreeItem* cell = tab->selectedCell;
    CSchStyleOfSchemeEditor_TreeItem* other = editorCell(tab->tree, tab->tree->topLevelItem(0), 1);
    const int otherMask = other->state.maskValue;
    tab->maskFormCombo->setCurrentIndex(3); // circle
    // Entry 3 is the circle, whose mask code is 4.
    QCOMPARE(tab->previewItem->state.maskValue, 4);
    QCOMPARE(cell->state.maskValue, 4);
    QCOMPARE(other->state.maskValue, otherMask);
    tab->maskSizeSpin->setValue(9);
    QCOMPARE(tab->previewItem->state.size, 9);
    // The preview draws the edited record.
    tab->previewItem->resize(48, 48);
    const QImage image = tab->previewItem->grab().toImage();
    QVERIFY(!image.isNull());
}

// Gives a record values beyond what the controls can show, before the rows are built, and checks
// that they are bounded for display and left untouched in the document.
void TestEditorKATab::recordsOutOfRange()
{
    Style_TableKA_struct* r = record(QStringLiteral("On_Breaker"));
    // A spin box limits what it is given: the largest int shows as 20, the smallest as 0, and a
    // contact width of 1000000 as 4.
    r->sizeValue = std::numeric_limits<int>::max();
    r->widthFrameValue = std::numeric_limits<int>::min();
    r->diametrValue = -7;
    r->widthCrossValue = 1000000;
    r->heigthCrossValue = std::numeric_limits<int>::max();
    r->maskEffective = QStringLiteral("no such form");
    r->maskValue = 12345;
    r->crossEffective = QStringLiteral("sideways");
    r->crossValue = -3;
    r->colorFillEffective = QStringLiteral("rgb(999,0,0)");
    r->colorFillColor = QColor();
    r->colorFrameEffective = QStringLiteral("#nothing");
    r->colorCrossEffective = QString();
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    m_editor->show();
    m_editor->viewTabBar(3);
    click(0, 0);
    // Shown at the nearest bounds, kept in the record.
    QCOMPARE(tab->maskSizeSpin->value(), 20);
    QCOMPARE(tab->maskWidthSpin->value(), 0);
    QCOMPARE(tab->maskDiameterSpin->value(), 0);
    QCOMPARE(tab->contactWidthSpin->value(), 4);
    QCOMPARE(tab->contactHeightSpin->value(), 20);
    // Texts that name no known form show the first entry of their combo box.
    QCOMPARE(tab->maskFormCombo->currentIndex(), 0);
    QCOMPARE(tab->contactFormCombo->currentIndex(), 0);
    // If filling the controls counted as editing, the bounded 20 would now stand in the record and
    // the original number would be lost.
    QCOMPARE(r->sizeValue, std::numeric_limits<int>::max());
    QCOMPARE(r->maskEffective, QStringLiteral("no such form"));
    QCOMPARE(r->widthFrameValue, std::numeric_limits<int>::min());
    // Colours that are no colours show as their text and a black button.
    QCOMPARE(tab->maskFrameLabel->text(), QStringLiteral("#nothing"));
    QCOMPARE(buttonColor(tab->maskFrameButton), QColor(0, 0, 0));
    QVERIFY(!m_editor->edited);
    // The cells and the preview draw such records without harm.
    QVERIFY(!m_editor->grab().isNull());
    QVERIFY(!tab->previewItem->grab().isNull());
}

// Sends real mouse events to the cell widgets, which lie over the tree, to check the step that
// click() leaves out.
void TestEditorKATab::mouseClicksReachTheTree()
{
    CSchStyleOfSchemeEditor_TableKA_Widget* tab = makeTab(2);
    m_editor->show();
    m_editor->viewTabBar(3);
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // The cells cover their rows; a user's click on one goes on to the tree.
    CSchStyleOfSchemeEditor_TreeItem* off = editorCell(tab->tree, tab->tree->topLevelItem(0), 1);
    // The click position is the middle of the cell, so the cell must have been shown and given a
    // width first.
    QTRY_VERIFY(off->isVisible() && off->width() > 0);
    QTest::mouseClick(off, Qt::LeftButton, Qt::NoModifier, off->rect().center());
    QTRY_COMPARE(tab->currentStyle, record(QStringLiteral("Off_Breaker")));
    QCOMPARE(tab->selectedCell, off);
    CSchStyleOfSchemeEditor_TreeItem* name = editorCell(tab->tree, tab->tree->topLevelItem(0), 2);
    // The press lands on the label inside the name cell and has to pass through label and cell to
    // the tree; it then selects the ON record.
    QTest::mouseClick(name->label, Qt::LeftButton, Qt::NoModifier, name->label->rect().center());
    QTRY_COMPARE(tab->currentStyle, record(QStringLiteral("On_Breaker")));
}

// Supplies a main() that creates the QApplication these widgets need and runs the tests.
QTEST_MAIN(TestEditorKATab)
#include "tst_editorkatab.moc"
