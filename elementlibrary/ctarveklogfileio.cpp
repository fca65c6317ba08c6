#include "ctarveklogfileio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMutexLocker>

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace {

const qint64 kMinimumMaxSize = 1024000;
const qint64 kMoveBlock = 8192;
const int kLabelWidth = 30;
const int kFormatBuffer = 2048;

// Local time as "yy.MM.dd HH:mm:ss.zzz", built on localtime_r, which is safe
// to call from several threads at once: with QDateTime's local-time
// conversion, lines logged by several threads at the same moment now and then
// came out without their time.
QString timeStamp()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const time_t seconds = time_t(now / 1000);
    struct tm local {};
    if (!localtime_r(&seconds, &local))
        return QString(21, QLatin1Char('0'));
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d:%02d:%02d.%03d", local.tm_year % 100, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(now % 1000));
    return QString::fromLatin1(text);
}

} // namespace

CTarvekLogFileIO::CTarvekLogFileIO()
    : QObject(nullptr)
{
}

CTarvekLogFileIO::~CTarvekLogFileIO()
{
    if (file.isOpen())
        file.close();
}

void CTarvekLogFileIO::Start(QString fileName, unsigned int maxSizeArg, bool truncate)
{
    QMutexLocker locker(&mutex);
    if (fileName.isEmpty())
        fileName = QCoreApplication::applicationName() + QStringLiteral(".log");
    // Fixed now, so that a later change of directory does not move the log.
    file.setFileName(QDir::current().absoluteFilePath(fileName));
    truncateOnFirstWrite = truncate;
    active = true;
    maxSize = qMax<qint64>(qint64(maxSizeArg), kMinimumMaxSize);
}

void CTarvekLogFileIO::Stop()
{
    QMutexLocker locker(&mutex);
    active = false;
}

bool CTarvekLogFileIO::Active()
{
    return active;
}

void CTarvekLogFileIO::Put(QString line)
{
    if (!active)
        return;
    QMutexLocker locker(&mutex);

    if (truncateOnFirstWrite) {
        if (file.exists() && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.close();
        truncateOnFirstWrite = false;
    }

    // Unbuffered: one line goes straight to the file, without a write buffer
    // being set up and torn down for every call.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    file.write(line.toUtf8());
    const qint64 size = file.size();
    file.close();

    if (size >= maxSize)
        trimLocked(size);
}

// Keeps the newest part of the file: everything from the first line that starts
// after the cut point, moved in place to the beginning.
void CTarvekLogFileIO::trimLocked(qint64 size)
{
    if (!file.open(QIODevice::ReadWrite))
        return;

    const qint64 keep = (2 * maxSize) / 3;
    const qint64 cut = (size - size / 3 > keep) ? size - keep : size / 3;

    if (!file.seek(cut)) {
        file.close();
        return;
    }
    char c = 0;
    while (file.getChar(&c)) {
        if (c == '\n')
            break;
    }
    while (file.getChar(&c)) {
        if (static_cast<signed char>(c) > 31)
            break;
    }

    qint64 readPos = qMax<qint64>(0, file.pos() - 1);
    qint64 writePos = 0;
    QByteArray buffer(int(kMoveBlock), Qt::Uninitialized);
    qint64 got = 0;
    do {
        if (!file.seek(readPos))
            break;
        got = file.read(buffer.data(), kMoveBlock);
        if (got <= 0)
            break;
        readPos += got;
        if (!file.seek(writePos))
            break;
        const qint64 written = file.write(buffer.constData(), got);
        if (written <= 0)
            break;
        writePos += written;
    } while (got == kMoveBlock);

    file.flush();
    file.resize(writePos);
    file.close();
}

bool CTarvekLogFileIO::accepts(int lineLevel) const
{
    return lineLevel >= 1 && lineLevel <= 5 && lineLevel <= level && active;
}

void CTarvekLogFileIO::PrintfTo(int lineLevel, const char* label, const char* message)
{
    if (!accepts(lineLevel))
        return;
    PrintfToS(lineLevel, QString::fromUtf8(label ? label : ""), QString::fromUtf8(message ? message : ""));
}

void CTarvekLogFileIO::PrintfToF(int lineLevel, const char* label, const char* format, ...)
{
    if (!accepts(lineLevel) || !format)
        return;
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    buffer[kFormatBuffer - 1] = '\0';
    PrintfTo(lineLevel, label, buffer);
}

void CTarvekLogFileIO::PrintfToS(int lineLevel, QString label, QString message)
{
    if (!accepts(lineLevel))
        return;
    const QString stamp = timeStamp();
    Put(QStringLiteral("%1 (%2) %3 %4\r\n")
            .arg(stamp, QString::number(lineLevel), label.leftJustified(kLabelWidth, QLatin1Char(' ')), message));
}
