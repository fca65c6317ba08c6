/*
 * Paints a labelled sheet of switching-apparatus records, with a row per set and a column per
 * state, each cell showing one record in several scales, zooms and rotations. The work takes two
 * passes over the sets: the first measures the boxes to fix the cell width and row tops, which
 * size the image, and the second paints at those positions. Both passes must use the same box
 * sizes and variants, or drawings would run out of their cells.
 */
#include "kasheet.h"

#include "cschtableka_library.h"
#include "cschtableka_state.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

// The colour a host gives the element's voltage class.
const QColor kVoltageClass(0, 102, 204);
const QColor kBackground(255, 255, 255);
const QColor kLabel(90, 90, 90);
const QColor kBox(235, 235, 235);

// The order here is the order of the rows, and rowTop is indexed by it. A new set also needs its
// base name in elementClassOf, which otherwise returns a null string for the size lookup.
const char* const kSets[] = {
    "Breaker",        "CircuitBreaker",       "Disconnector",         "GroundDisconnector",
    "ShortCircuitingSwitch", "LoadBreakSwitch", "ProtectedSwitch",    "FakeCIMSwitch",
    "Breaker_Comp",   "Disconnector_Comp",    "ProtectedSwitch_Comp", "LoadBreakSwitch_Comp",
    "Breaker_Comp_TP", "Disconnector_Comp_TP",
};

// The catalogue element that shows a set (composite sets draw as their base).
QString elementClassOf(QString set)
{
    // The longer suffix goes first: removing "_Comp" first would turn "Breaker_Comp_TP" into
    // "Breaker_TP", which matches no row below.
    set.remove(QStringLiteral("_Comp_TP")).remove(QStringLiteral("_Comp"));
    static const char* const classes[][2] = {
        {"Breaker", "breaker"},
        {"CircuitBreaker", "automatic_power_unit"},
        {"Disconnector", "disconnector"},
        {"GroundDisconnector", "groundDisconnector"},
        {"ShortCircuitingSwitch", "shortCircuitingSwitch"},
        {"LoadBreakSwitch", "loadBreakSwitch"},
        {"ProtectedSwitch", "protected_switch"},
        {"FakeCIMSwitch", "chassis_3Phase"},
    };
    for (const auto& row : classes) {
        if (set == QLatin1String(row[0]))
            return QLatin1String(row[1]);
    }
    return QString();
}

// The two factors multiply on the sheet but act in different places: elementScale enlarges the box
// given to the drawer, zoom is applied by the painter.
struct Variant
{
    float elementScale;
    float zoom;
    int rotation;
};

const Variant kVariants[] = {{1.0f, 1.0f, 0}, {1.0f, 1.0f, 90}, {2.0f, 2.0f, 0}, {2.0f, 2.0f, 90}};

// The drawn box on the sheet: the element box grows with the element scale,
// the painter's zoom enlarges it again, and a quarter turn swaps its sides.
QSize drawnSize(const QSize& box, const Variant& v)
{
    // A 40x20 box at scale 2, zoom 2 and 90 degrees becomes 20x40 and then, times 4, 80x160.
    const bool turned = v.rotation == 90 || v.rotation == 270;
    const QSize s = turned ? box.transposed() : box;
    return s * double(v.elementScale * v.zoom);
}

// The README's recipe: box, element scale and zoom, then the host's colours.
void drawRecord(QPainter& painter, Style_TableKA_struct* record, const QSize& box, const Variant& v,
                const QPoint& origin)
{
    // A new drawer for each call, so no colour or setting carries over from the record before.
    CSchTableKA_State drawer;
    drawer.setStyleKA(record);
    // The box is passed unturned and without the zoom: setRotation and the painter's scale deal
    // with those.
    drawer.setSize(int(box.width() * v.elementScale), int(box.height() * v.elementScale));
    drawer.setElementScale(v.elementScale);
    drawer.setSchemeScale(v.zoom);
    drawer.setRotation(v.rotation);
    drawer.mirror = false;
    drawer.setDistance(2);
    // what a host does before drawing: the element's own class colour
    if (drawer.colorCrossVoltageClass)
        drawer.colorCross = kVoltageClass;
    if (drawer.colorFrameVoltageClass)
        drawer.colorFrame = kVoltageClass;
    if (drawer.colorFillVoltageClass)
        drawer.colorFill = kVoltageClass;

    painter.save();
    // Translation comes before the scale so that origin stays in sheet pixels; after it, the
    // offset would be multiplied by the zoom.
    painter.translate(origin);
    painter.scale(v.zoom, v.zoom);
    drawer.drawState(&painter);
    painter.restore();
}

} // namespace

bool writeKASheet(const QString& path)
{
    CSchTableKA_Library table;
    const int pad = 8;
    const int labelHeight = 14;
    const int states = 6;

    // One row per set, one column per state; every cell as wide as the
    // widest box needs, every row as high as its own boxes.
    const int rows = int(sizeof(kSets) / sizeof(kSets[0]));
    const int legendHeight = 20;
    int cellWidth = 0;
    QVector<int> rowTop;
    int sheetHeight = legendHeight;
    for (const char* set : kSets) {
        int w = 0;
        int h = 0;
        table.getSizeKA(elementClassOf(QLatin1String(set)), &w, &h);
        // For a 40x20 box the variants are 40, 20, 160 and 80 wide, which with five pads of 8
        // makes 340. The tallest is 160, so the row takes 160 + 14 + 16 = 190.
        int x = pad;
        int tallest = 0;
        for (const Variant& v : kVariants) {
            const QSize s = drawnSize(QSize(w, h), v);
            x += s.width() + pad;
            tallest = std::max(tallest, s.height());
        }
        cellWidth = std::max(cellWidth, x);
        rowTop.append(sheetHeight);
        sheetHeight += tallest + labelHeight + 2 * pad;
    }
    // One entry more than there are rows: the bottom of the last row, which lets the cell border
    // below read rowTop[row + 1] for each row.
    rowTop.append(sheetHeight);
    QImage sheet(states * cellWidth, sheetHeight, QImage::Format_ARGB32);
    sheet.fill(kBackground);

    QPainter painter(&sheet);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(11);
    painter.setFont(labelFont);
    painter.setPen(kLabel);
    painter.drawText(QRect(pad, 0, sheet.width() - 2 * pad, legendHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Each record, left to right: scale and zoom 1 at 0\u00b0 and 90\u00b0, "
                                    "scale and zoom 2 at 0\u00b0 and 90\u00b0; voltage class drawn blue"));
    int drawn = 0;
    for (int row = 0; row < rows; ++row) {
        const QString set = QLatin1String(kSets[row]);
        int w = 0;
        int h = 0;
        table.getSizeKA(elementClassOf(set), &w, &h);
        for (int state = 0; state < states; ++state) {
            Style_TableKA_struct* record = table.getStyleTableKA(set, state);
            const int x0 = state * cellWidth;
            const int y0 = rowTop[row];
            // Pen and brush are set afresh for each cell because the boxes of the previous one
            // changed the pen.
            painter.setPen(QColor(215, 215, 215));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline covers one pixel more than the width and height given, so 1 is
            // taken off to keep it inside the cell.
            painter.drawRect(x0, y0, cellWidth - 1, rowTop[row + 1] - y0 - 1);
            painter.setPen(kLabel);
            painter.setFont(labelFont);
            painter.drawText(QRect(x0 + pad, y0 + 2, cellWidth - 2 * pad, labelHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             record ? record->name : set + QStringLiteral(" (no record)"));
            // A state without a record keeps its border and its "(no record)" label, and the
            // columns stay aligned.
            if (!record)
                continue;
            ++drawn;
            int x = x0 + pad;
            for (const Variant& v : kVariants) {
                const QSize size = drawnSize(QSize(w, h), v);
                const QPoint origin(x, y0 + labelHeight + pad);
                painter.setPen(kBox);
                painter.setBrush(Qt::NoBrush);
                painter.setRenderHint(QPainter::Antialiasing, false);
                // The outline runs one pixel outside the drawing on all four sides, so it frames
                // the record's area without covering it.
                painter.drawRect(QRect(origin, size).adjusted(-1, -1, 0, 0));
                drawRecord(painter, record, QSize(w, h), v, origin);
                x += size.width() + pad;
            }
        }
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    if (!sheet.save(path)) {
        QTextStream(stderr) << "Cannot write " << path << "\n";
        return false;
    }
    return true;
}
