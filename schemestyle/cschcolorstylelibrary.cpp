/*
 * Keeps the named colour styles of one scheme document, converts them between the Varno and Ostrel
 * XML forms, and turns a style name into a colour text. Each reader fills `colorStyles`, then
 * updates `colorStyleCount` and the name index; the writers build an ordered node tree and hand it
 * to the DOM. Look-ups go through findFirst, and those that want a colour text fall back on a
 * built-in table when no record of that name has a value. The library owns its records, so
 * clearing or replacing them ends the life of pointers handed out earlier.
 */
#include "cschcolorstylelibrary.h"

#include "cschconvertutils.h"
#include "cschxmlnode_p.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"
#include "schstylesectionutil_p.h"

#include <QXmlStreamReader>

namespace {

// The text answers getDefaultColorStyle and the numbers answer getDefaultColor; neither is derived
// from the other, so a changed entry needs both edited.
struct DefaultStyle
{
    const char* name;
    const char* text;
    // -1: getDefaultColor answers with the caller's default.
    int r, g, b;
};

const DefaultStyle kDefaultStyles[] = {
    {"ON", "rgb(0,255,0)", 0, 255, 0},
    {"OFF", "rgb(255,0,0)", 255, 0, 0},
    {"GROUNDED", "voltage-class", -1, 0, 0},
    {"WINDING_CONNECTION", "rgb(128,128,128)", 128, 128, 128},
    {"TRANSFORMER_ADJUST", "rgb(128,128,128)", 128, 128, 128},
    {"PHASE_A", "rgb(255,0,0)", 255, 0, 0},
    {"PHASE_B", "rgb(0,255,0)", 0, 255, 0},
    {"PHASE_C", "rgb(255,255,0)", 255, 255, 0},
    {"PHASE_UNDEFINED", "transparent", -1, 0, 0},
    {"VOLTAGE", "rgb(0,128,0)", 0, 128, 0},
    {"FREQUENCY", "rgb(0,0,0)", 0, 0, 0},
    {"RESISTANCE", "rgb(0,0,0)", 0, 0, 0},
    {"LOAD", "rgb(255,0,0)", 255, 0, 0},
    {"POWER", "rgb(51,204,204)", 51, 204, 204},
    {"POWER_REACT", "rgb(204,153,255)", 204, 153, 255},
    {"CONDUCTIVITY", "rgb(0,0,0)", 0, 0, 0},
    {"METERS", "rgb(0,0,0)", 0, 0, 0},
    {"SETPOINT_ALARM_MAX", "rgb(255,0,0)", 255, 0, 0},
    {"SETPOINT_WARNING_MAX", "rgb(255,255,0)", 255, 255, 0},
    {"SETPOINT_ALARM_MIN", "rgb(51,51,153)", 51, 51, 153},
    {"SETPOINT_WARNING_MIN", "rgb(0,0,255)", 0, 0, 255},
    {"FLOW_DIRECTION", "rgb(255,0,0)", 255, 0, 0},
    {"ABONENT", "rgb(255,153,204)", -1, 0, 0},
    {"SYSTEM", "rgb(255,0,0)", 255, 0, 0},
    {"SOURCE", "rgb(0,255,0)", 0, 255, 0},
    {"CUSTOMER", "rgb(0,0,255)", 0, 0, 255},
    {"AUXILIARY_SUPPLY", "rgb(0,0,0)", 0, 0, 0},
    {"SECONDARY_WIRING", "rgb(128,128,128)", 128, 128, 128},
    {"LINK_TYPE_UNDEF", "rgb(255,255,255)", 255, 255, 255},
};

// Case counts here, unlike in the look-ups among the records: "ON" is found, "on" is not.
const DefaultStyle* findDefault(const QString& name)
{
    for (const DefaultStyle& d : kDefaultStyles) {
        if (name == QLatin1String(d.name))
            return &d;
    }
    return nullptr;
}

bool isColourText(const QString& text)
{
    bool error = true;
    CSvgColorPaintingProperties::GetColorFromString(text, &error);
    return !error;
}

// Every hash goes, not just a leading one: "#A#B" gives "AB". The text is taken by value because
// remove() edits in place.
QString withoutHashes(QString text)
{
    return text.remove(QLatin1Char('#'));
}

} // namespace

CSchColorStyleLibrary::CSchColorStyleLibrary()
    : colorStyleCount(0)
    , library(nullptr)
{
}

CSchColorStyleLibrary::~CSchColorStyleLibrary()
{
    clear();
}

// The index is rebuilt too, since old positions would pass findFirst's size test once the list had
// grown back to its former length. `library` keeps its value.
void CSchColorStyleLibrary::clear()
{
    qDeleteAll(colorStyles);
    colorStyles.clear();
    colorStyleCount = 0;
    rebuildIndex();
}

namespace {

// One "Color" element of the Varno section, on either road.
COLOR_STYLE_struct* readColorStyle(const TarvekXml::AttributeSource& source)
{
    // The order follows the members of COLOR_STYLE_struct. All three are strings, so reordering
    // the members would swap the values without a compile error.
    return new COLOR_STYLE_struct{source.text(QLatin1String("name")), source.text(QLatin1String("parentName")),
                                  source.text(QLatin1String("value"))};
}

} // namespace

void CSchColorStyleLibrary::fill(const QDomDocument& document)
{
    clear();
    schForEachSectionChild(document, QStringLiteral("ColorStyle"), QStringLiteral("Color"),
                           [this](const TarvekXml::AttributeSource& source) { colorStyles.append(readColorStyle(source)); });
    colorStyleCount = colorStyles.size();
    rebuildIndex();
}

void CSchColorStyleLibrary::fillStreamReader(QXmlStreamReader* reader)
{
    // Returning before clear() means that a null reader leaves the held records as they were.
    if (!reader)
        return;
    clear();
    schReadSectionStream(reader, QStringLiteral("Color"),
                         [this](const TarvekXml::AttributeSource& source) { colorStyles.append(readColorStyle(source)); });
    colorStyleCount = colorStyles.size();
    rebuildIndex();
}

// Nothing is cleared here: records already held stay in front, so for a name present in both the
// older record is met first.
void CSchColorStyleLibrary::fillOstrelXStyle(const QDomDocument& document, CTarvek* catalogue)
{
    if (!catalogue)
        return;
    library = catalogue;
    schForEachSectionChild(document, QStringLiteral("Colors"), QStringLiteral("Color"),
                           [&](const TarvekXml::AttributeSource& source) {
        auto* record = new COLOR_STYLE_struct;
        record->name = schTranslateName(catalogue, source.text(QLatin1String("name")));
        record->parentName = schTranslateName(catalogue, source.text(QLatin1String("parentName")));
        // The converter works on the DOM element itself, so this reader needs a source backed by
        // one. A result containing a hash has its bare word translated and a single hash put back
        // in front; other results are stored as converted.
        const QString text = CSchConvertUtils::getColorFromAttr(*source.domElement(), QStringLiteral("value"), catalogue);
        if (text.contains(QLatin1Char('#')))
            record->value = QLatin1Char('#') + schTranslateName(catalogue, withoutHashes(text));
        else
            record->value = text;
        colorStyles.append(record);
    });
    colorStyleCount = colorStyles.size();
    rebuildIndex();
}

// QDomDocument and QDomElement are handles to shared nodes, so passing them by value still changes
// the caller's tree.
void CSchColorStyleLibrary::serialize(QDomDocument document, QDomElement element)
{
    CSchXmlNode section(element.tagName());
    serializeNode(&section);
    schAppendSectionToDom(section, document, element);
}

void CSchColorStyleLibrary::serializeOstrelXStyle(QDomDocument document, QDomElement element, CTarvek* catalogue)
{
    if (!catalogue)
        return;
    CSchXmlNode section(element.tagName());
    serializeOstrelXStyleNode(&section, catalogue);
    schAppendSectionToDom(section, document, element);
}

// Empty parent names and values are passed on as attributes here, while the Ostrel writer leaves
// them out.
void CSchColorStyleLibrary::serializeNode(CSchXmlNode* section) const
{
    if (!section)
        return;
    for (const COLOR_STYLE_struct* record : colorStyles) {
        CSchXmlNode* e = section->appendChild(QStringLiteral("Color"));
        e->setAttribute(QStringLiteral("name"), record->name);
        e->setAttribute(QStringLiteral("parentName"), record->parentName);
        e->setAttribute(QStringLiteral("value"), record->value);
    }
}

void CSchColorStyleLibrary::serializeOstrelXStyleNode(CSchXmlNode* section, CTarvek* catalogue) const
{
    if (!section || !catalogue)
        return;
    for (const COLOR_STYLE_struct* record : colorStyles) {
        CSchXmlNode* e = section->appendChild(QStringLiteral("Color"));
        e->setAttribute(QStringLiteral("name"), catalogue->getTranslateToRus(record->name));
        if (!record->parentName.isEmpty())
            e->setAttribute(QStringLiteral("parentName"), catalogue->getTranslateToRus(record->parentName));
        if (!record->value.isEmpty())
            e->setAttribute(QStringLiteral("value"), toOstrelColorValue(record->value, catalogue));
    }
}

QString CSchColorStyleLibrary::toOstrelColorValue(const QString& value, CTarvek* catalogue)
{
    if (!catalogue)
        return value;
    bool error = true;
    // The colour test comes before the hash test, so a text such as "#00ff00" is written as a
    // colour and not taken for a reference to a style.
    const QColor colour = CSvgColorPaintingProperties::GetColorFromString(value, &error);
    if (!error) {
        // This word must leave as a translated word; the dollar form would replace it with a
        // number.
        if (value == QLatin1String("transparent"))
            return catalogue->getTranslateToRus(value);
        return CSchConvertUtils::convertColorToDollar(colour);
    }
    if (value.contains(QLatin1Char('#')))
        return QLatin1Char('#') + catalogue->getTranslateToRus(withoutHashes(value));
    return catalogue->getTranslateToRus(value);
}

// First match in list order wins. The index is rebuilt whenever this class
// changes its list and whenever the list's size differs from the indexed
// one; every hit is checked against the list. Values are read from the list
// itself, so edits of a value in place are always seen.
void CSchColorStyleLibrary::rebuildIndex() const
{
    m_positionsByName.clear();
    // Going upwards keeps each position list in list order, which is what lets findFirst stop at
    // its first hit.
    for (int i = 0; i < colorStyles.size(); ++i)
        m_positionsByName[colorStyles.at(i)->name.toCaseFolded()].append(i);
    m_indexedCount = colorStyles.size();
}

// With `needValue`, records whose value is empty are passed over. If record 0 is "ON" with no
// value and record 1 is "on" with "rgb(0,255,0)", a search for "On" gives record 1 with the flag
// and record 0 without it.
const COLOR_STYLE_struct* CSchColorStyleLibrary::findFirst(const QString& name, bool needValue) const
{
    // This also guards the at(i) below: positions taken from a longer list could lie past its end.
    if (m_indexedCount != colorStyles.size())
        rebuildIndex();
    // The first round may meet a stale entry and rebuild; the second then works on a fresh index.
    // Only a mismatch in both rounds leads to the full scan.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QVector<int> positions = m_positionsByName.value(name.toCaseFolded());
        bool current = true;
        for (int i : positions) {
            const COLOR_STYLE_struct* record = colorStyles.at(i);
            if (record->name.compare(name, Qt::CaseInsensitive) != 0) {
                current = false; // renamed in place since the index was built
                break;
            }
            if (!needValue || !record->value.isEmpty())
                return record;
        }
        if (current)
            return nullptr;
        rebuildIndex();
    }
    // Names whose case folding and case-blind comparison disagree: scan.
    for (const COLOR_STYLE_struct* record : colorStyles) {
        if ((!needValue || !record->value.isEmpty()) && record->name.compare(name, Qt::CaseInsensitive) == 0)
            return record;
    }
    return nullptr;
}

// The cast only removes the const that findFirst adds; the caller gets the library's own record,
// and edits to it take effect there.
COLOR_STYLE_struct* CSchColorStyleLibrary::getColorStyleFromName(const QString& name) const
{
    return const_cast<COLOR_STYLE_struct*>(findFirst(name, false));
}

// Follows one reference at most, so styles that refer to each other cannot loop. A value "#ON"
// that the parser rejects as a colour becomes "ON", which gives that record's value or else the
// built-in "rgb(0,255,0)".
QString CSchColorStyleLibrary::getColorFromColorStyle(const QString& name) const
{
    const COLOR_STYLE_struct* record = findFirst(name, true);
    if (!record)
        return getDefaultColorStyle(name);
    const QString& value = record->value;
    if (!value.contains(QLatin1Char('#')) || isColourText(value))
        return value;
    return getColorFromValueStyle(withoutHashes(value));
}

QString CSchColorStyleLibrary::getColorFromValueStyle(const QString& name) const
{
    if (const COLOR_STYLE_struct* record = findFirst(name, true))
        return record->value;
    return getDefaultColorStyle(name);
}

// An unknown name comes back unchanged, so a caller may pass a colour text in place of a style
// name.
QString CSchColorStyleLibrary::getDefaultColorStyle(const QString& name)
{
    if (const DefaultStyle* d = findDefault(name))
        return QLatin1String(d->text);
    return name;
}

QColor CSchColorStyleLibrary::getDefaultColor(const QString& name, const QColor& defaultColor)
{
    const DefaultStyle* d = findDefault(name);
    // Only `r` carries the -1 mark; the zeros beside it are not a colour. "GROUNDED" thus gives
    // the caller's colour and "VOLTAGE" gives QColor(0, 128, 0).
    if (!d || d->r < 0)
        return defaultColor;
    return QColor(d->r, d->g, d->b);
}

// Replaces whatever is held; the three new records have no parent.
void CSchColorStyleLibrary::createDefaultColorStyle()
{
    clear();
    const char* const rows[][2] = {{"ON", "rgb(0,255,0)"}, {"OFF", "rgb(255,0,0)"}, {"GROUNDED", "voltage-class"}};
    for (const auto& row : rows) {
        auto* record = new COLOR_STYLE_struct;
        record->name = QLatin1String(row[0]);
        record->value = QLatin1String(row[1]);
        colorStyles.append(record);
    }
    colorStyleCount = colorStyles.size();
    rebuildIndex();
}

// Copies the pointers, not the records: changing the returned list leaves the library's list
// alone, but changing a record does not.
QList<COLOR_STYLE_struct*> CSchColorStyleLibrary::getColorStyle() const
{
    return colorStyles.toList();
}

void CSchColorStyleLibrary::setColorStyle(QVector<COLOR_STYLE_struct*> records)
{
    schAdoptRecords(colorStyles, records);
    colorStyleCount = colorStyles.size();
    // Needed even when the count is unchanged, because records handed back may have been renamed,
    // which the size test cannot see.
    rebuildIndex();
}
