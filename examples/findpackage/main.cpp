#include <cschstyleofscheme.h>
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
    QDir::setCurrent(dir.path());
    CTarvek catalogue;
    QTextStream out(stdout);
    out << "elements: " << catalogue.elementCount << ", translation pairs: " << catalogue.translateCount << "\n";

    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CTarvekElement* breaker = catalogue.getElementByName(QStringLiteral("breaker"));
    CTarvekState* on = breaker ? breaker->getStateByIndex(0) : nullptr;
    if (on) {
        catalogue.setSchemeScale(2.0f);
        on->setScale(2.0f, 90); // geometry at zoom 2; the scheme scale above sets the pens
        on->setColorStroke(QColor(0, 102, 204), true);
        painter.translate(4, 4);
        on->draw(&painter);
    }
    painter.end();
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
    return catalogue.translateCount > 0 && inked > 0 && saved && converted ? 0 : 1;
}
