#ifndef CSCHTABLEKA_FILL_P_H
#define CSCHTABLEKA_FILL_P_H

#include "cschtableka_library.h"

#include <QColor>
#include <QString>

// What the switching-apparatus table and its built-in record factories share:
// the six states, the ten style attributes, and the built-in records.
namespace TableKAFill {

using Record = Style_TableKA_struct;

// ------------------------------------------------------------------ states

enum State { Main = 0, On, Off, OnTemp, OffTemp, Undef, StateCount };

struct StateName
{
    const char* prefix; // in front of the set name in a record name
    const char* text;   // the record's state text
};

// By state index.
extern const StateName kStates[StateCount];

inline QString statePrefix(int state)
{
    return state > Main && state < StateCount ? QLatin1String(kStates[state].prefix) : QString();
}

inline QString stateText(int state)
{
    return QLatin1String(kStates[state > Main && state < StateCount ? state : Main].text);
}

// The state index of a state text: exact match, any other text is 5.
int stateIndexOf(const QString& text);

// ------------------------------------------------------------------ attributes

// The ten style attributes, in the order the record declares them.
enum Attribute { Mask, Cross, ColorCross, WidthCross, HeigthCross, ColorFrame, WidthFrame, ColorFill,
                 Diametr, Size, AttributeCount };

enum Kind { Form, Number, Colour };

// The record fields of one attribute. A form or number keeps its typed value
// in `value`; a colour in `colour` with its voltage-class flag.
struct AttributeFields
{
    const char* xmlName;
    Kind kind;
    QString Record::*text;
    QString Record::*effective;
    int Record::*mode;
    int Record::*value;
    QColor Record::*colour;
    int Record::*voltageClass;
};

// By attribute.
extern const AttributeFields kAttributes[AttributeCount];

// ------------------------------------------------------------------ building blocks

// Name, parent, state text and index of one record of a set; the type is
// left to the caller.
void setIdentity(Record* r, const QString& setName, int state);

// The typed colour of a built-in colour text. The voltage-class placeholder
// here is pure red, which the host replaces before drawing.
QColor colorOf(const QString& text, int* voltageClass);

// Every attribute inherited from the record `name`; nothing else changes.
void setDefaultParent(Record* r, const QString& name);

// Own values of one attribute: text, mode 2 and the typed value. An own
// colour with `keepFlag` leaves the voltage-class flag as it was.
void ownValue(Record* r, Attribute a, const QString& text);
void ownNumber(Record* r, Attribute a, const QString& text, int value);
void ownColor(Record* r, Attribute a, const QString& text, bool keepFlag = false);

// A state record of a set inheriting everything from `parent`, then an own
// contact when one is given; the type is not written.
void inheritingState(Record* r, const QString& setName, int state, const QString& parent,
                     const QString& cross = QString());

// State records of the rectangle-mask variants: on and off inherit from the
// main record with a fill of their own (which keeps the voltage-class flag),
// the temporary states from on and off, undef from the main record. Null
// does nothing.
void rectangleState(Record* r, const QString& setName, int state);

// ------------------------------------------------------------------ built-in records

// The fourteen sets of the built-in table, in table order; record i of the
// table is set i / 6 in state i % 6.
enum BuiltInSet { BreakerSet, CircuitBreakerSet, DisconnectorSet, GroundDisconnectorSet,
                  ShortCircuitingSwitchSet, LoadBreakSwitchSet, ProtectedSwitchSet, FakeCIMSwitchSet,
                  BreakerCompSet, DisconnectorCompSet, ProtectedSwitchCompSet, LoadBreakSwitchCompSet,
                  BreakerCompTPSet, DisconnectorCompTPSet, BuiltInSetCount };

// Fills `r` as the factory operation of that record does: a Whole record
// writes identity, type and every attribute's text, mode and typed value; an
// InheritOnly record writes its identity and the texts and modes, and leaves
// the type and the typed values as they were. Null does nothing.
void fillBuiltIn(Record* r, BuiltInSet set, State state);

} // namespace TableKAFill

#endif // CSCHTABLEKA_FILL_P_H
