// Marks file: both fillers on the same input, then every look-up over what
// they made, and the two writing helpers.
#include "fuzzcommon.h"

#include "cschmarkslibrary.h"

#include <QStringList>

namespace {

void lookUpEverything(CSchMarksLibrary& library)
{
    const QStringList names = library.getListOfGroups();
    // Runs from one below the first index to one past the last, so both out-of-range neighbours
    // are asked for as well; a null group is skipped.
    for (int i = -1; i <= library.groupCount; ++i) {
        Mark_Group_vector_struct* group = library.getGroupByIndex(i);
        if (!group)
            continue;
        library.getGroupByKeyLink(group->guid);
        library.getNumberOfMarksInGroup(group->name);
        for (int k = -1; k <= group->markCount; ++k)
            library.getMarkByIndex(group->name, k);
        for (const Mark_struct* mark : group->marks)
            library.getMarkByCaption(mark->caption);
        // The mark is added after the loop over group->marks has ended, because growing a
        // container during the walk could invalidate its iterators. The copy dies with this block,
        // so its address must not be kept.
        if (!group->marks.isEmpty()) {
            Mark_struct copy = *group->marks.first();
            copy.groupKeyLink = group->guid;
            library.addMark(&copy);
        }
    }
    for (const QString& name : names)
        library.getMarkByIndex(name, 0);
    library.getMarkByCaption(QString());
    library.getGroupByKeyLink(QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    const FuzzFile file(data, size, QStringLiteral(".sstl"));

    CSchMarksLibrary library;
    library.loadLibrary(file.path());
    // No clear() comes in between, so the fillers run on a library that may already hold the
    // groups from loadLibrary.
    if (library.readFile(file.path())) {
        library.domElementToString(library.document.documentElement());
        library.fillMarksFromFile();
        library.fillMarksFromFileTestDB();
    }
    lookUpEverything(library);
    // Loading once more after clear() shows whether an emptied library can be filled and queried
    // again.
    library.clear();
    library.loadLibrary(file.path());
    lookUpEverything(library);
    return 0;
}
