/*
 * Declares static setters that each write one disconnector record for one of six states. Five
 * families cover three set names: the default, circle-line and rectangle setters all produce the
 * "Disconnector" set with the same record names, so they are three alternative looks of one set
 * and should not be mixed within it.
 */
#ifndef CSCHTABLEKA_DISCONNECTOR_H
#define CSCHTABLEKA_DISCONNECTOR_H

#include "tarvekglobal.h"

#include <QString>

// A declaration is enough here, since the setters only take pointers to the record.
struct Style_TableKA_struct;

// Built-in records of the disconnector sets ("Disconnector", "Disconnector_Comp", "Disconnector_Comp_TP").
// Each setter fills the caller's record, which stays the caller's; null does
// nothing. The records of the built-in table are rows of one table.
class TARVEK_EXPORT CSchTableKA_Disconnector
{
public:
    // Neither constructor nor destructor has anything to manage; the setters are static and work
    // without an object.
    CSchTableKA_Disconnector();
    ~CSchTableKA_Disconnector();

    static void setDefaultMain(Style_TableKA_struct* record);
    static void setDefaultOn(Style_TableKA_struct* record);
    static void setDefaultOff(Style_TableKA_struct* record);
    static void setDefaultOnTemp(Style_TableKA_struct* record);
    static void setDefaultOffTemp(Style_TableKA_struct* record);
    static void setDefaultUndef(Style_TableKA_struct* record);

    static void setDisconnectorComp_DisconnectLines_Main(Style_TableKA_struct* record);
    static void setDisconnectorComp_DisconnectLines_On(Style_TableKA_struct* record);
    static void setDisconnectorComp_DisconnectLines_Off(Style_TableKA_struct* record);
    static void setDisconnectorComp_DisconnectLines_OnTemp(Style_TableKA_struct* record);
    static void setDisconnectorComp_DisconnectLines_OffTemp(Style_TableKA_struct* record);
    static void setDisconnectorComp_DisconnectLines_Undef(Style_TableKA_struct* record);

    // In this set only the main record holds a full look of its own. On and Off add their own
    // fill, and the temporary states inherit from On and Off.
    static void setDisconnectorCompTP_Rectangle_Main(Style_TableKA_struct* record);
    static void setDisconnectorCompTP_Rectangle_On(Style_TableKA_struct* record);
    static void setDisconnectorCompTP_Rectangle_Off(Style_TableKA_struct* record);
    static void setDisconnectorCompTP_Rectangle_OnTemp(Style_TableKA_struct* record);
    static void setDisconnectorCompTP_Rectangle_OffTemp(Style_TableKA_struct* record);
    static void setDisconnectorCompTP_Rectangle_Undef(Style_TableKA_struct* record);

    // The main setter writes a complete record. The others write the cross, and except for Undef
    // the diametr, and leave the remaining typed values and the type as they find them.
    static void setCircleLineMain(Style_TableKA_struct* record);
    static void setCircleLineOn(Style_TableKA_struct* record);
    static void setCircleLineOff(Style_TableKA_struct* record);
    static void setCircleLineOnTemp(Style_TableKA_struct* record);
    static void setCircleLineOffTemp(Style_TableKA_struct* record);
    static void setCircleLineUndef(Style_TableKA_struct* record);

    // On and Off own just their fill colour; OnTemp and OffTemp refer to the On and Off records by
    // name, so those must be present too.
    static void setRectangleMain(Style_TableKA_struct* record);
    static void setRectangleOn(Style_TableKA_struct* record);
    static void setRectangleOff(Style_TableKA_struct* record);
    static void setRectangleOnTemp(Style_TableKA_struct* record);
    static void setRectangleOffTemp(Style_TableKA_struct* record);
    static void setRectangleUndef(Style_TableKA_struct* record);

    // Changes the text and mode of the ten attributes only; the record's identity and its typed
    // values remain.
    static void setDefaultParent(Style_TableKA_struct* record, const QString& name);
};

#endif // CSCHTABLEKA_DISCONNECTOR_H
