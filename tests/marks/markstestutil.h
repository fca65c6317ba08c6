/*
 * Turns marks and whole mark libraries into single lines of text, so that a test can compare one
 * string and a failure shows all the listed fields at once. The functions are inline because the
 * header may be included by several sources.
 */
#ifndef MARKSTESTUTIL_H
#define MARKSTESTUTIL_H

#include "cschmarkslibrary.h"

#include <QColor>
#include <QString>
#include <QStringList>

inline QString describeColor(const QColor& color)
{
    // An invalid colour gets its own word because its hex name would read like opaque black.
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

// The fields the file gives a mark, in one line that a failing compare shows whole.
inline QString describeMark(const Mark_struct* mark)
{
    if (!mark)
        return QStringLiteral("null");
    return QStringLiteral("caption '%1' type '%2' number '%3' %4 | image '%5' %6 | text '%7' '%8' '%9' %10 | back %11 font %12")
        .arg(mark->caption, mark->type, mark->numberText)
        .arg(mark->numberValue)
        .arg(mark->imageFileName)
        .arg(mark->scale)
        .arg(mark->text, mark->fontStyle, mark->fontName)
        .arg(mark->fontSize)
        .arg(describeColor(mark->backColor), describeColor(mark->fontColor));
}

// Groups with their keys, names, counts and the captions of their marks.
inline QString describeLibrary(const CSchMarksLibrary& library)
{
    QStringList parts;
    for (const Mark_Group_vector_struct* group : library.groups) {
        QStringList captions;
        for (const Mark_struct* mark : group->marks)
            captions << mark->caption;
        // The stored count is printed beside the captions, so a count that disagrees with the list
        // is visible.
        parts << QStringLiteral("%1 %2 %3 [%4]")
                     .arg(group->guid, group->name)
                     .arg(group->markCount)
                     .arg(captions.join(QLatin1Char(',')));
    }
    // A group counter that differs from the list adds "MISCOUNTED", which makes the comparison
    // fail.
    return QStringLiteral("%1 groups%2%3 | %4")
        .arg(library.groupCount)
        .arg(library.loaded ? QStringLiteral(" loaded") : QString())
        .arg(library.groupCount == library.groups.size() ? QString() : QStringLiteral(" MISCOUNTED"))
        .arg(parts.join(QLatin1String("; ")));
}

#endif // MARKSTESTUTIL_H
