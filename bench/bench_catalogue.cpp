// Catalogue start-up and translation look-ups, each beside the bare Qt work
// it is measured against (run in the same process, so the ratio is what counts):
//   Construct           vs TokeniseBothResources
//   StreamLoadLibrary   vs TokeniseLibrary
//   DomLoadLibrary      vs DomSetContentLibrary
//   LoadTranslationTable vs TokeniseTable
//   GetTranslate        vs HashLookUpFolded
#include "ctarvek.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

const QString kLibrary = QStringLiteral(":/res/libBelmora.svg");
const QString kTable = QStringLiteral(":/res/OstrelConvert.xml");

int tokenise(const QString& name)
{
    // As the loaders read their files: bytes, line ends left to the tokeniser.
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader r(&f);
    int tokens = 0;
    while (!r.atEnd()) {
        r.readNext();
        ++tokens;
    }
    return tokens;
}

// Hits and misses, Cyrillic and Latin, in mixed letter case.
QStringList lookUpWords(const CTarvek& lib)
{
    QStringList words;
    for (int i = 0; i < lib.translateCount; i += 3) {
        const QString w = lib.translates.at(i)->nameOstrel;
        words << w << w.toUpper() << w.toLower() + QStringLiteral("_нет");
    }
    words << QStringLiteral("Неизвестное") << QStringLiteral("unknown") << QString();
    return words;
}

void Construct(benchmark::State& state)
{
    for (auto _ : state) {
        auto* lib = new CTarvek;
        benchmark::DoNotOptimize(lib->elementCount);
        // Tearing the catalogue down again is not part of constructing it.
        state.PauseTiming();
        delete lib;
        state.ResumeTiming();
    }
}

void TokeniseBothResources(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenise(kLibrary) + tokenise(kTable));
}

void StreamLoadLibrary(benchmark::State& state)
{
    CTarvek lib;
    lib.readMode = 2;
    for (auto _ : state) {
        // Emptying what the previous round read is not part of reading.
        state.PauseTiming();
        lib.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(lib.loadResourceLibrary(kLibrary, nullptr, nullptr, nullptr));
    }
}

void TokeniseLibrary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenise(kLibrary));
}

// Timed with its teardown, as the reference's document is: loadLibrary
// clears what the previous round read before it reads again.
void DomLoadLibrary(benchmark::State& state)
{
    CTarvek lib;
    for (auto _ : state)
        benchmark::DoNotOptimize(lib.loadLibrary(kLibrary, nullptr, nullptr, nullptr));
}

void DomSetContentLibrary(benchmark::State& state)
{
    for (auto _ : state) {
        QFile f(kLibrary);
        f.open(QIODevice::ReadOnly);
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(f.readAll(), true));
    }
}

void LoadTranslationTable(benchmark::State& state)
{
    CTarvek lib;
    for (auto _ : state) {
        state.PauseTiming();
        lib.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(lib.loadOstrelVarnoTranslate(kTable));
    }
}

void TokeniseTable(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenise(kTable));
}

const int kLookUps = 1000000;

void GetTranslate(benchmark::State& state)
{
    CTarvek lib;
    const QStringList words = lookUpWords(lib);
    for (auto _ : state) {
        int length = 0;
        for (int i = 0; i < kLookUps; ++i)
            length += lib.getTranslate(words.at(i % words.size())).size();
        benchmark::DoNotOptimize(length);
    }
}

void HashLookUpFolded(benchmark::State& state)
{
    CTarvek lib;
    const QStringList words = lookUpWords(lib);
    QHash<QString, QString> hash;
    for (const Ostrel_Varno_Translate_struct* p : qAsConst(lib.translates)) {
        const QString key = p->nameOstrel.toCaseFolded();
        if (!hash.contains(key))
            hash.insert(key, p->nameVarno);
    }
    for (auto _ : state) {
        int length = 0;
        for (int i = 0; i < kLookUps; ++i) {
            const QString& w = words.at(i % words.size());
            const auto it = hash.constFind(w.toCaseFolded());
            length += (it == hash.constEnd() ? w : it.value()).size();
        }
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

BENCHMARK(Construct)->Unit(benchmark::kMicrosecond);
BENCHMARK(TokeniseBothResources)->Unit(benchmark::kMicrosecond);
BENCHMARK(StreamLoadLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(TokeniseLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(DomLoadLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(DomSetContentLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadTranslationTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(TokeniseTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetTranslate)->Unit(benchmark::kMillisecond);
BENCHMARK(HashLookUpFolded)->Unit(benchmark::kMillisecond);

namespace {

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Before any benchmark has grown the process: what one catalogue adds to the
// peak, once Qt's own one-time set-up (resources, codecs, the XML reader) has
// been paid by the reference work.
void reportConstructionPeak()
{
    const long cold = peakKiB();
    benchmark::DoNotOptimize(tokenise(kLibrary) + tokenise(kTable));
    const long before = peakKiB();
    {
        CTarvek lib;
        benchmark::DoNotOptimize(lib.elementCount);
    }
    std::fprintf(stderr, "Peak memory: tokenising both resources adds %ld KiB, then constructing a CTarvek %ld KiB\n",
                 before - cold, peakKiB() - before);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The catalogue writes "CTarvek.log" into the current directory.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    reportConstructionPeak();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
