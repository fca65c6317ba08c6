/*
 * Edits a document's line styles in place. setStyleOfScheme stores the document and fillTreeWidget
 * builds the rows, each sample cell keeping a pointer to its own style. A click takes that pointer
 * into currentLineStyle and loads the controls from it; the value slots then write back through
 * the same pointer, mark the editor as edited and repaint the sample. The updating flag tells
 * values set by code from values set by the user, so it has to be raised around code that sets the
 * combo box or the spin box.
 */
#include "cschstyleofschemeeditor_linewidget.h"

#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "csvgcolorpaintingproperties.h"
#include "tarvekeditorutil_p.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTreeWidgetItem>

namespace TE = TarvekEditor;

namespace {

// A style whose colour holds this text has no colour of its own to edit: setControls shows a fixed
// green swatch for it and slot_ColorViewClicked refuses to open the picker.
const QString kVoltageClass = QStringLiteral("voltage-class");

// Pen-style names in the order of the combo box entries.
const char* const kPenStyles[] = {"solid", "dash", "dot", "dash-dot", "dash-dot-dot"};
const char* const kPenStyleEntries[] = {"сплошная", "штриховая", "пунктирная", "штрихпунктирная",
                                        "штрихпунктирпунктирная"};
// Bounds the look-ups in both directions, from index to name and from name to index. A new pen
// style needs the same position in both arrays above and a higher count here; position 1, for
// example, pairs "dash" with its entry.
const int kPenStyleCount = 5;

// A row: the drawn sample, then the style's name.
const int kSampleColumn = 0;
const int kNameColumn = 1;
const int kRowHeight = 32;

} // namespace

// The tree and the controls must exist before moveResizeFun, which places them all. The controls
// stay disabled until a row is clicked in an editor that allows edits, and updating drops last,
// when setup has no more signals to send.
CSchStyleOfSchemeEditor_LineWidget::CSchStyleOfSchemeEditor_LineWidget(QWidget* parent)
    : QWidget(parent)
    , styleNameCaption(nullptr)
    , styleNameLabel(nullptr)
    , colorCaption(nullptr)
    , colorViewButton(nullptr)
    , colorTextButton(nullptr)
    , penStyleCaption(nullptr)
    , penStyleCombo(nullptr)
    , widthCaption(nullptr)
    , widthSpin(nullptr)
    , editor(qobject_cast<CSchStyleOfSchemeEditor*>(parent))
    , styleOfScheme(nullptr)
    , currentLineStyle(nullptr)
    , tree(nullptr)
    , selectedStyleCell(nullptr)
    , selectedNameCell(nullptr)
    , width(0)
    , height(0)
    , updating(true)
{
    createTreeWidget();
    createControls();
    setControlsEnabled(false);
    moveResizeFun();
    show();
    updating = false;
}

// The labels, buttons and boxes were created with this widget as parent, so the QWidget base
// deletes them afterwards.
CSchStyleOfSchemeEditor_LineWidget::~CSchStyleOfSchemeEditor_LineWidget()
{
    delete tree;
}

void CSchStyleOfSchemeEditor_LineWidget::createTreeWidget()
{
    tree = TE::createTabTree(this, TE::TreeKind::LineStyles);
}

void CSchStyleOfSchemeEditor_LineWidget::createControls()
{
    styleNameCaption = TE::makeCaption(this, TE::text("Имя стиля"), 10);
    styleNameCaption->resize(80, 25);

    styleNameLabel = new QLabel(this);
    styleNameLabel->setAutoFillBackground(true);
    styleNameLabel->setFrameStyle(QFrame::Box);
    TE::setBlackOnWhite(styleNameLabel);
    styleNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    styleNameLabel->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Normal));
    styleNameLabel->resize(180, 25);
    styleNameLabel->show();

    colorCaption = TE::makeCaption(this, TE::text("Цвет"), 10);
    colorCaption->resize(80, 25);

    colorViewButton = new QPushButton(this);
    colorViewButton->setAutoFillBackground(true);
    colorViewButton->setFlat(true);
    colorViewButton->setDefault(false);
    colorViewButton->resize(25, 25);
    colorViewButton->show();
    connect(colorViewButton, SIGNAL(clicked()), this, SLOT(slot_ColorViewClicked()));

    colorTextButton = new QPushButton(this);
    colorTextButton->setFlat(true);
    colorTextButton->setDefault(false);
    colorTextButton->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
    colorTextButton->resize(155, 25);
    colorTextButton->show();
    connect(colorTextButton, SIGNAL(clicked()), this, SLOT(slot_ColorViewClicked()));

    penStyleCaption = TE::makeCaption(this, TE::text("Стиль пера"), 10);
    penStyleCaption->resize(80, 25);

    penStyleCombo = new QComboBox(this);
    penStyleCombo->setFrame(true);
    TE::setBlackOnWhite(penStyleCombo);
    penStyleCombo->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
    penStyleCombo->resize(180, 25);
    // Connected first: adding the first entry already calls the slot, which
    // the updating guard turns away.
    connect(penStyleCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_Style_IndexChanged(int)));
    for (const char* entry : kPenStyleEntries)
        penStyleCombo->addItem(TE::text(entry));
    penStyleCombo->show();

    widthCaption = TE::makeCaption(this, TE::text("Толщина"), 10);
    widthCaption->resize(80, 25);

    widthSpin = new QSpinBox(this);
    widthSpin->setFrame(true);
    widthSpin->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    widthSpin->resize(40, 25);
    widthSpin->setRange(1, 20);
    widthSpin->setSingleStep(1);
    widthSpin->setValue(1);
    connect(widthSpin, SIGNAL(valueChanged(int)), this, SLOT(slot_Width_Changed(int)));
    widthSpin->show();
}

void CSchStyleOfSchemeEditor_LineWidget::moveResizeFun()
{
    // The members width and height hide the QWidget methods of the same name, hence the qualified
    // calls. They keep the size last laid out, which resizeEvent compares with the new one.
    width = QWidget::width();
    height = QWidget::height();
    TE::layoutTree(tree, width - 300, height);
    // The first number counts back from the right edge, the second down from the top. A caption at
    // 280 is 80 wide and so ends at 200, where its field begins; the colour swatch at 200 is 25
    // wide and meets the text button at 175. All of it fits in the 300 pixels left free by the
    // tree.
    const TE::Placement placements[] = {
        {styleNameCaption, 280, 25}, {styleNameLabel, 200, 20},  {colorCaption, 280, 65},
        {colorViewButton, 200, 60},  {colorTextButton, 175, 60}, {penStyleCaption, 280, 105},
        {penStyleCombo, 200, 100},   {widthCaption, 280, 145},   {widthSpin, 200, 140},
    };
    TE::placeControls(placements, int(sizeof(placements) / sizeof(placements[0])), width);
}

void CSchStyleOfSchemeEditor_LineWidget::resizeEvent(QResizeEvent* event)
{
    if (event->size() != QSize(width, height))
        moveResizeFun();
}

void CSchStyleOfSchemeEditor_LineWidget::setControlsEnabled(bool enabled)
{
    QWidget* const controls[] = {penStyleCombo, widthSpin, colorViewButton, colorTextButton};
    for (QWidget* control : controls) {
        if (control)
            control->setEnabled(enabled);
    }
}

void CSchStyleOfSchemeEditor_LineWidget::setStyleOfScheme(CSchStyleOfScheme* style)
{
    styleOfScheme = style;
    fillTreeWidget();
}

// Rebuilds the rows from the library. With no document or no line library it stops after the
// reset, leaving an empty tree, a blank name and disabled controls.
void CSchStyleOfSchemeEditor_LineWidget::fillTreeWidget()
{
    const TE::HiddenWhileFilling hidden(tree);
    tree->clear();
    // Both pointers refer to cells of the rows just removed, so they are dropped before anything
    // can unselect or repaint through them.
    selectedStyleCell = nullptr;
    selectedNameCell = nullptr;
    setControlsEnabled(false);
    styleNameLabel->setText(QString());
    if (!styleOfScheme || !styleOfScheme->lineStyleLibrary)
        return;
    const CSchLineStyleLibrary* lines = styleOfScheme->lineStyleLibrary;
    for (int index = 0; index < lines->lineStyleCount; ++index) {
        // The row is made before the style is looked up, so an index without a style leaves an
        // empty row and row positions keep matching library indexes.
        auto* row = new QTreeWidgetItem(tree);
        if (LINE_STYLE_struct* style = lines->getLineStyleByIndex(index))
            addTableItem(row, style);
    }
}

void CSchStyleOfSchemeEditor_LineWidget::addTableItem(QTreeWidgetItem* row, LINE_STYLE_struct* style)
{
    if (CSchStyleOfSchemeEditor_TreeItem* sample =
            TE::addPaintedCell(tree, row, TE::CellDrawing::LineSample, {kSampleColumn, kRowHeight})) {
        // The cell gets the library's own struct, not a copy. That is why the value slots need no
        // more than update() to show a change in the sample.
        sample->lineStyle = style;
        sample->styleOfScheme = styleOfScheme;
    }
    const QString name = style ? TE::shownForm(editor, style->name) : QString();
    TE::addTextCell(tree, row, {kNameColumn, kRowHeight}, name, {TE::Weight::Bold});
}

// Turns a combo box position into the name stored in the document: 3 gives "dash-dot". Positions
// outside 0 to 4, such as the -1 Qt reports when nothing is selected, give "solid".
QString CSchStyleOfSchemeEditor_LineWidget::getStyleFromIndex(int index)
{
    if (index < 0 || index >= kPenStyleCount)
        return QStringLiteral("solid");
    return QLatin1String(kPenStyles[index]);
}

// Loads the controls from currentLineStyle. The caller must have raised updating, because setting
// the combo box and the spin box fires their change signals.
void CSchStyleOfSchemeEditor_LineWidget::setControls()
{
    if (!currentLineStyle)
        return;
    const LINE_STYLE_struct* style = currentLineStyle;
    styleNameLabel->setText(TE::shownForm(editor, style->name));

    bool error = false;
    const QColor parsed = CSvgColorPaintingProperties::GetColorFromString(style->color, &error);
    // A colour that does not parse is shown as its stored text, so the user still sees what the
    // document holds.
    colorTextButton->setText(error ? TE::shownForm(editor, style->color) : TE::rgbText(parsed));

    QColor swatch(0, 128, 0);
    if (style->color != kVoltageClass) {
        bool ok = false;
        // The swatch is resolved separately from the text, with the document at hand, and falls
        // back to black when no colour is found.
        swatch = TE::colorOfText(styleOfScheme, style->color, &ok);
        if (!ok)
            swatch = QColor(0, 0, 0);
    }
    TE::setForeAndBackColor(colorViewButton, swatch);

    penStyleCombo->setCurrentIndex(TE::indexOfName(style->style, kPenStyles, kPenStyleCount));
    // The spin box clamps to its range of 1 to 20. A stored width of 35 shows as 20, yet the
    // document keeps 35 because slot_Width_Changed is turned away while updating is set.
    widthSpin->setValue(style->widthValue);
}

void CSchStyleOfSchemeEditor_LineWidget::unselectTree()
{
    TE::unselectPaintedCell(&selectedStyleCell);
}

void CSchStyleOfSchemeEditor_LineWidget::unselectTree_2()
{
    TE::unselectLabelCell(&selectedNameCell);
}

void CSchStyleOfSchemeEditor_LineWidget::clear()
{
}

void CSchStyleOfSchemeEditor_LineWidget::slot_ItemClicked(QTreeWidgetItem* pItem, int)
{
    if (!pItem)
        return;
    if (TE::editsAllowed(editor))
        setControlsEnabled(true);
    // From here until the flag drops, the change signals sent by setControls are ignored;
    // otherwise a mere click would mark the document as edited.
    updating = true;
    CSchStyleOfSchemeEditor_TreeItem* sample = TE::cellAt(tree, pItem, kSampleColumn);
    if (sample) {
        currentLineStyle = sample->lineStyle;
        setControls();
    }
    TE::selectPaintedCell(&selectedStyleCell, sample);
    TE::selectLabelCell(&selectedNameCell, tree, pItem, kNameColumn);
    updating = false;
}

// The gate for the three value slots: a style has been clicked, the editor allows edits, and the
// change does not come from code loading the controls.
bool CSchStyleOfSchemeEditor_LineWidget::valueSlotsActive() const
{
    return currentLineStyle && TE::editsAllowed(editor) && !updating;
}

void CSchStyleOfSchemeEditor_LineWidget::slot_Style_IndexChanged(int Index)
{
    if (!valueSlotsActive())
        return;
    editor->setEditedStatus(true);
    currentLineStyle->style = getStyleFromIndex(Index);
    if (selectedStyleCell)
        selectedStyleCell->update();
}

void CSchStyleOfSchemeEditor_LineWidget::slot_Width_Changed(int iValue)
{
    if (!valueSlotsActive())
        return;
    editor->setEditedStatus(true);
    // The width is held both as text and as a number, and the two must change together: 3 is
    // stored as "3" and as 3. setControls reads the number.
    currentLineStyle->width = QString::number(iValue);
    currentLineStyle->widthValue = iValue;
    if (selectedStyleCell)
        selectedStyleCell->update();
}

// Serves both the swatch and the text button. The document stays untouched until the picker
// returns a valid colour, so cancelling changes nothing.
void CSchStyleOfSchemeEditor_LineWidget::slot_ColorViewClicked()
{
    if (!valueSlotsActive())
        return;
    if (currentLineStyle->color == kVoltageClass) {
        TE::warnVoltageClassColor();
        return;
    }
    bool ok = false;
    QColor initial = TE::colorOfText(styleOfScheme, currentLineStyle->color, &ok);
    // The green is just a starting point for the picker when the stored text yields no colour.
    if (!ok)
        initial = QColor(0, 127, 0);
    const QColor chosen = TE::pickColor(this, initial);
    if (!chosen.isValid())
        return;
    // Picking the colour already shown still counts as an edit when the stored text was not a
    // plain colour, because the next step replaces that text with RGB text. Over a plain colour
    // the same choice is no edit.
    if (chosen != initial || !TE::isPlainColorText(currentLineStyle->color))
        editor->setEditedStatus(true);
    currentLineStyle->color = TE::rgbText(chosen);
    colorTextButton->setText(currentLineStyle->color);
    TE::setForeAndBackColor(colorViewButton, chosen);
    if (selectedStyleCell)
        selectedStyleCell->update();
}
