#pragma once
/// Counts heap allocations made through global operator new, so benchmarks can report how many
/// allocations a steady-state frame makes (the goal is 0). Link `pilfero_bench_common`.

#include <cstdint>

namespace bench {

/// Allocations made by the program so far (all threads).
std::uint64_t AllocationCount();

/// Allocations between construction and `Count()`.
class AllocationScope {
  public:
    AllocationScope() : start_(AllocationCount()) {}
    std::uint64_t Count() const { return AllocationCount() - start_; }

  private:
    std::uint64_t start_;
};

}  // namespace bench
