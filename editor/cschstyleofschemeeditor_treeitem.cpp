/*
 * Implements the widget placed in a tree cell, which either carries a text label or paints a small
 * drawing, and which also serves as a free-standing apparatus preview. The drawing type picks the
 * routine that paintEvent() runs, and that routine reads fields such as `color`, `lineStyle` or
 * `tableKA` that the creator fills in after construction. Apparatus drawing goes through the
 * `state` member, which setTableKA() prepares. Later changes to these fields show at the next
 * repaint.
 */
#include "cschstyleofschemeeditor_treeitem.h"

#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschtableka_library.h"
#include "tarvekeditorutil_p.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QTreeWidgetItem>
#include <QWheelEvent>

namespace TE = TarvekEditor;

namespace {

// The colour in which previews show a voltage-class colour.
const QColor kVoltageClassPreview(128, 0, 128);
// The colour of a line sample drawn in the voltage-class colour, or in a
// colour that cannot be worked out.
const QColor kLineVoltageClass(0, 127, 0);

} // namespace

// The parameters hide the fields of the same names, hence the `this->` assignments.
// createControls() has to come last, because the label it makes depends on the tree, the kind and
// the placement set here.
CSchStyleOfSchemeEditor_TreeItem::CSchStyleOfSchemeEditor_TreeItem(QTreeWidgetItem* item, int drawType, int kind,
                                                                   int height, int placement)
    : QWidget(nullptr)
{
    initFields();
    this->item = item;
    this->drawType = drawType;
    this->kind = kind;
    this->placement = placement;
    this->height = height;
    tree = item ? qobject_cast<CSchStyleOfSchemeEditor_Tree*>(item->treeWidget()) : nullptr;
    setEnabled(true);
    setAutoFillBackground(true);
    TE::setRoleColor(this, QPalette::Base, Qt::white);
    setMinimumHeight(height);
    createControls();
}

// The large preview has neither row nor tree, so drawStateKA() draws no cell frame around it. It
// never calls createControls(), so `label` stays null.
CSchStyleOfSchemeEditor_TreeItem::CSchStyleOfSchemeEditor_TreeItem(QWidget* owner, int height)
    : QWidget(owner)
{
    initFields();
    ownerWidget = owner;
    drawType = int(TE::CellDrawing::Apparatus);
    kind = 0;
    placement = int(TE::LabelOffset::UpLeft);
    this->height = height;
    setMinimumHeight(height);
}

CSchStyleOfSchemeEditor_TreeItem::~CSchStyleOfSchemeEditor_TreeItem()
{
    // The label is a child of this widget. Deleting it here also removes it from the child list,
    // so QWidget's destructor does not delete it a second time; for painted cells the pointer is
    // null and nothing happens.
    delete label;
}

void CSchStyleOfSchemeEditor_TreeItem::initFields()
{
    styleOfScheme = nullptr;
    item = nullptr;
    ownerWidget = nullptr;
    tree = nullptr;
    height = 0;
    fontSize = 9;
    placement = 0;
    label = nullptr;
    color = QColor(255, 255, 255);
    drawType = 0;
    kind = 0;
    lineStyle = nullptr;
    tableKA = nullptr;
    brushStyle = Qt::SolidPattern;
}

void CSchStyleOfSchemeEditor_TreeItem::createControls()
{
    if (kind == int(TE::CellKind::Label))
        createLabel();
}

void CSchStyleOfSchemeEditor_TreeItem::createLabel()
{
    label = new QLabel(this);
    label->setAutoFillBackground(true);
    label->setFont(QFont(QStringLiteral("Arial"), fontSize, 50));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TE::setRoleColor(label, QPalette::Base, Qt::white);
    // The frame flag is read once, here. Changing `cellFrames` later does not affect labels that
    // already exist.
    label->setFrameStyle(tree && tree->cellFrames ? QFrame::Box : QFrame::NoFrame);
    // The shift puts the label's top edge, and except for the Up placement its left edge too, one
    // pixel outside the cell, where it is clipped. Adjoining frames then do not show as double
    // lines.
    if (placement == int(TE::LabelOffset::Up))
        label->move(0, -1);
    else
        label->move(-1, -1);
    label->resize(geometry().width(), geometry().height() + 1);
    label->show();
}

void CSchStyleOfSchemeEditor_TreeItem::setValue(QString text)
{
    if (label)
        label->setText(text);
}

void CSchStyleOfSchemeEditor_TreeItem::setTableKA(Style_TableKA_struct* record)
{
    tableKA = record;
    // A cell without a record keeps its drawer untouched and draws no apparatus.
    if (!record)
        return;
    // The record is loaded into the drawer first, and the fixed preview settings and substitute
    // colours are applied on top of it. In the other order the record could overwrite them.
    state.setStyleKA(record);
    state.setSize(48, 48);
    state.setElementScale(1.0f);
    state.setSchemeScale(1.0f);
    state.setRotation(0);
    state.mirror = false;
    state.setDistance(2);
    if (state.colorFillVoltageClass == 1)
        state.colorFill = kVoltageClassPreview;
    if (state.colorFrameVoltageClass == 1)
        state.colorFrame = kVoltageClassPreview;
    if (state.colorCrossVoltageClass == 1)
        state.colorCross = kVoltageClassPreview;
}

void CSchStyleOfSchemeEditor_TreeItem::drawTableColor(QPainter* painter)
{
    if (!painter)
        return;
    const int h = height;
    painter->fillRect(rect(), QBrush(Qt::white, Qt::SolidPattern));
    // Both corners (2, 2) and (h - 3, h - 3) are painted, the outline included.
    const QRect square(2, 2, h - 4, h - 4);
    // For a cell height of 24 the fill covers pixels 2 to 21 both ways. The outline rectangle is
    // one smaller, 19 instead of 20, because drawRect() with a one-pixel pen paints one pixel
    // beyond the given width and height, so both end at 21.
    painter->fillRect(square, QBrush(color, Qt::BrushStyle(brushStyle)));
    painter->setPen(QPen(QColor(0, 0, 0)));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(2, 2, h - 5, h - 5));
}

void CSchStyleOfSchemeEditor_TreeItem::drawLineStyle(QPainter* painter)
{
    if (!painter || !lineStyle || lineStyle->name.isEmpty())
        return;
    QColor lineColor;
    if (lineStyle->color == QLatin1String("voltage-class")) {
        lineColor = kLineVoltageClass;
    } else {
        bool ok = false;
        lineColor = TE::colorOfText(styleOfScheme, lineStyle->color, &ok);
        // A colour that cannot be resolved becomes the voltage-class green only when there is a
        // document to look it up in; without one the parser's result is used as it is.
        if (!ok && styleOfScheme)
            lineColor = kLineVoltageClass;
    }
    // Widths outside 1 to 20 are not clamped to the nearer limit: 25 is drawn as 1, not as 20.
    const int lineWidth = lineStyle->widthValue >= 1 && lineStyle->widthValue <= 20 ? lineStyle->widthValue : 1;
    const Qt::PenStyle penStyle =
        styleOfScheme ? CSchLineStyleLibrary::getQtPenStyle(lineStyle->style) : Qt::SolidLine;
    painter->setPen(QPen(QBrush(lineColor, Qt::SolidPattern), lineWidth, penStyle));
    // Centres the line using the height given at construction: a height of 30 and a line width of
    // 4 give y = 13. The sample keeps 8 pixels clear at either side.
    const int y = (height - lineWidth) / 2;
    painter->drawLine(8, y, QWidget::width() - 8, y);
}

void CSchStyleOfSchemeEditor_TreeItem::drawStateKA(QPainter* painter)
{
    if (!painter)
        return;
    // This flag is read at each repaint, unlike in createLabel(). The frame uses the qualified
    // QWidget::height() because the `height` field hides it and holds the construction height, not
    // the current one.
    if (tree && tree->cellFrames) {
        painter->setPen(QPen(QBrush(QColor(0, 0, 0), Qt::SolidPattern), 1));
        painter->setBrush(Qt::NoBrush);
        // Corners (0, -1) and (w - 1, h - 3), both painted.
        painter->drawRect(QRect(0, -1, QWidget::width() - 1, QWidget::height() - 2));
    }
    if (tableKA)
        state.drawState(painter);
}

void CSchStyleOfSchemeEditor_TreeItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (TE::CellDrawing(drawType)) {
    case TE::CellDrawing::ColorSwatch:
        drawTableColor(&painter);
        break;
    case TE::CellDrawing::LineSample:
        drawLineStyle(&painter);
        break;
    case TE::CellDrawing::Apparatus:
        drawStateKA(&painter);
        break;
    // Other drawing types paint nothing here; a label, being a child widget, paints itself.
    default:
        break;
    }
}

void CSchStyleOfSchemeEditor_TreeItem::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event travels on to the parent, so the tree scrolls even when the pointer
    // is over a cell.
    event->ignore();
}

void CSchStyleOfSchemeEditor_TreeItem::resizeEvent(QResizeEvent* event)
{
    if (label)
        label->resize(event->size());
}
