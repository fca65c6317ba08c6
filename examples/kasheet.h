#ifndef KASHEET_H
#define KASHEET_H

#include <QString>

// Draws the 84 built-in switching-apparatus records (every set in every
// state), each in its catalogue element box at scale and zoom 1 and 2, at 0
// and 90 degrees, into one labelled PNG sheet. Reports a failure on stderr;
// returns whether the file was written.
bool writeKASheet(const QString& path);

#endif // KASHEET_H
