// Object styles, each measure beside its reference in the same run:
//   Load<dialect>/5000        vs Load<dialect>/500 (time per style, fresh library;
//                              Varno on both roads and Ostrel), with Qt's DOM
//                              parser alone on the same files (ParseDom<dialect>)
//                              as the reference for the DOM roads' own scaling
//   TenthLoad                 vs FirstLoad (one library loading the same Ostrel
//                              file for the tenth time, each load adding 602
//                              translation pairs, against a fresh library's first
//                              load after the same nine loads elsewhere)
//   DrawStyle                 vs DrawState (a style with solid fill, outline and
//                              circle figure in a 52 x 88 box, against the built-in
//                              state "composite_68_normal" drawn at zoom and object
//                              scale 2 into the same image)
#include "cschstyle.h"
#include "cschstyleslibrary.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <map>

namespace {

QTemporaryDir* g_dir = nullptr;
std::map<int, QString> g_varno;
std::map<int, QString> g_ostrel;

// A Varno library of n styles, every part in use, written by the library itself.
QString writeVarno(int n)
{
    CSchStylesLibrary library;
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("Стиль %1").arg(i);
        library.addItem(name);
        CSchStyle* s = library.getStyleByName(name);
        s->setScaleBlinkingStatus(true);
        s->setBlinkingScale_Int(i % 7);
        s->styleLine->setTemplateByIndex(2 + i % 5);
        s->styleBackground->setTemplateByIndex(2 + i % 14);
        s->styleBackground->setAnimationByIndex(2);
        s->styleBackground->setColorStatic(QColor::fromRgb(i * 7919 % 0xffffff));
        s->styleBorder->setTemplateByIndex(2 + i % 5);
        s->styleBorder->setAnimationByIndex(1 + i % 3);
        s->styleFigure->setTemplateByIndex(2 + i % 10);
        s->styleFigure->setAnimationByIndex(2);
        s->styleFigure->setAlignmentAsIndex(41 + i % 9);
        s->styleFigure->sizeAbsolute = -1;
        s->styleBorderKA->setTemplateByIndex(2);
    }
    const QString path = g_dir->filePath(QStringLiteral("varno-%1.sstl").arg(n));
    library.saveLibrary(path);
    return path;
}

QString writeOstrel(int n)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<StylesLibrary>\n<Styles>\n";
    static const char* const words[] = {"синий", "красный", "$0080FF", "прозрачный", "желтый", "$123456"};
    for (int i = 0; i < n; ++i) {
        const QByteArray c1 = words[i % 6];
        const QByteArray c2 = words[(i + 1) % 6];
        text += "<Style Name=\"Стиль " + QByteArray::number(i) + "\">"
                "<Background Blinking=\"1\"><Phase Style=\"bsSolid\" Color=\"" + c1 + "\"/><Phase Color=\"" + c2 + "\"/></Background>"
                "<Border Style=\"psDash\" Animation=\"baBlinking\"><Phase Width=\"2\" Color=\"" + c2 + "\"/>"
                "<Phase Width=\"2\" Color=\"" + c1 + "\"/></Border>"
                "<Figure Code=\"fcCircle\" Animation=\"baBlinking\" SizeAbsolute=\"-1\" SizeWidth=\"12\">"
                "<Border><Phase Width=\"1\" Color=\"$00FF00\"/><Phase Color=\"" + c1 + "\"/></Border>"
                "<Background><Phase Color=\"" + c2 + "\"/><Phase Color=\"$0000FF\"/></Background>"
                "<CornersSet>cvRightTop</CornersSet></Figure></Style>\n";
    }
    text += "</Styles>\n</StylesLibrary>\n";
    const QString path = g_dir->filePath(QStringLiteral("ostrel-%1.xstl").arg(n));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

// glibc defers the work for small blocks freed by an earlier load (the last
// document tree) to the next large allocation; settling the heap first keeps
// one load's clean-up out of the next load's time, where the two loads that
// are compared follow different work.
void settleHeap(benchmark::State& state)
{
#ifdef __GLIBC__
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
#else
    Q_UNUSED(state)
#endif
}

template <int Road> // 0 Varno DOM, 1 Varno stream, 2 Ostrel
void Load(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString path = Road == 2 ? g_ostrel[n] : g_varno[n];
    for (auto _ : state) {
        CSchStylesLibrary library;
        if (Road == 1)
            library.loadLibrary_StreamReader(path, false);
        else
            library.loadLibrary(path, false);
        if (library.styleCount != n)
            state.SkipWithError("wrong style count");
    }
    state.counters["per_style"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Both loads are timed after the same nine loads, on a settled heap.
// Reference for the DOM roads: Qt's parser alone on the same file, every
// attribute of every element visited, per style.
template <int Road>
void ParseDom(benchmark::State& state)
{
    const int n = int(state.range(0));
    QFile file(Road == 2 ? g_ostrel[n] : g_varno[n]);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        QDomDocument doc;
        doc.setContent(bytes, true);
        qint64 seen = 0;
        QDomElement e = doc.documentElement();
        while (!e.isNull()) {
            const QDomNamedNodeMap attrs = e.attributes();
            for (int i = 0; i < attrs.count(); ++i)
                seen += attrs.item(i).toAttr().value().size();
            QDomElement next = e.firstChildElement();
            while (next.isNull() && !e.isNull()) {
                next = e.nextSiblingElement();
                if (next.isNull())
                    e = e.parentNode().toElement();
            }
            e = next;
        }
        benchmark::DoNotOptimize(seen);
    }
    state.counters["per_style"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void loadTimedAfterNine(benchmark::State& state, bool sameLibrary)
{
    const QString path = g_ostrel[500];
    for (auto _ : state) {
        state.PauseTiming();
        auto* library = new CSchStylesLibrary;
        for (int i = 0; i < 9; ++i)
            library->loadLibrary(path, false);
        if (!sameLibrary) {
            delete library;
            library = new CSchStylesLibrary;
        }
        const int pairsBefore = library->translateCount;
        state.ResumeTiming();
        settleHeap(state);
        library->loadLibrary(path, false);
        state.PauseTiming();
        if (library->translateCount != pairsBefore + 602 || library->styleCount != 500)
            state.SkipWithError("wrong counts");
        delete library;
        state.ResumeTiming();
    }
}

void FirstLoad(benchmark::State& state)
{
    loadTimedAfterNine(state, false);
}

void TenthLoad(benchmark::State& state)
{
    loadTimedAfterNine(state, true);
}

const QRect kBox(6, 4, 52, 88);

void DrawStyle(benchmark::State& state)
{
    CSchStyle style(nullptr);
    style.schemeBkgColor = Qt::white;
    style.styleBackground->setTemplateByName(QStringLiteral("Solid"));
    style.styleBackground->setColorStatic(QColor(0, 153, 255));
    style.styleBorder->setTemplateByName(QStringLiteral("Solid"));
    style.styleBorder->setColorStatic(QColor(0, 0, 0));
    style.styleBorder->setWidth(2);
    style.styleFigure->setTemplateByName(QStringLiteral("Circle"));
    style.styleFigure->setAlignmentAsIndex(49);
    QImage image(64, 96, QImage::Format_ARGB32);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        style.draw(&p, kBox, int(qRgb(255, 0, 0)));
        benchmark::DoNotOptimize(image.constBits());
    }
}

CTarvek* g_catalogue = nullptr;

void DrawState(benchmark::State& state)
{
    CTarvekState* st = nullptr;
    if (CTarvekElement* el = g_catalogue->getElementByName(QStringLiteral("composite_68"))) {
        for (int i = 0; i < el->stateCount && !st; ++i) {
            CTarvekState* candidate = el->getStateByIndex(i);
            if (candidate && candidate->id == QLatin1String("composite_68_normal"))
                st = candidate;
        }
    }
    if (!st) {
        state.SkipWithError("no composite_68_normal");
        return;
    }
    g_catalogue->setSchemeScale(2);
    st->setScale(2, 0);
    st->setColor(QColor(0, 153, 255), QColor(0, 0, 0));
    QImage image(64, 96, QImage::Format_ARGB32);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(kBox.topLeft());
        st->draw(&p);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK_TEMPLATE(Load, 0)->Name("LoadVarnoDom")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Load, 1)->Name("LoadVarnoStream")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Load, 2)->Name("LoadOstrel")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ParseDom, 0)->Name("ParseDomVarno")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ParseDom, 2)->Name("ParseDomOstrel")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(TenthLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawStyle)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawState)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    QDir::setCurrent(dir.path()); // the catalogue writes its log into the current directory
    for (int n : {500, 5000}) {
        g_varno[n] = writeVarno(n);
        g_ostrel[n] = writeOstrel(n);
    }
    g_catalogue = new CTarvek;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_catalogue;
    return 0;
}
