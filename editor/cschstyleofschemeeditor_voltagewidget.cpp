/*
 * Shows a document's voltage classes as tree rows and lets a double-click change the colour of
 * one. setStyleOfScheme() stores the document and rebuilds the rows, and fillTreeWidget() records
 * which class each row stands for. The double-click slot uses that map to reach the class's colour
 * text, then repaints the row's colour cell. Layout, clearing and colour picking are left to the
 * TarvekEditor helpers.
 */
#include "cschstyleofschemeeditor_voltagewidget.h"

#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "cschvoltageclasslibrary.h"
#include "csvgcolorpaintingproperties.h"
#include "tarvekeditorutil_p.h"

#include <QFont>
#include <QLabel>
#include <QResizeEvent>
#include <QTreeWidgetItem>

namespace TE = TarvekEditor;

// `editor` is null when the parent is not a CSchStyleOfSchemeEditor; editsAllowed() answers false
// in that case.
CSchStyleOfSchemeEditor_VoltageWidget::CSchStyleOfSchemeEditor_VoltageWidget(QWidget* parent)
    : QWidget(parent)
    , editor(qobject_cast<CSchStyleOfSchemeEditor*>(parent))
{
    TE::openTreeTab(this);
}

CSchStyleOfSchemeEditor_VoltageWidget::~CSchStyleOfSchemeEditor_VoltageWidget()
{
    delete tree;
}

void CSchStyleOfSchemeEditor_VoltageWidget::setStyleOfScheme(CSchStyleOfScheme* style)
{
    styleOfScheme = style;
    fillTreeWidget();
}

void CSchStyleOfSchemeEditor_VoltageWidget::fillTreeWidget()
{
    // The guard shows the tree again when it leaves scope, so the early return below, which leaves
    // the list empty, needs no code of its own for that.
    const TE::HiddenWhileFilling hidden(tree);
    TE::clearRowColorTree(this);
    // The keys are row pointers. They must not outlive their rows, as a new row could be allocated
    // at an old address and find the wrong record.
    m_rowRecords.clear();
    if (!styleOfScheme || !styleOfScheme->voltageClassLibrary)
        return;
    const QList<VOLTAGE_CLASS_struct*> records = styleOfScheme->voltageClassLibrary->getVoltageClass();
    for (VOLTAGE_CLASS_struct* record : records) {
        if (!record)
            continue;
        // Constructing the row with the tree as parent adds it at once, which addCell() requires
        // before it will install any cell.
        auto* row = new QTreeWidgetItem(tree);
        addTableItem(row, record->name, record->value);
        m_rowRecords.insert(row, record);
    }
}

void CSchStyleOfSchemeEditor_VoltageWidget::addTableItem(QTreeWidgetItem* row, const QString& name,
                                                          const QString& value)
{
    bool error = false;
    const QColor rowColor = CSvgColorPaintingProperties::GetColorFromString(value, &error);
    // The colour is a label cell whose background shows it.
    TE::addTextCell(tree, row, {TE::kColorColumn, TE::kColorRowHeight, TE::LabelOffset::UpLeft}, QString(),
                    {TE::Weight::Bold, rowColor});
    // The RGB text is built from the parsed colour, not copied from the stored value, so it has
    // the same form in every row.
    TE::addNameAndRgbCells(tree, row, TE::shownForm(editor, name), TE::Weight::Bold, TE::rgbText(rowColor));
}

void CSchStyleOfSchemeEditor_VoltageWidget::slot_ItemDoubleClicked(QTreeWidgetItem* pItem, int)
{
    // A row that is not in the map yields null, and null is then passed on instead of the address
    // of a colour text.
    VOLTAGE_CLASS_struct* record = m_rowRecords.value(pItem, nullptr);
    const QColor chosen = TE::editRowColor(this, pItem, record ? &record->value : nullptr);
    CSchStyleOfSchemeEditor_TreeItem* colorCell = TE::cellAt(tree, pItem, TE::kColorColumn);
    // An invalid colour means nothing was picked, and the cell keeps its look. The foreground can
    // take the same colour because this label's text is empty.
    if (chosen.isValid() && colorCell && colorCell->label)
        TE::setForeAndBackColor(colorCell->label, chosen);
}

void CSchStyleOfSchemeEditor_VoltageWidget::createTreeWidget()
{
    tree = TE::createTabTree(this, TE::TreeKind::VoltageClasses);
}

void CSchStyleOfSchemeEditor_VoltageWidget::moveResizeFun()
{
    TE::layOutTreeTab(this, 0);
}

void CSchStyleOfSchemeEditor_VoltageWidget::resizeEvent(QResizeEvent* event)
{
    TE::followResize(this, event->size());
}

void CSchStyleOfSchemeEditor_VoltageWidget::unselectTree()
{
    // Passing the address lets the helper reset the field as well as remove the highlight.
    TE::unselectLabelCell(&selectedNameCell);
}

void CSchStyleOfSchemeEditor_VoltageWidget::unselectTree_2()
{
    TE::unselectLabelCell(&selectedRgbCell);
}

void CSchStyleOfSchemeEditor_VoltageWidget::clear()
{
}
