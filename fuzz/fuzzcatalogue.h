#ifndef FUZZCATALOGUE_H
#define FUZZCATALOGUE_H

#include "fuzzcommon.h"

#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// One catalogue for the whole fuzzing run: building it per input would spend
// the run on the built-in library. Its log is stopped so inputs never wait on
// the disk.
inline CTarvek* fuzzCatalogue()
{
    static QTemporaryDir dir;
    static CTarvek* catalogue = [] {
        // The catalogue starts its log in the current directory. An existing
        // log past its size limit is left there first, so that every run
        // also trims one.
        QDir::setCurrent(dir.path());
        QFile oversized(QStringLiteral("CTarvek.log"));
        if (oversized.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QByteArray line = QByteArray(100, 'x') + "\r\n";
            for (int i = 0; i < 11000; ++i)
                oversized.write(line);
            oversized.close();
        }
        auto* c = new CTarvek;
        c->log->Stop();
        return c;
    }();
    return catalogue;
}

// Whatever a load did, the counts must equal their lists, and the queries a
// host makes of what was read must hold up.
inline void fuzzCheckAndQueryCatalogue(CTarvek* lib)
{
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
}

#endif // FUZZCATALOGUE_H
