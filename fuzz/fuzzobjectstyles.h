#ifndef FUZZOBJECTSTYLES_H
#define FUZZOBJECTSTYLES_H

// What the object-style fuzz targets do with a library they have read: draw
// every style in both phases, ask its sizes and update rectangles, save it
// and read the saved file back on both roads.

#include "fuzzcommon.h"

#include "cschstyle.h"
#include "cschstyleslibrary.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

inline void fuzzEnsureGuiApp()
{
    // The sign figures need fonts, hence a GUI application on the offscreen platform.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// A translation file of one pair: Varno files use no translations, and
// reading the built-in table for every library would slow the fuzzing down.
inline QString fuzzSmallTranslation()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("translation.xml"));
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write("<T><Translation><Attr nameOstrel=\"a\" nameVarno=\"b\"/></Translation></T>");
        return p;
    }();
    return path;
}

// `stream` picks the road the saved file is read back on.
inline void fuzzExerciseStyles(CSchStylesLibrary* library, bool stream)
{
    if (library->styleCount != library->styles.size())
        __builtin_trap();
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect rect(2, 3, 19, 17);
    for (CSchStyle* style : library->styles) {
        style->schemeBkgColor = QColor(250, 250, 250);
        for (int phase = 1; phase <= 2; ++phase) {
            style->setStaticBlinking(phase);
            style->schemeScale = phase == 1 ? 1.0f : 0.5f;
            style->draw(&painter, rect, int(qRgb(0, 0, 255)));
            style->drawFigure(&painter, rect, QColor(0, 0, 0, 0), 90 * phase, true);
            style->drawLineSegment(&painter, QPolygonF({{1, 1}, {20, 1}, {20, 6}}), QLineF(1, 1, 20, 1),
                                   QLineF(1, 6, 20, 6));
            style->getFigureSize(QSizeF(rect.size()));
            style->getAnimationStatus();
            if (CSchStyleFigure* figure = style->getStyleFigure()) {
                QRectF update;
                for (float scale : {1.0f, 0.5f, 0.3f, 0.0f})
                    figure->calcUpdateRect(rect, 180, scale, &update);
            }
        }
    }
    painter.end();

    static QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("saved.sstl"));
    library->saveLibrary(path);
    CSchStylesLibrary back;
    back.translateFileName = fuzzSmallTranslation();
    if (stream)
        back.loadLibrary_StreamReader(path, false);
    else
        back.loadLibrary(path, false);
    if (back.styleCount != back.styles.size() || !back.isLoaded)
        __builtin_trap();
}

#endif // FUZZOBJECTSTYLES_H
