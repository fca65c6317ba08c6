/*
 * Keeps a list of voltage class records, each a name with a colour text, and answers colour
 * lookups by name. The list is filled from a DOM document, an XML stream or another style format
 * whose names are translated through a CTarvek, and it is written back through a CSchXmlNode tree.
 * The library deletes its records in clear(), and voltageClassCount has to be set again after
 * every change to the list. Colour lookups try the loaded records first, then a built-in table.
 */
#include "cschvoltageclasslibrary.h"

#include "cschconvertutils.h"
#include "cschxmlnode_p.h"
#include "ctarvek.h"
#include "schstylesectionutil_p.h"

#include <QXmlStreamReader>

namespace {

struct DefaultVoltage
{
    const char* name;
    const char* colour;
};

// Names are matched exactly, decimal comma included: "0,4kV" is found here, "0.4kV" is not.
const DefaultVoltage kDefaultVoltages[] = {
    {"Undefined", "rgb(0,0,0)"},
    {"0,1kV", "rgb(127,127,127)"},
    {"0,23kV", "rgb(127,127,127)"},
    {"0,4kV", "rgb(127,127,127)"},
    {"0,67kV", "rgb(127,127,127)"},
    {"3,5kV", "rgb(0,255,255)"},
    {"3kV", "rgb(0,102,0)"},
    {"6kV", "rgb(0,102,0)"},
    {"10kV", "rgb(102,0,204)"},
    {"14kV", "rgb(160,32,240)"},
    {"20kV", "rgb(160,32,240)"},
    {"27,5kV", "rgb(51,51,51)"},
    {"35kV", "rgb(102,50,0)"},
    {"110kV", "rgb(0,153,255)"},
    {"150kV", "rgb(0,170,0)"},
    {"220kV", "rgb(181,181,0)"},
    {"330kV", "rgb(0,170,0)"},
    {"500kV", "rgb(213,0,0)"},
    {"750kV", "rgb(0,0,168)"},
    {"1150kV", "rgb(205,138,255)"},
    {"Ugen", "rgb(102,0,204)"},
    {"Ugen_15,75kV", "rgb(255,51,204)"},
    {"0,4kV_post", "rgb(85,85,85)"},
    {"0,825kV_post", "rgb(0,0,0)"},
    {"1,65kV_post", "rgb(0,0,0)"},
    {"400kV_post", "rgb(136,85,32)"},
    {"800kV_post", "rgb(85,85,85)"},
    {"1150kV_post", "rgb(85,255,85)"},
    {"User1", "rgb(0,0,0)"},
    {"User2", "rgb(0,0,0)"},
    {"User3", "rgb(0,0,0)"},
    {"User4", "rgb(0,0,0)"},
};

} // namespace

CSchVoltageClassLibrary::CSchVoltageClassLibrary()
    : voltageClassCount(0)
{
}

CSchVoltageClassLibrary::~CSchVoltageClassLibrary()
{
    clear();
}

void CSchVoltageClassLibrary::clear()
{
    qDeleteAll(voltageClasses);
    // qDeleteAll frees the records but leaves their pointers in the container, so it must be
    // emptied as well.
    voltageClasses.clear();
    voltageClassCount = 0;
}

namespace {

// One "Voltage" element of the Varno section, on either road.
VOLTAGE_CLASS_struct* readVoltage(const TarvekXml::AttributeSource& source)
{
    // The caller owns the new record; both fill routines append it to voltageClasses at once.
    return new VOLTAGE_CLASS_struct{source.text(QLatin1String("name")), source.text(QLatin1String("value"))};
}

} // namespace

void CSchVoltageClassLibrary::fill(const QDomDocument& document)
{
    clear();
    schForEachSectionChild(document, QStringLiteral("VoltageClass"), QStringLiteral("Voltage"),
                           [this](const TarvekXml::AttributeSource& source) { voltageClasses.append(readVoltage(source)); });
    voltageClassCount = voltageClasses.size();
}

void CSchVoltageClassLibrary::fillStreamReader(QXmlStreamReader* reader)
{
    // A null reader leaves the loaded records as they were, because this test comes before
    // clear().
    if (!reader)
        return;
    clear();
    schReadSectionStream(reader, QStringLiteral("Voltage"),
                         [this](const TarvekXml::AttributeSource& source) { voltageClasses.append(readVoltage(source)); });
    voltageClassCount = voltageClasses.size();
}

// Adds to the records already held instead of replacing them. If a name repeats, lookups keep
// returning the earlier record.
void CSchVoltageClassLibrary::fillOstrelXStyle(const QDomDocument& document, CTarvek* library)
{
    if (!library)
        return;
    schForEachSectionChild(document, QStringLiteral("Colors"), QStringLiteral("Color"),
                           [&](const TarvekXml::AttributeSource& source) {
        // Colours of other groups are skipped; the parent name is compared after translation.
        if (schTranslateName(library, source.text(QLatin1String("parentName"))) != QLatin1String("voltage-class"))
            return;
        voltageClasses.append(new VOLTAGE_CLASS_struct{
            schTranslateName(library, source.text(QLatin1String("name"))),
            CSchConvertUtils::getColorFromAttr(*source.domElement(), QStringLiteral("value"), library)});
    });
    voltageClassCount = voltageClasses.size();
}

// QDom objects are shared handles, so passing them by value still changes the caller's document.
void CSchVoltageClassLibrary::serialize(QDomDocument document, QDomElement element)
{
    CSchXmlNode section(element.tagName());
    serializeNode(&section);
    schAppendSectionToDom(section, document, element);
}

void CSchVoltageClassLibrary::serializeNode(CSchXmlNode* section) const
{
    if (!section)
        return;
    for (const VOLTAGE_CLASS_struct* record : voltageClasses) {
        CSchXmlNode* e = section->appendChild(QStringLiteral("Voltage"));
        e->setAttribute(QStringLiteral("name"), record->name);
        e->setAttribute(QStringLiteral("value"), record->value);
    }
}

// Linear search, so the first of several equal names wins. The record stays the library's and is
// gone after clear() or a refill.
VOLTAGE_CLASS_struct* CSchVoltageClassLibrary::getVoltageClassFromName(const QString& name) const
{
    for (VOLTAGE_CLASS_struct* record : voltageClasses) {
        if (record->name == name)
            return record;
    }
    return nullptr;
}

// Asks the loaded records only: with none loaded, "10kV" gives false here, yet getColorFromVoltage
// returns "rgb(102,0,204)" for it.
bool CSchVoltageClassLibrary::isColorVoltage(const QString& text) const
{
    return getVoltageClassFromName(text) != nullptr;
}

QString CSchVoltageClassLibrary::getColorFromVoltage(const QString& name) const
{
    if (const VOLTAGE_CLASS_struct* record = getVoltageClassFromName(name))
        return record->value;
    return getDefaultColorFromVoltage(name);
}

QString CSchVoltageClassLibrary::getDefaultColorFromVoltage(const QString& name)
{
    for (const DefaultVoltage& d : kDefaultVoltages) {
        if (name == QLatin1String(d.name))
            return QLatin1String(d.colour);
    }
    // Unknown text comes back unchanged, so a literal such as "rgb(1,2,3)" passes through as a
    // colour.
    return name;
}

QList<VOLTAGE_CLASS_struct*> CSchVoltageClassLibrary::getVoltageClass() const
{
    // The list is a copy, but its pointers are the library's own records.
    return voltageClasses.toList();
}

void CSchVoltageClassLibrary::setVoltageClass(QVector<VOLTAGE_CLASS_struct*> records)
{
    schAdoptRecords(voltageClasses, records);
    voltageClassCount = voltageClasses.size();
}
