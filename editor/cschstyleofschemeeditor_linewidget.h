#ifndef CSCHSTYLEOFSCHEMEEDITOR_LINEWIDGET_H
#define CSCHSTYLEOFSCHEMEEDITOR_LINEWIDGET_H

#include "tarvekglobal.h"

#include <QString>
#include <QWidget>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor;
class CSchStyleOfSchemeEditor_Tree;
class CSchStyleOfSchemeEditor_TreeItem;
class QComboBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class QSpinBox;
class QTreeWidgetItem;
struct LINE_STYLE_struct;

// The line-style tab: one row per line style with a drawn sample and its
// name, and on the right the controls for the clicked style's colour, pen
// style and width, which change it in mode 2.
class TARVEK_EXPORT CSchStyleOfSchemeEditor_LineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSchStyleOfSchemeEditor_LineWidget(QWidget* parent);
    ~CSchStyleOfSchemeEditor_LineWidget() override;

    // The controls on the right, which show the clicked style.
    void setControlsEnabled(bool enabled);
    void createControls();
    void setControls();
    QString getStyleFromIndex(int index);
    // The rows, one per line style of the document shown.
    void setStyleOfScheme(CSchStyleOfScheme* style);
    void fillTreeWidget();
    void addTableItem(QTreeWidgetItem* row, LINE_STYLE_struct* style);
    void createTreeWidget();
    void moveResizeFun();
    void resizeEvent(QResizeEvent* event) override;
    void unselectTree();
    void unselectTree_2();
    void clear();

    QLabel* styleNameCaption;
    QLabel* styleNameLabel;
    QLabel* colorCaption;
    QPushButton* colorViewButton;
    QPushButton* colorTextButton;
    QLabel* penStyleCaption;
    QComboBox* penStyleCombo;
    QLabel* widthCaption;
    QSpinBox* widthSpin;
    CSchStyleOfSchemeEditor* editor;
    CSchStyleOfScheme* styleOfScheme;
    LINE_STYLE_struct* currentLineStyle;
    CSchStyleOfSchemeEditor_Tree* tree;
    CSchStyleOfSchemeEditor_TreeItem* selectedStyleCell;
    CSchStyleOfSchemeEditor_TreeItem* selectedNameCell;
    int width;
    int height;
    bool updating;

private slots:
    void slot_ItemClicked(QTreeWidgetItem* pItem, int column);
    void slot_ColorViewClicked();
    void slot_Style_IndexChanged(int Index);
    void slot_Width_Changed(int iValue);

private:
    Q_DISABLE_COPY(CSchStyleOfSchemeEditor_LineWidget)

    bool valueSlotsActive() const;
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_LINEWIDGET_H
