#ifndef EDITORSHOTS_H
#define EDITORSHOTS_H

#include <QString>
#include <QStringList>

class CTarvek;

// Opens the scheme-style editor (edit mode) on a style file, clicks the first
// switching-apparatus row and grabs each of the four tabs into
// "<prefix><n>.png" (n = 0 to 3), then the switching-apparatus tab once more
// with the ON record of "LoadBreakSwitch" (a mask with a diameter, a contact
// with a length) into "<prefix>3_circle_line.png". Adds the path of each
// picture written to `written`; reports failures on stderr. Returns whether
// the style was read and every picture written.
bool writeEditorShots(CTarvek* library, const QString& stylePath, const QString& prefix, QStringList* written);

#endif // EDITORSHOTS_H
