/*
 * Holds the built-in switching-apparatus styles as one constant table and writes them, or parts of
 * them, into records the caller owns. An attribute of a record is spread over several members, and
 * kAttributes maps each attribute to those members so that one routine can serve them all.
 * fillBuiltIn copies a whole row by set and state, while inheritingState and rectangleState
 * compose a record from a parent's name plus a few own values. Both paths store a text, a mode
 * and, where the attribute has its own value, a typed value. Apart from the constant tables
 * nothing is shared between calls.
 */
#include "cschtableka_fill_p.h"

namespace TableKAFill {

// Indexed by State, so the rows must stay in the order of that enum. The first string is the
// prefix of a record's name, the second the word stored as its state: OffTemp in the set "Breaker"
// gives the name "OffTemp_Breaker" and the state "offTemp". Main has no prefix, so its record
// bears the bare set name, which is what the other states use as their parent's name.
const StateName kStates[StateCount] = {
    {"", "main"}, {"On_", "on"}, {"Off_", "off"}, {"OnTemp_", "onTemp"}, {"OffTemp_", "offTemp"}, {"Undef_", "undef"},
};

// Indexed by Attribute, so the order of rows must match that enum. Each row gives the attribute's
// name, its kind, and pointers to the record's members for text, effective text, mode, typed
// number, typed colour and voltage-class flag. Colour rows have no number member, and Form and
// Number rows have no colour or flag member. Writing through one of those null member pointers is
// undefined, so a writer must suit the attribute's kind. The routines in this file do not write
// the effective members.
const AttributeFields kAttributes[AttributeCount] = {
    {"mask", Form, &Record::mask, &Record::maskEffective, &Record::maskMode, &Record::maskValue, nullptr, nullptr},
    {"cross", Form, &Record::cross, &Record::crossEffective, &Record::crossMode, &Record::crossValue, nullptr, nullptr},
    {"colorCross", Colour, &Record::colorCross, &Record::colorCrossEffective, &Record::colorCrossMode, nullptr,
     &Record::colorCrossColor, &Record::colorCrossVoltageClass},
    {"widthCross", Number, &Record::widthCross, &Record::widthCrossEffective, &Record::widthCrossMode,
     &Record::widthCrossValue, nullptr, nullptr},
    {"heigthCross", Number, &Record::heigthCross, &Record::heigthCrossEffective, &Record::heigthCrossMode,
     &Record::heigthCrossValue, nullptr, nullptr},
    {"colorFrame", Colour, &Record::colorFrame, &Record::colorFrameEffective, &Record::colorFrameMode, nullptr,
     &Record::colorFrameColor, &Record::colorFrameVoltageClass},
    {"widthFrame", Number, &Record::widthFrame, &Record::widthFrameEffective, &Record::widthFrameMode,
     &Record::widthFrameValue, nullptr, nullptr},
    {"colorFill", Colour, &Record::colorFill, &Record::colorFillEffective, &Record::colorFillMode, nullptr,
     &Record::colorFillColor, &Record::colorFillVoltageClass},
    {"diametr", Number, &Record::diametr, &Record::diametrEffective, &Record::diametrMode, &Record::diametrValue,
     nullptr, nullptr},
    {"size", Number, &Record::size, &Record::sizeEffective, &Record::sizeMode, &Record::sizeValue, nullptr, nullptr},
};

// Turns a state word back into its index by comparing it with the table, case-sensitively: "off"
// gives Off, while "OFF" gives Undef.
int stateIndexOf(const QString& text)
{
    // The loop stops before Undef because its word needs no test: "undef" falls through to the
    // same result as an unknown or empty word.
    for (int i = Main; i < Undef; ++i) {
        if (text == QLatin1String(kStates[i].text))
            return i;
    }
    // Callers always get a valid state index and cannot tell an unknown word from a real "undef".
    return Undef;
}

// Writes who the record is, without touching its type or attributes. For the set "Breaker" and
// OnTemp it gives the name "OnTemp_Breaker", parentName "Breaker" and state "onTemp". The record
// must not be null.
void setIdentity(Record* r, const QString& setName, int state)
{
    r->name = statePrefix(state) + setName;
    // The main record is the root of its set. Naming the set here as well would make it its own
    // parent.
    r->parentName = state == Main ? QString() : setName;
    // Only the parent's name is known at this point, so an index from an earlier use of the record
    // must not survive; -1 cannot be a position in a list.
    r->parentIndex = -1;
    r->state = stateText(state);
    // The word and the index describe the same state and have to be changed together.
    r->stateIndex = state;
}

// Translates the colour texts used by the built-in styles into a QColor and, if asked, a
// voltage-class flag. It is not a general parser: the match is exact, so "rgb(255, 0, 0)" with
// spaces is not recognised. An unrecognised text gives an invalid QColor and flag 0.
QColor colorOf(const QString& text, int* voltageClass)
{
    int flag = 0;
    // A default QColor is invalid, which keeps an unrecognised text apart from "transparent", a
    // valid colour with alpha 0.
    QColor c;
    if (text == QLatin1String("voltage-class")) {
        // The colour alone would look the same as "rgb(255,0,0)"; only flag 1 tells that the text
        // was "voltage-class".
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
    // With a pointer the flag is written in every case, so a plain colour clears a 1 left by an
    // earlier "voltage-class". Null means the caller wants its flag kept.
    if (voltageClass)
        *voltageClass = flag;
    return c;
}

// Makes all ten attributes inherit: the text becomes the parent's name and the mode becomes 1, as
// in the inheriting rows of the table. Typed values and flags keep what they held, and parentName
// is not set here, so callers that need it use setIdentity. Since it overwrites every text and
// mode, it must run before any own value is set.
void setDefaultParent(Record* r, const QString& name)
{
    for (const AttributeFields& f : kAttributes) {
        r->*f.text = name;
        r->*f.mode = 1;
    }
}

// Gives a Form or Number attribute its own value, marked by mode 2. The text and the number are
// stored as passed, without checking one against the other, so the caller must keep them in step,
// as with "6" and 6. Colour attributes must not be passed, because their row has no number member
// to write through.
void ownNumber(Record* r, Attribute a, const QString& text, int value)
{
    const AttributeFields& f = kAttributes[a];
    r->*f.text = text;
    r->*f.mode = 2;
    r->*f.value = value;
}

// For Mask and Cross only. The typed number is the library's code for the word, so a caller passes
// just the text.
void ownValue(Record* r, Attribute a, const QString& text)
{
    // Everything other than Mask is looked up as a cross word, so a width or size given here would
    // be treated as one; those go through ownNumber.
    ownNumber(r, a, text, a == Mask ? CSchTableKA_Library::getMaskValue(text) : CSchTableKA_Library::getCrossValue(text));
}

// Gives a colour attribute its own colour in mode 2. With keepFlag true the voltage-class flag
// stays as the record had it; with false it follows the text, becoming 1 for "voltage-class" and 0
// otherwise. Form and Number attributes must not be passed, as their rows have no colour member.
void ownColor(Record* r, Attribute a, const QString& text, bool keepFlag)
{
    const AttributeFields& f = kAttributes[a];
    r->*f.text = text;
    r->*f.mode = 2;
    r->*f.colour = colorOf(text, keepFlag ? nullptr : &(r->*f.voltageClass));
}

// Builds a state record that takes everything from `parent`, except the cross if one is given.
// `setName` decides the record's name and parentName, while `parent` is what the attributes refer
// to; the two may differ, as rectangleState shows for the temporary states. The record's type is
// not set, and it must not be null.
void inheritingState(Record* r, const QString& setName, int state, const QString& parent, const QString& cross)
{
    setIdentity(r, setName, state);
    setDefaultParent(r, parent);
    // Comes last because setDefaultParent has just pointed the cross at the parent as well. An
    // empty cross means it stays inherited.
    if (!cross.isEmpty())
        ownValue(r, Cross, cross);
}

// Builds a non-main record of a rectangle style, in which states differ by fill colour alone. Main
// must not be passed: the record would bear the name of its own parent and inherit from itself.
// Null does nothing.
void rectangleState(Record* r, const QString& setName, int state)
{
    if (!r)
        return;
    // On, Off and Undef inherit straight from the main record of the set.
    QString parent = setName;
    // The temporary states inherit from their steady counterpart, so they pick up its fill: for
    // "Disconnector", OnTemp refers to "On_Disconnector" and OffTemp to "Off_Disconnector".
    // parentName still names the set, since setIdentity derives it from `setName`.
    if (state == OnTemp)
        parent = statePrefix(On) + setName;
    else if (state == OffTemp)
        parent = statePrefix(Off) + setName;
    inheritingState(r, setName, state, parent);
    // On and Off replace the inherited fill with red and green, which has to happen after
    // inheritingState. Every other state keeps the parent's name as its fill text. The
    // voltage-class flag of the fill is left as the record had it.
    if (state == On)
        ownColor(r, ColorFill, QStringLiteral("rgb(255,0,0)"), true);
    else if (state == Off)
        ownColor(r, ColorFill, QStringLiteral("rgb(0,255,0)"), true);
}

namespace {

// Tells how much of a row reaches the record. Whole writes everything; InheritOnly writes names,
// state, texts and modes but leaves the type and the typed values alone. Three rows use
// InheritOnly: the OnTemp, OffTemp and Undef records of "ProtectedSwitch_Comp".
enum Writes { Whole, InheritOnly };

// A form or number attribute: text, mode, typed value.
struct NumberCell
{
    // Holds the value's own text in mode 2 and the parent record's name in mode 1.
    const char* text;
    int mode;
    // Given separately because the text cannot always supply it: an inheriting cell has a record's
    // name there, and some heigthCross cells have an empty text beside the number 1.
    int value;
};

// A colour attribute: text, mode, and the colour text its typed colour and
// voltage-class flag are taken from.
struct ColourCell
{
    const char* text;
    int mode;
    // Differs from the text when the cell inherits. In "On_Disconnector_Comp_TP" the colorFrame
    // text is "Disconnector_Comp_TP", which colorOf would not recognise, while "voltage-class"
    // here yields the colour and flag 1. It is nullptr in InheritOnly rows, where it is not read.
    const char* typed;
};

// One row of the table. Rows are initialised by position, so moving or inserting a member here
// shifts the columns of all 84 rows. It holds only literals, numbers and enum values, so the table
// is constant data and usable before any constructor has run.
struct BuiltInRecord
{
    // Written out in full although it follows from set and state; it must equal the state's prefix
    // plus the set name, or references from other records will miss it.
    const char* name;
    const char* parentName;
    // Repeats the row's place within its block of six. fillBuiltIn finds the row by position but
    // stores this value, so the two have to agree.
    State state;
    Writes writes;
    // Shared by related sets: "Breaker", "Breaker_Comp" and "Breaker_Comp_TP" all have 1, and the
    // three disconnector sets have 3. The 0 in InheritOnly rows is not written to the record.
    int type;
    // For mask and cross the number is the code of the word, such as 1 for "square", 8 for
    // "disconnect_lines" or 2 for the cross "longitudinal". ownValue asks the library for such
    // codes instead, so a code changed there has to be changed in the rows too.
    NumberCell mask;
    NumberCell cross;
    ColourCell colorCross;
    NumberCell widthCross;
    NumberCell heigthCross;
    ColourCell colorFrame;
    NumberCell widthFrame;
    ColourCell colorFill;
    NumberCell diametr;
    NumberCell size;
};

// The 84 built-in records, six a set in the order main, on, off, onTemp,
// offTemp, undef. Columns: name, parentName, state, what is written, type,
// then mask, cross, colorCross, widthCross, heigthCross, colorFrame,
// widthFrame, colorFill, diametr, size as {text, mode, typed value}.
const BuiltInRecord kBuiltInRecords[BuiltInSetCount * StateCount] = {
    // "Breaker"
    {"Breaker", "", Main, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_Breaker", "Breaker", On, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_Breaker", "Breaker", Off, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_Breaker", "Breaker", OnTemp, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_Breaker", "Breaker", OffTemp, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_Breaker", "Breaker", Undef, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    // "CircuitBreaker"
    {"CircuitBreaker", "", Main, Whole, 2,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_CircuitBreaker", "CircuitBreaker", On, Whole, 2,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_CircuitBreaker", "CircuitBreaker", Off, Whole, 2,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_CircuitBreaker", "CircuitBreaker", OnTemp, Whole, 2,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_CircuitBreaker", "CircuitBreaker", OffTemp, Whole, 2,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_CircuitBreaker", "CircuitBreaker", Undef, Whole, 2,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    // "Disconnector"
    {"Disconnector", "", Main, Whole, 3,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 0, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_Disconnector", "Disconnector", On, Whole, 3,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_Disconnector", "Disconnector", Off, Whole, 3,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_Disconnector", "Disconnector", OnTemp, Whole, 3,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_Disconnector", "Disconnector", OffTemp, Whole, 3,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_Disconnector", "Disconnector", Undef, Whole, 3,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 0, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    // "GroundDisconnector"
    {"GroundDisconnector", "", Main, Whole, 5,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_GroundDisconnector", "GroundDisconnector", On, Whole, 5,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_GroundDisconnector", "GroundDisconnector", Off, Whole, 5,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_GroundDisconnector", "GroundDisconnector", OnTemp, Whole, 5,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_GroundDisconnector", "GroundDisconnector", OffTemp, Whole, 5,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_GroundDisconnector", "GroundDisconnector", Undef, Whole, 5,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    // "ShortCircuitingSwitch"
    {"ShortCircuitingSwitch", "", Main, Whole, 8,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_ShortCircuitingSwitch", "ShortCircuitingSwitch", On, Whole, 8,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_ShortCircuitingSwitch", "ShortCircuitingSwitch", Off, Whole, 8,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_ShortCircuitingSwitch", "ShortCircuitingSwitch", OnTemp, Whole, 8,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_ShortCircuitingSwitch", "ShortCircuitingSwitch", OffTemp, Whole, 8,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_ShortCircuitingSwitch", "ShortCircuitingSwitch", Undef, Whole, 8,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    // "LoadBreakSwitch"
    {"LoadBreakSwitch", "", Main, Whole, 6,
     {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_LoadBreakSwitch", "LoadBreakSwitch", On, Whole, 6,
     {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_LoadBreakSwitch", "LoadBreakSwitch", Off, Whole, 6,
     {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_LoadBreakSwitch", "LoadBreakSwitch", OnTemp, Whole, 6,
     {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_LoadBreakSwitch", "LoadBreakSwitch", OffTemp, Whole, 6,
     {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_LoadBreakSwitch", "LoadBreakSwitch", Undef, Whole, 6,
     {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    // "ProtectedSwitch"
    {"ProtectedSwitch", "", Main, Whole, 7,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_ProtectedSwitch", "ProtectedSwitch", On, Whole, 7,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_ProtectedSwitch", "ProtectedSwitch", Off, Whole, 7,
     {"disconnect_lines", 2, 8}, {"diag_30", 2, 3}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_ProtectedSwitch", "ProtectedSwitch", OnTemp, Whole, 7,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_ProtectedSwitch", "ProtectedSwitch", OffTemp, Whole, 7,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_ProtectedSwitch", "ProtectedSwitch", Undef, Whole, 7,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    // "FakeCIMSwitch"
    {"FakeCIMSwitch", "", Main, Whole, 4,
     {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_FakeCIMSwitch", "FakeCIMSwitch", On, Whole, 4,
     {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_FakeCIMSwitch", "FakeCIMSwitch", Off, Whole, 4,
     {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_FakeCIMSwitch", "FakeCIMSwitch", OnTemp, Whole, 4,
     {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_FakeCIMSwitch", "FakeCIMSwitch", OffTemp, Whole, 4,
     {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_FakeCIMSwitch", "FakeCIMSwitch", Undef, Whole, 4,
     {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    // "Breaker_Comp"
    {"Breaker_Comp", "", Main, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_Breaker_Comp", "Breaker_Comp", On, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_Breaker_Comp", "Breaker_Comp", Off, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_Breaker_Comp", "Breaker_Comp", OnTemp, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_Breaker_Comp", "Breaker_Comp", OffTemp, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_Breaker_Comp", "Breaker_Comp", Undef, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    // "Disconnector_Comp"
    {"Disconnector_Comp", "", Main, Whole, 3,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 0, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_Disconnector_Comp", "Disconnector_Comp", On, Whole, 3,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_Disconnector_Comp", "Disconnector_Comp", Off, Whole, 3,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_Disconnector_Comp", "Disconnector_Comp", OnTemp, Whole, 3,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_Disconnector_Comp", "Disconnector_Comp", OffTemp, Whole, 3,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_Disconnector_Comp", "Disconnector_Comp", Undef, Whole, 3,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 0, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    // "ProtectedSwitch_Comp"
    {"ProtectedSwitch_Comp", "", Main, Whole, 7,
     {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_ProtectedSwitch_Comp", "ProtectedSwitch_Comp", On, Whole, 7,
     {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_ProtectedSwitch_Comp", "ProtectedSwitch_Comp", Off, Whole, 7,
     {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 6},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_ProtectedSwitch_Comp", "ProtectedSwitch_Comp", OnTemp, InheritOnly, 0,
     {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, nullptr}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, 0},
     {"On_ProtectedSwitch_Comp", 1, nullptr}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, nullptr}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, 0}},
    {"OffTemp_ProtectedSwitch_Comp", "ProtectedSwitch_Comp", OffTemp, InheritOnly, 0,
     {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, nullptr}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, 0},
     {"Off_ProtectedSwitch_Comp", 1, nullptr}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, nullptr}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, 0}},
    {"Undef_ProtectedSwitch_Comp", "ProtectedSwitch_Comp", Undef, InheritOnly, 0,
     {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, nullptr}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, 0},
     {"ProtectedSwitch_Comp", 1, nullptr}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, nullptr}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, 0}},
    // "LoadBreakSwitch_Comp"
    {"LoadBreakSwitch_Comp", "", Main, Whole, 6,
     {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_LoadBreakSwitch_Comp", "LoadBreakSwitch_Comp", On, Whole, 6,
     {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_LoadBreakSwitch_Comp", "LoadBreakSwitch_Comp", Off, Whole, 6,
     {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_LoadBreakSwitch_Comp", "LoadBreakSwitch_Comp", OnTemp, Whole, 6,
     {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_LoadBreakSwitch_Comp", "LoadBreakSwitch_Comp", OffTemp, Whole, 6,
     {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"6", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_LoadBreakSwitch_Comp", "LoadBreakSwitch_Comp", Undef, Whole, 6,
     {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 3, 1},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    // "Breaker_Comp_TP"
    {"Breaker_Comp_TP", "", Main, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_Breaker_Comp_TP", "Breaker_Comp_TP", On, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Off_Breaker_Comp_TP", "Breaker_Comp_TP", Off, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OnTemp_Breaker_Comp_TP", "Breaker_Comp_TP", OnTemp, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"OffTemp_Breaker_Comp_TP", "Breaker_Comp_TP", OffTemp, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    {"Undef_Breaker_Comp_TP", "Breaker_Comp_TP", Undef, Whole, 1,
     {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"4", 2, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "rgb(255,255,0)"}, {"2", 0, 2}, {"6", 2, 6}},
    // "Disconnector_Comp_TP"
    {"Disconnector_Comp_TP", "", Main, Whole, 3,
     {"rectangle", 2, 2}, {"none", 2, 0}, {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"", 0, 4},
     {"voltage-class", 2, "voltage-class"}, {"1", 2, 1}, {"transparent", 2, "transparent"}, {"2", 0, 2}, {"6", 2, 6}},
    {"On_Disconnector_Comp_TP", "Disconnector_Comp_TP", On, Whole, 3,
     {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 0}, {"Disconnector_Comp_TP", 1, "voltage-class"}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, 4},
     {"Disconnector_Comp_TP", 1, "voltage-class"}, {"Disconnector_Comp_TP", 1, 1}, {"rgb(255,0,0)", 2, "rgb(255,0,0)"}, {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 6}},
    {"Off_Disconnector_Comp_TP", "Disconnector_Comp_TP", Off, Whole, 3,
     {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 0}, {"Disconnector_Comp_TP", 1, "voltage-class"}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, 4},
     {"Disconnector_Comp_TP", 1, "voltage-class"}, {"Disconnector_Comp_TP", 1, 1}, {"rgb(0,255,0)", 2, "rgb(0,255,0)"}, {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 6}},
    {"OnTemp_Disconnector_Comp_TP", "Disconnector_Comp_TP", OnTemp, Whole, 3,
     {"On_Disconnector_Comp_TP", 1, 2}, {"On_Disconnector_Comp_TP", 1, 0}, {"On_Disconnector_Comp_TP", 1, "voltage-class"}, {"On_Disconnector_Comp_TP", 1, 1}, {"On_Disconnector_Comp_TP", 1, 4},
     {"On_Disconnector_Comp_TP", 1, "voltage-class"}, {"On_Disconnector_Comp_TP", 1, 1}, {"On_Disconnector_Comp_TP", 1, "transparent"}, {"On_Disconnector_Comp_TP", 1, 2}, {"On_Disconnector_Comp_TP", 1, 6}},
    {"OffTemp_Disconnector_Comp_TP", "Disconnector_Comp_TP", OffTemp, Whole, 3,
     {"Off_Disconnector_Comp_TP", 1, 2}, {"Off_Disconnector_Comp_TP", 1, 0}, {"Off_Disconnector_Comp_TP", 1, "voltage-class"}, {"Off_Disconnector_Comp_TP", 1, 1}, {"Off_Disconnector_Comp_TP", 1, 4},
     {"Off_Disconnector_Comp_TP", 1, "voltage-class"}, {"Off_Disconnector_Comp_TP", 1, 1}, {"Off_Disconnector_Comp_TP", 1, "transparent"}, {"Off_Disconnector_Comp_TP", 1, 2}, {"Off_Disconnector_Comp_TP", 1, 6}},
    {"Undef_Disconnector_Comp_TP", "Disconnector_Comp_TP", Undef, Whole, 3,
     {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 0}, {"Disconnector_Comp_TP", 1, "voltage-class"}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, 4},
     {"Disconnector_Comp_TP", 1, "voltage-class"}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, "transparent"}, {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 6}}
};

// Copies a form or number cell. The overload is chosen by the cell's type, so a NumberCell must be
// paired with an attribute that has a number member. Text and mode are always written; the number
// only if `values` is true.
void apply(Record* r, Attribute a, const NumberCell& cell, bool values)
{
    const AttributeFields& f = kAttributes[a];
    r->*f.text = QLatin1String(cell.text);
    r->*f.mode = cell.mode;
    // For an InheritOnly row the number is just a 0 that fills the column, and writing it would
    // wipe what the record holds.
    if (values)
        r->*f.value = cell.value;
}

// Copies a colour cell. The text is stored as it stands, but colour and flag come from the cell's
// separate typed text, so an inheriting attribute can still carry a usable colour of its own.
void apply(Record* r, Attribute a, const ColourCell& cell, bool values)
{
    const AttributeFields& f = kAttributes[a];
    r->*f.text = QLatin1String(cell.text);
    r->*f.mode = cell.mode;
    // The flag is passed along, so unlike ownColor with keepFlag this brings it up to date each
    // time: 1 for "voltage-class", 0 for "transparent" or an rgb text.
    if (values)
        r->*f.colour = colorOf(QLatin1String(cell.typed), &(r->*f.voltageClass));
}

} // namespace

// Copies the built-in row for one set and state into the caller's record; null does nothing. Rows
// marked InheritOnly leave the type and the typed values as they were, so a reused record keeps
// its old ones. The strings become the record's own QString data, and the table is never changed.
void fillBuiltIn(Record* r, BuiltInSet set, State state)
{
    if (!r)
        return;
    // Sets lie in blocks of six: with set 1 and Off, which is 2, the index is 1 * 6 + 2 = 8, the
    // row "Off_CircuitBreaker". This holds only while the blocks follow the order of BuiltInSet
    // and the rows that of State. There is no range check, so the two count constants must not be
    // passed.
    const BuiltInRecord& b = kBuiltInRecords[set * StateCount + state];
    r->name = QLatin1String(b.name);
    r->parentName = QLatin1String(b.parentName);
    // The table knows parents by name only, so any earlier index is dropped.
    r->parentIndex = -1;
    r->state = stateText(b.state);
    r->stateIndex = b.state;
    const bool values = b.writes == Whole;
    // An InheritOnly row has no type to offer, so the record's present one stays.
    if (values)
        r->type = b.type;
    // Each attribute is paired with its cell by hand. A number cell put with the wrong number
    // attribute would still compile, so a new column needs its own line here as well as a row in
    // kAttributes. The calls write separate members, and their order does not matter.
    apply(r, Mask, b.mask, values);
    apply(r, Cross, b.cross, values);
    apply(r, ColorCross, b.colorCross, values);
    apply(r, WidthCross, b.widthCross, values);
    apply(r, HeigthCross, b.heigthCross, values);
    apply(r, ColorFrame, b.colorFrame, values);
    apply(r, WidthFrame, b.widthFrame, values);
    apply(r, ColorFill, b.colorFill, values);
    apply(r, Diametr, b.diametr, values);
    apply(r, Size, b.size, values);
}

} // namespace TableKAFill
