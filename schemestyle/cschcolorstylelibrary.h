#ifndef CSCHCOLORSTYLELIBRARY_H
#define CSCHCOLORSTYLELIBRARY_H

#include "tarvekglobal.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class CSchXmlNode;
class CTarvek;
class QXmlStreamReader;

// One named colour style: a colour text, "voltage-class", "transparent" or a
// "#" reference to another style.
struct COLOR_STYLE_struct
{
    QString name;
    QString parentName;
    QString value;
};

// The colour styles of one scheme-style document.
//
// Look-ups by name (case ignored) answer the first record in list order from
// an index of positions. It is rebuilt whenever the library changes its list
// or the size of `colorStyles` changes, every answer is checked against the
// list, and values are always read from the records, so edits of a value in
// place are seen at once. A host that renames records of `colorStyles` in
// place calls setColorStyle(getColorStyle().toVector()) (which keeps the
// records) before relying on first-match order again.
class TARVEK_EXPORT CSchColorStyleLibrary
{
public:
    CSchColorStyleLibrary();
    ~CSchColorStyleLibrary();

    void clear();

    // Readers of the "ColorStyle" section and of the Ostrel "Colors" section.
    // fill and fillStreamReader replace the records (the stream reader
    // expects the reader on the section's start tag and leaves it on its end
    // tag); fillOstrelXStyle appends and keeps `library`, which is borrowed.
    void fill(const QDomDocument& document);
    void fillStreamReader(QXmlStreamReader* reader);
    void fillOstrelXStyle(const QDomDocument& document, CTarvek* library);

    // One "Color" element per record, appended to `element`.
    void serialize(QDomDocument document, QDomElement element);
    void serializeOstrelXStyle(QDomDocument document, QDomElement element, CTarvek* library);

    // The record is borrowed; it stays the library's.
    COLOR_STYLE_struct* getColorStyleFromName(const QString& name) const;
    QString getColorFromColorStyle(const QString& name) const;
    QString getColorFromValueStyle(const QString& name) const;
    static QString getDefaultColorStyle(const QString& name);
    static QColor getDefaultColor(const QString& name, const QColor& defaultColor);
    void createDefaultColorStyle();

    // The library's own records; borrowed.
    QList<COLOR_STYLE_struct*> getColorStyle() const;
    // Deletes the records held and adopts the given ones (the library owns
    // them from then on); records it already holds may be handed back.
    void setColorStyle(QVector<COLOR_STYLE_struct*> records);

    int colorStyleCount;
    QVector<COLOR_STYLE_struct*> colorStyles;
    CTarvek* library;

private:
    Q_DISABLE_COPY(CSchColorStyleLibrary)
    friend class CSchStyleOfScheme;
    friend class CSchLineStyleLibrary;

    // The writers into ordered nodes that the document's saves go through.
    void serializeNode(CSchXmlNode* section) const;
    void serializeOstrelXStyleNode(CSchXmlNode* section, CTarvek* library) const;

    // The Ostrel text of a colour value as the Ostrel writers put it: colours in
    // dollar notation, references as "#" and the Ostrel word, other words
    // translated. `library` must not be null.
    static QString toOstrelColorValue(const QString& value, CTarvek* library);

    void rebuildIndex() const;
    const COLOR_STYLE_struct* findFirst(const QString& name, bool needValue) const;

    // The positions of the records of each case-folded name, in list order,
    // and the size of the list they were taken from.
    mutable QHash<QString, QVector<int>> m_positionsByName;
    mutable int m_indexedCount = -1;
};

#endif // CSCHCOLORSTYLELIBRARY_H
