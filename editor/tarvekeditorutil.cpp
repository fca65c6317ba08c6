/*
 * Collects the helpers that the editor tabs share: translating between stored and shown names,
 * reading and picking colours, highlighting cells, and building and laying out trees. Highlighting
 * works through the address of a tab's "selected cell" pointer, so the old cell is restored and
 * the pointer updated in one step. Colour edits first pass through beginRowColorEdit(), which
 * checks the mode and moves the highlight, and pickRowColor() then asks for the colour and stores
 * it. Cells are added through the tree class, which owns them.
 */
#include "tarvekeditorutil_p.h"

#include "cschcolorstylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"

#include <QColorDialog>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>
#include <QWidget>

namespace TarvekEditor {

// Without an editor or its library the text is returned untranslated, so tabs can still show it;
// storedForm() goes the opposite way under the same rule.
QString shownForm(const CSchStyleOfSchemeEditor* editor, const QString& stored)
{
    if (editor && editor->library)
        return editor->library->getTranslateToRus(stored);
    return stored;
}

QString storedForm(const CSchStyleOfSchemeEditor* editor, const QString& shown)
{
    if (editor && editor->library)
        return editor->library->getTranslate(shown);
    return shown;
}

// A missing editor counts as read-only.
bool editsAllowed(const CSchStyleOfSchemeEditor* editor)
{
    return editor && editor->mode == kEditAndConvert;
}

void markEdited(CSchStyleOfSchemeEditor* editor)
{
    if (editor)
        editor->setEditedStatus(true);
}

// Alpha is dropped: a half-transparent QColor(255, 0, 128, 127) gives "rgb(255,0,128)".
QString rgbText(const QColor& color)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Tries the text as a colour first and only then as the name of a colour style in the document, so
// a text that reads as a colour never reaches the library. `ok` may be null when the caller does
// not need to know whether this worked.
QColor colorOfText(const CSchStyleOfScheme* document, const QString& text, bool* ok)
{
    bool error = false;
    QColor color = CSvgColorPaintingProperties::GetColorFromString(text, &error);
    if (error && document && document->colorStyleLibrary)
        color = CSvgColorPaintingProperties::GetColorFromString(
            document->colorStyleLibrary->getColorFromColorStyle(text), &error);
    if (ok)
        *ok = !error;
    return color;
}

// True only for text that itself spells out an opaque colour. Style names that the parser rejects
// and anything with alpha below 255 fail, and "transparent" is refused by name before any parsing.
bool isPlainColorText(const QString& text)
{
    if (text == QLatin1String("transparent"))
        return false;
    bool error = false;
    const QColor color = CSvgColorPaintingProperties::GetColorFromString(text, &error);
    return !error && color.isValid() && color.alpha() == 255;
}

void setRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    // Sets the active, inactive and disabled groups together, so the colour does not change when
    // the window loses focus or the widget is disabled. The other roles of the palette are kept.
    palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

void setForeAndBackColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    const QBrush brush(color, Qt::SolidPattern);
    palette.setBrush(QPalette::All, widget->foregroundRole(), brush);
    palette.setBrush(QPalette::All, widget->backgroundRole(), brush);
    widget->setPalette(palette);
}

// Blocks until the dialog closes; cancelling returns an invalid colour, which callers must test
// for.
QColor pickColor(QWidget* parent, const QColor& initial)
{
    return QColorDialog::getColor(initial, parent, QString(), QColorDialog::ColorDialogOptions());
}

// `value` must not be null. Cancelling returns before anything is changed.
QColor pickRowColor(CSchStyleOfSchemeEditor* editor, QWidget* tab, QString* value, QLabel* rgbLabel)
{
    bool error = false;
    const QColor initial = CSvgColorPaintingProperties::GetColorFromString(*value, &error);
    const QColor chosen = pickColor(tab, initial);
    if (!chosen.isValid())
        return chosen;
    // Picking the same colour again is not an edit if the text already spelled it out:
    // "rgb(255,0,0)" with the same red picked leaves the document unmarked. If the text was
    // "transparent" or a style name, it counts as an edit even when the colours match, because the
    // text will be replaced by an rgb form.
    if (chosen != initial || !isPlainColorText(*value))
        markEdited(editor);
    if (rgbLabel) {
        *value = rgbText(chosen);
        rgbLabel->setText(*value);
    }
    return chosen;
}

// Returns null for a missing tree or row, an empty column, or a widget of another class, so
// callers need only this one check.
CSchStyleOfSchemeEditor_TreeItem* cellAt(QTreeWidget* tree, QTreeWidgetItem* row, int column)
{
    if (!tree || !row)
        return nullptr;
    return qobject_cast<CSchStyleOfSchemeEditor_TreeItem*>(tree->itemWidget(row, column));
}

// The pointer must be null or refer to a living cell. Highlights therefore have to be dropped
// before the rows are deleted, since the cells go with them.
void unselectLabelCell(CSchStyleOfSchemeEditor_TreeItem** selected)
{
    if (*selected && (*selected)->label)
        setRoleColor((*selected)->label, QPalette::Base, Qt::white);
    *selected = nullptr;
}

void selectLabelCell(CSchStyleOfSchemeEditor_TreeItem** selected, QTreeWidget* tree, QTreeWidgetItem* row,
                     int column)
{
    // Unselecting comes first, so that clicking the cell already selected ends with it highlighted
    // rather than white.
    unselectLabelCell(selected);
    *selected = cellAt(tree, row, column);
    if (*selected && (*selected)->label)
        setRoleColor((*selected)->label, QPalette::Base, highlightColor());
}

QLabel* makeCaption(QWidget* parent, const QString& text, int pointSize)
{
    auto* caption = new QLabel(text, parent);
    caption->setAutoFillBackground(false);
    caption->setFont(QFont(QStringLiteral("Arial"), pointSize, QFont::Normal));
    setRoleColor(caption, caption->foregroundRole(), QColor(0, 0, 0));
    caption->setAlignment(Qt::AlignLeft);
    caption->show();
    return caption;
}

void setBlackOnWhite(QWidget* widget)
{
    setRoleColor(widget, widget->foregroundRole(), QColor(0, 0, 0));
    setRoleColor(widget, widget->backgroundRole(), QColor(255, 255, 255));
}

// Positions are measured from the right edge, so the controls keep their distance from it as the
// tab widens: with fromRight 250, a tab width of 800 gives x = 550. Only the position changes, and
// entries without a widget are skipped.
void placeControls(const Placement* placements, int count, int tabWidth)
{
    for (int i = 0; i < count; ++i) {
        if (placements[i].widget)
            placements[i].widget->move(tabWidth - placements[i].fromRight, placements[i].y);
    }
}

// Colours the cell itself, whereas unselectLabelCell() colours the label inside it; painted cells
// have no label.
void unselectPaintedCell(CSchStyleOfSchemeEditor_TreeItem** selected)
{
    if (*selected)
        setRoleColor(*selected, QPalette::Base, Qt::white);
    *selected = nullptr;
}

void selectPaintedCell(CSchStyleOfSchemeEditor_TreeItem** selected, CSchStyleOfSchemeEditor_TreeItem* cell)
{
    unselectPaintedCell(selected);
    *selected = cell;
    if (cell)
        setRoleColor(cell, QPalette::Base, highlightColor());
}

bool beginRowColorEdit(CSchStyleOfSchemeEditor* editor, QTreeWidget* tree, QTreeWidgetItem* row,
                       CSchStyleOfSchemeEditor_TreeItem** selectedName,
                       CSchStyleOfSchemeEditor_TreeItem** selectedRgb)
{
    // When edits are not allowed or no row was hit, the previous highlight stays where it was.
    if (!editsAllowed(editor) || !row)
        return false;
    selectLabelCell(selectedName, tree, row, kNameColumn);
    selectLabelCell(selectedRgb, tree, row, kRgbColumn);
    // The highlight has already moved by now, even if the answer is false because the name cell
    // has no label or the editor no library. `editor` cannot be null here, as editsAllowed() has
    // checked it.
    return *selectedName && (*selectedName)->label && editor->library;
}

// The tab becomes the tree's parent and therefore its owner.
CSchStyleOfSchemeEditor_Tree* createTabTree(QWidget* tab, TreeKind kind)
{
    const bool colorRows = kind == TreeKind::VoltageClasses || kind == TreeKind::ColorTable;
    auto* tree = new CSchStyleOfSchemeEditor_Tree(tab, int(kind));
    tree->setSortingEnabled(false);
    tree->setIconSize(QSize(0, 0));
    tree->move(0, 0);
    // Trees with colour rows react to a double-click, the others to a single click. The
    // connections are made by text, so the tab must declare a slot with exactly this name and
    // these parameter types.
    if (colorRows)
        QObject::connect(tree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), tab,
                         SLOT(slot_ItemDoubleClicked(QTreeWidgetItem*,int)));
    else
        QObject::connect(tree, SIGNAL(itemClicked(QTreeWidgetItem*,int)), tab,
                         SLOT(slot_ItemClicked(QTreeWidgetItem*,int)));
    tree->show();
    // Has to be set before any row gets its cells, because a label cell takes its frame from this
    // flag when it is created.
    tree->cellFrames = kind == TreeKind::VoltageClasses || kind == TreeKind::SwitchingApparatus;
    return tree;
}

void layoutTree(CSchStyleOfSchemeEditor_Tree* tree, int width, int height)
{
    if (!tree)
        return;
    tree->resize(width, height);
    // The column widths are worked out from the same width the tree has just been given. The
    // header does not stretch by itself, so both calls are needed at every size change.
    tree->resizeHeader(width);
}

// Hides the tree for the guard's lifetime, so that adding many cell widgets does not update the
// view each time. isHidden() tells whether the tree itself was hidden, not whether it is on
// screen, so a tree on a background tab is treated as shown. One that was hidden on purpose stays
// hidden afterwards. The tree must outlive the guard.
HiddenWhileFilling::HiddenWhileFilling(QWidget* tree)
    : m_tree(tree)
    , m_shown(tree && !tree->isHidden())
{
    if (m_shown)
        m_tree->hide();
}

HiddenWhileFilling::~HiddenWhileFilling()
{
    if (m_shown)
        m_tree->show();
}

// Returns null if the tree is not an editor tree or the row does not belong to it. The font set
// here replaces the smaller one the cell gave its label at creation.
CSchStyleOfSchemeEditor_TreeItem* addTextCell(QTreeWidget* tree, QTreeWidgetItem* row, const CellPlace& place,
                                              const QString& text, const TextLook& look)
{
    auto* editorTree = qobject_cast<CSchStyleOfSchemeEditor_Tree*>(tree);
    CSchStyleOfSchemeEditor_TreeItem* cell = nullptr;
    if (editorTree)
        cell = editorTree->addLabel(row, int(place.drawing), place.column, text, place.height, int(place.offset));
    if (cell && cell->label) {
        const bool bold = look.weight == Weight::Bold;
        cell->label->setFont(QFont(QStringLiteral("Arial"), 11, bold ? QFont::Bold : QFont::Normal));
        setRoleColor(cell->label, QPalette::Base, look.background);
    }
    return cell;
}

// Unlike addTextCell(), this takes the tree as given, so it must not be null. The caller still has
// to supply what the drawing shows, such as a colour or a record.
CSchStyleOfSchemeEditor_TreeItem* addPaintedCell(CSchStyleOfSchemeEditor_Tree* tree, QTreeWidgetItem* row,
                                                 CellDrawing drawing, const CellPlace& place)
{
    return tree->addWidget(row, int(drawing), place.column, QString(), place.height, int(place.offset));
}

void addNameAndRgbCells(QTreeWidget* tree, QTreeWidgetItem* row, const QString& name, Weight nameWeight,
                        const QString& rgb)
{
    addTextCell(tree, row, {kNameColumn, kColorRowHeight}, name, {nameWeight});
    addTextCell(tree, row, {kRgbColumn, kColorRowHeight}, rgb);
}

// An unknown name gives 0, the same answer as a match on the first entry, so the first entry acts
// as the default. With the names "a", "b" and "c", looking up "c" gives 2 and "x" gives 0.
int indexOfName(const QString& name, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i) {
        if (name == QLatin1String(names[i]))
            return i;
    }
    return 0;
}

// The message box is modal: the calling slot resumes only after the user has closed it.
void warnVoltageClassColor()
{
    QMessageBox::warning(nullptr, text("Выбор цвета"), text("Нельзя выбрать цвет для класса напряжения"),
                         QMessageBox::Ok);
}

} // namespace TarvekEditor
