#include "cschtableka_library.h"

#include "cschcolorstylelibrary.h"
#include "cschconvertutils.h"
#include "cschstyleofscheme.h"
#include "cschtableka_breaker.h"
#include "cschtableka_circuitbreaker.h"
#include "cschtableka_disconnector.h"
#include "cschtableka_fakecimswitch.h"
#include "cschtableka_grounddisconnector.h"
#include "cschtableka_loadbreakswitch.h"
#include "cschtableka_protectedswitch.h"
#include "cschtableka_shortcircuitingswitch.h"
#include "cschxmlnode_p.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"

#include <QSet>
#include <QXmlStreamReader>

#include <functional>

namespace {

using Record = Style_TableKA_struct;

enum Kind { Form, Number, Colour };

// The text, effective text and mode of each attribute, in the order of the
// attribute enumeration of the table.
struct AttributeFields
{
    const char* xmlName;
    Kind kind;
    QString Record::*text;
    QString Record::*effective;
    int Record::*mode;
};

const AttributeFields kFields[] = {
    {"mask", Form, &Record::mask, &Record::maskEffective, &Record::maskMode},
    {"cross", Form, &Record::cross, &Record::crossEffective, &Record::crossMode},
    {"colorCross", Colour, &Record::colorCross, &Record::colorCrossEffective, &Record::colorCrossMode},
    {"widthCross", Number, &Record::widthCross, &Record::widthCrossEffective, &Record::widthCrossMode},
    {"heigthCross", Number, &Record::heigthCross, &Record::heigthCrossEffective, &Record::heigthCrossMode},
    {"colorFrame", Colour, &Record::colorFrame, &Record::colorFrameEffective, &Record::colorFrameMode},
    {"widthFrame", Number, &Record::widthFrame, &Record::widthFrameEffective, &Record::widthFrameMode},
    {"colorFill", Colour, &Record::colorFill, &Record::colorFillEffective, &Record::colorFillMode},
    {"diametr", Number, &Record::diametr, &Record::diametrEffective, &Record::diametrMode},
    {"size", Number, &Record::size, &Record::sizeEffective, &Record::sizeMode},
};

enum { Mask, Cross, ColorCross, WidthCross, HeigthCross, ColorFrame, WidthFrame, ColorFill, Diametr, Size };

// Order of the style attributes in a written "KA" element.
const int kWriteOrder[] = {Mask, Cross, ColorCross, WidthCross, HeigthCross, WidthFrame, ColorFrame,
                           ColorFill, Diametr, Size};
// Order in which one record's attributes are resolved: the size before the
// contact length that may be computed from it.
const int kResolveOrder[] = {Mask, Size, Cross, ColorCross, WidthCross, HeigthCross, ColorFrame,
                             WidthFrame, ColorFill, Diametr};

// The typed-value fields of the attributes that carry a number.
int* numberValue(Record* r, int attribute)
{
    switch (attribute) {
    case WidthCross: return &r->widthCrossValue;
    case HeigthCross: return &r->heigthCrossValue;
    case WidthFrame: return &r->widthFrameValue;
    case Diametr: return &r->diametrValue;
    case Size: return &r->sizeValue;
    default: return nullptr;
    }
}

QColor* colourValue(Record* r, int attribute, int** flag)
{
    switch (attribute) {
    case ColorCross: *flag = &r->colorCrossVoltageClass; return &r->colorCrossColor;
    case ColorFrame: *flag = &r->colorFrameVoltageClass; return &r->colorFrameColor;
    case ColorFill: *flag = &r->colorFillVoltageClass; return &r->colorFillColor;
    default: *flag = nullptr; return nullptr;
    }
}

// Copies the typed value of one attribute from another record.
void copyTypedValue(Record* to, const Record* from, int attribute)
{
    Record* src = const_cast<Record*>(from);
    if (attribute == Mask) {
        to->maskValue = from->maskValue;
    } else if (attribute == Cross) {
        to->crossValue = from->crossValue;
    } else if (int* v = numberValue(to, attribute)) {
        *v = *numberValue(src, attribute);
    } else {
        int* toFlag = nullptr;
        int* fromFlag = nullptr;
        *colourValue(to, attribute, &toFlag) = *colourValue(src, attribute, &fromFlag);
        *toFlag = *fromFlag;
    }
}

int toDecimal(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

bool isColourText(const QString& text, QColor* colour)
{
    bool error = true;
    const QColor c = CSvgColorPaintingProperties::GetColorFromString(text, &error);
    if (colour)
        *colour = c;
    return !error;
}

QString withoutHashes(QString text)
{
    return text.remove(QLatin1Char('#'));
}

// Reads the ten style attributes of one "KA" element. `library` is null for
// the Varno form; with it names pass through the translation table and the
// colours follow the Ostrel notation.
// Equal texts of one section share one copy: references name records, and
// resolution compares and copies them many times over.
void intern(QSet<QString>& pool, QString& text)
{
    if (text.isEmpty())
        return;
    const auto it = pool.constFind(text);
    if (it != pool.constEnd()) {
        text = *it;
    } else {
        // A copy of its own, next to the record, rather than the reader's
        // buffer somewhere in a parsed document: resolution touches it often.
        text = QString(text.constData(), text.size());
        pool.insert(text);
    }
}

void readStyleAttributes(Record* r, const std::function<QString(const QString&)>& attr,
                         const QDomElement* element, CTarvek* library, QSet<QString>& pool)
{
    intern(pool, r->name);
    intern(pool, r->parentName);
    intern(pool, r->state);
    for (int a = 0; a < 10; ++a) {
        const AttributeFields& f = kFields[a];
        const QString name = QLatin1String(f.xmlName);
        const QString t = attr(name);
        QString& text = r->*f.text;
        int& mode = r->*f.mode;
        if (f.kind == Form) {
            if (t.isEmpty()) {
                mode = 0;
                text.clear();
            } else {
                const bool reference = t.startsWith(QLatin1Char('#'));
                mode = reference ? 1 : 2;
                text = reference ? withoutHashes(t) : t;
                if (library)
                    text = library->getTranslate(text);
            }
        } else if (f.kind == Number) {
            int* value = numberValue(r, a);
            if (t.isEmpty()) {
                mode = a == HeigthCross ? 3 : 0;
                text.clear();
            } else if (t.startsWith(QLatin1Char('#'))) {
                mode = 1;
                *value = 1;
                text = withoutHashes(t);
                if (library)
                    text = library->getTranslate(text);
            } else {
                mode = 2;
                text = t;
                *value = toDecimal(t);
            }
        } else {
            int* flag = nullptr;
            QColor* colour = colourValue(r, a, &flag);
            if (t.isEmpty()) {
                mode = 0;
                text.clear();
                continue;
            }
            *colour = QColor(0, 0, 0);
            if (library) {
                // A whole text with a pair in the translation table is a value of
                // its own ("#ПРИНАДЛЕЖНОСТЬ" is "voltage-class"): this is what the
                // Ostrel writer produces for a voltage-class colour.
                const QString whole = library->getTranslate(t);
                if (whole != t) {
                    mode = 2;
                    text = whole;
                    QColor parsed;
                    if (isColourText(whole, &parsed))
                        *colour = parsed;
                } else if (t.startsWith(QLatin1Char('#'))) {
                    const QString rest = library->getTranslate(withoutHashes(t));
                    const QString candidate = QLatin1Char('#') + rest;
                    QColor parsed;
                    if (isColourText(candidate, &parsed)) {
                        mode = 2;
                        text = candidate;
                        *colour = parsed;
                    } else {
                        mode = 1;
                        text = rest;
                    }
                } else {
                    mode = 2;
                    text = element ? CSchConvertUtils::getColorFromAttr(*element, name, library) : t;
                }
            } else if (t.startsWith(QLatin1Char('#'))) {
                QColor parsed;
                if (isColourText(t, &parsed)) {
                    mode = 2;
                    text = t;
                    *colour = parsed;
                } else {
                    mode = 1;
                    text = withoutHashes(t);
                }
            } else {
                mode = 2;
                text = t;
            }
        }
    }
    for (const AttributeFields& f : kFields)
        intern(pool, r->*f.text);
}

const char* const kApparatusTypes[][4] = {
    {"Breaker", "Breaker_Comp", "Breaker_Comp_TP", nullptr},
    {"CircuitBreaker", nullptr, nullptr, nullptr},
    {"Disconnector", "Disconnector_Comp", "Disconnector_Comp_TP", nullptr},
    {"FakeCIMSwitch", nullptr, nullptr, nullptr},
    {"GroundDisconnector", nullptr, nullptr, nullptr},
    {"LoadBreakSwitch", "LoadBreakSwitch_Comp", nullptr, nullptr},
    {"ProtectedSwitch", "ProtectedSwitch_Comp", nullptr, nullptr},
    {"ShortCircuitingSwitch", nullptr, nullptr, nullptr},
    {"Starter", nullptr, nullptr, nullptr},
};

const char* const kBreakerKinds[] = {"Breaker_Oil", "Breaker_Air", "Breaker_Vacuum", "Breaker_Elegaz",
                                     "Breaker_Elegaz_ZP", "Breaker_BKTPN", "Disconnector_BKTPN",
                                     "LoadBreakSwitch_BKTPN", "Section_KA", "SM6", "NZ"};

// The rows are tried in order, so the code is that of the earlier row of the
// two names; codes grow with the rows.
int apparatusType(const QString& name, const QString& parentName)
{
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> h;
        for (int row = 0; row < 9; ++row) {
            for (int i = 0; i < 4 && kApparatusTypes[row][i]; ++i)
                h.insert(QLatin1String(kApparatusTypes[row][i]), row + 1);
        }
        for (int i = 0; i < 11; ++i)
            h.insert(QLatin1String(kBreakerKinds[i]), 30 + i);
        return h;
    }();
    const int a = codes.value(name, 0);
    const int b = parentName.isEmpty() ? 0 : codes.value(parentName, 0);
    if (a && b)
        return qMin(a, b);
    return a ? a : b;
}

int stateIndexOf(const QString& state)
{
    static const QLatin1String states[] = {QLatin1String("main"), QLatin1String("on"),
                                           QLatin1String("off"), QLatin1String("onTemp"),
                                           QLatin1String("offTemp")};
    for (int i = 0; i < 5; ++i) {
        if (state == states[i])
            return i;
    }
    return 5;
}

// Marks a table as busy for the length of a look-up.
struct LookupGuard
{
    explicit LookupGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~LookupGuard() { m_flag = false; }
    bool& m_flag;
};

} // namespace

CSchTableKA_Library::CSchTableKA_Library()
    : styleCount(0)
    , defaultStyleCount(0)
    , breakerKindsPresent(false)
    , colorStyleLibrary(nullptr)
    , defaultStyleOfScheme(nullptr)
    , currentKAName(QStringLiteral("Breaker"))
    , currentStateName(QStringLiteral("Main"))
    , schemeScale(1.0f)
{
    initListDefault();
    setDefaultLibrary();
}

CSchTableKA_Library::~CSchTableKA_Library()
{
    qDeleteAll(defaultStyles);
    defaultStyles.clear();
    defaultStyleCount = 0;
    clear();
}

void CSchTableKA_Library::deleteFileRecords()
{
    qDeleteAll(styles);
    styles.clear();
    styleCount = 0;
    m_nameIndex.clear();
    m_indexValid = false;
}

void CSchTableKA_Library::clear()
{
    deleteFileRecords();
    kaTypeNames.clear();
    colorStyleLibrary = nullptr;
}

// ---------------------------------------------------------------- reading

void CSchTableKA_Library::fill(const QDomDocument& document)
{
    const QDomElement section = document.documentElement().firstChildElement(QStringLiteral("TableKA"));
    QSet<QString> pool;
    for (QDomElement ka = section.firstChildElement(); !ka.isNull(); ka = ka.nextSiblingElement()) {
        if (ka.tagName() != QLatin1String("KA"))
            continue;
        auto* r = new Record;
        r->name = ka.attribute(QStringLiteral("name"));
        r->parentName = ka.attribute(QStringLiteral("parentName"));
        r->state = ka.attribute(QStringLiteral("state"));
        readStyleAttributes(r, [&ka](const QString& n) { return ka.attribute(n); }, &ka, nullptr, pool);
        if (!r->cross.isEmpty())
            r->crossParentComp = getParentComp(r->cross, r->state);
        styles.append(r);
    }
    styleCount = styles.size();
}

void CSchTableKA_Library::fillOstrelXStyle(const QDomDocument& document, CTarvek* library)
{
    const QDomElement root = document.documentElement();
    if (!library || root.isNull())
        return;
    const QDomElement section = root.firstChildElement(QStringLiteral("TableKA"));
    QSet<QString> pool;
    for (QDomElement ka = section.firstChildElement(); !ka.isNull(); ka = ka.nextSiblingElement()) {
        if (ka.tagName() != QLatin1String("KA"))
            continue;
        auto* r = new Record;
        r->name = library->getTranslate(ka.attribute(QStringLiteral("name")));
        r->parentName = library->getTranslate(ka.attribute(QStringLiteral("parentName")));
        r->state = calcState(r->name);
        readStyleAttributes(r, [&ka](const QString& n) { return ka.attribute(n); }, &ka, library, pool);
        if (!r->cross.isEmpty())
            r->crossParentComp = getParentComp(r->cross, r->state);
        styles.append(r);
    }
    styleCount = styles.size();
}

void CSchTableKA_Library::fillStreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    deleteFileRecords();
    QSet<QString> pool;
    while (reader->readNextStartElement()) {
        if (reader->name() != QLatin1String("KA")) {
            reader->skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attrs = reader->attributes();
        auto attr = [&attrs](const QString& n) { return attrs.value(n).toString(); };
        auto* r = new Record;
        r->name = attr(QStringLiteral("name"));
        r->parentName = attr(QStringLiteral("parentName"));
        r->state = attr(QStringLiteral("state"));
        readStyleAttributes(r, attr, nullptr, nullptr, pool);
        if (!r->cross.isEmpty())
            r->crossParentComp = getParentComp(r->cross, r->state);
        styles.append(r);
        reader->skipCurrentElement();
    }
    styleCount = styles.size();
    breakerKindsPresent = isStyleTableKA(QStringLiteral("Breaker_Oil"));
}

// ---------------------------------------------------------------- writing

void CSchTableKA_Library::writeRecord(const Record* r, CSchXmlNode* ka, CTarvek* library) const
{
    auto word = [library](const QString& text) {
        return library ? library->getTranslateToRus(text) : text;
    };
    if (library) {
        ka->setAttribute(QStringLiteral("name"), word(r->name));
        if (!r->parentName.isEmpty())
            ka->setAttribute(QStringLiteral("parentName"), word(r->parentName));
        ka->setAttribute(QStringLiteral("IsUsed"), QStringLiteral("1"));
    } else {
        ka->setAttribute(QStringLiteral("name"), r->name);
        ka->setAttribute(QStringLiteral("parentName"), r->parentName);
        ka->setAttribute(QStringLiteral("state"), r->state);
    }
    for (int a : kWriteOrder) {
        const AttributeFields& f = kFields[a];
        const QString text = word(r->*f.text);
        ka->setAttribute(QLatin1String(f.xmlName),
                         r->*f.mode == 1 ? QLatin1Char('#') + text : text);
    }
}

void CSchTableKA_Library::serializeNode(CSchXmlNode* section) const
{
    if (!section)
        return;
    for (const Record* r : styles)
        writeRecord(r, section->appendChild(QStringLiteral("KA")), nullptr);
}

void CSchTableKA_Library::serializeOstrelXStyleNode(CSchXmlNode* section, CTarvek* library) const
{
    if (!section || !library)
        return;
    for (const Record* r : styles)
        writeRecord(r, section->appendChild(QStringLiteral("KA")), library);
}

void CSchTableKA_Library::serialize(QDomDocument document, QDomElement element)
{
    if (element.isNull())
        return;
    CSchXmlNode section(QStringLiteral("TableKA"));
    serializeNode(&section);
    for (const CSchXmlNode* ka : section.children())
        element.appendChild(ka->toDomElement(document));
}

void CSchTableKA_Library::serializeOstrelXStyle(QDomDocument document, QDomElement element,
                                                CTarvek* library)
{
    if (element.isNull() || !library)
        return;
    CSchXmlNode section(QStringLiteral("TableKA"));
    serializeOstrelXStyleNode(&section, library);
    for (const CSchXmlNode* ka : section.children())
        element.appendChild(ka->toDomElement(document));
}

// ---------------------------------------------------------------- set names and links

void CSchTableKA_Library::initListDefault()
{
    kaTypeNames.clear();
    kaTypeNames << QStringLiteral("Breaker") << QStringLiteral("CircuitBreaker")
                << QStringLiteral("Disconnector") << QStringLiteral("FakeCIMSwitch")
                << QStringLiteral("GroundDisconnector") << QStringLiteral("LoadBreakSwitch")
                << QStringLiteral("ProtectedSwitch") << QStringLiteral("ShortCircuitingSwitch");
}

void CSchTableKA_Library::initList()
{
    kaTypeNames.clear();
    for (const Record* r : styles) {
        if (!r->name.isEmpty() && r->parentName.isEmpty())
            kaTypeNames.append(r->name);
    }
}

void CSchTableKA_Library::calcParentIndex()
{
    // The last record of a name wins, as a scan to the end would give.
    QHash<QString, int> lastIndex;
    for (int i = 0; i < styles.size(); ++i)
        lastIndex.insert(styles[i]->name, i);
    for (Record* r : styles) {
        if (r->state == QLatin1String("main") || r->parentName.isEmpty())
            continue;
        const auto it = lastIndex.constFind(r->parentName);
        if (it != lastIndex.constEnd())
            r->parentIndex = it.value();
    }
}

QString CSchTableKA_Library::calcState(const QString& name) const
{
    if (name.contains(QLatin1String("On_")))
        return QStringLiteral("on");
    if (name.contains(QLatin1String("Off_")))
        return QStringLiteral("off");
    if (name.contains(QLatin1String("OnTemp_")))
        return QStringLiteral("onTemp");
    if (name.contains(QLatin1String("OffTemp_")))
        return QStringLiteral("offTemp");
    if (name.contains(QLatin1String("Undef")))
        return QStringLiteral("undef");
    return QStringLiteral("main");
}

QString CSchTableKA_Library::getParentComp(const QString& name, const QString& state) const
{
    static const char* const rows[][2] = {
        {"Breaker_Comp", "Breaker"},
        {"Breaker_Comp_TP", "Breaker"},
        {"Disconnector_Comp", "Disconnector"},
        {"Disconnector_Comp_TP", "Disconnector"},
        {"LoadBreakSwitch_Comp", "LoadBreakSwitch"},
        {"LoadBreakSwitch_Comp_TP", "LoadBreakSwitch"},
    };
    for (const auto& row : rows) {
        if (name != QLatin1String(row[0]))
            continue;
        if (state == QLatin1String("on"))
            return QStringLiteral("On_") + QLatin1String(row[1]);
        if (state == QLatin1String("off"))
            return QStringLiteral("Off_") + QLatin1String(row[1]);
    }
    return QString();
}

bool CSchTableKA_Library::isStyleTableKA(const QString& name) const
{
    for (const Record* r : styles) {
        if (r->name == name)
            return true;
    }
    return false;
}

void CSchTableKA_Library::setColorStyleLibrary(CSchColorStyleLibrary* library)
{
    colorStyleLibrary = library;
}

void CSchTableKA_Library::setDefaultStyleOfScheme(CSchStyleOfScheme* document)
{
    defaultStyleOfScheme = document;
}

void CSchTableKA_Library::setSchemeScale(float scale)
{
    schemeScale = scale;
}

// ---------------------------------------------------------------- resolution

int CSchTableKA_Library::findFirstIndex(const QString& name) const
{
    // A walk looks the same few names up again and again, and equal texts of
    // a section share their data: remember the last answers.
    for (const auto& m : m_recentLookups) {
        if (!m.first.isNull() && m.first.isSharedWith(name))
            return m.second;
    }
    const int found = findFirstIndexInTable(name);
    m_recentLookups[m_recentNext] = qMakePair(name, found);
    m_recentNext = (m_recentNext + 1) % 4;
    return found;
}

int CSchTableKA_Library::findFirstIndexInTable(const QString& name) const
{
    const uint h = qHash(name);
    const int mask = m_nameIndex.size() - 1;
    for (int slot = int(h) & mask;; slot = (slot + 1) & mask) {
        const QPair<uint, int>& e = m_nameIndex[slot];
        if (e.second < 0)
            return -1;
        const QString& candidate = styles[e.second]->name;
        if (e.first == h && (candidate.isSharedWith(name) || candidate == name))
            return e.second;
    }
}

Style_TableKA_struct* CSchTableKA_Library::findFirstByName(const QString& name) const
{
    if (m_indexValid) {
        const int i = findFirstIndex(name);
        return i < 0 ? nullptr : styles[i];
    }
    for (Record* r : styles) {
        if (r->name == name)
            return r;
    }
    return nullptr;
}

void CSchTableKA_Library::initAttributesForAllStates()
{
    if (styleCount < 1)
        return;
    // Resolution does not rename records, so the first index of each name
    // holds for the whole run.
    buildNameIndex();

    // Second-pass groups in state order (main records first, so that state
    // records find them final), each in list order; records with another
    // state text take part in the first pass only.
    //
    // The second pass rewrites every attribute of the records it resolves, and
    // what other records read of them in between is their mask, their size
    // and their (possibly computed) contact length; the first pass resolves
    // only those for such records, which keeps large tables fast.
    static const int kFirstPassOfGrouped[] = {Mask, Size, HeigthCross};
    int groupSize[6] = {};
    for (int i = 0; i < styles.size(); ++i) {
        Record* r = styles[i];
        r->type = apparatusType(r->name, r->parentName);
        r->stateIndex = stateIndexOf(r->state);
        m_walk[i].stateIndex = qint8(r->stateIndex); // walks start in the second pass
        const int group = r->stateIndex < 5 ? r->stateIndex
                          : r->state == QLatin1String("undef") ? 5 : -1;
        if (group < 0) {
            resolveAttributes(r, i, 2, kResolveOrder, 10);
        } else {
            resolveAttributes(r, i, 2, kFirstPassOfGrouped, 3);
            ++groupSize[group];
        }
    }
    // The records of the second pass by group, each group in list order
    // (a counting sort into an array kept from run to run).
    int start[6];
    int total = 0;
    for (int k = 0; k < 6; ++k) {
        start[k] = total;
        total += groupSize[k];
    }
    m_secondPass.resize(total);
    for (int i = 0; i < styles.size(); ++i) {
        const Record* r = styles[i];
        const int group = r->stateIndex < 5 ? r->stateIndex
                          : r->state == QLatin1String("undef") ? 5 : -1;
        if (group >= 0)
            m_secondPass[start[group]++] = i;
    }
    for (int i : qAsConst(m_secondPass))
        resolveAttributes(styles[i], i, 10, kResolveOrder, 10);

    // The index array is kept for the next run; only its validity ends here.
    m_indexValid = false;
    m_lastColourText.clear();
    for (auto& m : m_recentLookups)
        m = qMakePair(QString(), -1);
}

void CSchTableKA_Library::buildNameIndex()
{
    for (auto& m : m_recentLookups)
        m = qMakePair(QString(), -1);
    int slotCount = 16;
    while (slotCount < 2 * styles.size())
        slotCount *= 2;
    m_nameIndex.fill(qMakePair(0u, -1), slotCount);
    const int mask = slotCount - 1;
    for (int i = 0; i < styles.size(); ++i) {
        const QString& name = styles[i]->name;
        const uint h = qHash(name);
        for (int slot = int(h) & mask;; slot = (slot + 1) & mask) {
            QPair<uint, int>& e = m_nameIndex[slot];
            if (e.second < 0) {
                e = qMakePair(h, i);
                break;
            }
            if (e.first == h && styles[e.second]->name == name)
                break; // the first record of a name wins
        }
    }
    m_indexValid = true;

    // What a reference walk needs of each record, packed into one cache line:
    // where each attribute text leads, the modes and which texts are empty.
    m_walk.resize(styles.size());
    for (int i = 0; i < styles.size(); ++i) {
        const Record* r = styles[i];
        WalkView& v = m_walk[i];
        v.nonEmpty = 0;
        v.stateIndex = -1; // set when the record's state index is
        for (int a = 0; a < 10; ++a) {
            const QString& text = r->*kFields[a].text;
            v.mode[a] = qint8(r->*kFields[a].mode);
            v.target[a] = findFirstIndex(text); // a record may have an empty name
            if (!text.isEmpty())
                v.nonEmpty |= quint16(1u << a);
        }
    }
}

// The reference walk of followReference over the packed views: the same
// steps, with each record's next key already looked up.
QString CSchTableKA_Library::walkIndexed(const QString& reference, int referenceIndex, int a,
                                         const QString* requester) const
{
    int keyIndex = referenceIndex;
    int keySource = -2; // -2: the reference, -3: keyText, else the text of that record
    QString keyText;
    int found = -1;
    int mode = -1;
    bool lastFoundIsMain = false;
    for (int step = 0; step < 4; ++step) {
        if (requester && step > 0 && lastFoundIsMain) {
            QString key = keySource == -2 ? reference
                          : keySource == -3 ? keyText
                                            : styles[keySource]->*kFields[a].text;
            if (!key.contains(QLatin1String("On_")) && !key.contains(QLatin1String("Off_"))) {
                const bool on = requester->contains(QLatin1String("On_"));
                const bool off = requester->contains(QLatin1String("Off_"));
                if (on)
                    key.prepend(QLatin1String("On_"));
                if (off)
                    key.prepend(QLatin1String("Off_"));
                if (on || off) {
                    keyText = key;
                    keySource = -3;
                    keyIndex = findFirstIndexInTable(keyText);
                }
            }
        }
        if (keyIndex >= 0) {
            const WalkView& v = m_walk[keyIndex];
            found = keyIndex;
            mode = v.mode[a];
            lastFoundIsMain = v.stateIndex == 0;
        }
        if (found < 0 || !(m_walk[found].nonEmpty & (1u << a))) {
            keyIndex = referenceIndex;
            keySource = -2;
        } else if (mode == 2 || (a == HeigthCross && mode == 3)) {
            return styles[found]->*kFields[a].text;
        } else {
            keyIndex = m_walk[found].target[a];
            keySource = found;
        }
    }
    return QString();
}

void CSchTableKA_Library::initAttributesForOneState(Style_TableKA_struct* r, int mode)
{
    if (!r)
        return;
    r->type = apparatusType(r->name, r->parentName);
    r->stateIndex = stateIndexOf(r->state);
    resolveAttributes(r, -1, mode, kResolveOrder, 10);
}

// `index` is the record's place in the list during a resolution run, else -1.
void CSchTableKA_Library::resolveAttributes(Style_TableKA_struct* r, int index, int mode,
                                            const int* order, int count)
{
    for (int i = 0; i < count; ++i) {
        const int a = order[i];
        const AttributeFields& f = kFields[a];
        QString& effective = r->*f.effective;
        const int m = r->*f.mode;
        const QString& text = r->*f.text;
        const bool walking = m_indexValid && index >= 0;

        if (m == 2) {
            if (!effective.isSharedWith(text))
                effective = text;
        } else if (m == 1) {
            if (mode == 2) {
                effective.clear();
            } else if (a == Mask) {
                // One level only, as that record holds it now.
                const int target = walking ? m_walk[index].target[Mask] : -2;
                if (target >= 0)
                    effective = styles[target]->maskEffective;
                else if (target == -2)
                    if (const Record* p = findFirstByName(text))
                        effective = p->maskEffective;
            } else if (walking) {
                effective = walkIndexed(text, m_walk[index].target[a], a,
                                        a == ColorFill ? &r->name : nullptr);
            } else if (a == ColorFill) {
                effective = getColorFillFromParent(text, r->name);
            } else {
                effective = followReference(text, Attribute(a), nullptr);
            }
        } else if (m == 3 && a == HeigthCross) {
            r->heigthCross = QString::number(getHeightCrossSize(r->type, r->sizeValue));
            effective = r->heigthCross;
            if (walking) {
                m_walk[index].target[HeigthCross] = findFirstIndexInTable(r->heigthCross);
                m_walk[index].nonEmpty |= 1u << HeigthCross;
            }
        } else {
            effective.clear();
        }

        if (a == Mask) {
            r->maskValue = getMaskValue(effective);
        } else if (a == Cross) {
            r->crossValue = getCrossValue(effective);
        } else if (f.kind == Number) {
            *numberValue(r, a) = effective.isEmpty() ? (a == Size ? 6 : 1) : toDecimal(effective);
        } else {
            int* flag = nullptr;
            QColor* colour = colourValue(r, a, &flag);
            const bool fill = a == ColorFill;
            if (colorStyleLibrary && (!fill || !effective.isEmpty()))
                effective = colorStyleLibrary->getColorFromColorStyle(effective);
            *flag = 0;
            if (effective.isEmpty()) {
                *colour = fill ? QColor(0, 0, 0, 0) : QColor(0, 0, 0);
            } else if (effective == QLatin1String("voltage-class")) {
                *colour = QColor(192, 0, 0);
                *flag = 1;
            } else if (effective.isSharedWith(m_lastColourText)) {
                // Inherited colours share their text; parse each text once.
                *colour = m_lastColour;
            } else {
                bool error = false;
                *colour = CSvgColorPaintingProperties::GetColorFromString(effective, &error);
                m_lastColourText = effective;
                m_lastColour = *colour;
            }
        }
    }
}

QString CSchTableKA_Library::followReference(const QString& reference, Attribute attribute,
                                             const QString* requester) const
{
    const AttributeFields& f = kFields[attribute];
    QString result;
    QString key = reference;
    int mode = -1;
    bool lastFoundIsMain = false;
    for (int step = 0; step < 4; ++step) {
        if (requester && step > 0 && lastFoundIsMain && !key.contains(QLatin1String("On_"))
            && !key.contains(QLatin1String("Off_"))) {
            // An inherited fill of an on or off record that reaches a main record
            // goes on with the record of the same state.
            if (requester->contains(QLatin1String("On_")))
                key.prepend(QLatin1String("On_"));
            if (requester->contains(QLatin1String("Off_")))
                key.prepend(QLatin1String("Off_"));
        }
        if (const Record* r = findFirstByName(key)) {
            result = r->*f.text;
            mode = r->*f.mode;
            lastFoundIsMain = r->state == QLatin1String("main");
        }
        if (result.isEmpty())
            key = reference;
        else if (mode == 2 || (attribute == AttrHeigthCross && mode == 3))
            return result;
        else
            key = result;
    }
    return QString();
}

QString CSchTableKA_Library::getSizeFromParent(const QString& ref) const { return followReference(ref, AttrSize, nullptr); }
QString CSchTableKA_Library::getCrossFromParent(const QString& ref) const { return followReference(ref, AttrCross, nullptr); }
QString CSchTableKA_Library::getColorCrossFromParent(const QString& ref) const { return followReference(ref, AttrColorCross, nullptr); }
QString CSchTableKA_Library::getWidthCrossFromParent(const QString& ref) const { return followReference(ref, AttrWidthCross, nullptr); }
QString CSchTableKA_Library::getHeigthCrossFromParent(const QString& ref) const { return followReference(ref, AttrHeigthCross, nullptr); }
QString CSchTableKA_Library::getColorFrameFromParent(const QString& ref) const { return followReference(ref, AttrColorFrame, nullptr); }
QString CSchTableKA_Library::getWidthFrameFromParent(const QString& ref) const { return followReference(ref, AttrWidthFrame, nullptr); }
QString CSchTableKA_Library::getDiametrFromParent(const QString& ref) const { return followReference(ref, AttrDiametr, nullptr); }

QString CSchTableKA_Library::getColorFillFromParent(const QString& reference, const QString& requester) const
{
    return followReference(reference, AttrColorFill, &requester);
}

QString CSchTableKA_Library::effectiveFromStyle(const QString& name, Attribute attribute) const
{
    const Record* r = findFirstByName(name);
    return r ? r->*kFields[attribute].effective : QString();
}

QString CSchTableKA_Library::getMaskFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrMask); }
QString CSchTableKA_Library::getSizeFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrSize); }
QString CSchTableKA_Library::getCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrCross); }
QString CSchTableKA_Library::getColorCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrColorCross); }
QString CSchTableKA_Library::getWidthCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrWidthCross); }
QString CSchTableKA_Library::getHeigthCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrHeigthCross); }
QString CSchTableKA_Library::getColorFrameFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrColorFrame); }
QString CSchTableKA_Library::getWidthFrameFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrWidthFrame); }
QString CSchTableKA_Library::getColorFillFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrColorFill); }
QString CSchTableKA_Library::getDiametrFromStyle(const QString& n) const { return effectiveFromStyle(n, AttrDiametr); }

// ---------------------------------------------------------------- look-up

Style_TableKA_struct* CSchTableKA_Library::findIn(const QVector<Style_TableKA_struct*>& list,
                                                  const QString& name, int stateIndex) const
{
    for (Record* r : list) {
        if (r->stateIndex == stateIndex && (r->name == name || r->parentName == name))
            return r;
    }
    return nullptr;
}

Style_TableKA_struct* CSchTableKA_Library::getStyleTableKA(const QString& name, int stateIndex)
{
    // A table met again while it answers a look-up is part of a loop of
    // fallback documents; the outer call goes on to its built-in records.
    if (m_lookupActive)
        return nullptr;
    LookupGuard guard(m_lookupActive);

    if (Record* r = findIn(styles, name, stateIndex))
        return r;
    if (defaultStyleOfScheme && defaultStyleOfScheme->isLoaded && defaultStyleOfScheme->tableKA_Library) {
        if (Record* r = defaultStyleOfScheme->tableKA_Library->getStyleTableKA(name, stateIndex))
            return r;
    }
    return findIn(defaultStyles, name, stateIndex);
}

// ---------------------------------------------------------------- codes and sizes

int CSchTableKA_Library::getMaskValue(const QString& name)
{
    static const QLatin1String masks[] = {
        QLatin1String("none"), QLatin1String("square"), QLatin1String("rectangle"),
        QLatin1String("rhomb"), QLatin1String("circle"), QLatin1String("triangle"),
        QLatin1String("cylinder"), QLatin1String("hexagon"), QLatin1String("disconnect_lines"),
        QLatin1String("disconnect_one_line"), QLatin1String("disconnect_circle_line"),
        QLatin1String("disconnect_circle_line_2"), QLatin1String("disconnect_circle_1"),
        QLatin1String("disconnect_circle_2"), QLatin1String("disconnect_cross"),
        QLatin1String("disconnect_line_cross"), QLatin1String("VN"), QLatin1String("solid")};
    for (int i = 0; i < 18; ++i) {
        if (name == masks[i])
            return i;
    }
    return 1;
}

int CSchTableKA_Library::getCrossValue(const QString& name)
{
    static const QLatin1String crosses[] = {QLatin1String("none"), QLatin1String("cross"),
                                            QLatin1String("longitudinal"), QLatin1String("diag_30"),
                                            QLatin1String("arrow-up"), QLatin1String("arrow-down")};
    for (int i = 0; i < 6; ++i) {
        if (name == crosses[i])
            return i;
    }
    return 0;
}

int CSchTableKA_Library::getHeightCrossSize(int type, int size) const
{
    return (type == 1 || type == 6) ? size - 2 : size;
}

void CSchTableKA_Library::getSizeKA(const QString& elementClass, int* width, int* height) const
{
    int w = 26;
    int h = 22;
    if (elementClass == QLatin1String("chassis_3Phase")) {
        w = 32;
        h = 52;
    } else if (elementClass == QLatin1String("sliding_disconnector")
               || elementClass == QLatin1String("sliding_switch")
               || elementClass == QLatin1String("sliding_automat")) {
        h = 52;
    } else if (elementClass == QLatin1String("groundDisconnector")
               || elementClass == QLatin1String("shortCircuitingSwitch")) {
        h = 44;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

QString CSchTableKA_Library::getElementName(const QString& setName, const QString& candidate) const
{
    auto either = [&candidate](const char* a, const char* b) {
        return (candidate == QLatin1String(a) || candidate == QLatin1String(b)) ? candidate : QString();
    };
    if (setName == QLatin1String("Breaker"))
        return either("breaker", "sliding_switch");
    if (setName == QLatin1String("CircuitBreaker"))
        return either("automatic_power_unit", "sliding_automat");
    if (setName == QLatin1String("Disconnector"))
        return either("disconnector", "sliding_disconnector");
    if (setName == QLatin1String("ProtectedSwitch"))
        return either("protected_switch", "disconnectorFuse");
    static const char* const fixed[][2] = {
        {"FakeCIMSwitch", "chassis_3Phase"},
        {"GroundDisconnector", "groundDisconnector"},
        {"LoadBreakSwitch", "loadBreakSwitch"},
        {"ShortCircuitingSwitch", "shortCircuitingSwitch"},
        {"Starter", "starter"},
    };
    for (const auto& row : fixed) {
        if (setName == QLatin1String(row[0]))
            return QLatin1String(row[1]);
    }
    return QString();
}

float CSchTableKA_Library::getNewScale(float s, int direction) const
{
    if (direction == 3)
        return 2.0f;
    if (direction != 1 && direction != 2)
        return 1.0f;
    const bool up = direction == 1;
    if (s < 1.0f)
        return up ? 1.0f : s;
    if (s == 1.0f)
        return up ? 1.4142135f : 0.70710677f;
    if (s < 2.0f)
        return up ? 2.0f : 1.0f;
    if (s == 2.0f)
        return up ? 2.5857863f : 1.4142135f;
    if (s < 3.0f)
        return up ? 3.0f : 2.0f;
    if (s == 3.0f)
        return up ? 3.5857863f : 2.4142137f;
    if (s < 4.0f)
        return up ? 4.0f : 3.0f;
    if (s == 4.0f)
        return up ? 4.5857863f : 3.4142137f;
    if (s < 5.0f)
        return up ? 5.0f : 4.0f;
    if (s == 5.0f)
        return up ? 5.5857863f : 4.4142137f;
    if (s < 6.0f)
        return up ? 6.0f : 5.0f;
    if (s >= 6.0f)
        return up ? 6.0f : float(double(s) - 0.5857864376);
    return 1.0f; // not a number
}

// ---------------------------------------------------------------- built-in records

void CSchTableKA_Library::appendDefaultSet(void (*const setters[6])(Style_TableKA_struct*))
{
    for (int i = 0; i < 6; ++i) {
        auto* r = new Record;
        setters[i](r);
        defaultStyles.append(r);
    }
}

#define KA_SET(fn, cls, prefix)                                                               \
    void CSchTableKA_Library::fn()                                                            \
    {                                                                                         \
        void (*const setters[6])(Style_TableKA_struct*) = {                                   \
            &cls::prefix##Main, &cls::prefix##On, &cls::prefix##Off,                          \
            &cls::prefix##OnTemp, &cls::prefix##OffTemp, &cls::prefix##Undef};                \
        appendDefaultSet(setters);                                                            \
    }

KA_SET(setDefaultBreakerMain, CSchTableKA_Breaker, setDefault)
KA_SET(setDefaultCircuitBreakerMain, CSchTableKA_CircuitBreaker, setDefault)
KA_SET(setDefaultDisconnectorMain, CSchTableKA_Disconnector, setDefault)
KA_SET(setDefaultGroundDisconnectorMain, CSchTableKA_GroundDisconnector, setDefault)
KA_SET(setDefaultShortCircuitingSwitchMain, CSchTableKA_ShortCircuitingSwitch, setDefault)
KA_SET(setDefaultLoadBreakSwitchMain, CSchTableKA_LoadBreakSwitch, setDefault)
KA_SET(setDefaultProtectedSwitchMain, CSchTableKA_ProtectedSwitch, setDefault)
KA_SET(setDefaultFakeCIMSwitchMain, CSchTableKA_FakeCIMSwitch, setDefault)
KA_SET(setDefaultBreakerCompMain, CSchTableKA_Breaker, setBreakerComp_Square_)
KA_SET(setDefaultDisconnectorCompMain, CSchTableKA_Disconnector, setDisconnectorComp_DisconnectLines_)
KA_SET(setDefaultProtectedSwitchCompMain, CSchTableKA_ProtectedSwitch, setProtectedSwitchComp_DisconnectLines_)
KA_SET(setDefaultLoadBreakSwitchCompMain, CSchTableKA_LoadBreakSwitch, setDefaultComp)
KA_SET(setDefaultBreakerCompTP_Main, CSchTableKA_Breaker, setBreakerCompTP_Square_)
KA_SET(setDefaultDisconnectorCompTP_Main, CSchTableKA_Disconnector, setDisconnectorCompTP_Rectangle_)
#undef KA_SET

void CSchTableKA_Library::setDefaultLibrary()
{
    setDefaultBreakerMain();
    setDefaultCircuitBreakerMain();
    setDefaultDisconnectorMain();
    setDefaultGroundDisconnectorMain();
    setDefaultShortCircuitingSwitchMain();
    setDefaultLoadBreakSwitchMain();
    setDefaultProtectedSwitchMain();
    setDefaultFakeCIMSwitchMain();
    setDefaultBreakerCompMain();
    setDefaultDisconnectorCompMain();
    setDefaultProtectedSwitchCompMain();
    setDefaultLoadBreakSwitchCompMain();
    setDefaultBreakerCompTP_Main();
    setDefaultDisconnectorCompTP_Main();
    completeInheritingDefaults();
    defaultStyleCount = defaultStyles.size();
}

// Built-in records are never resolved, so a built-in record that inherits from
// another one would draw with the zeros of a fresh record. Give each inherited
// attribute the typed value of the record it names (which comes earlier in
// the table), and the type with it; texts, modes and effective texts stay.
void CSchTableKA_Library::completeInheritingDefaults()
{
    for (Record* r : defaultStyles) {
        for (int a = 0; a < 10; ++a) {
            if (r->*kFields[a].mode != 1)
                continue;
            const QString& source = r->*kFields[a].text;
            const Record* from = nullptr;
            for (const Record* d : defaultStyles) {
                if (d != r && d->name == source) {
                    from = d;
                    break;
                }
            }
            if (!from)
                continue;
            r->type = from->type;
            copyTypedValue(r, from, a);
        }
    }
}
