#ifndef TARVEKREADBUDGET_P_H
#define TARVEKREADBUDGET_P_H

#include <QString>
#include <QXmlStreamReader>

namespace TarvekXml {

// What one load of a file may take, counted on what the tokeniser delivers
// (so after entity expansion, whatever encoding the bytes are in): the
// characters of every text, name and attribute value, and an estimate of the
// memory the reader's records take. A stream road attaches one to its reader
// for the load's lifetime; every token read through TarvekXml::readNext is
// counted, and the reader is stopped with raiseError() once a bound is passed.
// The DOM builder counts through one as well, with the DOM's node weights.
class ReadBudget
{
public:
    enum class Weights { Stream, Dom };

    // Attaches the budget to `reader` (which may be null: nothing is
    // attached, the budget only counts) until it is destroyed.
    ReadBudget(QXmlStreamReader* reader, qint64 fileSize, Weights weights = Weights::Stream);
    ~ReadBudget();
    ReadBudget(const ReadBudget&) = delete;
    ReadBudget& operator=(const ReadBudget&) = delete;

    // Counts the token the reader stands on; false (with the reason in
    // message()) once a bound is passed. Does not stop the reader itself.
    bool count(const QXmlStreamReader& reader, QXmlStreamReader::TokenType token);
    const QString& message() const { return m_message; }
    bool exceeded() const { return !m_message.isEmpty(); }

    // Why the reader stopped: the bound passed, or the tokeniser's error
    // (Qt's own entity limit told as the library's entity bound).
    QString reason(const QXmlStreamReader& reader) const;

    // The budget attached to `reader`, or null.
    static ReadBudget* of(const QXmlStreamReader* reader);

private:
    QXmlStreamReader* m_reader;
    ReadBudget* m_next;
    const Weights m_weights;
    const qint64 m_fileSize;
    const qint64 m_characterLimit;
    const qint64 m_memoryLimit;
    bool m_counting = false;
    qint64 m_characters = 0;
    qint64 m_memory = 0;
    QString m_message;
};

} // namespace TarvekXml

#endif // TARVEKREADBUDGET_P_H
