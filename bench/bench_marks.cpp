// Loading a marks file into a fresh library at two sizes: 2,000 marks in 200
// groups and 20,000 marks in 2,000 groups. The larger load should cost at
// most 12x the smaller one (linear growth would be 10x). A bare DOM parse of
// the same files, run beside it, shows what the parser alone costs.
#include "cschmarkslibrary.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <chrono>

namespace {

const int kMarksPerGroup = 10;

// Every other mark is a picture mark; keys look like the ones hosts write.
QByteArray marksFile(int groups)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Varno_MarksLibrary>\n";
    for (int g = 0; g < groups; ++g) {
        const QByteArray guid = "{" + QByteArray::number(0x10000000 + g * 7919, 16) + "-4f2a-9c1e-" + QByteArray::number(g) + "}";
        xml += "    <MarkGroup guid=\"" + guid + "\" name=\"Группа " + QByteArray::number(g % 50) + "\">\n";
        for (int m = 0; m < kMarksPerGroup; ++m) {
            const QByteArray n = QByteArray::number(g * kMarksPerGroup + m);
            if (m % 2) {
                xml += "        <Mark caption=\"Знак " + n + "\" type=\"imageFile\" number=\"" + n
                    + "\">\n            <MarkImageFile FileName=\"знак" + n + ".png\" Scale=\"100\"/>\n        </Mark>\n";
            } else {
                xml += "        <Mark caption=\"Метка " + n + "\" type=\"text\" number=\"" + n
                    + "\">\n            <MarkText text=\"Работают люди " + n
                    + "\" FontStyle=\"Bold\" FontName=\"Arial\" FontSize=\"12\" BackColor=\"16777215\" FontColor=\"255\"/>\n"
                      "        </Mark>\n";
            }
        }
        xml += "    </MarkGroup>\n";
    }
    return xml + "</Varno_MarksLibrary>\n";
}

QString fixture(int groups)
{
    static QTemporaryDir dir;
    static QHash<int, QString> paths;
    if (!paths.contains(groups)) {
        const QString path = dir.filePath(QStringLiteral("marks-%1.sstl").arg(groups));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(marksFile(groups));
        paths.insert(groups, path);
    }
    return paths.value(groups);
}

void BM_LoadMarks(benchmark::State& state)
{
    const int groups = int(state.range(0));
    const QString path = fixture(groups);
    int held = 0;
    for (auto _ : state) {
        auto* library = new CSchMarksLibrary;
        library->loadLibrary(path);
        held = library->groupCount;
        benchmark::DoNotOptimize(held);
        // Deleting the library is not part of the load.
        state.PauseTiming();
        delete library;
        state.ResumeTiming();
    }
    if (held != groups)
        state.SkipWithError("the file did not load");
    state.SetItemsProcessed(state.iterations() * groups * kMarksPerGroup);
}

// Reference: reading the same file and parsing it with namespace processing.
void BM_DomParseReference(benchmark::State& state)
{
    const QString path = fixture(int(state.range(0)));
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(f.readAll(), true));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kMarksPerGroup);
}

struct Timings
{
    double load = 0;   // construction and loadLibrary
    double remove = 0; // deleting the filled library
    double parse = 0;  // the bare DOM parse of the reference
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void measure(const QString& path, double weight, Timings* t)
{
    auto start = std::chrono::steady_clock::now();
    auto* library = new CSchMarksLibrary;
    library->loadLibrary(path);
    benchmark::DoNotOptimize(library->groupCount);
    t->load += secondsSince(start) * weight;
    start = std::chrono::steady_clock::now();
    delete library;
    t->remove += secondsSince(start) * weight;

    start = std::chrono::steady_clock::now();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QDomDocument doc;
    benchmark::DoNotOptimize(doc.setContent(f.readAll(), true));
    t->parse += secondsSince(start) * weight;
}

// The two sizes taken in turn, so that a machine shared with other work
// slows both alike. Each ratio is the large file's time over the small one's:
// "load" the loads, "load_delete" with the library's deletion added,
// "dom_reference" the bare DOM parse.
void BM_LoadRatioInterleaved(benchmark::State& state)
{
    const QString small = fixture(200);
    const QString large = fixture(2000);
    Timings s;
    Timings l;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            measure(small, 0.1, &s);
        measure(large, 1.0, &l);
    }
    state.counters["load"] = l.load / s.load;
    state.counters["load_delete"] = (l.load + l.remove) / (s.load + s.remove);
    state.counters["dom_reference"] = l.parse / s.parse;
}

} // namespace

BENCHMARK(BM_LoadRatioInterleaved)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadMarks)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomParseReference)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
