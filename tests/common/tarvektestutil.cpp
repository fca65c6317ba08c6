/*
 * Resolves fixture names against a data directory fixed at compile time.
 */
#include "tarvektestutil.h"

QString fixturePath(const QString& name)
{
    return QStringLiteral(TARVEK_TEST_DATA "/") + name;
}
