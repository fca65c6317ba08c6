#ifndef TARVEKXMLREADER_P_H
#define TARVEKXMLREADER_P_H

// The library's one reading layer: every reader that has a DOM and a stream
// road reads its attributes through AttributeSource, so the two roads of a
// class share one read(const AttributeSource&) and cannot drift apart.
// Internal to the library: not installed, nothing here is exported.

#include <QDomElement>
#include <QLatin1String>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <new>

namespace TarvekXml {

// The attributes of the element being read, from either road.
class AttributeSource
{
public:
    explicit AttributeSource(const QDomElement& element)
        : m_dom(&element)
    {
    }
    explicit AttributeSource(const QXmlStreamReader& reader)
        : m_dom(nullptr)
        , m_stream(reader.attributes())
    {
    }
    // A null reader gives no attributes.
    explicit AttributeSource(const QXmlStreamReader* reader)
        : m_dom(nullptr)
    {
        if (reader)
            m_stream = reader->attributes();
    }
    explicit AttributeSource(const QXmlStreamAttributes& attributes)
        : m_dom(nullptr)
        , m_stream(attributes)
    {
    }

    bool has(QLatin1String name) const;
    // An absent attribute reads as an empty text.
    QString text(QLatin1String name) const;
    // An absent attribute, or one that is not a number, reads as 0.
    float number(QLatin1String name) const;
    double numberDouble(QLatin1String name) const;
    // QString::toInt of the text; `fallback` when absent or not a whole number.
    int integer(QLatin1String name, int fallback = 0) const;
    // Calls visit(name, value) for every attribute, in the order the road gives them.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        if (m_dom) {
            const QDomNamedNodeMap attributes = m_dom->attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                const QDomAttr a = attributes.item(i).toAttr();
                visit(a.name(), a.value());
            }
            return;
        }
        for (const QXmlStreamAttribute& a : m_stream)
            visit(a.qualifiedName().toString(), a.value().toString());
    }

    const QDomElement* domElement() const { return m_dom; }

private:
    const QDomElement* m_dom;
    QXmlStreamAttributes m_stream;
};

// Float to int toward zero, guarded: NaN gives 0 and the result is kept where
// Qt's integer geometry (x + width, x2 - x1) cannot overflow.
int truncToInt(double value);

// Every stream loop of the library advances its reader through these two:
// QXmlStreamReader::readNext and readNextStartElement, with each token
// counted against the ReadBudget a file loader attached to the reader (none
// is attached to a host's reader). A reader whose budget is passed is stopped
// with the reason as its error.
QXmlStreamReader::TokenType readNext(QXmlStreamReader* reader);
bool readNextStartElement(QXmlStreamReader* reader);

// Qt's reader keeps the entities a file declared through setDevice() and
// clear(): a reader used for one file after another would expand the next
// file's references with the earlier file's values. A file loader that keeps
// its reader renews it before each file: the reader is made anew in place.
// A reader that an allocation failure stopped inside Qt is not safe to
// destroy: abandonReader() marks it, and renewReader() then sets it aside
// whole instead of destroying it.
void renewReader(QXmlStreamReader* reader);
void abandonReader(QXmlStreamReader* reader);
// The reader's owner destroys it: a mark of abandonReader() must not pass to
// another reader made at the same address.
void forgetReader(const QXmlStreamReader* reader);

// The reader stands on a start tag: it is left on the matching end tag, all
// that lies between passed over. Anywhere else nothing happens.
void skipElement(QXmlStreamReader* reader);
// QXmlStreamReader::skipCurrentElement through readNext(): from anywhere, it
// reads on to the end tag that closes one level more than it opens.
void skipCurrentElement(QXmlStreamReader* reader);

// The text of the current element and of all its children, as
// QXmlStreamReader::readElementText(IncludeChildElements) gives it, read in a
// loop so that any depth costs the same stack. The reader is left on the
// element's end tag (or where an error stopped it).
QString readElementText(QXmlStreamReader* reader);

// Qt's DOM parser descends one call per element level, so a file nested tens
// of thousands of levels deep overflows the stack. The library's files are a
// few levels deep: the DOM roads refuse anything nested deeper than this
// (counted as the document is built, or before Qt's parser sees a file on
// the roads where it still runs).
constexpr int kMaxNestingDepth = 256;

// Element nesting of the bytes as an XML tokeniser (QXmlStreamReader) sees
// them: comments, CDATA, processing instructions, the DTD and every encoding
// Qt's readers detect are understood, so markup inside them never counts.
// Where the tokeniser stops on an error that Qt's more lenient DOM parser may
// read past, the rest of the text is counted as markup as well. Call it on the
// bytes only after entitiesExpandTooMuch() said no: the tokeniser expands
// entities as it goes.
bool isNestedTooDeep(const QByteArray& bytes, int maxDepth = kMaxNestingDepth);

// The message of a file refused for its nesting:
// "The file is nested more than 256 levels deep."
QString nestingErrorText(int maxDepth = kMaxNestingDepth);

// Entities. Qt 5 caps what one entity expands to but not the total, so a file
// of a few hundred kilobytes that refers to one declared entity many times
// grows the process by gigabytes. The bound on the text that a file's DTD may
// add when it is expanded (entity references in content and attribute
// values, and attribute defaults of the DTD, which the parser copies onto
// every element): kMinEntityExpansion characters, or 16 times the file's size
// when that is larger.
constexpr qint64 kMinEntityExpansion = 16 * 1024 * 1024;
qint64 entityExpansionLimit(qint64 fileSize);

// True when the bytes' DTD would expand past entityExpansionLimit(bytes.size()),
// decided from the bytes alone, before any parser expands anything. Nested
// entity definitions count at their full expansion; a definition that refers
// to itself, or nests more than 64 entities deep, counts as unbounded. A
// file without an internal DTD subset is answered at once. `message`, when
// not null, receives entityErrorText() of the bound on refusal.
bool entitiesExpandTooMuch(const QByteArray& bytes, QString* message = nullptr);

// "The file's XML entities expand to more than %1 characters."
QString entityErrorText(qint64 limit);

// Memory. Qt's DOM takes a few hundred bytes for every element, attribute
// and text node, so a file of many small nodes costs far more than its size.
// A DOM road reads a file of N bytes only when the nodes it would build stay
// within memoryLimit(N) = 40 * N + kMemoryHeadroom bytes, counted on the
// nodes as they are built (or estimated by the pre-scan where Qt's parser
// still runs); the stream roads count what they read against the same bound
// (see ReadBudget).
constexpr qint64 kMemoryHeadroom = 64 * 1024 * 1024;
// What Qt's DOM was measured to take per element, attribute map, attribute
// and other node, beside two bytes a character.
constexpr qint64 kDomElementBytes = 224;
constexpr qint64 kDomAttributeMapBytes = 160;
constexpr qint64 kDomAttributeBytes = 480;
constexpr qint64 kDomOtherNodeBytes = 224;
qint64 memoryLimit(qint64 fileSize);
// "The file would take more than %1 MB of memory to read."
QString memoryErrorText(qint64 limit);

// Which road is about to parse the bytes.
enum class Road { Dom, Stream };

// Every check a reader of a whole file makes on its bytes before any parser
// sees them: the entity bound on both roads, then on the DOM road the
// nesting depth and the memory the DOM would take (the stream roads walk any
// depth), all from one tokeniser pass. True when the bytes may be
// parsed; false with the failure's message in `message` (when not null).
// The stream roads call it before their pass (for the entity bound); the DOM
// roads call it before Qt's parser, where that still runs. A refused file is
// reported with line and column -1.
bool checkDocument(const QByteArray& bytes, Road road, QString* message = nullptr);

// True when Qt's DOM parser reads bytes that the tokeniser refuses for a
// reason of their encoding: a byte not valid in the declared (or detected)
// encoding, an encoding Qt does not know, a NUL or another character XML does
// not allow, written as itself or as a reference; and the bytes, however
// decoded, declare no entity (so that the raw-text pre-scan of
// checkDocument() bounds what that parser builds).
bool lenientParserReadsPast(const QByteArray& bytes);

// Qt 5's DOM parser keeps only the low 16 bits of a character reference past
// U+FFFF ("&#x1F600;" reads as U+F600). The bytes come back with each such
// reference written as the two references of its UTF-16 halves, which that
// parser joins into the right character; all else is left byte for byte.
// Meant for ASCII-compatible encodings, the ones the library writes
// references in; in other encodings no reference is seen and nothing changes.
QByteArray splitSupplementaryReferences(const QByteArray& bytes);

// Runs a loader so that no exception leaves the library: an allocation that
// fails inside it (a huge but legal file) ends in onFailure(), which puts the
// library in a consistent state and gives the loader's failure result.
template <typename Load, typename OnFailure>
auto guardAllocation(Load load, OnFailure onFailure) -> decltype(load())
{
    try {
        return load();
    } catch (const std::bad_alloc&) {
        return onFailure();
    }
}

} // namespace TarvekXml

#endif // TARVEKXMLREADER_P_H
