#ifndef SCOPEDCURRENTDIR_H
#define SCOPEDCURRENTDIR_H

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh temporary directory the current one for the lifetime of the
// object, so that files written next to the process ("CTarvek.log",
// "test_convert.xml") stay out of the build tree.
class ScopedCurrentDir
{
public:
    ScopedCurrentDir()
        : m_saved(QDir::currentPath())
    {
        if (m_dir.isValid())
            QDir::setCurrent(m_dir.path());
    }
    ~ScopedCurrentDir() { QDir::setCurrent(m_saved); }
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    QByteArray read(const QString& name) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool write(const QString& name, const QByteArray& data) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
    }

private:
    QString m_saved;
    QTemporaryDir m_dir;
};

#endif // SCOPEDCURRENTDIR_H
