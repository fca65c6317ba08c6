/*
 * Checks the built-in switch styles twice over: as records in the table that CSchTableKA_Library
 * fills, and as the result of running single factory operations on a fresh record. The data
 * function lists expected records, and one test slot fetches the actual record by table index or
 * by operation name and compares it attribute by attribute. The other slots cover the blank
 * record, the table's counts and starting state, what survives when a record switches to
 * inheriting, and null input. Comparison helpers leave only themselves on a mismatch, so callers
 * ask Qt Test whether the test has failed before they go on.
 */
#include "cschtableka_breaker.h"
#include "cschtableka_circuitbreaker.h"
#include "cschtableka_disconnector.h"
#include "cschtableka_fakecimswitch.h"
#include "cschtableka_grounddisconnector.h"
#include "cschtableka_library.h"
#include "cschtableka_loadbreakswitch.h"
#include "cschtableka_protectedswitch.h"
#include "cschtableka_shortcircuitingswitch.h"

#include "tableka_testutil.h"

#include <QtTest>

#include <memory>

namespace {

using Setter = void (*)(Style_TableKA_struct*);

// Maps the qualified name of a factory operation to its function pointer, so that a data row can
// name an operation as plain text and the null test can run through the whole set. It holds 114
// entries: the 84 operations named after the table's groups and 30 cross-line, circle-line and
// rectangle ones that are tested only on their own.
const QHash<QString, Setter>& factoryOperations()
{
    // Built on the first call and kept for the life of the program, which is why a reference to it
    // can be returned. A key must be spelled exactly like the source text in the data rows. A key
    // listed twice would keep a single entry, so a copied line with an unchanged key would drop an
    // operation from the null test without any error.
    static const QHash<QString, Setter> ops = {
        {"CSchTableKA_Breaker::setDefaultMain", &CSchTableKA_Breaker::setDefaultMain},
        {"CSchTableKA_Breaker::setDefaultOn", &CSchTableKA_Breaker::setDefaultOn},
        {"CSchTableKA_Breaker::setDefaultOff", &CSchTableKA_Breaker::setDefaultOff},
        {"CSchTableKA_Breaker::setDefaultOnTemp", &CSchTableKA_Breaker::setDefaultOnTemp},
        {"CSchTableKA_Breaker::setDefaultOffTemp", &CSchTableKA_Breaker::setDefaultOffTemp},
        {"CSchTableKA_Breaker::setDefaultUndef", &CSchTableKA_Breaker::setDefaultUndef},
        {"CSchTableKA_Breaker::setBreakerComp_Square_Main", &CSchTableKA_Breaker::setBreakerComp_Square_Main},
        {"CSchTableKA_Breaker::setBreakerComp_Square_On", &CSchTableKA_Breaker::setBreakerComp_Square_On},
        {"CSchTableKA_Breaker::setBreakerComp_Square_Off", &CSchTableKA_Breaker::setBreakerComp_Square_Off},
        {"CSchTableKA_Breaker::setBreakerComp_Square_OnTemp", &CSchTableKA_Breaker::setBreakerComp_Square_OnTemp},
        {"CSchTableKA_Breaker::setBreakerComp_Square_OffTemp", &CSchTableKA_Breaker::setBreakerComp_Square_OffTemp},
        {"CSchTableKA_Breaker::setBreakerComp_Square_Undef", &CSchTableKA_Breaker::setBreakerComp_Square_Undef},
        {"CSchTableKA_Breaker::setBreakerCompTP_Square_Main", &CSchTableKA_Breaker::setBreakerCompTP_Square_Main},
        {"CSchTableKA_Breaker::setBreakerCompTP_Square_On", &CSchTableKA_Breaker::setBreakerCompTP_Square_On},
        {"CSchTableKA_Breaker::setBreakerCompTP_Square_Off", &CSchTableKA_Breaker::setBreakerCompTP_Square_Off},
        {"CSchTableKA_Breaker::setBreakerCompTP_Square_OnTemp", &CSchTableKA_Breaker::setBreakerCompTP_Square_OnTemp},
        {"CSchTableKA_Breaker::setBreakerCompTP_Square_OffTemp", &CSchTableKA_Breaker::setBreakerCompTP_Square_OffTemp},
        {"CSchTableKA_Breaker::setBreakerCompTP_Square_Undef", &CSchTableKA_Breaker::setBreakerCompTP_Square_Undef},
        {"CSchTableKA_Breaker::setCrossLineMain", &CSchTableKA_Breaker::setCrossLineMain},
        {"CSchTableKA_Breaker::setCrossLineOn", &CSchTableKA_Breaker::setCrossLineOn},
        {"CSchTableKA_Breaker::setCrossLineOff", &CSchTableKA_Breaker::setCrossLineOff},
        {"CSchTableKA_Breaker::setCrossLineOnTemp", &CSchTableKA_Breaker::setCrossLineOnTemp},
        {"CSchTableKA_Breaker::setCrossLineOffTemp", &CSchTableKA_Breaker::setCrossLineOffTemp},
        {"CSchTableKA_Breaker::setCrossLineUndef", &CSchTableKA_Breaker::setCrossLineUndef},
        {"CSchTableKA_CircuitBreaker::setDefaultMain", &CSchTableKA_CircuitBreaker::setDefaultMain},
        {"CSchTableKA_CircuitBreaker::setDefaultOn", &CSchTableKA_CircuitBreaker::setDefaultOn},
        {"CSchTableKA_CircuitBreaker::setDefaultOff", &CSchTableKA_CircuitBreaker::setDefaultOff},
        {"CSchTableKA_CircuitBreaker::setDefaultOnTemp", &CSchTableKA_CircuitBreaker::setDefaultOnTemp},
        {"CSchTableKA_CircuitBreaker::setDefaultOffTemp", &CSchTableKA_CircuitBreaker::setDefaultOffTemp},
        {"CSchTableKA_CircuitBreaker::setDefaultUndef", &CSchTableKA_CircuitBreaker::setDefaultUndef},
        {"CSchTableKA_Disconnector::setDefaultMain", &CSchTableKA_Disconnector::setDefaultMain},
        {"CSchTableKA_Disconnector::setDefaultOn", &CSchTableKA_Disconnector::setDefaultOn},
        {"CSchTableKA_Disconnector::setDefaultOff", &CSchTableKA_Disconnector::setDefaultOff},
        {"CSchTableKA_Disconnector::setDefaultOnTemp", &CSchTableKA_Disconnector::setDefaultOnTemp},
        {"CSchTableKA_Disconnector::setDefaultOffTemp", &CSchTableKA_Disconnector::setDefaultOffTemp},
        {"CSchTableKA_Disconnector::setDefaultUndef", &CSchTableKA_Disconnector::setDefaultUndef},
        {"CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Main", &CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Main},
        {"CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_On", &CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_On},
        {"CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Off", &CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Off},
        {"CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OnTemp", &CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OnTemp},
        {"CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OffTemp", &CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OffTemp},
        {"CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Undef", &CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Undef},
        {"CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Main", &CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Main},
        {"CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_On", &CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_On},
        {"CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Off", &CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Off},
        {"CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OnTemp", &CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OnTemp},
        {"CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OffTemp", &CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OffTemp},
        {"CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Undef", &CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Undef},
        {"CSchTableKA_Disconnector::setCircleLineMain", &CSchTableKA_Disconnector::setCircleLineMain},
        {"CSchTableKA_Disconnector::setCircleLineOn", &CSchTableKA_Disconnector::setCircleLineOn},
        {"CSchTableKA_Disconnector::setCircleLineOff", &CSchTableKA_Disconnector::setCircleLineOff},
        {"CSchTableKA_Disconnector::setCircleLineOnTemp", &CSchTableKA_Disconnector::setCircleLineOnTemp},
        {"CSchTableKA_Disconnector::setCircleLineOffTemp", &CSchTableKA_Disconnector::setCircleLineOffTemp},
        {"CSchTableKA_Disconnector::setCircleLineUndef", &CSchTableKA_Disconnector::setCircleLineUndef},
        {"CSchTableKA_Disconnector::setRectangleMain", &CSchTableKA_Disconnector::setRectangleMain},
        {"CSchTableKA_Disconnector::setRectangleOn", &CSchTableKA_Disconnector::setRectangleOn},
        {"CSchTableKA_Disconnector::setRectangleOff", &CSchTableKA_Disconnector::setRectangleOff},
        {"CSchTableKA_Disconnector::setRectangleOnTemp", &CSchTableKA_Disconnector::setRectangleOnTemp},
        {"CSchTableKA_Disconnector::setRectangleOffTemp", &CSchTableKA_Disconnector::setRectangleOffTemp},
        {"CSchTableKA_Disconnector::setRectangleUndef", &CSchTableKA_Disconnector::setRectangleUndef},
        {"CSchTableKA_GroundDisconnector::setDefaultMain", &CSchTableKA_GroundDisconnector::setDefaultMain},
        {"CSchTableKA_GroundDisconnector::setDefaultOn", &CSchTableKA_GroundDisconnector::setDefaultOn},
        {"CSchTableKA_GroundDisconnector::setDefaultOff", &CSchTableKA_GroundDisconnector::setDefaultOff},
        {"CSchTableKA_GroundDisconnector::setDefaultOnTemp", &CSchTableKA_GroundDisconnector::setDefaultOnTemp},
        {"CSchTableKA_GroundDisconnector::setDefaultOffTemp", &CSchTableKA_GroundDisconnector::setDefaultOffTemp},
        {"CSchTableKA_GroundDisconnector::setDefaultUndef", &CSchTableKA_GroundDisconnector::setDefaultUndef},
        {"CSchTableKA_ShortCircuitingSwitch::setDefaultMain", &CSchTableKA_ShortCircuitingSwitch::setDefaultMain},
        {"CSchTableKA_ShortCircuitingSwitch::setDefaultOn", &CSchTableKA_ShortCircuitingSwitch::setDefaultOn},
        {"CSchTableKA_ShortCircuitingSwitch::setDefaultOff", &CSchTableKA_ShortCircuitingSwitch::setDefaultOff},
        {"CSchTableKA_ShortCircuitingSwitch::setDefaultOnTemp", &CSchTableKA_ShortCircuitingSwitch::setDefaultOnTemp},
        {"CSchTableKA_ShortCircuitingSwitch::setDefaultOffTemp", &CSchTableKA_ShortCircuitingSwitch::setDefaultOffTemp},
        {"CSchTableKA_ShortCircuitingSwitch::setDefaultUndef", &CSchTableKA_ShortCircuitingSwitch::setDefaultUndef},
        {"CSchTableKA_LoadBreakSwitch::setDefaultMain", &CSchTableKA_LoadBreakSwitch::setDefaultMain},
        {"CSchTableKA_LoadBreakSwitch::setDefaultOn", &CSchTableKA_LoadBreakSwitch::setDefaultOn},
        {"CSchTableKA_LoadBreakSwitch::setDefaultOff", &CSchTableKA_LoadBreakSwitch::setDefaultOff},
        {"CSchTableKA_LoadBreakSwitch::setDefaultOnTemp", &CSchTableKA_LoadBreakSwitch::setDefaultOnTemp},
        {"CSchTableKA_LoadBreakSwitch::setDefaultOffTemp", &CSchTableKA_LoadBreakSwitch::setDefaultOffTemp},
        {"CSchTableKA_LoadBreakSwitch::setDefaultUndef", &CSchTableKA_LoadBreakSwitch::setDefaultUndef},
        {"CSchTableKA_LoadBreakSwitch::setDefaultCompMain", &CSchTableKA_LoadBreakSwitch::setDefaultCompMain},
        {"CSchTableKA_LoadBreakSwitch::setDefaultCompOn", &CSchTableKA_LoadBreakSwitch::setDefaultCompOn},
        {"CSchTableKA_LoadBreakSwitch::setDefaultCompOff", &CSchTableKA_LoadBreakSwitch::setDefaultCompOff},
        {"CSchTableKA_LoadBreakSwitch::setDefaultCompOnTemp", &CSchTableKA_LoadBreakSwitch::setDefaultCompOnTemp},
        {"CSchTableKA_LoadBreakSwitch::setDefaultCompOffTemp", &CSchTableKA_LoadBreakSwitch::setDefaultCompOffTemp},
        {"CSchTableKA_LoadBreakSwitch::setDefaultCompUndef", &CSchTableKA_LoadBreakSwitch::setDefaultCompUndef},
        {"CSchTableKA_ProtectedSwitch::setDefaultMain", &CSchTableKA_ProtectedSwitch::setDefaultMain},
        {"CSchTableKA_ProtectedSwitch::setDefaultOn", &CSchTableKA_ProtectedSwitch::setDefaultOn},
        {"CSchTableKA_ProtectedSwitch::setDefaultOff", &CSchTableKA_ProtectedSwitch::setDefaultOff},
        {"CSchTableKA_ProtectedSwitch::setDefaultOnTemp", &CSchTableKA_ProtectedSwitch::setDefaultOnTemp},
        {"CSchTableKA_ProtectedSwitch::setDefaultOffTemp", &CSchTableKA_ProtectedSwitch::setDefaultOffTemp},
        {"CSchTableKA_ProtectedSwitch::setDefaultUndef", &CSchTableKA_ProtectedSwitch::setDefaultUndef},
        {"CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Main", &CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Main},
        {"CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_On", &CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_On},
        {"CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Off", &CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Off},
        {"CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OnTemp", &CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OnTemp},
        {"CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OffTemp", &CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OffTemp},
        {"CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Undef", &CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Undef},
        {"CSchTableKA_ProtectedSwitch::setCircleLineMain", &CSchTableKA_ProtectedSwitch::setCircleLineMain},
        {"CSchTableKA_ProtectedSwitch::setCircleLineOn", &CSchTableKA_ProtectedSwitch::setCircleLineOn},
        {"CSchTableKA_ProtectedSwitch::setCircleLineOff", &CSchTableKA_ProtectedSwitch::setCircleLineOff},
        {"CSchTableKA_ProtectedSwitch::setCircleLineOnTemp", &CSchTableKA_ProtectedSwitch::setCircleLineOnTemp},
        {"CSchTableKA_ProtectedSwitch::setCircleLineOffTemp", &CSchTableKA_ProtectedSwitch::setCircleLineOffTemp},
        {"CSchTableKA_ProtectedSwitch::setCircleLineUndef", &CSchTableKA_ProtectedSwitch::setCircleLineUndef},
        {"CSchTableKA_ProtectedSwitch::setRectangleMain", &CSchTableKA_ProtectedSwitch::setRectangleMain},
        {"CSchTableKA_ProtectedSwitch::setRectangleOn", &CSchTableKA_ProtectedSwitch::setRectangleOn},
        {"CSchTableKA_ProtectedSwitch::setRectangleOff", &CSchTableKA_ProtectedSwitch::setRectangleOff},
        {"CSchTableKA_ProtectedSwitch::setRectangleOnTemp", &CSchTableKA_ProtectedSwitch::setRectangleOnTemp},
        {"CSchTableKA_ProtectedSwitch::setRectangleOffTemp", &CSchTableKA_ProtectedSwitch::setRectangleOffTemp},
        {"CSchTableKA_ProtectedSwitch::setRectangleUndef", &CSchTableKA_ProtectedSwitch::setRectangleUndef},
        {"CSchTableKA_FakeCIMSwitch::setDefaultMain", &CSchTableKA_FakeCIMSwitch::setDefaultMain},
        {"CSchTableKA_FakeCIMSwitch::setDefaultOn", &CSchTableKA_FakeCIMSwitch::setDefaultOn},
        {"CSchTableKA_FakeCIMSwitch::setDefaultOff", &CSchTableKA_FakeCIMSwitch::setDefaultOff},
        {"CSchTableKA_FakeCIMSwitch::setDefaultOnTemp", &CSchTableKA_FakeCIMSwitch::setDefaultOnTemp},
        {"CSchTableKA_FakeCIMSwitch::setDefaultOffTemp", &CSchTableKA_FakeCIMSwitch::setDefaultOffTemp},
        {"CSchTableKA_FakeCIMSwitch::setDefaultUndef", &CSchTableKA_FakeCIMSwitch::setDefaultUndef},
    };
    // Returned by reference because the null test takes begin() and end() through this one object;
    // iterators taken from two separate copies could not be compared.
    return ops;
}

// One line per record: identity, then text:mode:value of each attribute
// (text:mode:colour:flag for the colours).
QString describe(const Style_TableKA_struct* r)
{
    // Formats a numeric attribute, for example text VN, mode 2 and value 16 as VN:2:16. The text
    // must stay first and the mode second, because the inheriting test cuts the string at the
    // colons and keeps what follows the second one.
    auto n = [](const QString& t, int mode, int v) {
        return QStringLiteral("%1:%2:%3").arg(t).arg(mode).arg(v);
    };
    // Formats a colour attribute with one more field than a number, for example
    // voltage-class:2:#ffff0000:1. The text and mode sit in the same two places as in the numeric
    // form, so code that replaces only those two can treat both kinds alike.
    auto c = [](const QString& t, int mode, const QColor& col, int flag) {
        return QStringLiteral("%1:%2:%3:%4").arg(t).arg(mode).arg(colourText(col)).arg(flag);
    };
    // The first five parts are the identity and the ten after them are attributes. The inheriting
    // test relies on that split when it takes sections 0 to 4 unchanged and rewrites the sections
    // from 5 on, so a new identity part must go before the attributes and those indexes must move
    // with it. The parent index and the effective texts are not part of the string.
    QStringList parts{r->name, QString::number(r->type), r->parentName, r->state,
                      QString::number(r->stateIndex),
                      n(r->mask, r->maskMode, r->maskValue),
                      n(r->cross, r->crossMode, r->crossValue),
                      c(r->colorCross, r->colorCrossMode, r->colorCrossColor, r->colorCrossVoltageClass),
                      n(r->widthCross, r->widthCrossMode, r->widthCrossValue),
                      n(r->heigthCross, r->heigthCrossMode, r->heigthCrossValue),
                      c(r->colorFrame, r->colorFrameMode, r->colorFrameColor, r->colorFrameVoltageClass),
                      n(r->widthFrame, r->widthFrameMode, r->widthFrameValue),
                      c(r->colorFill, r->colorFillMode, r->colorFillColor, r->colorFillVoltageClass),
                      n(r->diametr, r->diametrMode, r->diametrValue),
                      n(r->size, r->sizeMode, r->sizeValue)};
    // The bar separates records into parts and the colon separates the inside of a part, so
    // neither character may occur in a name or attribute text if the string is to be split again
    // correctly.
    return parts.join(QLatin1Char('|'));
}

// One expected record, field by field: identity, then each attribute's
// text, mode and typed value (for the colours, "#aarrggbb" or "-" for an
// invalid colour, and the voltage-class flag).
struct ExpectedNumber
{
    // The text as stored in the record: a literal such as square or 6, or, when the attribute
    // inherits, the name of the record it inherits from.
    QString text;
    // In the rows below, mode 1 goes with a text that names another record and mode 2 with a text
    // that states the attribute's own setting. Modes 0 and 3 also occur, and they are compared as
    // strictly as the others.
    int mode;
    // The typed value kept beside the text. It is compared separately because it can't be worked
    // out from the text: an inheriting attribute keeps a number here while its text is only a
    // record name.
    int value;
};

// A colour needs a type of its own because it carries a flag beside its typed value, and the flag
// can differ between two attributes that hold the same colour.
struct ExpectedColour
{
    // Holds a word such as voltage-class or transparent, a form such as rgb(255,0,0), or the name
    // of a record to inherit from.
    QString text;
    int mode;
    // Alpha comes first, so rgb(255,255,0) is expected as #ffffff00: ff for opaque, then ffff00.
    // The transparent colour is expected as #00000000, which is a valid colour with zero alpha and
    // so differs from the dash of an invalid one.
    QString colour;
    // It is 1 in the rows where the text is voltage-class and 0 where the text states a fixed
    // colour. An inheriting attribute keeps the flag it had, just as it keeps its typed colour.
    int voltageClass;
};

// Filled by position from braces, so the member order here is the column order of each expected
// record below. A member inserted in the middle shifts what follows it, and one added at the end
// is silently zero or empty in existing rows. A new member also has to be added to compareRecord,
// or it will be carried but never checked.
struct ExpectedRecord
{
    QString name;
    // The kind of switch as a number. It is not the position of the group in the table: the groups
    // come in the order 1, 2, 3, 5, 8, 6, 7, 4. Several operations that only inherit leave it
    // alone, so a fresh record then still shows 0.
    int type;
    // Names the main record of the group, even where the attributes inherit from another one.
    // OnTemp_Disconnector made by the rectangle operation has the parent Disconnector, while its
    // attribute texts name On_Disconnector.
    QString parentName;
    QString state;
    // Runs with the state text: main 0, on 1, off 2, onTemp 3, offTemp 4, undef 5. The records of
    // a group stand in the table in this order, so in the built-in table the index modulo 6 gives
    // the same number.
    int stateIndex;
    // The ten attributes from here on follow the order used by compareRecord and describe. In the
    // rows they take two source lines of five, the second starting with colorFrame.
    ExpectedNumber mask;
    ExpectedNumber cross;
    ExpectedColour colorCross;
    ExpectedNumber widthCross;
    // Spelled like the member of the style record, and the same spelling is used as the label in
    // failure messages, so a search for it finds the record, the expectation and the message.
    ExpectedNumber heigthCross;
    ExpectedColour colorFrame;
    ExpectedNumber widthFrame;
    ExpectedColour colorFill;
    ExpectedNumber diametr;
    ExpectedNumber size;
};

// Checks text, mode and value in one condition, so a mismatch in any of them prints the whole
// triple next to the expected one. The record's members are passed one by one because the record
// has no sub-object per attribute.
void compareNumber(const char* attribute, const QString& text, int mode, int value, const ExpectedNumber& e)
{
    // A failure returns from this helper only. The caller runs on, so one record can report
    // several wrong attributes in a single run, and the caller has to ask currentTestFailed() if
    // it wants to stop.
    QVERIFY2(text == e.text && mode == e.mode && value == e.value,
             qPrintable(QStringLiteral("%1: %2:%3:%4, expected %5:%6:%7")
                            .arg(QLatin1String(attribute), text).arg(mode).arg(value).arg(e.text).arg(e.mode).arg(e.value)));
}

// The colour counterpart of compareNumber. It turns the actual colour into text first, so that an
// invalid colour can be matched against the dash and a failure message shows readable values.
void compareColour(const char* attribute, const QString& text, int mode, const QColor& colour, int flag,
                   const ExpectedColour& e)
{
    // Comparing through text covers the alpha channel and validity but not the colour model the
    // QColor is stored in. builtInRecord checks that separately.
    QVERIFY2(text == e.text && mode == e.mode && colourText(colour) == e.colour && flag == e.voltageClass,
             qPrintable(QStringLiteral("%1: %2:%3:%4:%5, expected %6:%7:%8:%9")
                            .arg(QLatin1String(attribute), text).arg(mode).arg(colourText(colour)).arg(flag)
                            .arg(e.text).arg(e.mode).arg(e.colour).arg(e.voltageClass)));
}

// Compares the identity first and then the ten attributes. It covers neither the parent index nor
// the effective texts, so callers check those themselves.
void compareRecord(const Style_TableKA_struct* r, const ExpectedRecord& e)
{
    // QCOMPARE returns from this function when it fails, so a wrong identity ends the comparison
    // here. That avoids a list of attribute mismatches when simply the wrong record was fetched.
    QCOMPARE(r->name, e.name);
    QCOMPARE(r->type, e.type);
    QCOMPARE(r->parentName, e.parentName);
    QCOMPARE(r->state, e.state);
    QCOMPARE(r->stateIndex, e.stateIndex);
    // From here on a mismatch no longer ends the function, because the failing check sits inside
    // the helper. The remaining attributes are still compared.
    compareNumber("mask", r->mask, r->maskMode, r->maskValue, e.mask);
    compareNumber("cross", r->cross, r->crossMode, r->crossValue, e.cross);
    // The label has to be passed as text: the helper sees only values, and several attributes
    // share the same ones, for example the voltage-class colours of cross and frame.
    compareColour("colorCross", r->colorCross, r->colorCrossMode, r->colorCrossColor, r->colorCrossVoltageClass,
                  e.colorCross);
    compareNumber("widthCross", r->widthCross, r->widthCrossMode, r->widthCrossValue, e.widthCross);
    compareNumber("heigthCross", r->heigthCross, r->heigthCrossMode, r->heigthCrossValue, e.heigthCross);
    compareColour("colorFrame", r->colorFrame, r->colorFrameMode, r->colorFrameColor, r->colorFrameVoltageClass,
                  e.colorFrame);
    compareNumber("widthFrame", r->widthFrame, r->widthFrameMode, r->widthFrameValue, e.widthFrame);
    compareColour("colorFill", r->colorFill, r->colorFillMode, r->colorFillColor, r->colorFillVoltageClass,
                  e.colorFill);
    compareNumber("diametr", r->diametr, r->diametrMode, r->diametrValue, e.diametr);
    compareNumber("size", r->size, r->sizeMode, r->sizeValue, e.size);
}

// Folds eleven texts into one string: the effective text of the ten attributes plus
// crossParentComp. The result is empty exactly when all eleven are empty, so one check covers
// them, at the price of not telling which one was set.
QString effectiveTexts(const Style_TableKA_struct* r)
{
    // The parts are joined without a separator on purpose: with one, eleven empty parts would
    // still give a string that is not empty.
    return QStringList{r->maskEffective, r->crossEffective, r->colorCrossEffective,
                       r->widthCrossEffective, r->heigthCrossEffective, r->colorFrameEffective,
                       r->widthFrameEffective, r->colorFillEffective, r->diametrEffective,
                       r->sizeEffective, r->crossParentComp}
        .join(QString());
}

} // namespace

// Lets Qt Test store an ExpectedRecord in a data column and fetch it again. It must stand outside
// the unnamed namespace, because the macro specialises a Qt template in the global namespace, and
// after the complete definition of the type.
Q_DECLARE_METATYPE(ExpectedRecord)

class TestTableKADefaults : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots through the meta-object and runs them in the order declared
    // here. This one fixes the blank starting point that the later factory rows build on, so when
    // it fails those rows are likely to fail too.
    void freshRecord();
    // Qt Test pairs this with builtInRecord by the _data suffix: it is called first to fill the
    // rows and is not run as a test of its own. Renaming one of the two without the other would
    // leave the test without its data.
    void builtInRecord_data();
    // Runs once for each row, 119 times in all: 84 table records and 35 operations on a fresh
    // record.
    void builtInRecord();
    void builtInTable();
    // Guards the split between what a record says and what it holds: inheriting changes text and
    // mode, but leaves the typed value.
    void inheritingKeepsTypedValues();
    void nullRecordIsIgnored();
};

// Fixes what a record looks like before any operation touches it. Inheriting operations leave
// parts of the record as they found them, so the zeros and dashes in the factory rows further down
// come from this state.
void TestTableKADefaults::freshRecord()
{
    // Created without an initialiser, so what is checked here is what the record's own
    // construction provides, with no help from the caller.
    Style_TableKA_struct r;
    compareRecord(&r, ExpectedRecord{"", 0, "", "", 0,
                               {"", 0, 0}, {"", 0, 0}, {"", 0, "-", 0}, {"", 0, 0}, {"", 0, 0},
                               {"", 0, "-", 0}, {"", 0, 0}, {"", 0, "-", 0}, {"", 0, 0}, {"", 0, 0}});
    // compareRecord cannot end this function when it fails, so without this check the test would
    // go on and add further messages about a record already known to be wrong.
    if (QTest::currentTestFailed())
        return;
    // Index 0 is a real table position, held by Breaker, so -1 is needed to say that no parent has
    // been looked up.
    QCOMPARE(r.parentIndex, -1);
    // These texts are still empty on a new record. The built-in records are held to the same rule
    // in builtInRecord, so filling in a default must not touch them.
    QVERIFY(effectiveTexts(&r).isEmpty());
}

// Lists the 84 table records first, in table order, and then 35 operations run on their own. Of
// those, 30 produce records that the table does not contain, and five repeat operations of table
// groups whose result on a fresh record differs from the table record.
void TestTableKADefaults::builtInRecord_data()
{
    // The columns must be added before the first row, and the values of a row must be streamed in
    // this order, source first and record second.
    QTest::addColumn<QString>("source");
    // The column names are the names of the variables that QFETCH declares in builtInRecord, so
    // both places have to change together.
    QTest::addColumn<ExpectedRecord>("expected");
    // "table:i" is record i of a new table; otherwise a factory operation
    // applied to a fresh record.
    QTest::addRow("0 Breaker") << QStringLiteral("table:0")
        << ExpectedRecord{"Breaker", 1, "", "main", 0,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The row label repeats the index from the source text only to make failures easy to find; the
    // lookup uses the source text alone, so keep the two numbers equal. addRow reads its label as
    // a printf format, so a label must not contain a bare percent sign. Within the Breaker group
    // the mask stays square and only the fill tells the states apart.
    QTest::addRow("1 On_Breaker") << QStringLiteral("table:1")
        << ExpectedRecord{"On_Breaker", 1, "Breaker", "on", 1,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Green for off against red for on. The rest of the attributes are the same as in the on
    // record, including the cross, which this group does not use: it stays at none with value 0.
    QTest::addRow("2 Off_Breaker") << QStringLiteral("table:2")
        << ExpectedRecord{"Off_Breaker", 1, "Breaker", "off", 2,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The temporary on state takes the fill of the off state, green, and not that of on. The
    // opposite holds for offTemp, so these two rows must not be filled in from their names.
    QTest::addRow("3 OnTemp_Breaker") << QStringLiteral("table:3")
        << ExpectedRecord{"OnTemp_Breaker", 1, "Breaker", "onTemp", 3,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("4 OffTemp_Breaker") << QStringLiteral("table:4")
        << ExpectedRecord{"OffTemp_Breaker", 1, "Breaker", "offTemp", 4,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The undefined state goes back to the yellow of the main record. Apart from name, parent,
    // state and index, it equals row 0.
    QTest::addRow("5 Undef_Breaker") << QStringLiteral("table:5")
        << ExpectedRecord{"Undef_Breaker", 1, "Breaker", "undef", 5,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // From here on the state is shown by the cross and not by the fill, which is transparent
    // through the whole group. The cross height has mode 3 and value 1 here because the main
    // record draws no cross; the on and off records state their own height of 6.
    QTest::addRow("6 CircuitBreaker") << QStringLiteral("table:6")
        << ExpectedRecord{"CircuitBreaker", 2, "", "main", 0,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // An on record has the longitudinal cross, value 2, and needs the height 6 that goes with it.
    // Changing the cross kind of a row without its height would leave the two attributes out of
    // step.
    QTest::addRow("7 On_CircuitBreaker") << QStringLiteral("table:7")
        << ExpectedRecord{"On_CircuitBreaker", 2, "CircuitBreaker", "on", 1,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The off record differs from the on record only in the cross, which is the kind named cross
    // with value 1. That word is both the attribute's name and one of its possible texts.
    QTest::addRow("8 Off_CircuitBreaker") << QStringLiteral("table:8")
        << ExpectedRecord{"Off_CircuitBreaker", 2, "CircuitBreaker", "off", 2,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Unlike the Breaker group, the temporary states here look the same as their permanent ones:
    // onTemp repeats on, and offTemp repeats off. Only the identity tells them apart.
    QTest::addRow("9 OnTemp_CircuitBreaker") << QStringLiteral("table:9")
        << ExpectedRecord{"OnTemp_CircuitBreaker", 2, "CircuitBreaker", "onTemp", 3,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("10 OffTemp_CircuitBreaker") << QStringLiteral("table:10")
        << ExpectedRecord{"OffTemp_CircuitBreaker", 2, "CircuitBreaker", "offTemp", 4,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // With no cross to draw, the height returns to mode 3 and value 1, as in the main record of
    // this group.
    QTest::addRow("11 Undef_CircuitBreaker") << QStringLiteral("table:11")
        << ExpectedRecord{"Undef_CircuitBreaker", 2, "CircuitBreaker", "undef", 5,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Same attributes as the CircuitBreaker main record apart from one detail: the cross height
    // has mode 0 and not 3. The value is 1 in both, so only the mode comparison would notice if
    // the two groups were mixed up.
    QTest::addRow("12 Disconnector") << QStringLiteral("table:12")
        << ExpectedRecord{"Disconnector", 3, "", "main", 0,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 0, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("13 On_Disconnector") << QStringLiteral("table:13")
        << ExpectedRecord{"On_Disconnector", 3, "Disconnector", "on", 1,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("14 Off_Disconnector") << QStringLiteral("table:14")
        << ExpectedRecord{"Off_Disconnector", 3, "Disconnector", "off", 2,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("15 OnTemp_Disconnector") << QStringLiteral("table:15")
        << ExpectedRecord{"OnTemp_Disconnector", 3, "Disconnector", "onTemp", 3,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("16 OffTemp_Disconnector") << QStringLiteral("table:16")
        << ExpectedRecord{"OffTemp_Disconnector", 3, "Disconnector", "offTemp", 4,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Carries the mode 0 of this group's main record for the cross height, so the difference from
    // the CircuitBreaker group holds for both records without a cross.
    QTest::addRow("17 Undef_Disconnector") << QStringLiteral("table:17")
        << ExpectedRecord{"Undef_Disconnector", 3, "Disconnector", "undef", 5,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 0, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The type jumps from 3 to 5 although this is the fourth group of the table. Type and table
    // position are independent, so neither may be calculated from the other. The cross height is
    // back to mode 3.
    QTest::addRow("18 GroundDisconnector") << QStringLiteral("table:18")
        << ExpectedRecord{"GroundDisconnector", 5, "", "main", 0,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("19 On_GroundDisconnector") << QStringLiteral("table:19")
        << ExpectedRecord{"On_GroundDisconnector", 5, "GroundDisconnector", "on", 1,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("20 Off_GroundDisconnector") << QStringLiteral("table:20")
        << ExpectedRecord{"Off_GroundDisconnector", 5, "GroundDisconnector", "off", 2,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("21 OnTemp_GroundDisconnector") << QStringLiteral("table:21")
        << ExpectedRecord{"OnTemp_GroundDisconnector", 5, "GroundDisconnector", "onTemp", 3,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("22 OffTemp_GroundDisconnector") << QStringLiteral("table:22")
        << ExpectedRecord{"OffTemp_GroundDisconnector", 5, "GroundDisconnector", "offTemp", 4,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("23 Undef_GroundDisconnector") << QStringLiteral("table:23")
        << ExpectedRecord{"Undef_GroundDisconnector", 5, "GroundDisconnector", "undef", 5,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Type 8 in fifth place. The attribute values repeat those of the GroundDisconnector group
    // state by state, so only the name, parent and type show that the right factory class was
    // used.
    QTest::addRow("24 ShortCircuitingSwitch") << QStringLiteral("table:24")
        << ExpectedRecord{"ShortCircuitingSwitch", 8, "", "main", 0,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("25 On_ShortCircuitingSwitch") << QStringLiteral("table:25")
        << ExpectedRecord{"On_ShortCircuitingSwitch", 8, "ShortCircuitingSwitch", "on", 1,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("26 Off_ShortCircuitingSwitch") << QStringLiteral("table:26")
        << ExpectedRecord{"Off_ShortCircuitingSwitch", 8, "ShortCircuitingSwitch", "off", 2,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("27 OnTemp_ShortCircuitingSwitch") << QStringLiteral("table:27")
        << ExpectedRecord{"OnTemp_ShortCircuitingSwitch", 8, "ShortCircuitingSwitch", "onTemp", 3,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("28 OffTemp_ShortCircuitingSwitch") << QStringLiteral("table:28")
        << ExpectedRecord{"OffTemp_ShortCircuitingSwitch", 8, "ShortCircuitingSwitch", "offTemp", 4,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("29 Undef_ShortCircuitingSwitch") << QStringLiteral("table:29")
        << ExpectedRecord{"Undef_ShortCircuitingSwitch", 8, "ShortCircuitingSwitch", "undef", 5,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // This group uses both signals: a fill colour that changes with the state and a cross. The
    // mask VN has the value 16, and no other kind of switch in the table uses it.
    QTest::addRow("30 LoadBreakSwitch") << QStringLiteral("table:30")
        << ExpectedRecord{"LoadBreakSwitch", 6, "", "main", 0,
                       {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The cross height has the text 6 and the typed value 4. The test compares the two separately
    // and expects exactly this pair, so the value can't be produced here by parsing the text.
    // inheritingKeepsTypedValues relies on the same 4.
    QTest::addRow("31 On_LoadBreakSwitch") << QStringLiteral("table:31")
        << ExpectedRecord{"On_LoadBreakSwitch", 6, "LoadBreakSwitch", "on", 1,
                       {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("32 Off_LoadBreakSwitch") << QStringLiteral("table:32")
        << ExpectedRecord{"Off_LoadBreakSwitch", 6, "LoadBreakSwitch", "off", 2,
                       {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The temporary states are yellow like main and undef, so the fill no longer separates them;
    // the cross does. That is unlike the Breaker group, where the temporary states swap red and
    // green.
    QTest::addRow("33 OnTemp_LoadBreakSwitch") << QStringLiteral("table:33")
        << ExpectedRecord{"OnTemp_LoadBreakSwitch", 6, "LoadBreakSwitch", "onTemp", 3,
                       {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("34 OffTemp_LoadBreakSwitch") << QStringLiteral("table:34")
        << ExpectedRecord{"OffTemp_LoadBreakSwitch", 6, "LoadBreakSwitch", "offTemp", 4,
                       {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("35 Undef_LoadBreakSwitch") << QStringLiteral("table:35")
        << ExpectedRecord{"Undef_LoadBreakSwitch", 6, "LoadBreakSwitch", "undef", 5,
                       {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Type 7, with the same attributes as the CircuitBreaker main record. The group departs from
    // that pattern in a single row, the off state.
    QTest::addRow("36 ProtectedSwitch") << QStringLiteral("table:36")
        << ExpectedRecord{"ProtectedSwitch", 7, "", "main", 0,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("37 On_ProtectedSwitch") << QStringLiteral("table:37")
        << ExpectedRecord{"On_ProtectedSwitch", 7, "ProtectedSwitch", "on", 1,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Uses the diagonal cross diag_30 with value 3, while offTemp in the same group uses the plain
    // cross with value 1. Off and offTemp therefore differ here, unlike in the disconnector
    // groups.
    QTest::addRow("38 Off_ProtectedSwitch") << QStringLiteral("table:38")
        << ExpectedRecord{"Off_ProtectedSwitch", 7, "ProtectedSwitch", "off", 2,
                       {"disconnect_lines", 2, 8}, {"diag_30", 2, 3}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("39 OnTemp_ProtectedSwitch") << QStringLiteral("table:39")
        << ExpectedRecord{"OnTemp_ProtectedSwitch", 7, "ProtectedSwitch", "onTemp", 3,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("40 OffTemp_ProtectedSwitch") << QStringLiteral("table:40")
        << ExpectedRecord{"OffTemp_ProtectedSwitch", 7, "ProtectedSwitch", "offTemp", 4,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("41 Undef_ProtectedSwitch") << QStringLiteral("table:41")
        << ExpectedRecord{"Undef_ProtectedSwitch", 7, "ProtectedSwitch", "undef", 5,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The last of the eight plain groups, with type 4. The six records have identical attributes,
    // a solid mask with no cross and a transparent fill, so the state is not visible in the style.
    // These rows mostly check identity and order.
    QTest::addRow("42 FakeCIMSwitch") << QStringLiteral("table:42")
        << ExpectedRecord{"FakeCIMSwitch", 4, "", "main", 0,
                       {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The cross height is stated as 4 although no cross is drawn, as in the Breaker group. A
    // missing cross does not by itself mean mode 0 or 3 for the height.
    QTest::addRow("43 On_FakeCIMSwitch") << QStringLiteral("table:43")
        << ExpectedRecord{"On_FakeCIMSwitch", 4, "FakeCIMSwitch", "on", 1,
                       {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("44 Off_FakeCIMSwitch") << QStringLiteral("table:44")
        << ExpectedRecord{"Off_FakeCIMSwitch", 4, "FakeCIMSwitch", "off", 2,
                       {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("45 OnTemp_FakeCIMSwitch") << QStringLiteral("table:45")
        << ExpectedRecord{"OnTemp_FakeCIMSwitch", 4, "FakeCIMSwitch", "onTemp", 3,
                       {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("46 OffTemp_FakeCIMSwitch") << QStringLiteral("table:46")
        << ExpectedRecord{"OffTemp_FakeCIMSwitch", 4, "FakeCIMSwitch", "offTemp", 4,
                       {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("47 Undef_FakeCIMSwitch") << QStringLiteral("table:47")
        << ExpectedRecord{"Undef_FakeCIMSwitch", 4, "FakeCIMSwitch", "undef", 5,
                       {"solid", 2, 17}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The groups from index 48 on carry a suffix in the name but keep the type of their plain
    // kind, so this one is type 1 again. Names have to be unique in the table for inheriting by
    // name to point at one record; the type does not.
    QTest::addRow("48 Breaker_Comp") << QStringLiteral("table:48")
        << ExpectedRecord{"Breaker_Comp", 1, "", "main", 0,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The parent is Breaker_Comp and not Breaker: each group hangs under its own main record. The
    // attribute values of the six records equal those of rows 0 to 5.
    QTest::addRow("49 On_Breaker_Comp") << QStringLiteral("table:49")
        << ExpectedRecord{"On_Breaker_Comp", 1, "Breaker_Comp", "on", 1,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("50 Off_Breaker_Comp") << QStringLiteral("table:50")
        << ExpectedRecord{"Off_Breaker_Comp", 1, "Breaker_Comp", "off", 2,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("51 OnTemp_Breaker_Comp") << QStringLiteral("table:51")
        << ExpectedRecord{"OnTemp_Breaker_Comp", 1, "Breaker_Comp", "onTemp", 3,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("52 OffTemp_Breaker_Comp") << QStringLiteral("table:52")
        << ExpectedRecord{"OffTemp_Breaker_Comp", 1, "Breaker_Comp", "offTemp", 4,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("53 Undef_Breaker_Comp") << QStringLiteral("table:53")
        << ExpectedRecord{"Undef_Breaker_Comp", 1, "Breaker_Comp", "undef", 5,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Repeats the values of the plain Disconnector group under the new names, including mode 0 for
    // the cross height of the records without a cross.
    QTest::addRow("54 Disconnector_Comp") << QStringLiteral("table:54")
        << ExpectedRecord{"Disconnector_Comp", 3, "", "main", 0,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 0, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("55 On_Disconnector_Comp") << QStringLiteral("table:55")
        << ExpectedRecord{"On_Disconnector_Comp", 3, "Disconnector_Comp", "on", 1,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("56 Off_Disconnector_Comp") << QStringLiteral("table:56")
        << ExpectedRecord{"Off_Disconnector_Comp", 3, "Disconnector_Comp", "off", 2,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("57 OnTemp_Disconnector_Comp") << QStringLiteral("table:57")
        << ExpectedRecord{"OnTemp_Disconnector_Comp", 3, "Disconnector_Comp", "onTemp", 3,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("58 OffTemp_Disconnector_Comp") << QStringLiteral("table:58")
        << ExpectedRecord{"OffTemp_Disconnector_Comp", 3, "Disconnector_Comp", "offTemp", 4,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("59 Undef_Disconnector_Comp") << QStringLiteral("table:59")
        << ExpectedRecord{"Undef_Disconnector_Comp", 3, "Disconnector_Comp", "undef", 5,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 0, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The first three records of this group state their attributes themselves and the last three
    // inherit them, which is where the table starts to use mode 1.
    QTest::addRow("60 ProtectedSwitch_Comp") << QStringLiteral("table:60")
        << ExpectedRecord{"ProtectedSwitch_Comp", 7, "", "main", 0,
                       {"disconnect_lines", 2, 8}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("61 On_ProtectedSwitch_Comp") << QStringLiteral("table:61")
        << ExpectedRecord{"On_ProtectedSwitch_Comp", 7, "ProtectedSwitch_Comp", "on", 1,
                       {"disconnect_lines", 2, 8}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The off state uses the plain cross here, value 1, where the ProtectedSwitch group uses
    // diag_30 with value 3. The inheriting offTemp record below depends on it and is expected to
    // hold the 1.
    QTest::addRow("62 Off_ProtectedSwitch_Comp") << QStringLiteral("table:62")
        << ExpectedRecord{"Off_ProtectedSwitch_Comp", 7, "ProtectedSwitch_Comp", "off", 2,
                       {"disconnect_lines", 2, 8}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Every attribute text is the name of the on record and every mode is 1, yet the typed values
    // are filled in: mask 8, cross 2, height 6, the same as in row 61. The type is 7 as well. The
    // operation alone gives none of this on a fresh record, as its own row further down shows, so
    // in the table these values come from outside that operation.
    QTest::addRow("63 OnTemp_ProtectedSwitch_Comp") << QStringLiteral("table:63")
        << ExpectedRecord{"OnTemp_ProtectedSwitch_Comp", 7, "ProtectedSwitch_Comp", "onTemp", 3,
                       {"On_ProtectedSwitch_Comp", 1, 8}, {"On_ProtectedSwitch_Comp", 1, 2}, {"On_ProtectedSwitch_Comp", 1, "#ffff0000", 1}, {"On_ProtectedSwitch_Comp", 1, 1}, {"On_ProtectedSwitch_Comp", 1, 6},
                       {"On_ProtectedSwitch_Comp", 1, "#ffff0000", 1}, {"On_ProtectedSwitch_Comp", 1, 1}, {"On_ProtectedSwitch_Comp", 1, "#00000000", 0}, {"On_ProtectedSwitch_Comp", 1, 2}, {"On_ProtectedSwitch_Comp", 1, 6}};
    // Inherits from the off record, so the typed cross is 1 where onTemp has 2. The diameter keeps
    // the value 2 that the off record has, but its mode is 1 here and 0 there.
    QTest::addRow("64 OffTemp_ProtectedSwitch_Comp") << QStringLiteral("table:64")
        << ExpectedRecord{"OffTemp_ProtectedSwitch_Comp", 7, "ProtectedSwitch_Comp", "offTemp", 4,
                       {"Off_ProtectedSwitch_Comp", 1, 8}, {"Off_ProtectedSwitch_Comp", 1, 1}, {"Off_ProtectedSwitch_Comp", 1, "#ffff0000", 1}, {"Off_ProtectedSwitch_Comp", 1, 1}, {"Off_ProtectedSwitch_Comp", 1, 6},
                       {"Off_ProtectedSwitch_Comp", 1, "#ffff0000", 1}, {"Off_ProtectedSwitch_Comp", 1, 1}, {"Off_ProtectedSwitch_Comp", 1, "#00000000", 0}, {"Off_ProtectedSwitch_Comp", 1, 2}, {"Off_ProtectedSwitch_Comp", 1, 6}};
    // The undefined state inherits from the main record and not from on or off. That shows in the
    // typed values: cross 0 and cross height 1, as in row 60.
    QTest::addRow("65 Undef_ProtectedSwitch_Comp") << QStringLiteral("table:65")
        << ExpectedRecord{"Undef_ProtectedSwitch_Comp", 7, "ProtectedSwitch_Comp", "undef", 5,
                       {"ProtectedSwitch_Comp", 1, 8}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, "#ffff0000", 1}, {"ProtectedSwitch_Comp", 1, 1}, {"ProtectedSwitch_Comp", 1, 1},
                       {"ProtectedSwitch_Comp", 1, "#ffff0000", 1}, {"ProtectedSwitch_Comp", 1, 1}, {"ProtectedSwitch_Comp", 1, "#00000000", 0}, {"ProtectedSwitch_Comp", 1, 2}, {"ProtectedSwitch_Comp", 1, 6}};
    // Back to six records that state everything themselves. The values repeat rows 30 to 35,
    // including the text 6 with typed value 4 for the cross height.
    QTest::addRow("66 LoadBreakSwitch_Comp") << QStringLiteral("table:66")
        << ExpectedRecord{"LoadBreakSwitch_Comp", 6, "", "main", 0,
                       {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("67 On_LoadBreakSwitch_Comp") << QStringLiteral("table:67")
        << ExpectedRecord{"On_LoadBreakSwitch_Comp", 6, "LoadBreakSwitch_Comp", "on", 1,
                       {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("68 Off_LoadBreakSwitch_Comp") << QStringLiteral("table:68")
        << ExpectedRecord{"Off_LoadBreakSwitch_Comp", 6, "LoadBreakSwitch_Comp", "off", 2,
                       {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("69 OnTemp_LoadBreakSwitch_Comp") << QStringLiteral("table:69")
        << ExpectedRecord{"OnTemp_LoadBreakSwitch_Comp", 6, "LoadBreakSwitch_Comp", "onTemp", 3,
                       {"VN", 2, 16}, {"longitudinal", 2, 2}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("70 OffTemp_LoadBreakSwitch_Comp") << QStringLiteral("table:70")
        << ExpectedRecord{"OffTemp_LoadBreakSwitch_Comp", 6, "LoadBreakSwitch_Comp", "offTemp", 4,
                       {"VN", 2, 16}, {"cross", 2, 1}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("71 Undef_LoadBreakSwitch_Comp") << QStringLiteral("table:71")
        << ExpectedRecord{"Undef_LoadBreakSwitch_Comp", 6, "LoadBreakSwitch_Comp", "undef", 5,
                       {"VN", 2, 16}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 3, 1},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Third set of breaker records, again type 1. Four of the six have the attributes of the plain
    // Breaker group; the two temporary states do not.
    QTest::addRow("72 Breaker_Comp_TP") << QStringLiteral("table:72")
        << ExpectedRecord{"Breaker_Comp_TP", 1, "", "main", 0,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("73 On_Breaker_Comp_TP") << QStringLiteral("table:73")
        << ExpectedRecord{"On_Breaker_Comp_TP", 1, "Breaker_Comp_TP", "on", 1,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("74 Off_Breaker_Comp_TP") << QStringLiteral("table:74")
        << ExpectedRecord{"Off_Breaker_Comp_TP", 1, "Breaker_Comp_TP", "off", 2,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Here onTemp is red like on. In the Breaker and Breaker_Comp groups the same state is green,
    // so these rows can't be copied from one group to another.
    QTest::addRow("75 OnTemp_Breaker_Comp_TP") << QStringLiteral("table:75")
        << ExpectedRecord{"OnTemp_Breaker_Comp_TP", 1, "Breaker_Comp_TP", "onTemp", 3,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Green like off, the counterpart of the previous record and again the reverse of rows 4 and
    // 52.
    QTest::addRow("76 OffTemp_Breaker_Comp_TP") << QStringLiteral("table:76")
        << ExpectedRecord{"OffTemp_Breaker_Comp_TP", 1, "Breaker_Comp_TP", "offTemp", 4,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("77 Undef_Breaker_Comp_TP") << QStringLiteral("table:77")
        << ExpectedRecord{"Undef_Breaker_Comp_TP", 1, "Breaker_Comp_TP", "undef", 5,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The mask is a rectangle with value 2 and not the disconnect lines used by the other two
    // disconnector groups. The cross height has mode 0 and the typed value 4, where those groups
    // have 1.
    QTest::addRow("78 Disconnector_Comp_TP") << QStringLiteral("table:78")
        << ExpectedRecord{"Disconnector_Comp_TP", 3, "", "main", 0,
                       {"rectangle", 2, 2}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 0, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // Inherits nine attributes from the main record and states only its fill. The inherited ones
    // still carry typed values equal to the main record's, for example mask 2 and cross height 4,
    // so code that reads values without following the name gets the right answer.
    QTest::addRow("79 On_Disconnector_Comp_TP") << QStringLiteral("table:79")
        << ExpectedRecord{"On_Disconnector_Comp_TP", 3, "Disconnector_Comp_TP", "on", 1,
                       {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 0}, {"Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, 4},
                       {"Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Disconnector_Comp_TP", 1, 1}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 6}};
    QTest::addRow("80 Off_Disconnector_Comp_TP") << QStringLiteral("table:80")
        << ExpectedRecord{"Off_Disconnector_Comp_TP", 3, "Disconnector_Comp_TP", "off", 2,
                       {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 0}, {"Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, 4},
                       {"Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Disconnector_Comp_TP", 1, 1}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 6}};
    // The attribute texts name the on record, which itself inherits from the main record, so this
    // is a chain of two steps. The fill shows which end of it the value comes from: red, as stated
    // by the on record, and not the transparent fill of the main one.
    QTest::addRow("81 OnTemp_Disconnector_Comp_TP") << QStringLiteral("table:81")
        << ExpectedRecord{"OnTemp_Disconnector_Comp_TP", 3, "Disconnector_Comp_TP", "onTemp", 3,
                       {"On_Disconnector_Comp_TP", 1, 2}, {"On_Disconnector_Comp_TP", 1, 0}, {"On_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"On_Disconnector_Comp_TP", 1, 1}, {"On_Disconnector_Comp_TP", 1, 4},
                       {"On_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"On_Disconnector_Comp_TP", 1, 1}, {"On_Disconnector_Comp_TP", 1, "#ffff0000", 0}, {"On_Disconnector_Comp_TP", 1, 2}, {"On_Disconnector_Comp_TP", 1, 6}};
    // The same chain through the off record, so the typed fill is green. The parent name is still
    // the main record: the parent and the source of the attributes are different things.
    QTest::addRow("82 OffTemp_Disconnector_Comp_TP") << QStringLiteral("table:82")
        << ExpectedRecord{"OffTemp_Disconnector_Comp_TP", 3, "Disconnector_Comp_TP", "offTemp", 4,
                       {"Off_Disconnector_Comp_TP", 1, 2}, {"Off_Disconnector_Comp_TP", 1, 0}, {"Off_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Off_Disconnector_Comp_TP", 1, 1}, {"Off_Disconnector_Comp_TP", 1, 4},
                       {"Off_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Off_Disconnector_Comp_TP", 1, 1}, {"Off_Disconnector_Comp_TP", 1, "#ff00ff00", 0}, {"Off_Disconnector_Comp_TP", 1, 2}, {"Off_Disconnector_Comp_TP", 1, 6}};
    // Inherits everything from the main record, the fill included, so the typed fill is
    // transparent with flag 0 and no state colour shows.
    QTest::addRow("83 Undef_Disconnector_Comp_TP") << QStringLiteral("table:83")
        << ExpectedRecord{"Undef_Disconnector_Comp_TP", 3, "Disconnector_Comp_TP", "undef", 5,
                       {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 0}, {"Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, 4},
                       {"Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Disconnector_Comp_TP", 1, 1}, {"Disconnector_Comp_TP", 1, "#00000000", 0}, {"Disconnector_Comp_TP", 1, 2}, {"Disconnector_Comp_TP", 1, 6}};
    // From here on the source is the name of an operation, run on a fresh record. This one sets
    // names, texts and modes only: the type stays 0, the numbers stay 0 and the colours stay
    // invalid. Compare table record 63, with the same texts but type 7, mask 8 and cross 2.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OnTemp") << QStringLiteral("CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OnTemp")
        << ExpectedRecord{"OnTemp_ProtectedSwitch_Comp", 0, "ProtectedSwitch_Comp", "onTemp", 3,
                       {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, "-", 0}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, 0},
                       {"On_ProtectedSwitch_Comp", 1, "-", 0}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, "-", 0}, {"On_ProtectedSwitch_Comp", 1, 0}, {"On_ProtectedSwitch_Comp", 1, 0}};
    // The same rule with the off record as the source. What the operation itself contributes is
    // the identity and the pair of name and mode 1; the untouched zeros prove that it writes no
    // typed values.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OffTemp") << QStringLiteral("CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OffTemp")
        << ExpectedRecord{"OffTemp_ProtectedSwitch_Comp", 0, "ProtectedSwitch_Comp", "offTemp", 4,
                       {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, "-", 0}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, 0},
                       {"Off_ProtectedSwitch_Comp", 1, "-", 0}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, "-", 0}, {"Off_ProtectedSwitch_Comp", 1, 0}, {"Off_ProtectedSwitch_Comp", 1, 0}};
    // Points at the main record as table row 65 does, again without type or typed values when it
    // starts from a fresh record.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Undef") << QStringLiteral("CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Undef")
        << ExpectedRecord{"Undef_ProtectedSwitch_Comp", 0, "ProtectedSwitch_Comp", "undef", 5,
                       {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, "-", 0}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, 0},
                       {"ProtectedSwitch_Comp", 1, "-", 0}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, "-", 0}, {"ProtectedSwitch_Comp", 1, 0}, {"ProtectedSwitch_Comp", 1, 0}};
    // Unlike the three operations before it, this one does fill in the type and the typed values
    // by itself. The fill is where it departs from table record 81: alone it leaves the
    // transparent colour, while the table record holds the red of the on state.
    QTest::addRow("CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OnTemp") << QStringLiteral("CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OnTemp")
        << ExpectedRecord{"OnTemp_Disconnector_Comp_TP", 3, "Disconnector_Comp_TP", "onTemp", 3,
                       {"On_Disconnector_Comp_TP", 1, 2}, {"On_Disconnector_Comp_TP", 1, 0}, {"On_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"On_Disconnector_Comp_TP", 1, 1}, {"On_Disconnector_Comp_TP", 1, 4},
                       {"On_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"On_Disconnector_Comp_TP", 1, 1}, {"On_Disconnector_Comp_TP", 1, "#00000000", 0}, {"On_Disconnector_Comp_TP", 1, 2}, {"On_Disconnector_Comp_TP", 1, 6}};
    // Gives the transparent fill as well, where table record 82 holds green. Both rows are needed,
    // because either one alone would let the operation and the table drift apart unnoticed.
    QTest::addRow("CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OffTemp") << QStringLiteral("CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OffTemp")
        << ExpectedRecord{"OffTemp_Disconnector_Comp_TP", 3, "Disconnector_Comp_TP", "offTemp", 4,
                       {"Off_Disconnector_Comp_TP", 1, 2}, {"Off_Disconnector_Comp_TP", 1, 0}, {"Off_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Off_Disconnector_Comp_TP", 1, 1}, {"Off_Disconnector_Comp_TP", 1, 4},
                       {"Off_Disconnector_Comp_TP", 1, "#ffff0000", 1}, {"Off_Disconnector_Comp_TP", 1, 1}, {"Off_Disconnector_Comp_TP", 1, "#00000000", 0}, {"Off_Disconnector_Comp_TP", 1, 2}, {"Off_Disconnector_Comp_TP", 1, 6}};
    // The operations from here on make alternative looks that the built-in table does not include.
    // They reuse the plain names, so this record is called Breaker and has the same attributes as
    // row 0; the difference lies in the variants that follow.
    QTest::addRow("CSchTableKA_Breaker::setCrossLineMain") << QStringLiteral("CSchTableKA_Breaker::setCrossLineMain")
        << ExpectedRecord{"Breaker", 1, "", "main", 0,
                       {"square", 2, 1}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"4", 2, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"rgb(255,255,0)", 2, "#ffffff00", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // States only the cross and inherits the other nine attributes from Breaker. The type stays 0
    // since an inheriting variant does not write it. Here the state shows in the cross, where the
    // table's Breaker records show it in the fill.
    QTest::addRow("CSchTableKA_Breaker::setCrossLineOn") << QStringLiteral("CSchTableKA_Breaker::setCrossLineOn")
        << ExpectedRecord{"On_Breaker", 0, "Breaker", "on", 1,
                       {"Breaker", 1, 0}, {"longitudinal", 2, 2}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0},
                       {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0}};
    QTest::addRow("CSchTableKA_Breaker::setCrossLineOff") << QStringLiteral("CSchTableKA_Breaker::setCrossLineOff")
        << ExpectedRecord{"Off_Breaker", 0, "Breaker", "off", 2,
                       {"Breaker", 1, 0}, {"cross", 2, 1}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0},
                       {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0}};
    // Repeats the longitudinal cross itself and inherits the rest from the main record. It does
    // not go through On_Breaker, so a change to the on variant would not carry over to this one.
    QTest::addRow("CSchTableKA_Breaker::setCrossLineOnTemp") << QStringLiteral("CSchTableKA_Breaker::setCrossLineOnTemp")
        << ExpectedRecord{"OnTemp_Breaker", 0, "Breaker", "onTemp", 3,
                       {"Breaker", 1, 0}, {"longitudinal", 2, 2}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0},
                       {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0}};
    QTest::addRow("CSchTableKA_Breaker::setCrossLineOffTemp") << QStringLiteral("CSchTableKA_Breaker::setCrossLineOffTemp")
        << ExpectedRecord{"OffTemp_Breaker", 0, "Breaker", "offTemp", 4,
                       {"Breaker", 1, 0}, {"cross", 2, 1}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0},
                       {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0}};
    // The cross is stated as none with mode 2 although the main record has the same setting. The
    // row therefore checks that this attribute is not inherited.
    QTest::addRow("CSchTableKA_Breaker::setCrossLineUndef") << QStringLiteral("CSchTableKA_Breaker::setCrossLineUndef")
        << ExpectedRecord{"Undef_Breaker", 0, "Breaker", "undef", 5,
                       {"Breaker", 1, 0}, {"none", 2, 0}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0},
                       {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, "-", 0}, {"Breaker", 1, 0}, {"Breaker", 1, 0}};
    // A mask with a circle, value 10. The diameter is stated with mode 2 here, while in the table
    // records it has mode 0 with the same text and value, so only the mode separates the two.
    QTest::addRow("CSchTableKA_Disconnector::setCircleLineMain") << QStringLiteral("CSchTableKA_Disconnector::setCircleLineMain")
        << ExpectedRecord{"Disconnector", 3, "", "main", 0,
                       {"disconnect_circle_line", 2, 10}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 2, 2}, {"6", 2, 6}};
    // States two attributes, the cross and the diameter. The diameter is 2 as in the main record
    // but is written again with mode 2, so it would not follow a change made there.
    QTest::addRow("CSchTableKA_Disconnector::setCircleLineOn") << QStringLiteral("CSchTableKA_Disconnector::setCircleLineOn")
        << ExpectedRecord{"On_Disconnector", 0, "Disconnector", "on", 1,
                       {"Disconnector", 1, 0}, {"longitudinal", 2, 2}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"2", 2, 2}, {"Disconnector", 1, 0}};
    // The off state uses the diagonal cross, value 3, where the table's Off_Disconnector uses the
    // plain cross with value 1.
    QTest::addRow("CSchTableKA_Disconnector::setCircleLineOff") << QStringLiteral("CSchTableKA_Disconnector::setCircleLineOff")
        << ExpectedRecord{"Off_Disconnector", 0, "Disconnector", "off", 2,
                       {"Disconnector", 1, 0}, {"diag_30", 2, 3}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"2", 2, 2}, {"Disconnector", 1, 0}};
    QTest::addRow("CSchTableKA_Disconnector::setCircleLineOnTemp") << QStringLiteral("CSchTableKA_Disconnector::setCircleLineOnTemp")
        << ExpectedRecord{"OnTemp_Disconnector", 0, "Disconnector", "onTemp", 3,
                       {"Disconnector", 1, 0}, {"longitudinal", 2, 2}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"2", 2, 2}, {"Disconnector", 1, 0}};
    QTest::addRow("CSchTableKA_Disconnector::setCircleLineOffTemp") << QStringLiteral("CSchTableKA_Disconnector::setCircleLineOffTemp")
        << ExpectedRecord{"OffTemp_Disconnector", 0, "Disconnector", "offTemp", 4,
                       {"Disconnector", 1, 0}, {"diag_30", 2, 3}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"2", 2, 2}, {"Disconnector", 1, 0}};
    // The only variant in this set that inherits the diameter, leaving its typed value at 0. The
    // other four state it as 2.
    QTest::addRow("CSchTableKA_Disconnector::setCircleLineUndef") << QStringLiteral("CSchTableKA_Disconnector::setCircleLineUndef")
        << ExpectedRecord{"Undef_Disconnector", 0, "Disconnector", "undef", 5,
                       {"Disconnector", 1, 0}, {"none", 2, 0}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0}};
    // Gives the attributes of table record 78 under the plain name Disconnector. The operation
    // writes the type and all ten attributes, so nothing from the fresh record is left except the
    // fields outside the comparison.
    QTest::addRow("CSchTableKA_Disconnector::setRectangleMain") << QStringLiteral("CSchTableKA_Disconnector::setRectangleMain")
        << ExpectedRecord{"Disconnector", 3, "", "main", 0,
                       {"rectangle", 2, 2}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 0, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    // The rectangle look shows its state by fill, so the fill is the one attribute stated here.
    // Its typed colour is filled in as opaque red, while the two inherited colours stay invalid.
    QTest::addRow("CSchTableKA_Disconnector::setRectangleOn") << QStringLiteral("CSchTableKA_Disconnector::setRectangleOn")
        << ExpectedRecord{"On_Disconnector", 0, "Disconnector", "on", 1,
                       {"Disconnector", 1, 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0}};
    QTest::addRow("CSchTableKA_Disconnector::setRectangleOff") << QStringLiteral("CSchTableKA_Disconnector::setRectangleOff")
        << ExpectedRecord{"Off_Disconnector", 0, "Disconnector", "off", 2,
                       {"Disconnector", 1, 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0}};
    // Inherits all ten attributes from the on record, so even the fill is given by name. On a
    // fresh record the typed fill stays invalid, and red is known only to the record being named.
    // inheritingKeepsTypedValues uses this same operation on a record that already has values.
    QTest::addRow("CSchTableKA_Disconnector::setRectangleOnTemp") << QStringLiteral("CSchTableKA_Disconnector::setRectangleOnTemp")
        << ExpectedRecord{"OnTemp_Disconnector", 0, "Disconnector", "onTemp", 3,
                       {"On_Disconnector", 1, 0}, {"On_Disconnector", 1, 0}, {"On_Disconnector", 1, "-", 0}, {"On_Disconnector", 1, 0}, {"On_Disconnector", 1, 0},
                       {"On_Disconnector", 1, "-", 0}, {"On_Disconnector", 1, 0}, {"On_Disconnector", 1, "-", 0}, {"On_Disconnector", 1, 0}, {"On_Disconnector", 1, 0}};
    QTest::addRow("CSchTableKA_Disconnector::setRectangleOffTemp") << QStringLiteral("CSchTableKA_Disconnector::setRectangleOffTemp")
        << ExpectedRecord{"OffTemp_Disconnector", 0, "Disconnector", "offTemp", 4,
                       {"Off_Disconnector", 1, 0}, {"Off_Disconnector", 1, 0}, {"Off_Disconnector", 1, "-", 0}, {"Off_Disconnector", 1, 0}, {"Off_Disconnector", 1, 0},
                       {"Off_Disconnector", 1, "-", 0}, {"Off_Disconnector", 1, 0}, {"Off_Disconnector", 1, "-", 0}, {"Off_Disconnector", 1, 0}, {"Off_Disconnector", 1, 0}};
    // Goes straight to the main record for everything, fill included, so the undefined state shows
    // no colour of its own.
    QTest::addRow("CSchTableKA_Disconnector::setRectangleUndef") << QStringLiteral("CSchTableKA_Disconnector::setRectangleUndef")
        << ExpectedRecord{"Undef_Disconnector", 0, "Disconnector", "undef", 5,
                       {"Disconnector", 1, 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0},
                       {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, "-", 0}, {"Disconnector", 1, 0}, {"Disconnector", 1, 0}};
    // Close to the Disconnector circle look but not equal: the diameter has mode 0 here and 2
    // there. The five variants below accordingly inherit the diameter, where four of the
    // Disconnector ones state it.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setCircleLineMain") << QStringLiteral("CSchTableKA_ProtectedSwitch::setCircleLineMain")
        << ExpectedRecord{"ProtectedSwitch", 7, "", "main", 0,
                       {"disconnect_circle_line", 2, 10}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"6", 2, 6},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("CSchTableKA_ProtectedSwitch::setCircleLineOn") << QStringLiteral("CSchTableKA_ProtectedSwitch::setCircleLineOn")
        << ExpectedRecord{"On_ProtectedSwitch", 0, "ProtectedSwitch", "on", 1,
                       {"ProtectedSwitch", 1, 0}, {"longitudinal", 2, 2}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
    // Only the diagonal cross is stated. The table's Off_ProtectedSwitch uses the same cross with
    // value 3 but states all its attributes.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setCircleLineOff") << QStringLiteral("CSchTableKA_ProtectedSwitch::setCircleLineOff")
        << ExpectedRecord{"Off_ProtectedSwitch", 0, "ProtectedSwitch", "off", 2,
                       {"ProtectedSwitch", 1, 0}, {"diag_30", 2, 3}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
    QTest::addRow("CSchTableKA_ProtectedSwitch::setCircleLineOnTemp") << QStringLiteral("CSchTableKA_ProtectedSwitch::setCircleLineOnTemp")
        << ExpectedRecord{"OnTemp_ProtectedSwitch", 0, "ProtectedSwitch", "onTemp", 3,
                       {"ProtectedSwitch", 1, 0}, {"longitudinal", 2, 2}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
    // The one row with a fixed cross colour: the word red, mode 2, typed as #ffff0000 with flag 0.
    // Elsewhere the same red is the typed value of voltage-class with flag 1, so text and flag are
    // what separate them. It also makes this the only variant of the set with two stated
    // attributes.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setCircleLineOffTemp") << QStringLiteral("CSchTableKA_ProtectedSwitch::setCircleLineOffTemp")
        << ExpectedRecord{"OffTemp_ProtectedSwitch", 0, "ProtectedSwitch", "offTemp", 4,
                       {"ProtectedSwitch", 1, 0}, {"diag_30", 2, 3}, {"red", 2, "#ffff0000", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
    // Drops the fixed colour again and states only that there is no cross.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setCircleLineUndef") << QStringLiteral("CSchTableKA_ProtectedSwitch::setCircleLineUndef")
        << ExpectedRecord{"Undef_ProtectedSwitch", 0, "ProtectedSwitch", "undef", 5,
                       {"ProtectedSwitch", 1, 0}, {"none", 2, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
    // Equal to the Disconnector rectangle look except for name and type, 7 in place of 3.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setRectangleMain") << QStringLiteral("CSchTableKA_ProtectedSwitch::setRectangleMain")
        << ExpectedRecord{"ProtectedSwitch", 7, "", "main", 0,
                       {"rectangle", 2, 2}, {"none", 2, 0}, {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"", 0, 4},
                       {"voltage-class", 2, "#ffff0000", 1}, {"1", 2, 1}, {"transparent", 2, "#00000000", 0}, {"2", 0, 2}, {"6", 2, 6}};
    QTest::addRow("CSchTableKA_ProtectedSwitch::setRectangleOn") << QStringLiteral("CSchTableKA_ProtectedSwitch::setRectangleOn")
        << ExpectedRecord{"On_ProtectedSwitch", 0, "ProtectedSwitch", "on", 1,
                       {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"rgb(255,0,0)", 2, "#ffff0000", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
    QTest::addRow("CSchTableKA_ProtectedSwitch::setRectangleOff") << QStringLiteral("CSchTableKA_ProtectedSwitch::setRectangleOff")
        << ExpectedRecord{"Off_ProtectedSwitch", 0, "ProtectedSwitch", "off", 2,
                       {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"rgb(0,255,0)", 2, "#ff00ff00", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
    // Here too the temporary state inherits from the on record and not from the main one, unlike
    // the circle-line operation for the same state, whose texts name ProtectedSwitch.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setRectangleOnTemp") << QStringLiteral("CSchTableKA_ProtectedSwitch::setRectangleOnTemp")
        << ExpectedRecord{"OnTemp_ProtectedSwitch", 0, "ProtectedSwitch", "onTemp", 3,
                       {"On_ProtectedSwitch", 1, 0}, {"On_ProtectedSwitch", 1, 0}, {"On_ProtectedSwitch", 1, "-", 0}, {"On_ProtectedSwitch", 1, 0}, {"On_ProtectedSwitch", 1, 0},
                       {"On_ProtectedSwitch", 1, "-", 0}, {"On_ProtectedSwitch", 1, 0}, {"On_ProtectedSwitch", 1, "-", 0}, {"On_ProtectedSwitch", 1, 0}, {"On_ProtectedSwitch", 1, 0}};
    QTest::addRow("CSchTableKA_ProtectedSwitch::setRectangleOffTemp") << QStringLiteral("CSchTableKA_ProtectedSwitch::setRectangleOffTemp")
        << ExpectedRecord{"OffTemp_ProtectedSwitch", 0, "ProtectedSwitch", "offTemp", 4,
                       {"Off_ProtectedSwitch", 1, 0}, {"Off_ProtectedSwitch", 1, 0}, {"Off_ProtectedSwitch", 1, "-", 0}, {"Off_ProtectedSwitch", 1, 0}, {"Off_ProtectedSwitch", 1, 0},
                       {"Off_ProtectedSwitch", 1, "-", 0}, {"Off_ProtectedSwitch", 1, 0}, {"Off_ProtectedSwitch", 1, "-", 0}, {"Off_ProtectedSwitch", 1, 0}, {"Off_ProtectedSwitch", 1, 0}};
    // The last row, with all ten attributes named after the main record. A new operation needs an
    // entry in factoryOperations as well as a row here; without the entry the row fails at the
    // lookup.
    QTest::addRow("CSchTableKA_ProtectedSwitch::setRectangleUndef") << QStringLiteral("CSchTableKA_ProtectedSwitch::setRectangleUndef")
        << ExpectedRecord{"Undef_ProtectedSwitch", 0, "ProtectedSwitch", "undef", 5,
                       {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0},
                       {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, "-", 0}, {"ProtectedSwitch", 1, 0}, {"ProtectedSwitch", 1, 0}};
}

// Gets the actual record for one row in one of two ways and then applies the same checks to it.
// Both ways end in the pointer r, so the checks do not need to know where the record came from.
void TestTableKADefaults::builtInRecord()
{
    QFETCH(QString, source);
    QFETCH(ExpectedRecord, expected);
    // Static so that the table is built once and shared by the 84 rows that use it. That works
    // because this test only reads from it; a row that changed a record would affect the rows
    // after it. builtInTable adds records and therefore makes a table of its own.
    static CSchTableKA_Library table;
    const Style_TableKA_struct* r = nullptr;
    // Declared outside the branches because r may point to it until the end of the function. A new
    // one is made for each row, so no operation sees what an earlier one left behind.
    Style_TableKA_struct fresh;
    if (source.startsWith(QLatin1String("table:"))) {
        // The prefix is six characters long, so table:63 leaves 63. toInt() gives 0 for text that
        // is not a number, so a mistyped index would silently compare against the first record.
        const int i = source.mid(6).toInt();
        // Stops before the lookup if the table is shorter than the rows expect, so a missing
        // record is reported as a failure and not as an access outside the list.
        QVERIFY(i < table.defaultStyles.size());
        r = table.defaultStyles[i];
    } else {
        // value() gives a null pointer for an unknown name and adds nothing to the map, so a
        // misspelled source can be detected on the next line.
        const Setter op = factoryOperations().value(source);
        // Prints the name that was not found. Without this check the call below would go through a
        // null function pointer and end the whole run.
        QVERIFY2(op, qPrintable(source));
        op(&fresh);
        r = &fresh;
    }
    // The pointer may refer to a shared table record or to the local one; the helper takes it as
    // const, so neither is changed.
    compareRecord(r, expected);
    if (QTest::currentTestFailed())
        return;
    // A default record links to its parent by name only. Even the inheriting table records, which
    // do name other records, are expected to have no resolved index yet.
    QCOMPARE(r->parentIndex, -1);
    // The typed values of inheriting records may already be filled in, as in rows 63 to 65, but
    // the effective texts must not be. The two are separate results.
    QVERIFY(effectiveTexts(r).isEmpty());
    // The expected strings don't show which colour model a QColor uses, and QColor equality does
    // take it into account. A colour stored as HSV, for example, could look right in the row and
    // still compare unequal to an RGB one. Invalid colours are let through because they have no
    // model.
    for (const QColor& c : {r->colorCrossColor, r->colorFrameColor, r->colorFillColor})
        QVERIFY(!c.isValid() || c.spec() == QColor::Rgb);
}

// Checks the table as a whole and its starting state; the content of the records is left to
// builtInRecord.
void TestTableKADefaults::builtInTable()
{
    // Local and not shared, because the second half of this test makes the table twice as long.
    CSchTableKA_Library table;
    // The count is kept beside the list, so both are checked to show that they agree. 84 is 14
    // groups of six states: eight plain kinds and six suffixed groups. It is already reached here,
    // so construction alone fills the defaults.
    QCOMPARE(table.defaultStyleCount, 84);
    QCOMPARE(table.defaultStyles.size(), 84);
    // The built-in records are counted apart from the other styles, so a new table has 84 of one
    // and none of the other.
    QCOMPARE(table.styleCount, 0);
    // The names are in alphabetical order, not in table order, and list the eight plain kinds
    // without the suffixed groups. The extra parentheses keep the commas of the list from being
    // read as macro arguments.
    QCOMPARE(table.kaTypeNames,
             (QList<QString>{"Breaker", "CircuitBreaker", "Disconnector", "FakeCIMSwitch",
                             "GroundDisconnector", "LoadBreakSwitch", "ProtectedSwitch",
                             "ShortCircuitingSwitch"}));
    // The answer is no although defaultStyles[0] has exactly this name, so a built-in record does
    // not count as a style for this query.
    QVERIFY(!table.isStyleTableKA(QStringLiteral("Breaker")));
    QCOMPARE(table.currentKAName, QStringLiteral("Breaker"));
    // Written with a capital here, while the state inside the records is the lower-case main. The
    // two are different strings and would not match in a case-sensitive comparison.
    QCOMPARE(table.currentStateName, QStringLiteral("Main"));
    // The literal must be a float to match the member's type, because QCOMPARE does not convert
    // between its two arguments. Qt compares floats with a small tolerance.
    QCOMPARE(table.schemeScale, 1.0f);
    QVERIFY(!table.colorStyleLibrary && !table.defaultStyleOfScheme && !table.breakerKindsPresent);

    // A further call appends another full set.
    table.setDefaultLibrary();
    // 84 from construction and 84 from the call: existing records are neither replaced nor
    // recognised as duplicates, so names occur twice afterwards. Calling this again to reset the
    // table would not have that effect.
    QCOMPARE(table.defaultStyleCount, 168);
    // Index 84 is the first record of the second set, so it must be Breaker again. This shows that
    // the new set is added at the end and in the same order.
    QCOMPARE(table.defaultStyles[84]->name, QStringLiteral("Breaker"));
}

// Takes one record through three steps: filled with values, switched to inheriting, and filled
// again by a main operation. The steps build on each other, so their order matters.
void TestTableKADefaults::inheritingKeepsTypedValues()
{
    Style_TableKA_struct r;
    // Chosen as a start because its values are easy to recognise later: type 6, cross height 4 and
    // a red fill all differ from what the Disconnector operations below would write.
    CSchTableKA_LoadBreakSwitch::setDefaultOn(&r);
    // The snapshot has to be taken before the next call, since that call changes the same record
    // in place.
    const QString before = describe(&r);
    // Switches the attributes to inheriting from an empty name. It is called through the Breaker
    // class on a LoadBreakSwitch record, and the type is still expected to stay as it was.
    CSchTableKA_Breaker::setDefaultParent(&r, QString());
    // Sections 0 to 4 are name, type, parent name, state and state index. They are taken over
    // unchanged, so the parent name must survive too: only the attributes are redirected.
    QString expected = before.section(QLatin1Char('|'), 0, 4);
    // Builds the expected text from the old one by replacing the text and mode of each attribute
    // and keeping the rest. VN:2:16 becomes :1:16, and voltage-class:2:#ffff0000:1 becomes
    // :1:#ffff0000:1. Taking everything from the third field on is what makes one rule fit numbers
    // and colours.
    for (const QString& attr : before.section(QLatin1Char('|'), 5).split(QLatin1Char('|')))
        expected += QStringLiteral("|:1:") + attr.section(QLatin1Char(':'), 2);
    QCOMPARE(describe(&r), expected);

    // An inheriting variant leaves type and typed values; a main operation replaces them.
    CSchTableKA_Disconnector::setRectangleOnTemp(&r);
    // The operation belongs to the Disconnector kind, type 3, but the record keeps the 6 of the
    // LoadBreakSwitch. Run on a fresh record, the same operation leaves 0. An inheriting operation
    // therefore does not turn a record into another kind.
    QCOMPARE(r.type, 6);
    // Still the value written by the first call, after two switches to inheriting. It can only
    // have come from there, because the Disconnector records with a cross use 6.
    QCOMPARE(r.heigthCrossValue, 4);
    // Also left from the first call. The record now names On_Disconnector as the source of its
    // fill, and the typed colour agrees with that record's red without having been read from it.
    QCOMPARE(r.colorFillColor, QColor(255, 0, 0));
    // A main operation writes type, texts, modes and typed values, so it is the way to reuse a
    // record without traces of its earlier content.
    CSchTableKA_Disconnector::setDefaultMain(&r);
    Style_TableKA_struct main;
    CSchTableKA_Disconnector::setDefaultMain(&main);
    // Comparing with a record that never held anything else shows that no old value is left. The
    // comparison covers what describe prints, so the parent index and effective texts are outside
    // it.
    QCOMPARE(describe(&r), describe(&main));
}

// Has no comparison: it passes if every call returns. A missing null check in an operation would
// typically end the whole test program, not just mark this test as failed.
void TestTableKADefaults::nullRecordIsIgnored()
{
    const auto& ops = factoryOperations();
    // The order of a hash is not fixed, which does not matter because the calls share no record.
    // An operation added to the map is covered here without further changes.
    for (auto it = ops.begin(); it != ops.end(); ++it)
        it.value()(nullptr);
    // Called by hand because it takes a second argument and so does not fit the function pointer
    // type used by the map.
    CSchTableKA_FakeCIMSwitch::setDefaultParent(nullptr, QStringLiteral("X"));
}

// Uses a core application only, so the test runs without a display; QColor is a plain value type
// and needs no GUI application. The moc file is included after this because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestTableKADefaults)
#include "tst_tableka_defaults.moc"
