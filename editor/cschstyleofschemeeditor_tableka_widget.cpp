/*
 * Shows the switching-apparatus table of a style document as a tree of drawn ON and OFF records
 * and lets the user edit the record clicked. setStyleOfScheme collects the rows from the library
 * and then builds the tree from them; a click makes the record of the cell the current one and
 * copies it into the controls. From then on a control's slot writes straight into that library
 * record, marks the editor as edited and redraws the preview and the selected cell. The updating
 * flag separates the two directions: while it is set, values that code puts into the controls are
 * not written back to the record.
 */
#include "cschstyleofschemeeditor_tableka_widget.h"

#include "cschcolorstylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "cschtableka_fill_p.h"
#include "cschtableka_library.h"
#include "csvgcolorpaintingproperties.h"
#include "tarvekeditorutil_p.h"
#include "tarvekkacodes_p.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTreeWidgetItem>

namespace TE = TarvekEditor;

namespace {

const QString kVoltageClass = QStringLiteral("voltage-class");
const QString kTransparent = QStringLiteral("transparent");
// Stands in on the colour button for a voltage-class colour; chooseColorEntry also stores it as
// the record's colour, together with the text above and voltageClass 1.
const QColor kVoltageClassPreview(128, 0, 128);

using TarvekKA::Contact;
using TarvekKA::Mask;

// Mask forms in the order of the form combo box, with their entries.
const Mask kMaskForms[] = {Mask::Square,           Mask::Rectangle,         Mask::Rhomb,
                           Mask::Circle,           Mask::Triangle,          Mask::DisconnectLines,
                           Mask::DisconnectOneLine, Mask::DisconnectCircleLine, Mask::DisconnectCircle2,
                           Mask::VN,               Mask::Solid};
// Entry i names kMaskForms[i], so both arrays and the count below have to be changed together. The
// combo passes just its index to the slot, and a shifted entry would store another form than the
// one chosen.
const char* const kMaskEntries[] = {"квадрат",          "прямоугольник",        "ромб",
                                    "круг",             "треугольник",          "разъед.(палочки)",
                                    "разъед.(палочка)", "разъед.(круг-палочка)", "разъед.(круг2)",
                                    "ВН",               "сплошная"};
// Sets how many entries the combo gets and bounds getMaskFormFromIndex. entryOf takes its count
// from the array itself, so the compiler does not notice a difference between the two.
const int kMaskFormCount = 11;

// Paired by index with kContactEntries, in the same way as the mask forms.
const Contact kContactForms[] = {Contact::None,   Contact::Cross,   Contact::Longitudinal,
                                 Contact::Diag30, Contact::ArrowUp, Contact::ArrowDown};
const char* const kContactEntries[] = {"нет",           "поперечный",    "продольный",
                                       "диаг.(30 град.)", "стрелка-вверх", "стрелка-вниз"};
const int kContactFormCount = 6;

// The entry of a form text; a text without an entry shows entry 0.
template <typename Code, int count>
int entryOf(const QString& form, const Code (&forms)[count])
{
    // Compares with the stored text of the form, not with the entry the user reads. The text of
    // Mask::Circle, for example, matches at i = 3 and selects "круг".
    for (int i = 0; i < count; ++i) {
        if (form == TarvekKA::text(forms[i]))
            return i;
    }
    // Entry 0 is the square for masks and "нет" for contacts. getMaskFormFromIndex and
    // getContactFormFromIndex fall back to the same two forms.
    return 0;
}

// The colour combos are told apart by their length: "выбор цвета" is entry 2 here and entry 1 in
// kFrameEntries, which the contact colour uses too. pickEntry in ColorAttribute has to agree with
// these positions.
const char* const kFillEntries[] = {"КЛАСС_НАПР", "прозрачный", "выбор цвета"};
const char* const kFrameEntries[] = {"КЛАСС_НАПР", "выбор цвета"};

// Mask forms with a body, which a fill colour can fill.
bool hasBody(const QString& form)
{
    // Forms left out, such as the disconnector forms and Solid, get their fill controls disabled
    // by setMaskFillEnabled.
    for (const Mask m : {Mask::Square, Mask::Rectangle, Mask::Rhomb, Mask::Circle, Mask::Triangle, Mask::VN}) {
        if (form == TarvekKA::text(m))
            return true;
    }
    return false;
}

// A row: the ON and the OFF record drawn, then the set's name.
const int kOnColumn = 0;
// The ON and OFF columns have to stay adjacent and in this order, as addTableItem loops from one
// to the other and uses the distance from kOnColumn as an index.
const int kOffColumn = 1;
const int kNameColumn = 2;
const int kRowHeight = 48;

QFont controlFont(bool bold = false)
{
    return QFont(QStringLiteral("Arial"), 9, bold ? QFont::Bold : QFont::Normal);
}

} // namespace

// One colour attribute of a record (fill, frame or contact) with its controls.
struct CSchStyleOfSchemeEditor_TableKA_Widget::ColorAttribute
{
    // Pointers to the members of Style_TableKA_struct that hold this attribute, applied as
    // currentStyle->*fields.text. This lets one function serve the fill, the frame and the
    // contact. It is a reference into kAttributes, so an attribute is cheap to build for a single
    // call.
    const TableKAFill::AttributeFields& fields;
    QPushButton* button;
    QLabel* label;
    QLineEdit* edit;
    // Entry of "выбор цвета"; the fill has "прозрачный" before it.
    int pickEntry;
};

// One number attribute of a record.
struct CSchStyleOfSchemeEditor_TableKA_Widget::NumberAttribute
{
    // Same kind of member table as for colours; setNumber uses its effective, text, value and mode
    // members.
    const TableKAFill::AttributeFields& fields;
};

// updating starts as true because filling the combos already emits index changes. editor is null
// when the parent is not a CSchStyleOfSchemeEditor, since qobject_cast then yields null.
CSchStyleOfSchemeEditor_TableKA_Widget::CSchStyleOfSchemeEditor_TableKA_Widget(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
    , previewItem(nullptr)
    , styleNameLabel(nullptr)
    , maskHeading(nullptr)
    , maskFormCaption(nullptr)
    , maskFormCombo(nullptr)
    , maskSizeCaption(nullptr)
    , maskSizeSpin(nullptr)
    , maskFillCaption(nullptr)
    , maskFillButton(nullptr)
    , maskFillLabel(nullptr)
    , maskFillCombo(nullptr)
    , maskFillEdit(nullptr)
    , maskFrameCaption(nullptr)
    , maskFrameButton(nullptr)
    , maskFrameLabel(nullptr)
    , maskFrameCombo(nullptr)
    , maskFrameEdit(nullptr)
    , maskWidthCaption(nullptr)
    , maskWidthSpin(nullptr)
    , maskDiameterCaption(nullptr)
    , maskDiameterSpin(nullptr)
    , contactHeading(nullptr)
    , contactFormCaption(nullptr)
    , contactFormCombo(nullptr)
    , contactColorCaption(nullptr)
    , contactColorButton(nullptr)
    , contactColorLabel(nullptr)
    , contactColorCombo(nullptr)
    , contactColorEdit(nullptr)
    , contactWidthCaption(nullptr)
    , contactWidthSpin(nullptr)
    , contactHeightCaption(nullptr)
    , contactHeightSpin(nullptr)
    , editor(qobject_cast<CSchStyleOfSchemeEditor*>(parent))
    , styleOfScheme(nullptr)
    , kaLibrary(nullptr)
    , tree(nullptr)
    , selectedCell(nullptr)
    , currentStyle(nullptr)
    , updating(true)
    , width(0)
    , height(0)
{
    // The tree and the controls have to exist before moveResizeFun, which places them, and before
    // previewItem is hidden.
    createTreeWidget();
    createControls();
    setControlsEnabled(false);
    previewItem->hide();
    moveResizeFun();
    show();
    // From here on the slots depend on a current record, which the first click on a filled cell
    // provides.
    updating = false;
}

CSchStyleOfSchemeEditor_TableKA_Widget::~CSchStyleOfSchemeEditor_TableKA_Widget()
{
    // The tree goes first, while the row entries still exist. The other controls are children of
    // this widget and are deleted by Qt; the records belong to the library and are not deleted
    // here.
    delete tree;
    deleteRows();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::createTreeWidget()
{
    tree = TE::createTabTree(this, TE::TreeKind::SwitchingApparatus);
}

QLineEdit* CSchStyleOfSchemeEditor_TableKA_Widget::makeEdit()
{
    auto* edit = new QLineEdit(this);
    edit->setAlignment(Qt::AlignLeft);
    // Qt cuts a longer text at 20 characters. This limits what the field shows and not what the
    // record holds, because the edit is filled from the record.
    edit->setMaxLength(20);
    edit->setModified(false);
    edit->setFont(controlFont(true));
    return edit;
}

// Builds a combo whose index changes go to `slot`. With an edit the combo becomes editable and
// takes ownership of it, so showColor can show a text that is not among the entries. The slot is
// given as a SLOT() string, so a wrong signature shows up at run time and not when compiling.
QComboBox* CSchStyleOfSchemeEditor_TableKA_Widget::makeCombo(QLineEdit* edit, const char* slot,
                                                             const char* const* entries, int count)
{
    auto* combo = new QComboBox(this);
    combo->setFrame(true);
    TE::setBlackOnWhite(combo);
    combo->setFont(controlFont());
    // A colour combo leaves room for the button beside it: 170 - 40 = 130. moveResizeFun places it
    // at offset 150 instead of 190, which keeps the right ends of both kinds level.
    combo->resize(edit ? 130 : 170, 20);
    if (edit)
        combo->setLineEdit(edit);
    // Connected before the entries: adding the first one calls the slot,
    // which the updating guard turns away.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, slot);
    for (int i = 0; i < count; ++i)
        combo->addItem(TE::text(entries[i]));
    combo->show();
    return combo;
}

// Connects after the range and the start value are set, so neither of them reaches the slot. This
// is the opposite order to makeCombo, which relies on the updating guard.
QSpinBox* CSchStyleOfSchemeEditor_TableKA_Widget::makeSpin(int minimum, int maximum, const char* slot)
{
    auto* spin = new QSpinBox(this);
    spin->setFrame(true);
    spin->setFont(controlFont(true));
    spin->resize(40, 20);
    // The range also limits values set by code: setValue with a number outside it shows the
    // nearest bound.
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1);
    spin->setValue(1);
    spin->show();
    connect(spin, SIGNAL(valueChanged(int)), this, slot);
    return spin;
}

QPushButton* CSchStyleOfSchemeEditor_TableKA_Widget::makeColorButton(const char* slot)
{
    auto* button = new QPushButton(QString(), this);
    // A flat button normally paints no background of its own; the automatic fill makes the colour
    // given by setForeAndBackColor visible as a swatch.
    button->setAutoFillBackground(true);
    button->setFlat(true);
    button->setDefault(false);
    button->resize(40, 20);
    button->show();
    connect(button, SIGNAL(clicked()), this, slot);
    return button;
}

// Has the size and the place of the colour combo and starts hidden. showColor and
// pickAttributeColor keep its text in step with the edit.
QLabel* CSchStyleOfSchemeEditor_TableKA_Widget::makeHiddenLabel()
{
    auto* label = new QLabel(QString(), this);
    label->setAutoFillBackground(false);
    label->setFrameStyle(QFrame::Box | QFrame::Sunken);
    label->setFont(controlFont());
    TE::setRoleColor(label, label->foregroundRole(), QColor(0, 0, 0));
    label->setAlignment(Qt::AlignLeft);
    label->resize(130, 20);
    label->hide();
    return label;
}

// Each colour edit is created before its combo, because makeCombo receives it as an argument.
void CSchStyleOfSchemeEditor_TableKA_Widget::createControls()
{
    const auto caption = [this](const char* text, int w) {
        QLabel* label = TE::makeCaption(this, TE::text(text), 9);
        label->resize(w, 20);
        return label;
    };
    const auto heading = [&caption](const char* text) {
        QLabel* label = caption(text, 80);
        // The filled background covers the frame line behind the heading. The mask heading spans y
        // = 57 to 76 and the frame from paintEvent starts at y = 65; for the contact heading it is
        // 237 to 256 and 245.
        label->setAutoFillBackground(true);
        return label;
    };

    previewItem = new CSchStyleOfSchemeEditor_TreeItem(this, 48);
    previewItem->show();

    styleNameLabel = new QLabel(this);
    styleNameLabel->setAutoFillBackground(false);
    styleNameLabel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    styleNameLabel->setFont(controlFont(true));
    TE::setRoleColor(styleNameLabel, styleNameLabel->foregroundRole(), QColor(0, 0, 0));
    styleNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    styleNameLabel->resize(240, 24);
    styleNameLabel->show();

    maskHeading = heading("   Маска :  ");
    maskFormCaption = caption("Форма", 80);
    maskFormCombo = makeCombo(nullptr, SLOT(slot_MaskForm_IndexChanged(int)), kMaskEntries, kMaskFormCount);
    maskSizeCaption = caption("Размер", 80);
    maskSizeSpin = makeSpin(1, 20, SLOT(slot_MaskSize_Changed(int)));

    maskFillCaption = caption("Цвет заливки", 80);
    maskFillButton = makeColorButton(SLOT(slot_MaskFillClicked()));
    maskFillLabel = makeHiddenLabel();
    maskFillEdit = makeEdit();
    maskFillCombo = makeCombo(maskFillEdit, SLOT(slot_MaskFill_IndexChanged(int)), kFillEntries, 3);

    maskFrameCaption = caption("Цвет рамки", 80);
    maskFrameButton = makeColorButton(SLOT(slot_MaskFrameClicked()));
    maskFrameLabel = makeHiddenLabel();
    maskFrameEdit = makeEdit();
    maskFrameCombo = makeCombo(maskFrameEdit, SLOT(slot_MaskFrame_IndexChanged(int)), kFrameEntries, 2);

    maskWidthCaption = caption("Ширина гран.", 80);
    // Unlike the size, the frame width and the diameter may be 0.
    maskWidthSpin = makeSpin(0, 20, SLOT(slot_MaskWidth_Changed(int)));
    maskDiameterCaption = caption("Диаметр", 60);
    maskDiameterSpin = makeSpin(0, 20, SLOT(slot_MaskDiameter_Changed(int)));

    contactHeading = heading("   Контакт :  ");
    contactFormCaption = caption("Форма", 80);
    contactFormCombo =
        makeCombo(nullptr, SLOT(slot_ContactForm_IndexChanged(int)), kContactEntries, kContactFormCount);

    contactColorCaption = caption("Цвет", 80);
    contactColorButton = makeColorButton(SLOT(slot_ContactColorClicked()));
    contactColorLabel = makeHiddenLabel();
    contactColorEdit = makeEdit();
    contactColorCombo = makeCombo(contactColorEdit, SLOT(slot_ContactColor_IndexChanged(int)), kFrameEntries, 2);

    contactWidthCaption = caption("Ширина", 80);
    contactWidthSpin = makeSpin(1, 4, SLOT(slot_ContactWidth_Changed(int)));
    contactHeightCaption = caption("Длина", 60);
    contactHeightSpin = makeSpin(1, 20, SLOT(slot_ContactHeight_Changed(int)));
}

void CSchStyleOfSchemeEditor_TableKA_Widget::moveResizeFun()
{
    // These members hide the QWidget functions of the same name, so the real size has to be read
    // with the QWidget:: prefix. The copies serve resizeEvent for comparison and paintEvent for
    // placing the frames.
    width = QWidget::width();
    height = QWidget::height();
    // The controls keep a strip of 300 pixels at the right and the tree gets the rest: in a tab
    // 900 wide it is 600 wide.
    TE::layoutTree(tree, width - 300, height);
    // Widget, offset back from the right edge, and y. The controls therefore move with the right
    // edge when the tab is resized. The frames in paintEvent are drawn at fixed numbers, so moving
    // a control here may call for changing them too.
    const TE::Placement placements[] = {
        {previewItem, 300, 1},          {styleNameLabel, 250, 15},
        {maskHeading, 250, 57},         {maskFormCaption, 280, 80},     {maskFormCombo, 190, 80},
        {maskSizeCaption, 280, 110},    {maskSizeSpin, 190, 110},       {maskFillCaption, 280, 140},
        {maskFillButton, 190, 140},     {maskFillLabel, 150, 140},      {maskFillCombo, 150, 140},
        {maskFrameCaption, 280, 170},   {maskFrameButton, 190, 170},    {maskFrameLabel, 150, 170},
        {maskFrameCombo, 150, 170},     {maskWidthCaption, 280, 200},   {maskWidthSpin, 190, 200},
        {maskDiameterCaption, 120, 200}, {maskDiameterSpin, 60, 200},   {contactHeading, 250, 237},
        {contactFormCaption, 280, 260}, {contactFormCombo, 190, 260},   {contactColorCaption, 280, 290},
        {contactColorButton, 190, 290}, {contactColorLabel, 150, 290},  {contactColorCombo, 150, 290},
        {contactWidthCaption, 280, 320}, {contactWidthSpin, 190, 320},  {contactHeightCaption, 120, 320},
        {contactHeightSpin, 60, 320},
    };
    TE::placeControls(placements, int(sizeof(placements) / sizeof(placements[0])), width);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::resizeEvent(QResizeEvent*)
{
    // Skips the layout when the size is the one already laid out, for instance after the call in
    // the constructor.
    if (QWidget::width() != width || QWidget::height() != height)
        moveResizeFun();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::paintEvent(QPaintEvent*)
{
    // Uses the cached width, so the frames stay in line with the controls that moveResizeFun
    // placed from the same value.
    QPainter painter(this);
    painter.setPen(QPen(QBrush(QColor(127, 127, 127), Qt::SolidPattern), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // Both corners of each frame are painted: 280 x 165 and 280 x 105 pixels.
    painter.drawRect(QRect(width - 290, 65, 279, 164));
    // Starts at y = 245, below the mask frame that ends at 229, and reaches 349, which encloses
    // the last row of controls at 320 to 339.
    painter.drawRect(QRect(width - 290, 245, 279, 104));
}

void CSchStyleOfSchemeEditor_TableKA_Widget::setStyleOfScheme(CSchStyleOfScheme* style)
{
    // The preview needs the document as well, as the cells do in addTableItem. The list is filled
    // before the tree because the tree is built from it; a null style leads to an empty list and
    // an empty tree.
    styleOfScheme = style;
    previewItem->styleOfScheme = style;
    fillListKA();
    fillTreeWidget();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::deleteRows()
{
    // qDeleteAll frees the entries but leaves the pointers in the list, hence the clear() after
    // it.
    qDeleteAll(kaList);
    kaList.clear();
}

// Makes one entry for each record that is not a state record and links it to its ON and OFF
// records by name. With "Q", "On_Q" and "Off_Q" at 0, 1 and 2 there is one row: name "Q", index 0,
// onIndex 1, offIndex 2.
void CSchStyleOfSchemeEditor_TableKA_Widget::fillListKA()
{
    kaLibrary = styleOfScheme ? styleOfScheme->tableKA_Library : nullptr;
    // A document without its table (after clear()) shows no rows rather than
    // the rows of the previous one.
    deleteRows();
    if (!kaLibrary)
        return;
    static const char* const statePrefixes[] = {"On_", "Off_", "OnTemp_", "OffTemp_", "Undef_"};
    // The smaller number counts, so a styleCount of 10 with 8 list elements reads indexes 0 to 7.
    const int count = qMin(kaLibrary->styleCount, int(kaLibrary->styles.size()));
    // The last record of each name, as a scan that does not stop would find it.
    QHash<QString, int> lastIndex;
    lastIndex.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Style_TableKA_struct* record = kaLibrary->styles.at(i);
        if (!record)
            continue;
        // Inserted before the state test, because the state records are the ones looked up later.
        // insert() replaces an earlier index: with "On_Q" at 3 and at 9, the row uses 9. Two base
        // records named "Q" still give two rows, which share the same ON record.
        lastIndex.insert(record->name, i);
        bool stateRecord = false;
        for (const char* prefix : statePrefixes) {
            // Matches anywhere in the name and with exact case: "A_On_B" is a state record,
            // "Region_1" is not. The Temp prefixes need their own entries, since "OnTemp_" does
            // not contain "On_".
            if (record->name.contains(QLatin1String(prefix))) {
                stateRecord = true;
                break;
            }
        }
        if (stateRecord)
            continue;
        auto* row = new STYLEOFSCHEMEEDITOR_KA_struct;
        row->name = record->name;
        row->index = i;
        kaList.append(row);
    }
    // A second pass, because a state record may stand after its base record in the library. A
    // missing one gives index -1, which addTableItem turns into an empty cell.
    for (STYLEOFSCHEMEEDITOR_KA_struct* row : qAsConst(kaList)) {
        const QString onName = QStringLiteral("On_") + row->name;
        const QString offName = QStringLiteral("Off_") + row->name;
        row->onIndex = lastIndex.value(onName, -1);
        if (row->onIndex != -1)
            row->onName = onName;
        row->offIndex = lastIndex.value(offName, -1);
        if (row->offIndex != -1)
            row->offName = offName;
    }
}

void CSchStyleOfSchemeEditor_TableKA_Widget::fillTreeWidget()
{
    // Declared first so that it covers the whole refill; it works by its lifetime and must stay a
    // named local.
    const TE::HiddenWhileFilling hidden(tree);
    tree->clear();
    // The selected cell belonged to the rows just cleared, so the pointer must not be used again.
    // The preview and the controls are reset along with it, until the next click.
    selectedCell = nullptr;
    styleNameLabel->setText(QString());
    previewItem->hide();
    setControlsEnabled(false);
    for (STYLEOFSCHEMEEDITOR_KA_struct* row : qAsConst(kaList))
        addTableItem(new QTreeWidgetItem(tree), row);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::addTableItem(QTreeWidgetItem* row,
                                                          STYLEOFSCHEMEEDITOR_KA_struct* entry)
{
    if (!row || !entry)
        return;
    // Turns an index into a record, or null for -1 and for an index at or past styleCount. value()
    // covers the remaining case of a list shorter than styleCount.
    const auto recordAt = [this](int index) -> Style_TableKA_struct* {
        if (!kaLibrary || index < 0 || index >= kaLibrary->styleCount)
            return nullptr;
        return kaLibrary->styles.value(index, nullptr);
    };
    const int indexes[2] = {entry->onIndex, entry->offIndex};
    for (int column = kOnColumn; column <= kOffColumn; ++column) {
        CSchStyleOfSchemeEditor_TreeItem* cell = TE::addPaintedCell(
            tree, row, TE::CellDrawing::Apparatus, {column, kRowHeight, TE::LabelOffset::UpLeft});
        if (!cell)
            continue;
        // The cell carries the record, and slot_ItemClicked reads it back from there. This is the
        // link from a click to the library record, so it also works when two rows have the same
        // name.
        cell->setTableKA(recordAt(indexes[column - kOnColumn]));
        cell->styleOfScheme = styleOfScheme;
    }
    const TE::CellPlace namePlace{kNameColumn, kRowHeight, TE::LabelOffset::Up, TE::CellDrawing::Apparatus};
    // shownForm affects the display; the entry keeps the record's own name.
    TE::addTextCell(tree, row, namePlace, TE::shownForm(editor, entry->name), {TE::Weight::Bold});
}

// The reverse of entryOf: index 3 gives the text of Mask::Circle. An index outside the entries,
// such as the -1 of a combo without a selection, gives the square.
QString CSchStyleOfSchemeEditor_TableKA_Widget::getMaskFormFromIndex(int index)
{
    if (index < 0 || index >= kMaskFormCount)
        return TarvekKA::text(Mask::Square);
    return TarvekKA::text(kMaskForms[index]);
}

QString CSchStyleOfSchemeEditor_TableKA_Widget::getContactFormFromIndex(int index)
{
    if (index < 0 || index >= kContactFormCount)
        return TarvekKA::text(Contact::None);
    return TarvekKA::text(kContactForms[index]);
}

// Switches the inputs as a group; the preview, the captions and the tree are not touched. Finer
// rules, such as the diameter depending on the form, are applied afterwards by the functions
// below.
void CSchStyleOfSchemeEditor_TableKA_Widget::setControlsEnabled(bool enabled)
{
    QWidget* const controls[] = {maskFormCombo,    maskSizeSpin,       maskWidthSpin,    maskDiameterSpin,
                                 contactFormCombo, contactWidthSpin,   contactHeightSpin, maskFillButton,
                                 maskFillCombo,    maskFrameButton,    maskFrameCombo,   contactColorButton,
                                 contactColorCombo};
    for (QWidget* control : controls) {
        if (control)
            control->setEnabled(enabled);
    }
}

// selectTransparent is true when the user changes the form: a form without a body then also gets a
// transparent fill stored. setControls passes false, as it shows a record and must leave its fill
// text in view.
void CSchStyleOfSchemeEditor_TableKA_Widget::setMaskFillEnabled(const QString& form, bool selectTransparent)
{
    // Returns before enabling anything, because the controls have to stay disabled when editing is
    // not allowed.
    if (!TE::editsAllowed(editor))
        return;
    const bool body = hasBody(form);
    maskFillCombo->setEnabled(body);
    maskFillButton->setEnabled(body);
    // Changing the entry runs slot_MaskFill_IndexChanged(1) at once.
    if (!body && selectTransparent)
        maskFillCombo->setCurrentIndex(1);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::setDiameterEnabled(const QString& form)
{
    if (!TE::editsAllowed(editor))
        return;
    // The diameter applies to these two forms; with another form the spin box still shows the
    // stored number but cannot be changed.
    maskDiameterSpin->setEnabled(form == TarvekKA::text(Mask::DisconnectCircleLine)
                                 || form == TarvekKA::text(Mask::DisconnectCircle2));
}

void CSchStyleOfSchemeEditor_TableKA_Widget::setContactColorEnabled(const QString& form, bool)
{
    if (!TE::editsAllowed(editor))
        return;
    // Hides the colour controls instead of disabling them when there is no contact. The unnamed
    // flag has no effect.
    const bool visible = form != TarvekKA::text(Contact::None);
    contactColorCombo->setVisible(visible);
    contactColorButton->setVisible(visible);
}

QString CSchStyleOfSchemeEditor_TableKA_Widget::shownColorText(const QString& effective) const
{
    // These words are not colours and skip the parser. Other texts that parse are shown in the one
    // notation of rgbText, and a text the parser rejects goes through shownForm.
    if (effective == kTransparent || effective == QLatin1String("ON") || effective == QLatin1String("OFF"))
        return TE::shownForm(editor, effective);
    bool error = false;
    const QColor parsed = CSvgColorPaintingProperties::GetColorFromString(effective, &error);
    return error ? TE::shownForm(editor, effective) : TE::rgbText(parsed);
}

// The first two texts have fixed previews and are tested before the look-up. A text that
// colorOfText cannot resolve for this document gives black.
QColor CSchStyleOfSchemeEditor_TableKA_Widget::buttonColor(const QString& effective) const
{
    if (effective == kVoltageClass)
        return kVoltageClassPreview;
    if (effective == kTransparent)
        return QColor(0, 0, 0, 0);
    bool ok = false;
    const QColor color = TE::colorOfText(styleOfScheme, effective, &ok);
    return ok ? color : QColor(0, 0, 0);
}

CSchStyleOfSchemeEditor_TableKA_Widget::ColorAttribute CSchStyleOfSchemeEditor_TableKA_Widget::fillAttribute() const
{
    // The fill has "прозрачный" as entry 1, which moves the colour choice to entry 2; the frame
    // and the contact have it at 1.
    return {TableKAFill::kAttributes[TableKAFill::ColorFill], maskFillButton, maskFillLabel, maskFillEdit, 2};
}

CSchStyleOfSchemeEditor_TableKA_Widget::ColorAttribute CSchStyleOfSchemeEditor_TableKA_Widget::frameAttribute() const
{
    return {TableKAFill::kAttributes[TableKAFill::ColorFrame], maskFrameButton, maskFrameLabel, maskFrameEdit, 1};
}

CSchStyleOfSchemeEditor_TableKA_Widget::ColorAttribute
CSchStyleOfSchemeEditor_TableKA_Widget::contactAttribute() const
{
    // What the controls call contact is called cross in the record.
    return {TableKAFill::kAttributes[TableKAFill::ColorCross], contactColorButton, contactColorLabel,
            contactColorEdit, 1};
}

// Writes the text into the edit and leaves the combo's index alone, so no index change is emitted.
// That is how a stored colour can be shown although it is not an entry.
void CSchStyleOfSchemeEditor_TableKA_Widget::showColor(const ColorAttribute& attribute, const QString& effective)
{
    const QString shown = shownColorText(effective);
    attribute.label->setText(shown);
    attribute.edit->setText(shown);
    // Show a long text from its start.
    attribute.edit->setCursorPosition(0);
    TE::setForeAndBackColor(attribute.button, buttonColor(effective));
}

// Copies the current record into the controls. The caller must have updating set: setCurrentIndex
// and setValue run the slots, which would otherwise write back to the record and mark the document
// as edited merely because a row was clicked.
void CSchStyleOfSchemeEditor_TableKA_Widget::setControls()
{
    if (!currentStyle)
        return;
    const Style_TableKA_struct* record = currentStyle;
    styleNameLabel->setText(TE::shownForm(editor, record->name));

    // "disconnect_circle_1" and every other form without an entry show entry 0.
    maskFormCombo->setCurrentIndex(entryOf(record->maskEffective, kMaskForms));
    // Follows setControlsEnabled(true) in slot_ItemClicked and takes back what this form does not
    // allow.
    setMaskFillEnabled(record->maskEffective, false);
    setDiameterEnabled(record->maskEffective);

    showColor(fillAttribute(), record->colorFillEffective);
    showColor(frameAttribute(), record->colorFrameEffective);

    // A value outside the range is shown limited but stays as it is in the record: a size of 25
    // shows as 20, and the guarded slot does not store the 20.
    maskSizeSpin->setValue(record->sizeValue);
    maskWidthSpin->setValue(record->widthFrameValue);
    maskDiameterSpin->setValue(record->diametrValue);

    contactFormCombo->setCurrentIndex(entryOf(record->crossEffective, kContactForms));
    setContactColorEnabled(record->crossEffective, false);
    showColor(contactAttribute(), record->colorCrossEffective);

    contactWidthSpin->setValue(record->widthCrossValue);
    contactHeightSpin->setValue(record->heigthCrossValue);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::unselectTree()
{
    TE::unselectPaintedCell(&selectedCell);
}

// Ends the edits made through the controls. The record is handed over again before update() asks
// for a repaint; the selected cell shows the same record as the preview and may be null after the
// tree was refilled.
void CSchStyleOfSchemeEditor_TableKA_Widget::updateSelectedStyle()
{
    if (!currentStyle)
        return;
    previewItem->setTableKA(currentStyle);
    previewItem->update();
    if (selectedCell) {
        selectedCell->setTableKA(currentStyle);
        selectedCell->update();
    }
}

void CSchStyleOfSchemeEditor_TableKA_Widget::clear()
{
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_ItemClicked(QTreeWidgetItem* pItem, int column)
{
    // Enabling comes before setControls, which then disables the inputs the form rules out. In the
    // reverse order a square would end up with an editable diameter.
    if (TE::editsAllowed(editor))
        setControlsEnabled(true);
    previewItem->show();
    updating = true;
    // A click on the name, or on another column besides OFF, counts as a click on the ON cell.
    CSchStyleOfSchemeEditor_TreeItem* cell = TE::cellAt(tree, pItem, column == kOffColumn ? kOffColumn : kOnColumn);
    if (cell) {
        // Null for a cell without a record, which also stops the slots through slotsActive.
        currentStyle = cell->tableKA;
        if (currentStyle) {
            setControls();
            previewItem->setTableKA(currentStyle);
            previewItem->update();
        } else {
            // An empty cell: nothing to show and nothing the controls may change.
            styleNameLabel->setText(QString());
            previewItem->hide();
            setControlsEnabled(false);
        }
        // The highlight moves even to an empty cell, so the selection follows the click.
        TE::selectPaintedCell(&selectedCell, cell);
    }
    updating = false;
}

// The precondition for a slot to write: there is a record, and the change comes from the user or
// from an edit in progress and not from filling the controls.
bool CSchStyleOfSchemeEditor_TableKA_Widget::slotsActive() const
{
    return currentStyle && !updating;
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskForm_IndexChanged(int Index)
{
    if (!slotsActive())
        return;
    TE::markEdited(editor);
    // After an edit the effective text and the record's own text are equal, the numeric value
    // matches them and the mode is 2. The other edit functions keep the same rule.
    currentStyle->maskEffective = getMaskFormFromIndex(Index);
    currentStyle->mask = currentStyle->maskEffective;
    currentStyle->maskValue = CSchTableKA_Library::getMaskValue(currentStyle->maskEffective);
    currentStyle->maskMode = 2;
    // Runs after the form is stored, because it may enter slot_MaskFill_IndexChanged, which
    // redraws the record itself. The call at the end then covers the forms where the fill did not
    // change.
    setMaskFillEnabled(currentStyle->maskEffective, true);
    setDiameterEnabled(currentStyle->maskEffective);
    updateSelectedStyle();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_ContactForm_IndexChanged(int Index)
{
    if (!slotsActive())
        return;
    TE::markEdited(editor);
    currentStyle->crossEffective = getContactFormFromIndex(Index);
    currentStyle->cross = currentStyle->crossEffective;
    currentStyle->crossValue = CSchTableKA_Library::getCrossValue(currentStyle->crossEffective);
    currentStyle->crossMode = 2;
    setContactColorEnabled(currentStyle->crossEffective, false);
    updateSelectedStyle();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::setNumber(const NumberAttribute& attribute, int value)
{
    if (!slotsActive())
        return;
    TE::markEdited(editor);
    // The text and the number are stored together: a value of 5 gives "5" in effective and text, 5
    // in value and 2 in mode.
    currentStyle->*attribute.fields.effective = QString::number(value);
    currentStyle->*attribute.fields.text = currentStyle->*attribute.fields.effective;
    currentStyle->*attribute.fields.value = value;
    currentStyle->*attribute.fields.mode = 2;
    updateSelectedStyle();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskSize_Changed(int iValue)
{
    setNumber({TableKAFill::kAttributes[TableKAFill::Size]}, iValue);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskWidth_Changed(int iValue)
{
    setNumber({TableKAFill::kAttributes[TableKAFill::WidthFrame]}, iValue);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskDiameter_Changed(int iValue)
{
    setNumber({TableKAFill::kAttributes[TableKAFill::Diametr]}, iValue);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_ContactWidth_Changed(int iValue)
{
    setNumber({TableKAFill::kAttributes[TableKAFill::WidthCross]}, iValue);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_ContactHeight_Changed(int iValue)
{
    setNumber({TableKAFill::kAttributes[TableKAFill::HeigthCross]}, iValue);
}

// Stores the meaning of a combo entry in the record. The combo itself puts the entry's words into
// the edit; an RGB text appears there after a colour is picked or the record is shown again.
void CSchStyleOfSchemeEditor_TableKA_Widget::chooseColorEntry(const ColorAttribute& attribute, int index)
{
    if (!slotsActive())
        return;
    TE::markEdited(editor);
    QString text;
    QColor color;
    int voltageClass = 0;
    bool buttonEnabled = false;
    // Entry 1 means two things. For the fill, pickEntry is 2, so 1 is transparent and 2 starts a
    // colour; for the frame and the contact, pickEntry is 1, so the second branch fails and the
    // third takes it.
    if (index == 0) {
        text = kVoltageClass;
        color = kVoltageClassPreview;
        voltageClass = 1;
    } else if (index == 1 && attribute.pickEntry == 2) {
        text = kTransparent;
        color = QColor(0, 0, 0, 0);
    } else if (index == attribute.pickEntry) {
        // Red is a starting value; the button is enabled so that the user can replace it with a
        // colour of their own.
        text = QStringLiteral("rgb(255,0,0)");
        color = QColor(255, 0, 0);
        buttonEnabled = true;
    }
    // An index that matches no entry, such as -1 or that of a text added through the editable
    // combo, leaves the text empty, and the record keeps its colour.
    if (!text.isEmpty()) {
        currentStyle->*attribute.fields.text = text;
        currentStyle->*attribute.fields.effective = text;
        currentStyle->*attribute.fields.mode = 2;
        currentStyle->*attribute.fields.colour = color;
        currentStyle->*attribute.fields.voltageClass = voltageClass;
        attribute.button->setEnabled(buttonEnabled);
    }
    // Reads the colour back from the record, so the button also fits when no entry matched.
    TE::setForeAndBackColor(attribute.button, currentStyle->*attribute.fields.colour);
    updateSelectedStyle();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskFill_IndexChanged(int Index)
{
    chooseColorEntry(fillAttribute(), Index);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskFrame_IndexChanged(int Index)
{
    chooseColorEntry(frameAttribute(), Index);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_ContactColor_IndexChanged(int Index)
{
    chooseColorEntry(contactAttribute(), Index);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::pickAttributeColor(const ColorAttribute& attribute,
                                                                bool refuseVoltageClass)
{
    if (!slotsActive())
        return;
    Style_TableKA_struct* record = currentStyle;
    // Needed although chooseColorEntry disables the button for this entry: clicking a row enables
    // the frame and contact buttons again whatever the record holds.
    if (refuseVoltageClass && record->*attribute.fields.effective == kVoltageClass) {
        TE::warnVoltageClassColor();
        return;
    }
    const QColor typed = record->*attribute.fields.colour;
    const QColor chosen = TE::pickColor(this, typed);
    // An invalid colour leaves the record as it was. currentStyle is tested again because
    // pickColor ran since the first test.
    if (!chosen.isValid() || !currentStyle)
        return;
    // The stored meaning changes also when the colour does not: a text that
    // was inherited, a voltage-class colour, a colour-style name.
    const TableKAFill::AttributeFields& f = attribute.fields;
    // Picking rgb(255,0,0) again for a record that holds just that text with mode 2 is no edit.
    // The same colour picked over a voltage-class fill is one, because the fill stops following
    // the voltage class.
    const bool keepsMeaning = record->*f.mode == 2 && record->*f.voltageClass == 0
        && TE::isPlainColorText(record->*f.text) && TE::isPlainColorText(record->*f.effective);
    if (chosen != typed || !keepsMeaning)
        TE::markEdited(editor);
    // Written even when the colour is the same, which brings the text into the notation of
    // rgbText.
    record->*attribute.fields.effective = TE::rgbText(chosen);
    record->*attribute.fields.text = record->*attribute.fields.effective;
    record->*attribute.fields.mode = 2;
    record->*attribute.fields.colour = chosen;
    record->*attribute.fields.voltageClass = 0;
    attribute.label->setText(record->*attribute.fields.effective);
    attribute.edit->setText(record->*attribute.fields.effective);
    TE::setForeAndBackColor(attribute.button, chosen);
    updateSelectedStyle();
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskFillClicked()
{
    // The fill passes false: picking a colour may replace a voltage-class fill, where the frame
    // and the contact show a warning and stop.
    pickAttributeColor(fillAttribute(), false);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_MaskFrameClicked()
{
    pickAttributeColor(frameAttribute(), true);
}

void CSchStyleOfSchemeEditor_TableKA_Widget::slot_ContactColorClicked()
{
    pickAttributeColor(contactAttribute(), true);
}
