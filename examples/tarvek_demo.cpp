// Example host: loads the built-in catalogue, prints a summary of what it
// holds and draws its pictures: every state of every element on a labelled
// contact sheet, every built-in switching-apparatus record, every style of
// the sample object-style library in both blink phases, and the scheme-style
// editor's tabs on the sample scheme style.
//
//   tarvek_demo [--list] [folder]   (default: the current directory)
//
// Each picture's absolute path is printed on a line of its own. --list also
// prints the whole catalogue and the translation table.

#include "cschtableka_library.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "ctarvekstate.h"
#include "editorshots.h"
#include "kasheet.h"
#include "objstylesheet.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Colours a host would use: the voltage class for outlines, the usual
// red for a closed and green for an open apparatus, the class colour for fills
// of everything else.
const QColor kVoltageClass(0, 102, 204);
const QColor kClosed(230, 0, 0);
const QColor kOpen(0, 160, 0);
const QColor kBackground(255, 255, 255);
const QColor kLabel(90, 90, 90);

QColor fillFor(const CTarvekState* state)
{
    if (state->state == QLatin1String("on") || state->state == QLatin1String("vkl"))
        return kClosed;
    if (state->state == QLatin1String("off") || state->state == QLatin1String("otkl"))
        return kOpen;
    return kVoltageClass;
}

void printSummary(const CTarvek& lib, QTextStream& out)
{
    int states = 0;
    for (const CTarvekElement* e : lib.elements)
        states += e->stateCount;
    const CSchTableKA_Library table;
    out << "Sections: " << lib.sectionCount << ", elements: " << lib.elementCount << ", states: " << states
        << ", translation pairs: " << lib.translateCount
        << ", built-in switching-apparatus records: " << table.defaultStyleCount << "\n";
}

void printCatalogue(const CTarvek& lib, QTextStream& out)
{
    out << "Sections: " << lib.sectionCount << "\n";
    for (const TARVEK_SECTION_struct* s : lib.sections) {
        out << "  " << s->name << " (" << s->desc << "): " << s->elementCount << " elements, "
            << s->groupCount << " groups\n";
        for (const TARVEK_GROUP_struct* g : s->groups)
            out << "    " << g->name << " (" << g->desc << "): " << g->elementCount << " elements\n";
    }
    out << "Elements: " << lib.elementCount << "\n";
    for (const CTarvekElement* e : lib.elements)
        out << "  " << e->elementClass << "  " << e->desc << "  group type " << e->groupTypeName
            << ", Ostrel type " << e->typeOstrel << ", " << e->width << "x" << e->height << ", "
            << e->stateCount << " states, " << e->terminalCount << " terminals\n";
    out << "Enumerations: " << lib.enumCount << "\n";
    for (const TARVEK_ENUM_struct* e : lib.enums) {
        out << "  " << e->name << " (" << e->view << "):";
        for (const TARVEK_ENUMSTATE_struct* s : e->states)
            out << " " << s->value << "=" << s->desc;
        out << "\n";
    }
    out << "Property templates: " << lib.templateCount << "\n";
    for (const CTarvekProperty* t : lib.templates)
        out << "  " << t->templateName << ": " << t->numberOfProperties << " properties\n";
    out << "Translation pairs: " << lib.translateCount << "\n";
    for (const Ostrel_Varno_Translate_struct* t : lib.translates)
        out << "  " << t->nameOstrel << " -> " << t->nameVarno << "\n";
}

struct Variant
{
    float zoom;
    int rotation;
};

const Variant kVariants[] = {{1.0f, 0}, {1.0f, 90}, {2.0f, 0}, {2.0f, 90}};

// Size of one drawing of an element in one variant: the box turns with the element.
QSize drawnSize(const CTarvekElement* e, const Variant& v)
{
    const bool turned = v.rotation == 90 || v.rotation == 270;
    const int w = turned ? e->height : e->width;
    const int h = turned ? e->width : e->height;
    return QSize(int(w * v.zoom), int(h * v.zoom));
}

bool renderSheet(CTarvek& lib, const QString& path)
{
    const int pad = 6;
    const int labelHeight = 14;
    const int columns = 5;

    // One cell per state, every cell as large as the largest element needs.
    int cellWidth = 0;
    int cellHeight = 0;
    int cells = 0;
    for (const CTarvekElement* e : lib.elements) {
        int w = pad;
        int h = 0;
        for (const Variant& v : kVariants) {
            const QSize s = drawnSize(e, v);
            w += s.width() + pad;
            h = std::max(h, s.height());
        }
        cellWidth = std::max(cellWidth, w);
        cellHeight = std::max(cellHeight, h + labelHeight + 2 * pad);
        cells += e->stateCount;
    }
    cellWidth = std::max(cellWidth, 200);
    const int rows = (cells + columns - 1) / columns;
    const int legendHeight = 20;
    QImage sheet(columns * cellWidth, legendHeight + rows * cellHeight, QImage::Format_ARGB32);
    sheet.fill(kBackground);

    QPainter painter(&sheet);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(10);
    painter.setPen(kLabel);
    painter.setFont(labelFont);
    painter.drawText(QRect(pad, 0, sheet.width() - 2 * pad, legendHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Each state, left to right: zoom 1 at 0\u00b0, zoom 1 at 90\u00b0, "
                                    "zoom 2 at 0\u00b0, zoom 2 at 90\u00b0"));
    int cell = 0;
    for (CTarvekElement* e : lib.elements) {
        for (int s = 0; s < e->stateCount; ++s, ++cell) {
            CTarvekState* state = e->getStateByIndex(s);
            const int x0 = (cell % columns) * cellWidth;
            const int y0 = legendHeight + (cell / columns) * cellHeight;
            painter.setPen(kLabel);
            painter.setFont(labelFont);
            painter.drawText(QRect(x0 + pad, y0 + 2, cellWidth - 2 * pad, labelHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, state->id);
            painter.setPen(QColor(225, 225, 225));
            painter.drawRect(x0, y0, cellWidth - 1, cellHeight - 1);

            int x = x0 + pad;
            for (const Variant& v : kVariants) {
                // what a host does before drawing: zoom, scale and turn, colour
                e->setSchemeScale(v.zoom);
                state->setScale(v.zoom, v.rotation);
                state->setColor(fillFor(state), kVoltageClass);
                const QSize size = drawnSize(e, v);
                const QPoint origin(x, y0 + labelHeight + pad);
                painter.setPen(QColor(240, 240, 240));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRect(origin, size).adjusted(0, 0, -1, -1));
                painter.save();
                painter.translate(origin);
                state->draw(&painter);
                painter.restore();
                x += size.width() + pad;
            }
            e->setSchemeScale(1.0f);
            state->setScale(1.0f, 0);
        }
    }
    painter.end();
    return sheet.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    // The pictures are drawn into images only, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's fixed sizes are pixels for 9 pt at 96 dpi; the offscreen
    // screen would claim 100 dpi and set its captions larger.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool list = args.removeAll(QStringLiteral("--list")) > 0;
    const QDir folder(QFileInfo(args.value(0, QStringLiteral("."))).absoluteFilePath());
    if (!QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "Cannot make the folder " << folder.path() << "\n";
        return 1;
    }

    // The catalogue starts its log in the current directory: it is built in a
    // temporary one and its log stopped, so the host's folder stays clean.
    QTemporaryDir logDir;
    const QString hostDir = QDir::currentPath();
    QDir::setCurrent(logDir.path());
    CTarvek lib;
    lib.log->Stop();
    QDir::setCurrent(hostDir);

    QTextStream out(stdout);
    out.setCodec("UTF-8");
    printSummary(lib, out);
    if (list)
        printCatalogue(lib, out);

    bool ok = true;
    const auto report = [&](bool written, const QString& path) {
        if (written)
            out << path << "\n";
        ok = ok && written;
    };
    const QString sheet = folder.absoluteFilePath(QStringLiteral("tarvek_contact_sheet.png"));
    const bool sheetWritten = renderSheet(lib, sheet);
    if (!sheetWritten)
        QTextStream(stderr) << "Cannot write " << sheet << "\n";
    report(sheetWritten, sheet);
    const QString kaSheet = folder.absoluteFilePath(QStringLiteral("tarvek_ka_sheet.png"));
    report(writeKASheet(kaSheet), kaSheet);
    const QString styleSheet = folder.absoluteFilePath(QStringLiteral("tarvek_object_styles.png"));
    report(writeObjectStyleSheet(QStringLiteral(TARVEK_EXAMPLES_DIR "/sample.sstl"), styleSheet), styleSheet);
    QStringList shots;
    ok = writeEditorShots(&lib, QStringLiteral(TARVEK_EXAMPLES_DIR "/sample.vstyle"),
                          folder.absoluteFilePath(QStringLiteral("tarvek_editor_tab")), &shots)
        && ok;
    for (const QString& shot : shots)
        out << shot << "\n";
    return ok ? 0 : 1;
}
