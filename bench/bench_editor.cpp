// Handing a loaded scheme style to a new editor window: setStyleOfScheme,
// then the first grab of the shown window, against reading the same style
// with CSchStyleOfScheme::load, in the same run. Two sizes: 500 apparatus
// sets (2,000 records) with 500 colour styles, and ten times as many. The
// window's cost must stay within 5x (small) and 6x (large) of the load.
//
// The window shows its switching-apparatus tab when grabbed, the tab with the
// most cells; every tab is filled by setStyleOfScheme whichever shows.
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschtableka_library.h"
#include "ctarvek.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>

namespace {

QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

CTarvek* catalogue()
{
    static CTarvek* library = [] {
        QDir::setCurrent(workDir().path()); // the catalogue writes its log here
        return new CTarvek;
    }();
    return library;
}

const char* const kMasks[] = {"square", "disconnect_lines", "circle", "rhomb", "VN"};
const char* const kCrosses[] = {"none", "cross", "longitudinal", "diag_30"};

// `sets` apparatus sets of a main, an on, an off and an onTemp record (the
// state records inherit from the main one), and as many colour styles in
// groups of ten under one group each.
QString styleFile(int sets)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<Varno_StyleOfScheme version=\"36\">\n<VoltageClass>\n");
    for (int i = 0; i < 8; ++i)
        xml += QStringLiteral("<Voltage name=\"%1kV\" value=\"rgb(%2,0,0)\"/>\n").arg(i * 10).arg(i * 30);
    xml += QStringLiteral("</VoltageClass>\n<ColorStyle>\n");
    for (int i = 0; i < sets; ++i) {
        if (i % 10 == 0)
            xml += QStringLiteral("<Color name=\"Group_%1\" parentName=\"\" value=\"rgb(%2,%3,0)\"/>\n")
                       .arg(i).arg(i % 256).arg(i / 256 % 256);
        else
            xml += QStringLiteral("<Color name=\"Color_%1\" parentName=\"Group_%2\" value=\"rgb(0,%3,%4)\"/>\n")
                       .arg(i).arg(i - i % 10).arg(i % 256).arg(i / 256 % 256);
    }
    xml += QStringLiteral("</ColorStyle>\n<TableLineStyles>\n");
    for (int i = 0; i < 10; ++i)
        xml += QStringLiteral("<LineStyle name=\"Line_%1\" color=\"rgb(0,0,%1)\" bgColor=\"\" style=\"dash\" "
                              "width=\"%2\" fRadius=\"0\" state=\"on\"/>\n")
                   .arg(i).arg(1 + i % 5);
    xml += QStringLiteral("</TableLineStyles>\n<TableKA>\n");
    const QString stateRecord = QStringLiteral(
        "<KA name=\"%1Set_%2\" parentName=\"Set_%2\" state=\"%3\" mask=\"#Set_%2\" cross=\"%4\" "
        "colorCross=\"#Set_%2\" widthCross=\"#Set_%2\" heigthCross=\"#Set_%2\" widthFrame=\"#Set_%2\" "
        "colorFrame=\"#Set_%2\" colorFill=\"%5\" diametr=\"#Set_%2\" size=\"#Set_%2\"/>\n");
    for (int i = 0; i < sets; ++i) {
        xml += QStringLiteral("<KA name=\"Set_%1\" parentName=\"\" state=\"main\" mask=\"%2\" cross=\"none\" "
                              "colorCross=\"voltage-class\" widthCross=\"2\" heigthCross=\"\" widthFrame=\"1\" "
                              "colorFrame=\"voltage-class\" colorFill=\"transparent\" diametr=\"2\" size=\"6\"/>\n")
                   .arg(i).arg(QLatin1String(kMasks[i % 5]));
        xml += stateRecord.arg(QStringLiteral("On_")).arg(i).arg(QStringLiteral("on"))
                   .arg(QLatin1String(kCrosses[i % 4])).arg(QStringLiteral("rgb(230,0,0)"));
        xml += stateRecord.arg(QStringLiteral("Off_")).arg(i).arg(QStringLiteral("off"))
                   .arg(QLatin1String(kCrosses[(i + 1) % 4])).arg(QStringLiteral("rgb(0,160,0)"));
        xml += stateRecord.arg(QStringLiteral("OnTemp_")).arg(i).arg(QStringLiteral("onTemp"))
                   .arg(QStringLiteral("none")).arg(QStringLiteral("Color_1"));
    }
    xml += QStringLiteral("</TableKA>\n</Varno_StyleOfScheme>\n");
    return xml;
}

QString styleFilePath(int sets)
{
    const QString path = workDir().filePath(QStringLiteral("style_%1.vstyle").arg(sets));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(styleFile(sets).toUtf8());
    }
    return path;
}

void BM_Load(benchmark::State& state)
{
    const QString path = styleFilePath(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<CSchStyleOfScheme>();
        state.ResumeTiming();
        if (!document->load(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(document->tableKA_Library->styleCount);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = 4 * state.range(0);
}

void BM_WindowFill(benchmark::State& state)
{
    const QString path = styleFilePath(int(state.range(0)));
    CTarvek* library = catalogue();
    CSchStyleOfScheme document;
    if (!document.load(path)) {
        state.SkipWithError("load failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<CSchStyleOfSchemeEditor>(nullptr, 2);
        window->library = library;
        window->viewTabBar(3);
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();

        window->setStyleOfScheme(&document);
        const QPixmap grabbed = window->grab();
        benchmark::DoNotOptimize(grabbed.cacheKey());

        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["records"] = 4 * state.range(0);
}

} // namespace

BENCHMARK(BM_Load)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFill)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    catalogue();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
