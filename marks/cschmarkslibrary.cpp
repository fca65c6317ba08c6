/*
 * Builds groups of marks from an XML document and finds them by key, name, position or caption. A
 * load parses the file into the document member, and a fill then turns its elements into records.
 * The library owns its groups and they own their marks, so pointers from the look-ups die when the
 * library is cleared. Loads, fills and additions share one guard flag, which leaves a failed
 * allocation to the outermost call. The stored counts have to follow their lists through each of
 * these steps.
 */
#include "cschmarkslibrary.h"
#include "cschxmlnode_p.h"
#include "tarvekguard_p.h"
#include "tarvekxmlload_p.h"
#include "tarvekxmlreader_p.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <memory>
#include <new>

namespace {

const QString kRoot = QStringLiteral("Varno_MarksLibrary");
const QString kGroup = QStringLiteral("MarkGroup");
const QString kMark = QStringLiteral("Mark");
const QString kImageFile = QStringLiteral("MarkImageFile");
const QString kMarkText = QStringLiteral("MarkText");
const QString kTypeImageFile = QStringLiteral("imageFile");
const QString kTypeText = QStringLiteral("text");

const QLatin1String kGuid("guid");
const QLatin1String kName("name");
const QLatin1String kCaption("caption");
const QLatin1String kType("type");
const QLatin1String kNumber("number");

constexpr uint kWhite = 0xffffffu;

// An unsigned 32-bit decimal number; anything else counts as 0. Only the low
// 24 bits make the colour, always opaque.
QColor colorNumber(const TarvekXml::AttributeSource& source, QLatin1String name, uint emptyValue)
{
    const QString text = source.text(name);
    uint value = emptyValue;
    // Empty text keeps emptyValue, while unreadable text gives 0: an empty BackColor is white, but
    // "abc" is black. 16711680 (0xff0000) gives red; 16777216 (0x1000000) loses its only set bit
    // to the mask and gives black.
    if (!text.isEmpty()) {
        bool ok = false;
        value = text.toUInt(&ok, 10);
        if (!ok)
            value = 0;
    }
    return QColor::fromRgb(QRgb(value & 0xffffffu));
}

void readImageFile(const TarvekXml::AttributeSource& source, Mark_struct* mark)
{
    mark->imageFileName = source.text(QLatin1String("FileName"));
    mark->scale = source.integer(QLatin1String("Scale"), 0);
}

void readMarkText(const TarvekXml::AttributeSource& source, Mark_struct* mark)
{
    mark->text = source.text(QLatin1String("text"));
    mark->fontStyle = source.text(QLatin1String("FontStyle"));
    mark->fontName = source.text(QLatin1String("FontName"));
    const QLatin1String fontSize("FontSize");
    // Empty text is tested first because it means size 16, not the 0 handed to integer().
    mark->fontSize = source.text(fontSize).isEmpty() ? 16 : source.integer(fontSize, 0);
    mark->backColor = colorNumber(source, QLatin1String("BackColor"), kWhite);
    mark->fontColor = colorNumber(source, QLatin1String("FontColor"), 0);
}

// Fills the fields the file gives a mark into a record that holds the defaults.
void readMark(const QDomElement& element, Mark_struct* mark)
{
    const TarvekXml::AttributeSource source(element);
    mark->caption = source.text(kCaption);
    mark->type = source.text(kType);
    mark->numberText = source.text(kNumber);
    // -1 stands for a mark without a number, which keeps it distinct from a mark numbered 0.
    mark->numberValue = mark->numberText.isEmpty() ? -1 : source.integer(kNumber, 0);

    // The type decides which child is read, and the comparison is case-sensitive. With another
    // type, or without the matching child, the text and picture fields keep their defaults.
    if (mark->type == kTypeImageFile) {
        const QDomElement child = element.firstChildElement(kImageFile);
        if (!child.isNull())
            readImageFile(TarvekXml::AttributeSource(child), mark);
    } else if (mark->type == kTypeText) {
        const QDomElement child = element.firstChildElement(kMarkText);
        if (!child.isNull())
            readMarkText(TarvekXml::AttributeSource(child), mark);
    }
}

} // namespace

CSchMarksLibrary::CSchMarksLibrary()
    : QObject(nullptr)
{
    initDefault();
}

CSchMarksLibrary::~CSchMarksLibrary()
{
    clear();
}

// Also safe on a library that holds groups: they are deleted first.
void CSchMarksLibrary::initDefault()
{
    clear();
    reserved = 0;
    loaded = false;
    fileName = QStringLiteral("marks.sstl");
    auxText.clear();
    groupCount = 0;
}

// Deleting a group deletes its marks too, so group and mark pointers handed out earlier are
// invalid afterwards. The file name stays, and a later load can still fall back on it.
void CSchMarksLibrary::clear()
{
    qDeleteAll(groups);
    groups.clear();
    groupCount = 0;
    document.clear();
    loaded = false;
}

template <typename Body>
auto CSchMarksLibrary::guarded(Body body) -> decltype(body())
{
    // loadLibrary and the fill it calls both come through here with the same flag, so the inner
    // one leaves recovery to the outer.
    return TarvekGuard::outermostRecovering(m_guarded, body, [this] { recoverFromFailedAllocation(); });
}

// What the failed call had added whole stays; a load that failed is not loaded.
void CSchMarksLibrary::recoverFromFailedAllocation()
{
    for (Mark_Group_vector_struct* group : qAsConst(groups)) {
        if (group)
            group->markCount = group->marks.size();
    }
    groupCount = groups.size();
    document.clear();
}

// An allocation that fails while reading ends here unless an entry of the
// library runs this one, which then answers for it.
bool CSchMarksLibrary::readFile(const QString& path)
try {
    // Dropped before parsing, so a failed read cannot leave the previous file's document to be
    // filled again.
    document.clear();
    // Refused as not well formed: entities that would expand hugely, a
    // nesting deeper than the library reads, a DOM that would take far more
    // memory than the file's size.
    QDomDocument parsed;
    if (!TarvekXml::loadDocument(path, &parsed).ok)
        return false;
    document = parsed;
    return true;
} catch (const std::bad_alloc&) {
    // Inside a guarded entry the exception has to go on, or the entry would take the false for an
    // ordinary unreadable file and skip its recovery. Called directly, this method has to restore
    // the counts itself.
    if (m_guarded)
        throw;
    recoverFromFailedAllocation();
    return false;
}

void CSchMarksLibrary::loadLibrary(const QString& path)
{
    guarded([&] {
        // An empty path means the library's own fileName; a given path is not stored there.
        if (!readFile(path.isEmpty() ? fileName : path))
            return;
        fillMarksFromFileTestDB();
        // The records are complete by now and need no document. A fill called after this finds no
        // root and adds nothing.
        document.clear();
        loaded = true;
    });
}

bool CSchMarksLibrary::rootIsMarksLibrary() const
{
    // An empty document has a null root element with an empty tag name, so it is refused here as
    // well.
    return document.documentElement().tagName() == kRoot;
}

// Takes two passes, groups first and marks second, and merges groups by key. Two MarkGroup
// elements with key "a" holding 2 and 3 marks become one group of 5 under the first element's
// name. Groups already in the library take part in this too.
void CSchMarksLibrary::fillMarksFromFileTestDB()
{
    guarded([&] {
        if (!rootIsMarksLibrary())
            return;
        const QDomElement root = document.documentElement();

        // The first group holding a key wins, as in the scan outside a fill.
        GroupIndex index;
        index.reserve(groups.size());
        for (Mark_Group_vector_struct* group : qAsConst(groups)) {
            // The contains() test is needed because insert() would replace the entry and let the
            // last group win.
            if (group && !index.contains(group->guid))
                index.insert(group->guid, group);
        }

        for (QDomElement g = root.firstChildElement(kGroup); !g.isNull(); g = g.nextSiblingElement(kGroup)) {
            const TarvekXml::AttributeSource source(g);
            addGroupTo(source.text(kGuid), source.text(kName), &index);
        }
        for (QDomElement g = root.firstChildElement(kGroup); !g.isNull(); g = g.nextSiblingElement(kGroup)) {
            const QString guid = TarvekXml::AttributeSource(g).text(kGuid);
            for (QDomElement m = g.firstChildElement(kMark); !m.isNull(); m = m.nextSiblingElement(kMark)) {
                Mark_struct mark;
                // Set here because readMark does not touch the key, and addMarkTo finds the group
                // by it. The local record is copied there.
                mark.groupKeyLink = guid;
                readMark(m, &mark);
                addMarkTo(mark, &index);
            }
        }
        groupCount = groups.size();
    });
}

// Unlike the other fill, makes a new group of every MarkGroup element without looking at the keys
// already held. Two elements with key "a" holding 2 and 3 marks stay two groups, and a second run
// over the same document adds them again. The marks get no groupKeyLink.
void CSchMarksLibrary::fillMarksFromFile()
{
    guarded([&] {
        if (!rootIsMarksLibrary())
            return;
        const QDomElement root = document.documentElement();
        for (QDomElement g = root.firstChildElement(kGroup); !g.isNull(); g = g.nextSiblingElement(kGroup)) {
            const TarvekXml::AttributeSource source(g);
            std::unique_ptr<Mark_Group_vector_struct> group(new Mark_Group_vector_struct);
            group->guid = source.text(kGuid);
            group->name = source.text(kName);
            for (QDomElement m = g.firstChildElement(kMark); !m.isNull(); m = m.nextSiblingElement(kMark)) {
                std::unique_ptr<Mark_struct> mark(new Mark_struct);
                readMark(m, mark.get());
                // Ownership is released only after the append: if growing the list throws, the
                // pointer still deletes the mark.
                group->marks.append(mark.get());
                mark.release();
            }
            group->markCount = group->marks.size();
            // The group joins the library only when complete, so a failure halfway through its
            // marks discards it with them.
            groups.append(group.get());
            group.release();
        }
        groupCount = groups.size();
    });
}

bool CSchMarksLibrary::addGroup(Mark_Group_struct* group)
{
    if (!group)
        return false;
    return addGroup(group->guid, group->name);
}

bool CSchMarksLibrary::addGroup(const QString& guid, const QString& name)
{
    return addGroupTo(guid, name, nullptr);
}

bool CSchMarksLibrary::addGroupTo(const QString& guid, const QString& name, GroupIndex* index)
{
    // A key already present is refused, and the existing group keeps its name.
    if (groupByKeyLink(guid, index))
        return false;
    // On its own, a group that cannot be added is not: nothing else changes.
    return TarvekGuard::outermost(
        m_guarded,
        [&] {
            std::unique_ptr<Mark_Group_vector_struct> group(new Mark_Group_vector_struct);
            group->guid = guid;
            group->name = name;
            groups.append(group.get());
            Mark_Group_vector_struct* added = group.release();
            groupCount = groups.size();
            // Marks added later in the same fill are looked up only in the index, so a group
            // missing from it would lose them.
            if (index)
                index->insert(guid, added);
            return true;
        },
        [] { return false; });
}

bool CSchMarksLibrary::addMark(Mark_struct* mark)
{
    return mark && addMarkTo(*mark, nullptr);
}

bool CSchMarksLibrary::addMarkTo(const Mark_struct& mark, GroupIndex* index)
{
    // A mark whose key matches no group is refused; no group is made for it.
    Mark_Group_vector_struct* group = groupByKeyLink(mark.groupKeyLink, index);
    if (!group)
        return false;
    return TarvekGuard::outermost(
        m_guarded,
        [&] {
            // The library stores its own copy, so the caller keeps ownership of the record passed
            // in.
            std::unique_ptr<Mark_struct> copy(new Mark_struct(mark));
            group->marks.append(copy.get());
            copy.release();
            group->markCount = group->marks.size();
            return true;
        },
        [] { return false; });
}

Mark_Group_vector_struct* CSchMarksLibrary::getGroupByKeyLink(const QString& guid)
{
    return groupByKeyLink(guid, nullptr);
}

Mark_Group_vector_struct* CSchMarksLibrary::groupByKeyLink(const QString& guid, const GroupIndex* index) const
{
    // With an index, a missing key is final and the list is not scanned, so the index must cover
    // every group held.
    if (index)
        return index->value(guid, nullptr);
    for (Mark_Group_vector_struct* group : qAsConst(groups)) {
        if (group && group->guid == guid)
            return group;
    }
    return nullptr;
}

Mark_Group_vector_struct* CSchMarksLibrary::getGroupByIndex(int index)
{
    if (index < 0 || index >= groups.size())
        return nullptr;
    return groups.at(index);
}

int CSchMarksLibrary::getNumberOfMarksInGroup(const QString& name)
{
    for (const Mark_Group_vector_struct* group : qAsConst(groups)) {
        if (group && group->name == name)
            return group->markCount;
    }
    // -1 means no group has that name, while an existing empty group gives 0.
    return -1;
}

// A group whose count claims more marks than it holds is passed over rather
// than read past its end.
Mark_struct* CSchMarksLibrary::getMarkByIndex(const QString& name, int index)
{
    if (index < 0)
        return nullptr;
    for (const Mark_Group_vector_struct* group : qAsConst(groups)) {
        // A group too short for the index does not end the search. With two groups named "a" of 2
        // and 5 marks, index 2 returns the third mark of the second group.
        if (group && group->name == name && group->markCount > index && group->marks.size() > index)
            return group->marks.at(index);
    }
    return nullptr;
}

Mark_struct* CSchMarksLibrary::getMarkByCaption(const QString& caption)
{
    for (const Mark_Group_vector_struct* group : qAsConst(groups)) {
        if (!group)
            continue;
        // The first match wins, in the order of the groups and then of their marks.
        for (Mark_struct* mark : group->marks) {
            if (mark && mark->caption == caption)
                return mark;
        }
    }
    return nullptr;
}

QStringList CSchMarksLibrary::getListOfGroups()
{
    QStringList names;
    names.reserve(groups.size());
    for (const Mark_Group_vector_struct* group : qAsConst(groups)) {
        // Null entries are left out, so a position in this list equals a group index only while
        // there are none. Repeated names stay.
        if (group)
            names.append(group->name);
    }
    return names;
}

// Through the library's one file writer: written, flushed and synced, or the
// old file stays as it was.
bool CSchMarksLibrary::saveDomDocument(const QString& text, const QString& fileName)
{
    // The UTF-8 conversion is inside the guarded call because it allocates too; a failure there
    // returns false before any file is replaced.
    return TarvekXml::guardAllocation([&] { return CSchXmlNode::replaceFile(fileName, text.toUtf8()); },
                                      [] { return false; });
}

QString CSchMarksLibrary::domElementToString(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 4, QDomNode::EncodingFromTextStream);
    // The stream buffers its output and outlives the return expression, so without the flush the
    // returned text could lack its end.
    stream.flush();
    return text;
}
