// The DOM roads' document build (the tokeniser's tokens built into a
// QDomDocument with every bound counted in the pass) and the raw-text
// pre-scan that still guards Qt's parser on the files only it reads, beside
// Qt's own DOM parse, on the same bytes in memory:
//   BuildLibrary, CheckLibrary  vs DomParseLibrary   (the built-in element library)
//   BuildStyle,   CheckStyle    vs DomParseStyle     (a Varno scheme style of 20,000 records a section)
// Every side is timed alike: a document's teardown is left out of the time.
#include "tarvekxmlload_p.h"
#include "tarvekxmlreader_p.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QByteArray builtInLibrary()
{
    // The file the library builds in as a resource.
    QFile f(QStringLiteral(TARVEK_SOURCE_DIR "/res/libBelmora.svg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Voltage classes, colour styles, line styles and switching-apparatus
// records, `n` of each, with references between them as real files have.
QByteArray varnoStyle(int n)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Varno_StyleOfScheme version=\"36\">\n"
                                 "<VoltageClass>\n");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<Voltage name=\"Класс %1 кВ\" value=\"rgb(%2,0,0)\"/>\n").arg(i).arg(i % 256);
    xml += QStringLiteral("</VoltageClass>\n<ColorStyle>\n");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<Color name=\"Цвет_%1\" parentName=\"Группа\" value=\"%2\"/>\n")
                   .arg(i)
                   .arg(i % 3 ? QStringLiteral("rgb(0,%1,0)").arg(i % 256) : QStringLiteral("#Цвет_%1").arg(i / 2));
    xml += QStringLiteral("</ColorStyle>\n<TableLineStyles>\n");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<LineStyle name=\"Линия_%1\" style=\"solid\" color=\"#Цвет_%1\" width=\"%2\" fRadius=\"1\"/>\n")
                   .arg(i)
                   .arg(1 + i % 5);
    xml += QStringLiteral("</TableLineStyles>\n<TableKA>\n");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<KA name=\"Набор_%1\" parentName=\"Набор_%2\" IsUsed=\"1\" mask=\"square\" cross=\"none\" "
                              "colorCross=\"#Цвет_%1\" widthCross=\"1\" widthFrame=\"2\" colorFrame=\"#Цвет_%2\" "
                              "colorFill=\"rgb(0,0,255)\" diametr=\"2\" size=\"6\"/>\n")
                   .arg(i)
                   .arg(i / 6);
    xml += QStringLiteral("</TableKA>\n</Varno_StyleOfScheme>\n");
    return xml.toUtf8();
}

const QByteArray& style()
{
    static const QByteArray bytes = varnoStyle(20000);
    return bytes;
}

void check(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TarvekXml::checkDocument(bytes, TarvekXml::Road::Dom));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Builds a document each round with `make`; its teardown is not timed.
template <typename Make>
void documents(benchmark::State& state, const QByteArray& bytes, Make make)
{
    for (auto _ : state) {
        auto* doc = new QDomDocument;
        benchmark::DoNotOptimize(make(doc));
        state.PauseTiming();
        delete doc;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void parse(benchmark::State& state, const QByteArray& bytes)
{
    documents(state, bytes, [&bytes](QDomDocument* doc) { return doc->setContent(bytes, true); });
}

void build(benchmark::State& state, const QByteArray& bytes)
{
    documents(state, bytes, [&bytes](QDomDocument* doc) { return TarvekXml::parseDocument(bytes, doc).ok; });
}

void BuildLibrary(benchmark::State& state) { build(state, builtInLibrary()); }
void CheckLibrary(benchmark::State& state) { check(state, builtInLibrary()); }
void DomParseLibrary(benchmark::State& state) { parse(state, builtInLibrary()); }
void BuildStyle(benchmark::State& state) { build(state, style()); }
void CheckStyle(benchmark::State& state) { check(state, style()); }
void DomParseStyle(benchmark::State& state) { parse(state, style()); }

} // namespace

BENCHMARK(BuildLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(DomParseLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildStyle)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckStyle)->Unit(benchmark::kMillisecond);
BENCHMARK(DomParseStyle)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
