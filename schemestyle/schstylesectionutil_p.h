#ifndef SCHSTYLESECTIONUTIL_P_H
#define SCHSTYLESECTIONUTIL_P_H

#include "cschxmlnode_p.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"
#include "tarvekxmlreader_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

// Shared mechanics of the scheme-style libraries' sections.

// Calls read(source) with the attributes of each child element `childTag`
// of the first `sectionTag` under the root of `document`, in document order.
// Ostrel readers reach the element itself through source.domElement().
template <typename Read>
void schForEachSectionChild(const QDomDocument& document, const QString& sectionTag, const QString& childTag,
                            Read read)
{
    const QDomElement section = document.documentElement().firstChildElement(sectionTag);
    for (QDomElement e = section.firstChildElement(childTag); !e.isNull(); e = e.nextSiblingElement(childTag))
        read(TarvekXml::AttributeSource(e));
}

// The reader stands on a section's start tag and is left on its end tag;
// `read` gets the attributes of each child `childTag`, other children are
// skipped whole. Both roads give the same source, so a library reads its
// records with one function for both.
template <typename Read>
void schReadSectionStream(QXmlStreamReader* reader, const QString& childTag, Read read)
{
    while (TarvekXml::readNextStartElement(reader)) {
        if (reader->name() == childTag)
            read(TarvekXml::AttributeSource(*reader));
        TarvekXml::skipElement(reader);
    }
}

// A name (a style's name or parent, the target of a "#" reference) on the
// Ostrel road: through the translation table, except where the table pairs
// the word with a colour text ("красный" with "rgb(255,0,0)"). A colour word
// used as a name stays as it is, so that what refers to it still finds it
// and the writer puts the same word back; values still translate.
inline QString schTranslateName(const CTarvek* library, const QString& word)
{
    const QString translated = library->getTranslate(word);
    if (translated == word)
        return word;
    bool error = true;
    CSvgColorPaintingProperties::GetColorFromString(translated, &error);
    return error ? translated : word;
}

// Copies the children of an ordered section node under a DOM element.
inline void schAppendSectionToDom(const CSchXmlNode& section, QDomDocument& document, QDomElement& element)
{
    for (const CSchXmlNode* child : section.children())
        child->appendToDom(document, element);
}

// Replaces the records a library holds by `given`, which the library owns
// from then on. A caller may hand back records the library already holds (as
// an editor that reorders the list does): those are adopted again rather than
// deleted. Null entries and repeats are dropped, so every record is owned once.
template <typename Record>
void schAdoptRecords(QVector<Record*>& held, const QVector<Record*>& given)
{
    QSet<Record*> kept;
    QVector<Record*> adopted;
    adopted.reserve(given.size());
    for (Record* record : given) {
        if (!record || kept.contains(record))
            continue;
        kept.insert(record);
        adopted.append(record);
    }
    for (Record* record : held) {
        if (!kept.contains(record))
            delete record;
    }
    held = adopted;
}

#endif // SCHSTYLESECTIONUTIL_P_H
