#ifndef ALLOCATIONFAILURE_H
#define ALLOCATIONFAILURE_H

// Allocation failures on demand: operator new throws once an armed countdown
// runs out, so that a call into the library can be driven into a failed
// allocation at any point of its work. This header replaces the global
// operator new and delete: include it in exactly one source file of a test
// executable.

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TARVEK_TEST_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVEK_TEST_LSAN 1
#endif
#endif
#ifdef TARVEK_TEST_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {
std::atomic<long> g_failCountdown{-1}; // armed only while a call runs
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    if (g_failCountdown.load() >= 0 && g_failCountdown.fetch_sub(1) == 0)
        throw std::bad_alloc();
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace AllocationFailure {

struct Run
{
    bool escaped = false; // an exception left the call
    bool failed = false; // the armed allocation failure happened
    long allocations = 0; // made by the call
};

// Runs call() with the allocation numbered `armed` made to fail (-1: none).
// What a failed allocation strands half built (Qt's own parsers leave their
// objects behind as well) is not what these tests look at: the leak checker
// passes over the allocations of an armed call.
template <typename Call>
Run run(long armed, Call call)
{
#ifdef TARVEK_TEST_LSAN
    struct LeaksIgnored
    {
        const bool on;
        explicit LeaksIgnored(bool armedCall) : on(armedCall) { if (on) __lsan_disable(); }
        ~LeaksIgnored() { if (on) __lsan_enable(); }
    } ignored(armed >= 0);
#endif
    Run result;
    const long before = g_allocations.load();
    g_failCountdown = armed;
    try {
        call();
    } catch (...) {
        result.escaped = true;
    }
    result.failed = armed >= 0 && g_failCountdown.load() < 0;
    g_failCountdown = -1;
    result.allocations = g_allocations.load() - before;
    return result;
}

} // namespace AllocationFailure

#endif // ALLOCATIONFAILURE_H
