// Trees and cells of the editor: headers, widths, the cells' drawings.

#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "cschtableka_library.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidgetItem>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Decodes the narrow literals of the Cyrillic header labels as UTF-8, so this file has to stay
// saved in UTF-8.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The fill is needed because a QImage built from a size alone starts with undefined pixels. Pure
// white is then the marker for "nothing drawn here" in the pixel checks.
QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The rows of `image` at column x that are not white.
QList<int> paintedRows(const QImage& image, int x)
{
    // Rows are collected from top to bottom, so the result can be compared with an ascending list.
    // Any tint counts as painted, even a faint antialiased edge.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) != QColor(Qt::white))
            rows << y;
    }
    return rows;
}

// A painted cell of the given type in a row of `tree`, sized w x h.
CSchStyleOfSchemeEditor_TreeItem* paintedCell(CSchStyleOfSchemeEditor_Tree& tree, int drawType, int height)
{
    // The tree owns the row through the parent argument, so callers delete neither row nor cell.
    // The cell goes into column 0, and its text has no effect because a painted cell has no label.
    auto* row = new QTreeWidgetItem(&tree);
    return tree.addWidget(row, drawType, 0, QStringLiteral("ignored"), height, 2);
}

} // namespace

// Each test builds its own tree or cell, so no state carries over between tests. The drawing
// methods are called directly with a painter on a QImage, which makes exact pixel checks possible
// without a paint event.
class TestEditorTrees : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row added
    // there. Renaming one of the two breaks the link.
    void treeTypes_data();
    void treeTypes();
    void styleSheet();
    void negativeWidthsLeaveColumns();
    void labelCells_data();
    void labelCells();
    void swatch_data();
    void swatch();
    void lineSampleWidth_data();
    void lineSampleWidth();
    void lineSampleColor_data();
    void lineSampleColor();
    void lineSampleBlank();
    void kaCellFrameAndColors();
    void kaCellWithoutRecord();
    void previewCell();
    void wheelGoesToTree();
};

void TestEditorTrees::treeTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("indentation");

    // The widths are those expected after resizeHeader(600). They need not fill it: here 60 + 300
    // + 200 = 560, while the line styles below give 100 + 470 = 570.
    QTest::addRow("voltage classes") << 0 << QStringList{u("Цвет"), u("Класс напряжения"), "RGB"}
                                     << QList<int>{60, 300, 200} << 0;
    QTest::addRow("colour table") << 1 << QStringList{u("Цвет"), u("Наименование"), "RGB"}
                                  << QList<int>{110, 270, 180} << 24;
    QTest::addRow("line styles") << 2 << QStringList{u("Стиль"), u("Наименование")} << QList<int>{100, 470} << 0;
    QTest::addRow("switching apparatus") << 3 << QStringList{u("ВКЛ"), u("ОТКЛ"), u("Наименование")}
                                         << QList<int>{50, 50, 470} << 0;
}

void TestEditorTrees::treeTypes()
{
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, widths);
    QFETCH(int, indentation);

    // Declared before the tree so that it is destroyed after it. In the reverse order the parent
    // would delete a tree that lives on the stack.
    QWidget parent;
    CSchStyleOfSchemeEditor_Tree tree(&parent, type);
    QCOMPARE(tree.treeType, type);
    QVERIFY(tree.cellFrames);
    // The tree's own header field hides the inherited header() method, hence the qualified call.
    // Both must give the same object.
    QCOMPARE(tree.header, tree.QTreeWidget::header());
    QCOMPARE(tree.header->parent(), &tree);
    QCOMPARE(tree.columnCount(), labels.size());
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(tree.headerItem()->text(i), labels.at(i));
    QCOMPARE(tree.header->font().family(), QStringLiteral("Arial"));
    QCOMPARE(tree.header->font().pointSize(), 11);
    // 75 is bold on the 0 to 99 weight scale of Qt 5; Qt 6 counts weights differently.
    QCOMPARE(tree.header->font().weight(), 75);
    // frameStyle() combines shape and shadow bits, so equality with Box alone also means that no
    // shadow bits are set.
    QCOMPARE(tree.header->frameStyle(), int(QFrame::Box));
    QCOMPARE(tree.header->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(tree.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(tree.selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!tree.dragEnabled());
    QVERIFY(!tree.acceptDrops());
    QVERIFY(!tree.showDropIndicator());
    QVERIFY(tree.isAnimated());
    QCOMPARE(tree.indentation(), indentation);

    // The section sizes are compared only after this call, because the expected widths belong to a
    // total of 600.
    tree.resizeHeader(600);
    for (int i = 0; i < widths.size(); ++i)
        QCOMPARE(tree.header->sectionSize(i), widths.at(i));
}

void TestEditorTrees::styleSheet()
{
    CSchStyleOfSchemeEditor_Tree tree(nullptr, 1);
    // The sheet is split at CR LF. A trailing line break would add an empty 17th entry, and a
    // break written as a bare LF would lower the count.
    const QStringList lines = tree.styleSheet().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.first(),
             QStringLiteral("QTreeView::branch:has-siblings:!adjoins-item{border-image: url(:/res/tarvek-vline.png) 0; }"));
    QCOMPARE(lines.at(7), QStringLiteral("image: url(:/res/tarvek-tree-branch-close.png); }"));
    QCOMPARE(lines.last(), QStringLiteral("QTableView::item:selected:!active{ background-color: #ADD8E6; }"));
    QVERIFY(!tree.styleSheet().endsWith(QLatin1Char('\n')));
    // Every image the sheet names is among the resources.
    QRegularExpression url(QStringLiteral("url\\((:/res/[^)]+)\\)"));
    // Capture group 1 is the bare resource path without the url( ) around it, a form QFile::exists
    // can look up directly.
    auto it = url.globalMatch(tree.styleSheet());
    int images = 0;
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ++images;
    }
    // Without this count the loop above would also pass when the expression matches nothing.
    QCOMPARE(images, 5);
}

void TestEditorTrees::negativeWidthsLeaveColumns()
{
    CSchStyleOfSchemeEditor_Tree tree(nullptr, 0);
    // Gives the columns known widths first, so the checks can tell that the narrow second call
    // kept them.
    tree.resizeHeader(600);
    tree.resizeHeader(50); // u is negative: columns 1 and 2 stay
    QCOMPARE(tree.header->sectionSize(0), 60);
    QCOMPARE(tree.header->sectionSize(1), 300);
    QCOMPARE(tree.header->sectionSize(2), 200);
    CSchStyleOfSchemeEditor_Tree ka(nullptr, 3);
    ka.resizeHeader(600);
    ka.resizeHeader(100);
    QCOMPARE(ka.header->sectionSize(2), 470);
}

// Placement moves only the x position: 0 for placement 1, -1 for placement 2. Turning frames off
// changes the frame style but not the position.
void TestEditorTrees::labelCells_data()
{
    QTest::addColumn<bool>("frames");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QPoint>("labelPos");
    QTest::addColumn<int>("frameStyle");
    QTest::addRow("framed, placement 1") << true << 1 << QPoint(0, -1) << int(QFrame::Box);
    QTest::addRow("framed, placement 2") << true << 2 << QPoint(-1, -1) << int(QFrame::Box);
    QTest::addRow("no frames") << false << 1 << QPoint(0, -1) << int(QFrame::NoFrame);
}

void TestEditorTrees::labelCells()
{
    QFETCH(bool, frames);
    QFETCH(int, placement);
    QFETCH(QPoint, labelPos);
    QFETCH(int, frameStyle);

    CSchStyleOfSchemeEditor_Tree tree(nullptr, 0);
    // Set before the cell is added, since the label's frame style is read from the new cell
    // without any refresh in between.
    tree.cellFrames = frames;
    // A visible widget gets its resize event at once, a hidden one only when it is about to be
    // shown. The size check below reads the label directly after cell->resize(), so the tree has
    // to be visible.
    tree.show();
    auto* row = new QTreeWidgetItem(&tree);
    // Draw type 0 with column 1: the cell must turn up as the item widget of that column and hold
    // a label.
    CSchStyleOfSchemeEditor_TreeItem* cell = tree.addLabel(row, 0, 1, QStringLiteral("text"), 24, placement);
    QVERIFY(cell);
    QCOMPARE(tree.itemWidget(row, 1), cell);
    // An item view makes its item widgets children of the viewport, not of the view itself.
    QCOMPARE(cell->parentWidget(), tree.viewport());
    QCOMPARE(cell->kind, 2);
    QCOMPARE(cell->item, row);
    QCOMPARE(cell->tree, &tree);
    QCOMPARE(cell->minimumHeight(), 24);
    QVERIFY(cell->label);
    QCOMPARE(cell->label->text(), QStringLiteral("text"));
    QCOMPARE(cell->label->pos(), labelPos);
    QCOMPARE(cell->label->frameStyle(), frameStyle);
    QCOMPARE(cell->label->font().family(), QStringLiteral("Arial"));
    QCOMPARE(cell->label->font().pointSize(), 9);
    QVERIFY(cell->label->wordWrap());
    QCOMPARE(cell->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(cell->autoFillBackground());
    // A resize gives the label the cell's size and keeps its place.
    cell->resize(120, 30);
    QCOMPARE(cell->label->size(), QSize(120, 30));
    QCOMPARE(cell->label->pos(), labelPos);
    cell->setValue(QStringLiteral("other"));
    QCOMPARE(cell->label->text(), QStringLiteral("other"));

    // A painted cell takes no text.
    CSchStyleOfSchemeEditor_TreeItem* painted = tree.addWidget(row, 1, 0, QStringLiteral("text"), 24, 1);
    QVERIFY(!painted->label);
    QCOMPARE(painted->kind, 1);
    // There is no label to receive the text, so the check is simply that the call returns.
    painted->setValue(QStringLiteral("nowhere"));
}

void TestEditorTrees::swatch_data()
{
    QTest::addColumn<int>("brush");
    QTest::addColumn<bool>("solidInside");
    QTest::addRow("solid") << int(Qt::SolidPattern) << true;
    QTest::addRow("diagonal cross") << int(Qt::DiagCrossPattern) << false;
    QTest::addRow("dense 6") << int(Qt::Dense6Pattern) << false;
}

void TestEditorTrees::swatch()
{
    QFETCH(int, brush);
    QFETCH(bool, solidInside);
    CSchStyleOfSchemeEditor_Tree tree(nullptr, 1);
    CSchStyleOfSchemeEditor_TreeItem* cell = paintedCell(tree, 1, 24);
    // Larger than the swatch in both directions, which leaves room to check that the square keeps
    // its size.
    cell->resize(40, 30);
    cell->color = QColor(10, 200, 30);
    cell->brushStyle = brush;
    QImage image = whiteImage(40, 30);
    image.fill(Qt::red); // the swatch clears the whole cell to white first
    {
        // The inner block destroys the painter, and so ends the painting, before the pixels are
        // read. The other drawing tests do the same.
        QPainter p(&image);
        cell->drawTableColor(&p);
    }
    const QColor black(0, 0, 0), white(Qt::white);
    // The square from (2, 2) to (21, 21), outline included, and nothing beyond.
    QCOMPARE(at(image, 2, 2), black);
    QCOMPARE(at(image, 21, 21), black);
    QCOMPARE(at(image, 21, 2), black);
    QCOMPARE(at(image, 2, 21), black);
    QCOMPARE(at(image, 22, 22), white);
    QCOMPARE(at(image, 1, 1), white);
    QCOMPARE(at(image, 25, 10), white); // the swatch does not grow with the cell
    QCOMPARE(at(image, 35, 28), white);
    int fill = 0, blank = 0;
    // Columns and rows 3 to 20 are the inside of the outline, 18 x 18 = 324 pixels. A pixel that
    // is neither the fill colour nor white is counted in neither total.
    for (int y = 3; y <= 20; ++y) {
        for (int x = 3; x <= 20; ++x) {
            if (at(image, x, y) == cell->color)
                ++fill;
            else if (at(image, x, y) == white)
                ++blank;
        }
    }
    QVERIFY(fill > 0);
    // Works both ways: a solid brush must leave no white pixel, and a pattern must leave at least
    // one.
    QCOMPARE(blank == 0, solidInside);
}

// The lowest painted row is 15 in every case, so a wider pen grows upwards: width 3 covers 13 to
// 15, width 20 covers -4 to 15. Widths outside 1 to 20 are drawn as 1.
void TestEditorTrees::lineSampleWidth_data()
{
    QTest::addColumn<int>("widthValue");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addRow("width 1 at y 15") << 1 << 15 << 15;
    QTest::addRow("width 3 around y 14") << 3 << 13 << 15;
    QTest::addRow("width 0 draws 1") << 0 << 15 << 15;
    QTest::addRow("width 21 draws 1") << 21 << 15 << 15;
    QTest::addRow("width 20 around y 6") << 20 << -4 << 15;
    QTest::addRow("negative draws 1") << -5 << 15 << 15;
}

void TestEditorTrees::lineSampleWidth()
{
    QFETCH(int, widthValue);
    QFETCH(int, first);
    QFETCH(int, last);
    CSchStyleOfSchemeEditor_Tree tree(nullptr, 2);
    CSchStyleOfSchemeEditor_TreeItem* cell = paintedCell(tree, 2, 32);
    cell->resize(100, 32);
    LINE_STYLE_struct style;
    style.name = QStringLiteral("Main");
    style.color = QStringLiteral("rgb(255,0,0)");
    style.widthValue = widthValue;
    // The cell holds a plain pointer, so the style has to outlive the drawing call.
    cell->lineStyle = &style;
    // Drawn 16 pixels down, so that a wide pen shows whole.
    const int shift = 16;
    // With the shift, rows -4 to 15 of the widest sample land on 12 to 31, well inside the 64
    // rows.
    QImage image = whiteImage(100, 64);
    {
        QPainter p(&image);
        p.translate(0, shift);
        cell->drawLineStyle(&p);
    }
    QList<int> expected;
    for (int y = first; y <= last; ++y)
        expected << y + shift;
    // Comparing the whole list also rules out gaps in the line and stray rows above or below it.
    QCOMPARE(paintedRows(image, 50), expected);
    QCOMPARE(at(image, 50, first + shift), QColor(255, 0, 0));
    // From x 8 to x 92 (cell width - 8); the square cap of a narrow pen
    // adds little.
    if (last - first < 3) {
        QCOMPARE(at(image, 4, first + shift), QColor(Qt::white));
        QCOMPARE(at(image, 97, first + shift), QColor(Qt::white));
    }
}

// The green (0, 127, 0) is both the voltage-class colour and the result for text that cannot be
// resolved while a document is set. Without a document such text gives black.
void TestEditorTrees::lineSampleColor_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("withDocument");
    QTest::addColumn<QColor>("expected");
    QTest::addRow("voltage class") << "voltage-class" << false << QColor(0, 127, 0);
    QTest::addRow("voltage class, document") << "voltage-class" << true << QColor(0, 127, 0);
    QTest::addRow("colour text") << "rgb(1,2,3)" << true << QColor(1, 2, 3);
    QTest::addRow("colour style of the document") << "Mine" << true << QColor(9, 8, 7);
    QTest::addRow("reference to a colour style") << "#Mine" << true << QColor(0, 127, 0);
    QTest::addRow("no colour, document") << "nothing" << true << QColor(0, 127, 0);
    QTest::addRow("no colour, no document") << "nothing" << false << QColor(0, 0, 0);
}

void TestEditorTrees::lineSampleColor()
{
    QFETCH(QString, color);
    QFETCH(bool, withDocument);
    QFETCH(QColor, expected);
    // Declared before the tree, so it outlives the cell that points to it.
    CSchStyleOfScheme document;
    // Resolving "Mine" takes two steps: the name finds this entry, then its text rgb(9,8,7) is
    // turned into the colour.
    auto* mine = new COLOR_STYLE_struct{QStringLiteral("Mine"), QString(), QStringLiteral("rgb(9,8,7)")};
    document.colorStyleLibrary->setColorStyle({mine});

    CSchStyleOfSchemeEditor_Tree tree(nullptr, 2);
    CSchStyleOfSchemeEditor_TreeItem* cell = paintedCell(tree, 2, 32);
    cell->resize(100, 32);
    cell->styleOfScheme = withDocument ? &document : nullptr;
    LINE_STYLE_struct style;
    style.name = QStringLiteral("Main");
    style.color = color;
    // Width 1 puts the line exactly on row 15, the row sampled below.
    style.widthValue = 1;
    cell->lineStyle = &style;
    QImage image = whiteImage(100, 32);
    {
        QPainter p(&image);
        cell->drawLineStyle(&p);
    }
    QCOMPARE(at(image, 50, 15), expected);
}

void TestEditorTrees::lineSampleBlank()
{
    CSchStyleOfSchemeEditor_Tree tree(nullptr, 2);
    CSchStyleOfSchemeEditor_TreeItem* cell = paintedCell(tree, 2, 32);
    cell->resize(100, 32);
    LINE_STYLE_struct unnamed;
    // Only the name is left empty. The red makes a line visible if one were drawn in spite of
    // that.
    unnamed.color = QStringLiteral("rgb(255,0,0)");
    // The cast gives both list elements the same type; a bare nullptr beside a pointer would leave
    // the list type undeducible.
    for (LINE_STYLE_struct* style : {static_cast<LINE_STYLE_struct*>(nullptr), &unnamed}) {
        cell->lineStyle = style;
        QImage image = whiteImage(100, 32);
        {
            QPainter p(&image);
            cell->drawLineStyle(&p);
        }
        QCOMPARE(image, whiteImage(100, 32));
    }
}

void TestEditorTrees::kaCellFrameAndColors()
{
    CSchStyleOfScheme document;
    Style_TableKA_struct* onBreaker = document.tableKA_Library->getStyleTableKA(QStringLiteral("Breaker"), 1);
    QVERIFY(onBreaker);
    // A copy, so that setting the flags below leaves the library's own record as it was.
    Style_TableKA_struct record = *onBreaker;
    // With all three flags set, fill, frame and cross must each take the purple preview colour
    // instead of the record's own.
    record.colorFillVoltageClass = 1;
    record.colorFrameVoltageClass = 1;
    record.colorCrossVoltageClass = 1;

    CSchStyleOfSchemeEditor_Tree tree(nullptr, 3);
    CSchStyleOfSchemeEditor_TreeItem* cell = paintedCell(tree, 3, 48);
    cell->resize(50, 48);
    cell->setTableKA(&record);
    QCOMPARE(cell->tableKA, &record);
    // The drawing area is square, 48 x 48, although the cell is 50 wide.
    QCOMPARE(cell->state.width, 48);
    QCOMPARE(cell->state.height, 48);
    QCOMPARE(cell->state.elementScale, 1.0f);
    QCOMPARE(cell->state.schemeScale, 1.0f);
    QCOMPARE(cell->state.distance, 2);
    QVERIFY(!cell->state.mirror);
    const QColor preview(128, 0, 128);
    QCOMPARE(cell->state.colorFill, preview);
    QCOMPARE(cell->state.colorFrame, preview);
    QCOMPARE(cell->state.colorCross, preview);

    QImage image = whiteImage(50, 48);
    {
        QPainter p(&image);
        cell->drawStateKA(&p);
    }
    // The frame: corners (0, -1) and (49, 45), so rows 0 to 45 on both sides.
    QCOMPARE(at(image, 0, 0), QColor(0, 0, 0));
    QCOMPARE(at(image, 49, 20), QColor(0, 0, 0));
    QCOMPARE(at(image, 20, 45), QColor(0, 0, 0));
    QCOMPARE(at(image, 20, 46), QColor(Qt::white));
    // The apparatus in the voltage-class preview colour.
    bool purple = false;
    // Searches only inside the frame and stops at the first purple pixel. It shows that the
    // apparatus is drawn, not what shape it has.
    for (int y = 2; y < 44 && !purple; ++y)
        for (int x = 2; x < 48 && !purple; ++x)
            purple = at(image, x, y) == preview;
    QVERIFY(purple);

    // Without frames only the apparatus is drawn.
    tree.cellFrames = false;
    QImage bare = whiteImage(50, 48);
    {
        QPainter p(&bare);
        cell->drawStateKA(&p);
    }
    QCOMPARE(at(bare, 0, 0), QColor(Qt::white));
    QCOMPARE(at(bare, 20, 45), QColor(Qt::white));
}

void TestEditorTrees::kaCellWithoutRecord()
{
    CSchStyleOfSchemeEditor_Tree tree(nullptr, 3);
    CSchStyleOfSchemeEditor_TreeItem* cell = paintedCell(tree, 3, 48);
    cell->resize(50, 48);
    cell->setTableKA(nullptr);
    QVERIFY(!cell->tableKA);
    QImage image = whiteImage(50, 48);
    {
        QPainter p(&image);
        cell->drawStateKA(&p);
    }
    // Only the frame.
    QImage frameOnly = whiteImage(50, 48);
    {
        QPainter p(&frameOnly);
        p.setPen(QPen(QColor(0, 0, 0)));
        // drawRect with a one-pixel pen covers one pixel more than the width and height: x runs
        // from 0 to 49 and y from -1 to 45. The top edge therefore falls outside the image.
        p.drawRect(QRect(0, -1, 49, 46));
    }
    QCOMPARE(image, frameOnly);
}

void TestEditorTrees::previewCell()
{
    QWidget owner;
    // This constructor makes a cell with an owner widget but no tree or row. Its kind is 0,
    // against 1 for painted and 2 for label cells in a tree.
    CSchStyleOfSchemeEditor_TreeItem preview(&owner, 48);
    QCOMPARE(preview.parentWidget(), &owner);
    QCOMPARE(preview.ownerWidget, &owner);
    QCOMPARE(preview.drawType, 3);
    QCOMPARE(preview.kind, 0);
    QCOMPARE(preview.placement, 2);
    QCOMPARE(preview.height, 48);
    QCOMPARE(preview.minimumHeight(), 48);
    QVERIFY(!preview.item && !preview.tree && !preview.label);
    QVERIFY(!preview.autoFillBackground());

    CSchStyleOfScheme document;
    preview.setTableKA(document.tableKA_Library->getStyleTableKA(QStringLiteral("Breaker"), 2));
    preview.resize(48, 48);
    QImage image = whiteImage(48, 48);
    {
        QPainter p(&image);
        preview.drawStateKA(&p);
    }
    // No frame at the edges, a drawing inside.
    QCOMPARE(at(image, 0, 0), QColor(Qt::white));
    QCOMPARE(at(image, 47, 24), QColor(Qt::white));
    QVERIFY(image != whiteImage(48, 48));
}

void TestEditorTrees::wheelGoesToTree()
{
    CSchStyleOfSchemeEditor_Tree tree(nullptr, 2);
    CSchStyleOfSchemeEditor_TreeItem* cell = paintedCell(tree, 2, 32);
    // An angle delta of -120 is one notch of a common wheel, turned towards the user.
    QWheelEvent event(QPointF(5, 5), cell->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its accepted flag can be read right afterwards.
    QApplication::sendEvent(cell, &event);
    // Not accepted: the application hands a user's wheel event on to the
    // tree's viewport, which scrolls.
    QVERIFY(!event.isAccepted());
}

// Creates the application object that must exist before any widget. The .moc include after it is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestEditorTrees)
#include "tst_editortrees.moc"
