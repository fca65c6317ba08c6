#ifndef TARVEKEDITORUTIL_P_H
#define TARVEKEDITORUTIL_P_H

// Internal helpers shared by the editor's window and tabs. Not installed.

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor;
class CSchStyleOfSchemeEditor_Tree;
class CSchStyleOfSchemeEditor_TreeItem;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace TarvekEditor {

// The editor's texts are kept in UTF-8 sources.
inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Background of a highlighted cell.
inline QColor highlightColor()
{
    return QColor(232, 232, 255);
}

// A stored name or word as the user sees it: its Ostrel form when the editor
// has an element library, else the text itself.
QString shownForm(const CSchStyleOfSchemeEditor* editor, const QString& stored);
// A shown name mapped back to the stored one (only with a library).
QString storedForm(const CSchStyleOfSchemeEditor* editor, const QString& shown);

bool editsAllowed(const CSchStyleOfSchemeEditor* editor);
void markEdited(CSchStyleOfSchemeEditor* editor);

// "rgb(r,g,b)", the form in which the editor writes every colour it sets.
QString rgbText(const QColor& color);

// Parses a colour text; with a document, a text that is no colour is tried
// as the name of one of its colour styles. `ok` tells whether either gave a
// colour.
QColor colorOfText(const CSchStyleOfScheme* document, const QString& text, bool* ok);

// Whether a text stands for exactly the colour it parses to, so that writing
// that colour back as "rgb(r,g,b)" keeps its meaning ("transparent", words
// and references do not).
bool isPlainColorText(const QString& text);

void setRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// The colour of a colour button or swatch label: foreground and background.
void setForeAndBackColor(QWidget* widget, const QColor& color);

// The modal colour dialog of every tab: initial colour, the tab as parent,
// no title, no options. An invalid result means cancelled.
QColor pickColor(QWidget* parent, const QColor& initial);

// The colour dialog of a voltage-class or colour-table row: starts from the
// colour of `value`, marks the document edited when the choice changes the
// colour or the meaning of the text, and writes the choice into `value` and
// `rgbLabel` when the row has that label. Returns the chosen colour, invalid
// when the dialog was cancelled (nothing changed then).
QColor pickRowColor(CSchStyleOfSchemeEditor* editor, QWidget* tab, QString* value, QLabel* rgbLabel);

// Highlighting: `selected` is the tab's field for a column. Label cells are
// highlighted through their label, painted cells themselves.
void unselectLabelCell(CSchStyleOfSchemeEditor_TreeItem** selected);
void selectLabelCell(CSchStyleOfSchemeEditor_TreeItem** selected, QTreeWidget* tree, QTreeWidgetItem* row,
                     int column);
void unselectPaintedCell(CSchStyleOfSchemeEditor_TreeItem** selected);
void selectPaintedCell(CSchStyleOfSchemeEditor_TreeItem** selected, CSchStyleOfSchemeEditor_TreeItem* cell);

// The editor's modes (the window's `mode`); any other value is view only.
constexpr int kEditAndConvert = 2;
constexpr int kViewAndConvert = 3;

// The tree types (a tree's `treeType`): they fix its header, indentation
// and column widths.
enum class TreeKind { VoltageClasses = 0, ColorTable = 1, LineStyles = 2, SwitchingApparatus = 3 };

// What a cell draws (its `drawType`).
enum class CellDrawing { Nothing = 0, ColorSwatch = 1, LineSample = 2, Apparatus = 3 };
// A cell's `kind`: painted, or a text label over the cell.
enum class CellKind { Painted = 1, Label = 2 };
// Where a cell's label sits (its `placement`): one pixel up, or one pixel up
// and one left, over the cell's own left frame line.
enum class LabelOffset { Up = 1, UpLeft = 2 };

enum class Weight { Normal, Bold };

// Where a cell goes in its row, and what it draws beneath its label.
struct CellPlace
{
    int column;
    int height;
    LabelOffset offset = LabelOffset::Up;
    CellDrawing drawing = CellDrawing::Nothing;
};

// How the text of a label cell looks: "Arial" 11 on a solid background.
struct TextLook
{
    Weight weight = Weight::Normal;
    QColor background = Qt::white;
};

// The rows of the voltage-class and colour-table trees: colour, name and
// colour text, each cell this high.
constexpr int kColorColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kRgbColumn = 2;
constexpr int kColorRowHeight = 24;

// The start of a double-click in the voltage-class and colour-table tabs:
// nothing outside mode 2; else the name and RGB cells are highlighted, and
// the edit goes on (true) when the name cell has its label and the editor
// an element library.
bool beginRowColorEdit(CSchStyleOfSchemeEditor* editor, QTreeWidget* tree, QTreeWidgetItem* row,
                       CSchStyleOfSchemeEditor_TreeItem** selectedName,
                       CSchStyleOfSchemeEditor_TreeItem** selectedRgb);

// The tree of a tab: no sorting, no icons, at (0, 0), shown. The
// voltage-class and switching-apparatus trees frame their cells. A
// double-click on a row of the voltage-class and colour-table trees calls
// the tab's slot_ItemDoubleClicked, a click on the other trees its
// slot_ItemClicked.
CSchStyleOfSchemeEditor_Tree* createTabTree(QWidget* tab, TreeKind kind);
// Gives the tree its size and its column widths.
void layoutTree(CSchStyleOfSchemeEditor_Tree* tree, int width, int height);

// Held while a tab fills its tree: the tree is hidden meanwhile, so that the
// view lays its rows and cells out once at the end instead of once per row.
class HiddenWhileFilling
{
public:
    explicit HiddenWhileFilling(QWidget* tree);
    ~HiddenWhileFilling();
    HiddenWhileFilling(const HiddenWhileFilling&) = delete;
    HiddenWhileFilling& operator=(const HiddenWhileFilling&) = delete;

private:
    QWidget* m_tree;
    bool m_shown;
};

// A label cell of the voltage-class, colour-table, line-style and
// switching-apparatus trees.
CSchStyleOfSchemeEditor_TreeItem* addTextCell(QTreeWidget* tree, QTreeWidgetItem* row, const CellPlace& place,
                                              const QString& text, const TextLook& look = TextLook());
// A painted cell without a label.
CSchStyleOfSchemeEditor_TreeItem* addPaintedCell(CSchStyleOfSchemeEditor_Tree* tree, QTreeWidgetItem* row,
                                                 CellDrawing drawing, const CellPlace& place);
// The name and colour-text cells of a voltage-class or colour-table row.
void addNameAndRgbCells(QTreeWidget* tree, QTreeWidgetItem* row, const QString& name, Weight nameWeight,
                        const QString& rgb);

// What the tree tabs share. `Tab` is a tab with the public fields they all
// have: `editor`, `tree`, `width` and `height`; the voltage-class and
// colour-table tabs also `selectedNameCell` and `selectedRgbCell`.

// The start of a tab whose tree fills it: its tree, its layout, shown.
template <class Tab>
void openTreeTab(Tab* tab)
{
    tab->createTreeWidget();
    tab->moveResizeFun();
    tab->show();
}

// Lays a tab out at its present size, which `width` and `height` note; the
// tree fills it but for `controlsWidth` on the right.
template <class Tab>
void layOutTreeTab(Tab* tab, int controlsWidth)
{
    tab->width = tab->QWidget::width();
    tab->height = tab->QWidget::height();
    layoutTree(tab->tree, tab->width - controlsWidth, tab->height);
}

// A resize lays the tab out again when it brings a size other than the one
// laid out.
template <class Tab>
void followResize(Tab* tab, const QSize& size)
{
    if (size != QSize(tab->width, tab->height))
        tab->moveResizeFun();
}

// Empties the tree of a voltage-class or colour-table tab, highlights
// included.
template <class Tab>
void clearRowColorTree(Tab* tab)
{
    tab->tree->clear();
    tab->selectedNameCell = nullptr;
    tab->selectedRgbCell = nullptr;
}

// A double-click on a row of a voltage-class or colour-table tab: the start
// of beginRowColorEdit, then the colour dialog of pickRowColor over `value`,
// the colour text of the row's record (null when the row has none). Returns
// the chosen colour, invalid when nothing was chosen.
template <class Tab>
QColor editRowColor(Tab* tab, QTreeWidgetItem* row, QString* value)
{
    if (!beginRowColorEdit(tab->editor, tab->tree, row, &tab->selectedNameCell, &tab->selectedRgbCell) || !value)
        return QColor();
    return pickRowColor(tab->editor, tab, value, tab->selectedRgbCell ? tab->selectedRgbCell->label : nullptr);
}

// Index of `name` among `names`, 0 when it is none of them (exact comparison).
int indexOfName(const QString& name, const char* const* names, int count);
// The cell installed in a column of a row, null when there is none.
CSchStyleOfSchemeEditor_TreeItem* cellAt(QTreeWidget* tree, QTreeWidgetItem* row, int column);

// Controls of the line-style and switching-apparatus tabs, "Arial" of the
// given size: a caption (no background, black text, left aligned, shown),
// and black on white for a control's text and background.
QLabel* makeCaption(QWidget* parent, const QString& text, int pointSize);
void setBlackOnWhite(QWidget* widget);

// A control placed at (tab width - fromRight, y) whenever the tab lays out.
struct Placement
{
    QWidget* widget;
    int fromRight;
    int y;
};
void placeControls(const Placement* placements, int count, int tabWidth);

// The warning shown when a voltage-class colour is to be picked.
void warnVoltageClassColor();

} // namespace TarvekEditor

#endif // TARVEKEDITORUTIL_P_H
