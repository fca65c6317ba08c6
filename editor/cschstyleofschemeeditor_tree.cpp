/*
 * Sets up the tree widget shared by the editor tabs and fills its columns with cell widgets. The
 * tree type, fixed at construction, selects the header labels, the indentation and the rule that
 * splits a given width among the columns. A tab first creates rows in the tree, then calls
 * addLabel() or addWidget() for each column, and calls resizeHeader() whenever the available width
 * changes. Both add methods go through addCell(), which creates the cell and hands it to the tree.
 */
#include "cschstyleofschemeeditor_tree.h"

#include "cschstyleofschemeeditor_treeitem.h"
#include "tarvekeditorutil_p.h"

#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QStringList>

using TarvekEditor::CellKind;
using TarvekEditor::TreeKind;
using TarvekEditor::text;

// The type is stored before the body runs because setAttributies() reads it to choose labels and
// indentation. Cell frames are on by default; a caller that wants none must clear `cellFrames`
// before adding label cells, which read it once when they are created.
CSchStyleOfSchemeEditor_Tree::CSchStyleOfSchemeEditor_Tree(QWidget* parent, int treeType)
    : QTreeWidget(parent)
    , treeType(treeType)
    , cellFrames(true)
    , header(nullptr)
{
    setAttributies();
    setTreeStyleSheet();
}

CSchStyleOfSchemeEditor_Tree::~CSchStyleOfSchemeEditor_Tree() = default;

void CSchStyleOfSchemeEditor_Tree::setAttributies()
{
    // The number of labels sets the number of columns: line styles get two, the other three types
    // get three. The order must agree with the column numbers used when cells are added and with
    // the width rules below.
    QStringList labels;
    switch (TreeKind(treeType)) {
    case TreeKind::VoltageClasses:
        labels << text("Цвет") << text("Класс напряжения") << QStringLiteral("RGB");
        break;
    case TreeKind::ColorTable:
        labels << text("Цвет") << text("Наименование") << QStringLiteral("RGB");
        break;
    case TreeKind::LineStyles:
        labels << text("Стиль") << text("Наименование");
        break;
    case TreeKind::SwitchingApparatus:
        labels << text("ВКЛ") << text("ОТКЛ") << text("Наименование");
        break;
    default:
        break;
    }

    // setHeader() passes ownership to the view and replaces its built-in header. The `header`
    // field is only a borrowed pointer, kept for resizeSections(), and it hides
    // QTreeView::header() inside this class.
    header = new QHeaderView(Qt::Horizontal);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setFont(QFont(QStringLiteral("Arial"), 11, 75));
    header->setFrameStyle(QFrame::Box);
    setHeader(header);
    setHeaderLabels(labels);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDropIndicatorShown(false);
    // Only the colour table reserves room for branch lines; with an indentation of 0 the cells of
    // the other trees start at the left edge.
    setIndentation(TreeKind(treeType) == TreeKind::ColorTable ? 24 : 0);
    setAnimated(true);
    // Every row of a tree has one height; without this the view sums the
    // heights of all rows above each cell it places, which is quadratic.
    setUniformRowHeights(true);
}

void CSchStyleOfSchemeEditor_Tree::setTreeStyleSheet()
{
    // Some selectors and rule bodies run over several entries, so the order of the entries and the
    // commas at the ends of selector entries matter. Neighbouring literals with no comma between
    // them form a single entry.
    static const char* const lines[] = {
        "QTreeView::branch:has-siblings:!adjoins-item{border-image: url(:/res/tarvek-vline.png) 0; }",
        "QTreeView::branch:has-siblings:adjoins-item{border-image: url(:/res/tarvek-branch-more.png) 0;}",
        "QTreeView::branch:!has-children:!has-siblings:adjoins-item{border-image: "
        "url(:/res/tarvek-branch-end.png) 0;}",
        "QTreeView::branch:!has-children:!has-siblings:adjoins-item{ border-style: dotted; border-width: 1px; "
        "border-color: black }",
        "QTreeView::branch:has-children:!has-siblings:closed,",
        "QTreeView::branch:closed:has-children:has-siblings{",
        "border-image: none;",
        "image: url(:/res/tarvek-tree-branch-close.png); }",
        "QTreeView::branch:open:has-children:!has-siblings,",
        "QTreeView::branch:open:has-children:has-siblings{",
        "border-image: none;",
        "image: url(:/res/tarvek-tree-branch-open.png); }",
        "QTreeView::item:selected:active{ background-color: #6495ED; }",
        "QTreeView::item:selected:!active{ background-color: #ADD8E6; }",
        "QTableView::item:selected:active{ background-color: #6495ED; }",
        "QTableView::item:selected:!active{ background-color: #ADD8E6; }",
    };
    QString sheet;
    const int count = int(sizeof(lines) / sizeof(lines[0]));
    for (int i = 0; i < count; ++i) {
        sheet += QLatin1String(lines[i]);
        // The line break goes between entries only, so the sheet does not end with one.
        if (i + 1 < count)
            sheet += QLatin1String("\r\n");
    }
    setStyleSheet(sheet);
}

// Applies up to three column widths. A negative width means "leave this column alone", and columns
// the header does not have are skipped, which lets the two-column line-style tree share this
// method.
void CSchStyleOfSchemeEditor_Tree::resizeSections(int first, int second, int third)
{
    const int widths[3] = {first, second, third};
    for (int column = 0; column < 3; ++column) {
        if (widths[column] >= 0 && column < header->count())
            header->resizeSection(column, widths[column]);
    }
}

// Chooses the width rule by tree type; an unknown type leaves the columns as they are.
void CSchStyleOfSchemeEditor_Tree::resizeHeader(int width)
{
    switch (TreeKind(treeType)) {
    case TreeKind::VoltageClasses:
        resizeHeaderVoltage(width);
        break;
    case TreeKind::ColorTable:
        resizeHeaderTableColor(width);
        break;
    case TreeKind::LineStyles:
        resizeHeaderLineStyle(width);
        break;
    case TreeKind::SwitchingApparatus:
        resizeHeaderTableKA(width);
        break;
    default:
        break;
    }
}

// For a width of 510 and a colour column of 60, a tenth is (510 - 60 - 40) / 10 = 41, giving
// columns of 60, 246 and 164. Integer division can leave up to 9 more pixels unused. In a very
// narrow tree the tenth turns negative and resizeSections() then keeps the old name and RGB
// widths.
void CSchStyleOfSchemeEditor_Tree::resizeColorColumns(int colorWidth, int width)
{
    // The name and RGB columns share what is left, less 40 pixels, 6 to 4.
    const int tenth = (width - colorWidth - 40) / 10;
    resizeSections(colorWidth, 6 * tenth, 4 * tenth);
}

void CSchStyleOfSchemeEditor_Tree::resizeHeaderVoltage(int width)
{
    resizeColorColumns(60, width);
}

void CSchStyleOfSchemeEditor_Tree::resizeHeaderTableColor(int width)
{
    resizeColorColumns(110, width);
}

// The name column takes what remains after the 100-pixel sample and a 30-pixel reserve: a width of
// 430 gives 100 and 300. The -1 stands for the third column, which this tree lacks.
void CSchStyleOfSchemeEditor_Tree::resizeHeaderLineStyle(int width)
{
    resizeSections(100, width - 130, -1);
}

// Two 50-pixel previews and a 30-pixel reserve leave width - 130 for the name, so 430 gives 50, 50
// and 300.
void CSchStyleOfSchemeEditor_Tree::resizeHeaderTableKA(int width)
{
    resizeSections(50, 50, width - 130);
}

// Returns null unless the row already belongs to this tree, since a widget can only be installed
// on a row the view knows. The cell is created without a parent and setItemWidget() then takes
// ownership of it, so callers must not delete the result.
CSchStyleOfSchemeEditor_TreeItem* CSchStyleOfSchemeEditor_Tree::addCell(QTreeWidgetItem* item, int drawType,
                                                                         int kind, int column, const QString& text,
                                                                         int height, int placement)
{
    if (!item || item->treeWidget() != this)
        return nullptr;
    auto* cell = new CSchStyleOfSchemeEditor_TreeItem(item, drawType, kind, height, placement);
    // Takes effect only for label cells, whose constructor has already made the label; a painted
    // cell ignores the text.
    cell->setValue(text);
    setItemWidget(item, column, cell);
    cell->show();
    return cell;
}

CSchStyleOfSchemeEditor_TreeItem* CSchStyleOfSchemeEditor_Tree::addLabel(QTreeWidgetItem* item, int drawType,
                                                                          int column, QString text, int height,
                                                                          int placement)
{
    return addCell(item, drawType, int(CellKind::Label), column, text, height, placement);
}

CSchStyleOfSchemeEditor_TreeItem* CSchStyleOfSchemeEditor_Tree::addWidget(QTreeWidgetItem* item, int drawType,
                                                                           int column, QString text, int height,
                                                                           int placement)
{
    return addCell(item, drawType, int(CellKind::Painted), column, text, height, placement);
}
