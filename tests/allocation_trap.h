#ifndef MULVO_TESTS_ALLOCATION_TRAP_H
#define MULVO_TESTS_ALLOCATION_TRAP_H

#include <cstddef>
#include <functional>

// While one lives, every allocation through operator new of at least
// `fromBytes` fails: it throws std::bad_alloc, as a machine out of memory
// would, or whatever `raise` throws. Smaller allocations go through, so the
// test and the report around the failure keep working.
class AllocationTrap {
public:
    explicit AllocationTrap(std::size_t fromBytes, std::function<void()> raise = nullptr);
    ~AllocationTrap();
    AllocationTrap(const AllocationTrap&) = delete;
    AllocationTrap& operator=(const AllocationTrap&) = delete;

    // How many allocations it made fail.
    int sprung() const;
};

#endif
