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
        CSchMarksLibrary library;
        library.loadLibrary(path);
        held = library.groupCount;
        benchmark::DoNotOptimize(held);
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
        f.open(QIODevice::ReadOnly | QIODevice::Text);
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(f.readAll(), true));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kMarksPerGroup);
}

} // namespace

BENCHMARK(BM_LoadMarks)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomParseReference)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
