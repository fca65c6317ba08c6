/*
 * Reads "Property" descriptions from a DOM element or an XML stream into an owned, ordered list,
 * and answers lookups by index, id or description. Both ways of reading go through the same
 * attribute helpers, so they fill a description alike. Lists can also be built one by one from
 * another list's entries. Index access goes through a check against a separately stored count, so
 * entries appended singly stay hidden until that count is refreshed. The sorted positions and the
 * display filter list are snapshots, to be computed once the list is complete.
 */
#include "ctarvekproperty.h"
#include "tarvekxmlreader_p.h"

#include <QXmlStreamReader>

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

CTarvekProperty::CTarvekProperty()
    : numberOfProperties(0)
    , displayFilterCount(0)
{
}

// The list owns its descriptions, so pointers taken from `properties` dangle after this.
CTarvekProperty::~CTarvekProperty()
{
    clear();
}

// The match is case-sensitive. "Property_Tech_2" has 15 characters, so the 13-character names are
// passed over, "Property_Podpis" is compared and differs, and the last entry gives 4.
int CTarvekProperty::getSchemeTagCode(const QString& schemeTag)
{
    struct Code
    {
        QLatin1String name;
        int code;
    };
    static const Code codes[] = {
        {QLatin1String("Property_View"), 1},
        {QLatin1String("Property_Podpis"), 2},
        {QLatin1String("Property_Tech"), 3},
        {QLatin1String("Property_Tech_2"), 4},
    };
    // The lengths first: most texts are passed over without comparing a letter.
    for (const Code& c : codes) {
        if (schemeTag.size() == c.name.size() && schemeTag == c.name)
            return c.code;
    }
    return 0;
}

namespace {

// A template's own attributes, the same on both roads.
void readTemplate(CTarvekProperty* tpl, const TarvekXml::AttributeSource& attrs)
{
    tpl->templateName = attrs.text(QLatin1String("templateName"));
    tpl->desc = attrs.text(QLatin1String("desc"));
}

// One "Property" description, the same on both roads.
void readProperty(Property_struct* p, const TarvekXml::AttributeSource& attrs)
{
    p->id = attrs.text(QLatin1String("id"));
    p->desc = attrs.text(QLatin1String("desc"));
    p->ref = attrs.text(QLatin1String("ref"));
    p->type = attrs.text(QLatin1String("type"));
    // The initial value comes from the attribute named "default", not "value".
    p->value = attrs.text(QLatin1String("default"));
    p->displayFilter = attrs.text(QLatin1String("displayFilter"));
    p->schemeTag = attrs.text(QLatin1String("schemeTag"));
    p->subCaption = attrs.text(QLatin1String("subCaption"));
    // Derived from the text just read, so tag and code agree after every read.
    p->schemeTagAsInt = CTarvekProperty::getSchemeTagCode(p->schemeTag);
}

} // namespace

// Appends to what the list already holds; without a clear() first, the new count covers the
// earlier descriptions too. Only direct "Property" children are taken.
void CTarvekProperty::fill(const QDomElement& e)
{
    readTemplate(this, TarvekXml::AttributeSource(e));
    for (QDomElement child = e.firstChildElement(QStringLiteral("Property")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Property"))) {
        Property_struct* p = new Property_struct;
        fillOne(child, p);
        properties.append(p);
    }
    numberOfProperties = properties.size();
}

void CTarvekProperty::fill_StreamReader(QXmlStreamReader* r)
{
    // The reader must already stand on the template's start tag, because the template's attributes
    // are read from there before any child.
    if (!r || !r->isStartElement())
        return;
    readTemplate(this, TarvekXml::AttributeSource(*r));
    // Every child is consumed up to its own end tag; a reader error ends the loop.
    while (TarvekXml::readNextStartElement(r)) {
        // This reads attributes only and leaves the reader on the start tag, so the skip below is
        // needed for "Property" and for unknown elements alike.
        if (r->name() == QLatin1String("Property"))
            readOne_StreamReader(r);
        TarvekXml::skipElement(r);
    }
    numberOfProperties = properties.size();
}

void CTarvekProperty::fillOne(const QDomElement& e, Property_struct* p)
{
    if (p)
        readProperty(p, TarvekXml::AttributeSource(e));
}

void CTarvekProperty::fillOne_StreamReader(QXmlStreamReader* r, Property_struct* p)
{
    if (r && p)
        readProperty(p, TarvekXml::AttributeSource(*r));
}

// Appends without updating numberOfProperties; a caller adding single entries has to refresh the
// count itself.
void CTarvekProperty::readOne_StreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    Property_struct* p = new Property_struct;
    fillOne_StreamReader(r, p);
    properties.append(p);
}

// Each call with a non-null template adds exactly one entry: an index outside the template's
// counted range gives a blank description rather than nothing.
void CTarvekProperty::fillFromTemplate(CTarvekProperty* tpl, int i)
{
    if (!tpl)
        return;
    Property_struct* p;
    if (const Property_struct* from = tpl->at(i)) {
        // The texts are shared with the template, not copied; the copy starts
        // unsorted and unflagged like any freshly read description.
        p = new Property_struct(*from);
        p->flag1 = false;
        p->flag2 = false;
        p->sortedIndex = -1;
    } else {
        p = new Property_struct;
    }
    // Worked out again from the text, so a code changed in the template through setSchemeTagAsInt
    // is not carried over.
    p->schemeTagAsInt = getSchemeTagCode(p->schemeTag);
    properties.append(p);
}

void CTarvekProperty::setNumberOfProperties()
{
    numberOfProperties = properties.size();
}

namespace {

// The ids of a list in their case-insensitive order. The sort is the one a
// QStringList sorted without case runs, fed the very same comparison results,
// so ids that differ only in case land where they always did; plain ASCII ids
// (the usual case) are compared through a lower-case copy made once instead
// of being folded again on every comparison.
class CaseInsensitiveOrder
{
public:
    // Keeps a reference to the vector, which must outlive this object and stay unchanged while it
    // is in use.
    explicit CaseInsensitiveOrder(const QVector<Property_struct*>& properties)
        : m_properties(properties)
    {
        const int n = properties.size();
        m_order.resize(n);
        for (int i = 0; i < n; ++i)
            m_order[i] = i;
        // One more offset than ids: the lower-case text of id i occupies bytes m_offsets[i] up to,
        // not including, m_offsets[i + 1].
        m_offsets.resize(n + 1);
        m_offsets[0] = 0;
        int total = 0;
        for (const Property_struct* p : properties)
            total += p->id.size();
        // One byte per UTF-16 unit is enough, since the copy is only used when every id is ASCII.
        m_lowered.resize(total);
        char* out = m_lowered.data();
        for (int i = 0; i < n && m_ascii; ++i) {
            const QString& id = properties.at(i)->id;
            const QChar* c = id.constData();
            for (const QChar* end = c + id.size(); c != end; ++c) {
                const ushort u = c->unicode();
                if (u >= 0x80) {
                    // A single non-ASCII character in any id switches the whole list to QString
                    // comparison. The offsets left unfilled do no harm, because compare() tests
                    // this flag before reading them.
                    m_ascii = false;
                    break;
                }
                *out++ = char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
            }
            m_offsets[i + 1] = int(out - m_lowered.data());
        }
        // Sorts positions, not descriptions, so the list keeps its own order. The flag must be
        // final by now, as one sort may not mix the two ways of comparing.
        std::sort(m_order.begin(), m_order.end(), [this](int a, int b) { return compare(a, b) < 0; });
    }

    int size() const { return m_order.size(); }
    int at(int k) const { return m_order[k]; }
    // Negative, zero or positive as QString::compare without case would say.
    int compare(int a, int b) const
    {
        if (!m_ascii)
            return m_properties.at(a)->id.compare(m_properties.at(b)->id, Qt::CaseInsensitive);
        const int la = m_offsets[a + 1] - m_offsets[a];
        const int lb = m_offsets[b + 1] - m_offsets[b];
        const int common = qMin(la, lb);
        // The copies hold only bytes below 0x80, so memcmp orders them by character code.
        const int c = common > 0 ? std::memcmp(m_lowered.data() + m_offsets[a], m_lowered.data() + m_offsets[b],
                                               size_t(common))
                                 : 0;
        // With an equal common part the shorter id comes first: "ab" against "abc" gives 2 - 3 =
        // -1.
        return c != 0 ? c : la - lb;
    }

private:
    const QVector<Property_struct*>& m_properties;
    // Sized for a usual element's list, so that sorting it allocates nothing.
    QVarLengthArray<int, 128> m_order;
    QVarLengthArray<int, 129> m_offsets;
    QVarLengthArray<char, 2048> m_lowered;
    bool m_ascii = true;
};

} // namespace

// Must run again after descriptions are added or ids change, as the stored positions are not
// updated elsewhere. For example, ids sorted as "A", "a", "A", "b" form one run at 0 to 2 and
// another at 3: both "A" get 2, "a" gets 1 and "b" gets 3.
void CTarvekProperty::initSortedIndex()
{
    numberOfProperties = properties.size();
    const CaseInsensitiveOrder order(properties);
    const int n = order.size();
    // Repeated ids share the highest position of their exact text. Equal
    // texts are equal without case too, so they sit in one run of the order.
    int runStart = 0;
    while (runStart < n) {
        int runEnd = runStart + 1;
        while (runEnd < n && order.compare(order.at(runStart), order.at(runEnd)) == 0)
            ++runEnd;
        for (int k = runStart; k < runEnd; ++k) {
            Property_struct* p = properties.at(order.at(k));
            int highest = runEnd - 1;
            // Searches back from the end of the run for the same exact text. It stops at k at the
            // latest, where the description meets itself.
            while (highest > k && properties.at(order.at(highest))->id != p->id)
                --highest;
            p->sortedIndex = highest;
        }
        runStart = runEnd;
    }
}

// Collects distinct, non-empty filters in order of first appearance, compared with case. A later
// setDisplayFiter does not show here until this runs again.
void CTarvekProperty::fillDisplayFilter()
{
    displayFilters.clear();
    for (const Property_struct* p : qAsConst(properties)) {
        if (!p->displayFilter.isEmpty() && !displayFilters.contains(p->displayFilter))
            displayFilters.append(p->displayFilter);
    }
    displayFilterCount = displayFilters.size();
}

// templateName and desc are kept; only the descriptions and what was derived from them go.
void CTarvekProperty::clear()
{
    qDeleteAll(properties);
    properties.clear();
    displayFilters.clear();
    numberOfProperties = 0;
    displayFilterCount = 0;
}

void CTarvekProperty::serialize(QDomElement e)
{
    Q_UNUSED(e)
}

const Property_struct* CTarvekProperty::at(int i) const
{
    // Both limits are needed: the count hides entries not yet published, and the vector size
    // protects against a count left too high by a direct change to the public vector.
    if (i < 0 || i >= numberOfProperties || i >= properties.size())
        return nullptr;
    return properties.at(i);
}

QString CTarvekProperty::getId(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->id : QString();
}

QString CTarvekProperty::getDesc(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->desc : QString();
}

QString CTarvekProperty::getRef(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->ref : QString();
}

QString CTarvekProperty::getType(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->type : QString();
}

QString CTarvekProperty::getDisplayFilter(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->displayFilter : QString();
}

QString CTarvekProperty::getSubCaption(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->subCaption : QString();
}

QString CTarvekProperty::getSchemeTag(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->schemeTag : QString();
}

QString CTarvekProperty::getValue(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->value : QString();
}

int CTarvekProperty::getSchemeTagAsInt(int i) const
{
    const Property_struct* p = at(i);
    // -1 means no such entry, while 0 is an existing entry whose tag has no code.
    return p ? p->schemeTagAsInt : -1;
}

void CTarvekProperty::setDisplayFiter(int i, QString text)
{
    if (at(i))
        properties[i]->displayFilter = text;
}

void CTarvekProperty::setValue(int i, QString text)
{
    if (at(i))
        properties[i]->value = text;
}

// Changes the text only; schemeTagAsInt keeps its value until it is set separately.
void CTarvekProperty::setSchemeTag(int i, QString text)
{
    if (at(i))
        properties[i]->schemeTag = text;
}

void CTarvekProperty::setSchemeTagAsInt(int i, int code)
{
    if (at(i))
        properties[i]->schemeTagAsInt = code;
}

// Ignores case and returns the first match when ids repeat, so it may find "ABC" for "abc" where
// getPropertyFromId finds nothing.
int CTarvekProperty::getPropertyIndex(const QString& id) const
{
    for (int i = 0; i < numberOfProperties && i < properties.size(); ++i) {
        if (properties.at(i)->id.compare(id, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool CTarvekProperty::propertyExist(const QString& id) const
{
    return getPropertyIndex(id) >= 0;
}

// `out` is left untouched when false is returned. The copy is independent, so later setters on the
// list do not reach it.
bool CTarvekProperty::getPropertyFromId(QString id, Property_struct* out) const
{
    if (!out)
        return false;
    for (int i = 0; i < numberOfProperties && i < properties.size(); ++i) {
        if (properties.at(i)->id == id) {
            *out = *properties.at(i);
            return true;
        }
    }
    return false;
}

// Falls back to the given text when nothing matches, so an empty result can only come from an
// empty id or an empty argument.
QString CTarvekProperty::getIdByDesc(const QString& desc) const
{
    for (int i = 0; i < numberOfProperties && i < properties.size(); ++i) {
        if (properties.at(i)->desc.compare(desc, Qt::CaseInsensitive) == 0)
            return properties.at(i)->id;
    }
    return desc;
}

QString CTarvekProperty::getDescById(const QString& id) const
{
    const int i = getPropertyIndex(id);
    return i >= 0 ? properties.at(i)->desc : id;
}

QStringList CTarvekProperty::getListOfDisplayFilters() const
{
    return displayFilters;
}

// Walks the whole vector, including entries the count does not cover yet. Filter and captions are
// compared with case, and captions keep their order of first appearance.
QStringList CTarvekProperty::getListOfSubCaptions(QString displayFilter) const
{
    QStringList result;
    for (const Property_struct* p : qAsConst(properties)) {
        if (p->displayFilter == displayFilter && !p->subCaption.isEmpty() && !result.contains(p->subCaption))
            result.append(p->subCaption);
    }
    return result;
}

bool CTarvekProperty::displayFilterExist(QString displayFilter) const
{
    Q_UNUSED(displayFilter)
    return true;
}
