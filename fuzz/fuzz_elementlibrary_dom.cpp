// Element-library files of any content through the DOM reader (loadLibrary), on the version the root gives,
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
    lib->loadLibrary(file.path(), &text, &line, &column);
    fuzzCheckAndQueryCatalogue(lib);
    return 0;
}
