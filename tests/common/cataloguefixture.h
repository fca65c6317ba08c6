#ifndef CATALOGUEFIXTURE_H
#define CATALOGUEFIXTURE_H

#include "ctarvek.h"
#include "scopedcurrentdir.h"

#include <memory>
#include <vector>

// A catalogue made in a fresh temporary current directory, where it writes
// "CTarvek.log", so that no test leaves a log in the source or build tree.
// The catalogue goes before the directory does.
class CatalogueFixture
{
public:
    CatalogueFixture()
        : m_catalogue(new CTarvek)
    {
    }
    CatalogueFixture(const CatalogueFixture&) = delete;
    CatalogueFixture& operator=(const CatalogueFixture&) = delete;

    bool isValid() const { return m_dir.isValid() && m_catalogue; }
    CTarvek* catalogue() const { return m_catalogue.get(); }
    const ScopedCurrentDir& dir() const { return m_dir; }

    // Another catalogue, made in the same directory; the fixture owns it.
    CTarvek* addCatalogue()
    {
        m_more.emplace_back(new CTarvek);
        return m_more.back().get();
    }

private:
    ScopedCurrentDir m_dir;
    std::unique_ptr<CTarvek> m_catalogue;
    std::vector<std::unique_ptr<CTarvek>> m_more;
};

#endif // CATALOGUEFIXTURE_H
