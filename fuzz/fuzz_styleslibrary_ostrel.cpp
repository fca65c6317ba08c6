// Arbitrary bytes as an Ostrel style-library file; the library read from it
// is drawn, measured, saved as Varno and read back.
#include "fuzzobjectstyles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureGuiApp();
    FuzzFile file(data, size, QStringLiteral(".xstl"));
    CSchStylesLibrary library;
    library.loadLibrary(file.path(), false);
    fuzzExerciseStyles(&library, false);
    return 0;
}
