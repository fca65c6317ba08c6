// Drawing and zooming the built-in catalogue, each beside the reference it
// is measured against (same process, so the ratio is what counts):
//   DrawEveryState        vs SvgRenderEveryState (the same primitives as SVG
//                            documents, each parsed once before timing)
//   SetSchemeScale        vs DrawEveryState
// Every state of every element is drawn into a 64 x 64 ARGB32 image at
// scheme zoom 2 and object scale 2, coloured as a host colours it.
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"

#include <QDir>
#include <QDomDocument>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#ifdef TARVEK_HAVE_QTSVG
#include <QSvgRenderer>
#endif

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const QColor kFill(0, 153, 255);
const QColor kStroke(0, 0, 0);

CTarvek* g_lib = nullptr;
std::vector<CTarvekState*> g_states;
#ifdef TARVEK_HAVE_QTSVG
std::vector<std::unique_ptr<QSvgRenderer>> g_renderers;
#endif

// The state's primitives as an SVG document drawn the way the library draws
// them here: scaled by 2, the host's colours where a primitive has none.
QByteArray stateAsSvg(CTarvekState* st)
{
    QDomDocument doc;
    QDomElement svg = doc.createElement(QStringLiteral("svg"));
    svg.setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    svg.setAttribute(QStringLiteral("width"), 64);
    svg.setAttribute(QStringLiteral("height"), 64);
    svg.setAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 64 64"));
    doc.appendChild(svg);
    QDomElement host = doc.createElement(QStringLiteral("g"));
    host.setAttribute(QStringLiteral("transform"), QStringLiteral("scale(2)"));
    host.setAttribute(QStringLiteral("fill"), kFill.name());
    host.setAttribute(QStringLiteral("stroke"), kStroke.name());
    host.setAttribute(QStringLiteral("stroke-width"), QStringLiteral("2"));
    svg.appendChild(host);
    QDomElement group = doc.createElement(QStringLiteral("g"));
    host.appendChild(group);
    st->serialize(doc, group);
    return doc.toByteArray();
}

void setUp()
{
    g_lib = new CTarvek;
    g_lib->setSchemeScale(2);
    for (CTarvekElement* el : qAsConst(g_lib->elements)) {
        for (int i = 0; i < el->stateCount; ++i) {
            CTarvekState* st = el->getStateByIndex(i);
            if (!st)
                continue;
            st->setScale(2, 0);
            st->setColor(kFill, kStroke);
            g_states.push_back(st);
#ifdef TARVEK_HAVE_QTSVG
            g_renderers.emplace_back(new QSvgRenderer(stateAsSvg(st)));
#endif
        }
    }
}

void DrawEveryState(benchmark::State& state)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    for (auto _ : state) {
        for (CTarvekState* st : g_states) {
            image.fill(Qt::transparent);
            QPainter p(&image);
            st->draw(&p);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["states"] = double(g_states.size());
}

#ifdef TARVEK_HAVE_QTSVG
void SvgRenderEveryState(benchmark::State& state)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    for (auto _ : state) {
        for (const auto& r : g_renderers) {
            image.fill(Qt::transparent);
            QPainter p(&image);
            r->render(&p);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["states"] = double(g_renderers.size());
}
BENCHMARK(SvgRenderEveryState)->Unit(benchmark::kMicrosecond);
#endif

void SetSchemeScale(benchmark::State& state)
{
    // Alternate two zooms so each call really recomputes every primitive.
    bool flip = false;
    for (auto _ : state) {
        g_lib->setSchemeScale(flip ? 2.0f : 2.5f);
        flip = !flip;
    }
    g_lib->setSchemeScale(2);
}

} // namespace

BENCHMARK(DrawEveryState)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetSchemeScale)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir; // the catalogue writes its log into the current directory
    QDir::setCurrent(dir.path());
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
#ifdef TARVEK_HAVE_QTSVG
    g_renderers.clear();
#endif
    delete g_lib;
    return 0;
}
