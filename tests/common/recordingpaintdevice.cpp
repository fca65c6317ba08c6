/*
 * Captures painting as data: a QPainter opened on the device reaches an engine that draws nothing
 * and appends a record for a draw call or a state change. A draw record carries the geometry plus
 * a snapshot of the painter's state, while a state record holds just what the painter marked as
 * changed. The device owns the engine, reports its size and a resolution of 96 dpi, and gives
 * tests the two lists or a text dump. Records pile up over several painters until reset() empties
 * both lists.
 */
#include "recordingpaintdevice.h"

#include <QPixmap>
#include <QImage>
#include <QTextItem>
#include <QTextStream>

class RecordingPaintEngine : public QPaintEngine
{
public:
    // Claiming all features tells QPainter that the engine handles transforms, opacity and the
    // like itself, so it need not emulate them by altering the geometry before the call arrives.
    RecordingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Copies just the fields whose dirty flag is set; the rest keep the defaults of RecordedState.
    // After a change of pen alone, opacity reads 1.0 here even if the painter's opacity is 0.5, so
    // check `dirty` before reading a field.
    void updateState(const QPaintEngineState& s) override
    {
        RecordedState r;
        r.dirty = s.state();
        if (r.dirty & DirtyPen)
            r.pen = s.pen();
        if (r.dirty & DirtyBrush)
            r.brush = s.brush();
        if (r.dirty & DirtyOpacity)
            r.opacity = s.opacity();
        if (r.dirty & DirtyHints)
            r.hints = s.renderHints();
        if (r.dirty & DirtyFont)
            r.font = s.font();
        if (r.dirty & DirtyTransform)
            r.transform = s.transform();
        states.append(r);
    }

    void drawLines(const QLine* lines, int lineCount) override
    {
        RecordedCall c = start(RecordedCall::Lines, true);
        for (int i = 0; i < lineCount; ++i)
            c.lines.append(lines[i]);
        calls.append(c);
    }
    void drawLines(const QLineF* lines, int lineCount) override
    {
        RecordedCall c = start(RecordedCall::Lines, false);
        for (int i = 0; i < lineCount; ++i)
            c.linesF.append(lines[i]);
        calls.append(c);
    }
    void drawRects(const QRect* rects, int rectCount) override
    {
        RecordedCall c = start(RecordedCall::Rects, true);
        for (int i = 0; i < rectCount; ++i)
            c.rects.append(rects[i]);
        calls.append(c);
    }
    void drawRects(const QRectF* rects, int rectCount) override
    {
        RecordedCall c = start(RecordedCall::Rects, false);
        for (int i = 0; i < rectCount; ++i)
            c.rectsF.append(rects[i]);
        calls.append(c);
    }
    void drawPoints(const QPoint* points, int pointCount) override
    {
        RecordedCall c = start(RecordedCall::Points, true);
        for (int i = 0; i < pointCount; ++i)
            c.points.append(points[i]);
        calls.append(c);
    }
    void drawPoints(const QPointF* points, int pointCount) override
    {
        RecordedCall c = start(RecordedCall::Points, false);
        for (int i = 0; i < pointCount; ++i)
            c.pointsF.append(points[i]);
        calls.append(c);
    }
    // Integer vertices are kept twice, exact in `points` and converted in `pointsF`, so a test can
    // read `pointsF` for either polygon overload.
    void drawPolygon(const QPoint* points, int pointCount, PolygonDrawMode mode) override
    {
        RecordedCall c = start(RecordedCall::Polygon, true);
        for (int i = 0; i < pointCount; ++i) {
            c.points.append(points[i]);
            c.pointsF.append(QPointF(points[i]));
        }
        c.mode = mode;
        calls.append(c);
    }
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override
    {
        RecordedCall c = start(RecordedCall::Polygon, false);
        for (int i = 0; i < pointCount; ++i)
            c.pointsF.append(points[i]);
        c.mode = mode;
        calls.append(c);
    }
    void drawEllipse(const QRectF& r) override
    {
        RecordedCall c = start(RecordedCall::Ellipse, false);
        c.rectsF.append(r);
        calls.append(c);
    }
    // Fills `rectsF` as well, so the bounds of an ellipse are found there whichever overload was
    // called.
    void drawEllipse(const QRect& r) override
    {
        RecordedCall c = start(RecordedCall::Ellipse, true);
        c.rects.append(r);
        c.rectsF.append(QRectF(r));
        calls.append(c);
    }
    void drawPath(const QPainterPath& path) override
    {
        RecordedCall c = start(RecordedCall::Path, false);
        c.path = path;
        calls.append(c);
    }
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        RecordedCall c = start(RecordedCall::Text, false);
        c.text = textItem.text();
        c.font = textItem.font();
        c.pointsF.append(p);
        calls.append(c);
    }
    // Records where the pixmap goes and which part of it is taken, in that order; its pixels are
    // not kept.
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF& sr) override
    {
        RecordedCall c = start(RecordedCall::Pixmap, false);
        c.rectsF << r << sr;
        calls.append(c);
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        RecordedCall c = start(RecordedCall::Image, false);
        c.rectsF << r << sr;
        calls.append(c);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF& s) override
    {
        RecordedCall c = start(RecordedCall::TiledPixmap, false);
        c.rectsF << r;
        c.pointsF << s;
        calls.append(c);
    }

    // Begins a record with the painter's whole current state, not just the changed parts, so a
    // call can be judged without replaying the state list. With no active painter the state fields
    // stay at their defaults.
    RecordedCall start(RecordedCall::Kind kind, bool integer) const
    {
        RecordedCall c;
        c.kind = kind;
        c.integer = integer;
        if (QPainter* p = painter()) {
            c.pen = p->pen();
            c.brush = p->brush();
            c.font = p->font();
            c.opacity = p->opacity();
            c.hints = p->renderHints();
            c.transform = p->transform();
            c.brushOrigin = p->brushOrigin();
        }
        return c;
    }

    QVector<RecordedCall> calls;
    QVector<RecordedState> states;
};

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_engine(new RecordingPaintEngine)
{
}

// The engine is held by a plain pointer and freed here, so a QPainter on this device has to end
// first.
RecordingPaintDevice::~RecordingPaintDevice()
{
    delete m_engine;
}

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return m_engine;
}

// A reference to the live list: it grows with further painting and is emptied by reset(), so copy
// it to compare two rounds.
const QVector<RecordedCall>& RecordingPaintDevice::calls() const
{
    return m_engine->calls;
}

const QVector<RecordedState>& RecordingPaintDevice::states() const
{
    return m_engine->states;
}

QVector<RecordedCall> RecordingPaintDevice::callsOf(RecordedCall::Kind kind) const
{
    QVector<RecordedCall> out;
    for (const RecordedCall& c : m_engine->calls) {
        if (c.kind == kind)
            out.append(c);
    }
    return out;
}

void RecordingPaintDevice::reset()
{
    m_engine->calls.clear();
    m_engine->states.clear();
}

int RecordingPaintDevice::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmWidthMM:
        // Pixels to millimetres at 96 dpi in whole numbers: 25.4 / 96 is 254 / 960, so a width of
        // 256 gives 65024 / 960 = 67, rounded down.
        return m_width * 254 / 960;
    case PdmHeightMM:
        return m_height * 254 / 960;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    // Qt asks for this ratio as a fixed-point number, in which a ratio of 1 is the scale itself.
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

QString RecordingPaintDevice::dump() const
{
    // Indexed by RecordedCall::Kind, so the order must match that enum; a new kind needs a name
    // here, or the lookup below reads past the array.
    static const char* const names[] = {
        "Lines", "Rects", "Points", "Polygon", "Ellipse", "Path", "Text", "Pixmap", "Image", "TiledPixmap"
    };
    QString out;
    QTextStream ts(&out);
    for (const RecordedCall& c : m_engine->calls) {
        ts << names[c.kind] << (c.integer ? " int" : " float")
           << " pen(" << c.pen.style() << " w" << c.pen.widthF() << " " << c.pen.color().name(QColor::HexArgb)
           << (c.pen.isCosmetic() ? " cosmetic" : "") << " join" << c.pen.joinStyle() << " cap" << c.pen.capStyle()
           << ") brush(" << c.brush.style() << " " << c.brush.color().name(QColor::HexArgb) << ")"
           << " opacity " << c.opacity << (c.antialiased() ? " aa" : "") << ":";
        for (const QLine& l : c.lines)
            ts << " [" << l.x1() << "," << l.y1() << " " << l.x2() << "," << l.y2() << "]";
        for (const QLineF& l : c.linesF)
            ts << " [" << l.x1() << "," << l.y1() << " " << l.x2() << "," << l.y2() << "]";
        for (const QRect& r : c.rects)
            ts << " rect(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
        // An integer ellipse fills both `rects` and `rectsF` with the same rectangle; this test
        // keeps it from being printed twice.
        if (c.rects.isEmpty()) {
            for (const QRectF& r : c.rectsF)
                ts << " rect(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
        }
        for (const QPointF& p : c.pointsF)
            ts << " (" << p.x() << "," << p.y() << ")";
        if (c.kind == RecordedCall::Polygon)
            ts << " mode" << c.mode;
        if (c.kind == RecordedCall::Path) {
            const QRectF b = c.path.boundingRect();
            ts << " path elements " << c.path.elementCount() << " bounds(" << b.x() << "," << b.y() << " "
               << b.width() << "x" << b.height() << ")";
        }
        if (!c.text.isEmpty())
            ts << " \"" << c.text << "\"";
        ts << "\n";
    }
    return out;
}
