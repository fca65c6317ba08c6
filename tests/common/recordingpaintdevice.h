#ifndef RECORDINGPAINTDEVICE_H
#define RECORDINGPAINTDEVICE_H

#include <QBrush>
#include <QFont>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QVector>

// One draw call as it reached the paint engine, with the painter state it
// was made under. Geometry is kept exactly as handed over: integer calls
// (drawLines(const QLine*), drawRects(const QRect*), ...) set `integer`.
struct RecordedCall
{
    enum Kind {
        Lines,      // lines / linesF
        Rects,      // rects / rectsF (QPainter::fillRect arrives here with Qt::NoPen)
        Points,     // pointsF
        Polygon,    // polygon (mode: OddEven, Winding, Convex or Polyline)
        Ellipse,    // rectsF[0]
        Path,       // path (QPainter::drawArc and strokePath arrive here)
        Text,       // text, font, pointsF[0]
        Pixmap,     // rectsF[0] target, rectsF[1] source
        Image,      // rectsF[0] target, rectsF[1] source
        TiledPixmap // rectsF[0] target, pointsF[0] offset
    };

    Kind kind = Lines;
    bool integer = false;

    QVector<QLine> lines;
    QVector<QLineF> linesF;
    QVector<QRect> rects;
    QVector<QRectF> rectsF;
    QVector<QPoint> points;
    QPolygonF pointsF;
    QPaintEngine::PolygonDrawMode mode = QPaintEngine::OddEvenMode;
    QPainterPath path;
    QString text;

    // Painter state at the time of the call.
    QPen pen;
    QBrush brush;
    QFont font;
    qreal opacity = 1.0;
    QPainter::RenderHints hints;
    QTransform transform;
    QPointF brushOrigin;

    bool antialiased() const { return hints.testFlag(QPainter::Antialiasing); }
};

// One state change the painter passed to the engine (pen, brush, opacity,
// hints, ...). Only the fields whose flag is in `dirty` are meaningful.
struct RecordedState
{
    QPaintEngine::DirtyFlags dirty;
    QPen pen;
    QBrush brush;
    qreal opacity = 1.0;
    QPainter::RenderHints hints;
    QFont font;
    QTransform transform;
};

class RecordingPaintEngine;

// A paint device whose engine records every call instead of drawing.
// Use it like any other device:
//     RecordingPaintDevice dev;
//     { QPainter p(&dev); prim.draw(&p); }
//     QCOMPARE(dev.calls().size(), 1);
class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(int width = 256, int height = 256);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    const QVector<RecordedCall>& calls() const;
    const QVector<RecordedState>& states() const;
    // Calls of one kind only, in order.
    QVector<RecordedCall> callsOf(RecordedCall::Kind kind) const;
    void reset();

    // Human-readable dump, for failure messages and debugging.
    QString dump() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_width;
    int m_height;
    RecordingPaintEngine* m_engine;
};

#endif // RECORDINGPAINTDEVICE_H
