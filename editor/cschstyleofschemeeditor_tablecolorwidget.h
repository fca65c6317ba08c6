#ifndef CSCHSTYLEOFSCHEMEEDITOR_TABLECOLORWIDGET_H
#define CSCHSTYLEOFSCHEMEEDITOR_TABLECOLORWIDGET_H

#include "tarvekglobal.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor;
class CSchStyleOfSchemeEditor_Tree;
class CSchStyleOfSchemeEditor_TreeItem;
class QResizeEvent;
class QTreeWidgetItem;
struct COLOR_STYLE_struct;

// One entry of the colour table: a colour style, shown as a group (bold name,
// children below it) or as a plain row. Owns its children.
struct STYLEOFSCHEMEEDITOR_COLORGROUP_struct
{
    bool isGroup = false;
    QString name;
    QString parentName;
    COLOR_STYLE_struct* colorStyle = nullptr;
    QList<STYLEOFSCHEMEEDITOR_COLORGROUP_struct*> children;

    STYLEOFSCHEMEEDITOR_COLORGROUP_struct() = default;
    ~STYLEOFSCHEMEEDITOR_COLORGROUP_struct() { qDeleteAll(children); }
    Q_DISABLE_COPY(STYLEOFSCHEMEEDITOR_COLORGROUP_struct)
};

// The colour-table tab: the colour styles in up to three levels, each with a
// swatch and its colour text; in mode 2 a double-click picks a style's colour.
class TARVEK_EXPORT CSchStyleOfSchemeEditor_TableColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSchStyleOfSchemeEditor_TableColorWidget(QWidget* parent);
    ~CSchStyleOfSchemeEditor_TableColorWidget() override;

    // The entries of `groups`, built from the colour styles of the document
    // shown, and the look-ups over them.
    void initGroups();
    STYLEOFSCHEMEEDITOR_COLORGROUP_struct* getGroupFromParent(const QString& name);
    bool isParent(const QString& name);
    bool isGroupExist(const QString& name);
    // The rows, one per entry.
    void setStyleOfScheme(CSchStyleOfScheme* style);
    void clear();
    void fillTreeWidget();
    void addTableItem(QTreeWidgetItem* row, bool isGroup, const QString& name, const QString& value);
    // The tree, over the whole tab, and the highlights of its name and RGB cells.
    void createTreeWidget();
    void moveResizeFun();
    void resizeEvent(QResizeEvent* event) override;
    void unselectTree();
    void unselectTree_2();

    CSchStyleOfSchemeEditor* editor;
    CSchStyleOfScheme* styleOfScheme = nullptr;
    QList<STYLEOFSCHEMEEDITOR_COLORGROUP_struct*> groups;
    CSchStyleOfSchemeEditor_Tree* tree = nullptr;
    CSchStyleOfSchemeEditor_TreeItem* selectedNameCell = nullptr;
    CSchStyleOfSchemeEditor_TreeItem* selectedRgbCell = nullptr;
    int width = 0;
    int height = 0;

private slots:
    void slot_ItemDoubleClicked(QTreeWidgetItem* pItem, int column);

private:
    Q_DISABLE_COPY(CSchStyleOfSchemeEditor_TableColorWidget)

    void deleteGroups();
    void addRow(QTreeWidgetItem* row, const STYLEOFSCHEMEEDITOR_COLORGROUP_struct* entry);

    // The look-ups one run of initGroups builds and works with.
    struct GroupIndex;
    void addTopGroup(GroupIndex& index, COLOR_STYLE_struct* style);
    void addChildEntry(GroupIndex& index, COLOR_STYLE_struct* style);
    static STYLEOFSCHEMEEDITOR_COLORGROUP_struct* indexedGroup(const GroupIndex& index, const QString& name);

    // The colour style each row shows.
    QHash<QTreeWidgetItem*, COLOR_STYLE_struct*> m_rowStyles;
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_TABLECOLORWIDGET_H
