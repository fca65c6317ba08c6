#ifndef CSCHTABLEKA_FILL_P_H
#define CSCHTABLEKA_FILL_P_H

#include "cschtableka_library.h"

#include <QColor>
#include <QString>

// Building blocks shared by the built-in record factories.
namespace TableKAFill {

enum State { Main = 0, On, Off, OnTemp, OffTemp, Undef };

inline QString statePrefix(int state)
{
    switch (state) {
    case On: return QStringLiteral("On_");
    case Off: return QStringLiteral("Off_");
    case OnTemp: return QStringLiteral("OnTemp_");
    case OffTemp: return QStringLiteral("OffTemp_");
    case Undef: return QStringLiteral("Undef_");
    default: return QString();
    }
}

inline QString stateText(int state)
{
    switch (state) {
    case On: return QStringLiteral("on");
    case Off: return QStringLiteral("off");
    case OnTemp: return QStringLiteral("onTemp");
    case OffTemp: return QStringLiteral("offTemp");
    case Undef: return QStringLiteral("undef");
    default: return QStringLiteral("main");
    }
}

// Name, parent, state text and index of one record of a set; the type is
// left to the caller.
inline void setIdentity(Style_TableKA_struct* r, const QString& setName, int state)
{
    r->name = statePrefix(state) + setName;
    r->parentName = state == Main ? QString() : setName;
    r->parentIndex = -1;
    r->state = stateText(state);
    r->stateIndex = state;
}

// The typed colour of a built-in colour text. The voltage-class placeholder
// here is pure red, which the host replaces before drawing.
inline QColor colorOf(const QString& text, int* voltageClass)
{
    int flag = 0;
    QColor c;
    if (text == QLatin1String("voltage-class")) {
        c = QColor(255, 0, 0);
        flag = 1;
    } else if (text == QLatin1String("transparent")) {
        c = QColor(0, 0, 0, 0);
    } else if (text == QLatin1String("rgb(255,0,0)") || text == QLatin1String("red")) {
        c = QColor(255, 0, 0);
    } else if (text == QLatin1String("rgb(0,255,0)")) {
        c = QColor(0, 255, 0);
    } else if (text == QLatin1String("rgb(255,255,0)")) {
        c = QColor(255, 255, 0);
    }
    if (voltageClass)
        *voltageClass = flag;
    return c;
}

// An own colour; `flag` null leaves the voltage-class flag as it was.
inline void ownColor(QString& text, int& mode, QColor& color, int* flag, const QString& value)
{
    text = value;
    mode = 2;
    color = colorOf(value, flag);
}

inline void ownNumber(QString& text, int& mode, int& value, const QString& t, int v, int m = 2)
{
    text = t;
    mode = m;
    value = v;
}

inline void ownMask(Style_TableKA_struct* r, const QString& text)
{
    r->mask = text;
    r->maskMode = 2;
    r->maskValue = CSchTableKA_Library::getMaskValue(text);
}

inline void ownCross(Style_TableKA_struct* r, const QString& text)
{
    r->cross = text;
    r->crossMode = 2;
    r->crossValue = CSchTableKA_Library::getCrossValue(text);
}

// Every attribute inherited from the record `name`; nothing else changes.
inline void setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    QString* texts[] = {&r->mask, &r->cross, &r->colorCross, &r->widthCross, &r->heigthCross,
                        &r->colorFrame, &r->widthFrame, &r->colorFill, &r->diametr, &r->size};
    int* modes[] = {&r->maskMode, &r->crossMode, &r->colorCrossMode, &r->widthCrossMode,
                    &r->heigthCrossMode, &r->colorFrameMode, &r->widthFrameMode,
                    &r->colorFillMode, &r->diametrMode, &r->sizeMode};
    for (int i = 0; i < 10; ++i) {
        *texts[i] = name;
        *modes[i] = 1;
    }
}

// The whole main record of a set: what every main record shares plus the
// set's own mask, contact length and fill.
inline void setMain(Style_TableKA_struct* r, const QString& setName, int type, const QString& mask,
                    const QString& heigthText, int heigthMode, int heigthValue, const QString& fill)
{
    setIdentity(r, setName, Main);
    r->type = type;
    ownMask(r, mask);
    ownCross(r, QStringLiteral("none"));
    ownColor(r->colorCross, r->colorCrossMode, r->colorCrossColor, &r->colorCrossVoltageClass,
             QStringLiteral("voltage-class"));
    ownNumber(r->widthCross, r->widthCrossMode, r->widthCrossValue, QStringLiteral("1"), 1);
    ownNumber(r->heigthCross, r->heigthCrossMode, r->heigthCrossValue, heigthText, heigthValue,
              heigthMode);
    ownColor(r->colorFrame, r->colorFrameMode, r->colorFrameColor, &r->colorFrameVoltageClass,
             QStringLiteral("voltage-class"));
    ownNumber(r->widthFrame, r->widthFrameMode, r->widthFrameValue, QStringLiteral("1"), 1);
    ownColor(r->colorFill, r->colorFillMode, r->colorFillColor, &r->colorFillVoltageClass, fill);
    ownNumber(r->diametr, r->diametrMode, r->diametrValue, QStringLiteral("2"), 2, 0);
    ownNumber(r->size, r->sizeMode, r->sizeValue, QStringLiteral("6"), 6);
}

// A state with its own fill (breaker sets and the load-break switch).
inline void ownFill(Style_TableKA_struct* r, const QString& fill)
{
    ownColor(r->colorFill, r->colorFillMode, r->colorFillColor, &r->colorFillVoltageClass, fill);
}

// A state of a switch set that draws its own contact: the contact length
// follows the record's current size, `shorten` pixels less.
inline void ownContact(Style_TableKA_struct* r, const QString& cross, int shorten)
{
    ownCross(r, cross);
    ownNumber(r->heigthCross, r->heigthCrossMode, r->heigthCrossValue, r->size,
              r->sizeValue - shorten);
}

// Contacts of the plain switch sets, by state; the empty text for main and undef.
inline QString switchContact(int state)
{
    switch (state) {
    case On:
    case OnTemp: return QStringLiteral("longitudinal");
    case Off:
    case OffTemp: return QStringLiteral("cross");
    default: return QString();
    }
}

// A state record of a set inheriting everything from `parent`, then an own
// contact when one is given; the type is not written.
inline void inheritingState(Style_TableKA_struct* r, const QString& setName, int state,
                            const QString& parent, const QString& cross = QString())
{
    setIdentity(r, setName, state);
    setDefaultParent(r, parent);
    if (!cross.isEmpty())
        ownCross(r, cross);
}

// A state record of a base set, on top of the set's main record: its identity
// and, where the state sets one, its own contact.
inline void switchState(Style_TableKA_struct* r, const QString& setName, int state, int shorten = 0)
{
    setIdentity(r, setName, state);
    const QString cross = switchContact(state);
    if (!cross.isEmpty())
        ownContact(r, cross, shorten);
}

// Main record of the switch sets drawn with disconnect lines and no fill.
inline void switchMain(Style_TableKA_struct* r, const QString& setName, int type, int heigthMode)
{
    setMain(r, setName, type, QStringLiteral("disconnect_lines"), QString(), heigthMode, 1,
            QStringLiteral("transparent"));
}

// One record of such a set, by state.
inline void switchRecord(Style_TableKA_struct* r, const QString& setName, int type, int heigthMode,
                         int state)
{
    if (!r)
        return;
    switchMain(r, setName, type, heigthMode);
    if (state != Main)
        switchState(r, setName, state);
}

// State records of the rectangle-mask sets: on and off inherit from the main
// record with a fill of their own, the temporary states from on and off.
// These fills carry no voltage-class flag of their own.
inline void rectangleState(Style_TableKA_struct* r, const QString& setName, int state)
{
    QString parent = setName;
    if (state == OnTemp)
        parent = statePrefix(On) + setName;
    else if (state == OffTemp)
        parent = statePrefix(Off) + setName;
    inheritingState(r, setName, state, parent);
    if (state == On)
        ownColor(r->colorFill, r->colorFillMode, r->colorFillColor, nullptr, QStringLiteral("rgb(255,0,0)"));
    else if (state == Off)
        ownColor(r->colorFill, r->colorFillMode, r->colorFillColor, nullptr, QStringLiteral("rgb(0,255,0)"));
}

} // namespace TableKAFill

#endif // CSCHTABLEKA_FILL_P_H
