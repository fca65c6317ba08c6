#ifndef IMAGECOMPARE_H
#define IMAGECOMPARE_H

#include <QImage>
#include <QString>

// A transparent ARGB32 image of the given size to paint on.
QImage blankImage(int width, int height);

// Pixels whose channels (alpha included) differ by more than `tolerance`.
int differingPixels(const QImage& a, const QImage& b, int tolerance);

#ifdef TARVEK_HAVE_QTSVG
// Renders an SVG document body (shapes only, user units = pixels) into an
// image of the given size with Qt's own SVG renderer.
QImage renderSvgBody(const QString& body, int width, int height);
#endif

#endif // IMAGECOMPARE_H
