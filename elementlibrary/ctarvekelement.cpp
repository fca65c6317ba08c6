/*
 * Builds one element of the library from XML, through a DOM node or a stream reader, and owns the
 * states, terminals and property lists it reads. Both roads pass attributes and terminals through
 * the same helpers, but the DOM road asks for children by name while the stream road takes them in
 * one pass, in file order. The element's kind decides which list its State children go to and
 * whether an actual property set is built. Templates are looked up by name in the library during
 * the read, so they must be loaded before the elements that use them. Display filters and sort
 * order are worked out last, on the finished property list.
 */
#include "ctarvekelement.h"

#include "cschactualproperty.h"
#include "cschcustomelementstate.h"
#include "ctarvek.h"
#include "ctarvekproperty.h"
#include "ctarvekstate.h"
#include "tarvekpropertylistcache_p.h"
#include "tarvekxmlreader_p.h"

#include <QXmlStreamReader>

namespace {

struct GroupTypeBit
{
    const char* name;
    int bit;
};

// Each group has its own power of two, so several groups can share one int mask; 0 stays free for
// a name that is not listed.
const GroupTypeBit groupTypeBits[] = {
    {"KA", 1},
    {"LINE", 2},
    {"BUS", 4},
    {"TRANSFORMER", 8},
    {"GENERATION", 16},
    {"RZA", 32},
    {"MEASURE", 64},
    {"MISC_EQUIP", 128},
    {"CONTAINER", 256},
    {"GRAPHICS", 512},
    {"MISC_GRAPHICS", 1024},
    {"USER", 2048},
};

// Empty text gives -1, the same value the constructor sets, so an unset number differs from a real
// 0. Text that is not a number gives 0, as toInt does.
int typeOstrelFromText(const QString& text)
{
    return text.isEmpty() ? -1 : text.toInt();
}

// The attributes of "LibElement", the same on both roads.
void readElementAttributes(CTarvekElement* element, const TarvekXml::AttributeSource& attrs)
{
    element->elementClass = attrs.text(QLatin1String("element-class"));
    element->objectClass = attrs.text(QLatin1String("class"));
    element->desc = attrs.text(QLatin1String("desc"));
    element->groupTypeName = attrs.text(QLatin1String("groupType"));
    // Derived from the name stored on the line above, so the two must stay in this order; "LINE"
    // gives 2.
    element->groupTypeId = CTarvekElement::getGroupTypeIdFromName(element->groupTypeName);
    element->nameCIM = attrs.text(QLatin1String("nameCIM"));
    element->bounds = attrs.text(QLatin1String("bounds"));
    element->typeOstrel = typeOstrelFromText(attrs.text(QLatin1String("typeOstrel")));
    element->colorScheme = attrs.text(QLatin1String("color-scheme"));
    element->width = attrs.integer(QLatin1String("width"));
    element->height = attrs.integer(QLatin1String("height"));
}

// One "Terminal", the same on both roads.
void readTerminal(CTarvekElement* element, const TarvekXml::AttributeSource& attrs)
{
    // The element owns the new terminal. terminalCount is not touched here: fillTerminal and
    // fillStream set it once their loops are done.
    auto* t = new Terminal_struct;
    t->id = attrs.integer(QLatin1String("id"));
    t->ori = attrs.text(QLatin1String("ori"));
    t->x = attrs.integer(QLatin1String("x"));
    t->y = attrs.integer(QLatin1String("y"));
    element->terminals.append(t);
}

// Catalogue and custom states share one State element and one way in.
template <class State>
void readDomStates(CTarvekElement* element, const QDomElement& e, QVector<State*>& out)
{
    for (QDomElement child = e.firstChildElement(QStringLiteral("State")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("State"))) {
        State* state = new State(element);
        // The state joins the list before it is filled, so the element already owns it while its
        // content is being read.
        out.append(state);
        state->fill(child, true);
    }
}

// Reads a single state; the reader must stand on its start tag. The matching count is left to
// fillStream.
template <class State>
void readStreamState(CTarvekElement* element, QXmlStreamReader* r, QVector<State*>& out)
{
    if (!r)
        return;
    State* state = new State(element);
    out.append(state);
    state->fill_StreamReader(r, true);
}

} // namespace

CTarvekElement::CTarvekElement(int kind, CTarvek* library)
    : library(library)
    , groupTypeId(0)
    , typeOstrel(-1)
    , width(0)
    , height(0)
    , stateCount(0)
    , customStateCount(0)
    , propertyTemplates(nullptr)
    , actualProperty(nullptr)
    , terminalCount(0)
    , schemeScale(1.0f)
    , kind(kind)
{
    // The owned pointers must be null by now, because initDefault deletes whatever they hold.
    initDefault();
}

CTarvekElement::~CTarvekElement()
{
    clear();
}

// Resets the owned objects, the scale and the group id only; the texts and sizes read from
// attributes keep their values.
void CTarvekElement::initDefault()
{
    // Called again on a read element, the reset must not strand what it owns.
    deleteOwned();
    schemeScale = 1.0f;
    groupTypeId = 0;
}

// Leaves empty lists, zero counts and null pointers behind, so it can run repeatedly, as it does
// when clear is followed by the destructor. Pointers handed out by the state getters dangle
// afterwards.
void CTarvekElement::deleteOwned()
{
    for (CTarvekState* state : qAsConst(states)) {
        state->clear();
        delete state;
    }
    for (CSchCustomElementState* state : qAsConst(customStates)) {
        state->clear();
        delete state;
    }
    states.clear();
    customStates.clear();
    qDeleteAll(terminals);
    terminals.clear();
    stateCount = 0;
    customStateCount = 0;
    terminalCount = 0;
    delete propertyTemplates;
    propertyTemplates = nullptr;
    delete actualProperty;
    actualProperty = nullptr;
}

void CTarvekElement::fill(const QDomElement& e)
{
    if (e.isNull())
        return;
    fillAttr(e);
    colorProps.fill(e);
    fontProps.fill(e);
    // Only kind 1 gets property lists on this road; for another kind propertyTemplates stays null
    // on a fresh element, whereas fillStream creates a list for every kind.
    if (kind == 1)
        fillState(e);
    else
        fillCustomElementState(e);
    fillTerminal(e);
    if (kind == 1) {
        fillProperty(e);
        fillActualProperty();
    }
}

void CTarvekElement::fill_StreamReader(QXmlStreamReader* r)
{
    fillStream(r, nullptr);
}

// Reads the element in one pass and leaves the reader past its children. listCache may be null, in
// which case the property list is always worked out afresh.
void CTarvekElement::fillStream(QXmlStreamReader* r, TarvekPropertyListCache* listCache)
{
    if (!r || !r->isStartElement())
        return;

    // The property list is replaced, while states and terminals are appended to those already
    // held.
    delete propertyTemplates;
    propertyTemplates = new CTarvekProperty;

    // The element's attributes can be read only while the reader is on its start tag, so this must
    // come before the loop moves on.
    fillAttr_StreamReader(r);
    colorProps.fill_StreamReader(r);
    fontProps.fill_StreamReader(r);

    QVector<const CTarvekProperty*> templatesUsed;
    bool ownProperties = false;
    // Lets addTemplateProperties record the templates it finds. It points to a local variable, so
    // it is reset right after the loop.
    m_templatesUsed = &templatesUsed;
    // Every child is consumed up to its own end tag; a reader error ends the loop.
    while (TarvekXml::readNextStartElement(r)) {
        const QStringRef name = r->name();
        if (name == QLatin1String("Terminal")) {
            fillOneTerminal_StreamReader(r);
            TarvekXml::skipElement(r);
        } else if (name == QLatin1String("State")) {
            if (kind == 1)
                fillOneState_StreamReader(r);
            else
                fillOneCustomElementState_StreamReader(r);
            // A state reader that stopped on its own start tag must not let
            // the state's children pass for the element's.
            TarvekXml::skipElement(r);
        } else if (name == QLatin1String("PropertyTemplates")) {
            // This call consumes the container up to its end tag by itself, so no skip follows.
            fillPropertyTemplates_StreamReader(r);
        } else if (name == QLatin1String("Property")) {
            // A property of the element's own makes its list differ from that of other elements
            // with the same templates, which rules out sharing.
            ownProperties = true;
            fillOneProperty_StreamReader(r);
            TarvekXml::skipElement(r);
        } else {
            TarvekXml::skipElement(r);
        }
    }
    m_templatesUsed = nullptr;

    // The readers of single children only append, so the counts are brought into line here; until
    // then the index getters refuse the new states.
    terminalCount = terminals.size();
    stateCount = states.size();
    customStateCount = customStates.size();

    finishPropertyList(ownProperties, templatesUsed, listCache);

    if (kind == 1)
        fillActualProperty();
}

// Gives the list its filters and sort positions. Elements built purely from the same templates
// have lists of the same make-up, so the first one computes the result and later ones copy it from
// the cache.
void CTarvekElement::finishPropertyList(bool ownProperties, const QVector<const CTarvekProperty*>& templatesUsed,
                                        TarvekPropertyListCache* listCache)
{
    propertyTemplates->setNumberOfProperties();
    TarvekPropertyListCache* cache = ownProperties ? nullptr : listCache;
    const int n = propertyTemplates->properties.size();
    if (cache) {
        const TarvekPropertyListCache::Entry* seen = cache->find(templatesUsed);
        // The size check keeps the copy loop within both lists; on a mismatch the work is done in
        // full below. Positions are copied slot by slot: cached 2, 0, 1 gives the first property
        // sort index 2.
        if (seen && seen->sortedIndex.size() == n) {
            for (int i = 0; i < n; ++i)
                propertyTemplates->properties.at(i)->sortedIndex = seen->sortedIndex.at(i);
            propertyTemplates->displayFilters = seen->displayFilters;
            propertyTemplates->displayFilterCount = seen->displayFilters.size();
            return;
        }
    }

    propertyTemplates->fillDisplayFilter();
    propertyTemplates->initSortedIndex();

    if (cache) {
        TarvekPropertyListCache::Entry entry;
        // The entry holds template pointers it does not own, so it is of use only while the
        // library keeps those templates.
        entry.templates = templatesUsed;
        entry.sortedIndex.reserve(n);
        for (const Property_struct* p : qAsConst(propertyTemplates->properties))
            entry.sortedIndex.append(p->sortedIndex);
        entry.displayFilters = propertyTemplates->displayFilters;
        cache->entries.append(entry);
    }
}

void CTarvekElement::fillAttr(const QDomElement& e)
{
    readElementAttributes(this, TarvekXml::AttributeSource(e));
}

void CTarvekElement::fillAttr_StreamReader(QXmlStreamReader* r)
{
    if (r)
        readElementAttributes(this, TarvekXml::AttributeSource(*r));
}

void CTarvekElement::fillState(const QDomElement& e)
{
    readDomStates(this, e, states);
    stateCount = states.size();
}

void CTarvekElement::fillCustomElementState(const QDomElement& e)
{
    readDomStates(this, e, customStates);
    customStateCount = customStates.size();
}

void CTarvekElement::fillOneState_StreamReader(QXmlStreamReader* r)
{
    readStreamState(this, r, states);
}

void CTarvekElement::fillOneCustomElementState_StreamReader(QXmlStreamReader* r)
{
    readStreamState(this, r, customStates);
}

void CTarvekElement::fillTerminal(const QDomElement& e)
{
    for (QDomElement child = e.firstChildElement(QStringLiteral("Terminal")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Terminal")))
        readTerminal(this, TarvekXml::AttributeSource(child));
    terminalCount = terminals.size();
}

void CTarvekElement::fillOneTerminal_StreamReader(QXmlStreamReader* r)
{
    if (r)
        readTerminal(this, TarvekXml::AttributeSource(*r));
}

// Adds the properties of one named template to the element's list, on both roads. An unknown name,
// or an element without a library, adds nothing and reports nothing.
void CTarvekElement::addTemplateProperties(const QStringRef& templateName)
{
    if (!library || !propertyTemplates)
        return;
    CTarvekProperty* tpl = library->getTemplateFromName(templateName);
    if (!tpl)
        return;
    // Set only while fillStream runs, so the DOM road records nothing.
    if (m_templatesUsed)
        m_templatesUsed->append(tpl);
    // Grown by at least half at a time: an element takes several templates.
    QVector<Property_struct*>& list = propertyTemplates->properties;
    // With 10 properties in a capacity of 10, a template of 3 needs 13, and max(13, 15) reserves
    // 15; a further template of 2 then fits without another reallocation.
    const int needed = list.size() + qMin(tpl->numberOfProperties, tpl->properties.size());
    if (needed > list.capacity())
        list.reserve(qMax(needed, list.capacity() + list.capacity() / 2));
    for (int i = 0; i < tpl->numberOfProperties; ++i)
        propertyTemplates->fillFromTemplate(tpl, i);
}

// Replaces the list. The element's own properties are read before those of its templates, wherever
// they stand in the file.
void CTarvekElement::fillProperty(const QDomElement& e)
{
    delete propertyTemplates;
    propertyTemplates = new CTarvekProperty;
    propertyTemplates->fill(e);

    // Without this container the element is null, its first child is null too, and the loop does
    // not run.
    const QDomElement templates = e.firstChildElement(QStringLiteral("PropertyTemplates"));
    for (QDomElement t = templates.firstChildElement(QStringLiteral("Template")); !t.isNull();
         t = t.nextSiblingElement(QStringLiteral("Template"))) {
        // QStringRef only points to the string, so the name needs a variable that outlives the
        // call.
        const QString name = t.attribute(QStringLiteral("templateName"));
        addTemplateProperties(QStringRef(&name));
    }

    propertyTemplates->setNumberOfProperties();
    propertyTemplates->fillDisplayFilter();
    propertyTemplates->initSortedIndex();
}

void CTarvekElement::fillOneProperty_StreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    // fillStream has already made the list; this covers a direct call on an element that has none.
    if (!propertyTemplates)
        propertyTemplates = new CTarvekProperty;
    propertyTemplates->readOne_StreamReader(r);
}

void CTarvekElement::fillPropertyTemplates_StreamReader(QXmlStreamReader* r)
{
    if (!r || !r->isStartElement())
        return;
    if (!propertyTemplates)
        propertyTemplates = new CTarvekProperty;
    // Every child is consumed up to its own end tag; a reader error ends the loop.
    while (TarvekXml::readNextStartElement(r)) {
        if (r->name() == QLatin1String("Template")) {
            // The local copy keeps the attribute text alive while addTemplateProperties uses a
            // reference to it.
            const QXmlStreamAttributes attrs = r->attributes();
            addTemplateProperties(attrs.value(QLatin1String("templateName")));
        }
        TarvekXml::skipElement(r);
    }
}

// Builds the set anew from this element, so a pointer to the previous one dangles. Both roads call
// it after the property list is finished.
void CTarvekElement::fillActualProperty()
{
    delete actualProperty;
    actualProperty = new CSchActualProperty(this);
    actualProperty->fillPropertiesFromLibrary();
}

// Writes the terminals only. The QDom arguments are handles to shared nodes, so the caller's
// document changes although they are passed by value.
void CTarvekElement::serialize(QDomDocument doc, QDomElement e)
{
    if (doc.isNull() || e.isNull())
        return;
    for (const Terminal_struct* t : qAsConst(terminals)) {
        QDomElement te = doc.createElement(QStringLiteral("Terminal"));
        te.setAttribute(QStringLiteral("id"), QString::number(t->id));
        te.setAttribute(QStringLiteral("x"), QString::number(t->x));
        te.setAttribute(QStringLiteral("y"), QString::number(t->y));
        te.setAttribute(QStringLiteral("ori"), t->ori);
        e.appendChild(te);
    }
}

void CTarvekElement::serializeCustom(QDomDocument doc, QDomElement e)
{
    if (doc.isNull() || e.isNull())
        return;
    e.setAttribute(QStringLiteral("element-class"), elementClass);
    e.setAttribute(QStringLiteral("class"), objectClass);
    e.setAttribute(QStringLiteral("width"), QString::number(width));
    e.setAttribute(QStringLiteral("height"), QString::number(height));
    // Both lists are written under the same State tag; on reading, the kind alone decides which
    // list they return to.
    for (CTarvekState* state : qAsConst(states)) {
        QDomElement se = doc.createElement(QStringLiteral("State"));
        state->serializeCustom(doc, se);
        e.appendChild(se);
    }
    for (CSchCustomElementState* state : qAsConst(customStates)) {
        QDomElement se = doc.createElement(QStringLiteral("State"));
        state->serializeCustom(doc, se);
        e.appendChild(se);
    }
}

// Borrowed pointer, or null when out of range. The index must lie below both the count and the
// real list size, as the two can differ while a stream is being read.
CTarvekState* CTarvekElement::getStateByIndex(int i) const
{
    if (i < 0 || i >= stateCount || i >= states.size())
        return nullptr;
    return states.at(i);
}

CSchCustomElementState* CTarvekElement::getCustomElementStateByIndex(int i) const
{
    if (i < 0 || i >= customStateCount || i >= customStates.size())
        return nullptr;
    return customStates.at(i);
}

QString CTarvekElement::getObjectClass() const
{
    return objectClass;
}

QString CTarvekElement::getGroupTypeName() const
{
    return groupTypeName;
}

int CTarvekElement::getGroupTypeId() const
{
    return groupTypeId;
}

// The whole text must match one name exactly, letter case included: "BUS" gives 4, while "bus" or
// an empty text gives 0.
int CTarvekElement::getGroupTypeIdFromName(const QString& name)
{
    for (const GroupTypeBit& entry : groupTypeBits) {
        if (name == QLatin1String(entry.name))
            return entry.bit;
    }
    return 0;
}

// Passes the scale on to the states held at the moment of the call.
void CTarvekElement::setSchemeScale(float scale)
{
    schemeScale = scale;
    for (CTarvekState* state : qAsConst(states))
        state->setSchemeScale(scale);
    for (CSchCustomElementState* state : qAsConst(customStates))
        state->setSchemeScale(scale);
}

// Frees what the element owns and empties its class names and colour and font settings.
// Description, group, bounds and size stay until the next read overwrites them.
void CTarvekElement::clear()
{
    deleteOwned();
    elementClass.clear();
    objectClass.clear();
    colorScheme.clear();
    colorProps.clear();
    fontProps.clear();
}
