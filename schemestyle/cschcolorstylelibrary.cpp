#include "cschcolorstylelibrary.h"

#include "cschconvertutils.h"
#include "cschxmlnode_p.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"
#include "schstylesectionutil_p.h"

#include <QXmlStreamReader>

namespace {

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

void CSchColorStyleLibrary::clear()
{
    endIndexedLookups();
    qDeleteAll(colorStyles);
    colorStyles.clear();
    colorStyleCount = 0;
}

void CSchColorStyleLibrary::fill(const QDomDocument& document)
{
    clear();
    schForEachSectionChild(document, QStringLiteral("ColorStyle"), QStringLiteral("Color"), [this](const QDomElement& e) {
        colorStyles.append(new COLOR_STYLE_struct{e.attribute(QStringLiteral("name")),
                                                  e.attribute(QStringLiteral("parentName")),
                                                  e.attribute(QStringLiteral("value"))});
    });
    colorStyleCount = colorStyles.size();
}

void CSchColorStyleLibrary::fillStreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    clear();
    schReadSectionStream(reader, QStringLiteral("Color"), [this](const QXmlStreamAttributes& a) {
        colorStyles.append(new COLOR_STYLE_struct{a.value(QLatin1String("name")).toString(),
                                                  a.value(QLatin1String("parentName")).toString(),
                                                  a.value(QLatin1String("value")).toString()});
    });
    colorStyleCount = colorStyles.size();
}

void CSchColorStyleLibrary::fillOstrelXStyle(const QDomDocument& document, CTarvek* catalogue)
{
    if (!catalogue)
        return;
    endIndexedLookups();
    library = catalogue;
    schForEachSectionChild(document, QStringLiteral("Colors"), QStringLiteral("Color"), [&](const QDomElement& e) {
        auto* record = new COLOR_STYLE_struct;
        record->name = catalogue->getTranslate(e.attribute(QStringLiteral("name")));
        record->parentName = catalogue->getTranslate(e.attribute(QStringLiteral("parentName")));
        const QString text = CSchConvertUtils::getColorFromAttr(e, QStringLiteral("value"), catalogue);
        if (text.contains(QLatin1Char('#')))
            record->value = QLatin1Char('#') + catalogue->getTranslate(withoutHashes(text));
        else
            record->value = text;
        colorStyles.append(record);
    });
    colorStyleCount = colorStyles.size();
}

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
    const QColor colour = CSvgColorPaintingProperties::GetColorFromString(value, &error);
    if (!error) {
        if (value == QLatin1String("transparent"))
            return catalogue->getTranslateToRus(value);
        return CSchConvertUtils::convertColorToDollar(colour);
    }
    if (value.contains(QLatin1Char('#')))
        return QLatin1Char('#') + catalogue->getTranslateToRus(withoutHashes(value));
    return catalogue->getTranslateToRus(value);
}

void CSchColorStyleLibrary::beginIndexedLookups()
{
    m_firstByName.clear();
    m_firstWithValueByName.clear();
    for (int i = 0; i < colorStyles.size(); ++i) {
        const COLOR_STYLE_struct* record = colorStyles.at(i);
        const QString key = record->name.toCaseFolded();
        if (!m_firstByName.contains(key))
            m_firstByName.insert(key, i);
        if (!record->value.isEmpty() && !m_firstWithValueByName.contains(key))
            m_firstWithValueByName.insert(key, i);
    }
    m_indexed = true;
}

void CSchColorStyleLibrary::endIndexedLookups()
{
    m_indexed = false;
    m_firstByName.clear();
    m_firstWithValueByName.clear();
}

const COLOR_STYLE_struct* CSchColorStyleLibrary::findFirst(const QString& name, bool needValue) const
{
    if (m_indexed) {
        const QHash<QString, int>& index = needValue ? m_firstWithValueByName : m_firstByName;
        const int i = index.value(name.toCaseFolded(), -1);
        return i >= 0 && i < colorStyles.size() ? colorStyles.at(i) : nullptr;
    }
    for (const COLOR_STYLE_struct* record : colorStyles) {
        if (needValue && record->value.isEmpty())
            continue;
        if (record->name.compare(name, Qt::CaseInsensitive) == 0)
            return record;
    }
    return nullptr;
}

COLOR_STYLE_struct* CSchColorStyleLibrary::getColorStyleFromName(const QString& name) const
{
    return const_cast<COLOR_STYLE_struct*>(findFirst(name, false));
}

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

QString CSchColorStyleLibrary::getDefaultColorStyle(const QString& name)
{
    if (const DefaultStyle* d = findDefault(name))
        return QLatin1String(d->text);
    return name;
}

QColor CSchColorStyleLibrary::getDefaultColor(const QString& name, const QColor& defaultColor)
{
    const DefaultStyle* d = findDefault(name);
    if (!d || d->r < 0)
        return defaultColor;
    return QColor(d->r, d->g, d->b);
}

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
}

QList<COLOR_STYLE_struct*> CSchColorStyleLibrary::getColorStyle() const
{
    return colorStyles.toList();
}

void CSchColorStyleLibrary::setColorStyle(QVector<COLOR_STYLE_struct*> records)
{
    endIndexedLookups();
    schAdoptRecords(colorStyles, records);
    colorStyleCount = colorStyles.size();
}
