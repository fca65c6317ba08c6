// The editor window: modes, actions, toolbar, tab bar, layout and edit state.

#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_linewidget.h"
#include "cschstyleofschemeeditor_tablecolorwidget.h"
#include "cschstyleofschemeeditor_tableka_widget.h"
#include "cschstyleofschemeeditor_voltagewidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

namespace {

// QCOMPARE needs the same type on both sides, so the Russian literals, stored as UTF-8, are
// decoded to QString here before they are compared.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The list order is the tab bar's index order, 0 to 3. viewTabBar() matches positions in this list
// against the index it passes, so reordering the list breaks that test.
QList<QWidget*> tabsOf(const CSchStyleOfSchemeEditor& w)
{
    return {w.voltageWidget, w.tableColorWidget, w.lineWidget, w.tableKA_Widget};
}

// What the toolbar shows, one word per action, "|" for a separator.
QStringList toolbarContent(const CSchStyleOfSchemeEditor& w)
{
    // Actions are matched by pointer and not by text, so a reworded action still gets its short
    // word. An action that matches none of the known pointers is listed by its own text and so
    // shows up in the failed comparison.
    QStringList out;
    // A missing toolbar gives the same empty list as an empty one; modes() tests the pointer as
    // well to tell the two apart.
    if (!w.toolBar)
        return out;
    for (QAction* a : w.toolBar->actions()) {
        if (a->isSeparator())
            out << QStringLiteral("|");
        else if (a == w.exitAction)
            out << QStringLiteral("exit");
        else if (a == w.openVarnoAction)
            out << QStringLiteral("openVarno");
        else if (a == w.openOstrelAction)
            out << QStringLiteral("openOstrel");
        else if (a == w.saveVarnoAction)
            out << QStringLiteral("saveVarno");
        else if (a == w.saveOstrelAction)
            out << QStringLiteral("saveOstrel");
        else
            out << a->text();
    }
    return out;
}

} // namespace

// QtTest runs the private slots as tests and feeds a slot the rows built by the slot of the same
// name plus _data. Each test builds its own editor on the stack, so no state passes from one test
// to the next.
class TestEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void actions();
    void tabBar();
    void layout_data();
    void layout();
    void viewTabBar();
    void editedTitle_data();
    void editedTitle();
    void shortFileName_data();
    void shortFileName();
    void documentHandedToTabs();
    void nullAndClearedDocuments();
    void closeHidesWithoutAsking();
};

// Modes 2 and 3 have a toolbar, and mode 3 lacks the saveOstrel action. The values 0, 5 and -1
// share one expectation: a number that is neither 2 nor 3 gives the view only window with no
// toolbar and a toolbar height of 0.
void TestEditorWindow::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("toolbar");
    QTest::addColumn<int>("toolBarHeight");

    const QStringList full{"exit", "|", "openVarno", "openOstrel", "|", "saveVarno", "saveOstrel"};
    const QStringList convert{"exit", "|", "openVarno", "openOstrel", "|", "saveVarno"};
    QTest::addRow("edit and convert") << 2 << u("Редактирование и конвертирование стилей схемы") << QSize(600, 420)
                                      << full << 28;
    QTest::addRow("view and convert") << 3 << u("Просмотр и конвертирование стилей схемы") << QSize(600, 420)
                                      << convert << 28;
    QTest::addRow("view only 0") << 0 << u("Просмотр стилей схемы") << QSize(600, 390) << QStringList() << 0;
    QTest::addRow("view only 5") << 5 << u("Просмотр стилей схемы") << QSize(600, 390) << QStringList() << 0;
    QTest::addRow("view only -1") << -1 << u("Просмотр стилей схемы") << QSize(600, 390) << QStringList() << 0;
}

void TestEditorWindow::modes()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QStringList, toolbar);
    QFETCH(int, toolBarHeight);

    // The host must be declared before the window. Locals are destroyed in reverse order, so the
    // window leaves its parent first; the other way round the host would delete a child that lives
    // on the stack.
    QWidget host;
    CSchStyleOfSchemeEditor w(&host, mode);
    QCOMPARE(w.mode, mode);
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.size(), size);
    QCOMPARE(w.minimumSize(), QSize(100, 60));
    QCOMPARE(w.toolBarHeight, toolBarHeight);
    QCOMPARE(toolbarContent(w), toolbar);
    QCOMPARE(w.toolBar != nullptr, !toolbar.isEmpty());
    if (w.toolBar) {
        QCOMPARE(w.toolBar->windowTitle(), QStringLiteral("File"));
        QCOMPARE(w.toolBar->iconSize(), QSize(24, 24));
        QCOMPARE(w.toolBar->height(), 28);
    }
    // A top-level window of its own, tied to the host.
    QCOMPARE(w.parentWidget(), &host);
    QVERIFY(w.isWindow());
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!w.isVisible());
    // menuWidget() is asked because menuBar() would create an empty menu bar on the first call.
    // With no central widget either, the tab bar and the tabs are plain children placed by hand.
    QVERIFY(!w.menuWidget());
    QVERIFY(!w.centralWidget());
    QVERIFY(!w.styleOfScheme);
    QVERIFY(!w.library);
    QVERIFY(!w.edited);
    QVERIFY(w.fileName.isEmpty() && w.shortFileName.isEmpty());
    // Both stay 0 because the window has not been shown and no resize event has reached it;
    // layout() checks the values after one has.
    QCOMPARE(w.windowWidth, 0);
    QCOMPARE(w.windowHeight, 0);
    // The tabs start 29 below the toolbar: 24 for the tab bar and a gap of 5. With a toolbar that
    // is y = 28 + 29 = 57, without one y = 29.
    for (QWidget* tab : tabsOf(w)) {
        QVERIFY(tab);
        QCOMPARE(tab->parentWidget(), &w);
        QCOMPARE(tab->pos(), QPoint(5, toolBarHeight + 29));
    }
    QCOMPARE(w.tabBar->pos(), QPoint(0, toolBarHeight));
}

void TestEditorWindow::actions()
{
    // Mode 0 has no toolbar, yet the actions must exist in it too, so the test uses this mode to
    // show that they do not depend on the toolbar.
    CSchStyleOfSchemeEditor w(nullptr, 0);
    struct Row
    {
        QAction* action;
        const char* text;
        const char* tip;
        bool icon;
    };
    // Text and status tip are kept apart because they differ in the ВАРНО rows: *.vstyle in the
    // text and *.VStyle in the tip.
    const Row rows[] = {
        {w.openVarnoAction, "Открыть файл стиля схемы ВАРНО (*.vstyle)", "Открыть файл стиля схемы ВАРНО (*.VStyle)",
         true},
        {w.openOstrelAction, "Открыть файл стиля схемы ОСТРЕЛА (*.XStyle)",
         "Открыть файл стиля схемы ОСТРЕЛА (*.XStyle)", true},
        {w.saveVarnoAction, "Сохранить как файл стиля схемы ВАРНО (*.vstyle)",
         "Сохранить как файл стиля схемы ВАРНО (*.VStyle)", true},
        {w.saveOstrelAction, "Сохранить как файл стиля схемы ОСТРЕЛА (*.XStyle)",
         "Сохранить как файл стиля схемы ОСТРЕЛА (*.XStyle)", true},
        {w.exitAction, "Exit", "Exit", true},
        {w.aboutAction, "About", "", false},
        {w.aboutQtAction, "About Qt", "", false},
    };
    for (const Row& r : rows) {
        QVERIFY(r.action);
        QCOMPARE(r.action->parent(), &w);
        QCOMPARE(r.action->text(), u(r.text));
        QCOMPARE(r.action->statusTip(), u(r.tip));
        QCOMPARE(!r.action->icon().isNull(), r.icon);
        // value(0) returns an invalid size when the icon has no sizes, so the comparison fails
        // cleanly where at(0) would read past the list.
        if (r.icon)
            QCOMPARE(r.action->icon().availableSizes().value(0), QSize(32, 32));
    }
    // "About" does nothing; the window stays as it was.
    w.aboutAction->trigger();
    QVERIFY(!w.isVisible());
}

void TestEditorWindow::tabBar()
{
    CSchStyleOfSchemeEditor w(nullptr, 2);
    const QStringList titles{u("Класс напряжения"), u("Таблица цветов"), u("Стили линий"), u("Стили КА")};
    QCOMPARE(w.tabTitles, titles);
    QCOMPARE(w.tabBar->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.tabBar->tabText(i), titles.at(i));
    QCOMPARE(w.tabBar->shape(), QTabBar::RoundedNorth);
    QCOMPARE(w.tabBar->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.tabBar->font().pointSize(), 10);
    QVERIFY(w.tabBar->font().bold());
    QVERIFY(w.tabBar->autoFillBackground());
    QCOMPARE(w.tabBar->backgroundRole(), QPalette::Window);
    // The colour group is named explicitly so that the result does not depend on whether the
    // window is active.
    QCOMPARE(w.tabBar->palette().color(QPalette::Inactive, w.tabBar->foregroundRole()), QColor(0, 0, 0));
    // Construction size until the first resize event reaches the window.
    QCOMPARE(w.tabBar->size(), QSize(100, 24));

    // The tab bar drives which tab shows.
    w.tabBar->setCurrentIndex(2);
    // isVisibleTo() tells whether the tab would show if the window did. The window stays hidden in
    // this test, so isVisible() would be false for the chosen tab too.
    QCOMPARE(w.lineWidget->isVisibleTo(&w), true);
    QCOMPARE(w.voltageWidget->isVisibleTo(&w), false);
}

// The tab bar is 20 narrower than the window. A tab keeps a margin of 5 at the left, right and
// bottom: at 800x600 with a toolbar its width is 800 - 10 = 790 and its height 600 - 57 - 5 = 538.
void TestEditorWindow::layout_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("tabBar");
    QTest::addColumn<QRect>("tab");

    QTest::addRow("default of mode 2") << 2 << QSize(600, 420) << QRect(0, 28, 580, 24) << QRect(5, 57, 590, 358);
    QTest::addRow("800x600 with toolbar") << 2 << QSize(800, 600) << QRect(0, 28, 780, 24)
                                          << QRect(5, 57, 790, 538);
    QTest::addRow("view only") << 0 << QSize(600, 390) << QRect(0, 0, 580, 24) << QRect(5, 29, 590, 356);
}

void TestEditorWindow::layout()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QFETCH(QRect, tabBar);
    QFETCH(QRect, tab);

    CSchStyleOfSchemeEditor w(nullptr, mode);
    w.show();
    w.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The windowing system may deliver the new size late, so the size is polled; the checks below
    // depend on that resize having been handled.
    QTRY_COMPARE(w.size(), size);
    QCOMPARE(w.windowWidth, size.width());
    QCOMPARE(w.windowHeight, size.height());
    QCOMPARE(w.tabBar->geometry(), tabBar);
    // The four tabs share one rectangle, and the hidden ones must be laid out as well, so that
    // switching tabs needs no new layout.
    for (QWidget* t : tabsOf(w))
        QCOMPARE(t->geometry(), tab);

    // A resize event with the size already handled changes nothing.
    w.tabBar->resize(10, 10);
    // The tab bar was set to 10x10 as a marker. If the handler laid out again, the bar would
    // return to its full width and a height of 24. sendEvent() delivers at once, so the next line
    // already sees the outcome.
    QResizeEvent same(size, size);
    QApplication::sendEvent(&w, &same);
    QCOMPARE(w.tabBar->size(), QSize(10, 10));
}

void TestEditorWindow::viewTabBar()
{
    CSchStyleOfSchemeEditor w(nullptr, 2);
    const QList<QWidget*> tabs = tabsOf(w);
    // The state of all four tabs is collected, so a switch that shows the new tab but forgets to
    // hide the old one fails too.
    auto visible = [&]() {
        QList<bool> out;
        for (QWidget* t : tabs)
            out << t->isVisibleTo(&w);
        return out;
    };
    // Tab 0 shows after construction. The parentheses around the list keep the commas in the
    // braces from splitting the macro's arguments.
    QCOMPARE(visible(), (QList<bool>{true, false, false, false}));
    w.viewTabBar(3);
    QCOMPARE(visible(), (QList<bool>{false, false, false, true}));
    // Indexes just outside 0 to 3 are ignored, and tab 3 stays in view.
    w.viewTabBar(4);
    w.viewTabBar(-1);
    QCOMPARE(visible(), (QList<bool>{false, false, false, true}));
    w.viewTabBar(1);
    QCOMPARE(visible(), (QList<bool>{false, true, false, false}));
}

void TestEditorWindow::editedTitle_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("status");
    QTest::addColumn<QString>("title");

    // This is shorter than the title mode 2 has after construction, which also names converting.
    // In mode 2 the edited title is this text, " - ", the short file name and a "*" while there
    // are unsaved edits.
    const QString editTitle = u("Редактирование стилей схемы");
    QTest::addRow("mode 2, no file, edited") << 2 << QString() << true << editTitle + " - *";
    QTest::addRow("mode 2, file, edited") << 2 << QStringLiteral("/data/a.vstyle") << true
                                          << editTitle + " - a.vstyle*";
    QTest::addRow("mode 2, file, saved") << 2 << QStringLiteral("/data/a.vstyle") << false
                                         << editTitle + " - a.vstyle";
    QTest::addRow("mode 3 keeps its title") << 3 << QStringLiteral("/data/a.vstyle") << true
                                            << u("Просмотр и конвертирование стилей схемы");
    QTest::addRow("view only keeps its title") << 0 << QStringLiteral("/data/a.vstyle") << true
                                               << u("Просмотр стилей схемы");
}

void TestEditorWindow::editedTitle()
{
    QFETCH(int, mode);
    QFETCH(QString, path);
    QFETCH(bool, status);
    QFETCH(QString, title);

    CSchStyleOfSchemeEditor w(nullptr, mode);
    // The full path and the short name are set by separate calls. Both come before the status call
    // because the expected title contains the short name. In the saved row the flag was already
    // false, and the title must still show the file.
    w.setFileName(path);
    w.setShortFileName(path);
    QCOMPARE(w.fileName, path);
    w.setEditedStatus(status);
    QCOMPARE(w.edited, status);
    QCOMPARE(w.windowTitle(), title);
}

void TestEditorWindow::shortFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shortName");
    QTest::addRow("absolute") << QStringLiteral("/data/a.vstyle") << QStringLiteral("a.vstyle");
    QTest::addRow("relative") << QStringLiteral("sub/b.XStyle") << QStringLiteral("b.XStyle");
    QTest::addRow("bare") << QStringLiteral("c.vstyle") << QStringLiteral("c.vstyle");
    // Nothing follows the last separator, so the short name is empty. A null QString equals an
    // empty one in this comparison.
    QTest::addRow("trailing separator") << QStringLiteral("/data/dir/") << QString();
}

void TestEditorWindow::shortFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, shortName);
    CSchStyleOfSchemeEditor w(nullptr, 2);
    w.setShortFileName(path);
    QCOMPARE(w.shortFileName, shortName);
}

void TestEditorWindow::documentHandedToTabs()
{
    CSchStyleOfSchemeEditor w(nullptr, 2);
    // The test owns the document, which is a stack object, so the window and its tabs must not
    // delete it.
    CSchStyleOfScheme document;
    // The flag is set first because a new window starts unedited; a reset by setStyleOfScheme()
    // would otherwise go unnoticed.
    w.setEditedStatus(true);
    const QString title = w.windowTitle();
    w.setStyleOfScheme(&document);
    QCOMPARE(w.styleOfScheme, &document);
    QCOMPARE(w.voltageWidget->styleOfScheme, &document);
    QCOMPARE(w.tableColorWidget->styleOfScheme, &document);
    QCOMPARE(w.lineWidget->styleOfScheme, &document);
    QCOMPARE(w.tableKA_Widget->styleOfScheme, &document);
    // Neither the edited flag nor the title follow a handed-in document.
    QVERIFY(w.edited);
    QCOMPARE(w.windowTitle(), title);
    // The tabs keep a pointer to the window.
    QCOMPARE(w.voltageWidget->editor, &w);
    QCOMPARE(w.tableKA_Widget->editor, &w);
}

void TestEditorWindow::nullAndClearedDocuments()
{
    CSchStyleOfSchemeEditor w(nullptr, 2);
    w.show();
    CSchStyleOfScheme cleared;
    cleared.clear();
    w.setStyleOfScheme(&cleared);
    for (int i = 0; i < 4; ++i) {
        w.viewTabBar(i);
        // grab() paints the window and its visible children at once, so the tab in view has to
        // draw itself from a cleared document.
        QVERIFY(!w.grab().isNull());
    }
    // The loop ended on tab 3, so lineWidget is hidden now. Its combo box must be disabled all the
    // same, which shows that a null document reaches tabs out of view. This call also drops the
    // pointer to cleared before that object is destroyed.
    w.setStyleOfScheme(nullptr);
    QVERIFY(!w.grab().isNull());
    QVERIFY(!w.tableKA_Widget->maskFormCombo->isEnabled());
    QVERIFY(!w.lineWidget->penStyleCombo->isEnabled());
}

void TestEditorWindow::closeHidesWithoutAsking()
{
    CSchStyleOfSchemeEditor w(nullptr, 2);
    w.show();
    w.setEditedStatus(true);
    // A question about unsaved edits would block here, as nobody answers it. The window must hide
    // and not delete itself, since it lives on the stack, and the edited flag stays set.
    w.exitAction->trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(w.edited);
}

// Widgets need a QApplication, which this macro creates. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
