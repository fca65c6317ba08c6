/*
 * Small console host that uses the installed library from outside: it loads the catalogue, draws
 * one element state, converts a style between two file formats and draws one switching-apparatus
 * record. Each step prints its result, and the exit code combines them. The style read back in the
 * conversion also supplies the record for the last drawing, so that order matters.
 */
#include <cschstyleofscheme.h>
#include <cschtableka_library.h>
#include <cschtableka_state.h>
#include <ctarvek.h>
#include <ctarvekelement.h>
#include <ctarvekstate.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir; // the catalogue starts its log in the current directory
    // The relative style file names below land in this directory too. It is declared before the
    // catalogue, so it is removed after the catalogue is destroyed.
    QDir::setCurrent(dir.path());
    CTarvek catalogue;
    QTextStream out(stdout);
    out << "elements: " << catalogue.elementCount << ", translation pairs: " << catalogue.translateCount << "\n";

    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CTarvekElement* breaker = catalogue.getElementByName(QStringLiteral("breaker"));
    CTarvekState* on = breaker ? breaker->getStateByIndex(0) : nullptr;
    // Without the element or its state nothing is drawn, the count stays 0 and the program exits
    // with 1.
    if (on) {
        catalogue.setSchemeScale(2.0f);
        on->setScale(2.0f, 90); // geometry at zoom 2; the scheme scale above sets the pens
        on->setColor(QColor(230, 0, 0), QColor(0, 102, 204)); // fill and stroke; both start unset
        painter.translate(4, 4);
        on->draw(&painter);
    }
    painter.end();
    // Each pixel that differs from opaque white adds 1, so partly covered edge pixels count too.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    out << "breaker pixels drawn: " << inked << "\n";

    CSchStyleOfScheme style;
    const bool saved = style.saveOstrelXStyle(QStringLiteral("style.XStyle"), &catalogue);
    CSchStyleOfScheme back;
    const bool converted = back.loadOstrelXStyle(QStringLiteral("style.XStyle"), &catalogue)
        && back.save(QStringLiteral("style.vstyle"));
    out << "style converted: " << (saved && converted ? "yes" : "no") << "\n";

    // A switching apparatus from the document's table (its built-in record here).
    const float elementScale = 1.0f;
    const float zoom = 1.0f;
    const QColor voltageClassColour(0, 102, 204);
    Style_TableKA_struct* record = back.tableKA_Library->getStyleTableKA(QStringLiteral("Breaker"), 1); // 1: on
    int w = 0, h = 0;
    // The size is looked up by catalogue element class, the record above by set name, hence the
    // two spellings.
    back.tableKA_Library->getSizeKA(QStringLiteral("breaker"), &w, &h);
    QImage ka(64, 64, QImage::Format_ARGB32);
    ka.fill(Qt::white);
    QPainter kaPainter(&ka);
    CSchTableKA_State drawer;
    drawer.setStyleKA(record);
    drawer.setSize(int(w * elementScale), int(h * elementScale));
    drawer.setElementScale(elementScale);
    drawer.setSchemeScale(zoom);
    drawer.setRotation(90);
    if (drawer.colorFillVoltageClass)
        drawer.colorFill = voltageClassColour;
    // Translating before scaling keeps the margin at 8 pixels; the other way round, a zoom of 2
    // would make it 16.
    kaPainter.translate(8, 8);
    kaPainter.scale(zoom, zoom); // the zoom is the painter's
    drawer.drawState(&kaPainter);
    kaPainter.end();
    int kaInked = 0;
    for (int y = 0; y < ka.height(); ++y)
        for (int x = 0; x < ka.width(); ++x)
            kaInked += ka.pixel(x, y) != qRgb(255, 255, 255);
    out << "switching apparatus pixels drawn: " << kaInked << "\n";
    // The conditional applies to the whole chain: 0 needs every test to hold. The element count is
    // printed but not tested.
    return catalogue.translateCount > 0 && inked > 0 && saved && converted && record && kaInked > 0 ? 0 : 1;
}
