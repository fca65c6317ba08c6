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

    void Start(QString fileName, unsigned int maxSize, bool truncate);
    void Stop();
    bool Active();

    void Put(QString line);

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
    int level = 0;
};

#endif // CTARVEKLOGFILEIO_H
