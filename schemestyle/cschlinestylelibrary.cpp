/*
 * Keeps the line styles of a scheme document, reads and writes them in the Varno and Ostrel forms,
 * and answers look-ups by name and state. A record without a parent name is a root; one with a
 * parent name may hold "#" texts that stand for the root's value. The Varno readers store texts
 * and numbers as they come, while the Ostrel reader collects its records first and then runs the
 * convert methods, which copy root values and renew the numbers. Look-ups walk the list from the
 * front, so the first match wins, and the records they return belong to the library.
 */
#include "cschlinestylelibrary.h"

#include "cschcolorstylelibrary.h"
#include "cschconvertutils.h"
#include "cschxmlnode_p.h"
#include "csvgcolorpaintingproperties.h"
#include "ctarvek.h"
#include "schstylesectionutil_p.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

// A missing width counts as 1, but a text that is no whole number gives 0 through toInt: "3" is 3,
// while "2.5" and an unresolved "#" are 0.
int widthFromText(const QString& text)
{
    return text.isEmpty() ? 1 : text.toInt();
}

// Empty and unreadable texts both end as 0 here, unlike for widths.
int radiusFromText(const QString& text)
{
    return text.isEmpty() ? 0 : text.toInt();
}

// One "LineStyle" element of the Varno section, on either road.
LINE_STYLE_struct* readVarnoRecord(const TarvekXml::AttributeSource& source)
{
    auto attr = [&source](const char* name) { return source.text(QLatin1String(name)); };
    auto* record = new LINE_STYLE_struct;
    record->name = attr("name");
    record->parentName = attr("parentName");
    record->color = attr("color");
    record->bgColor = attr("bgColor");
    record->style = attr("style");
    if (record->style.isEmpty())
        record->style = QStringLiteral("solid");
    // The state is taken as read and defaults to "on" even for a record with a parent; the Ostrel
    // reader derives it from the parent instead.
    record->state = attr("state");
    if (record->state.isEmpty())
        record->state = QStringLiteral("on");
    // The text is kept beside the number because the writers put out the text and convertWidth
    // computes the number from it again. A "#" is not resolved on this road.
    record->width = attr("width");
    record->widthValue = widthFromText(record->width);
    record->fRadius = attr("fRadius");
    record->fRadiusValue = radiusFromText(record->fRadius);
    return record;
}

// Only the first character decides, so "2#" is a value of its own. The empty test has to come
// first, as at(0) needs a character.
bool takesRootValue(const QString& text)
{
    return !text.isEmpty() && text.at(0) == QLatin1Char('#');
}

// A derived colour such as "#00ff00" is a colour of its own, not a reference.
bool takesRootColour(const QString& text)
{
    if (!takesRootValue(text))
        return false;
    bool error = true;
    CSvgColorPaintingProperties::GetColorFromString(text, &error);
    return error;
}

} // namespace

CSchLineStyleLibrary::CSchLineStyleLibrary()
    : lineStyleCount(0)
{
}

CSchLineStyleLibrary::~CSchLineStyleLibrary()
{
    clear();
}

// Pointers obtained from the look-ups are invalid after this.
void CSchLineStyleLibrary::clear()
{
    qDeleteAll(lineStyles);
    lineStyles.clear();
    lineStyleCount = 0;
}

void CSchLineStyleLibrary::fill(const QDomDocument& document)
{
    clear();
    schForEachSectionChild(document, QStringLiteral("TableLineStyles"), QStringLiteral("LineStyle"),
                           [this](const TarvekXml::AttributeSource& source) { lineStyles.append(readVarnoRecord(source)); });
    lineStyleCount = lineStyles.size();
}

void CSchLineStyleLibrary::fillStreamReader(QXmlStreamReader* reader)
{
    // A null reader returns before clear(), so the held records survive it.
    if (!reader)
        return;
    clear();
    schReadSectionStream(reader, QStringLiteral("LineStyle"),
                         [this](const TarvekXml::AttributeSource& source) { lineStyles.append(readVarnoRecord(source)); });
    lineStyleCount = lineStyles.size();
}

// Appends to the records already held, and the convert calls at the end run over the whole list,
// older records included.
void CSchLineStyleLibrary::fillOstrelXStyle(const QDomDocument& document, CTarvek* catalogue)
{
    if (!catalogue)
        return;
    schForEachSectionChild(document, QStringLiteral("TableLineStyles"), QStringLiteral("LineStyle"),
                           [&](const TarvekXml::AttributeSource& source) {
        const QDomElement& e = *source.domElement();
        auto* record = new LINE_STYLE_struct;
        record->name = schTranslateName(catalogue, source.text(QLatin1String("name")));
        const QString parent = source.text(QLatin1String("parentName"));
        // The parent decides the state: "#Main" is stored as the translation of "Main" with "off",
        // and no parent gives "on". The hash must go because roots are found by their bare name;
        // names and parent names pass through the same translation so that they still match.
        if (!parent.isEmpty()) {
            record->parentName = schTranslateName(catalogue, QString(parent).remove(QLatin1Char('#')));
            record->state = QStringLiteral("off");
        } else {
            record->state = QStringLiteral("on");
        }
        record->color = CSchConvertUtils::getColorFromAttr(e, QStringLiteral("color"), catalogue);
        record->bgColor = CSchConvertUtils::getColorFromAttr(e, QStringLiteral("bgColor"), catalogue);
        // Translated because getStyle and getQtPenStyle compare with words such as "dash". The
        // empty test follows the translation, so an empty result also becomes "solid".
        record->style = catalogue->getTranslate(source.text(QLatin1String("style")));
        if (record->style.isEmpty())
            record->style = QStringLiteral("solid");
        // Only the texts are set here; the numbers follow in convertWidth and convertFRadius.
        record->width = source.text(QLatin1String("width"));
        record->fRadius = source.text(QLatin1String("fRadius"));
        lineStyles.append(record);
    });
    lineStyleCount = lineStyles.size();
    // These wait until the list is complete, since a derived style may stand before its root in
    // the document.
    convertWidth();
    convertColor();
    convertFRadius();
}

void CSchLineStyleLibrary::serialize(QDomDocument document, QDomElement element)
{
    CSchXmlNode section(element.tagName());
    serializeNode(&section);
    schAppendSectionToDom(section, document, element);
}

void CSchLineStyleLibrary::serializeOstrelXStyle(QDomDocument document, QDomElement element, CTarvek* catalogue)
{
    if (!catalogue)
        return;
    CSchXmlNode section(element.tagName());
    serializeOstrelXStyleNode(&section, catalogue);
    schAppendSectionToDom(section, document, element);
}

// The state written follows from the parent name and not from `state`, so a change to that member
// alone is not saved. Likewise, a new width or radius has to be put into the text, not just the
// number.
void CSchLineStyleLibrary::serializeNode(CSchXmlNode* section) const
{
    if (!section)
        return;
    for (const LINE_STYLE_struct* record : lineStyles) {
        CSchXmlNode* e = section->appendChild(QStringLiteral("LineStyle"));
        e->setAttribute(QStringLiteral("name"), record->name);
        e->setAttribute(QStringLiteral("color"), record->color);
        e->setAttribute(QStringLiteral("bgColor"), record->bgColor);
        e->setAttribute(QStringLiteral("style"), record->style);
        e->setAttribute(QStringLiteral("width"), record->width);
        e->setAttribute(QStringLiteral("fRadius"), record->fRadius);
        if (!record->parentName.isEmpty()) {
            e->setAttribute(QStringLiteral("parentName"), record->parentName);
            e->setAttribute(QStringLiteral("state"), QStringLiteral("off"));
        } else {
            e->setAttribute(QStringLiteral("state"), QStringLiteral("on"));
        }
    }
}

// No state is written, as the Ostrel reader derives it from the parent name. The background goes
// out as the word for "transparent" whatever the record holds.
void CSchLineStyleLibrary::serializeOstrelXStyleNode(CSchXmlNode* section, CTarvek* catalogue) const
{
    if (!section || !catalogue)
        return;
    const QString transparent = catalogue->getTranslateToRus(QStringLiteral("transparent"));
    for (const LINE_STYLE_struct* record : lineStyles) {
        CSchXmlNode* e = section->appendChild(QStringLiteral("LineStyle"));
        e->setAttribute(QStringLiteral("name"), catalogue->getTranslateToRus(record->name));
        e->setAttribute(QStringLiteral("style"), catalogue->getTranslateToRus(record->style));
        e->setAttribute(QStringLiteral("width"), record->width);
        e->setAttribute(QStringLiteral("fRadius"), record->fRadius);
        if (!record->parentName.isEmpty())
            e->setAttribute(QStringLiteral("parentName"), catalogue->getTranslateToRus(record->parentName));
        e->setAttribute(QStringLiteral("color"), CSchColorStyleLibrary::toOstrelColorValue(record->color, catalogue));
        e->setAttribute(QStringLiteral("bgColor"), transparent);
    }
}

LINE_STYLE_struct* CSchLineStyleLibrary::getLineStyleByIndex(int index) const
{
    return index >= 0 && index < lineStyles.size() ? lineStyles.at(index) : nullptr;
}

// The name must match exactly, case included. The state is ignored, so of two records sharing a
// name the earlier one is returned.
LINE_STYLE_struct* CSchLineStyleLibrary::getLineStyle(const QString& name) const
{
    for (LINE_STYLE_struct* record : lineStyles) {
        if (record->name == name)
            return record;
    }
    return nullptr;
}

// Also matches on the parent name, which is how a root's name leads to its derived style. With a
// root "A" that is "on" and a style "B" of parent "A" that is "off", asking for "A" and "off"
// gives "B".
LINE_STYLE_struct* CSchLineStyleLibrary::getLineStyle(const QString& name, const QString& state) const
{
    for (LINE_STYLE_struct* record : lineStyles) {
        if ((record->name == name || record->parentName == name) && record->state == state)
            return record;
    }
    return nullptr;
}

QString CSchLineStyleLibrary::getNameLineStyle(const QString& name) const
{
    return getLineStyle(name) ? name : QString();
}

QString CSchLineStyleLibrary::getPenStyle(const QString& name) const
{
    const LINE_STYLE_struct* record = getLineStyle(name);
    return record ? record->style : QString();
}

namespace {

// Stricter than getLineStyle with a state: the parent name does not count. For a root "A" and its
// derived "B", asking for "A" and "off" finds nothing, and getWidth then answers with the caller's
// default.
LINE_STYLE_struct* findExact(const QVector<LINE_STYLE_struct*>& list, const QString& name, const QString& state)
{
    for (LINE_STYLE_struct* record : list) {
        if (record->name == name && record->state == state)
            return record;
    }
    return nullptr;
}

// The same words that getQtPenStyle knows, with "solid" as its fallback; a new pattern has to be
// added in both places.
bool isDashPattern(const QString& style)
{
    return style == QLatin1String("solid") || style == QLatin1String("dash") || style == QLatin1String("dot")
        || style == QLatin1String("dash-dot") || style == QLatin1String("dash-dot-dot");
}

} // namespace

int CSchLineStyleLibrary::getWidth(const QString& name, const QString& state, int defaultWidth) const
{
    const LINE_STYLE_struct* record = findExact(lineStyles, name, state);
    return record ? record->widthValue : defaultWidth;
}

// A `style` that is already a dash pattern wins over the record. Any other text leads to a look-up
// by name and state, and comes back unchanged if that finds nothing.
QString CSchLineStyleLibrary::getStyle(const QString& name, const QString& state, const QString& style) const
{
    if (isDashPattern(style))
        return style;
    const LINE_STYLE_struct* record = findExact(lineStyles, name, state);
    return record ? record->style : style;
}

// An empty or unknown word draws as a solid line.
Qt::PenStyle CSchLineStyleLibrary::getQtPenStyle(const QString& style)
{
    if (style == QLatin1String("dash"))
        return Qt::DashLine;
    if (style == QLatin1String("dot"))
        return Qt::DotLine;
    if (style == QLatin1String("dash-dot"))
        return Qt::DashDotLine;
    if (style == QLatin1String("dash-dot-dot"))
        return Qt::DashDotDotLine;
    return Qt::SolidLine;
}

LINE_STYLE_struct* CSchLineStyleLibrary::findRoot(const QString& name) const
{
    for (LINE_STYLE_struct* record : lineStyles) {
        if (record->parentName.isEmpty() && record->name == name)
            return record;
    }
    return nullptr;
}

// A text "#" with a root width of "3" gives "3", and a text "2" stays "2". Without a matching root
// the text is returned as it is. The step is not repeated, so a root that itself holds "#" passes
// that on.
QString CSchLineStyleLibrary::getParentWidth(const QString& parentName, const QString& text) const
{
    if (!takesRootValue(text))
        return text;
    const LINE_STYLE_struct* root = findRoot(parentName);
    return root ? root->width : text;
}

// Uses the colour test rather than the plain hash test, so a derived "#00ff00" is kept.
QString CSchLineStyleLibrary::getParentColor(const QString& parentName, const QString& text) const
{
    if (!takesRootColour(text))
        return text;
    const LINE_STYLE_struct* root = findRoot(parentName);
    return root ? root->color : text;
}

QString CSchLineStyleLibrary::getParentFRadius(const QString& parentName, const QString& text) const
{
    if (!takesRootValue(text))
        return text;
    const LINE_STYLE_struct* root = findRoot(parentName);
    return root ? root->fRadius : text;
}

namespace {

// The first root style of each name, so that resolving a whole library stays
// linear; the same first-match rule as findRoot.
QHash<QString, const LINE_STYLE_struct*> rootsByName(const QVector<LINE_STYLE_struct*>& list)
{
    QHash<QString, const LINE_STYLE_struct*> roots;
    for (const LINE_STYLE_struct* record : list) {
        // The contains() test keeps the first root of a name; insert() alone would replace it with
        // the last.
        if (record->parentName.isEmpty() && !roots.contains(record->name))
            roots.insert(record->name, record);
    }
    return roots;
}

// `takes` tells whether a text stands for the root's value, and `field` returns a reference to the
// member, so one accessor serves for reading and writing. Roots are skipped and so never altered,
// which makes the result independent of list order. A parent that is itself derived is not among
// the roots, and its children keep their text.
template <typename Takes, typename Field>
void resolveFromRoots(const QVector<LINE_STYLE_struct*>& list, Takes takes, Field field)
{
    const QHash<QString, const LINE_STYLE_struct*> roots = rootsByName(list);
    for (LINE_STYLE_struct* record : list) {
        if (record->parentName.isEmpty() || !takes(field(record)))
            continue;
        // value() gives null for an unknown parent. The cast is there because `field` takes a
        // non-const record; the root is only read.
        if (const LINE_STYLE_struct* root = roots.value(record->parentName))
            field(record) = field(const_cast<LINE_STYLE_struct*>(root));
    }
}

} // namespace

// Overwrites the reference text with the root's, so a later save writes the resolved width.
void CSchLineStyleLibrary::convertWidth()
{
    resolveFromRoots(lineStyles, takesRootValue, [](LINE_STYLE_struct* r) -> QString& { return r->width; });
    // Has to follow the resolving: a derived "#" under a root of "3" becomes "3" and then 3,
    // whereas computing first would give 0. An empty root text is copied too and gives 1.
    for (LINE_STYLE_struct* record : lineStyles)
        record->widthValue = widthFromText(record->width);
}

// Changes `color` only; `bgColor` keeps its text, and there is no number to renew.
void CSchLineStyleLibrary::convertColor()
{
    resolveFromRoots(lineStyles, takesRootColour, [](LINE_STYLE_struct* r) -> QString& { return r->color; });
}

void CSchLineStyleLibrary::convertFRadius()
{
    resolveFromRoots(lineStyles, takesRootValue, [](LINE_STYLE_struct* r) -> QString& { return r->fRadius; });
    // Renewed for roots as well, so a number set by hand is lost unless its text agrees.
    for (LINE_STYLE_struct* record : lineStyles)
        record->fRadiusValue = radiusFromText(record->fRadius);
}
