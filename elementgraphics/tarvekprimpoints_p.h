#ifndef TARVEKPRIMPOINTS_P_H
#define TARVEKPRIMPOINTS_P_H

// The "points" list shared by the polyline and the polygon. Internal to the library.

#include "ctarvekprimpolyline.h"
#include "tarvekprimio_p.h"

#include <QStringRef>
#include <QVector>

namespace TarvekPrimPoints {

// Pairs are separated by single blanks (empty parts skipped); a part must hold
// exactly one comma. One pass over the text, so a huge list reads in linear time.
inline void appendPoints(QVector<Point_struct*>* points, const QString& text)
{
    const int n = text.size();
    int start = 0;
    while (start <= n) {
        int end = text.indexOf(QLatin1Char(' '), start);
        if (end < 0)
            end = n;
        const QStringRef part = text.midRef(start, end - start);
        const int comma = part.indexOf(QLatin1Char(','));
        if (comma >= 0 && part.indexOf(QLatin1Char(','), comma + 1) < 0) {
            Point_struct* p = new Point_struct;
            p->x = part.left(comma).toFloat();
            p->y = part.mid(comma + 1).toFloat();
            points->append(p);
        }
        start = end + 1;
    }
}

inline QString formatPoints(const QVector<Point_struct*>& points)
{
    QString out;
    out.reserve(points.size() * 12);
    for (int i = 0; i < points.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(' ');
        out += TarvekPrimIo::formatNumber(points[i]->x);
        out += QLatin1Char(',');
        out += TarvekPrimIo::formatNumber(points[i]->y);
    }
    return out;
}

inline void appendCopies(QVector<Point_struct*>* points, const QVector<Point_struct*>& source)
{
    points->reserve(points->size() + source.size());
    for (const Point_struct* p : source)
        points->append(new Point_struct(*p));
}

inline void mirror(const QVector<Point_struct*>& points, int count, float elementWidth)
{
    const int n = qMin(count, points.size());
    for (int i = 0; i < n; ++i)
        points[i]->x = elementWidth - points[i]->x;
}

inline void deleteAll(QVector<Point_struct*>* points)
{
    qDeleteAll(*points);
    points->clear();
}

} // namespace TarvekPrimPoints

#endif // TARVEKPRIMPOINTS_P_H
