#ifndef PRIMREADING_H
#define PRIMREADING_H

#include <QString>

class CTarvekPrim;
class QXmlStreamReader;
class CTarvekState;

// Which of the two readers a test drives.
enum class XmlReader { Dom, Stream };

// Reads the root element of `xml` into the state (fill or fill_StreamReader).
// For the stream reader, true only when it ends on the root's end tag
// without a reader error; the DOM reader gives false on unparsable text.
bool readStateXml(CTarvekState* state, const QString& xml, XmlReader reader);

// Reads the root element of `xml` into one primitive, the way a state does:
// attributes only, then on to the element's end.
bool readPrimXml(CTarvekPrim* prim, const QString& xml, XmlReader reader);

// The element tag a primitive is written under by serializePrim; empty for
// a kind code without one.
QString primTagOf(CTarvekPrim* prim);

// Moves the reader on to the next start tag named `name`, at any depth, the
// way a host's document reader finds the section it hands to the library;
// false when the document ends or breaks off first.
bool readToSection(QXmlStreamReader* reader, const QString& name);

#endif // PRIMREADING_H
