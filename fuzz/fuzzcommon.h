#ifndef FUZZCOMMON_H
#define FUZZCOMMON_H

#include <QCoreApplication>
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
