// Converting an Ostrel scheme-style file with N colour styles, N line styles
// and N switching-apparatus records into a Varno file. The cost per record
// must stay nearly flat from N = 2000 to N = 20000 (at most 12x the time for
// 10x the records); compare the items-per-second figures. The reference parses
// the same file into a bare QDomDocument and writes it out again, in the same
// process.
#include "cschstyleofscheme.h"
#include "ctarvek.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

namespace {

// Holds the generated inputs, both benchmarks' outputs and the catalogue's log. It is a function
// static, so the directory is removed at exit, after main has returned.
QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The first call changes the working directory of the whole process, and must do so before the
// constructor runs. BM_LibraryConvert calls this ahead of its loop, so building the catalogue is
// not timed.
CTarvek* catalogue()
{
    static CTarvek* library = [] {
        QDir::setCurrent(workDir().path()); // the catalogue writes its log here
        return new CTarvek;
    }();
    return library;
}

// Indexed by i % 6 in ostrelFile. Entry 0 stands for the main record and keeps the five state
// prefixes at 1 to 5.
const char* const kStates[] = {"", "ВКЛ_", "ОТКЛ_", "ВКЛ_ВРЕМ_", "ОТКЛ_ВРЕМ_", "НЕОПР_"};

// Sets of one main record and five state records; each main record takes its
// fill from the previous set, so references cross sets.
QString ostrelFile(int n)
{
    QString xml = QStringLiteral("<Styles noVersion=\"520\" noFullVersion=\"5.20.1.29\">\n<Colors>\n");
    for (int i = 0; i < n; ++i) {
        // The test for 10 comes first, so record 30 becomes a class and not a reference. Record 3
        // refers to colour 2, and record 11 gets the literal value $00000b.
        if (i % 10 == 0)
            xml += QStringLiteral("<Color name=\"Класс_%1\" parentName=\"#ПРИНАДЛЕЖНОСТЬ\" value=\"$%2\"/>\n")
                       .arg(i).arg(i % 0xFFFFFF, 6, 16, QLatin1Char('0'));
        else if (i % 3 == 0)
            xml += QStringLiteral("<Color name=\"Цвет_%1\" value=\"#Цвет_%2\"/>\n").arg(i).arg(i - 1);
        else
            xml += QStringLiteral("<Color name=\"Цвет_%1\" parentName=\"Группа\" value=\"$%2\"/>\n")
                       .arg(i).arg(i % 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    xml += QStringLiteral("</Colors>\n<TableLineStyles>\n");
    for (int i = 0; i < n; ++i) {
        // Each odd record refers to the even one just before it, as 7 does to 6, so these
        // references are one step deep.
        if (i % 2 == 0)
            xml += QStringLiteral("<LineStyle name=\"Линия_%1\" style=\"сплошная\" color=\"$0000FF\" width=\"%2\" fRadius=\"1\"/>\n")
                       .arg(i).arg(1 + i % 5);
        else
            xml += QStringLiteral("<LineStyle name=\"Линия_%1\" parentName=\"#Линия_%2\" color=\"#Линия_%2\" width=\"#\" fRadius=\"#\"/>\n")
                       .arg(i).arg(i - 1);
    }
    xml += QStringLiteral("</TableLineStyles>\n<TableKA>\n");
    for (int i = 0; i < n; ++i) {
        // Record 13 is state 1 of set 2. The last set may be partial: with n = 2000, set 333 has
        // only records 1998 and 1999.
        const int set = i / 6;
        const int state = i % 6;
        const QString main = QStringLiteral("Набор_%1").arg(set);
        if (state == 0) {
            // Set 0 names a colour and ends the chain; set 5 points to set 4, and so on down. The
            // chain grows with n, to 333 links at 2000 and 3333 at 20000, so resolving it afresh
            // for each set would show up as quadratic time.
            const QString fill = set == 0 ? QStringLiteral("Цвет_1") : QStringLiteral("#Набор_%1").arg(set - 1);
            xml += QStringLiteral("<KA name=\"%1\" IsUsed=\"1\" mask=\"square\" cross=\"none\" colorCross=\"#ПРИНАДЛЕЖНОСТЬ\" "
                                  "widthCross=\"1\" widthFrame=\"1\" colorFrame=\"Цвет_%2\" colorFill=\"%3\" diametr=\"2\" size=\"6\"/>\n")
                       .arg(main).arg(1 + set % 100).arg(fill);
        } else {
            // The two-argument arg() at the end fills both places in one pass, so inserted text is
            // not searched for markers again.
            xml += QStringLiteral("<KA name=\"%1%2\" parentName=\"%2\" IsUsed=\"1\" mask=\"#%2\" cross=\"#%2\" colorCross=\"#%2\" "
                                  "widthCross=\"#%2\" heigthCross=\"#%2\" widthFrame=\"2\" colorFrame=\"#%2\" colorFill=\"$0000FF\" "
                                  "diametr=\"#%2\" size=\"#%2\"/>\n")
                       .arg(QString::fromUtf8(kStates[state]), main);
        }
    }
    xml += QStringLiteral("</TableKA>\n</Styles>\n");
    return xml;
}

// Writes the file once per size and remembers its path, so both benchmarks read identical bytes
// whichever runs first.
QString inputPath(int n)
{
    static QMap<int, QString> paths;
    if (!paths.contains(n)) {
        const QString path = workDir().filePath(QStringLiteral("input_%1.XStyle").arg(n));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n");
        // The encoding used here must agree with the one declared in the header line above, which
        // the XML parser uses to decode the Cyrillic names.
        f.write(QTextCodec::codecForName("Windows-1251")->fromUnicode(ostrelFile(n)));
        // The file is closed at the end of this block, which flushes it before a caller gets the
        // path.
        paths.insert(n, path);
    }
    return paths.value(n);
}

void BM_LibraryConvert(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString in = inputPath(n);
    const QString out = workDir().filePath(QStringLiteral("out_%1.vstyle").arg(n));
    CTarvek* library = catalogue();
    for (auto _ : state) {
        // A new document each round, so its construction and destruction are timed, as they are
        // for the reference's QDomDocument. A failed load leaves save uncalled.
        CSchStyleOfScheme doc;
        if (!doc.loadOstrelXStyle(in, library) || !doc.save(out))
            state.SkipWithError("conversion failed");
    }
    // Each of the three sections has n records, so n = 2000 counts as 6000 items per iteration.
    state.SetItemsProcessed(state.iterations() * int64_t(n) * 3);
}

void BM_ReferenceDom(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString in = inputPath(n);
    const QString out = workDir().filePath(QStringLiteral("ref_%1.xml").arg(n));
    for (auto _ : state) {
        QDomDocument doc;
        QFile f(in);
        f.open(QIODevice::ReadOnly);
        doc.setContent(&f, true);
        QFile o(out);
        o.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Declared after the file, the stream is destroyed first and flushes its buffer while the
        // file is still open.
        QTextStream stream(&o);
        stream.setCodec("UTF-8");
        // Saving only the root element leaves out the input's Windows-1251 declaration, which
        // would be untrue of this UTF-8 output.
        doc.documentElement().save(stream, 4);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(n) * 3);
}

} // namespace

BENCHMARK(BM_ReferenceDom)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryConvert)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
