// Resolution of the switching-apparatus table against a bare QHash doing the
// same number of name look-ups, at two table sizes, so that both the ratio to
// the reference and the growth from 2,000 to 20,000 records can be read.
#include "cschtableka_library.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDomDocument>
#include <QHash>
#include <QVector>

#include <array>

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

// The reference: a bare QHash from each record name to its first position,
// walking the same references over plain per-record texts, at most four
// steps each, as the table's resolution does. Only the walk and building the
// hash are timed.
struct ReferenceTable
{
    QVector<QString> names;
    QVector<std::array<QString, 10>> texts;
    QVector<std::array<int, 10>> modes;
};

ReferenceTable makeReference(const QDomDocument& doc)
{
    static const char* const attributes[] = {"mask", "cross", "colorCross", "widthCross", "heigthCross",
                                             "colorFrame", "widthFrame", "colorFill", "diametr", "size"};
    ReferenceTable t;
    const QDomElement section = doc.documentElement().firstChildElement(QStringLiteral("TableKA"));
    for (QDomElement ka = section.firstChildElement(); !ka.isNull(); ka = ka.nextSiblingElement()) {
        t.names.append(ka.attribute(QStringLiteral("name")));
        std::array<QString, 10> texts;
        std::array<int, 10> modes;
        for (int a = 0; a < 10; ++a) {
            QString v = ka.attribute(QLatin1String(attributes[a]));
            modes[a] = v.isEmpty() ? 0 : v.startsWith(QLatin1Char('#')) ? 1 : 2;
            texts[a] = v.remove(QLatin1Char('#'));
        }
        t.texts.append(texts);
        t.modes.append(modes);
    }
    return t;
}

int walkReference(const ReferenceTable& t)
{
    QHash<QString, int> index;
    index.reserve(t.names.size());
    for (int i = 0; i < t.names.size(); ++i) {
        if (!index.contains(t.names[i]))
            index.insert(t.names[i], i);
    }
    int resolved = 0;
    for (int i = 0; i < t.names.size(); ++i) {
        for (int a = 0; a < 10; ++a) {
            if (t.modes[i][a] != 1)
                continue;
            const QString* key = &t.texts[i][a];
            for (int step = 0; step < 4; ++step) {
                const int found = index.value(*key, -1);
                if (found < 0 || t.texts[found][a].isEmpty()) {
                    key = &t.texts[i][a];
                } else if (t.modes[found][a] == 2) {
                    ++resolved;
                    break;
                } else {
                    key = &t.texts[found][a];
                }
            }
        }
    }
    return resolved;
}

qint64 timeReference(const QDomDocument& doc)
{
    const ReferenceTable t = makeReference(doc);
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(walkReference(t));
    return timer.nsecsElapsed();
}

qint64 timeTable(const QDomDocument& doc)
{
    CSchTableKA_Library table;
    table.fill(doc);
    table.initList();
    table.calcParentIndex();
    QElapsedTimer timer;
    timer.start();
    table.initAttributesForAllStates();
    const qint64 ns = timer.nsecsElapsed();
    benchmark::DoNotOptimize(table.styles.last()->colorFillColor);
    return ns;
}

// The growth target: the table's growth from 2,000 to 20,000 records is at
// most 1.15 times the growth of the bare-QHash reference doing the same
// look-ups. Both sides and both sizes run in turn within each iteration, each
// from freshly read data, so that a busy machine slows them alike. Counters:
// "table" and "reference" are time(20,000) / time(2,000) of each side,
// "growth" is table / reference (target at most 1.15).
void BM_TableKA_GrowthAgainstReference(benchmark::State& state)
{
    ensureApp();
    const QDomDocument smallDoc = makeDocument(2000);
    const QDomDocument largeDoc = makeDocument(20000);
    qint64 tableSmall = 0;
    qint64 tableLarge = 0;
    qint64 refSmall = 0;
    qint64 refLarge = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            tableSmall += timeTable(smallDoc);
            refSmall += timeReference(smallDoc);
        }
        tableLarge += 10 * timeTable(largeDoc);
        refLarge += 10 * timeReference(largeDoc);
    }
    const double tableGrowth = tableSmall ? double(tableLarge) / double(tableSmall) : 0.0;
    const double refGrowth = refSmall ? double(refLarge) / double(refSmall) : 0.0;
    state.counters["table"] = tableGrowth;
    state.counters["reference"] = refGrowth;
    state.counters["growth"] = refGrowth > 0 ? tableGrowth / refGrowth : 0.0;
}

} // namespace

BENCHMARK(BM_TableKA_GrowthAgainstReference)->Unit(benchmark::kMillisecond)->MinTime(5.0)->Repetitions(3);
BENCHMARK(BM_Reference_QHashLookups)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableKA_Resolve)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableKA_ResolveAgain)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableKA_ReadAndPrepare)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
