/*
 * Reads an XML element library into lists of sections, groups, elements, enumerations,
 * sub-captions and property templates, and answers look-ups in them. A load empties the catalogue
 * and then takes one of two roads: the DOM road parses the whole document and walks it, while the
 * stream road fills the same lists as the reader advances. Both roads use the same record readers,
 * so an attribute means the same on either. The lists own their records, and the counts beside
 * them are refreshed when a fill ends. A word translation table with a two-way index is kept too;
 * clear() empties it along with the catalogue, so it has to be loaded after the library.
 */
#include "ctarvek.h"

#include "ctarvekelement.h"
#include "ctarveklogfileio.h"
#include "ctarvekproperty.h"
#include "ctarvekstate.h"
#include "tarvekpropertylistcache_p.h"
#include "tarvekreadbudget_p.h"
#include "tarvekxmlload_p.h"
#include "tarvekxmlreader_p.h"

#include <QBuffer>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>

namespace {

const int kLogLevel = 4;
// The ":/" prefix names a Qt resource built into the binary, so these two need no file on disk.
const char* const kBuiltInLibrary = ":/res/libBelmora.svg";
const char* const kBuiltInTranslation = ":/res/OstrelConvert.xml";

// Decimal integer attribute with a fallback for an absent or empty text; a
// text that is not a number reads as 0.
int intOr(const QString& text, int fallback)
{
    // Needed because toInt() gives 0 for an empty text: with a fallback of 100, an absent or empty
    // text reads as 100, while "abc" reads as 0.
    if (text.isEmpty())
        return fallback;
    return text.toInt();
}

// The records of the library's sections, each read from its element's
// attributes the same way on both roads.

TARVEK_ENUM_struct* readEnum(const TarvekXml::AttributeSource& attrs)
{
    auto* e = new TARVEK_ENUM_struct;
    e->name = attrs.text(QLatin1String("name"));
    e->desc = attrs.text(QLatin1String("desc"));
    e->ref = attrs.text(QLatin1String("ref"));
    e->view = attrs.text(QLatin1String("view"));
    e->schemeTable = attrs.text(QLatin1String("schemeTable"));
    // An enumeration that gives no limits runs from 0 to 100 in steps of 1.
    e->min = intOr(attrs.text(QLatin1String("min")), 0);
    e->max = intOr(attrs.text(QLatin1String("max")), 100);
    e->step = intOr(attrs.text(QLatin1String("step")), 1);
    // The caller appends the states and then sets the count.
    e->stateCount = 0;
    return e;
}

// `value` is the text that getEnumStateNameFromValue() compares with, and `desc` is the text it
// returns for a match.
TARVEK_ENUMSTATE_struct* readEnumState(const TarvekXml::AttributeSource& attrs)
{
    auto* st = new TARVEK_ENUMSTATE_struct;
    st->value = attrs.text(QLatin1String("value"));
    st->desc = attrs.text(QLatin1String("desc"));
    return st;
}

TARVEK_SUBCAPTION_struct* readSubCaption(const TarvekXml::AttributeSource& attrs)
{
    auto* c = new TARVEK_SUBCAPTION_struct;
    c->name = attrs.text(QLatin1String("name"));
    c->desc = attrs.text(QLatin1String("desc"));
    c->ref = attrs.text(QLatin1String("ref"));
    c->view = attrs.text(QLatin1String("view"));
    return c;
}

// The index entry of an element that has just read its "LibElement": it
// shares the element's texts.
TARVEK_ELEMENT_struct* newIndexEntry(const CTarvekElement* element)
{
    // The entry belongs to the section or group that lists it, not to the element. Its strings are
    // implicitly shared copies, so a later change to the element's texts does not show here.
    auto* e = new TARVEK_ELEMENT_struct;
    e->elementClass = element->elementClass;
    e->desc = element->desc;
    e->groupType = element->groupTypeName;
    return e;
}

// Both counts stay 0 until the caller has read the children and takes them from the list sizes.
TARVEK_SECTION_struct* readSection(const TarvekXml::AttributeSource& attrs)
{
    auto* s = new TARVEK_SECTION_struct;
    s->name = attrs.text(QLatin1String("name"));
    s->desc = attrs.text(QLatin1String("desc"));
    s->elementCount = 0;
    s->groupCount = 0;
    return s;
}

TARVEK_GROUP_struct* readGroup(const TarvekXml::AttributeSource& attrs)
{
    auto* g = new TARVEK_GROUP_struct;
    g->name = attrs.text(QLatin1String("name"));
    g->desc = attrs.text(QLatin1String("desc"));
    g->elementCount = 0;
    return g;
}

// Each output may be null on its own, so a caller can ask for the text without the position.
void setOut(QString* text, int* line, int* column, const QString& t, int l, int c)
{
    if (text)
        *text = t;
    if (line)
        *line = l;
    if (column)
        *column = c;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and lifecycle

CTarvek::CTarvek()
    : QObject(nullptr)
    , log(nullptr)
    , readMode(2)
{
    // Comes first so that the counts and the scale hold values before the loads below; `log` is
    // still null at this point, which logLine() allows for.
    initDefault();

    // Created before the loads so that their messages have somewhere to go.
    log = new CTarvekLogFileIO;
    log->level = 5;
    log->Start(QStringLiteral("CTarvek.log"), 1024000, false);
    logLine(QStringLiteral("CTarvek()"), QStringLiteral("************** Start ***************"));

    QString errorText;
    int line = -1;
    int column = -1;
    loadResourceLibrary(QLatin1String(kBuiltInLibrary), &errorText, &line, &column);
    logLine(QStringLiteral("CTarvek()"), QStringLiteral("Loaded \"%1\"").arg(QLatin1String(kBuiltInLibrary)));

    // Has to follow the library load, whose clear() deletes the translation pairs. Any later
    // library load empties the table in the same way, until this is called again.
    loadOstrelVarnoTranslate(QLatin1String(kBuiltInTranslation));
    logLine(QStringLiteral("CTarvek()"), QStringLiteral("Loaded \"%1\"").arg(QLatin1String(kBuiltInTranslation)));
}

// The catalogue is released while the log still exists, and `log` is then set to null so that
// logLine() drops whatever might come after.
CTarvek::~CTarvek()
{
    TarvekXml::forgetReader(&streamReader);
    clear();
    delete log;
    log = nullptr;
}

void CTarvek::logLine(const QString& label, const QString& message)
{
    if (log)
        log->PrintfToS(kLogLevel, label, message);
}

// Empties the lists without deleting the records in them, so it suits a new object; on a filled
// catalogue it would leak them, and clear() is the function that frees them.
void CTarvek::initDefault()
{
    schemeScale = 1.0f;
    sectionCount = 0;
    sections.clear();
    enumCount = 0;
    enums.clear();
    subCaptionCount = 0;
    subCaptions.clear();
    elementCount = 0;
    elements.clear();
    templateCount = 0;
    templates.clear();
    translateCount = 0;
    translates.clear();
    version.clear();
    // Leaves an empty index with m_indexedPairs at 0, in step with the empty table.
    rebuildTranslateIndex();
}

// Frees everything the catalogue owns, the translation table included. Pointers handed out earlier
// by the look-ups are dangling afterwards. The scheme scale is left as it is.
void CTarvek::clear()
{
    qDeleteAll(translates);
    translates.clear();
    translateCount = 0;
    // The index holds positions in the table and shares of its words, so it is emptied together
    // with it.
    rebuildTranslateIndex();

    for (CTarvekElement* e : qAsConst(elements)) {
        if (e)
            e->clear();
        delete e;
    }
    elements.clear();
    elementCount = 0;

    for (CTarvekProperty* t : qAsConst(templates)) {
        if (t)
            t->clear();
        delete t;
    }
    templates.clear();
    templateCount = 0;

    // An enumeration record holds plain pointers to its states, so they are deleted before the
    // record itself.
    for (TARVEK_ENUM_struct* e : qAsConst(enums)) {
        if (e)
            qDeleteAll(e->states);
        delete e;
    }
    enums.clear();
    enumCount = 0;

    for (TARVEK_SECTION_struct* s : qAsConst(sections)) {
        if (s) {
            // These are the index entries, separate records from the elements deleted above
            // through `elements`, so nothing is freed twice.
            qDeleteAll(s->elements);
            for (TARVEK_GROUP_struct* g : qAsConst(s->groups)) {
                if (g)
                    qDeleteAll(g->elements);
                delete g;
            }
        }
        delete s;
    }
    sections.clear();
    sectionCount = 0;

    qDeleteAll(subCaptions);
    subCaptions.clear();
    subCaptionCount = 0;

    // With a null document fillLibrary() finds no root and adds nothing, so an earlier tree cannot
    // be read a second time.
    doc = QDomDocument();
}

void CTarvek::saveLibrary(const QString& fileName)
{
    // The element-library file is read-only for this library.
    Q_UNUSED(fileName)
}

// ---------------------------------------------------------------------------
// Loaders

bool CTarvek::loadLibrary(const QString& fileName, QString* errorText, int* line, int* column)
{
    // Takes the DOM road whatever readMode says; loadResourceLibrary() is the loader that chooses.
    const QString label = QStringLiteral("loadLibrary()");
    return TarvekXml::guardAllocation(
        [&] {
            logLine(label, QStringLiteral("begin"));
            // The old catalogue goes before the file is opened, so a load that fails leaves it
            // without its former contents, and the translation table is gone as well.
            clear();
            logLine(label, QStringLiteral("clear()"));
            return readAndFillDom(fileName, errorText, line, column);
        },
        [&] { return outOfMemory(label, errorText, line, column); });
}

// Streams the file when readMode is 2, the value the constructor sets, and parses it into a DOM
// document for any other value. The stream road leaves `doc` null.
bool CTarvek::loadResourceLibrary(const QString& fileName, QString* errorText, int* line, int* column)
{
    const QString label = QStringLiteral("CTarvek::loadResourceLibrary()");
    return TarvekXml::guardAllocation(
        [&] {
            logLine(label, QStringLiteral("begin"));
            clear();
            logLine(label, QStringLiteral("clear( )"));
            if (readMode == 2)
                return readLibrary_StreamReader(fileName, errorText, line, column);
            return readAndFillDom(fileName, errorText, line, column);
        },
        [&] { return outOfMemory(label, errorText, line, column); });
}

// Shared ending of the guarded loaders when memory runs out. The partly read catalogue is dropped
// here, whereas a parse error on the stream road keeps what was read. When guards are nested, the
// inner one has already handled the failure and the outer one just passes its false on.
bool CTarvek::outOfMemory(const QString& label, QString* errorText, int* line, int* column)
{
    TarvekXml::abandonReader(&streamReader);
    // The buffer being read was local to readStream(), which has been left by now, so the reader
    // must let go of it.
    streamReader.setDevice(nullptr);
    clear();
    const QString message = QStringLiteral("Not enough memory to read the file.");
    logLine(label, message);
    setOut(errorText, line, column, message, -1, -1);
    return false;
}

// The catalogue is filled from a document that was read whole, so a parse error on this road adds
// no records.
bool CTarvek::readAndFillDom(const QString& fileName, QString* errorText, int* line, int* column)
{
    if (!readFile(fileName, errorText, line, column))
        return false;
    fillLibrary();
    return true;
}

// Logs a failure and hands it to the caller's outputs. A negative line means that the failure has
// no position in the text, and then the message is logged alone. The result is false in both
// cases, so a caller can return it directly.
bool CTarvek::failRead(const QString& label, const QString& message, int errorLine, int errorColumn,
                       QString* errorText, int* line, int* column)
{
    if (errorLine >= 0)
        logLine(label, QStringLiteral("Parse error at line %1, column %2:\n%3")
                           .arg(QString::number(errorLine), QString::number(errorColumn), message));
    else
        logLine(label, message);
    setOut(errorText, line, column, message, errorLine, errorColumn);
    return false;
}

// Only loads `doc`; fillLibrary() has to follow before the look-ups see any of it.
bool CTarvek::readFile(const QString& fileName, QString* errorText, int* line, int* column)
{
    const QString label = QStringLiteral("readFile()");
    return TarvekXml::guardAllocation(
        [&] {
            logLine(label, QStringLiteral("FileName=%1").arg(fileName));
            const TarvekXml::ReadResult result = TarvekXml::loadDocument(fileName, &doc);
            if (!result.ok)
                return failRead(label, result.message, result.line, result.column, errorText, line, column);
            // Success resets the outputs to an empty text and -1 for both positions, so no earlier
            // error is left in them.
            setOut(errorText, line, column, QString(), -1, -1);
            return true;
        },
        [&] { return outOfMemory(label, errorText, line, column); });
}

// Has a guard of its own because it can be entered without loadResourceLibrary(). It does not
// clear, so called directly it adds to what the catalogue already holds.
bool CTarvek::readLibrary_StreamReader(const QString& fileName, QString* errorText, int* line, int* column)
{
    const QString label = QStringLiteral("readLibrary_StreamReader()");
    return TarvekXml::guardAllocation([&] { return readStream(label, fileName, errorText, line, column); },
                                      [&] { return outOfMemory(label, errorText, line, column); });
}

bool CTarvek::readStream(const QString& label, const QString& fileName, QString* errorText, int* line, int* column)
{
    logLine(label, QStringLiteral("FileName=%1").arg(fileName));
    QByteArray bytes;
    const TarvekXml::ReadResult read = TarvekXml::readStreamFile(fileName, &bytes);
    if (!read.ok)
        return failRead(label, read.message, read.line, read.column, errorText, line, column);
    // QBuffer reads out of `bytes` without owning it, so `bytes` is declared first and outlives
    // the buffer.
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    TarvekXml::renewReader(&streamReader);
    streamReader.setDevice(&file);
    TarvekXml::ReadBudget budget(&streamReader, bytes.size());
    // One cache serves the whole load: it is handed down through the section reader to each
    // element's fillStream() and ends with this function.
    TarvekPropertyListCache listCache;
    // Goes on past the root's end tag to the end of the document, so malformed text after the root
    // is noticed too.
    while (!streamReader.atEnd() && !streamReader.hasError()) {
        TarvekXml::readNext(&streamReader);
        if (!streamReader.isStartElement())
            continue;
        // A document with another root is passed over; that leaves the catalogue empty and is not
        // an error by itself.
        if (streamReader.name() == QLatin1String("svg"))
            readSvgStream(&streamReader, &listCache);
        else
            TarvekXml::skipElement(&streamReader);
    }

    // What was read before an error stays in the catalogue, but the load is
    // not reported as a success.
    const TarvekXml::ReadResult result = TarvekXml::streamResult(streamReader);
    // failRead() runs only for a failed result and returns false, which then becomes `ok`. The
    // result was taken beforehand because setDevice() resets the reader and its error state.
    const bool ok = result.ok || failRead(label, result.message, result.line, result.column, errorText, line, column);
    // The reader must not keep a pointer to the buffer that goes out of scope.
    streamReader.setDevice(nullptr);
    return ok;
}

// Templates come before elements, so the list of templates is complete while the elements are
// filled, wherever the file places them. Each step appends, so the catalogue should be empty on
// entry.
void CTarvek::fillLibrary()
{
    fillEnums();
    fillSubCaptions();
    fillPropertyTemplates();

    const QDomElement root = doc.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("svg"))
        return;
    version = root.attribute(QStringLiteral("version"));
    // The text must be exactly "2.0" for the layout with sections; any other text, or none at all,
    // is read as a flat list of elements under the root.
    if (version == QLatin1String("2.0"))
        fillElements_2_0();
    else
        fillElements_1_1();
}

// The member reader must already stand on the "svg" start tag. Elements are read without a shared
// list cache.
void CTarvek::read_StreamReader_svg()
{
    readSvgStream(&streamReader, nullptr);
}

// Takes the parts in document order, so an element is read with just the templates that came
// before it in the file. A "LibElement" directly under the root is skipped here; that flat layout
// is read by fillElements_1_1().
void CTarvek::readSvgStream(QXmlStreamReader* r, TarvekPropertyListCache* listCache)
{
    while (TarvekXml::readNextStartElement(r)) {
        // The name refers to the reader's own text and is valid until the reader moves, so it is
        // not used again once a branch has read on.
        const QStringRef name = r->name();
        if (name == QLatin1String("SubCaptions"))
            fillSubCaptions_StreamReader(r);
        else if (name == QLatin1String("LibPropertyEnumerations"))
            fillEnums_StreamReader(r);
        else if (name == QLatin1String("LibPropertyTemplates"))
            fillPropertyTemplates_StreamReader(r);
        else if (name == QLatin1String("LibSection"))
            readLibSectionStream(r, listCache);
        else
            TarvekXml::skipElement(r);
        // A child reader that stopped on a start tag instead of its own end
        // tag must not let that element's children pass for the root's.
        TarvekXml::skipElement(r);
    }
    // Also after a reader error, so that every count matches its list.
    sectionCount = sections.size();
    elementCount = elements.size();
}

// ---------------------------------------------------------------------------
// DOM readers

namespace {

// Gives a null element for a missing or foreign root, and then the callers' loops run zero times.
// It finds the first child of that name, so a repeated container is not read on this road, while
// the stream road reads each one.
QDomElement rootChild(const QDomDocument& doc, const char* name)
{
    const QDomElement root = doc.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("svg"))
        return QDomElement();
    return root.firstChildElement(QLatin1String(name));
}

} // namespace

void CTarvek::fillEnums()
{
    const QDomElement container = rootChild(doc, "LibPropertyEnumerations");
    for (QDomElement e = container.firstChildElement(QStringLiteral("Enum")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Enum"))) {
        TARVEK_ENUM_struct* en = readEnum(TarvekXml::AttributeSource(e));
        // Listed before its states are read, so that clear() can still free it if memory runs out
        // on the way.
        enums.append(en);
        for (QDomElement s = e.firstChildElement(QStringLiteral("State")); !s.isNull();
             s = s.nextSiblingElement(QStringLiteral("State")))
            en->states.append(readEnumState(TarvekXml::AttributeSource(s)));
        en->stateCount = en->states.size();
    }
    enumCount = enums.size();
}

void CTarvek::fillSubCaptions()
{
    const QDomElement container = rootChild(doc, "SubCaptions");
    for (QDomElement c = container.firstChildElement(QStringLiteral("Caption")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("Caption")))
        subCaptions.append(readSubCaption(TarvekXml::AttributeSource(c)));
    subCaptionCount = subCaptions.size();
}

void CTarvek::fillPropertyTemplates()
{
    const QDomElement container = rootChild(doc, "LibPropertyTemplates");
    for (QDomElement t = container.firstChildElement(QStringLiteral("Template")); !t.isNull();
         t = t.nextSiblingElement(QStringLiteral("Template"))) {
        auto* tpl = new CTarvekProperty;
        // Listed before it is filled, so that a failure inside fill() leaves the template where
        // clear() finds it.
        templates.append(tpl);
        tpl->fill(t);
    }
    templateCount = templates.size();
}

namespace {

// Creates the element of one "LibElement", appends it to the catalogue and its
// index entry to `index`.
void addDomElement(CTarvek* lib, const QDomElement& e, QVector<TARVEK_ELEMENT_struct*>* index)
{
    auto* element = new CTarvekElement(1, lib);
    // The catalogue owns the element from here on, even if filling it fails.
    lib->elements.append(element);
    element->fill(e);
    // The entry copies texts that fill() has just read, so it cannot be made earlier. The flat
    // layout has no sections and passes null.
    if (index)
        index->append(newIndexEntry(element));
}

} // namespace

// Reads each section in two passes, its direct elements first and then those of its groups, so
// `elements` can differ in order from the stream road. For a section with a group holding A
// followed by a direct element B, this gives B, A and the stream road gives A, B. An index into
// `elements` therefore depends on the road taken.
void CTarvek::fillElements_2_0()
{
    const QDomElement root = doc.documentElement();
    for (QDomElement s = root.firstChildElement(QStringLiteral("LibSection")); !s.isNull();
         s = s.nextSiblingElement(QStringLiteral("LibSection"))) {
        TARVEK_SECTION_struct* section = readSection(TarvekXml::AttributeSource(s));
        sections.append(section);
        for (QDomElement e = s.firstChildElement(QStringLiteral("LibElement")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("LibElement")))
            addDomElement(this, e, &section->elements);
        // Counts direct elements alone: with 3 of them and a group of 2, the section's count is 3,
        // the group's is 2 and the catalogue grows by 5.
        section->elementCount = section->elements.size();

        for (QDomElement g = s.firstChildElement(QStringLiteral("LibGroup")); !g.isNull();
             g = g.nextSiblingElement(QStringLiteral("LibGroup"))) {
            TARVEK_GROUP_struct* group = readGroup(TarvekXml::AttributeSource(g));
            section->groups.append(group);
            for (QDomElement e = g.firstChildElement(QStringLiteral("LibElement")); !e.isNull();
                 e = e.nextSiblingElement(QStringLiteral("LibElement")))
                addDomElement(this, e, &group->elements);
            group->elementCount = group->elements.size();
        }
        section->groupCount = section->groups.size();
    }
    elementCount = elements.size();
    sectionCount = sections.size();
}

// Elements of the flat layout get no index entry and no section, so they are reached through
// `elements` and the look-ups by class or number.
void CTarvek::fillElements_1_1()
{
    const QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(QStringLiteral("LibElement")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("LibElement")))
        addDomElement(this, e, nullptr);
    elementCount = elements.size();
}

// ---------------------------------------------------------------------------
// Stream readers: each is entered on its container's start tag and leaves the
// reader on that container's end tag, or wherever a reader error stopped it.

void CTarvek::fillSubCaptions_StreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    while (TarvekXml::readNextStartElement(r)) {
        if (r->name() == QLatin1String("Caption"))
            subCaptions.append(readSubCaption(TarvekXml::AttributeSource(*r)));
        // Moves to the end tag of this child, whatever its name, so that its own children are not
        // taken for captions.
        TarvekXml::skipElement(r);
    }
    subCaptionCount = subCaptions.size();
}

void CTarvek::fillEnums_StreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    while (TarvekXml::readNextStartElement(r)) {
        if (r->name() != QLatin1String("Enum")) {
            TarvekXml::skipElement(r);
            continue;
        }
        // The attributes must be read now, because the loop over the states moves the reader off
        // this start tag.
        TARVEK_ENUM_struct* en = readEnum(TarvekXml::AttributeSource(*r));
        enums.append(en);
        // Ends on the end tag of the "Enum", so no skip is needed after it.
        while (TarvekXml::readNextStartElement(r)) {
            if (r->name() == QLatin1String("State"))
                en->states.append(readEnumState(TarvekXml::AttributeSource(*r)));
            TarvekXml::skipElement(r);
        }
        en->stateCount = en->states.size();
    }
    enumCount = enums.size();
}

void CTarvek::fillPropertyTemplates_StreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    while (TarvekXml::readNextStartElement(r)) {
        if (r->name() == QLatin1String("Template")) {
            auto* tpl = new CTarvekProperty;
            templates.append(tpl);
            tpl->fill_StreamReader(r);
            // Brings the reader to the template's end tag in case fill_StreamReader() stopped
            // before it.
            TarvekXml::skipElement(r);
        } else {
            TarvekXml::skipElement(r);
        }
    }
    templateCount = templates.size();
}

// The reader stands on a "LibElement" start tag and is left past its contents. `index` is the list
// of the section or group that directly holds the element. The returned element still belongs to
// the catalogue, and `listCache` may be null.
CTarvekElement* CTarvek::readLibElement_StreamReader(QXmlStreamReader* r, QVector<TARVEK_ELEMENT_struct*>& index,
                                                     TarvekPropertyListCache* listCache)
{
    auto* element = new CTarvekElement(1, this);
    elements.append(element);
    element->fillStream(r, listCache);
    // Follows the filling, which supplies the texts that the entry copies.
    index.append(newIndexEntry(element));
    TarvekXml::skipElement(r);
    return element;
}

// Entry for a caller that has no list cache; the reader must stand on the "LibSection" start tag.
void CTarvek::fillLibSection_StreamReader(QXmlStreamReader* r)
{
    readLibSectionStream(r, nullptr);
}

void CTarvek::readLibSectionStream(QXmlStreamReader* r, TarvekPropertyListCache* listCache)
{
    if (!r)
        return;
    // Each record joins its list before it is filled, so that nothing half
    // read is stranded if the reading stops.
    TARVEK_SECTION_struct* section = readSection(TarvekXml::AttributeSource(*r));
    sections.append(section);
    while (TarvekXml::readNextStartElement(r)) {
        const QStringRef name = r->name();
        if (name == QLatin1String("LibElement")) {
            readLibElement_StreamReader(r, section->elements, listCache);
        } else if (name == QLatin1String("LibGroup")) {
            // Groups go one level deep: a "LibGroup" inside a group is skipped, just as the DOM
            // road passes it by.
            TARVEK_GROUP_struct* group = readGroup(TarvekXml::AttributeSource(*r));
            section->groups.append(group);
            while (TarvekXml::readNextStartElement(r)) {
                if (r->name() == QLatin1String("LibElement"))
                    readLibElement_StreamReader(r, group->elements, listCache);
                else
                    TarvekXml::skipElement(r);
            }
            group->elementCount = group->elements.size();
        } else {
            TarvekXml::skipElement(r);
        }
    }
    // Reached after a reader error too, so the counts match whatever the lists hold by then.
    section->elementCount = section->elements.size();
    section->groupCount = section->groups.size();
    // Repeated here although readSvgStream() also does it, because fillLibSection_StreamReader()
    // can be called without it.
    sectionCount = sections.size();
    elementCount = elements.size();
}

CTarvekProperty* CTarvek::getTemplateFromName(const QString& name) const
{
    // The reference points into `name` and is used only during this call, so no copy is made.
    return getTemplateFromName(QStringRef(&name));
}

// The stream reader's names are looked up in place, without a copy.
CTarvekProperty* CTarvek::getTemplateFromName(const QStringRef& name) const
{
    // The comparison is case-sensitive, and the first template of a name hides later ones.
    for (CTarvekProperty* t : templates) {
        if (t && t->templateName == name)
            return t;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Queries

void CTarvek::setSchemeScale(float scale)
{
    // Reaches the elements held at this moment. The stored value itself is kept through clear()
    // and so through the next load.
    schemeScale = scale;
    for (CTarvekElement* e : qAsConst(elements)) {
        if (e)
            e->setSchemeScale(scale);
    }
}

CTarvekElement* CTarvek::getElementByIndex(int i) const
{
    // Checked against both limits because the count is a separate number that is refreshed at the
    // end of a fill, while the list changes during it.
    if (i < 0 || i >= elementCount || i >= elements.size())
        return nullptr;
    return elements.at(i);
}

// Searches in list order, so of two elements with the same class the first is returned.
CTarvekElement* CTarvek::getElementByName(const QString& elementClass) const
{
    for (CTarvekElement* e : elements) {
        if (e && e->elementClass == elementClass)
            return e;
    }
    return nullptr;
}

// `number` is compared with the element's own typeOstrel and is not a position in the list; the
// first match is returned.
CTarvekElement* CTarvek::getElementByOstrelIndex(int number) const
{
    for (CTarvekElement* e : elements) {
        if (e && e->typeOstrel == number)
            return e;
    }
    return nullptr;
}

TARVEK_ENUM_struct* CTarvek::getEnumByName(const QString& name) const
{
    for (TARVEK_ENUM_struct* e : enums) {
        if (e && e->name == name)
            return e;
    }
    return nullptr;
}

TARVEK_SUBCAPTION_struct* CTarvek::getSubCaptionByName(const QString& name) const
{
    for (TARVEK_SUBCAPTION_struct* c : subCaptions) {
        if (c && c->name == name)
            return c;
    }
    return nullptr;
}

// Turns a property's type into an editor code, with 2 as the answer for whatever has no special
// editor, a null property included. For type "enum" the view of the enumeration named by `ref`
// decides: "Check" gives 3, "Combo" 4 and "SpinBox" 5. An unknown enumeration or view falls back
// to 2.
int CTarvek::getPropertyEditorType(Property_struct* property) const
{
    if (!property)
        return 2;
    if (property->type == QLatin1String("color"))
        return 6;
    if (property->type != QLatin1String("enum"))
        return 2;
    const TARVEK_ENUM_struct* en = getEnumByName(property->ref);
    if (!en)
        return 2;
    if (en->view == QLatin1String("Check"))
        return 3;
    if (en->view == QLatin1String("Combo"))
        return 4;
    if (en->view == QLatin1String("SpinBox"))
        return 5;
    return 2;
}

QString CTarvek::getEnumStateNameFromValue(const QString& enumName, const QString& value, int* index) const
{
    // Set first so that each path without a match leaves -1. The index also tells a missing value
    // from a state whose description is empty, since both return an empty string.
    if (index)
        *index = -1;
    const TARVEK_ENUM_struct* en = getEnumByName(enumName);
    if (!en)
        return QString();
    for (int i = 0; i < en->states.size(); ++i) {
        const TARVEK_ENUMSTATE_struct* st = en->states.at(i);
        // Values are compared as text, so "01" does not match a state with the value "1".
        if (st && st->value == value) {
            if (index)
                *index = i;
            return st->desc;
        }
    }
    return QString();
}

QStringList CTarvek::getPropertyEditorStates(const QString& enumName) const
{
    QStringList out;
    if (const TARVEK_ENUM_struct* en = getEnumByName(enumName)) {
        // A null state still adds an empty string, which keeps positions equal to those in the
        // enumeration. This list, the one from getPropertyEditorDisplayStates() and the index from
        // getEnumStateNameFromValue() can then be used side by side.
        for (const TARVEK_ENUMSTATE_struct* st : en->states)
            out.append(st ? st->value : QString());
    }
    return out;
}

QStringList CTarvek::getPropertyEditorDisplayStates(const QString& enumName) const
{
    QStringList out;
    if (const TARVEK_ENUM_struct* en = getEnumByName(enumName)) {
        for (const TARVEK_ENUMSTATE_struct* st : en->states)
            out.append(st ? st->desc : QString());
    }
    return out;
}

QStringList CTarvek::getListOfElementClass() const
{
    QStringList out;
    // Two strings per element: the element class at an even position and its object class right
    // after it.
    out.reserve(elements.size() * 2);
    for (const CTarvekElement* e : elements) {
        if (!e)
            continue;
        out.append(e->elementClass);
        out.append(e->objectClass);
    }
    return out;
}

QStringList CTarvek::getListOfStates(const QString& elementClass) const
{
    QStringList out;
    // Does not stop at the first match: if several elements share the class, their states are
    // joined in list order.
    for (const CTarvekElement* e : elements) {
        if (!e || e->elementClass != elementClass)
            continue;
        for (int i = 0; i < e->stateCount; ++i) {
            if (const CTarvekState* s = e->getStateByIndex(i))
                out.append(s->id);
        }
    }
    return out;
}

// The name is relative, so the file lands in the process's current directory and replaces one
// already there. Text mode writes each "\n" as the platform's line ending.
bool CTarvek::SaveToFile_Test(const QString& text)
{
    QFile file(QStringLiteral("test_convert.xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write(text.toUtf8());
    file.close();
    return true;
}

// ---------------------------------------------------------------------------
// Translation table

bool CTarvek::loadOstrelVarnoTranslate(const QString& fileName)
{
    const QString label = QStringLiteral("loadOstrelVarnoTranslate()");
    // The whole file is parsed before anything is taken over, so a file that
    // breaks off anywhere, or does not fit in memory, leaves the table as it was.
    QVector<Ostrel_Varno_Translate_struct*> read;
    return TarvekXml::guardAllocation(
        [&] {
            if (fileName.isEmpty()) {
                logLine(label, QStringLiteral("Name of file is empty"));
                return false;
            }
            const QFileInfo info(fileName);
            // A file that does not exist ends the load without a log line, unlike the other
            // failures here.
            if (!info.exists())
                return false;
            QByteArray bytes;
            const TarvekXml::ReadResult file = TarvekXml::readFileBytes(fileName, &bytes);
            if (!file.ok) {
                // The file is opened once more just to learn the system's reason; if that
                // succeeds, the message from the first reading is logged instead.
                QFile reason(fileName);
                const QString why = reason.open(QIODevice::ReadOnly) ? file.message : reason.errorString();
                logLine(label, QStringLiteral("Cannot read file %1:  %2.").arg(fileName, why));
                return false;
            }
            QString refusal;
            if (!TarvekXml::checkDocument(bytes, TarvekXml::Road::Stream, &refusal)) {
                logLine(label, refusal);
                return false;
            }
            QVector<QPair<QString, QString>> pairs;
            const TarvekXml::ReadResult result = TarvekXml::readTranslationTable(bytes, &pairs);
            if (!result.ok) {
                if (result.line >= 0)
                    logLine(label, QStringLiteral("Parse error at line %1, column %2:\n%3")
                                       .arg(QString::number(result.line), QString::number(result.column), result.message));
                else
                    logLine(label, result.message);
                return false;
            }
            // With the room reserved, the append below needs no memory, so a new pair cannot be
            // lost between its creation and the list that owns it.
            read.reserve(pairs.size());
            for (const auto& pair : qAsConst(pairs)) {
                auto* p = new Ostrel_Varno_Translate_struct;
                read.append(p);
                p->nameOstrel = pair.first;
                p->nameVarno = pair.second;
            }
            // Pairs are added to those already loaded, and since the first pair of a word wins, an
            // earlier file takes precedence over a later one.
            translates += read;
            // Hands ownership over to the table. Without it, running out of memory while the index
            // is rebuilt would make the handler below delete pairs that the table still holds.
            read.clear();
            translateCount = translates.size();
            // Built here rather than by the first look-up, so that look-ups from
            // several threads after a load only read the index.
            rebuildTranslateIndex();
            return true;
        },
        [&] {
            qDeleteAll(read);
            translateCount = translates.size();
            logLine(label, QStringLiteral("Not enough memory to read the file."));
            return false;
        });
}

// The first pair of a word wins. The index holds positions in `translates`:
// it is rebuilt whenever this class changes the table and whenever the
// number of pairs differs from the indexed one, and every hit is checked
// against the pair at its position, so an answer is never stale.
void CTarvek::rebuildTranslateIndex() const
{
    m_byOstrel.clear();
    m_byVarno.clear();
    m_byOstrel.reserve(translates.size());
    m_byVarno.reserve(translates.size());
    // From the end, so that the first pair of a word is the last one written.
    for (int i = translates.size() - 1; i >= 0; --i) {
        const Ostrel_Varno_Translate_struct* p = translates.at(i);
        if (!p)
            continue;
        // One direction is keyed by the case-folded word and the other by the exact one. insert()
        // replaces an earlier entry: with pairs 0 ("A", "X") and 1 ("a", "Y"), key "a" gets
        // position 1 and then 0, so "A" and "a" both translate to "X".
        m_byOstrel.insert(p->nameOstrel.toCaseFolded(), qMakePair(i, p->nameOstrel));
        m_byVarno.insert(p->nameVarno, qMakePair(i, p->nameVarno));
    }
    // Set once the index is complete, for findTranslatePair() to compare with the size of the
    // table.
    m_indexedPairs = translates.size();
}

// With `byOstrel` the key must already be case-folded, as getTranslate() does it; otherwise it is
// looked up exactly as given.
const Ostrel_Varno_Translate_struct* CTarvek::findTranslatePair(const QString& key, bool byOstrel) const
{
    // Equal sizes also guarantee that every indexed position lies inside `translates`, which at()
    // below relies on.
    if (m_indexedPairs != translates.size())
        rebuildTranslateIndex();
    // The first pass uses the index as it stands and the second a fresh one, so a stale hit costs
    // at most one retry.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto& index = byOstrel ? m_byOstrel : m_byVarno;
        const auto it = index.constFind(key);
        if (it == index.constEnd())
            return nullptr;
        // The index keeps a share of the word it read: a word assigned or
        // edited since no longer shares it.
        const Ostrel_Varno_Translate_struct* p = translates.at(it.value().first);
        if (p && (byOstrel ? p->nameOstrel : p->nameVarno).isSharedWith(it.value().second))
            return p;
        // The hit was stale, so the index is built again from the present words. If the only pair
        // with the word "a" was changed to "b", the second pass finds nothing under "a" and the
        // result is null.
        rebuildTranslateIndex();
    }
    return nullptr;
}

// Ignores the case of `word` and returns it unchanged when the table has no pair for it.
QString CTarvek::getTranslate(const QString& word) const
{
    const Ostrel_Varno_Translate_struct* p = findTranslatePair(word.toCaseFolded(), true);
    return p ? p->nameVarno : word;
}

// The reverse look-up is case-sensitive. When several pairs share the same nameVarno, the first
// one in the table supplies the answer, and an unknown name comes back unchanged.
QString CTarvek::getTranslateToRus(const QString& name) const
{
    const Ostrel_Varno_Translate_struct* p = findTranslatePair(name, false);
    return p ? p->nameOstrel : name;
}

// Returns the table's own pair, and its words can be edited through the pointer; the sharing check
// in findTranslatePair() is what notices that the word at an indexed position has changed.
Ostrel_Varno_Translate_struct* CTarvek::getTranslateByIndex(int i) const
{
    if (i < 0 || i >= translateCount || i >= translates.size())
        return nullptr;
    return translates.at(i);
}
