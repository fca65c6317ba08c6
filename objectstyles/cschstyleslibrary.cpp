#include "cschstyleslibrary.h"

#include "cschstyle.h"
#include "cschstylebackground.h"
#include "cschstyleborder.h"
#include "cschstylefigure.h"
#include "cschxmlnode_p.h"
#include "tarvekguard_p.h"
#include "tarvekreadbudget_p.h"
#include "tarvekxmlload_p.h"
#include "tarvekxmlreader_p.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>
#include <new>

namespace {

const char kVarnoRoot[] = "Varno_StylesLibrary";

enum FileKind { NeitherKind = 0, OstrelKind = 1, VarnoKind = 2 };

FileKind fileKind(const QString& path)
{
    if (path.contains(QLatin1String(".XSTL"), Qt::CaseInsensitive))
        return OstrelKind;
    if (path.contains(QLatin1String(".SSTL"), Qt::CaseInsensitive))
        return VarnoKind;
    return NeitherKind;
}

bool parseDom(const QString& path, QDomDocument* document)
{
    QDomDocument parsed;
    const bool ok = TarvekXml::loadDocument(path, &parsed).ok;
    *document = parsed;
    return ok;
}

void deleteStyle(CSchStyle* style)
{
    if (!style)
        return;
    style->clear();
    delete style;
}

struct StyleDeleter
{
    void operator()(CSchStyle* style) const { deleteStyle(style); }
};
using StylePtr = std::unique_ptr<CSchStyle, StyleDeleter>;

// What one style read from a file holds: its seven parts, one heap block
// each, and its name. The parts' other texts are shared table texts unless
// the file gives a value of its own, which the file's own bytes pay for.
constexpr qint64 kBlockOverhead = 16;
constexpr qint64 kStyleFixedBytes = qint64(sizeof(CSchStyle)) + 4 * qint64(sizeof(CSchStyleBorder))
                                    + 2 * qint64(sizeof(CSchStyleBackground)) + qint64(sizeof(CSchStyleFigure))
                                    + 8 * kBlockOverhead + qint64(sizeof(CSchStyle*));

qint64 styleFootprint(const CSchStyle* style)
{
    const qint64 name = style->name.capacity() ? 2 * (qint64(style->name.capacity()) + 1) + 24 + kBlockOverhead : 0;
    return kStyleFixedBytes + name;
}

// What the styles of a file may take: the file's memory bound less what its
// reading holds besides them (the bytes, the reader's decoded text).
qint64 styleBudget(qint64 fileSize)
{
    return TarvekXml::memoryLimit(fileSize) - 4 * fileSize;
}

} // namespace

template <typename Body>
auto CSchStylesLibrary::guarded(Body body) -> decltype(body())
{
    return TarvekGuard::outermostRecovering(m_guarded, body, [this] { recoverFromFailedAllocation(); });
}

void CSchStylesLibrary::recoverFromFailedAllocation()
{
    // The reader's buffer belonged to the call that failed, and a reader an
    // allocation failed in must not be destroyed by the next load's renewal.
    TarvekXml::abandonReader(&streamReader);
    streamReader.setDevice(nullptr);
    document.clear();
    saveDocument.clear();
    translateDocument.clear();
    styleCount = styles.size();
    translateCount = translates.size();
    m_translateIndex.clear();
    m_indexedCount = 0;
    m_consumeDocument = false;
    m_documentFileSize = -1;
    isLoaded = false;
}

bool CSchStylesLibrary::keepStyle(CSchStyle* style, qint64 fileSize)
{
    const qint64 bytes = m_styleBytes + styleFootprint(style);
    if (fileSize >= 0 && bytes > styleBudget(fileSize)) {
        m_overBudget = true;
        return false;
    }
    styles.append(style);
    m_styleBytes = bytes;
    return true;
}

CSchStylesLibrary::CSchStylesLibrary()
    : QObject(nullptr)
    , isLoaded(false)
    , readyFlag(true)
    , translateFileName(QStringLiteral(":/res/OstrelConvert.xml"))
    , styleCount(0)
    , translateCount(0)
{
    initDefault();
}

CSchStylesLibrary::~CSchStylesLibrary()
{
    clear();
}

void CSchStylesLibrary::deleteStyles()
{
    for (CSchStyle* style : qAsConst(styles))
        deleteStyle(style);
    styles.clear();
    styleCount = 0;
}

void CSchStylesLibrary::deleteTranslates()
{
    qDeleteAll(translates);
    translates.clear();
    translateCount = 0;
    m_translateIndex.clear();
    m_indexedCount = 0;
}

void CSchStylesLibrary::initDefault()
{
    isLoaded = false;
    translateFileName = QStringLiteral(":/res/OstrelConvert.xml");
    deleteStyles();
    deleteTranslates();
}

void CSchStylesLibrary::clear()
{
    deleteStyles();
    deleteTranslates();
    document.clear();
    translateDocument.clear();
    saveDocument.clear();
    isLoaded = false;
}

bool CSchStylesLibrary::beginLoad(bool withSystemStyles)
{
    if (!readOstrelVarnoTranslate(translateFileName))
        return false;
    deleteStyles();
    // The styles just dropped were what made the library loaded.
    isLoaded = false;
    if (withSystemStyles)
        loadSystemStyles();
    return true;
}

void CSchStylesLibrary::loadLibrary(const QString& path, bool withSystemStyles)
{
    guarded([&] {
        if (beginLoad(withSystemStyles))
            loadFromFile(path);
    });
}

void CSchStylesLibrary::loadLibrary_StreamReader(const QString& path, bool withSystemStyles)
{
    guarded([&] {
        if (beginLoad(withSystemStyles))
            loadFromFile_StreamReader(path);
    });
}

void CSchStylesLibrary::loadSystemStyles()
{
    guarded([&] {
        StylePtr objectBlinking(new CSchStyle(this));
        objectBlinking->initSystemStyle_ObjectBlinking();
        styles.append(objectBlinking.get());
        objectBlinking.release();
        StylePtr lineBlinking(new CSchStyle(this));
        lineBlinking->initSystemStyle_LineBlinking();
        styles.append(lineBlinking.get());
        lineBlinking.release();
        styleCount = styles.size();
    });
}

// The load's own parse of the file: the fill drops each "Style" element once
// read, so that the styles grow as the document shrinks.
void CSchStylesLibrary::loadFromFile(const QString& path)
{
    guarded([&] {
        if (!readFile(path))
            return;
        m_documentFileSize = QFileInfo(path).size();
        switch (fileKind(path)) {
        case OstrelKind:
            m_consumeDocument = true;
            fillStylesOstrel();
            break;
        case VarnoKind:
            m_consumeDocument = true;
            fillStylesVarno();
            break;
        default: return; // the parsed file stays for fillLibrary, bounded by this file
        }
        m_consumeDocument = false;
        m_documentFileSize = -1;
        isLoaded = !m_overBudget;
        document.clear();
    });
}

void CSchStylesLibrary::loadFromFile_StreamReader(const QString& path)
{
    guarded([&] {
        switch (fileKind(path)) {
        case OstrelKind:
            if (!readFile(path))
                return;
            m_documentFileSize = QFileInfo(path).size();
            m_consumeDocument = true;
            fillStylesOstrel();
            m_consumeDocument = false;
            m_documentFileSize = -1;
            document.clear();
            if (m_overBudget)
                return;
            break;
        case VarnoKind:
            if (!readFile_StreamReader(path))
                return;
            break;
        default: return;
        }
        isLoaded = true;
    });
}

bool CSchStylesLibrary::readFile(const QString& path)
{
    return guarded([&] { return parseDom(path, &document); });
}

// An allocation that fails while reading ends here unless an entry of the
// library runs this one, which then answers for it.
bool CSchStylesLibrary::readFile_StreamReader(const QString& path)
try {
    QByteArray bytes;
    if (!TarvekXml::readStreamFile(path, &bytes).ok)
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TarvekXml::renewReader(&streamReader);
    streamReader.setDevice(&buffer);
    TarvekXml::ReadBudget budget(&streamReader, bytes.size());
    bool closed = false;
    // A document has one root element: once it has closed, the file is read.
    // Qt reports reading on past it as a premature end, which is no fault here.
    if (TarvekXml::readNextStartElement(&streamReader)) {
        if (streamReader.name() == QLatin1String(kVarnoRoot)) {
            read_StreamReader_StylesLibrary();
        } else {
            TarvekXml::skipElement(&streamReader);
        }
        closed = !streamReader.hasError() && streamReader.isEndElement();
    }
    // The buffer dies with this call; the reader keeps nothing of it.
    streamReader.setDevice(nullptr);
    return closed;
} catch (const std::bad_alloc&) {
    if (m_guarded)
        throw;
    recoverFromFailedAllocation();
    return false;
}

// The styles of one file may take up to what the whole file may cost in
// memory (TarvekXml::memoryLimit of its size, or of what has been read of a
// reader without a device); past that the road stops with the memory message.
void CSchStylesLibrary::read_StreamReader_StylesLibrary()
{
    guarded([&] {
        m_styleBytes = 0;
        m_overBudget = false;
        const qint64 deviceSize = streamReader.device() ? streamReader.device()->size() : 0;
        const QLatin1String root(kVarnoRoot);
        bool pending = false;    // the reader already stands on the next "Style"
        bool afterStyle = false; // a style's reader stopped on an end tag
        for (;;) {
            if (!pending) {
                // A style whose "KA" ran on to the end of the style stops on the root's end tag.
                if (afterStyle && streamReader.isEndElement() && streamReader.name() == root)
                    break;
                afterStyle = false;
                if (!TarvekXml::readNextStartElement(&streamReader)) {
                    if (streamReader.hasError() || streamReader.name() == root)
                        break;
                    // The end tag of an element a style left open (a nested "Style"):
                    // the root goes on.
                    continue;
                }
            }
            pending = false;
            if (streamReader.name() != QLatin1String("Style")) {
                TarvekXml::skipElement(&streamReader);
                continue;
            }
            StylePtr style(new CSchStyle(this));
            pending = style->fillVarno_StreamReader(&streamReader);
            afterStyle = !pending;
            const qint64 fileSize = qMax(deviceSize, streamReader.characterOffset());
            if (!keepStyle(style.get(), fileSize)) {
                streamReader.raiseError(TarvekXml::memoryErrorText(TarvekXml::memoryLimit(fileSize)));
                break;
            }
            style.release();
        }
        styleCount = styles.size();
    });
}

void CSchStylesLibrary::fillLibrary(int kind)
{
    if (kind == 1)
        fillStylesOstrel();
    else
        fillStylesVarno();
}

void CSchStylesLibrary::fillStylesOstrel()
{
    guarded([&] {
        const QDomElement root = document.documentElement();
        if (root.tagName() != QLatin1String("StylesLibrary"))
            return;
        fillStyles(root.firstChildElement(QStringLiteral("Styles")), true);
    });
}

void CSchStylesLibrary::fillStylesVarno()
{
    guarded([&] {
        const QDomElement root = document.documentElement();
        if (root.tagName() != QLatin1String(kVarnoRoot))
            return;
        fillStyles(root, false);
    });
}

void CSchStylesLibrary::fillStyles(const QDomElement& list, bool ostrel)
{
    m_styleBytes = 0;
    m_overBudget = false;
    const QString tag = QStringLiteral("Style");
    QDomElement parent = list;
    // The document is held while the styles grow: a file whose styles
    // could not all be kept is refused before any is made.
    if (m_documentFileSize >= 0) {
        qint64 count = 0;
        for (QDomElement e = list.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
            ++count;
        if (count * kStyleFixedBytes > styleBudget(m_documentFileSize)) {
            m_overBudget = true;
            styleCount = styles.size();
            return;
        }
    }
    for (QDomElement e = list.firstChildElement(tag); !e.isNull();) {
        const QDomElement next = e.nextSiblingElement(tag);
        StylePtr style(new CSchStyle(this));
        if (ostrel)
            style->fillOstrel(e);
        else
            style->fillVarno(e);
        if (!keepStyle(style.get(), m_documentFileSize))
            break;
        style.release();
        if (m_consumeDocument)
            parent.removeChild(e);
        e = next;
    }
    styleCount = styles.size();
}

// As readFile_StreamReader: an allocation that fails ends here unless an
// entry of the library runs this one.
bool CSchStylesLibrary::readOstrelVarnoTranslate(const QString& fileName)
try {
    // One streaming pass: the table is read again before every load, and a
    // document tree of it each time would be built only to be thrown away.
    QByteArray bytes;
    if (!TarvekXml::readStreamFile(fileName, &bytes).ok)
        return false;
    translateDocument.clear();
    QVector<QPair<QString, QString>> read;
    if (!TarvekXml::readTranslationTable(bytes, &read).ok)
        return false;

    // Every load reads the table again: a pair already held (the same word
    // with the same name) is not appended twice, so the list keeps one
    // load's size; pairs repeated within the file stay as the file has them.
    // A pair of a word held with another name shares the texts of its first
    // pair, so that the list grows by its records only.
    syncTranslateIndex();
    QSet<QPair<QString, QString>> held;
    held.reserve(translates.size());
    for (const Styles_Translate_struct* pair : qAsConst(translates)) {
        if (pair)
            held.insert(qMakePair(pair->nameOstrel, pair->nameVarno));
    }
    for (const auto& texts : qAsConst(read)) {
        if (held.contains(texts))
            continue;
        std::unique_ptr<Styles_Translate_struct> pair(new Styles_Translate_struct{texts.first, texts.second});
        const auto it = m_translateIndex.constFind(pair->nameOstrel);
        if (it != m_translateIndex.constEnd()) {
            const Styles_Translate_struct* first = translates.at(it.value());
            if (first && first->nameOstrel == pair->nameOstrel) {
                pair->nameOstrel = first->nameOstrel;
                if (first->nameVarno == pair->nameVarno)
                    pair->nameVarno = first->nameVarno;
            }
        }
        translates.append(pair.get());
        pair.release();
    }
    translateCount = translates.size();
    return true;
} catch (const std::bad_alloc&) {
    if (m_guarded)
        throw;
    recoverFromFailedAllocation();
    return false;
}

void CSchStylesLibrary::syncTranslateIndex() const
{
    // The list only grows between clears; the index follows it and keeps the
    // first pair of every word, as a scan in order would find it.
    if (translates.size() < m_indexedCount) {
        m_translateIndex.clear();
        m_indexedCount = 0;
    }
    for (; m_indexedCount < translates.size(); ++m_indexedCount) {
        const Styles_Translate_struct* pair = translates.at(m_indexedCount);
        if (pair && !m_translateIndex.contains(pair->nameOstrel))
            m_translateIndex.insert(pair->nameOstrel, m_indexedCount);
    }
}

QString CSchStylesLibrary::getTranslate(const QString& word) const
{
    syncTranslateIndex();
    const auto it = m_translateIndex.constFind(word);
    if (it == m_translateIndex.constEnd())
        return word;
    const Styles_Translate_struct* pair = translates.at(it.value());
    if (pair && pair->nameOstrel == word)
        return pair->nameVarno;
    // A pair edited in place: scan as the list stands.
    for (const Styles_Translate_struct* p : translates) {
        if (p && p->nameOstrel == word)
            return p->nameVarno;
    }
    return word;
}

CSchStyle* CSchStylesLibrary::getStyleByIndex(int index) const
{
    return index >= 0 && index < styles.size() ? styles.at(index) : nullptr;
}

CSchStyle* CSchStylesLibrary::getStyleByName(const QString& name) const
{
    const int index = getIndexByName(name);
    return index < 0 ? nullptr : styles.at(index);
}

int CSchStylesLibrary::getIndexByName(const QString& name) const
{
    for (int i = 0; i < styles.size(); ++i) {
        if (styles.at(i) && styles.at(i)->name == name)
            return i;
    }
    return -1;
}

QStringList CSchStylesLibrary::getListOfStyleNames() const
{
    QStringList names;
    names.reserve(styles.size());
    for (const CSchStyle* style : styles)
        names.append(style ? style->name : QString());
    return names;
}

bool CSchStylesLibrary::addItem(const QString& name)
{
    if (getIndexByName(name) >= 0)
        return false;
    return TarvekXml::guardAllocation(
        [&] {
            StylePtr style(new CSchStyle(nullptr));
            style->name = name;
            styles.append(style.get());
            style.release();
            styleCount = styles.size();
            return true;
        },
        [] { return false; });
}

bool CSchStylesLibrary::deleteItem(const QString& name)
{
    const int index = getIndexByName(name);
    if (index < 0)
        return false;
    deleteStyle(styles.takeAt(index));
    styleCount = styles.size();
    return true;
}

// Out of memory, the save writes nothing and the old file stays whole.
void CSchStylesLibrary::saveLibrary(const QString& path)
{
    TarvekXml::guardAllocation([&] {
        saveDocument.clear();
        // Built in order so that the same styles always give the same bytes.
        CSchXmlNode root{QLatin1String(kVarnoRoot)};
        root.setAttribute(QStringLiteral("version"), QStringLiteral("0.1"));
        for (CSchStyle* style : qAsConst(styles)) {
            if (style)
                style->serializeNode(root.appendChild(QStringLiteral("Style")));
        }
        // An element saved on its own stands one level deep, as the DOM writer puts it.
        saveDomDocument(root.toXml(4, QByteArrayLiteral("UTF-8"), 1), path);
        saveDocument.clear();
    }, [&] { saveDocument.clear(); });
}

bool CSchStylesLibrary::saveDomDocument(const QString& text, const QString& fileName)
{
    // Replaced only once all of it is on the disk: a failed save leaves the old file whole.
    return TarvekXml::guardAllocation([&] { return CSchXmlNode::replaceFile(fileName, text.toUtf8()); },
                                      [] { return false; });
}

QString CSchStylesLibrary::domElementToString(const QDomElement& element)
{
    return CSchStyle::domElementToString(element);
}
