// Loads arbitrary bytes as a Varno scheme-style file through both loaders
// and saves what was read.
#include "fuzzcommon.h"

#include "cschstyleofscheme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    static QTemporaryDir out;
    FuzzFile file(data, size, QStringLiteral(".vstyle"));

    CSchStyleOfScheme dom;
    if (dom.load(file.path()))
        dom.save(out.filePath(QStringLiteral("dom.vstyle")));
    CSchStyleOfScheme stream;
    if (stream.load_StreamReader(file.path()))
        stream.save(out.filePath(QStringLiteral("stream.vstyle")));
    return 0;
}
