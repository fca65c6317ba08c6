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

    // The rows, one per voltage class of the document shown.
    void addTableItem(QTreeWidgetItem* row, const QString& name, const QString& value);
    void fillTreeWidget();
    void setStyleOfScheme(CSchStyleOfScheme* style);
    void clear();
    // The highlights of the name and the RGB cell.
    void unselectTree();
    void unselectTree_2();
    // The tree, over the whole tab.
    void createTreeWidget();
    void moveResizeFun();
    void resizeEvent(QResizeEvent* event) override;

    CSchStyleOfSchemeEditor* editor;
    CSchStyleOfScheme* styleOfScheme = nullptr;
    CSchStyleOfSchemeEditor_Tree* tree = nullptr;
    CSchStyleOfSchemeEditor_TreeItem* selectedNameCell = nullptr;
    CSchStyleOfSchemeEditor_TreeItem* selectedRgbCell = nullptr;
    int width = 0;
    int height = 0;

private:
    // The record each row shows, so that a double-click edits that record
    // even when another one bears the same name.
    QHash<QTreeWidgetItem*, VOLTAGE_CLASS_struct*> m_rowRecords;

    Q_DISABLE_COPY(CSchStyleOfSchemeEditor_VoltageWidget)

private slots:
    void slot_ItemDoubleClicked(QTreeWidgetItem* pItem, int column);
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_VOLTAGEWIDGET_H
