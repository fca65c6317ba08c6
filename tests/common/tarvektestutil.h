#ifndef TARVEKTESTUTIL_H
#define TARVEKTESTUTIL_H

#include <QString>

// Absolute path of a fixture under tests/data.
QString fixturePath(const QString& name);

#endif // TARVEKTESTUTIL_H
