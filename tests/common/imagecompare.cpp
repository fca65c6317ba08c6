/*
 * Makes transparent images, counts the pixels in which two images differ and, where Qt SVG is
 * built in, renders an SVG body for such comparisons.
 */
#include "imagecompare.h"

#include <QPainter>
#include <cstdlib>

#ifdef TARVEK_HAVE_QTSVG
#include <QSvgRenderer>
#endif

QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents until it is filled.
    image.fill(Qt::transparent);
    return image;
}

int differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    // Images of different size count every pixel of both: 2x2 against 3x1 gives 4 + 3 = 7.
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    // One common format, without premultiplied alpha, makes the channels comparable.
    const QImage ca = a.convertToFormat(QImage::Format_ARGB32);
    const QImage cb = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < ca.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(ca.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x) {
            // With tolerance 2, 100 against 102 passes and 103 counts; a pixel counts once however
            // many channels differ.
            if (std::abs(qRed(la[x]) - qRed(lb[x])) > tolerance || std::abs(qGreen(la[x]) - qGreen(lb[x])) > tolerance
                || std::abs(qBlue(la[x]) - qBlue(lb[x])) > tolerance
                || std::abs(qAlpha(la[x]) - qAlpha(lb[x])) > tolerance)
                ++count;
        }
    }
    return count;
}

#ifdef TARVEK_HAVE_QTSVG
QImage renderSvgBody(const QString& body, int width, int height)
{
    // The body is substituted last, so a "%1" inside it is not replaced.
    const QString doc = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' "
                                       "viewBox='0 0 %1 %2'>%3</svg>")
                            .arg(width)
                            .arg(height)
                            .arg(body);
    QSvgRenderer renderer(doc.toUtf8());
    QImage image = blankImage(width, height);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, width, height));
    return image;
}
#endif
