/*
 * Shows the colour library as a tree of at most three levels and lets a double click change a
 * colour. setStyleOfScheme first has initGroups sort the flat list of styles into nested entries,
 * then has fillTreeWidget turn these into rows. The entries and the row map m_rowStyles both point
 * at the library's own styles, so an edit reaches the document directly. Both are therefore tied
 * to the document being shown and are rebuilt together when it is set.
 */
#include "cschstyleofschemeeditor_tablecolorwidget.h"

#include "cschcolorstylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "csvgcolorpaintingproperties.h"
#include "tarvekeditorutil_p.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QResizeEvent>
#include <QSet>
#include <QTreeWidgetItem>

namespace TE = TarvekEditor;

namespace {

// Styles that have this name or this parent get no row. As a value it is allowed, and addTableItem
// draws it as a hatched swatch.
const QString kVoltageClass = QStringLiteral("voltage-class");
const QString kTransparent = QStringLiteral("transparent");

} // namespace

// The look-ups one run of initGroups works with, standing for the scans of
// getGroupFromParent and isParent over what the run has built so far: the
// parent names of the library, and the group entries by name, top level
// first, then the children in the order of their top-level entries.
struct CSchStyleOfSchemeEditor_TableColorWidget::GroupIndex
{
    // Remembers under which top-level entry a child group sits, so that addChildEntry can decide
    // between two children of the same name.
    struct ChildGroup
    {
        int topIndex;
        int childIndex;
        STYLEOFSCHEMEEDITOR_COLORGROUP_struct* entry;
    };

    QSet<QString> parentNames;
    QHash<QString, STYLEOFSCHEMEEDITOR_COLORGROUP_struct*> topGroups;
    QHash<QString, ChildGroup> childGroups;
    QHash<const STYLEOFSCHEMEEDITOR_COLORGROUP_struct*, int> topIndex;
};

CSchStyleOfSchemeEditor_TableColorWidget::CSchStyleOfSchemeEditor_TableColorWidget(QWidget* parent)
    : QWidget(parent)
    , editor(qobject_cast<CSchStyleOfSchemeEditor*>(parent))
{
    TE::openTreeTab(this);
}

CSchStyleOfSchemeEditor_TableColorWidget::~CSchStyleOfSchemeEditor_TableColorWidget()
{
    deleteGroups();
    delete tree;
}

void CSchStyleOfSchemeEditor_TableColorWidget::createTreeWidget()
{
    tree = TE::createTabTree(this, TE::TreeKind::ColorTable);
}

// The order matters: fillTreeWidget reads the groups that initGroups has just built.
void CSchStyleOfSchemeEditor_TableColorWidget::setStyleOfScheme(CSchStyleOfScheme* style)
{
    styleOfScheme = style;
    initGroups();
    fillTreeWidget();
}

void CSchStyleOfSchemeEditor_TableColorWidget::deleteGroups()
{
    qDeleteAll(groups);
    // The list is emptied at once because initGroups may return straight after this call, and
    // fillTreeWidget would then walk deleted entries.
    groups.clear();
}

// Builds the entries in two passes. The first collects the parent names, since a style can only be
// marked as a group once it is known whether a later style names it as parent. The second places
// the styles in library order, so a parent has to come before its children.
void CSchStyleOfSchemeEditor_TableColorWidget::initGroups()
{
    deleteGroups();
    if (!styleOfScheme || !styleOfScheme->colorStyleLibrary)
        return;
    const QList<COLOR_STYLE_struct*> styles = styleOfScheme->colorStyleLibrary->getColorStyle();
    GroupIndex index;
    for (const COLOR_STYLE_struct* style : styles) {
        if (style)
            index.parentNames.insert(style->parentName);
    }
    for (COLOR_STYLE_struct* style : styles) {
        if (!style || style->name == kVoltageClass || style->parentName == kVoltageClass)
            continue;
        if (style->parentName.isEmpty())
            addTopGroup(index, style);
        else
            addChildEntry(index, style);
    }
}

void CSchStyleOfSchemeEditor_TableColorWidget::addTopGroup(GroupIndex& index, COLOR_STYLE_struct* style)
{
    auto* entry = new STYLEOFSCHEMEEDITOR_COLORGROUP_struct;
    entry->colorStyle = style;
    entry->isGroup = true;
    entry->name = style->name;
    // The size before the append is the position the new entry is about to take.
    index.topIndex.insert(entry, groups.size());
    groups.append(entry);
    // With duplicate names the first entry stays the one that receives children, as in
    // getGroupFromParent. The later one still gets its own row.
    if (!index.topGroups.contains(entry->name))
        index.topGroups.insert(entry->name, entry);
}

// Hangs a style under its parent's entry, or leaves it out when no such entry is indexed yet. Take
// A at the top, B under A, C under B and D under C: C is added to B but not indexed, because B is
// not a top-level entry, so D finds no parent and gets no row.
void CSchStyleOfSchemeEditor_TableColorWidget::addChildEntry(GroupIndex& index, COLOR_STYLE_struct* style)
{
    STYLEOFSCHEMEEDITOR_COLORGROUP_struct* parent = indexedGroup(index, style->parentName);
    if (!parent)
        return;
    auto* entry = new STYLEOFSCHEMEEDITOR_COLORGROUP_struct;
    entry->colorStyle = style;
    entry->isGroup = index.parentNames.contains(style->name);
    // Entries that are not groups carry no name here; their rows take it from colorStyle.
    entry->name = entry->isGroup ? style->name : QString();
    entry->parentName = style->parentName;
    parent->children.append(entry);
    // Only children of top-level entries are looked up as parents.
    const int topIndex = index.topIndex.value(parent, -1);
    if (!entry->isGroup || topIndex < 0)
        return;
    // The entry was appended just above, so its position among the children is the size minus one.
    const GroupIndex::ChildGroup found{topIndex, int(parent->children.size()) - 1, entry};
    auto it = index.childGroups.find(entry->name);
    if (it == index.childGroups.end())
        index.childGroups.insert(entry->name, found);
    else if (topIndex < it->topIndex)
        *it = found;
}

// Top-level entries win over children of the same name. The result is null when the name belongs
// to neither.
STYLEOFSCHEMEEDITOR_COLORGROUP_struct*
CSchStyleOfSchemeEditor_TableColorWidget::indexedGroup(const GroupIndex& index, const QString& name)
{
    if (STYLEOFSCHEMEEDITOR_COLORGROUP_struct* top = index.topGroups.value(name, nullptr))
        return top;
    const auto it = index.childGroups.constFind(name);
    return it == index.childGroups.constEnd() ? nullptr : it->entry;
}

// Finds a group by scanning the finished entries, the whole top level before any child.
// Grandchildren are not searched, which matches the depth at which addChildEntry accepts parents.
STYLEOFSCHEMEEDITOR_COLORGROUP_struct* CSchStyleOfSchemeEditor_TableColorWidget::getGroupFromParent(
    const QString& name)
{
    for (STYLEOFSCHEMEEDITOR_COLORGROUP_struct* top : qAsConst(groups)) {
        if (top->isGroup && top->name == name)
            return top;
    }
    for (STYLEOFSCHEMEEDITOR_COLORGROUP_struct* top : qAsConst(groups)) {
        for (STYLEOFSCHEMEEDITOR_COLORGROUP_struct* child : qAsConst(top->children)) {
            if (child->isGroup && child->name == name)
                return child;
        }
    }
    return nullptr;
}

// Asks the library rather than the entries, so it also counts styles that got no row. An empty
// name gives true as soon as one style has no parent.
bool CSchStyleOfSchemeEditor_TableColorWidget::isParent(const QString& name)
{
    if (!styleOfScheme || !styleOfScheme->colorStyleLibrary)
        return false;
    const QList<COLOR_STYLE_struct*> styles = styleOfScheme->colorStyleLibrary->getColorStyle();
    for (const COLOR_STYLE_struct* style : styles) {
        if (style && style->parentName == name)
            return true;
    }
    return false;
}

// Looks at the top level alone, unlike getGroupFromParent, which goes on to the children.
bool CSchStyleOfSchemeEditor_TableColorWidget::isGroupExist(const QString& name)
{
    for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* top : qAsConst(groups)) {
        if (top->isGroup && top->name == name)
            return true;
    }
    return false;
}

void CSchStyleOfSchemeEditor_TableColorWidget::fillTreeWidget()
{
    const TE::HiddenWhileFilling hidden(tree);
    TE::clearRowColorTree(this);
    // The keys are pointers to the rows of the old tree. Left in place, one could match a new row
    // allocated at the same address and lead to the wrong style.
    m_rowStyles.clear();
    for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* top : qAsConst(groups)) {
        auto* topRow = new QTreeWidgetItem(tree);
        addRow(topRow, top);
        for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* child : top->children) {
            auto* childRow = new QTreeWidgetItem(topRow);
            addRow(childRow, child);
            // An entry that is not a group is not indexed as a parent, so it has no children to
            // add.
            if (!child->isGroup)
                continue;
            for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* grandChild : child->children)
                addRow(new QTreeWidgetItem(childRow), grandChild);
        }
    }
    // Expanding affects the rows that exist at the time, so it comes after the last one is added.
    tree->expandAll();
}

void CSchStyleOfSchemeEditor_TableColorWidget::addRow(QTreeWidgetItem* row,
                                                      const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* entry)
{
    COLOR_STYLE_struct* style = entry->colorStyle;
    addTableItem(row, entry->isGroup, style ? style->name : QString(), style ? style->value : QString());
    // Ties the row to its style, which lets slot_ItemDoubleClicked get from the clicked row to the
    // value it has to change.
    m_rowStyles.insert(row, style);
}

// Picks swatch and text from the stored value. The two special words keep their own text and get a
// patterned brush, green hatching or sparse black dots, to set them apart from real colours. Other
// values are parsed and shown as the RGB text of the result, not as they were stored.
void CSchStyleOfSchemeEditor_TableColorWidget::addTableItem(QTreeWidgetItem* row, bool isGroup,
                                                             const QString& name, const QString& value)
{
    QColor swatchColor;
    int swatchBrush = Qt::SolidPattern;
    QString valueText;
    if (value == kVoltageClass) {
        swatchColor = QColor(0, 128, 0);
        swatchBrush = Qt::DiagCrossPattern;
        valueText = TE::shownForm(editor, value);
    } else if (value == kTransparent) {
        swatchColor = QColor(0, 0, 0);
        swatchBrush = Qt::Dense6Pattern;
        valueText = TE::shownForm(editor, value);
    } else {
        bool error = false;
        swatchColor = CSvgColorPaintingProperties::GetColorFromString(value, &error);
        valueText = TE::rgbText(swatchColor);
    }

    const TE::CellPlace swatchPlace{TE::kColorColumn, TE::kColorRowHeight, TE::LabelOffset::UpLeft};
    if (CSchStyleOfSchemeEditor_TreeItem* swatch =
            TE::addPaintedCell(tree, row, TE::CellDrawing::ColorSwatch, swatchPlace)) {
        swatch->color = swatchColor;
        swatch->brushStyle = swatchBrush;
    }
    TE::addNameAndRgbCells(tree, row, TE::shownForm(editor, name), isGroup ? TE::Weight::Bold : TE::Weight::Normal,
                           valueText);
}

void CSchStyleOfSchemeEditor_TableColorWidget::slot_ItemDoubleClicked(QTreeWidgetItem* pItem, int)
{
    COLOR_STYLE_struct* style = m_rowStyles.value(pItem, nullptr);
    // Passes the address of the stored value so that the edit can go into the library's style. A
    // row without a style passes null.
    const QColor chosen = TE::editRowColor(this, pItem, style ? &style->value : nullptr);
    CSchStyleOfSchemeEditor_TreeItem* swatch = TE::cellAt(tree, pItem, TE::kColorColumn);
    if (!chosen.isValid() || !swatch)
        return;
    swatch->color = chosen;
    // The row may have been drawn with a pattern for a special word; without this the new colour
    // would appear in the old pattern.
    swatch->brushStyle = Qt::SolidPattern;
    swatch->update();
}

// The name cell and the RGB cell of the selected row are tracked by separate pointers, so clearing
// the whole selection takes this method and unselectTree_2.
void CSchStyleOfSchemeEditor_TableColorWidget::unselectTree()
{
    TE::unselectLabelCell(&selectedNameCell);
}

void CSchStyleOfSchemeEditor_TableColorWidget::unselectTree_2()
{
    TE::unselectLabelCell(&selectedRgbCell);
}

void CSchStyleOfSchemeEditor_TableColorWidget::clear()
{
}

void CSchStyleOfSchemeEditor_TableColorWidget::moveResizeFun()
{
    TE::layOutTreeTab(this, 0);
}

void CSchStyleOfSchemeEditor_TableColorWidget::resizeEvent(QResizeEvent* event)
{
    TE::followResize(this, event->size());
}
