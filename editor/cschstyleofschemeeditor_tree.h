#ifndef CSCHSTYLEOFSCHEMEEDITOR_TREE_H
#define CSCHSTYLEOFSCHEMEEDITOR_TREE_H

#include "tarvekglobal.h"

#include <QString>
#include <QTreeWidget>

class CSchStyleOfSchemeEditor_TreeItem;
class QHeaderView;
class QTreeWidgetItem;

// The tree of every editor tab. Its type fixes the header, the indentation
// and the column widths: 0 voltage classes, 1 colour table, 2 line styles,
// 3 switching-apparatus styles.
class TARVEK_EXPORT CSchStyleOfSchemeEditor_Tree : public QTreeWidget
{
    Q_OBJECT

public:
    CSchStyleOfSchemeEditor_Tree(QWidget* parent, int treeType);
    ~CSchStyleOfSchemeEditor_Tree() override;

    void setAttributies();
    void setTreeStyleSheet();

    void resizeHeader(int width);
    void resizeHeaderVoltage(int width);
    void resizeHeaderTableColor(int width);
    void resizeHeaderLineStyle(int width);
    void resizeHeaderTableKA(int width);

    // A label cell (kind 2) or a painted cell (kind 1) installed in `column`
    // of `item`; owned by the tree.
    CSchStyleOfSchemeEditor_TreeItem* addLabel(QTreeWidgetItem* item, int drawType, int column, QString text,
                                               int height, int placement);
    CSchStyleOfSchemeEditor_TreeItem* addWidget(QTreeWidgetItem* item, int drawType, int column, QString text,
                                                int height, int placement);

    int treeType;
    bool cellFrames;
    QHeaderView* header;

private:
    Q_DISABLE_COPY(CSchStyleOfSchemeEditor_Tree)

    CSchStyleOfSchemeEditor_TreeItem* addCell(QTreeWidgetItem* item, int drawType, int kind, int column,
                                              const QString& text, int height, int placement);
    void resizeSections(int first, int second, int third);
    void resizeColorColumns(int colorWidth, int width);
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_TREE_H
