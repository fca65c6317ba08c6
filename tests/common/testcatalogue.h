#ifndef TESTCATALOGUE_H
#define TESTCATALOGUE_H

#include "ctarvek.h"
#include "scopedcurrentdir.h"

#include <memory>

// A catalogue made inside a temporary current directory, its log stopped, so
// that a test leaves no "CTarvek.log" behind. The directory stays current for
// the catalogue's lifetime.
class TestCatalogue
{
public:
    TestCatalogue()
        : m_catalogue(new CTarvek)
    {
        m_catalogue->log->Stop();
    }
    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    CTarvek* get() const { return m_catalogue.get(); }
    CTarvek* operator->() const { return m_catalogue.get(); }
    const ScopedCurrentDir& dir() const { return m_dir; }

private:
    ScopedCurrentDir m_dir; // made current before the catalogue starts its log
    std::unique_ptr<CTarvek> m_catalogue;
};

#endif // TESTCATALOGUE_H
