// Resolution of the switching-apparatus table against a bare QHash doing the
// same number of name look-ups, at two table sizes, so that both the ratio to
// the reference and the growth from 2,000 to 20,000 records can be read.
#include "cschtableka_library.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDomDocument>
#include <QHash>

namespace {

// Sets of six records; each main record inherits from the previous set's main
// record, and each state record inherits from its main record, so reference
// chains cross sets. Every seventh set points at a set that does not exist.
QDomDocument makeDocument(int records)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Varno_StyleOfScheme"));
    doc.appendChild(root);
    QDomElement section = doc.createElement(QStringLiteral("TableKA"));
    root.appendChild(section);
    static const char* const prefixes[] = {"", "On_", "Off_", "OnTemp_", "OffTemp_", "Undef_"};
    static const char* const states[] = {"main", "on", "off", "onTemp", "offTemp", "undef"};
    for (int i = 0; i < records; ++i) {
        const int set = i / 6;
        const int state = i % 6;
        const QString setName = QStringLiteral("S%1").arg(set);
        QDomElement ka = doc.createElement(QStringLiteral("KA"));
        ka.setAttribute(QStringLiteral("name"), QLatin1String(prefixes[state]) + setName);
        ka.setAttribute(QStringLiteral("parentName"), state ? setName : QString());
        ka.setAttribute(QStringLiteral("state"), QLatin1String(states[state]));
        if (state == 0) {
            const QString previous = set % 7 == 6 ? QStringLiteral("#Missing")
                                                  : QStringLiteral("#S%1").arg(qMax(0, set - 1));
            ka.setAttribute(QStringLiteral("mask"), set % 3 ? previous : QStringLiteral("circle"));
            ka.setAttribute(QStringLiteral("size"), set % 4 ? previous : QStringLiteral("8"));
            ka.setAttribute(QStringLiteral("colorFill"), set % 2 ? previous : QStringLiteral("rgb(1,2,3)"));
            ka.setAttribute(QStringLiteral("colorCross"), QStringLiteral("voltage-class"));
            ka.setAttribute(QStringLiteral("widthCross"), set % 5 ? previous : QStringLiteral("2"));
        } else {
            const QString main = QLatin1Char('#') + setName;
            for (const char* a : {"mask", "cross", "colorCross", "widthCross", "heigthCross",
                                  "widthFrame", "colorFrame", "colorFill", "diametr", "size"})
                ka.setAttribute(QLatin1String(a), main);
            if (state == 1)
                ka.setAttribute(QStringLiteral("cross"), QStringLiteral("longitudinal"));
        }
        section.appendChild(ka);
    }
    return doc;
}

void ensureApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

void BM_Reference_QHashLookups(benchmark::State& state)
{
    const int n = int(state.range(0));
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("S%1").arg(i);
    for (auto _ : state) {
        QHash<QString, int> index;
        index.reserve(n);
        for (int i = n - 1; i >= 0; --i)
            index.insert(names[i], i);
        int found = 0;
        // Ten attributes and up to four steps each.
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < 40; ++k)
                found += index.value(names[(i + k) % n], -1) >= 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(n);
}

// A table is resolved once after each read, so every run times the
// resolution of a freshly read table; reading it is not timed.
void BM_TableKA_Resolve(benchmark::State& state)
{
    ensureApp();
    const int n = int(state.range(0));
    const QDomDocument doc = makeDocument(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto* table = new CSchTableKA_Library;
        table->fill(doc);
        table->initList();
        table->calcParentIndex();
        state.ResumeTiming();
        table->initAttributesForAllStates();
        benchmark::DoNotOptimize(table->styles.last()->colorFillColor);
        state.PauseTiming();
        delete table;
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

// Resolving an already resolved table again, which a host does not do but
// shows the cost with the records hot or cold in the caches.
void BM_TableKA_ResolveAgain(benchmark::State& state)
{
    ensureApp();
    const int n = int(state.range(0));
    CSchTableKA_Library table;
    table.fill(makeDocument(n));
    table.initList();
    table.calcParentIndex();
    for (auto _ : state) {
        table.initAttributesForAllStates();
        benchmark::DoNotOptimize(table.styles.last()->colorFillColor);
    }
    state.SetComplexityN(n);
}

void BM_TableKA_ReadAndPrepare(benchmark::State& state)
{
    ensureApp();
    const int n = int(state.range(0));
    const QDomDocument doc = makeDocument(n);
    for (auto _ : state) {
        CSchTableKA_Library table;
        table.fill(doc);
        table.initList();
        table.calcParentIndex();
        table.initAttributesForAllStates();
        benchmark::DoNotOptimize(table.styleCount);
    }
    state.SetComplexityN(n);
}

// Both sizes resolved in turn within each iteration, each table freshly
// read, so that a busy machine slows both alike; the counter "ratio" is
// time(20,000) / time(2,000).
void BM_TableKA_ResolveScaling(benchmark::State& state)
{
    ensureApp();
    const QDomDocument smallDoc = makeDocument(2000);
    const QDomDocument largeDoc = makeDocument(20000);
    auto resolveFresh = [](const QDomDocument& doc) {
        CSchTableKA_Library table;
        table.fill(doc);
        table.initList();
        table.calcParentIndex();
        QElapsedTimer timer;
        timer.start();
        table.initAttributesForAllStates();
        return timer.nsecsElapsed();
    };
    qint64 smallNs = 0;
    qint64 largeNs = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            smallNs += resolveFresh(smallDoc);
        largeNs += 10 * resolveFresh(largeDoc);
    }
    state.counters["ratio"] = smallNs ? double(largeNs) / double(smallNs) : 0.0;
}

} // namespace

BENCHMARK(BM_TableKA_ResolveScaling)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Reference_QHashLookups)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableKA_Resolve)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableKA_ResolveAgain)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableKA_ReadAndPrepare)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
