/*
 * Saves a style document in the Varno and the Ostrel form and loads each written file again,
 * aborting with a message when that fails. The Varno file goes through the DOM and the stream
 * loader into separate documents, whose record counts must match. The Ostrel file is read once,
 * with the catalogue it was saved with. A save that returns false skips the checks of its form and
 * is no failure.
 */
#ifndef FUZZSTYLEROUNDTRIP_H
#define FUZZSTYLEROUNDTRIP_H

#include "fuzzcatalogue.h"

#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzFail(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

// Whatever the input was, a file the library wrote itself must read back with
// every loader of its form; both Varno loaders must agree on what it holds.
inline void fuzzWriteAndReadBack(CSchStyleOfScheme& doc, CTarvek* library)
{
    // Made once per process, so each call writes over the files of the one before.
    static QTemporaryDir out;
    const QString varno = out.filePath(QStringLiteral("back.vstyle"));
    if (doc.save(varno)) {
        CSchStyleOfScheme dom;
        if (!dom.load(varno))
            fuzzFail("a Varno file the library wrote does not load (DOM)");
        CSchStyleOfScheme stream;
        if (!stream.load_StreamReader(varno))
            fuzzFail("a Varno file the library wrote does not load (stream)");
        // Only the list sizes are compared; the contents of the records are not.
        if (dom.voltageClassLibrary->voltageClasses.size() != stream.voltageClassLibrary->voltageClasses.size()
            || dom.colorStyleLibrary->colorStyles.size() != stream.colorStyleLibrary->colorStyles.size()
            || dom.lineStyleLibrary->lineStyles.size() != stream.lineStyleLibrary->lineStyles.size()
            || dom.tableKA_Library->styles.size() != stream.tableKA_Library->styles.size())
            fuzzFail("the Varno loaders read different records from a file the library wrote");
    }
    const QString ostrel = out.filePath(QStringLiteral("back.XStyle"));
    if (doc.saveOstrelXStyle(ostrel, library)) {
        CSchStyleOfScheme again;
        if (!again.loadOstrelXStyle(ostrel, library))
            fuzzFail("an Ostrel file the library wrote does not load");
    }
}

#endif // FUZZSTYLEROUNDTRIP_H
