#ifndef OBJSTYLEUTIL_P_H
#define OBJSTYLEUTIL_P_H

// Mechanics shared by the object-style parts: value forms of the Varno
// dialect, the Ostrel colour path and phase lists, the name tables that more
// than one part uses, and guarded integer geometry. Internal to the library.

#include "tarvekxmlreader_p.h"
#include "cschxmlnode_p.h"
#include "stylephase.h"

#include <QColor>
#include <QDomElement>
#include <QLatin1String>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <initializer_list>

class CSchStyle;

namespace ObjStyle {

using AttributeSource = TarvekXml::AttributeSource;

// Integer geometry is summed in 64 bits and brought back into the range in
// which Qt's QRect arithmetic (x + width, x2 - x1) cannot overflow.
inline int sat(qint64 value)
{
    return TarvekXml::truncToInt(double(value));
}
// Float to int toward zero, NaN giving 0, saturating.
inline int truncF(float value)
{
    return TarvekXml::truncToInt(double(value));
}
// QPen takes no width from 32768 on and warns on negative ones.
inline int penWidth(qint64 width)
{
    return int(qBound<qint64>(0, width, 32767));
}

// The names of a fixed table as QStrings made once: every record that holds
// one of them shares its text instead of a copy of its own.
class NameTable
{
public:
    NameTable(std::initializer_list<const char*> names);
    int size() const { return m_names.size(); }
    const QString& at(int i) const { return m_names.at(i); }
    // The table's own text when `text` equals entry `i`, else `text`.
    QString shared(const QString& text, int i) const;

private:
    QVector<QString> m_names;
};

// Varno integer: missing or empty gives `missing`, a text that is no whole number 0.
int readInt(const AttributeSource& attrs, QLatin1String name, int missing);
// Varno flag: true exactly when the text is a non-zero whole number.
bool readFlag(const AttributeSource& attrs, QLatin1String name);
// Varno colour: the text as read, the colour from the general parser. A text
// equal to the one held (a default) keeps the held, shared one.
void readColor(const AttributeSource& attrs, QLatin1String name, QString* text, QColor* colour);
// Border-form template names as the Varno readers map them ("Control" is 2).
int varnoBorderTemplateIndex(const QString& name);

// Three-entry animation table of lines, outlines and figures.
QString animationName3(int code);
int animationCode3(const QString& name);
// The readers' blinking integer 0, 1, 2 to animation 1, 2, 3; anything else 1.
int animationFromBlinking(int blinking);

// Alignment codes 41 to 49 and their names; any other code "LeftTop", any
// other name 41.
QString alignmentName(int code);
int alignmentCode(const QString& name);
// `name`, as the table's shared text when it is one of the nine.
QString sharedAlignmentName(const QString& name);

// Ostrel colour path: "$BBGGRR" turned round, then the library's translation
// (none for a style without a library), then the general colour parser.
void ostrelColor(const CSchStyle* style, const QString& raw, QString* text, QColor* colour);
// Reads up to four "Phase" children of `element` into `phases`; returns the count.
int readOstrelPhases(const CSchStyle* style, const QDomElement& element, StylePhase* phases, bool fillPhases);
bool isTransparentText(const QString& text);
// The first phase gives the static colour, the second the blinking one.
void applyPhaseColors(const StylePhase* phases, int count, QString* staticText, QColor* staticColour,
                      QString* blinkingText, QColor* blinkingColour);

// The scheme background and contrast correction of a static colour (form 2 or 3).
QColor correctedStatic(const CSchStyle* style, const QColor& colour, int form);

// Copies an ordered node's attributes and children onto a DOM element.
void nodeToDom(const CSchXmlNode& node, QDomDocument& document, QDomElement& element);

// The DOM form of a part's ordered writer: `write` fills the node.
template <typename Write>
void serializeToDom(Write write, QDomDocument& document, QDomElement& element)
{
    CSchXmlNode node(element.tagName());
    write(&node);
    nodeToDom(node, document, element);
}

} // namespace ObjStyle

#endif // OBJSTYLEUTIL_P_H
