#ifndef TABLEKA_TESTUTIL_H
#define TABLEKA_TESTUTIL_H

#include "tarvektestutil.h"

#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QString>

// A fixture under tests/data parsed into a DOM; empty when it does not parse.
inline QDomDocument readTableKAFixture(const QString& name)
{
    QFile file(fixturePath(name));
    QDomDocument doc;
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

// "#aarrggbb", or "-" for an invalid colour.
inline QString colourText(const QColor& c)
{
    return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-");
}

#endif // TABLEKA_TESTUTIL_H
