// Arbitrary bytes as a Varno style-library file, read on the DOM and on the
// stream road, each library then drawn, measured, saved and read back.
#include "fuzzobjectstyles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureGuiApp();
    FuzzFile file(data, size, QStringLiteral(".sstl"));
    CSchStylesLibrary dom;
    dom.translateFileName = fuzzSmallTranslation();
    dom.loadLibrary(file.path(), true);
    fuzzExerciseStyles(&dom, false);
    CSchStylesLibrary stream;
    stream.translateFileName = fuzzSmallTranslation();
    stream.loadLibrary_StreamReader(file.path(), false);
    if (stream.streamReader.device())
        __builtin_trap();
    fuzzExerciseStyles(&stream, true);
    return 0;
}
