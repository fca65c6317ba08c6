// Loads arbitrary bytes as a Varno scheme-style file through both loaders,
// writes what each read in both forms and reads those files back.
#include "fuzzstyleroundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* library = fuzzCatalogue();
    FuzzFile file(data, size, QStringLiteral(".vstyle"));

    CSchStyleOfScheme dom;
    if (dom.load(file.path()))
        fuzzWriteAndReadBack(dom, library);
    CSchStyleOfScheme stream;
    if (stream.load_StreamReader(file.path()))
        fuzzWriteAndReadBack(stream, library);
    return 0;
}
