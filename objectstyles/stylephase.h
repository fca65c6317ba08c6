#ifndef STYLEPHASE_H
#define STYLEPHASE_H

#include <QColor>
#include <QString>

// One Ostrel "Phase" record as a part keeps it: phase 0 holds the static
// values, phase 1 the blinking ones.
struct StylePhase
{
    QString styleName;    // fill word of the phase (fills only)
    int templateType = 0; // fill template code derived from styleName
    QString colorString;  // colour text after conversion and translation
    QColor color;
    int width = 0;
};

#endif // STYLEPHASE_H
