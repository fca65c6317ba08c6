// Loads arbitrary bytes as an Ostrel scheme-style file, saves it in both
// forms and reads the Ostrel file written back.
#include "fuzzcatalogue.h"

#include "cschstyleofscheme.h"
#include "ctarvek.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* library = fuzzCatalogue();
    static QTemporaryDir out;
    FuzzFile file(data, size, QStringLiteral(".XStyle"));

    CSchStyleOfScheme doc;
    if (!doc.loadOstrelXStyle(file.path(), library))
        return 0;
    const QString ostrel = out.filePath(QStringLiteral("back.XStyle"));
    doc.save(out.filePath(QStringLiteral("out.vstyle")));
    if (doc.saveOstrelXStyle(ostrel, library)) {
        CSchStyleOfScheme again;
        again.loadOstrelXStyle(ostrel, library);
    }
    return 0;
}
