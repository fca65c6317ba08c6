// Loads arbitrary bytes as an Ostrel scheme-style file, writes what was read
// in both forms and reads those files back.
#include "fuzzstyleroundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* library = fuzzCatalogue();
    FuzzFile file(data, size, QStringLiteral(".XStyle"));

    CSchStyleOfScheme doc;
    if (doc.loadOstrelXStyle(file.path(), library))
        fuzzWriteAndReadBack(doc, library);
    return 0;
}
