#include "cschtableka_library.h"

#include "cschcolorstylelibrary.h"
#include "cschconvertutils.h"
#include "cschstyleofscheme.h"
#include "cschtableka_breaker.h"
#include "cschtableka_circuitbreaker.h"
#include "cschtableka_disconnector.h"
#include "cschtableka_fakecimswitch.h"
#include "cschtableka_fill_p.h"
#include "cschtableka_grounddisconnector.h"
#include "cschtableka_loadbreakswitch.h"
#include "cschtableka_protectedswitch.h"
#include "cschtableka_shortcircuitingswitch.h"
#include "cschxmlnode_p.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"
#include "schstylesectionutil_p.h"
#include "tarvekkacodes_p.h"
#include "tarvekxmlreader_p.h"

#include <QScopedValueRollback>
#include <QSet>
#include <QXmlStreamReader>

using namespace TableKAFill;

namespace {

// Order of the style attributes in a written "KA" element.
const Attribute kWriteOrder[] = {Mask, Cross, ColorCross, WidthCross, HeigthCross, WidthFrame, ColorFrame,
                                 ColorFill, Diametr, Size};
// Order in which one record's attributes are resolved: the size before the
// contact length that may be computed from it.
const int kResolveOrder[] = {Mask, Size, Cross, ColorCross, WidthCross, HeigthCross, ColorFrame,
                                   WidthFrame, ColorFill, Diametr};

// The second pass rewrites every attribute of the records it resolves; what
// other records read of them before that is their mask, their size and their
// (possibly computed) contact length, so the first pass resolves only these
// for such records.
const int kReadBetweenPasses[] = {Mask, Size, HeigthCross};

// Copies the typed value of one attribute from another record.
void copyTypedValue(Record* to, const Record* from, Attribute a)
{
    const AttributeFields& f = kAttributes[a];
    if (f.kind == Colour) {
        to->*f.colour = from->*f.colour;
        to->*f.voltageClass = from->*f.voltageClass;
    } else {
        to->*f.value = from->*f.value;
    }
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

// The target of a reference, through the translation table on the Ostrel road.
QString referenceTarget(const QString& t, CTarvek* library)
{
    const QString target = withoutHashes(t);
    return library ? schTranslateName(library, target) : target;
}

// "mask", "cross": a reference, or an own form (translated on the Ostrel road).
void readForm(Record* r, Attribute a, const QString& t, CTarvek* library)
{
    const AttributeFields& f = kAttributes[a];
    if (t.isEmpty()) {
        r->*f.mode = 0;
        (r->*f.text).clear();
    } else if (t.startsWith(QLatin1Char('#'))) {
        r->*f.mode = 1;
        r->*f.text = referenceTarget(t, library);
    } else {
        r->*f.mode = 2;
        r->*f.text = library ? library->getTranslate(t) : t;
    }
}

// The number attributes: a reference, an own number, or nothing (a contact
// length then is computed in resolution).
void readNumber(Record* r, Attribute a, const QString& t, CTarvek* library)
{
    const AttributeFields& f = kAttributes[a];
    if (t.isEmpty()) {
        r->*f.mode = a == HeigthCross ? 3 : 0;
        (r->*f.text).clear();
    } else if (t.startsWith(QLatin1Char('#'))) {
        r->*f.mode = 1;
        r->*f.value = 1;
        r->*f.text = referenceTarget(t, library);
    } else {
        r->*f.mode = 2;
        r->*f.text = t;
        r->*f.value = t.toInt();
    }
}

// A "#" text is an own colour when the colour-text parser reads it, else a
// reference to the record it names.
void readHashColour(Record* r, const AttributeFields& f, const QString& candidate, const QString& target)
{
    QColor parsed;
    if (isColourText(candidate, &parsed)) {
        r->*f.mode = 2;
        r->*f.text = candidate;
        r->*f.colour = parsed;
    } else {
        r->*f.mode = 1;
        r->*f.text = target;
    }
}

void readVarnoColour(Record* r, Attribute a, const QString& t)
{
    const AttributeFields& f = kAttributes[a];
    r->*f.colour = QColor(0, 0, 0);
    if (t.startsWith(QLatin1Char('#'))) {
        readHashColour(r, f, t, withoutHashes(t));
    } else {
        r->*f.mode = 2;
        r->*f.text = t;
    }
}

void readOstrelColour(Record* r, Attribute a, const QString& t, const TarvekXml::AttributeSource& source,
                      CTarvek* library)
{
    const AttributeFields& f = kAttributes[a];
    r->*f.colour = QColor(0, 0, 0);
    // A whole text with a pair in the translation table is a value of its own
    // ("#ПРИНАДЛЕЖНОСТЬ" is "voltage-class"): this is what the Ostrel writer
    // produces for a voltage-class colour.
    const QString whole = library->getTranslate(t);
    if (whole != t) {
        r->*f.mode = 2;
        r->*f.text = whole;
        QColor parsed;
        if (isColourText(whole, &parsed))
            r->*f.colour = parsed;
    } else if (t.startsWith(QLatin1Char('#'))) {
        const QString target = referenceTarget(t, library);
        readHashColour(r, f, QLatin1Char('#') + target, target);
    } else {
        r->*f.mode = 2;
        const QDomElement* element = source.domElement();
        r->*f.text = element ? CSchConvertUtils::getColorFromAttr(*element, QLatin1String(f.xmlName), library) : t;
    }
}

// The ten style attributes of one "KA" element, by kind. `library` is null
// on the Varno road; with it names pass through the translation table and
// colours follow the Ostrel notation.
void readStyleAttributes(Record* r, const TarvekXml::AttributeSource& source, CTarvek* library)
{
    for (int i = 0; i < AttributeCount; ++i) {
        const Attribute a = Attribute(i);
        const AttributeFields& f = kAttributes[a];
        const QString t = source.text(QLatin1String(f.xmlName));
        if (f.kind == Form) {
            readForm(r, a, t, library);
        } else if (f.kind == Number) {
            readNumber(r, a, t, library);
        } else if (t.isEmpty()) {
            r->*f.mode = 0;
            (r->*f.text).clear();
        } else if (library) {
            readOstrelColour(r, a, t, source, library);
        } else {
            readVarnoColour(r, a, t);
        }
    }
}

// By apparatus type, from ApparatusType::Breaker on.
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
                h.insert(QLatin1String(kApparatusTypes[row][i]), int(TarvekKA::ApparatusType::Breaker) + row);
        }
        for (int i = 0; i < 11; ++i)
            h.insert(QLatin1String(kBreakerKinds[i]), int(TarvekKA::ApparatusType::FirstBreakerKind) + i);
        return h;
    }();
    const int a = codes.value(name, 0);
    const int b = parentName.isEmpty() ? 0 : codes.value(parentName, 0);
    if (a && b)
        return qMin(a, b);
    return a ? a : b;
}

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
    rebuildNameIndex();
}

void CSchTableKA_Library::clear()
{
    deleteFileRecords();
    kaTypeNames.clear();
    colorStyleLibrary = nullptr;
}

// ---------------------------------------------------------------- reading

namespace {

// One "KA" element, on either road; `library` set for the Ostrel form.
Record* readRecord(const CSchTableKA_Library& table, const TarvekXml::AttributeSource& source, CTarvek* library,
                   QSet<QString>& texts)
{
    auto* r = new Record;
    const QString name = source.text(QLatin1String("name"));
    const QString parentName = source.text(QLatin1String("parentName"));
    if (library) {
        r->name = schTranslateName(library, name);
        r->parentName = schTranslateName(library, parentName);
        r->state = table.calcState(r->name);
    } else {
        r->name = name;
        r->parentName = parentName;
        r->state = source.text(QLatin1String("state"));
    }
    readStyleAttributes(r, source, library);
    if (!r->cross.isEmpty())
        r->crossParentComp = table.getParentComp(r->cross, r->state);
    // Equal texts of a section share one copy of their own: references name
    // records, and a walk meets the same few texts again and again.
    auto share = [&texts](QString& text) {
        if (text.isEmpty())
            return;
        const auto it = texts.constFind(text);
        if (it != texts.constEnd()) {
            text = *it;
        } else {
            text = QString(text.constData(), text.size());
            texts.insert(text);
        }
    };
    share(r->name);
    share(r->parentName);
    share(r->state);
    for (const AttributeFields& f : kAttributes)
        share(r->*f.text);
    return r;
}

} // namespace

void CSchTableKA_Library::fill(const QDomDocument& document)
{
    QSet<QString> texts;
    const QDomElement section = document.documentElement().firstChildElement(QStringLiteral("TableKA"));
    for (QDomElement ka = section.firstChildElement(); !ka.isNull(); ka = ka.nextSiblingElement()) {
        if (ka.tagName() == QLatin1String("KA"))
            styles.append(readRecord(*this, TarvekXml::AttributeSource(ka), nullptr, texts));
    }
    styleCount = styles.size();
    rebuildNameIndex();
}

void CSchTableKA_Library::fillOstrelXStyle(const QDomDocument& document, CTarvek* library)
{
    QSet<QString> texts;
    const QDomElement root = document.documentElement();
    if (!library || root.isNull())
        return;
    const QDomElement section = root.firstChildElement(QStringLiteral("TableKA"));
    for (QDomElement ka = section.firstChildElement(); !ka.isNull(); ka = ka.nextSiblingElement()) {
        if (ka.tagName() == QLatin1String("KA"))
            styles.append(readRecord(*this, TarvekXml::AttributeSource(ka), library, texts));
    }
    styleCount = styles.size();
    rebuildNameIndex();
}

void CSchTableKA_Library::fillStreamReader(QXmlStreamReader* reader)
{
    QSet<QString> texts;
    if (!reader)
        return;
    deleteFileRecords();
    while (TarvekXml::readNextStartElement(reader)) {
        if (reader->name() == QLatin1String("KA"))
            styles.append(readRecord(*this, TarvekXml::AttributeSource(*reader), nullptr, texts));
        TarvekXml::skipElement(reader);
    }
    styleCount = styles.size();
    rebuildNameIndex();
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
    for (Attribute a : kWriteOrder) {
        const AttributeFields& f = kAttributes[a];
        const QString text = word(r->*f.text);
        ka->setAttribute(QLatin1String(f.xmlName), r->*f.mode == 1 ? QLatin1Char('#') + text : text);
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
    schAppendSectionToDom(section, document, element);
}

void CSchTableKA_Library::serializeOstrelXStyle(QDomDocument document, QDomElement element,
                                                CTarvek* library)
{
    if (element.isNull() || !library)
        return;
    CSchXmlNode section(QStringLiteral("TableKA"));
    serializeOstrelXStyleNode(&section, library);
    schAppendSectionToDom(section, document, element);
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

// First match in list order wins. The index is rebuilt whenever this class
// changes its list and whenever the list's size differs from the indexed
// one; every hit is checked against the list, so a record renamed in place
// is never answered under its old name.
void CSchTableKA_Library::rebuildNameIndex() const
{
    m_firstByName.clear();
    m_firstByName.reserve(styles.size());
    m_indexedNames.resize(styles.size());
    // From the end, so that the first record of a name is the last one written.
    for (int i = styles.size() - 1; i >= 0; --i) {
        m_firstByName.insert(styles.at(i)->name, i);
        m_indexedNames[i] = styles.at(i)->name;
    }
    m_indexedCount = styles.size();
}

// The index keeps a share of every name it was built from: a name assigned
// or edited since no longer shares it.
bool CSchTableKA_Library::isNameIndexCurrent() const
{
    if (m_indexedCount != styles.size())
        return false;
    for (int i = 0; i < styles.size(); ++i) {
        if (!styles.at(i)->name.isSharedWith(m_indexedNames.at(i)))
            return false;
    }
    return true;
}

int CSchTableKA_Library::positionOf(const QString& name) const
{
    if (m_indexedCount != styles.size())
        rebuildNameIndex();
    int i = m_firstByName.value(name, -1);
    if (i >= 0 && styles.at(i)->name != name) {
        rebuildNameIndex();
        i = m_firstByName.value(name, -1);
    }
    return i;
}

Style_TableKA_struct* CSchTableKA_Library::findFirstByName(const QString& name) const
{
    const int i = positionOf(name);
    return i < 0 ? nullptr : styles.at(i);
}

// During one resolution run: what the walks need of each record, ten steps
// a record, and which records are main records.
struct CSchTableKA_Library::Walk
{
    QVector<WalkStep> steps;
    QVector<bool> main;
};

// What a walk needs of one attribute of the record at `position`: where its
// text leads, its mode, whether it has a text.
CSchTableKA_Library::WalkStep CSchTableKA_Library::stepOf(const Walk* walk, int position, int attribute) const
{
    if (walk)
        return walk->steps.at(position * AttributeCount + attribute);
    const Record* r = styles.at(position);
    const QString& text = r->*kAttributes[attribute].text;
    return WalkStep{text.isEmpty() ? -1 : positionOf(text), qint8(r->*kAttributes[attribute].mode), !text.isEmpty()};
}

bool CSchTableKA_Library::isMainAt(const Walk* walk, int position) const
{
    if (walk)
        return walk->main.at(position);
    return styles.at(position)->state == QLatin1String(kStates[Main].text);
}

void CSchTableKA_Library::initAttributesForAllStates()
{
    if (styleCount < 1)
        return;
    // Records may have been renamed in place since the last run.
    if (!isNameIndexCurrent())
        rebuildNameIndex();
    // Nobody renames records during a run, so what the walks need of each
    // record (where each text leads, the modes, which texts are empty) is
    // taken once into one compact array; the walks of the second pass then
    // touch a record only for the text they return. A record's texts often
    // all name the same record.
    Walk walk;
    walk.steps.resize(styles.size() * AttributeCount);
    walk.main.resize(styles.size());
    for (int i = 0; i < styles.size(); ++i) {
        const Record* r = styles.at(i);
        walk.main[i] = r->state == QLatin1String(kStates[Main].text);
        const QString* previous = nullptr;
        int previousTarget = -1;
        for (int a = 0; a < AttributeCount; ++a) {
            const QString& text = r->*kAttributes[a].text;
            if (!previous || !text.isSharedWith(*previous)) {
                previous = &text;
                previousTarget = text.isEmpty() ? -1 : positionOf(text);
            }
            walk.steps[i * AttributeCount + a] =
                WalkStep{previousTarget, qint8(r->*kAttributes[a].mode), !text.isEmpty()};
        }
    }
    // First pass: every record without inheritance. Second pass: the records
    // of each state text in the order of the states, so that main records are
    // final before the state records that refer to them; a record with any
    // other state text takes part in the first pass only.
    QVector<qint8> group(styles.size());
    for (int i = 0; i < styles.size(); ++i) {
        Record* r = styles.at(i);
        r->type = apparatusType(r->name, r->parentName);
        r->stateIndex = stateIndexOf(r->state);
        group[i] = qint8(r->stateIndex < Undef || r->state == QLatin1String(kStates[Undef].text) ? r->stateIndex : -1);
        if (group[i] < 0)
            resolveAttributes(&walk, r, i, 2, kResolveOrder, AttributeCount);
        else
            resolveAttributes(&walk, r, i, 2, kReadBetweenPasses, 3);
    }
    for (int state = Main; state < StateCount; ++state) {
        for (int i = 0; i < styles.size(); ++i) {
            if (group.at(i) == state)
                resolveAttributes(&walk, styles.at(i), i, 10, kResolveOrder, AttributeCount);
        }
    }
}

void CSchTableKA_Library::initAttributesForOneState(Style_TableKA_struct* r, int mode)
{
    if (!r)
        return;
    r->type = apparatusType(r->name, r->parentName);
    r->stateIndex = stateIndexOf(r->state);
    resolveAttributes(nullptr, r, -1, mode, kResolveOrder, AttributeCount);
}

// `walk` and `index` (the record's position) are given during a run only.
void CSchTableKA_Library::resolveAttributes(Walk* walk, Style_TableKA_struct* r, int index, int mode,
                                            const int* order, int count)
{
    for (int i = 0; i < count; ++i) {
        const Attribute a = Attribute(order[i]);
        const AttributeFields& f = kAttributes[a];
        QString& effective = r->*f.effective;
        const int m = r->*f.mode;
        const QString& text = r->*f.text;

        if (m == 2) {
            effective = text;
        } else if (m == 1) {
            if (mode == 2) {
                effective.clear();
            } else if (a == Mask) {
                // One level only, as that record holds it now.
                const int p = walk ? stepOf(walk, index, Mask).target : positionOf(text);
                if (p >= 0)
                    effective = styles.at(p)->maskEffective;
            } else {
                effective = followReference(walk, text, walk ? stepOf(walk, index, a).target : positionOf(text),
                                            a, a == ColorFill ? &r->name : nullptr);
            }
        } else if (m == 3 && a == HeigthCross) {
            r->heigthCross = QString::number(getHeightCrossSize(r->type, r->sizeValue));
            effective = r->heigthCross;
            if (walk) {
                WalkStep& step = walk->steps[index * AttributeCount + HeigthCross];
                step.target = positionOf(r->heigthCross);
                step.hasText = true;
            }
        } else {
            effective.clear();
        }

        if (a == Mask) {
            r->maskValue = getMaskValue(effective);
        } else if (a == Cross) {
            r->crossValue = getCrossValue(effective);
        } else if (f.kind == Number) {
            r->*f.value = effective.isEmpty() ? (a == Size ? 6 : 1) : effective.toInt();
        } else {
            const bool fill = a == ColorFill;
            if (colorStyleLibrary && (!fill || !effective.isEmpty()))
                effective = colorStyleLibrary->getColorFromColorStyle(effective);
            QColor& colour = r->*f.colour;
            r->*f.voltageClass = 0;
            if (effective.isEmpty()) {
                colour = fill ? QColor(0, 0, 0, 0) : QColor(0, 0, 0);
            } else if (effective == QLatin1String("voltage-class")) {
                colour = QColor(192, 0, 0);
                r->*f.voltageClass = 1;
            } else {
                bool error = false;
                colour = CSvgColorPaintingProperties::GetColorFromString(effective, &error);
            }
        }
    }
}

// The one reference walk: at most four records, each found by name; an
// empty text goes back to the reference, an own value ends the walk. For the
// fill (`requester` set), a walk that reached a main record goes on with the
// record of the requester's state prefix. `position` is where the reference
// leads. The walk points at the texts it meets rather than copying them.
QString CSchTableKA_Library::followReference(const Walk* walk, const QString& reference, int position,
                                             int attribute, const QString* requester) const
{
    const AttributeFields& f = kAttributes[attribute];
    const QString* key = &reference;
    int keyPosition = position;
    QString prefixed;
    int found = -1;
    WalkStep foundStep{-1, -1, false};
    bool lastFoundIsMain = false;
    for (int step = 0; step < 4; ++step) {
        if (requester && step > 0 && lastFoundIsMain && !key->contains(QLatin1String("On_"))
            && !key->contains(QLatin1String("Off_"))) {
            const bool on = requester->contains(QLatin1String("On_"));
            const bool off = requester->contains(QLatin1String("Off_"));
            if (on || off) {
                QString next = *key;
                if (on)
                    next.prepend(QLatin1String("On_"));
                if (off)
                    next.prepend(QLatin1String("Off_"));
                prefixed = next;
                key = &prefixed;
                keyPosition = positionOf(prefixed);
            }
        }
        if (keyPosition >= 0) {
            found = keyPosition;
            foundStep = stepOf(walk, found, attribute);
            if (requester)
                lastFoundIsMain = isMainAt(walk, found);
        }
        if (found < 0 || !foundStep.hasText) {
            key = &reference;
            keyPosition = position;
        } else if (foundStep.mode == 2 || (attribute == HeigthCross && foundStep.mode == 3)) {
            return styles.at(found)->*f.text;
        } else {
            key = &(styles.at(found)->*f.text);
            keyPosition = foundStep.target;
        }
    }
    return QString();
}

QString CSchTableKA_Library::getSizeFromParent(const QString& ref) const { return fromParent(ref, Size); }
QString CSchTableKA_Library::getCrossFromParent(const QString& ref) const { return fromParent(ref, Cross); }
QString CSchTableKA_Library::getColorCrossFromParent(const QString& ref) const { return fromParent(ref, ColorCross); }
QString CSchTableKA_Library::getWidthCrossFromParent(const QString& ref) const { return fromParent(ref, WidthCross); }
QString CSchTableKA_Library::getHeigthCrossFromParent(const QString& ref) const { return fromParent(ref, HeigthCross); }
QString CSchTableKA_Library::getColorFrameFromParent(const QString& ref) const { return fromParent(ref, ColorFrame); }
QString CSchTableKA_Library::getWidthFrameFromParent(const QString& ref) const { return fromParent(ref, WidthFrame); }
QString CSchTableKA_Library::getDiametrFromParent(const QString& ref) const { return fromParent(ref, Diametr); }

QString CSchTableKA_Library::fromParent(const QString& reference, int attribute) const
{
    return followReference(nullptr, reference, positionOf(reference), attribute, nullptr);
}

QString CSchTableKA_Library::getColorFillFromParent(const QString& reference, const QString& requester) const
{
    return followReference(nullptr, reference, positionOf(reference), ColorFill, &requester);
}

QString CSchTableKA_Library::effectiveFromStyle(const QString& name, int attribute) const
{
    const Record* r = findFirstByName(name);
    return r ? r->*kAttributes[attribute].effective : QString();
}

QString CSchTableKA_Library::getMaskFromStyle(const QString& n) const { return effectiveFromStyle(n, Mask); }
QString CSchTableKA_Library::getSizeFromStyle(const QString& n) const { return effectiveFromStyle(n, Size); }
QString CSchTableKA_Library::getCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, Cross); }
QString CSchTableKA_Library::getColorCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, ColorCross); }
QString CSchTableKA_Library::getWidthCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, WidthCross); }
QString CSchTableKA_Library::getHeigthCrossFromStyle(const QString& n) const { return effectiveFromStyle(n, HeigthCross); }
QString CSchTableKA_Library::getColorFrameFromStyle(const QString& n) const { return effectiveFromStyle(n, ColorFrame); }
QString CSchTableKA_Library::getWidthFrameFromStyle(const QString& n) const { return effectiveFromStyle(n, WidthFrame); }
QString CSchTableKA_Library::getColorFillFromStyle(const QString& n) const { return effectiveFromStyle(n, ColorFill); }
QString CSchTableKA_Library::getDiametrFromStyle(const QString& n) const { return effectiveFromStyle(n, Diametr); }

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
    const QScopedValueRollback<bool> busy(m_lookupActive, true);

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
    for (int code = 0; code < TarvekKA::kMaskCount; ++code) {
        if (name == QLatin1String(TarvekKA::kMaskTexts[code]))
            return code;
    }
    return int(TarvekKA::Mask::Square);
}

int CSchTableKA_Library::getCrossValue(const QString& name)
{
    for (int code = 0; code < TarvekKA::kContactCount; ++code) {
        if (name == QLatin1String(TarvekKA::kContactTexts[code]))
            return code;
    }
    return int(TarvekKA::Contact::None);
}

int CSchTableKA_Library::getHeightCrossSize(int type, int size) const
{
    using TarvekKA::ApparatusType;
    const auto t = ApparatusType(type);
    return (t == ApparatusType::Breaker || t == ApparatusType::LoadBreakSwitch) ? size - 2 : size;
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
        for (int a = 0; a < AttributeCount; ++a) {
            if (r->*kAttributes[a].mode != 1)
                continue;
            const QString& source = r->*kAttributes[a].text;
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
            copyTypedValue(r, from, Attribute(a));
        }
    }
}
