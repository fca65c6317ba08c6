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

CSchStyleOfSchemeEditor_VoltageWidget::CSchStyleOfSchemeEditor_VoltageWidget(QWidget* parent)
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

CSchStyleOfSchemeEditor_VoltageWidget::~CSchStyleOfSchemeEditor_VoltageWidget()
{
    delete tree;
}

void CSchStyleOfSchemeEditor_VoltageWidget::createTreeWidget()
{
    tree = TE::createTabTree(this, 0, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)),
                             SLOT(slot_ItemDoubleClicked(QTreeWidgetItem*,int)), true);
}

void CSchStyleOfSchemeEditor_VoltageWidget::moveResizeFun()
{
    width = QWidget::width();
    height = QWidget::height();
    TE::layoutTree(tree, width, height);
}

void CSchStyleOfSchemeEditor_VoltageWidget::resizeEvent(QResizeEvent* event)
{
    if (event->size() != QSize(width, height))
        moveResizeFun();
}

void CSchStyleOfSchemeEditor_VoltageWidget::setStyleOfScheme(CSchStyleOfScheme* style)
{
    styleOfScheme = style;
    fillTreeWidget();
}

void CSchStyleOfSchemeEditor_VoltageWidget::fillTreeWidget()
{
    const TE::HiddenWhileFilling hidden(tree);
    tree->clear();
    m_rowRecords.clear();
    selectedNameCell = nullptr;
    selectedRgbCell = nullptr;
    if (!styleOfScheme || !styleOfScheme->voltageClassLibrary)
        return;
    const QList<VOLTAGE_CLASS_struct*> records = styleOfScheme->voltageClassLibrary->getVoltageClass();
    for (VOLTAGE_CLASS_struct* record : records) {
        if (!record)
            continue;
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
    TE::addTextCell(tree, row, 0, 0, QString(), 24, 2, true, rowColor);
    TE::addTextCell(tree, row, 0, 1, TE::shownForm(editor, name), 24, 1, true, Qt::white);
    TE::addTextCell(tree, row, 0, 2, TE::rgbText(rowColor), 24, 1, false, Qt::white);
}

void CSchStyleOfSchemeEditor_VoltageWidget::unselectTree()
{
    TE::unselectLabelCell(&selectedNameCell);
}

void CSchStyleOfSchemeEditor_VoltageWidget::unselectTree_2()
{
    TE::unselectLabelCell(&selectedRgbCell);
}

void CSchStyleOfSchemeEditor_VoltageWidget::clear()
{
}

void CSchStyleOfSchemeEditor_VoltageWidget::slot_ItemDoubleClicked(QTreeWidgetItem* pItem, int)
{
    if (!TE::beginRowColorEdit(editor, tree, pItem, &selectedNameCell, &selectedRgbCell))
        return;
    CSchStyleOfSchemeEditor_TreeItem* colorCell = TE::cellAt(tree, pItem, 0);
    QLabel* colorLabel = colorCell ? colorCell->label : nullptr;
    VOLTAGE_CLASS_struct* record = m_rowRecords.value(pItem, nullptr);
    if (!record)
        return;
    const QColor chosen =
        TE::pickRowColor(editor, this, &record->value, selectedRgbCell ? selectedRgbCell->label : nullptr);
    if (!chosen.isValid() || !colorLabel)
        return;
    TE::setRoleColor(colorLabel, colorLabel->foregroundRole(), chosen);
    TE::setRoleColor(colorLabel, colorLabel->backgroundRole(), chosen);
}
