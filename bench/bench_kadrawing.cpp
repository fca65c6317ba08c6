// Drawing switching apparatus, beside the reference it is measured against
// (same process, so the ratio is what counts):
//   DrawBuiltInRecords  the 84 built-in records through CSchTableKA_State::drawState
//   DrawKAStates        as many draws through CTarvekState::draw of the states of
//                       the catalogue's "KA" elements, cycled in catalogue order
// Each draw fills a 48 x 48 ARGB32 image and paints it with a painter of its
// own, at element scale and scheme zoom 1.
#include "cschtableka_library.h"
#include "cschtableka_state.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char* const kSets[] = {
    "Breaker", "CircuitBreaker", "Disconnector", "GroundDisconnector", "ShortCircuitingSwitch",
    "LoadBreakSwitch", "ProtectedSwitch", "FakeCIMSwitch", "Breaker_Comp", "Disconnector_Comp",
    "ProtectedSwitch_Comp", "LoadBreakSwitch_Comp", "Breaker_Comp_TP", "Disconnector_Comp_TP",
};

const QColor kVoltageClass(0, 102, 204);

CTarvek* g_lib = nullptr;
CSchTableKA_Library* g_table = nullptr;
std::vector<CSchTableKA_State> g_drawers;
std::vector<CTarvekState*> g_states;

void setUp()
{
    g_table = new CSchTableKA_Library;
    for (const char* set : kSets) {
        for (int state = 0; state < 6; ++state) {
            Style_TableKA_struct* record = g_table->getStyleTableKA(QLatin1String(set), state);
            if (!record)
                continue;
            CSchTableKA_State d;
            d.setStyleKA(record);
            d.setSize(48, 48);
            d.setElementScale(1.0f);
            d.setSchemeScale(1.0f);
            d.setRotation(0);
            d.setDistance(2);
            if (d.colorCrossVoltageClass)
                d.colorCross = kVoltageClass;
            if (d.colorFrameVoltageClass)
                d.colorFrame = kVoltageClass;
            if (d.colorFillVoltageClass)
                d.colorFill = kVoltageClass;
            g_drawers.push_back(d);
        }
    }

    g_lib = new CTarvek;
    g_lib->setSchemeScale(1.0f);
    std::vector<CTarvekState*> ka;
    for (CTarvekElement* el : qAsConst(g_lib->elements)) {
        if (el->groupTypeName != QLatin1String("KA"))
            continue;
        for (int i = 0; i < el->stateCount; ++i) {
            if (CTarvekState* st = el->getStateByIndex(i)) {
                st->setScale(1.0f, 0);
                st->setColor(kVoltageClass, kVoltageClass);
                ka.push_back(st);
            }
        }
    }
    for (size_t i = 0; !ka.empty() && g_states.size() < g_drawers.size(); ++i)
        g_states.push_back(ka[i % ka.size()]);
}

void DrawBuiltInRecords(benchmark::State& state)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    for (auto _ : state) {
        for (CSchTableKA_State& d : g_drawers) {
            image.fill(Qt::transparent);
            QPainter p(&image);
            d.drawState(&p);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["draws"] = double(g_drawers.size());
}

void DrawKAStates(benchmark::State& state)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    for (auto _ : state) {
        for (CTarvekState* st : g_states) {
            image.fill(Qt::transparent);
            QPainter p(&image);
            st->draw(&p);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["draws"] = double(g_states.size());
}

} // namespace

BENCHMARK(DrawKAStates)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawBuiltInRecords)->Unit(benchmark::kMicrosecond);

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
    delete g_lib;
    delete g_table;
    return 0;
}
