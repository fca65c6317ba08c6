#ifndef OBJSTYLESHEET_H
#define OBJSTYLESHEET_H

#include <QString>

// Draws every style of an object-style library (the two system styles in
// front, as a host loads it), one labelled row per style: its fill, outline
// and figure in a rectangle and its line, in both phases of its blinking.
// Reports failures on stderr; returns whether the library loaded and the file
// was written.
bool writeObjectStyleSheet(const QString& libraryPath, const QString& path);

#endif // OBJSTYLESHEET_H
