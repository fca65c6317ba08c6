#ifndef SAVEDSECTION_TESTUTIL_H
#define SAVEDSECTION_TESTUTIL_H

#include "cschstyleofscheme.h"
#include "ctarvek.h"

#include <QDomDocument>
#include <QFile>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

// One element as a saved file holds it: its tag, its attributes in the order
// they were written, its children.
struct SavedElement
{
    QString tag;
    QVector<QPair<QString, QString>> attributes;
    QVector<SavedElement> children;

    bool hasAttribute(const QString& name) const
    {
        for (const auto& a : attributes) {
            if (a.first == name)
                return true;
        }
        return false;
    }
    QString attribute(const QString& name, const QString& absent = QString()) const
    {
        for (const auto& a : attributes) {
            if (a.first == name)
                return a.second;
        }
        return absent;
    }
    QStringList attributeNames() const
    {
        QStringList names;
        for (const auto& a : attributes)
            names << a.first;
        return names;
    }
};

// The bytes `doc` saves, in the Varno form, or in the Ostrel form when a
// catalogue is given.
inline QByteArray savedBytes(CSchStyleOfScheme& doc, CTarvek* ostrelCatalogue = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.style"));
    const bool saved = ostrelCatalogue ? doc.saveOstrelXStyle(path, ostrelCatalogue) : doc.save(path);
    QFile file(path);
    return saved && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The section `tag` under the root of what `doc` saves, read back in written
// order (a DOM would lose the order of the attributes).
inline SavedElement savedSection(CSchStyleOfScheme& doc, const QString& tag, CTarvek* ostrelCatalogue = nullptr)
{
    QXmlStreamReader reader(savedBytes(doc, ostrelCatalogue));
    SavedElement section;
    if (!reader.readNextStartElement())
        return section;
    while (reader.readNextStartElement()) {
        if (reader.name() != tag) {
            reader.skipCurrentElement();
            continue;
        }
        section.tag = tag;
        while (reader.readNextStartElement()) {
            SavedElement child;
            child.tag = reader.name().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                child.attributes.append(qMakePair(a.name().toString(), a.value().toString()));
            section.children.append(child);
            reader.skipCurrentElement();
        }
        break;
    }
    return section;
}

// The text of section `tag` as `doc` saves it, without the indentation of
// its place in the file: what the section's writer put there.
inline QString savedSectionText(CSchStyleOfScheme& doc, const QString& tag, CTarvek* ostrelCatalogue = nullptr)
{
    const QByteArray bytes = savedBytes(doc, ostrelCatalogue);
    QTextCodec* codec = QTextCodec::codecForName(ostrelCatalogue ? "Windows-1251" : "UTF-8");
    const QStringList lines = codec->toUnicode(bytes).split(QLatin1Char('\n'));
    QString out;
    int indent = -1;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (indent < 0) {
            if (!trimmed.startsWith(QLatin1Char('<') + tag + QLatin1Char('>'))
                && !trimmed.startsWith(QLatin1Char('<') + tag + QLatin1String("/>"))
                && !trimmed.startsWith(QLatin1Char('<') + tag + QLatin1Char(' ')))
                continue;
            indent = line.size() - line.trimmed().size();
        }
        out += line.mid(indent) + QLatin1Char('\n');
        if (trimmed == QLatin1String("</") + tag + QLatin1Char('>') || (trimmed.endsWith(QLatin1String("/>")) && out.count(QLatin1Char('\n')) == 1))
            break;
    }
    return out;
}

// What `doc` saves, parsed again.
inline QDomDocument savedDocument(CSchStyleOfScheme& doc, CTarvek* ostrelCatalogue = nullptr)
{
    QDomDocument parsed;
    parsed.setContent(savedBytes(doc, ostrelCatalogue));
    return parsed;
}

#endif // SAVEDSECTION_TESTUTIL_H
