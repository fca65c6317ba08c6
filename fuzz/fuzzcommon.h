#ifndef FUZZCOMMON_H
#define FUZZCOMMON_H

#include "tarvekxmlreader_p.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The readers take file paths, so every input goes through a real file.
class FuzzFile
{
public:
    FuzzFile(const uint8_t* data, size_t size, const QString& suffix = QStringLiteral(".xml"))
    {
        static QTemporaryDir dir;
        m_path = dir.path() + QStringLiteral("/input") + suffix;
        QFile f(m_path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Qt's DOM parser recurses per element level and expands entities without a
// total bound, as a host's own parse of its document would: the targets parse
// with it only bytes that the library's own DOM roads would also let through,
// so that the library's readers, not Qt's parser, are what is fuzzed.
inline bool fuzzDomParse(const QByteArray& bytes, QDomDocument* doc, bool namespaces = false)
{
    return TarvekXml::checkDocument(bytes, TarvekXml::Road::Dom) && doc->setContent(bytes, namespaces);
}

// Qt's codecs and resources want an application object.
inline void fuzzEnsureApp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

#endif // FUZZCOMMON_H
