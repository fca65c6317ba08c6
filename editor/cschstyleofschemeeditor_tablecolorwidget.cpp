#include "cschstyleofschemeeditor_tablecolorwidget.h"

#include "cschcolorstylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "csvgcolorpaintingproperties.h"
#include "tarvekeditorutil_p.h"

#include <QFont>
#include <QLabel>
#include <QResizeEvent>
#include <QTreeWidgetItem>

namespace TE = TarvekEditor;

namespace {

const QString kVoltageClass = QStringLiteral("voltage-class");
const QString kTransparent = QStringLiteral("transparent");

} // namespace

CSchStyleOfSchemeEditor_TableColorWidget::CSchStyleOfSchemeEditor_TableColorWidget(QWidget* parent)
    : QWidget(parent)
    , editor(qobject_cast<CSchStyleOfSchemeEditor*>(parent))
    , styleOfScheme(nullptr)
    , tree(nullptr)
    , selectedNameCell(nullptr)
    , selectedRgbCell(nullptr)
    , width(0)
    , height(0)
{
    createTreeWidget();
    moveResizeFun();
    show();
}

CSchStyleOfSchemeEditor_TableColorWidget::~CSchStyleOfSchemeEditor_TableColorWidget()
{
    deleteGroups();
    delete tree;
}

void CSchStyleOfSchemeEditor_TableColorWidget::createTreeWidget()
{
    tree = TE::createTabTree(this, 1, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)),
                             SLOT(slot_ItemDoubleClicked(QTreeWidgetItem*,int)), false);
}

void CSchStyleOfSchemeEditor_TableColorWidget::moveResizeFun()
{
    width = QWidget::width();
    height = QWidget::height();
    TE::layoutTree(tree, width, height);
}

void CSchStyleOfSchemeEditor_TableColorWidget::resizeEvent(QResizeEvent* event)
{
    if (event->size() != QSize(width, height))
        moveResizeFun();
}

void CSchStyleOfSchemeEditor_TableColorWidget::setStyleOfScheme(CSchStyleOfScheme* style)
{
    styleOfScheme = style;
    initGroups();
    fillTreeWidget();
}

void CSchStyleOfSchemeEditor_TableColorWidget::deleteGroups()
{
    qDeleteAll(groups);
    groups.clear();
}

void CSchStyleOfSchemeEditor_TableColorWidget::initGroups()
{
    deleteGroups();
    if (!styleOfScheme || !styleOfScheme->colorStyleLibrary)
        return;
    const QList<COLOR_STYLE_struct*> styles = styleOfScheme->colorStyleLibrary->getColorStyle();

    m_parentNames.clear();
    m_topGroups.clear();
    m_childGroups.clear();
    m_topIndex.clear();
    for (const COLOR_STYLE_struct* style : styles) {
        if (style)
            m_parentNames.insert(style->parentName);
    }
    m_indexed = true;

    for (COLOR_STYLE_struct* style : styles) {
        if (!style || style->name == kVoltageClass || style->parentName == kVoltageClass)
            continue;
        auto* entry = new STYLEOFSCHEMEEDITOR_COLORGROUP_struct;
        entry->colorStyle = style;
        if (style->parentName.isEmpty()) {
            entry->isGroup = true;
            entry->name = style->name;
            m_topIndex.insert(entry, groups.size());
            groups.append(entry);
            if (!m_topGroups.contains(entry->name))
                m_topGroups.insert(entry->name, entry);
            continue;
        }
        STYLEOFSCHEMEEDITOR_COLORGROUP_struct* parent = getGroupFromParent(style->parentName);
        if (!parent) {
            delete entry;
            continue;
        }
        entry->isGroup = isParent(style->name);
        entry->name = entry->isGroup ? style->name : QString();
        entry->parentName = style->parentName;
        parent->children.append(entry);
        // Only children of top-level entries are looked up as parents.
        const int topIndex = m_topIndex.value(parent, -1);
        if (entry->isGroup && topIndex >= 0) {
            const ChildGroup found{topIndex, int(parent->children.size()) - 1, entry};
            auto it = m_childGroups.find(entry->name);
            if (it == m_childGroups.end())
                m_childGroups.insert(entry->name, found);
            else if (topIndex < it->topIndex)
                *it = found;
        }
    }
    m_indexed = false;
    m_parentNames.clear();
    m_topGroups.clear();
    m_childGroups.clear();
    m_topIndex.clear();
}

STYLEOFSCHEMEEDITOR_COLORGROUP_struct* CSchStyleOfSchemeEditor_TableColorWidget::getGroupFromParent(
    const QString& name)
{
    if (m_indexed) {
        if (STYLEOFSCHEMEEDITOR_COLORGROUP_struct* top = m_topGroups.value(name, nullptr))
            return top;
        const auto it = m_childGroups.constFind(name);
        return it == m_childGroups.constEnd() ? nullptr : it->entry;
    }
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

bool CSchStyleOfSchemeEditor_TableColorWidget::isParent(const QString& name)
{
    if (m_indexed)
        return m_parentNames.contains(name);
    if (!styleOfScheme || !styleOfScheme->colorStyleLibrary)
        return false;
    const QList<COLOR_STYLE_struct*> styles = styleOfScheme->colorStyleLibrary->getColorStyle();
    for (const COLOR_STYLE_struct* style : styles) {
        if (style && style->parentName == name)
            return true;
    }
    return false;
}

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
    tree->clear();
    m_rowStyles.clear();
    selectedNameCell = nullptr;
    selectedRgbCell = nullptr;
    for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* top : qAsConst(groups)) {
        auto* topRow = new QTreeWidgetItem(tree);
        addRow(topRow, top);
        for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* child : top->children) {
            auto* childRow = new QTreeWidgetItem(topRow);
            addRow(childRow, child);
            if (!child->isGroup)
                continue;
            for (const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* grandChild : child->children)
                addRow(new QTreeWidgetItem(childRow), grandChild);
        }
    }
    tree->expandAll();
}

void CSchStyleOfSchemeEditor_TableColorWidget::addRow(QTreeWidgetItem* row,
                                                      const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* entry)
{
    COLOR_STYLE_struct* style = entry->colorStyle;
    addTableItem(row, entry->isGroup, style ? style->name : QString(), style ? style->value : QString());
    m_rowStyles.insert(row, style);
}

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

    if (CSchStyleOfSchemeEditor_TreeItem* swatch = tree->addWidget(row, 1, 0, QString(), 24, 2)) {
        swatch->color = swatchColor;
        swatch->brushStyle = swatchBrush;
    }
    TE::addTextCell(tree, row, 0, 1, TE::shownForm(editor, name), 24, 1, isGroup, Qt::white);
    TE::addTextCell(tree, row, 0, 2, valueText, 24, 1, false, Qt::white);
}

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

void CSchStyleOfSchemeEditor_TableColorWidget::slot_ItemDoubleClicked(QTreeWidgetItem* pItem, int)
{
    if (!TE::beginRowColorEdit(editor, tree, pItem, &selectedNameCell, &selectedRgbCell))
        return;
    CSchStyleOfSchemeEditor_TreeItem* swatch = TE::cellAt(tree, pItem, 0);
    COLOR_STYLE_struct* style = m_rowStyles.value(pItem, nullptr);
    if (!style)
        return;
    const QColor chosen =
        TE::pickRowColor(editor, this, &style->value, selectedRgbCell ? selectedRgbCell->label : nullptr);
    if (!chosen.isValid() || !swatch)
        return;
    swatch->color = chosen;
    swatch->brushStyle = Qt::SolidPattern;
    swatch->update();
}
