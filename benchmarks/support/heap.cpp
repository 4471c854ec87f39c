/*
 * Counts heap requests by replacing malloc, calloc, realloc and operator new for the whole
 * process. The two Count functions return how far a counter moved during the work.
 */
#include <cstdlib>
#include <new>

#include "support/figure.h"

namespace {

// One counter a thread, so other threads neither disturb a count nor need a lock.
thread_local int64_t allocations = 0;
thread_local int64_t news = 0;

}  // namespace

// These stand in front of the C library's own, for operator new and for every library alike.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}
}

void* operator new(size_t size) {
    ++news;
    // Goes through the malloc above, so one new adds to both counters.
    if (void* block = malloc(size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { free(block); }
void operator delete(void* block, size_t) noexcept { free(block); }

int64_t Tovra::Bench::CountNews(const std::function<void()>& work) {
    const int64_t before = news;
    work();
    return news - before;
}

int64_t Tovra::Bench::CountAllocations(const std::function<void()>& work) {
    const int64_t before = allocations;
    work();
    return allocations - before;
}
