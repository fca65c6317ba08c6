/*
 * Paints a sheet with one row per style of an object-style library, showing a sample object and
 * line in the static phase and again in the blinking phase. The library is loaded first, because
 * its style count sets the height of the image. Each row then writes the name and a short
 * description, gives the style its scale and background, and draws the two phases side by side.
 * Drawing changes the phase held in the style itself, so the phases are set one after the other on
 * the same object.
 */
#include "objstylesheet.h"

#include "cschstyle.h"
#include "cschstyleborder.h"
#include "cschstylefigure.h"
#include "cschstyleslibrary.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

const QColor kBackground(255, 255, 255);
const QColor kLabel(90, 90, 90);
const QColor kGrid(225, 225, 225);
// The object's own colour, which a figure with a transparent fill takes.
const QColor kObject(0, 102, 204);

const int kPad = 8;
const int kNameWidth = 230;
const QSize kObjectSize(120, 60);
const int kLineLength = 70;
// Object, gap, line and a pad at either end: 120 + 8 + 70 + 16 = 214. These constants are
// initialised from top to bottom, so kObjectSize must stay above the ones that use it.
const int kPhaseWidth = kObjectSize.width() + kPad + kLineLength + 2 * kPad;
const int kRowHeight = kObjectSize.height() + 2 * kPad;
const int kHeaderHeight = 40;

QString describe(CSchStyle* style)
{
    QStringList parts;
    if (style->getAnimationStatus())
        parts << QStringLiteral("blinks, interval %1").arg(style->blinkingInterval);
    else
        parts << QStringLiteral("steady");
    // Figures of template type 1 are left out of the description. Both names go into one arg call,
    // so a "%2" inside the first is not taken for a placeholder.
    if (style->styleFigure->getTemplateType() != 1)
        parts << QStringLiteral("figure %1 at %2").arg(style->styleFigure->templateName, style->styleFigure->alignmentName);
    return parts.join(QStringLiteral(", "));
}

// One phase of one style: the object rectangle as CSchStyle::draw fills,
// outlines and marks it, and a line drawn with the style's line.
void drawPhase(QPainter& painter, CSchStyle* style, int phase, const QPoint& origin)
{
    // setStaticBlinking switches the fill, outline and figure; the phase of
    // the line is the host's own to set.
    style->setStaticBlinking(phase);
    if (style->styleLine->animated)
        style->styleLine->staticBlinking = phase;
    const QRect object(origin, kObjectSize);
    // draw leaves the painter's pen, brush and font changed: save around it.
    painter.save();
    // QRgb is unsigned and an opaque colour has its top bit set, hence the explicit cast to int.
    style->draw(&painter, object, int(kObject.rgb()));
    painter.restore();
    const int y = object.center().y();
    // right() is the last column inside the object, x + 119, so the line runs from x + 127 to x +
    // 197, within the 214 of a phase.
    const int x = object.right() + kPad;
    painter.save();
    style->styleLine->drawLine(&painter, QLineF(x, y, x + kLineLength, y));
    painter.restore();
}

} // namespace

bool writeObjectStyleSheet(const QString& libraryPath, const QString& path)
{
    QTextStream err(stderr);
    CSchStylesLibrary library;
    library.loadLibrary(libraryPath, true);
    // Success is read from the library after loading; on failure the function returns before any
    // image is made.
    if (!library.isLoaded) {
        err << "Cannot read the object-style library " << libraryPath << "\n";
        return false;
    }

    // The width is 230 + 2 * 214 = 658; the height is 40 plus 76 for each style.
    QImage sheet(kNameWidth + 2 * kPhaseWidth, kHeaderHeight + library.styleCount * kRowHeight, QImage::Format_ARGB32);
    sheet.fill(kBackground);
    QPainter painter(&sheet);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(11);
    QFont nameFont = labelFont;
    nameFont.setBold(true);
    painter.setFont(labelFont);
    painter.setPen(kLabel);
    painter.drawText(QRect(kPad, 0, sheet.width() - 2 * kPad, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Each style: fill, outline and figure of an object (object colour blue), then its line"));
    painter.drawText(QRect(kNameWidth + kPad, 20, kPhaseWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("phase 1: static colours"));
    painter.drawText(QRect(kNameWidth + kPhaseWidth + kPad, 20, kPhaseWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("phase 2: blinking colours"));

    for (int i = 0; i < library.styleCount; ++i) {
        CSchStyle* style = library.getStyleByIndex(i);
        const int y0 = kHeaderHeight + i * kRowHeight;
        // Pen, brush and font are set again in each row, since the labels below change them for
        // the row that follows.
        painter.setPen(kGrid);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, y0, sheet.width() - 1, kRowHeight - 1);
        painter.drawLine(kNameWidth + kPhaseWidth, y0, kNameWidth + kPhaseWidth, y0 + kRowHeight);
        painter.setPen(kLabel);
        painter.setFont(nameFont);
        painter.drawText(QRect(kPad, y0 + kPad, kNameWidth - 2 * kPad, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         style->name);
        painter.setFont(labelFont);
        painter.drawText(QRect(kPad, y0 + kPad + 20, kNameWidth - 2 * kPad, kRowHeight - 2 * kPad - 20),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, describe(style));

        // What a host sets before drawing: the scheme's zoom and background.
        style->schemeScale = 1.0f;
        style->schemeBkgColor = kBackground;
        // Phase 1 starts at x = 230 + 8 = 238 and phase 2 at 230 + 214 + 8 = 452, under their
        // headings.
        for (int phase = 1; phase <= 2; ++phase)
            drawPhase(painter, style, phase, QPoint(kNameWidth + (phase - 1) * kPhaseWidth + kPad, y0 + kPad));
        // The loop ends in phase 2; this returns the fill, outline and figure to phase 1.
        style->setStaticBlinking(1);
    }
    painter.end();
    if (!sheet.save(path)) {
        err << "Cannot write " << path << "\n";
        return false;
    }
    return true;
}
