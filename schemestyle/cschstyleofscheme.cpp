/*
 * Loads and saves a scheme style document whose content is divided among four libraries: colors,
 * line styles, voltage classes and TableKA. A load takes either the DOM road, where the file is
 * parsed into `document` and the libraries are filled from it, or the stream road, where
 * streamReader passes from section to section over m_streamBuffer. Either load ends in
 * prepareTableKA(), once the libraries are filled. A save goes the other way: the libraries add
 * their nodes to one tree, which is copied into `document` and written. The libraries exist from
 * construction until clear(), after which loads and saves return false.
 */
#include "cschstyleofscheme.h"

#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "cschxmlnode_p.h"
#include "ctarvek.h"
#include "tarvekreadbudget_p.h"
#include "tarvekxmlload_p.h"
#include "tarvekxmlreader_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const char kVarnoRoot[] = "Varno_StyleOfScheme";
const char kOstrelRoot[] = "Styles";
// The encoding named in a declaration and the codec name handed to saveTree() are separate
// arguments. They must agree, or the bytes of the file would contradict its own first line.
const QByteArray kVarnoDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
const QByteArray kOstrelDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n");
// The files have always been written by saving the root element on its own,
// which puts it one level deep: hosts may compare them as text.
const int kRootDepth = 1;

// An allocation failed while the libraries were being filled: what was half
// read goes, so that no library is left with records of two files.
bool emptyLibraries(CSchStyleOfScheme* style)
{
    // The library objects are emptied, not deleted, so the next load still passes hasLibraries().
    // All four pointers are used unchecked: callers test hasLibraries() first.
    style->isLoaded = false;
    style->document.clear();
    style->colorStyleLibrary->clear();
    style->lineStyleLibrary->clear();
    style->voltageClassLibrary->clear();
    style->tableKA_Library->clear();
    return false;
}

// Both saves: the tree built in writing order, copied into `document`, then
// written. Out of memory while the tree or the text is built, the save fails:
// the file on the disk stays as it was and `document` is left empty.
template <typename Build>
bool saveTree(CSchStyleOfScheme* style, const QString& path, const char* rootName, const QByteArray& declaration,
              const char* codecName, Build build)
{
    return TarvekXml::guardAllocation(
        [&] {
            CSchXmlNode root{QLatin1String(rootName)};
            build(&root);
            // The former content is dropped only after the whole tree is built. When saveToFile()
            // then reports a failure, `document` still holds the new tree; only the out-of-memory
            // path empties it.
            style->document = QDomDocument();
            root.appendToDom(style->document, style->document);
            return root.saveToFile(path, declaration, QByteArray(codecName), 4, kRootDepth);
        },
        [&] {
            style->document = QDomDocument();
            return false;
        });
}

// Both DOM loaders: the file read and checked, its root recognised, then
// the libraries filled from it.
template <typename Fill>
bool loadDomDocument(CSchStyleOfScheme* style, const QString& path, const char* root, Fill fill)
{
    return TarvekXml::guardAllocation(
        [&] {
            // readFile() catches its own allocation failures, so running out of memory there
            // returns false here and leaves the libraries as they were. The handler below is for a
            // failure after the file was read.
            if (!style->readFile(path))
                return false;
            // A file of another kind reads nothing and is not taken for a loaded document.
            if (style->document.documentElement().tagName() != QLatin1String(root)) {
                // The libraries have not been touched yet: a file with the wrong root leaves the
                // records and isLoaded of an earlier load in place.
                style->document.clear();
                return false;
            }
            fill();
            style->isLoaded = true;
            // The DOM is needed only while the libraries are being filled, so it is not kept
            // beside their records.
            style->document.clear();
            return true;
        },
        [&] { return emptyLibraries(style); });
}

} // namespace

CSchStyleOfScheme::CSchStyleOfScheme()
    : colorStyleLibrary(nullptr)
    , lineStyleLibrary(nullptr)
    , voltageClassLibrary(nullptr)
    , tableKA_Library(nullptr)
    , isLoaded(false)
{
    voltageClassLibrary = new CSchVoltageClassLibrary;
    lineStyleLibrary = new CSchLineStyleLibrary;
    colorStyleLibrary = new CSchColorStyleLibrary;
    tableKA_Library = new CSchTableKA_Library;
}

CSchStyleOfScheme::~CSchStyleOfScheme()
{
    clear();
    // The reader holds a plain pointer to m_streamBuffer, so it is detached before the members are
    // destroyed.
    streamReader.setDevice(nullptr);
    TarvekXml::forgetReader(&streamReader);
}

// Unlike emptyLibraries(), this deletes the libraries and nulls their pointers, so the object can
// neither load nor save afterwards. The null pointers also make a second call harmless, which
// matters because the destructor calls it again after a host already has.
void CSchStyleOfScheme::clear()
{
    isLoaded = false;
    if (colorStyleLibrary)
        colorStyleLibrary->clear();
    delete colorStyleLibrary;
    colorStyleLibrary = nullptr;
    if (voltageClassLibrary)
        voltageClassLibrary->clear();
    delete voltageClassLibrary;
    voltageClassLibrary = nullptr;
    if (lineStyleLibrary)
        lineStyleLibrary->clear();
    delete lineStyleLibrary;
    lineStyleLibrary = nullptr;
    if (tableKA_Library)
        tableKA_Library->clear();
    delete tableKA_Library;
    tableKA_Library = nullptr;
    document.clear();
}

bool CSchStyleOfScheme::hasLibraries() const
{
    return colorStyleLibrary && lineStyleLibrary && voltageClassLibrary && tableKA_Library;
}

// A null document has a null root element with an empty tag name, so the answer is false for both
// root names used here.
bool CSchStyleOfScheme::rootIs(const QString& tagName) const
{
    return document.documentElement().tagName() == tagName;
}

bool CSchStyleOfScheme::readFile(const QString& path)
{
    return TarvekXml::guardAllocation(
        [&] {
            QDomDocument parsed;
            const bool ok = TarvekXml::loadDocument(path, &parsed).ok;
            // Assigned before the result is known to the caller: even a failed read replaces what
            // `document` held before.
            document = parsed;
            return ok;
        },
        [&] {
            document = QDomDocument();
            return false;
        });
}

bool CSchStyleOfScheme::load(const QString& path)
{
    if (!hasLibraries())
        return false;
    return loadDomDocument(this, path, kVarnoRoot, [this] { fill(); });
}

bool CSchStyleOfScheme::loadOstrelXStyle(const QString& path, CTarvek* library)
{
    if (!library || !hasLibraries())
        return false;
    return loadDomDocument(this, path, kOstrelRoot, [this, library] { fillOstrelXStyle(library); });
}

// Fills from whatever `document` holds and returns silently when the root is another one. It does
// not set isLoaded; loadDomDocument() does that after the call.
void CSchStyleOfScheme::fill()
{
    if (!hasLibraries() || !rootIs(QLatin1String(kVarnoRoot)))
        return;
    colorStyleLibrary->fill(document);
    lineStyleLibrary->fill(document);
    voltageClassLibrary->fill(document);
    tableKA_Library->fill(document);
    prepareTableKA();
}

void CSchStyleOfScheme::fillOstrelXStyle(CTarvek* library)
{
    if (!library || !hasLibraries() || !rootIs(QLatin1String(kOstrelRoot)))
        return;
    colorStyleLibrary->fillOstrelXStyle(document, library);
    // This reader appends to the line styles already held, where the one used by fill() replaces
    // them.
    lineStyleLibrary->fillOstrelXStyle(document, library);
    voltageClassLibrary->fillOstrelXStyle(document, library);
    tableKA_Library->fillOstrelXStyle(document, library);
    prepareTableKA();
}

// Called once the libraries are filled, on the DOM roads and by load_StreamReader(). The color
// library is handed over before the attributes of the states are initialized, and that order has
// to stay.
void CSchStyleOfScheme::prepareTableKA()
{
    tableKA_Library->initList();
    tableKA_Library->calcParentIndex();
    tableKA_Library->setColorStyleLibrary(colorStyleLibrary);
    tableKA_Library->initAttributesForAllStates();
}

bool CSchStyleOfScheme::load_StreamReader(const QString& path)
{
    if (!hasLibraries())
        return false;
    return TarvekXml::guardAllocation(
        [&] {
            // The inner call has its own guard and has already cleaned up when it returns false.
            // The outer guard covers prepareTableKA(), which runs after the records are in.
            if (!readFile_StreamReader(path))
                return false;
            prepareTableKA();
            isLoaded = true;
            return true;
        },
        [&] { return streamOutOfMemory(); });
}

// Reads the records only: prepareTableKA() and isLoaded are left to load_StreamReader().
bool CSchStyleOfScheme::readFile_StreamReader(const QString& path)
{
    if (!hasLibraries())
        return false;
    return TarvekXml::guardAllocation(
        [&] {
            QByteArray bytes;
            const TarvekXml::ReadResult read = TarvekXml::readFileBytes(path, &bytes);
            if (!read.ok) {
                // The reader tells this load's reason, not a former one's.
                failStream(read.message);
                return false;
            }
            return readBytes_StreamReader(bytes);
        },
        [&] { return streamOutOfMemory(); });
}

// The stream road ran out of memory: nothing half read stays, and the reader
// reports why.
bool CSchStyleOfScheme::streamOutOfMemory()
{
    emptyLibraries(this);
    TarvekXml::abandonReader(&streamReader);
    // Comes last because it gives the reader a new device and then sets the error that the host
    // will see.
    failStream(TarvekXml::notEnoughMemoryText());
    return false;
}

// The reader is left on nothing, with `reason` as its error.
void CSchStyleOfScheme::failStream(const QString& reason)
{
    streamReader.setDevice(nullptr);
    // QBuffer ignores setData() while it is open, so it has to be closed before its bytes are
    // exchanged.
    m_streamBuffer.close();
    m_streamBuffer.setData(QByteArray());
    m_streamBuffer.open(QIODevice::ReadOnly);
    streamReader.setDevice(&m_streamBuffer);
    // setDevice() returns the reader to its initial state, errors included, so the reason can only
    // be raised after it.
    streamReader.raiseError(reason);
}

// Goes over the bytes three times: the document check, a trial read to the end, then the read that
// fills the libraries. A refusal in the first two leaves the libraries untouched and puts the
// reason on streamReader, where the host can find it.
bool CSchStyleOfScheme::readBytes_StreamReader(const QByteArray& bytes)
{
    streamReader.setDevice(nullptr);
    TarvekXml::renewReader(&streamReader);
    m_streamBuffer.close();
    m_streamBuffer.setData(bytes);
    m_streamBuffer.open(QIODevice::ReadOnly);

    QString refusal;
    if (!TarvekXml::checkDocument(bytes, TarvekXml::Road::Stream, &refusal)) {
        streamReader.setDevice(&m_streamBuffer);
        streamReader.raiseError(refusal);
        return false;
    }


    // The section readers replace their records as they go; a file that turns
    // out malformed halfway must not leave the document half replaced, so the
    // whole file is checked before anything is read into the libraries.
    {
        QXmlStreamReader check(bytes);
        TarvekXml::ReadBudget budget(&check, bytes.size());
        while (!check.atEnd() && !check.hasError())
            TarvekXml::readNext(&check);
        if (check.hasError()) {
            streamReader.setDevice(&m_streamBuffer);
            // The error belongs to the local reader, which ends with this block, so its message is
            // carried over to streamReader.
            streamReader.raiseError(TarvekXml::streamResult(check).message);
            return false;
        }
    }

    streamReader.setDevice(&m_streamBuffer);
    TarvekXml::ReadBudget budget(&streamReader, bytes.size());
    while (!streamReader.atEnd() && !streamReader.hasError()) {
        // Skips the declaration, comments and white space around the root. The root's content is
        // consumed inside read_StreamReader_StyleOfScheme(), so a start element seen here is the
        // root itself, and a wrong one is refused before any library is touched.
        if (TarvekXml::readNext(&streamReader) != QXmlStreamReader::StartElement)
            continue;
        if (streamReader.name() == QLatin1String(kVarnoRoot))
            read_StreamReader_StyleOfScheme();
        else
            streamReader.raiseError(
                QCoreApplication::translate("CSchStyleOfScheme", "The file is not Varno_StyleOfScheme version 1.0 file."));
    }
    return !streamReader.hasError();
}

void CSchStyleOfScheme::read_StreamReader_StyleOfScheme()
{
    if (!hasLibraries())
        return;
    // Sections may come in any order. Each section reader must stop on its section's end tag;
    // otherwise this loop would lose its level and take inner elements for sections. A section
    // missing from the file leaves its library as it was.
    while (TarvekXml::readNextStartElement(&streamReader)) {
        const QStringRef name = streamReader.name();
        if (name == QLatin1String("VoltageClass"))
            voltageClassLibrary->fillStreamReader(&streamReader);
        else if (name == QLatin1String("ColorStyle"))
            colorStyleLibrary->fillStreamReader(&streamReader);
        else if (name == QLatin1String("TableKA"))
            tableKA_Library->fillStreamReader(&streamReader);
        else if (name == QLatin1String("TableLineStyles"))
            lineStyleLibrary->fillStreamReader(&streamReader);
        else
            TarvekXml::skipElement(&streamReader);
    }
}

void CSchStyleOfScheme::buildVarnoTree(CSchXmlNode* root) const
{
    // The section names below must match those compared in read_StreamReader_StyleOfScheme(), or a
    // saved file would have its sections skipped on the stream road.
    root->setAttribute(QStringLiteral("version"), QStringLiteral("36"));
    voltageClassLibrary->serializeNode(root->appendChild(QStringLiteral("VoltageClass")));
    colorStyleLibrary->serializeNode(root->appendChild(QStringLiteral("ColorStyle")));
    lineStyleLibrary->serializeNode(root->appendChild(QStringLiteral("TableLineStyles")));
    tableKA_Library->serializeNode(root->appendChild(QStringLiteral("TableKA")));
}

void CSchStyleOfScheme::buildOstrelTree(CSchXmlNode* root, CTarvek* library) const
{
    root->setAttribute(QStringLiteral("noVersion"), QStringLiteral("520"));
    root->setAttribute(QStringLiteral("noFullVersion"), QStringLiteral("5.20.1.29"));
    CSchXmlNode* colors = root->appendChild(QStringLiteral("Colors"));
    colorStyleLibrary->serializeOstrelXStyleNode(colors, library);
    // Must follow the color styles directly: it finds their entries by position among the children
    // of `colors`.
    writeVoltageClassesAsColors(colors, library);
    lineStyleLibrary->serializeOstrelXStyleNode(root->appendChild(QStringLiteral("TableLineStyles")), library);
    tableKA_Library->serializeOstrelXStyleNode(root->appendChild(QStringLiteral("TableKA")), library);
}

// The Ostrel form keeps voltage classes only as "Colors" entries under
// "voltage-class". The k-th voltage class of a name gives its value to the
// k-th such entry of that name; a class without an entry gets one of its own,
// so that no voltage class is lost in the conversion.
void CSchStyleOfScheme::writeVoltageClassesAsColors(CSchXmlNode* colors, CTarvek* library) const
{
    const QString voltageParent = QStringLiteral("voltage-class");
    QHash<QString, QVector<int>> entriesByName;
    // Collects positions by name. With styles 0 "A" and 2 "A" under "voltage-class" and style 1
    // under another parent, "A" maps to [0, 2].
    for (int i = 0; i < colorStyleLibrary->colorStyles.size(); ++i) {
        const COLOR_STYLE_struct* style = colorStyleLibrary->colorStyles.at(i);
        if (style->parentName == voltageParent)
            entriesByName[style->name].append(i);
    }
    QHash<QString, int> used;
    for (const VOLTAGE_CLASS_struct* voltage : voltageClassLibrary->voltageClasses) {
        const QString value = voltage->value.isEmpty()
                                  ? QString()
                                  : CSchColorStyleLibrary::toOstrelColorValue(voltage->value, library);
        const QVector<int> entries = entriesByName.value(voltage->name);
        // A name seen for the first time starts at 0. The reference lets k++ below advance the
        // stored count, so three voltage classes "A" against [0, 2] take child 0, then child 2,
        // and the third gets a new entry.
        int& k = used[voltage->name];
        if (k < entries.size()) {
            // Relies on the color library having written exactly one child per color style, in the
            // order of colorStyles. Entries added below go to the end and do not shift these
            // positions.
            CSchXmlNode* entry = colors->children().at(entries.at(k++));
            // The voltage class wins over the color style's own value: an empty one blanks an
            // existing attribute, but does not create an attribute where there was none.
            if (!value.isEmpty() || entry->hasAttribute(QStringLiteral("value")))
                entry->setAttribute(QStringLiteral("value"), value);
            continue;
        }
        CSchXmlNode* entry = colors->appendChild(QStringLiteral("Color"));
        // Names are compared untranslated above and translated only on writing.
        entry->setAttribute(QStringLiteral("name"), library->getTranslateToRus(voltage->name));
        entry->setAttribute(QStringLiteral("parentName"), library->getTranslateToRus(voltageParent));
        if (!value.isEmpty())
            entry->setAttribute(QStringLiteral("value"), value);
    }
}

bool CSchStyleOfScheme::save(const QString& path)
{
    if (!hasLibraries())
        return false;
    return saveTree(this, path, kVarnoRoot, kVarnoDeclaration, "UTF-8", [this](CSchXmlNode* root) { buildVarnoTree(root); });
}

bool CSchStyleOfScheme::saveOstrelXStyle(const QString& path, CTarvek* library)
{
    if (!library || !hasLibraries())
        return false;
    return saveTree(this, path, kOstrelRoot, kOstrelDeclaration, "Windows-1251",
                    [this, library](CSchXmlNode* root) { buildOstrelTree(root, library); });
}

// The text is passed on as UTF-8 whatever encoding its own declaration names. Neither `document`
// nor the libraries take part.
bool CSchStyleOfScheme::saveDomDocument(const QString& text, const QString& path)
{
    return TarvekXml::guardAllocation([&] { return CSchXmlNode::replaceFile(path, text.toUtf8()); },
                                      [] { return false; });
}

QString CSchStyleOfScheme::domElementToString(const QDomElement& element)
{
    return CSchXmlNode::domElementToString(element);
}

void CSchStyleOfScheme::serialize(QDomDocument document)
{
    Q_UNUSED(document)
}
