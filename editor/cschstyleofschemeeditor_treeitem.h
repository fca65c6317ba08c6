#ifndef CSCHSTYLEOFSCHEMEEDITOR_TREEITEM_H
#define CSCHSTYLEOFSCHEMEEDITOR_TREEITEM_H

#include "tarvekglobal.h"

#include "cschtableka_state.h"

#include <QColor>
#include <QString>
#include <QWidget>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor_Tree;
class QLabel;
class QPaintEvent;
class QPainter;
class QResizeEvent;
class QTreeWidgetItem;
class QWheelEvent;
struct LINE_STYLE_struct;
struct Style_TableKA_struct;

// One cell of an editor tree: a text label (kind 2) or a painted cell
// (kind 1) that draws, by `drawType`, a colour swatch (1), a line-style
// sample (2) or one switching apparatus in one state (3). A cell made with
// the owner constructor is the switching-apparatus tab's large preview.
// The records a cell points to belong to the document.
class TARVEK_EXPORT CSchStyleOfSchemeEditor_TreeItem : public QWidget
{
    Q_OBJECT

public:
    CSchStyleOfSchemeEditor_TreeItem(QTreeWidgetItem* item, int drawType, int kind, int height, int placement);
    CSchStyleOfSchemeEditor_TreeItem(QWidget* owner, int height);
    ~CSchStyleOfSchemeEditor_TreeItem() override;

    void createControls();
    void createLabel();
    void setValue(QString text);
    // Hands a record to the drawer; null leaves a cell that draws no apparatus.
    void setTableKA(Style_TableKA_struct* record);

    void drawTableColor(QPainter* painter);
    void drawLineStyle(QPainter* painter);
    void drawStateKA(QPainter* painter);

    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CSchStyleOfScheme* styleOfScheme;
    QTreeWidgetItem* item;
    QWidget* ownerWidget;
    CSchStyleOfSchemeEditor_Tree* tree;
    int height;
    int fontSize;
    int placement;
    QLabel* label;
    QColor color;
    int drawType;
    int kind;
    LINE_STYLE_struct* lineStyle;
    Style_TableKA_struct* tableKA;
    CSchTableKA_State state;
    int brushStyle;

private:
    Q_DISABLE_COPY(CSchStyleOfSchemeEditor_TreeItem)

    void initFields();
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_TREEITEM_H
