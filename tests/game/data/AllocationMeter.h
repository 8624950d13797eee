#pragma once
// Watches the heap of the whole test program while it lives: the most bytes
// held at once since it was made (net of what was freed), and on request makes
// any allocation fail that would take that figure past a limit, as if memory
// had run out. It counts what operator new hands out, which is where every
// container and string of the code under test gets its memory. One at a time.
#include <cstddef>

namespace hotfix::testing {

class AllocationMeter {
 public:
  AllocationMeter();
  ~AllocationMeter();
  AllocationMeter(const AllocationMeter&) = delete;
  AllocationMeter& operator=(const AllocationMeter&) = delete;

  // The highest count of bytes held at once since the meter was made or last reset.
  std::size_t peakBytes() const;
  void reset();
  // From now on an allocation that would hold more than `bytes` beyond what is
  // held at this call throws std::bad_alloc.
  void failBeyond(std::size_t bytes);
};

}  // namespace hotfix::testing
