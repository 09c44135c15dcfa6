/*
 * Replaces the global operator new and delete, with one shared trap state that an AllocationTrap
 * sets for its lifetime. While it is set, a request of at least the given size is counted, runs
 * the raise function if there is one, and fails with std::bad_alloc; smaller requests go to
 * malloc. The state holds one trap at a time.
 */
#include "allocation_trap.h"

#include <cstdlib>
#include <new>
#include <utility>

// The whole test program allocates through these, so that the trap can
// fail a chosen allocation. They pair with free() throughout, as the
// sanitizers expect.

namespace {

std::size_t trapFrom = 0;  // 0: no trap set
std::function<void()>* trapRaise = nullptr;
int trapSprung = 0;

void* allocate(std::size_t size) {
    if (trapFrom != 0 && size >= trapFrom) {
        ++trapSprung;
        if (trapRaise && *trapRaise) (*trapRaise)();
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like a failure, so a request for 0 bytes asks
    // for 1.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

AllocationTrap::AllocationTrap(std::size_t fromBytes, std::function<void()> raise) {
    trapRaise = new std::function<void()>(std::move(raise));
    trapSprung = 0;
    // Set last, so that allocating the function object above does not spring this trap.
    trapFrom = fromBytes;
}

AllocationTrap::~AllocationTrap() {
    trapFrom = 0;
    delete trapRaise;
    trapRaise = nullptr;
}

int AllocationTrap::sprung() const { return trapSprung; }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // allocate reports failure by throwing, which must become null here, also when the raise
        // function throws.
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
