#ifndef CSCHSTYLEOFSCHEMEEDITOR_VOLTAGEWIDGET_H
#define CSCHSTYLEOFSCHEMEEDITOR_VOLTAGEWIDGET_H

#include "tarvekglobal.h"

#include <QHash>
#include <QString>
#include <QWidget>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor;
class CSchStyleOfSchemeEditor_Tree;
class CSchStyleOfSchemeEditor_TreeItem;
class QResizeEvent;
class QTreeWidgetItem;
struct VOLTAGE_CLASS_struct;

// The voltage-class tab: one row per voltage class with its colour, name and
// colour text; in mode 2 a double-click picks the class's colour.
class TARVEK_EXPORT CSchStyleOfSchemeEditor_VoltageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSchStyleOfSchemeEditor_VoltageWidget(QWidget* parent);
    ~CSchStyleOfSchemeEditor_VoltageWidget() override;

    void setStyleOfScheme(CSchStyleOfScheme* style);
    void fillTreeWidget();
    void addTableItem(QTreeWidgetItem* row, const QString& name, const QString& value);
    void createTreeWidget();
    void moveResizeFun();
    void resizeEvent(QResizeEvent* event) override;
    void unselectTree();
    void unselectTree_2();
    void clear();

    CSchStyleOfSchemeEditor* editor;
    CSchStyleOfScheme* styleOfScheme;
    CSchStyleOfSchemeEditor_Tree* tree;
    CSchStyleOfSchemeEditor_TreeItem* selectedNameCell;
    CSchStyleOfSchemeEditor_TreeItem* selectedRgbCell;
    int width;
    int height;

private slots:
    void slot_ItemDoubleClicked(QTreeWidgetItem* pItem, int column);

private:
    Q_DISABLE_COPY(CSchStyleOfSchemeEditor_VoltageWidget)

    // The record each row shows, so that a double-click edits that record
    // even when another one bears the same name.
    QHash<QTreeWidgetItem*, VOLTAGE_CLASS_struct*> m_rowRecords;
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_VOLTAGEWIDGET_H
