/*
 * Loads fixture documents for the editor tests and reads the widgets set into tree cells;
 * editorCellText goes through editorCell, so a failed lookup ends as an empty string.
 */
#include "editortestutil.h"

#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "ctarvek.h"
#include "tarvektestutil.h"

#include <QLabel>
#include <QTreeWidget>

EditorTestEnvironment::EditorTestEnvironment()
    : m_library(new CTarvek)
{
}

// Defined here because the header only declares CTarvek, and unique_ptr needs the full type to
// delete it.
EditorTestEnvironment::~EditorTestEnvironment() = default;

std::unique_ptr<CSchStyleOfScheme> EditorTestEnvironment::loadVarno(const QString& fixture)
{
    auto document = std::make_unique<CSchStyleOfScheme>();
    if (!document->load(fixturePath(fixture)))
        return nullptr;
    return document;
}

CSchStyleOfSchemeEditor_TreeItem* editorCell(QTreeWidget* tree, QTreeWidgetItem* row, int column)
{
    if (!tree || !row)
        return nullptr;
    // Also null when the cell holds a widget of another class.
    return qobject_cast<CSchStyleOfSchemeEditor_TreeItem*>(tree->itemWidget(row, column));
}

QString editorCellText(QTreeWidget* tree, QTreeWidgetItem* row, int column)
{
    CSchStyleOfSchemeEditor_TreeItem* cell = editorCell(tree, row, column);
    return cell && cell->label ? cell->label->text() : QString();
}
