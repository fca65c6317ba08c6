// Element-library files of any content through the stream reader (loadResourceLibrary with readMode 2),
// followed by the queries a host makes of what was read.
#include "fuzzcommon.h"

#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"

#include <QDir>

namespace {

CTarvek* catalogue()
{
    static QTemporaryDir dir;
    static CTarvek* lib = [] {
        // The catalogue writes its log into the current directory.
        QDir::setCurrent(dir.path());
        auto* c = new CTarvek;
        c->log->Stop();
        return c;
    }();
    return lib;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* lib = catalogue();
    FuzzFile file(data, size, QStringLiteral(".svg"));
    QString text;
    int line = 0;
    int column = 0;
    lib->readMode = 2;
    lib->loadResourceLibrary(file.path(), &text, &line, &column);

    if (lib->elementCount != lib->elements.size() || lib->sectionCount != lib->sections.size()
        || lib->enumCount != lib->enums.size() || lib->templateCount != lib->templates.size()
        || lib->subCaptionCount != lib->subCaptions.size())
        __builtin_trap();
    lib->setSchemeScale(2.0f);
    const QStringList classes = lib->getListOfElementClass();
    for (int i = 0; i < classes.size(); i += 2)
        lib->getListOfStates(classes.at(i));
    for (const TARVEK_ENUM_struct* e : qAsConst(lib->enums)) {
        int index = 0;
        lib->getEnumStateNameFromValue(e->name, QStringLiteral("0"), &index);
        lib->getPropertyEditorStates(e->name);
    }
    lib->getElementByOstrelIndex(-1);
    return 0;
}
