#ifndef CTARVEKLOGFILEIO_H
#define CTARVEKLOGFILEIO_H

#include "tarvekglobal.h"

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>

// Time-stamped diagnostic log, appended to one file and trimmed from the front
// once it reaches its size limit. One instance may be shared between threads.
class TARVEK_EXPORT CTarvekLogFileIO : QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CTarvekLogFileIO)

public:
    CTarvekLogFileIO();
    ~CTarvekLogFileIO() override;

    // The path is fixed now, relative to the current directory (empty: "<application name>.log").
    // maxSize in bytes, at least 1,024,000; truncate empties the file when the first line is written.
    void Start(QString fileName, unsigned int maxSize, bool truncate);
    // Lines are dropped until the next Start.
    void Stop();
    bool Active();

    void Put(QString line);

    // A line is written only when its level is 1..5 and at most `level`; PrintfToF cuts its text at 2047 bytes.
    void PrintfTo(int level, const char* label, const char* message);
    void PrintfToF(int level, const char* label, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 4, 5)))
#endif
        ;
    void PrintfToS(int level, QString label, QString message);

private:
    bool accepts(int lineLevel) const;
    void trimLocked(qint64 size);

    QMutex mutex;
    QFile file;
    bool active = false;
    bool truncateOnFirstWrite = false;
    qint64 maxSize = 1024000;

public:
    // Highest level written (1..5); 0 writes nothing. CTarvek sets 5.
    int level = 0;
};

#endif // CTARVEKLOGFILEIO_H
