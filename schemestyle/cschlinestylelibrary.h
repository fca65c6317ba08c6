#ifndef CSCHLINESTYLELIBRARY_H
#define CSCHLINESTYLELIBRARY_H

#include "tarvekglobal.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>
#include <Qt>

class CSchXmlNode;
class CTarvek;
class QXmlStreamReader;

// One line style: a root style ("on") or a style derived from a root ("off").
struct LINE_STYLE_struct
{
    QString name;
    QString parentName;
    QString color;
    QString style;
    QString width;
    int widthValue = 1;
    QString fRadius;
    int fRadiusValue = 0;
    QString bgColor;
    QString state;
};

// The line styles of one scheme-style document.
class TARVEK_EXPORT CSchLineStyleLibrary
{
public:
    CSchLineStyleLibrary();
    ~CSchLineStyleLibrary();

    void clear();

    // Readers of the "TableLineStyles" section. fill and fillStreamReader
    // replace the records (the stream reader expects the reader on the
    // section's start tag and leaves it on its end tag); fillOstrelXStyle
    // appends and resolves the derived styles. `library` is borrowed.
    void fill(const QDomDocument& document);
    void fillStreamReader(QXmlStreamReader* reader);
    void fillOstrelXStyle(const QDomDocument& document, CTarvek* library);

    // One "LineStyle" element per record, appended to `element`.
    void serialize(QDomDocument document, QDomElement element);
    void serializeOstrelXStyle(QDomDocument document, QDomElement element, CTarvek* library);

    // Records handed out are borrowed; they stay the library's.
    LINE_STYLE_struct* getLineStyleByIndex(int index) const;
    LINE_STYLE_struct* getLineStyle(const QString& name) const;
    LINE_STYLE_struct* getLineStyle(const QString& name, const QString& state) const;
    QString getNameLineStyle(const QString& name) const;
    QString getPenStyle(const QString& name) const;
    // Width in pixels at scale 1.
    int getWidth(const QString& name, const QString& state, int defaultWidth) const;
    QString getStyle(const QString& name, const QString& state, const QString& style) const;
    static Qt::PenStyle getQtPenStyle(const QString& style);

    // The root value that replaces a "#" text of a derived style.
    QString getParentWidth(const QString& parentName, const QString& text) const;
    QString getParentColor(const QString& parentName, const QString& text) const;
    QString getParentFRadius(const QString& parentName, const QString& text) const;

    // Resolve the "#" texts of all derived styles after an Ostrel read.
    void convertWidth();
    void convertColor();
    void convertFRadius();

    int lineStyleCount;
    QVector<LINE_STYLE_struct*> lineStyles;

private:
    Q_DISABLE_COPY(CSchLineStyleLibrary)
    friend class CSchStyleOfScheme;

    // The writers into ordered nodes that the document's saves go through.
    void serializeNode(CSchXmlNode* section) const;
    void serializeOstrelXStyleNode(CSchXmlNode* section, CTarvek* library) const;

    LINE_STYLE_struct* findRoot(const QString& name) const;
};

#endif // CSCHLINESTYLELIBRARY_H
