/*
 * Declares a tab widget that holds a list of apparatus entries, the tree that shows them and a
 * panel of controls for one current record. Mask fill, mask frame and contact colour each have a
 * caption, button, label, combo box and edit, and one method returning a ColorAttribute, so the
 * colour helpers can serve all three by taking the attribute as an argument. The spin boxes for
 * sizes, widths and diameter have a slot each, and setNumber() takes a NumberAttribute in the same
 * way. The entries, the tree and the controls all refer to records of the style passed to
 * setStyleOfScheme().
 */
#ifndef CSCHSTYLEOFSCHEMEEDITOR_TABLEKA_WIDGET_H
#define CSCHSTYLEOFSCHEMEEDITOR_TABLEKA_WIDGET_H

#include "tarvekglobal.h"

#include <QList>
#include <QString>
#include <QWidget>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor;
class CSchStyleOfSchemeEditor_Tree;
class CSchStyleOfSchemeEditor_TreeItem;
class CSchTableKA_Library;
class QComboBox;
class QLabel;
class QLineEdit;
class QPaintEvent;
class QPushButton;
class QResizeEvent;
class QSpinBox;
class QTreeWidgetItem;
struct Style_TableKA_struct;

// One row of the switching-apparatus tab: an apparatus set with the indexes
// of its ON and OFF records in the table's `styles` (-1 when missing).
struct STYLEOFSCHEMEEDITOR_KA_struct
{
    QString name;
    int index = -1;
    QString onName;
    // Stays -1 until a record is found, because 0 is a valid index. A set whose ON record is at
    // position 4 and which has no OFF record holds onIndex 4 and offIndex -1.
    int onIndex = -1;
    QString offName;
    int offIndex = -1;
};

// The switching-apparatus tab: one row per apparatus set with ON and OFF
// previews; a click shows the record in the panel on the right (mask and
// contact), whose controls change it in place in mode 2, with a live preview.
class TARVEK_EXPORT CSchStyleOfSchemeEditor_TableKA_Widget : public QWidget
{
    Q_OBJECT

public:
    explicit CSchStyleOfSchemeEditor_TableKA_Widget(QWidget* parent);
    ~CSchStyleOfSchemeEditor_TableKA_Widget() override;

    void setStyleOfScheme(CSchStyleOfScheme* style);
    void fillListKA();
    void fillTreeWidget();
    void addTableItem(QTreeWidgetItem* row, STYLEOFSCHEMEEDITOR_KA_struct* entry);
    void createTreeWidget();
    void createControls();
    void moveResizeFun();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void setControls();
    void setControlsEnabled(bool enabled);
    void setMaskFillEnabled(const QString& form, bool selectTransparent);
    void setDiameterEnabled(const QString& form);
    void setContactColorEnabled(const QString& form, bool);
    QString getMaskFormFromIndex(int index);
    QString getContactFormFromIndex(int index);
    void unselectTree();
    void updateSelectedStyle();
    void clear();

    // None of the pointers and plain values from here on has a default initialiser, unlike the
    // fields of the row struct above, so the constructor has to give each one a value before it is
    // read.
    CSchStyleOfSchemeEditor_TreeItem* previewItem;
    QLabel* styleNameLabel;
    QLabel* maskHeading;
    QLabel* maskFormCaption;
    QComboBox* maskFormCombo;
    QLabel* maskSizeCaption;
    QSpinBox* maskSizeSpin;
    QLabel* maskFillCaption;
    QPushButton* maskFillButton;
    QLabel* maskFillLabel;
    QComboBox* maskFillCombo;
    QLineEdit* maskFillEdit;
    QLabel* maskFrameCaption;
    QPushButton* maskFrameButton;
    QLabel* maskFrameLabel;
    QComboBox* maskFrameCombo;
    QLineEdit* maskFrameEdit;
    QLabel* maskWidthCaption;
    QSpinBox* maskWidthSpin;
    QLabel* maskDiameterCaption;
    QSpinBox* maskDiameterSpin;
    QLabel* contactHeading;
    QLabel* contactFormCaption;
    QComboBox* contactFormCombo;
    QLabel* contactColorCaption;
    QPushButton* contactColorButton;
    QLabel* contactColorLabel;
    QComboBox* contactColorCombo;
    QLineEdit* contactColorEdit;
    QLabel* contactWidthCaption;
    QSpinBox* contactWidthSpin;
    QLabel* contactHeightCaption;
    QSpinBox* contactHeightSpin;
    CSchStyleOfSchemeEditor* editor;
    CSchStyleOfScheme* styleOfScheme;
    CSchTableKA_Library* kaLibrary;
    // Holds bare pointers: clearing the list does not free the entries, so they have to be deleted
    // separately.
    QList<STYLEOFSCHEMEEDITOR_KA_struct*> kaList;
    CSchStyleOfSchemeEditor_Tree* tree;
    // The tree owns its cells, so this pointer must be reset before the row that holds the cell is
    // deleted.
    CSchStyleOfSchemeEditor_TreeItem* selectedCell;
    // A pointer rather than a copy, so a change made through it reaches the record itself. It does
    // not keep that record alive.
    Style_TableKA_struct* currentStyle;
    bool updating;
    // These two fields hide QWidget::width() and QWidget::height(); code in this class must write
    // the qualified names to get the widget's real size.
    int width;
    int height;

private slots:
    // The name and parameter list must stay as they are: createTabTree() connects the tree's
    // itemClicked signal to this slot by its text, and a mismatch shows up only at run time.
    void slot_ItemClicked(QTreeWidgetItem* pItem, int column);
    void slot_MaskForm_IndexChanged(int Index);
    void slot_MaskSize_Changed(int iValue);
    void slot_MaskFillClicked();
    void slot_MaskFill_IndexChanged(int Index);
    void slot_MaskFrameClicked();
    void slot_MaskFrame_IndexChanged(int Index);
    void slot_MaskWidth_Changed(int iValue);
    void slot_MaskDiameter_Changed(int iValue);
    void slot_ContactForm_IndexChanged(int Index);
    void slot_ContactColorClicked();
    void slot_ContactColor_IndexChanged(int Index);
    void slot_ContactWidth_Changed(int iValue);
    void slot_ContactHeight_Changed(int iValue);

private:
    Q_DISABLE_COPY(CSchStyleOfSchemeEditor_TableKA_Widget)

    struct ColorAttribute;
    // Both attribute structs are only declared here. That is enough for the declarations below,
    // which take or return them, but their definitions must precede the code that uses them.
    struct NumberAttribute;
    ColorAttribute fillAttribute() const;
    ColorAttribute frameAttribute() const;
    ColorAttribute contactAttribute() const;

    bool slotsActive() const;
    void deleteRows();
    void setNumber(const NumberAttribute& attribute, int value);
    void chooseColorEntry(const ColorAttribute& attribute, int index);
    void pickAttributeColor(const ColorAttribute& attribute, bool refuseVoltageClass);
    void showColor(const ColorAttribute& attribute, const QString& effective);
    QString shownColorText(const QString& effective) const;
    QColor buttonColor(const QString& effective) const;
    // The entries arrive as a bare array, so `count` must match its real length.
    QComboBox* makeCombo(QLineEdit* edit, const char* slot, const char* const* entries, int count);
    QSpinBox* makeSpin(int minimum, int maximum, const char* slot);
    QPushButton* makeColorButton(const char* slot);
    QLabel* makeHiddenLabel();
    QLineEdit* makeEdit();
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_TABLEKA_WIDGET_H
