#pragma once
#include <atomic>

namespace wenlo::bench {

// Every heap allocation of a bench program, counted by the replaced global operator new
// (AllocationCounter.cpp, linked into every bench). Take the difference around what is measured.
extern std::atomic<long long> heapAllocations;

}  // namespace wenlo::bench
