// Element-library files of any content through the stream reader (loadResourceLibrary with readMode 2),
// followed by the queries a host makes of what was read.
#include "fuzzcatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* lib = fuzzCatalogue();
    FuzzFile file(data, size, QStringLiteral(".svg"));
    QString text;
    int line = 0;
    int column = 0;
    lib->readMode = 2;
    lib->loadResourceLibrary(file.path(), &text, &line, &column);
    fuzzCheckAndQueryCatalogue(lib);
    return 0;
}
