#include "tarvekreadbudget_p.h"

#include "tarvekxmlreader_p.h"

#include <QCoreApplication>

#include <climits>

using namespace TarvekXml;

namespace {

// The budgets attached on this thread; a load attaches one, a load inside a
// load (the translation table before a library) another.
thread_local ReadBudget* t_attached = nullptr;

// A stream road keeps at most a record's worth of fields per element it
// reads; the texts it keeps are shares of what it read.
constexpr qint64 kStreamElementBytes = 48;
constexpr qint64 kStreamAttributeBytes = 16;

} // namespace

ReadBudget::ReadBudget(QXmlStreamReader* reader, qint64 fileSize, Weights weights)
    : m_reader(reader)
    , m_next(nullptr)
    , m_weights(weights)
    , m_fileSize(qMax<qint64>(0, fileSize))
    , m_characterLimit(entityExpansionLimit(fileSize))
    // What the loader holds beside what it reads (the bytes, their decoded
    // text) is kept out of the bound's headroom.
    , m_memoryLimit(memoryLimit(fileSize) - kMemoryHeadroom / 8 - 3 * qMax<qint64>(0, fileSize))
{
    if (!reader)
        return;
    // Qt bounds what one entity expands to: no single one may pass what the
    // whole file may expand to.
    reader->setEntityExpansionLimit(int(qMin<qint64>(INT_MAX, m_characterLimit)));
    m_next = t_attached;
    t_attached = this;
}

ReadBudget::~ReadBudget()
{
    if (!m_reader)
        return;
    for (ReadBudget** link = &t_attached; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
}

ReadBudget* ReadBudget::of(const QXmlStreamReader* reader)
{
    for (ReadBudget* b = t_attached; b; b = b->m_next) {
        if (b->m_reader == reader)
            return b;
    }
    return nullptr;
}

bool ReadBudget::count(const QXmlStreamReader& reader, QXmlStreamReader::TokenType token)
{
    const bool dom = m_weights == Weights::Dom;
    // Until a DTD declares entities or attribute defaults, a stream road gets
    // no more text than the file holds, and keeps at most 12.5 bytes a byte
    // (an element of 4 bytes, "<a/>", costs 50): within the bound, uncounted.
    if (!dom && !m_counting) {
        if (token != QXmlStreamReader::DTD)
            return true;
        m_counting = true;
    }
    switch (token) {
    case QXmlStreamReader::StartElement: {
        const QXmlStreamAttributes attributes = reader.attributes();
        qint64 characters = reader.qualifiedName().size();
        for (const QXmlStreamAttribute& a : attributes)
            characters += a.qualifiedName().size() + a.value().size();
        m_characters += characters;
        m_memory += 2 * characters;
        if (dom) {
            m_memory += kDomElementBytes;
            if (!attributes.isEmpty())
                m_memory += kDomAttributeMapBytes + attributes.size() * kDomAttributeBytes;
        } else {
            m_memory += kStreamElementBytes + attributes.size() * kStreamAttributeBytes;
        }
        break;
    }
    case QXmlStreamReader::Characters:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
    case QXmlStreamReader::EntityReference:
    case QXmlStreamReader::DTD: {
        const qint64 characters = reader.text().size() + reader.processingInstructionTarget().size();
        m_characters += characters;
        m_memory += 2 * characters + (dom ? kDomOtherNodeBytes : 0);
        break;
    }
    default:
        return true;
    }
    if (!m_message.isEmpty())
        return false;
    if (m_characters > m_characterLimit)
        m_message = entityErrorText(m_characterLimit);
    else if (m_memory > m_memoryLimit)
        m_message = memoryErrorText(memoryLimit(m_fileSize));
    return m_message.isEmpty();
}

QString ReadBudget::reason(const QXmlStreamReader& reader) const
{
    if (!m_message.isEmpty())
        return m_message;
    const QString error = reader.errorString();
    if (error == QCoreApplication::translate("QXmlStream", "Entity expands to more characters than the entity expansion limit."))
        return entityErrorText(m_characterLimit);
    return error;
}

QXmlStreamReader::TokenType TarvekXml::readNext(QXmlStreamReader* reader)
{
    const QXmlStreamReader::TokenType token = reader->readNext();
    if (t_attached) {
        if (ReadBudget* budget = ReadBudget::of(reader)) {
            if (!budget->count(*reader, token)) {
                reader->raiseError(budget->message());
                return QXmlStreamReader::Invalid;
            }
        }
    }
    return token;
}

bool TarvekXml::readNextStartElement(QXmlStreamReader* reader)
{
    while (readNext(reader) != QXmlStreamReader::Invalid) {
        if (reader->isEndElement())
            return false;
        if (reader->isStartElement())
            return true;
    }
    return false;
}
