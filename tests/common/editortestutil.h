#ifndef EDITORTESTUTIL_H
#define EDITORTESTUTIL_H

#include "scopedcurrentdir.h"

#include <QString>

#include <memory>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor_TreeItem;
class CTarvek;
class QTreeWidget;
class QTreeWidgetItem;

// What the editor tests share: a temporary current directory (the
// catalogue's log and the saved files go there) and one catalogue.
class EditorTestEnvironment
{
public:
    EditorTestEnvironment();
    ~EditorTestEnvironment();

    CTarvek* library() const { return m_library.get(); }
    const ScopedCurrentDir& dir() const { return m_dir; }

    // A fixture under tests/data read with the Varno loader; null on failure.
    static std::unique_ptr<CSchStyleOfScheme> loadVarno(const QString& fixture);

private:
    ScopedCurrentDir m_dir;
    std::unique_ptr<CTarvek> m_library;
};

// The cell in a column of a row, null when there is none.
CSchStyleOfSchemeEditor_TreeItem* editorCell(QTreeWidget* tree, QTreeWidgetItem* row, int column);
// The text of the label in that cell, empty when there is none.
QString editorCellText(QTreeWidget* tree, QTreeWidgetItem* row, int column);

#endif // EDITORTESTUTIL_H
