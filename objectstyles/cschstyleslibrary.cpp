#include "cschstyleslibrary.h"

#include "cschstyle.h"
#include "cschxmlnode_p.h"
#include "tarvekreadbudget_p.h"
#include "tarvekxmlload_p.h"
#include "tarvekxmlreader_p.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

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

} // namespace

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
    if (beginLoad(withSystemStyles))
        loadFromFile(path);
}

void CSchStylesLibrary::loadLibrary_StreamReader(const QString& path, bool withSystemStyles)
{
    if (beginLoad(withSystemStyles))
        loadFromFile_StreamReader(path);
}

void CSchStylesLibrary::loadSystemStyles()
{
    auto* objectBlinking = new CSchStyle(this);
    objectBlinking->initSystemStyle_ObjectBlinking();
    styles.append(objectBlinking);
    auto* lineBlinking = new CSchStyle(this);
    lineBlinking->initSystemStyle_LineBlinking();
    styles.append(lineBlinking);
    styleCount = styles.size();
}

void CSchStylesLibrary::loadFromFile(const QString& path)
{
    if (!readFile(path))
        return;
    switch (fileKind(path)) {
    case OstrelKind: fillStylesOstrel(); break;
    case VarnoKind: fillStylesVarno(); break;
    default: return; // the parsed file stays for fillLibrary
    }
    isLoaded = true;
    document.clear();
}

void CSchStylesLibrary::loadFromFile_StreamReader(const QString& path)
{
    switch (fileKind(path)) {
    case OstrelKind:
        if (!readFile(path))
            return;
        fillStylesOstrel();
        document.clear();
        break;
    case VarnoKind:
        if (!readFile_StreamReader(path))
            return;
        break;
    default: return;
    }
    isLoaded = true;
}

bool CSchStylesLibrary::readFile(const QString& path)
{
    return parseDom(path, &document);
}

bool CSchStylesLibrary::readFile_StreamReader(const QString& path)
{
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
}

void CSchStylesLibrary::read_StreamReader_StylesLibrary()
{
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
        auto* style = new CSchStyle(this);
        pending = style->fillVarno_StreamReader(&streamReader);
        afterStyle = !pending;
        styles.append(style);
    }
    styleCount = styles.size();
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
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("StylesLibrary"))
        return;
    const QDomElement list = root.firstChildElement(QStringLiteral("Styles"));
    const QString tag = QStringLiteral("Style");
    for (QDomElement e = list.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        auto* style = new CSchStyle(this);
        style->fillOstrel(e);
        styles.append(style);
    }
    styleCount = styles.size();
}

void CSchStylesLibrary::fillStylesVarno()
{
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String(kVarnoRoot))
        return;
    const QString tag = QStringLiteral("Style");
    for (QDomElement e = root.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        auto* style = new CSchStyle(this);
        style->fillVarno(e);
        styles.append(style);
    }
    styleCount = styles.size();
}

bool CSchStylesLibrary::readOstrelVarnoTranslate(const QString& fileName)
{
    // One streaming pass: the table is read again before every load, and a
    // document tree of it each time would be built only to be thrown away.
    QByteArray bytes;
    if (!TarvekXml::readStreamFile(fileName, &bytes).ok)
        return false;
    translateDocument.clear();
    QVector<QPair<QString, QString>> read;
    if (!TarvekXml::readTranslationTable(bytes, &read).ok)
        return false;

    // A pair of a word already held shares the texts of its first pair, so
    // that the list grows by its records only.
    syncTranslateIndex();
    translates.reserve(translates.size() + read.size());
    for (const auto& texts : qAsConst(read)) {
        auto* pair = new Styles_Translate_struct{texts.first, texts.second};
        const auto it = m_translateIndex.constFind(pair->nameOstrel);
        if (it != m_translateIndex.constEnd()) {
            const Styles_Translate_struct* first = translates.at(it.value());
            if (first && first->nameOstrel == pair->nameOstrel) {
                pair->nameOstrel = first->nameOstrel;
                if (first->nameVarno == pair->nameVarno)
                    pair->nameVarno = first->nameVarno;
            }
        }
        translates.append(pair);
    }
    translateCount = translates.size();
    return true;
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
    auto* style = new CSchStyle(nullptr);
    style->name = name;
    styles.append(style);
    styleCount = styles.size();
    return true;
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

void CSchStylesLibrary::saveLibrary(const QString& path)
{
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
}

bool CSchStylesLibrary::saveDomDocument(const QString& text, const QString& fileName)
{
    // Replaced only once all of it is on the disk: a failed save leaves the old file whole.
    return CSchXmlNode::replaceFile(fileName, text.toUtf8());
}

QString CSchStylesLibrary::domElementToString(const QDomElement& element)
{
    return CSchStyle::domElementToString(element);
}
