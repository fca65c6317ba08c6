// Translation-table files of any content, loaded on top of the built-in table,
// then looked up both ways.
#include "fuzzcatalogue.h"

#include "ctarvek.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* lib = fuzzCatalogue();
    // Keep only the built-in pairs from one input to the next.
    while (lib->translates.size() > 602)
        delete lib->translates.takeLast();
    lib->translateCount = lib->translates.size();

    FuzzFile file(data, size);
    lib->loadOstrelVarnoTranslate(file.path());
    if (lib->translateCount != lib->translates.size())
        __builtin_trap();
    for (int i = 602; i < lib->translateCount; ++i) {
        const Ostrel_Varno_Translate_struct* p = lib->getTranslateByIndex(i);
        lib->getTranslate(p->nameOstrel);
        lib->getTranslateToRus(p->nameVarno);
    }
    lib->getTranslate(QString::fromUtf8(reinterpret_cast<const char*>(data), int(qMin<size_t>(size, 64))));
    return 0;
}
