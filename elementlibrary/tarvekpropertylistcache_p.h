#ifndef TARVEKPROPERTYLISTCACHE_P_H
#define TARVEKPROPERTYLISTCACHE_P_H

// While one catalogue file is streamed in, elements that take the same
// templates in the same order and have no descriptions of their own end up
// with equal property lists. Their sorted positions and display filters are
// worked out for the first such element and handed on to the others.
// Templates are only ever added during a load, never changed, so a template's
// address names its content for as long as the load lasts. Internal to the
// library.

#include <QStringList>
#include <QVector>

class CTarvekProperty;

struct TarvekPropertyListCache
{
    struct Entry
    {
        QVector<const CTarvekProperty*> templates;
        QVector<int> sortedIndex;
        QStringList displayFilters;
    };

    const Entry* find(const QVector<const CTarvekProperty*>& templates) const
    {
        for (const Entry& e : entries) {
            if (e.templates == templates)
                return &e;
        }
        return nullptr;
    }

    QVector<Entry> entries;
};

#endif // TARVEKPROPERTYLISTCACHE_P_H
